/*
 * Checks the sleeve anchor tables as they are shipped, first by single cells and then by the rules
 * that tie whole rows together. The spot values catch a shifted or mistyped entry; the loops catch
 * an entry that breaks a relation between facing classes, insulation classes or columns. Most
 * tests read the arrays directly, where unused leading rows exist and can be indexed. The last one
 * goes through the lookup functions, which must turn down indices outside the valid ranges.
 */
#include "settings/bq_tables.h"

#include "support/shipped_data.h"

#include <gtest/gtest.h>

namespace {

// The labels give the indices in array order, so a failure names its cell. Comparison is exact,
// without tolerance: the tables must hold the very float that the literal yields, and a value
// changed in its last digit fails.
TEST(BqTables, SpotValues)
{
    const DesignTables& bq = ShippedTables();
    struct Cell {
        const char* what;
        float value;
        float expected;
    };
    // The cells are spread over low, middle and high indices, because a row or column shifted by
    // one would show at the ends first. The last two entries lie outside the used ranges and must
    // hold 0, not a leftover number.
    const Cell cells[] = {
        {"lever arm 1/4/any", bq.SleeveAnchorLeverArm[1][4][7], 48.3f},
        {"lever arm 1/9/1", bq.SleeveAnchorLeverArm[1][9][1], 73.3f},
        {"lever arm 1/10/1", bq.SleeveAnchorLeverArm[1][10][1], 77.0f},
        {"lever arm 1/11/4", bq.SleeveAnchorLeverArm[1][11][4], 83.3f},
        {"lever arm 1/13/1", bq.SleeveAnchorLeverArm[1][13][1], 92.0f},
        {"lever arm 1/14/1", bq.SleeveAnchorLeverArm[1][14][1], 95.8f},
        {"lever arm 1/15/1", bq.SleeveAnchorLeverArm[1][15][1], 100.8f},
        {"lever arm 2/3/3", bq.SleeveAnchorLeverArm[2][3][3], 44.5f},
        {"lever arm 3/3/1", bq.SleeveAnchorLeverArm[3][3][1], 42.0f},
        {"lever arm 4/14/7", bq.SleeveAnchorLeverArm[4][14][7], 105.8f},
        {"steel lever arm 3", bq.SleeveAnchorSteelLeverArm[3], 13.2f},
        {"steel lever arm 9", bq.SleeveAnchorSteelLeverArm[9], 37.2f},
        {"steel lever arm 15", bq.SleeveAnchorSteelLeverArm[15], 61.2f},
        {"N_Rd,ca 1/3/1", bq.SleeveAnchorNRdCa[1][3][1], 10.1f},
        {"N_Rd,ca 1/15/10", bq.SleeveAnchorNRdCa[1][15][10], 35.2f},
        {"N_Rd,ca 2/9/10", bq.SleeveAnchorNRdCa[2][9][10], 38.3f},
        {"N_Rd,ca 3/10/1", bq.SleeveAnchorNRdCa[3][10][1], 13.6f},
        {"N_Rd,ca 4/10/1", bq.SleeveAnchorNRdCa[4][10][1], 14.6f},
        {"N_Rd,ca 4/15/10", bq.SleeveAnchorNRdCa[4][15][10], 47.2f},
        {"M_Rd,ca 1/3/1", bq.SleeveAnchorMRdCa[1][3][1], 0.129f},
        {"M_Rd,ca 4/12/10", bq.SleeveAnchorMRdCa[4][12][10], 3.167f},
        {"V_Rd,p 1/14/4", bq.SleeveAnchorVRdP[1][14][4], 195.5f},
        {"V_Rd,p 2/10/10", bq.SleeveAnchorVRdP[2][10][10], 395.2f},
        {"V_Rd,p 4/9/3", bq.SleeveAnchorVRdP[4][9][3], 172.2f},
        {"M_Rd,p 3/12/6", bq.SleeveAnchorMRdP[3][12][6], 4.171f},
        {"M_Rd,p 1/3/1", bq.SleeveAnchorMRdP[1][3][1], 0.744f},
        {"N_Rd,s 3/10", bq.SleeveAnchorNRdS[3][10], 254.6f},
        {"N_Rd,s 9/7", bq.SleeveAnchorNRdS[9][7], 192.7f},
        {"V_Rd,s 15/10", bq.SleeveAnchorVRdS[15][10], 61.8f},
        {"M_Rd,s 3/10", bq.SleeveAnchorMRdS[3][10], 17.817f},
        {"M_Rd,s 15/1", bq.SleeveAnchorMRdS[15][1], 0.766f},
        {"height 1/3", bq.SleeveAnchorHeightTable[1][3], 15.0f},
        {"height 1/10", bq.SleeveAnchorHeightTable[1][10], 22.5f},
        {"height 2/13", bq.SleeveAnchorHeightTable[2][13], 26.0f},
        {"height 3/13", bq.SleeveAnchorHeightTable[3][13], 30.0f},
        {"h_nom 2/3", bq.SleeveAnchorEmbedment[2][3], 60.0f},
        {"h_nom 3/10", bq.SleeveAnchorEmbedment[3][10], 70.0f},
        {"h_nom 6/15", bq.SleeveAnchorEmbedment[6][15], 70.0f},
        {"c_nom 6/3", bq.SleeveAnchorCover[6][3], 30.0f},
        {"below the ranges", bq.SleeveAnchorNRdCa[0][3][1], 0.0f},
        {"class 2", bq.SleeveAnchorNRdCa[1][2][1], 0.0f},
    };
    for (const Cell& c : cells)
        EXPECT_EQ(c.value, c.expected) << c.what;

    // Index 0 is unused and holds 0, so columns 1 to 10 can index the array directly. The
    // comparison covers all eleven entries at once.
    const std::array<float, 11> edge = {0, 21, 21, 23, 23, 23, 30, 31, 31, 31, 31};
    EXPECT_EQ(bq.BqWyLayoutTables.SleeveAnchorEdgeDistance, edge);
}

// Facing classes 3 and 4 share heights, lever arms and the two V_Rd,p and M_Rd,p tables. An edit
// to one class in these tables therefore has to be made in the other as well.
TEST(BqTables, FacingClassesThreeAndFour)
{
    const DesignTables& bq = ShippedTables();
    for (int c = 3; c <= 15; ++c) {
        // Heights have no third index, so they are compared once for each class, outside the inner
        // loop.
        EXPECT_EQ(bq.SleeveAnchorHeightTable[3][c], bq.SleeveAnchorHeightTable[4][c]) << c;
        for (int d = 1; d <= 10; ++d) {
            EXPECT_EQ(bq.SleeveAnchorLeverArm[3][c][d], bq.SleeveAnchorLeverArm[4][c][d]) << c << "/" << d;
            EXPECT_EQ(bq.SleeveAnchorVRdP[3][c][d], bq.SleeveAnchorVRdP[4][c][d]) << c << "/" << d;
            // N_Rd,ca differs from here on only by insulation class: below 10 both facing classes
            // agree, from 10 on class 3 must be strictly lower. At 10/1 the values are 13.6 and
            // 14.6.
            EXPECT_EQ(bq.SleeveAnchorMRdP[3][c][d], bq.SleeveAnchorMRdP[4][c][d]) << c << "/" << d;
            // Cone resistances part from class 10 on.
            if (c < 10)
                EXPECT_EQ(bq.SleeveAnchorNRdCa[3][c][d], bq.SleeveAnchorNRdCa[4][c][d]) << c << "/" << d;
            else
                EXPECT_LT(bq.SleeveAnchorNRdCa[3][c][d], bq.SleeveAnchorNRdCa[4][c][d]) << c << "/" << d;
        }
    }
}

// Embedment and cover are stored separately but must add up to one facing thickness in every
// insulation class, so a change to one needs the opposite change in the other.
TEST(BqTables, EmbedmentPlusCoverIsTheFacingThickness)
{
    const DesignTables& bq = ShippedTables();
    // Indexed by facing class, with entry 0 as a filler so that f needs no offset.
    const float facing[] = {0, 70, 80, 90};
    for (int f = 1; f <= 3; ++f)
        for (int c = 3; c <= 15; ++c)
            EXPECT_EQ(bq.SleeveAnchorEmbedment[f][c] + bq.SleeveAnchorCover[f][c], facing[f]) << f << "/" << c;
    // The split for the 70 facing changes between classes 9 and 10: 55 + 15 before, 60 + 10 after.
    // The sum alone would not notice if that step moved to another class.
    EXPECT_EQ(bq.SleeveAnchorEmbedment[1][9], 55.0f);
    EXPECT_EQ(bq.SleeveAnchorEmbedment[1][10], 60.0f);
    EXPECT_EQ(bq.SleeveAnchorCover[1][9], 15.0f);
    EXPECT_EQ(bq.SleeveAnchorCover[1][10], 10.0f);
}

TEST(BqTables, ReinforcementAndHeights)
{
    const DesignTables& bq = ShippedTables();
    // Both values change at the same column: 1 to 3 have 2 bars of 50, 4 to 10 have 4 bars of 70.
    // Changing the limit in one table alone would pair a bar count with the wrong length.
    for (int d = 1; d <= 10; ++d) {
        EXPECT_EQ(bq.SleeveAnchorRebarCount[d], d <= 3 ? 2 : 4) << d;
        EXPECT_EQ(bq.SleeveAnchorRebarLength[d], d <= 3 ? 50.0f : 70.0f) << d;
    }
    EXPECT_EQ(bq.SleeveAnchorRebarDiameter, 6);
    // An upper bound for all four facing classes. It is reached, since facing class 3 has 30.0 at
    // insulation class 13, so the comparison has to allow equality.
    for (int f = 1; f <= 4; ++f)
        for (int c = 3; c <= 15; ++c)
            EXPECT_LE(bq.SleeveAnchorHeightTable[f][c], 30.0f) << f << "/" << c;
}

// The classes between the given steel rows are stand-ins: each takes the
// row of the next larger given class, so no resistance is above an approved
// value at a thicker insulation.
TEST(BqTables, SteelRowsBetweenTheGivenClassesAreConservative)
{
    const DesignTables& bq = ShippedTables();
    // The given rows are 3, 9 and 15. Pointers let one loop check all three resistance tables
    // without copying them; each has rows up to 15 and columns up to 10, with index 0 left over.
    const Table2<float, 16, 11>* tables[] = {&bq.SleeveAnchorNRdS, &bq.SleeveAnchorVRdS, &bq.SleeveAnchorMRdS};
    for (const auto* t : tables) {
        for (int d = 1; d <= 10; ++d) {
            for (int c = 4; c <= 8; ++c)
                EXPECT_EQ((*t)[c][d], (*t)[9][d]) << c << "/" << d;
            for (int c = 10; c <= 14; ++c)
                EXPECT_EQ((*t)[c][d], (*t)[15][d]) << c << "/" << d;
            // Resistance may never rise with the class. As rows 4 to 9 are equal and rows 10 to 15
            // are equal, a real drop can occur only from 3 to 4 and from 9 to 10. Starting at 4
            // makes row 3 the first one compared against.
            for (int c = 4; c <= 15; ++c)
                EXPECT_LE((*t)[c][d], (*t)[c - 1][d]) << c << "/" << d;
        }
    }
    // Two worked cells: class 6 takes its 60.0 from row 9, and class 12 takes its 23.0 from row
    // 15.
    EXPECT_EQ(bq.SleeveAnchorNRdS[6][1], 60.0f);
    EXPECT_EQ(bq.SleeveAnchorVRdS[12][2], 23.0f);
}

TEST(BqTables, LookupsAreBounded)
{
    const DesignTables& bq = ShippedTables();
    // These four hits repeat cells from the spot values, so they show that each lookup picks the
    // right table and keeps the index order.
    EXPECT_EQ(LookUpSleeveAnchor(bq, SleeveAnchorTable::NRdCa, 4, 15, 10), 47.2f);
    EXPECT_EQ(LookUpSleeveAnchor(bq, SleeveAnchorTable::MRdP, 3, 12, 6), 4.171f);
    EXPECT_EQ(LookUpSleeveAnchorSteel(bq, SleeveAnchorSteelTable::MRdS, 3, 10), 17.817f);
    EXPECT_EQ(LookUpSleeveAnchorHeight(bq, 1, 10), 22.5f);
    struct Index {
        int f;
        int c;
        int d;
    };
    // Each entry breaks one bound and keeps the other two indices valid, so a missing check cannot
    // hide behind another. The valid ranges are 1 to 4, 3 to 15 and 1 to 10. Class 25 lies far
    // past the end, not just one step.
    for (const Index i : {Index{0, 5, 1}, Index{5, 5, 1}, Index{1, 2, 1}, Index{1, 16, 1}, Index{1, 25, 1},
                          Index{1, 5, 0}, Index{1, 5, 11}})
        EXPECT_FALSE(LookUpSleeveAnchor(bq, SleeveAnchorTable::LeverArm, i.f, i.c, i.d))
            << i.f << "/" << i.c << "/" << i.d;
    // The steel tables do not depend on the facing, so only two indices are bounded here: 3 to 15
    // and 1 to 10, each tried just below and just above.
    EXPECT_FALSE(LookUpSleeveAnchorSteel(bq, SleeveAnchorSteelTable::VRdS, 2, 1));
    EXPECT_FALSE(LookUpSleeveAnchorSteel(bq, SleeveAnchorSteelTable::VRdS, 16, 1));
    EXPECT_FALSE(LookUpSleeveAnchorSteel(bq, SleeveAnchorSteelTable::VRdS, 3, 0));
    EXPECT_FALSE(LookUpSleeveAnchorSteel(bq, SleeveAnchorSteelTable::VRdS, 3, 11));
    // The heights stop at facing class 4 and insulation class 15; both upper ends are tried one
    // step beyond.
    EXPECT_FALSE(LookUpSleeveAnchorHeight(bq, 5, 10));
    EXPECT_FALSE(LookUpSleeveAnchorHeight(bq, 1, 16));
}

}  // namespace
