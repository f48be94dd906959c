#pragma once

#include "model/codes.h"

#include <array>
#include <optional>
#include <vector>

struct PositionInput;

// The rules of the U-value settings dialog, on the position's input: preset
// lists, the equivalent conductivity of air-layer joints, the surface
// resistances of the heat-flow direction, the "presets" command and the
// values a position selection must leave as they were. Conductivities in
// W/mK, joint widths in mm, thicknesses in cm.

// Joint executions (JointDesign).
enum JointExecution : int { kJointInsulated = 1, kJointStillAir = 2, kJointVentilatedAir = 3 };

// The rows of the dialog that have a preset list and a user-defined field.
enum class UValueRow : int {
    Facing,
    Insulation,
    Bearing,
    Anchor,
    JointInsulationH,
    JointInsulationV,
    JointWidthH,
    JointWidthV,
};

// The entries of a row's preset list, in list order.
std::vector<float> UValuePresets(UValueRow row, ConcreteKind concrete);
// Decimals shown in a row's user-defined field.
int UValueDecimals(UValueRow row);

// The stored value of a row and its setter.
float UValueOf(const PositionInput& input, UValueRow row);
void SetUValue(PositionInput& input, UValueRow row, float value);

// The list entry (0-based) that a stored value shows when the dialog opens:
// within 0.001 for conductivities, exact for the anchor system and widths;
// empty when the value is user-defined.
std::optional<int> MatchingPreset(UValueRow row, ConcreteKind concrete, float value);

// The entry the "presets" command snaps a value to. The intervals close on
// each other, so every value gets an entry.
int SnappedPreset(UValueRow row, ConcreteKind concrete, float value);

// A preset chosen from a row's list. Choosing the insulation also sets
// both joint-insulation conductivities, whatever the joints are.
void ChooseUValuePreset(PositionInput& input, UValueRow row, int entry);

// A typed user-defined value. Conductivities and widths of 0 or below are
// refused (the U-value divides by them): false, nothing stored.
bool TakeUserDefinedUValue(PositionInput& input, UValueRow row, double value);

// lambda_eq of an air-layer joint: the joint depth through the insulation
// and load-bearing layer (less 6 cm) over the air layer's resistance, 0.18
// m2K/W still, 0.09 weakly ventilated; 0 for an insulated joint.
float EquivalentAirLambda(float tsThickness, float insulationThickness, int execution);

// Joint conductivities from the executions: an insulated joint takes the
// panel's insulation lambda and no air layer, an air-layer joint no
// insulation lambda and its equivalent one. side 0 horizontal, 1 vertical.
void UpdateJointInputs(PositionInput& input);
void SetJointExecution(PositionInput& input, int side, int execution);

// R_si and R_se of EN ISO 6946: 1 upwards, 2 horizontal, 3 downwards.
std::array<float, 2> SurfaceResistancesFor(int heatFlowDirection);
void SetHeatFlowDirection(PositionInput& input, int heatFlowDirection);

// The standard settings: presets of the concrete kind, insulation 0.035,
// anchor system 17, horizontal heat flow, insulated joints 20 mm wide.
void ApplyUValueStandardSettings(PositionInput& input);

// What a U-value evaluation over other positions loads into the state and
// the current position must get back afterwards.
struct UValueRemembered {
    float VsThickness = 0, InsulationThickness = 0, TsThickness = 0;
    float LambdaFacing = 0, LambdaInsulation = 0, LambdaBearing = 0, LambdaAnchor = 0;
    std::array<float, 2> JointWidth{};
    std::array<float, 2> SurfaceResistance{};
};
UValueRemembered RememberUValueInputs(const PositionInput& input);
void RestoreUValueInputs(PositionInput& input, const UValueRemembered& remembered);
