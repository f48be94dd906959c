#pragma once

struct DesignState;
struct DxfDimensionFrame;
struct PinGridChainPlan;
class DxfDimensionPen;

// The first dimensions under and left of the panel: the edge distance and
// the first spacing of the pin grid in each direction, never the whole grid.
// Chain lines 21 below the frame's bottom and 20 left of its left side.
void WriteDxfPinGridDimensions(DxfDimensionPen& pen, const DesignState& state, const PinGridChainPlan& plan,
                               const DxfDimensionFrame& frame);
