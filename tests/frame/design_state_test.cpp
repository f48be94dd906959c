/*
 * Pins the starting values of DesignState and what ResetDesignDefaults does with them when a new
 * position begins. The reset treats fields in three ways: some go back to their constructed value,
 * some keep what the user set, and some are computed anew from the thicknesses and the panel size.
 * The first test runs a table of fields through construction, change and reset; the next two check
 * derived sizes and texts. The last two read values of a new state without a reset, partly through
 * ExtraLoadText.
 */
#include "frame/design_state.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One row per field: the value right after construction, and the value
// after the user changed it and a new position was started (reset).
// "kept" rows are construction-only settings that survive the reset.
struct DefaultCase {
    const char* name;
    // Returns double so that int and float fields share one table; both convert without loss.
    std::function<double(const DesignState&)> read;
    // Must set a value other than the constructed one, or the row could not tell kept from
    // restored. It is empty in rows that only check that the reset leaves the value as it is.
    std::function<void(DesignState&)> change;
    double constructed;
    double afterReset;
};

TEST(DesignState, ConstructionAndResetDefaults)
{
    // Where afterReset equals the changed value the field is kept, where it equals the constructed
    // one it is restored: LengthUnit goes from 2 to 1 and stays 1, PanelLength goes from 600 to
    // 900 and back to 600.
    const DefaultCase cases[] = {
        {"LengthUnit", [](auto& s) { return s.LengthUnit; }, [](auto& s) { s.LengthUnit = 1; }, 2, 1},
        {"LanguageFlag", [](auto& s) { return s.LanguageFlag; }, [](auto& s) { s.LanguageFlag = 2; }, 1, 2},
        {"PanelLength", [](auto& s) { return s.PanelLength; }, [](auto& s) { s.PanelLength = 900; }, 600, 600},
        {"HeightLeft", [](auto& s) { return s.HeightLeft; }, [](auto& s) { s.HeightLeft = 250; }, 300, 300},
        {"VsThickness", [](auto& s) { return s.VsThickness; }, [](auto& s) { s.VsThickness = 10; }, 8, 10},
        {"InsulationThickness", [](auto& s) { return s.InsulationThickness; }, [](auto& s) { s.InsulationThickness = 12; }, 8, 12},
        {"TsThickness", [](auto& s) { return s.TsThickness; }, [](auto& s) { s.TsThickness = 18; }, 14, 18},
        {"AnchorSystem", [](auto& s) { return s.AnchorSystem; }, [](auto& s) { s.AnchorSystem = 3; }, 1, 3},
        {"AnchorArrangement", [](auto& s) { return s.AnchorArrangement; }, [](auto& s) { s.AnchorArrangement = 1; }, 3, 3},
        {"BearingChoiceState", [](auto& s) { return s.BearingChoiceState; }, [](auto& s) { s.BearingChoiceState = 2; }, 0, 2},
        {"RepaintFlags[1]", [](auto& s) { return s.RepaintFlags[1]; }, [](auto& s) { s.RepaintFlags[1] = 0; }, 1, 0},
        {"StorageFactor", [](auto& s) { return s.StorageFactor; }, [](auto&) {}, 10000, 10000},
        {"ProgramVersionNumber", [](auto& s) { return s.ProgramVersionNumber; }, [](auto&) {}, 33106, 33106},
        {"ReportForm", [](auto& s) { return s.ReportForm; }, [](auto& s) { s.ReportForm = 1; }, 3, 1},
        {"ReportColour", [](auto& s) { return s.ReportColour; }, [](auto& s) { s.ReportColour = 0; }, 1, 1},
        {"PinMaxSpacingLimit", [](auto& s) { return s.PinMaxSpacingLimit; }, [](auto& s) { s.PinMaxSpacingLimit = 100; }, 120, 100},
        {"PinGridSpacing", [](auto& s) { return s.PinGridSpacing; }, [](auto& s) { s.PinGridSpacing = 30; }, 15, 15},
        {"PositionQuantity", [](auto& s) { return s.PositionQuantity; }, [](auto& s) { s.PositionQuantity = 4; }, 1, 4},
        {"ConcreteUnitWeight", [](auto& s) { return s.ConcreteUnitWeight; }, [](auto& s) { s.ConcreteUnitWeight = 18; }, 25, 25},
        {"LightweightConcrete", [](auto& s) { return s.LightweightConcrete; }, [](auto& s) { s.LightweightConcrete = 1; }, 0, 0},
        {"ConcreteCover", [](auto& s) { return s.ConcreteCover; }, [](auto& s) { s.ConcreteCover = 4; }, 3.5, 4},
        {"LoadFactor", [](auto& s) { return s.LoadFactor; }, [](auto& s) { s.LoadFactor = 1.5f; }, 1.35f, 1.5f},
        {"MoveStep", [](auto& s) { return s.MoveStep; }, [](auto& s) { s.MoveStep = 2; }, 10, 10},
        {"TsColour", [](auto& s) { return s.TsColour; }, [](auto&) {}, 0xFF0000, 0xFF0000},
        {"EbtNameLength", [](auto& s) { return s.EbtNameLength; }, [](auto& s) { s.EbtNameLength = 256; }, 8, 8},
        {"CatalogueCount", [](auto& s) { return s.CatalogueCount; }, [](auto&) {}, 569, 569},
        {"DesignPass", [](auto& s) { return s.DesignPass; }, [](auto& s) { s.DesignPass = 2; }, 1, 2},
        {"ImportPartCount", [](auto& s) { return s.ImportPartCount; }, [](auto& s) { s.ImportPartCount = 4; }, 1, 1},
        {"TransportAnchor.AnchorCount", [](auto& s) { return s.TransportAnchor.AnchorCount; }, [](auto& s) { s.TransportAnchor.AnchorCount = 4; }, 2, 4},
        {"SketchMargins[4]", [](auto& s) { return s.SketchMargins[4]; }, [](auto& s) { s.SketchMargins[4] = 1; }, 60, 60},
        {"SketchMargins[11]", [](auto& s) { return s.SketchMargins[11]; }, [](auto&) {}, 50, 50},
    };
    for (const DefaultCase& c : cases) {
        // A new state for each row, so that one row's change cannot reach the next row's values.
        DesignState s;
        EXPECT_DOUBLE_EQ(c.read(s), c.constructed) << c.name << " after construction";
        c.change(s);
        ResetDesignDefaults(s);
        EXPECT_DOUBLE_EQ(c.read(s), c.afterReset) << c.name << " after reset";
    }
}

TEST(DesignState, ResetDerivesFromTheCurrentThicknesses)
{
    DesignState s;
    // 8 + 8 + 14 from the three default thicknesses.
    EXPECT_EQ(s.CornerReturnLeftWidth, 30.0f);
    EXPECT_EQ(s.BottomDetailA, 8.0f);

    // VsThickness and the insulation both default to 8, so a derived 8 could come from either.
    // With three different values, 7 + 14 + 20 gives the 41 below, and the depth of 7 follows
    // VsThickness.
    s.VsThickness = 7;
    s.InsulationThickness = 14;
    s.TsThickness = 20;
    s.PanelLength = 800;
    ResetDesignDefaults(s);
    EXPECT_EQ(s.CornerReturnLeftWidth, 41.0f);
    EXPECT_EQ(s.CornerReturnRightWidth, 41.0f);
    EXPECT_EQ(s.CornerReturnLeftDepth, 7.0f);
    EXPECT_EQ(s.BottomDetailA, 7.0f);
    EXPECT_EQ(s.BottomDetailC, 7.0f);
    // The length of 800 is not kept: the reset returns PanelLength to 600, and the values that
    // follow from it use 600.
    EXPECT_EQ(s.TotalLength, 600.0f);
    // The additional load sits at half the new panel.
    EXPECT_EQ(s.ExtraLoad[1], 300.0f);
    // Half the restored height of 300.
    EXPECT_EQ(s.ExtraLoad[2], 150.0f);
}

TEST(DesignState, ResetKeepsOfficeAndEditorButClearsTheProject)
{
    DesignState s;
    EXPECT_EQ(s.PositionName[0], QStringLiteral("W1"));
    // Different texts in all five entries show which ones the reset empties: 0 to 2 belong to the
    // project, 3 and 4 stay.
    for (int i = 0; i < 5; ++i)
        s.ProjectHeader[size_t(i)] = QStringLiteral("text %1").arg(i);
    s.PositionName[0] = QStringLiteral("W7");
    ResetDesignDefaults(s);
    EXPECT_TRUE(s.ProjectHeader[0].isEmpty());
    EXPECT_TRUE(s.ProjectHeader[1].isEmpty());
    EXPECT_TRUE(s.ProjectHeader[2].isEmpty());
    EXPECT_EQ(s.ProjectHeader[3], QStringLiteral("text 3"));
    EXPECT_EQ(s.ProjectHeader[4], QStringLiteral("text 4"));
    EXPECT_EQ(s.PositionName[0], QStringLiteral("W7"));
    EXPECT_EQ(s.CadImportXmlPath[0], QStringLiteral("-"));
}

TEST(DesignState, ExtraLoadTextUsesOneDecimalAndTheUsersSeparator)
{
    DesignState s;
    EXPECT_EQ(ExtraLoadText(s), QStringLiteral("F=0.0 kN"));
    s.ExtraLoad[0] = 12.25f;
    // 12.25 is exact in binary, so this is a true half and must round up to 12.3, not to the even
    // digit 12.2.
    EXPECT_EQ(ExtraLoadText(s), QStringLiteral("F=12.3 kN"));
}

TEST(DesignState, VersionAndCoefficients)
{
    DesignState s;
    // The same version as the ProgramVersionNumber 33106 in the first test, so the two change
    // together.
    EXPECT_EQ(s.ProgramVersionText[0], QStringLiteral("3.31.06"));
    EXPECT_EQ(s.ProgramVersionText[1], QStringLiteral("09.2020"));
    EXPECT_DOUBLE_EQ(s.Pi, 3.14159265358979323846);
    EXPECT_DOUBLE_EQ(s.PointTransmittanceCoefficients[1][0], 411.478964702514);
    EXPECT_DOUBLE_EQ(s.PointTransmittanceCoefficients[4][5], 6.39510231136314);
    EXPECT_DOUBLE_EQ(s.PointTransmittanceCoefficients[3][4], 12.0);
    EXPECT_EQ(s.PointTransmittanceCoefficients[2][6], 0.0);
    EXPECT_EQ(s.PinMaxInsulation[2], 40);
    EXPECT_EQ(s.HjAnchorDimensions[1], 8.0f);
}

}  // namespace
