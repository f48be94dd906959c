#include "drawing/plan_options.h"

DrawingPlanOptions PlanOptionsFor(DrawingOutput output)
{
    DrawingPlanOptions o;
    switch (output) {
    case DrawingOutput::View:
        // The view draws an imported element's own contours, no chains,
        // and every anchor the user may select, switch on again and move.
        // Its anchor chains follow the pictures while an anchor is moved.
        o.AnchorChainsAtViewPlaces = true;
        // The anchor pictures hold the extra pins.
        o.CoveredPinsMarked = true;
        o.ExtraPinsMarked = false;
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
        o.DoubledPinRightOfItsPlace = true;
        // Not offered for an imported element: the panel as entered.
        o.ImportedOutlineChains = ImportedOutline::AsEntered;
        o.SwitchedOff = SwitchedOffSlots::SleeveAndSlot2Leave;
        o.EveryAddedAnchorDrawn = false;
        o.OddAngleSandwichAlongX = true;
        o.FlatPairBothNumbered = true;
        o.SandwichBars = SandwichBar::R;
        break;
    }
    return o;
}
