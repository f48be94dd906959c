#pragma once

#include "design/active_pins.h"
#include "drawing/anchor_chain_plan.h"
#include "drawing/drawn_anchors.h"
#include "drawing/outline_chains.h"
#include "drawing/pin_mark_plan.h"
#include "drawing/plan_options.h"

#include <array>
#include <vector>

struct DesignState;
struct DesignTables;

// The panel as drawn, built once from a read-only state and drawn by the
// result view, the report page and the DXF drawing: the anchors at their
// drawing places, the pins an anchor covers, whether the design finished,
// and the plans of the anchor, pin-grid and outline dimension chains.
// Where the outputs measure differently, the difference is a named option
// of the plan (DrawingPlanOptions), filled once per output, so that each
// output only lays out and draws what the plan holds.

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
    SandwichBody Sandwich;                   // of the chosen sandwich-anchor type, beside any anchor
};

DrawingPlan BuildDrawingPlan(const DesignState& state, const DesignTables& tables, DrawingOutput output);

// The pin-grid chains alone.
PinGridChainPlan PlanPinGridChains(const DesignState& state, const DrawingPlanOptions& options);

// The marks of the pins in the order they are drawn: the grid row by row,
// the single pins, the extra pins; `pins` their states (covered negative).
std::vector<PinMark> PlanPinMarks(const DesignState& state, const ActivePinStates& pins,
                                  const DrawingPlanOptions& options);

// The anchor chains alone, from the anchors' drawing places.
AnchorChainPlan PlanAnchorChains(const DesignState& state, const AnchorPlaces& places,
                                 const DrawingPlanOptions& options);
