#pragma once

#include "input/opening_fields.h"

struct DesignState;

// Polygons of the round openings and their cut angles at the layer edges.
// Each round opening is worked on as a 38-point polygon per layer: points
// 1 to 37 on the arc in 36 equal steps counter-clockwise from the start
// angle over |end - start|, point 38 the closing point.

// Traces the arc of an opening into a polygon; point 38 repeats point 37.
void TraceRoundOpening(const RoundOpening& opening, double pi, RoundOpeningPolygon& polygon);

// Writes the same uncut polygon into both copies of every round opening.
void ApproximateRoundOpenings(DesignState& state);

// Traces the facing copy of round opening i from its current angles and,
// when the panel has reveals (BottomDetailE != 0), appends its 36 ring quads.
void TraceSelectedRoundOpeningFacing(DesignState& state, int i);
// Traces the load-bearing copy of round opening i (no ring).
void TraceSelectedRoundOpeningBearing(DesignState& state, int i);

// The part of a full circle inside a layer: the arc from StartAngle to
// EndAngle and the closing point on the layer edge (or the arc's end).
struct RoundCut {
    double StartAngle = 0;
    double EndAngle = 360;
    bool ClosesOnEdge = false;  // false: closes on the arc's end point
    float ClosingX = 0;
    float ClosingY = 0;
};

RoundCut ComputeFacingCut(const DesignState& state, const RoundOpening& opening);
RoundCut ComputeBearingCut(const DesignState& state, const RoundOpening& opening);

// Computes the cut of round opening i against the layer, stores the cut
// angles as its start and end angles, traces that layer's copy and stores
// the closing point as point 38. The facing trace appends one ring only,
// for the final arc.
void ClipRoundOpeningToFacingLayer(DesignState& state, int i);
void ClipRoundOpeningToBearingLayer(DesignState& state, int i);
