/*
 * Checks the conversion between the stored centimetres and the unit on display, and two lookups of
 * anchor sizes. ChangeLengthUnit sets the unit code together with its factor and digits;
 * ToDisplay, FromDisplay and FormatLength then work from that state. Stored lengths stay in cm
 * through a change, so a new unit alters only how they are shown and typed.
 */
#include "frame/design_state.h"
#include "frame/length_units.h"

#include <gtest/gtest.h>

namespace {

TEST(LengthUnits, FactorTable)
{
    // Spot values of the 32-bit table, row = display unit, column = target.
    EXPECT_EQ(UnitFactor(UnitMm, UnitInch), 0.03937f);
    EXPECT_EQ(UnitFactor(UnitCm, UnitInch), 0.3937008f);
    EXPECT_EQ(UnitFactor(UnitM, UnitYard), 1.0936133f);
    EXPECT_EQ(UnitFactor(UnitInch, UnitFoot), 0.0833333f);
    EXPECT_EQ(UnitFactor(UnitFoot, UnitYard), 0.3333333f);
    EXPECT_EQ(UnitFactor(UnitYard, UnitInch), 36.0f);
    // The table's pairs are not exact reciprocals.
    EXPECT_NEAR(UnitFactor(UnitMm, UnitInch) * UnitFactor(UnitInch, UnitMm), 0.999998f, 1e-6f);

    DesignState s;
    // Unit codes run from 1 to 6; element 0 only fills the gap.
    const float cmPerUnit[] = {0, 0.1f, 1, 100, 2.54f, 30.48f, 91.44f};
    for (int u = UnitMm; u <= UnitYard; ++u) {
        s.LengthUnit = u;
        EXPECT_EQ(GetCmPerUnit(s), cmPerUnit[u]) << u;
        EXPECT_EQ(GetMmPerUnit(s), UnitFactor(u, UnitMm));
    }
}

TEST(LengthUnits, ChangeSetsFactorAndFormatButKeepsStoredLengths)
{
    DesignState s;
    ASSERT_EQ(s.LengthUnit, UnitCm);
    ASSERT_TRUE(ChangeLengthUnit(s, UnitMm));
    // The factor leads from the old unit to the new one: 10 from cm to mm, 0.1 on the way back.
    EXPECT_EQ(s.UnitChangeFactor, 10.0f);
    EXPECT_EQ(s.DisplayDigits, 1);
    EXPECT_EQ(s.DisplayPrecision, 5);
    EXPECT_EQ(s.PanelLength, 600.0f);  // held in cm
    EXPECT_EQ(FormatLength(s, s.PanelLength), QStringLiteral("6000.0"));

    ASSERT_TRUE(ChangeLengthUnit(s, UnitCm));
    EXPECT_EQ(s.UnitChangeFactor, 0.1f);
    EXPECT_EQ(FormatLength(s, s.PanelLength), QStringLiteral("600.00"));

    // The unit already set: factor 1.
    ASSERT_TRUE(ChangeLengthUnit(s, UnitCm));
    EXPECT_EQ(s.UnitChangeFactor, 1.0f);

    const int digits[] = {0, 1, 2, 4, 2, 3, 4};
    for (int u = UnitMm; u <= UnitYard; ++u) {
        ChangeLengthUnit(s, u);
        EXPECT_EQ(s.DisplayDigits, digits[u]) << u;
    }
}

TEST(LengthUnits, UnknownUnitCodeIsRefused)
{
    DesignState s;
    ChangeLengthUnit(s, UnitInch);
    const float factor = s.UnitChangeFactor;
    // 0 and 7 lie just outside the codes 1 to 6. A refusal must leave unit, factor and digits
    // untouched.
    for (int bad : {0, 7, -1, 42}) {
        EXPECT_FALSE(ChangeLengthUnit(s, bad));
        EXPECT_EQ(s.LengthUnit, UnitInch);
        EXPECT_EQ(s.UnitChangeFactor, factor);
        EXPECT_EQ(s.DisplayDigits, 2);
    }
    // A damaged state never converts with an undefined factor.
    s.LengthUnit = 9;
    // An unknown code counts as cm, so lengths pass through unchanged.
    EXPECT_EQ(GetCmPerUnit(s), 1.0f);
}

TEST(LengthUnits, DisplayedValueRoundTrips)
{
    DesignState s;
    ChangeLengthUnit(s, UnitMm);
    EXPECT_EQ(ToDisplay(s, 600.0f), 6000.0f);
    EXPECT_EQ(FromDisplay(s, 6000.0f), 600.0f);

    ChangeLengthUnit(s, UnitInch);
    const float shown = ToDisplay(s, 100.0f);
    EXPECT_NEAR(shown, 39.37008f, 1e-4f);
    EXPECT_EQ(FormatLength(s, 100.0f), QStringLiteral("39.37"));
    EXPECT_FLOAT_EQ(FromDisplay(s, shown), 100.0f);

    // The same panel typed in mm and in cm is the same design.
    DesignState inMm;
    ChangeLengthUnit(inMm, UnitMm);
    DesignState inCm;
    // Exact equality: 2995 x 0.1 must land on the very float that 299.5 typed in cm gives, or the
    // two designs would differ.
    EXPECT_EQ(FromDisplay(inMm, 2995.0f), FromDisplay(inCm, 299.5f));
}

TEST(LengthUnits, AnchorSizeIndexLookups)
{
    // Indices start at 1 and 0 means not in the list: 130 finds nothing although 127 is close.
    EXPECT_EQ(FindSleeveAnchorDiameterIndex(127), 3);
    EXPECT_EQ(FindSleeveAnchorDiameterIndex(76), 1);
    EXPECT_EQ(FindSleeveAnchorDiameterIndex(280), 9);
    EXPECT_EQ(FindSleeveAnchorDiameterIndex(51), 0);
    EXPECT_EQ(FindSleeveAnchorDiameterIndex(130), 0);
    // 12.7 has no exact float, yet the product must still find the entry for 127.
    EXPECT_EQ(FindSleeveAnchorDiameterIndex(12.7f * 10.0f), 3);  // stored cm x 10
    EXPECT_EQ(FindFlatAnchorLengthIndex(400), 8);
    EXPECT_EQ(FindFlatAnchorLengthIndex(120), 1);
    EXPECT_EQ(FindFlatAnchorLengthIndex(80), 0);
    EXPECT_EQ(FindFlatAnchorLengthIndex(100), 0);
}

}  // namespace
