/*
 * Converts lengths between cm and the display unit, formats them for editing and finds anchor
 * sizes in fixed lists. Conversions read one factor table through a lookup that maps invalid codes
 * to cm, so a damaged unit still gives a usable factor. Switching the unit changes only the
 * settings; the conversions read the unit from there on each call.
 */
#include "model/length_units.h"

#include "base/number_format.h"
#include "model/position_input.h"

#include <array>
#include <cmath>

namespace {

// Row: display unit, column: target unit (both 1-based; row/column 0 unused).
constexpr std::array<std::array<float, 7>, 7> kFactors = {{
    {0, 0, 0, 0, 0, 0, 0},
    {0, 1.0f, 0.1f, 0.001f, 0.03937f, 0.0032808f, 0.0010936f},
    {0, 10.0f, 1.0f, 0.01f, 0.3937008f, 0.0328084f, 0.0109361f},
    {0, 1000.0f, 100.0f, 1.0f, 39.37008f, 3.28084f, 1.0936133f},
    {0, 25.4f, 2.54f, 0.0254f, 1.0f, 0.0833333f, 0.0277777f},
    {0, 304.8f, 30.48f, 0.3048f, 12.0f, 1.0f, 0.3333333f},
    {0, 914.4f, 91.44f, 0.9144f, 36.0f, 3.0f, 1.0f},
}};

constexpr std::array<int, 7> kDigits = {2, 1, 2, 4, 2, 3, 4};

// A code outside the table (a damaged file) counts as cm.
size_t Row(LengthUnitCode unit)
{
    const int u = static_cast<int>(unit);
    return IsValidLengthUnit(u) ? size_t(u) : size_t(LengthUnitCode::Cm);
}

}  // namespace

bool IsValidLengthUnit(int unit)
{
    return IsValidCode<LengthUnitCode>(unit);
}

float UnitFactor(LengthUnitCode from, LengthUnitCode to)
{
    // The row is the source unit: inch to cm reads row 4, column 2, which is 2.54.
    return kFactors[Row(from)][Row(to)];
}

float GetMmPerUnit(LengthUnitCode u)
{
    return UnitFactor(u, LengthUnitCode::Mm);
}
float GetCmPerUnit(LengthUnitCode u)
{
    return UnitFactor(u, LengthUnitCode::Cm);
}

QString LengthUnitName(LengthUnitCode unit)
{
    switch (unit) {
    case LengthUnitCode::Mm: return QStringLiteral("mm");
    case LengthUnitCode::Cm: return QStringLiteral("cm");
    case LengthUnitCode::M: return QStringLiteral("m");
    case LengthUnitCode::Inch: return QStringLiteral("Zoll");
    case LengthUnitCode::Foot: return QStringLiteral("Fu\u00df");
    case LengthUnitCode::Yard: return QStringLiteral("Yard");
    }
    return QStringLiteral("cm");
}

int UnitDisplayDigits(LengthUnitCode unit)
{
    return kDigits[Row(unit)];
}

bool ChangeLengthUnit(UnitSettings& units, int unit)
{
    if (!IsValidLengthUnit(unit))
        return false;
    const auto code = static_cast<LengthUnitCode>(unit);
    // Needs the old unit, so LengthUnit must be overwritten after this. From cm to m the factor is
    // 0.01.
    units.UnitChangeFactor = UnitFactor(units.LengthUnit, code);
    units.DisplayPrecision = 5;
    units.DisplayDigits = UnitDisplayDigits(code);
    units.LengthUnit = code;
    return true;
}

float ToDisplay(const UnitSettings& units, float cm)
{
    // Divides by the same factor that FromDisplay multiplies by, so a round trip cancels up to
    // float rounding: 254 cm shows as 100 inches and comes back as 254.
    return cm / GetCmPerUnit(units.LengthUnit);
}

float FromDisplay(const UnitSettings& units, float value)
{
    return value * GetCmPerUnit(units.LengthUnit);
}

QString FormatLength(const UnitSettings& units, float cm)
{
    return FormatFixed(ToDisplay(units, cm), units.DisplayPrecision, units.DisplayDigits);
}

namespace {
int FindIn(const float* sizes, int count, float mm)
{
    for (int i = 0; i < count; ++i) {
        // Callers pass a stored cm size times 10; allow for float noise.
        if (std::fabs(mm - sizes[i]) < 0.01f)
            return i + 1;
    }
    return 0;
}
}  // namespace

int FindSleeveAnchorDiameterIndex(float mm)
{
    static const float sizes[] = {76, 102, 127, 153, 178, 204, 229, 255, 280};
    return FindIn(sizes, 9, mm);
}

int FindFlatAnchorLengthIndex(float mm)
{
    static const float sizes[] = {120, 160, 200, 240, 280, 320, 360, 400};
    // The count is written by hand and has to follow any change to the list above.
    return FindIn(sizes, 8, mm);
}
