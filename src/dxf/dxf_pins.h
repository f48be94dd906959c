#pragma once

class DxfWriter;
struct ActivePinStates;
struct DesignState;

// The pins of a complete design: a rising stroke in two halves per active
// grid, single and additional pin (a second one beside a doubled grid pin),
// and one square per reduction step round a pin whose stiffness is reduced.
// Returns true when a grid pin got such squares (the legend then explains
// the marked areas). `pins` holds the states after the anchors are placed
// (drawing plan): a pin an anchor covers is not drawn.
bool WriteDxfPins(DxfWriter& writer, const DesignState& state, const ActivePinStates& pins);
