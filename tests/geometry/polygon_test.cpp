#include "geometry/angles.h"
#include "geometry/polygon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The angle-span test the crossing count replaced, kept as the reference:
// the ray from p runs through the angular middle of the first edge, and an
// edge is crossed where its angular span seen from p holds that direction.
double DirectionDegrees(double dx, double dy)
{
    double a = std::atan2(dy, dx) * (180.0 / kPi);
    if (a < 0)
        a += 360.0;
    return a;
}

bool InHalfOpen(double lo, double v, double hi)
{
    return lo <= v && v < hi;
}

bool AngleSpanPointInPolygon(const std::vector<Point2D>& polygon, Point2D p)
{
    const size_t n = polygon.size();
    if (n == 0)
        return false;
    double minX = polygon[0].x, maxX = minX, minY = polygon[0].y, maxY = minY;
    for (const Point2D& q : polygon) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    if (p.x < minX - kOnEdgeTolerance || p.x > maxX + kOnEdgeTolerance || p.y < minY - kOnEdgeTolerance ||
        p.y > maxY + kOnEdgeTolerance)
        return false;
    for (size_t k = 0; k < n; ++k) {
        if (DistanceToSegment(polygon[k], polygon[(k + 1) % n], p) <= kOnEdgeTolerance)
            return true;
    }
    int crossings = 0;
    double ray = 0;
    for (size_t k = 0; k < n; ++k) {
        const Point2D q1 = polygon[k];
        const Point2D q2 = polygon[(k + 1) % n];
        const double d1x = q1.x - p.x, d1y = q1.y - p.y;
        const double d2x = q2.x - p.x, d2y = q2.y - p.y;
        if ((d1x == 0 && d1y == 0) || (d2x == 0 && d2y == 0))
            return true;
        double a1 = DirectionDegrees(d1x, d1y);
        double a2 = DirectionDegrees(d2x, d2y);
        if (std::fabs(a1 - a2) > 180.0) {
            if (a1 < a2)
                a1 += 360.0;
            else
                a2 += 360.0;
        }
        if (k == 0) {
            ray = (a1 + a2) / 2.0;
            if (ray >= 360.0)
                ray -= 360.0;
        }
        if (std::fabs(a1 - a2) == 180.0)
            return true;
        const double lo = std::min(a1, a2);
        const double hi = std::max(a1, a2);
        if (InHalfOpen(lo, ray, hi) || InHalfOpen(lo, ray + 360.0, hi))
            ++crossings;
        if (a1 == a2)
            crossings += 2;
    }
    return crossings % 2 == 1;
}

std::string Describe(const std::vector<Point2D>& polygon, Point2D p)
{
    std::ostringstream o;
    o.precision(17);
    o << "point (" << p.x << ", " << p.y << ") polygon";
    for (const Point2D& q : polygon)
        o << " (" << q.x << ", " << q.y << ")";
    return o.str();
}

// The points a polygon is tried at: its vertices, points on and just
// beside its edges (a little inside and a little outside the tolerance),
// points at the height of its vertices (where a ray meets a vertex), and
// points spread over its box, on a whole-number grid and anywhere.
std::vector<Point2D> TrialPoints(const std::vector<Point2D>& polygon, std::mt19937& rng)
{
    std::vector<Point2D> points;
    if (polygon.empty())
        return points;
    std::uniform_real_distribution<double> unit(0, 1);
    double minX = polygon[0].x, maxX = minX, minY = polygon[0].y, maxY = minY;
    for (const Point2D& q : polygon) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    const size_t n = polygon.size();
    for (size_t k = 0; k < n; ++k) {
        const Point2D a = polygon[k];
        const Point2D b = polygon[(k + 1) % n];
        points.push_back(a);
        const double ex = b.x - a.x, ey = b.y - a.y;
        const double length = std::hypot(ex, ey);
        for (double t : {0.5, unit(rng), unit(rng)}) {
            const Point2D on{a.x + t * ex, a.y + t * ey};
            points.push_back(on);
            if (length == 0)
                continue;
            // Perpendicular offsets to both sides.
            for (double d : {0.999 * kOnEdgeTolerance, 1.001 * kOnEdgeTolerance, 0.01, 0.5}) {
                points.push_back({on.x - ey / length * d, on.y + ex / length * d});
                points.push_back({on.x + ey / length * d, on.y - ex / length * d});
            }
        }
        // At the vertex's height and in line with the vertex's edge.
        points.push_back({minX - 1 + (maxX - minX + 2) * unit(rng), a.y});
        points.push_back({std::round(minX - 1 + (maxX - minX + 2) * unit(rng)), a.y});
        points.push_back({a.x + 2 * ex, a.y + 2 * ey});
        points.push_back({a.x - ex, a.y - ey});
    }
    for (int i = 0; i < 40; ++i) {
        const double x = minX - 2 + (maxX - minX + 4) * unit(rng);
        const double y = minY - 2 + (maxY - minY + 4) * unit(rng);
        points.push_back({x, y});
        points.push_back({std::round(x), std::round(y)});
        points.push_back({std::round(2 * x) / 2, std::round(2 * y) / 2});
    }
    return points;
}

// Polygons as the program meets them (rectangles, the six-corner pin area,
// traced circles, small user polygons) and as they can come: concave,
// crossing themselves, with repeated or collinear points, squashed flat.
std::vector<std::vector<Point2D>> TrialPolygons(std::mt19937& rng)
{
    std::vector<std::vector<Point2D>> polygons{
        {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
        {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}},
        {{10, -1}, {10, 12}, {20, 12}, {20, -1}, {30, 2}, {30, 14}, {-10, 14}, {-10, -1}},
        {{10.5, 289.5}, {300, 369.5}, {589.5, 289.5}, {589.5, 10.5}, {300, 10.5}, {10.5, 10.5}},
        {{40, 0}, {20, 50}, {0, 0}},
        {{0, 0}, {10, 10}, {10, 0}, {0, 10}},                                    // a bow tie
        {{0, 0}, {6, 18}, {12, 0}, {-3, 11}, {15, 11}},                          // a five-pointed star
        {{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 10}},                  // repeated points
        {{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}, {5, 10}, {0, 10}, {0, 5}},  // collinear points
        {{0, 0}, {10, 0}, {20, 0}},                                              // no area
        {{3, 3}},
        {{0, 0}, {8, 6}},
    };
    std::vector<Point2D> circle;
    for (int k = 0; k < 36; ++k) {
        const double a = k * 10 * kPi / 180;
        circle.push_back({float(120 + 20 * std::cos(a)), float(180 + 20 * std::sin(a))});
    }
    polygons.push_back(circle);
    std::uniform_int_distribution<int> count(3, 12);
    std::uniform_int_distribution<int> whole(0, 20);
    std::uniform_real_distribution<float> anywhere(-50, 1500);
    for (int i = 0; i < 150; ++i) {
        std::vector<Point2D> p(size_t(count(rng)));
        for (Point2D& q : p)
            q = i % 2 == 0 ? Point2D{double(whole(rng)), double(whole(rng))} : Point2D{anywhere(rng), anywhere(rng)};
        polygons.push_back(p);
    }
    return polygons;
}

TEST(PointInPolygon, CrossingCountAnswersAsTheAngleSpanTest)
{
    std::mt19937 rng(38);
    int inside = 0, outside = 0, onBorder = 0, differ = 0;
    for (const std::vector<Point2D>& polygon : TrialPolygons(rng)) {
        for (const Point2D p : TrialPoints(polygon, rng)) {
            const bool expected = AngleSpanPointInPolygon(polygon, p);
            const bool got = IsPointInPolygon(polygon, p);
            if (got != expected && ++differ <= 10)
                ADD_FAILURE() << "expected " << expected << " at " << Describe(polygon, p);
            bool border = false;
            for (size_t k = 0; k < polygon.size(); ++k)
                border = border || DistanceToSegment(polygon[k], polygon[(k + 1) % polygon.size()], p) <= 1e-6;
            ++(border ? onBorder : expected ? inside : outside);
        }
    }
    EXPECT_EQ(differ, 0);
    // Every kind of answer was asked for many times.
    EXPECT_GT(inside, 2000);
    EXPECT_GT(outside, 2000);
    EXPECT_GT(onBorder, 1000);
}

TEST(PointInPolygon, BorderTolerance)
{
    // Within the tolerance of an edge or vertex counts as inside, from
    // either side; just beyond it the side decides.
    const std::vector<Point2D> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const double in = 0.999 * kOnEdgeTolerance, out = 1.001 * kOnEdgeTolerance;
    EXPECT_TRUE(IsPointInPolygon(square, {10 + in, 5}));
    EXPECT_FALSE(IsPointInPolygon(square, {10 + out, 5}));
    EXPECT_TRUE(IsPointInPolygon(square, {10 - out, 5}));
    EXPECT_TRUE(IsPointInPolygon(square, {-in * std::sqrt(0.5), -in * std::sqrt(0.5)}));
    EXPECT_FALSE(IsPointInPolygon(square, {-out * std::sqrt(0.5), -out * std::sqrt(0.5)}));
    // Beside a sloped edge: the distance is measured square to it.
    const std::vector<Point2D> triangle{{0, 0}, {40, 0}, {20, 50}};
    const double len = std::hypot(20.0, 50.0);
    const Point2D mid{30, 25};
    const Point2D normal{50 / len, 20 / len};  // outwards
    EXPECT_TRUE(IsPointInPolygon(triangle, {mid.x + in * normal.x, mid.y + in * normal.y}));
    EXPECT_FALSE(IsPointInPolygon(triangle, {mid.x + out * normal.x, mid.y + out * normal.y}));
}

}  // namespace
