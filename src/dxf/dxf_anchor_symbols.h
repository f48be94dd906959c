#pragma once

class DxfWriter;
struct DesignState;
struct DrawingPlan;

// The anchor symbols of a complete design: one or two for each anchor of
// the drawing plan, in its order, labelled with its number.
struct DxfAnchorSymbols {
    // Which symbol kind drew the last nested frames, for the legend's
    // symbol key: 0 none, 1 WY, 2 DLX, 3 KRT.
    int FramesKind = 0;
    int LastNumber = 0;  // of the last anchor drawn
};
DxfAnchorSymbols WriteDxfAnchorSymbols(DxfWriter& writer, const DesignState& state, const DrawingPlan& plan);
