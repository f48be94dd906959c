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
    ChainLayout(const DesignState& s, const AnchorChainPlan& plan, const PanelTransform& t, const DimensionStyle& style,
                AnchorChainDrawing& out)
        : s_(s), t_(t), style_(style), out_(out)
    {
        const float total = s.Derived.TotalLength;
        left_ = t.FacingOriginX;
        right_ = X(total);
        outerLeft_ = std::min(t.FacingOriginX, t.BearingOriginX);
        outerRight_ = std::max(right_, t.BearingOriginX + s.Input.PanelLength * t.ScaleX);
        spacing_ = plan.PairSpacing;
        tick_ = float(style.TickLength);
    }

    float X(float x) const { return t_.FacingOriginX + x * t_.ScaleX; }
    float Y(float y) const { return t_.FacingOriginY - y * t_.ScaleY; }

    // Slots 1 and 2, the left one first.
    void OuterChain(const PlannedAnchor& l, const PlannedAnchor& r);
    void InnerChain(float xLeft, float xRight);
    // One height chain beside the panel, `distance` px from the drawing.
    void HeightChain(const PlannedHeight& h, float distance, Tight tight);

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
    float spacing_ = 0;  // of the anchors of a double point, cm
    float tick_ = 0;
};

void ChainLayout::OuterChain(const PlannedAnchor& l, const PlannedAnchor& r)
{
    const float yc = t_.DimBaseY + 42;
    const float xl = X(l.X);
    const float xr = X(r.X);
    const float half = spacing_ / 2;
    const float n = half * t_.ScaleX;
    const float total = s_.Derived.TotalLength;

    Tick(left_, yc);
    Line(left_ - tick_, yc, xl, yc);
    Marker(left_, yc);
    if (!l.Pair) {
        TickAndMarker(xl, yc);
        HorizontalText(l.X, left_, xl, yc, Tight::OutsideLeft);
    } else {
        TickAndMarker(xl - n, yc);
        TickAndMarker(xl + n, yc);
        HorizontalText(l.X - half, left_, xl - n, yc, Tight::OutsideLeft);
        HorizontalText(spacing_, xl, xl, yc, Tight::StayCentred, 2 * n);
    }

    if (r.X - l.X > 0) {
        // The clear distance between the inner anchors of the two points.
        const float inner = (l.Pair ? half : 0) + (r.Pair ? half : 0);
        Line(xl, yc, xr, yc);
        HorizontalText(r.X - l.X - inner, xl, xr, yc, Tight::StayCentred, (xr - xl) - inner * t_.ScaleX);
    }

    Tick(right_, yc);
    Line(xr, yc, right_ + tick_, yc);
    Marker(right_, yc);
    if (!r.Pair) {
        TickAndMarker(xr, yc);
        HorizontalText(total - r.X, xr, right_, yc, Tight::OutsideRight);
    } else {
        TickAndMarker(xr - n, yc);
        TickAndMarker(xr + n, yc);
        HorizontalText(spacing_, xr, xr, yc, Tight::StayCentred, 2 * n);
        HorizontalText(total - r.X - half, xr + n, right_, yc, Tight::OutsideRight);
    }
}

void ChainLayout::InnerChain(float xLeft, float xRight)
{
    const float yc = t_.DimBaseY + 24;
    const float xl = X(xLeft);
    const float xr = X(xRight);
    Tick(left_, yc);
    Tick(xl, yc);
    Tick(xr, yc);
    Tick(right_, yc);
    Line(left_ - tick_, yc, xl, yc);
    Marker(left_, yc);
    Marker(xl, yc);
    HorizontalText(xLeft, left_, xl, yc, Tight::OutsideLeft);
    if (xRight - xLeft > 0) {
        Line(xl, yc, xr, yc);
        HorizontalText(xRight - xLeft, xl, xr, yc, Tight::StayCentred);
    }
    Line(xr, yc, right_ + tick_, yc);
    Marker(xr, yc);
    Marker(right_, yc);
    HorizontalText(s_.Derived.TotalLength - xRight, xr, right_, yc, Tight::OutsideRight);
}

void ChainLayout::HeightChain(const PlannedHeight& h, float distance, Tight tight)
{
    const PlannedAnchor& a = h.Anchor;
    const bool rightSide = h.Right;
    // The right side measures from the facing layer's lower right corner.
    const auto& corner = s_.Derived.PanelPointY;
    const float step = corner[0] - corner[4];
    const float fc = rightSide ? outerRight_ + distance : outerLeft_ - distance;
    const float yb = rightSide ? t_.FacingOriginY + t_.ScaleY * step : t_.FacingOriginY;
    const float v = rightSide ? a.Y + step : a.Y;
    const float d = h.Half;
    const float ya = Y(a.Y - d);  // the (lower) anchor

    Stroke(fc, rightSide, yb);
    Stroke(fc, rightSide, ya);
    Line(fc, yb + tick_, fc, ya - tick_);
    Marker(fc, yb);
    Marker(fc, ya);
    VerticalText(v - d, fc, ya, yb, tight);
    if (h.PairShown) {
        const float yu = Y(a.Y + d);
        Stroke(fc, rightSide, yu);
        Line(fc, ya, fc, yu - tick_);
        Marker(fc, yu);
        VerticalText(2 * d, fc, yu, ya, Tight::StayCentred);
    }
}

}  // namespace

AnchorChainDrawing LayOutAnchorDimensionChains(const DesignState& s, const AnchorChainPlan& plan,
                                               const PanelTransform& t, const DimensionStyle& style)
{
    AnchorChainDrawing out;
    ChainLayout chains(s, plan, t, style, out);
    chains.OuterChain(plan.MainLeft, plan.MainRight);
    for (const PlannedHeight& h : plan.MainHeights)
        chains.HeightChain(h, 45, Tight::Above);
    if (!plan.Further)
        return out;
    chains.InnerChain(plan.FurtherStops.front(), plan.FurtherStops.back());
    // The text of a tight left height moves above the anchor, of a right one below the edge.
    if (plan.FurtherLeft.Shown)
        chains.HeightChain(plan.FurtherLeft, 25, Tight::Above);
    if (plan.FurtherRight.Shown)
        chains.HeightChain(plan.FurtherRight, 25, Tight::Below);
    return out;
}

AnchorChainPlan ViewAnchorChainPlan(const DesignState& s)
{
    return PlanAnchorChains(s, s.View.AnchorSlotXY, PlanOptionsFor(DrawingOutput::View));
}

AnchorChainDrawing LayOutAnchorDimensionChains(const DesignState& s, const PanelTransform& t,
                                               const DimensionStyle& style)
{
    return LayOutAnchorDimensionChains(s, ViewAnchorChainPlan(s), t, style);
}

void DrawAnchorDimensionChains(QPainter& painter, const DesignState& s, const PanelTransform& t,
                               const DimensionStyle& style)
{
    const AnchorChainDrawing chains = LayOutAnchorDimensionChains(s, t, style);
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
