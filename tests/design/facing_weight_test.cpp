#include "design/facing_weight.h"
#include "design/geometry_pass.h"
#include "model/design_state.h"
#include "model/length_units.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<DesignState> Panel600x300()
{
    auto s = std::make_unique<DesignState>();
    s->Input.PanelLength = 600;
    s->Derived.TotalLength = 600;
    s->Input.HeightLeft = 300;
    s->Input.HeightRight = 300;
    s->Input.VsThickness = 8;
    s->Input.ConcreteUnitWeight = 25;
    return s;
}

TEST(FacingWeight, PlainPanel)
{
    auto s = Panel600x300();
    RebuildDerivedGeometry(*s);
    EXPECT_DOUBLE_EQ(s->Results.FacingLayerVolume, 1440000.0);
    EXPECT_FLOAT_EQ(s->Results.FacingLayerWeight[0], 36.0f);
    EXPECT_FLOAT_EQ(s->Results.FacingLayerCentroid[0], 300.0f);
    EXPECT_FLOAT_EQ(s->Results.FacingLayerCentroid[1], 150.0f);
    EXPECT_FLOAT_EQ(s->Results.FacingLayerCentroid[2], 4.0f);
    EXPECT_FLOAT_EQ(s->Results.JointLengthArea[2], 18.0f);
}

TEST(FacingWeight, AdditionalLoadMovesTheCentre)
{
    auto s = Panel600x300();
    s->Input.ExtraLoad = {10, 0, 0};
    RebuildDerivedGeometry(*s);
    EXPECT_FLOAT_EQ(s->Results.FacingLayerWeight[0], 46.0f);
    // 300 x 36 / 46 = 234.7826..., shown with two decimals
    EXPECT_FLOAT_EQ(s->Results.FacingLayerCentroid[0], 234.78f);
    EXPECT_FLOAT_EQ(s->Results.FacingLayerCentroid[1], 117.39f);  // 150 x 36 / 46
}

TEST(FacingWeight, LoadThatCancelsTheWeightDoesNotDivideByZero)
{
    auto s = Panel600x300();
    s->Input.ExtraLoad = {-36, 0, 0};
    RebuildDerivedGeometry(*s);
    EXPECT_FLOAT_EQ(s->Results.FacingLayerWeight[0], 0.0f);
    EXPECT_FLOAT_EQ(s->Results.FacingLayerCentroid[0], 300.0f);
}

TEST(FacingWeight, OpeningReducesAreaAndVolumeRevealOnlyVolume)
{
    auto s = Panel600x300();
    s->Input.RectOpeningCount = 1;
    s->Input.RectOpenings[1].X = 100;
    s->Input.RectOpenings[1].Y = 100;
    s->Input.RectOpenings[1].Length = 100;
    s->Input.RectOpenings[1].Height = 100;
    s->Input.BottomDetailE = 0;
    RebuildDerivedGeometry(*s);
    // 600 x 300 - 100 x 100 = 170000 cm2, times 8 cm
    EXPECT_DOUBLE_EQ(s->Results.FacingLayerVolume, 1360000.0);
    EXPECT_FLOAT_EQ(s->Results.JointLengthArea[2], 17.0f);
    EXPECT_FLOAT_EQ(s->Results.FacingLayerWeight[0], 34.0f);
    // The hole at (150, 150) moves the centre away from it:
    // x = (180000 x 300 - 10000 x 150) / 170000
    EXPECT_NEAR(s->Results.FacingLayerCentroid[0], 308.82f, 0.006f);

    // A reveal 2 cm deep and 8 cm wide along the left, top and right side
    // (the bottom only with the bottom detail on) adds volume, not area:
    // 3 strips of 8 x 100 x 2.
    s->Input.BottomDetailE = 2;
    s->Input.BottomDetailF = 8;
    s->Input.BottomDetailOn = 0;
    RebuildDerivedGeometry(*s);
    EXPECT_FLOAT_EQ(s->Results.JointLengthArea[2], 17.0f);
    EXPECT_NEAR(s->Results.FacingLayerVolume, 1360000.0 + 3 * 8 * 100 * 2, 1e-6);

    s->Input.BottomDetailOn = 1;
    RebuildDerivedGeometry(*s);
    EXPECT_NEAR(s->Results.FacingLayerVolume, 1360000.0 + 4 * 8 * 100 * 2, 1e-6);
}

TEST(FacingWeight, SamePanelInAnyDisplayUnitGivesTheSameWeight)
{
    auto cm = Panel600x300();
    auto mm = Panel600x300();
    ChangeLengthUnit(mm->Input, int(LengthUnitCode::Mm));
    // Typed as 6000 mm and 3000 mm, stored in cm.
    mm->Input.PanelLength = FromDisplay(mm->Input, 6000);
    mm->Derived.TotalLength = mm->Input.PanelLength;
    mm->Input.HeightLeft = FromDisplay(mm->Input, 3000);
    mm->Input.HeightRight = mm->Input.HeightLeft;
    RebuildDerivedGeometry(*cm);
    RebuildDerivedGeometry(*mm);
    EXPECT_EQ(cm->Results.FacingLayerWeight[0], mm->Results.FacingLayerWeight[0]);
    EXPECT_EQ(cm->Results.FacingLayerCentroid, mm->Results.FacingLayerCentroid);
    EXPECT_EQ(cm->Results.JointLengthArea[2], mm->Results.JointLengthArea[2]);
}

TEST(FacingWeight, JointsAndCornerReturnsOnTheCalculationCommand)
{
    auto s = Panel600x300();
    s->Input.CornerReturnLeft = 1;
    s->Input.CornerReturnLeftWidth = 30;
    RebuildDerivedGeometry(*s);
    s->Results.DesignPass = 2;
    UpdateFacingLayerWeight(*s, true, JointEdges{true, true, false, false});
    // Area 18 m2 plus the left edge 300 cm x 30 cm; the copy keeps 18.
    EXPECT_FLOAT_EQ(s->Results.JointLengthArea[2], 18.9f);
    EXPECT_FLOAT_EQ(s->Results.JointLengthArea[3], 18.0f);
    EXPECT_FLOAT_EQ(s->Results.JointLengthArea[0], 12.0f);  // top + bottom, 6 m each
    EXPECT_FLOAT_EQ(s->Results.JointLengthArea[1], 0.0f);
    EXPECT_EQ(s->Results.DesignPass, 1);
    // The corner return is a strengthening: it adds concrete, and the
    // command keeps the weight as the previous one.
    EXPECT_GT(s->Results.FacingLayerWeight[0], 36.0f);
    EXPECT_EQ(s->Results.FacingLayerWeight[1], s->Results.FacingLayerWeight[0]);
}

}  // namespace

TEST(FacingWeight, WholeElementInTransportAnchorMode)
{
    // Facing 600 x 300 x 8, load-bearing 600 x 300 x 14 behind 8 cm of
    // insulation: 1,440,000 + 2,520,000 cm3 at 25 kN/m3 is 99 kN; the
    // centre's depth (4 x 1.44 + 23 x 2.52) / 3.96 = 16.09 cm.
    auto s = Panel600x300();
    s->Input.TsThickness = 14;
    s->Input.InsulationThickness = 8;
    s->Input.ExtraLoad = {10, 0, 0};  // not part of the element
    s->View.TransportAnchorMode = 1;
    RebuildDerivedGeometry(*s);
    const TransportAnchorResults& t = s->Derived.TransportAnchor;
    EXPECT_FLOAT_EQ(t.Weight, 99.0f);
    EXPECT_FLOAT_EQ(t.Centroid[0], 300.0f);
    EXPECT_FLOAT_EQ(t.Centroid[1], 150.0f);
    EXPECT_FLOAT_EQ(t.Centroid[2], 16.09f);

    // A 100 x 100 opening through both layers at (100, 100) takes 80,000 and
    // 140,000 cm3: 3,740,000 cm3 is 93.5 kN, centre x (3.96e6 x 300 -
    // 0.22e6 x 150) / 3.74e6 = 308.82.
    s->Input.RectOpeningCount = 1;
    s->Input.RectOpenings[1] = {100, 100, 100, 100};
    RebuildDerivedGeometry(*s);
    EXPECT_FLOAT_EQ(t.Weight, 93.5f);
    EXPECT_FLOAT_EQ(t.Centroid[0], 308.82f);
    EXPECT_FLOAT_EQ(t.Centroid[1], 150.0f);

    // Outside the mode the element is not weighed.
    auto plain = Panel600x300();
    RebuildDerivedGeometry(*plain);
    EXPECT_FLOAT_EQ(plain->Derived.TransportAnchor.Weight, 0.0f);
}
