#pragma once

#include "geometry/point.h"

#include <span>

// Points closer than this to an edge or a vertex of a polygon count as lying
// on it (and so inside): one thousandth of a pixel or of a centimetre,
// well below what a click or a pin position can tell apart, well above the
// rounding of float coordinates.
inline constexpr double kOnEdgeTolerance = 1e-3;

// Ray-parity test of a closed polygon (the edge from the last point back to
// the first included; a border that crosses itself holds what it winds
// round an odd number of times). A point within kOnEdgeTolerance of an edge
// or a vertex counts as inside; an empty polygon contains nothing.
bool IsPointInPolygon(std::span<const Point2D> polygon, Point2D p);

// Distance of p from the segment a-b.
double DistanceToSegment(Point2D a, Point2D b, Point2D p);

// Signed area (positive counter-clockwise) and centroid of a closed polygon
// (the last point joined to the first). Fewer than three points, or no
// area, give area 0 and the centroid (0, 0).
struct PolygonMoments {
    double Area = 0;
    Point2D Centroid;
};
PolygonMoments ComputePolygonMoments(std::span<const Point2D> polygon);
