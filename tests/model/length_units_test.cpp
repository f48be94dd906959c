/*
 * Pins the length-unit conversion to known values: the factor table, the switch of the display
 * unit, the unit names and the index lookups of anchor sizes. Lengths stay stored in cm;
 * ChangeLengthUnit alters the settings alone, and ToDisplay, FromDisplay and FormatLength apply
 * the unit on the way to and from the user. A code outside 1 to 6 is refused when set, and read as
 * cm when already stored.
 */
#include "model/design_state.h"
#include "model/length_units.h"
#include "support/shown_numbers.h"

#include <gtest/gtest.h>

namespace {

using U = LengthUnitCode;

TEST(LengthUnits, FactorTable)
{
    // Spot values of the 32-bit table, row = display unit, column = target.
    EXPECT_EQ(UnitFactor(U::Mm, U::Inch), 0.03937f);
    EXPECT_EQ(UnitFactor(U::Cm, U::Inch), 0.3937008f);
    EXPECT_EQ(UnitFactor(U::M, U::Yard), 1.0936133f);
    EXPECT_EQ(UnitFactor(U::Inch, U::Foot), 0.0833333f);
    EXPECT_EQ(UnitFactor(U::Foot, U::Yard), 0.3333333f);
    EXPECT_EQ(UnitFactor(U::Yard, U::Inch), 36.0f);
    // The table's pairs are not exact reciprocals.
    EXPECT_NEAR(UnitFactor(U::Mm, U::Inch) * UnitFactor(U::Inch, U::Mm), 0.999998f, 1e-6f);

    // Indexed by unit code, which runs from 1 for mm to 6 for yard; entry 0 is a filler that the
    // loop does not reach.
    const float cmPerUnit[] = {0, 0.1f, 1, 100, 2.54f, 30.48f, 91.44f};
    for (int u = int(U::Mm); u <= int(U::Yard); ++u) {
        EXPECT_EQ(GetCmPerUnit(U(u)), cmPerUnit[u]) << u;
        EXPECT_EQ(GetMmPerUnit(U(u)), UnitFactor(U(u), U::Mm));
    }
}

TEST(LengthUnits, ChangeSetsFactorAndFormatButKeepsStoredLengths)
{
    DesignState s;
    UnitSettings& units = s.Input;
    ASSERT_EQ(units.LengthUnit, U::Cm);
    ASSERT_TRUE(ChangeLengthUnit(units, int(U::Mm)));
    // The factor leads from the previous unit to the new one, not from cm: cm to mm gives 10, and
    // the way back 0.1.
    EXPECT_EQ(units.UnitChangeFactor, 10.0f);
    EXPECT_EQ(units.DisplayDigits, 1);
    EXPECT_EQ(units.DisplayPrecision, 5);
    EXPECT_EQ(s.Input.PanelLength, 600.0f);  // held in cm
    EXPECT_EQ(FormatLength(units, s.Input.PanelLength), AsShown("6000.0"));

    ASSERT_TRUE(ChangeLengthUnit(units, int(U::Cm)));
    EXPECT_EQ(units.UnitChangeFactor, 0.1f);
    EXPECT_EQ(FormatLength(units, s.Input.PanelLength), AsShown("600.00"));

    // The unit already set: factor 1.
    ASSERT_TRUE(ChangeLengthUnit(units, int(U::Cm)));
    EXPECT_EQ(units.UnitChangeFactor, 1.0f);

    const int digits[] = {0, 1, 2, 4, 2, 3, 4};
    for (int u = int(U::Mm); u <= int(U::Yard); ++u) {
        ChangeLengthUnit(units, u);
        EXPECT_EQ(units.DisplayDigits, digits[u]) << u;
    }
}

TEST(LengthUnits, UnknownUnitCodeIsRefused)
{
    UnitSettings units;
    ChangeLengthUnit(units, int(U::Inch));
    // Still the factor from cm to inch; a refused code must leave it, the unit and the digits as
    // they were.
    const float factor = units.UnitChangeFactor;
    for (int bad : {0, 7, -1, 42}) {
        EXPECT_FALSE(ChangeLengthUnit(units, bad));
        EXPECT_EQ(units.LengthUnit, U::Inch);
        EXPECT_EQ(units.UnitChangeFactor, factor);
        EXPECT_EQ(units.DisplayDigits, 2);
    }
    // A damaged code never converts with an undefined factor.
    units.LengthUnit = U(9);
    // One cm per unit is the factor of cm itself, so a stored length passes unchanged.
    EXPECT_EQ(GetCmPerUnit(units.LengthUnit), 1.0f);
}

TEST(LengthUnits, UnitNamesAreTheGermanOnesAndADamagedCodeIsCm)
{
    EXPECT_EQ(LengthUnitName(U::Mm), "mm");
    EXPECT_EQ(LengthUnitName(U::Cm), "cm");
    EXPECT_EQ(LengthUnitName(U::M), "m");
    EXPECT_EQ(LengthUnitName(U::Inch), "Zoll");
    EXPECT_EQ(LengthUnitName(U::Foot), QStringLiteral("Fu\u00df"));
    EXPECT_EQ(LengthUnitName(U::Yard), "Yard");
    EXPECT_EQ(LengthUnitName(U(9)), "cm");
}

TEST(LengthUnits, DisplayedValueRoundTrips)
{
    UnitSettings units;
    ChangeLengthUnit(units, int(U::Mm));
    EXPECT_EQ(ToDisplay(units, 600.0f), 6000.0f);
    EXPECT_EQ(FromDisplay(units, 6000.0f), 600.0f);

    ChangeLengthUnit(units, int(U::Inch));
    const float shown = ToDisplay(units, 100.0f);
    EXPECT_NEAR(shown, 39.37008f, 1e-4f);
    EXPECT_EQ(FormatLength(units, 100.0f), AsShown("39.37"));
    EXPECT_FLOAT_EQ(FromDisplay(units, shown), 100.0f);

    // The same panel typed in mm and in cm is the same design.
    DesignState inMm;
    ChangeLengthUnit(inMm.Input, int(U::Mm));
    DesignState inCm;
    // 2995 mm and 299.5 cm must give the same stored float, so the comparison is exact.
    EXPECT_EQ(FromDisplay(inMm.Input, 2995.0f), FromDisplay(inCm.Input, 299.5f));
}

TEST(LengthUnits, AnchorSizeIndexLookups)
{
    // Index 0 means no such size: 130 is not rounded to its neighbour 127, nor are 80 and 100
    // below raised to 120.
    EXPECT_EQ(FindSleeveAnchorDiameterIndex(127), 3);
    EXPECT_EQ(FindSleeveAnchorDiameterIndex(76), 1);
    EXPECT_EQ(FindSleeveAnchorDiameterIndex(280), 9);
    EXPECT_EQ(FindSleeveAnchorDiameterIndex(51), 0);
    EXPECT_EQ(FindSleeveAnchorDiameterIndex(130), 0);
    EXPECT_EQ(FindSleeveAnchorDiameterIndex(12.7f * 10.0f), 3);  // stored cm x 10
    EXPECT_EQ(FindFlatAnchorLengthIndex(400), 8);
    EXPECT_EQ(FindFlatAnchorLengthIndex(120), 1);
    EXPECT_EQ(FindFlatAnchorLengthIndex(80), 0);
    EXPECT_EQ(FindFlatAnchorLengthIndex(100), 0);
}

}  // namespace
