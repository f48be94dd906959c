#include "input/layer_outlines.h"
#include "input/opening_geometry.h"
#include "input/opening_test_panel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr float kTol = 1e-3f;

struct Pt {
    float x, y;
    bool lifted = false;
};

void ExpectPoints(const OutlinePolygon& o, const std::vector<Pt>& points, const char* what)
{
    ASSERT_EQ(o.Count, int(points.size())) << what;
    for (size_t k = 1; k <= points.size(); ++k) {
        const Pt& p = points[k - 1];
        EXPECT_NEAR(o.X[k], p.x, kTol) << what << " point " << k;
        EXPECT_NEAR(o.Y[k], p.y, kTol) << what << " point " << k;
        EXPECT_EQ(o.PenFlag[k], p.lifted ? -1.0f : 0.0f) << what << " point " << k;
    }
}

TEST(LayerOutlines, PanelWithoutOpenings)
{
    DesignState s = NewPanel();
    UpdateOpeningGeometry(s);
    const std::vector<Pt> expected = {{0, 0}, {0, 300}, {600, 300}, {600, 0}, {600, 0, true}, {0, 0}};
    ExpectPoints(s.Derived.LayerOutlines.Vs, expected, "facing");
    ExpectPoints(s.Derived.LayerOutlines.Ts, expected, "load-bearing");
    EXPECT_EQ(s.Derived.EdgeLengthSums, (std::array<float, 4>{600, 600, 300, 300}));
}

TEST(LayerOutlines, PanelWithoutOpeningsWithRidgeAndOffsets)
{
    // Facing ridge 30 high at x = 300; the facing layer reaches 20 cm past
    // the load-bearing layer on the left and 10 cm below it on the left.
    DesignState s = NewPanel();
    s.Input.RidgeInVs = 1;
    s.Input.VsRidgeX = 300;
    s.Input.VsRidgeHeight = 30;
    s.Input.VsOffsetLeft = 20;
    s.Input.VsOffsetBottomLeft = 10;
    UpdateOpeningGeometry(s);
    // Facing: 620 long, top at 10 + 300, bottom rising to 10 at the right.
    ExpectPoints(s.Derived.LayerOutlines.Vs,
                 {{0, 0}, {0, 310}, {300, 340}, {620, 310}, {620, 10}, {620, 10, true}, {0, 0}}, "facing");
    const float roof = std::hypot(300.0f, 30.0f) + std::hypot(320.0f, 30.0f);
    EXPECT_NEAR(s.Derived.EdgeLengthSums[1], roof, 1e-2);
    EXPECT_NEAR(s.Derived.EdgeLengthSums[0], std::hypot(620.0f, 10.0f), 1e-2);
    EXPECT_NEAR(s.Derived.EdgeLengthSums[2], 310, kTol);
    EXPECT_NEAR(s.Derived.EdgeLengthSums[3], 300, kTol);
    // The load-bearing outline in its own frame.
    ExpectPoints(s.Derived.LayerOutlines.Ts, {{0, 0}, {0, 300}, {600, 300}, {600, 0}, {600, 0, true}, {0, 0}},
                 "load-bearing");
}

TEST(LayerOutlines, DoorAtTheBottom)
{
    DesignState s = NewPanel();
    AddRect(s, 200, 0, 100, 210);
    UpdateOpeningGeometry(s);
    const std::vector<Pt> expected = {{0, 0},       {0, 300}, {600, 300},     {600, 0}, {600, 0, true},
                                      {0, 0, true}, {200, 0}, {300, 0, true}, {600, 0}};
    ExpectPoints(s.Derived.LayerOutlines.Vs, expected, "facing");
    ExpectPoints(s.Derived.LayerOutlines.Ts, expected, "load-bearing");
    EXPECT_NEAR(s.Derived.EdgeLengthSums[0], 500, kTol);
}

TEST(LayerOutlines, OverlappingOpeningsAtTheLeftEdgeInEitherOrder)
{
    // Cuts along the left edge from 50 to 150 and from 120 to 220, and one
    // from 70 to 110 that lies within the first.
    const std::vector<Pt> expected = {{0, 0}, {0, 50}, {0, 150, true}, {0, 220, true}, {0, 300}};
    for (bool bottomUp : {true, false}) {
        DesignState s = NewPanel();
        if (bottomUp) {
            AddRect(s, -10, 50, 60, 100);
            AddRect(s, -10, 70, 60, 40);
            AddRect(s, -10, 120, 60, 100);
        } else {
            AddRect(s, -10, 120, 60, 100);
            AddRect(s, -10, 70, 60, 40);
            AddRect(s, -10, 50, 60, 100);
        }
        UpdateOpeningGeometry(s);
        ASSERT_GE(s.Derived.LayerOutlines.Vs.Count, 5);
        OutlinePolygon left = s.Derived.LayerOutlines.Vs;
        left.Count = 5;
        ExpectPoints(left, expected, bottomUp ? "bottom up" : "top down");
        EXPECT_NEAR(s.Derived.EdgeLengthSums[2], 130, kTol) << bottomUp;
    }
}

TEST(LayerOutlines, OpeningCutAtTheLeftFromTheBottomUp)
{
    DesignState s = NewPanel();
    AddRect(s, -10, -10, 60, 100);
    UpdateOpeningGeometry(s);
    ExpectPoints(
        s.Derived.LayerOutlines.Vs,
        {{0, 0}, {0, 90, true}, {0, 300}, {600, 300}, {600, 0}, {600, 0, true}, {0, 0, true}, {50, 0, true}, {600, 0}},
        "facing");
    EXPECT_NEAR(s.Derived.EdgeLengthSums[2], 210, kTol);
    EXPECT_NEAR(s.Derived.EdgeLengthSums[0], 550, kTol);
}

TEST(LayerOutlines, OpeningsUnderARoofBreakTheTop)
{
    // Facing ridge 30 high at x = 300 (slopes 0.1). One window under the
    // left slope reaching above it, one spanning the ridge.
    DesignState s = NewPanel();
    s.Input.RidgeInVs = 1;
    s.Input.VsRidgeX = 300;
    s.Input.VsRidgeHeight = 30;
    AddRect(s, 100, 250, 50, 100, OpeningLayer::FacingOnly);  // roof 310 .. 315
    AddRect(s, 250, 280, 100, 60, OpeningLayer::FacingOnly);  // roof 325, 330, 325
    UpdateOpeningGeometry(s);
    ExpectPoints(s.Derived.LayerOutlines.Vs,
                 {{0, 0},
                  {0, 300},
                  {100, 310},
                  {150, 315, true},
                  {250, 325},
                  {350, 325, true},
                  {600, 300},
                  {600, 0},
                  {600, 0, true},
                  {0, 0}},
                 "facing");
}

TEST(LayerOutlines, WindowAtTheRightEdgeUnderAFallingTop)
{
    // Top falling from 400 to 300; the window runs over the right edge and
    // above the roof: the right side is drawn up to its lower end.
    DesignState s = NewPanel();
    s.Input.HeightLeft = 400;
    AddRect(s, 540, 200, 80, 150, OpeningLayer::FacingOnly);  // roof 310 at x = 540
    UpdateOpeningGeometry(s);
    ExpectPoints(s.Derived.LayerOutlines.Vs,
                 {{0, 0},
                  {0, 400},
                  {540, 310},
                  {600, 300, true},
                  {600, 0, true},
                  {600, 0},
                  {600, 200},
                  {600, 300, true},
                  {600, 0, true},
                  {0, 0}},
                 "facing");
    EXPECT_NEAR(s.Derived.EdgeLengthSums[3], 200, kTol);
}

TEST(LayerOutlines, LeftSideStaysWhenTheCutOpeningDropsBelowTheRoof)
{
    // Rising top (300 to 400). The opening runs over the left edge but its
    // bottom lies above the roof at x = 0: the cut moves it away from the
    // edge, so the whole left side is drawn.
    DesignState s = NewPanel();
    s.Input.HeightRight = 400;
    AddRect(s, -30, 305, 90, 4, OpeningLayer::FacingOnly);
    UpdateOpeningGeometry(s);
    EXPECT_EQ(s.Derived.EdgeOpeningCounts[5], 1);
    ASSERT_GE(s.Derived.LayerOutlines.Vs.Count, 2);
    EXPECT_EQ(s.Derived.LayerOutlines.Vs.X[2], 0);
    EXPECT_EQ(s.Derived.LayerOutlines.Vs.Y[2], 300);
    EXPECT_EQ(s.Derived.LayerOutlines.Vs.PenFlag[2], 0);
    EXPECT_NEAR(s.Derived.EdgeLengthSums[2], 300, kTol);
}

TEST(LayerOutlines, SlopingBottomCutsAreWalkedAlongTheEdge)
{
    // Bottom rising to the right (y = 0.05 x). The opening's part below the
    // edge is cut away between x = 200 (y = 10) and x = 280 (y = 14).
    DesignState s = NewPanel();
    s.Input.VsOffsetBottomLeft = 30;
    AddRect(s, 100, 10, 200, 4, OpeningLayer::FacingOnly);
    UpdateOpeningGeometry(s);
    const OutlinePolygon& o = s.Derived.LayerOutlines.Vs;
    ASSERT_EQ(o.Count, 9);
    EXPECT_EQ(o.PenFlag[6], -1.0f);  // lifted to (0, 0)
    EXPECT_NEAR(o.X[7], 200, kTol);
    EXPECT_NEAR(o.Y[7], 10, kTol);
    EXPECT_EQ(o.PenFlag[7], 0);
    EXPECT_NEAR(o.X[8], 280, kTol);
    EXPECT_NEAR(o.Y[8], 14, kTol);
    EXPECT_EQ(o.PenFlag[8], -1.0f);
    EXPECT_NEAR(o.X[9], 600, kTol);
    EXPECT_NEAR(o.Y[9], 30, kTol);
    // The top is untouched by the bottom cut.
    EXPECT_EQ(s.Derived.EdgeOpeningCounts[6] + s.Derived.EdgeOpeningCounts[7], 0);
    EXPECT_NEAR(s.Derived.EdgeLengthSums[0], std::hypot(200.0f, 10.0f) + std::hypot(320.0f, 16.0f), 1e-2);
}

TEST(LayerOutlines, LoadBearingOutlineInItsOwnFrame)
{
    // The load-bearing layer starts 20 cm right of the facing layer and
    // 10 cm above its bottom; an opening at x = 0 cuts both left edges.
    DesignState s = NewPanel();
    s.Input.VsOffsetLeft = 20;
    s.Input.VsOffsetBottomLeft = 10;
    s.Input.VsOffsetBottomRight = 10;
    AddRect(s, 0, 110, 60, 50);
    UpdateOpeningGeometry(s);
    ExpectPoints(s.Derived.LayerOutlines.Ts,
                 {{0, 0}, {0, 100}, {0, 150, true}, {0, 300}, {600, 300}, {600, 0}, {600, 0, true}, {0, 0}},
                 "load-bearing");
    ExpectPoints(s.Derived.LayerOutlines.Vs,
                 {{0, 0}, {0, 110}, {0, 160, true}, {0, 310}, {620, 310}, {620, 0}, {620, 0, true}, {0, 0}}, "facing");
}

TEST(LayerOutlines, AnOutlineNeverHoldsMoreThan61Points)
{
    // Ten made-up cuts that each break the left side, the top and the right
    // side: more pieces than an outline holds.
    DesignState s = NewPanel();
    s.Input.RectOpeningCount = 10;
    s.Derived.EdgeOpeningCounts = {0, 0, 0, 0, 0, 10, 10, 10, 10, 0};
    for (int i = 1; i <= 10; ++i) {
        RectOpeningCut& cut = s.Derived.RectOpeningCuts[size_t(i)];
        RectOpeningOutline& o = cut.VsOutline;
        const float y = 20.0f * i, x = 50.0f * i;
        o.X = {0, 0, 0, x, x + 10, 600, 0};
        o.Y = {0, y, y + 10, 300, y + 10, y, y};
        o.Flags = {0, -1, 0, -1, -1, 0, 0};
        cut.InVs = 1;
    }
    BuildFacingOutline(s.Input, s.Input, s.Derived, s.Derived);
    EXPECT_EQ(s.Derived.LayerOutlines.Vs.Count, kMaxOutlinePoints);
}

}  // namespace
