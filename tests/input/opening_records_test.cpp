#include "input/opening_geometry.h"
#include "input/opening_records.h"
#include "opening_test_panel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(OpeningRecords, ResetOfANewPosition)
{
    DesignState s = NewPanel();
    AddRect(s, 10, 10, 10, 10);
    s.RectOpenings[3].InVs = 0;
    s.RectOpenings[3].Marks[2] = 0;
    s.RingQuads.resize(5);
    s.LayerOutlines.Vs.Count = 6;
    s.Strengthenings[4].Depth = 3;
    ResetDesignDefaults(s);
    EXPECT_EQ(s.RectOpeningCount, 0);
    for (size_t i = 0; i < kOpeningSlots; ++i) {
        const RectOpening& r = s.RectOpenings[i];
        EXPECT_EQ(r.X, 0) << i;
        EXPECT_EQ(r.Marks, (std::array<float, 4>{1, 1, 1, 1})) << i;
        EXPECT_EQ(r.ShowDims, 1) << i;
        EXPECT_EQ(r.InVs, 1) << i;
        EXPECT_EQ(r.InTs, 1) << i;
        EXPECT_EQ(r.Layer, kLayerBoth) << i;
        EXPECT_EQ(r.Hj, 1) << i;
    }
    // Templates of a new opening.
    EXPECT_EQ(s.RoundOpenings[0].Diameter, 100);
    EXPECT_EQ(s.RoundOpenings[0].StartAngle, 0);
    EXPECT_EQ(s.RoundOpenings[0].EndAngle, 360);
    EXPECT_EQ(s.PolyOpenings[0].X, 100);
    EXPECT_EQ(s.PolyOpenings[0].Y, 100);
    EXPECT_EQ(s.RoundOpenings[5].Diameter, 0);
    EXPECT_EQ(s.PolyOpenings[5].Hj, 1);
    EXPECT_TRUE(s.RingQuads.empty());
    EXPECT_EQ(s.LayerOutlines.Vs.Count, 0);
    EXPECT_EQ(s.Strengthenings[4].Depth, 0);
}

TEST(OpeningRecords, PolygonNeedsThreeToTwentyVertices)
{
    DesignState s = NewPanel();
    s.PolyOpeningCount = 1;
    const std::vector<PolygonVertex> triangle = {{0, 0}, {10, 0}, {0, 10}};
    ASSERT_TRUE(SetPolygonOpeningVertices(s, 1, triangle));
    const std::vector<PolygonVertex> two(2), twenty(20), twentyOne(21);
    EXPECT_FALSE(SetPolygonOpeningVertices(s, 1, two));
    EXPECT_FALSE(SetPolygonOpeningVertices(s, 1, twentyOne));
    EXPECT_EQ(s.PolyOpenings[1].VertexCount, 3);  // refused input changes nothing
    EXPECT_EQ(s.PolyOpenings[1].VertexX[2], 10);
    EXPECT_FALSE(SetPolygonOpeningVertices(s, 11, triangle));
    EXPECT_FALSE(SetPolygonOpeningVertices(s, 0, triangle));
    EXPECT_TRUE(SetPolygonOpeningVertices(s, 1, twenty));
    EXPECT_EQ(s.PolyOpenings[1].VertexCount, 20);
}

TEST(OpeningRecords, PolygonWithoutValidVertexCountLiesInNoLayer)
{
    // A polygon with no vertices has no vertex beyond any edge; it must not
    // count as lying in both layers. A count past the list is never read.
    for (int count : {0, 2, 21, 1000}) {
        DesignState s = NewPanel();
        s.PolyOpeningCount = 2;
        const std::vector<PolygonVertex> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
        ASSERT_TRUE(SetPolygonOpeningVertices(s, 1, square));
        ASSERT_TRUE(SetPolygonOpeningVertices(s, 2, square));
        s.PolyOpenings[1].X = s.PolyOpenings[1].Y = 100;
        s.PolyOpenings[2].X = s.PolyOpenings[2].Y = 200;
        s.PolyOpenings[1].VertexCount = count;
        UpdateOpeningGeometry(s);
        EXPECT_EQ(s.PolyOpeningCount, 1) << count;
        EXPECT_EQ(s.PolyOpenings[1].X, 200) << count;
    }
}

TEST(OpeningRecords, OpeningsInNoLayerAreDroppedAndTheRestMoveDown)
{
    DesignState s = NewPanel();
    AddRect(s, 100, 100, 50, 50);
    AddRect(s, 700, 100, 50, 50);  // right of both layers
    AddRect(s, 300, 100, 60, 70);
    s.RectOpenings[3].ShowDims = 0;
    s.RectOpenings[3].Hj = 0;
    UpdateOpeningGeometry(s);
    ASSERT_EQ(s.RectOpeningCount, 2);
    const RectOpening& moved = s.RectOpenings[2];
    EXPECT_EQ(moved.X, 300);
    EXPECT_EQ(moved.Hj, 0);
    EXPECT_EQ(moved.Marks, (std::array<float, 4>{0, 0, 0, 0}));
    EXPECT_EQ(s.RectOpenings[1].Marks, (std::array<float, 4>{1, 1, 1, 1}));
    // Its clipped outline moved with it.
    EXPECT_EQ(moved.VsOutline.X[4], 360);
    EXPECT_EQ(moved.VsOutline.Y[4], 170);
}

TEST(OpeningRecords, FullCircleFlagMovesWithItsOpening)
{
    DesignState s = NewPanel();
    AddCircle(s, -200, 150, 50);  // left of both layers
    const int arc = AddCircle(s, 300, 150, 100);
    s.RoundOpenings[size_t(arc)].FullCircle = 0;
    s.RoundOpenings[size_t(arc)].EndAngle = 180;
    UpdateOpeningGeometry(s);
    ASSERT_EQ(s.RoundOpeningCount, 1);
    const RoundOpening& o = s.RoundOpenings[1];
    EXPECT_EQ(o.FullCircle, 0);
    EXPECT_EQ(o.EndAngle, 180);  // an arc keeps the angles it was given
    EXPECT_NEAR(o.VsPolygon.X[37], 250, 1e-3);
}

TEST(OpeningRecords, MarksOfUnusedSlotsAreCleared)
{
    DesignState s = NewPanel();
    AddRect(s, 100, 100, 50, 50);
    UpdateOpeningGeometry(s);
    EXPECT_EQ(s.RectOpenings[1].Marks, (std::array<float, 4>{1, 1, 1, 1}));
    for (size_t i = 2; i < kOpeningSlots; ++i) {
        EXPECT_EQ(s.RectOpenings[i].Marks, (std::array<float, 4>{0, 0, 0, 0})) << i;
        EXPECT_EQ(s.RectOpenings[i].ShowDims, 0) << i;
    }
}

TEST(OpeningRecords, CountsBeyondTheListsAreCut)
{
    DesignState s = NewPanel();
    for (int i = 1; i <= 10; ++i) {
        s.RectOpenings[size_t(i)].X = 50 * i;
        s.RectOpenings[size_t(i)].Y = 100;
        s.RectOpenings[size_t(i)].Length = 20;
        s.RectOpenings[size_t(i)].Height = 20;
    }
    s.RectOpeningCount = 40;
    s.RoundOpeningCount = -3;
    UpdateOpeningGeometry(s);
    EXPECT_EQ(s.RectOpeningCount, 10);
    EXPECT_EQ(s.RoundOpeningCount, 0);
}

}  // namespace
