/*
 * Lets the user switch up to two extra load points on and type values for them, of which only the
 * number of points reaches the document. FillControls opens a transaction and remembers the field
 * texts; the check boxes then change just count_, and ShowCount derives the whole look from it.
 * Accept writes the count through the transaction, or aborts it when the count is unchanged.
 * Cancel aborts it and puts the remembered texts back. The typed values live in the line edits
 * alone.
 */
#include "gui/input/additional_loads_dialog.h"

#include "document/position_document.h"
#include "document/undo_steps.h"
#include "gui/common/control_names.h"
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

using C = AdditionalLoadsControl;

constexpr auto kNames = ControlNames<AdditionalLoadsControl>({
    {C::Window, "Zusatzlast_FR"},
    {C::Panel, "Panel1"},
    {C::Sketch, "Image1"},
    {C::XHeading, "Label1"},
    {C::YHeading, "Label2"},
    {C::VydHeading, "Label3"},
    {C::NdHeading, "Label4"},
    {C::MxdHeading, "Label5"},
    {C::MydHeading, "Label6"},
    {C::FirstPointBox, "CheckBox1"},
    {C::SecondPointBox, "CheckBox2"},
    {C::FirstX, "Edit1"},
    {C::FirstY, "Edit2"},
    {C::FirstVyd, "Edit3"},
    {C::FirstNd, "Edit4"},
    {C::FirstMxd, "Edit5"},
    {C::FirstMyd, "Edit6"},
    {C::SecondX, "Edit7"},
    {C::SecondY, "Edit8"},
    {C::SecondVyd, "Edit9"},
    {C::SecondNd, "Edit10"},
    {C::SecondMxd, "Edit11"},
    {C::SecondMyd, "Edit12"},
    {C::Notice, "Label7"},
    {C::OkButton, "BitBtn1"},
});

// The loops over headings, fields and remembered texts all run through this list, so its order is
// also the order of the texts that Cancel restores.
constexpr LoadPointValue kValues[] = {LoadPointValue::X,  LoadPointValue::Y,   LoadPointValue::Vyd,
                                      LoadPointValue::Nd, LoadPointValue::Mxd, LoadPointValue::Myd};
// Stops the build when the number of values changes without this list, which would otherwise leave
// a value without heading and field.
static_assert(std::size(kValues) == kLoadPointValues);

// Adds the value's number to the first heading role, so the heading roles must stand together in
// the order of LoadPointValue. Vyd, number 2, gives the role two places after XHeading.
AdditionalLoadsControl HeadingOf(LoadPointValue value)
{
    return AdditionalLoadsControl(int(C::XHeading) + int(value));
}

// Works like HeadingOf, with one unbroken run of roles per point: Myd, number 5, of the second
// point lies five places after SecondX. Inserting a role inside a run would give fields the wrong
// names.
AdditionalLoadsControl ValueEditOf(LoadPoint point, LoadPointValue value)
{
    const C first = point == LoadPoint::First ? C::FirstX : C::SecondX;
    return AdditionalLoadsControl(int(first) + int(value));
}

// The sketch of a load point: the facing layer with its reference corner
// at the lower left and the point's coordinates X and Y.
QPixmap LoadPointSketch()
{
    QPixmap pixmap(150, 110);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The margins left of and below the layer hold the letters Y and X. QRect::bottom() is top +
    // height - 1, here 85, so the box of the X starts at 89 and ends at 105, inside the 110 pixels
    // of the picture.
    const QRect layer(22, 10, 118, 76);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(220, 220, 220));
    p.drawRect(layer);
    const QPointF point(96, 36);
    p.setPen(QPen(Qt::darkBlue, 1, Qt::DashLine));
    // The two dashed lines run from the left and the lower edge to the point, so their lengths are
    // its X and Y from the reference corner.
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
    // Every language number other than 2 gets the German text.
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
    kNames.Named(this, C::Window);
    setWindowTitle(QStringLiteral("Zusatzlasten"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    // The window follows the size its contents need and cannot be resized by hand, so it adapts
    // when FillControls puts in a notice of another length.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    auto* panel = kNames.Named(new QFrame(this), C::Panel);
    panel->setFrameShape(QFrame::StyledPanel);
    outer->addWidget(panel);

    auto* body = new QHBoxLayout(panel);
    body->setContentsMargins(12, 12, 12, 12);
    body->setSpacing(14);
    auto* image = kNames.Named(new QLabel(panel), C::Sketch);
    image->setPixmap(LoadPointSketch());
    image->setAlignment(Qt::AlignTop);
    body->addWidget(image);

    auto* right = new QVBoxLayout;
    body->addLayout(right);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(6);
    right->addLayout(grid);
    // Indexed by the number of the LoadPointValue, so the order must match that enum. Column 0 of
    // the grid belongs to the check boxes, hence the + 1 for the values.
    const char* headings[] = {"X-Koord.", "Y-Koord.", "Vyd-Last", "Nd-Last", "Mxd", "Myd"};
    for (LoadPointValue value : kValues) {
        auto* heading = kNames.Named(new QLabel(QString::fromUtf8(headings[int(value)]), panel), HeadingOf(value));
        heading->setAlignment(Qt::AlignCenter);
        grid->addWidget(heading, 0, int(value) + 1);
    }
    const QString boxTexts[] = {QStringLiteral("1. Punkt"), QStringLiteral("2. Punkt")};
    for (LoadPoint point : {LoadPoint::First, LoadPoint::Second}) {
        const int row = point == LoadPoint::First ? 1 : 2;
        pointBoxes_[size_t(point)] = kNames.Named(new QCheckBox(boxTexts[row - 1], panel),
                                                  point == LoadPoint::First ? C::FirstPointBox : C::SecondPointBox);
        grid->addWidget(PointBox(point), row, 0);
    }
    // The fields are created after both check boxes and row by row. Qt's default tab order follows
    // creation, so Tab visits the boxes first, then the first point's fields, then the second's.
    for (LoadPoint point : {LoadPoint::First, LoadPoint::Second}) {
        for (LoadPointValue value : kValues) {
            auto* edit = kNames.Named(new QLineEdit(panel), ValueEditOf(point, value));
            edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            edit->setFixedWidth(70);
            // A hidden field keeps its place so the rows do not jump.
            QSizePolicy keep = edit->sizePolicy();
            keep.setRetainSizeWhenHidden(true);
            edit->setSizePolicy(keep);
            // Fields start hidden; ShowCount reveals the rows that match the count.
            edit->hide();
            grid->addWidget(edit, point == LoadPoint::First ? 1 : 2, int(value) + 1);
            valueEdits_[size_t(point)][size_t(value)] = edit;
        }
    }

    // The German text is a start value; FillControls replaces it according to the document's
    // language.
    noticeLabel_ = kNames.Named(new QLabel(NoticeText(1), panel), C::Notice);
    noticeLabel_->setWordWrap(true);
    QFont bold = noticeLabel_->font();
    bold.setBold(true);
    noticeLabel_->setFont(bold);
    noticeLabel_->setStyleSheet(QStringLiteral("color: #a00000;"));
    right->addSpacing(8);
    right->addWidget(noticeLabel_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    okButton_ = kNames.Named(new QPushButton(QStringLiteral("OK"), panel), C::OkButton);
    okButton_->setFont(bold);
    okButton_->setMinimumWidth(80);
    // Enter in a field does not close the dialog.
    okButton_->setAutoDefault(false);
    buttons->addWidget(okButton_);
    right->addLayout(buttons);

    // Connected to clicked rather than toggled, because ShowCount calls setChecked on these boxes
    // and would otherwise run the handlers again.
    connect(FirstPointBox(), &QCheckBox::clicked, this, &AdditionalLoadsDialog::ToggleFirstPoint);
    connect(SecondPointBox(), &QCheckBox::clicked, this, &AdditionalLoadsDialog::ToggleSecondPoint);
    connect(okButton_, &QPushButton::clicked, this, &AdditionalLoadsDialog::Accept);
    // Escape and the window's close button both end in QDialog::reject, so this one signal covers
    // every way of leaving without OK.
    connect(this, &QDialog::rejected, this, &AdditionalLoadsDialog::Cancel);
}

void AdditionalLoadsDialog::FillControls()
{
    transaction_.Begin(document_, StepName(UndoStep::AdditionalLoads));
    noticeLabel_->setText(NoticeText(document_.State().View.LanguageFlag));
    count_ = ValidLoadPointCount(document_.State().Input.ExtraLoadPointCount);
    // The fields are not filled from the document; they keep what they held before. Their twelve
    // texts are stored point by point, the first point's X at index 0 and the second's at index 6,
    // for Cancel to put back.
    textsAtOpening_.clear();
    for (LoadPoint point : {LoadPoint::First, LoadPoint::Second}) {
        for (LoadPointValue value : kValues)
            textsAtOpening_ << ValueEdit(point, value)->text();
    }
    ShowCount();
    // With no point switched on the first row is hidden, and a hidden field cannot take the focus.
    if (count_ >= 1) {
        ValueEdit(LoadPoint::First, LoadPointValue::X)->setFocus();
        ValueEdit(LoadPoint::First, LoadPointValue::X)->selectAll();
    }
}

// Sets the boxes and rows from count_ alone. A clicked box has already flipped its own tick, and
// setChecked here overrides that with the state belonging to the new count.
void AdditionalLoadsDialog::ShowCount()
{
    const AdditionalLoadsLook look = AdditionalLoadsLookFor(count_);
    FirstPointBox()->setChecked(look.FirstChecked);
    SecondPointBox()->setChecked(look.SecondChecked);
    FirstPointBox()->setEnabled(look.FirstEnabled);
    SecondPointBox()->setEnabled(look.SecondEnabled);
    for (LoadPointValue value : kValues) {
        ValueEdit(LoadPoint::First, value)->setVisible(look.FirstRowVisible);
        ValueEdit(LoadPoint::Second, value)->setVisible(look.SecondRowVisible);
    }
}

void AdditionalLoadsDialog::ToggleFirstPoint()
{
    const int before = count_;
    count_ = CountAfterFirstPointClick(count_);
    ShowCount();
    // The focus moves only if there was no point before the click, that is when the first row has
    // just been called up.
    if (before == 0) {
        ValueEdit(LoadPoint::First, LoadPointValue::X)->setFocus();
        ValueEdit(LoadPoint::First, LoadPointValue::X)->selectAll();
    }
}

void AdditionalLoadsDialog::ToggleSecondPoint()
{
    count_ = CountAfterSecondPointClick(count_);
    ShowCount();
    // Here the count after the click decides: the second row is there to take the focus only with
    // two points.
    if (count_ == 2) {
        ValueEdit(LoadPoint::Second, LoadPointValue::X)->setFocus();
        ValueEdit(LoadPoint::Second, LoadPointValue::X)->selectAll();
    }
}

void AdditionalLoadsDialog::Accept()
{
    // Compares with the stored count as it is, not with the one passed through
    // ValidLoadPointCount. If that function changed the count at opening, OK commits the corrected
    // number even without a click on a box.
    if (count_ != document_.State().Input.ExtraLoadPointCount) {
        // Commit needs an open transaction, so one is begun again if the one from FillControls is
        // no longer open.
        if (!transaction_.Open())
            transaction_.Begin(document_, StepName(UndoStep::AdditionalLoads));
        transaction_.State().Input.ExtraLoadPointCount = count_;
        transaction_.Commit();
    } else {
        // Nothing of the position changed: no step.
        transaction_.Abort();
    }
    // accept does not emit rejected, so Cancel does not run and the typed texts stay in the
    // fields.
    accept();
}

void AdditionalLoadsDialog::Cancel()
{
    // Escape or closing the window leaves the state and the fields as they were.
    transaction_.Abort();
    // Runs through points and values in the same order as FillControls, so each text returns to
    // its own field. value() yields an empty string for an index beyond the list instead of
    // failing.
    int i = 0;
    for (LoadPoint point : {LoadPoint::First, LoadPoint::Second}) {
        for (LoadPointValue value : kValues)
            ValueEdit(point, value)->setText(textsAtOpening_.value(i++));
    }
    // Clicks have changed count_ without touching the document, so it is read back from there.
    count_ = ValidLoadPointCount(document_.State().Input.ExtraLoadPointCount);
}
