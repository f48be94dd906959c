/*
 * Turns one anchor of the drawing into lines, arcs, circles and a label sent straight to the
 * writer. Each symbol function first multiplies its centimetre sizes by the place's scale, then
 * draws one of two mirrored or turned coordinate sets, chosen by the angle; the sleeve symbol has
 * a single set. Label and shape come first and the nested frames last. The writer numbers entities
 * in call order, so moving a drawing call changes the handles of those after it.
 */
#include "dxf/dxf_symbol_writers.h"

#include "design/anchor_symbols.h"
#include "dxf/dxf_writer.h"

#include <cmath>

namespace {

// Each further frame lies 1.5 inside the one before.
constexpr float kFrameStep = 1.5f;
// The frames reach 0.3 W beyond an anchor's ends.
constexpr float kFrameReach = 0.3f;
// The DLX rectangles are 8 high; their offsets are a quarter, three
// quarters and the whole of it.
constexpr float kPinQuarter = 2, kPinThreeQuarters = 6, kPinHeight = 8;

// The comparison is exact: 270, -90 or a computed 89.9999 matches neither test and leaves the
// symbol without shape and label.
bool Along(const DxfSymbolPlace& p)
{
    return p.Angle == 90;
}

bool Upright(const DxfSymbolPlace& p)
{
    return p.Angle == 0;
}

// `at` is already in drawing units, while the text height is still in cm and is scaled here. A
// label of 0 is written; only an empty optional suppresses it.
void Label(DxfWriter& w, const DxfSymbolPlace& p, QPointF at)
{
    if (!p.Label)
        return;
    DxfText t;
    t.At = at;
    t.Height = p.TextHeight * p.Scale;
    t.Text = QByteArray::number(*p.Label);
    t.Rotation = 0;
    t.Colour = dxf_colour::Red;
    w.Text(t);
}

// n rectangles about the centre with half-sizes a along x and b along y
// (drawing units), the first 1.5 cm inside them.
void Frames(DxfWriter& w, QPointF c, float a, float b, int n, float scale)
{
    const float x = float(c.x()), y = float(c.y());
    for (int i = 1; i <= n; ++i) {
        // The inset counts from the half-sizes, so even the first frame lies inside them: with a =
        // 8 and scale 1 the frames have half-sizes 6.5, 5 and 3.5.
        const float k = kFrameStep * float(i) * scale;
        const QPointF p1(x - a + k, y - b + k), p2(x - a + k, y + b - k), p3(x + a - k, y + b - k),
            p4(x + a - k, y - b + k);
        w.Line(dxf_colour::Magenta, p1, p2);
        w.Line(dxf_colour::Magenta, p2, p3);
        w.Line(dxf_colour::Magenta, p3, p4);
        w.Line(dxf_colour::Magenta, p4, p1);
    }
}

// The step frames of a strip anchor `reach` long beside its strip (drawing
// units), across the strip on an upright one; false when it has none.
bool StripFrames(DxfWriter& w, const DxfSymbolPlace& place, float reach, int frames)
{
    if (frames <= 0)
        return false;
    const float W = place.StripWidth * place.Scale;
    // Only an exact 0 puts the reach along y; every other angle, not just 90, takes the frames
    // along x.
    if (Upright(place))
        Frames(w, place.At, W, reach, frames, place.Scale);
    else
        Frames(w, place.At, reach, W, frames, place.Scale);
    return true;
}

}  // namespace

bool WriteSandwichAnchorSymbol(DxfWriter& w, const DxfSymbolPlace& place, const SandwichSymbolSize& size)
{
    const float x = float(place.At.x()), y = float(place.At.y());
    const float k = place.Scale;
    const float N = size.Width * k;
    const float D = N / 2;                    // radius of the ends
    // The half circles add D at each end, so the outline keeps the full length: length 20 and
    // width 10 give D = 5 and s = 5, hence 5 + 10 + 5.
    const float s = size.Length * k / 2 - D;  // half the straight part
    const bool two = size.Kind == 2;
    // Kind 1 has one bar on the centre line; kind 2 has two, at D / 4 to either side (1.25 for D =
    // 5).
    const float p = two ? D / 4 : 0.0f;  // the bars' distance from the centre line
    const float r = size.BarLength * k / 2;
    constexpr int c = dxf_colour::Cyan;
    if (size.Kind == 1)
        w.Circle(c, {x, y}, D);
    if (Along(place)) {
        Label(w, place, {x - 2 * k, y + N});
        w.Line(c, {x - s, y - D}, {x + s, y - D});
        // Arcs run counterclockwise, so 90 to 270 is the left half and 270 to 90 passes through 0
        // and gives the right half.
        w.Arc(c, {x - s, y}, D, 90, 270);
        w.Arc(c, {x + s, y}, D, 270, 90);
        if (two) {
            w.Line(c, {x - s, y + D}, {x + s, y + D});
            // The extra half circles of kind 2 are centred on the straight sides and bulge
            // outwards, to 2 D = N from the centre line, which is the height at which the label
            // stands.
            w.Arc(c, {x, y - D}, D, 180, 360);
            w.Arc(c, {x, y + D}, D, 0, 180);
        }
        w.Line(dxf_colour::Green, {x - r, y + p}, {x + r, y + p});
        if (two)
            w.Line(dxf_colour::Green, {x - r, y - p}, {x + r, y - p});
    } else if (Upright(place)) {
        Label(w, place, {x + N + 2 * k, y - 5 * k});
        w.Line(c, {x - D, y + s}, {x - D, y - s});
        w.Arc(c, {x, y + s}, D, 0, 180);
        w.Arc(c, {x, y - s}, D, 180, 360);
        if (two) {
            w.Line(c, {x + D, y + s}, {x + D, y - s});
            w.Arc(c, {x - D, y}, D, 90, 270);
            w.Arc(c, {x + D, y}, D, 270, 90);
        }
        w.Line(dxf_colour::Green, {x - p, y - r}, {x - p, y + r});
        if (two)
            w.Line(dxf_colour::Green, {x + p, y - r}, {x + p, y + r});
    }
    // False tells only that no frame was drawn; the symbol itself is already written by now.
    if (size.Frames <= 0)
        return false;
    const float W = place.StripWidth * k;
    Frames(w, place.At, W, W, size.Frames, k);
    return true;
}

bool WriteFlatAnchorSymbol(DxfWriter& w, const DxfSymbolPlace& place, const FlatSymbolSize& size)
{
    const float x = float(place.At.x()), y = float(place.At.y());
    const float k = place.Scale;
    const float L = size.Length * k;
    const float h = L / 2;
    const float e = L / 2 - 1 * k;  // the tips of the end bars
    const float r = size.BarLength * k / 2;
    // The tips lie 1 cm inside the ends of the anchor line. Each leg goes r across the line and t
    // outwards along it: at 45 degrees t equals r, at 0 the V flattens into a straight bar.
    const float t = float(std::tan(size.Inclination)) * r;  // how far a V's legs open outwards
    // The offsets are worked out from unscaled sizes and count from the anchor's middle; they are
    // scaled just below, before being added to x or y.
    std::vector<float> bars = FlatAnchorStraightBars(size.Length, size.Bars);
    for (float& bar : bars)
        bar *= k;
    constexpr int g = dxf_colour::Green;
    if (Along(place)) {
        Label(w, place, {x + h + 2 * k, y - 5 * k});
        w.Line(dxf_colour::Cyan, {x - h, y}, {x + h, y});
        w.Line(g, {x - e - t, y - r}, {x - e, y});
        w.Line(g, {x - e, y}, {x - e - t, y + r});
        w.Line(g, {x + e + t, y - r}, {x + e, y});
        w.Line(g, {x + e, y}, {x + e + t, y + r});
        for (const float u : bars)
            w.Line(g, {x + u, y - r}, {x + u, y + r});
    } else if (Upright(place)) {
        Label(w, place, {x - 2 * k, y + h + 2 * k});
        w.Line(dxf_colour::Cyan, {x, y - h}, {x, y + h});
        w.Line(g, {x - r, y - e - t}, {x, y - e});
        w.Line(g, {x, y - e}, {x + r, y - e - t});
        w.Line(g, {x - r, y + e + t}, {x, y + e});
        w.Line(g, {x, y + e}, {x + r, y + e + t});
        for (const float v : bars)
            w.Line(g, {x - r, y + v}, {x + r, y + v});
    }
    // For length 40, W = 8 and scale 1 the reach is 20 + 2.4 = 22.4, and the first frame is drawn
    // at 20.9.
    return StripFrames(w, place, L / 2 + kFrameReach * place.StripWidth * k, size.Frames);
}

bool WritePinAnchorSymbol(DxfWriter& w, const DxfSymbolPlace& place, const PinSymbolSize& size)
{
    const float x = float(place.At.x()), y = float(place.At.y());
    const float k = place.Scale;
    const float w2 = size.HalfProjectedLength * k;
    // Both rectangles are 2 w long but shifted by 0.15 w in opposite directions. With w = 10 and
    // scale 1 the first runs from -8.5 (open) to 11.5 (closed) and from -2 to 6 across; the second
    // is the same shape turned by 180 degrees about the centre, so they overlap between -2 and 2.
    const float n = 0.85f * w2;  // the open ends
    const float f = 1.15f * w2;  // the closed ends
    const float q = kPinQuarter * k, m = kPinThreeQuarters * k, height = kPinHeight * k;
    constexpr int c = dxf_colour::Cyan;
    if (Along(place)) {
        Label(w, place, {x - 2 * k, y + height});
        w.Line(c, {x - n, y - q}, {x + f, y - q});
        w.Line(c, {x + f, y - q}, {x + f, y + m});
        w.Line(c, {x + f, y + m}, {x - n, y + m});
        w.Line(c, {x + n, y + q}, {x - f, y + q});
        w.Line(c, {x - f, y + q}, {x - f, y - m});
        w.Line(c, {x - f, y - m}, {x + n, y - m});
    } else if (Upright(place)) {
        Label(w, place, {x + height, y - 5 * k});
        // The shape of the other branch turned a quarter clockwise: an offset (a, b) there becomes
        // (b, -a) here.
        w.Line(c, {x - q, y + n}, {x - q, y - f});
        w.Line(c, {x - q, y - f}, {x + m, y - f});
        w.Line(c, {x + m, y - f}, {x + m, y + n});
        w.Line(c, {x + q, y - n}, {x + q, y + f});
        w.Line(c, {x + q, y + f}, {x - m, y + f});
        w.Line(c, {x - m, y + f}, {x - m, y - n});
    }
    return StripFrames(w, place, 2 * w2 + kFrameReach * place.StripWidth * k, size.Frames);
}

void WriteSleeveAnchorSymbol(DxfWriter& w, const DxfSymbolPlace& place, const SleeveSymbolSize& size)
{
    const float x = float(place.At.x()), y = float(place.At.y());
    const float k = place.Scale;
    const float D = size.Diameter * k;
    // Half the bar's extent along x and y; a bar of 40 at 30 degrees gives e = 17.3 and f = 10,
    // and its mirror image forms the cross.
    const float e = float(std::cos(size.Inclination)) * (size.BarLength * k) / 2;
    const float f = float(std::sin(size.Inclination)) * (size.BarLength * k) / 2;
    Label(w, place, {x - 2 * k, y + D / 2 + 3 * k});
    w.Circle(dxf_colour::Cyan, {x, y}, D / 2);
    constexpr int g = dxf_colour::Green;
    if (size.Bars == 2) {
        w.Line(g, {x - e, y - f}, {x + e, y + f});
        w.Line(g, {x + e, y - f}, {x - e, y + f});
    } else if (size.Bars == 4) {
        // Each diagonal as two bars, moved 1 / 0.71 across it in x and y to
        // either side.
        const float o = 1 / 0.71f * k;
        // The first diagonal moves by (-o, +o) and (+o, -o), the other by (+o, +o) and (-o, -o).
        // With o about 1.41 cm, a bar at 45 degrees ends up about 2 cm from its diagonal.
        w.Line(g, {x - e - o, y - f + o}, {x + e - o, y + f + o});
        w.Line(g, {x - e + o, y - f - o}, {x + e + o, y + f - o});
        w.Line(g, {x + e + o, y - f + o}, {x - e + o, y + f + o});
        w.Line(g, {x + e - o, y - f - o}, {x - e - o, y + f - o});
    }
}
