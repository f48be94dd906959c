/*
 * Converts centimetres to the drawing's unit; points and the scale factor both go through
 * DxfLength, so they always agree.
 */
#include "dxf/dxf_units.h"

#include "model/length_units.h"
#include "model/position_input.h"

float DxfLength(const UnitSettings& units, float cm)
{
    return ToDisplay(units, cm);
}

float DxfUnitsPerCm(const UnitSettings& units)
{
    return DxfLength(units, 1.0f);
}

QPointF DxfPoint(const UnitSettings& units, float xCm, float yCm)
{
    return {DxfLength(units, xCm), DxfLength(units, yCm)};
}
