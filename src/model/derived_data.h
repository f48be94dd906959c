#pragma once

#include "model/design_tables.h"
#include "model/import_model.h"
#include "model/opening_records.h"
#include "model/part_results.h"
#include "model/transport_anchors.h"

#include <array>
#include <vector>

// What the passes rebuild from the position input: never saved, never
// undone, only read between two passes. Defaults (a new position clears
// them) live in the field registry (fields_derived.cpp).

// Key points and slopes of both layer outlines of the hand-entered panel
// (input/sketch_geometry.h). Load-bearing frame: origin at its bottom left
// corner.
struct SketchGeometry {
    // Load-bearing corners as x, y pairs in its own frame: bottom left,
    // top left, ridge or top middle, top right, bottom right.
    std::array<float, 10> SketchOutlineKeys{};
    float TotalLength = 0;  // length of the facing layer
    // [0] top extent of the whole panel above the load-bearing bottom;
    // [3..12] the facing-layer corners (same order) in the load-bearing frame.
    std::array<float, 13> TsOutlineKeys{};
    std::array<float, 8> EdgeSlopes{};  // numbered 0 to 7
    // atan |EdgeSlopes| of [0], [2] and [1], radians.
    std::array<double, 3> EdgeSlopeAngles{};
};

// Outline of the facing layer that the design works on, in the facing
// frame (cm, origin at its bottom left corner, y up); see
// design/panel_outline.h. Corners: 0 bottom left, 1 top left, 2 top (ridge
// or middle), 3 top right, 4 bottom right, 5 bottom middle.
struct PanelCorners {
    std::array<float, 6> X{};
    std::array<float, 6> Y{};
};

struct PanelOutline {
    // The facing outline as entered: 0 bottom left, 1 top left, 2 top
    // middle or ridge, 3 top right, 4 bottom right.
    std::array<float, 5> PanelPointX{};
    std::array<float, 5> PanelPointY{};
    float TotalHeight = 0;
    PanelCorners VsCorners;
    // Top left, top right (positive when falling to the right), bottom
    // left, bottom right edge.
    std::array<float, 4> OutlineSlopes{};
    // 1 when the top corner lies on the load-bearing top edge.
    int VsRidgeFound = 0;
    std::array<float, 2> VsRidgePoint{};
};

// Openings cut at each layer edge: 0 left, 1 and 2 top, 3 right, 4 bottom
// of the load-bearing layer; 5 to 9 the same for the facing layer.
using EdgeCounts = std::array<int, 10>;

// How the openings cut the layers, the strengthenings along the edges, the
// reveal rings and the two layer outlines.
struct OpeningGeometry {
    std::array<RectOpeningCut, kOpeningSlots> RectOpeningCuts{};
    std::array<RoundOpeningCut, kOpeningSlots> RoundOpeningCuts{};
    std::array<PolygonOpeningCut, kOpeningSlots> PolyOpeningCuts{};
    EdgeCounts EdgeOpeningCounts{};

    // Strengthenings 1 to StrengtheningCount.
    int StrengtheningCount = 0;
    std::array<StrengtheningQuad, kMaxStrengthenings + 1> Strengthenings{};

    // Reveal-ring quads (RingQuadCount = RingQuads.size(); quad q of the
    // 1-based numbering is RingQuads[q - 1]).
    std::vector<RingQuad> RingQuads;

    // HJ anchors placed round the openings that carry them while the mode
    // is on (their count is HjAnchorState[1]).
    std::vector<HjAnchorSymbol> HjAnchors;

    ::LayerOutlines LayerOutlines;
    // Drawn lengths of the facing outline per side: 0 bottom, 1 top
    // (with the ridge), 2 left, 3 right.
    std::array<float, 4> EdgeLengthSums{};
};

// Values of the four KRT types for the height last derived
// (settings/krt_tables.h, ComputeKrtTypeValues).
struct KrtTypeValues {
    std::array<float, 5> KrtTypeLength{};  // cm
    std::array<float, 5> Rlg{};            // R bar length, cm
    std::array<float, 5> Slg{};            // S bar length, cm
    std::array<int, 5> Rds{};              // R bar diameter, mm
    std::array<int, 5> Sds{};              // S bar diameter, mm
};

// Temperature coefficient of each pin-grid position (design run), the same
// shape as the pin grid; PinCoefficientsDefined is 0 for a grid of one row
// or one column, which has no coefficient pattern (all coefficients 0).
struct PinCoefficientTable {
    Table2<float, 33, 33> PinCoefficients{};
    int PinCoefficientsDefined = 0;
};

struct DerivedData : SketchGeometry, PanelOutline, OpeningGeometry, PinCoefficientTable {
    KrtTypeValues KrtTypes;
    // The element the design works on: the hand-entered panel as one part,
    // built by the geometry pass, or an element read by the CAD import.
    ImportModel Import;
    // Weight, loads and choice of the transport anchors (transport-anchor
    // mode only).
    TransportAnchorResults TransportAnchor;
    // Anchor and pin results of each part of the element, collected when
    // they are handed to the CAD program; cleared for a new position.
    PartResultTables PartResults;
};
