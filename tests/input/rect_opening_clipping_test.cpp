#include "input/opening_test_panel.h"
#include "input/rect_opening_clipping.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>

namespace {

constexpr float kTol = 1e-3f;

struct P {
    float x, y;
};

void ExpectOutline(const RectOpeningOutline& o, std::initializer_list<P> points, std::set<int> edgeSegments,
                   const char* what)
{
    size_t j = 1;
    for (const P& p : points) {
        EXPECT_NEAR(o.X[j], p.x, kTol) << what << " point " << j;
        EXPECT_NEAR(o.Y[j], p.y, kTol) << what << " point " << j;
        ++j;
    }
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(o.Flags[size_t(k)] == kOnLayerEdge, edgeSegments.count(k) == 1) << what << " segment " << k;
}

// The whole clipping pass for opening slot i; returns its cut.
const RectOpeningCut& Clip(DesignState& s, int i)
{
    RectOpeningCut& cut = s.Derived.RectOpeningCuts[size_t(i)];
    ClassifyAndClipRectOpening(s.Input, s.Derived, s.Input.RectOpenings[size_t(i)], cut, s.Derived.EdgeOpeningCounts);
    return cut;
}

DesignState Panel(float heightLeft, float heightRight)
{
    DesignState s = NewPanel();
    s.Input.HeightLeft = heightLeft;
    s.Input.HeightRight = heightRight;
    UpdateSketchGeometry(s.Input, s.Derived);
    return s;
}

TEST(RectOpeningClipping, PentagonUnderARisingTop)
{
    // Top rising from 300 to 400 over 600 cm (1/6). At x = 60 the roof is
    // at 310 and reaches the opening's top (330) 120 cm further right.
    DesignState s = Panel(300, 400);
    const int i = AddRect(s, 60, 250, 180, 80);
    const RectOpeningCut& cut = Clip(s, i);
    for (const RectOpeningOutline* o : {&cut.VsOutline, &cut.TsOutline})
        ExpectOutline(*o, {{60, 250}, {60, 310}, {180, 330}, {240, 330}, {240, 250}, {60, 250}}, {2, 6}, "pentagon");
    // A panel without ridge counts a top cut on both top counters.
    EXPECT_EQ(s.Derived.EdgeOpeningCounts, (std::array<int, 10>{0, 1, 1, 0, 0, 0, 1, 1, 0, 0}));
    // Facing segments off the edge carry the reveal width (8); the bottom
    // ones only with the bottom detail on.
    EXPECT_EQ(cut.VsOutline.Flags, (std::array<int, 7>{0, 8, -1, 8, 8, 0, -1}));
    EXPECT_EQ(cut.TsOutline.Flags, (std::array<int, 7>{0, 0, -1, 0, 0, 0, -1}));
}

TEST(RectOpeningClipping, TriangleUnderAFallingTop)
{
    // Top falling from 400 to 300 (1/6): 390 at x = 60, 360 at x = 240.
    // The roof passes below the lower-right corner (370) and the upper-left
    // corner (410): left side up to the roof, roof down to y = 370 at
    // x = 180, bottom back to the lower-left corner.
    DesignState s = Panel(400, 300);
    const int i = AddRect(s, 60, 370, 180, 40);
    const RectOpeningCut& cut = Clip(s, i);
    ExpectOutline(cut.VsOutline, {{60, 370}, {60, 390}, {60, 390}, {180, 370}, {180, 370}, {60, 370}}, {2, 3, 4},
                  "triangle");
    EXPECT_EQ(s.Derived.EdgeOpeningCounts[6], 1);
    EXPECT_EQ(s.Derived.EdgeOpeningCounts[7], 1);
    EXPECT_EQ(s.Derived.EdgeOpeningCounts[9], 0);
}

TEST(RectOpeningClipping, FacingRidgeInsideTheSpan)
{
    // Facing ridge 30 cm high at x = 300 (slopes 0.1); the load-bearing top
    // stays flat at 300.
    DesignState s = NewPanel();
    s.Input.RidgeInVs = 1;
    s.Input.VsRidgeX = 300;
    s.Input.VsRidgeHeight = 30;
    UpdateSketchGeometry(s.Input, s.Derived);
    const int i = AddRect(s, 250, 280, 100, 60);
    const RectOpeningCut& cut = Clip(s, i);
    ExpectOutline(cut.VsOutline, {{250, 280}, {250, 325}, {300, 330}, {350, 325}, {350, 280}, {250, 280}}, {2, 3, 6},
                  "facing");
    ExpectOutline(cut.TsOutline, {{250, 280}, {250, 300}, {250, 300}, {350, 300}, {350, 280}, {250, 280}}, {2, 3, 6},
                  "load-bearing");
    EXPECT_EQ(s.Derived.EdgeOpeningCounts, (std::array<int, 10>{0, 1, 1, 0, 0, 0, 1, 1, 0, 0}));
}

TEST(RectOpeningClipping, FlatTopOfARidgedFacingLayerRightOfTheRidgeCountsRightOnly)
{
    // Ridge height 0 makes the part right of the ridge flat (Tk = Tr).
    DesignState s = NewPanel();
    s.Input.RidgeInVs = 1;
    s.Input.VsRidgeX = 300;
    s.Input.VsRidgeHeight = 0;
    UpdateSketchGeometry(s.Input, s.Derived);
    const int i = AddRect(s, 400, 280, 100, 40, OpeningLayer::FacingOnly);
    Clip(s, i);
    EXPECT_EQ(s.Derived.EdgeOpeningCounts[6], 0);
    EXPECT_EQ(s.Derived.EdgeOpeningCounts[7], 1);
}

TEST(RectOpeningClipping, TopExactlyAtAFlatTopIsCut)
{
    DesignState s = NewPanel();
    const int i = AddRect(s, 100, 250, 50, 50);
    ExpectOutline(Clip(s, i).VsOutline, {{100, 250}, {100, 300}, {100, 300}, {150, 300}, {150, 250}, {100, 250}},
                  {2, 3, 6}, "flat top");
}

TEST(RectOpeningClipping, LeftEdgesOfBothLayers)
{
    DesignState s = NewPanel();
    const int i = AddRect(s, 0, 100, 50, 50);
    const RectOpeningCut& cut = Clip(s, i);
    ExpectOutline(cut.VsOutline, {{0, 100}, {0, 150}, {0, 150}, {50, 150}, {50, 100}, {0, 100}}, {1, 2, 6}, "facing");
    ExpectOutline(cut.TsOutline, {{0, 100}, {0, 150}, {0, 150}, {50, 150}, {50, 100}, {0, 100}}, {1, 2, 6}, "bearing");
    EXPECT_EQ(s.Derived.EdgeOpeningCounts[0], 1);
    EXPECT_EQ(s.Derived.EdgeOpeningCounts[5], 1);
}

TEST(RectOpeningClipping, RightEdgeOfTheFacingLayerOnly)
{
    // The facing layer reaches 20 cm further right than the load-bearing one.
    DesignState s = NewPanel();
    s.Input.VsOffsetRight = 20;
    UpdateSketchGeometry(s.Input, s.Derived);
    const int i = AddRect(s, 580, 100, 60, 50);
    const RectOpeningCut& cut = Clip(s, i);
    ExpectOutline(cut.VsOutline, {{580, 100}, {580, 150}, {580, 150}, {620, 150}, {620, 100}, {580, 100}}, {2, 4, 6},
                  "facing");
    ExpectOutline(cut.TsOutline, {{580, 100}, {580, 150}, {580, 150}, {600, 150}, {600, 100}, {580, 100}}, {2, 4, 6},
                  "bearing");
    EXPECT_EQ(s.Derived.EdgeOpeningCounts[3], 1);
    EXPECT_EQ(s.Derived.EdgeOpeningCounts[8], 1);
}

TEST(RectOpeningClipping, DoorAtTheBottom)
{
    DesignState s = NewPanel();
    s.Input.BottomDetailOn = 1;
    const int i = AddRect(s, 200, -10, 100, 210);
    const RectOpeningCut& cut = Clip(s, i);
    ExpectOutline(cut.VsOutline, {{200, 0}, {200, 200}, {200, 200}, {300, 200}, {300, 0}, {200, 0}}, {2, 5, 6},
                  "facing");
    ExpectOutline(cut.TsOutline, {{200, 0}, {200, 200}, {200, 200}, {300, 200}, {300, 0}, {200, 0}}, {5, 6}, "bearing");
    EXPECT_EQ(s.Derived.EdgeOpeningCounts[4], 1);
    EXPECT_EQ(s.Derived.EdgeOpeningCounts[9], 1);
    EXPECT_EQ(cut.VsOutline.Flags, (std::array<int, 7>{0, 8, -1, 8, 8, -1, -1}));
}

TEST(RectOpeningClipping, RisingTopBelowTheCornerOfAnOutlineCutAtTheLeft)
{
    // Rising top (1/6): 300 at x = 0, 310 at x = 60. The opening runs over
    // the left edge; its bottom (305) is above the roof at x = 0, its top
    // (309) below the roof at x = 60. The roof meets y = 305 at x = 30 and
    // y = 309 at x = 54.
    DesignState s = Panel(300, 400);
    const int i = AddRect(s, -30, 305, 90, 4, OpeningLayer::FacingOnly);
    ExpectOutline(Clip(s, i).VsOutline, {{30, 305}, {30, 305}, {54, 309}, {60, 309}, {60, 305}, {30, 305}}, {1, 2, 6},
                  "quad");
}

// A sloping facing bottom through both the bottom and the top side of an
// opening: the part above the edge stays, the segment along the edge is
// flagged, and the outline is not mistaken for a top cut.
TEST(RectOpeningClipping, BottomEdgeThroughBottomAndTopSides)
{
    {
        // Bottom rising to the right: 30 cm lower on the left, y = 0.05 x.
        // It crosses y = 10 at x = 200 and y = 14 at x = 280.
        DesignState s = NewPanel();
        s.Input.VsOffsetBottomLeft = 30;
        UpdateSketchGeometry(s.Input, s.Derived);
        const int i = AddRect(s, 100, 10, 200, 4, OpeningLayer::FacingOnly);
        ExpectOutline(Clip(s, i).VsOutline, {{100, 10}, {100, 14}, {100, 14}, {280, 14}, {280, 14}, {200, 10}},
                      {2, 4, 5}, "rising");
        EXPECT_EQ(s.Derived.EdgeOpeningCounts[9], 1);
    }
    {
        // Bottom falling to the right: y = -0.05 x, crossing y = -16 at
        // x = 320 and y = -20 at x = 400.
        DesignState s = NewPanel();
        s.Input.VsOffsetBottomRight = 30;
        UpdateSketchGeometry(s.Input, s.Derived);
        const int i = AddRect(s, 300, -20, 200, 4, OpeningLayer::FacingOnly);
        ExpectOutline(Clip(s, i).VsOutline, {{320, -16}, {320, -16}, {320, -16}, {500, -16}, {500, -20}, {400, -20}},
                      {1, 2, 6}, "falling");
        EXPECT_EQ(s.Derived.EdgeOpeningCounts[9], 1);
    }
}

TEST(RectOpeningClipping, RisingBottomPassingAboveTheLowerCorners)
{
    // y = 0.05 x: 5 at x = 100, 15 at x = 300.
    DesignState s = NewPanel();
    s.Input.VsOffsetBottomLeft = 30;
    UpdateSketchGeometry(s.Input, s.Derived);
    const int tall = AddRect(s, 100, 0, 200, 40, OpeningLayer::FacingOnly);
    // Top at 10: the edge leaves through the top side at x = 200.
    const int low = AddRect(s, 100, 0, 200, 10, OpeningLayer::FacingOnly);
    Clip(s, tall);
    Clip(s, low);
    ExpectOutline(s.Derived.RectOpeningCuts[size_t(tall)].VsOutline,
                  {{100, 5}, {100, 40}, {100, 40}, {300, 40}, {300, 15}, {100, 5}}, {2, 5, 6}, "above");
    ExpectOutline(s.Derived.RectOpeningCuts[size_t(low)].VsOutline,
                  {{100, 5}, {100, 10}, {100, 10}, {200, 10}, {200, 10}, {100, 5}}, {4, 5, 6}, "triangle");
}

}  // namespace
