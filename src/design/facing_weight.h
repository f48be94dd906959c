#pragma once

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
// of the hand-entered panel, with the additional load; results in
// FacingLayerVolume, FacingLayerWeight, FacingLayerCentroid and
// JointLengthArea. Reads the outlines, openings and strengthenings that the
// last geometry pass built. `withJoints` (the calculation commands) also
// adds the corner returns to the area, computes the joint lengths and
// marks the next design run as a first run.
void ComputeFacingLayerWeight(DesignState& state, bool withJoints, const JointEdges& joints = {});

// Rounds a centre-of-gravity coordinate (cm) to what the display shows:
// precision DisplayPrecision + 1, DisplayDigits decimals, in the display unit.
float RoundToDisplay(const DesignState& state, float cm);
