#include "view/panel_dimensions.h"

#include "base/truncate.h"
#include "drawing/chain_labels.h"
#include "drawing/drawing_plan.h"
#include "input/sketch_pens.h"
#include "model/design_state.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The picture is white; the end markers hide the line crossing inside them.
constexpr int kMarkerFill = 0xFFFFFF;
constexpr int kSlack = 4;
constexpr int kFirstPinColumnSlack = 2;
// Between two pins a text fits with 4 px to spare on each side, clear of
// the ticks.
constexpr int kRunSlack = 8;
// What a segment without a text counts as for the texts beside it.
constexpr double kRoomWithoutText = 1e9;

// Where a text goes when it does not fit between the segment's ends.
enum class Tight { StayCentred, Right, Left, Above, Below, PinColumnBelow };

void Marker(SketchCanvas& canvas, const DimensionStyle& style, float x, float y)
{
    // Lines of a one-pixel pen run through pixel centres; so must the circle.
    const QPoint p = PixelPoint(x, y);
    canvas.Circle(QPointF(p.x() + 0.5, p.y() + 0.5), style.MarkerRadius, kMarkerFill);
}

// Pin spacings show no text when they are zero or negative.
QString PositiveLength(const UnitSettings& units, float cm)
{
    return cm > 0 ? PanelLength(units, cm) : QString();
}

// A text centred on a segment between two pins (StayCentred) takes its
// fit: smaller, or smaller across the line.
void HorizontalText(QPainter& painter, const DimensionStyle& style, float x1, float x2, float y, const QString& text,
                    Tight tight, ChainLabelFit fit = ChainLabelFit::Centred)
{
    if (text.isEmpty())
        return;
    const QFont font = fit == ChainLabelFit::Centred ? style.Font : SmallerDimensionFont(style.Font);
    const QSize size = PanelTextSize(text, font);
    const float w = float(size.width());
    const float h = float(size.height());
    QPoint at = PixelPoint((x1 + x2) / 2 - w / 2, fit == ChainLabelFit::SmallerFarSide ? y + 3 : y - h);
    if (tight != Tight::StayCentred && !DimensionTextFits(size.width(), std::fabs(x2 - x1), kSlack))
        at = tight == Tight::Left ? PixelPoint(x1 - w - 3, y - h) : PixelPoint(x2 + 3, y - h);
    PanelText(painter, at, text, font, style.Colour, 0);
}

// Turned texts run upwards from their point and lie left of the line (a
// text across the line: right of it).
void VerticalText(QPainter& painter, const DimensionStyle& style, float y1, float y2, float x, const QString& text,
                  Tight tight, ChainLabelFit fit = ChainLabelFit::Centred)
{
    if (text.isEmpty())
        return;
    const QFont font = fit == ChainLabelFit::Centred ? style.Font : SmallerDimensionFont(style.Font);
    const QSize size = PanelTextSize(text, font);
    const float w = float(size.width());
    const float h = float(size.height());
    QPoint at = PixelPoint(fit == ChainLabelFit::SmallerFarSide ? x + 3 : x - h - 3, (y1 + y2) / 2 + w / 2);
    const int slack = tight == Tight::PinColumnBelow ? kFirstPinColumnSlack : kSlack;
    if (tight != Tight::StayCentred && !DimensionTextFits(size.width(), std::fabs(y2 - y1), slack)) {
        if (tight == Tight::Above)
            at = PixelPoint(x - h, y1 - 3);
        else if (tight == Tight::Below)
            at = PixelPoint(x - h, y2 + w + 3);
        else
            at = PixelPoint(x - h - 3, y2 + w + 3);
    }
    PanelText(painter, at, text, font, style.Colour, 90);
}

void HorizontalDimension(QPainter& painter, const DimensionStyle& style, int side, float x1, float x2, float y,
                         const QString& text, Tight tight, ChainLabelFit fit = ChainLabelFit::Centred)
{
    DrawHorizontalDimensionLine(painter, style, side, x2, y, x1);
    HorizontalText(painter, style, x1, x2, y, text, tight, fit);
}

void VerticalDimension(QPainter& painter, const DimensionStyle& style, int side, float y1, float y2, float x,
                       const QString& text, Tight tight, ChainLabelFit fit = ChainLabelFit::Centred)
{
    DrawVerticalDimensionLine(painter, style, side, y1, y2, x);
    VerticalText(painter, style, y1, y2, x, text, tight, fit);
}

// The fits of the labels of segments end to end: `values` their values,
// `px` their ends in pixels along the chain.
std::vector<ChainLabelFit> PinRunFits(const DesignState& state, const std::vector<float>& values,
                                      const std::vector<float>& px, const QFont& font)
{
    std::vector<double> lengths, smaller, segments;
    const QFont small = SmallerDimensionFont(font);
    for (size_t i = 0; i < values.size() && i + 1 < px.size(); ++i) {
        const QString text = PositiveLength(state.Input, values[i]);
        lengths.push_back(text.isEmpty() ? 0 : PanelTextSize(text, font).width());
        smaller.push_back(text.isEmpty() ? 0 : PanelTextSize(text, small).width());
        // A segment without a text leaves room for its neighbours.
        segments.push_back(text.isEmpty() ? kRoomWithoutText : std::fabs(double(px[i + 1] - px[i])));
    }
    return FitRunLabels(lengths, smaller, segments, kRunSlack);
}

// A text that does not fit goes below a bottom step and above a step
// to the top on the right chain; every other side dimension keeps its text
// centred.
Tight TightOf(const OutlineDimension& d)
{
    if (d.Down)
        return Tight::Below;
    if (d.Piece && d.Side == OutlineSide::Right)
        return Tight::Above;
    return Tight::StayCentred;
}

}  // namespace

void DrawHorizontalDimensionLine(QPainter& painter, const DimensionStyle& style, int side, float x2, float y, float x1)
{
    // The long tick arm points towards the panel.
    const float up = side == 1 ? 10.0f : 5.0f;
    const float down = side == 1 ? 5.0f : 10.0f;
    SketchCanvas canvas(painter);
    canvas.SetPen(style.Colour, 1);
    canvas.Line(PixelPoint(x1, y - up), PixelPoint(x1, y + down));
    canvas.Line(PixelPoint(x2, y - up), PixelPoint(x2, y + down));
    const float tick = float(style.TickLength);
    canvas.Line(PixelPoint(x1 - tick, y), PixelPoint(x2 + tick, y));
    Marker(canvas, style, x1, y);
    Marker(canvas, style, x2, y);
}

void DrawVerticalDimensionLine(QPainter& painter, const DimensionStyle& style, int side, float y1, float y2, float x)
{
    const float left = side == 1 ? 5.0f : 10.0f;
    const float right = side == 1 ? 10.0f : 5.0f;
    SketchCanvas canvas(painter);
    canvas.SetPen(style.Colour, 1);
    canvas.Line(PixelPoint(x - left, y2), PixelPoint(x + right, y2));
    canvas.Line(PixelPoint(x - left, y1), PixelPoint(x + right, y1));
    const float tick = float(style.TickLength);
    canvas.Line(PixelPoint(x, y2 + tick), PixelPoint(x, y1 - tick));
    Marker(canvas, style, x, y2);
    Marker(canvas, style, x, y1);
}

bool DimensionTextFits(int textWidth, float segmentLengthPx, int slack)
{
    return ChainLabelFits(textWidth, segmentLengthPx, slack);
}

QFont SmallerDimensionFont(const QFont& font)
{
    QFont smaller = font;
    if (font.pixelSize() > 0)
        smaller.setPixelSize(std::max(1, (font.pixelSize() * 3 + 2) / 4));
    else
        smaller.setPointSizeF(font.pointSizeF() * 0.75);
    return smaller;
}

void DrawPanelDimensionChains(QPainter& painter, const DesignState& state, const OutlineChainPlan& plan,
                              const PanelTransform& transform, const DimensionStyle& style)
{
    const PositionInput& in = state.Input;
    const PanelTransform& t = transform;
    const auto px = [&](float x) { return t.FacingOriginX + x * t.ScaleX; };
    const auto py = [&](float y) { return t.FacingOriginY - y * t.ScaleY; };

    // The side chains stand 100 px left of and 70 px right of the wider of
    // the two layers; the length 90 px below the drawing's lowest line, the
    // ridge position 5 px above its level.
    const float xl = std::min(t.FacingOriginX, t.BearingOriginX) - 100;
    const float facingRight = t.FacingOriginX + state.Derived.TotalLength * t.ScaleX;
    const float xr = std::max(facingRight, t.BearingOriginX + in.PanelLength * t.ScaleX) + 70;
    for (const OutlineDimension& d : plan.Dimensions) {
        const QString text = PanelLength(in, d.Value);
        switch (d.Side) {
        case OutlineSide::Below:
            HorizontalDimension(painter, style, 1, px(d.Low()), px(d.High()), t.DimBaseY + 90, text, Tight::Right);
            break;
        case OutlineSide::Above:
            HorizontalDimension(painter, style, 0, px(d.Low()), px(d.High()), py(plan.TopLevel) - 5, text,
                                Tight::Right);
            break;
        case OutlineSide::Left:
        case OutlineSide::Right: {
            // Left of the panel the long tick arm points right (side 1).
            const bool left = d.Side == OutlineSide::Left;
            VerticalDimension(painter, style, left ? 1 : 0, py(d.High()), py(d.Low()), left ? xl : xr, text,
                              TightOf(d));
            break;
        }
        }
    }
}

void DrawPinGridDimensions(QPainter& painter, const DesignState& state, const PinGridChainPlan& plan,
                           const PanelTransform& transform, const DimensionStyle& style)
{
    if (plan.Across.empty() || plan.Up.empty())
        return;
    const PositionInput& in = state.Input;
    const PanelTransform& t = transform;
    const auto px = [&](float x) { return t.FacingOriginX + x * t.ScaleX; };
    const auto py = [&](float y) { return t.FacingOriginY - y * t.ScaleY; };

    // The first pin row, 20 px above the overall length, on to the far edge.
    const float yRow = t.DimBaseY + 70;
    std::vector<float> row = plan.Across;
    row.push_back(plan.AcrossEnd);
    const std::vector<float>& rowValues = plan.AcrossValues;
    HorizontalDimension(painter, style, 1, px(0), px(row.front()), yRow, PositiveLength(in, rowValues.front()),
                        Tight::Left);
    std::vector<float> rowPx;
    for (const float x : row)
        rowPx.push_back(px(x));
    // The spacings between the pins; the last segment runs to the edge.
    const std::vector<float> between(rowValues.begin() + 1, rowValues.end() - 1);
    const std::vector<ChainLabelFit> rowFits = PinRunFits(state, between, rowPx, style.Font);
    for (size_t j = 1; j + 1 < row.size(); ++j)
        HorizontalDimension(painter, style, 1, rowPx[j - 1], rowPx[j], yRow, PositiveLength(in, rowValues[j]),
                            Tight::StayCentred, rowFits[j - 1]);
    HorizontalDimension(painter, style, 1, rowPx[row.size() - 2], rowPx.back(), yRow,
                        PositiveLength(in, rowValues.back()), Tight::Right);

    // The first pin column, 30 px right of the left panel chain.
    const float xColumn = std::min(t.FacingOriginX, t.BearingOriginX) - 70;
    const std::vector<float>& column = plan.Up;
    VerticalDimension(painter, style, 1, py(column.front()), py(0), xColumn, PositiveLength(in, plan.UpValues.front()),
                      Tight::PinColumnBelow);
    // The spacings up the column and the last one to the panel's top: above
    // the top the result strip and its notes leave no room, so that text
    // too stays on its segment.
    std::vector<float> up = column;
    up.push_back(plan.UpEnd);
    std::vector<float> upPx;
    for (const float y : up)
        upPx.push_back(py(y));
    const std::vector<float> upValues(plan.UpValues.begin() + 1, plan.UpValues.end());
    const std::vector<ChainLabelFit> upFits = PinRunFits(state, upValues, upPx, style.Font);
    for (size_t i = 1; i < up.size(); ++i)
        VerticalDimension(painter, style, 1, upPx[i], upPx[i - 1], xColumn, PositiveLength(in, upValues[i - 1]),
                          Tight::StayCentred, upFits[i - 1]);
}
