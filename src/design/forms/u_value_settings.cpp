/*
 * Keeps the conductivities, joint data and surface resistances for the U-value in step with the
 * dialog's choices. Each row maps to one slot in the input's arrays through UValueOf and
 * SetUValue, and presets are addressed by their position in the row's list. The values for joints
 * are derived from the joint execution, the layer thicknesses and the insulation conductivity, and
 * are stored rather than worked out on reading. UpdateJointInputs therefore has to run after one
 * of these changes. A remember and restore pair carries selected fields across an evaluation of
 * other positions.
 */
#include "design/forms/u_value_settings.h"

#include "model/position_input.h"

#include <cmath>

namespace {

// Float storage puts 0.03 a hair above or below; bounds allow for it.
constexpr double kBoundSlack = 1e-6;

bool AtMost(float value, double bound)
{
    return double(value) <= bound + kBoundSlack;
}

const std::vector<float> kInsulation = {0.024f, 0.030f, 0.035f, 0.040f};
const std::vector<float> kAnchor = {17.f, 25.f};
const std::vector<float> kWidths = {10.f, 15.f, 20.f, 25.f, 30.f, 35.f};

bool IsLayer(UValueRow row)
{
    return row == UValueRow::Facing || row == UValueRow::Bearing;
}
bool IsInsulation(UValueRow row)
{
    return row == UValueRow::Insulation || row == UValueRow::JointInsulationH || row == UValueRow::JointInsulationV;
}
bool IsWidth(UValueRow row)
{
    return row == UValueRow::JointWidthH || row == UValueRow::JointWidthV;
}

}  // namespace

std::vector<float> UValuePresets(UValueRow row, ConcreteKind concrete)
{
    // The lightweight list has a single entry, so position 1 is valid for normal concrete only.
    if (IsLayer(row))
        return concrete == ConcreteKind::Lightweight ? std::vector<float>{1.35f} : std::vector<float>{2.1f, 2.3f};
    if (IsInsulation(row))
        return kInsulation;
    if (row == UValueRow::Anchor)
        return kAnchor;
    return kWidths;
}

int UValueDecimals(UValueRow row)
{
    if (IsLayer(row))
        return 2;
    if (IsInsulation(row))
        return 3;
    return 1;
}

float UValueOf(const PositionInput& input, UValueRow row)
{
    // JointInsulation mixes two quantities: slots 0 and 1 hold conductivities, 2 and 3 joint
    // widths. JointConductivity[0] belongs to the anchor; slots 1 and 2 are filled by
    // UpdateJointInputs and have no row. SetUValue must keep the same mapping.
    switch (row) {
    case UValueRow::Facing: return input.LayerConductivity[0];
    case UValueRow::Insulation: return input.LayerConductivity[3];
    case UValueRow::Bearing: return input.LayerConductivity[4];
    case UValueRow::Anchor: return input.JointConductivity[0];
    case UValueRow::JointInsulationH: return input.JointInsulation[0];
    case UValueRow::JointInsulationV: return input.JointInsulation[1];
    case UValueRow::JointWidthH: return input.JointInsulation[2];
    case UValueRow::JointWidthV: return input.JointInsulation[3];
    }
    return 0;
}

void SetUValue(PositionInput& input, UValueRow row, float value)
{
    switch (row) {
    case UValueRow::Facing: input.LayerConductivity[0] = value; break;
    case UValueRow::Insulation: input.LayerConductivity[3] = value; break;
    case UValueRow::Bearing: input.LayerConductivity[4] = value; break;
    case UValueRow::Anchor: input.JointConductivity[0] = value; break;
    case UValueRow::JointInsulationH: input.JointInsulation[0] = value; break;
    case UValueRow::JointInsulationV: input.JointInsulation[1] = value; break;
    case UValueRow::JointWidthH: input.JointInsulation[2] = value; break;
    case UValueRow::JointWidthV: input.JointInsulation[3] = value; break;
    }
}

std::optional<int> MatchingPreset(UValueRow row, ConcreteKind concrete, float value)
{
    const std::vector<float> presets = UValuePresets(row, concrete);
    const bool exact = row == UValueRow::Anchor || IsWidth(row);
    for (size_t i = 0; i < presets.size(); ++i) {
        const double gap = std::fabs(double(value) - double(presets[i]));
        // Insulation presets lie at least 0.005 apart, so the 0.001 tolerance cannot match two. A
        // stored 0.0345 shows 0.035, while 0.032 is 0.002 from its nearest preset and counts as
        // user-defined.
        if (exact ? gap < kBoundSlack : gap <= 0.001 + kBoundSlack)
            return int(i);
    }
    return std::nullopt;
}

int SnappedPreset(UValueRow row, ConcreteKind concrete, float value)
{
    if (IsLayer(row)) {
        if (concrete == ConcreteKind::Lightweight)
            return 0;
        // With normal concrete 2.1 itself still takes the first entry; 2.2 already takes the
        // second.
        return AtMost(value, 2.1) ? 0 : 1;
    }
    if (row == UValueRow::Anchor)
        return AtMost(value, 15) ? 0 : 1;
    const std::vector<float> presets = UValuePresets(row, concrete);
    // Takes the first preset not below the value, so it rounds up: 0.031 gives 0.035, position 2.
    // The loop stops before the last entry, which takes whatever is larger, such as 0.05.
    for (size_t i = 0; i + 1 < presets.size(); ++i) {
        if (AtMost(value, presets[i]))
            return int(i);
    }
    return int(presets.size()) - 1;
}

void ChooseUValuePreset(PositionInput& input, UValueRow row, int entry)
{
    // The same position means another value in the other concrete kind, so LightweightConcrete
    // must be current. A position outside the list changes nothing.
    const std::vector<float> presets = UValuePresets(row, input.LightweightConcrete);
    if (entry < 0 || entry >= int(presets.size()))
        return;
    const float value = presets[size_t(entry)];
    SetUValue(input, row, value);
    if (row == UValueRow::Insulation) {
        // For an air-layer joint this holds only until the next UpdateJointInputs, which sets its
        // insulation conductivity back to 0.
        input.JointInsulation[0] = value;
        input.JointInsulation[1] = value;
    }
}

bool TakeUserDefinedUValue(PositionInput& input, UValueRow row, double value)
{
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused too. Infinity passes that test and is caught by isfinite.
    if (!(value > 0) || !std::isfinite(value))
        return false;
    SetUValue(input, row, float(value));
    return true;
}

float EquivalentAirLambda(float tsThickness, float insulationThickness, int execution)
{
    if (execution != kJointStillAir && execution != kJointVentilatedAir)
        return 0;
    const double resistance = execution == kJointStillAir ? 0.18 : 0.09;
    // The factor 0.01 turns cm into m. With 14 cm bearing layer and 8 cm insulation the depth is
    // 0.22 - 0.06 = 0.16 m, giving about 0.89 W/mK for still air and 1.78 for weakly ventilated.
    return float(((double(tsThickness) + double(insulationThickness)) * 0.01 - 0.06) / resistance);
}

void UpdateJointInputs(PositionInput& input)
{
    for (size_t side = 0; side < 2; ++side) {
        const int execution = input.JointDesign[side];
        const bool air = execution == kJointStillAir || execution == kJointVentilatedAir;
        // Shifted by one because slot 0 holds the anchor conductivity. An insulated joint gets 0
        // here, which clears the value of an earlier air layer.
        input.JointConductivity[1 + side] =
            EquivalentAirLambda(input.TsThickness, input.InsulationThickness, execution);
        input.JointInsulation[side] = air ? 0.f : input.LayerConductivity[3];
    }
}

void SetJointExecution(PositionInput& input, int side, int execution)
{
    // Relies on the executions being numbered without gaps from insulated to ventilated air.
    if (side < 0 || side > 1 || execution < kJointInsulated || execution > kJointVentilatedAir)
        return;
    input.JointDesign[size_t(side)] = execution;
    UpdateJointInputs(input);
}

std::array<float, 2> SurfaceResistancesFor(int heatFlowDirection)
{
    switch (heatFlowDirection) {
    case 1: return {0.10f, 0.04f};
    case 3: return {0.17f, 0.04f};
    // Direction 2 and unknown values both land here.
    default: return {0.13f, 0.04f};
    }
}

void SetHeatFlowDirection(PositionInput& input, int heatFlowDirection)
{
    // Refused before anything is stored, so the direction and its resistances always change
    // together.
    if (heatFlowDirection < 1 || heatFlowDirection > 3)
        return;
    input.HeatFlowDirection = heatFlowDirection;
    input.SurfaceResistance = SurfaceResistancesFor(heatFlowDirection);
}

void ApplyUValueStandardSettings(PositionInput& input)
{
    const bool light = input.LightweightConcrete == ConcreteKind::Lightweight;
    // Position 1 is 2.3 for normal concrete; the lightweight list offers only position 0, 1.35.
    ChooseUValuePreset(input, UValueRow::Facing, light ? 0 : 1);
    ChooseUValuePreset(input, UValueRow::Bearing, light ? 0 : 1);
    ChooseUValuePreset(input, UValueRow::Insulation, 2);
    ChooseUValuePreset(input, UValueRow::Anchor, 0);
    SetHeatFlowDirection(input, 2);
    input.JointDesign = {kJointInsulated, kJointInsulated};
    ChooseUValuePreset(input, UValueRow::JointInsulationH, 2);
    ChooseUValuePreset(input, UValueRow::JointInsulationV, 2);
    ChooseUValuePreset(input, UValueRow::JointWidthH, 2);
    ChooseUValuePreset(input, UValueRow::JointWidthV, 2);
    // Comes last because it reads the executions and the insulation conductivity set above.
    UpdateJointInputs(input);
}

// Copies values only, so later changes to the input do not reach the remembered set. Joint
// executions, joint insulation conductivities and the heat-flow direction are not part of it.
UValueRemembered RememberUValueInputs(const PositionInput& input)
{
    UValueRemembered r;
    r.VsThickness = input.VsThickness;
    r.InsulationThickness = input.InsulationThickness;
    r.TsThickness = input.TsThickness;
    r.LambdaFacing = input.LayerConductivity[0];
    r.LambdaInsulation = input.LayerConductivity[3];
    r.LambdaBearing = input.LayerConductivity[4];
    r.LambdaAnchor = input.JointConductivity[0];
    r.JointWidth = {input.JointInsulation[2], input.JointInsulation[3]};
    r.SurfaceResistance = input.SurfaceResistance;
    return r;
}

// Writes the fields back directly and derives nothing from them. It has to mirror
// RememberUValueInputs: a field added there must be added here, or it keeps the value of the last
// position evaluated.
void RestoreUValueInputs(PositionInput& input, const UValueRemembered& r)
{
    input.VsThickness = r.VsThickness;
    input.InsulationThickness = r.InsulationThickness;
    input.TsThickness = r.TsThickness;
    input.LayerConductivity[0] = r.LambdaFacing;
    input.LayerConductivity[3] = r.LambdaInsulation;
    input.LayerConductivity[4] = r.LambdaBearing;
    input.JointConductivity[0] = r.LambdaAnchor;
    input.JointInsulation[2] = r.JointWidth[0];
    input.JointInsulation[3] = r.JointWidth[1];
    input.SurfaceResistance = r.SurfaceResistance;
}
