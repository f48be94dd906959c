#pragma once

#include "model/position_input.h"

// What the pin layouts of the panel and of an imported element read of the
// grid settings, as their rules name them: the rows and columns in use, the
// bound B of the edge distance, and the edge distances V (up and down) and
// H (left and right).
class PinGridSettings {
public:
    explicit PinGridSettings(const PinInput& pins) : pins_(pins) {}

    int Rows() const { return pins_.PinGridSize[0]; }
    int Columns() const { return pins_.PinGridSize[1]; }
    float B() const { return pins_.PinEdgeDistanceBounds[0]; }
    float V() const { return pins_.PinEdgeDistance[0]; }
    float H() const { return pins_.PinEdgeDistance[1]; }

private:
    const PinInput& pins_;
};
