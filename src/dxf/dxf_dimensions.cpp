#include "dxf/dxf_dimensions.h"

#include "model/design_state.h"

DxfDimensionFrame ComputeDimensionFrame(const DesignState&)
{
    return {};
}

DxfChainLine HorizontalChainBelow(double y)
{
    return {true, y, 10, -5, 3};
}

DxfChainLine VerticalChainLeft(double x)
{
    return {false, x, -5, 10, -5};
}

QSizeF DefaultFontTextMetrics::PixelSize(const QString&) const
{
    return {};
}

DxfDimensionStyle DimensionStyleOf(const DesignState&)
{
    return {};
}

DxfDimensionPen::DxfDimensionPen(DxfWriter& writer, const DxfTextMetrics& metrics, const DxfDimensionStyle& style)
    : writer_(writer), metrics_(metrics), style_(style)
{
}

DxfDimensionValue DxfDimensionPen::Measure(double value) const
{
    return {QString(), value, 0, 0};
}

bool DxfDimensionPen::Fits(const DxfDimensionValue& value)
{
    return !(value.Width + 4 >= value.Value);
}

void DxfDimensionPen::Tick(const DxfChainLine&, double) {}
void DxfDimensionPen::Marker(const DxfChainLine&, double) {}
void DxfDimensionPen::DimensionLine(const DxfChainLine&, double, double) {}
void DxfDimensionPen::ValueText(const DxfChainLine&, const DxfDimensionValue&, double) {}
void DxfDimensionPen::CentredText(const DxfChainLine&, const DxfDimensionValue&, double) {}
