#pragma once

#include "model/derived_data.h"
#include "model/position_input.h"

#include <array>
#include <vector>

// HJ anchors round the openings: while the mode is on (HjAnchorState[0] =
// 1) every opening in the facing layer that carries the HJ flag gets a row
// of anchors along its sides, spaced by HjAnchorDimensions; an anchor that
// would stand too close to the panel edge is left out. The input sketch
// and the report drawing both draw what this places. Facing frame, cm.

// Where the anchors stand along a straight side whose usable part is
// `usableLength` long: distances from the start of the usable part. With
// h = [0] symbol length, e = [4] end distance, Lmin = [5], L2 = [6] and
// a = [8] spacing of `dimensions`: none below Lmin; one in the middle up
// to L2; above it n = trunc((L - 2e - h) / a + 1) anchors, at least two,
// the first e + h/2 from the start, the last as far from the end.
std::vector<float> HjAnchorOffsets(float usableLength, const std::array<float, 9>& dimensions);

// Every HJ anchor of the position in drawing order (the report draws the
// symbols of straight sides as a bracket open towards the opening, corners
// 1-2, 2-3, 4-3, and those of round openings closed from the anchor point): rectangular openings
// (left side, top, right side, bottom of each), round openings, polygonal
// openings. Empty when the mode is off. Reads the clipped facing outlines
// and the round openings' cut angles of the last geometry pass.
std::vector<HjAnchorSymbol> PlaceHjAnchors(const PositionInput& input, const PanelOutline& outline,
                                           const OpeningGeometry& openings);
