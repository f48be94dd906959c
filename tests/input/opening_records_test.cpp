/*
 * Checks how the opening lists are kept in order: resetting a position, refusing bad vertex lists,
 * and the geometry update that drops openings lying in no layer. Dropping closes the gap, so later
 * openings get a lower number, and their input, cut results and view marks have to move together.
 * Openings are counted from 1; slot 0 of the round and polygon lists holds the values for a new
 * one. Tests write straight into the state where they need counts out of range.
 */
#include "input/opening_geometry.h"
#include "input/opening_records.h"
#include "input/opening_test_panel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(OpeningRecords, ResetOfANewPosition)
{
    DesignState s = NewPanel();
    AddRect(s, 10, 10, 10, 10);
    // Input, cuts, marks, quads, outlines and strengthenings each get a value the reset must undo,
    // so a part left out of it shows up.
    s.Derived.RectOpeningCuts[3].InVs = 0;
    s.View.RectOpeningMarks[3][2] = 0;
    s.Derived.RingQuads.resize(5);
    s.Derived.LayerOutlines.Vs.Count = 6;
    s.Derived.Strengthenings[4].Depth = 3;
    ResetDesignDefaults(s);
    EXPECT_EQ(s.Input.RectOpeningCount, 0);
    for (size_t i = 0; i < kOpeningSlots; ++i) {
        const RectOpening& r = s.Input.RectOpenings[i];
        EXPECT_EQ(r.X, 0) << i;
        // A reset turns on the marks of every slot, used or not; clearing those of unused slots is
        // left to UpdateOpeningGeometry.
        EXPECT_EQ(s.View.RectOpeningMarks[i], (std::array<float, 4>{1, 1, 1, 1})) << i;
        EXPECT_EQ(r.ShowDims, 1) << i;
        EXPECT_EQ(s.Derived.RectOpeningCuts[i].InVs, 1) << i;
        EXPECT_EQ(s.Derived.RectOpeningCuts[i].InTs, 1) << i;
        EXPECT_EQ(r.Layer, OpeningLayer::Both) << i;
        EXPECT_EQ(r.Hj, 1) << i;
    }
    // Templates of a new opening.
    EXPECT_EQ(s.Input.RoundOpenings[0].Diameter, 100);
    EXPECT_EQ(s.Input.RoundOpenings[0].StartAngle, 0);
    EXPECT_EQ(s.Input.RoundOpenings[0].EndAngle, 360);
    EXPECT_EQ(s.Input.PolyOpenings[0].X, 100);
    EXPECT_EQ(s.Input.PolyOpenings[0].Y, 100);
    EXPECT_EQ(s.Input.RoundOpenings[5].Diameter, 0);
    EXPECT_EQ(s.Input.PolyOpenings[5].Hj, 1);
    EXPECT_TRUE(s.Derived.RingQuads.empty());
    EXPECT_EQ(s.Derived.LayerOutlines.Vs.Count, 0);
    EXPECT_EQ(s.Derived.Strengthenings[4].Depth, 0);
}

TEST(OpeningRecords, PolygonNeedsThreeToTwentyVertices)
{
    DesignState s = NewPanel();
    s.Input.PolyOpeningCount = 1;
    const std::vector<Point2F> triangle = {{0, 0}, {10, 0}, {0, 10}};
    ASSERT_TRUE(SetPolygonOpeningVertices(s.Input, 1, triangle));
    // 2 and 21 lie just outside the allowed range and 20 is its upper end; only the number of
    // vertices matters here.
    const std::vector<Point2F> two(2), twenty(20), twentyOne(21);
    EXPECT_FALSE(SetPolygonOpeningVertices(s.Input, 1, two));
    EXPECT_FALSE(SetPolygonOpeningVertices(s.Input, 1, twentyOne));
    EXPECT_EQ(s.Input.PolyOpenings[1].VertexCount, 3);  // refused input changes nothing
    EXPECT_EQ(s.Input.PolyOpenings[1].VertexX[2], 10);
    // The triangle itself is valid, so the index alone is refused: 11 is past the last opening,
    // and slot 0 is not an opening.
    EXPECT_FALSE(SetPolygonOpeningVertices(s.Input, 11, triangle));
    EXPECT_FALSE(SetPolygonOpeningVertices(s.Input, 0, triangle));
    EXPECT_TRUE(SetPolygonOpeningVertices(s.Input, 1, twenty));
    EXPECT_EQ(s.Input.PolyOpenings[1].VertexCount, 20);
}

TEST(OpeningRecords, PolygonWithoutValidVertexCountLiesInNoLayer)
{
    // A polygon with no vertices has no vertex beyond any edge; it must not
    // count as lying in both layers. A count past the list is never read.
    for (int count : {0, 2, 21, 1000}) {
        DesignState s = NewPanel();
        s.Input.PolyOpeningCount = 2;
        const std::vector<Point2F> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
        ASSERT_TRUE(SetPolygonOpeningVertices(s.Input, 1, square));
        ASSERT_TRUE(SetPolygonOpeningVertices(s.Input, 2, square));
        s.Input.PolyOpenings[1].X = s.Input.PolyOpenings[1].Y = 100;
        s.Input.PolyOpenings[2].X = s.Input.PolyOpenings[2].Y = 200;
        // Written directly over the valid count, since SetPolygonOpeningVertices would refuse a
        // list of such a length.
        s.Input.PolyOpenings[1].VertexCount = count;
        UpdateOpeningGeometry(s);
        EXPECT_EQ(s.Input.PolyOpeningCount, 1) << count;
        // X tells the two equal squares apart: 200 shows that the second one moved into slot 1.
        EXPECT_EQ(s.Input.PolyOpenings[1].X, 200) << count;
    }
}

TEST(OpeningRecords, OpeningsInNoLayerAreDroppedAndTheRestMoveDown)
{
    DesignState s = NewPanel();
    AddRect(s, 100, 100, 50, 50);
    AddRect(s, 700, 100, 50, 50);  // right of both layers
    AddRect(s, 300, 100, 60, 70);
    s.Input.RectOpenings[3].ShowDims = 0;
    s.Input.RectOpenings[3].Hj = 0;
    UpdateOpeningGeometry(s);
    ASSERT_EQ(s.Input.RectOpeningCount, 2);
    const RectOpening& moved = s.Input.RectOpenings[2];
    EXPECT_EQ(moved.X, 300);
    EXPECT_EQ(moved.Hj, 0);
    // The marks come out as 0 because ShowDims was switched off for opening 3, which now sits in
    // slot 2.
    EXPECT_EQ(s.View.RectOpeningMarks[2], (std::array<float, 4>{0, 0, 0, 0}));
    EXPECT_EQ(s.View.RectOpeningMarks[1], (std::array<float, 4>{1, 1, 1, 1}));
    // Its clipped outline moved with it.
    EXPECT_EQ(s.Derived.RectOpeningCuts[2].VsOutline.X[4], 360);
    // Point 4 is the upper right corner: 300 + 60 = 360 and 100 + 70 = 170.
    EXPECT_EQ(s.Derived.RectOpeningCuts[2].VsOutline.Y[4], 170);
}

TEST(OpeningRecords, FullCircleFlagMovesWithItsOpening)
{
    DesignState s = NewPanel();
    AddCircle(s, -200, 150, 50);  // left of both layers
    const int arc = AddCircle(s, 300, 150, 100);
    s.Input.RoundOpenings[size_t(arc)].FullCircle = 0;
    s.Input.RoundOpenings[size_t(arc)].EndAngle = 180;
    UpdateOpeningGeometry(s);
    ASSERT_EQ(s.Input.RoundOpeningCount, 1);
    const RoundOpening& o = s.Input.RoundOpenings[1];
    // Slot 1 held a full circle before the drop, so a 0 here shows that the flag came along from
    // slot 2.
    EXPECT_EQ(o.FullCircle, 0);
    EXPECT_EQ(o.EndAngle, 180);  // an arc keeps the angles it was given
    EXPECT_NEAR(s.Derived.RoundOpeningCuts[1].VsPolygon.X[37], 250, 1e-3);
}

TEST(OpeningRecords, MarksOfUnusedSlotsAreCleared)
{
    DesignState s = NewPanel();
    AddRect(s, 100, 100, 50, 50);
    UpdateOpeningGeometry(s);
    EXPECT_EQ(s.View.RectOpeningMarks[1], (std::array<float, 4>{1, 1, 1, 1}));
    for (size_t i = 2; i < kOpeningSlots; ++i) {
        EXPECT_EQ(s.View.RectOpeningMarks[i], (std::array<float, 4>{0, 0, 0, 0})) << i;
        EXPECT_EQ(s.Input.RectOpenings[i].ShowDims, 0) << i;
    }
}

TEST(OpeningRecords, CountsBeyondTheListsAreCut)
{
    DesignState s = NewPanel();
    // All ten lie inside the panel, from x = 50 to 520, so none is dropped and the final 10 comes
    // from cutting the count of 40.
    for (int i = 1; i <= 10; ++i) {
        s.Input.RectOpenings[size_t(i)].X = 50 * i;
        s.Input.RectOpenings[size_t(i)].Y = 100;
        s.Input.RectOpenings[size_t(i)].Length = 20;
        s.Input.RectOpenings[size_t(i)].Height = 20;
    }
    s.Input.RectOpeningCount = 40;
    s.Input.RoundOpeningCount = -3;
    UpdateOpeningGeometry(s);
    EXPECT_EQ(s.Input.RectOpeningCount, 10);
    EXPECT_EQ(s.Input.RoundOpeningCount, 0);
}

}  // namespace
