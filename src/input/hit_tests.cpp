#include "input/hit_tests.h"

#include "frame/design_state.h"
#include "input/opening_records.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Direction of (dx, dy) in degrees, in [0, 360).
double DirectionDegrees(double dx, double dy)
{
    double a = std::atan2(dy, dx) * (180.0 / std::numbers::pi);
    if (a < 0)
        a += 360.0;
    return a;
}

double DistanceToSegment(AreaPoint a, AreaPoint b, AreaPoint p)
{
    const double ex = b.x - a.x, ey = b.y - a.y;
    const double len2 = ex * ex + ey * ey;
    double t = 0;
    if (len2 > 0)
        t = std::clamp(((p.x - a.x) * ex + (p.y - a.y) * ey) / len2, 0.0, 1.0);
    return std::hypot(a.x + t * ex - p.x, a.y + t * ey - p.y);
}

bool InHalfOpen(double lo, double v, double hi)
{
    return lo <= v && v < hi;
}

std::vector<AreaPoint> RoundPolygonPoints(const RoundOpeningPolygon& poly, const FrontViewMapping* mapping)
{
    std::vector<AreaPoint> points;
    points.reserve(kRoundPolygonPoints);
    for (size_t k = 1; k <= size_t(kRoundPolygonPoints); ++k)
        points.push_back(mapping != nullptr ? mapping->ToScreen(poly.X[k], poly.Y[k]) : AreaPoint{poly.X[k], poly.Y[k]});
    return points;
}

// Absolute vertices; none when the vertex count is not a valid one.
std::vector<AreaPoint> PolygonVertices(const PolygonOpening& o, const FrontViewMapping* mapping)
{
    std::vector<AreaPoint> points;
    if (!HasValidVertexCount(o))
        return points;
    for (size_t k = 1; k <= size_t(o.VertexCount); ++k) {
        const float x = o.X + o.VertexX[k];
        const float y = o.Y + o.VertexY[k];
        points.push_back(mapping != nullptr ? mapping->ToScreen(x, y) : AreaPoint{x, y});
    }
    return points;
}

}  // namespace

bool IsPointInPolygon(std::span<const AreaPoint> polygon, AreaPoint p)
{
    const size_t n = polygon.size();
    if (n == 0)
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
        const AreaPoint q1 = polygon[k];
        const AreaPoint q2 = polygon[(k + 1) % n];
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

FrontViewMapping FrontViewMappingOf(const SketchLayout& layout)
{
    return {layout.SketchScale[0], layout.SketchScale[1], layout.SketchOrigins[2], layout.SketchOrigins[3]};
}

FrontViewMapping FrontViewMappingOf(const DesignState& s)
{
    return {s.SketchScale[0], s.SketchScale[1], s.SketchOrigins[2], s.SketchOrigins[3]};
}

bool IsPointInRectOpening(const RectOpening& o, float x, float y)
{
    return o.X <= x && x <= o.X + o.Length && o.Y <= y && y <= o.Y + o.Height;
}

bool IsPointInRoundOpening(const RoundOpening& o, float x, float y)
{
    const std::vector<AreaPoint> points = RoundPolygonPoints(o.VsPolygon, nullptr);
    return IsPointInPolygon(points, {x, y});
}

bool IsPointInPolygonOpening(const PolygonOpening& o, float x, float y)
{
    const std::vector<AreaPoint> points = PolygonVertices(o, nullptr);
    return IsPointInPolygon(points, {x, y});
}

int HitTestRectOpening(const DesignState& s, const FrontViewMapping& m, ScreenPointF p)
{
    int hit = 0;
    for (int i = 1; i <= UsedRectOpenings(s); ++i) {
        const RectOpening& o = s.RectOpenings[size_t(i)];
        const AreaPoint lowerLeft = m.ToScreen(o.X, o.Y);
        const AreaPoint upperRight = m.ToScreen(o.X + o.Length, o.Y + o.Height);
        if (lowerLeft.x <= p.x && p.x <= upperRight.x && upperRight.y <= p.y && p.y <= lowerLeft.y)
            hit = i;
    }
    return hit;
}

int HitTestRoundOpening(const DesignState& s, const FrontViewMapping& m, ScreenPointF p)
{
    int hit = 0;
    for (int i = 1; i <= UsedRoundOpenings(s); ++i) {
        const std::vector<AreaPoint> points = RoundPolygonPoints(s.RoundOpenings[size_t(i)].VsPolygon, &m);
        if (IsPointInPolygon(points, {p.x, p.y}))
            hit = i;
    }
    return hit;
}

int HitTestPolygonOpening(const DesignState& s, const FrontViewMapping& m, ScreenPointF p)
{
    int hit = 0;
    for (int i = 1; i <= UsedPolygonOpenings(s); ++i) {
        const std::vector<AreaPoint> points = PolygonVertices(s.PolyOpenings[size_t(i)], &m);
        if (IsPointInPolygon(points, {p.x, p.y}))
            hit = i;
    }
    return hit;
}

bool IsPointInPinArea(const PanelCorners& c, float x, float y, float edgeX, float edgeY)
{
    // Shrunk by the edge distances less 0.5 cm, so that a pin at exactly
    // its edge distance lies well inside rather than on the line.
    const double sx = double(edgeX) - 0.5;
    const double sy = double(edgeY) - 0.5;
    const std::array<AreaPoint, 6> area{{
        {c.X[1] + sx, c.Y[1] - sy},
        {c.X[2], c.Y[2] - sy},
        {c.X[3] - sx, c.Y[3] - sy},
        {c.X[4] - sx, c.Y[4] + sy},
        {c.X[5], c.Y[5] + sy},
        {c.X[0] + sx, c.Y[0] + sy},
    }};
    return IsPointInPolygon(area, {x, y});
}

bool IsPointInPinArea(const DesignState& s, float x, float y, float edgeX, float edgeY)
{
    return IsPointInPinArea(s.VsCorners, x, y, edgeX, edgeY);
}
