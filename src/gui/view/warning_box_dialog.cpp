#include "gui/view/warning_box_dialog.h"

#include "document/position_document.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

WarningBoxDialog::WarningBoxDialog(PositionDocument& document, const MakerContact& maker, QWidget* parent)
    : VrkDialog(parent, DialogBehaviour{false, false, true}), document_(document), maker_(maker)
{
    setObjectName(QStringLiteral("Form16"));
    setWindowTitle(QStringLiteral("Warnung"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setMouseTracking(true);
    outer->addWidget(panel);

    auto* icon = new QLabel(panel);
    icon->setObjectName(QStringLiteral("Image1"));
    icon->setFixedSize(32, 32);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));

    QFont bold = font();
    bold.setBold(true);

    list_ = new QListWidget(panel);
    list_->setObjectName(QStringLiteral("ListBox1"));
    list_->setFont(bold);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setStyleSheet(QStringLiteral("QListWidget { background: transparent; }"));

    switchOff_ = new QCheckBox(panel);
    switchOff_->setObjectName(QStringLiteral("CheckBox1"));
    switchOff_->setFont(bold);

    mail_ = new LinkLabel(panel);
    mail_->setObjectName(QStringLiteral("Label1"));
    web_ = new LinkLabel(panel);
    web_->setObjectName(QStringLiteral("Label2"));

    ok_ = new QPushButton(QStringLiteral("OK"), panel);
    ok_->setObjectName(QStringLiteral("BitBtn1"));
    ok_->setFont(bold);
    ok_->setMinimumWidth(100);

    // The message beside the warning sign; below it the switch, the button
    // and the two contact links.
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(10, 8, 10, 10);
    grid->setHorizontalSpacing(10);
    grid->addWidget(icon, 0, 0, Qt::AlignTop);
    grid->addWidget(list_, 0, 1);
    grid->addWidget(switchOff_, 1, 0, 1, 2);
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(24);
    bottom->addStretch(1);
    bottom->addWidget(ok_);
    bottom->addWidget(mail_);
    bottom->addWidget(web_);
    bottom->addStretch(1);
    grid->addLayout(bottom, 2, 0, 1, 2);

    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    // Any click switches the check lines off until the next start.
    connect(switchOff_, &QCheckBox::clicked, this,
            [this] { document_.ApplyView([](DesignState& s) { s.Input.CheckAnchorsWarning = 0; }); });
    connect(mail_, &LinkLabel::clicked, this,
            [this] { OpenMakerMail(this, maker_, document_.State().View.LanguageFlag); });
    connect(web_, &LinkLabel::clicked, this,
            [this] { OpenMakerPage(this, maker_, document_.State().View.LanguageFlag); });
}

void WarningBoxDialog::FillControls()
{
    const DesignState& state = document_.State();
    const WarningBoxContent content = WarningBoxLines(kind_, state);
    switchOff_->setVisible(kind_ == WarningKind::CheckAnchors && content.ShowSwitchOff);
    switchOff_->setChecked(false);
    list_->clear();
    list_->addItems(content.Lines);
    // The list shows every line whole: at least the box's usual 640 x 70.
    const QFontMetrics metrics(list_->font());
    int width = 640;
    for (const QString& line : content.Lines)
        width = std::max(width, metrics.horizontalAdvance(line) + 12);
    const int height = std::max(70, int(content.Lines.size()) * list_->sizeHintForRow(0) + 4);
    list_->setFixedSize(width, height);
    setMinimumWidth(700);
}
