/*
 * Draws the anchors' dimension chains from an AnchorChainPlan, which already says which anchors
 * count and what each value is. Plan lengths come in cm and are converted to drawing units here;
 * the fixed distances between panel, chains and texts go through the pen. Each chain is a line set
 * off from the frame, with positions along it counted from the panel's zero point. The main chain
 * comes first, then its heights, then the further anchors, and the offsets returned last leave
 * room for the outline chains.
 */
#include "dxf/dxf_anchor_chains.h"

#include "drawing/drawing_plan.h"
#include "dxf/dxf_units.h"
#include "model/design_state.h"

#include <cmath>

namespace {

// Converts positions and the values to be written alike, so a number has the unit of the stretch
// it measures.
float Length(const DesignState& s, float cm)
{
    return DxfLength(s.Input, cm);
}

// A chain line right of the panel: ticks `towards` toward it and 5 away,
// text 5 left of the line (on the panel's side); cm, as the pen takes them.
DxfChainLine VerticalChainRight(double x, double towards)
{
    // The text offset is kept from the left chain; only the ticks change. With x = 100, `towards`
    // = 15 and a scale of 1 they run from 85 to 105.
    DxfChainLine chain = VerticalChainLeft(x);
    chain.TickFrom = -towards;
    chain.TickTo = 5;
    return chain;
}

// Slots 1 and 2 along the panel, from its left end to its right end.
void MainAnchorChain(DxfDimensionPen& pen, const DesignState& s, const AnchorChain& c, const DxfDimensionFrame& frame)
{
    // The DXF's options keep both points on the chain.
    if (c.Points.size() != 2)
        return;
    const ChainStop& l = c.Points[0];
    const ChainStop& r = c.Points[1];
    // The values are read strictly in chain order: left edge, left pair's spacing, clear distance,
    // right pair's spacing, right edge. A spacing is read only for a pair, so two single points
    // take three values and two pairs take five. Drawing the parts in another order would put
    // numbers on the wrong stretches.
    auto value = c.Values.begin();
    const auto measure = [&](float cm) { return pen.Measure(Length(s, cm)); };
    const float total = Length(s, c.End);
    const double t = pen.TickLength();
    const DxfChainLine chain = HorizontalChainBelow(double(frame.Bottom) - pen.Cm(42));
    const float xl = Length(s, l.At);
    const float xr = Length(s, r.At);
    const float hl = Length(s, l.Half);
    const float hr = Length(s, r.Half);

    pen.DimensionLine(chain, -t, xl);
    pen.Tick(chain, 0);
    pen.Marker(chain, 0);
    // A tight text moves out past the left end: at a scale of 1 a text 18 wide starts at -21 and
    // ends 3 short of the zero tick.
    auto first = [&](float to) {
        pen.Tick(chain, to);
        pen.Marker(chain, to);
        const DxfDimensionValue v = measure(*value++);
        if (DxfDimensionPen::Fits(v))
            pen.CentredText(chain, v, to / 2);
        else
            pen.ValueText(chain, v, -v.Width - pen.Cm(3));
    };
    auto spacing = [&](float centre) { pen.CentredText(chain, measure(*value++), centre); };
    // A pair's At is its middle: At 100 and Half 10 put the markers at 90 and 110, and the edge
    // value runs to 90.
    if (l.Pair) {
        first(xl - hl);
        pen.Tick(chain, xl + hl);
        pen.Marker(chain, xl + hl);
        spacing(xl);
    } else {
        first(xl);
    }

    // Read even when the stretch below is not drawn; otherwise the right pair's spacing and the
    // last edge value would each show the wrong number.
    const float clear = *value++;
    if (xr - xl > 0) {
        pen.DimensionLine(chain, xl, xr);
        // The clear distance between the inner anchors of the two points.
        pen.CentredText(chain, measure(clear), xl + (xr - xl) / 2);
    }

    pen.Tick(chain, total);
    pen.DimensionLine(chain, xr, total + t);
    pen.Marker(chain, total);
    // `from` is the outermost anchor and `rest` the remainder up to the right end. With a total of
    // 600 and a pair at 500 with Half 10, they are 510 and 90, and the text is centred at 555.
    auto last = [&](float from, float rest) {
        pen.Tick(chain, from);
        pen.Marker(chain, from);
        const DxfDimensionValue v = measure(*value);
        if (DxfDimensionPen::Fits(v))
            pen.CentredText(chain, v, total - rest / 2);
        else
            pen.ValueText(chain, v, total + float(pen.Cm(3)));
    };
    if (r.Pair) {
        pen.Tick(chain, xr - hr);
        pen.Marker(chain, xr - hr);
        spacing(xr);
        last(xr + hr, total - xr - hr);
    } else {
        last(xr, total - xr);
    }
}

// A height beside the panel, from its base to the anchor (the lower one of
// a vertical pair), then the pair's spacing up to its upper one. A tight
// text of the height moves past the anchor where `tightPastAnchor`.
void WriteAnchorHeight(DxfDimensionPen& pen, const DesignState& s, const DxfChainLine& chain, const AnchorHeight& h,
                       bool tightPastAnchor)
{
    const double t = pen.TickLength();
    const float yb = Length(s, h.Base);
    // With Y 150 and Half 10 the height is marked at 140, the pair's spacing is centred on 150 and
    // its upper end lies at 160.
    const float low = Length(s, h.Y - h.Half);
    pen.Tick(chain, yb);
    pen.Tick(chain, low);
    pen.DimensionLine(chain, yb - t, low + t);
    pen.Marker(chain, yb);
    pen.Marker(chain, low);
    const DxfDimensionValue v = pen.Measure(Length(s, h.Value));
    if (tightPastAnchor && !DxfDimensionPen::Fits(v))
        pen.ValueText(chain, v, low + float(pen.Cm(5)));
    else
        pen.CentredText(chain, v, yb + (low - yb) / 2);
    if (!h.PairShown)
        return;
    const float high = Length(s, h.Y + h.Half);
    pen.Tick(chain, high);
    pen.DimensionLine(chain, low - t, high + t);
    pen.Marker(chain, high);
    pen.CentredText(chain, pen.Measure(Length(s, h.PairValue)), Length(s, h.Y));
}

// Needs at least one point and one value, as front() and back() are read unchecked. With a single
// point xLow and xHigh coincide and only the two edge values are written; with two points
// Values[1] goes between them.
void FurtherAnchorChains(DxfDimensionPen& pen, const DesignState& s, const AnchorChainPlan& plan,
                         const DxfDimensionFrame& frame)
{
    const AnchorChain& c = plan.FurtherChain;
    const float total = Length(s, c.End);
    const double t = pen.TickLength();
    const DxfChainLine chain = HorizontalChainBelow(double(frame.Bottom) - pen.Cm(63));
    const float xLow = Length(s, c.Points.front().At);
    const float xHigh = Length(s, c.Points.back().At);
    const auto measure = [&](float cm) { return pen.Measure(Length(s, cm)); };

    pen.Tick(chain, 0);
    pen.Tick(chain, xLow);
    pen.DimensionLine(chain, -t, xLow);
    pen.Marker(chain, 0);
    pen.Marker(chain, xLow);
    DxfDimensionValue v = measure(c.Values.front());
    if (DxfDimensionPen::Fits(v))
        pen.CentredText(chain, v, xLow / 2);
    else
        pen.ValueText(chain, v, -v.Width - pen.Cm(3));

    if (c.Points.size() == 2) {
        pen.DimensionLine(chain, xLow, xHigh);
        pen.CentredText(chain, measure(c.Values[1]), xLow + (xHigh - xLow) / 2);
    }

    pen.Tick(chain, xHigh);
    pen.Tick(chain, total);
    pen.DimensionLine(chain, xHigh, total + t);
    pen.Marker(chain, xHigh);
    pen.Marker(chain, total);
    v = measure(c.Values.back());
    if (DxfDimensionPen::Fits(v))
        pen.CentredText(chain, v, total - (total - xHigh) / 2);
    else
        pen.ValueText(chain, v, total + float(pen.Cm(3)));

    if (plan.FurtherLeft.Shown)
        WriteAnchorHeight(pen, s, VerticalChainLeft(double(frame.Left) - pen.Cm(70)), plan.FurtherLeft, false);
    if (plan.FurtherRight.Shown)
        WriteAnchorHeight(pen, s, VerticalChainRight(double(frame.Right) + pen.Cm(20), 15), plan.FurtherRight, false);
}

}  // namespace

void WriteMainAnchorChain(DxfDimensionPen& pen, const DesignState& s, const AnchorChainPlan& plan,
                          const DxfDimensionFrame& frame)
{
    MainAnchorChain(pen, s, plan.Main, frame);
}

void WriteMainAnchorHeights(DxfDimensionPen& pen, const DesignState& s, const AnchorChainPlan& plan,
                            const DxfDimensionFrame& frame)
{
    // Slot 1 keeps its text centred; slot 2's moves past the anchor when tight.
    for (const AnchorHeight& h : plan.MainHeights)
        if (h.Shown)
            WriteAnchorHeight(pen, s,
                              h.Right ? VerticalChainRight(double(frame.Right) + pen.Cm(45), 15)
                                      : VerticalChainLeft(double(frame.Left) - pen.Cm(45)),
                              h, h.Slot == 2);
}

void WriteFurtherAnchorChains(DxfDimensionPen& pen, const DesignState& s, const AnchorChainPlan& plan,
                              const DxfDimensionFrame& frame)
{
    if (plan.Further && !plan.FurtherChain.Points.empty())
        FurtherAnchorChains(pen, s, plan, frame);
}

DxfChainOffsets WriteAnchorChains(DxfDimensionPen& pen, const DesignState& s, const AnchorChainPlan& plan,
                                  const DxfDimensionFrame& frame)
{
    WriteMainAnchorChain(pen, s, plan, frame);
    WriteMainAnchorHeights(pen, s, plan, frame);
    // Without further anchors the places 63 below and 70 left are unused and go to the outline
    // chains; otherwise those move out to 84 and 95.
    if (!plan.Further)
        return {63, 70};
    WriteFurtherAnchorChains(pen, s, plan, frame);
    return {84, 95};
}
