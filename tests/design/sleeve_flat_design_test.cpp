#include "design/sleeve_flat_design.h"

#include "model/design_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

constexpr float kTol = 1e-5f;

// Hand-made tables, every size alike unless a test changes a cell.
//
// Sleeve anchor at facing class 2, insulation class 5: N_Rd,ca 8, moment
// limit M_Rd,ca 0.6, e_p 50 mm, M_Rd,p 0.8, V_Rd,p 20; steel N 96, M 6.4,
// V 20; e_s 20 mm.
//
// Flat anchor at every insulation class, sheet and length 2..10: T0 M_Rd,ca
// 2, T1 N_Rd,ci 60, T2 M_Rd,ci 5, T3 N_Rd,ca 24, T4 V_Rd,ca 24; steel N 30,
// M 2.5, V 40; e_c 100 mm, e_s 50 mm; transfer caps V 4, M 0.5. Lightweight
// set: M_Rd,Lc 4, N_Rd,Lc 12, V_Rd,Lc 25, all 0 at length 2 (8 cm) as in
// the shipped tables.
struct Fixture {
    std::unique_ptr<DesignTables> tables = std::make_unique<DesignTables>();
    std::unique_ptr<DesignState> state = std::make_unique<DesignState>();

    Fixture()
    {
        DesignTables& t = *tables;
        for (size_t d = 1; d <= 10; ++d) {
            SleeveCell(t.SleeveAnchorNRdCa, d) = 8;
            SleeveCell(t.SleeveAnchorMRdCa, d) = 0.6f;
            SleeveCell(t.SleeveAnchorLeverArm, d) = 50;
            SleeveCell(t.SleeveAnchorMRdP, d) = 0.8f;
            SleeveCell(t.SleeveAnchorVRdP, d) = 20;
            t.SleeveAnchorNRdS[5][d] = 96;
            t.SleeveAnchorMRdS[5][d] = 6.4f;
            t.SleeveAnchorVRdS[5][d] = 20;
        }
        t.SleeveAnchorSteelLeverArm[5] = 20;

        for (size_t i = 3; i <= 25; ++i) {
            t.FlatAnchorLeverArm[i] = 100;
            t.FlatAnchorSteelLeverArm[i] = 50;
        }
        for (size_t sheet = 1; sheet <= 3; ++sheet) {
            for (FlatAnchorConcreteSet* set : {&t.Normal.FlatAnchorTables, &t.Lightweight.FlatAnchorTables}) {
                set->FlatAnchorVRdP[sheet] = 4;
                set->FlatAnchorMRdP[sheet] = 0.5f;
            }
            for (size_t l = 2; l <= 10; ++l) {
                FlatAnchorConcreteSet& n = t.Normal.FlatAnchorTables;
                n.FlatAnchorMRdCa[sheet][l] = 2;
                n.FlatAnchorNRdCi[sheet][l] = 60;
                n.FlatAnchorMRdCi[sheet][l] = 5;
                n.FlatAnchorNRdCa[sheet][l] = 24;
                n.FlatAnchorVRdCa[sheet][l] = 24;
                FlatAnchorConcreteSet& lc = t.Lightweight.FlatAnchorTables;
                lc.FlatAnchorMRdCa[sheet][l] = l == 2 ? 0 : 4;
                lc.FlatAnchorNRdCa[sheet][l] = l == 2 ? 0 : 12;
                lc.FlatAnchorVRdCa[sheet][l] = l == 2 ? 0 : 25;
                for (size_t i = 3; i <= 25; ++i) {
                    t.FlatAnchorNRdS[i][sheet][l] = 30;
                    t.FlatAnchorMRdS[i][sheet][l] = 2.5f;
                    t.FlatAnchorVRdS[i][sheet][l] = 40;
                }
            }
        }
        t.Lightweight.Kind = ConcreteKind::Lightweight;

        // The sleeve anchor: V = 10, N = 4, compression -3. The flat anchor
        // WY (slot 2): V = 10, N = 6, compression -3.
        DesignResults& r = state->Results;
        r.DesignClasses = {5, 2, 1};
        r.FlatAnchorResults.MFNEdZD[1] = 4;
        r.BearingDesignForce[1] = {-3, 1};
        r.FlatAnchorResults.MFNEdZD[2] = 6;
        r.BearingDesignForce[2] = {-3, 1};
        r.SleeveAnchorDiameterIndex = 1;
        state->Input.MaxInsulationBqWy = 25;
        state->Input.LightweightConcrete = ConcreteKind::Normal;
    }

    static float& SleeveCell(Table3<float, 5, 16, 11>& table, size_t d) { return table[2][5][d]; }

    // Every sheet and length of one table of a concrete set.
    static void FillFlat(Table2<float, 4, 11>& table, float value)
    {
        for (size_t sheet = 1; sheet <= 3; ++sheet)
            for (size_t l = 2; l <= 10; ++l)
                table[sheet][l] = value;
    }

    bool SizeWy(int sheetClass = 1, int step = 0, int startLength = 2, float load = 10)
    {
        state->Results.BqWyDesignState = {startLength, 0};
        return SizeFlatAnchor(*state, *tables, 2, step, sheetClass, load);
    }
};

// ---- Sleeve anchor -----------------------------------------------------------

TEST(SleeveAnchor, ResultsOfThePassingSize)
{
    // Cone: 4 / 8 = 0.5. Steel: M_Ed,s = 10 x 20 x 0.001 = 0.2;
    // (3/96 + 0.2/6.4)^1.25 + (10/20)^2 = (1/16)^1.25 + 0.25 = 0.03125 + 0.25.
    // Under the anchor: a = (1 - 0.5) x 0.6 = 0.3, b = 10 x 50 x 0.001 = 0.5,
    // M_Ed,c = 0.3, M_Ed,p = 0.2; 0.2 / 0.8 + 10 / 20 = 0.75, the largest: case 3.
    Fixture f;
    ASSERT_TRUE(SizeSleeveAnchor(*f.state, *f.tables, 10));
    const DesignResults& r = f.state->Results;
    EXPECT_EQ(r.SleeveAnchorDiameterIndex, 1);
    EXPECT_EQ(r.AnchorDesignFailed[0], 0);
    const std::array<float, 7> expected{0.5f, 0.28125f, 0.75f, 0.2f, 0.3f, 0.2f, 0.75f};
    for (size_t k = 0; k < 7; ++k)
        EXPECT_NEAR(r.SleeveAnchorResults[k], expected[k], kTol) << k;
    EXPECT_EQ(r.SleeveAnchorCase, 3);
}

TEST(SleeveAnchor, SizeSearch)
{
    struct Case {
        const char* name;
        int start;
        void (*change)(Fixture&);
        int index;  // the index afterwards
        bool sized;
    };
    const Case cases[] = {
        {"passes at once", 1, [](Fixture&) {}, 1, true},
        // 4 / 3 > 1 at the largest size.
        {"cone fails at index 10", 10, [](Fixture& f) { Fixture::SleeveCell(f.tables->SleeveAnchorNRdCa, 10) = 3; }, 10,
         false},
        // Cone 0.5 passes; steel (10 / 5)^2 = 4 does not.
        {"cone passes at 10, steel fails", 10, [](Fixture& f) { f.tables->SleeveAnchorVRdS[5][10] = 5; }, 10, false},
        {"walks past weak cones", 1,
         [](Fixture& f) {
             Fixture::SleeveCell(f.tables->SleeveAnchorNRdCa, 1) = 3;
             Fixture::SleeveCell(f.tables->SleeveAnchorNRdCa, 2) = 3;
         },
         3, true},
        // 0.2 / 0.1 + 0.5 = 2.5 up to index 4.
        {"concrete under the anchor governs", 1,
         [](Fixture& f) {
             for (size_t d = 1; d <= 4; ++d)
                 Fixture::SleeveCell(f.tables->SleeveAnchorMRdP, d) = 0.1f;
         },
         5, true},
        {"a cell of 0 is not admissible", 1, [](Fixture& f) { Fixture::SleeveCell(f.tables->SleeveAnchorVRdP, 1) = 0; },
         2, true},
        // Steel fails at 1 and 2; at 3 the cone does (4 / 3): a stage-by-stage
        // walk would stop at 3.
        {"every check at one size", 1,
         [](Fixture& f) {
             f.tables->SleeveAnchorVRdS[5][1] = f.tables->SleeveAnchorVRdS[5][2] = 5;
             Fixture::SleeveCell(f.tables->SleeveAnchorNRdCa, 3) = 3;
         },
         4, true},
        {"insulation class above the tables", 1, [](Fixture& f) { f.state->Results.DesignClasses[0] = 16; }, 1, false},
        {"no tables in lightweight concrete", 1,
         [](Fixture& f) { f.state->Input.LightweightConcrete = ConcreteKind::Lightweight; }, 1, false},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.state->Results.SleeveAnchorDiameterIndex = c.start;
        c.change(f);
        EXPECT_EQ(SizeSleeveAnchor(*f.state, *f.tables, 10), c.sized) << c.name;
        const DesignResults& r = f.state->Results;
        EXPECT_EQ(r.SleeveAnchorDiameterIndex, c.index) << c.name;
        EXPECT_EQ(r.AnchorDesignFailed[0], c.sized ? 0 : 1) << c.name;
        if (!c.sized) {
            EXPECT_EQ(r.SleeveAnchorCase, 0) << c.name;
            EXPECT_EQ(r.SleeveAnchorResults[6], 0) << c.name;
        }
        for (float v : r.SleeveAnchorResults)
            EXPECT_TRUE(std::isfinite(v)) << c.name;
    }
}

TEST(SleeveAnchor, DiameterAndIndex)
{
    const auto results = std::make_unique<DesignResults>();
    DesignResults& r = *results;
    r.SleeveAnchorDiameter = 1;
    SetSleeveDiameterByIndex(r, 4);
    EXPECT_FLOAT_EQ(r.SleeveAnchorDiameter, 12.7f);
    SetSleeveDiameterByIndex(r, 11);
    SetSleeveDiameterByIndex(r, 0);
    EXPECT_FLOAT_EQ(r.SleeveAnchorDiameter, 12.7f);

    r.SleeveAnchorDiameterIndex = 0;
    SetSleeveIndexByDiameter(r, 12.705f);
    EXPECT_EQ(r.SleeveAnchorDiameterIndex, 4);
    SetSleeveIndexByDiameter(r, 28);
    EXPECT_EQ(r.SleeveAnchorDiameterIndex, 10);
    SetSleeveIndexByDiameter(r, 13);  // no standard diameter
    EXPECT_EQ(r.SleeveAnchorDiameterIndex, 10);
}

// ---- Flat anchor, normal concrete --------------------------------------------

TEST(FlatAnchor, ResultsOfThePassingSize)
{
    // M = 0.001 x 100 x 10 = 1.0; M_Ed,s = 0.001 x 50 x 10 = 0.5.
    // Cone 6 / 24 = 0.25. Steel 3/30 + max(0.5/2.5, 10/40) = 0.1 + 0.25.
    // Variant 1 gives the transfer min(10, 4) = 4 of the shear: M_c 1, V_c 6;
    // variant 2 min(1, 0.5) = 0.5 of the moment: M_c 0.5, V_c 10.
    // Pull-out: (0.1 + 1/5)^2 + (6/60)^2 = 0.10; (0.1 + 0.5/5)^2 + (10/60)^2 = 0.067778.
    // Cone with moment: max(0.25 + 0.6 x 1/2, 1/2) = 0.55; max(0.25 + 0.15, 0.25) = 0.40.
    // Cone with shear: 0.25^1.5 + (6/24)^1.5 = 0.25; 0.125 + (10/24)^1.5 = 0.393957.
    // Variant 1 passes everywhere, so it is reported though variant 2 is smaller.
    Fixture f;
    ASSERT_TRUE(f.SizeWy());
    const DesignResults& r = f.state->Results;
    const FlatAnchorResultRows& w = r.FlatAnchorResults;
    EXPECT_EQ(r.BqWyDesignState, (std::array<int, 2>{2, 0}));
    EXPECT_EQ(r.DesignClasses[2], 1);
    EXPECT_NEAR(w.WYnNca[2], 0.25f, kTol);
    EXPECT_NEAR(w.WYMEds[2], 0.5f, kTol);
    EXPECT_NEAR(w.WYnNMVs[2], 0.35f, kTol);
    for (const FlatAnchorResultRows::Split* p : {&w.Vci, &w.Mca, &w.Vca}) {
        EXPECT_NEAR(p->VEdp1[2], 4, kTol);
        EXPECT_NEAR(p->VEdc1[2], 6, kTol);
        EXPECT_NEAR(p->MEdp1[2], 0, kTol);
        EXPECT_NEAR(p->MEdc1[2], 1, kTol);
        EXPECT_NEAR(p->MEdp2[2], 0.5f, kTol);
        EXPECT_NEAR(p->MEdc2[2], 0.5f, kTol);
        EXPECT_NEAR(p->VEdp2[2], 0, kTol);
        EXPECT_NEAR(p->VEdc2[2], 10, kTol);
    }
    EXPECT_NEAR(w.WYnNMVci1[2], 0.10f, kTol);
    EXPECT_NEAR(w.WYnNMVci2[2], 0.067778f, kTol);
    EXPECT_NEAR(w.WYnNMca1[2], 0.55f, kTol);
    EXPECT_NEAR(w.WYnNMca2[2], 0.40f, kTol);
    EXPECT_NEAR(w.WYnNVca1[2], 0.25f, kTol);
    EXPECT_NEAR(w.WYnNVca2[2], 0.393957f, kTol);
    EXPECT_EQ(w.VarianteVci[2], 1);
    EXPECT_EQ(w.VarianteMca[2], 1);
    EXPECT_EQ(w.VarianteVca[2], 1);
    EXPECT_NEAR(w.WYnNMVci[2], 0.10f, kTol);
    EXPECT_NEAR(w.WYnNMca[2], 0.55f, kTol);
    EXPECT_NEAR(w.WYnNVca[2], 0.25f, kTol);
    // The largest: cone with moment, case 4.
    EXPECT_NEAR(w.maxWYInteraktion[2], 0.55f, kTol);
    EXPECT_EQ(w.WYBerFall[2], 4);
}

TEST(FlatAnchor, VariantChoice)
{
    // The fixture's numbers with other T0 (cone moment) and T4 (cone shear):
    // cone with moment max(0.25 + 0.6 M_c / T0, M_c / T0) with M_c 1 | 0.5,
    // cone with shear 0.125 + (V_c / T4)^1.5 with V_c 6 | 10.
    struct Case {
        float t0, t4;
        bool sized;
        std::array<int, 3> variant;  // pull-out, cone with moment, cone with shear
        std::array<float, 3> value;
    };
    const Case cases[] = {
        // T0 0.8: moment 1.25 | 0.625; T4 24: shear 0.25 | 0.393957. Only
        // variant 2 carries all three, and is reported in all three.
        {0.8f, 24, true, {2, 2, 2}, {0.067778f, 0.625f, 0.393957f}},
        // T4 8: shear 0.125 + 0.75^1.5 = 0.774519 | 0.125 + 1.25^1.5 = 1.522542.
        // The moment needs variant 2 and the shear variant 1: the transfer
        // cannot take both, so no size passes. Each stage then reports its
        // own pick: variant 1 where it passes, else the one that passes.
        {0.8f, 8, false, {1, 2, 1}, {0.10f, 0.625f, 0.774519f}},
        // T0 0.4: moment 2.5 | 1.25; T4 4: shear 0.125 + 1.5^1.5 = 1.962117 |
        // 0.125 + 2.5^1.5 = 4.077847. Neither passes: the smaller is reported.
        {0.4f, 4, false, {1, 2, 1}, {0.10f, 1.25f, 1.962117f}},
    };
    for (const Case& c : cases) {
        Fixture f;
        Fixture::FillFlat(f.tables->Normal.FlatAnchorTables.FlatAnchorMRdCa, c.t0);
        Fixture::FillFlat(f.tables->Normal.FlatAnchorTables.FlatAnchorVRdCa, c.t4);
        EXPECT_EQ(f.SizeWy(), c.sized) << c.t0 << " " << c.t4;
        const FlatAnchorResultRows& w = f.state->Results.FlatAnchorResults;
        EXPECT_EQ(f.state->Results.BqWyDesignState[1], c.sized ? 0 : 1);
        EXPECT_EQ((std::array<int, 3>{w.VarianteVci[2], w.VarianteMca[2], w.VarianteVca[2]}), c.variant);
        EXPECT_NEAR(w.WYnNMVci[2], c.value[0], kTol);
        EXPECT_NEAR(w.WYnNMca[2], c.value[1], kTol);
        EXPECT_NEAR(w.WYnNVca[2], c.value[2], kTol);
    }
}

TEST(FlatAnchor, SheetClassClimbsInNormalConcreteOnly)
{
    // Steel with the 1.5 mm sheet: 3 / 2.5 = 1.2 fails every length; with
    // 2.0 mm 3 / 30 passes.
    for (bool lightweight : {false, true}) {
        Fixture f;
        f.state->Input.LightweightConcrete = lightweight ? ConcreteKind::Lightweight : ConcreteKind::Normal;
        for (size_t l = 2; l <= 10; ++l)
            f.tables->FlatAnchorNRdS[5][1][l] = 2.5f;
        const bool sized = f.SizeWy();
        const DesignResults& r = f.state->Results;
        if (lightweight) {
            // Lightweight concrete stays at its sheet: the anchor is not sized,
            // and the stored class stays 1.
            EXPECT_FALSE(sized);
            EXPECT_EQ(r.BqWyDesignState[1], 1);
            EXPECT_EQ(r.DesignClasses[2], 1);
        } else {
            // The next sheet goes on at the length reached, 10.
            EXPECT_TRUE(sized);
            EXPECT_EQ(r.BqWyDesignState, (std::array<int, 2>{10, 0}));
            EXPECT_EQ(r.DesignClasses[2], 2);
        }
    }
    // No sheet passes: not sized, the class stays.
    Fixture f;
    for (size_t sheet = 1; sheet <= 3; ++sheet)
        for (size_t l = 2; l <= 10; ++l)
            f.tables->FlatAnchorNRdS[5][sheet][l] = 2.5f;
    EXPECT_FALSE(f.SizeWy());
    EXPECT_EQ(f.state->Results.BqWyDesignState[1], 1);
    EXPECT_EQ(f.state->Results.DesignClasses[2], 1);
}

TEST(FlatAnchor, InsulationClassOfTheSpacingStep)
{
    struct Case {
        int insulation, step, maxInsulation;
        bool sized;
    };
    const Case cases[] = {
        {10, 2, 25, true},
        {24, 3, 25, true},   // capped at class 25
        {24, 3, 30, false},  // class 27 is beyond the tables
        {10, 5, 25, false},  // no insulation class covers the spacing
    };
    for (const Case& c : cases) {
        Fixture f;
        f.state->Results.DesignClasses[0] = c.insulation;
        f.state->Input.MaxInsulationBqWy = c.maxInsulation;
        EXPECT_EQ(f.SizeWy(1, c.step), c.sized) << c.insulation << " + " << c.step;
        if (!c.sized) {
            EXPECT_GT(f.state->Results.FlatAnchorResults.maxWYInteraktion[2], 1);
        }
    }
}

// ---- Flat anchor, lightweight concrete ---------------------------------------

TEST(FlatAnchor, LightweightResults)
{
    // Length 2 has no lightweight values: the search starts there and takes 3.
    // N 6 / 12 = 0.5, V 10 / 25 = 0.4 (the N test is larger: 1), M 1.0 / 4 =
    // 0.25; steel n 3 / 30 = 0.1, q max(0.5 / 2.5, 10 / 40) = 0.25 (q: 2).
    Fixture f;
    f.state->Input.LightweightConcrete = ConcreteKind::Lightweight;
    ASSERT_TRUE(f.SizeWy());
    const DesignResults& r = f.state->Results;
    const FlatAnchorResultRows& w = r.FlatAnchorResults;
    EXPECT_EQ(r.BqWyDesignState, (std::array<int, 2>{3, 0}));
    EXPECT_NEAR(w.WYnNlc[2], 0.5f, kTol);
    EXPECT_NEAR(w.WYnVlc[2], 0.4f, kTol);
    EXPECT_NEAR(w.MEdclc[2], 1.0f, kTol);
    EXPECT_NEAR(w.WYnMlc[2], 0.25f, kTol);
    EXPECT_NEAR(w.WYnNVMlc[2], 0.5f, kTol);
    EXPECT_EQ(w.WYnNVMlcOut[2], 1);
    EXPECT_NEAR(w.WYMEds[2], 0.5f, kTol);
    EXPECT_NEAR(w.WYnNs[2], 0.1f, kTol);
    EXPECT_NEAR(w.WYnMVs[2], 0.25f, kTol);
    EXPECT_NEAR(w.WYnNMVs[2], 0.25f, kTol);
    EXPECT_EQ(w.WYnNMVsOut[2], 2);
    EXPECT_NEAR(w.maxWYInteraktion[2], 0.5f, kTol);
    EXPECT_EQ(w.WYBerFall[2], 1);
    // The stages of normal concrete are not run.
    EXPECT_EQ(w.WYnNca[2], 0);
    EXPECT_EQ(w.WYnNMVci[2], 0);
}

TEST(FlatAnchor, LightweightActionsActTogether)
{
    // N and V (and the steel terms n and q) load the same anchor at the same
    // time: one of them above 1 fails the size even when the other passes.
    struct Case {
        const char* name;
        void (*change)(Fixture&);
        bool cone;  // the cone stage fails, else the steel stage
        float largest;
        int out;
    };
    const Case cases[] = {
        // V 10 / 8 = 1.25 with N at 0.5.
        {"V above 1", [](Fixture& f) { Fixture::FillFlat(f.tables->Lightweight.FlatAnchorTables.FlatAnchorVRdCa, 8); },
         true, 1.25f, 2},
        // N 6 / 5 = 1.2 with V at 0.4.
        {"N above 1", [](Fixture& f) { Fixture::FillFlat(f.tables->Lightweight.FlatAnchorTables.FlatAnchorNRdCa, 5); },
         true, 1.2f, 1},
        // n 5.9 / 5 = 1.18 with q max(0.5 / 1, 10 / 40) = 0.5.
        {"n 1.18, q 0.5",
         [](Fixture& f) {
             f.state->Results.BearingDesignForce[2][0] = -5.9f;
             for (size_t sheet = 1; sheet <= 3; ++sheet) {
                 for (size_t l = 2; l <= 10; ++l) {
                     f.tables->FlatAnchorNRdS[5][sheet][l] = 5;
                     f.tables->FlatAnchorMRdS[5][sheet][l] = 1;
                 }
             }
         },
         false, 1.18f, 1},
        // q 10 / 8 = 1.25 with n at 0.1.
        {"q above 1",
         [](Fixture& f) {
             for (size_t sheet = 1; sheet <= 3; ++sheet)
                 for (size_t l = 2; l <= 10; ++l)
                     f.tables->FlatAnchorVRdS[5][sheet][l] = 8;
         },
         false, 1.25f, 2},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.state->Input.LightweightConcrete = ConcreteKind::Lightweight;
        c.change(f);
        EXPECT_FALSE(f.SizeWy()) << c.name;
        const FlatAnchorResultRows& w = f.state->Results.FlatAnchorResults;
        EXPECT_EQ(f.state->Results.BqWyDesignState[1], 1) << c.name;
        EXPECT_NEAR(c.cone ? w.WYnNVMlc[2] : w.WYnNMVs[2], c.largest, kTol) << c.name;
        EXPECT_EQ(c.cone ? w.WYnNVMlcOut[2] : w.WYnNMVsOut[2], c.out) << c.name;
    }
}

// ---- The walk over the slots -------------------------------------------------

// Flat anchors WY1, WY, WY2 of arrangement 3 without shear, so that the cone
// N / T3 governs every stage; N per slot as given, T3 of sheet t = factor[t] x
// length index.
struct WalkFixture : Fixture {
    WalkFixture(std::array<float, 3> normalForces, std::array<float, 4> factor)
    {
        DesignResults& r = state->Results;
        PositionInput& in = state->Input;
        in.AnchorSystem = AnchorSystemCode::BqWy;
        in.AnchorArrangement = ArrangementCode::WyWy;
        in.TurnPanel = 0;
        in.FourthAnchorActive = 0;
        in.AllAnchorsSameSize = 0;
        in.FlatAnchorLengthPreset = {8, 8, 8, 8};
        r.FlatAnchorShare = {0, 0, 0};
        r.BearingDesignForce = {};
        for (size_t slot = 1; slot <= 3; ++slot)
            r.FlatAnchorResults.MFNEdZD[slot] = normalForces[slot - 1];
        r.FlatAnchorThickness = 1.5f;
        r.FlatAnchorLengthIndex = {};
        for (size_t sheet = 1; sheet <= 3; ++sheet)
            for (size_t l = 2; l <= 10; ++l)
                tables->Normal.FlatAnchorTables.FlatAnchorNRdCa[sheet][l] = factor[sheet] * float(l);
    }

    SleeveFlatWalk Run()
    {
        const SleeveFlatWalk walk = SizeSleeveFlatAnchors(*state, *tables);
        FinishSleeveFlatAnchors(*state, *tables, walk);
        return walk;
    }
};

TEST(SleeveFlatWalk, SheetClassClimbsAndTheWalkRestarts)
{
    // T3 = l, 2 l, 4 l for the sheets 1, 2, 3; N: WY1 4.5, WY 13, WY2 22.
    // Sheet 1: WY1 at l 5; WY fails to 10 and passes at 10 with sheet 2.
    // Restart with sheet 2: WY1 l 3, WY l 7 (13 / 14); WY2 fails (22 > 20)
    // and passes at 10 with sheet 3. Restart with sheet 3: WY1 2 (4.5 / 8),
    // WY 4 (13 / 16), WY2 6 (22 / 24).
    WalkFixture f({4.5f, 13, 22}, {0, 1, 2, 4});
    const SleeveFlatWalk walk = f.Run();
    const DesignResults& r = f.state->Results;
    EXPECT_TRUE(walk.Complete);
    EXPECT_EQ(r.DesignClasses[2], 3);
    EXPECT_EQ(r.FlatAnchorLengthIndex, (std::array<int, 4>{2, 4, 6, 0}));
    EXPECT_FLOAT_EQ(r.FlatAnchor1Length, 8);
    EXPECT_FLOAT_EQ(r.FlatAnchorLength, 16);
    EXPECT_FLOAT_EQ(r.FlatAnchor2Length, 24);
    EXPECT_FLOAT_EQ(r.FlatAnchorThickness, 3.0f);
    EXPECT_EQ(r.AnchorDesignFailed, (std::array<int, 5>{0, 0, 0, 0, 0}));
}

TEST(SleeveFlatWalk, TwoAnchorsPerSlotCarryHalfTheLoad)
{
    // WY with V = 30 against steel V 20: 1.5 at every size. Two anchors take
    // 15 each: M_Ed,s = 0.001 x 50 x 15 = 0.75, q = max(0.75 / 2.5, 15 / 20)
    // = 0.75, n = 0.
    WalkFixture f({1, 1, 1}, {0, 24, 24, 24});
    f.state->Results.FlatAnchorShare[0] = 30;
    for (size_t sheet = 1; sheet <= 3; ++sheet)
        for (size_t l = 2; l <= 10; ++l)
            for (size_t i = 3; i <= 25; ++i)
                f.tables->FlatAnchorVRdS[i][sheet][l] = 20;
    EXPECT_TRUE(f.Run().Complete);
    const DesignResults& r = f.state->Results;
    EXPECT_FLOAT_EQ(r.AnchorGroupSize[2], 2);
    EXPECT_FLOAT_EQ(r.AnchorGroupSize[1], 1);
    EXPECT_NEAR(r.FlatAnchorResults.WYnNMVs[2], 0.75f, kTol);
    EXPECT_EQ(r.FlatAnchorLengthIndex[1], 2);
    EXPECT_EQ(r.AnchorDesignFailed[1], 0);
}

TEST(SleeveFlatWalk, AllAnchorsTheSameSize)
{
    // T3 = l for every sheet; N: WY1 2.5 (l 3), WY 6.5 (l 7), WY2 4.5 (l 5).
    struct Case {
        int same, turn;
        std::array<int, 3> index;
    };
    const Case cases[] = {
        {0, 0, {3, 7, 5}},
        {1, 0, {7, 7, 5}},  // WY1 and WY alike; WY2 is the torsion anchor
        {1, 1, {7, 7, 7}},
    };
    for (const Case& c : cases) {
        WalkFixture f({2.5f, 6.5f, 4.5f}, {0, 1, 1, 1});
        f.state->Input.AllAnchorsSameSize = c.same;
        f.state->Input.TurnPanel = c.turn;
        EXPECT_TRUE(f.Run().Complete);
        const DesignResults& r = f.state->Results;
        EXPECT_EQ(r.FlatAnchorLengthIndex[0], c.index[0]) << c.same << c.turn;
        EXPECT_EQ(r.FlatAnchorLengthIndex[1], c.index[1]) << c.same << c.turn;
        EXPECT_EQ(r.FlatAnchorLengthIndex[2], c.index[2]) << c.same << c.turn;
        EXPECT_FLOAT_EQ(r.FlatAnchor1Length, 4.0f * float(c.index[0]));
        EXPECT_FLOAT_EQ(r.FlatAnchorLength, 4.0f * float(c.index[1]));
        EXPECT_FLOAT_EQ(r.FlatAnchor2Length, 4.0f * float(c.index[2]));
    }
}

TEST(SleeveFlatWalk, AFailedSlotEndsTheWalk)
{
    // WY1 with N 30 against at most 24: fails with one and with two anchors
    // (only the shear is shared). WY and WY2 are not sized, nothing is
    // reinforced, the thickness is left as it was.
    WalkFixture f({30, 1, 1}, {0, 1, 2, 2.4f});
    const SleeveFlatWalk walk = f.Run();
    const DesignResults& r = f.state->Results;
    EXPECT_FALSE(walk.Complete);
    EXPECT_EQ(r.AnchorDesignFailed, (std::array<int, 5>{0, 0, 1, 0, 0}));
    EXPECT_FLOAT_EQ(r.AnchorGroupSize[1], 2);
    EXPECT_EQ(r.FlatAnchorLengthIndex, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_FLOAT_EQ(r.FlatAnchorThickness, 1.5f);
    for (size_t a = 0; a <= 4; ++a) {
        EXPECT_EQ(r.RebarLength[a], 0);
        EXPECT_EQ(r.RebarDiameterAndCount[a][1], 0);
    }
}

TEST(SleeveFlatWalk, StockRecalculationStartsFromTheSmallestSizes)
{
    // Arrangement 2: the sleeve anchor and WY, which pass at every size.
    // Presets: 12.7 cm (index 4), 3.0 mm, 20 cm (index 5).
    struct Case {
        int pending;
        int sleeveIndex;
        float diameter;
        int sheetClass;
        float thickness;
        float rebarLength;
        int rebarCount;
    };
    const Case cases[] = {
        {0, 4, 12.7f, 3, 3.0f, 70, 4},
        {1, 1, 5.1f, 1, 1.5f, 50, 2},
    };
    for (const Case& c : cases) {
        Fixture f;
        PositionInput& in = f.state->Input;
        in.AnchorArrangement = ArrangementCode::BqWy;
        in.SleeveAnchorDiameterPreset = 12.7f;
        in.FlatAnchorThicknessPreset = 3.0f;
        in.FlatAnchorLengthPreset = {20, 20, 20, 20};
        f.state->View.StockRecalcPending = c.pending;
        f.state->Results.SleeveAnchorShare = 10;
        f.state->Results.FlatAnchorShare = {10, 0, 0};
        DesignTables& t = *f.tables;
        t.SleeveAnchorRebarLength[1] = 50;
        t.SleeveAnchorRebarLength[4] = 70;
        t.SleeveAnchorRebarCount[1] = 2;
        t.SleeveAnchorRebarCount[4] = 4;
        t.SleeveAnchorRebarDiameter = 6;
        t.FlatAnchorRebarLength = 40;
        t.FlatAnchorRebarCount[5] = 6;
        t.FlatAnchorRebarDiameter = 8;

        StartSleeveFlatSizes(*f.state);
        const DesignResults& r = f.state->Results;
        EXPECT_FLOAT_EQ(r.SleeveAnchorDiameter, c.pending == 1 ? 5.1f : 12.7f);
        EXPECT_FLOAT_EQ(r.FlatAnchorThickness, c.thickness);
        EXPECT_FLOAT_EQ(r.FlatAnchorLength, 20);
        EXPECT_FLOAT_EQ(r.FlatAnchor3Length, 20);

        const SleeveFlatWalk walk = SizeSleeveFlatAnchors(*f.state, *f.tables);
        FinishSleeveFlatAnchors(*f.state, *f.tables, walk);
        EXPECT_EQ(r.SleeveAnchorDiameterIndex, c.sleeveIndex) << c.pending;
        EXPECT_FLOAT_EQ(r.SleeveAnchorDiameter, c.diameter);
        EXPECT_EQ(r.DesignClasses[2], c.sheetClass);
        EXPECT_FLOAT_EQ(r.FlatAnchorThickness, c.thickness);
        // The length starts from the preset either way.
        EXPECT_EQ(r.FlatAnchorLengthIndex[1], 5) << c.pending;
        EXPECT_FLOAT_EQ(r.FlatAnchorLength, 20);
        // Reinforcement: the sleeve anchor by its index, WY by its length,
        // WY1 (not in this arrangement) none; all bars of their diameter.
        EXPECT_FLOAT_EQ(r.RebarLength[0], c.rebarLength);
        EXPECT_EQ(r.RebarDiameterAndCount[0], (std::array<int, 2>{6, c.rebarCount}));
        EXPECT_FLOAT_EQ(r.RebarLength[1], 40);
        EXPECT_EQ(r.RebarDiameterAndCount[1], (std::array<int, 2>{8, 6}));
        EXPECT_EQ(r.RebarDiameterAndCount[2], (std::array<int, 2>{8, 0}));
        EXPECT_EQ(r.RebarDiameterAndCount[5][0], 8);
    }
}

}  // namespace

namespace {

TEST(SleeveFlatWalk, EachFlatAnchorStartsFromItsOwnPreset)
{
    // The presets are held in the order WY, WY1, WY2, WY3.
    DesignState s;
    s.Input.FlatAnchorLengthPreset = {20, 8, 12, 16};
    StartSleeveFlatSizes(s);
    EXPECT_FLOAT_EQ(s.Results.FlatAnchorLength, 20);
    EXPECT_FLOAT_EQ(s.Results.FlatAnchor1Length, 8);
    EXPECT_FLOAT_EQ(s.Results.FlatAnchor2Length, 12);
    EXPECT_FLOAT_EQ(s.Results.FlatAnchor3Length, 16);
}

}  // namespace
