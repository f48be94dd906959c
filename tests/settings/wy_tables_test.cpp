#include "settings/wy_tables.h"

#include "settings/bq_tables.h"
#include "settings/krt_tables.h"
#include "loaded_state.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(WyTables, WorkingSetHoldsNormalValuesAfterLoading)
{
    for (int lightweight : {0, 1}) {
        auto s = std::make_unique<DesignState>();
        s->LightweightConcrete = lightweight;
        ASSERT_TRUE(LoadDesignTables(*s, ShippedTableFolder()).Ok());
        EXPECT_EQ(s->FlatAnchorTables.FlatAnchorNRdCa[1][2], 9.9f) << lightweight;
        EXPECT_EQ(s->FlatAnchorTables, s->FlatAnchorTablesNormal) << lightweight;
        SelectFlatAnchorLightweightSet(*s);
        EXPECT_EQ(s->FlatAnchorTables.FlatAnchorNRdCa[1][2], 0.0f);
        SelectFlatAnchorNormalSet(*s);
        EXPECT_EQ(s->FlatAnchorTables.FlatAnchorNRdCa[1][2], 9.9f);
    }
}

TEST(WyTables, ConcreteSetSpotValues)
{
    const auto s = LoadedState();
    const FlatAnchorConcreteSet& n = s->FlatAnchorTablesNormal;
    const FlatAnchorConcreteSet& l = s->FlatAnchorTablesLightweight;
    struct Cell {
        const char* what;
        float value;
        float expected;
    };
    const Cell cells[] = {
        {"M_Rd,ca n 1/2", n.FlatAnchorMRdCa[1][2], 0.3f},
        {"M_Rd,ca n 2/10", n.FlatAnchorMRdCa[2][10], 3.95f},
        {"M_Rd,ca n 3/4", n.FlatAnchorMRdCa[3][4], 1.04f},
        {"N_Rd,ci n 1/2", n.FlatAnchorNRdCi[1][2], 21.8f},
        {"N_Rd,ci n 3/10", n.FlatAnchorNRdCi[3][10], 78.7f},
        {"M_Rd,ci n 3/10", n.FlatAnchorMRdCi[3][10], 10.01f},
        {"N_Rd,ca n 3/2", n.FlatAnchorNRdCa[3][2], 10.2f},
        {"V_Rd,ca n 1/10", n.FlatAnchorVRdCa[1][10], 41.6f},
        {"V_Rd,ca n 3/10", n.FlatAnchorVRdCa[3][10], 42.5f},
        {"V_Rd,p n 1", n.FlatAnchorVRdP[1], 9.5f},
        {"V_Rd,p n 3", n.FlatAnchorVRdP[3], 13.3f},
        {"M_Rd,p n 2", n.FlatAnchorMRdP[2], 0.1f},
        {"M_Rd,Lc 2/3", l.FlatAnchorMRdCa[2][3], 0.72f},
        {"N_Rd,Lc 1/8", l.FlatAnchorNRdCa[1][8], 17.2f},
        {"V_Rd,Lc 3/5", l.FlatAnchorVRdCa[3][5], 15.7f},
        {"N_Rd,ci l 2/2", l.FlatAnchorNRdCi[2][2], 28.5f},
        {"N_Rd,ci l 3/2", l.FlatAnchorNRdCi[3][2], 28.9f},
        {"M_Rd,ci l 1/10", l.FlatAnchorMRdCi[1][10], 5.5f},
        {"V_Rd,p l 2", l.FlatAnchorVRdP[2], 8.1f},
        {"M_Rd,p l 3", l.FlatAnchorMRdP[3], 0.09f},
        {"j 1 holds 0", n.FlatAnchorNRdCi[1][1], 0.0f},
    };
    for (const Cell& c : cells)
        EXPECT_EQ(c.value, c.expected) << c.what;
}

TEST(WyTables, LightweightConeValuesStepOnlyAtSomeLengths)
{
    const auto s = LoadedState();
    const FlatAnchorConcreteSet& l = s->FlatAnchorTablesLightweight;
    const Table2<float, 4, 11>* cone[] = {&l.FlatAnchorNRdCa, &l.FlatAnchorVRdCa, &l.FlatAnchorMRdCa};
    const std::vector<int> steps[] = {{3, 8}, {3, 5, 8}, {3, 5, 8}};
    for (int k = 0; k < 3; ++k) {
        const auto& table = *cone[k];
        EXPECT_EQ(table[1][2], 0.0f) << k;
        for (int t = 2; t <= 3; ++t)
            EXPECT_EQ(table[t], table[1]) << k << " t " << t;
        for (int j = 3; j <= 10; ++j) {
            const bool step = std::find(steps[k].begin(), steps[k].end(), j) != steps[k].end();
            if (step)
                EXPECT_GT(table[1][j], table[1][j - 1]) << k << " j " << j;
            else
                EXPECT_EQ(table[1][j], table[1][j - 1]) << k << " j " << j;
        }
    }
    // Pull-out rises with the sheet thickness in both sets.
    for (const FlatAnchorConcreteSet* set : {&s->FlatAnchorTablesNormal, &s->FlatAnchorTablesLightweight})
        for (int j = 2; j <= 10; ++j) {
            EXPECT_LT(set->FlatAnchorNRdCi[1][j], set->FlatAnchorNRdCi[2][j]) << j;
            EXPECT_LT(set->FlatAnchorNRdCi[2][j], set->FlatAnchorNRdCi[3][j]) << j;
        }
}

TEST(WyTables, DistancesByInsulationClass)
{
    const auto s = LoadedState();
    const auto& e = s->BqWyDistanceTable;
    // Not monotonic: a fall at one class, then about 44.5 cm per class.
    EXPECT_EQ(e[1][7], 375.0f);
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
    for (int c = 10; c <= 20; ++c)
        EXPECT_EQ(e[0][c], 900.0f) << c;
    for (int c = 21; c <= 25; ++c)
        EXPECT_EQ(e[0][c], 0.0f) << c;

    EXPECT_EQ(s->FlatAnchorHeightTable[3], 15.0f);
    EXPECT_EQ(s->FlatAnchorHeightTable[12], 26.0f);
    EXPECT_EQ(s->FlatAnchorHeightTable[25], 36.0f);
    EXPECT_EQ(s->FlatAnchorLeverArm[3], 43.0f);
    EXPECT_EQ(s->FlatAnchorLeverArm[25], 153.0f);
    EXPECT_EQ(s->FlatAnchorSteelLeverArm[3], 16.0f);
    EXPECT_EQ(s->FlatAnchorSteelLeverArm[25], 115.0f);
}

TEST(WyTables, ReinforcementEmbedmentAndEdgeRows)
{
    const auto s = LoadedState();
    const std::array<int, 11> bars = {0, 0, 4, 5, 6, 6, 6, 6, 7, 7, 7};
    EXPECT_EQ(s->FlatAnchorRebarCount, bars);
    EXPECT_EQ(s->FlatAnchorRebarLength, 40.0f);
    EXPECT_EQ(s->FlatAnchorRebarDiameter, 6);
    EXPECT_EQ(s->FlatAnchorHnomCnom[0], 55.0f);
    EXPECT_EQ(s->FlatAnchorHnomCnom[1], 15.0f);
    const std::array<float, 11> along = {0, 17, 17, 19, 21, 23, 25, 27, 29, 31, 33};
    EXPECT_EQ(s->BqWyLayoutTables.FlatAnchorEdgeDistanceAlong, along);
    for (int j = 1; j <= 10; ++j)
        EXPECT_EQ(s->BqWyLayoutTables.FlatAnchorEdgeDistanceAcross[j], 23.0f) << j;
}

// Classes 4 to 24 are stand-ins taken from class 25, the next larger class
// with given values.
TEST(WyTables, SteelTables)
{
    const auto s = LoadedState();
    EXPECT_EQ(s->FlatAnchorNRdS[3][1][2], 22.4f);
    EXPECT_EQ(s->FlatAnchorNRdS[3][3][10], 269.5f);
    EXPECT_EQ(s->FlatAnchorNRdS[25][1][10], 8.8f);
    EXPECT_EQ(s->FlatAnchorVRdS[3][2][6], 46.2f);
    EXPECT_EQ(s->FlatAnchorVRdS[25][3][10], 57.7f);
    EXPECT_EQ(s->FlatAnchorMRdS[3][3][10], 18.38f);
    EXPECT_EQ(s->FlatAnchorMRdS[25][2][2], 0.22f);
    const Table3<float, 26, 4, 11>* tables[] = {&s->FlatAnchorNRdS, &s->FlatAnchorVRdS, &s->FlatAnchorMRdS};
    for (const auto* table : tables)
        for (int t = 1; t <= 3; ++t) {
            for (int c = 4; c <= 24; ++c)
                EXPECT_EQ((*table)[c][t], (*table)[25][t]) << c << "/" << t;
            for (int c = 3; c <= 25; ++c)
                for (int j = 3; j <= 10; ++j)
                    EXPECT_GT((*table)[c][t][j], (*table)[c][t][j - 1]) << c << "/" << t << "/" << j;
            for (int c = 4; c <= 25; ++c)
                for (int j = 2; j <= 10; ++j)
                    EXPECT_LE((*table)[c][t][j], (*table)[c - 1][t][j]) << c << "/" << t << "/" << j;
        }
}

TEST(WyTables, LookupsAreBounded)
{
    const auto s = LoadedState();
    EXPECT_EQ(LookUpFlatAnchorConcrete(*s, FlatAnchorConcreteTable::NRdCa, 1, 2), 9.9f);
    EXPECT_EQ(LookUpFlatAnchorConcrete(*s, FlatAnchorConcreteTable::MRdCi, 3, 10), 10.01f);
    EXPECT_EQ(LookUpFlatAnchorSteel(*s, FlatAnchorSteelTable::NRdS, 25, 1, 10), 8.8f);
    EXPECT_EQ(LookUpBqWyDistance(*s, 0, 20), 900.0f);
    EXPECT_EQ(LookUpBqWyDistance(*s, 3, 25), 1000.0f);
    struct Index {
        int t;
        int j;
    };
    for (const Index i : {Index{0, 5}, Index{4, 5}, Index{1, 1}, Index{1, 11}, Index{-1, 5}})
        EXPECT_FALSE(LookUpFlatAnchorConcrete(*s, FlatAnchorConcreteTable::VRdCa, i.t, i.j)) << i.t << "/" << i.j;
    EXPECT_FALSE(LookUpFlatAnchorSteel(*s, FlatAnchorSteelTable::MRdS, 2, 1, 5));
    EXPECT_FALSE(LookUpFlatAnchorSteel(*s, FlatAnchorSteelTable::MRdS, 26, 1, 5));
    EXPECT_FALSE(LookUpFlatAnchorSteel(*s, FlatAnchorSteelTable::MRdS, 10, 4, 5));
    // A strip of up to five classes can reach beyond class 25.
    EXPECT_FALSE(LookUpBqWyDistance(*s, 1, 26));
    EXPECT_FALSE(LookUpBqWyDistance(*s, 1, 30));
    EXPECT_FALSE(LookUpBqWyDistance(*s, 0, 21));
    EXPECT_FALSE(LookUpBqWyDistance(*s, 4, 10));
    EXPECT_FALSE(LookUpBqWyDistance(*s, 1, 2));
}

}  // namespace
