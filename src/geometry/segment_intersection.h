#pragma once

#include "geometry/point.h"

// Crossing of two line segments, shared by the panel outline, the pin
// layouts and the CAD import. Coordinates in cm; ends closer than 0.1 cm
// count as equal, a segment narrower than 0.1 in x as vertical and one
// flatter than 0.1 in y as horizontal.

enum class SegmentTouchMode : int {
    // A crossing at (within 0.1 of) any end point does not count.
    IgnoreEndTouch = 0,
    // A crossing at an end point counts and is reported as AtEnd.
    ReportEndTouch = 1,
};

enum class SegmentCrossingKind : int {
    None = 0,
    Inside = 1,  // the segments cross within both
    AtEnd = 2,   // they meet at an end point (ReportEndTouch only)
};

struct SegmentCrossing {
    SegmentCrossingKind Kind = SegmentCrossingKind::None;
    // False for parallel segments: then no point is computed.
    bool HasPoint = false;
    // Crossing of the two lines; set whenever HasPoint, also when the
    // segments themselves miss each other.
    Point2F Point;
};

// Two segments count as parallel when both are vertical or their slopes
// differ by less than 0.1.
SegmentCrossing IntersectSegments(SegmentTouchMode mode, Point2F a1, Point2F a2, Point2F b1, Point2F b2);

enum class PointOnSegment : int {
    Off = 0,
    On = 1,     // on the segment between its ends
    AtEnd = 2,  // within 0.1 in x and in y of an end point
};

// Where p lies on the segment a-b: on it when the cross product of a->p and
// a->b is below 0.1 (not divided by the length: a long edge is strict, a
// short one lenient) and p lies in the segment's box; at an end point when
// it is within 0.1 of one in both directions, wherever else it lies.
PointOnSegment IsPointOnSegment(Point2F p, Point2F a, Point2F b);
