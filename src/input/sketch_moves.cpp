/*
 * Turns clicks and key presses into changes of the openings, anchors and selection of the input
 * sketch. A click runs through HitOpeningAt into SelectOpeningAt, which stores a 1-based index per
 * kind in UiState and sets OpeningMoveFlag; StepSelectedOpening later reads both back, steps the
 * record and refreshes its dimension display. The step functions work on copies and return the
 * result, so the caller decides what is stored. KeyActions only names the actions for a key and
 * carries out none of them. An index of 0 means nothing selected, and it also finds the pen
 * colour, so the colour has to be restored before the index is cleared.
 */
#include "input/sketch_moves.h"

#include "input/geometry_edits.h"
#include "input/opening_layers.h"
#include "input/opening_records.h"
#include "input/round_opening_polygons.h"
#include "input/sketch_pens.h"
#include "model/design_state.h"

#include <algorithm>

namespace {

// Opening numbers start at 1. The index is held against both the count and the fixed capacity, so
// a count larger than the capacity cannot lead past the records.
bool ValidOpening(int index, int count)
{
    return index >= 1 && index <= count && index <= kMaxOpeningsPerKind;
}

// The pen colours are found by opening number alone, whatever the kind. Their array has its own
// length, which is why this bound is taken from the array type and not from kMaxOpeningsPerKind.
bool ValidPenIndex(int index)
{
    return index >= 1 && index < int(std::tuple_size_v<decltype(PenSettings::OpeningPenColour)>);
}

// The flag is a float and only exactly 1 counts as on; any other value gives 0.
float MarkOf(float showDims)
{
    return showDims == 1.0f ? 1.0f : 0.0f;
}

// Moves a point set's anchor by `step` in the key's direction, then back by
// what the set's extreme point in that direction sticks out of the facing
// layer. Returns the anchor's new position.
Point2F PushedBack(Point2F anchor, const std::vector<Point2F>& points, MoveKey key, const PanelInput& panel,
                   const SketchGeometry& sketch)
{
    // With no points min_element and max_element would return end(), which must not be
    // dereferenced.
    if (points.empty())
        return anchor;
    auto byX = [](Point2F a, Point2F b) { return a.x < b.x; };
    auto byY = [](Point2F a, Point2F b) { return a.y < b.y; };
    // Only the side that the move heads for is checked, so a point set that already sticks out
    // elsewhere is not shifted there. Example for Left: the leftmost point at -3 moves an anchor
    // at x 10 to 13, which puts that point on 0.
    switch (key) {
    case MoveKey::Left: {
        const Point2F p = *std::min_element(points.begin(), points.end(), byX);
        if (p.x < 0)
            anchor.x -= p.x;
        break;
    }
    case MoveKey::Right: {
        const Point2F p = *std::max_element(points.begin(), points.end(), byX);
        if (p.x > sketch.TotalLength)
            anchor.x -= p.x - sketch.TotalLength;
        break;
    }
    case MoveKey::Up: {
        // The layer's top and bottom can slope, so the limit is read at the x of the extreme point
        // and not at the anchor.
        const Point2F p = *std::max_element(points.begin(), points.end(), byY);
        const float top = FacingTopAt(GetLayerEdges(panel, sketch), p.x);
        if (p.y > top)
            anchor.y -= p.y - top;
        break;
    }
    case MoveKey::Down: {
        const Point2F p = *std::min_element(points.begin(), points.end(), byY);
        const float bottom = FacingBottomAt(GetLayerEdges(panel, sketch), p.x);
        if (p.y < bottom)
            anchor.y += bottom - p.y;
        break;
    }
    }
    return anchor;
}

// y grows upwards in the panel frame, so Up adds to it, the reverse of screen coordinates.
Point2F Moved(Point2F p, MoveKey key, float step)
{
    switch (key) {
    case MoveKey::Left: p.x -= step; break;
    case MoveKey::Right: p.x += step; break;
    case MoveKey::Up: p.y += step; break;
    case MoveKey::Down: p.y -= step; break;
    }
    return p;
}

}  // namespace

// ---- Arrow-key steps --------------------------------------------------------

RectMoveLimits ComputeRectMoveLimits(const PanelInput& panel, const SketchGeometry& sketch)
{
    RectMoveLimits l;
    const float total = sketch.TotalLength;
    // All limits are in the facing frame. A negative side offset means the load-bearing layer
    // reaches past the facing layer there: with a total of 600 and VsOffsetRight -5, XMax is 605.
    l.XMin = std::min(0.0f, panel.VsOffsetLeft);
    l.XMax = panel.VsOffsetRight < 0 ? total - panel.VsOffsetRight : total;
    // The facing bottom may slope, so its right end, slope times length, also competes for the
    // lowest point: a slope of -0.01 over 600 gives -6.
    l.YMin = std::min({0.0f, panel.VsOffsetBottomLeft, sketch.EdgeSlopes[1] * total});
    // The highest point is measured from the load-bearing bottom.
    l.Top = sketch.TsOutlineKeys[0] + std::max(0.0f, panel.VsOffsetBottomLeft);
    // Together with Top this converts between the two frames. With a highest point of 300, an
    // offset of -10 gives Top 300 and TopOffset 10, so y + height may reach 290; an offset of 10
    // gives Top 310 and TopOffset 0, so it may reach 310.
    l.TopOffset = panel.VsOffsetBottomLeft < 0 ? -panel.VsOffsetBottomLeft : 0.0f;
    return l;
}

RectOpening StepRectOpening(RectOpening o, int moveFlag, MoveKey key, float s, const RectMoveLimits& l)
{
    // Captures the opening by reference, so it tests the values after the step has been applied;
    // call it only once Y or Height has changed.
    const auto overTop = [&] { return o.Y + o.Height + l.TopOffset > l.Top; };
    switch (moveFlag) {
    case 1:
        switch (key) {
        case MoveKey::Left: o.X = std::max(o.X - s, l.XMin); break;
        case MoveKey::Right:
            o.X += s;
            // The size is kept and the position gives way: with XMax 600, Length 100 and X 495, a
            // step of 10 reaches 605 and X is set to 500.
            if (o.X + o.Length > l.XMax)
                o.X = l.XMax - o.Length;
            break;
        case MoveKey::Up:
            o.Y += s;
            if (overTop())
                o.Y = l.Top - l.TopOffset - o.Height;
            break;
        case MoveKey::Down: o.Y = std::max(o.Y - s, l.YMin); break;
        }
        break;
    // The right side stays in place, so X and Length change by opposite amounts: X 100 and Length
    // 50 become 95 and 55 after a step of 5 to the left. The top side needs only Height, because Y
    // is the bottom.
    case 2:  // left and top sides
        switch (key) {
        case MoveKey::Left:
            o.X -= s;
            if (o.X < l.XMin)
                o.X = l.XMin;
            else
                o.Length += s;
            break;
        case MoveKey::Right:
            o.Length -= s;
            if (o.Length < 0)
                o.Length = 0;
            else
                o.X += s;
            break;
        case MoveKey::Up:
            o.Height += s;
            if (overTop())
                o.Height = l.Top - l.TopOffset - o.Y;
            break;
        case MoveKey::Down: o.Height = std::max(o.Height - s, 0.0f); break;
        }
        break;
    // The mirror case of flag 2: the right side changes Length alone, while the bottom side
    // changes Y and Height by opposite amounts so that the top stays. Y 20 and Height 100 become
    // 25 and 95 after a step of 5 up.
    case 3:  // right and bottom sides
        switch (key) {
        case MoveKey::Left: o.Length = std::max(o.Length - s, 0.0f); break;
        case MoveKey::Right:
            o.Length += s;
            if (o.X + o.Length > l.XMax)
                o.Length = l.XMax - o.X;
            break;
        case MoveKey::Up:
            o.Height -= s;
            if (o.Height < 0)
                o.Height = 0;
            else
                o.Y += s;
            break;
        case MoveKey::Down:
            o.Y -= s;
            if (o.Y < l.YMin)
                o.Y = l.YMin;
            else
                o.Height += s;
            break;
        }
        break;
    default: break;
    }
    return o;
}

RoundOpening StepRoundOpening(RoundOpening o, int moveFlag, MoveKey key, float step, const PanelInput& panel,
                              const SketchGeometry& sketch)
{
    if (moveFlag != 1)
        return o;
    Point2F centre = Moved({o.X, o.Y}, key, step);
    if (o.FullCircle == 1) {
        // The layer edges cut a full circle, so it may stand over an edge;
        // its centre stays on the facing layer, so it never leaves the panel.
        centre.x = std::clamp(centre.x, 0.0f, std::max(0.0f, sketch.TotalLength));
        // x has to be clamped before this, because the bottom and top that limit y are read at the
        // centre's final x.
        const LayerEdges edges = GetLayerEdges(panel, sketch);
        const float bottom = FacingBottomAt(edges, centre.x);
        // std::clamp requires its lower bound not to exceed the upper one; the inner max keeps
        // that true where the top would come out below the bottom, and y then takes the bottom.
        centre.y = std::clamp(centre.y, bottom, std::max(bottom, FacingTopAt(edges, centre.x)));
        o.X = centre.x;
        o.Y = centre.y;
        return o;
    }
    o.X = centre.x;
    o.Y = centre.y;
    // The new centre is already in the record, so the trace shows the opening after the step.
    // PushedBack then turns the overhang of that trace into a correction of the centre.
    RoundOpeningPolygon trace;
    TraceRoundOpening(o, trace);
    std::vector<Point2F> points;
    // The trace's points are numbered from 1, so element 0 is left out.
    for (size_t k = 1; k <= size_t(kRoundPolygonPoints); ++k)
        points.push_back({trace.X[k], trace.Y[k]});
    centre = PushedBack(centre, points, key, panel, sketch);
    o.X = centre.x;
    o.Y = centre.y;
    return o;
}

PolygonOpening StepPolygonOpening(PolygonOpening o, int moveFlag, MoveKey key, float step, const PanelInput& panel,
                                  const SketchGeometry& sketch)
{
    // The vertex count is checked first because it bounds the loop over the fixed vertex arrays
    // below.
    if (moveFlag != 1 || !HasValidVertexCount(o))
        return o;
    const Point2F reference = Moved({o.X, o.Y}, key, step);
    std::vector<Point2F> points;
    // Vertices are stored relative to the reference point. They are made absolute only for the
    // edge test, and the step changes X and Y of the record alone, so the shape cannot alter.
    for (size_t k = 1; k <= size_t(o.VertexCount); ++k)
        points.push_back({reference.x + o.VertexX[k], reference.y + o.VertexY[k]});
    const Point2F kept = PushedBack(reference, points, key, panel, sketch);
    o.X = kept.x;
    o.Y = kept.y;
    return o;
}

// Also returns false, with nothing changed, when the stored selection lies beyond the current
// count of its kind. With a valid selection it returns true even if the limits held the opening
// where it was.
bool StepSelectedOpening(PositionInput& in, const SketchGeometry& sketch, ViewState& view, MoveKey key, float step)
{
    const UiState& ui = view;
    const OpeningHit selected = SelectedOpening(ui);
    const int i = selected.Index;
    switch (selected.Kind) {
    case SketchOpeningKind::Rectangular:
        if (!ValidOpening(i, in.RectOpeningCount))
            return false;
        in.RectOpenings[size_t(i)] = StepRectOpening(in.RectOpenings[size_t(i)], ui.OpeningMoveFlag, key, step,
                                                     ComputeRectMoveLimits(in, sketch));
        // Runs after the record is written back, so the display is given the stepped values.
        ShowRectOpeningDims(in, view, i);
        return true;
    case SketchOpeningKind::Round:
        if (!ValidOpening(i, in.RoundOpeningCount))
            return false;
        in.RoundOpenings[size_t(i)] =
            StepRoundOpening(in.RoundOpenings[size_t(i)], ui.OpeningMoveFlag, key, step, in, sketch);
        ShowRoundOpeningDims(in, view, i);
        return true;
    case SketchOpeningKind::Polygonal:
        if (!ValidOpening(i, in.PolyOpeningCount))
            return false;
        in.PolyOpenings[size_t(i)] =
            StepPolygonOpening(in.PolyOpenings[size_t(i)], ui.OpeningMoveFlag, key, step, in, sketch);
        ShowPolygonOpeningDims(in, view, i);
        return true;
    case SketchOpeningKind::None: break;
    }
    return false;
}

TransportAnchorPositions StepTransportAnchor(TransportAnchorPositions a, int selected, bool linked, MoveKey key,
                                             float s)
{
    if (key != MoveKey::Left && key != MoveKey::Right)
        return a;
    // The signed step lets the partner move the other way by subtracting the same amount: linked
    // anchors at 100 and 500 go to 110 and 490 when the left one steps 10 to the right.
    const float delta = key == MoveKey::Left ? -s : s;
    if (selected == 1) {
        const float x = a.LeftX + delta;
        // Only the limit ahead of the move is tested, and reaching it exactly is allowed. A step
        // past it is dropped whole, not shortened: with CentreX 300, an anchor at 295 stays there
        // when asked to go 10 to the right.
        const bool refused = key == MoveKey::Left ? x < a.BearingMinX : x > a.CentreX;
        if (refused)
            return a;
        a.LeftX = x;
        if (linked)
            a.RightX -= delta;
    } else if (selected == 2) {
        const float x = a.RightX + delta;
        const bool refused = key == MoveKey::Left ? x < a.CentreX : x > a.BearingMaxX;
        if (refused)
            return a;
        a.RightX = x;
        if (linked)
            a.LeftX -= delta;
    }
    return a;
}

// ---- Ends of the edit modes -------------------------------------------------

void EndOpeningMoveMode(UiState& ui, PenSettings& pens)
{
    ui.OpeningMoveFlag = 0;
    // Every kind is reset, whichever was active. The colour comes first because the selection is
    // its index and is lost once set to 0.
    for (int* selected : {&ui.RectOpeningSelected, &ui.RoundOpeningSelected, &ui.PolyOpeningSelected}) {
        if (ValidPenIndex(*selected))
            pens.OpeningPenColour[size_t(*selected)] = pens.OpeningColourTs;
        *selected = 0;
    }
}

AddedAnchorLine AddedAnchorLineOf(const AnchorInput& a)
{
    const bool angle0 = a.AddedAnchorAngle == 0;
    const bool angle90 = a.AddedAnchorAngle == 90;
    // For these arrangements the added anchor must be active and its angle exactly 0 or 90;
    // otherwise the default line with Axis -1 says that nothing is to be aligned.
    if (a.AnchorArrangement == ArrangementCode::Bq || a.AnchorArrangement == ArrangementCode::BqWy) {
        if (a.AddedAnchorActive != 1 || !(angle0 || angle90))
            return {};
        return {angle0 ? 1 : 0, 1};
    }
    if (a.AnchorArrangement != ArrangementCode::WyWy)
        return {};
    // A turned slot makes the pair a vertical one: it shares its x.
    const bool vertical = a.SlotRotated[1] == 1 || a.SlotRotated[2] == 1;
    // Axis numbers are 0 for x and 1 for y, so 1 - shared is the direction in which the pair runs.
    const int shared = vertical ? 0 : 1;
    // The anchor lies along the pair here (90 degrees with a vertical pair, 0 with a horizontal
    // one) and joins the pair's common line. In the crossed case below it takes the other
    // coordinate from slot 3: a vertical pair with angle 0 gives axis 1, slot 3.
    if ((vertical && angle90) || (!vertical && angle0))
        return {shared, 1};
    if ((vertical && angle0) || (!vertical && angle90))
        return {1 - shared, 3};
    return {};
}

std::array<float, 2> AlignedAddedAnchorXY(const AnchorInput& a, const DesignResults& r)
{
    std::array<float, 2> added = a.AddedAnchorXY;
    const AddedAnchorLine line = AddedAnchorLineOf(a);
    // Axis -1 has to be caught before the conversion to size_t, which would turn it into a huge
    // index.
    if (line.Axis < 0)
        return added;
    const auto axis = size_t(line.Axis);
    // Slot 1 is the sleeve anchor in the sleeve arrangements but FlatAnchor1XY in the flat pair,
    // so the arrangement decides where the coordinate is read.
    if (a.AnchorArrangement != ArrangementCode::WyWy) {
        added[axis] = r.SleeveAnchorXY[axis];
    } else if (line.Slot == 3) {
        added[axis] = r.FlatAnchor2XY[axis];
    } else {
        // The pair's common coordinate, as the pair's own alignment sets it:
        // the anchor farther along takes the other one's.
        const bool vertical = a.SlotRotated[1] == 1 || a.SlotRotated[2] == 1;
        const size_t along = vertical ? 1 : 0;
        const auto& slot1 = r.FlatAnchor1XY;
        const auto& slot2 = r.FlatAnchorXY;
        // Works out the pair's common coordinate without moving the pair. With a vertical pair at
        // (100, 250) and (110, 50), slot 1 is farther along, so x becomes 110. The comparison,
        // including >= for a tie, must match the one in AlignAnchorsAtEditEnd, or the added anchor
        // would miss the pair's line.
        added[axis] = (slot1[along] >= slot2[along] ? slot2 : slot1)[axis];
    }
    return added;
}

void AlignAnchorsAtEditEnd(AnchorInput& a, DesignResults& r, ScreenLayout& screen)
{
    // The slot numbers run one ahead of the member names: slot 3 is FlatAnchor2XY and slot 4 is
    // FlatAnchor3XY. These are references, so assignments below change the design results
    // themselves.
    auto& slot2 = r.FlatAnchorXY;
    auto& slot3 = r.FlatAnchor2XY;
    auto& slot4 = r.FlatAnchor3XY;
    // The added flat anchor stays on a line through the fixed point: a free
    // place would restrain the facing layer in a way the design does not
    // check.
    a.AddedAnchorXY = AlignedAddedAnchorXY(a, r);
    if (a.AnchorArrangement == ArrangementCode::Bq || a.AnchorArrangement == ArrangementCode::BqWy) {
        const auto& slot1 = r.SleeveAnchorXY;
        // A turned slot 2 stands above or below the sleeve anchor and shares its x; otherwise the
        // two share y. The sleeve anchor itself never moves here.
        if (a.SlotRotated[2] == 1)
            slot2[0] = slot1[0];
        else
            slot2[1] = slot1[1];
    } else if (a.AnchorArrangement == ArrangementCode::WyWy) {
        auto& slot1 = r.FlatAnchor1XY;
        // A turned slot makes the pair a vertical one: it shares its x.
        const bool vertical = a.SlotRotated[1] == 1 || a.SlotRotated[2] == 1;
        const size_t shared = vertical ? 0 : 1;
        const size_t along = vertical ? 1 : 0;
        // The anchor farther along the pair gives way and the other keeps its place; on a tie slot
        // 1 moves.
        if (slot1[along] >= slot2[along]) {
            slot1[shared] = slot2[shared];
            screen.AnchorSlotXY[1] = slot1;
        } else {
            slot2[shared] = slot1[shared];
        }
        // The fourth anchor is matched to slot 3 in the pair's running direction: the same y for a
        // vertical pair, the same x for a horizontal one.
        if (a.FourthAnchorActive == 1)
            slot4[along] = slot3[along];
    }
    // Copied last so that the drawing gets the aligned positions. Drawing index 4 holds the added
    // anchor, and slot 4 therefore goes to index 5.
    screen.AnchorSlotXY[2] = slot2;
    screen.AnchorSlotXY[3] = slot3;
    screen.AnchorSlotXY[4] = a.AddedAnchorXY;
    screen.AnchorSlotXY[5] = slot4;
}

namespace {

// Returns a pointer into the given UiState so that callers can both read and clear the selection;
// null for None.
int* SelectionOf(UiState& ui, SketchOpeningKind kind)
{
    switch (kind) {
    case SketchOpeningKind::Rectangular: return &ui.RectOpeningSelected;
    case SketchOpeningKind::Round: return &ui.RoundOpeningSelected;
    case SketchOpeningKind::Polygonal: return &ui.PolyOpeningSelected;
    case SketchOpeningKind::None: break;
    }
    return nullptr;
}

// The kind's dimension switch, its records' show flags and its display.
struct DimsOfKind {
    // Switch and Show are null only for None. ShowDims is also null when no valid opening is
    // selected, so it needs its own check.
    int* Switch = nullptr;
    float* ShowDims = nullptr;
    bool (*Show)(const OpeningInput&, ScreenLayout&, int) = nullptr;
};

DimsOfKind DimsOf(OpeningInput& o, SketchOpeningKind kind, int selected)
{
    const bool valid = selected >= 1 && selected <= kMaxOpeningsPerKind;
    // Index 0 is only a stand-by here: the record's address is taken only when the selection is
    // valid.
    const size_t i = valid ? size_t(selected) : 0;
    switch (kind) {
    case SketchOpeningKind::Rectangular:
        return {&o.RectDimsOn, valid ? &o.RectOpenings[i].ShowDims : nullptr, &ShowRectOpeningDims};
    case SketchOpeningKind::Round:
        return {&o.RoundDimsOn, valid ? &o.RoundOpenings[i].ShowDims : nullptr, &ShowRoundOpeningDims};
    case SketchOpeningKind::Polygonal:
        return {&o.PolyDimsOn, valid ? &o.PolyOpenings[i].ShowDims : nullptr, &ShowPolygonOpeningDims};
    case SketchOpeningKind::None: break;
    }
    return {};
}

}  // namespace

int SwitchOffOpeningFunctions(OpeningInput& o, ViewState& view, SketchOpeningKind kind)
{
    UiState& ui = view;
    PenSettings& pens = view;
    int* selected = SelectionOf(ui, kind);
    if (!selected)
        return 0;
    // Kept aside because the colour, the display and the return value still need the number after
    // the selection is cleared.
    const int was = *selected;
    ui.OpeningMoveFlag = 0;
    if (ValidPenIndex(was))
        pens.OpeningPenColour[size_t(was)] = pens.OpeningColourTs;
    // Only the display is refreshed; the kind's dimension switch and the record's flag stay as
    // they are.
    if (const DimsOfKind d = DimsOf(o, kind, was); d.Show)
        d.Show(o, view, was);
    *selected = 0;
    return was;
}

int ToggleOpeningDims(OpeningInput& o, ViewState& view, SketchOpeningKind kind)
{
    // The selection is only read, so a copy keeps this function from changing the real one through
    // the returned pointer.
    UiState copy = view;
    const int* p = SelectionOf(copy, kind);
    const int selected = p ? *p : 0;
    const DimsOfKind d = DimsOf(o, kind, selected);
    if (!d.Switch)
        return 0;
    *d.Switch = Toggled(*d.Switch);
    // The record follows the new state of the switch and is not toggled on its own, so the two
    // agree afterwards even if they differed before.
    if (d.ShowDims)
        *d.ShowDims = *d.Switch == 1 ? 1.0f : 0.0f;
    d.Show(o, view, selected);
    return *d.Switch;
}

// ---- Deleting the selected opening ------------------------------------------

namespace {

template <typename Opening, typename Marks>
bool DeleteFromList(std::array<Opening, kOpeningSlots>& list, std::array<Marks, kOpeningSlots>& marks, int& count,
                    int index)
{
    // The copy loop reads up to place `count`, so the count itself must also fit the capacity.
    // Deleting 2 of 4 copies 3 to 2 and 4 to 3 and leaves a count of 3.
    if (!ValidOpening(index, count) || count > kMaxOpeningsPerKind)
        return false;
    // The place after the new last opening keeps its old values.
    for (int i = index; i < count; ++i)
        list[size_t(i)] = list[size_t(i + 1)];
    --count;
    // Marks are rebuilt for all remaining openings, not shifted with them, so they always match
    // the flags now stored at each place.
    for (int i = 1; i <= count; ++i)
        marks[size_t(i)].fill(MarkOf(list[size_t(i)].ShowDims));
    return true;
}

}  // namespace

bool DeleteRectOpening(OpeningInput& o, ScreenLayout& screen, int index)
{
    return DeleteFromList(o.RectOpenings, screen.RectOpeningMarks, o.RectOpeningCount, index);
}

bool DeleteRoundOpening(OpeningInput& o, ScreenLayout& screen, int index)
{
    return DeleteFromList(o.RoundOpenings, screen.RoundOpeningMarks, o.RoundOpeningCount, index);
}

bool DeletePolygonOpening(OpeningInput& o, ScreenLayout& screen, int index)
{
    return DeleteFromList(o.PolyOpenings, screen.PolyOpeningMarks, o.PolyOpeningCount, index);
}

bool DeleteSelectedOpening(OpeningInput& o, ViewState& view)
{
    const UiState& ui = view;
    // The delete key runs the three kinds in turn; a click leaves one selected.
    bool deleted = false;
    // The delete call stands on the left of || so that it runs even if an earlier kind has already
    // been deleted. The selection and the move flag are not changed here.
    if (ui.RectOpeningSelected != 0)
        deleted = DeleteRectOpening(o, view, ui.RectOpeningSelected) || deleted;
    if (ui.RoundOpeningSelected != 0)
        deleted = DeleteRoundOpening(o, view, ui.RoundOpeningSelected) || deleted;
    if (ui.PolyOpeningSelected != 0)
        deleted = DeletePolygonOpening(o, view, ui.PolyOpeningSelected) || deleted;
    return deleted;
}

// ---- Keys -------------------------------------------------------------------

KeyContext KeyContextOf(const DesignState& s, bool resultView, bool extraLoadFocused)
{
    // Collects all the state that KeyActions looks at, so the choice of actions depends on its
    // arguments alone.
    KeyContext c;
    c.ResultView = resultView;
    c.LanguageFlag = s.View.LanguageFlag;
    c.InputLocked = s.View.InputLocked;
    c.OpeningSelected =
        s.View.RectOpeningSelected != 0 || s.View.RoundOpeningSelected != 0 || s.View.PolyOpeningSelected != 0;
    c.TransportAnchorMode = s.View.TransportAnchorMode;
    c.TransportAnchorSelected = s.View.TransportAnchorSelected;
    c.AnchorSystem = s.Input.AnchorSystem;
    c.ExtraLoadFocused = extraLoadFocused;
    return c;
}

std::vector<KeyAction> KeyActions(int key, Qt::KeyboardModifiers modifiers, const KeyContext& c)
{
    std::vector<KeyAction> out;
    if (c.InputLocked == 1)
        return out;
    using A = KeyAction;
    const bool input = !c.ResultView;

    // Single letters by language, with or without Ctrl and Shift.
    struct Letter {
        int German;
        int English;
        // True if the letter works in the input view, false if it works in the result view.
        bool InputView;
        A Action;
    };
    static const Letter kLetters[] = {
        {Qt::Key_S, Qt::Key_I, true, A::ToggleIntersection},  {Qt::Key_T, Qt::Key_B, true, A::ToggleBearingLayer},
        {Qt::Key_V, Qt::Key_F, true, A::ToggleFacingLayer},   {Qt::Key_H, Qt::Key_L, false, A::ToggleAuxiliaryLines},
        {Qt::Key_N, Qt::Key_A, false, A::ToggleNormalForces}, {Qt::Key_C, Qt::Key_C, false, A::CleanPanelView},
    };
    // Keypad digits and function keys never match a letter code here.
    if (!modifiers.testFlag(Qt::KeypadModifier)) {
        for (const Letter& l : kLetters) {
            // Any language flag other than 2 selects the German letter. In the input view V
            // toggles the facing layer with flag 1, and F does so with flag 2.
            if (key == (c.LanguageFlag == 2 ? l.English : l.German) && l.InputView == input)
                out.push_back(l.Action);
        }
    }

    // These come on top of the letters above, so one key press can yield two actions: Ctrl+Shift+T
    // gives ToggleBearingLayer in the German input view but ToggleExtraPinLabel in the result
    // view.
    if (modifiers.testFlag(Qt::ControlModifier) && modifiers.testFlag(Qt::ShiftModifier)) {
        if (key == Qt::Key_G && input)
            out.push_back(A::ToggleVsMaxThickness);
        if (key == Qt::Key_T && c.ResultView)
            out.push_back(A::ToggleExtraPinLabel);
        if (key == Qt::Key_W && c.ResultView)
            out.push_back(A::ToggleResultTexts);
        if (key == Qt::Key_X && c.ResultView && c.AnchorSystem == AnchorSystemCode::BqWy)
            out.push_back(A::ToggleSlotOff);
        // Depends on the focused field and not on the view.
        if (key == Qt::Key_Z && c.ExtraLoadFocused)
            out.push_back(A::ShowAdditionalLoadDialog);
    }

    switch (key) {
    case Qt::Key_Delete:
        if (c.OpeningSelected)
            out.push_back(A::DeleteSelectedOpening);
        break;
    // ResetActiveSlot is added for every Escape, the others by state. In the input view with an
    // opening and a transport anchor selected, the list is EndOpeningMoveMode, ResetActiveSlot,
    // EndTransportAnchorSelection.
    case Qt::Key_Escape:
        if (c.OpeningSelected && input)
            out.push_back(A::EndOpeningMoveMode);
        out.push_back(A::ResetActiveSlot);
        if (c.ResultView)
            out.push_back(A::EndEditAndRedraw);
        if (c.TransportAnchorMode == 1 && c.TransportAnchorSelected > 0 && input)
            out.push_back(A::EndTransportAnchorSelection);
        break;
    // Arrow keys are reported in both views and with or without a selection.
    case Qt::Key_Left: out.push_back(A::StepLeft); break;
    case Qt::Key_Up: out.push_back(A::StepUp); break;
    case Qt::Key_Right: out.push_back(A::StepRight); break;
    case Qt::Key_Down: out.push_back(A::StepDown); break;
    default: break;
    }
    return out;
}

float ToggledVsMaxThickness(float current)
{
    // Anything other than exactly 12 goes to 12, so 20 and also 15 become 12.
    return current == 12.0f ? 20.0f : 12.0f;
}

// ---- Mouse ------------------------------------------------------------------

OpeningHit HitOpeningAt(const OpeningInput& o, const OpeningGeometry& g, const FrontViewMapping& m, Point2F click)
{
    OpeningHit hit;
    if (o.RectOpeningCount != 0) {
        // A positive result is the number of the opening hit. Each later kind overwrites `hit`: a
        // click inside rectangle 2 and polygon 1 yields polygon 1.
        if (const int i = HitTestRectOpening(o, m, click); i > 0)
            hit = {SketchOpeningKind::Rectangular, i};
    }
    if (o.RoundOpeningCount != 0) {
        if (const int i = HitTestRoundOpening(o, g, m, click); i > 0)
            hit = {SketchOpeningKind::Round, i};
    }
    if (o.PolyOpeningCount != 0) {
        if (const int i = HitTestPolygonOpening(o, m, click); i > 0)
            hit = {SketchOpeningKind::Polygonal, i};
    }
    return hit;
}

SketchOpeningKind SelectOpeningAt(UiState& ui, PenSettings& pens, const OpeningHit& hit)
{
    if (hit.Kind != SketchOpeningKind::None) {
        // Setting the other kinds to 0 leaves one selection at most after a hit. A miss skips this
        // block and keeps the earlier selection.
        ui.RectOpeningSelected = hit.Kind == SketchOpeningKind::Rectangular ? hit.Index : 0;
        ui.RoundOpeningSelected = hit.Kind == SketchOpeningKind::Round ? hit.Index : 0;
        ui.PolyOpeningSelected = hit.Kind == SketchOpeningKind::Polygonal ? hit.Index : 0;
    }
    // Read back from the state and not from `hit`, so that after a miss the opening still selected
    // goes into move mode again.
    const OpeningHit selected = SelectedOpening(ui);
    if (selected.Kind != SketchOpeningKind::None) {
        ui.OpeningMoveFlag = 1;
        if (ValidPenIndex(selected.Index))
            pens.OpeningPenColour[size_t(selected.Index)] = kSketchSelected;
    }
    return selected.Kind;
}

OpeningHit SelectedOpening(const UiState& ui)
{
    // The kinds are asked in the reverse order of the hit tests. The index is returned unchecked,
    // so callers must test it against the count before using it on the records.
    if (ui.PolyOpeningSelected != 0)
        return {SketchOpeningKind::Polygonal, ui.PolyOpeningSelected};
    if (ui.RoundOpeningSelected != 0)
        return {SketchOpeningKind::Round, ui.RoundOpeningSelected};
    if (ui.RectOpeningSelected != 0)
        return {SketchOpeningKind::Rectangular, ui.RectOpeningSelected};
    return {};
}
