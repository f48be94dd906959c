#include "geometry/angles.h"
#include "input/opening_geometry.h"
#include "input/opening_test_panel.h"
#include "input/round_opening_polygons.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float kTol = 1e-3f;

// Cuts full circle i at the facing layer; returns its cut.
const RoundOpeningCut& ClipToFacing(DesignState& s, int i)
{
    RoundOpeningCut& cut = s.Derived.RoundOpeningCuts[size_t(i)];
    ClipRoundOpeningToFacingLayer(s.Input, GetLayerEdges(s.Input, s.Derived), s.Input.RoundOpenings[size_t(i)], cut,
                                  s.Derived.RingQuads);
    return cut;
}

double Rad(double degrees)
{
    return degrees * kPi / 180;
}

TEST(RoundOpeningTracing, QuarterArcHas37PointsTwoAndAHalfDegreesApart)
{
    RoundOpening o;
    o.X = 200;
    o.Y = 100;
    o.Diameter = 80;
    o.StartAngle = 0;
    o.EndAngle = 90;
    RoundOpeningPolygon p;
    TraceRoundOpening(o, p);
    for (int j = 1; j <= 37; ++j) {
        const double a = Rad(2.5 * (j - 1));
        EXPECT_NEAR(p.X[size_t(j)], 200 + 40 * std::cos(a), kTol) << j;
        EXPECT_NEAR(p.Y[size_t(j)], 100 + 40 * std::sin(a), kTol) << j;
    }
    EXPECT_NEAR(p.X[37], 200, kTol);
    EXPECT_NEAR(p.Y[37], 140, kTol);
    EXPECT_EQ(p.X[38], p.X[37]);
    EXPECT_EQ(p.Y[38], p.Y[37]);
}

TEST(RoundOpeningTracing, EndBeforeStartStillRunsCounterClockwise)
{
    RoundOpening o;
    o.Diameter = 80;
    o.StartAngle = 90;
    o.EndAngle = 0;
    RoundOpeningPolygon p;
    TraceRoundOpening(o, p);
    EXPECT_NEAR(p.X[1], 0, kTol);
    EXPECT_NEAR(p.Y[1], 40, kTol);
    // Half way: 135 degrees, not 45.
    EXPECT_NEAR(p.X[19], -40 * std::sqrt(0.5), kTol);
    EXPECT_NEAR(p.Y[19], 40 * std::sqrt(0.5), kTol);
    EXPECT_NEAR(p.X[37], -40, kTol);
    EXPECT_NEAR(p.Y[37], 0, kTol);
}

TEST(RoundOpeningCut, CentredOnTheLeftFacingEdge)
{
    DesignState s = NewPanel();
    const int i = AddCircle(s, 0, 150, 100);
    const RoundOpeningCut& cut = ClipToFacing(s, i);
    const RoundOpening& o = s.Input.RoundOpenings[size_t(i)];
    EXPECT_NEAR(o.StartAngle, -90, 1e-4);
    EXPECT_NEAR(o.EndAngle, 90, 1e-4);
    EXPECT_NEAR(cut.VsPolygon.X[1], 0, kTol);
    EXPECT_NEAR(cut.VsPolygon.Y[1], 100, kTol);
    EXPECT_NEAR(cut.VsPolygon.X[19], 50, kTol);  // the arc bulges into the layer
    EXPECT_NEAR(cut.VsPolygon.X[37], 0, kTol);
    EXPECT_NEAR(cut.VsPolygon.Y[37], 200, kTol);
    EXPECT_EQ(cut.VsPolygon.X[38], 0);
    EXPECT_EQ(cut.VsPolygon.Y[38], 100);
}

TEST(RoundOpeningCut, WhollyInsideKeepsTheWholeCircle)
{
    DesignState s = NewPanel();
    const int i = AddCircle(s, 300, 150, 100);
    s.Input.RoundOpenings[size_t(i)].StartAngle = -20;  // as a previous cut left it
    const RoundOpeningCut& cut = ClipToFacing(s, i);
    const RoundOpening& o = s.Input.RoundOpenings[size_t(i)];
    EXPECT_EQ(o.StartAngle, 0);
    EXPECT_EQ(o.EndAngle, 360);
    for (size_t j : {size_t(37), size_t(38)}) {
        EXPECT_NEAR(cut.VsPolygon.X[j], cut.VsPolygon.X[1], kTol);
        EXPECT_NEAR(cut.VsPolygon.Y[j], cut.VsPolygon.Y[1], kTol);
    }
    EXPECT_NEAR(cut.VsPolygon.X[1], 350, kTol);
}

TEST(RoundOpeningCut, LeftEdgeAndFlatTop)
{
    // Centre 20 right of the left edge and 20 below the top (300), r = 50:
    // both chords have the half-angle atan2(sqrt(2100), 20) = 66.4218 deg.
    // The arc starts at the lower crossing of the left edge (246.42 deg =
    // -113.58) and ends at the right crossing of the top (23.58 deg);
    // the outline closes on the top-left corner.
    DesignState s = NewPanel();
    const int i = AddCircle(s, 20, 280, 100);
    const RoundOpeningCut& cut = ClipToFacing(s, i);
    const RoundOpening& o = s.Input.RoundOpenings[size_t(i)];
    const double f = std::atan2(std::sqrt(2100.0), 20.0) * 180 / kPi;
    EXPECT_NEAR(o.StartAngle, f - 180, 1e-3);
    EXPECT_NEAR(o.EndAngle, 90 - f, 1e-3);
    EXPECT_NEAR(cut.VsPolygon.X[1], 0, kTol);
    EXPECT_NEAR(cut.VsPolygon.Y[1], 280 - std::sqrt(2100.0), kTol);
    EXPECT_NEAR(cut.VsPolygon.X[37], 20 + std::sqrt(2100.0), kTol);
    EXPECT_NEAR(cut.VsPolygon.Y[37], 300, kTol);
    EXPECT_EQ(cut.VsPolygon.X[38], 0);
    EXPECT_EQ(cut.VsPolygon.Y[38], 300);
}

TEST(RoundOpeningCut, BottomOnly)
{
    // Centre 30 above the bottom, r = 50: chord half-angle atan2(40, 30) =
    // 53.13 deg; the arc runs from -36.87 over the top to 216.87 deg and
    // ends on the bottom at x = 300 - 40.
    DesignState s = NewPanel();
    const int i = AddCircle(s, 300, 30, 100);
    const RoundOpeningCut& cut = ClipToFacing(s, i);
    const RoundOpening& o = s.Input.RoundOpenings[size_t(i)];
    const double f = std::atan2(40.0, 30.0) * 180 / kPi;
    EXPECT_NEAR(o.StartAngle, f - 90, 1e-3);
    EXPECT_NEAR(o.EndAngle, 270 - f, 1e-3);
    EXPECT_NEAR(cut.VsPolygon.X[1], 340, kTol);
    EXPECT_NEAR(cut.VsPolygon.Y[1], 0, kTol);
    EXPECT_NEAR(cut.VsPolygon.X[38], 260, kTol);
    EXPECT_NEAR(cut.VsPolygon.Y[38], 0, kTol);
}

TEST(RoundOpeningCut, BothSlopesAtTheRidge)
{
    // Facing ridge 30 high at x = 300 (roof 300 + 0.1 x on the left,
    // 330 - 0.1 (x - 300) on the right); circle of r = 50 under the ridge.
    DesignState s = NewPanel();
    s.Input.RidgeInVs = 1;
    s.Input.VsRidgeX = 300;
    s.Input.VsRidgeHeight = 30;
    s.Input.BottomDetailE = 5;
    UpdateSketchGeometry(s.Input, s.Derived);
    const int i = AddCircle(s, 300, 300, 100, OpeningLayer::FacingOnly);
    const RoundOpeningPolygon& p = ClipToFacing(s, i).VsPolygon;
    // The arc starts on the left slope and ends on the right slope, both on
    // the circle; the outline closes on the ridge.
    EXPECT_LT(p.X[1], 300);
    EXPECT_NEAR(p.Y[1], 300 + 0.1 * p.X[1], 1e-2);
    EXPECT_NEAR(std::hypot(p.X[1] - 300, p.Y[1] - 300), 50, 1e-2);
    EXPECT_GT(p.X[37], 300);
    EXPECT_NEAR(p.Y[37], 330 - 0.1 * (p.X[37] - 300), 1e-2);
    EXPECT_NEAR(std::hypot(p.X[37] - 300, p.Y[37] - 300), 50, 1e-2);
    EXPECT_NEAR(p.X[38], 300, kTol);
    EXPECT_NEAR(p.Y[38], 330, kTol);
    // Cut by both slopes, yet one ring: the one of the final arc.
    ASSERT_EQ(s.Derived.RingQuads.size(), 36u);
    EXPECT_NEAR(s.Derived.RingQuads[0].X[1], p.X[1], kTol);
    EXPECT_NEAR(s.Derived.RingQuads[0].Y[1], p.Y[1], kTol);
    EXPECT_NEAR(s.Derived.RingQuads[35].X[2], p.X[37], kTol);
    EXPECT_NEAR(s.Derived.RingQuads[35].Y[2], p.Y[37], kTol);
}

TEST(RoundOpeningCut, LoadBearingLeftEdge)
{
    // The load-bearing layer starts at x = 20; the closing point lies on it.
    DesignState s = NewPanel();
    s.Input.VsOffsetLeft = 20;
    UpdateSketchGeometry(s.Input, s.Derived);
    const int i = AddCircle(s, 20, 150, 100);
    RoundOpeningCut& cut = s.Derived.RoundOpeningCuts[size_t(i)];
    ClipRoundOpeningToBearingLayer(GetLayerEdges(s.Input, s.Derived), s.Input.RoundOpenings[size_t(i)], cut);
    const RoundOpening& o = s.Input.RoundOpenings[size_t(i)];
    EXPECT_NEAR(o.StartAngle, -90, 1e-4);
    EXPECT_NEAR(o.EndAngle, 90, 1e-4);
    EXPECT_NEAR(cut.TsPolygon.X[1], 20, kTol);
    EXPECT_NEAR(cut.TsPolygon.Y[1], 100, kTol);
    EXPECT_EQ(cut.TsPolygon.X[38], 20);
    EXPECT_EQ(cut.TsPolygon.Y[38], 100);
}

TEST(RevealRing, QuadsOfAWholeCircle)
{
    DesignState s = NewPanel();
    s.Input.BottomDetailE = 5;  // reveal on, width BottomDetailF = 8
    AddCircle(s, 300, 150, 100);
    UpdateOpeningGeometry(s);
    ASSERT_EQ(s.Derived.RingQuads.size(), 36u);
    const RingQuad& q = s.Derived.RingQuads[0];
    EXPECT_NEAR(q.X[1], 350, kTol);
    EXPECT_NEAR(q.Y[1], 150, kTol);
    EXPECT_NEAR(q.X[2], 300 + 50 * std::cos(Rad(10)), kTol);
    EXPECT_NEAR(q.Y[2], 150 + 50 * std::sin(Rad(10)), kTol);
    EXPECT_NEAR(q.X[3], 300 + 58 * std::cos(Rad(10)), kTol);
    EXPECT_NEAR(q.Y[3], 150 + 58 * std::sin(Rad(10)), kTol);
    EXPECT_NEAR(q.X[4], 358, kTol);
    EXPECT_NEAR(q.Y[4], 150, kTol);
    // The next pass starts the list afresh.
    UpdateOpeningGeometry(s);
    EXPECT_EQ(s.Derived.RingQuads.size(), 36u);
}

TEST(RevealRing, TenCirclesWithRevealsDoNotRunOutOfRoom)
{
    // 360 quads: one more than the 359 rows of a fixed list.
    DesignState s = NewPanel();
    s.Input.BottomDetailE = 5;
    for (int i = 0; i < 10; ++i)
        AddCircle(s, 30 + 60 * i, 150, 40);
    UpdateOpeningGeometry(s);
    ASSERT_EQ(s.Input.RoundOpeningCount, 10);
    ASSERT_EQ(s.Derived.RingQuads.size(), 360u);
    const RingQuad& last = s.Derived.RingQuads.back();
    // Last quad of the tenth circle (centre 570): from 350 to 360 degrees.
    EXPECT_NEAR(last.X[2], 590, kTol);
    EXPECT_NEAR(last.Y[2], 150, kTol);
    EXPECT_NEAR(last.X[3], 598, kTol);
}

TEST(RevealRing, NoRingWithoutReveal)
{
    DesignState s = NewPanel();
    AddCircle(s, 300, 150, 100);
    UpdateOpeningGeometry(s);
    EXPECT_TRUE(s.Derived.RingQuads.empty());
}

}  // namespace
