#pragma once

struct DesignState;
struct PanelOutline;

// The additional bars of the sleeve and flat anchors are built in inclined:
// 45 degrees at the sleeve anchor, 30 degrees at the flat anchors. Near an
// edge of the facing layer the inclined bar ends would leave the concrete,
// so the inclination of such an anchor is lowered until its bar ends keep
// the concrete cover to the facing-layer outline (PanelOutline).

// The box the bars of one anchor take: centre, half extent along x (the
// half bar length), extent above and below the centre, and the cover to
// keep (cm, facing frame).
struct BarBox {
    float X = 0;
    float Y = 0;
    float HalfLength = 0;
    float HalfHeight = 0;
    float Cover = 0;
};

// The angle at which the bar ends rise `overshoot` cm less:
// atan((tan angle x halfLength - overshoot) / halfLength). Negative when
// the overshoot exceeds tan angle x halfLength; a bar without length gives 0.
double ReducedBarAngle(double angle, float halfLength, float overshoot);

// `angle` lowered so that both bar ends (x -/+ HalfLength) keep the cover
// below the top edge and above the bottom edge of the outline; the larger
// overshoot of either edge decides, and a negative angle becomes 0.
double FitBarAngleToTopBottom(double angle, const BarBox& box, const PanelOutline& outline);

// `angle` lowered so that the box, HalfHeight either side of its centre,
// keeps the cover to the left (corner 0) and right (corner 3) edges of the
// outline; a negative angle becomes 0.
double FitBarAngleToSides(double angle, const BarBox& box, const PanelOutline& outline);

// AnchorInclination of the sleeve anchor (arrangements 1 and 2), WY, WY1,
// WY2 and WY3 (arrangement 3; WY3 with the fourth anchor) and the added WY
// (when active), each fitted at its design position with its bar length;
// BaseInclination keeps the working angle of the last fit. Angles of the
// anchors not in use are left as they are.
void ComputeAnchorLegAngles(DesignState& state);
