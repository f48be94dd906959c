#include "drawing/drawing_plan.h"

#include "design/anchor_slot.h"
#include "design/design_run.h"
#include "design/overlay_pins.h"
#include "model/design_state.h"

#include <algorithm>

namespace {

ChainStop At(const AnchorPlaces& places, int slot)
{
    const auto& xy = places[size_t(OverlayIndex(slot))];
    return {slot, xy[0], 0, false};
}

AnchorHeight HeightOf(const AnchorPlaces& places, int slot, bool right)
{
    AnchorHeight h;
    h.Slot = slot;
    h.Y = places[size_t(OverlayIndex(slot))][1];
    h.Right = right;
    return h;
}

// Whether slot 1 or 2 counts as a double point along the main chain.
bool MainPair(const DesignState& s, int slot, const DrawingPlanOptions& o)
{
    const PositionInput& in = s.Input;
    if (!o.PairFlatAnchorsByGroupSize || in.AnchorSystem == AnchorSystemCode::Krt)
        return DoublePoint(s, slot);
    return in.AnchorArrangement == ArrangementCode::WyWy && s.Results.AnchorGroupSize[size_t(slot)] == 2.0f;
}

// A chain over `points` to the facing layer's end, with the values of its
// segments: from 0 (a point without width) over each point, a double point
// adding its spacing, to the end.
AnchorChain ChainOf(const DesignState& s, std::vector<ChainStop> points)
{
    AnchorChain chain;
    chain.End = s.Derived.TotalLength;
    ChainStop before;  // the chain's start
    for (const ChainStop& p : points) {
        chain.Values.push_back(p.At - before.At - (before.Half + p.Half));
        if (p.Pair)
            chain.Values.push_back(2 * p.Half);
        before = p;
    }
    chain.Values.push_back(chain.End - before.At - before.Half);
    chain.Points = std::move(points);
    return chain;
}

// The level a height on the right starts from: the facing layer's lower
// right corner; an imported element measured by its current part stands
// on a level bottom.
float RightBase(const DesignState& s, const DrawingPlanOptions& o)
{
    const bool imported = s.View.CadImportState[0] != 0;
    const auto& y = s.Derived.PanelPointY;
    return imported && o.ImportedOutlineChains == ImportedOutline::CurrentPart ? 0.0f : y[4] - y[0];
}

// Fills in a height's values once its anchor, side and pair are settled.
void MeasureHeight(AnchorHeight& h, float rightBase)
{
    h.Base = h.Right ? rightBase : 0.0f;
    h.Value = h.Y - h.Base - h.Half;
    h.PairValue = 2 * h.Half;
}

void PlanMainChain(const DesignState& s, const AnchorPlaces& places, const DrawingPlanOptions& o, AnchorChainPlan& plan)
{
    const PositionInput& in = s.Input;
    const float half = DoublePointSpacing(in) / 2;
    ChainStop a1 = At(places, 1);
    ChainStop a2 = At(places, 2);
    // The two anchors of a double point stand across its anchors' lie: side
    // by side along x where they lie along y, one above the other where
    // they lie along x (turned), and then their spacing is measured on the
    // point's height, not along the chain.
    std::array<float, 3> upHalf{};
    for (ChainStop* a : {&a1, &a2}) {
        const bool pair = MainPair(s, a->Slot, o);
        const bool above = pair && AnchorAlongX(s, a->Slot);
        a->Pair = pair && !above;
        a->Half = a->Pair ? half : 0.0f;
        upHalf[size_t(a->Slot)] = above ? half : 0.0f;
    }
    const bool slot2Left = a1.At > a2.At;  // equal x: slot 1 is the left one

    // A slot switched off by the user may leave the chain of a sleeve
    // arrangement and the heights.
    const bool hiddenLeave = o.HiddenSlotsLeaveChains && in.AnchorSystem != AnchorSystemCode::Krt &&
                             in.AnchorArrangement != ArrangementCode::WyWy;
    std::vector<ChainStop> points;
    for (const ChainStop& a : {slot2Left ? a2 : a1, slot2Left ? a1 : a2})
        if (!(hiddenLeave && in.SlotHidden[size_t(a.Slot)] != 0))
            points.push_back(a);
    plan.Main = ChainOf(s, std::move(points));

    // Slot 1 is measured on the right where it lies right of slot 2, slot 2
    // on the right from equal x on; a point whose anchors stand one above
    // the other is measured to its lower anchor, its spacing above it.
    const float rightBase = RightBase(s, o);
    for (int slot = 1; slot <= 2; ++slot) {
        AnchorHeight& h = plan.MainHeights[size_t(slot - 1)];
        h = HeightOf(places, slot, slot == 1 ? a1.At > a2.At : a2.At >= a1.At);
        h.Shown = !(o.HiddenSlotsLeaveChains && in.SlotHidden[size_t(slot)] != 0);
        h.Half = upHalf[size_t(slot)];
        h.PairShown = h.Half > 0;
        MeasureHeight(h, rightBase);
    }
}

// The further anchors in the order the chain takes them: the added anchor
// beside a sleeve arrangement; slots 3 and 4; slot 3 and the added anchor;
// slot 3 alone.
std::vector<int> FurtherSlots(const PositionInput& in)
{
    const bool wyWy = in.AnchorArrangement == ArrangementCode::WyWy;
    if (!wyWy)
        return {kAddedAnchorSlot};
    if (in.FourthAnchorActive == 1)
        return {3, 4};
    if (in.AddedAnchorActive == 1)
        return {3, kAddedAnchorSlot};
    return {3};
}

// The half spacing of a vertical pair (a double point of slot 3 or 4 on a
// turned panel) belongs to the anchor whose height the chain measures: the
// chain ends at the pair's lower anchor and the spacing stands above it,
// whichever side the anchor lies on. The added anchor is never a pair.
void PlanFurtherHalves(const DesignState& s, const DrawingPlanOptions& o, bool slots3And4, AnchorChainPlan& plan)
{
    if (!o.PairSpacingAtEveryFurtherHeight && !slots3And4)
        return;
    for (AnchorHeight* h : {&plan.FurtherLeft, &plan.FurtherRight}) {
        if (!h->Shown || h->Slot == kAddedAnchorSlot)
            continue;
        h->Half = VerticalPairHalfSpacing(s, h->Slot);
        h->PairShown = h->Half > 0;
    }
}

void PlanFurtherChains(const DesignState& s, const AnchorPlaces& places, const DrawingPlanOptions& o,
                       AnchorChainPlan& plan)
{
    const PositionInput& in = s.Input;
    if (in.AnchorArrangement != ArrangementCode::WyWy && in.AddedAnchorActive != 1)
        return;
    if (o.HiddenSlotsLeaveChains && in.SlotHidden[3] != 0)
        return;
    plan.Further = true;
    const std::vector<int> members = FurtherSlots(in);
    std::vector<ChainStop> points;
    if (members.size() == 1) {
        // One anchor: measured on the side of the facing layer's centroid.
        const ChainStop a = At(places, members[0]);
        points = {a};
        const bool right = a.At > s.Results.FacingLayerCentroid[0];
        AnchorHeight& h = right ? plan.FurtherRight : plan.FurtherLeft;
        h = HeightOf(places, members[0], right);
        h.Shown = true;
    } else {
        // Two: the one further left on the left; equal x puts slot 3 there.
        const ChainStop a3 = At(places, members[0]);
        const ChainStop b = At(places, members[1]);
        const bool swap = a3.At > b.At;
        const ChainStop& l = swap ? b : a3;
        const ChainStop& r = swap ? a3 : b;
        plan.FurtherLeft = HeightOf(places, l.Slot, false);
        plan.FurtherRight = HeightOf(places, r.Slot, true);
        plan.FurtherLeft.Shown = plan.FurtherRight.Shown = true;
        points = {l};
        if (r.At != l.At)
            points.push_back(r);
    }
    plan.FurtherChain = ChainOf(s, std::move(points));
    PlanFurtherHalves(s, o, members.size() == 2 && members[1] == 4, plan);
    const float rightBase = RightBase(s, o);
    MeasureHeight(plan.FurtherLeft, rightBase);
    MeasureHeight(plan.FurtherRight, rightBase);
}

// The spacings from 0 over `at` and, where `toEnd`, on to `end`.
std::vector<float> Spacings(const std::vector<float>& at, bool toEnd, float end)
{
    std::vector<float> values;
    float before = 0;
    for (const float x : at) {
        values.push_back(x - before);
        before = x;
    }
    if (toEnd && !at.empty())
        values.push_back(end - before);
    return values;
}

}  // namespace

PinGridChainPlan PlanPinGridChains(const DesignState& s, const DrawingPlanOptions& o)
{
    PinGridChainPlan plan;
    const PinGrid& grid = s.Results.Pins;
    int rows = std::min(s.Input.PinGridSize[0], kMaxPinRows);
    int columns = std::min(s.Input.PinGridSize[1], kMaxPinColumns);
    if (o.PinGridFirstSpacingOnly) {
        rows = std::min(rows, 2);
        columns = std::min(columns, 2);
    } else {
        if (rows < 1 || columns < 1)
            return plan;
        plan.ToFarEdge = true;
        // The far edges: the facing layer's length and left height; of an
        // imported element the height of its current part, and its length
        // where it is measured by that part.
        const PositionInput& in = s.Input;
        plan.AcrossEnd = s.Derived.TotalLength;
        plan.UpEnd = in.VsOffsetBottomLeft + in.HeightLeft + in.VsOffsetTopLeft;
        if (s.View.CadImportState[0] != 0) {
            const auto [length, height] = CurrentImportPartSize(s);
            plan.UpEnd = height;
            if (o.ImportedOutlineChains == ImportedOutline::CurrentPart)
                plan.AcrossEnd = length;
        }
    }
    for (int j = 1; j <= columns; ++j)
        plan.Across.push_back(grid.X[1][size_t(j)]);
    for (int i = 1; i <= rows; ++i)
        plan.Up.push_back(grid.Y[size_t(i)][1]);
    plan.AcrossValues = Spacings(plan.Across, plan.ToFarEdge, plan.AcrossEnd);
    plan.UpValues = Spacings(plan.Up, plan.ToFarEdge, plan.UpEnd);
    return plan;
}

std::vector<PinMark> PlanPinMarks(const DesignState& s, const ActivePinStates& pins, const DrawingPlanOptions& o)
{
    std::vector<PinMark> marks;
    const DesignResults& r = s.Results;
    // A doubled pin's two marks stand the pin draw size apart.
    const float half = s.View.PinDrawSize / 2;
    const auto add = [&](PinMark m, int state) {
        if (state == kNoPin || (state < 0 && !o.CoveredPinsMarked))
            return;
        m.Covered = state < 0;
        // A single pin has one mark whatever its state.
        m.Two = m.Kind == PinMarkKind::Grid && (state == kTwoPins || state == -kTwoPins);
        m.Half = m.Two ? half : 0.0f;
        m.Left = o.DoubledPinRightOfItsPlace ? m.X : m.X - m.Half;
        marks.push_back(m);
    };
    const int rows = std::clamp(s.Input.PinGridSize[0], 0, kMaxPinRows);
    const int columns = std::clamp(s.Input.PinGridSize[1], 0, kMaxPinColumns);
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= columns; ++j)
            add({PinMarkKind::Grid, i, j, r.Pins.X[size_t(i)][size_t(j)], r.Pins.Y[size_t(i)][size_t(j)], false, 0, 0,
                 r.Pins.StiffnessSteps[size_t(i)][size_t(j)], false},
                pins.Grid[size_t(i)][size_t(j)]);
    const SinglePins& singles = r.Singles;
    for (int k = 1; k <= std::clamp(singles.SinglePinCount, 0, kMaxSinglePins); ++k)
        add({PinMarkKind::Single, 0, k, singles.X[size_t(k)], singles.Y[size_t(k)], false, 0, 0,
             singles.StiffnessSteps[size_t(k)], false},
            pins.Singles[size_t(k)]);
    if (!o.ExtraPinsMarked)
        return marks;
    const int extra = std::clamp(r.ExtraPinCount, 0, int(r.ExtraPinX.size()) - 1);
    for (int k = 1; k <= extra; ++k)
        marks.push_back({PinMarkKind::Extra, 0, k, r.ExtraPinX[size_t(k)], r.ExtraPinY[size_t(k)], false, 0,
                         r.ExtraPinX[size_t(k)], 0, false});
    return marks;
}

AnchorChainPlan PlanAnchorChains(const DesignState& s, const AnchorPlaces& places, const DrawingPlanOptions& o)
{
    AnchorChainPlan plan;
    PlanMainChain(s, places, o, plan);
    PlanFurtherChains(s, places, o, plan);
    return plan;
}

DrawingPlan BuildDrawingPlan(const DesignState& s, const DesignTables& tables, DrawingOutput output)
{
    DrawingPlan plan;
    plan.Options = PlanOptionsFor(output);
    const DrawingPlanOptions& o = plan.Options;
    plan.DesignFinished = DesignFinished(s);
    plan.Anchors = DrawnAnchorPlaces(s);
    plan.Pins = MarkActivePins(s);
    plan.PinMarks = PlanPinMarks(s, plan.Pins, o);
    plan.AnchorChains = PlanAnchorChains(s, o.AnchorChainsAtViewPlaces ? s.View.AnchorSlotXY : plan.Anchors, o);
    plan.PinGridChains = PlanPinGridChains(s, o);
    plan.OutlineChains = PlanOutlineChains(s, o);
    plan.DrawnAnchors = PlanDrawnAnchors(s, tables, o);
    plan.Sandwich = DescribeSandwichBody(s, tables, o.SandwichBars);
    return plan;
}
