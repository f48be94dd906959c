#include "dxf/dxf_pins.h"

#include "design/active_pins.h"
#include "dxf/dxf_units.h"
#include "dxf/dxf_writer.h"
#include "model/design_state.h"

namespace {

constexpr float kHalfMark = 2.5f;        // half the marker size 5
constexpr float kSquareBase = 3.75f;     // 0.75 x the marker size
constexpr float kFirstSquareGap = 2.0f;  // the first square lies 2 outside it

// At a pin's place in drawing units; the sizes of marks and squares are
// cm, `k` drawing units per cm.
void Mark(DxfWriter& w, float x, float y, float k)
{
    const float half = kHalfMark * k;
    w.Line(dxf_colour::White, {x - half, y - half}, {x, y});
    w.Line(dxf_colour::White, {x, y}, {x + half, y + half});
}

// `widen` stretches the squares to the right over both marks of a pair.
void Squares(DxfWriter& w, float x, float y, int count, float widen, float k)
{
    for (int i = 0; i < count; ++i) {
        const float h = (kSquareBase + float(i) + kFirstSquareGap) * k;
        const float left = x - h, right = x + h + widen, bottom = y - h, top = y + h;
        w.Line(dxf_colour::Magenta, {left, bottom}, {left, top});
        w.Line(dxf_colour::Magenta, {left, top}, {right, top});
        w.Line(dxf_colour::Magenta, {right, top}, {right, bottom});
        w.Line(dxf_colour::Magenta, {right, bottom}, {left, bottom});
    }
}

}  // namespace

bool WriteDxfPins(DxfWriter& w, const DesignState& state, const ActivePinStates& states)
{
    const PinGrid& grid = state.Results.Pins;
    const int rows = state.Input.PinGridSize[0];
    const int columns = state.Input.PinGridSize[1];
    // The spacing of a doubled pin is a length of the position.
    const float pairOffset = DxfLength(state.Input, state.View.PinDrawSize);
    const float scale = DxfUnitsPerCm(state.Input);
    bool marked = false;
    for (int r = 1; r <= rows && r <= kMaxPinRows; ++r) {
        for (int c = 1; c <= columns && c <= kMaxPinColumns; ++c) {
            const int pins = states.Grid[r][c];
            if (pins <= 0)
                continue;
            const float x = DxfLength(state.Input, grid.X[r][c]), y = DxfLength(state.Input, grid.Y[r][c]);
            Mark(w, x, y, scale);
            if (pins == kTwoPins)
                Mark(w, x + pairOffset, y, scale);
            const int steps = grid.StiffnessSteps[r][c];
            if (steps >= 1) {
                marked = true;
                Squares(w, x, y, steps, pins == kTwoPins ? pairOffset : 0.0f, scale);
            }
        }
    }
    const SinglePins& singles = state.Results.Singles;
    for (int k = 1; k <= singles.SinglePinCount && k <= kMaxSinglePins; ++k) {
        if (states.Singles[k] <= 0)
            continue;
        const float x = DxfLength(state.Input, singles.X[k]), y = DxfLength(state.Input, singles.Y[k]);
        Mark(w, x, y, scale);
        Squares(w, x, y, singles.StiffnessSteps[k], 0.0f, scale);
    }
    // Additional pins are drawn even where an anchor covers them.
    const auto& extra = state.Results;
    for (int i = 1; i <= extra.ExtraPinCount && i <= 20; ++i)
        Mark(w, DxfLength(state.Input, extra.ExtraPinX[i]), DxfLength(state.Input, extra.ExtraPinY[i]), scale);
    return marked;
}
