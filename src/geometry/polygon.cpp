#include "geometry/polygon.h"

#include <algorithm>
#include <cmath>

namespace {

// The point of the segment a-b nearest to p, less p.
Point2D OffsetToSegment(Point2D a, Point2D b, Point2D p)
{
    const double ex = b.x - a.x, ey = b.y - a.y;
    const double len2 = ex * ex + ey * ey;
    double t = 0;
    if (len2 > 0)
        t = std::clamp(((p.x - a.x) * ex + (p.y - a.y) * ey) / len2, 0.0, 1.0);
    return {a.x + t * ex - p.x, a.y + t * ey - p.y};
}

}  // namespace

double DistanceToSegment(Point2D a, Point2D b, Point2D p)
{
    const Point2D d = OffsetToSegment(a, b, p);
    return std::hypot(d.x, d.y);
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
    const double tol = kOnEdgeTolerance;
    if (p.x < minX - tol || p.x > maxX + tol || p.y < minY - tol || p.y > maxY + tol)
        return false;

    // Crossings of the ray from p towards +x, an edge counted where it
    // spans p's height with its lower end included and its upper end
    // excluded, so that a vertex at p's height counts once where the border
    // passes through it and twice or not at all where it only touches.
    // A point on the border (within rounding) counts as inside; the side of
    // such points is not decided by the crossings.
    constexpr double tol2 = kOnEdgeTolerance * kOnEdgeTolerance;
    bool inside = false;
    Point2D a = polygon[n - 1];
    for (const Point2D& b : polygon) {
        // An edge whose box, widened by the tolerance, leaves p out lies
        // farther away than the tolerance.
        if (p.x >= std::min(a.x, b.x) - tol && p.x <= std::max(a.x, b.x) + tol && p.y >= std::min(a.y, b.y) - tol &&
            p.y <= std::max(a.y, b.y) + tol) {
            const Point2D d = OffsetToSegment(a, b, p);
            if (d.x * d.x + d.y * d.y <= tol2)
                return true;
        }
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x))
            inside = !inside;
        a = b;
    }
    return inside;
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
