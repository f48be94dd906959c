/*
 * Lets the user type the coordinates of one anchor, in the user's length unit, and stores them as
 * one undo step. FillControls reads the active slot, the permitted bounds and the anchor's
 * position from the document; TakeEdit turns a field's text into a value in xy_; Accept tries the
 * pair on a copy of the state and stores it only when it was applied. xy_ holds the working values
 * between these steps, and the fields are rewritten from it, so they show the value in use rather
 * than the raw text.
 */
#include "gui/design/anchor_coordinates_dialog.h"

#include "base/prompts.h"
#include "document/position_document.h"
#include "document/undo_steps.h"
#include "gui/common/control_names.h"
#include "input/entry/number_input.h"
#include "model/design_context.h"
#include "model/length_units.h"
#include "texts/message_boxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The order is bound to that of the name table below, so a new control goes into the same place in
// both.
enum class CoordinatesControl {
    Form,
    Group,
    ReferenceLabel,
    XLabel,
    YLabel,
    XUnitLabel,
    YUnitLabel,
    XEdit,
    YEdit,
    OkButton,
};

// The control-name table of the window.
constexpr auto kControlNames = ControlNames<CoordinatesControl>({
    {CoordinatesControl::Form, "Form11"},
    {CoordinatesControl::Group, "GroupBox1"},
    {CoordinatesControl::ReferenceLabel, "Label1"},
    {CoordinatesControl::XLabel, "Label2"},
    {CoordinatesControl::YLabel, "Label3"},
    {CoordinatesControl::XUnitLabel, "Label4"},
    {CoordinatesControl::YUnitLabel, "Label5"},
    {CoordinatesControl::XEdit, "Edit1"},
    {CoordinatesControl::YEdit, "Edit2"},
    {CoordinatesControl::OkButton, "BitBtn1"},
});
// An entry moved in only one of the two lists breaks the build here instead of giving a control
// another one's name.
static_assert(kControlNames.FollowsEnumOrder());

QString Name(CoordinatesControl control)
{
    return kControlNames.Name(control);
}

// Families by axis (x, y).
constexpr std::array kAxisLabels{CoordinatesControl::XLabel, CoordinatesControl::YLabel};
// Indexed by the same axis number as coordinateEdits_, unitLabels_ and xy_: 0 is x, 1 is y. The
// grid row is axis + 1, below the reference label.
constexpr std::array kAxisEdits{CoordinatesControl::XEdit, CoordinatesControl::YEdit};
constexpr std::array kAxisUnits{CoordinatesControl::XUnitLabel, CoordinatesControl::YUnitLabel};

}  // namespace

// Document and context are kept by reference and must outlive the dialog. The prompts are fetched
// through the function each time they are needed.
AnchorCoordinatesDialog::AnchorCoordinatesDialog(PositionDocument& document, const DesignContext& context,
                                                 std::function<Prompts&()> prompts, QWidget* parent)
    : VrkDialog(parent), document_(document), context_(context), prompts_(std::move(prompts))
{
    setObjectName(Name(CoordinatesControl::Form));
    setWindowTitle(QStringLiteral("Anker - Koordinaten"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 12, 12, 12);
    outer->setSpacing(10);
    auto* box = new QGroupBox(this);
    box->setObjectName(Name(CoordinatesControl::Group));
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(12, 10, 12, 10);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    grid->setColumnStretch(1, 1);
    auto* reference = new QLabel(QStringLiteral("Bezugspunkt: linke untere Ecke der VS"), box);
    reference->setObjectName(Name(CoordinatesControl::ReferenceLabel));
    QFont bold = reference->font();
    bold.setBold(true);
    reference->setFont(bold);
    grid->addWidget(reference, 0, 0, 1, 3);
    const char* const axisTexts[] = {"X-Koordinate:", "Y-Koordinate:"};
    for (int axis = 0; axis < 2; ++axis) {
        auto* label = new QLabel(QString::fromLatin1(axisTexts[axis]), box);
        label->setObjectName(Name(kAxisLabels[size_t(axis)]));
        grid->addWidget(label, axis + 1, 0);
        coordinateEdits_[size_t(axis)] = new QLineEdit(box);
        coordinateEdits_[size_t(axis)]->setObjectName(Name(kAxisEdits[size_t(axis)]));
        coordinateEdits_[size_t(axis)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        coordinateEdits_[size_t(axis)]->setMinimumWidth(100);
        grid->addWidget(coordinateEdits_[size_t(axis)], axis + 1, 1);
        // A placeholder until FillControls writes the unit of the present settings.
        unitLabels_[size_t(axis)] = new QLabel(QStringLiteral("cm"), box);
        unitLabels_[size_t(axis)]->setObjectName(Name(kAxisUnits[size_t(axis)]));
        unitLabels_[size_t(axis)]->setMinimumWidth(36);
        grid->addWidget(unitLabels_[size_t(axis)], axis + 1, 2);
        // editingFinished comes on Enter and also when the field loses focus, which can happen
        // while the dialog is being hidden; an edit is then not taken.
        connect(coordinateEdits_[size_t(axis)], &QLineEdit::editingFinished, this, [this, axis] {
            if (isVisible())
                TakeEdit(axis);
        });
    }
    outer->addWidget(box);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(Name(CoordinatesControl::OkButton));
    QFont boldButton = okButton_->font();
    boldButton.setBold(true);
    okButton_->setFont(boldButton);
    okButton_->setMinimumWidth(90);
    okButton_->setAutoDefault(false);
    // OK is the only button: Enter in a field presses it.
    SetDefaultButton(okButton_);
    buttons->addWidget(okButton_);
    outer->addLayout(buttons);
    setMinimumWidth(340);

    connect(okButton_, &QPushButton::clicked, this, &AnchorCoordinatesDialog::Accept);
}

// Has to run before the fields are used, as TakeEdit and Accept work with the slot, bounds and
// position read here. The slot is remembered, so a later change of the view's active slot does not
// redirect the edit to another anchor.
void AnchorCoordinatesDialog::FillControls()
{
    const DesignState& s = document_.State();
    activeSlot_ = s.View.ActiveSlot;
    bounds_ = FacingCoordinateBounds(s.Derived);
    xy_ = AnchorPositionOfPicture(s, activeSlot_);
    ShowEdits();
    const QString unit = LengthUnitLabel(s.Input.LengthUnit, s.View.LanguageFlag);
    for (QLabel* label : unitLabels_)
        label->setText(unit);
    coordinateEdits_[0]->setFocus();
    coordinateEdits_[0]->selectAll();
}

void AnchorCoordinatesDialog::ShowEdits()
{
    const UnitSettings& units = document_.State().Input;
    for (int axis = 0; axis < 2; ++axis)
        coordinateEdits_[size_t(axis)]->setText(FormatLength(units, xy_[size_t(axis)]));
}

// Works in two stages: the text is converted from the display unit to cm, then TakeCoordinate
// decides the new value from the old one, the entry and the bounds of that axis.
void AnchorCoordinatesDialog::TakeEdit(int axis)
{
    const DesignState& s = document_.State();
    // A field left as shown keeps the anchor's place: read back, its text
    // would only add the display rounding.
    const QString text = coordinateEdits_[size_t(axis)]->text();
    // This also makes a repeated call harmless: once an edit has been taken, the field shows
    // exactly the formatted value, so the call from Accept returns here.
    if (text == FormatLength(s.Input, xy_[size_t(axis)]))
        return;
    const ParsedNumber n = ParseEditInput(text, prompts_(), InputTextsFor(s.View.LanguageFlag));
    if (n.valid) {
        const float cm = FromDisplay(s.Input, float(n.value));
        float& value = xy_[size_t(axis)];
        value = axis == 0 ? TakeCoordinate(value, cm, bounds_.Left, bounds_.Right)
                          : TakeCoordinate(value, cm, bounds_.Bottom, bounds_.Top);
    }
    // Reached for invalid input too: xy_ is then unchanged, and the field returns to the last
    // value taken.
    coordinateEdits_[size_t(axis)]->setText(FormatLength(s.Input, xy_[size_t(axis)]));
}

void AnchorCoordinatesDialog::Accept()
{
    // Both fields are taken here as well, so the result does not depend on editingFinished having
    // come first.
    TakeEdit(0);
    TakeEdit(1);
    // The change is tried on a copy, so a refusal leaves the document and its undo steps
    // untouched.
    DesignState copy = document_.State();
    const AnchorCoordinatesOutcome outcome = ApplyAnchorCoordinates(copy, context_, prompts_(), activeSlot_, xy_);
    if (!outcome.Applied) {
        // The anchor or its mirror would leave the facing layer, or the
        // added anchor would stand where nothing holds it: nothing is
        // stored, the fields show where the anchor is.
        if (!outcome.AddedAnchorRefusal.isEmpty())
            ShowErrorBox(prompts_(), context_.Messages, outcome.AddedAnchorRefusal);
        // Drops the refused entry from xy_ as well; otherwise the next OK would try the same
        // position again.
        xy_ = AnchorPositionOfPicture(document_.State(), activeSlot_);
        ShowEdits();
    } else {
        // The position and the anchors' drawing places only: the rest of the
        // view (the undo ring's place, written as the edit begins) stays.
        document_.ApplyInput(StepName(UndoStep::AnchorPosition), [&copy](DesignState& s) {
            s.Input = copy.Input;
            s.Results = copy.Results;
            s.Derived = copy.Derived;
            s.View.AnchorSlotXY = copy.View.AnchorSlotXY;
        });
        // Sent after the document has been changed, so a receiver that reads it finds the new
        // positions.
        emit picturesMoved(QList<int>(outcome.Pictures.begin(), outcome.Pictures.end()));
        // The clamp may have moved the anchor.
        xy_ = AnchorPositionOfPicture(document_.State(), activeSlot_);
        ShowEdits();
        // With a spacing warning the position is already stored, but the dialog stays open so that
        // it can be corrected; another OK applies the fields anew.
        if (!outcome.SpacingWarning) {
            accept();
            return;
        }
    }
    // Reached after a refusal or a spacing warning: the x field is ready to be typed over.
    coordinateEdits_[0]->setFocus();
    coordinateEdits_[0]->selectAll();
}
