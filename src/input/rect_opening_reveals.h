#pragma once

#include "geometry/point.h"
#include "model/derived_data.h"
#include "model/position_input.h"

#include <vector>

// The reveal round a rectangular opening in the facing layer: a strip of
// the reveal width outside each of its sides that is not on the layer edge.
// Coordinates in the facing frame, cm.

struct RevealSegment {
    Point2F From;
    Point2F To;
};

struct RectOpeningReveal {
    // The lines to draw, in drawing order: left side (then its short
    // stroke along the bottom), left part of the top, top, right side (then
    // its short stroke), bottom, closing segment.
    std::vector<RevealSegment> Lines;
    // One quad per offset line (not per short stroke), in the same order.
    std::vector<RingQuad> Quads;
};

// The reveal of one facing outline (points 1 to 6 and segment flags) with
// the reveal width `width` (BottomDetailF); `bottomReveal` (BottomDetailOn
// = 1.0) gives the bottom sides a reveal too. The offset lines of adjacent
// sides are lengthened so they meet at the corners. Whether the panel has
// reveals at all (BottomDetailE) is the caller's decision.
RectOpeningReveal ComputeRectOpeningReveal(const RectOpeningOutline& facing, float width, bool bottomReveal);

// Appends the reveal quads of every rectangular opening in the facing
// layer, in opening order, when the panel has reveals (BottomDetailE != 0).
void AppendRectOpeningRevealQuads(const PanelInput& panel, const OpeningInput& openings, OpeningGeometry& geometry);
