#include "drawing/drawing_plan.h"

#include "design/anchor_slot.h"
#include "design/design_run.h"
#include "model/design_state.h"

#include <algorithm>

namespace {

PlannedAnchor At(const AnchorPlaces& places, int slot)
{
    const auto& xy = places[size_t(OverlayIndex(slot))];
    return {slot, xy[0], xy[1], false};
}

// Whether slot 1 or 2 counts as a double point along the main chain.
bool MainPair(const DesignState& s, int slot, const DrawingPlanOptions& o)
{
    const PositionInput& in = s.Input;
    if (!o.PairFlatAnchorsByGroupSize || in.AnchorSystem == AnchorSystemCode::Krt)
        return DoublePoint(s, slot);
    return in.AnchorArrangement == ArrangementCode::WyWy && s.Results.AnchorGroupSize[size_t(slot)] == 2.0f;
}

void PlanMainChain(const DesignState& s, const AnchorPlaces& places, const DrawingPlanOptions& o, AnchorChainPlan& plan)
{
    const PositionInput& in = s.Input;
    PlannedAnchor a1 = At(places, 1);
    PlannedAnchor a2 = At(places, 2);
    a1.Pair = MainPair(s, 1, o);
    a2.Pair = MainPair(s, 2, o);
    const bool slot2Left = a1.X > a2.X;  // equal x: slot 1 is the left one
    plan.MainLeft = slot2Left ? a2 : a1;
    plan.MainRight = slot2Left ? a1 : a2;

    // A slot switched off by the user may leave the chain of a sleeve
    // arrangement and the heights.
    const bool hiddenLeave = o.HiddenSlotsLeaveChains && in.AnchorSystem != AnchorSystemCode::Krt &&
                             in.AnchorArrangement != ArrangementCode::WyWy;
    plan.MainLeftStop = !(hiddenLeave && in.SlotHidden[size_t(plan.MainLeft.Slot)] != 0);
    plan.MainRightStop = !(hiddenLeave && in.SlotHidden[size_t(plan.MainRight.Slot)] != 0);

    // Heights are of single points; slot 1 is measured on the right where it
    // lies right of slot 2, slot 2 on the right from equal x on.
    for (int slot = 1; slot <= 2; ++slot) {
        PlannedHeight& h = plan.MainHeights[size_t(slot - 1)];
        h.Anchor = At(places, slot);
        h.Right = slot == 1 ? a1.X > a2.X : a2.X >= a1.X;
        h.Shown = !(o.HiddenSlotsLeaveChains && in.SlotHidden[size_t(slot)] != 0);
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
    for (PlannedHeight* h : {&plan.FurtherLeft, &plan.FurtherRight}) {
        if (!h->Shown || h->Anchor.Slot == kAddedAnchorSlot)
            continue;
        h->Half = VerticalPairHalfSpacing(s, h->Anchor.Slot);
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
    if (members.size() == 1) {
        // One anchor: measured on the side of the facing layer's centroid.
        const PlannedAnchor a = At(places, members[0]);
        plan.FurtherStops = {a.X};
        const bool right = a.X > s.Results.FacingLayerCentroid[0];
        PlannedHeight& h = right ? plan.FurtherRight : plan.FurtherLeft;
        h.Shown = true;
        h.Anchor = a;
        h.Right = right;
    } else {
        // Two: the one further left on the left; equal x puts slot 3 there.
        const PlannedAnchor a3 = At(places, members[0]);
        const PlannedAnchor b = At(places, members[1]);
        const bool swap = a3.X > b.X;
        plan.FurtherLeft = {true, swap ? b : a3, false, 0, false};
        plan.FurtherRight = {true, swap ? a3 : b, true, 0, false};
        plan.FurtherStops = {plan.FurtherLeft.Anchor.X};
        if (plan.FurtherRight.Anchor.X != plan.FurtherLeft.Anchor.X)
            plan.FurtherStops.push_back(plan.FurtherRight.Anchor.X);
    }
    PlanFurtherHalves(s, o, members.size() == 2 && members[1] == 4, plan);
}

}  // namespace

DrawingPlanOptions PlanOptionsFor(DrawingOutput output)
{
    DrawingPlanOptions o;
    switch (output) {
    case DrawingOutput::View:
        // The view draws an imported element's own contours, no chains,
        // and every anchor the user may select, switch on again and move.
        break;
    case DrawingOutput::Report:
        o.PairFlatAnchorsByGroupSize = true;
        o.HiddenSlotsLeaveChains = true;
        o.PairSpacingAtEveryFurtherHeight = true;
        o.ImportedOutlineChains = ImportedOutline::CurrentPart;
        o.SwitchedOff = SwitchedOffSlots::Leave;
        o.EveryAddedAnchorDrawn = false;
        o.AddedAnchorAtAnyAngle = false;
        o.FlatSystemTorsionPinsNumbered = false;
        break;
    case DrawingOutput::Dxf:
        o.PinGridFirstSpacingOnly = true;
        o.RidgePanelBottomSteps = false;
        // Not offered for an imported element: the panel as entered.
        o.ImportedOutlineChains = ImportedOutline::AsEntered;
        o.SwitchedOff = SwitchedOffSlots::SleeveAndSlot2Leave;
        o.EveryAddedAnchorDrawn = false;
        o.FlatPairBothNumbered = true;
        break;
    }
    return o;
}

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
    }
    for (int j = 1; j <= columns; ++j)
        plan.Across.push_back(grid.X[1][size_t(j)]);
    for (int i = 1; i <= rows; ++i)
        plan.Up.push_back(grid.Y[size_t(i)][1]);
    return plan;
}

AnchorChainPlan PlanAnchorChains(const DesignState& s, const AnchorPlaces& places, const DrawingPlanOptions& o)
{
    AnchorChainPlan plan;
    plan.PairSpacing = DoublePointSpacing(s.Input);
    PlanMainChain(s, places, o, plan);
    PlanFurtherChains(s, places, o, plan);
    return plan;
}

DrawingPlan BuildDrawingPlan(const DesignState& s, DrawingOutput output)
{
    DrawingPlan plan;
    plan.Options = PlanOptionsFor(output);
    const DrawingPlanOptions& o = plan.Options;
    plan.DesignFinished = DesignFinished(s);
    plan.Anchors = DrawnAnchorPlaces(s);
    plan.Pins = MarkActivePins(s);
    plan.AnchorChains = PlanAnchorChains(s, plan.Anchors, o);
    plan.PinGridChains = PlanPinGridChains(s, o);
    plan.OutlineChains = PlanOutlineChains(s, o);
    plan.DrawnAnchors = PlanDrawnAnchors(s, o);
    return plan;
}
