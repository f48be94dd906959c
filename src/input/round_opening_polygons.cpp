/*
 * Turns round openings into polygons and cuts them at the edges of a layer. Both layers are first
 * brought into one edge description, so a single routine finds the arc inside the layer and its
 * closing point. The cut angles are stored in the opening itself, and the polygon and the reveal
 * ring are traced from there. Clipping the same opening against the other layer therefore
 * overwrites them, and the uncut approximation has to run before the clipping or it replaces the
 * cut polygons.
 */
#include "input/round_opening_polygons.h"

#include "geometry/angles.h"
#include "input/opening_records.h"

#include <algorithm>
#include <cmath>

namespace {

// Tied to the polygon size: 36 steps give 37 arc points, and the closing point makes 38.
constexpr int kArcSteps = 36;

// One layer's edges as the cut-angle cases see them: vertical left and
// right sides, a straight bottom and a top of one slope or two slopes
// meeting at a ridge.
struct CutEdges {
    double Left = 0;
    double Right = 0;
    double BottomAtLeft = 0;  // height of the bottom at the left side
    double BottomSlope = 0;
    double TopAtLeft = 0;      // height of the top-left corner
    double TopLeftSlope = 0;   // rise to the right
    double TopAtRight = 0;     // height of the top-right corner
    double TopRightSlope = 0;  // fall to the right
    bool Ridge = false;
    double RidgeX = 0;
    double ApexY = 0;
};

CutEdges FacingCutEdges(const LayerEdges& e)
{
    CutEdges c;
    c.Left = 0;
    c.Right = e.VsRight;
    c.BottomAtLeft = 0;
    c.BottomSlope = e.S[1];
    c.TopAtLeft = e.B + e.Tl;
    c.TopLeftSlope = e.S[0];
    c.TopAtRight = e.B + e.Tr;
    c.TopRightSlope = e.S[2];
    c.Ridge = e.VsRidge;
    c.RidgeX = e.VsRidgeX;
    // The apex is the left slope carried on to the ridge: a corner height of 300, a slope of 0.1
    // and a ridge at 200 give 320.
    c.ApexY = e.B + e.Tl + e.VsRidgeX * e.S[0];
    return c;
}

CutEdges BearingCutEdges(const LayerEdges& e)
{
    CutEdges c;
    c.Left = e.TsLeft;
    c.Right = e.TsRight;
    c.BottomAtLeft = e.B;
    c.BottomSlope = 0;
    c.TopAtLeft = e.B + e.HL;
    c.TopLeftSlope = e.S[4];
    c.TopAtRight = e.B + e.HR;
    c.TopRightSlope = e.S[6];
    c.Ridge = e.TsRidge;
    c.RidgeX = e.TsRidgeX;
    c.ApexY = e.B + e.Apex;
    return c;
}

// The cases are tried in order: left side, right side, bottom alone, top;
// within the side cases a crossing of the top or the bottom narrows the
// arc further and moves the closing point to that corner.
RoundCut ComputeCut(const CutEdges& c, const RoundOpening& o)
{
    const double pi = kPi;
    const double toDeg = 180.0 / pi;
    const double toRad = pi * (1.0 / 180);
    const double cx = o.X, cy = o.Y;
    const double r = o.Diameter * 0.5;
    // Half-angle of the chord cut off by a line at distance d from the centre.
    auto chord = [&](double d) { return std::atan2(std::sqrt(std::max(0.0, r * r - d * d)), d) * toDeg; };
    const double thB = std::atan(c.BottomSlope) * toDeg;
    const double thL = std::atan(c.TopLeftSlope) * toDeg;
    const double thR = std::atan(c.TopRightSlope) * toDeg;
    // The cosine turns the vertical gap between centre and line into the perpendicular distance
    // that chord() needs. A centre beyond the line gives a negative distance and a half-angle
    // above 90 degrees: with r = 10, a distance of 5 gives 60 and -5 gives 120.
    const double dBottom = std::cos(thB * toRad) * (cy - (c.BottomAtLeft + (cx - c.Left) * c.BottomSlope));

    RoundCut cut;
    auto closeAt = [&](double x, double y) {
        cut.ClosesOnEdge = true;
        cut.ClosingX = float(x);
        cut.ClosingY = float(y);
    };

    if (cx - r < c.Left) {
        const double t = cx - c.Left;
        const double h = std::sqrt(std::max(0.0, r * r - t * t));
        const double l = std::atan2(h, t) * toDeg;
        // The arc runs through 0 degrees, so its start is negative and end minus start stays the
        // sweep. With r = 10 and the centre 5 right of the side, l is 60 and the arc goes from
        // -120 to 120, closing on its start point.
        cut.StartAngle = l - 180;
        cut.EndAngle = 180 - l;
        closeAt(c.Left, cy - h);
        const double d = std::cos(thL * toRad) * (c.TopAtLeft + t * c.TopLeftSlope - cy);
        if (d < r) {
            // The arc now ends where it meets the top, and the polygon reaches the side through
            // the corner instead.
            cut.EndAngle = 90 + thL - chord(d);
            closeAt(c.Left, c.TopAtLeft);
        }
        if (dBottom < r) {
            cut.StartAngle = thB + chord(dBottom) - 90;
            closeAt(c.Left, c.BottomAtLeft);
        }
        return cut;
    }
    if (cx + r > c.Right) {
        const double t = c.Right - cx;
        const double h = std::sqrt(std::max(0.0, r * r - t * t));
        const double o2 = std::atan2(h, t) * toDeg;
        cut.StartAngle = o2;
        // Here the arc runs through 180 degrees, so the end counts on up to 360 - o2, and the
        // closing point is the arc's end.
        cut.EndAngle = 360 - o2;
        closeAt(c.Right, cy - h);
        const double d = std::cos(thR * toRad) * (c.TopAtRight + t * c.TopRightSlope - cy);
        if (d < r) {
            cut.StartAngle = chord(d) - thR + 90;
            closeAt(c.Right, c.TopAtRight);
        }
        if (dBottom < r) {
            // The bottom seen from the right side falls to the left.
            const double th3 = -thB;
            cut.EndAngle = 270 - (th3 + chord(dBottom));
            closeAt(c.Right, c.BottomAtLeft + (c.Right - c.Left) * c.BottomSlope);
        }
        return cut;
    }
    if (dBottom < r) {
        const double f = chord(dBottom);
        // For a level bottom, r = 10 and a distance of 5, f is 60 and the arc runs from -30 over
        // the top to 210, where it also closes.
        cut.StartAngle = thB + f - 90;
        cut.EndAngle = 270 - (f - thB);
        const double a = (f - thB) * toRad;
        closeAt(cx - r * std::sin(a), cy - r * std::cos(a));
        return cut;
    }

    const double v = std::cos(thL * toRad) * (c.TopAtLeft + (cx - c.Left) * c.TopLeftSlope - cy);
    // Without a ridge the left slope spans the whole top, and 2 * r keeps the right-slope cases
    // from applying.
    const double u = c.Ridge ? std::cos(thR * toRad) * (c.TopAtRight + (c.Right - cx) * c.TopRightSlope - cy) : 2 * r;
    const double w = c.Ridge ? c.RidgeX : c.Right;
    if (v < r && cx < w) {
        const double f = chord(v);
        cut.StartAngle = thL + f + 90;
        // 450 is 90 + 360, which keeps the end above the start: a level top at distance 5 with r =
        // 10 gives 150 to 390.
        cut.EndAngle = 450 - (f - thL);
        const double a = (f - thL) * toRad;
        closeAt(cx + r * std::sin(a), cy + r * std::cos(a));
    }
    if (u < r && cx >= w) {
        const double f = chord(u);
        cut.StartAngle = f - thR + 90;
        cut.EndAngle = 450 - (f + thR);
        const double a = (thR + f) * toRad;
        closeAt(cx + r * std::sin(a), cy + r * std::cos(a));
    }
    // Near the ridge both slopes cut the circle. This must follow the single-slope cases, whose
    // angles it replaces: the arc runs from the left slope's crossing round below to the right
    // slope's, and the apex closes the gap.
    if (v < r && u < r && std::fabs(cx - w) < r) {
        cut.StartAngle = thL + chord(v) + 90;
        cut.EndAngle = 450 - (thR + chord(u));
        closeAt(c.RidgeX, c.ApexY);
    }
    // No edge crossed: the whole circle, closing on the arc's end.
    return cut;
}

void ApplyCut(RoundOpening& o, const RoundCut& cut, RoundOpeningPolygon& polygon)
{
    // The trace reads its angles from the opening, so they are stored first. The closing point
    // comes after it, because the trace fills point 38 itself.
    o.StartAngle = float(cut.StartAngle);
    o.EndAngle = float(cut.EndAngle);
    TraceRoundOpening(o, polygon);
    if (cut.ClosesOnEdge) {
        polygon.X[kRoundPolygonPoints] = cut.ClosingX;
        polygon.Y[kRoundPolygonPoints] = cut.ClosingY;
    }
}

void AppendRing(const PanelInput& s, const RoundOpening& o, std::vector<RingQuad>& rings)
{
    const double pi = kPi;
    const double toRad = pi * (1.0 / 180);
    const double start = o.StartAngle, end = o.EndAngle;
    const double step = std::fabs(end - start) / kArcSteps;
    const double r = o.Diameter * 0.5;
    const double outer = r + s.BottomDetailF;
    auto px = [&](double radius, double a) { return float(o.X + radius * std::cos(a * toRad)); };
    auto py = [&](double radius, double a) { return float(o.Y + radius * std::sin(a * toRad)); };
    for (int j = 1; j <= kArcSteps; ++j) {
        const double a = start + (j - 1) * step;
        RingQuad q;
        q.X = {0, px(r, a), px(r, a + step), px(outer, a + step), px(outer, a)};
        q.Y = {0, py(r, a), py(r, a + step), py(outer, a + step), py(outer, a)};
        rings.push_back(q);
    }
}

}  // namespace

void TraceRoundOpening(const RoundOpening& o, RoundOpeningPolygon& p)
{
    const double pi = kPi;
    const double toRad = pi * (1.0 / 180);
    const double start = o.StartAngle, end = o.EndAngle;
    // Always counter-clockwise from the start angle, whatever the sign of
    // end - start.
    const double step = std::fabs(end - start) / kArcSteps;
    const double r = o.Diameter * 0.5;
    for (int j = 1; j <= kArcSteps + 1; ++j) {
        const double a = (start + (j - 1) * step) * toRad;
        p.X[size_t(j)] = float(o.X + r * std::cos(a));
        p.Y[size_t(j)] = float(o.Y + r * std::sin(a));
    }
    p.X[kRoundPolygonPoints] = p.X[kArcSteps + 1];
    p.Y[kRoundPolygonPoints] = p.Y[kArcSteps + 1];
}

void ApproximateRoundOpenings(const OpeningInput& in, OpeningGeometry& g)
{
    for (int i = 1; i <= UsedRoundOpenings(in); ++i) {
        RoundOpeningCut& cut = g.RoundOpeningCuts[size_t(i)];
        TraceRoundOpening(in.RoundOpenings[size_t(i)], cut.VsPolygon);
        cut.TsPolygon = cut.VsPolygon;
    }
}

RoundCut ComputeFacingCut(const LayerEdges& e, const RoundOpening& o)
{
    return ComputeCut(FacingCutEdges(e), o);
}

RoundCut ComputeBearingCut(const LayerEdges& e, const RoundOpening& o)
{
    return ComputeCut(BearingCutEdges(e), o);
}

void ClipRoundOpeningToFacingLayer(const PanelInput& panel, const LayerEdges& e, RoundOpening& o, RoundOpeningCut& cut,
                                   std::vector<RingQuad>& rings)
{
    ApplyCut(o, ComputeFacingCut(e, o), cut.VsPolygon);
    // The ring follows the angles ApplyCut has just stored, so it covers the arc inside the layer
    // and leaves the straight edge free.
    if (panel.BottomDetailE != 0)
        AppendRing(panel, o, rings);
}

void ClipRoundOpeningToBearingLayer(const LayerEdges& e, RoundOpening& o, RoundOpeningCut& cut)
{
    ApplyCut(o, ComputeBearingCut(e, o), cut.TsPolygon);
}
