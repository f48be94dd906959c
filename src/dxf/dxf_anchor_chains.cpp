#include "dxf/dxf_anchor_chains.h"

#include "drawing/drawing_plan.h"
#include "dxf/dxf_units.h"
#include "model/design_state.h"

#include <cmath>

namespace {

float Length(const DesignState& s, float cm)
{
    return DxfLength(s.Input, cm);
}

// A chain line right of the panel: ticks `towards` toward it and 5 away,
// text 5 left of the line (on the panel's side); cm, as the pen takes them.
DxfChainLine VerticalChainRight(double x, double towards)
{
    DxfChainLine chain = VerticalChainLeft(x);
    chain.TickFrom = -towards;
    chain.TickTo = 5;
    return chain;
}

// Slots 1 and 2 along the panel, from its left end to its right end.
void MainAnchorChain(DxfDimensionPen& pen, const DesignState& s, const AnchorChainPlan& plan,
                     const DxfDimensionFrame& frame)
{
    const PlannedAnchor& l = plan.MainLeft;
    const PlannedAnchor& r = plan.MainRight;
    const float h = Length(s, plan.PairSpacing) / 2;
    const float total = Length(s, s.Derived.TotalLength);
    const double t = pen.TickLength();
    const DxfChainLine chain = HorizontalChainBelow(double(frame.Bottom) - pen.Cm(42));
    const float xl = Length(s, l.X);
    const float xr = Length(s, r.X);

    pen.DimensionLine(chain, -t, xl);
    pen.Tick(chain, 0);
    pen.Marker(chain, 0);
    auto first = [&](float to, float value) {
        pen.Tick(chain, to);
        pen.Marker(chain, to);
        const DxfDimensionValue v = pen.Measure(value);
        if (DxfDimensionPen::Fits(v))
            pen.CentredText(chain, v, to / 2);
        else
            pen.ValueText(chain, v, -v.Width - pen.Cm(3));
    };
    auto spacing = [&](float centre) { pen.CentredText(chain, pen.Measure(2 * h), centre); };
    if (l.Pair) {
        first(xl - h, xl - h);
        pen.Tick(chain, xl + h);
        pen.Marker(chain, xl + h);
        spacing(xl);
    } else {
        first(xl, xl);
    }

    if (xr - xl > 0) {
        pen.DimensionLine(chain, xl, xr);
        // The clear distance between the inner anchors of the two points.
        const float clear = xr - xl - (l.Pair ? h : 0) - (r.Pair ? h : 0);
        pen.CentredText(chain, pen.Measure(clear), xl + (xr - xl) / 2);
    }

    pen.Tick(chain, total);
    pen.DimensionLine(chain, xr, total + t);
    pen.Marker(chain, total);
    auto last = [&](float from, float value) {
        pen.Tick(chain, from);
        pen.Marker(chain, from);
        const DxfDimensionValue v = pen.Measure(value);
        if (DxfDimensionPen::Fits(v))
            pen.CentredText(chain, v, total - value / 2);
        else
            pen.ValueText(chain, v, total + float(pen.Cm(3)));
    };
    if (r.Pair) {
        pen.Tick(chain, xr - h);
        pen.Marker(chain, xr - h);
        spacing(xr);
        last(xr + h, total - xr - h);
    } else {
        last(xr, total - xr);
    }
}

// The height of slot 1 or 2 over the lower edge; the right one measures
// from the lower right corner of the outline.
void WriteMainAnchorHeight(DxfDimensionPen& pen, const DesignState& s, const DxfDimensionFrame& frame,
                           const PlannedHeight& h)
{
    const bool right = h.Right;
    const DxfChainLine chain = right ? VerticalChainRight(double(frame.Right) + pen.Cm(45), 15)
                                     : VerticalChainLeft(double(frame.Left) - pen.Cm(45));
    const float yb = right ? Length(s, s.Derived.PanelPointY[4]) : 0.0f;
    const float ya = Length(s, h.Anchor.Y);
    const double t = pen.TickLength();
    pen.Tick(chain, yb);
    pen.Tick(chain, ya);
    pen.DimensionLine(chain, yb - t, ya + t);
    pen.Marker(chain, yb);
    pen.Marker(chain, ya);
    const DxfDimensionValue v = pen.Measure(right ? ya - yb : ya);
    // Slot 1 stays centred; slot 2's text moves past the anchor when tight.
    if (h.Anchor.Slot == 2 && !DxfDimensionPen::Fits(v))
        pen.ValueText(chain, v, ya + float(pen.Cm(5)));
    else
        pen.CentredText(chain, v, yb + (ya - yb) / 2);
}

// A height of a further anchor from `yb` to `y - half`, then the pair's
// spacing up to `y + half` where there is a vertical pair.
void WriteFurtherHeight(DxfDimensionPen& pen, const DxfChainLine& chain, float yb, float y, float half, bool pair)
{
    const double t = pen.TickLength();
    const float low = y - half;
    pen.Tick(chain, yb);
    pen.Tick(chain, low);
    pen.DimensionLine(chain, yb - t, low + t);
    pen.Marker(chain, yb);
    pen.Marker(chain, low);
    pen.CentredText(chain, pen.Measure(y - yb - half), yb + (low - yb) / 2);
    if (!pair)
        return;
    const float high = y + half;
    pen.Tick(chain, high);
    pen.DimensionLine(chain, low - t, high + t);
    pen.Marker(chain, high);
    pen.CentredText(chain, pen.Measure(2 * half), y);
}

void FurtherAnchorChains(DxfDimensionPen& pen, const DesignState& s, const AnchorChainPlan& plan,
                         const DxfDimensionFrame& frame)
{
    const float total = Length(s, s.Derived.TotalLength);
    const double t = pen.TickLength();
    const DxfChainLine chain = HorizontalChainBelow(double(frame.Bottom) - pen.Cm(63));
    const float xLow = Length(s, plan.FurtherStops.front());
    const float xHigh = Length(s, plan.FurtherStops.back());

    pen.Tick(chain, 0);
    pen.Tick(chain, xLow);
    pen.DimensionLine(chain, -t, xLow);
    pen.Marker(chain, 0);
    pen.Marker(chain, xLow);
    DxfDimensionValue v = pen.Measure(xLow);
    if (DxfDimensionPen::Fits(v))
        pen.CentredText(chain, v, xLow / 2);
    else
        pen.ValueText(chain, v, -v.Width - pen.Cm(3));

    if (xHigh - xLow > 0) {
        pen.DimensionLine(chain, xLow, xHigh);
        pen.CentredText(chain, pen.Measure(xHigh - xLow), xLow + (xHigh - xLow) / 2);
    }

    pen.Tick(chain, xHigh);
    pen.Tick(chain, total);
    pen.DimensionLine(chain, xHigh, total + t);
    pen.Marker(chain, xHigh);
    pen.Marker(chain, total);
    v = pen.Measure(total - xHigh);
    if (DxfDimensionPen::Fits(v))
        pen.CentredText(chain, v, total - (total - xHigh) / 2);
    else
        pen.ValueText(chain, v, total + float(pen.Cm(3)));

    const PlannedHeight& l = plan.FurtherLeft;
    const PlannedHeight& r = plan.FurtherRight;
    if (l.Shown)
        WriteFurtherHeight(pen, VerticalChainLeft(double(frame.Left) - pen.Cm(70)), 0, Length(s, l.Anchor.Y),
                           Length(s, l.Half), l.PairShown);
    if (r.Shown)
        WriteFurtherHeight(pen, VerticalChainRight(double(frame.Right) + pen.Cm(20), 15),
                           Length(s, s.Derived.PanelPointY[4]), Length(s, r.Anchor.Y), Length(s, r.Half), r.PairShown);
}

}  // namespace

void WriteMainAnchorChain(DxfDimensionPen& pen, const DesignState& s, const AnchorChainPlan& plan,
                          const DxfDimensionFrame& frame)
{
    MainAnchorChain(pen, s, plan, frame);
}

void WriteMainAnchorHeights(DxfDimensionPen& pen, const DesignState& s, const AnchorChainPlan& plan,
                            const DxfDimensionFrame& frame)
{
    for (const PlannedHeight& h : plan.MainHeights)
        if (h.Shown)
            WriteMainAnchorHeight(pen, s, frame, h);
}

void WriteFurtherAnchorChains(DxfDimensionPen& pen, const DesignState& s, const AnchorChainPlan& plan,
                              const DxfDimensionFrame& frame)
{
    if (plan.Further)
        FurtherAnchorChains(pen, s, plan, frame);
}

DxfChainOffsets WriteAnchorChains(DxfDimensionPen& pen, const DesignState& s, const AnchorChainPlan& plan,
                                  const DxfDimensionFrame& frame)
{
    WriteMainAnchorChain(pen, s, plan, frame);
    WriteMainAnchorHeights(pen, s, plan, frame);
    if (!plan.Further)
        return {63, 70};
    WriteFurtherAnchorChains(pen, s, plan, frame);
    return {84, 95};
}
