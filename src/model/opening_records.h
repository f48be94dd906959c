#pragma once

#include "model/codes.h"

#include <array>
#include <vector>

// Records of the openings, the facing-layer strengthenings, the reveal
// rings and the two layer outlines. Lengths in cm in the panel frame
// (origin at the lower-left corner of the facing layer, x to the right,
// y upwards); angles in degrees, counter-clockwise from +x.
//
// The opening lists are 1-based: slots 1 to the count (at most 10) are in
// use, slot 0 is unused (the round and polygonal slot 0 holds the template
// of a new opening), slot 11 is spare. What the user enters lives in the
// position input (RectOpening, RoundOpening, PolygonOpening); how the
// opening cuts the layers is derived by the geometry pass (RectOpeningCut,
// RoundOpeningCut, PolygonOpeningCut), slot for slot.

inline constexpr int kMaxOpeningsPerKind = 10;
inline constexpr int kOpeningSlots = 12;
inline constexpr int kMinPolygonVertices = 3;
inline constexpr int kMaxPolygonVertices = 20;
inline constexpr int kRoundPolygonPoints = 38;
inline constexpr int kMaxStrengthenings = 21;
inline constexpr int kMaxOutlinePoints = 61;

// Segment flag: the segment lies on the layer's own edge and is not drawn
// as part of the opening.
inline constexpr int kOnLayerEdge = -1;

// ---- What the user enters ---------------------------------------------------

// One rectangular opening (RectOpenings and its parallel fields).
struct RectOpening {
    float X = 0;  // lower-left corner
    float Y = 0;
    float Length = 0;                         // along x
    float Height = 0;                         // along y
    OpeningLayer Layer = OpeningLayer::Both;  // RectOpeningLayer
    int Hj = 1;                               // RectOpeningHj: an HJ anchor is placed here
    float ShowDims = 1;                       // RectOpeningShowDims
};

// One round opening (RoundOpenings and its parallel fields).
struct RoundOpening {
    float X = 0;  // centre
    float Y = 0;
    float Diameter = 0;
    // The arc; for a full circle the geometry pass puts the cut angles at
    // the layer edges here.
    float StartAngle = 0;
    float EndAngle = 0;
    // RoundOpeningMovable (also called RoundOpeningFullCircle): 1 = entered
    // as a full circle, its angles are recomputed at the layer edges;
    // 0 = an arc the user gave, left as entered.
    int FullCircle = 0;
    OpeningLayer Layer = OpeningLayer::Both;  // RoundOpeningLayer
    int Hj = 1;                               // RoundOpeningHj
    float ShowDims = 1;                       // RoundOpeningShowDims
};

// One polygonal opening (PolyOpenings and its parallel fields). Vertices
// are relative to the reference point, 1 to VertexCount (3 to 20);
// elements 0 and 21 are unused. The polygon closes from the last vertex
// back to the first.
struct PolygonOpening {
    float X = 0;  // reference point
    float Y = 0;
    int VertexCount = 0;              // PolyOpeningVertexCount
    std::array<float, 22> VertexX{};  // PolyOpeningVertices
    std::array<float, 22> VertexY{};
    OpeningLayer Layer = OpeningLayer::Both;  // PolyOpeningLayer
    int Hj = 1;                               // PolyOpeningHj
    float ShowDims = 1;                       // PolyOpeningShowDims
};

// ---- How the openings cut the layers (derived) -----------------------------

// Six-point outline of a rectangular opening in one layer (points 1 to 6,
// element 0 unused): 1 lower-left, 2 and 3 upper-left (3 becomes the ridge
// point when a ridge falls inside the opening), 4 upper-right, 5
// lower-right, 6 closes on point 1. Flags[j] belongs to the segment from
// point j to point j + 1 (segment 6 runs from point 6 to point 1).
struct RectOpeningOutline {
    std::array<float, 7> X{};
    std::array<float, 7> Y{};
    // -1 = on the layer edge; in the facing outline every other value is
    // the reveal width. (RectOpeningPointFlags)
    std::array<int, 7> Flags{};
};

struct RectOpeningCut {
    int InVs = 1;  // RectOpeningInVs: cuts the facing layer
    int InTs = 1;  // RectOpeningInTs: cuts the load-bearing layer
    // RectOpeningPolygons / RectOpeningPointFlags, clipped per layer
    RectOpeningOutline TsOutline;
    RectOpeningOutline VsOutline;
};

// The polygon standing for a round opening in one layer: points 1 to 37 on
// the arc, point 38 the closing point (element 0 unused).
struct RoundOpeningPolygon {
    std::array<float, 39> X{};
    std::array<float, 39> Y{};
};

struct RoundOpeningCut {
    int InVs = 1;  // RoundOpeningInVs
    int InTs = 1;  // RoundOpeningInTs
    // RoundOpeningPolygons: facing-layer and load-bearing-layer copies
    RoundOpeningPolygon VsPolygon;
    RoundOpeningPolygon TsPolygon;
};

struct PolygonOpeningCut {
    int InVs = 1;  // PolyOpeningInVs
    int InTs = 1;  // PolyOpeningInTs
};

// One strengthening of the facing layer: a quad where the layer is thicker
// (corner returns, bottom strengthening, top projection). Corners 1 to 4;
// imported panels use up to PointCount corners.
struct StrengtheningQuad {
    std::array<float, 22> X{};  // StrengtheningX
    std::array<float, 22> Y{};  // StrengtheningY
    // StrengtheningEdgeMark: -1.0 = the edge from corner j to the next is
    // not drawn
    std::array<float, 22> EdgeMark{};
    float Depth = 0;     // StrengtheningDepth
    int PointCount = 0;  // StrengtheningPointCount
};

// One quad of a reveal ring round an opening (corners 1 to 4).
struct RingQuad {
    std::array<float, 5> X{};
    std::array<float, 5> Y{};
};

// Which kind of opening an HJ anchor stands at.
enum class HjOpeningKind : int {
    Rectangular = 1,
    Round = 2,
    Polygonal = 3,
};

// One HJ anchor beside an opening: the anchor point on the opening's side
// and the rectangle of its symbol (HjAnchorDimensions[0] along the side,
// [2] outwards). Corners 1 to 4: on the side before the anchor point, out
// from it, out after the anchor point, back on the side (element 0 unused).
struct HjAnchorSymbol {
    HjOpeningKind Kind = HjOpeningKind::Rectangular;
    int Opening = 0;  // slot number in its kind's list
    float X = 0;
    float Y = 0;
    std::array<float, 5> CornerX{};
    std::array<float, 5> CornerY{};
};

// One layer outline: points 1 to Count (at most 61, element 0 unused).
// PenFlag -1.0 = move to the point without drawing; 0.0 = draw to it.
struct OutlinePolygon {
    std::array<float, 62> X{};
    std::array<float, 62> Y{};
    std::array<float, 62> PenFlag{};
    int Count = 0;
};

// The two outlines of the hand-entered panel. The facing outline is in the
// panel frame; the load-bearing outline in the load-bearing layer's own
// frame (panel frame minus VsOffsetLeft, VsOffsetBottomLeft).
struct LayerOutlines {
    OutlinePolygon Ts;
    OutlinePolygon Vs;
};
