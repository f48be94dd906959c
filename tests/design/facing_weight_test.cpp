#include "design/facing_weight.h"
#include "frame/design_state.h"
#include "frame/length_units.h"
#include "input/geometry_pass.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<DesignState> Panel600x300()
{
    auto s = std::make_unique<DesignState>();
    s->PanelLength = 600;
    s->TotalLength = 600;
    s->HeightLeft = 300;
    s->HeightRight = 300;
    s->VsThickness = 8;
    s->ConcreteUnitWeight = 25;
    return s;
}

TEST(FacingWeight, PlainPanel)
{
    auto s = Panel600x300();
    RebuildDerivedGeometry(*s);
    EXPECT_DOUBLE_EQ(s->FacingLayerVolume, 1440000.0);
    EXPECT_FLOAT_EQ(s->FacingLayerWeight[0], 36.0f);
    EXPECT_FLOAT_EQ(s->FacingLayerCentroid[0], 300.0f);
    EXPECT_FLOAT_EQ(s->FacingLayerCentroid[1], 150.0f);
    EXPECT_FLOAT_EQ(s->FacingLayerCentroid[2], 4.0f);
    EXPECT_FLOAT_EQ(s->JointLengthArea[2], 18.0f);
}

TEST(FacingWeight, AdditionalLoadMovesTheCentre)
{
    auto s = Panel600x300();
    s->ExtraLoad = {10, 0, 0};
    RebuildDerivedGeometry(*s);
    EXPECT_FLOAT_EQ(s->FacingLayerWeight[0], 46.0f);
    // 300 x 36 / 46 = 234.7826..., shown with two decimals
    EXPECT_FLOAT_EQ(s->FacingLayerCentroid[0], 234.78f);
    EXPECT_FLOAT_EQ(s->FacingLayerCentroid[1], 117.39f);  // 150 x 36 / 46
}

TEST(FacingWeight, LoadThatCancelsTheWeightDoesNotDivideByZero)
{
    auto s = Panel600x300();
    s->ExtraLoad = {-36, 0, 0};
    RebuildDerivedGeometry(*s);
    EXPECT_FLOAT_EQ(s->FacingLayerWeight[0], 0.0f);
    EXPECT_FLOAT_EQ(s->FacingLayerCentroid[0], 300.0f);
}

TEST(FacingWeight, OpeningReducesAreaAndVolumeRevealOnlyVolume)
{
    auto s = Panel600x300();
    s->RectOpeningCount = 1;
    s->RectOpenings[1].X = 100;
    s->RectOpenings[1].Y = 100;
    s->RectOpenings[1].Length = 100;
    s->RectOpenings[1].Height = 100;
    s->BottomDetailE = 0;
    RebuildDerivedGeometry(*s);
    // 600 x 300 - 100 x 100 = 170000 cm2, times 8 cm
    EXPECT_DOUBLE_EQ(s->FacingLayerVolume, 1360000.0);
    EXPECT_FLOAT_EQ(s->JointLengthArea[2], 17.0f);
    EXPECT_FLOAT_EQ(s->FacingLayerWeight[0], 34.0f);
    // The hole at (150, 150) moves the centre away from it:
    // x = (180000 x 300 - 10000 x 150) / 170000
    EXPECT_NEAR(s->FacingLayerCentroid[0], 308.82f, 0.006f);

    // A reveal 2 cm deep and 8 cm wide along the left, top and right side
    // (the bottom only with the bottom detail on) adds volume, not area:
    // 3 strips of 8 x 100 x 2.
    s->BottomDetailE = 2;
    s->BottomDetailF = 8;
    s->BottomDetailOn = 0;
    RebuildDerivedGeometry(*s);
    EXPECT_FLOAT_EQ(s->JointLengthArea[2], 17.0f);
    EXPECT_NEAR(s->FacingLayerVolume, 1360000.0 + 3 * 8 * 100 * 2, 1e-6);

    s->BottomDetailOn = 1;
    RebuildDerivedGeometry(*s);
    EXPECT_NEAR(s->FacingLayerVolume, 1360000.0 + 4 * 8 * 100 * 2, 1e-6);
}

TEST(FacingWeight, SamePanelInAnyDisplayUnitGivesTheSameWeight)
{
    auto cm = Panel600x300();
    auto mm = Panel600x300();
    ChangeLengthUnit(*mm, UnitMm);
    // Typed as 6000 mm and 3000 mm, stored in cm.
    mm->PanelLength = FromDisplay(*mm, 6000);
    mm->TotalLength = mm->PanelLength;
    mm->HeightLeft = FromDisplay(*mm, 3000);
    mm->HeightRight = mm->HeightLeft;
    RebuildDerivedGeometry(*cm);
    RebuildDerivedGeometry(*mm);
    EXPECT_EQ(cm->FacingLayerWeight[0], mm->FacingLayerWeight[0]);
    EXPECT_EQ(cm->FacingLayerCentroid, mm->FacingLayerCentroid);
    EXPECT_EQ(cm->JointLengthArea[2], mm->JointLengthArea[2]);
}

TEST(FacingWeight, JointsAndCornerReturnsOnTheCalculationCommand)
{
    auto s = Panel600x300();
    s->CornerReturnLeft = 1;
    s->CornerReturnLeftWidth = 30;
    RebuildDerivedGeometry(*s);
    s->DesignPass = 2;
    ComputeFacingLayerWeight(*s, true, JointEdges{true, true, false, false});
    // Area 18 m2 plus the left edge 300 cm x 30 cm; the copy keeps 18.
    EXPECT_FLOAT_EQ(s->JointLengthArea[2], 18.9f);
    EXPECT_FLOAT_EQ(s->JointLengthArea[3], 18.0f);
    EXPECT_FLOAT_EQ(s->JointLengthArea[0], 12.0f);  // top + bottom, 6 m each
    EXPECT_FLOAT_EQ(s->JointLengthArea[1], 0.0f);
    EXPECT_EQ(s->DesignPass, 1);
    // The corner return is a strengthening: it adds concrete, and the
    // command keeps the weight as the previous one.
    EXPECT_GT(s->FacingLayerWeight[0], 36.0f);
    EXPECT_EQ(s->FacingLayerWeight[1], s->FacingLayerWeight[0]);
}

}  // namespace
