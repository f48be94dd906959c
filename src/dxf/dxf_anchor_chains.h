#pragma once

#include "dxf/dxf_dimensions.h"

struct DesignState;

// The dimension chains that place the anchors on the drawing, after the
// pin-grid dimensions:
//   - a chain below the panel through the load-bearing anchors of slots 1
//     and 2, with the spacing of a double point where one of them is a pair;
//   - the height of each of those two anchors, the right one on the right
//     side of the panel, the other on the left;
//   - in the WY-WY arrangement or with an anchor added by hand, a second
//     chain below through slot 3 with the added anchor or slot 4, and their
//     heights on inner chains beside the panel (with the spacing of a pair
//     laid out vertically on a turned panel).
// Lengths are in drawing units; the anchors are their drawing positions
// (AnchorSlotXY).

// The anchors of the further chains, by the case of the arrangement:
// A the added anchor beside a sleeve arrangement, B slot 3 and the added
// anchor, C slot 3 alone, D slots 3 and 4.
enum class FurtherAnchorCase { None, A, B, C, D };

// One anchor of a chain in drawing units; Slot 1..4, 5 the added anchor.
struct ChainAnchorPoint {
    int Slot = 0;
    float X = 0;
    float Y = 0;
};

// Who of the further anchors is dimensioned where (no slot: no dimension),
// and the half spacings of vertical pairs on the left and on the right.
struct FurtherAnchorChoice {
    FurtherAnchorCase Case = FurtherAnchorCase::None;
    float XLow = 0;
    float XHigh = 0;
    ChainAnchorPoint Left;
    ChainAnchorPoint Right;
    float HalfPairLeft = 0;
    float HalfPairRight = 0;
};
FurtherAnchorChoice ChooseFurtherAnchors(const DesignState& state);

// The groups one by one: the chain of slots 1 and 2 (42 below the frame),
// their heights (45 left of it; the right one 45 right of it), and the
// further anchors' chain (63 below) and heights (70 left, 20 right).
void WriteMainAnchorChain(DxfDimensionPen& pen, const DesignState& state, const DxfDimensionFrame& frame);
void WriteMainAnchorHeights(DxfDimensionPen& pen, const DesignState& state, const DxfDimensionFrame& frame);
void WriteFurtherAnchorChains(DxfDimensionPen& pen, const DesignState& state, const DxfDimensionFrame& frame,
                              const FurtherAnchorChoice& choice);

// Writes the three anchor groups in their order and returns the chain
// offsets they leave for the outline chains: 95 and 84 when the further
// anchors were dimensioned, else 70 and 63.
DxfChainOffsets WriteAnchorChains(DxfDimensionPen& pen, const DesignState& state, const DxfDimensionFrame& frame);
