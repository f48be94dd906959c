#include "view/anchor_dimensions.h"

#include "base/number_format.h"
#include "base/truncate.h"
#include "drawing/chain_labels.h"
#include "input/sketch_pens.h"
#include "model/design_state.h"
#include "model/length_units.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int kMarkerFill = 0xFFFFFF;  // the picture is white
constexpr int kSlack = 4;              // a text fits when its width + 4 is less than its segment

// Where a text goes when it does not fit its segment.
enum class Tight { StayCentred, OutsideLeft, OutsideRight, Above, Below };

class ChainLayout {
public:
    ChainLayout(const DesignState& s, const PanelTransform& t, const DimensionStyle& style, AnchorChainDrawing& out)
        : s_(s), t_(t), style_(style), out_(out)
    {
        const float total = s.Derived.TotalLength;
        left_ = t.FacingOriginX;
        right_ = X(total);
        outerLeft_ = std::min(t.FacingOriginX, t.BearingOriginX);
        outerRight_ = std::max(right_, t.BearingOriginX + s.Input.PanelLength * t.ScaleX);
        tick_ = float(style.TickLength);
    }

    float X(float x) const { return t_.FacingOriginX + x * t_.ScaleX; }
    float Y(float y) const { return t_.FacingOriginY - y * t_.ScaleY; }

    // Slots 1 and 2, the left one first.
    void OuterChain(const AnchorChain& chain);
    void InnerChain(const AnchorChain& chain);
    // One height chain beside the panel, `distance` px from the drawing.
    void HeightChain(const AnchorHeight& h, float distance, Tight tight);

private:
    QString Value(float cm) const
    {
        const int digits = std::max(0, s_.Input.DisplayDigits - 1);
        return FormatFixed(ToDisplay(s_.Input, cm), s_.Input.DisplayPrecision, digits).trimmed();
    }
    QSize Measure(const QString& text, bool smaller = false) const
    {
        return PanelTextSize(text, smaller ? SmallerDimensionFont(style_.Font) : style_.Font);
    }

    void Line(float x1, float y1, float x2, float y2)
    {
        out_.Lines.emplace_back(PixelPoint(x1, y1), PixelPoint(x2, y2));
    }
    void Marker(float x, float y) { out_.Markers.push_back(PixelPoint(x, y)); }
    // The tick of a horizontal chain: 10 px towards the panel, 5 px away.
    void Tick(float x, float yc) { Line(x, yc - 10, x, yc + 5); }
    // The extension stroke of a vertical chain: 10 px on the drawing's side.
    void Stroke(float fc, bool rightSide, float y)
    {
        const float towards = rightSide ? -1.0f : 1.0f;
        Line(fc + towards * 10, y, fc - towards * 5, y);
    }
    void TickAndMarker(float x, float yc)
    {
        Tick(x, yc);
        Marker(x, yc);
    }

    // A horizontal text of the segment from a to b at the chain height yc.
    // A text that stays centred (no room past the segment's ends) is
    // written smaller where it does not fit.
    void HorizontalText(float cm, float a, float b, float yc, Tight tight, float segment = -1)
    {
        const QString text = Value(cm);
        const bool smaller = tight == Tight::StayCentred && !Fits(text, segment < 0 ? b - a : segment);
        const QSize size = Measure(text, smaller);
        const float w = float(size.width());
        const float h = float(size.height());
        float x = (a + b) / 2 - w / 2;
        if (tight != Tight::StayCentred && !Fits(text, b - a))
            x = tight == Tight::OutsideLeft ? left_ - w - 3 : right_ + 3;
        out_.Texts.push_back({PixelPoint(x, yc - h), text, 0, smaller});
    }
    // An upward text left of the chain line fc, for the segment from the
    // upper end `upper` to the lower end `lower`.
    void VerticalText(float cm, float fc, float upper, float lower, Tight tight)
    {
        const QString text = Value(cm);
        const bool smaller = tight == Tight::StayCentred && !Fits(text, lower - upper);
        const QSize size = Measure(text, smaller);
        const float w = float(size.width());
        const float h = float(size.height());
        float y = (upper + lower) / 2 + w / 2;
        if (tight != Tight::StayCentred && !Fits(text, lower - upper))
            y = tight == Tight::Above ? upper - 3 : lower + w + 3;
        out_.Texts.push_back({PixelPoint(fc - h - 2, y), text, 90, smaller});
    }
    bool Fits(const QString& text, float segment) const
    {
        return ChainLabelFits(Measure(text).width(), segment, kSlack);
    }

    const DesignState& s_;
    const PanelTransform& t_;
    const DimensionStyle& style_;
    AnchorChainDrawing& out_;
    float left_ = 0;       // the facing layer's left edge
    float right_ = 0;      // and its right edge
    float outerLeft_ = 0;  // the outermost pixels of both layers
    float outerRight_ = 0;
    float tick_ = 0;
};

void ChainLayout::OuterChain(const AnchorChain& c)
{
    // The view's options keep both points on the chain.
    if (c.Points.size() != 2)
        return;
    const ChainStop& l = c.Points[0];
    const ChainStop& r = c.Points[1];
    auto value = c.Values.begin();
    const float yc = t_.DimBaseY + 42;
    const float xl = X(l.At);
    const float xr = X(r.At);
    const float nl = l.Half * t_.ScaleX;
    const float nr = r.Half * t_.ScaleX;

    Tick(left_, yc);
    Line(left_ - tick_, yc, xl, yc);
    Marker(left_, yc);
    if (!l.Pair) {
        TickAndMarker(xl, yc);
        HorizontalText(*value++, left_, xl, yc, Tight::OutsideLeft);
    } else {
        TickAndMarker(xl - nl, yc);
        TickAndMarker(xl + nl, yc);
        HorizontalText(*value++, left_, xl - nl, yc, Tight::OutsideLeft);
        HorizontalText(*value++, xl, xl, yc, Tight::StayCentred, 2 * nl);
    }

    const float between = *value++;
    if (r.At - l.At > 0) {
        Line(xl, yc, xr, yc);
        HorizontalText(between, xl, xr, yc, Tight::StayCentred, (xr - xl) - (l.Half + r.Half) * t_.ScaleX);
    }

    Tick(right_, yc);
    Line(xr, yc, right_ + tick_, yc);
    Marker(right_, yc);
    if (!r.Pair) {
        TickAndMarker(xr, yc);
        HorizontalText(*value, xr, right_, yc, Tight::OutsideRight);
    } else {
        TickAndMarker(xr - nr, yc);
        TickAndMarker(xr + nr, yc);
        HorizontalText(*value++, xr, xr, yc, Tight::StayCentred, 2 * nr);
        HorizontalText(*value, xr + nr, right_, yc, Tight::OutsideRight);
    }
}

void ChainLayout::InnerChain(const AnchorChain& c)
{
    const float yc = t_.DimBaseY + 24;
    const float xl = X(c.Points.front().At);
    const float xr = X(c.Points.back().At);
    Tick(left_, yc);
    Tick(xl, yc);
    Tick(xr, yc);
    Tick(right_, yc);
    Line(left_ - tick_, yc, xl, yc);
    Marker(left_, yc);
    Marker(xl, yc);
    HorizontalText(c.Values.front(), left_, xl, yc, Tight::OutsideLeft);
    if (c.Points.size() == 2) {
        Line(xl, yc, xr, yc);
        HorizontalText(c.Values[1], xl, xr, yc, Tight::StayCentred);
    }
    Line(xr, yc, right_ + tick_, yc);
    Marker(xr, yc);
    Marker(right_, yc);
    HorizontalText(c.Values.back(), xr, right_, yc, Tight::OutsideRight);
}

void ChainLayout::HeightChain(const AnchorHeight& h, float distance, Tight tight)
{
    const bool rightSide = h.Right;
    const float fc = rightSide ? outerRight_ + distance : outerLeft_ - distance;
    const float yb = Y(h.Base);
    const float ya = Y(h.Y - h.Half);  // the (lower) anchor

    Stroke(fc, rightSide, yb);
    Stroke(fc, rightSide, ya);
    Line(fc, yb + tick_, fc, ya - tick_);
    Marker(fc, yb);
    Marker(fc, ya);
    VerticalText(h.Value, fc, ya, yb, tight);
    if (h.PairShown) {
        const float yu = Y(h.Y + h.Half);
        Stroke(fc, rightSide, yu);
        Line(fc, ya, fc, yu - tick_);
        Marker(fc, yu);
        VerticalText(h.PairValue, fc, yu, ya, Tight::StayCentred);
    }
}

}  // namespace

AnchorChainDrawing LayOutAnchorDimensionChains(const DesignState& s, const AnchorChainPlan& plan,
                                               const PanelTransform& t, const DimensionStyle& style)
{
    AnchorChainDrawing out;
    ChainLayout chains(s, t, style, out);
    chains.OuterChain(plan.Main);
    for (const AnchorHeight& h : plan.MainHeights)
        if (h.Shown)
            chains.HeightChain(h, 45, Tight::Above);
    if (!plan.Further || plan.FurtherChain.Points.empty())
        return out;
    chains.InnerChain(plan.FurtherChain);
    // The text of a tight left height moves above the anchor, of a right one below the edge.
    if (plan.FurtherLeft.Shown)
        chains.HeightChain(plan.FurtherLeft, 25, Tight::Above);
    if (plan.FurtherRight.Shown)
        chains.HeightChain(plan.FurtherRight, 25, Tight::Below);
    return out;
}

void DrawAnchorDimensionChains(QPainter& painter, const DesignState& s, const AnchorChainPlan& plan,
                               const PanelTransform& t, const DimensionStyle& style)
{
    const AnchorChainDrawing chains = LayOutAnchorDimensionChains(s, plan, t, style);
    {
        SketchCanvas canvas(painter);
        canvas.SetPen(style.Colour, 1);
        for (const QLine& line : chains.Lines)
            canvas.Line(line.p1(), line.p2());
        // Lines of a one-pixel pen run through pixel centres; so must the circles.
        for (const QPoint& m : chains.Markers)
            canvas.Circle(QPointF(m.x() + 0.5, m.y() + 0.5), style.MarkerRadius, kMarkerFill);
    }
    const QFont smaller = SmallerDimensionFont(style.Font);
    for (const ChainText& text : chains.Texts)
        PanelText(painter, text.At, text.Text, text.Smaller ? smaller : style.Font, style.Colour, text.Angle);
}
