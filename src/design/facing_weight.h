#pragma once

#include "model/derived_data.h"
#include "model/design_results.h"
#include "model/position_input.h"

struct DesignState;

// Which joint check boxes of the input view are ticked (top, bottom,
// left, right edge of the panel).
struct JointEdges {
    bool top = false;
    bool bottom = false;
    bool left = false;
    bool right = false;
};

// Volume, weight, centre of gravity and visible area of the facing layer
// of the hand-entered panel, with the additional load. Reads the outlines,
// openings and strengthenings that the last geometry pass built. A zero
// volume keeps the previous centre. `withJoints` (the calculation
// commands) also adds the corner returns to the area and computes the
// joint lengths; without it they and the weight of the previous
// calculation keep their previous values.
// The weight and centre of gravity of the whole element (both layers,
// without the additional load), for the transport anchors.
struct WholeElementWeight {
    float Weight = 0;  // kN
    std::array<float, 3> Centroid{};
};

// With `whole`, the load-bearing layer is weighed too and the whole
// element's weight and centre go there (a zero volume leaves it as it was).
WeightResults ComputeFacingLayerWeight(const PositionInput& input, const DerivedData& derived,
                                       const WeightResults& previous, bool withJoints, const JointEdges& joints = {},
                                       WholeElementWeight* whole = nullptr);

// Writes the weight results; with joints it also marks the next design run
// as a first run. In transport-anchor mode it also writes the whole
// element's weight and centre of the transport anchors.
void UpdateFacingLayerWeight(DesignState& state, bool withJoints, const JointEdges& joints = {});

// Rounds a centre-of-gravity coordinate (cm) to what the display shows:
// precision DisplayPrecision + 1, DisplayDigits decimals, in the display unit.
float RoundToDisplay(const UnitSettings& units, float cm);
