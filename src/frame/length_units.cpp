/*
 * Converts lengths between the stored centimetres and the display unit, and formats them. The
 * factors all come from one table, entered with the unit code held in the state. A unit change
 * touches only the display fields, so ToDisplay, FromDisplay and FormatLength follow it without
 * any stored length being rewritten. The anchor lookups at the end do not depend on the unit: they
 * turn a size in mm into a 1-based list index.
 */
#include "frame/length_units.h"

#include "frame/design_state.h"
#include "frame/number_format.h"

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

// Indexed by unit code; element 0 only fills the place of the unused code.
constexpr std::array<int, 7> kDigits = {2, 1, 2, 4, 2, 3, 4};

// A code outside 1 to 6, such as 0, is read as cm. Passed on unchecked, it would make UnitFactor
// answer 1 for every target, and GetMmPerUnit would give 1 instead of 10.
int CurrentUnit(const DesignState& state)
{
    return IsValidLengthUnit(state.LengthUnit) ? state.LengthUnit : int(UnitCm);
}

}  // namespace

bool IsValidLengthUnit(int unit)
{
    return unit >= UnitMm && unit <= UnitYard;
}

float UnitFactor(int from, int to)
{
    // Also keeps both indexes inside the table; the cast would turn a negative code into a huge
    // index.
    if (!IsValidLengthUnit(from) || !IsValidLengthUnit(to))
        return 1.0f;
    return kFactors[size_t(from)][size_t(to)];
}

float GetMmPerUnit(const DesignState& s) { return UnitFactor(CurrentUnit(s), UnitMm); }
float GetCmPerUnit(const DesignState& s) { return UnitFactor(CurrentUnit(s), UnitCm); }
float GetMPerUnit(const DesignState& s) { return UnitFactor(CurrentUnit(s), UnitM); }
float GetInchPerUnit(const DesignState& s) { return UnitFactor(CurrentUnit(s), UnitInch); }
float GetFootPerUnit(const DesignState& s) { return UnitFactor(CurrentUnit(s), UnitFoot); }
float GetYardPerUnit(const DesignState& s) { return UnitFactor(CurrentUnit(s), UnitYard); }

int UnitDisplayDigits(int unit)
{
    return IsValidLengthUnit(unit) ? kDigits[size_t(unit)] : kDigits[UnitCm];
}

bool ChangeLengthUnit(DesignState& state, int unit)
{
    if (!IsValidLengthUnit(unit))
        return false;
    // Has to come before LengthUnit is overwritten, because it needs the old unit. Going from cm
    // to mm gives 10.
    state.UnitChangeFactor = UnitFactor(CurrentUnit(state), unit);
    state.DisplayPrecision = 5;
    state.DisplayDigits = UnitDisplayDigits(unit);
    state.LengthUnit = unit;
    return true;
}

float ToDisplay(const DesignState& state, float cm)
{
    // Divides by the same factor that FromDisplay multiplies by, so the two undo each other up to
    // float rounding: 25.4 cm shown in inches is 25.4 / 2.54 = 10.
    return cm / GetCmPerUnit(state);
}

float FromDisplay(const DesignState& state, float value)
{
    return value * GetCmPerUnit(state);
}

QString FormatLength(const DesignState& state, float cm)
{
    // Relies on the two display fields fitting LengthUnit; ChangeLengthUnit sets them together.
    return FormatFixed(ToDisplay(state, cm), state.DisplayPrecision, state.DisplayDigits);
}

namespace {
// count must equal the length of the table, as nothing else bounds the loop. The sizes lie at
// least 25 mm apart, so at most one can match.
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
    return FindIn(sizes, 8, mm);
}
