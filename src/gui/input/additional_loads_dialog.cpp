#include "gui/input/additional_loads_dialog.h"

#include "document/position_document.h"
#include "input/forms/additional_loads.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The sketch of a load point: the facing layer with its reference corner
// at the lower left and the point's coordinates X and Y.
QPixmap LoadPointSketch()
{
    QPixmap pixmap(150, 110);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect layer(22, 10, 118, 76);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(220, 220, 220));
    p.drawRect(layer);
    const QPointF point(96, 36);
    p.setPen(QPen(Qt::darkBlue, 1, Qt::DashLine));
    p.drawLine(QPointF(layer.left(), point.y()), point);
    p.drawLine(QPointF(point.x(), layer.bottom()), point);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::red);
    p.drawEllipse(point, 4, 4);
    p.setPen(Qt::black);
    QFont f = p.font();
    f.setPixelSize(11);
    p.setFont(f);
    p.drawText(QRectF(layer.left(), layer.bottom() + 4, point.x() - layer.left(), 16), Qt::AlignCenter,
               QStringLiteral("X"));
    p.drawText(QRectF(2, point.y(), 18, layer.bottom() - point.y()), Qt::AlignCenter, QStringLiteral("Y"));
    return pixmap;
}

// The load points are not read by the design; the dialog says so in the
// language of the program, as the one text of the dialog that is not
// always German.
QString NoticeText(int language)
{
    if (language == 2)
        return QStringLiteral("Note: these load points are for information only. Their values are not used by the "
                              "design and not saved with the position. The design uses the additional load F of the "
                              "field \u201CAdditional load\u201D.");
    return QStringLiteral("Hinweis: Diese Lastpunkte dienen nur der Information. Ihre Werte werden in der Bemessung "
                          "nicht berücksichtigt und nicht mit der Position gespeichert. Bemessen wird die "
                          "Zusatzlast F des Eingabefelds \u201EZusatzlast\u201C.");
}

}  // namespace

AdditionalLoadsDialog::AdditionalLoadsDialog(PositionDocument& document, QWidget* parent)
    // Enter is not moved on while a field has the focus; clicks are the user's own.
    : VrkDialog(parent, DialogBehaviour{false, true, false}), document_(document)
{
    setObjectName(QStringLiteral("Zusatzlast_FR"));
    setWindowTitle(QStringLiteral("Zusatzlasten"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::StyledPanel);
    outer->addWidget(panel);

    auto* body = new QHBoxLayout(panel);
    body->setContentsMargins(12, 12, 12, 12);
    body->setSpacing(14);
    auto* image = new QLabel(panel);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(LoadPointSketch());
    image->setAlignment(Qt::AlignTop);
    body->addWidget(image);

    auto* right = new QVBoxLayout;
    body->addLayout(right);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(6);
    right->addLayout(grid);
    const char* heads[] = {"X-Koord.", "Y-Koord.", "Vyd-Last", "Nd-Last", "Mxd", "Myd"};
    for (int c = 0; c < 6; ++c) {
        QLabel* head = NamedLabel(QStringLiteral("Label%1").arg(c + 1), QString::fromUtf8(heads[c]), panel);
        head->setAlignment(Qt::AlignCenter);
        grid->addWidget(head, 0, c + 1);
    }
    box1_ = new QCheckBox(QStringLiteral("1. Punkt"), panel);
    box1_->setObjectName(QStringLiteral("CheckBox1"));
    box2_ = new QCheckBox(QStringLiteral("2. Punkt"), panel);
    box2_->setObjectName(QStringLiteral("CheckBox2"));
    grid->addWidget(box1_, 1, 0);
    grid->addWidget(box2_, 2, 0);
    for (int i = 0; i < 12; ++i) {
        auto* edit = new QLineEdit(panel);
        edit->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        edit->setFixedWidth(70);
        // A hidden field keeps its place so the rows do not jump.
        QSizePolicy keep = edit->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        edit->setSizePolicy(keep);
        edit->hide();
        grid->addWidget(edit, 1 + i / 6, 1 + i % 6);
        edits_[size_t(i)] = edit;
    }

    notice_ = NamedLabel(QStringLiteral("Label7"), NoticeText(1), panel);
    notice_->setWordWrap(true);
    QFont bold = notice_->font();
    bold.setBold(true);
    notice_->setFont(bold);
    notice_->setStyleSheet(QStringLiteral("color: #a00000;"));
    right->addSpacing(8);
    right->addWidget(notice_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ok_ = new QPushButton(QStringLiteral("OK"), panel);
    ok_->setObjectName(QStringLiteral("BitBtn1"));
    ok_->setFont(bold);
    ok_->setMinimumWidth(80);
    // Enter in a field does not close the dialog.
    ok_->setAutoDefault(false);
    buttons->addWidget(ok_);
    right->addLayout(buttons);

    connect(box1_, &QCheckBox::clicked, this, &AdditionalLoadsDialog::FirstPointClicked);
    connect(box2_, &QCheckBox::clicked, this, &AdditionalLoadsDialog::SecondPointClicked);
    connect(ok_, &QPushButton::clicked, this, &AdditionalLoadsDialog::Accept);
    connect(this, &QDialog::rejected, this, &AdditionalLoadsDialog::Cancel);
}

void AdditionalLoadsDialog::FillControls()
{
    notice_->setText(NoticeText(document_.State().View.LanguageFlag));
    count_ = ValidLoadPointCount(document_.State().Input.ExtraLoadPointCount);
    textsAtOpening_.clear();
    for (QLineEdit* e : edits_)
        textsAtOpening_ << e->text();
    ShowCount();
    if (count_ >= 1) {
        edits_[0]->setFocus();
        edits_[0]->selectAll();
    }
}

void AdditionalLoadsDialog::ShowCount()
{
    const AdditionalLoadsLook look = AdditionalLoadsLookFor(count_);
    box1_->setChecked(look.FirstChecked);
    box2_->setChecked(look.SecondChecked);
    box1_->setEnabled(look.FirstEnabled);
    box2_->setEnabled(look.SecondEnabled);
    for (int i = 0; i < 12; ++i)
        edits_[size_t(i)]->setVisible(i < 6 ? look.FirstRowVisible : look.SecondRowVisible);
}

void AdditionalLoadsDialog::FirstPointClicked()
{
    const int before = count_;
    count_ = CountAfterFirstPointClick(count_);
    ShowCount();
    if (before == 0) {
        edits_[0]->setFocus();
        edits_[0]->selectAll();
    }
}

void AdditionalLoadsDialog::SecondPointClicked()
{
    count_ = CountAfterSecondPointClick(count_);
    ShowCount();
    if (count_ == 2) {
        edits_[6]->setFocus();
        edits_[6]->selectAll();
    }
}

void AdditionalLoadsDialog::Accept()
{
    if (count_ != document_.State().Input.ExtraLoadPointCount) {
        DesignState copy = document_.State();
        copy.Input.ExtraLoadPointCount = count_;
        document_.Commit(copy);
    }
    accept();
}

void AdditionalLoadsDialog::Cancel()
{
    // Escape or closing the window leaves the state and the fields as they were.
    for (int i = 0; i < 12; ++i)
        edits_[size_t(i)]->setText(textsAtOpening_.value(i));
    count_ = ValidLoadPointCount(document_.State().Input.ExtraLoadPointCount);
}
