/*
 * Brings the outlines of the import model into a common form and cuts each facing part with the
 * load-bearing outline. The normalizing methods reorder a point list and store its extent.
 * ComputeIntersectionContours gives part p the contour at index p, walking along whichever outline
 * lies inside the other; it writes points only, so the extents need NormalizeIntersectionContour
 * afterwards. MatchIntersectionContours moves contours listed in another order to the index of
 * their part. Both read the part outlines from the model, which therefore have to be in place
 * first.
 */
#include "cad/import_outline_geometry.h"

#include "cad/import_containment.h"
#include "geometry/segment_intersection.h"

#include <cmath>
#include <optional>
#include <vector>

namespace {

constexpr float kCleanUpTolerance = 0.001f;
constexpr float kWalkTolerance = 0.01f;
constexpr float kProbeStep = 0.5f;
// At the full step of 0.5 the probes reach 4000 * 0.5 = 2000 along one direction; if nothing is
// met by then, the walk ends.
constexpr int kMaxProbes = 4001;
constexpr int kMaxWalkSteps = 4001;
constexpr size_t kMaxWalkPoints = 1000;

float X(const ImportContourPoint& p)
{
    return p.X;
}
float Y(const ImportContourPoint& p)
{
    return p.Y;
}
float X(const Point2F& p)
{
    return p.x;
}
float Y(const Point2F& p)
{
    return p.y;
}

struct Extent {
    float MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
};

// Start corner, reversed order, extent.
template <typename P>
Extent Normalize(std::vector<P>& points)
{
    const size_t n = points.size();
    if (n == 0)
        return {};
    // The candidate moves only to a point neither clearly higher nor clearly further right than
    // itself. With (100, 50), (0, 50), (0, 0), (100, 0) it goes to the second and third point; the
    // fourth is further right, so the start is (0, 0).
    size_t start = 0;
    float cx = X(points[0]);
    float cy = Y(points[0]);
    for (size_t i = 0; i < n; ++i) {
        const float x = X(points[i]);
        const float y = Y(points[i]);
        if (y >= cy && y - cy >= kCleanUpTolerance)
            continue;  // clearly higher
        if (x >= cx && x - cx >= kCleanUpTolerance)
            continue;  // clearly further right
        cx = x;
        cy = y;
        start = i;
    }
    std::vector<P> out;
    out.reserve(n);
    // Steps backwards from the start; adding n keeps the unsigned index from running below zero.
    // Start 2 of 4 points gives the order 2, 1, 0, 3. A second call turns the direction round
    // again.
    for (size_t j = 0; j < n; ++j)
        out.push_back(points[(start + n - j % n) % n]);
    points = std::move(out);

    // From the first point: an outline at negative coordinates keeps its
    // true extent.
    Extent e{X(points[0]), Y(points[0]), X(points[0]), Y(points[0])};
    for (const P& p : points) {
        e.MinX = std::min(e.MinX, X(p));
        e.MinY = std::min(e.MinY, Y(p));
        e.MaxX = std::max(e.MaxX, X(p));
        e.MaxY = std::max(e.MaxY, Y(p));
    }
    return e;
}

// The lowest point of the outline's top edge, above its least y: the
// highest crossing of each vertical through a corner, the lowest of those.
// (The top edge is straight between corners, so its lowest point is at one.)
float LowestTop(const std::vector<ImportContourPoint>& points, float minY)
{
    const size_t n = points.size();
    if (n < 2)
        return 0;
    float lowest = 0;
    bool any = false;
    // A gable panel (0, 0), (0, 300), (200, 400), (400, 300), (400, 0) has its top at 300, 400 and
    // 300 for x = 0, 200 and 400, so the lowest is 300. A notch in the bottom edge does not lower
    // it, since the highest crossing above its corners counts.
    for (const ImportContourPoint& corner : points) {
        const float x = corner.X;
        float top = corner.Y;
        for (size_t i = 0; i < n; ++i) {
            const ImportContourPoint& a = points[i];
            const ImportContourPoint& b = points[(i + 1) % n];
            if (x < std::min(a.X, b.X) || x > std::max(a.X, b.X))
                continue;
            // A vertical edge would make the formula divide by zero; its upper end counts instead.
            const float y = a.X == b.X ? std::max(a.Y, b.Y) : a.Y + (b.Y - a.Y) * (x - a.X) / (b.X - a.X);
            top = std::max(top, y);
        }
        lowest = any ? std::min(lowest, top) : top;
        any = true;
    }
    return lowest - minY;
}

// Ties go to the lower point for left and right, to the one further left for bottom and top: a
// rectangle from (0, 0) to (400, 300) gives left (0, 0), right (400, 0), bottom (0, 0) and top (0,
// 300).
ImportExtremePoints ExtremePoints(const std::vector<ImportContourPoint>& points)
{
    ImportExtremePoints e;
    if (points.empty())
        return e;
    const float x0 = points[0].X, y0 = points[0].Y;
    e = {x0, y0, x0, y0, x0, y0, x0, y0};
    for (const ImportContourPoint& p : points) {
        if (p.X < e.LeftX || (p.X == e.LeftX && p.Y < e.LeftY))
            e.LeftX = p.X, e.LeftY = p.Y;
        if (p.X > e.RightX || (p.X == e.RightX && p.Y < e.RightY))
            e.RightX = p.X, e.RightY = p.Y;
        if (p.Y < e.BottomY || (p.Y == e.BottomY && p.X < e.BottomX))
            e.BottomX = p.X, e.BottomY = p.Y;
        if (p.Y > e.TopY || (p.Y == e.TopY && p.X < e.TopX))
            e.TopX = p.X, e.TopY = p.Y;
    }
    return e;
}

// ---- The intersection walk -------------------------------------------------

Point2F At(const std::vector<ImportContourPoint>& outline, int i)
{
    const int n = int(outline.size());
    // The double modulo also wraps negative indices: -1 of 4 points is point 3. The outline must
    // not be empty, since n is the divisor.
    const ImportContourPoint& p = outline[size_t(((i % n) + n) % n)];
    return {p.X, p.Y};
}

bool Near(Point2F a, Point2F b)
{
    return std::fabs(a.x - b.x) < kWalkTolerance && std::fabs(a.y - b.y) < kWalkTolerance;
}

float Distance(Point2F a, Point2F b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

Point2F Unit(Point2F from, Point2F to)
{
    const float d = Distance(from, to);
    // Coinciding points have no direction; the zero vector leaves a probe where it stands.
    if (d <= 0)
        return {0, 0};
    return {(to.x - from.x) / d, (to.y - from.y) / d};
}

// A target nearer than 0.625 is approached in tenths of its distance, which also shrinks the
// search box of the walk: 0.4 gives a step of 0.04 and a box reaching 0.05 to each side.
float StepFor(float distance)
{
    return distance > 0 && distance < 1.25f * kProbeStep ? 0.1f * distance : kProbeStep;
}

// A point where the two outlines meet, with the index of the point to head for on each of them, so
// that the walk can leave it along either.
struct Crossing {
    Point2F Point;
    int NextFacing = 0;
    int NextBearing = 0;
};

enum class OnOutline { Facing = 1, Bearing = 2, Crossing = 3 };

struct Walker {
    const ImportModel& model;
    int part;
    const std::vector<ImportContourPoint>& F;
    const std::vector<ImportContourPoint>& B;
    std::vector<Crossing> crossings;  // the distinct ones

    // The point toward which an outline is followed: index i, or the one
    // after it when i is where the walk stands.
    Point2F Toward(const std::vector<ImportContourPoint>& outline, int i, Point2F current) const
    {
        const Point2F p = At(outline, i);
        return Near(p, current) ? At(outline, i + 1) : p;
    }
};

// Tests each facing edge against each load-bearing edge, so a meeting at a corner can be reported
// for several pairs. With adjustAtEnds, a crossing at the end of its edge names the point after
// that end: on four points, one at the end of edge 1 gets 3, as point 2 is the crossing itself.
std::vector<Crossing> EdgeCrossings(const std::vector<ImportContourPoint>& F, const std::vector<ImportContourPoint>& B,
                                    bool adjustAtEnds)
{
    std::vector<Crossing> out;
    const int nF = int(F.size()), nB = int(B.size());
    for (int i = 0; i < nF; ++i) {
        for (int k = 0; k < nB; ++k) {
            const SegmentCrossing c =
                IntersectSegments(SegmentTouchMode::ReportEndTouch, At(F, i), At(F, i + 1), At(B, k), At(B, k + 1));
            if (c.Kind == SegmentCrossingKind::None)
                continue;
            Crossing x{c.Point, (i + 1) % nF, (k + 1) % nB};
            if (adjustAtEnds) {
                if (Near(c.Point, At(F, i + 1)))
                    x.NextFacing = (i + 2) % nF;
                if (Near(c.Point, At(B, k + 1)))
                    x.NextBearing = (k + 2) % nB;
            }
            out.push_back(x);
            if (out.size() >= kMaxWalkPoints)
                return out;
        }
    }
    return out;
}

// Goes from stop to stop round the common area until it is back at its start. Facing corners (0,
// 0), (10, 0), (10, 10), (0, 10) and load-bearing corners (5, 5), (15, 5), (15, 15), (5, 15) start
// at (10, 10) and go on over (5, 10), (5, 5) and (10, 5). Both outlines have to run the same way
// round, or the change of outline at a crossing would lead out of the common area.
std::vector<Point2F> IntersectionOfPart(const ImportModel& model, int part)
{
    const std::vector<ImportContourPoint>& F = model.Parts[size_t(part)].Contour;
    const std::vector<ImportContourPoint>& B = model.Bearing.Contour;
    const int nF = int(F.size()), nB = int(B.size());
    if (nF == 0 || nB == 0)
        return {};

    Walker w{model, part, F, B, {}};
    const std::vector<Crossing> all = EdgeCrossings(F, B, true);
    for (const Crossing& c : all) {
        bool seen = false;
        for (const Crossing& d : w.crossings)
            seen = seen || Near(c.Point, d.Point);
        if (!seen)
            w.crossings.push_back(c);
    }

    // The start point.
    std::optional<Point2F> start;
    OnOutline state = OnOutline::Facing;
    int q = 0;
    int p = -1;  // no next load-bearing point known yet
    // Points common to both outlines come first, since from them the next point on either one is
    // known.
    for (int i = 0; i < nF && !start; ++i) {
        const Point2F f = At(F, i);
        for (const Crossing& c : w.crossings) {
            if (c.Point == f) {
                start = f, state = OnOutline::Crossing, q = c.NextFacing, p = c.NextBearing;
                break;
            }
        }
        for (int k = 0; k < nB && !start; ++k) {
            if (At(B, k) == f)
                start = f, state = OnOutline::Facing, q = (i + 1) % nF, p = (k + 1) % nB;
        }
    }
    // Next choice: a facing corner inside the load-bearing outline. Its place along that outline
    // is unknown, so p stays -1 until the walk meets a crossing.
    for (int i = 0; i < nF && !start; ++i) {
        if (IsPointInBearingContour(model, At(F, i)))
            start = At(F, i), state = OnOutline::Facing, q = (i + 1) % nF;
    }
    if (!start) {
        const std::vector<Crossing> raw = EdgeCrossings(F, B, false);
        if (!raw.empty()) {
            start = raw[0].Point, state = OnOutline::Crossing, q = raw[0].NextFacing, p = raw[0].NextBearing;
        } else {
            // No crossing: the load-bearing outline lies wholly inside the
            // part, or the two do not overlap at all.
            std::vector<Point2F> out;
            const Point2F first = At(B, 0);
            if (!IsPointInFacingPart(model, part, first))
                return out;
            out.push_back(first);
            for (int j = 1; j <= nB; ++j) {
                const Point2F b = At(B, j % nB);
                if (IsPointInFacingPart(model, part, b))
                    out.push_back(b);
                if (out.back() == first)
                    break;
            }
            return out;
        }
    }

    std::vector<Point2F> out{*start};
    Point2F current = *start;
    for (int step = 0; step < kMaxWalkSteps; ++step) {
        // Which outline to follow: a short probe toward the next point.
        bool followFacing = true;
        // The edge of the common area follows whichever outline lies inside the other. The probe
        // tests this a short way ahead, because the current point itself can lie on both.
        if (state != OnOutline::Bearing) {
            const Point2F target = w.Toward(F, q, current);
            const Point2F probe{current.x + StepFor(Distance(current, target)) * Unit(current, target).x,
                                current.y + StepFor(Distance(current, target)) * Unit(current, target).y};
            followFacing = IsPointInBearingContour(model, probe);
        } else {
            const Point2F target = w.Toward(B, p, current);
            const Point2F probe{current.x + StepFor(Distance(current, target)) * Unit(current, target).x,
                                current.y + StepFor(Distance(current, target)) * Unit(current, target).y};
            followFacing = !IsPointInFacingPart(model, part, probe);
        }
        if (!followFacing && p < 0)
            break;  // no known way along the load-bearing outline

        Point2F u;
        float e = 0;
        bool overlap = false;
        if (followFacing) {
            const Point2F target = w.Toward(F, q, current);
            u = Unit(current, target);
            e = Distance(current, target);
            if (p >= 0) {
                const Point2F bp = w.Toward(B, p, current);
                e = std::min(e, Distance(current, bp));
                if (state == OnOutline::Crossing && e > 0) {
                    // Dividing by the smaller distance gives v the length 1 only where the
                    // load-bearing point is about as near as the facing one or nearer, so only
                    // then can overlap become true. At 10 to that point and 5 to the facing one, v
                    // has length 2.
                    const Point2F v{(bp.x - current.x) / e, (bp.y - current.y) / e};
                    overlap = std::fabs(v.x - u.x) < kWalkTolerance && std::fabs(v.y - u.y) < kWalkTolerance;
                }
            }
        } else {
            const Point2F target = w.Toward(B, p, current);
            u = Unit(current, target);
            e = Distance(current, target);
        }
        const float L = StepFor(e);
        // The boxes reach 1.25 steps to each side of probes one step apart, so they overlap and no
        // point on the way falls between two of them.
        const float half = 1.25f * L;

        bool met = false;
        for (int s = 0; s < kMaxProbes && !met; ++s) {
            const Point2F probe{current.x + float(s) * L * u.x, current.y + float(s) * L * u.y};
            // The current point is left out, or the first probe, which stands on it, would find it
            // again.
            const auto inBox = [&](Point2F c) {
                return c.x >= probe.x - half && c.x <= probe.x + half && c.y >= probe.y - half &&
                       c.y <= probe.y + half && !Near(c, current);
            };
            // Crossings are tried before corners: where both fall into one box the crossing wins,
            // as it sets the next point on both outlines.
            for (const Crossing& c : w.crossings) {
                if (inBox(c.Point)) {
                    current = c.Point, state = OnOutline::Crossing, q = c.NextFacing, p = c.NextBearing;
                    met = true;
                    break;
                }
            }
            if (followFacing) {
                for (int j = 0; j < nF && !met; ++j) {
                    if (inBox(At(F, j)))
                        current = At(F, j), state = OnOutline::Facing, q = (j + 1) % nF, met = true;
                }
            }
            // Load-bearing corners stop a walk along their own outline, or along the facing one
            // where both run in the same direction.
            if (!followFacing || overlap) {
                for (int j = 0; j < nB && !met; ++j) {
                    if (inBox(At(B, j)))
                        current = At(B, j), state = OnOutline::Bearing, p = (j + 1) % nB, met = true;
                }
            }
        }
        if (!met)
            break;
        // At least two points have to be listed before a return to the start closes the contour.
        if (out.size() + 1 >= 3 && Near(current, *start))
            break;  // closed: the start point is not listed twice
        out.push_back(current);
        if (out.size() >= kMaxWalkPoints)
            break;
    }
    return out;
}

}  // namespace

void NormalizeFacingContour(ImportModel& model, int part)
{
    if (part < 0 || part >= int(model.Parts.size()))
        return;
    ImportPart& p = model.Parts[size_t(part)];
    const Extent e = Normalize(p.Contour);
    p.MinX = e.MinX, p.MinY = e.MinY, p.MaxX = e.MaxX, p.MaxY = e.MaxY;
    p.AnchorPoints = ExtremePoints(p.Contour);
    // Measured from the part's own lowest y: a level top at 320 over a bottom at 20 gives 300.
    p.TopHeight = LowestTop(p.Contour, e.MinY);
}

void NormalizeBearingContour(ImportModel& model)
{
    ImportBearingLayer& b = model.Bearing;
    const Extent e = Normalize(b.Contour);
    b.MinX = e.MinX, b.MinY = e.MinY, b.MaxX = e.MaxX, b.MaxY = e.MaxY;
}

void NormalizeIntersectionContour(ImportModel& model, int contour)
{
    if (contour < 0 || contour >= int(model.Intersections.size()))
        return;
    ImportIntersection& c = model.Intersections[size_t(contour)];
    const Extent e = Normalize(c.Points);
    c.MinX = e.MinX, c.MinY = e.MinY, c.MaxX = e.MaxX, c.MaxY = e.MaxY;
}

void ComputeIntersectionContours(ImportModel& model)
{
    const size_t parts = model.Parts.size();
    model.Intersections.resize(parts);
    const std::vector<ImportContourPoint>& B = model.Bearing.Contour;

    // Identical outlines, the facing list perhaps starting at another
    // corner: the contour is the facing outline as it stands.
    if (parts == 1 && !B.empty() && model.Parts[0].Contour.size() == B.size()) {
        const std::vector<ImportContourPoint>& F = model.Parts[0].Contour;
        const int n = int(B.size());
        for (int s = 0; s < n; ++s) {
            // Compared exactly, without the walk's tolerance. If the load-bearing outline starts
            // at the third of four facing corners, s is 2 and facing point (2 + j) mod 4 has to
            // equal load-bearing point j.
            if (At(F, s) != At(B, 0))
                continue;
            bool same = true;
            for (int j = 0; j < n && same; ++j)
                same = At(F, s + j) == At(B, j);
            if (same) {
                std::vector<Point2F> points;
                for (int j = 0; j < n; ++j)
                    points.push_back(At(F, j));
                model.Intersections[0].Points = std::move(points);
                return;
            }
            break;  // only the first equal point is tried
        }
    }

    for (size_t p = 0; p < parts; ++p)
        model.Intersections[p].Points = IntersectionOfPart(model, int(p));
}

void MatchIntersectionContours(ImportModel& model)
{
    const int parts = int(model.Parts.size());
    const int count = int(model.Intersections.size());
    std::vector<int> partOf(size_t(count), -1);
    for (int r = 0; r < count; ++r) {
        const std::vector<Point2F>& points = model.Intersections[size_t(r)].Points;
        for (int k = 0; k < parts; ++k) {
            // Once a contour has its part, only its first point is tried
            // against the later parts.
            const size_t tried = partOf[size_t(r)] < 0 ? points.size() : std::min<size_t>(1, points.size());
            for (size_t i = 0; i < tried; ++i) {
                // A point within 0.1 of an outline counts as inside, so one on a joint can fit two
                // parts. A later part takes the contour over if it contains the contour's first
                // point.
                if (IsPointInFacingPart(model, k, points[i])) {
                    partOf[size_t(r)] = k;
                    break;
                }
            }
        }
    }
    // Starts from a copy, so an index that no contour claims keeps the one it had, and the
    // originals stay readable while the new order is filled.
    std::vector<ImportIntersection> ordered = model.Intersections;
    std::vector<bool> filled(ordered.size(), false);
    for (int r = 0; r < count; ++r) {
        const int c = partOf[size_t(r)];
        // The first contour to claim an index keeps it; a part numbered beyond the contours has no
        // index to move to.
        if (c >= 0 && c < count && !filled[size_t(c)]) {
            ordered[size_t(c)] = model.Intersections[size_t(r)];
            filled[size_t(c)] = true;
        }
    }
    model.Intersections = std::move(ordered);
}
