/*
 * Runs the pin part of the anchor settings dialog: it fills the controls from the stored input and
 * writes the user's entries back. The controller's entry points build a short-lived PinGroup on
 * the shared state and form and pick a handler by the control's name. A handler for typed text
 * limits or rounds the entry, stores it and shows the stored value again. Changes that touch the
 * grid then lay the pins out and show the resulting counts and spacings. The radio handlers for
 * grid and spacing act only while Activated is 1, and CheckBox1 also needs the mouse move that
 * sets Armed[1].
 */
#include "design/anchor_settings.h"

#include "base/number_format.h"
#include "base/prompts.h"
#include "design/anchor_editing.h"
#include "design/pin_layout.h"
#include "design/pin_length.h"
#include "frame/number_input.h"
#include "input/opening_dialogs.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "model/field_registry.h"
#include "model/length_units.h"
#include "texts/message_boxes.h"

#include <algorithm>

namespace {

// The order inside these lists matters: ClickPins tests entry 0 to choose the handler, so
// automatic comes before typed counts.
const QStringList kGridModeButtons = {QStringLiteral("RadioButton4"), QStringLiteral("RadioButton12")};
// Free spacing first, fixed second. The button numbers run the other way, so sorting the names
// would swap the two handlers.
const QStringList kSpacingModeButtons = {QStringLiteral("RadioButton14"), QStringLiteral("RadioButton13")};
// FormworkClick takes entry surface - 1, so surface 1 is RadioButton8 and surface 2 is
// RadioButton9.
const QStringList kFormworkButtons = {QStringLiteral("RadioButton8"), QStringLiteral("RadioButton9")};

// Values stored in PinGridMode and PinGridSpacingMode. When the form is filled, a grid mode other
// than 1 counts as typed counts, and a spacing mode other than 2 counts as free.
constexpr int kAutomaticGrid = 1;
constexpr int kTypedCounts = 2;
constexpr int kFreeSpacing = 1;
constexpr int kFixedSpacing = 2;
// Both edge distances return to this value when the user goes back to free spacing.
constexpr float kFreeEdgeDistance = 15;  // cm
constexpr float kSearchRangeMargin = 5;  // cm kept off the panel's size
constexpr float kPin6MinFacing = 9;      // cm of facing layer for 6 mm pins
// Raster lines tried when looking for the first usable one, that is 0 to 6 whole steps from the
// starting line.
constexpr int kRasterTries = 7;

// Largest pin spacing by formwork surface: smooth, structured.
constexpr float kSmoothSpacingLimit = 120;
constexpr float kStructuredSpacingLimit = 90;

// Rows and columns: PinGridSize, PinSpacing and PinEdgeDistance keep the
// vertical entry first.
constexpr size_t kRows = 0, kColumns = 1;
// PinSearchRange and PinGridOffset are the other way round: their entry 0 is the horizontal one.
// Do not index them with these constants.
constexpr size_t kVertical = 0, kHorizontal = 1;

// The position in the list plus one is the stored PinTypeCode, so entries may only be left out at
// the end. Dropping one from the middle would shift the codes of those after it.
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

// Position of a smallest diameter in ComboBox9, whose items are 4, 5 and 6. A value other than 5
// or 6 is shown as 4.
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
    // The group holds nothing but references and is built anew for each call from the controller.
    // Whatever must outlast a click has to go into the design state or the form.
    PinGroup(DesignState& s, const DesignContext& context, Prompts& prompts, AnchorSettingsForm& form)
        : s_(s), in_(s.Input), context_(context), prompts_(prompts), form_(form)
    {}

    void Activate(int step);

    void ComboBox8Select(int index);
    void ComboBox8Exit(const QString& text);
    void ComboBox9Select(int index);
    void ComboBox9Exit(const QString& text);
    void CheckBox1Click();
    void Edit11Exit(const QString& text);
    void SearchRangeExit(size_t axis, const QString& edit, const QString& text);
    void EdgeDistanceExit(size_t entry, const QString& edit, const QString& text);
    void CheckBox5Click();
    void RadioButton4Click();
    void RadioButton12Click();
    void CountExit(size_t entry, const QString& edit, const QString& text);
    void RadioButton14Click();
    void RadioButton13Click();
    void Edit14Exit(const QString& text);
    void FormworkClick(int surface);

private:
    // Returns a reference, so assignments through it change the form itself.
    FormControlState& C(const char* name) { return form_[QString::fromLatin1(name)]; }
    bool German() const { return s_.View.LanguageFlag == 1; }
    std::optional<float> TypedLength(const QString& text);

    void ShowPinLength();
    void ShowEdgeDistances();
    void ShowGrid();
    void LayOut();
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

// Reads a length in the display unit and returns it in the unit of the stored input. Unreadable
// text gives nullopt, on which the callers keep the value they had.
std::optional<float> PinGroup::TypedLength(const QString& text)
{
    const ParsedNumber n = ParseEditInput(text, prompts_, InputTextsFor(s_.View.LanguageFlag));
    if (!n.valid)
        return std::nullopt;
    return FromDisplay(in_, float(n.value));
}

// The preset is stored in cm but shown in mm whatever the display unit is, so 16 cm appears as
// 160. Edit11Exit reads the box back on the same footing.
void PinGroup::ShowPinLength()
{
    C("Edit11").Text = FormatFixed(in_.PinLengthPreset * 10, 5, 0);
}

// Entry 1 is horizontal and belongs in Edit1, the left box of the pair; entry 0 is vertical and
// belongs in Edit2.
void PinGroup::ShowEdgeDistances()
{
    C("Edit1").Text = FormatLength(in_, in_.PinEdgeDistance[kHorizontal]);
    C("Edit2").Text = FormatLength(in_, in_.PinEdgeDistance[kVertical]);
}

// The counts come from the input, the spacings from the results of the last layout. Calling this
// before a layout would therefore show new counts beside old spacings.
void PinGroup::ShowGrid()
{
    C("Edit3").Text = QString::number(in_.PinGridSize[kColumns]);
    C("Edit4").Text = QString::number(in_.PinGridSize[kRows]);
    C("Edit5").Text = FormatLength(in_, s_.Results.Pins.PinSpacing[1]);
    C("Edit6").Text = FormatLength(in_, s_.Results.Pins.PinSpacing[0]);
}

// Leaves the deletion of existing pins to Relayout. It is called directly after changes to edge
// distances, counts and the aspect check.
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

// Does not run the select handler, so it can show a stored value without changing the input. An
// index outside the list clears the selection and the text: stored type 3 in a lightweight list of
// one item gives index 2, which becomes -1.
void PinGroup::ShowListItem(FormControlState& list, int index)
{
    list.Index = index >= 0 && index < list.Items.size() ? index : -1;
    list.Text = list.Index >= 0 ? list.Items[list.Index] : QString();
}

// Fills one part of the form from the input. Some steps also correct the input where a stored
// value no longer suits the panel, so filling the form is not purely a matter of display.
void PinGroup::Activate(int step)
{
    switch (step) {
    case 1: {
        FormControlState& list = C("ComboBox8");
        // The items are rebuilt at each activation because language and concrete kind decide them.
        // The stored type is not changed here, even if the shorter list cannot show it.
        list.Items = PinTypeItems(German(), in_.LightweightConcrete == ConcreteKind::Lightweight);
        ShowListItem(list, int(in_.PinType) - 1);
        break;
    }
    case 2: {
        FormControlState& list = C("ComboBox9");
        list.Items = {QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")};
        // A facing layer that has become too thin for 6 mm pins sends the choice back to 4, not to
        // 5. With 6 stored and 8 cm of facing, both the smallest and the current diameter become 4
        // before the list is shown.
        if (in_.PinDiameterMin == 6 && in_.VsThickness < kPin6MinFacing) {
            in_.PinDiameterMin = 4;
            in_.PinDiameter = 4;
        }
        ShowListItem(list, DiameterIndex(in_.PinDiameterMin));
        break;
    }
    case 3: {
        const bool automatic = in_.PinGridMode == kAutomaticGrid;
        form_.SelectRadio(automatic ? QStringLiteral("RadioButton4") : QStringLiteral("RadioButton12"),
                          kGridModeButtons);
        // The counts are open to typing only in the typed mode; otherwise they just show what the
        // layout produced.
        C("Edit3").Enabled = !automatic;
        C("Edit4").Enabled = !automatic;
        // The box shows the stored setting; its handler would lay the pins
        // out, which nothing asks for here.
        C("CheckBox5").Checked = in_.PinGridAspectCheck != 0;
        break;
    }
    case 4:
        if (in_.FormworkSurface == 1)
            ActivateFormwork(1);
        else if (in_.FormworkSurface == 2)
            ActivateFormwork(2);
        break;
    case 5: {
        C("Edit14").Text = FormatLength(in_, in_.PinGridSpacing);
        C("Label34").Caption = OpeningUnitName(in_.LengthUnit);
        // Raster step and edge distances exclude each other. With fixed spacing the edges are
        // derived from the raster, so only Edit14 is open; with free spacing only Edit1 and Edit2
        // are.
        const bool fixed = in_.PinGridSpacingMode == kFixedSpacing;
        form_.SelectRadio(fixed ? QStringLiteral("RadioButton13") : QStringLiteral("RadioButton14"),
                          kSpacingModeButtons);
        C("Edit14").Enabled = fixed;
        C("Edit1").Enabled = !fixed;
        C("Edit2").Enabled = !fixed;
        break;
    }
    case 6:
        ShowEdgeDistances();
        // The spacings are results of the layout and have no exit handler, so their boxes stay
        // closed in both grid modes.
        C("Edit5").Enabled = false;
        C("Edit6").Enabled = false;
        ShowGrid();
        break;
    case 7: {
        const bool computed = in_.PinLengthComputed == 1;
        // Takes over the length already in the results without computing it again, so the results
        // must be up to date before this step.
        if (computed)
            in_.PinLengthPreset = s_.Results.PinLength;
        C("Edit11").Enabled = !computed;
        C("CheckBox1").Checked = computed;
        ShowPinLength();
        break;
    }
    case 8: {
        // A range wider than the panel would cover every pin; never below 0
        // for a panel smaller than the margin.
        const float x = std::max(s_.Derived.TotalLength - kSearchRangeMargin, 0.0f);
        const float y = std::max(s_.Derived.TotalHeight - kSearchRangeMargin, 0.0f);
        // Example: a panel 20 cm long leaves 15 cm, so a stored range of 18 becomes 15. A panel 3
        // cm long leaves 0.
        if (in_.PinSearchRange[0] > x)
            in_.PinSearchRange[0] = x;
        if (in_.PinSearchRange[1] > y)
            in_.PinSearchRange[1] = y;
        C("Edit12").Text = FormatLength(in_, in_.PinSearchRange[0]);
        C("Edit13").Text = FormatLength(in_, in_.PinSearchRange[1]);
        break;
    }
    default: break;
    }
}

void PinGroup::ActivateFormwork(int surface)
{
    const QString button = surface == 1 ? QStringLiteral("RadioButton8") : QStringLiteral("RadioButton9");
    // Selecting the button acts as its click when it was not selected.
    if (!form_[button].Checked)
        FormworkClick(surface);
    // Set again here because FormworkClick is skipped when the button was already selected, and
    // the limit must still match the surface.
    in_.PinMaxSpacingLimit = surface == 1 ? kSmoothSpacingLimit : kStructuredSpacingLimit;
}

// Changes the pin type and brings the length in line with it. The type has to be stored first,
// since both the computation and the rounding to a stocked length depend on it.
void PinGroup::ComboBox8Select(int index)
{
    FormControlState& list = C("ComboBox8");
    if (index < 0 || index >= list.Items.size())
        return;
    ShowListItem(list, index);
    in_.PinType = PinTypeCode(index + 1);
    // Computed even when the length is typed, so that the results hold the length for the new type
    // and Edit11Exit has its lower bound.
    ComputePinLength(s_);
    if (C("CheckBox1").Checked)
        in_.PinLengthPreset = s_.Results.PinLength;
    else  // the typed length, rounded to one stocked for the new type
        in_.PinLengthPreset = RoundPinLength(in_.PinType, in_.PinLengthPreset * 10) * 0.1f;
    ShowPinLength();
}

void PinGroup::ComboBox8Exit(const QString& text)
{
    FormControlState& list = C("ComboBox8");
    // Typed text selects nothing: the list shows the stored type again.
    if (list.Index < 0 || list.Index >= list.Items.size() || list.Items[list.Index] != text)
        ShowListItem(list, int(in_.PinType) - 1);
}

// The diameter is stored only once the choice is accepted. Index 2 with less than 9 cm of facing
// brings a warning and puts the list back on the entry held before; an index outside 0 to 2
// changes nothing.
void PinGroup::ComboBox9Select(int index)
{
    FormControlState& list = C("ComboBox9");
    // Taken before the switch, as the refused case needs the old position to restore the list.
    const int before = DiameterIndex(in_.PinDiameterMin);
    switch (index) {
    case 0: in_.PinDiameterMin = 4; break;
    case 1: in_.PinDiameterMin = 5; break;
    case 2:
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

// As with the pin type, text that does not match the selected item is dropped and the stored
// diameter is shown.
void PinGroup::ComboBox9Exit(const QString& text)
{
    FormControlState& list = C("ComboBox9");
    if (list.Index < 0 || list.Index >= list.Items.size() || list.Items[list.Index] != text)
        ShowListItem(list, DiameterIndex(in_.PinDiameterMin));
}

// Switches between computed and typed pin length. The tick follows the click in either case, but
// the input changes only while the form is active and a mouse move has armed the box.
void PinGroup::CheckBox1Click()
{
    FormControlState& box = C("CheckBox1");
    box.Checked = !box.Checked;
    if (form_.Activated != 1 || form_.Armed[1] != 1)
        return;
    if (box.Checked) {
        in_.PinLengthComputed = 1;
        // The results must be fresh before they are copied into the preset two statements on.
        ComputePinLength(s_);
        C("Edit11").Enabled = false;
        in_.PinLengthPreset = s_.Results.PinLength;
        ShowPinLength();
    } else {
        in_.PinLengthComputed = 0;
        C("Edit11").Enabled = true;
        // The box is already unticked here, so Edit11Exit does not return early. It passes the
        // length now in the edit through the limits and the rounding, as if the user had typed it.
        Edit11Exit(C("Edit11").Text);
    }
    // The arming is used up by one click; the next one needs another mouse move over the box.
    form_.Armed[1] = 0;
}

// Turns typed millimetres into a stocked length. Three steps follow in a fixed order: the cap by
// panel thickness, then the computed length as lower bound, then rounding. Because the lower bound
// comes after the cap, the computed length wins if the two conflict.
void PinGroup::Edit11Exit(const QString& text)
{
    if (C("CheckBox1").Checked)
        return;
    ComputePinLength(s_);
    // The longest pin that fits between the outer faces (cm).
    float longest = in_.VsThickness + in_.InsulationThickness + in_.TsThickness;
    // A connector pin keeps the margin at both ends; the other types keep the concrete cover at
    // one end and the margin at the other. Layers of 7, 10 and 14 cm with a margin of 1.5 cm leave
    // 31 - 3 = 28 cm for a connector pin.
    if (in_.PinType == PinTypeCode::ConnectorPin)
        longest -= 2 * in_.PinLengthMargin;
    else
        longest -= in_.ConcreteCover + in_.PinLengthMargin;
    // Parsed here and not through TypedLength, because this box is in mm and must not be converted
    // from the display unit. Unreadable text falls back to the present preset.
    const ParsedNumber n = ParseEditInput(text, prompts_, InputTextsFor(s_.View.LanguageFlag));
    float mm = n.valid ? float(n.value) : in_.PinLengthPreset * 10;
    // A length over the limit drops to 20 mm below it, not to the limit itself: with 280 mm
    // allowed, 300 typed gives 260, while 275 stays as it is.
    if (mm > longest * 10)
        mm = longest * 10 - 20;
    // A typed length is never shorter than the computed one.
    if (s_.Results.PinLength * 10 > mm)
        mm = s_.Results.PinLength * 10;
    in_.PinLengthPreset = RoundPinLength(in_.PinType, mm) * 0.1f;
    ShowPinLength();
}

// Axis 0 is horizontal and 1 vertical. The old value also passes through the limits when the text
// cannot be read.
void PinGroup::SearchRangeExit(size_t axis, const QString& edit, const QString& text)
{
    if (const auto typed = TypedLength(text))
        in_.PinSearchRange[axis] = *typed;
    // The limits come from the field registry; where it names none, 0 and 30 apply, so an entry of
    // 45 would be stored as 30.
    const FieldSpec& range = RegisteredField(u"PinSearchRange[]");
    in_.PinSearchRange[axis] =
        std::clamp(in_.PinSearchRange[axis], float(range.Min.value_or(0)), float(range.Max.value_or(30)));
    form_[edit].Text = FormatLength(in_, in_.PinSearchRange[axis]);
}

// The entry is brought within the two bounds kept in the input, lower one first, and the pins are
// laid out again even if the text was unreadable and the old distance stays.
void PinGroup::EdgeDistanceExit(size_t entry, const QString& edit, const QString& text)
{
    if (const auto typed = TypedLength(text))
        in_.PinEdgeDistance[entry] = *typed;
    in_.PinEdgeDistance[entry] =
        std::clamp(in_.PinEdgeDistance[entry], in_.PinEdgeDistanceBounds[0], in_.PinEdgeDistanceBounds[1]);
    form_[edit].Text = FormatLength(in_, in_.PinEdgeDistance[entry]);
    LayOut();
}

// Acts on each click without asking for Activated. Filling the form therefore sets the tick
// directly and does not go through here.
void PinGroup::CheckBox5Click()
{
    FormControlState& box = C("CheckBox5");
    box.Checked = !box.Checked;
    in_.PinGridAspectCheck = box.Checked ? 1.0f : 0.0f;
    LayOut();
}

// The typed counts are not reset; the layout that follows works from the changed mode.
void PinGroup::RadioButton4Click()
{
    if (form_.Activated != 1)
        return;
    in_.PinGridMode = kAutomaticGrid;
    C("Edit3").Enabled = false;
    C("Edit4").Enabled = false;
    Relayout();
}

// Opens the counts for typing. They start from whatever the input holds at this moment, and the
// pins are laid out at once with them.
void PinGroup::RadioButton12Click()
{
    if (form_.Activated != 1)
        return;
    in_.PinGridMode = kTypedCounts;
    C("Edit3").Enabled = true;
    C("Edit4").Enabled = true;
    Relayout();
}

// Unreadable text leaves the count alone. The box is written here first and again by the layout,
// which shows all counts and spacings.
void PinGroup::CountExit(size_t entry, const QString& edit, const QString& text)
{
    const ParsedInteger n = FilterIntegerInput(text, prompts_, InputTextsFor(s_.View.LanguageFlag));
    // The grid holds 1 to 32 pins per direction.
    if (n.valid)
        in_.PinGridSize[entry] = std::clamp(n.value, 1, kMaxPinRows);
    form_[edit].Text = QString::number(in_.PinGridSize[entry]);
    s_.Results.DesignPass = 1;
    // The layout may raise a count until the spacing fits: show what it laid out.
    LayOut();
}

// Leaves the fixed raster. Both edge distances restart at 15 cm because the ones in place may have
// been derived from raster lines.
void PinGroup::RadioButton14Click()
{
    if (form_.Activated != 1)
        return;
    in_.PinGridSpacingMode = kFreeSpacing;
    s_.View.RecalcStoredPosition = 0;
    s_.Results.DesignPass = 1;
    s_.View.BearingChoiceState = 1;
    in_.PinEdgeDistance.fill(kFreeEdgeDistance);
    C("Edit14").Enabled = false;
    C("Edit1").Enabled = true;
    C("Edit2").Enabled = true;
    // The layout has to come after the edge distances are set. They are shown last, so the boxes
    // carry what the state holds once the pins are placed.
    Relayout();
    ShowEdgeDistances();
}

// Distance from the edge of the facing layer to the raster line chosen for the first pins. With
// cover 3, offsets 0, step 15 and a lower bound of 10, the line at 3 is too close and the one at
// 18 is taken, giving 18. If the facing layer starts at 5, the same line gives 13.
float PinGroup::FirstRasterEdge(float offset, float rasterOffset, float edge) const
{
    // The first raster line at least the lower bound inside the facing layer.
    const float start = offset > 0 ? offset : 0;
    for (int i = 0; i < kRasterTries; ++i) {
        const float c = in_.ConcreteCover + rasterOffset + float(i) * in_.PinGridSpacing;
        if (start + in_.PinEdgeDistanceBounds[0] <= c)
            return c - start;
    }
    // None of the seven lines reached the bound, for instance with a very small step: the distance
    // passed in stays.
    return edge;
}

// Switches to the fixed raster. The step must be settled before the edge distances, because both
// are derived from it, and the layout must come after them.
void PinGroup::RadioButton13Click()
{
    if (form_.Activated != 1)
        return;
    in_.PinGridSpacingMode = kFixedSpacing;
    s_.View.RecalcStoredPosition = 0;
    s_.Results.DesignPass = 1;
    s_.View.BearingChoiceState = 1;
    // The shown step is taken over only if it can be read and is above 0; otherwise the stored one
    // stays in use.
    if (const auto shown = TypedLength(C("Edit14").Text); shown && *shown > 0)
        in_.PinGridSpacing = *shown;
    in_.PinEdgeDistance[kHorizontal] =
        FirstRasterEdge(in_.VsOffsetLeft, in_.PinGridOffset[0], in_.PinEdgeDistance[kHorizontal]);
    in_.PinEdgeDistance[kVertical] =
        FirstRasterEdge(in_.VsOffsetBottomLeft, in_.PinGridOffset[1], in_.PinEdgeDistance[kVertical]);
    C("Edit14").Enabled = true;
    C("Edit1").Enabled = false;
    C("Edit2").Enabled = false;
    Relayout();
    ShowEdgeDistances();
}

// Stores a new raster step and derives both edge distances from it. Unreadable text keeps the old
// step but still runs through the rest.
void PinGroup::Edit14Exit(const QString& text)
{
    const auto typed = TypedLength(text);
    if (typed && !(*typed > 0)) {
        // No grid has a step of 0 or less: keep the one there is.
        ShowErrorBox(prompts_, context_.Messages, context_.Messages.PinSpacingInvalidMessage);
        C("Edit14").Text = FormatLength(in_, in_.PinGridSpacing);
        return;
    }
    if (typed)
        in_.PinGridSpacing = *typed;
    C("Edit14").Text = FormatLength(in_, in_.PinGridSpacing);
    // The first pins sit one full step past the line given by cover and raster offset: 3 + 0 + 15
    // gives 18 cm.
    in_.PinEdgeDistance[kHorizontal] = in_.ConcreteCover + in_.PinGridOffset[0] + in_.PinGridSpacing;
    in_.PinEdgeDistance[kVertical] = in_.ConcreteCover + in_.PinGridOffset[1] + in_.PinGridSpacing;
    Relayout();
    ShowEdgeDistances();
}

// Reached from a click and also from ActivateFormwork, so it selects the button itself. The
// surface is 1 or 2; another value would index outside the button list.
void PinGroup::FormworkClick(int surface)
{
    form_.SelectRadio(kFormworkButtons[surface - 1], kFormworkButtons);
    in_.FormworkSurface = surface;
    in_.PinMaxSpacingLimit = surface == 1 ? kSmoothSpacingLimit : kStructuredSpacingLimit;
    // Only a limit other than that of the last layout needs a new one.
    if (in_.PinMaxSpacingLimitPrevious == in_.PinMaxSpacingLimit)
        return;
    // Remembered before the layout, so that choosing the same surface again leaves hand-placed
    // pins alone.
    in_.PinMaxSpacingLimitPrevious = in_.PinMaxSpacingLimit;
    Relayout();
}

}  // namespace

// Runs the steps in ascending order and cuts the range to 1 to 8. A call with 0 and 20 runs all
// eight; one with 5 and 3 runs none.
void AnchorSettingsController::ActivatePins(int firstStep, int lastStep)
{
    PinGroup group(s_, context_, prompts_, form_);
    for (int step = std::max(firstStep, 1); step <= std::min(lastStep, 8); ++step)
        group.Activate(step);
}

// Returns true when the control belongs to the pin group, even if the click had no effect, and
// false for a name it does not handle. The formwork buttons are not selected here because their
// handler does it.
bool AnchorSettingsController::ClickPins(const QString& control)
{
    PinGroup group(s_, context_, prompts_, form_);
    // A click on a radio button that is already selected changes nothing
    // and runs no handler.
    if ((kGridModeButtons.contains(control) || kSpacingModeButtons.contains(control) ||
         kFormworkButtons.contains(control)) &&
        form_[control].Checked)
        return true;
    if (control == QLatin1String("CheckBox1"))
        group.CheckBox1Click();
    else if (control == QLatin1String("CheckBox5"))
        group.CheckBox5Click();
    else if (kGridModeButtons.contains(control)) {
        // The user's click selects the button whether or not its handler acts.
        form_.SelectRadio(control, kGridModeButtons);
        if (control == kGridModeButtons[0])
            group.RadioButton4Click();
        else
            group.RadioButton12Click();
    } else if (kSpacingModeButtons.contains(control)) {
        form_.SelectRadio(control, kSpacingModeButtons);
        if (control == kSpacingModeButtons[0])
            group.RadioButton14Click();
        else
            group.RadioButton13Click();
    } else if (control == kFormworkButtons[0])
        group.FormworkClick(1);
    else if (control == kFormworkButtons[1])
        group.FormworkClick(2);
    else
        return false;
    return true;
}

// The index is passed on unchecked; the two handlers ignore positions they do not offer.
bool AnchorSettingsController::SelectPins(const QString& list, int index)
{
    PinGroup group(s_, context_, prompts_, form_);
    if (list == QLatin1String("ComboBox8"))
        group.ComboBox8Select(index);
    else if (list == QLatin1String("ComboBox9"))
        group.ComboBox9Select(index);
    else
        return false;
    return true;
}

// Maps each edit to its array entry. Edit12 and Edit1 are both horizontal, yet the first uses
// entry 0 and the second entry 1, because the search range is stored in the other order from the
// edge distances.
bool AnchorSettingsController::ExitPins(const QString& control, const QString& text)
{
    PinGroup group(s_, context_, prompts_, form_);
    if (control == QLatin1String("ComboBox8"))
        group.ComboBox8Exit(text);
    else if (control == QLatin1String("ComboBox9"))
        group.ComboBox9Exit(text);
    else if (control == QLatin1String("Edit11"))
        group.Edit11Exit(text);
    else if (control == QLatin1String("Edit12"))
        group.SearchRangeExit(0, control, text);
    else if (control == QLatin1String("Edit13"))
        group.SearchRangeExit(1, control, text);
    else if (control == QLatin1String("Edit1"))
        group.EdgeDistanceExit(kHorizontal, control, text);
    else if (control == QLatin1String("Edit2"))
        group.EdgeDistanceExit(kVertical, control, text);
    else if (control == QLatin1String("Edit3"))
        group.CountExit(kColumns, control, text);
    else if (control == QLatin1String("Edit4"))
        group.CountExit(kRows, control, text);
    else if (control == QLatin1String("Edit14"))
        group.Edit14Exit(text);
    else
        return false;
    return true;
}

bool AnchorSettingsController::MouseMovePins(const QString& control)
{
    if (control != QLatin1String("CheckBox1"))
        return false;
    // Arms the box for one click; CheckBox1Click clears this again once it has acted.
    form_.Armed[1] = 1;
    return true;
}

// The names given here are the keys by which the handlers find their controls. Renaming one means
// changing the dispatch functions, the button lists and the activation steps as well.
std::vector<FormControlSpec> AnchorSettingsController::PinControlSpecs()
{
    using K = FormControlKind;
    // Fills the hint with nothing, as these controls have none, and passes the place through as
    // left, top, width and height.
    const auto spec = [](const char* name, K kind, const char* parent, const QString& caption, QRect place) {
        return FormControlSpec{QString::fromLatin1(name), kind, QString::fromLatin1(parent), caption, {}, place};
    };
    const QString unit = QStringLiteral("cm");
    // Combo box items are written one per line in the caption. Those of the pin type are replaced
    // at activation, when language and concrete kind are known.
    return {
        // Pin type, smallest diameter, pin length.
        spec("ComboBox8", K::ComboBox, "GroupBox2", QStringLiteral("Verbundnadeln\nAnstecknadeln\nVerbundbügel"),
             QRect(8, 18, 129, 21)),
        spec("Label37", K::Label, "GroupBox2", QStringLiteral("Min. Durchm."), QRect(8, 50, 76, 16)),
        spec("ComboBox9", K::ComboBox, "GroupBox2", QStringLiteral("4\n5\n6"), QRect(88, 47, 49, 21)),
        spec("CheckBox1", K::CheckBox, "GroupBox2", QStringLiteral("ber. Länge"), QRect(8, 80, 78, 19)),
        spec("Edit11", K::Edit, "GroupBox2", {}, QRect(88, 78, 49, 21)),

        // Search range, edge distances, grid.
        spec("Label23", K::Label, "GroupBox5",
             QStringLiteral("Nadelsuchbereich um Anker          horizontal / vertikal :"), QRect(8, 18, 262, 16)),
        spec("Edit12", K::Edit, "GroupBox5", {}, QRect(272, 15, 56, 20)),
        spec("Label24", K::Label, "GroupBox5", QStringLiteral("/"), QRect(332, 18, 8, 16)),
        spec("Edit13", K::Edit, "GroupBox5", {}, QRect(344, 15, 56, 20)),
        spec("Label26", K::Label, "GroupBox5", unit, QRect(404, 18, 40, 16)),
        spec("Label1", K::Label, "GroupBox5",
             QStringLiteral("Nadelrandabstand                        horizontal / vertikal :"), QRect(8, 40, 262, 16)),
        spec("Edit1", K::Edit, "GroupBox5", QStringLiteral("15"), QRect(272, 37, 56, 20)),
        spec("Label2", K::Label, "GroupBox5", QStringLiteral("/"), QRect(332, 40, 8, 16)),
        spec("Edit2", K::Edit, "GroupBox5", QStringLiteral("15"), QRect(344, 37, 56, 20)),
        spec("Label27", K::Label, "GroupBox5", unit, QRect(404, 40, 40, 16)),
        spec("GroupBox7", K::GroupBox, "GroupBox5", {}, QRect(8, 58, 496, 36)),
        spec("RadioButton14", K::RadioButton, "GroupBox7", QStringLiteral("Nadelraster - frei"), QRect(8, 12, 156, 19)),
        spec("RadioButton13", K::RadioButton, "GroupBox7", QStringLiteral("Nadelraster X-, Y-Richtung:"),
             QRect(168, 12, 164, 19)),
        spec("Edit14", K::Edit, "GroupBox7", QStringLiteral("15,00"), QRect(336, 10, 56, 20)),
        spec("Label34", K::Label, "GroupBox7", unit, QRect(396, 13, 40, 16)),
        spec("CheckBox5", K::CheckBox, "GroupBox5",
             QStringLiteral("Seitenverhältniss des Rasters ( 0,67<= lx/ly <=1.50 ) berücksichtigen"),
             QRect(8, 97, 496, 19)),
        spec("Label25", K::Label, "GroupBox5", QStringLiteral("Festlegung des Rasters:"), QRect(8, 120, 130, 16)),
        spec("RadioButton4", K::RadioButton, "GroupBox5", QStringLiteral("automatisch"), QRect(140, 118, 110, 19)),
        spec("RadioButton12", K::RadioButton, "GroupBox5", QStringLiteral("manuell -> über Zozarizzahl !!!"),
             QRect(254, 118, 250, 19)),
        spec("Label3", K::Label, "GroupBox5", QStringLiteral("Zozarizzahl horizontal :"), QRect(8, 142, 130, 16)),
        spec("Edit3", K::Edit, "GroupBox5", QStringLiteral("0"), QRect(140, 139, 44, 20)),
        spec("Label5", K::Label, "GroupBox5", QStringLiteral("Rastermaß horizontal :"), QRect(254, 142, 140, 16)),
        spec("Edit5", K::Edit, "GroupBox5", {}, QRect(396, 139, 56, 20)),
        spec("Label28", K::Label, "GroupBox5", unit, QRect(456, 142, 40, 16)),
        spec("Label4", K::Label, "GroupBox5", QStringLiteral("Zozarizzahl vertikal :"), QRect(8, 163, 130, 16)),
        spec("Edit4", K::Edit, "GroupBox5", QStringLiteral("0"), QRect(140, 160, 44, 20)),
        spec("Label6", K::Label, "GroupBox5", QStringLiteral("Rastermaß vertikal :"), QRect(254, 163, 140, 16)),
        spec("Edit6", K::Edit, "GroupBox5", {}, QRect(396, 160, 56, 20)),
        spec("Label29", K::Label, "GroupBox5", unit, QRect(456, 163, 40, 16)),

        // Formwork surface.
        spec("RadioButton8", K::RadioButton, "GroupBox3", QStringLiteral("glatte Schalung"), QRect(10, 18, 128, 19)),
        spec("RadioButton9", K::RadioButton, "GroupBox3", QStringLiteral("Strukturschalung"), QRect(10, 40, 128, 19)),
    };
}
