#pragma once

#include "input/opening_layers.h"
#include "model/derived_data.h"
#include "model/position_input.h"

#include <vector>

// Polygons of the round openings and their cut angles at the layer edges.
// Each round opening is worked on as a 38-point polygon per layer: points
// 1 to 37 on the arc in 36 equal steps counter-clockwise from the start
// angle over |end - start|, point 38 the closing point.

// Traces the arc of an opening into a polygon; point 38 repeats point 37.
void TraceRoundOpening(const RoundOpening& opening, RoundOpeningPolygon& polygon);

// Writes the same uncut polygon into both copies of every round opening.
void ApproximateRoundOpenings(const OpeningInput& openings, OpeningGeometry& geometry);

// The part of a full circle inside a layer: the arc from StartAngle to
// EndAngle and the closing point on the layer edge (or the arc's end).
struct RoundCut {
    double StartAngle = 0;
    double EndAngle = 360;
    bool ClosesOnEdge = false;  // false: closes on the arc's end point
    float ClosingX = 0;
    float ClosingY = 0;
};

RoundCut ComputeFacingCut(const LayerEdges& edges, const RoundOpening& opening);
RoundCut ComputeBearingCut(const LayerEdges& edges, const RoundOpening& opening);

// Computes the cut of a full-circle round opening against the layer,
// stores the cut angles as its start and end angles, traces that layer's
// copy and stores the closing point as point 38. The facing trace appends
// one ring only, for the final arc.
void ClipRoundOpeningToFacingLayer(const PanelInput& panel, const LayerEdges& edges, RoundOpening& opening,
                                   RoundOpeningCut& cut, std::vector<RingQuad>& rings);
void ClipRoundOpeningToBearingLayer(const LayerEdges& edges, RoundOpening& opening, RoundOpeningCut& cut);
