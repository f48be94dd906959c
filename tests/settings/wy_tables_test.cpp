/*
 * Checks the contents of the shipped flat anchor and distance tables and the lookup functions that
 * guard access to them. Some tests compare single cells with expected numbers; others hold a rule
 * over whole rows, so a wrong value also shows where no sample cell lies. Array indices are the
 * numbers used in the design, with t for the sheet thickness, j for the length and c for the
 * insulation class, so low indices can be unused cells.
 */
#include "settings/wy_tables.h"

#include "support/shipped_data.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Loading does not depend on a position: the normal set holds the normal
// values, and a position's concrete kind chooses its set.
TEST(WyTables, EachKindChoosesItsConcreteSet)
{
    // Loads its own tables instead of using the shared ones, so the comparison with ShippedTables
    // at the end sets two separate loads side by side.
    auto tables = std::make_unique<DesignTables>();
    ASSERT_TRUE(LoadDesignTables(*tables, ShippedTableFolder()).has_value());
    struct Case {
        ConcreteKind kind;
        float nrdCa;
    };
    // Normal comes again after Lightweight to show that choosing one set leaves the other as it
    // was. The lightweight value at 1/2 really is 0, so it cannot be confused with the 9.9 of the
    // normal set.
    for (const Case c :
         {Case{ConcreteKind::Normal, 9.9f}, Case{ConcreteKind::Lightweight, 0.0f}, Case{ConcreteKind::Normal, 9.9f}}) {
        const ConcreteTableSet& set = tables->ForKind(c.kind);
        EXPECT_EQ(set.Kind, c.kind);
        EXPECT_EQ(set.FlatAnchorTables.FlatAnchorNRdCa[1][2], c.nrdCa) << int(c.kind);
        EXPECT_EQ(LookUpFlatAnchorConcrete(set, FlatAnchorConcreteTable::NRdCa, 1, 2), c.nrdCa) << int(c.kind);
    }
    EXPECT_EQ(tables->Normal.FlatAnchorTables, ShippedTables().Normal.FlatAnchorTables);
    EXPECT_EQ(tables->Lightweight.FlatAnchorTables, ShippedTables().Lightweight.FlatAnchorTables);
}

TEST(WyTables, ConcreteSetSpotValues)
{
    const DesignTables& wy = ShippedTables();
    const FlatAnchorConcreteSet& n = wy.Normal.FlatAnchorTables;
    const FlatAnchorConcreteSet& l = wy.Lightweight.FlatAnchorTables;
    // The label is printed on failure and names the cell: "N_Rd,ci n 3/10" is
    // FlatAnchorNRdCi[3][10] of the normal set. The comparison is exact, so the loader must turn
    // the text of a number into the same float as the literal here.
    struct Cell {
        const char* what;
        float value;
        float expected;
    };
    // The two tables ending in P depend on t alone and so have one index. The last entry fixes
    // that a length index below 2 is an unused cell holding 0.
    const Cell cells[] = {
        {"M_Rd,ca n 1/2", n.FlatAnchorMRdCa[1][2], 0.3f},    {"M_Rd,ca n 2/10", n.FlatAnchorMRdCa[2][10], 3.95f},
        {"M_Rd,ca n 3/4", n.FlatAnchorMRdCa[3][4], 1.04f},   {"N_Rd,ci n 1/2", n.FlatAnchorNRdCi[1][2], 21.8f},
        {"N_Rd,ci n 3/10", n.FlatAnchorNRdCi[3][10], 78.7f}, {"M_Rd,ci n 3/10", n.FlatAnchorMRdCi[3][10], 10.01f},
        {"N_Rd,ca n 3/2", n.FlatAnchorNRdCa[3][2], 10.2f},   {"V_Rd,ca n 1/10", n.FlatAnchorVRdCa[1][10], 41.6f},
        {"V_Rd,ca n 3/10", n.FlatAnchorVRdCa[3][10], 42.5f}, {"V_Rd,p n 1", n.FlatAnchorVRdP[1], 9.5f},
        {"V_Rd,p n 3", n.FlatAnchorVRdP[3], 13.3f},          {"M_Rd,p n 2", n.FlatAnchorMRdP[2], 0.1f},
        {"M_Rd,Lc 2/3", l.FlatAnchorMRdCa[2][3], 0.72f},     {"N_Rd,Lc 1/8", l.FlatAnchorNRdCa[1][8], 17.2f},
        {"V_Rd,Lc 3/5", l.FlatAnchorVRdCa[3][5], 15.7f},     {"N_Rd,ci l 2/2", l.FlatAnchorNRdCi[2][2], 28.5f},
        {"N_Rd,ci l 3/2", l.FlatAnchorNRdCi[3][2], 28.9f},   {"M_Rd,ci l 1/10", l.FlatAnchorMRdCi[1][10], 5.5f},
        {"V_Rd,p l 2", l.FlatAnchorVRdP[2], 8.1f},           {"M_Rd,p l 3", l.FlatAnchorMRdP[3], 0.09f},
        {"j 1 holds 0", n.FlatAnchorNRdCi[1][1], 0.0f},
    };
    for (const Cell& c : cells)
        EXPECT_EQ(c.value, c.expected) << c.what;
}

TEST(WyTables, LightweightConeValuesStepOnlyAtSomeLengths)
{
    const DesignTables& wy = ShippedTables();
    const FlatAnchorConcreteSet& l = wy.Lightweight.FlatAnchorTables;
    const Table2<float, 4, 11>* cone[] = {&l.FlatAnchorNRdCa, &l.FlatAnchorVRdCa, &l.FlatAnchorMRdCa};
    // Lists, in the order of the cone array, the lengths at which a value may rise. For the first
    // table these are 3 and 8, so lengths 4 to 7 must all equal the value at 3.
    const std::vector<int> steps[] = {{3, 8}, {3, 5, 8}, {3, 5, 8}};
    for (int k = 0; k < 3; ++k) {
        const auto& table = *cone[k];
        EXPECT_EQ(table[1][2], 0.0f) << k;
        // The rows for thickness 2 and 3 equal the row for 1, so the step check below needs to
        // look at row 1 alone.
        for (int t = 2; t <= 3; ++t)
            EXPECT_EQ(table[t], table[1]) << k << " t " << t;
        for (int j = 3; j <= 10; ++j) {
            // Both branches matter: a listed length must rise strictly and an unlisted one must
            // stay exactly equal, so a missing step fails as well as an extra one.
            const bool step = std::find(steps[k].begin(), steps[k].end(), j) != steps[k].end();
            if (step)
                EXPECT_GT(table[1][j], table[1][j - 1]) << k << " j " << j;
            else
                EXPECT_EQ(table[1][j], table[1][j - 1]) << k << " j " << j;
        }
    }
    // Pull-out rises with the sheet thickness in both sets.
    for (const FlatAnchorConcreteSet* set : {&wy.Normal.FlatAnchorTables, &wy.Lightweight.FlatAnchorTables})
        for (int j = 2; j <= 10; ++j) {
            // Strict comparison, so j starts at 2; at j 1 the cells are unused and equal zeros
            // would fail.
            EXPECT_LT(set->FlatAnchorNRdCi[1][j], set->FlatAnchorNRdCi[2][j]) << j;
            EXPECT_LT(set->FlatAnchorNRdCi[2][j], set->FlatAnchorNRdCi[3][j]) << j;
        }
}

TEST(WyTables, DistancesByInsulationClass)
{
    const DesignTables& wy = ShippedTables();
    const auto& e = wy.BqWyDistanceTable;
    // Not monotonic: a fall at one class, then about 44.5 cm per class.
    EXPECT_EQ(e[1][7], 375.0f);
    // The three pairs pin the falls: 375 to 369 at class 8 for thickness 1, 491 to 462 at class 10
    // for thickness 2, and 750 to 693 at class 15 for thickness 3. A row sorted or smoothed by
    // mistake would fail here.
    EXPECT_EQ(e[1][8], 369.0f);
    EXPECT_EQ(e[2][9], 491.0f);
    EXPECT_EQ(e[2][10], 462.0f);
    EXPECT_EQ(e[3][14], 750.0f);
    EXPECT_EQ(e[3][15], 693.0f);
    EXPECT_EQ(e[1][22], 991.0f);
    EXPECT_EQ(e[3][22], 1000.0f);
    for (int t = 1; t <= 3; ++t)
        EXPECT_EQ(e[t][25], 1000.0f) << t;
    // No sheet thickness set: 100 cm more per class up to 9, then 900, then 0.
    for (int c = 3; c <= 9; ++c)
        EXPECT_EQ(e[0][c], 150.0f + 100.0f * (c - 3)) << c;
    // The formula above ends at 150 + 100 * 6 = 750 for class 9, so the step to 900 is 150 and not
    // another 100. This is why class 10 needs a range of its own.
    for (int c = 10; c <= 20; ++c)
        EXPECT_EQ(e[0][c], 900.0f) << c;
    for (int c = 21; c <= 25; ++c)
        EXPECT_EQ(e[0][c], 0.0f) << c;

    EXPECT_EQ(wy.FlatAnchorHeightTable[3], 15.0f);
    EXPECT_EQ(wy.FlatAnchorHeightTable[12], 26.0f);
    EXPECT_EQ(wy.FlatAnchorHeightTable[25], 36.0f);
    EXPECT_EQ(wy.FlatAnchorLeverArm[3], 43.0f);
    EXPECT_EQ(wy.FlatAnchorLeverArm[25], 153.0f);
    EXPECT_EQ(wy.FlatAnchorSteelLeverArm[3], 16.0f);
    EXPECT_EQ(wy.FlatAnchorSteelLeverArm[25], 115.0f);
}

TEST(WyTables, ReinforcementEmbedmentAndEdgeRows)
{
    const DesignTables& wy = ShippedTables();
    const std::array<int, 11> bars = {0, 0, 4, 5, 6, 6, 6, 6, 7, 7, 7};
    // Compares the whole array, including the unused indices 0 and 1, which must stay 0.
    EXPECT_EQ(wy.FlatAnchorRebarCount, bars);
    EXPECT_EQ(wy.FlatAnchorRebarLength, 40.0f);
    EXPECT_EQ(wy.FlatAnchorRebarDiameter, 6);
    EXPECT_EQ(wy.FlatAnchorHnomCnom[0], 55.0f);
    EXPECT_EQ(wy.FlatAnchorHnomCnom[1], 15.0f);
    // Index 1 holds 17 like index 2, unlike the bar counts, where it is 0. From index 2 on each
    // length adds 2, so index 10 has 17 + 2 * 8 = 33.
    const std::array<float, 11> along = {0, 17, 17, 19, 21, 23, 25, 27, 29, 31, 33};
    EXPECT_EQ(wy.BqWyLayoutTables.FlatAnchorEdgeDistanceAlong, along);
    for (int j = 1; j <= 10; ++j)
        EXPECT_EQ(wy.BqWyLayoutTables.FlatAnchorEdgeDistanceAcross[j], 23.0f) << j;
}

// Classes 4 to 24 are stand-ins taken from class 25, the next larger class
// with given values.
TEST(WyTables, SteelTables)
{
    const DesignTables& wy = ShippedTables();
    EXPECT_EQ(wy.FlatAnchorNRdS[3][1][2], 22.4f);
    EXPECT_EQ(wy.FlatAnchorNRdS[3][3][10], 269.5f);
    EXPECT_EQ(wy.FlatAnchorNRdS[25][1][10], 8.8f);
    EXPECT_EQ(wy.FlatAnchorVRdS[3][2][6], 46.2f);
    EXPECT_EQ(wy.FlatAnchorVRdS[25][3][10], 57.7f);
    EXPECT_EQ(wy.FlatAnchorMRdS[3][3][10], 18.38f);
    EXPECT_EQ(wy.FlatAnchorMRdS[25][2][2], 0.22f);
    const Table3<float, 26, 4, 11>* tables[] = {&wy.FlatAnchorNRdS, &wy.FlatAnchorVRdS, &wy.FlatAnchorMRdS};
    for (const auto* table : tables)
        for (int t = 1; t <= 3; ++t) {
            // Each comparison covers a whole row of lengths, so class 4 at thickness 1 and length
            // 10 must give the 8.8 of class 25. A class that gets values of its own in the files
            // fails here, and its loop bounds then have to change.
            for (int c = 4; c <= 24; ++c)
                EXPECT_EQ((*table)[c][t], (*table)[25][t]) << c << "/" << t;
            for (int c = 3; c <= 25; ++c)
                for (int j = 3; j <= 10; ++j)
                    EXPECT_GT((*table)[c][t][j], (*table)[c][t][j - 1]) << c << "/" << t << "/" << j;
            // Resistance must not grow with the class. Classes 4 to 25 are equal by the loop
            // above, so less-or-equal is needed; the one place left for a drop is from class 3 to
            // 4.
            for (int c = 4; c <= 25; ++c)
                for (int j = 2; j <= 10; ++j)
                    EXPECT_LE((*table)[c][t][j], (*table)[c - 1][t][j]) << c << "/" << t << "/" << j;
        }
}

TEST(WyTables, LookupsAreBounded)
{
    const DesignTables& wy = ShippedTables();
    // These calls take the upper ends of the valid ranges, so a bound that is one too tight fails
    // here, while the calls further down catch one that is too loose.
    EXPECT_EQ(LookUpFlatAnchorConcrete(wy.Normal, FlatAnchorConcreteTable::NRdCa, 1, 2), 9.9f);
    EXPECT_EQ(LookUpFlatAnchorConcrete(wy.Normal, FlatAnchorConcreteTable::MRdCi, 3, 10), 10.01f);
    EXPECT_EQ(LookUpFlatAnchorSteel(wy, FlatAnchorSteelTable::NRdS, 25, 1, 10), 8.8f);
    EXPECT_EQ(LookUpBqWyDistance(wy, 0, 20), 900.0f);
    EXPECT_EQ(LookUpBqWyDistance(wy, 3, 25), 1000.0f);
    struct Index {
        int t;
        int j;
    };
    // The valid range is 1 to 3 for t and 2 to 10 for j. Index 1/1 lies inside the array but is an
    // unused cell, so the lookup has to refuse it by rule and not by array size; 4/5, 1/11 and
    // -1/5 would read outside the array.
    for (const Index i : {Index{0, 5}, Index{4, 5}, Index{1, 1}, Index{1, 11}, Index{-1, 5}})
        EXPECT_FALSE(LookUpFlatAnchorConcrete(wy.Normal, FlatAnchorConcreteTable::VRdCa, i.t, i.j))
            << i.t << "/" << i.j;
    // Class 2 lies inside the array and must be refused too, while 26 is one past its last row.
    EXPECT_FALSE(LookUpFlatAnchorSteel(wy, FlatAnchorSteelTable::MRdS, 2, 1, 5));
    EXPECT_FALSE(LookUpFlatAnchorSteel(wy, FlatAnchorSteelTable::MRdS, 26, 1, 5));
    EXPECT_FALSE(LookUpFlatAnchorSteel(wy, FlatAnchorSteelTable::MRdS, 10, 4, 5));
    // A strip of up to five classes can reach beyond class 25.
    EXPECT_FALSE(LookUpBqWyDistance(wy, 1, 26));
    EXPECT_FALSE(LookUpBqWyDistance(wy, 1, 30));
    // The table holds 0 here, as checked in the distance test. The lookup must report no distance,
    // while class 20 just before it still gives 900.
    EXPECT_FALSE(LookUpBqWyDistance(wy, 0, 21));
    EXPECT_FALSE(LookUpBqWyDistance(wy, 4, 10));
    EXPECT_FALSE(LookUpBqWyDistance(wy, 1, 2));
}

}  // namespace
