#pragma once

#include "dxf/dxf_dimensions.h"

struct AnchorChainPlan;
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
// Lengths are in drawing units; which anchors stand on which chain is the
// drawing plan's (drawing/drawing_plan.h), in cm.

// The groups one by one: the chain of slots 1 and 2 (42 below the frame),
// their heights (45 left of it; the right one 45 right of it), and the
// further anchors' chain (63 below) and heights (70 left, 20 right).
void WriteMainAnchorChain(DxfDimensionPen& pen, const DesignState& state, const AnchorChainPlan& plan,
                          const DxfDimensionFrame& frame);
void WriteMainAnchorHeights(DxfDimensionPen& pen, const DesignState& state, const AnchorChainPlan& plan,
                            const DxfDimensionFrame& frame);
void WriteFurtherAnchorChains(DxfDimensionPen& pen, const DesignState& state, const AnchorChainPlan& plan,
                              const DxfDimensionFrame& frame);

// Writes the three anchor groups in their order and returns the chain
// offsets they leave for the outline chains: 95 and 84 when the further
// anchors were dimensioned, else 70 and 63.
DxfChainOffsets WriteAnchorChains(DxfDimensionPen& pen, const DesignState& state, const AnchorChainPlan& plan,
                                  const DxfDimensionFrame& frame);
