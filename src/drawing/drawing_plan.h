#pragma once

#include "design/active_pins.h"
#include "drawing/anchor_chain_plan.h"
#include "drawing/drawn_anchors.h"
#include "drawing/outline_chains.h"
#include "drawing/pin_mark_plan.h"

#include <array>
#include <vector>

struct DesignState;

// The panel as drawn, built once from a read-only state and drawn by the
// result view, the report page and the DXF drawing: the anchors at their
// drawing places, the pins an anchor covers, whether the design finished,
// and the plans of the anchor, pin-grid and outline dimension chains.
// Where the outputs measure differently, the difference is a named option
// of the plan (DrawingPlanOptions), filled once per output, so that each
// output only lays out and draws what the plan holds.

enum class DrawingOutput { View, Report, Dxf };

// How an imported element's outline is measured: not at all (its own
// contours are drawn), by the extent of its current part, or as the panel
// was entered (an output not offered for imported elements).
enum class ImportedOutline { None, CurrentPart, AsEntered };

// What the outputs measure differently.
struct DrawingPlanOptions {
    // Flat anchors of slots 1 and 2 count as a double point only in the
    // WY-WY arrangement, by their group size whatever the system (else
    // every double point of the system in use is one).
    bool PairFlatAnchorsByGroupSize = false;
    // A slot switched off by the user leaves the anchor chains: the main
    // chain of a sleeve arrangement, the heights of slots 1 and 2, and the
    // further group while slot 3 is off.
    bool HiddenSlotsLeaveChains = false;
    // The spacing of a vertical pair stands with every measured height of
    // slot 3 or 4 (else only beside the fourth anchor).
    bool PairSpacingAtEveryFurtherHeight = false;
    // The pin-grid chains measure only the edge distance and the first
    // spacing (else the whole first row and column, on to the far edges).
    bool PinGridFirstSpacingOnly = false;
    // A ridge panel's bottom steps are measured (else its bottom is
    // measured by the heights alone).
    bool RidgePanelBottomSteps = true;
    // The anchor chains measure the places the result view keeps in its
    // state (AnchorSlotXY), which follow a hand edit in progress (else the
    // anchors' drawing places).
    bool AnchorChainsAtViewPlaces = false;
    // The pins an anchor covers keep their marks (under its picture).
    bool CoveredPinsMarked = false;
    // The extra pins of lightweight concrete are marked with the others.
    bool ExtraPinsMarked = true;
    // A doubled pin's second mark stands the pins' spacing right of its
    // place (else the two stand half of it either side).
    bool DoubledPinRightOfItsPlace = false;
    ImportedOutline ImportedOutlineChains = ImportedOutline::None;

    // The anchors drawn. Which switched-off slots leave the drawing.
    SwitchedOffSlots SwitchedOff = SwitchedOffSlots::Marked;
    // The anchor added by hand is drawn whatever its kind and the system
    // (else only where it belongs to the system's anchors), and at any
    // angle (else only at 0 or 90 degrees).
    bool EveryAddedAnchorDrawn = true;
    bool AddedAnchorAtAnyAngle = true;
    // An added sandwich anchor at an angle other than 0 or 90 degrees lies
    // along x (else at its angle, where no symbol has a shape).
    bool OddAngleSandwichAlongX = false;
    // Pins that stand in for a torsion anchor of the sleeve/flat-anchor
    // system carry their number.
    bool FlatSystemTorsionPinsNumbered = true;
    // Both anchors of a flat-anchor pair carry the number (else the pair
    // carries it once).
    bool FlatPairBothNumbered = false;
};

// The options of each output.
DrawingPlanOptions PlanOptionsFor(DrawingOutput output);

// The spacings of the pin grid: the pins of the first row along x (below
// the panel) and of the first column along y (beside it), in order, cm,
// and whether the chains run on from the last pin to the panel's far edge
// (AcrossEnd, UpEnd). The whole row and column to the edges, or
// (PinGridFirstSpacingOnly) the edge distance and the first spacing (from
// 0 to the first pin and on to the second). The values of the segments
// from 0 over the pins (and on to the edge), in order.
struct PinGridChainPlan {
    std::vector<float> Across;
    std::vector<float> Up;
    bool ToFarEdge = false;
    float AcrossEnd = 0;
    float UpEnd = 0;
    std::vector<float> AcrossValues;
    std::vector<float> UpValues;
};

struct DrawingPlan {
    DrawingPlanOptions Options;
    bool DesignFinished = false;
    AnchorPlaces Anchors{};  // by overlay entry (OverlayIndex)
    ActivePinStates Pins;    // covered pins negative
    std::vector<PinMark> PinMarks;
    AnchorChainPlan AnchorChains;
    PinGridChainPlan PinGridChains;
    OutlineChainPlan OutlineChains;
    std::vector<AnchorMarker> DrawnAnchors;  // in drawing order
};

DrawingPlan BuildDrawingPlan(const DesignState& state, DrawingOutput output);

// The pin-grid chains alone.
PinGridChainPlan PlanPinGridChains(const DesignState& state, const DrawingPlanOptions& options);

// The marks of the pins in the order they are drawn: the grid row by row,
// the single pins, the extra pins; `pins` their states (covered negative).
std::vector<PinMark> PlanPinMarks(const DesignState& state, const ActivePinStates& pins,
                                  const DrawingPlanOptions& options);

// The outline chains alone.
OutlineChainPlan PlanOutlineChains(const DesignState& state, const DrawingPlanOptions& options);

// The anchor chains alone, from the anchors' drawing places.
AnchorChainPlan PlanAnchorChains(const DesignState& state, const AnchorPlaces& places,
                                 const DrawingPlanOptions& options);
