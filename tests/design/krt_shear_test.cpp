#include "design/krt_shear.h"
#include "model/design_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// Type 1 at column 10 with V1 = 10 and V2 = 8; V_Rd,c1 = 5.9 (10 with the
// 4.1 of type 1), N_Rd,c1 = 20, V_Rd,c2 = 12, N_Rd,c2 = 16. Two slots:
// slot 1 compression 4, tension 2; slot 2 compression 2, tension 6; the
// torsion anchor 1 and 3. Slot 1 holds one anchor per point, slot 2 a
// count of 0 (taken as 2).
struct Fixture {
    std::unique_ptr<DesignTables> tables = std::make_unique<DesignTables>();
    std::unique_ptr<DesignState> state = std::make_unique<DesignState>();

    Fixture()
    {
        tables->KrtVTable1[1][10] = 10;
        tables->KrtVTable2[1][10] = 8;
        DesignResults& r = state->Results;
        r.KrtCapacityIndex.Anchor[1] = 10;
        r.KrtResistance.VRdcKRT1[1] = 5.9f;
        r.KrtResistance.NRdcKRT1[1] = 20;
        r.KrtResistance.VRdcKRT2[1] = 12;
        r.KrtResistance.NRdcKRT2[1] = 16;
        r.BearingDesignForce[1] = {4, 2};
        r.BearingDesignForce[2] = {2, 6};
        r.TorsionDesignForce = {1, 3};
        r.KrtCountInImage[2][1] = 1;
        r.KrtCountInImage[3][1] = 0;
        state->Input.TurnPanel = 0;
    }
};

TEST(KrtShear, ResistancesReducedByTheNormalForces)
{
    Fixture f;
    ReduceKrtCapacities(*f.state, *f.tables);
    const DesignResults& r = f.state->Results;
    // Kind 1, slot 1: (1 - 4/20) 10 = 8, (1 - 2/20) 10 = 9, (1 - 4/10) 10 = 6,
    // 10 -> 6; slot 2: 9, 7, 8, 10 -> 7. The least: 6.
    EXPECT_EQ(r.KrtBearingShear.Reduced[1][1][1], (std::array<float, 4>{8, 9, 6, 10}));
    EXPECT_FLOAT_EQ(r.KrtBearingShear.Kind1[1], 6);
    // Torsion: (1 - 1/20) 10 = 9.5, (1 - 3/20) 10 = 8.5, (1 - 1/10) 10 = 9, 10.
    EXPECT_FLOAT_EQ(r.KrtTorsionShear.Kind1[1], 8.5f);
    EXPECT_EQ(r.KrtTorsionShear.Reduced[1][1], (std::array<float, 4>{9.5f, 8.5f, 9, 10}));
    // Kind 2, one per point: slot 1 (1 - 4/16) 12 = 9, 10.5, (1 - 4/8) 8 = 4,
    // 8 -> 4; slot 2 10.5, 7.5, 6, 8 -> 6. Two per point: slot 1 10.5,
    // 11.25, 6, 8 -> 6; slot 2 11.25, 9.75, 7, 8 -> 7.
    EXPECT_FLOAT_EQ(r.KrtBearingShear.Kind2Single[1], 4);
    EXPECT_FLOAT_EQ(r.KrtBearingShear.Kind2Double[1], 6);
    // Each slot with its own count: slot 1 one (4), slot 2 two (7).
    EXPECT_FLOAT_EQ(r.KrtBearingShear.Kind2[1], 4);
    EXPECT_EQ(r.KrtBearingShear.Reduced[2][1][2], (std::array<float, 4>{11.25f, 9.75f, 7, 8}));
    // Torsion kind 2: 11.25, 9.75, (1 - 1/8) 8 = 7, 8.
    EXPECT_FLOAT_EQ(r.KrtTorsionShear.Kind2[1], 7);
    EXPECT_EQ(r.KrtTorsionShear.Reduced[2][1], (std::array<float, 4>{11.25f, 9.75f, 7, 8}));
    // Types without table values keep 0.
    EXPECT_EQ(r.KrtBearingShear.Kind1[2], 0);
    EXPECT_EQ(r.KrtTorsionShear.Kind2[3], 0);
}

TEST(KrtShear, SlotsInUse)
{
    // A turned panel adds slot 3, the fourth anchor slot 4: a large force
    // there lowers the least value.
    Fixture f;
    f.state->Results.BearingDesignForce[3] = {9, 0};  // (1 - 9/10) 10 = 1
    f.state->Results.BearingDesignForce[4] = {0, 0};
    ReduceKrtCapacities(*f.state, *f.tables);
    EXPECT_FLOAT_EQ(f.state->Results.KrtBearingShear.Kind1[1], 6);
    f.state->Input.TurnPanel = 1;
    ReduceKrtCapacities(*f.state, *f.tables);
    EXPECT_FLOAT_EQ(f.state->Results.KrtBearingShear.Kind1[1], 1);
}

TEST(KrtShear, MissingValuesGiveNoResistance)
{
    // A column outside the table, or a resistance of 0, never divides by 0.
    Fixture f;
    f.state->Results.KrtCapacityIndex.Anchor[1] = 45;
    ReduceKrtCapacities(*f.state, *f.tables);
    EXPECT_EQ(f.state->Results.KrtBearingShear.Kind1[1], 0);
    EXPECT_EQ(f.state->Results.KrtBearingShear.Kind2[1], 0);

    Fixture g;
    g.state->Results.KrtResistance.NRdcKRT1[1] = 0;
    ReduceKrtCapacities(*g.state, *g.tables);
    EXPECT_FLOAT_EQ(g.state->Results.KrtBearingShear.Kind1[1], 0);
    EXPECT_TRUE(std::isfinite(g.state->Results.KrtTorsionShear.Kind1[1]));
}

}  // namespace
