#include "input/strengthening_profiles.h"

#include "geometry/point.h"
#include "input/opening_records.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// What the strips read, and the list they write.
struct Strips {
    const PanelInput& Panel;
    const OpeningInput& Openings;
    const SketchGeometry& Sketch;
    OpeningGeometry& Geometry;
};

using Corner = Point2F;

// Edge j runs from corner j to the next one (corner 4 back to corner 1).
enum DrawnEdge : int { kEdge12 = 1, kEdge23 = 2, kEdge34 = 3, kEdge41 = 4 };

// Appends quads to the strengthening list; a quad that finds the list full
// is counted and left out.
class QuadWriter {
public:
    explicit QuadWriter(OpeningGeometry& geometry) : geometry_(geometry)
    {
        if (geometry_.StrengtheningCount < 0)
            geometry_.StrengtheningCount = 0;
    }

    void Add(const std::array<Corner, 4>& corners, int drawnEdge, float depth)
    {
        if (geometry_.StrengtheningCount >= kMaxStrengthenings) {
            ++dropped_;
            return;
        }
        StrengtheningQuad& q = geometry_.Strengthenings[size_t(++geometry_.StrengtheningCount)];
        q = StrengtheningQuad{};
        for (size_t j = 1; j <= 4; ++j) {
            q.X[j] = corners[j - 1].x;
            q.Y[j] = corners[j - 1].y;
            q.EdgeMark[j] = int(j) == drawnEdge ? 0.0f : -1.0f;
        }
        q.Depth = depth;
        q.PointCount = 4;
    }

    int Dropped() const { return dropped_; }

private:
    OpeningGeometry& geometry_;
    int dropped_ = 0;
};

// Vertical extent of a strip of the given width (measured square to a
// sloping edge). A sloping edge always has cos > 0; the guard only keeps a
// broken angle from dividing by zero.
float VerticalExtent(float width, double edgeAngle)
{
    const double c = std::cos(edgeAngle);
    return c > 1e-9 ? float(double(width) / c) : width;
}

double TopLeftAngle(const Strips& s)
{
    return s.Sketch.EdgeSlopeAngles[0];
}
double TopRightAngle(const Strips& s)
{
    return s.Sketch.EdgeSlopeAngles[1];
}
double BottomAngle(const Strips& s)
{
    return s.Sketch.EdgeSlopeAngles[2];
}

// Facing top corners in the panel frame.
float TopLeftY(const Strips& s)
{
    return s.Panel.VsOffsetBottomLeft + s.Panel.HeightLeft + s.Panel.VsOffsetTopLeft;
}
float TopRightY(const Strips& s)
{
    return s.Panel.VsOffsetBottomLeft + s.Panel.HeightRight + s.Panel.VsOffsetTopRight;
}

bool HasFacingRidge(const Strips& s)
{
    return s.Panel.RidgeInVs == 1.0f;
}

// Where a corner return meets the bottom strengthening and the top
// projection: the thicker member runs through, so the return stops short
// of a strip at least as thick as its reach.
float ReturnBottomOffset(const Strips& s, float reach)
{
    if (s.Panel.BottomDetailC > s.Panel.VsThickness && s.Panel.BottomDetailC >= reach)
        return VerticalExtent(s.Panel.BottomDetailD, BottomAngle(s));
    return 0;
}

float ReturnTopOffset(const Strips& s, float reach, double topAngle)
{
    if (s.Panel.BottomDetailA > s.Panel.VsThickness && s.Panel.BottomDetailA >= reach)
        return VerticalExtent(s.Panel.BottomDetailB, topAngle);
    return 0;
}

// The x range of the top or bottom strip of the given thickness: it stops
// at a corner return that is at least as thick.
struct Range {
    float Start = 0;
    float End = 0;
};

Range HorizontalStrip(const Strips& s, float thickness)
{
    Range r{0, s.Sketch.TotalLength};
    if (s.Panel.CornerReturnLeft == 1 && thickness <= s.Panel.CornerReturnLeftWidth)
        r.Start = s.Panel.CornerReturnLeftDepth;
    if (s.Panel.CornerReturnRight == 1 && thickness <= s.Panel.CornerReturnRightWidth)
        r.End = s.Sketch.TotalLength - s.Panel.CornerReturnRightDepth;
    return r;
}

// The stretch of the strip's edge that an opening takes away, as
// coordinates along the strip.
struct Cut {
    float Near = 0;
    float Far = 0;
};

// A piece of the strip between openings; AtStart / AtEnd when it reaches
// the strip's own ends, where the quad follows the sloping layer edges.
struct Piece {
    float A = 0;
    float B = 0;
    bool AtStart = false;
    bool AtEnd = false;
};

std::vector<Piece> PiecesBetweenCuts(Range strip, std::vector<Cut> cuts)
{
    std::stable_sort(cuts.begin(), cuts.end(), [](const Cut& a, const Cut& b) { return a.Near < b.Near; });
    std::vector<Piece> pieces;
    float at = strip.Start;
    bool atStart = true;
    for (const Cut& c : cuts) {
        if (c.Far <= at)
            continue;  // within the cuts already passed
        // A cut that begins at or beyond the strip's end leaves a piece
        // that reaches the end, where the quad follows the layer edge.
        const float gapEnd = std::min(c.Near, strip.End);
        if (gapEnd > at)
            pieces.push_back({at, gapEnd, atStart, gapEnd == strip.End});
        at = c.Far;
        atStart = false;
    }
    if (at < strip.End)
        pieces.push_back({at, strip.End, atStart, true});
    return pieces;
}

bool OnEdge(const RectOpeningOutline& o, int segment)
{
    return o.Flags[size_t(segment)] == kOnLayerEdge;
}

// Facing outlines of the rectangular openings that cut the facing layer.
std::vector<const RectOpeningOutline*> FacingOutlines(const Strips& s)
{
    std::vector<const RectOpeningOutline*> list;
    for (int i = 1; i <= UsedRectOpenings(s.Openings); ++i) {
        const RectOpeningCut& r = s.Geometry.RectOpeningCuts[size_t(i)];
        if (r.InVs == 1)
            list.push_back(&r.VsOutline);
    }
    return list;
}

std::vector<Cut> LeftEdgeCuts(const Strips& s)
{
    std::vector<Cut> cuts;
    if (s.Geometry.EdgeOpeningCounts[5] == 0)
        return cuts;
    for (const RectOpeningOutline* o : FacingOutlines(s)) {
        if (OnEdge(*o, 1) && o->X[1] <= 0)
            cuts.push_back({o->Y[1], o->Y[2]});
    }
    return cuts;
}

std::vector<Cut> RightEdgeCuts(const Strips& s)
{
    std::vector<Cut> cuts;
    if (s.Geometry.EdgeOpeningCounts[8] == 0)
        return cuts;
    for (const RectOpeningOutline* o : FacingOutlines(s)) {
        if (OnEdge(*o, 4) && o->X[5] >= s.Sketch.TotalLength)
            cuts.push_back({o->Y[5], o->Y[4]});
    }
    return cuts;
}

std::vector<Cut> BottomEdgeCuts(const Strips& s)
{
    std::vector<Cut> cuts;
    if (s.Geometry.EdgeOpeningCounts[9] == 0)
        return cuts;
    // Under a bottom falling to the right the cut ends on point 6.
    const bool falls = s.Panel.VsOffsetBottomLeft < s.Panel.VsOffsetBottomRight;
    for (const RectOpeningOutline* o : FacingOutlines(s)) {
        if (!OnEdge(*o, 5) && o->X[1] == o->X[6])
            continue;
        const float nearX = OnEdge(*o, 6) ? o->X[1] : o->X[6];
        const float farX = falls ? o->X[6] : o->X[5];
        cuts.push_back({nearX, farX});
    }
    return cuts;
}

// Openings cut at the top: from their first roof point to their last one.
std::vector<Cut> TopEdgeCuts(const Strips& s)
{
    std::vector<Cut> cuts;
    if (s.Geometry.EdgeOpeningCounts[6] == 0 && s.Geometry.EdgeOpeningCounts[7] == 0)
        return cuts;
    for (const RectOpeningOutline* o : FacingOutlines(s)) {
        if (!OnEdge(*o, 3) && o->X[2] == o->X[3])
            continue;
        const float nearX = OnEdge(*o, 2) ? o->X[1] : o->X[3];
        const float farX = OnEdge(*o, 3) ? o->X[4] : o->X[3];
        cuts.push_back({nearX, farX});
    }
    return cuts;
}

// The facing top and the projection's vertical extent on either side of
// the ridge (the whole top is the left side without a ridge).
struct TopLine {
    float Yl = 0;
    float SlopeLeft = 0;   // rise to the right, left of the ridge
    float SlopeRight = 0;  // fall to the right, right of it
    bool Ridge = false;
    Corner RidgePoint;
    float HeightLeft = 0;
    float HeightRight = 0;

    float At(float x) const
    {
        if (Ridge && x > RidgePoint.x)
            return RidgePoint.y - (x - RidgePoint.x) * SlopeRight;
        return Yl + x * SlopeLeft;
    }
};

TopLine FacingTop(const Strips& s)
{
    TopLine t;
    t.Yl = TopLeftY(s);
    t.SlopeLeft = s.Sketch.EdgeSlopes[0];
    t.SlopeRight = s.Sketch.EdgeSlopes[2];
    t.Ridge = HasFacingRidge(s);
    t.RidgePoint = {s.Panel.VsRidgeX, t.Yl + s.Panel.VsRidgeHeight};
    t.HeightLeft = VerticalExtent(s.Panel.BottomDetailB, TopLeftAngle(s));
    t.HeightRight = t.Ridge ? VerticalExtent(s.Panel.BottomDetailB, TopRightAngle(s)) : t.HeightLeft;
    return t;
}

// A quad of the top projection from a to b on one side of the ridge.
void AddTopQuad(QuadWriter& out, const TopLine& t, float a, float b, float depth)
{
    const bool rightSide = t.Ridge && a >= t.RidgePoint.x;
    const float h = rightSide ? t.HeightRight : t.HeightLeft;
    const Corner upperA{a, t.At(a)};
    const Corner upperB = (t.Ridge && b == t.RidgePoint.x) ? t.RidgePoint : Corner{b, t.At(b)};
    out.Add({{{a, upperA.y - h}, upperA, upperB, {b, upperB.y - h}}}, kEdge41, depth);
}

// The top projection along the pieces, split on the vertical through the
// ridge.
int AddTopPieces(Strips& s, const std::vector<Piece>& pieces)
{
    const TopLine t = FacingTop(s);
    const float depth = s.Panel.BottomDetailA - s.Panel.VsThickness;
    QuadWriter out(s.Geometry);
    for (const Piece& p : pieces) {
        const float r = t.RidgePoint.x;
        if (t.Ridge && p.A < r && r < p.B) {
            AddTopQuad(out, t, p.A, r, depth);
            AddTopQuad(out, t, r, p.B, depth);
        } else {
            AddTopQuad(out, t, p.A, p.B, depth);
        }
    }
    return out.Dropped();
}

int LeftReturn(Strips& s);
int RightReturn(Strips& s);
int BottomStrengthening(Strips& s);
int TopProjection(Strips& s);
int RidgedTopProjection(Strips& s);

StrengtheningBuild BuildAll(Strips& s)
{
    ClearStrengthenings(s.Geometry);
    int dropped = 0;
    if (s.Panel.CornerReturnLeft == 1)
        dropped += LeftReturn(s);
    if (s.Panel.BottomDetailA > s.Panel.VsThickness)
        dropped += TopProjection(s);
    if (s.Panel.CornerReturnRight == 1)
        dropped += RightReturn(s);
    if (s.Panel.BottomDetailC > s.Panel.VsThickness)
        dropped += BottomStrengthening(s);
    return {s.Geometry.StrengtheningCount, dropped};
}

int LeftReturn(Strips& s)
{
    const float reach = s.Panel.CornerReturnLeftWidth;
    const float w = s.Panel.CornerReturnLeftDepth;
    const float bottom = ReturnBottomOffset(s, reach);
    const float top = TopLeftY(s) - ReturnTopOffset(s, reach, TopLeftAngle(s));
    // At the inner side the strip's ends follow the sloping bottom and top.
    const float innerBottom = w * s.Sketch.EdgeSlopes[1] + bottom;
    const float innerTop = w * s.Sketch.EdgeSlopes[0] + top;

    QuadWriter out(s.Geometry);
    for (const Piece& p : PiecesBetweenCuts({bottom, top}, LeftEdgeCuts(s))) {
        const float lower = p.AtStart ? innerBottom : p.A;
        const float upper = p.AtEnd ? innerTop : p.B;
        out.Add({{{0, p.A}, {0, p.B}, {w, upper}, {w, lower}}}, kEdge34, reach - s.Panel.VsThickness);
    }
    return out.Dropped();
}

int RightReturn(Strips& s)
{
    const float reach = s.Panel.CornerReturnRightWidth;
    const float w = s.Panel.CornerReturnRightDepth;
    const float right = s.Sketch.TotalLength;
    const float inner = right - w;
    const float offset = ReturnBottomOffset(s, reach);
    const float bottom = right * s.Sketch.EdgeSlopes[1] + offset;
    const float top = TopRightY(s) - ReturnTopOffset(s, reach, TopRightAngle(s));
    const float innerBottom = inner * s.Sketch.EdgeSlopes[1] + offset;
    const float innerTop = top + w * s.Sketch.EdgeSlopes[2];

    QuadWriter out(s.Geometry);
    for (const Piece& p : PiecesBetweenCuts({bottom, top}, RightEdgeCuts(s))) {
        const float lower = p.AtStart ? innerBottom : p.A;
        const float upper = p.AtEnd ? innerTop : p.B;
        out.Add({{{inner, lower}, {inner, upper}, {right, p.B}, {right, p.A}}}, kEdge12, reach - s.Panel.VsThickness);
    }
    return out.Dropped();
}

int BottomStrengthening(Strips& s)
{
    const float slope = s.Sketch.EdgeSlopes[1];
    const float h = VerticalExtent(s.Panel.BottomDetailD, BottomAngle(s));
    const float depth = s.Panel.BottomDetailC - s.Panel.VsThickness;

    QuadWriter out(s.Geometry);
    for (const Piece& p : PiecesBetweenCuts(HorizontalStrip(s, s.Panel.BottomDetailC), BottomEdgeCuts(s))) {
        const float ya = p.A * slope;
        const float yb = p.B * slope;
        out.Add({{{p.A, ya}, {p.A, ya + h}, {p.B, yb + h}, {p.B, yb}}}, kEdge23, depth);
    }
    return out.Dropped();
}

int TopProjection(Strips& s)
{
    const bool cutAtTop = s.Geometry.EdgeOpeningCounts[6] != 0 || s.Geometry.EdgeOpeningCounts[7] != 0;
    if (HasFacingRidge(s) && cutAtTop)
        return RidgedTopProjection(s);

    const Range strip = HorizontalStrip(s, s.Panel.BottomDetailA);
    const TopLine t = FacingTop(s);
    if (t.Ridge && strip.Start < t.RidgePoint.x && t.RidgePoint.x < strip.End) {
        // Two quads meeting under the ridge; they share the corner that
        // lies the left height below it.
        const float depth = s.Panel.BottomDetailA - s.Panel.VsThickness;
        const Corner ridge = t.RidgePoint;
        const Corner ridgeLow{ridge.x, ridge.y - t.HeightLeft};
        const float ya = t.At(strip.Start);
        const float yb = t.At(strip.End);
        QuadWriter out(s.Geometry);
        out.Add({{{strip.Start, ya - t.HeightLeft}, {strip.Start, ya}, ridge, ridgeLow}}, kEdge41, depth);
        out.Add({{ridgeLow, ridge, {strip.End, yb}, {strip.End, yb - t.HeightRight}}}, kEdge41, depth);
        return out.Dropped();
    }
    return AddTopPieces(s, PiecesBetweenCuts(strip, TopEdgeCuts(s)));
}

int RidgedTopProjection(Strips& s)
{
    return AddTopPieces(s, PiecesBetweenCuts(HorizontalStrip(s, s.Panel.BottomDetailA), TopEdgeCuts(s)));
}

int WithStrips(const PanelInput& panel, const OpeningInput& openings, const SketchGeometry& sketch,
               OpeningGeometry& geometry, int (*build)(Strips&))
{
    Strips s{panel, openings, sketch, geometry};
    return build(s);
}

}  // namespace

void ClearStrengthenings(OpeningGeometry& geometry)
{
    geometry.StrengtheningCount = 0;
    for (StrengtheningQuad& q : geometry.Strengthenings) {
        q = StrengtheningQuad{};
        q.PointCount = 4;
    }
}

StrengtheningBuild BuildStrengtheningProfiles(const PanelInput& panel, const OpeningInput& openings,
                                              const SketchGeometry& sketch, OpeningGeometry& geometry)
{
    Strips s{panel, openings, sketch, geometry};
    return BuildAll(s);
}

int BuildBottomStrengtheningProfile(const PanelInput& panel, const OpeningInput& openings, const SketchGeometry& sketch,
                                    OpeningGeometry& geometry)
{
    return WithStrips(panel, openings, sketch, geometry, BottomStrengthening);
}
