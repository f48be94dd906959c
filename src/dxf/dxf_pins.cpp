#include "dxf/dxf_pins.h"

#include "drawing/pin_mark_plan.h"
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

bool WriteDxfPins(DxfWriter& w, const DesignState& state, const std::vector<PinMark>& marks)
{
    const float scale = DxfUnitsPerCm(state.Input);
    bool marked = false;
    for (const PinMark& m : marks) {
        const float x = DxfLength(state.Input, m.Left), y = DxfLength(state.Input, m.Y);
        Mark(w, x, y, scale);
        if (m.Kind == PinMarkKind::Extra)
            continue;
        // The spacing of a doubled pin is a length of the position.
        const float pairOffset = m.Two ? DxfLength(state.Input, 2 * m.Half) : 0.0f;
        if (m.Two)
            Mark(w, x + pairOffset, y, scale);
        if (m.Kind == PinMarkKind::Grid && m.Steps >= 1)
            marked = true;
        Squares(w, x, y, m.Steps, pairOffset, scale);
    }
    return marked;
}
