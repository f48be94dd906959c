/*
 * Exercises the functions that write, snap and restore the thermal inputs of a position. Some
 * tests call the pure lookups for air-layer lambda and presets, while the others change a
 * PositionInput and read its arrays back. Several setters touch more than the value they are named
 * for: choosing an insulation preset or a joint execution also rewrites JointInsulation. Indices
 * carry the meaning, so LayerConductivity[3] is the insulation and JointConductivity[1] and [2]
 * belong to the joints JointDesign[0] and [1].
 */
#include "design/forms/u_value_settings.h"
#include "model/position_input.h"

#include <gtest/gtest.h>

TEST(UValueSettings, EquivalentLambdaOfAirLayerJoints)
{
    // (14 + 8) cm = 0.22 m, less 0.06 m: 0.16 / 0.18 = 0.889, 0.16 / 0.09 = 1.778.
    EXPECT_NEAR(EquivalentAirLambda(14, 8, kJointStillAir), 0.889, 0.001);
    EXPECT_NEAR(EquivalentAirLambda(14, 8, kJointVentilatedAir), 1.778, 0.001);
    // An insulated joint has no air layer, so the result is exactly zero and can be compared
    // without a tolerance.
    EXPECT_EQ(EquivalentAirLambda(14, 8, kJointInsulated), 0.f);
}

TEST(UValueSettings, JointExecutionSetsJointConductivities)
{
    PositionInput in;
    in.TsThickness = 14;
    in.InsulationThickness = 8;
    // Differs from the 0.040 in JointInsulation, so the check on joint 0 shows that the value was
    // copied from the layer and not left over.
    in.LayerConductivity[3] = 0.030f;
    in.JointInsulation = {0.040f, 0.040f, 20, 20};
    in.JointDesign = {kJointInsulated, kJointInsulated};
    // Only joint 1 is changed, yet joint 0 is refreshed as well: its insulation goes from 0.040 to
    // 0.030.
    SetJointExecution(in, 1, kJointStillAir);
    // Insulated horizontal joint: the panel's insulation, no air layer.
    EXPECT_FLOAT_EQ(in.JointInsulation[0], 0.030f);
    EXPECT_EQ(in.JointConductivity[1], 0.f);
    // Air-layer vertical joint: no insulation, its equivalent lambda.
    EXPECT_EQ(in.JointInsulation[1], 0.f);
    // Thicknesses 14 and 8 give 0.16 / 0.18 = 0.889, the same figure as EquivalentAirLambda for
    // still air.
    EXPECT_NEAR(in.JointConductivity[2], 0.889, 0.001);
}

TEST(UValueSettings, SurfaceResistancesByHeatFlowDirection)
{
    // Only the inner resistance depends on the direction; the outer one stays 0.04 in all three
    // cases.
    const struct {
        int direction;
        float rsi, rse;
    } cases[] = {{1, 0.10f, 0.04f}, {2, 0.13f, 0.04f}, {3, 0.17f, 0.04f}};
    for (const auto& c : cases) {
        PositionInput in;
        SetHeatFlowDirection(in, c.direction);
        EXPECT_EQ(in.HeatFlowDirection, c.direction);
        EXPECT_FLOAT_EQ(in.SurfaceResistance[0], c.rsi);
        EXPECT_FLOAT_EQ(in.SurfaceResistance[1], c.rse);
    }
}

TEST(UValueSettings, PresetsCommandSnapsEveryValue)
{
    // The result is an index into the presets of the row, not the value itself. Anchor 20 lies
    // between 17 and 25 and goes up to entry 1, while 15 lies below the first preset and gets
    // entry 0.
    const struct {
        UValueRow row;
        ConcreteKind concrete;
        float value;
        int entry;
    } cases[] = {
        {UValueRow::Anchor, ConcreteKind::Normal, 20, 1},  // 25
        {UValueRow::Anchor, ConcreteKind::Normal, 15, 0},  // 17
        {UValueRow::Facing, ConcreteKind::Normal, 2.2f, 1},
        {UValueRow::Facing, ConcreteKind::Normal, 2.1f, 0},
        {UValueRow::Bearing, ConcreteKind::Lightweight, 2.3f, 0},
        {UValueRow::Insulation, ConcreteKind::Normal, 0.020f, 0},
        // Values between the ranges of the table get the next preset up.
        {UValueRow::Insulation, ConcreteKind::Normal, 0.0245f, 1},
        {UValueRow::Insulation, ConcreteKind::Normal, 0.030f, 1},
        {UValueRow::JointInsulationH, ConcreteKind::Normal, 0.0305f, 2},
        {UValueRow::JointInsulationV, ConcreteKind::Normal, 0.0355f, 3},
        {UValueRow::JointWidthH, ConcreteKind::Normal, 10, 0},
        {UValueRow::JointWidthH, ConcreteKind::Normal, 12, 1},
        {UValueRow::JointWidthV, ConcreteKind::Normal, 30, 4},
        {UValueRow::JointWidthV, ConcreteKind::Normal, 31, 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SnappedPreset(c.row, c.concrete, c.value), c.entry) << int(c.row) << " " << c.value;
}

TEST(UValueSettings, StoredValuesMatchTheirPresets)
{
    // Matching tolerates a small deviation: 0.0305 still counts as entry 1, which is 0.030, but
    // 0.032 matches nothing. Unlike snapping, it never moves a value to the next preset.
    EXPECT_EQ(MatchingPreset(UValueRow::Insulation, ConcreteKind::Normal, 0.0305f), 1);
    EXPECT_EQ(MatchingPreset(UValueRow::Insulation, ConcreteKind::Normal, 0.032f), std::nullopt);
    EXPECT_EQ(MatchingPreset(UValueRow::Anchor, ConcreteKind::Normal, 25), 1);
    EXPECT_EQ(MatchingPreset(UValueRow::Anchor, ConcreteKind::Normal, 25.5f), std::nullopt);
    EXPECT_EQ(MatchingPreset(UValueRow::Facing, ConcreteKind::Lightweight, 1.35f), 0);
}

TEST(UValueSettings, InsulationPresetAlsoSetsJointInsulation)
{
    PositionInput in;
    in.JointDesign = {kJointStillAir, kJointInsulated};
    ChooseUValuePreset(in, UValueRow::Insulation, 1);
    EXPECT_FLOAT_EQ(in.LayerConductivity[3], 0.030f);
    EXPECT_FLOAT_EQ(in.JointInsulation[0], 0.030f);
    // Joint 1 is insulated and joint 0 has still air, yet the preset writes 0.030 to both.
    EXPECT_FLOAT_EQ(in.JointInsulation[1], 0.030f);
}

TEST(UValueSettings, UserDefinedValuesOfZeroOrBelowAreRefused)
{
    for (UValueRow row : {UValueRow::Facing, UValueRow::Insulation, UValueRow::Anchor, UValueRow::JointWidthV}) {
        PositionInput in;
        // Seeds a valid value so that a refused entry can be seen to leave the field as it was.
        SetUValue(in, row, 1.5f);
        EXPECT_FALSE(TakeUserDefinedUValue(in, row, 0));
        EXPECT_FALSE(TakeUserDefinedUValue(in, row, -2));
        EXPECT_FLOAT_EQ(UValueOf(in, row), 1.5f);
        // A positive entry is stored as given, without snapping to a preset.
        EXPECT_TRUE(TakeUserDefinedUValue(in, row, 0.7));
        EXPECT_FLOAT_EQ(UValueOf(in, row), 0.7f);
    }
}

TEST(UValueSettings, StandardSettingsForLightweightConcrete)
{
    PositionInput in;
    in.LightweightConcrete = ConcreteKind::Lightweight;
    in.TsThickness = 14;
    in.InsulationThickness = 8;
    in.JointDesign = {kJointVentilatedAir, kJointStillAir};
    // Gives an inner resistance of 0.17 first, so the 0.13 expected below must come from the
    // standard settings. The call has to precede them, or it would overwrite their result.
    SetHeatFlowDirection(in, 3);
    ApplyUValueStandardSettings(in);
    EXPECT_FLOAT_EQ(in.LayerConductivity[0], 1.35f);
    EXPECT_FLOAT_EQ(in.LayerConductivity[4], 1.35f);
    EXPECT_FLOAT_EQ(in.LayerConductivity[3], 0.035f);
    EXPECT_FLOAT_EQ(in.JointConductivity[0], 17.f);
    EXPECT_FLOAT_EQ(in.SurfaceResistance[0], 0.13f);
    // Both joints began with air layers; the standard settings turn them into design 1, with 0.035
    // insulation and no air-layer conductivity.
    EXPECT_EQ(in.JointDesign, (std::array<int, 2>{1, 1}));
    EXPECT_EQ(in.JointInsulation, (std::array<float, 4>{0.035f, 0.035f, 20, 20}));
    EXPECT_EQ(in.JointConductivity[1], 0.f);
}

TEST(UValueSettings, PositionSelectionRestoresCurrentInputs)
{
    PositionInput current;
    current.VsThickness = 7;
    current.InsulationThickness = 8;
    current.TsThickness = 14;
    current.LayerConductivity = {2.3f, 2.3f, 1.35f, 0.035f, 2.1f, 2.3f, 1.35f};
    current.JointConductivity[0] = 25;
    current.JointInsulation = {0.035f, 0.035f, 15, 30};
    current.SurfaceResistance = {0.17f, 0.04f};
    // The snapshot has to be taken before another position is loaded, since restoring works from
    // it alone.
    const UValueRemembered kept = RememberUValueInputs(current);
    // Another position loaded by the evaluation.
    PositionInput state;
    // Each field or pair checked after the restore starts with a different value here, so a field
    // that was skipped would fail its check.
    state.VsThickness = 8;
    state.InsulationThickness = 12;
    state.TsThickness = 18;
    state.LayerConductivity = {1.35f, 0, 0, 0.024f, 1.35f, 0, 0};
    state.JointConductivity[0] = 17;
    state.JointInsulation = {0.035f, 0.035f, 20, 20};
    state.SurfaceResistance = {0.10f, 0.04f};
    RestoreUValueInputs(state, kept);
    EXPECT_EQ(state.VsThickness, 7.f);
    EXPECT_EQ(state.InsulationThickness, 8.f);
    EXPECT_EQ(state.TsThickness, 14.f);
    EXPECT_EQ(state.LayerConductivity[0], 2.3f);
    EXPECT_EQ(state.LayerConductivity[3], 0.035f);
    EXPECT_EQ(state.LayerConductivity[4], 2.1f);
    EXPECT_EQ(state.JointConductivity[0], 25.f);
    EXPECT_EQ(state.JointInsulation[2], 15.f);
    EXPECT_EQ(state.JointInsulation[3], 30.f);
    EXPECT_EQ(state.SurfaceResistance, current.SurfaceResistance);
}
