#pragma once

#include "drawing/pin_mark_plan.h"

#include <vector>

class DxfWriter;
struct DesignState;

// The pins of a complete design: a rising stroke in two halves per active
// grid, single and additional pin (a second one beside a doubled grid pin),
// and one square per reduction step round a pin whose stiffness is reduced.
// Returns true when a grid pin got such squares (the legend then explains
// the marked areas). The marks are the drawing plan's: a pin an anchor
// covers has none.
bool WriteDxfPins(DxfWriter& writer, const DesignState& state, const std::vector<PinMark>& marks);
