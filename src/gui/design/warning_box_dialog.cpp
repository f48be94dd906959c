/*
 * Shows a short list of warning lines with an OK button and two contact links. The constructor
 * builds the fixed widgets once, and FillControls refills the parts that depend on the kind chosen
 * through SetKind and on the current document state, so the kind has to be set before the box is
 * filled. Clicking the check box writes to the document at once as its own input step, independent
 * of how the box is closed. The links read the language from the document at the moment of the
 * click.
 */
#include "gui/design/warning_box_dialog.h"

#include "document/position_document.h"
#include "document/undo_steps.h"
#include "gui/common/control_names.h"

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

namespace {

using C = WarningBoxControl;

constexpr auto kNames = ControlNames<WarningBoxControl>({
    {C::Window, "Form16"},
    {C::Panel, "Panel1"},
    {C::Sign, "Image1"},
    {C::Lines, "ListBox1"},
    {C::SwitchOffBox, "CheckBox1"},
    {C::MailLink, "Label1"},
    {C::PhoneLink, "Label2"},
    {C::OkButton, "BitBtn1"},
});

}  // namespace

// The document and the maker's contact data are held by reference and used again in the click
// handlers, so both must outlive the dialog.
WarningBoxDialog::WarningBoxDialog(PositionDocument& document, const MakerContact& maker, QWidget* parent)
    : VrkDialog(parent, DialogBehaviour{false, false, true}), document_(document), maker_(maker)
{
    kNames.Named(this, C::Window);
    setWindowTitle(QStringLiteral("Warnung"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = kNames.Named(new QFrame(this), C::Panel);
    panel->setMouseTracking(true);
    outer->addWidget(panel);

    auto* icon = kNames.Named(new QLabel(panel), C::Sign);
    icon->setFixedSize(32, 32);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));

    QFont bold = font();
    bold.setBold(true);

    linesList_ = kNames.Named(new QListWidget(panel), C::Lines);
    linesList_->setFont(bold);
    linesList_->setFrameShape(QFrame::NoFrame);
    // Without focus, selection and scroll bars the list reads like plain text. Since it cannot
    // scroll, FillControls has to size it so that no line is cut off.
    linesList_->setFocusPolicy(Qt::NoFocus);
    linesList_->setSelectionMode(QAbstractItemView::NoSelection);
    linesList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    linesList_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    linesList_->setStyleSheet(QStringLiteral("QListWidget { background: transparent; }"));

    switchOffBox_ = kNames.Named(new QCheckBox(panel), C::SwitchOffBox);
    switchOffBox_->setFont(bold);

    mailLink_ = kNames.Named(new LinkLabel(panel), C::MailLink);
    phoneLink_ = kNames.Named(new LinkLabel(panel), C::PhoneLink);

    okButton_ = kNames.Named(new QPushButton(QStringLiteral("OK"), panel), C::OkButton);
    okButton_->setFont(bold);
    okButton_->setMinimumWidth(100);

    // The message beside the warning sign; below it the switch, the button
    // and the two contact links.
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(10, 8, 10, 10);
    grid->setHorizontalSpacing(10);
    grid->addWidget(icon, 0, 0, Qt::AlignTop);
    grid->addWidget(linesList_, 0, 1);
    grid->addWidget(switchOffBox_, 1, 0, 1, 2);
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(24);
    bottom->addStretch(1);
    bottom->addWidget(okButton_);
    bottom->addWidget(mailLink_);
    bottom->addWidget(phoneLink_);
    bottom->addStretch(1);
    grid->addLayout(bottom, 2, 0, 1, 2);

    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    // Any click switches the check lines off until the next start.
    connect(switchOffBox_, &QCheckBox::clicked, this, [this] {
        // The handler hangs on clicked, which setChecked does not emit, so the reset in
        // FillControls never writes to the document.
        document_.ApplyInput(StepName(UndoStep::AnchorCheckWarningOff),
                             [](DesignState& s) { s.Input.CheckAnchorsWarning = 0; });
    });
    connect(mailLink_, &LinkLabel::clicked, this,
            [this] { OpenMakerMail(this, maker_, document_.State().View.LanguageFlag); });
    connect(phoneLink_, &LinkLabel::clicked, this,
            [this] { OpenMakerPage(this, maker_, document_.State().View.LanguageFlag); });
}

void WarningBoxDialog::FillControls()
{
    const DesignState& state = document_.State();
    const WarningBoxContent content = WarningBoxLines(kind_, state);
    // The switch belongs to the anchor check only; for another kind it stays hidden even if the
    // content asks for it.
    switchOffBox_->setVisible(kind_ == WarningKind::CheckAnchors && content.ShowSwitchOff);
    // The widgets outlive one showing, so a tick left from the last one is removed here.
    switchOffBox_->setChecked(false);
    linesList_->clear();
    linesList_->addItems(content.Lines);
    // The list shows every line whole: at least the box's usual 640 x 70.
    const QFontMetrics metrics(linesList_->font());
    int width = 640;
    // Measured with the list's own bold font, plus 12 pixels for the item margins: a line of 700
    // pixels widens the list to 712, while one of 600 leaves it at 640.
    for (const QString& line : content.Lines)
        width = std::max(width, metrics.horizontalAdvance(line) + 12);
    // With rows of 17 pixels, three lines need 55 and get the minimum of 70, while five lines get
    // 89. An empty list has a row hint of -1, but it is multiplied by zero lines, so the minimum
    // holds there too.
    const int height = std::max(70, int(content.Lines.size()) * linesList_->sizeHintForRow(0) + 4);
    linesList_->setFixedSize(width, height);
    setMinimumWidth(700);
}
