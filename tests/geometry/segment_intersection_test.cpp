#include "geometry/segment_intersection.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Kind = SegmentCrossingKind;
constexpr auto kIgnore = SegmentTouchMode::IgnoreEndTouch;
constexpr auto kReport = SegmentTouchMode::ReportEndTouch;

struct Case {
    std::string name;
    SegmentTouchMode mode;
    Point2F a1, a2, b1, b2;
    Kind kind;
    bool hasPoint;
    Point2F point;  // checked when hasPoint
};

const Case kCases[] = {
    {"crossing", kIgnore, {0, 0}, {10, 0}, {5, -5}, {5, 5}, Kind::Inside, true, {5, 0}},
    {"diagonals given right to left", kIgnore, {10, 10}, {0, 0}, {0, 10}, {10, 0}, Kind::Inside, true, {5, 5}},
    {"sloped across vertical", kIgnore, {5, -10}, {5, 10}, {0, 0}, {10, 11}, Kind::Inside, true, {5, 5.5f}},
    // 0.05 wide in x still counts as vertical.
    {"nearly vertical", kIgnore, {5, -10}, {5.05f, 10}, {0, 0}, {10, 0}, Kind::Inside, true, {5, 0}},
    // Touching: the end of one segment lies on the other.
    {"touch ignored", kIgnore, {0, 0}, {10, 0}, {5, 0}, {5, 5}, Kind::None, true, {5, 0}},
    {"touch reported", kReport, {0, 0}, {10, 0}, {5, 0}, {5, 5}, Kind::AtEnd, true, {5, 0}},
    {"shared corner", kReport, {0, 0}, {10, 10}, {10, 10}, {20, 0}, Kind::AtEnd, true, {10, 10}},
    // The lines cross, the segments do not.
    {"lines cross beyond the ends", kIgnore, {0, 0}, {1, 0}, {5, -5}, {5, 5}, Kind::None, true, {5, 0}},
    {"just past the end", kIgnore, {0, 0}, {10, 10}, {10.05f, 0}, {10.05f, 20}, Kind::None, true, {10.05f, 10.05f}},
    // Parallel: no point at all.
    {"two horizontals", kIgnore, {0, 0}, {10, 0}, {0, 1}, {10, 1}, Kind::None, false, {}},
    {"slopes differ by 0.05", kReport, {0, 0}, {10, 0}, {0, 1}, {10, 1.5f}, Kind::None, false, {}},
    {"two verticals", kReport, {0, 0}, {0, 10}, {0, 5}, {0, 20}, Kind::None, false, {}},
    {"collinear overlap", kReport, {0, 0}, {10, 10}, {5, 5}, {20, 20}, Kind::None, false, {}},
};

TEST(IntersectSegments, TableOfSegmentPairs)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const SegmentCrossing r = IntersectSegments(c.mode, c.a1, c.a2, c.b1, c.b2);
        EXPECT_EQ(r.Kind, c.kind);
        EXPECT_EQ(r.HasPoint, c.hasPoint);
        if (c.hasPoint) {
            EXPECT_NEAR(r.Point.x, c.point.x, 1e-4f);
            EXPECT_NEAR(r.Point.y, c.point.y, 1e-4f);
        }
        // Swapping the two segments gives the same answer.
        const SegmentCrossing s = IntersectSegments(c.mode, c.b1, c.b2, c.a1, c.a2);
        EXPECT_EQ(s.Kind, c.kind);
    }
}

struct OnSegmentCase {
    std::string name;
    Point2F p, a, b;
    PointOnSegment where;
};

const OnSegmentCase kOnSegmentCases[] = {
    {"middle of a descending segment", {5, 5}, {0, 10}, {10, 0}, PointOnSegment::On},
    {"near the upper end", {0.05f, 9.95f}, {0, 10}, {10, 0}, PointOnSegment::AtEnd},
    {"beyond the end on the line", {12, -2}, {0, 10}, {10, 0}, PointOnSegment::Off},
    {"beside the line", {5, 5.5f}, {0, 10}, {10, 0}, PointOnSegment::Off},
    {"on a vertical", {0, 3}, {0, 0}, {0, 10}, PointOnSegment::On},
    // The cross product is not divided by the length: 0.05 above a 10 cm
    // diagonal is too far (0.5), 0.05 above a 1 cm one close enough (0.05).
    {"0.05 off a long diagonal", {5, 5.05f}, {0, 0}, {10, 10}, PointOnSegment::Off},
    {"0.05 off a short diagonal", {0.5f, 0.55f}, {0, 0}, {1, 1}, PointOnSegment::On},
    // At an end counts even off the segment's box.
    {"just before the start", {-0.05f, 0}, {0, 0}, {10, 0}, PointOnSegment::AtEnd},
};

TEST(IsPointOnSegment, TableOfPoints)
{
    for (const OnSegmentCase& c : kOnSegmentCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsPointOnSegment(c.p, c.a, c.b), c.where);
        EXPECT_EQ(IsPointOnSegment(c.p, c.b, c.a), c.where);  // either direction
    }
}

}  // namespace
