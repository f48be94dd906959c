#include "design/facing_weight.h"

#include "frame/design_state.h"
#include "frame/length_units.h"
#include "frame/number_format.h"

#include <cmath>
#include <vector>

namespace {

struct Point {
    double x;
    double y;
};

struct Moments {
    double area = 0;  // signed
    double cx = 0;
    double cy = 0;
};

// Signed area and centroid of a closed polygon (last point joined to the
// first); the centroid is (0, 0) for a polygon without area.
Moments PolygonMoments(const std::vector<Point>& p)
{
    Moments m;
    const size_t n = p.size();
    if (n < 3)
        return m;
    double a = 0, sx = 0, sy = 0;
    for (size_t k = 0; k < n; ++k) {
        const Point& p0 = p[k];
        const Point& p1 = p[(k + 1) % n];
        const double c = p0.x * p1.y - p1.x * p0.y;
        a += c;
        sx += c * (p0.x + p1.x);
        sy += c * (p0.y + p1.y);
    }
    m.area = a / 2;
    if (m.area != 0) {
        m.cx = sx / 6 / m.area;
        m.cy = sy / 6 / m.area;
    }
    return m;
}

// Volume and first moments of a body built from prisms.
struct Sums {
    double V = 0, Mx = 0, My = 0, Mz = 0;

    void Add(double area, double t, double x, double y, double z)
    {
        V += area * t;
        Mx += area * t * x;
        My += area * t * y;
        Mz += area * t * z;
    }
    void Remove(double area, double t, double x, double y, double z) { Add(-area, t, x, y, z); }
    // The contribution always grows |V|.
    void AddMatched(double area, double t, double x, double y, double z)
    {
        if ((area < 0) != (V < 0))
            area = -area;
        Add(area, t, x, y, z);
    }
    // The contribution always shrinks |V|.
    void RemoveMatched(double area, double t, double x, double y, double z)
    {
        if ((area < 0) != (V < 0))
            area = -area;
        Remove(area, t, x, y, z);
    }
    void AddPolygon(const std::vector<Point>& p, double t, double z)
    {
        const Moments m = PolygonMoments(p);
        Add(m.area, t, m.cx, m.cy, z);
    }
};

void AddQuadMatched(Sums& sums, const std::vector<Point>& quad, double t, double z)
{
    const Moments m = PolygonMoments(quad);
    sums.AddMatched(m.area, t, m.cx, m.cy, z);
}

}  // namespace

float RoundToDisplay(const DesignState& s, float cm)
{
    const QString text = FormatFixedFile(ToDisplay(s, cm), s.DisplayPrecision + 1, s.DisplayDigits);
    bool ok = false;
    const double shown = text.toDouble(&ok);
    return ok ? FromDisplay(s, float(shown)) : cm;
}

void ComputeFacingLayerWeight(DesignState& s, bool withJoints, const JointEdges& joints)
{
    const double t = s.VsThickness;
    Sums sums;
    double visible = 0;

    // 1. The facing outline.
    {
        std::vector<Point> outline;
        const OutlinePolygon& vs = s.LayerOutlines.Vs;
        for (int i = 1; i <= std::min(vs.Count, kMaxOutlinePoints); ++i)
            outline.push_back({vs.X[size_t(i)], vs.Y[size_t(i)]});
        const Moments m = PolygonMoments(outline);
        sums.Add(m.area, t, m.cx, m.cy, t / 2);
        visible += std::fabs(m.area);
    }

    // 3. Strengthenings add with their depth.
    for (int q = 1; q <= std::min(s.StrengtheningCount, kMaxStrengthenings); ++q) {
        const StrengtheningQuad& sq = s.Strengthenings[size_t(q)];
        std::vector<Point> quad;
        for (int j = 1; j <= std::min(sq.PointCount, 21); ++j)
            quad.push_back({sq.X[size_t(j)], sq.Y[size_t(j)]});
        sums.AddPolygon(quad, sq.Depth, sq.Depth / 2 + t);
    }

    const double revealDepth = s.BottomDetailE;
    const double revealWidth = s.BottomDetailF;
    const double h = revealWidth / 2;
    const int rectCount = std::clamp(s.RectOpeningCount, 0, kMaxOpeningsPerKind);
    const int roundCount = std::clamp(s.RoundOpeningCount, 0, kMaxOpeningsPerKind);
    const int polyCount = std::clamp(s.PolyOpeningCount, 0, kMaxOpeningsPerKind);

    // 4. Rectangular openings cut the facing layer.
    for (int i = 1; i <= rectCount; ++i) {
        const RectOpening& r = s.RectOpenings[size_t(i)];
        if (r.InVs != 1)
            continue;
        std::vector<Point> p;
        for (int j = 1; j <= 6; ++j)
            p.push_back({r.VsOutline.X[size_t(j)], r.VsOutline.Y[size_t(j)]});
        const Moments m = PolygonMoments(p);
        sums.Remove(m.area, t, m.cx, m.cy, t / 2);
        visible -= std::fabs(m.area);
    }

    // 5. Reveals of rectangular openings: a strip along every segment that
    // is not on the layer edge, as wide as its flag says.
    if (rectCount > 0 && revealDepth != 0) {
        const double z = revealDepth / 2 + t;
        for (int i = 1; i <= rectCount; ++i) {
            const RectOpening& r = s.RectOpenings[size_t(i)];
            if (r.InVs != 1)
                continue;
            const auto& X = r.VsOutline.X;
            const auto& Y = r.VsOutline.Y;
            const auto& w = r.VsOutline.Flags;
            auto strip = [&](int k, bool taken, double area, double lx, double ly) {
                if (taken && w[size_t(k)] != kOnLayerEdge)
                    sums.AddMatched(area, revealDepth, lx, ly, z);
            };
            const bool bottom = s.BottomDetailOn == 1.0f;
            strip(1, Y[2] != Y[1], w[1] * (Y[2] - Y[1]), X[1] - h, Y[1] + (Y[2] - Y[1]) / 2);
            strip(2, X[3] != X[2], w[2] * (X[3] - X[2]), X[2] + (X[3] - X[2]) / 2, Y[2] + h);
            strip(3, X[4] != X[3], w[3] * (X[4] - X[3]), X[3] + (X[4] - X[3]) / 2, Y[3] + h);
            strip(4, Y[4] != Y[5], w[4] * (Y[4] - Y[5]), X[4] + h, Y[4] - (Y[4] - Y[5]) / 2);
            strip(5, X[5] != X[6] && bottom, w[5] * (X[5] - X[6]), X[5] - (X[5] - X[6]) / 2, Y[5] - h);
            strip(6, X[6] != X[1] && bottom, w[6] * (X[6] - X[1]), X[6] - (X[6] - X[1]) / 2, Y[6] - h);
        }
    }

    // 6. Round openings: their polygons run the other way round, so adding
    // them with their sign takes their volume away.
    for (int i = 1; i <= roundCount; ++i) {
        const RoundOpening& r = s.RoundOpenings[size_t(i)];
        if (r.InVs != 1)
            continue;
        std::vector<Point> p;
        for (int j = 1; j <= kRoundPolygonPoints; ++j)
            p.push_back({r.VsPolygon.X[size_t(j)], r.VsPolygon.Y[size_t(j)]});
        const Moments m = PolygonMoments(p);
        sums.Add(m.area, t, m.cx, m.cy, t / 2);
        visible -= std::fabs(m.area);
    }

    // 7. Reveals of round openings: a ring of 36 quads.
    if (roundCount > 0 && revealDepth != 0) {
        const double z = revealDepth / 2 + t;
        const double toRad = s.Pi / 180.0;
        for (int i = 1; i <= roundCount; ++i) {
            const RoundOpening& r = s.RoundOpenings[size_t(i)];
            if (r.InVs != 1)
                continue;
            const double step = std::fabs(double(r.EndAngle) - r.StartAngle) / 36;
            const double ri = r.Diameter / 2.0;
            const double ro = ri + revealWidth;
            for (int k = 0; k < 36; ++k) {
                const double a0 = (r.StartAngle + k * step) * toRad;
                const double a1 = (r.StartAngle + (k + 1) * step) * toRad;
                AddQuadMatched(sums,
                               {{r.X + ri * std::cos(a0), r.Y + ri * std::sin(a0)},
                                {r.X + ri * std::cos(a1), r.Y + ri * std::sin(a1)},
                                {r.X + ro * std::cos(a1), r.Y + ro * std::sin(a1)},
                                {r.X + ro * std::cos(a0), r.Y + ro * std::sin(a0)}},
                               revealDepth, z);
            }
        }
    }

    // 8. Polygonal openings.
    auto polygonOf = [](const PolygonOpening& po) {
        std::vector<Point> p;
        const int n = std::clamp(po.VertexCount, 0, kMaxPolygonVertices);
        for (int j = 1; j <= n; ++j)
            p.push_back({po.X + po.VertexX[size_t(j)], po.Y + po.VertexY[size_t(j)]});
        return p;
    };
    for (int i = 1; i <= polyCount; ++i) {
        const PolygonOpening& po = s.PolyOpenings[size_t(i)];
        if (po.InVs != 1)
            continue;
        const Moments m = PolygonMoments(polygonOf(po));
        sums.RemoveMatched(m.area, t, m.cx, m.cy, t / 2);
        visible -= std::fabs(m.area);
    }

    // 9. Reveals of polygonal openings: a strip outside every edge.
    if (polyCount > 0 && revealDepth != 0) {
        const double z = revealDepth / 2 + t;
        for (int i = 1; i <= polyCount; ++i) {
            const PolygonOpening& po = s.PolyOpenings[size_t(i)];
            if (po.InVs != 1)
                continue;
            const std::vector<Point> p = polygonOf(po);
            for (size_t j = 0; j < p.size(); ++j) {
                const Point a = p[j];
                const Point b = p[(j + 1) % p.size()];
                const double dx = b.x - a.x, dy = b.y - a.y;
                if (dx == 0 && dy == 0)
                    continue;
                const double theta = std::atan2(dy, dx) - s.Pi / 2;
                const Point o{-revealWidth * std::cos(theta), revealWidth * std::sin(theta)};
                AddQuadMatched(sums, {a, {a.x + o.x, a.y + o.y}, {b.x + o.x, b.y + o.y}, b}, revealDepth, z);
            }
        }
    }

    // 10.-13. Lengths are in cm, so the volume divisor is that of cm3 to m3.
    s.VolumeUnitDivisor = 1000000.0f;
    float cx = s.FacingLayerCentroid[0];
    float cy = s.FacingLayerCentroid[1];
    float cz = s.FacingLayerCentroid[2];
    if (sums.V != 0) {
        cx = float(sums.Mx / sums.V);
        cy = float(sums.My / sums.V);
        cz = float(sums.Mz / sums.V);
    }
    s.FacingLayerVolume = std::fabs(sums.V);
    float g = float(s.FacingLayerVolume * s.ConcreteUnitWeight / s.VolumeUnitDivisor);

    // 14. The additional load (never negative, see the load field); the
    // combined centre needs a positive total.
    const float f = s.ExtraLoad[0];
    if (g + f > 0) {
        cx = (g * cx + f * s.ExtraLoad[1]) / (g + f);
        cy = (g * cy + f * s.ExtraLoad[2]) / (g + f);
    }
    g += f;

    // 15. Rounded as displayed.
    s.FacingLayerCentroid = {RoundToDisplay(s, cx), RoundToDisplay(s, cy), RoundToDisplay(s, cz)};
    s.FacingLayerWeight[0] = g;

    // 16. Area in m2 (the lengths are cm).
    double area = visible * 0.0001;
    s.JointLengthArea[2] = float(area);
    s.JointLengthArea[3] = float(area);

    // 18. Corner returns, joint lengths and a fresh design run.
    if (withJoints) {
        if (s.CornerReturnLeft == 1)
            area += double(s.EdgeLengthSums[2]) * s.CornerReturnLeftWidth * 0.0001;
        if (s.CornerReturnRight == 1)
            area += double(s.EdgeLengthSums[3]) * s.CornerReturnRightWidth * 0.0001;
        s.JointLengthArea[2] = float(area);
        s.JointLengthArea[0] = 0.01f * ((joints.top ? s.EdgeLengthSums[1] : 0) + (joints.bottom ? s.EdgeLengthSums[0] : 0));
        s.JointLengthArea[1] = 0.01f * ((joints.left ? s.EdgeLengthSums[2] : 0) + (joints.right ? s.EdgeLengthSums[3] : 0));
        s.DesignPass = 1;
        s.FacingLayerWeight[1] = g;
    }
}
