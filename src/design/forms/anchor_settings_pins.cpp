/*
 * Fills the pin controls of the anchor settings dialog from the design state and takes the user's
 * input back into it. The controller methods at the end build a short-lived PinGroup for each
 * call; it holds references to the controller's state and form, so nothing is kept between calls.
 * ActivatePins loads the controls in numbered steps, while ClickPins, SelectPins and LeavePins
 * route an event to its handler. A handler changes the input first and then rewrites the field
 * from it, so the field shows the value taken. Changes that affect the grid end in LayOut or
 * Relayout, which also refresh the counts and spacings shown.
 */
#include "design/forms/anchor_settings.h"

#include "base/number_format.h"
#include "base/prompts.h"
#include "design/anchor_editing.h"
#include "design/pin_layout.h"
#include "design/pin_length.h"
#include "input/entry/number_input.h"
#include "input/forms/opening_dialogs.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "model/field_registry.h"
#include "model/length_units.h"
#include "texts/message_boxes.h"

#include <algorithm>
#include <array>

namespace {

using C = AnchorSettingsControl;

constexpr std::array kGridModeButtons{C::AutomaticGridButton, C::TypedGridButton};
constexpr std::array kSpacingModeButtons{C::FreeGridButton, C::FixedGridButton};
// By formwork surface 1 smooth, 2 structured (index surface - 1).
constexpr std::array kFormworkButtons{C::SmoothFormworkButton, C::StructuredFormworkButton};

// The values of PinGridMode. Activate treats a mode other than 1 as typed counts.
constexpr int kAutomaticGrid = 1;
constexpr int kTypedCounts = 2;
// The values of PinGridSpacingMode. Activate shows a mode other than 2 as free spacing.
constexpr int kFreeSpacing = 1;
constexpr int kFixedSpacing = 2;
constexpr float kFreeEdgeDistance = 15;  // cm
constexpr float kSearchRangeMargin = 5;  // cm kept off the panel's size
// Used both when the list is filled and when the user picks 6 mm, so that the two places agree on
// the limit.
constexpr float kPin6MinFacing = 9;      // cm of facing layer for 6 mm pins
constexpr int kRasterTries = 7;

// Largest pin spacing by formwork surface: smooth, structured.
constexpr float kSmoothSpacingLimit = 120;
constexpr float kStructuredSpacingLimit = 90;

// Rows and columns: PinGridSize, PinSpacing and PinEdgeDistance keep the
// vertical entry first.
constexpr size_t kRows = 0, kColumns = 1;
// The controller's public axis counts the other way, 0 for X and 1 for Y, so TakeEdgeDistance and
// TakeGridCount translate it before they reach PinGroup. PinSearchRange and PinGridOffset hold the
// X entry first and need no translation.
constexpr size_t kVertical = 0, kHorizontal = 1;

// The order is binding: a row plus 1 is the PinTypeCode that SelectPinType stores. Entries may
// therefore be left out at the end of the list, but not before another entry.
QStringList PinTypeItems(bool german, bool lightweight)
{
    QStringList items = {german ? QStringLiteral("Verbundnadeln") : QStringLiteral("Connector Pin")};
    // Clip-on pins and stirrups are not approved in lightweight concrete.
    if (!lightweight) {
        items << (german ? QStringLiteral("Anstecknadeln") : QStringLiteral("Clip-On Pin"));
        items << (german ? QStringLiteral("Verbundbügel") : QStringLiteral("Connector Stirrup"));
    }
    return items;
}

// Gives the row in the list "4", "5", "6". A value other than 5 or 6 falls to row 0. The exact
// comparison works because the handlers store the whole numbers 4, 5 and 6, which a float holds
// without rounding.
int DiameterIndex(float diameterMin)
{
    if (diameterMin == 6)
        return 2;
    if (diameterMin == 5)
        return 1;
    return 0;
}

// The handlers of the pin group on the controller's state and form.
class PinGroup {
public:
    // in_ refers to the Input inside the same state, so a value written through in_ is seen at
    // once by functions that are given s_, such as ComputePinLength and LayOutPins.
    PinGroup(DesignState& s, const DesignContext& context, Prompts& prompts, AnchorSettingsForm& form)
        : s_(s), in_(s.Input), context_(context), prompts_(prompts), form_(form)
    {}

    void Activate(int step);

    void SelectPinType(int index);
    void ShowStoredPinType(const QString& text);
    void SelectPinDiameter(int index);
    void ShowStoredPinDiameter(const QString& text);
    void ToggleComputedPinLength();
    void TakePinLength(const QString& text);
    void TakeSearchRange(size_t axis, const QString& text);
    void TakeEdgeDistance(size_t entry, const QString& text);
    void ToggleGridAspect();
    void AutomaticGridChosen();
    void TypedGridChosen();
    void TakeGridCount(size_t entry, const QString& text);
    void FreeGridChosen();
    void FixedGridChosen();
    void TakeGridSpacing(const QString& text);
    void FormworkChosen(int surface);

private:
    FormControlState& Control(AnchorSettingsControl control) { return form_[control]; }
    bool German() const { return s_.View.LanguageFlag == 1; }
    // The length a field gives, none when it gives no number or still
    // shows `stored` (read back, the text would only add the display
    // rounding).
    std::optional<float> TypedLength(const QString& text, float stored);

    void ShowPinLength();
    void ShowEdgeDistances();
    void ShowGrid();
    void LayOut();
    // LayOut alone does not call DeleteAllPins; choose between the two by whether the pins placed
    // so far may be lost.
    void Relayout();  // hand-placed pins go, the grid is laid out anew
    void ShowListItem(FormControlState& list, int index);
    void ActivateFormwork(int surface);
    float FirstRasterEdge(float offset, float rasterOffset, float edge) const;

    DesignState& s_;
    PositionInput& in_;
    const DesignContext& context_;
    Prompts& prompts_;
    AnchorSettingsForm& form_;
};

// Callers must treat an empty result as "keep the stored value". It stands for an untouched field
// as well as for a text without a number.
std::optional<float> PinGroup::TypedLength(const QString& text, float stored)
{
    // The comparison is made on the text, not on numbers: the same formatting that filled the
    // field is repeated, and an equal text means that nothing was typed.
    if (text == FormatLength(in_, stored))
        return std::nullopt;
    const ParsedNumber n = ParseEditInput(text, prompts_, InputTextsFor(s_.View.LanguageFlag));
    if (!n.valid)
        return std::nullopt;
    return FromDisplay(in_, float(n.value));
}

// Pin lengths are stored in cm and shown in mm whatever the display unit of the other lengths: a
// preset of 16 appears as 160.
void PinGroup::ShowPinLength()
{
    Control(C::PinLengthEdit).Text = FormatFixed(in_.PinLengthPreset * 10, 5, 0);
}

void PinGroup::ShowEdgeDistances()
{
    Control(C::EdgeDistanceXEdit).Text = FormatLength(in_, in_.PinEdgeDistance[kHorizontal]);
    Control(C::EdgeDistanceYEdit).Text = FormatLength(in_, in_.PinEdgeDistance[kVertical]);
}

// The counts come from the input and the spacings from the results, so the spacings are those of
// the last layout. Call it after the layout, not before.
void PinGroup::ShowGrid()
{
    Control(C::ColumnCountEdit).Text = QString::number(in_.PinGridSize[kColumns]);
    Control(C::RowCountEdit).Text = QString::number(in_.PinGridSize[kRows]);
    Control(C::ColumnSpacingEdit).Text = FormatLength(in_, s_.Results.Pins.PinSpacing[1]);
    Control(C::RowSpacingEdit).Text = FormatLength(in_, s_.Results.Pins.PinSpacing[0]);
}

// The fields are refreshed each time, since the layout can change the counts as well as the
// spacings.
void PinGroup::LayOut()
{
    LayOutPins(s_, context_.Messages, prompts_);
    ShowGrid();
}

void PinGroup::Relayout()
{
    DeleteAllPins(s_.Results);
    LayOut();
}

// An index outside the list gives no selection and an empty text. Callers rely on this when they
// pass a stored code minus 1 that has no row.
void PinGroup::ShowListItem(FormControlState& list, int index)
{
    list.Index = index >= 0 && index < list.Items.size() ? index : -1;
    list.Text = list.Index >= 0 ? list.Items[list.Index] : QString();
}

// Each step loads one part of the group. Step 4 may lay the pins out anew through
// ActivateFormwork, and step 6 follows it, so a full run ends with the counts and spacings of that
// layout.
void PinGroup::Activate(int step)
{
    switch (step) {
    case 1: {
        FormControlState& list = Control(C::PinTypeList);
        list.Items = PinTypeItems(German(), in_.LightweightConcrete == ConcreteKind::Lightweight);
        // Type codes start at 1, rows at 0. With the one-entry list for lightweight concrete a
        // stored type 3 gives row 2, which does not exist: the list shows no selection and the
        // stored type stays.
        ShowListItem(list, int(in_.PinType) - 1);
        break;
    }
    case 2: {
        FormControlState& list = Control(C::PinDiameterList);
        list.Items = {QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")};
        // A stored 6 mm pin may have become impossible because the facing layer was made thinner
        // since. It goes back to 4 mm, in the minimum as well as in the diameter itself, before
        // the list is shown.
        if (in_.PinDiameterMin == 6 && in_.VsThickness < kPin6MinFacing) {
            in_.PinDiameterMin = 4;
            in_.PinDiameter = 4;
        }
        ShowListItem(list, DiameterIndex(in_.PinDiameterMin));
        break;
    }
    case 3: {
        const bool automatic = in_.PinGridMode == kAutomaticGrid;
        form_.SelectRadio(automatic ? C::AutomaticGridButton : C::TypedGridButton, kGridModeButtons);
        Control(C::ColumnCountEdit).Enabled = !automatic;
        Control(C::RowCountEdit).Enabled = !automatic;
        // The box shows the stored setting; its handler would lay the pins
        // out, which nothing asks for here.
        Control(C::GridAspectBox).Checked = in_.PinGridAspectCheck != 0;
        break;
    }
    case 4:
        // Another surface value leaves the buttons and the spacing limit as they are.
        if (in_.FormworkSurface == 1)
            ActivateFormwork(1);
        else if (in_.FormworkSurface == 2)
            ActivateFormwork(2);
        break;
    case 5: {
        Control(C::GridSpacingEdit).Text = FormatLength(in_, in_.PinGridSpacing);
        Control(C::GridSpacingUnitLabel).Caption = LengthUnitName(in_.LengthUnit);
        // The two ways to place the grid exclude each other: with a fixed spacing the edge
        // distances follow from the raster, so their fields are locked, and with a free grid the
        // spacing field is locked instead.
        const bool fixed = in_.PinGridSpacingMode == kFixedSpacing;
        form_.SelectRadio(fixed ? C::FixedGridButton : C::FreeGridButton, kSpacingModeButtons);
        Control(C::GridSpacingEdit).Enabled = fixed;
        Control(C::EdgeDistanceXEdit).Enabled = !fixed;
        Control(C::EdgeDistanceYEdit).Enabled = !fixed;
        break;
    }
    case 6:
        ShowEdgeDistances();
        // The two spacings are results of the layout and cannot be typed here.
        Control(C::ColumnSpacingEdit).Enabled = false;
        Control(C::RowSpacingEdit).Enabled = false;
        ShowGrid();
        break;
    case 7: {
        const bool computed = in_.PinLengthComputed == 1;
        // A computed length is copied into the preset, so that ShowPinLength, which reads the
        // preset alone, shows it. The length is taken from the results as it stands, without a new
        // computation.
        if (computed)
            in_.PinLengthPreset = s_.Results.PinLength;
        Control(C::PinLengthEdit).Enabled = !computed;
        Control(C::ComputedPinLengthBox).Checked = computed;
        ShowPinLength();
        break;
    }
    case 8: {
        // A range wider than the panel would cover every pin; never below 0
        // for a panel smaller than the margin.
        const float x = std::max(s_.Derived.TotalLength - kSearchRangeMargin, 0.0f);
        const float y = std::max(s_.Derived.TotalHeight - kSearchRangeMargin, 0.0f);
        // The range is lowered but not raised. A panel 30 cm long gives x = 25, so a stored 30
        // becomes 25 and a stored 20 stays. A panel of 3 cm gives 0.
        if (in_.PinSearchRange[0] > x)
            in_.PinSearchRange[0] = x;
        if (in_.PinSearchRange[1] > y)
            in_.PinSearchRange[1] = y;
        Control(C::SearchRangeXEdit).Text = FormatLength(in_, in_.PinSearchRange[0]);
        Control(C::SearchRangeYEdit).Text = FormatLength(in_, in_.PinSearchRange[1]);
        break;
    }
    default: break;
    }
}

void PinGroup::ActivateFormwork(int surface)
{
    // Selecting the button acts as its click when it was not selected.
    if (!form_[kFormworkButtons[size_t(surface - 1)]].Checked)
        FormworkChosen(surface);
    // Set here as well because FormworkChosen does not run when the button was already selected.
    in_.PinMaxSpacingLimit = surface == 1 ? kSmoothSpacingLimit : kStructuredSpacingLimit;
}

// A new type changes which lengths exist, so the preset is renewed even though the user touched
// the type alone. An index outside the list changes nothing.
void PinGroup::SelectPinType(int index)
{
    FormControlState& list = Control(C::PinTypeList);
    if (index < 0 || index >= list.Items.size())
        return;
    ShowListItem(list, index);
    in_.PinType = PinTypeCode(index + 1);
    // Must follow the line that stores the type, since the computation gets its input from the
    // state.
    ComputePinLength(s_);
    if (Control(C::ComputedPinLengthBox).Checked)
        in_.PinLengthPreset = s_.Results.PinLength;
    else  // the typed length, rounded to one stocked for the new type
        in_.PinLengthPreset = RoundPinLength(in_.PinType, in_.PinLengthPreset * 10) * 0.1f;
    ShowPinLength();
}

// Runs when the list is left. A text equal to the selected row means a proper selection and is
// kept.
void PinGroup::ShowStoredPinType(const QString& text)
{
    FormControlState& list = Control(C::PinTypeList);
    // Typed text selects nothing: the list shows the stored type again.
    if (list.Index < 0 || list.Index >= list.Items.size() || list.Items[list.Index] != text)
        ShowListItem(list, int(in_.PinType) - 1);
}

// Changes the minimum diameter alone; PinDiameter is not written here. The list is updated last,
// so it follows what was accepted.
void PinGroup::SelectPinDiameter(int index)
{
    FormControlState& list = Control(C::PinDiameterList);
    // Taken before the switch, so that a refused choice can put the list back on the row of the
    // stored diameter.
    const int before = DiameterIndex(in_.PinDiameterMin);
    switch (index) {
    case 0: in_.PinDiameterMin = 4; break;
    case 1: in_.PinDiameterMin = 5; break;
    case 2:
        // A facing layer of exactly 9 cm is enough. Below that the note is shown and the stored
        // diameter stays.
        if (in_.VsThickness >= kPin6MinFacing) {
            in_.PinDiameterMin = 6;
            break;
        }
        ShowNoteCaptionBox(prompts_, context_.Messages, context_.Messages.PinDiameter6Message, PromptIcon::Warning);
        ShowListItem(list, before);
        return;
    default: return;
    }
    ShowListItem(list, index);
}

void PinGroup::ShowStoredPinDiameter(const QString& text)
{
    FormControlState& list = Control(C::PinDiameterList);
    if (list.Index < 0 || list.Index >= list.Items.size() || list.Items[list.Index] != text)
        ShowListItem(list, DiameterIndex(in_.PinDiameterMin));
}

// The tick changes with each call, but the input follows it only in an activated form and with the
// box armed.
void PinGroup::ToggleComputedPinLength()
{
    FormControlState& box = Control(C::ComputedPinLengthBox);
    box.Checked = !box.Checked;
    // The new tick stays even when the method stops here; PinLengthComputed and the length are
    // then left alone.
    if (form_.Activated != 1 || !box.Armed)
        return;
    if (box.Checked) {
        in_.PinLengthComputed = 1;
        ComputePinLength(s_);
        Control(C::PinLengthEdit).Enabled = false;
        in_.PinLengthPreset = s_.Results.PinLength;
        ShowPinLength();
    } else {
        // The box must already be unticked when TakePinLength is called, because that method
        // returns at once while it is ticked. The computed length still in the field thus becomes
        // the starting value of the typed one.
        in_.PinLengthComputed = 0;
        Control(C::PinLengthEdit).Enabled = true;
        TakePinLength(Control(C::PinLengthEdit).Text);
    }
    // One arming serves one change: the next click flips the tick without effect until the box is
    // armed again.
    box.Armed = false;
}

// Works in mm and stores cm. With layers of 7 + 10 + 14 cm, a connector pin and a margin of 1 cm,
// the longest pin is 29 cm. A typed 300 exceeds 290 and becomes 270; if the computed length is 20
// cm, 270 stays and goes to the rounding.
void PinGroup::TakePinLength(const QString& text)
{
    if (Control(C::ComputedPinLengthBox).Checked)
        return;
    // Brings the computed length up to date, because it is the lower limit further down.
    ComputePinLength(s_);
    // The longest pin that fits between the outer faces (cm).
    float longest = in_.VsThickness + in_.InsulationThickness + in_.TsThickness;
    // A connector pin keeps the margin at both faces. The other types keep the concrete cover at
    // one face and the margin at the other.
    if (in_.PinType == PinTypeCode::ConnectorPin)
        longest -= 2 * in_.PinLengthMargin;
    else
        longest -= in_.ConcreteCover + in_.PinLengthMargin;
    const ParsedNumber n = ParseEditInput(text, prompts_, InputTextsFor(s_.View.LanguageFlag));
    // A text without a number falls back to the stored length, which still passes through the
    // limits and the rounding.
    float mm = n.valid ? float(n.value) : in_.PinLengthPreset * 10;
    // A length that is too long does not become the longest one but ends 20 mm below it. The
    // comparison with the computed length comes after this, so the computed length wins where the
    // two limits conflict.
    if (mm > longest * 10)
        mm = longest * 10 - 20;
    // A typed length is never shorter than the computed one.
    if (s_.Results.PinLength * 10 > mm)
        mm = s_.Results.PinLength * 10;
    in_.PinLengthPreset = RoundPinLength(in_.PinType, mm) * 0.1f;
    ShowPinLength();
}

void PinGroup::TakeSearchRange(size_t axis, const QString& text)
{
    if (const auto typed = TypedLength(text, in_.PinSearchRange[axis]))
        in_.PinSearchRange[axis] = *typed;
    // The limits are looked up in the field registry; 0 and 30 apply where the registry names
    // none.
    const FieldSpec& range = RegisteredField(u"PinSearchRange[]");
    // Runs even when no new value was typed, so a stored value outside the limits is pulled in as
    // soon as the field is left.
    in_.PinSearchRange[axis] =
        std::clamp(in_.PinSearchRange[axis], float(range.Min.value_or(0)), float(range.Max.value_or(30)));
    Control(axis == 0 ? C::SearchRangeXEdit : C::SearchRangeYEdit).Text = FormatLength(in_, in_.PinSearchRange[axis]);
}

// entry is the index into PinEdgeDistance, 0 for vertical, and not the axis the controller
// receives.
void PinGroup::TakeEdgeDistance(size_t entry, const QString& text)
{
    if (const auto typed = TypedLength(text, in_.PinEdgeDistance[entry]))
        in_.PinEdgeDistance[entry] = *typed;
    // std::clamp needs the lower bound not to exceed the upper one, so PinEdgeDistanceBounds must
    // be in ascending order.
    in_.PinEdgeDistance[entry] =
        std::clamp(in_.PinEdgeDistance[entry], in_.PinEdgeDistanceBounds[0], in_.PinEdgeDistanceBounds[1]);
    Control(entry == kHorizontal ? C::EdgeDistanceXEdit : C::EdgeDistanceYEdit).Text =
        FormatLength(in_, in_.PinEdgeDistance[entry]);
    LayOut();
}

void PinGroup::ToggleGridAspect()
{
    FormControlState& box = Control(C::GridAspectBox);
    box.Checked = !box.Checked;
    // Stored as a number; Activate reads a value other than 0 as ticked.
    in_.PinGridAspectCheck = box.Checked ? 1.0f : 0.0f;
    LayOut();
}

void PinGroup::AutomaticGridChosen()
{
    // The button has already been selected by ChooseAutomaticGrid at this point; until the form is
    // activated the stored mode and the pins do not follow.
    if (form_.Activated != 1)
        return;
    in_.PinGridMode = kAutomaticGrid;
    Control(C::ColumnCountEdit).Enabled = false;
    Control(C::RowCountEdit).Enabled = false;
    Relayout();
}

void PinGroup::TypedGridChosen()
{
    if (form_.Activated != 1)
        return;
    in_.PinGridMode = kTypedCounts;
    Control(C::ColumnCountEdit).Enabled = true;
    Control(C::RowCountEdit).Enabled = true;
    Relayout();
}

// entry is the index into PinGridSize, 0 for rows. A typed 0 becomes 1 and a typed 40 becomes 32,
// while a text without a number keeps the count.
void PinGroup::TakeGridCount(size_t entry, const QString& text)
{
    const ParsedInteger n = FilterIntegerInput(text, prompts_, InputTextsFor(s_.View.LanguageFlag));
    // The grid holds 1 to 32 pins per direction.
    if (n.valid)
        in_.PinGridSize[entry] = std::clamp(n.value, 1, kMaxPinRows);
    // Written from the stored count, so a rejected or limited entry disappears from the field.
    Control(entry == kColumns ? C::ColumnCountEdit : C::RowCountEdit).Text = QString::number(in_.PinGridSize[entry]);
    s_.Results.DesignPass = 1;
    // The layout may raise a count until the spacing fits: show what it laid out.
    LayOut();
}

void PinGroup::FreeGridChosen()
{
    if (form_.Activated != 1)
        return;
    in_.PinGridSpacingMode = kFreeSpacing;
    s_.View.RecalcStoredPosition = 0;
    s_.Results.DesignPass = 1;
    s_.View.BearingChoiceState = 1;
    // Both edge distances start again at 15 cm, so the values the raster gave are not carried over
    // into the free grid.
    in_.PinEdgeDistance.fill(kFreeEdgeDistance);
    Control(C::GridSpacingEdit).Enabled = false;
    Control(C::EdgeDistanceXEdit).Enabled = true;
    Control(C::EdgeDistanceYEdit).Enabled = true;
    Relayout();
    // Relayout refreshes the counts and spacings but not the edge distances, so these are shown
    // separately.
    ShowEdgeDistances();
}

// Gives the edge distance, measured from the start of the facing layer, at which a pin row lies on
// a raster line. With cover 3, raster offset 0, spacing 10, layer offset 4 and lower bound 12, a
// line must reach 16: 3 and 13 are too small, 23 fits, and the result is 23 - 4 = 19. A negative
// layer offset counts as 0.
float PinGroup::FirstRasterEdge(float offset, float rasterOffset, float edge) const
{
    // The first raster line at least the lower bound inside the facing layer.
    const float start = offset > 0 ? offset : 0;
    for (int i = 0; i < kRasterTries; ++i) {
        const float c = in_.ConcreteCover + rasterOffset + float(i) * in_.PinGridSpacing;
        if (start + in_.PinEdgeDistanceBounds[0] <= c)
            return c - start;
    }
    // None of the lines tried lies far enough inside, so the caller's present edge distance is
    // kept.
    return edge;
}

void PinGroup::FixedGridChosen()
{
    if (form_.Activated != 1)
        return;
    in_.PinGridSpacingMode = kFixedSpacing;
    s_.View.RecalcStoredPosition = 0;
    s_.Results.DesignPass = 1;
    s_.View.BearingChoiceState = 1;
    // The spacing must be settled before the edge distances, which are counted in steps of it. A
    // number of 0 or less in the field is passed over here without the error box that
    // TakeGridSpacing shows.
    if (const auto shown = TypedLength(Control(C::GridSpacingEdit).Text, in_.PinGridSpacing); shown && *shown > 0)
        in_.PinGridSpacing = *shown;
    // The horizontal distance goes with the left offset of the facing layer and raster offset 0,
    // the vertical one with the bottom offset and raster offset 1.
    in_.PinEdgeDistance[kHorizontal] =
        FirstRasterEdge(in_.VsOffsetLeft, in_.PinGridOffset[0], in_.PinEdgeDistance[kHorizontal]);
    in_.PinEdgeDistance[kVertical] =
        FirstRasterEdge(in_.VsOffsetBottomLeft, in_.PinGridOffset[1], in_.PinEdgeDistance[kVertical]);
    Control(C::GridSpacingEdit).Enabled = true;
    Control(C::EdgeDistanceXEdit).Enabled = false;
    Control(C::EdgeDistanceYEdit).Enabled = false;
    Relayout();
    ShowEdgeDistances();
}

void PinGroup::TakeGridSpacing(const QString& text)
{
    const auto typed = TypedLength(text, in_.PinGridSpacing);
    // Written as a negated comparison so that a value that is not a number is refused too.
    if (typed && !(*typed > 0)) {
        // No grid has a step of 0 or less: keep the one there is.
        ShowErrorBox(prompts_, context_.Messages, context_.Messages.PinSpacingInvalidMessage);
        Control(C::GridSpacingEdit).Text = FormatLength(in_, in_.PinGridSpacing);
        return;
    }
    if (typed)
        in_.PinGridSpacing = *typed;
    Control(C::GridSpacingEdit).Text = FormatLength(in_, in_.PinGridSpacing);
    // The distance is the cover plus the raster offset plus one step: cover 3, offset 0 and
    // spacing 10 give 13.
    in_.PinEdgeDistance[kHorizontal] = in_.ConcreteCover + in_.PinGridOffset[0] + in_.PinGridSpacing;
    in_.PinEdgeDistance[kVertical] = in_.ConcreteCover + in_.PinGridOffset[1] + in_.PinGridSpacing;
    Relayout();
    ShowEdgeDistances();
}

// surface must be 1 or 2, because it selects an array element without a check; ChooseFormwork and
// Activate see to that.
void PinGroup::FormworkChosen(int surface)
{
    form_.SelectRadio(kFormworkButtons[size_t(surface - 1)], kFormworkButtons);
    in_.FormworkSurface = surface;
    in_.PinMaxSpacingLimit = surface == 1 ? kSmoothSpacingLimit : kStructuredSpacingLimit;
    // Only a limit other than that of the last layout needs a new one.
    if (in_.PinMaxSpacingLimitPrevious == in_.PinMaxSpacingLimit)
        return;
    // Remembered so that a later choice with the same limit leaves the pins alone. A change from
    // smooth to structured lowers the limit from 120 to 90 and lays the grid out anew.
    in_.PinMaxSpacingLimitPrevious = in_.PinMaxSpacingLimit;
    Relayout();
}

}  // namespace

// The range asked for is cut to the steps 1 to 8, so 0 to 20 runs all of them and a range wholly
// outside runs none.
void AnchorSettingsController::ActivatePins(int firstStep, int lastStep)
{
    PinGroup group(s_, context_, prompts_, form_);
    for (int step = std::max(firstStep, 1); step <= std::min(lastStep, 8); ++step)
        group.Activate(step);
}

// The result tells whether the control belongs to this group, not whether anything changed: a
// click on a selected button also returns true.
bool AnchorSettingsController::ClickPins(AnchorSettingsControl control)
{
    switch (control) {
    case C::ComputedPinLengthBox: ToggleComputedPinLength(); break;
    case C::GridAspectBox: ToggleGridAspect(); break;
    case C::AutomaticGridButton: ChooseAutomaticGrid(true); break;
    case C::TypedGridButton: ChooseAutomaticGrid(false); break;
    case C::FreeGridButton: ChooseFixedGridSpacing(false); break;
    case C::FixedGridButton: ChooseFixedGridSpacing(true); break;
    case C::SmoothFormworkButton: ChooseFormwork(1); break;
    case C::StructuredFormworkButton: ChooseFormwork(2); break;
    default: return false;
    }
    return true;
}

bool AnchorSettingsController::SelectPins(AnchorSettingsControl list, int index)
{
    if (list == C::PinTypeList)
        SelectPinType(index);
    else if (list == C::PinDiameterList)
        SelectPinDiameter(index);
    else
        return false;
    return true;
}

// For the paired fields the axis passed is 0 for X or columns and 1 for Y or rows.
bool AnchorSettingsController::LeavePins(AnchorSettingsControl control, const QString& text)
{
    PinGroup group(s_, context_, prompts_, form_);
    switch (control) {
    case C::PinTypeList: group.ShowStoredPinType(text); break;
    case C::PinDiameterList: group.ShowStoredPinDiameter(text); break;
    case C::PinLengthEdit: TakePinLength(text); break;
    case C::SearchRangeXEdit: TakeSearchRange(0, text); break;
    case C::SearchRangeYEdit: TakeSearchRange(1, text); break;
    case C::EdgeDistanceXEdit: TakeEdgeDistance(0, text); break;
    case C::EdgeDistanceYEdit: TakeEdgeDistance(1, text); break;
    case C::ColumnCountEdit: TakeGridCount(0, text); break;
    case C::RowCountEdit: TakeGridCount(1, text); break;
    case C::GridSpacingEdit: TakeGridSpacing(text); break;
    default: return false;
    }
    return true;
}

void AnchorSettingsController::SelectPinType(int index)
{
    PinGroup(s_, context_, prompts_, form_).SelectPinType(index);
}

void AnchorSettingsController::SelectPinDiameter(int index)
{
    PinGroup(s_, context_, prompts_, form_).SelectPinDiameter(index);
}

void AnchorSettingsController::ToggleComputedPinLength()
{
    PinGroup(s_, context_, prompts_, form_).ToggleComputedPinLength();
}

void AnchorSettingsController::TakePinLength(const QString& text)
{
    PinGroup(s_, context_, prompts_, form_).TakePinLength(text);
}

void AnchorSettingsController::TakeSearchRange(std::size_t axis, const QString& text)
{
    if (axis <= 1)
        PinGroup(s_, context_, prompts_, form_).TakeSearchRange(axis, text);
}

void AnchorSettingsController::TakeEdgeDistance(std::size_t axis, const QString& text)
{
    // Another axis is ignored, which keeps the index inside the two-element arrays.
    if (axis <= 1)
        PinGroup(s_, context_, prompts_, form_).TakeEdgeDistance(axis == 0 ? kHorizontal : kVertical, text);
}

void AnchorSettingsController::TakeGridCount(std::size_t axis, const QString& text)
{
    if (axis <= 1)
        PinGroup(s_, context_, prompts_, form_).TakeGridCount(axis == 0 ? kColumns : kRows, text);
}

void AnchorSettingsController::ToggleGridAspect()
{
    PinGroup(s_, context_, prompts_, form_).ToggleGridAspect();
}

void AnchorSettingsController::ChooseAutomaticGrid(bool automatic)
{
    // A click on a radio button that is already selected changes nothing;
    // otherwise the click selects it whether or not its handler acts.
    const C button = automatic ? C::AutomaticGridButton : C::TypedGridButton;
    if (form_[button].Checked)
        return;
    form_.SelectRadio(button, kGridModeButtons);
    PinGroup group(s_, context_, prompts_, form_);
    if (automatic)
        group.AutomaticGridChosen();
    else
        group.TypedGridChosen();
}

void AnchorSettingsController::ChooseFixedGridSpacing(bool fixed)
{
    const C button = fixed ? C::FixedGridButton : C::FreeGridButton;
    // Without this check a second click on the free button would set both edge distances back to
    // 15 cm and lay the pins out again.
    if (form_[button].Checked)
        return;
    form_.SelectRadio(button, kSpacingModeButtons);
    PinGroup group(s_, context_, prompts_, form_);
    if (fixed)
        group.FixedGridChosen();
    else
        group.FreeGridChosen();
}

void AnchorSettingsController::TakeGridSpacing(const QString& text)
{
    PinGroup(s_, context_, prompts_, form_).TakeGridSpacing(text);
}

void AnchorSettingsController::ChooseFormwork(int surface)
{
    // The range is tested first, since the array access after it would otherwise leave the array.
    if (surface < 1 || surface > 2 || form_[kFormworkButtons[size_t(surface - 1)]].Checked)
        return;
    PinGroup(s_, context_, prompts_, form_).FormworkChosen(surface);
}
