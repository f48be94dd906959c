#include "input/rect_opening_clipping.h"
#include "input/sketch_geometry.h"
#include "input/strengthening_profiles.h"
#include "model/design_state.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

struct Quad {
    std::array<float, 4> x;
    std::array<float, 4> y;
};

class StrengtheningTest : public ::testing::Test {
protected:
    // A panel without offsets: both layers alike, TotalLength = length.
    void Panel(float length, float heightLeft, float heightRight)
    {
        s.Input.PanelLength = length;
        s.Input.HeightLeft = heightLeft;
        s.Input.HeightRight = heightRight;
        s.Input.RidgeInTs = 0;
        s.Input.RidgeInVs = 0;
        s.Input.VsOffsetLeft = s.Input.VsOffsetRight = 0;
        s.Input.VsOffsetBottomLeft = s.Input.VsOffsetBottomRight = 0;
        s.Input.VsOffsetTopLeft = s.Input.VsOffsetTopRight = 0;
        s.Input.VsThickness = 8;
        s.Input.CornerReturnLeft = s.Input.CornerReturnRight = 0;
        s.Input.CornerReturnLeftWidth = s.Input.CornerReturnRightWidth = 29;
        s.Input.CornerReturnLeftDepth = s.Input.CornerReturnRightDepth = 7;
        s.Input.BottomDetailA = s.Input.BottomDetailC = 8;  // no top projection, no bottom strengthening
        s.Input.BottomDetailB = 20;
        s.Input.BottomDetailD = 15;
        s.Input.RectOpeningCount = 0;
        s.Derived.EdgeOpeningCounts.fill(0);
        UpdateSketchGeometry(s.Input, s.Derived);
    }

    // An opening whose facing outline the clipping has cut already.
    void CutOpening(const std::array<float, 6>& x, const std::array<float, 6>& y, std::initializer_list<int> flagged)
    {
        const size_t i = size_t(++s.Input.RectOpeningCount);
        s.Input.RectOpenings[i] = RectOpening{};
        RectOpeningCut& cut = s.Derived.RectOpeningCuts[i];
        cut = RectOpeningCut{};
        for (size_t j = 1; j <= 6; ++j) {
            cut.VsOutline.X[j] = x[j - 1];
            cut.VsOutline.Y[j] = y[j - 1];
        }
        for (int j : flagged)
            cut.VsOutline.Flags[size_t(j)] = kOnLayerEdge;
    }

    StrengtheningBuild Build() { return BuildStrengtheningProfiles(s.Input, s.Input, s.Derived, s.Derived); }

    void ExpectQuad(int k, const Quad& q, int drawnEdge, float depth, float tol = 1e-3f)
    {
        SCOPED_TRACE("quad " + std::to_string(k));
        ASSERT_GE(k, 1);
        ASSERT_LE(k, s.Derived.StrengtheningCount);
        const StrengtheningQuad& got = s.Derived.Strengthenings[size_t(k)];
        for (size_t j = 1; j <= 4; ++j) {
            EXPECT_NEAR(got.X[j], q.x[j - 1], tol) << "corner " << j;
            EXPECT_NEAR(got.Y[j], q.y[j - 1], tol) << "corner " << j;
            EXPECT_EQ(got.EdgeMark[j], int(j) == drawnEdge ? 0.0f : -1.0f) << "edge " << j;
        }
        EXPECT_FLOAT_EQ(got.Depth, depth);
        EXPECT_EQ(got.PointCount, 4);
    }

    DesignState s;
};

TEST_F(StrengtheningTest, LeftReturnAloneIsOneQuadWithItsInnerEdgeDrawn)
{
    Panel(600, 300, 300);
    s.Input.CornerReturnLeft = 1;
    const StrengtheningBuild b = Build();
    EXPECT_EQ(b.Count, 1);
    EXPECT_EQ(b.Dropped, 0);
    EXPECT_EQ(s.Derived.StrengtheningCount, 1);
    ExpectQuad(1, {{0, 0, 7, 7}, {0, 300, 300, 0}}, 3, 21);
}

TEST_F(StrengtheningTest, ReturnsFollowTheSlopingTopAndBottom)
{
    // Top rising 0.2 (300 -> 400 over 500); the facing layer reaches 10
    // lower at the right: bottom y = -0.02 x.
    Panel(500, 300, 400);
    s.Input.VsOffsetBottomRight = 10;
    s.Input.VsOffsetTopRight = 10;
    UpdateSketchGeometry(s.Input, s.Derived);
    // Tl = 300, Tr = 410, TotalLength 500: top slope 110 / 500 = 0.22.
    ASSERT_FLOAT_EQ(s.Derived.EdgeSlopes[0], 0.22f);
    ASSERT_FLOAT_EQ(s.Derived.EdgeSlopes[1], -0.02f);
    s.Input.CornerReturnLeft = 1;
    s.Input.CornerReturnRight = 1;
    s.Input.CornerReturnRightDepth = 10;
    s.Input.CornerReturnRightWidth = 25;
    Build();
    ASSERT_EQ(s.Derived.StrengtheningCount, 2);
    // Left: inner side at x = 7, bottom 7 * -0.02, top 300 + 7 * 0.22.
    ExpectQuad(1, {{0, 0, 7, 7}, {0, 300, 301.54f, -0.14f}}, 3, 21);
    // Right: inner side at x = 490, bottom -9.8 (at 500: -10), top 410 - 10 * 0.22.
    ExpectQuad(2, {{490, 490, 500, 500}, {-9.8f, 407.8f, 410, -10}}, 1, 17);
}

TEST_F(StrengtheningTest, TopProjectionOnASlopingTopStartsRightOfTheThickerReturn)
{
    Panel(500, 300, 400);  // top slope 0.2, cos = 1 / sqrt(1.04)
    s.Input.CornerReturnLeft = 1;
    s.Input.BottomDetailA = 12;  // thinner than the return's reach of 29
    Build();
    ASSERT_EQ(s.Derived.StrengtheningCount, 2);
    const float h = 20 * std::sqrt(1.04f);  // 20.396
    ExpectQuad(1, {{0, 0, 7, 7}, {0, 300, 301.4f, 0}}, 3, 21);
    ExpectQuad(2, {{7, 7, 500, 500}, {301.4f - h, 301.4f, 400, 400 - h}}, 4, 4);
}

TEST_F(StrengtheningTest, TopProjectionThickerThanTheReturnRunsThroughTheCorner)
{
    Panel(500, 300, 400);
    s.Input.CornerReturnLeft = 1;
    s.Input.BottomDetailA = 30;  // more than the reach of 29
    Build();
    ASSERT_EQ(s.Derived.StrengtheningCount, 2);
    const float h = 20 * std::sqrt(1.04f);
    // The return ends h below the top: 279.604 at x = 0, + 1.4 at x = 7.
    ExpectQuad(1, {{0, 0, 7, 7}, {0, 300 - h, 301.4f - h, 0}}, 3, 21);
    ExpectQuad(2, {{0, 0, 500, 500}, {300 - h, 300, 400, 400 - h}}, 4, 22);
}

TEST_F(StrengtheningTest, BottomStrengtheningThickerThanTheReturnRunsFromTheCorner)
{
    Panel(600, 300, 300);
    s.Input.CornerReturnLeft = 1;
    s.Input.BottomDetailC = 30;  // more than the reach of 29
    Build();
    ASSERT_EQ(s.Derived.StrengtheningCount, 2);
    ExpectQuad(1, {{0, 0, 7, 7}, {15, 300, 300, 15}}, 3, 21);
    ExpectQuad(2, {{0, 0, 600, 600}, {0, 15, 15, 0}}, 2, 22);
}

TEST_F(StrengtheningTest, BottomStrengtheningOnASlopingBottomIsTallerByTheSlope)
{
    Panel(500, 300, 300);
    s.Input.VsOffsetBottomRight = 10;  // bottom y = -0.02 x
    UpdateSketchGeometry(s.Input, s.Derived);
    s.Input.CornerReturnLeft = 1;
    s.Input.BottomDetailC = 30;
    Build();
    ASSERT_EQ(s.Derived.StrengtheningCount, 2);
    const float h = 15 * std::sqrt(1.0004f);  // 15.0030
    ExpectQuad(1, {{0, 0, 7, 7}, {h, 300, 300, -0.14f + h}}, 3, 21);
    ExpectQuad(2, {{0, 0, 500, 500}, {0, h, -10 + h, -10}}, 2, 22);
}

TEST_F(StrengtheningTest, EqualThicknessAndReachLeavesTheBottomCornersBare)
{
    Panel(600, 300, 300);
    s.Input.CornerReturnLeft = s.Input.CornerReturnRight = 1;
    s.Input.BottomDetailC = 29;
    Build();
    ASSERT_EQ(s.Derived.StrengtheningCount, 3);
    ExpectQuad(1, {{0, 0, 7, 7}, {15, 300, 300, 15}}, 3, 21);
    ExpectQuad(2, {{593, 593, 600, 600}, {15, 300, 300, 15}}, 1, 21);
    ExpectQuad(3, {{7, 7, 593, 593}, {0, 15, 15, 0}}, 2, 21);
}

TEST_F(StrengtheningTest, DoorCutAtTheBottomSplitsTheBottomStrengthening)
{
    Panel(600, 300, 300);
    s.Input.BottomDetailC = 20;
    // Door x 200..300 from the bottom up to 210: the flat bottom cut set
    // points 1, 5, 6 on y = 0 and flagged segments 2, 5, 6.
    CutOpening({200, 200, 200, 300, 300, 200}, {0, 210, 210, 210, 0, 0}, {2, 5, 6});
    s.Derived.EdgeOpeningCounts[9] = 1;
    Build();
    ASSERT_EQ(s.Derived.StrengtheningCount, 2);
    ExpectQuad(1, {{0, 0, 200, 200}, {0, 15, 15, 0}}, 2, 12);
    ExpectQuad(2, {{300, 300, 600, 600}, {0, 15, 15, 0}}, 2, 12);
}

TEST_F(StrengtheningTest, DoorThroughTheClippingPass)
{
    Panel(600, 300, 300);
    s.Input.BottomDetailC = 20;
    s.Input.RectOpeningCount = 1;
    RectOpening& door = s.Input.RectOpenings[1];
    door = RectOpening{};
    door.X = 200;
    door.Y = -5;
    door.Length = 100;
    door.Height = 215;
    ClassifyAndClipRectOpening(s.Input, s.Derived, door, s.Derived.RectOpeningCuts[1], s.Derived.EdgeOpeningCounts);
    ASSERT_EQ(s.Derived.EdgeOpeningCounts[9], 1);
    Build();
    ASSERT_EQ(s.Derived.StrengtheningCount, 2);
    ExpectQuad(1, {{0, 0, 200, 200}, {0, 15, 15, 0}}, 2, 12);
    ExpectQuad(2, {{300, 300, 600, 600}, {0, 15, 15, 0}}, 2, 12);
}

TEST_F(StrengtheningTest, OpeningsAtTheLeftEdgeBreakTheReturnInTheirOrderAlongIt)
{
    Panel(500, 300, 400);  // top slope 0.2
    s.Input.CornerReturnLeft = 1;
    // Two openings cut at the left edge (points 1, 2, 3, 6 moved to x = 0,
    // segments 1, 2, 6 flagged), listed from the top down.
    CutOpening({0, 0, 0, 50, 50, 0}, {200, 240, 240, 240, 200, 200}, {1, 2, 6});
    CutOpening({0, 0, 0, 50, 50, 0}, {100, 150, 150, 150, 100, 100}, {1, 2, 6});
    // A third within the cut of the second adds nothing.
    CutOpening({0, 0, 0, 30, 30, 0}, {110, 140, 140, 140, 110, 110}, {1, 2, 6});
    s.Derived.EdgeOpeningCounts[5] = 3;
    Build();
    ASSERT_EQ(s.Derived.StrengtheningCount, 3);
    ExpectQuad(1, {{0, 0, 7, 7}, {0, 100, 100, 0}}, 3, 21);
    ExpectQuad(2, {{0, 0, 7, 7}, {150, 200, 200, 150}}, 3, 21);
    ExpectQuad(3, {{0, 0, 7, 7}, {240, 300, 301.4f, 240}}, 3, 21);
}

TEST_F(StrengtheningTest, RidgedTopWithoutOpeningsMeetsUnderTheRidge)
{
    // Facing ridge at x = 200, 100 above the 300 cm ends: slopes 0.5 left,
    // 0.25 right.
    Panel(600, 300, 300);
    s.Input.RidgeInVs = 1;
    s.Input.VsRidgeX = 200;
    s.Input.VsRidgeHeight = 100;
    UpdateSketchGeometry(s.Input, s.Derived);
    ASSERT_FLOAT_EQ(s.Derived.EdgeSlopes[0], 0.5f);
    ASSERT_FLOAT_EQ(s.Derived.EdgeSlopes[2], 0.25f);
    s.Input.BottomDetailA = 12;
    Build();
    ASSERT_EQ(s.Derived.StrengtheningCount, 2);
    const float hl = 20 * std::sqrt(1.25f);    // 22.361
    const float hr = 20 * std::sqrt(1.0625f);  // 20.616
    ExpectQuad(1, {{0, 0, 200, 200}, {300 - hl, 300, 400, 400 - hl}}, 4, 4);
    // The second shares the first's corner hl below the ridge.
    ExpectQuad(2, {{200, 200, 600, 600}, {400 - hl, 400, 300, 300 - hr}}, 4, 4);
}

TEST_F(StrengtheningTest, RidgedTopBrokenByAnOpeningRightOfTheRidge)
{
    Panel(600, 300, 300);
    s.Input.RidgeInVs = 1;
    s.Input.VsRidgeX = 200;
    s.Input.VsRidgeHeight = 100;
    UpdateSketchGeometry(s.Input, s.Derived);
    s.Input.BottomDetailA = 12;
    // Opening x 350..450 reaching above the roof (top at 362.5 and 337.5
    // there): the cut under the falling top made point 3 (350, 362.5) and
    // point 4 (450, 337.5) and flagged segments 3 and 6.
    CutOpening({350, 350, 350, 450, 450, 350}, {250, 362.5f, 362.5f, 337.5f, 250, 250}, {3, 6});
    s.Derived.EdgeOpeningCounts[7] = 1;
    Build();
    ASSERT_EQ(s.Derived.StrengtheningCount, 3);
    const float hl = 20 * std::sqrt(1.25f);
    const float hr = 20 * std::sqrt(1.0625f);
    ExpectQuad(1, {{0, 0, 200, 200}, {300 - hl, 300, 400, 400 - hl}}, 4, 4);
    ExpectQuad(2, {{200, 200, 350, 350}, {400 - hr, 400, 362.5f, 362.5f - hr}}, 4, 4);
    ExpectQuad(3, {{450, 450, 600, 600}, {337.5f - hr, 337.5f, 300, 300 - hr}}, 4, 4);
}

TEST_F(StrengtheningTest, TheListNeverRunsPastItsTwentyOneQuads)
{
    Panel(600, 300, 300);
    s.Input.CornerReturnLeft = s.Input.CornerReturnRight = 1;
    s.Input.BottomDetailA = 12;
    s.Input.BottomDetailC = 20;
    // Ten openings from below the bottom to above the top, 20 wide at x =
    // 20, 70, ..., 470: cut at both (flat cuts flag 2, 3, 6 and 2, 5, 6).
    for (int i = 1; i <= 10; ++i) {
        const float x = 50.0f * float(i) - 30;
        CutOpening({x, x, x, x + 20, x + 20, x}, {0, 300, 300, 300, 0, 0}, {2, 3, 5, 6});
    }
    s.Derived.EdgeOpeningCounts[6] = s.Derived.EdgeOpeningCounts[7] = s.Derived.EdgeOpeningCounts[9] = 10;

    // Left return 1, top 11, right return 1, bottom 11: 24 quads.
    const StrengtheningBuild b = Build();
    EXPECT_EQ(b.Count, 21);
    EXPECT_EQ(b.Dropped, 3);
    EXPECT_EQ(s.Derived.StrengtheningCount, 21);
    ExpectQuad(13, {{593, 593, 600, 600}, {0, 300, 300, 0}}, 1, 21);
    ExpectQuad(14, {{7, 7, 20, 20}, {0, 15, 15, 0}}, 2, 12);
    // The last slot holds the eighth bottom quad, x 340..370.
    ExpectQuad(21, {{340, 340, 370, 370}, {0, 15, 15, 0}}, 2, 12);

    // A strip added to a full list finds no room and writes nothing.
    EXPECT_EQ(BuildBottomStrengtheningProfile(s.Input, s.Input, s.Derived, s.Derived), 11);
    EXPECT_EQ(s.Derived.StrengtheningCount, 21);

    // A rebuild starts from an empty list.
    s.Input.BottomDetailC = 8;
    s.Input.BottomDetailA = 8;
    const StrengtheningBuild again = Build();
    EXPECT_EQ(again.Count, 2);
    EXPECT_EQ(again.Dropped, 0);
    EXPECT_EQ(s.Derived.Strengthenings[3].Depth, 0);
    EXPECT_EQ(s.Derived.Strengthenings[3].X[1], 0);
    EXPECT_EQ(s.Derived.Strengthenings[3].PointCount, 4);
}

}  // namespace
