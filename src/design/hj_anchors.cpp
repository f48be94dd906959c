/*
 * Works out where HJ anchor symbols stand round the openings of the facing layer. PlaceHjAnchors
 * hands each flagged opening to a Placer, which splits it into sides or angles, asks
 * HjAnchorOffsets for the places along a straight side, drops those too close to the panel edge
 * and appends the rest to one shared list. Rectangular openings are read from their clipped
 * outline, round and polygonal ones from the input, so the opening cuts must be up to date before
 * the call. The order of the calls is the drawing order of the result.
 */
#include "design/hj_anchors.h"

#include "base/truncate.h"
#include "design/anchor_spacing.h"
#include "geometry/angles.h"

#include <algorithm>
#include <cmath>

namespace {

// Indices into HjAnchorDimensions.
constexpr size_t kSymbolLength = 0;  // along the side
constexpr size_t kSymbolDepth = 2;   // outwards from the opening
constexpr size_t kEndDistance = 4;
constexpr size_t kShortestSide = 5;
constexpr size_t kTwoAnchorLength = 6;
constexpr size_t kSpacing = 8;

// Round openings: one anchor per this much circumference, at least four.
constexpr float kRoundAnchorPitch = 50;
constexpr int kMinRoundAnchors = 4;
// First anchor angle and the clearance an arc needs on either side of an
// anchor, degrees.
constexpr int kRoundFirstAngle = 30;
constexpr int kArcClearance = 5;

// Carries the input, the outline and the output list through the three kinds of opening. It holds
// references only, so it must not outlive the arguments of PlaceHjAnchors, and its methods append
// to the list without clearing it.
class Placer {
public:
    Placer(const PositionInput& in, const PanelOutline& outline, std::vector<HjAnchorSymbol>& out)
        : in_(in), outline_(outline), dims_(in.HjAnchorDimensions), out_(out)
    {}

    float h() const { return dims_[kSymbolLength]; }
    float d() const { return dims_[kSymbolDepth]; }
    float e() const { return dims_[kEndDistance]; }

    // Here and in Height the vertical coordinate comes first, then the horizontal one. Kinds 1 to
    // 4 name the side the anchor stands on: left, top, right, bottom.
    bool Keeps(int kind, float a, float b) const
    {
        return CheckOpeningAnchorEdgeDistance(kind, a, b, in_, outline_).keepsDistance;
    }
    float Height(int kind, float a, float b) const
    {
        return CheckOpeningAnchorEdgeDistance(kind, a, b, in_, outline_).height;
    }

    // A symbol standing on the side at `p`, the side running along `along`
    // (unit), reaching out along `out` (unit).
    void Add(HjOpeningKind kind, int opening, double px, double py, double alongX, double alongY, double outX,
             double outY)
    {
        const double hh = h() * 0.5, dd = d();
        HjAnchorSymbol s;
        s.Kind = kind;
        s.Opening = opening;
        s.X = float(px);
        s.Y = float(py);
        const double bx = px - hh * alongX, by = py - hh * alongY;  // before the anchor point
        const double ax = px + hh * alongX, ay = py + hh * alongY;  // after it
        // Corners count from 1; element 0 is a filler. With h = 20, d = 5, a left side at (0, 50),
        // along (0, 1) and out (-1, 0), they are (0, 40), (-5, 40), (-5, 60), (0, 60): out from
        // the side, along it and back.
        s.CornerX = {0, float(bx), float(bx + dd * outX), float(ax + dd * outX), float(ax)};
        s.CornerY = {0, float(by), float(by + dd * outY), float(ay + dd * outY), float(ay)};
        out_.push_back(s);
    }

    void RectOpening(int i, const RectOpeningOutline& o);
    // The leading :: is needed because this method hides the input type of the same name inside
    // the class.
    void RoundOpening(int i, const ::RoundOpening& o);
    void PolygonOpenings(const OpeningInput& in, const OpeningGeometry& g);

private:
    const PositionInput& in_;
    const PanelOutline& outline_;
    const std::array<float, 9>& dims_;
    std::vector<HjAnchorSymbol>& out_;
};

void Placer::RectOpening(int i, const RectOpeningOutline& o)
{
    // Points 1-2 run up the left side, 3-4 along the top, 4-5 down the right side and 5-6 back
    // along the bottom. A segment that clipping flagged kOnLayerEdge gets no anchors.
    const auto& x = o.X;
    const auto& y = o.Y;
    const auto open = [&](int segment) { return o.Flags[size_t(segment)] != kOnLayerEdge; };
    const PanelCorners& c = outline_.VsCorners;
    constexpr auto kind = HjOpeningKind::Rectangular;

    // Sides: the part below the panel's bottom corner and the part above
    // its top are not usable.
    if (open(1) && y[2] != y[1] && Keeps(1, y[1], x[1])) {
        // With the panel corner at y = 0 and a side from -20 to 100, cut is 20 and, if nothing is
        // lost above, L is 100. Offsets count from the start of the usable part, so cut is added
        // back when the anchor is placed.
        const float cut = std::max(0.0f, c.Y[0] - y[1]);
        const float above = Height(5, y[2], x[1]);
        const float L = std::fabs(y[2] - y[1]) - cut - above;
        for (float t : HjAnchorOffsets(L, dims_))
            Add(kind, i, x[1], y[1] + cut + t, 0, 1, -1, 0);
    }
    // Top and bottom: the parts beyond the panel's corners are not usable.
    if (open(3) && x[4] != x[3]) {
        const float cutL = std::max(0.0f, c.X[0] - x[3]);
        const float cutR = std::max(0.0f, x[4] - c.X[3]);
        const float L = std::fabs(x[4] - x[3]) - cutR - cutL;
        // Each anchor on the top is tested by itself, so a row can lose single anchors. The left
        // and right sides stand or fall as a whole by one test before their loop.
        for (float t : HjAnchorOffsets(L, dims_)) {
            const float xc = x[3] + cutL + t;
            if (Keeps(2, y[3], xc))
                Add(kind, i, xc, y[3], 1, 0, 0, 1);
        }
    }
    if (open(4) && y[4] != y[5] && Keeps(3, y[5] + d() / 2 + e(), x[4])) {
        const float cut = std::max(0.0f, c.Y[0] - y[5]);
        const float above = Height(5, y[4], x[4]);
        const float L = std::fabs(y[4] - y[5]) - cut - above;
        for (float t : HjAnchorOffsets(L, dims_))
            Add(kind, i, x[4], y[5] + cut + t, 0, 1, 1, 0);
    }
    if (open(5) && x[5] != x[6]) {
        const float cutL = std::max(0.0f, c.X[0] - x[1]);
        const float cutR = std::max(0.0f, x[5] - c.X[4]);
        const float L = std::fabs(x[5] - x[1]) - cutR - cutL;
        for (float t : HjAnchorOffsets(L, dims_)) {
            const float xc = x[6] + cutL + t;
            // The bottom test looks one end distance further along.
            if (Keeps(4, y[1], xc + e()))
                Add(kind, i, xc, y[5], 1, 0, 0, -1);
        }
    }
}

void Placer::RoundOpening(int i, const ::RoundOpening& o)
{
    // The count is rounded down: diameter 100 gives 314 / 50, so 6 anchors 60 degrees apart, at
    // 30, 90, 150, 210, 270 and 330. Diameter 50 gives 3, raised to 4.
    int n = TruncateToInt(o.Diameter * kPi / kRoundAnchorPitch);
    n = std::max(n, kMinRoundAnchors);
    const int step = 360 / n;
    // A full circle skips the clearance test. For an arc from 20 to 200 degrees the anchor at 30
    // stays, as 25 to 35 lies within it, while one at 210 is left out.
    const bool arc = o.StartAngle != 0 || o.EndAngle != 360;
    const double r = o.Diameter * 0.5;
    for (int j = 0; j < n; ++j) {
        const int a = step * j + kRoundFirstAngle;
        if (arc && !(o.StartAngle <= float(a - kArcClearance) && o.EndAngle >= float(a + kArcClearance)))
            continue;
        // The circle is split into four quarters so that each anchor is tested as if on the
        // nearest straight side. The right side is the default because its quarter spans the zero
        // angle; it also takes angles past 360, which many anchors can reach (20 of them end at
        // 372).
        int kind = 3;
        if (a > 45 && a <= 135)
            kind = 2;
        else if (a > 135 && a <= 225)
            kind = 1;
        else if (a > 225 && a <= 315)
            kind = 4;
        const double phi = a * (kPi / 180);
        const double cs = std::cos(phi), sn = std::sin(phi);
        const double px = o.X + r * cs, py = o.Y + r * sn;
        if (!Keeps(kind, float(py), float(px)))
            continue;
        // The tangent serves as the side's direction and the radius as the way out, so the symbol
        // turns with its angle.
        Add(HjOpeningKind::Round, i, px, py, -sn, cs, cs, sn);
    }
}

void Placer::PolygonOpenings(const OpeningInput& in, const OpeningGeometry& g)
{
    // The extremes over the vertices of every polygonal opening in the
    // facing layer (relative to each one's reference point) tell which
    // edges face the panel edges.
    float minX = 10000, minY = 10000, maxX = 0, maxY = 0;
    const int count = std::min(in.PolyOpeningCount, kMaxOpeningsPerKind);
    for (int i = 1; i <= count; ++i) {
        if (g.PolyOpeningCuts[size_t(i)].InVs != 1)
            continue;
        const PolygonOpening& p = in.PolyOpenings[size_t(i)];
        for (int k = 1; k <= p.VertexCount; ++k) {
            minX = std::min(minX, p.VertexX[size_t(k)]);
            maxX = std::max(maxX, p.VertexX[size_t(k)]);
            minY = std::min(minY, p.VertexY[size_t(k)]);
            maxY = std::max(maxY, p.VertexY[size_t(k)]);
        }
    }
    for (int i = 1; i <= count; ++i) {
        const PolygonOpening& p = in.PolyOpenings[size_t(i)];
        if (p.Hj != 1 || g.PolyOpeningCuts[size_t(i)].InVs != 1)
            continue;
        // The clamp keeps the vertex index inside the arrays; a count of zero or less leaves
        // nothing to place.
        const int n = std::clamp(p.VertexCount, 0, kMaxPolygonVertices);
        // The symbols stand in the concrete, on the outer side of each edge,
        // whichever way round the vertices were entered.
        double twiceArea = 0;
        // Shoelace sum, with the last vertex joined back to the first. It is positive for
        // counter-clockwise vertices, whose interior lies left of each edge, so the left-hand
        // normal (-uy, ux) has to be reversed to point out of the opening.
        for (int k = 1; k <= n; ++k) {
            const size_t j = size_t(k), next = size_t(k == n ? 1 : k + 1);
            twiceArea += double(p.VertexX[j]) * p.VertexY[next] - double(p.VertexX[next]) * p.VertexY[j];
        }
        const double outward = twiceArea > 0 ? -1.0 : 1.0;
        for (int k = 1; k <= n; ++k) {
            const size_t j = size_t(k), next = size_t(k == n ? 1 : k + 1);
            const float vx = p.VertexX[j], vy = p.VertexY[j];
            const double dx = p.VertexX[next] - vx, dy = p.VertexY[next] - vy;
            // An edge at exactly 45 degrees counts as steep. The exact comparisons below work
            // because the extremes are copies of these same vertex values: an edge from (0, 50) to
            // (0, 0) with minX = 0 is steep and gets kind 1.
            const bool steep = std::fabs(dx) <= std::fabs(dy);
            int kind = 0;
            if (steep && vx == minX)
                kind = 1;
            if (!steep && vy == minY)
                kind = 4;
            if (steep && vx == maxX)
                kind = 3;
            if (!steep && vy == maxY)
                kind = 2;
            const double theta = std::atan2(dy, dx);
            const double ux = std::cos(theta), uy = std::sin(theta);
            const float L = float(std::sqrt(dx * dx + dy * dy));
            for (float t : HjAnchorOffsets(L, dims_)) {
                // Vertices are relative to the opening's reference point, while the edge test and
                // the symbol need panel coordinates, so the reference point is added here.
                const double qx = double(p.X) + vx + t * ux, qy = double(p.Y) + vy + t * uy;
                if (Keeps(kind, float(qy), float(qx)))
                    Add(HjOpeningKind::Polygonal, i, qx, qy, ux, uy, -uy * outward, ux * outward);
            }
        }
    }
}

}  // namespace

std::vector<float> HjAnchorOffsets(float L, const std::array<float, 9>& dims)
{
    // Also catches a negative length, left when the cuts exceed the side, as long as the shortest
    // side is not negative. Both limits are inclusive: a side of exactly the shortest length gets
    // its one anchor.
    if (L < dims[kShortestSide])
        return {};
    if (L <= dims[kTwoAnchorLength])
        return {L * 0.5f};
    const float h = dims[kSymbolLength];
    const float first = h * 0.5f + dims[kEndDistance];
    // The distance between the first and last anchor points. With L = 200, h = 20, e = 10 and
    // spacing 50, first is 20 and avail 160, so n = trunc(4.2) = 4 and the anchors stand at 20,
    // 73.3, 126.7 and 180.
    const float avail = L - 2 * dims[kEndDistance] - 2 * (h * 0.5f);
    // A spacing of 0 (a damaged setting) leaves one anchor at each end.
    const int n = dims[kSpacing] > 0 ? std::max(2, TruncateToInt(avail / dims[kSpacing] + 1)) : 2;
    // The row is stretched to fill the side, so the real spacing is at least the set one, except
    // where the minimum of two anchors forces it closer. With n at least 2 the divisor cannot be
    // zero.
    const float spacing = avail / float(n - 1);
    std::vector<float> t;
    for (int k = 1; k <= n; ++k)
        t.push_back(float(k - 1) * spacing + first);
    return t;
}

std::vector<HjAnchorSymbol> PlaceHjAnchors(const PositionInput& in, const PanelOutline& outline,
                                           const OpeningGeometry& g)
{
    std::vector<HjAnchorSymbol> out;
    if (in.HjAnchorState[0] != 1)
        return out;
    Placer placer(in, outline, out);
    // Openings are numbered from 1, and that number goes into the symbol. The count is capped so
    // that a larger one cannot run past the arrays.
    for (int i = 1; i <= std::min(in.RectOpeningCount, kMaxOpeningsPerKind); ++i)
        if (in.RectOpenings[size_t(i)].Hj == 1 && g.RectOpeningCuts[size_t(i)].InVs == 1)
            placer.RectOpening(i, g.RectOpeningCuts[size_t(i)].VsOutline);
    for (int i = 1; i <= std::min(in.RoundOpeningCount, kMaxOpeningsPerKind); ++i)
        if (in.RoundOpenings[size_t(i)].Hj == 1 && g.RoundOpeningCuts[size_t(i)].InVs == 1)
            placer.RoundOpening(i, in.RoundOpenings[size_t(i)]);
    // Polygonal openings go in one call, not one by one, because their edge kinds depend on
    // extremes taken over all of them in the facing layer, including those without the HJ flag.
    if (in.PolyOpeningCount > 0)
        placer.PolygonOpenings(in, g);
    return out;
}
