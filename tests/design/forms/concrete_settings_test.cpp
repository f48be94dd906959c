/*
 * Checks the functions behind the concrete and wind settings, which work directly on a
 * PositionInput and need neither a controller nor a form. One input often moves others: the
 * concrete kind sets density, grade, conductivities and anchor system, the wind zone resets the
 * terrain category, and cover and overhang shift the pin edge distances. The tests therefore first
 * store values that differ from the expected ones, so that a field that was not written is
 * noticed.
 */
#include "design/forms/concrete_settings.h"
#include "model/design_state.h"
#include "support/shipped_data.h"

#include <gtest/gtest.h>

namespace {

// Returns a copy, so the local state may go. Class index 1 is the one whose lightweight grade
// reads LC30/33.
PositionInput LightweightInput()
{
    DesignState s;
    s.Input.LightweightConcrete = ConcreteKind::Lightweight;
    s.Input.ConcreteClassIndex = 1;
    return s.Input;
}

TEST(ConcreteSettings, DensityIsClampedToTheLightweightRangeAndScalesTheModulus)
{
    struct Case {
        std::optional<double> typed;
        float stored, density;
    };
    // Not a number: the stored density stays (and is clamped as well).
    const Case cases[] = {
        {1700.0, 1900, 1801},
        {2500.0, 1900, 2000},
        {1900.0, 2000, 1900},
        {std::nullopt, 1950, 1950},
    };
    for (const Case& c : cases) {
        PositionInput in = LightweightInput();
        in.ConcreteDensity = c.stored;
        // A marker unlike the default 1.35: it shows that taking a density leaves entry 0 alone.
        in.LayerConductivity[0] = 2.0f;
        TakeConcreteDensity(in, c.typed);
        EXPECT_EQ(in.ConcreteDensity, c.density);
        // The unit weight is 21.5 in each case, so it does not follow the density.
        EXPECT_EQ(in.ConcreteUnitWeight, 21.5f);
        // The lightweight defaults change, the working value does not.
        EXPECT_EQ(in.LayerConductivity[2], 1.35f);
        EXPECT_EQ(in.LayerConductivity[6], 1.35f);
        EXPECT_EQ(in.LayerConductivity[0], 2.0f);
        EXPECT_EQ(in.ConcreteGrade, QStringLiteral("LC30/33"));
    }
    // E_cm 33 x (2000 / 2200)^2 = 27.27 kN/mm2 for class 1.
    PositionInput in = LightweightInput();
    // The density has to be stored first, because the modulus lookup reads it from the input.
    TakeConcreteDensity(in, 2000.0);
    EXPECT_NEAR(*LookUpConcreteModulus(ShippedTables(), in), 27.2727f, 1e-3f);
}

TEST(ConcreteSettings, SwitchingTheKindSetsItsDefaultsAndAllowedSystems)
{
    DesignState s;
    PositionInput& in = s.Input;
    in.ConcreteClassIndex = 2;
    // KRT is not kept for lightweight concrete: the switch moves to BqWy with arrangement WyWy and
    // reports this in its result.
    in.AnchorSystem = AnchorSystemCode::Krt;
    in.HjAnchorState[0] = 1;
    in.DlxTorsionChoice = 1;
    const LightweightSwitch light = SwitchToLightweightConcrete(in);
    EXPECT_EQ(in.AnchorSystem, AnchorSystemCode::BqWy);
    EXPECT_TRUE(light.Kind.SwitchedKrtToBqWy);
    EXPECT_EQ(in.AnchorArrangement, ArrangementCode::WyWy);
    EXPECT_TRUE(light.HjSwitchedOff);
    EXPECT_EQ(in.HjAnchorState[0], 0);
    EXPECT_EQ(in.DlxTorsionChoice, 0);
    EXPECT_EQ(in.ConcreteDensity, 2000.0f);
    EXPECT_EQ(in.FlatAnchorLengthPreset[3], 12.0f);
    // Unlike a typed density, a switch of the kind does load the default into the working
    // conductivity.
    EXPECT_EQ(in.LayerConductivity[0], in.LayerConductivity[2]);
    EXPECT_EQ(in.ConcreteGrade, QStringLiteral("LC35/38"));

    // Class index 2 survives both switches and only its grade name changes, from LC35/38 to
    // C35/45.
    SwitchToNormalConcrete(in);
    EXPECT_EQ(in.LightweightConcrete, ConcreteKind::Normal);
    EXPECT_EQ(in.ConcreteDensity, 2500.0f);
    EXPECT_EQ(in.ConcreteUnitWeight, 25.0f);
    EXPECT_EQ(in.FlatAnchorLengthPreset[0], 8.0f);
    EXPECT_EQ(in.LayerConductivity[4], in.LayerConductivity[5]);
    EXPECT_EQ(in.ConcreteGrade, QStringLiteral("C35/45"));

    // DLX stays DLX; the switch still clears the torsion choice.
    in.AnchorSystem = AnchorSystemCode::Dlx;
    in.DlxTorsionChoice = 1;
    SwitchToLightweightConcrete(in);
    EXPECT_EQ(in.AnchorSystem, AnchorSystemCode::Dlx);
    EXPECT_EQ(in.DlxTorsionChoice, 0);
}

TEST(ConcreteSettings, WindZoneDecidesTheTerrainCategoriesOffered)
{
    const int offered[] = {1, 2, 2, 3};  // zones 1..4
    for (int zone = 1; zone <= 4; ++zone) {
        DesignState s;
        // Category 2 is still offered in zones 2 to 4, yet selecting a zone goes back to 1 there
        // too.
        s.Input.TerrainCategory = 2;
        SelectWindZone(s.Input, zone);
        EXPECT_EQ(TerrainChoiceCount(s.Input.WindZone), offered[zone - 1]) << zone;
        EXPECT_EQ(s.Input.TerrainCategory, 1) << zone;
    }
    // Caps of the heights; a text that is no number keeps the value.
    DesignState s;
    TakeSiteAltitude(s.Input, 12000.0);
    TakeBuildingHeight(s.Input, 500.0);
    EXPECT_EQ(s.Input.SiteHeights[0], 9999.0f);
    EXPECT_EQ(s.Input.SiteHeights[1], 300.0f);
    TakeBuildingHeight(s.Input, std::nullopt);
    EXPECT_EQ(s.Input.SiteHeights[1], 300.0f);
}

TEST(ConcreteSettings, CoverAndOverhangsPutTheFixedGridEdgeDistances)
{
    DesignState s;
    PositionInput& in = s.Input;
    in.PinGridSpacing = 15;
    // The index order is crossed: offset 0 is horizontal and offset 1 vertical, while edge
    // distance 0 is vertical and 1 horizontal.
    in.PinGridOffset = {7.5f, 2.5f};
    in.PinEdgeDistance = {12, 13};
    in.PinGridSpacingMode = 1;  // free grid: nothing moves
    SelectConcreteCover(in, 4.0f);
    EXPECT_EQ(in.ConcreteCover, 4.0f);
    EXPECT_EQ(in.PinEdgeDistance, (std::array<float, 2>{12, 13}));
    in.PinGridSpacingMode = 2;
    // The cover is the same as before, so the selection must recalculate even without a new value.
    SelectConcreteCover(in, 4.0f);
    // vertical 4 + 2.5 + 15, horizontal 4 + 7.5 + 15
    EXPECT_EQ(in.PinEdgeDistance, (std::array<float, 2>{21.5f, 26.5f}));
    // Overhang 1 replaces the vertical offset 2.5, which gives 4 + 5 + 15 = 24.
    TakeMeshOverhang(in, 1, 5.0);
    EXPECT_EQ(in.PinEdgeDistance[0], 24.0f);

    // Every stored preset shows its entry, a value between shows none.
    EXPECT_EQ(ConcreteCoverPresetIndex(2.5f), 0);
    EXPECT_EQ(ConcreteCoverPresetIndex(0.1f * 30.0f), 1);
    EXPECT_EQ(ConcreteCoverPresetIndex(6.0f), 7);
    EXPECT_EQ(ConcreteCoverPresetIndex(3.2f), -1);
}

TEST(ConcreteSettings, StandardSettingsResetClassAndWindOnly)
{
    DesignState s;
    PositionInput& in = s.Input;
    in.LightweightConcrete = ConcreteKind::Lightweight;
    // Kind, density and site altitude must outlast the reset; of the two heights only the building
    // height changes, from 40 to 7.
    in.ConcreteDensity = 1850;
    in.ConcreteClassIndex = 4;
    in.WindLoadMode = 1;
    in.WindZone = 4;
    in.TerrainCategory = 3;
    in.AltitudeMode = 1;
    in.SiteHeights = {1200, 40};
    LoadConcreteDefaults(in);
    EXPECT_EQ(in.ConcreteClassIndex, 1);
    EXPECT_EQ(in.ConcreteGrade, QStringLiteral("LC30/33"));
    EXPECT_EQ(in.WindLoadMode, 0);
    EXPECT_EQ(in.WindZone, 2);
    EXPECT_EQ(in.TerrainCategory, 1);
    EXPECT_EQ(in.AltitudeMode, 0);
    EXPECT_EQ(in.SiteHeights, (std::array<float, 2>{1200, 7}));
    EXPECT_EQ(in.ConcreteDensity, 1850.0f);
    // Zone 2 inland, 7 m: 1.5 x 0.39 kN/m2.
    EXPECT_NEAR(RefreshVelocityPressure(in, ShippedTables()), 0.585f, 1e-4f);
}

}  // namespace
