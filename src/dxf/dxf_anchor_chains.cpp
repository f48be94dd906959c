#include "dxf/dxf_anchor_chains.h"

#include "design/anchor_slot.h"
#include "dxf/dxf_units.h"
#include "model/design_state.h"

#include <cmath>

namespace {

float Length(const DesignState& s, float cm)
{
    return DxfLength(s.Input, cm);
}

ChainAnchorPoint AnchorPoint(const DesignState& s, int slot)
{
    const auto& xy = s.View.AnchorSlotXY[size_t(OverlayIndex(slot))];
    return {slot, Length(s, xy[0]), Length(s, xy[1])};
}

// Anchors at one point of slot 1 or 2 along the chain: 2 for a pair.
int PairCount(const DesignState& s, int slot)
{
    switch (s.Input.AnchorSystem) {
    case AnchorSystemCode::Krt: return KrtDoublePoint(s.Results, slot) ? 2 : 1;
    case AnchorSystemCode::BqWy: return int(std::lround(s.Results.AnchorGroupSize[size_t(slot)]));
    default: return 1;
    }
}

// Half the spacing of the two anchors of a pair.
float HalfPairSpacing(const DesignState& s)
{
    switch (s.Input.AnchorSystem) {
    case AnchorSystemCode::Krt: return Length(s, s.Input.KrtSpacing) / 2;
    case AnchorSystemCode::BqWy: return Length(s, s.Input.AnchorPairSpacing) / 2;
    default: return 0;
    }
}

// What a slot's pair takes off the clear distance between two points.
float ClearDistanceShare(const DesignState& s, int slot, float half)
{
    return DoublePoint(s, slot) ? half : 0;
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
void MainAnchorChain(DxfDimensionPen& pen, const DesignState& s, const DxfDimensionFrame& frame)
{
    const ChainAnchorPoint a1 = AnchorPoint(s, 1);
    const ChainAnchorPoint a2 = AnchorPoint(s, 2);
    const bool slot2Left = a1.X > a2.X;  // equal x: slot 1 is the left one
    const ChainAnchorPoint& l = slot2Left ? a2 : a1;
    const ChainAnchorPoint& r = slot2Left ? a1 : a2;
    const float h = HalfPairSpacing(s);
    const float total = Length(s, s.Derived.TotalLength);
    const double t = pen.TickLength();
    const DxfChainLine chain = HorizontalChainBelow(double(frame.Bottom) - pen.Cm(42));
    const float xl = l.X;
    const float xr = r.X;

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
    if (PairCount(s, l.Slot) == 2) {
        first(xl - h, xl - h);
        pen.Tick(chain, xl + h);
        pen.Marker(chain, xl + h);
        spacing(xl);
    } else {
        first(xl, xl);
    }

    if (xr - xl > 0) {
        pen.DimensionLine(chain, xl, xr);
        const float clear = xr - xl - ClearDistanceShare(s, 1, h) - ClearDistanceShare(s, 2, h);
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
    if (PairCount(s, r.Slot) == 2) {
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
void WriteMainAnchorHeight(DxfDimensionPen& pen, const DesignState& s, const DxfDimensionFrame& frame, int slot,
                           bool right)
{
    const ChainAnchorPoint a = AnchorPoint(s, slot);
    const DxfChainLine chain =
        right ? VerticalChainRight(double(frame.Right) + pen.Cm(45), 15) : VerticalChainLeft(double(frame.Left) - pen.Cm(45));
    const float yb = right ? Length(s, s.Derived.PanelPointY[4]) : 0.0f;
    const float ya = a.Y;
    const double t = pen.TickLength();
    pen.Tick(chain, yb);
    pen.Tick(chain, ya);
    pen.DimensionLine(chain, yb - t, ya + t);
    pen.Marker(chain, yb);
    pen.Marker(chain, ya);
    const DxfDimensionValue v = pen.Measure(right ? ya - yb : ya);
    // Slot 1 stays centred; slot 2's text moves past the anchor when tight.
    if (slot == 2 && !DxfDimensionPen::Fits(v))
        pen.ValueText(chain, v, ya + float(pen.Cm(5)));
    else
        pen.CentredText(chain, v, yb + (ya - yb) / 2);
}

// Half spacing of a vertical pair at slot 3 or 4 of a turned panel.
float VerticalHalfPair(const DesignState& s, int slot)
{
    return Length(s, VerticalPairHalfSpacing(s, slot));
}

// A height of a further anchor from `yb` to `y - half`, then the pair's
// spacing up to `y + half` where there is a vertical pair.
void WriteFurtherHeight(DxfDimensionPen& pen, const DxfChainLine& chain, float yb, float y, float half)
{
    const double t = pen.TickLength();
    const float low = y - half;
    pen.Tick(chain, yb);
    pen.Tick(chain, low);
    pen.DimensionLine(chain, yb - t, low + t);
    pen.Marker(chain, yb);
    pen.Marker(chain, low);
    pen.CentredText(chain, pen.Measure(y - yb - half), yb + (low - yb) / 2);
    if (!(half > 0))
        return;
    const float high = y + half;
    pen.Tick(chain, high);
    pen.DimensionLine(chain, low - t, high + t);
    pen.Marker(chain, high);
    pen.CentredText(chain, pen.Measure(2 * half), y);
}

void FurtherAnchorChains(DxfDimensionPen& pen, const DesignState& s, const DxfDimensionFrame& frame,
                         const FurtherAnchorChoice& c)
{
    const float total = Length(s, s.Derived.TotalLength);
    const double t = pen.TickLength();
    const DxfChainLine chain = HorizontalChainBelow(double(frame.Bottom) - pen.Cm(63));

    pen.Tick(chain, 0);
    pen.Tick(chain, c.XLow);
    pen.DimensionLine(chain, -t, c.XLow);
    pen.Marker(chain, 0);
    pen.Marker(chain, c.XLow);
    DxfDimensionValue v = pen.Measure(c.XLow);
    if (DxfDimensionPen::Fits(v))
        pen.CentredText(chain, v, c.XLow / 2);
    else
        pen.ValueText(chain, v, -v.Width - pen.Cm(3));

    if (c.XHigh - c.XLow > 0) {
        pen.DimensionLine(chain, c.XLow, c.XHigh);
        pen.CentredText(chain, pen.Measure(c.XHigh - c.XLow), c.XLow + (c.XHigh - c.XLow) / 2);
    }

    pen.Tick(chain, c.XHigh);
    pen.Tick(chain, total);
    pen.DimensionLine(chain, c.XHigh, total + t);
    pen.Marker(chain, c.XHigh);
    pen.Marker(chain, total);
    v = pen.Measure(total - c.XHigh);
    if (DxfDimensionPen::Fits(v))
        pen.CentredText(chain, v, total - (total - c.XHigh) / 2);
    else
        pen.ValueText(chain, v, total + float(pen.Cm(3)));

    if (c.Left.Slot != 0)
        WriteFurtherHeight(pen, VerticalChainLeft(double(frame.Left) - pen.Cm(70)), 0, c.Left.Y, c.HalfPairLeft);
    if (c.Right.Slot != 0)
        WriteFurtherHeight(pen, VerticalChainRight(double(frame.Right) + pen.Cm(20), 15), Length(s, s.Derived.PanelPointY[4]),
                           c.Right.Y, c.HalfPairRight);
}

}  // namespace

FurtherAnchorChoice ChooseFurtherAnchors(const DesignState& s)
{
    FurtherAnchorChoice c;
    const PositionInput& in = s.Input;
    const bool wyWy = in.AnchorArrangement == ArrangementCode::WyWy;
    const bool added = in.AddedAnchorActive == 1;
    if (!wyWy && !added)
        return c;

    // One anchor: its side is that of the facing layer's centroid.
    auto single = [&](FurtherAnchorCase kind, int slot) {
        c.Case = kind;
        const ChainAnchorPoint a = AnchorPoint(s, slot);
        c.XLow = c.XHigh = a.X;
        const bool right = a.X > Length(s, s.Results.FacingLayerCentroid[0]);
        (right ? c.Right : c.Left) = a;
    };
    // Two anchors: the one further left on the left; equal x puts slot 3 there.
    auto pair = [&](FurtherAnchorCase kind, int other) {
        c.Case = kind;
        const ChainAnchorPoint a3 = AnchorPoint(s, 3);
        const ChainAnchorPoint b = AnchorPoint(s, other);
        const bool swap = a3.X > b.X;
        c.Left = swap ? b : a3;
        c.Right = swap ? a3 : b;
        c.XLow = c.Left.X;
        c.XHigh = c.Right.X;
    };

    if (!wyWy) {
        single(FurtherAnchorCase::A, kAddedAnchorSlot);
    } else if (in.FourthAnchorActive == 1) {
        pair(FurtherAnchorCase::D, 4);
        // Each side takes the pair data of its fixed slot, wherever that lies.
        c.HalfPairLeft = VerticalHalfPair(s, 3);
        c.HalfPairRight = VerticalHalfPair(s, 4);
    } else if (added) {
        pair(FurtherAnchorCase::B, kAddedAnchorSlot);
    } else {
        single(FurtherAnchorCase::C, 3);
    }
    return c;
}

void WriteMainAnchorChain(DxfDimensionPen& pen, const DesignState& s, const DxfDimensionFrame& frame)
{
    MainAnchorChain(pen, s, frame);
}

void WriteMainAnchorHeights(DxfDimensionPen& pen, const DesignState& s, const DxfDimensionFrame& frame)
{
    // The right one of slots 1 and 2 is measured on the right side; at equal
    // x slot 1 goes left and slot 2 right.
    const float x1 = s.View.AnchorSlotXY[size_t(OverlayIndex(1))][0];
    const float x2 = s.View.AnchorSlotXY[size_t(OverlayIndex(2))][0];
    WriteMainAnchorHeight(pen, s, frame, 1, x1 > x2);
    WriteMainAnchorHeight(pen, s, frame, 2, x2 >= x1);
}

void WriteFurtherAnchorChains(DxfDimensionPen& pen, const DesignState& s, const DxfDimensionFrame& frame,
                              const FurtherAnchorChoice& choice)
{
    if (choice.Case != FurtherAnchorCase::None)
        FurtherAnchorChains(pen, s, frame, choice);
}

DxfChainOffsets WriteAnchorChains(DxfDimensionPen& pen, const DesignState& s, const DxfDimensionFrame& frame)
{
    WriteMainAnchorChain(pen, s, frame);
    WriteMainAnchorHeights(pen, s, frame);
    const FurtherAnchorChoice further = ChooseFurtherAnchors(s);
    if (further.Case == FurtherAnchorCase::None)
        return {63, 70};
    WriteFurtherAnchorChains(pen, s, frame, further);
    return {84, 95};
}
