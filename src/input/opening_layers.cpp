/*
 * Decides which of the two layers each opening cuts, and stores the answer as 0 or 1 flags in the
 * opening's cut record. GetLayerEdges first flattens the panel input and the sketch geometry into
 * one LayerEdges value, so the slopes and total length must be up to date before it is called. The
 * three Classify functions then combine the opening's own layer choice with a geometric test
 * against those edges. Rectangles are tested by comparing their span with the edge lines, round
 * and polygonal openings by counting points beyond each edge.
 */
#include "input/opening_layers.h"

#include "input/opening_records.h"
#include "input/sketch_geometry.h"

namespace {

// Points 1 to 6 run clockwise from the lower-left corner; index 0 is unused. Points 2 and 3 share
// the upper-left corner and 6 and 1 the lower-left one, which leaves spare points for a later cut
// to pull apart. X=1, Y=2, Length=3, Height=4 gives (1,2) (1,6) (1,6) (4,6) (4,2) (1,2).
void WriteRectOutline(RectOpeningOutline& o, const RectOpening& r, bool cuts)
{
    const float x = r.X, y = r.Y;
    const float top = cuts ? y + r.Height : y;
    const float right = cuts ? x + r.Length : x;
    o.X = {0, x, x, x, right, right, x};
    o.Y = {0, y, top, top, top, y, y};
}

bool RectInBearing(const LayerEdges& e, const RectOpening& r)
{
    const float x = r.X, y = r.Y, L = r.Length, H = r.Height;
    // Strict comparisons: an opening that merely touches the left, right or bottom edge does not
    // cut the layer.
    if (!(x + L > e.TsLeft) || !(e.TsRight > x) || !(y + H > e.B))
        return false;
    const float xl = x - e.TsLeft;
    const float xr = x + L - e.TsLeft;
    if (!e.TsRidge) {
        if (e.HL == e.HR)
            return e.B + e.HL > y;
        // The higher end of the opening's span decides.
        const float d = e.HL > e.HR ? xl : xr;
        // With B=0, HL=100, HR higher and a slope of 0.5, an opening whose right end is 20 from
        // the layer's left side meets a top of 110, so it is in while its Y is below 110.
        return e.B + e.HL + d * e.S[4] > y;
    }
    const float R = e.TsRidgeX;
    // For a positive length exactly one of the three cases applies: the span ends at or before the
    // ridge, contains it, or starts at or after it. Each compares the opening's bottom with one
    // height: the top at its right end, the apex, or the top at its left end.
    bool in = true;
    if (x + L <= R && !(e.B + e.HL + xr * e.S[4] > y))
        in = false;
    if (x < R && R < x + L && !(e.B + e.Apex > y))
        in = false;
    if (x >= R && !(e.B + e.HR + (e.TsRight - x) * e.S[6] > y))
        in = false;
    return in;
}

bool RectInFacing(const LayerEdges& e, const RectOpening& r, bool bottomRises)
{
    const float x = r.X, y = r.Y, L = r.Length, H = r.Height;
    if (!(x + L > 0) || !(x < e.VsRight))
        return false;
    // The lower end of a sloping bottom within the span decides.
    const float db = bottomRises ? x : x + L;
    // The facing bottom line passes through height 0 at x = 0, so B is not added here, whereas the
    // top heights below are counted from B. With a slope of 0.1 and x=20 on a rising bottom, the
    // opening's top must be above 2.
    if (!(y + H > db * e.S[1]))
        return false;
    if (!e.VsRidge) {
        if (e.Tl == e.Tr)
            return e.B + e.Tl > y;
        const float d = e.Tl > e.Tr ? x : x + L;
        return e.B + e.Tl + d * e.S[0] > y;
    }
    const float R = e.VsRidgeX;
    bool in = true;
    if (x + L <= R && !(e.B + e.Tl + (x + L) * e.S[0] > y))
        in = false;
    if (x < R && R < x + L && !(e.B + e.Tk > y))
        in = false;
    if (x >= R && !(e.B + e.Tr + (e.VsRight - x) * e.S[2] > y))
        in = false;
    return in;
}

// A round opening leaves a layer only when all its polygon points lie on
// or beyond one and the same edge.
bool RoundInBearing(const LayerEdges& e, const RoundOpeningPolygon& p)
{
    // The counts are kept per edge, so an opening off a corner, with some points beyond the left
    // edge and the rest beyond the top, still counts as in.
    int left = 0, right = 0, bottom = 0, top = 0;
    for (int j = 1; j <= kRoundPolygonPoints; ++j) {
        const float x = p.X[size_t(j)], y = p.Y[size_t(j)];
        left += x <= e.TsLeft;
        right += x >= e.TsRight;
        bottom += y <= e.B;
        top += y >= BearingTopAt(e, x);
    }
    const int n = kRoundPolygonPoints;
    return left < n && right < n && bottom < n && top < n;
}

// Same rule as RoundInBearing, but the left edge is at 0 and the bottom may slope, so it is
// evaluated at each point's own x.
bool RoundInFacing(const LayerEdges& e, const RoundOpeningPolygon& p)
{
    int left = 0, right = 0, bottom = 0, top = 0;
    for (int j = 1; j <= kRoundPolygonPoints; ++j) {
        const float x = p.X[size_t(j)], y = p.Y[size_t(j)];
        left += x <= 0;
        right += x >= e.VsRight;
        bottom += y <= FacingBottomAt(e, x);
        top += y >= FacingTopAt(e, x);
    }
    const int n = kRoundPolygonPoints;
    return left < n && right < n && bottom < n && top < n;
}

// A polygon leaves a layer as soon as two vertices lie strictly beyond one
// edge; a single stray vertex is tolerated.
template <typename Bottom, typename Top>
bool PolygonInLayer(const PolygonOpening& p, float leftEdge, float rightEdge, Bottom bottomAt, Top topAt)
{
    // Vertices are stored relative to the reference point and are shifted into the panel frame
    // here. A vertex exactly on an edge is not counted, and strays are not added up across edges:
    // one beyond the left and one beyond the right leave the polygon in.
    int left = 0, right = 0, bottom = 0, top = 0;
    for (int k = 1; k <= p.VertexCount; ++k) {
        const float x = p.X + p.VertexX[size_t(k)];
        const float y = p.Y + p.VertexY[size_t(k)];
        left += x < leftEdge;
        right += x > rightEdge;
        bottom += y < bottomAt(x);
        top += y > topAt(x);
    }
    return left < 2 && right < 2 && bottom < 2 && top < 2;
}

}  // namespace

LayerEdges GetLayerEdges(const PanelInput& s, const SketchGeometry& sketch)
{
    LayerEdges e;
    e.B = s.VsOffsetBottomLeft;
    e.VsBottomRises = s.VsOffsetBottomLeft > s.VsOffsetBottomRight;
    e.VsRight = sketch.TotalLength;
    const FacingKeyHeights keys = GetFacingKeyHeights(sketch);
    e.Tl = keys.Left;
    e.Tr = keys.Right;
    e.Tk = keys.Ridge;
    e.VsRidge = s.RidgeInVs == 1.0f;
    e.VsRidgeX = s.VsRidgeX;
    e.TsLeft = s.VsOffsetLeft;
    e.TsRight = s.VsOffsetLeft + s.PanelLength;
    e.HL = s.HeightLeft;
    e.HR = s.HeightRight;
    e.Apex = s.HeightLeft + s.RidgeHeight;
    e.TsRidge = s.RidgeInTs == 1.0f;
    // RidgeX is measured from the load-bearing layer's left side, so the offset brings it into the
    // panel frame; VsRidgeX needs none because the facing layer starts at x = 0.
    e.TsRidgeX = s.VsOffsetLeft + s.RidgeX;
    for (int k = 0; k < 8; ++k)
        e.S[k] = sketch.EdgeSlopes[size_t(k)];
    return e;
}

float FacingBottomAt(const LayerEdges& e, float x)
{
    return x * e.S[1];
}

float FacingTopAt(const LayerEdges& e, float x)
{
    if (!e.VsRidge)
        return e.Tl == e.Tr ? e.B + e.Tl : e.B + e.Tl + x * e.S[0];
    if (x <= e.VsRidgeX)
        return e.B + e.Tl + x * e.S[0];
    // Measured back from the right edge, so a positive S[2] means the top climbs towards the
    // ridge. With B=0, Tr=3, VsRight=10 and S[2]=0.5, the height at x=8 is 4.
    return e.B + e.Tr + (e.VsRight - x) * e.S[2];
}

float BearingTopAt(const LayerEdges& e, float x)
{
    if (!e.TsRidge)
        return e.HL == e.HR ? e.B + e.HL : e.B + e.HL + (x - e.TsLeft) * e.S[4];
    if (x <= e.TsRidgeX)
        return e.B + e.HL + (x - e.TsLeft) * e.S[4];
    return e.B + e.HR + (e.TsRight - x) * e.S[6];
}

// Both outlines are rewritten even for a layer that is not cut, which discards earlier clipping.
// Only coordinates are set; the segment flags keep their values, so the caller has to reset them
// before clipping again.
void ClassifyRectOpeningLayers(const LayerEdges& e, const RectOpening& r, RectOpeningCut& cut)
{
    const bool ts = CutsBearing(r.Layer) && RectInBearing(e, r);
    cut.InTs = ts ? 1 : 0;
    WriteRectOutline(cut.TsOutline, r, ts);
    const bool vs = CutsFacing(r.Layer) && RectInFacing(e, r, e.VsBottomRises);
    cut.InVs = vs ? 1 : 0;
    WriteRectOutline(cut.VsOutline, r, vs);
}

// The layer choice is checked first, so a polygon is read only for a layer the opening is meant to
// cut. Its points must already be filled in.
void ClassifyRoundOpeningLayers(const LayerEdges& e, const RoundOpening& r, RoundOpeningCut& cut)
{
    cut.InTs = CutsBearing(r.Layer) && RoundInBearing(e, cut.TsPolygon) ? 1 : 0;
    cut.InVs = CutsFacing(r.Layer) && RoundInFacing(e, cut.VsPolygon) ? 1 : 0;
}

void ClassifyPolygonOpeningLayers(const LayerEdges& e, const PolygonOpening& p, PolygonOpeningCut& cut)
{
    // Without 3 to 20 vertices there is no area that could cut a layer
    // (and nothing beyond vertex 20 to read).
    if (!HasValidVertexCount(p)) {
        cut.InTs = 0;
        cut.InVs = 0;
        return;
    }
    // The load-bearing bottom is level, so its function ignores x and returns B.
    const bool ts = CutsBearing(p.Layer) && PolygonInLayer(
                                                p, e.TsLeft, e.TsRight, [&](float) { return e.B; },
                                                [&](float x) { return BearingTopAt(e, x); });
    const bool vs = CutsFacing(p.Layer) && PolygonInLayer(
                                               p, 0.0f, e.VsRight, [&](float x) { return FacingBottomAt(e, x); },
                                               [&](float x) { return FacingTopAt(e, x); });
    cut.InTs = ts ? 1 : 0;
    cut.InVs = vs ? 1 : 0;
}
