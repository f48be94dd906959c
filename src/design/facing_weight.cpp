/*
 * Weighs a layered panel by summing signed prisms: each outline, opening, strengthening and reveal
 * gives area times depth plus first moments, and the centre of gravity is moments over volume.
 * ComputeFacingLayerWeight starts with the facing outline, because its sign decides how the later
 * sign-matched pieces count, then applies the other pieces, the additional load, the rounding and,
 * on request, the joints. A second sum for the load-bearing layer runs alongside when the whole
 * element is wanted. UpdateFacingLayerWeight runs this on the design state and stores the results
 * there. It relies on outlines and opening cuts already held in the derived data.
 */
#include "design/facing_weight.h"

#include "base/number_format.h"
#include "geometry/angles.h"
#include "geometry/polygon.h"
#include "input/opening_records.h"
#include "model/design_state.h"
#include "model/length_units.h"

#include <cmath>
#include <optional>
#include <vector>

namespace {

using Point = Point2D;

// Lengths are held in cm, so volumes come in cm3.
constexpr float kCm3PerM3 = 1000000.0f;

// Volume and first moments of a body built from prisms.
struct Sums {
    // V carries the sign of the polygon winding and may be negative throughout. The moments carry
    // the same sign, so Mx / V still gives a true coordinate.
    double V = 0, Mx = 0, My = 0, Mz = 0;

    void Add(double area, double t, double x, double y, double z)
    {
        V += area * t;
        Mx += area * t * x;
        My += area * t * y;
        Mz += area * t * z;
    }
    // Negating the area reverses the volume and the three moments together, which keeps the centre
    // consistent after a cut.
    void Remove(double area, double t, double x, double y, double z) { Add(-area, t, x, y, z); }
    // The contribution always grows |V|.
    void AddMatched(double area, double t, double x, double y, double z)
    {
        // A mismatched area is flipped, so the winding of the piece does not matter: with V =
        // -1000, an area of 50 counts as -50. While V is still 0 the piece counts as positive, so
        // the outline has to go in first.
        if ((area < 0) != (V < 0))
            area = -area;
        Add(area, t, x, y, z);
    }
    // The contribution always shrinks |V|.
    void RemoveMatched(double area, double t, double x, double y, double z)
    {
        // The area first takes the sign of V and is then subtracted: with V = -1000, an area of 50
        // becomes -50, and removing it adds 50 * t.
        if ((area < 0) != (V < 0))
            area = -area;
        Remove(area, t, x, y, z);
    }
    void AddPolygon(const std::vector<Point>& p, double t, double z)
    {
        // The area keeps its own sign here, so the points must run in the same direction as the
        // outline for the body to add volume.
        const PolygonMoments m = ComputePolygonMoments(p);
        Add(m.Area, t, m.Centroid.x, m.Centroid.y, z);
    }
};

// For reveal pieces, whose corner order differs from case to case; matching the sign lets them add
// concrete either way.
void AddQuadMatched(Sums& sums, const std::vector<Point>& quad, double t, double z)
{
    const PolygonMoments m = ComputePolygonMoments(quad);
    sums.AddMatched(m.Area, t, m.Centroid.x, m.Centroid.y, z);
}

}  // namespace

float RoundToDisplay(const UnitSettings& s, float cm)
{
    // Formatting and reading back was a fifth of a plain calculation.
    if (const std::optional<double> shown = FixedValue(ToDisplay(s, cm), s.DisplayPrecision + 1, s.DisplayDigits))
        return FromDisplay(s, float(*shown));
    // Slower route for values FixedValue gives no result for. If the text does not read back as a
    // number, the unrounded length is returned.
    const QString text = FormatFixedFile(ToDisplay(s, cm), s.DisplayPrecision + 1, s.DisplayDigits);
    bool ok = false;
    const double shown = text.toDouble(&ok);
    return ok ? FromDisplay(s, float(shown)) : cm;
}

namespace {

// The centre of gravity as the centimetre display shows it, whatever the
// display unit: the design must not depend on the unit the panel is shown in.
float RoundCentroid(float cm)
{
    // Fixed local settings replace those of the user, so that switching the display to inches
    // cannot shift the stored centre.
    UnitSettings units;
    units.LengthUnit = LengthUnitCode::Cm;
    units.DisplayPrecision = 5;
    units.DisplayDigits = UnitDisplayDigits(LengthUnitCode::Cm);
    return RoundToDisplay(units, cm);
}

}  // namespace

WeightResults ComputeFacingLayerWeight(const PositionInput& s, const DerivedData& d, const WeightResults& previous,
                                       bool withJoints, const JointEdges& joints, WholeElementWeight* whole)
{
    // Starting from a copy keeps the fields not written below, such as the joint lengths and the
    // second weight entry when withJoints is false.
    WeightResults out = previous;
    const double t = s.VsThickness;
    Sums sums;
    double visible = 0;
    // The load-bearing layer, weighed only for the whole element. Its
    // outline is held in its own frame and is shifted into the panel frame;
    // the openings' load-bearing outlines already are in the panel frame and
    // are taken as they stand, so an opening removes the concrete it cuts.
    Sums bearing;
    const double ts = s.TsThickness;
    // z runs from the outer face of the facing layer inwards, and this is the mid-depth of the
    // load-bearing layer. With 8 cm facing, 10 cm insulation and 14 cm bearing layer it is 8 + 10
    // + 7 = 25.
    const double zTs = t + s.InsulationThickness + ts / 2;

    // 1. The facing outline.
    {
        std::vector<Point> outline;
        const OutlinePolygon& vs = d.LayerOutlines.Vs;
        // The outline arrays are used from index 1, and the cap keeps a damaged count from reading
        // past them.
        for (int i = 1; i <= std::min(vs.Count, kMaxOutlinePoints); ++i)
            outline.push_back({vs.X[size_t(i)], vs.Y[size_t(i)]});
        const PolygonMoments m = ComputePolygonMoments(outline);
        // This first entry fixes the sign of sums.V, which the matched additions and removals
        // further down compare against.
        sums.Add(m.Area, t, m.Centroid.x, m.Centroid.y, t / 2);
        visible += std::fabs(m.Area);
    }

    // 2. The load-bearing outline.
    if (whole != nullptr) {
        std::vector<Point> outline;
        const OutlinePolygon& lb = d.LayerOutlines.Ts;
        for (int i = 1; i <= std::min(lb.Count, kMaxOutlinePoints); ++i)
            outline.push_back({lb.X[size_t(i)], lb.Y[size_t(i)]});
        const PolygonMoments m = ComputePolygonMoments(outline);
        bearing.Add(m.Area, ts, m.Centroid.x + s.VsOffsetLeft, m.Centroid.y + s.VsOffsetBottomLeft, zTs);
    }

    // 3. Strengthenings add with their depth.
    for (int q = 1; q <= std::min(d.StrengtheningCount, kMaxStrengthenings); ++q) {
        const StrengtheningQuad& sq = d.Strengthenings[size_t(q)];
        std::vector<Point> quad;
        for (int j = 1; j <= std::min(sq.PointCount, 21); ++j)
            quad.push_back({sq.X[size_t(j)], sq.Y[size_t(j)]});
        // A strengthening sits on the inner face of the facing layer, so its mid-depth is t plus
        // half its own depth.
        sums.AddPolygon(quad, sq.Depth, sq.Depth / 2 + t);
    }

    const double revealDepth = s.BottomDetailE;
    const double revealWidth = s.BottomDetailF;
    // Half the reveal width, used to put the centre of a strip beside the opening edge it follows.
    const double h = revealWidth / 2;
    const int rectCount = UsedRectOpenings(s);
    const int roundCount = UsedRoundOpenings(s);
    const int polyCount = UsedPolygonOpenings(s);

    // 4. Rectangular openings cut the facing layer.
    for (int i = 1; i <= rectCount && whole != nullptr; ++i) {
        const RectOpeningCut& r = d.RectOpeningCuts[size_t(i)];
        // InTs and InVs are tested separately, since an opening may cut one layer and not the
        // other.
        if (r.InTs != 1)
            continue;
        std::vector<Point> p;
        for (int j = 1; j <= 6; ++j)
            p.push_back({r.TsOutline.X[size_t(j)], r.TsOutline.Y[size_t(j)]});
        const PolygonMoments m = ComputePolygonMoments(p);
        bearing.RemoveMatched(m.Area, ts, m.Centroid.x, m.Centroid.y, zTs);
    }
    for (int i = 1; i <= rectCount; ++i) {
        const RectOpeningCut& r = d.RectOpeningCuts[size_t(i)];
        if (r.InVs != 1)
            continue;
        std::vector<Point> p;
        for (int j = 1; j <= 6; ++j)
            p.push_back({r.VsOutline.X[size_t(j)], r.VsOutline.Y[size_t(j)]});
        const PolygonMoments m = ComputePolygonMoments(p);
        // Subtracts the signed area, so this outline must run in the same direction as the facing
        // outline. The visible area uses magnitudes and does not depend on that.
        sums.Remove(m.Area, t, m.Centroid.x, m.Centroid.y, t / 2);
        visible -= std::fabs(m.Area);
    }

    // 5. Reveals of rectangular openings: a strip along every segment that
    // is not on the layer edge, as wide as its flag says.
    if (rectCount > 0 && revealDepth != 0) {
        const double z = revealDepth / 2 + t;
        for (int i = 1; i <= rectCount; ++i) {
            const RectOpeningCut& r = d.RectOpeningCuts[size_t(i)];
            if (r.InVs != 1)
                continue;
            const auto& X = r.VsOutline.X;
            const auto& Y = r.VsOutline.Y;
            const auto& w = r.VsOutline.Flags;
            // The flag of a segment is its strip width unless it equals kOnLayerEdge, which means
            // no strip. A left side from y = 100 to 300 with flag 10 gives an area of 2000 centred
            // at y = 200. The sign of the area does not matter because of AddMatched, but the
            // centre must be right.
            auto strip = [&](int k, bool taken, double area, double lx, double ly) {
                if (taken && w[size_t(k)] != kOnLayerEdge)
                    sums.AddMatched(area, revealDepth, lx, ly, z);
            };
            // The two lower segments, 5 and 6, get a reveal only with the bottom detail switched
            // on; the sides and the two upper segments do not depend on it.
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
        const RoundOpeningCut& r = d.RoundOpeningCuts[size_t(i)];
        if (r.InVs != 1)
            continue;
        std::vector<Point> p;
        for (int j = 1; j <= kRoundPolygonPoints; ++j)
            p.push_back({r.VsPolygon.X[size_t(j)], r.VsPolygon.Y[size_t(j)]});
        const PolygonMoments m = ComputePolygonMoments(p);
        sums.Add(m.Area, t, m.Centroid.x, m.Centroid.y, t / 2);
        visible -= std::fabs(m.Area);
    }

    for (int i = 1; i <= roundCount && whole != nullptr; ++i) {
        const RoundOpeningCut& r = d.RoundOpeningCuts[size_t(i)];
        if (r.InTs != 1)
            continue;
        std::vector<Point> p;
        for (int j = 1; j <= kRoundPolygonPoints; ++j)
            p.push_back({r.TsPolygon.X[size_t(j)], r.TsPolygon.Y[size_t(j)]});
        const PolygonMoments m = ComputePolygonMoments(p);
        bearing.RemoveMatched(m.Area, ts, m.Centroid.x, m.Centroid.y, zTs);
    }

    // 7. Reveals of round openings: a ring of 36 quads.
    if (roundCount > 0 && revealDepth != 0) {
        const double z = revealDepth / 2 + t;
        const double toRad = kPi / 180.0;
        for (int i = 1; i <= roundCount; ++i) {
            const RoundOpening& r = s.RoundOpenings[size_t(i)];
            if (d.RoundOpeningCuts[size_t(i)].InVs != 1)
                continue;
            // Splits the sweep into 36 equal steps; 0 to 360 degrees gives 10 degrees each. Each
            // quad lies between the opening radius and that radius plus the reveal width, with
            // straight chords in place of arcs.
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
        // Vertices are stored relative to the opening's reference point, so that point is added to
        // each. A negative count gives an empty polygon.
        std::vector<Point> p;
        const int n = std::clamp(po.VertexCount, 0, kMaxPolygonVertices);
        for (int j = 1; j <= n; ++j)
            p.push_back({po.X + po.VertexX[size_t(j)], po.Y + po.VertexY[size_t(j)]});
        return p;
    };
    for (int i = 1; i <= polyCount; ++i) {
        const PolygonOpening& po = s.PolyOpenings[size_t(i)];
        if (d.PolyOpeningCuts[size_t(i)].InVs != 1)
            continue;
        const PolygonMoments m = ComputePolygonMoments(polygonOf(po));
        // The matched removal makes the direction in which the polygon was entered irrelevant.
        sums.RemoveMatched(m.Area, t, m.Centroid.x, m.Centroid.y, t / 2);
        visible -= std::fabs(m.Area);
    }

    for (int i = 1; i <= polyCount && whole != nullptr; ++i) {
        if (d.PolyOpeningCuts[size_t(i)].InTs != 1)
            continue;
        const PolygonMoments m = ComputePolygonMoments(polygonOf(s.PolyOpenings[size_t(i)]));
        bearing.RemoveMatched(m.Area, ts, m.Centroid.x, m.Centroid.y, zTs);
    }

    // 9. Reveals of polygonal openings: a strip outside every edge.
    if (polyCount > 0 && revealDepth != 0) {
        const double z = revealDepth / 2 + t;
        for (int i = 1; i <= polyCount; ++i) {
            const PolygonOpening& po = s.PolyOpenings[size_t(i)];
            if (d.PolyOpeningCuts[size_t(i)].InVs != 1)
                continue;
            const std::vector<Point> p = polygonOf(po);
            for (size_t j = 0; j < p.size(); ++j) {
                const Point a = p[j];
                // The modulo joins the last vertex to the first, so the closing edge is included.
                const Point b = p[(j + 1) % p.size()];
                const double dx = b.x - a.x, dy = b.y - a.y;
                // A repeated vertex gives an edge without length, which has no direction and needs
                // no strip.
                if (dx == 0 && dy == 0)
                    continue;
                const double theta = std::atan2(dy, dx) - kPi / 2;
                const Point o{-revealWidth * std::cos(theta), revealWidth * std::sin(theta)};
                AddQuadMatched(sums, {a, {a.x + o.x, a.y + o.y}, {b.x + o.x, b.y + o.y}, b}, revealDepth, z);
            }
        }
    }

    // 10.-13.
    float cx = previous.FacingLayerCentroid[0];
    float cy = previous.FacingLayerCentroid[1];
    float cz = previous.FacingLayerCentroid[2];
    // Volume and moments share their sign, so the quotient is right for either winding. Without
    // volume the division is skipped and the previous centre stays.
    if (sums.V != 0) {
        cx = float(sums.Mx / sums.V);
        cy = float(sums.My / sums.V);
        cz = float(sums.Mz / sums.V);
    }
    out.FacingLayerVolume = std::fabs(sums.V);
    float g = float(out.FacingLayerVolume * s.ConcreteUnitWeight / kCm3PerM3);

    // 12. and 17. The whole element, weighted by volume, without the
    // additional load.
    if (whole != nullptr) {
        const double vf = std::fabs(sums.V);
        const double vt = std::fabs(bearing.V);
        if (vf + vt > 0) {
            // Each moment is divided by its own signed volume before weighting with magnitudes,
            // because the two layers may be wound differently. With volumes 2 and 4 at z = 4 and
            // 25 the result is (8 + 100) / 6 = 18.
            const auto centre = [&](double facing, double bearingMoment) {
                const double fc = sums.V != 0 ? facing / sums.V : 0;
                const double tc = bearing.V != 0 ? bearingMoment / bearing.V : 0;
                return RoundCentroid(float((fc * vf + tc * vt) / (vf + vt)));
            };
            whole->Centroid = {centre(sums.Mx, bearing.Mx), centre(sums.My, bearing.My), centre(sums.Mz, bearing.Mz)};
            whole->Weight = float((vf + vt) * s.ConcreteUnitWeight / kCm3PerM3);
        }
    }

    // 14. The additional load (never negative, see the load field); the
    // combined centre needs a positive total.
    const float f = s.ExtraLoad[0];
    if (g + f > 0) {
        // Must run before g takes in the load. With g = 60 at x = 300 and f = 20 at x = 500 the
        // centre moves to 28000 / 80 = 350. The load has no depth coordinate here, so cz stays
        // that of the concrete.
        cx = (g * cx + f * s.ExtraLoad[1]) / (g + f);
        cy = (g * cy + f * s.ExtraLoad[2]) / (g + f);
    }
    g += f;

    // 15. Rounded as displayed.
    out.FacingLayerCentroid = {RoundCentroid(cx), RoundCentroid(cy), RoundCentroid(cz)};
    out.FacingLayerWeight[0] = g;

    // 16. Area in m2 (the lengths are cm).
    double area = visible * 0.0001;
    out.JointLengthArea[2] = float(area);
    // This entry stays the area without corner returns, while entry 2 is overwritten below once
    // the returns are added.
    out.JointLengthArea[3] = float(area);

    // 18. Corner returns and joint lengths.
    if (withJoints) {
        const auto& sums4 = d.EdgeLengthSums;
        if (s.CornerReturnLeft == 1)
            area += double(sums4[2]) * s.CornerReturnLeftWidth * 0.0001;
        if (s.CornerReturnRight == 1)
            area += double(sums4[3]) * s.CornerReturnRightWidth * 0.0001;
        out.JointLengthArea[2] = float(area);
        // The edge sums are ordered bottom, top, left, right. The factor turns cm into m: ticked
        // top and bottom edges of 600 cm each give 12 m.
        out.JointLengthArea[0] = 0.01f * ((joints.top ? sums4[1] : 0) + (joints.bottom ? sums4[0] : 0));
        out.JointLengthArea[1] = 0.01f * ((joints.left ? sums4[2] : 0) + (joints.right ? sums4[3] : 0));
        out.FacingLayerWeight[1] = g;
    }
    return out;
}

void UpdateFacingLayerWeight(DesignState& state, bool withJoints, const JointEdges& joints)
{
    TransportAnchorResults& transport = state.Derived.TransportAnchor;
    // Seeded with the stored values, so that writing it back after a zero volume changes nothing.
    WholeElementWeight whole{transport.Weight, transport.Centroid};
    const bool transportMode = state.View.TransportAnchorMode == 1;
    // Assigning through the base type replaces just the weight part of the results. The old
    // results serve as input, and the new ones are returned by value before they are overwritten.
    static_cast<WeightResults&>(state.Results) = ComputeFacingLayerWeight(
        state.Input, state.Derived, state.Results, withJoints, joints, transportMode ? &whole : nullptr);
    if (transportMode) {
        transport.Weight = whole.Weight;
        transport.Centroid = whole.Centroid;
    }
    // A calculation starts the design afresh.
    if (withJoints)
        state.Results.DesignPass = 1;
}
