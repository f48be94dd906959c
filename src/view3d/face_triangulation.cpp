/*
 * Fills a set of contours by sweeping horizontal slabs from the lowest to the highest y. Edges and
 * all y values at which something changes are gathered first; each slab then takes the edges that
 * span it, sorts them from left to right and fills between pairs. CrossingY supplies the extra
 * cuts without which two edges could swap sides inside a slab.
 */
#include "view3d/face_triangulation.h"

#include <algorithm>
#include <cmath>

namespace {

struct Edge {
    Point2D a;  // lower end (smaller y)
    Point2D b;
};

double XAt(const Edge& e, double y)
{
    if (e.b.y == e.a.y)
        return e.a.x;
    return e.a.x + (e.b.x - e.a.x) * (y - e.a.y) / (e.b.y - e.a.y);
}

// The y of the crossing of two edges strictly inside both, if any.
bool CrossingY(const Edge& p, const Edge& q, double& y)
{
    const double rx = p.b.x - p.a.x, ry = p.b.y - p.a.y;
    const double sx = q.b.x - q.a.x, sy = q.b.y - q.a.y;
    const double den = rx * sy - ry * sx;
    // Parallel edges, overlapping ones included, need no cut of their own.
    if (den == 0)
        return false;
    const double qpx = q.a.x - p.a.x, qpy = q.a.y - p.a.y;
    const double t = (qpx * sy - qpy * sx) / den;
    const double u = (qpx * ry - qpy * rx) / den;
    // Meetings at an end point are left out because every vertex of a stored edge already gives a
    // slab border.
    if (t <= 0 || t >= 1 || u <= 0 || u >= 1)
        return false;
    y = p.a.y + t * ry;
    return true;
}

// Twice the signed area, positive when the corners run counter-clockwise with y upwards.
double Area2(const Triangle2D& t)
{
    return (t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[2].x - t[0].x) * (t[1].y - t[0].y);
}

}  // namespace

std::vector<Triangle2D> TriangulateEvenOdd(const std::vector<std::vector<Point2D>>& contours)
{
    std::vector<Edge> edges;
    std::vector<double> ys;
    for (const auto& contour : contours) {
        const size_t n = contour.size();
        if (n < 3)
            continue;
        for (size_t i = 0; i < n; ++i) {
            const Point2D p = contour[i];
            const Point2D q = contour[(i + 1) % n];
            // A NaN among the y values would break the ordering that the sort relies on.
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(q.x) || !std::isfinite(q.y))
                continue;
            ys.push_back(p.y);
            if (p.y == q.y)
                continue;  // a horizontal edge bounds no slab
            edges.push_back(p.y < q.y ? Edge{p, q} : Edge{q, p});
        }
    }
    // Tests every pair, so the time grows with the square of the edge count.
    for (size_t i = 0; i < edges.size(); ++i) {
        for (size_t j = i + 1; j < edges.size(); ++j) {
            double y = 0;
            if (CrossingY(edges[i], edges[j], y))
                ys.push_back(y);
        }
    }
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

    std::vector<Triangle2D> triangles;
    for (size_t s = 0; s + 1 < ys.size(); ++s) {
        const double y0 = ys[s], y1 = ys[s + 1];
        // Edges may meet at a slab border and tie there, so the left-to-right order is taken at
        // half height.
        const double mid = 0.5 * (y0 + y1);
        std::vector<std::pair<double, Edge>> crossing;
        for (const Edge& e : edges) {
            if (e.a.y <= y0 && e.b.y >= y1)
                crossing.push_back({XAt(e, mid), e});
        }
        std::sort(crossing.begin(), crossing.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
        // Crossings at x = 0, 3, 6 and 10 fill 0 to 3 and 6 to 10, leaving the hole between 3 and
        // 6 open.
        for (size_t k = 0; k + 1 < crossing.size(); k += 2) {
            const Edge& l = crossing[k].second;
            const Edge& r = crossing[k + 1].second;
            const Point2D lb{XAt(l, y0), y0}, lt{XAt(l, y1), y1};
            const Point2D rb{XAt(r, y0), y0}, rt{XAt(r, y1), y1};
            for (const Triangle2D& t : {Triangle2D{lb, rb, rt}, Triangle2D{lb, rt, lt}}) {
                if (Area2(t) > 0)
                    triangles.push_back(t);
            }
        }
    }
    return triangles;
}
