#pragma once

#include "geometry/point.h"

#include <array>
#include <vector>

// A flat face of the 3D view is an outline with holes (openings, the
// inner openings of a strengthening). Contours may touch each other (an
// opening that runs into the panel edge), repeat points or run either way
// round, so the face is filled by the even-odd rule: a point is inside when
// a ray from it crosses the contours an odd number of times.
using Triangle2D = std::array<Point2D, 3>;

// Splits the region into horizontal slabs at every vertex and at every
// crossing of two edges; inside a slab the edges do not cross, so the
// region is a row of trapezoids, each cut into two triangles (a
// degenerate one is left out). Every triangle runs counter-clockwise.
std::vector<Triangle2D> TriangulateEvenOdd(const std::vector<std::vector<Point2D>>& contours);
