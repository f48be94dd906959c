#include "geometry/polygon.h"

#include "geometry/angles.h"

#include <algorithm>
#include <cmath>

namespace {

// Direction of (dx, dy) in degrees, in [0, 360).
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

}  // namespace

double DistanceToSegment(Point2D a, Point2D b, Point2D p)
{
    const double ex = b.x - a.x, ey = b.y - a.y;
    const double len2 = ex * ex + ey * ey;
    double t = 0;
    if (len2 > 0)
        t = std::clamp(((p.x - a.x) * ex + (p.y - a.y) * ey) / len2, 0.0, 1.0);
    return std::hypot(a.x + t * ex - p.x, a.y + t * ey - p.y);
}

bool IsPointInPolygon(std::span<const Point2D> polygon, Point2D p)
{
    const size_t n = polygon.size();
    if (n == 0)
        return false;

    // Far outside the bounding box nothing below can find the point inside
    // or on the border; most points tested lie there.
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

    // On the border (within rounding) counts as inside; exact angle
    // comparisons alone would let such points fall either way.
    for (size_t k = 0; k < n; ++k) {
        if (DistanceToSegment(polygon[k], polygon[(k + 1) % n], p) <= kOnEdgeTolerance)
            return true;
    }

    // Count the edges crossed by the ray from p through the middle of the
    // first edge, edge by edge as the angular span the edge covers seen
    // from p.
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
            // The span of the first edge may lie beyond 360; keep the ray
            // in [0, 360) and test every span at both turns below.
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
            crossings += 2;  // an edge seen end-on crosses nothing
    }
    return crossings % 2 == 1;
}

PolygonMoments ComputePolygonMoments(std::span<const Point2D> p)
{
    PolygonMoments m;
    const size_t n = p.size();
    if (n < 3)
        return m;
    double a = 0, sx = 0, sy = 0;
    for (size_t k = 0; k < n; ++k) {
        const Point2D& p0 = p[k];
        const Point2D& p1 = p[(k + 1) % n];
        const double c = p0.x * p1.y - p1.x * p0.y;
        a += c;
        sx += c * (p0.x + p1.x);
        sy += c * (p0.y + p1.y);
    }
    m.Area = a / 2;
    if (m.Area != 0) {
        m.Centroid.x = sx / 6 / m.Area;
        m.Centroid.y = sy / 6 / m.Area;
    }
    return m;
}
