/*
 * Provides what dimension chains are drawn with: the frame round the panel, chain lines at a given
 * place, and a pen for ticks, markers, lines and texts. A chain line keeps its tick and text
 * offsets in cm, which the pen scales, while its place and the positions along it are in drawing
 * units. A value goes through Measure first, since its width decides where its text can stand.
 */
#include "dxf/dxf_dimensions.h"

#include "base/number_format.h"
#include "dxf/dxf_units.h"
#include "model/design_state.h"

#include <QFontMetricsF>
#include <QGuiApplication>

#include <algorithm>

namespace {

constexpr double kMarkerRadius = 2;
// Pixel metrics of the measuring font are taken at three quarters, as
// points of a 96 dpi screen.
constexpr double kPixelsToUnits = 0.75;

}  // namespace

DxfDimensionFrame ComputeDimensionFrame(const DesignState& state)
{
    const auto& in = state.Input;
    const auto& d = state.Derived;
    auto u = [&](float cm) { return DxfLength(in, cm); };
    DxfDimensionFrame f;
    f.Left = std::min(0.0f, u(in.VsOffsetLeft));
    // A left offset below 0 counts as 0 here: with PanelLength 300, offset -10 gives 300 and
    // offset 10 gives 310, unless TotalLength reaches further.
    f.Right = std::max(u(d.TotalLength), std::max(u(in.VsOffsetLeft), 0.0f) + u(in.PanelLength));
    const float slopeDrop = u(d.TotalLength) * d.EdgeSlopes[1];
    f.Bottom = std::min({0.0f, slopeDrop, u(in.VsOffsetBottomLeft)});
    return f;
}

DxfChainLine HorizontalChainBelow(double y)
{
    // Ticks run from 10 above the line to 5 below it, and the text stands 3 above.
    return {true, y, 10, -5, 3};
}

DxfChainLine VerticalChainLeft(double x)
{
    return {false, x, -5, 10, -5};
}

// Needs a running QGuiApplication; its font decides which texts count as tight.
QSizeF DefaultFontTextMetrics::PixelSize(const QString& text) const
{
    const QFontMetricsF metrics(QGuiApplication::font());
    return {metrics.horizontalAdvance(text), metrics.height()};
}

DxfDimensionStyle DimensionStyleOf(const DesignState& state)
{
    const double scale = DxfUnitsPerCm(state.Input);
    return {state.Input.DisplayPrecision, state.Input.DisplayDigits, double(state.View.DimTickLength) * scale, scale};
}

DxfDimensionPen::DxfDimensionPen(DxfWriter& writer, const DxfTextMetrics& metrics, const DxfDimensionStyle& style)
    : writer_(writer), metrics_(metrics), style_(style)
{}

DxfDimensionValue DxfDimensionPen::Measure(double value) const
{
    // One decimal fewer than the panel view shows; the number read back
    // from the text is what the drawing carries.
    const int digits = std::max(0, style_.DisplayDigits - 1);
    const float length = float(value);
    DxfDimensionValue v;
    v.Text = FormatFixed(length, style_.DisplayPrecision, digits).trimmed();
    // ValueText writes this number; Text serves to measure the width.
    v.Value = FormatFixedFile(length, style_.DisplayPrecision, digits).trimmed().toDouble();
    const QSizeF pixels = metrics_.PixelSize(v.Text);
    v.Width = pixels.width() * kPixelsToUnits * style_.Scale;
    v.Height = pixels.height() * kPixelsToUnits * style_.Scale;
    v.FitGap = Cm(4);
    return v;
}

bool DxfDimensionPen::Fits(const DxfDimensionValue& value)
{
    // A text that just fills its stretch does not fit: width 18 and gap 4 need a value above 22. A
    // NaN comes out as fitting.
    return !(value.Width + value.FitGap >= value.Value);
}

namespace {

// Swaps the axes for a vertical chain, so the drawing methods need no case for the direction.
QPointF OnChain(const DxfChainLine& chain, double along, double across)
{
    return chain.Horizontal ? QPointF(along, chain.At + across) : QPointF(chain.At + across, along);
}

}  // namespace

void DxfDimensionPen::Tick(const DxfChainLine& chain, double at)
{
    writer_.Line(dxf_colour::Red, OnChain(chain, at, Cm(chain.TickFrom)), OnChain(chain, at, Cm(chain.TickTo)));
}

void DxfDimensionPen::Marker(const DxfChainLine& chain, double at)
{
    writer_.Circle(dxf_colour::Red, OnChain(chain, at, 0), Cm(kMarkerRadius));
}

void DxfDimensionPen::DimensionLine(const DxfChainLine& chain, double from, double to)
{
    writer_.Line(dxf_colour::Red, OnChain(chain, from, 0), OnChain(chain, to, 0));
}

// `along` is where the text starts, which on a vertical chain is its lower end, as the turned text
// reads upwards.
void DxfDimensionPen::ValueText(const DxfChainLine& chain, const DxfDimensionValue& value, double along)
{
    DxfText text;
    text.At = OnChain(chain, along, Cm(chain.TextOffset));
    text.Height = value.Height;
    text.Text = FormatDxfReal(value.Value);
    if (!chain.Horizontal)
        text.Rotation = 90;
    writer_.Text(text);
    lastTextHeight_ = value.Height;
}

void DxfDimensionPen::CentredText(const DxfChainLine& chain, const DxfDimensionValue& value, double middle)
{
    ValueText(chain, value, middle - value.Width / 2);
}
