/*
 * Moves the values of the rectangular and round opening dialogs from proposal to stored record,
 * and sets or clears how many openings a kind has. A Propose function fills an entry from the
 * design state, the Enter functions change that entry, and an Accept function writes it into the
 * opening chosen by OpeningDialogMode in the view. That mode is the shared state:
 * PrepareOpeningDetails sets it to after-count, and both accepting and cancelling put it back to
 * add. TakeBackLaidOutOpenings depends on it and so has to run before the dialog is closed.
 */
#include "input/forms/opening_dialogs.h"

#include "base/number_format.h"
#include "input/entry/number_input.h"
#include "input/geometry_edits.h"
#include "input/opening_records.h"
#include "input/round_opening_polygons.h"
#include "model/design_state.h"
#include "model/length_units.h"

#include <algorithm>

namespace {

// The proposal of a new rectangle, in the display unit.
constexpr float kNewRectSide = 101.0f;

// Openings are numbered from 1, so slot 0 is refused although it exists. The count is capped too:
// with a count of 12 and the limit of 10, index 11 is still refused.
bool ValidOpening(int index, int count)
{
    return index >= 1 && index <= std::min(count, kMaxOpeningsPerKind);
}

// The dialogs show one significant digit more than the sketch fields.
int DialogPrecision(const UnitSettings& units)
{
    return units.DisplayPrecision + 1;
}

QString LengthText(const UnitSettings& units, float cm)
{
    return FormatFixed(ToDisplay(units, cm), DialogPrecision(units), units.DisplayDigits);
}

// Degrees skip ToDisplay, because the length unit must not scale them; they share just the digit
// settings with lengths.
QString AngleText(const UnitSettings& units, float degrees)
{
    return FormatFixed(degrees, DialogPrecision(units), units.DisplayDigits);
}

float AngleAsShown(const UnitSettings& units, float degrees)
{
    bool ok = false;
    const double v =
        FormatFixed(double(degrees), DialogPrecision(units), units.DisplayDigits, QLatin1Char('.')).toDouble(&ok);
    return ok ? float(v) : degrees;
}

// The same round trip as for angles, but the rounding happens in the display unit, between two
// conversions. Rounding the cm value directly could give a length the edit does not show, for
// example in inches.
float LengthAsShown(const UnitSettings& units, float cm)
{
    bool ok = false;
    const double v =
        FormatFixed(double(ToDisplay(units, cm)), DialogPrecision(units), units.DisplayDigits, QLatin1Char('.'))
            .toDouble(&ok);
    return ok ? FromDisplay(units, float(v)) : cm;
}

// What OK stores of an edit: a value typed there as the edit shows it; the
// opening's own value, which the edit still shows, exactly as it is.
float StoredLength(const UnitSettings& units, float entered, float current)
{
    // Exact comparison works because an untouched entry field is a plain copy of the record's
    // value. Rounding that value too could shift an opening when its dialog is confirmed without a
    // change.
    return entered == current ? current : LengthAsShown(units, entered);
}

float StoredAngle(const UnitSettings& units, float entered, float current)
{
    return entered == current ? current : AngleAsShown(units, entered);
}

float& RectMember(RectOpeningEntry& e, RectEntryField field)
{
    switch (field) {
    case RectEntryField::Y: return e.Y;
    case RectEntryField::X: return e.X;
    case RectEntryField::Height: return e.Height;
    case RectEntryField::Length: return e.Length;
    }
    return e.Y;
}

float& RoundMember(RoundOpeningEntry& e, RoundEntryField field)
{
    switch (field) {
    case RoundEntryField::Y: return e.Y;
    case RoundEntryField::X: return e.X;
    case RoundEntryField::Diameter: return e.Diameter;
    case RoundEntryField::StartAngle: return e.StartAngle;
    case RoundEntryField::EndAngle: return e.EndAngle;
    }
    return e.Y;
}

bool IsAngle(RoundEntryField field)
{
    return field == RoundEntryField::StartAngle || field == RoundEntryField::EndAngle;
}

// A full circle keeps the cut angles of the last pass in its record; the
// user entered 0 to 360.
void ShownAngles(const RoundOpening& o, RoundOpeningEntry& e)
{
    // A full circle whose record holds cut angles of 20 and 340 is thus shown as 0 and 360.
    e.StartAngle = o.FullCircle == 1 ? 0.0f : o.StartAngle;
    e.EndAngle = o.FullCircle == 1 ? 360.0f : o.EndAngle;
}

void ShowDimensionEditsAgain(ViewState& view, const OpeningInput& openings)
{
    view.ShowDimensionEdits = 1;
    SetAllDimensionVisibility(view, openings);
}

void ShowDimensionEditsAgain(DesignState& s)
{
    ShowDimensionEditsAgain(s.View, s.Input);
}

// Besides resetting the mode, this sets the marks of the rectangles in use back to 1, undoing the
// zeros PrepareOpeningDetails wrote for them.
void CloseRectDialog(ViewState& view, const OpeningInput& openings)
{
    view.OpeningDialogMode = kOpeningDialogAdd;
    for (int i = 1; i <= UsedRectOpenings(openings); ++i)
        view.RectOpeningMarks[size_t(i)].fill(1.0f);
}

void CloseRoundDialog(ViewState& view)
{
    view.OpeningDialogMode = kOpeningDialogAdd;
}

// The opening of the mode that takes the dialog's values, or nullptr.
template <typename Opening>
Opening* TargetOpening(std::array<Opening, kOpeningSlots>& list, int& count, int mode, int selected)
{
    // Adding raises the count as a side effect, so call this once per accepted dialog: with 3
    // openings the count becomes 4 and slot 4 is returned. The other two modes leave the count
    // alone and give nullptr when their opening does not exist.
    switch (mode) {
    case kOpeningDialogCorrect: return ValidOpening(selected, count) ? &list[size_t(selected)] : nullptr;
    case kOpeningDialogAfterCount: return ValidOpening(1, count) ? &list[1] : nullptr;
    default:
        // The opening buttons refuse an eleventh opening; the lists hold no more.
        if (count < 0 || count >= kMaxOpeningsPerKind)
            return nullptr;
        ++count;
        return &list[size_t(count)];
    }
}

}  // namespace

void ResetOpeningRecords(OpeningInput& in, OpeningGeometry& g, ScreenLayout& screen, int kind)
{
    switch (kind) {
    case 1:
        g.EdgeOpeningCounts.fill(0);
        for (size_t i = 0; i < kOpeningSlots; ++i) {
            RectOpening& o = in.RectOpenings[i];
            o.X = o.Y = o.Length = o.Height = 0;
            screen.RectOpeningMarks[i].fill(1.0f);
            o.ShowDims = 1.0f;
            o.Layer = OpeningLayer::Both;
            o.Hj = 1;
            g.RectOpeningCuts[i] = RectOpeningCut{};
        }
        break;
    case 2:
        // Starting at 1 keeps slot 0, from which ProposeRoundOpening takes diameter and angles.
        // The rectangle loop above has no such slot to spare and starts at 0.
        for (size_t i = 1; i < kOpeningSlots; ++i) {
            RoundOpening& o = in.RoundOpenings[i];
            o.X = o.Y = o.Diameter = o.StartAngle = o.EndAngle = 0;
            screen.RoundOpeningMarks[i].fill(1.0f);
            o.ShowDims = 1.0f;
            o.FullCircle = 0;
            o.Layer = OpeningLayer::Both;
            o.Hj = 1;
            g.RoundOpeningCuts[i].VsPolygon = RoundOpeningPolygon{};
            g.RoundOpeningCuts[i].TsPolygon = RoundOpeningPolygon{};
        }
        break;
    case 3:
        // Slot 0 stays here too, since BeginPolygonDialog shows it as the proposal when there are
        // no polygonal openings.
        for (size_t i = 1; i < kOpeningSlots; ++i) {
            PolygonOpening& o = in.PolyOpenings[i];
            o.X = o.Y = 0;
            o.VertexX.fill(0);
            o.VertexY.fill(0);
            screen.PolyOpeningMarks[i].fill(1.0f);
            o.ShowDims = 1.0f;
            o.Layer = OpeningLayer::Both;
            o.Hj = 1;
            g.PolyOpeningCuts[i] = PolygonOpeningCut{};
        }
        break;
    default: break;
    }
}

int AcceptOpeningCount(const ParsedInteger& typed, int previous)
{
    if (!typed.valid)
        return previous;
    // A typed 0 becomes 1 and 14 becomes 10. The clamp covers the typed value alone; previous is
    // returned unchecked above.
    return std::clamp(typed.value, kMinOpeningCount, kMaxOpeningsPerKind);
}

int OpeningCount(const OpeningInput& in, int kind)
{
    switch (kind) {
    case 1: return in.RectOpeningCount;
    case 2: return in.RoundOpeningCount;
    case 3: return in.PolyOpeningCount;
    default: return 0;
    }
}

void SetOpeningCount(OpeningInput& in, int kind, int count)
{
    // Zero is allowed here, unlike in AcceptOpeningCount, because TakeBackLaidOutOpenings needs
    // it. A count of 12 is stored as 10 and -3 as 0; an unknown kind changes nothing.
    const int n = std::clamp(count, 0, kMaxOpeningsPerKind);
    switch (kind) {
    case 1: in.RectOpeningCount = n; break;
    case 2: in.RoundOpeningCount = n; break;
    case 3: in.PolyOpeningCount = n; break;
    default: break;
    }
}

// The default places of a kind's new openings.
static void LayOutNewOpenings(DesignState& s, int kind, OpeningLayer layer)
{
    // The layout calls receive no count, so the caller has to store it in the input first. Round
    // openings need a second step, because their derived polygons have to follow the new places.
    switch (kind) {
    case 1: LayoutNewRectOpenings(s.Input, s.Derived, layer); break;
    case 2:
        LayoutNewRoundOpenings(s.Input, s.Derived, layer);
        ApproximateRoundOpenings(s.Input, s.Derived);
        break;
    case 3: LayoutNewPolygonOpenings(s.Input, s.Derived, layer); break;
    default: break;
    }
}

void ApplyOpeningCount(DesignState& s, int kind, int count, OpeningLayer layer)
{
    SetOpeningCount(s.Input, kind, count);
    if (OpeningCount(s.Input, kind) > 0) {
        LayOutNewOpenings(s, kind, layer);
    }
    ShowDimensionEditsAgain(s);
}

bool PrepareOpeningDetails(DesignState& s, int kind, int count, OpeningLayer layer)
{
    // Checked before the first write, so a refusal leaves the marks, the count and the mode as
    // they were.
    if (count <= 0 || kind < 1 || kind > 3)
        return false;
    for (size_t i = 1; i < kOpeningSlots; ++i) {
        s.View.RectOpeningMarks[i].fill(0);
        s.View.RoundOpeningMarks[i].fill(0);
        s.View.PolyOpeningMarks[i].fill(0);
    }
    SetOpeningCount(s.Input, kind, count);
    LayOutNewOpenings(s, kind, layer);
    // Set for the dialog that opens next; it also lets TakeBackLaidOutOpenings act if that dialog
    // is cancelled.
    s.View.OpeningDialogMode = kOpeningDialogAfterCount;
    return true;
}

RectOpeningEntry ProposeRectOpening(const DesignState& s, OpeningLayer shownLayer)
{
    RectOpeningEntry e;
    const int selected = s.View.RectOpeningSelected;
    // A selection outside the stored openings is no error: it falls through to the proposal of a
    // new rectangle.
    if (s.View.OpeningDialogMode == kOpeningDialogCorrect && ValidOpening(selected, s.Input.RectOpeningCount)) {
        const RectOpening& o = s.Input.RectOpenings[size_t(selected)];
        e.X = o.X;
        e.Y = o.Y;
        e.Length = o.Length;
        e.Height = o.Height;
        e.Layer = o.Layer;
        return e;
    }
    // After "Details" the dialog fills in the opening the sketch shows.
    if (s.View.OpeningDialogMode == kOpeningDialogAfterCount && s.Input.RectOpeningCount >= 1) {
        const RectOpening& o = s.Input.RectOpenings[1];
        e.X = o.X;
        e.Y = o.Y;
        e.Length = o.Length;
        e.Height = o.Height;
        e.Layer = o.Layer;
        return e;
    }
    // The side is a number in the display unit and is converted for the entry: with mm shown it is
    // 10.1 cm, with cm shown 101 cm. X and Y keep their default 0.
    e.Length = e.Height = FromDisplay(s.Input, kNewRectSide);
    e.Layer = shownLayer;
    return e;
}

RoundOpeningEntry ProposeRoundOpening(const DesignState& s, OpeningLayer shownLayer)
{
    RoundOpeningEntry e;
    e.Layer = shownLayer;
    const OpeningInput& in = s.Input;
    const int selected = s.View.RoundOpeningSelected;
    switch (s.View.OpeningDialogMode) {
    case kOpeningDialogCorrect:
        if (ValidOpening(selected, in.RoundOpeningCount)) {
            const RoundOpening& o = in.RoundOpenings[size_t(selected)];
            e.X = o.X;
            e.Y = o.Y;
            e.Diameter = o.Diameter;
            ShownAngles(o, e);
            e.Layer = o.Layer;
            return e;
        }
        break;
    case kOpeningDialogAfterCount: {
        // The template of a new round opening (slot 0).
        const RoundOpening& t = in.RoundOpenings[0];
        e.Diameter = t.Diameter;
        e.StartAngle = t.StartAngle;
        e.EndAngle = t.EndAngle;
        return e;
    }
    default: break;
    }
    // Another like the last one; without any, like the template.
    const RoundOpening& last = in.RoundOpenings[size_t(UsedRoundOpenings(in))];
    // X and Y are not copied, so the new opening is proposed at 0, 0 and not at the last one's
    // place.
    e.Diameter = last.Diameter;
    ShownAngles(last, e);
    return e;
}

void EnterRectField(RectOpeningEntry& e, RectEntryField field, const ParsedNumber& typed, const UnitSettings& units)
{
    if (typed.valid)
        RectMember(e, field) = FromDisplay(units, float(typed.value));
}

void EnterRoundField(RoundOpeningEntry& e, RoundEntryField field, const ParsedNumber& typed, const UnitSettings& units)
{
    if (!typed.valid)
        return;
    RoundMember(e, field) = IsAngle(field) ? float(typed.value) : FromDisplay(units, float(typed.value));
}

QString RectFieldText(const RectOpeningEntry& e, RectEntryField field, const UnitSettings& units)
{
    // The const_cast serves to reuse RectMember; the reference is read and not written, so the
    // entry stays unchanged.
    return LengthText(units, RectMember(const_cast<RectOpeningEntry&>(e), field));
}

QString RoundFieldText(const RoundOpeningEntry& e, RoundEntryField field, const UnitSettings& units)
{
    const float v = RoundMember(const_cast<RoundOpeningEntry&>(e), field);
    return IsAngle(field) ? AngleText(units, v) : LengthText(units, v);
}

int RoundOpeningFullCircleFlag(float startAngle, float endAngle)
{
    // The span decides: 0 to 360 and 90 to 450 give 1, 0 to 270 gives 0. An end below the start,
    // such as 270 to 90, has a negative span and gives 0.
    return endAngle - startAngle >= 360.0f ? 1 : 0;
}

bool AcceptRectOpeningDialog(DesignState& s, const RectOpeningEntry& entry)
{
    const RectOpeningEntry& e = entry;
    const UnitSettings& units = s.Input;
    // Read before CloseRectDialog sets the mode back to add, because the choice of the opening and
    // the branch on the marks need the old value.
    const int mode = s.View.OpeningDialogMode;
    RectOpening* o = TargetOpening(s.Input.RectOpenings, s.Input.RectOpeningCount, mode, s.View.RectOpeningSelected);
    if (o) {
        o->X = StoredLength(units, e.X, o->X);
        o->Y = StoredLength(units, e.Y, o->Y);
        o->Length = StoredLength(units, e.Length, o->Length);
        o->Height = StoredLength(units, e.Height, o->Height);
        o->Layer = e.Layer;
        // A corrected opening keeps its ShowDims setting and gets its marks back; the pointer
        // difference recovers its slot number, which also indexes the marks. A filled-in or added
        // opening has its dimensions switched on.
        if (mode == kOpeningDialogCorrect)
            s.View.RectOpeningMarks[size_t(o - s.Input.RectOpenings.data())].fill(1.0f);
        else
            o->ShowDims = 1.0f;
    }
    // The dialog is closed even when no opening took the values, so the return value is the
    // caller's sign of a refusal.
    ShowDimensionEditsAgain(s);
    CloseRectDialog(s.View, s.Input);
    return o != nullptr;
}

bool AcceptRoundOpeningDialog(DesignState& s, const RoundOpeningEntry& entry)
{
    const RoundOpeningEntry& e = entry;
    const UnitSettings& units = s.Input;
    const int mode = s.View.OpeningDialogMode;
    RoundOpening* o =
        TargetOpening(s.Input.RoundOpenings, s.Input.RoundOpeningCount, mode, s.View.RoundOpeningSelected);
    if (o) {
        o->X = StoredLength(units, e.X, o->X);
        o->Y = StoredLength(units, e.Y, o->Y);
        o->Diameter = StoredLength(units, e.Diameter, o->Diameter);
        // For a full circle the entry holds 0 and 360, so these replace the cut angles in the
        // record even if nothing was typed.
        o->StartAngle = StoredAngle(units, e.StartAngle, o->StartAngle);
        o->EndAngle = StoredAngle(units, e.EndAngle, o->EndAngle);
        // Taken from the angles as stored, after their rounding, so that flag and record agree.
        o->FullCircle = RoundOpeningFullCircleFlag(o->StartAngle, o->EndAngle);
        o->Layer = e.Layer;
        if (mode == kOpeningDialogCorrect)
            s.View.RoundOpeningMarks[size_t(o - s.Input.RoundOpenings.data())].fill(1.0f);
        else
            o->ShowDims = 1.0f;
        // Runs after the fields are written, so that the derived polygons follow the new values.
        ApproximateRoundOpenings(s.Input, s.Derived);
    }
    ShowDimensionEditsAgain(s);
    CloseRoundDialog(s.View);
    return o != nullptr;
}

void TakeBackLaidOutOpenings(DesignState& s, int kind)
{
    // Call this before the Cancel function, which sets the mode back to add and would turn this
    // into a no-op.
    if (s.View.OpeningDialogMode != kOpeningDialogAfterCount)
        return;
    ResetOpeningRecords(s.Input, s.Derived, s.View, kind);
    SetOpeningCount(s.Input, kind, 0);
}

void CancelRectOpeningDialog(ViewState& view, const OpeningInput& openings)
{
    view.OpeningDialogCancelled = 1;
    ShowDimensionEditsAgain(view, openings);
    CloseRectDialog(view, openings);
}

void CancelRoundOpeningDialog(ViewState& view, const OpeningInput& openings)
{
    view.OpeningDialogCancelled = 1;
    ShowDimensionEditsAgain(view, openings);
    CloseRoundDialog(view);
}
