/*
 * Finds where two segments cross and how a point lies to a segment, in float coordinates with one
 * shared tolerance. IntersectSegments reduces each segment to a slope or a vertical line, drops
 * parallel pairs, and computes the crossing of the unbounded lines. Only then does it test whether
 * that point lies within both segments and near an end. IsPointOnSegment works without slopes,
 * from a cross product and the segment's box.
 */
#include "geometry/segment_intersection.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr float kTolerance = 0.1f;

// slope means nothing while vertical is set; IntersectSegments tests vertical before it uses a
// slope.
struct Line {
    bool vertical = false;
    float slope = 0;
};

Line Classify(Point2F p, Point2F q)
{
    // A segment short in both directions counts as horizontal.
    if (std::fabs(q.y - p.y) < kTolerance)
        return {false, 0.0f};
    if (std::fabs(q.x - p.x) < kTolerance)
        return {true, 0.0f};
    // Both differences are at least 0.1 here, so the division cannot be by zero. From (0, 0) to
    // (4, 2) the slope is 0.5.
    return {false, (q.y - p.y) / (q.x - p.x)};
}

// v within [lo, hi], or within the tolerance of both ends (a very short
// interval such as the x extent of a nearly vertical segment).
bool InRange(float v, float a, float b)
{
    const float lo = std::min(a, b);
    const float hi = std::max(a, b);
    if (v >= lo && v <= hi)
        return true;
    // A horizontal segment at y = 5 has an interval of zero height; a crossing rounded to 5.000001
    // is still accepted here.
    return std::fabs(v - lo) < kTolerance && std::fabs(v - hi) < kTolerance;
}

// Tested per axis: points 0.09 apart in both x and y still count as near, though their distance is
// about 0.127.
bool Near(Point2F p, Point2F q)
{
    return std::fabs(p.x - q.x) < kTolerance && std::fabs(p.y - q.y) < kTolerance;
}

}  // namespace

SegmentCrossing IntersectSegments(SegmentTouchMode mode, Point2F a1, Point2F a2, Point2F b1, Point2F b2)
{
    // Puts the left end first, so a slightly tilted segment taken as vertical uses the x of its
    // left end whichever way round it was given.
    if (a1.x > a2.x)
        std::swap(a1, a2);
    if (b1.x > b2.x)
        std::swap(b1, b2);

    const Line la = Classify(a1, a2);
    const Line lb = Classify(b1, b2);

    SegmentCrossing out;
    if (la.vertical && lb.vertical)
        return out;
    // Keeps the divisor below at 0.1 or more in size. Segments that overlap on one line also leave
    // here, with no point.
    if (!la.vertical && !lb.vertical && std::fabs(la.slope - lb.slope) < kTolerance)
        return out;

    Point2F p;
    if (la.vertical) {
        p.x = a1.x;
        p.y = lb.slope * p.x + (b1.y - lb.slope * b1.x);
    } else if (lb.vertical) {
        p.x = b1.x;
        p.y = la.slope * p.x + (a1.y - la.slope * a1.x);
    } else {
        const float ca = a1.y - la.slope * a1.x;
        const float cb = b1.y - lb.slope * b1.x;
        // Slopes 1 and -1 with intercepts 0 and 4 give x = (4 - 0) / (1 - -1) = 2, and then y = 2.
        p.x = (cb - ca) / (la.slope - lb.slope);
        p.y = la.slope * p.x + ca;
    }
    out.HasPoint = true;
    out.Point = p;

    const bool within =
        InRange(p.x, a1.x, a2.x) && InRange(p.x, b1.x, b2.x) && InRange(p.y, a1.y, a2.y) && InRange(p.y, b1.y, b2.y);
    // Being near an end only sorts crossings already within both segments; it does not admit a
    // point outside them.
    const bool atEnd = Near(p, a1) || Near(p, a2) || Near(p, b1) || Near(p, b2);
    if (mode == SegmentTouchMode::IgnoreEndTouch)
        out.Kind = within && !atEnd ? SegmentCrossingKind::Inside : SegmentCrossingKind::None;
    else if (within)
        out.Kind = atEnd ? SegmentCrossingKind::AtEnd : SegmentCrossingKind::Inside;
    return out;
}

PointOnSegment IsPointOnSegment(Point2F p, Point2F a, Point2F b)
{
    if (a.x > b.x)
        std::swap(a, b);
    // For p = (50, 50.01) on (0, 0) to (100, 100) this is -1, so p is off; for p = (2, 2.01) on
    // (0, 0) to (4, 4) it is -0.04, so p is on.
    const float cross = (p.x - a.x) * (b.y - a.y) - (p.y - a.y) * (b.x - a.x);
    PointOnSegment result = PointOnSegment::Off;
    if (std::fabs(cross) < kTolerance && a.x <= p.x && p.x <= b.x && std::min(a.y, b.y) <= p.y &&
        p.y <= std::max(a.y, b.y))
        result = PointOnSegment::On;
    // Comes last so that it overrides On and also catches a point just past an end, which the box
    // test left Off.
    if (Near(p, a) || Near(p, b))
        result = PointOnSegment::AtEnd;
    return result;
}
