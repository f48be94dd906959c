/*
 * Checks the even-odd triangulation of panel faces in two ways: by the total area of the triangles
 * and by whether chosen points are covered. The small helpers build contours as point lists
 * without a repeated closing point. The area test covers many shapes, and the point test shows
 * that the material is also in the right place.
 */
#include "view3d/face_triangulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using Contour = std::vector<Point2D>;

// Sums the triangle areas and checks their direction on the way. The check does not stop the sum,
// and a clockwise or zero-area triangle fails it.
double FilledArea(const std::vector<Triangle2D>& triangles)
{
    double area = 0;
    for (const auto& t : triangles) {
        const double a2 = (t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[2].x - t[0].x) * (t[1].y - t[0].y);
        EXPECT_GT(a2, 0) << "every triangle runs counter-clockwise";
        area += 0.5 * a2;
    }
    return area;
}

Contour Rect(double x0, double y0, double x1, double y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

Contour Reversed(Contour c)
{
    return {c.rbegin(), c.rend()};
}

// The result is a polygon with n corners on the circle, so its area is below that of the circle:
// for radius 50 and 37 corners about 7816 instead of 7854.
Contour Circle(double cx, double cy, double r, int n)
{
    Contour c;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * std::numbers::pi * i / n;
        c.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return c;
}

// The strict comparisons leave out points on a triangle's edge, even an edge shared by two
// triangles, so test points must lie off the edges.
bool InsideAny(const std::vector<Triangle2D>& triangles, Point2D p)
{
    for (const auto& t : triangles) {
        auto side = [&](Point2D a, Point2D b) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
        if (side(t[0], t[1]) > 0 && side(t[1], t[2]) > 0 && side(t[2], t[0]) > 0)
            return true;
    }
    return false;
}

}  // namespace

TEST(FaceTriangulation, FilledAreaIsOutlineLessHoles)
{
    // Panel 600 x 300 cm; areas by hand.
    const double circleArea = 0.5 * 37 * 50.0 * 50.0 * std::sin(2 * std::numbers::pi / 37);
    const struct {
        const char* name;
        // The first contour is the outline, further ones are openings. Direction must not matter,
        // and the bow tie fills both its halves: 2 x 100 x 50 / 2 = 5000.
        std::vector<Contour> contours;
        double area;
    } cases[] = {
        {"plain panel", {Rect(0, 0, 600, 300)}, 180000},
        {"clockwise outline", {Reversed(Rect(0, 0, 600, 300))}, 180000},
        {"window 100 x 150 inside", {Rect(0, 0, 600, 300), Rect(100, 50, 200, 200)}, 180000 - 15000},
        {"door running into the bottom edge", {Rect(0, 0, 600, 300), Rect(300, 0, 400, 210)}, 180000 - 21000},
        {"opening in the corner, hole runs the same way round",
         {Rect(0, 0, 600, 300), Reversed(Rect(500, 200, 600, 300))},
         180000 - 10000},
        {"two openings and a round one",
         {Rect(0, 0, 600, 300), Rect(50, 50, 150, 250), Rect(450, 50, 550, 250), Circle(300, 150, 50, 37)},
         180000 - 2 * 20000 - circleArea},
        {"L-shaped outline with repeated points",
         {{{0, 0}, {600, 0}, {600, 0}, {600, 100}, {200, 100}, {200, 300}, {0, 300}, {0, 300}}},
         60000 + 40000},
        {"bow tie: two crossing edges", {{{0, 0}, {100, 100}, {100, 0}, {0, 100}}}, 5000},
        {"too few points", {{{0, 0}, {100, 0}}}, 0},
    };
    for (const auto& c : cases) {
        // The tolerance is 0.18 square centimetres for every case, whatever its own area.
        EXPECT_NEAR(FilledArea(TriangulateEvenOdd(c.contours)), c.area, 1e-6 * 180000) << c.name;
    }
}

TEST(FaceTriangulation, HoleIsLeftOpenAndSolidIsFilled)
{
    const auto triangles = TriangulateEvenOdd({Rect(0, 0, 600, 300), Rect(300, 0, 400, 210)});
    EXPECT_FALSE(InsideAny(triangles, {350, 100}));  // inside the door
    EXPECT_TRUE(InsideAny(triangles, {350, 250}));   // above it
    EXPECT_TRUE(InsideAny(triangles, {100, 100}));
    // x = 700 lies beyond the 600 wide panel.
    EXPECT_FALSE(InsideAny(triangles, {700, 100}));
}
