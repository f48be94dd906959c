/*
 * Checks which opening or area of the front view a point falls on. The plain polygon test comes
 * first, then the tests for round and polygon openings in panel cm, then the hit tests that take
 * screen pixels and return an opening number, or 0 for a miss. Borders count as inside throughout,
 * and where openings overlap the higher number wins. The last group covers the pin area, the panel
 * outline shrunk by edge distances. Round openings are tested against their traced polygon, so
 * that outline has to be filled in beforehand.
 */
#include "geometry/polygon.h"
#include "input/hit_tests.h"
#include "model/design_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

// The name is printed on failure, since all rows share one EXPECT line.
struct PolygonCase {
    std::string name;
    std::vector<Point2D> polygon;
    Point2D point;
    bool inside;
};

const std::vector<Point2D> kSquare{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
// An L: the notch is the upper right quarter of a 20 x 20 square.
const std::vector<Point2D> kEll{{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
// Seen from (0, 0) its first edge spans the +x direction, so the ray
// through its middle points at 22.2 degrees; that ray leaves the left box
// at x = 10, enters the right part at x = 20 and leaves it at x = 30, an
// edge whose span does not wrap round 0 degrees.
const std::vector<Point2D> kHook{{10, -1}, {10, 12}, {20, 12}, {20, -1}, {30, 2}, {30, 14}, {-10, 14}, {-10, -1}};

TEST(PointInPolygon, InsideOutsideAndBorder)
{
    // The border has a small tolerance: 0.0004 above the top edge is still inside, 0.01 is not.
    // The collinear rows matter because a point on the extension of an edge must not be taken for
    // a point on the edge.
    const PolygonCase cases[] = {
        {"square centre", kSquare, {5, 5}, true},
        {"right of the square", kSquare, {15, 5}, false},
        {"on the right edge", kSquare, {10, 5}, true},
        {"on a vertex", kSquare, {0, 0}, true},
        {"collinear with the bottom edge, beyond it", kSquare, {15, 0}, false},
        {"collinear with the left edge, below it", kSquare, {0, -3}, false},
        {"within rounding of the top edge", kSquare, {3, 10.0004}, true},
        {"just off the top edge", kSquare, {3, 10.01}, false},
        {"in the arm of the L", kEll, {15, 5}, true},
        {"in the notch of the L", kEll, {15, 15}, false},
        {"on the inner corner of the L", kEll, {10, 10}, true},
        {"in a hook whose first edge spans 0 degrees", kHook, {0, 0}, true},
        {"in the notch of the hook", kHook, {15, 5}, false},
        {"in the far part of the hook", kHook, {25, 8}, true},
    };
    for (const PolygonCase& c : cases)
        EXPECT_EQ(IsPointInPolygon(c.polygon, c.point), c.inside) << c.name;
}

TEST(PointInPolygon, EmptyOrDegeneratePolygonHoldsNothing)
{
    EXPECT_FALSE(IsPointInPolygon({}, {0, 0}));
    // A single vertex encloses no area, yet a point exactly on it still counts as on the border.
    const std::vector<Point2D> single{{4, 4}};
    EXPECT_FALSE(IsPointInPolygon(single, {5, 5}));
    EXPECT_TRUE(IsPointInPolygon(single, {4, 4}));
}

// A round opening and its facing polygon traced by hand: points 1 to 37
// from the start angle in 36 steps, point 38 the closing point.
struct TracedRound {
    RoundOpening opening;
    RoundOpeningCut cut;
};

// Angles are in degrees and run upwards from the start, since the step is taken as a positive
// amount. A full circle gives steps of 10 degrees, a half circle steps of 5.
TracedRound TracedCircle(float cx, float cy, float d, double start, double end, Point2D closing)
{
    TracedRound r;
    RoundOpening& o = r.opening;
    o.X = cx;
    o.Y = cy;
    o.Diameter = d;
    o.StartAngle = float(start);
    o.EndAngle = float(end);
    RoundOpeningPolygon& p = r.cut.VsPolygon;
    const double step = std::fabs(end - start) / 36.0;
    // Entries count from 1, and 37 points bound 36 steps, so point 37 lies at the end angle.
    for (size_t j = 1; j <= 37; ++j) {
        const double a = (start + double(j - 1) * step) * std::numbers::pi / 180.0;
        p.X[j] = float(cx + d / 2 * std::cos(a));
        p.Y[j] = float(cy + d / 2 * std::sin(a));
    }
    // The closing point is passed in because it depends on the shape: a full circle returns to its
    // start, a cut one closes along the panel edge.
    p.X[38] = float(closing.x);
    p.Y[38] = float(closing.y);
    // Both layers get the same outline, so a test does not depend on which of the two is read.
    r.cut.TsPolygon = p;
    return r;
}

TracedRound FullCircle(float cx, float cy, float d)
{
    // At 360 degrees point 37 falls back on point 1, and the closing point is that same place, (cx
    // + d / 2, cy).
    return TracedCircle(cx, cy, d, 0, 360, {cx + d / 2, cy});
}

TEST(RoundOpeningPoint, TestsThePolygonNotTheCircle)
{
    const RoundOpeningCut o = FullCircle(200, 150, 100).cut;
    // The angle 0.0872665 is 5 degrees in radians, the middle of the first chord. A distance of
    // 49.9 lies inside the circle of radius 50 but beyond the chord, so it must miss; 49.81 is
    // within rounding of the chord and must hit.
    struct Case {
        const char* name;
        float x, y;
        bool inside;
    } const cases[] = {
        {"centre", 200, 150, true},
        {"just inside at 0 degrees", 249, 150, true},
        {"on point 1", 250, 150, true},
        {"just outside at 0 degrees", 251, 150, false},
        {"above the top", 200, 201, false},
        // At 5 degrees the chord of the 10-degree step lies 50 cos 5 =
        // 49.81 from the centre: between chord and arc is outside.
        {"between chord and arc", float(200 + 49.9 * std::cos(0.0872665)), float(150 + 49.9 * std::sin(0.0872665)),
         false},
        {"on the chord", float(200 + 49.81 * std::cos(0.0872665)), float(150 + 49.81 * std::sin(0.0872665)), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsPointInRoundOpening(o, c.x, c.y), c.inside) << c.name;
}

TEST(RoundOpeningPoint, CircleCutAtTheLeftEdgeIsHitOnlyOnItsVisiblePart)
{
    // Centre on the left facing edge: the arc runs from -90 to 90 degrees
    // and closes on (0, cy - r).
    const RoundOpeningCut o = TracedCircle(0, 150, 100, -90, 90, {0, 100}).cut;
    // The outline starts at (0, 100), bulges out to (50, 150) and ends at (0, 200); the closing
    // edge runs back down x = 0. The third point is just 10 from the centre, so a test by radius
    // would wrongly hit it.
    EXPECT_TRUE(IsPointInRoundOpening(o, 10, 150));
    EXPECT_TRUE(IsPointInRoundOpening(o, 0, 150));     // on the cut
    EXPECT_FALSE(IsPointInRoundOpening(o, -10, 150));  // inside the circle, beyond the edge
}

PolygonOpening Hexagon()
{
    // The default layout's six vertices for w = 100, h = 50, reference
    // point (100, 60).
    PolygonOpening o;
    // The vertices below are offsets from this point, so vertex 3 at (25, 50) lies at (125, 110)
    // in the panel.
    o.X = 100;
    o.Y = 60;
    o.VertexCount = 6;
    const float vx[] = {0, 0, 25, 75, 100, 100};
    const float vy[] = {0, 40, 50, 50, 40, 0};
    // The opening numbers its vertices from 1, the two local arrays from 0.
    for (size_t k = 1; k <= 6; ++k) {
        o.VertexX[k] = vx[k - 1];
        o.VertexY[k] = vy[k - 1];
    }
    return o;
}

TEST(PolygonOpeningPoint, InsideOutsideAndOnTheEdge)
{
    const PolygonOpening o = Hexagon();
    // The upper left bevel runs from (100, 100) to (125, 110) and rises 0.4 per cm. At x = 110 it
    // is at 104, so y = 100 is inside and 106 outside; at 112.5 it is exactly 105.
    struct Case {
        const char* name;
        float x, y;
        bool inside;
    } const cases[] = {
        {"middle", 150, 80, true},
        {"under the upper left bevel", 110, 100, true},  // bevel at x = 110 is y = 104
        {"above the upper left bevel", 110, 106, false},
        {"on the upper left bevel", 112.5f, 105, true},
        {"on a vertex", 125, 110, true},
        {"left of the opening", 99, 80, false},
        {"on the bottom edge", 150, 60, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsPointInPolygonOpening(o, c.x, c.y), c.inside) << c.name;
}

TEST(PolygonOpeningPoint, InvalidVertexCountHoldsNothing)
{
    PolygonOpening o = Hexagon();
    // The vertices themselves stay valid, so the count alone causes the refusal. Even the
    // reference point, a corner of the hexagon when the count is 6, is no longer a hit.
    for (int count : {0, 2, 21, -1}) {
        o.VertexCount = count;
        EXPECT_FALSE(IsPointInPolygonOpening(o, 150, 80)) << count;
        EXPECT_FALSE(IsPointInPolygonOpening(o, 100, 60)) << count;  // the reference point
    }
}

// Front view: 1.2 px per cm across, 1 px per cm up, facing origin at
// pixel (60, 500).
const FrontViewMapping kMapping{1.2f, 1.0f, 60, 500};

// Works out the pixel by hand instead of calling the mapping under test. Pixel rows grow
// downwards, so y is subtracted: (100, 50) becomes (180, 450).
Point2F Screen(float x, float y)
{
    return {x * 1.2f + 60, 500 - y};
}

TEST(SketchHitTest, RectanglesHitOnTheirBorderAndTheHigherNumberWins)
{
    DesignState s;
    // Openings are numbered from 1, and the number returned by a hit test is the index used here.
    s.Input.RectOpeningCount = 2;
    s.Input.RectOpenings[1].X = 100;
    s.Input.RectOpenings[1].Y = 50;
    s.Input.RectOpenings[1].Length = 100;
    s.Input.RectOpenings[1].Height = 100;
    s.Input.RectOpenings[2].X = 150;
    s.Input.RectOpenings[2].Y = 100;
    s.Input.RectOpenings[2].Length = 100;
    s.Input.RectOpenings[2].Height = 100;

    // Opening 1 spans pixels x 180..300, y 350..450.
    EXPECT_EQ(HitTestRectOpening(s.Input, kMapping, {180, 450}), 1);  // lower left corner
    EXPECT_EQ(HitTestRectOpening(s.Input, kMapping, {200, 350}), 1);  // on its top edge
    // One pixel left of the border at 180 is a miss, and so is 451 in the next check, one pixel
    // below the bottom edge.
    EXPECT_EQ(HitTestRectOpening(s.Input, kMapping, {179, 400}), 0);
    EXPECT_EQ(HitTestRectOpening(s.Input, kMapping, {240, 451}), 0);
    EXPECT_EQ(HitTestRectOpening(s.Input, kMapping, Screen(175, 125)), 2);  // the overlap
    // The point (240, 190) lies in opening 2 alone, so it can serve again below, where lowering
    // the count must turn the hit into a miss.
    EXPECT_EQ(HitTestRectOpening(s.Input, kMapping, Screen(240, 190)), 2);

    // Openings above the count are not tested.
    s.Input.RectOpeningCount = 1;
    EXPECT_EQ(HitTestRectOpening(s.Input, kMapping, Screen(240, 190)), 0);
}

TEST(SketchHitTest, RoundOpeningsOverlapAndTheHigherNumberWins)
{
    // The hit test needs both halves of the state: the number of openings from the input and the
    // traced outlines from the derived data, which nothing fills in here but the test.
    DesignState s;
    s.Input.RoundOpeningCount = 2;
    const TracedRound first = FullCircle(200, 150, 100), second = FullCircle(260, 150, 100);
    s.Input.RoundOpenings[1] = first.opening;
    s.Derived.RoundOpeningCuts[1] = first.cut;
    s.Input.RoundOpenings[2] = second.opening;
    s.Derived.RoundOpeningCuts[2] = second.cut;
    // Along y = 150 the first circle spans 150 to 250 and the second 210 to 310. So 170 lies in
    // the first alone, 230 in both and 300 in the second alone.
    EXPECT_EQ(HitTestRoundOpening(s.Input, s.Derived, kMapping, Screen(170, 150)), 1);
    EXPECT_EQ(HitTestRoundOpening(s.Input, s.Derived, kMapping, Screen(230, 150)), 2);
    EXPECT_EQ(HitTestRoundOpening(s.Input, s.Derived, kMapping, Screen(300, 150)), 2);
    EXPECT_EQ(HitTestRoundOpening(s.Input, s.Derived, kMapping, Screen(200, 260)), 0);
    EXPECT_EQ(HitTestRoundOpening(s.Input, s.Derived, kMapping, Screen(250, 150)),
              2);  // point 1 of opening 1, inside 2
}

TEST(SketchHitTest, PolygonVertexInScreenPixelsCountsAsInside)
{
    DesignState s;
    s.Input.PolyOpeningCount = 1;
    s.Input.PolyOpenings[1] = Hexagon();
    // In pixels this vertex is (210, 390). Converting it back to cm may leave a rounding error,
    // which the border tolerance has to absorb.
    EXPECT_EQ(HitTestPolygonOpening(s.Input, kMapping, Screen(125, 110)), 1);  // vertex 3
    EXPECT_EQ(HitTestPolygonOpening(s.Input, kMapping, Screen(150, 80)), 1);
    EXPECT_EQ(HitTestPolygonOpening(s.Input, kMapping, Screen(110, 106)), 0);

    // The opening still counts as present, but without a valid vertex count it cannot be hit.
    s.Input.PolyOpenings[1].VertexCount = 0;
    EXPECT_EQ(HitTestPolygonOpening(s.Input, kMapping, Screen(150, 80)), 0);
}

TEST(SketchHitTest, MappingComesFromTheStateOrTheLayout)
{
    DesignState s;
    // The first two scales and origins 2 and 3 make up the front view mapping. The other scales
    // are 0, so picking a wrong one would show.
    s.View.SketchScale = {1.2f, 1.0f, 0, 0, 0};
    s.View.SketchOrigins[2] = 60;
    s.View.SketchOrigins[3] = 500;
    const FrontViewMapping m = FrontViewMappingOf(s.View);
    EXPECT_EQ(m.ScaleX, 1.2f);
    EXPECT_EQ(m.ScaleY, 1.0f);
    EXPECT_EQ(m.OriginX, 60);
    EXPECT_EQ(m.OriginY, 500);
    // 100 * 1.2 + 60 = 180 across, and 500 - 50 = 450 down.
    const Point2D p = m.ToScreen(100, 50);
    EXPECT_DOUBLE_EQ(p.x, 180);
    EXPECT_DOUBLE_EQ(p.y, 450);

    // The layout gets the same numbers as the view, so both ways of building the mapping must
    // agree.
    SketchLayout layout;
    layout.SketchScale = s.View.SketchScale;
    layout.SketchOrigins = s.View.SketchOrigins;
    const FrontViewMapping fromLayout = FrontViewMappingOf(layout);
    EXPECT_EQ(fromLayout.ScaleX, m.ScaleX);
    EXPECT_EQ(fromLayout.ScaleY, m.ScaleY);
    EXPECT_EQ(fromLayout.OriginX, m.OriginX);
    EXPECT_EQ(fromLayout.OriginY, m.OriginY);
}

// A gable: 600 x 300 with the ridge at (300, 400).
PanelCorners Gable()
{
    // The corners run from the bottom left up over the ridge and down to the bottom right. The
    // sixth lies on the bottom edge, straight below the ridge.
    PanelCorners c;
    c.X = {0, 0, 300, 600, 600, 300};
    c.Y = {0, 300, 400, 300, 0, 0};
    return c;
}

TEST(PinArea, GableOutlineShrunkByTheEdgeDistances)
{
    // Edge distances 10.5 shrink by 10: (10, 290), (300, 390), (590, 290),
    // (590, 10), (300, 10), (10, 10).
    const PanelCorners c = Gable();
    // The shrunk roof is the line between the moved corners. From (10, 290) to (300, 390) it
    // passes (155, 340) at its middle, so 339 is inside and 341 outside; x = 445 is the mirrored
    // point on the right.
    struct Case {
        const char* name;
        float x, y;
        bool inside;
    } const cases[] = {
        {"5 cm right of the left edge, midway up", 5, 150, false},
        {"15 cm right of the left edge", 15, 150, true},
        {"on the shrunk left edge", 10, 150, true},
        {"under the ridge", 300, 389, true},
        {"on the shrunk ridge", 300, 390, true},
        {"above the shrunk ridge", 300, 391, false},
        {"on the shrunk left roof", 155, 340, true},
        {"just under the left roof", 155, 339, true},
        {"just above the left roof", 155, 341, false},
        {"just above the right roof", 445, 341, false},
        {"near the bottom right corner", 589, 11, true},
        {"below the shrunk bottom", 300, 9, false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(IsPointInPinArea(c, k.x, k.y, 10.5f, 10.5f), k.inside) << k.name;
}

TEST(PinArea, HorizontalAndVerticalDistancesApplyToTheirSides)
{
    const PanelCorners c = Gable();
    // e_x 20.5 (shrinks the sides by 20), e_y 5.5 (top and bottom by 5).
    EXPECT_FALSE(IsPointInPinArea(c, 15, 150, 20.5f, 5.5f));
    // Swapped distances would be noticed: with 5 at the sides x = 15 would be inside, and with 20
    // at the bottom y = 7 would be outside.
    EXPECT_TRUE(IsPointInPinArea(c, 25, 150, 20.5f, 5.5f));
    EXPECT_TRUE(IsPointInPinArea(c, 300, 7, 20.5f, 5.5f));
    EXPECT_FALSE(IsPointInPinArea(c, 300, 4, 20.5f, 5.5f));
}

TEST(PinArea, ReadsTheStatesOutlineCorners)
{
    // Same outline as above, but taken from the derived state; the two points lie one cm below and
    // above the shrunk ridge at 390.
    DesignState s;
    s.Derived.VsCorners = Gable();
    EXPECT_TRUE(IsPointInPinArea(s.Derived.VsCorners, 300, 389, 10.5f, 10.5f));
    EXPECT_FALSE(IsPointInPinArea(s.Derived.VsCorners, 300, 391, 10.5f, 10.5f));
}

}  // namespace
