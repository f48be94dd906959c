#pragma once

#include "design/active_pins.h"
#include "drawing/drawn_anchors.h"
#include "drawing/outline_chains.h"

#include <array>
#include <vector>

struct DesignState;

// The panel as drawn, built once from a read-only state and drawn by the
// result view, the report page and the DXF drawing: the anchors at their
// drawing places, the pins an anchor covers, whether the design finished,
// and the plans of the anchor, pin-grid and outline dimension chains.
// Where the outputs measure differently, the difference is a rule chosen
// by the output below, so that each output only lays out and draws what
// the plan holds.

enum class DrawingOutput { View, Report, Dxf };

// One anchor point as measured: its slot (1..4, 5 the added anchor), its
// drawing place in cm and whether it is a double point whose two anchors
// lie along the chain (x).
struct PlannedAnchor {
    int Slot = 0;
    float X = 0;
    float Y = 0;
    bool Pair = false;
};

// The height of an anchor beside the panel: from the lower edge (on the
// right from the facing layer's lower right corner) up to Y - Half, and
// where PairShown, the spacing 2 Half of a vertical pair above it.
struct PlannedHeight {
    bool Shown = false;
    PlannedAnchor Anchor;
    bool Right = false;
    float Half = 0;
    bool PairShown = false;
};

struct AnchorChainPlan {
    float PairSpacing = 0;  // of the two anchors of a double point, cm

    // Slots 1 and 2 along x, the left one first (at equal x slot 1); a
    // stop that is not shown leaves the chain (its segment runs on).
    PlannedAnchor MainLeft;
    PlannedAnchor MainRight;
    bool MainLeftStop = true;
    bool MainRightStop = true;
    // The heights of slot 1 and of slot 2, in that order.
    std::array<PlannedHeight, 2> MainHeights;

    // The further anchors (slot 3, slot 4, the added anchor): their x
    // stops, ascending (one where they stand at one x or alone), and
    // their heights on the left and on the right.
    bool Further = false;
    std::vector<float> FurtherStops;
    PlannedHeight FurtherLeft;
    PlannedHeight FurtherRight;
};

// The spacings of the pin grid: the pins of the first row along x (below
// the panel) and of the first column along y (beside it), in order, cm,
// and whether the chains run on from the last pin to the panel's far edge.
// The view and the report measure the whole row and column to the edges;
// the DXF only the edge distance and the first spacing (from 0 to the first
// pin and on to the second).
struct PinGridChainPlan {
    std::vector<float> Across;
    std::vector<float> Up;
    bool ToFarEdge = false;
};

struct DrawingPlan {
    DrawingOutput Output = DrawingOutput::View;
    bool DesignFinished = false;
    AnchorPlaces Anchors{};  // by overlay entry (OverlayIndex)
    ActivePinStates Pins;    // covered pins negative
    AnchorChainPlan AnchorChains;
    PinGridChainPlan PinGridChains;
    OutlineChainPlan OutlineChains;
};

DrawingPlan BuildDrawingPlan(const DesignState& state, DrawingOutput output);

// The pin-grid chains alone.
PinGridChainPlan PlanPinGridChains(const DesignState& state, DrawingOutput output);

// The outline chains alone.
OutlineChainPlan PlanOutlineChains(const DesignState& state, DrawingOutput output);

// The anchor chains alone, from the anchors' drawing places.
AnchorChainPlan PlanAnchorChains(const DesignState& state, const AnchorPlaces& places, DrawingOutput output);
