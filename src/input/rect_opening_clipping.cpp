#include "input/rect_opening_clipping.h"

#include "base/truncate.h"
#include "input/opening_layers.h"

#include <algorithm>
#include <cmath>

namespace {

void Flag(RectOpeningOutline& o, std::initializer_list<int> segments)
{
    for (int j : segments)
        o.Flags[size_t(j)] = kOnLayerEdge;
}

void SetPoint(RectOpeningOutline& o, int j, float x, float y)
{
    o.X[size_t(j)] = x;
    o.Y[size_t(j)] = y;
}

// A side cut flags segments 2 and 6 while they have no length (points 2
// and 3, 6 and 1 lie on one another at the layer edge). When a cut of the
// top or the bottom then moves point 3 (6) along the opening's own top
// (bottom) side, that segment is the side of the opening inside the layer,
// no longer on the layer edge.
void ClearTopSideFlag(RectOpeningOutline& o)
{
    if (o.X[3] != o.X[2])
        o.Flags[2] = 0;
}

void ClearBottomSideFlag(RectOpeningOutline& o)
{
    if (o.X[6] != o.X[1])
        o.Flags[6] = 0;
}

// The bottom cuts run after the top cuts. Like the side cuts they flag
// segment 2 while it has no length; once a top cut has stretched it along
// the opening's own top side, it stays a side of the opening.
void FlagBottomCut(RectOpeningOutline& o, std::initializer_list<int> segments)
{
    for (int j : segments) {
        if (j == 2 && (o.X[2] != o.X[3] || o.Y[2] != o.Y[3]))
            continue;
        o.Flags[size_t(j)] = kOnLayerEdge;
    }
}

// The edge counters of one layer's top.
struct TopCounters {
    int Left = 0;   // part left of the ridge
    int Right = 0;  // part right of it
    bool Ridge = false;
};

// A sloping edge over the span of the outline: its heights at x1 and x5,
// the slope's magnitude (1.0 for a zero slope) as divisor, the slope as
// multiplier, and which top counter a rising cut counts on.
struct SlopeCut {
    float T1 = 0;
    float T5 = 0;
    float Divisor = 1;
    float Multiplier = 0;
    int Selector = 0;  // 0 left top counter, 1 right
};

float DivisorOf(float slope)
{
    return slope == 0 ? 1.0f : std::fabs(slope);
}

void FlatTopCut(RectOpeningOutline& o, float yTop, float T)
{
    if (yTop >= T) {
        o.Y[2] = T;
        o.Y[3] = T;
        o.Y[4] = T;
        Flag(o, {2, 3, 6});
    }
}

// Cut under a top rising to the right.
void CutUnderRisingTop(RectOpeningOutline& o, float y, float H, const SlopeCut& c, const TopCounters& tc,
                       EdgeCounts& counts)
{
    const float x1 = o.X[1], x5 = o.X[5];
    if (y + H > c.T1 && y <= c.T1) {
        // The line crosses the left side.
        SetPoint(o, 2, x1, c.T1);
        float dx = (y + H - c.T1) / c.Divisor;
        if (dx > x5 - x1) {
            dx = x5 - x1;
            o.Y[4] = c.T1 + dx * c.Multiplier;
            Flag(o, {3});
        }
        SetPoint(o, 3, x1 + dx, o.Y[4]);
        Flag(o, {2, 6});
    } else if (y > c.T1) {
        // The line passes below the lower-left corner.
        const float dx = (y - c.T1) / c.Divisor;
        const float nx1 = x1 + dx;
        o.X[1] = nx1;
        SetPoint(o, 2, nx1, y);
        o.X[6] = nx1;
        Flag(o, {1, 2, 6});
        if (y + H > c.T5) {
            SetPoint(o, 3, nx1, y);
            SetPoint(o, 4, x5, c.T5);
            Flag(o, {1, 3});
        } else {
            // Measured back from x5, so an outline already cut at a side
            // gets the crossing where the line really meets the top.
            SetPoint(o, 3, x5 - (c.T5 - y - H) / c.Divisor, y + H);
        }
    }
    ++counts[size_t(c.Selector == 0 ? tc.Left : tc.Right)];
    if (!tc.Ridge)
        ++counts[size_t(tc.Right)];
}

// Cut under a top falling to the right; the mirror image.
void CutUnderFallingTop(RectOpeningOutline& o, float y, float H, const SlopeCut& c, const TopCounters& tc,
                        EdgeCounts& counts)
{
    const float x1 = o.X[1], x5 = o.X[5];
    if (y + H > c.T5 && y <= c.T5) {
        // The line crosses the right side.
        SetPoint(o, 4, x5, c.T5);
        float dx = (y + H - c.T5) / c.Divisor;
        if (dx > x5 - x1) {
            dx = x5 - x1;
            o.Y[2] = c.T5 + dx * c.Multiplier;
        }
        SetPoint(o, 3, o.X[4] - dx, o.Y[2]);
        ClearTopSideFlag(o);
        Flag(o, {3, 6});
    } else if (y > c.T5) {
        // The line passes below the lower-right corner. Points 4 and 5 meet
        // on the new lower-right corner and point 6 stays on point 1, so
        // the bottom side is segment 5 and the outline does not look cut
        // at the bottom to the outline walks.
        const float dx = (y - c.T5) / c.Divisor;
        SetPoint(o, 4, x5 - dx, y);
        SetPoint(o, 5, x5 - dx, y);
        SetPoint(o, 6, o.X[1], o.Y[1]);
        Flag(o, {3, 4});
        if (y + H > c.T1) {
            SetPoint(o, 2, x1, c.T1);
            SetPoint(o, 3, x1, c.T1);
            Flag(o, {2});
        } else {
            o.X[3] = o.X[2] + (c.T1 - y - H) / c.Divisor;
            ClearTopSideFlag(o);
        }
    }
    ++counts[size_t(tc.Right)];
    if (!tc.Ridge)
        ++counts[size_t(tc.Left)];
}

// Cut above a facing bottom rising to the right (s1 > 0).
void CutAboveRisingBottom(RectOpeningOutline& o, float y, float H, float s1)
{
    const float x1 = o.X[1], x5 = o.X[5];
    const float B1 = x1 * s1, B5 = x5 * s1;
    if (y >= B1 && y + H >= B5) {
        // The line crosses the bottom and the right side.
        SetPoint(o, 5, x5, B5);
        const float dx = std::min((B5 - std::max(y, 0.0f)) / s1, x5 - x1);
        SetPoint(o, 6, x5 - dx, y);
        ClearBottomSideFlag(o);
        FlagBottomCut(o, {2, 5});
    } else if (y < B1) {
        // The line passes above the lower-left corner.
        o.Y[1] = B1;
        o.Y[6] = B1;
        if (y + H > B5) {
            SetPoint(o, 5, x5, B5);
            FlagBottomCut(o, {2, 5, 6});
        } else {
            // A triangle: the line leaves through the top side. Points 4
            // and 5 take the crossing, so the top side stays segment 3 and
            // the top walk of the outline does not take the opening.
            const float xc = x1 + (y + H - B1) / s1;
            SetPoint(o, 4, xc, y + H);
            SetPoint(o, 5, xc, y + H);
            FlagBottomCut(o, {4, 5, 6});
        }
    } else {
        // The line crosses the bottom side and the top side: the part above
        // it is a quad whose right side collapses onto the top crossing;
        // segment 5 runs down the edge to the bottom crossing.
        const float xt = x1 + (y + H - B1) / s1;
        const float xb = x1 + (y - B1) / s1;
        SetPoint(o, 4, xt, y + H);
        SetPoint(o, 5, xt, y + H);
        SetPoint(o, 6, xb, y);
        ClearBottomSideFlag(o);
        FlagBottomCut(o, {2, 4, 5});
    }
}

// Cut above a facing bottom falling to the right (s1 < 0).
void CutAboveFallingBottom(RectOpeningOutline& o, float y, float H, float s1)
{
    const float x1 = o.X[1], x5 = o.X[5];
    const float B1 = x1 * s1, B5 = x5 * s1;
    bool cut = false;
    if (y < B1 && B1 <= y + H) {
        // The line crosses the left side.
        SetPoint(o, 1, x1, B1);
        const float dx = std::min((B1 - y) / (-s1), x5 - x1);
        SetPoint(o, 6, x1 + dx, y);
        FlagBottomCut(o, {2, 6});
        cut = true;
    }
    if (y < B5) {
        // The line passes above the lower-right corner.
        SetPoint(o, 5, x5, B5);
        SetPoint(o, 6, x5, B5);
        if (y + H > B1) {
            o.Y[1] = B1;
            FlagBottomCut(o, {2, 5, 6});
        } else {
            o.X[1] += (B1 - y - H) / (-s1);
            o.X[2] = o.X[1];
            o.X[3] = o.X[1];
            o.Y[1] = y + H;
            FlagBottomCut(o, {1, 2, 5, 6});
        }
        cut = true;
    }
    if (!cut) {
        // The line crosses the top side and the bottom side: the left side
        // collapses onto the top crossing; segment 6 runs up the edge from
        // the bottom crossing.
        const float xt = x1 + (B1 - y - H) / (-s1);
        const float xb = x1 + (B1 - y) / (-s1);
        SetPoint(o, 1, xt, y + H);
        SetPoint(o, 2, xt, y + H);
        SetPoint(o, 3, xt, y + H);
        SetPoint(o, 6, xb, y);
        FlagBottomCut(o, {1, 2, 6});
    }
}

// The cuts of an opening's outline under one layer's sloping top, the same
// for the facing and the load-bearing layer: a rising top cuts once the
// opening reaches its height at x1, a falling one at x5.
struct SlopedTop {
    RectOpeningOutline& o;
    float y = 0;
    float H = 0;
    const TopCounters& tc;
    EdgeCounts& counts;

    void Rising(float T1, float T5, float slope, float multiplier, int selector) const
    {
        const SlopeCut c{T1, T5, DivisorOf(slope), multiplier, selector};
        if (y + H > c.T1)
            CutUnderRisingTop(o, y, H, c, tc, counts);
    }
    void Falling(float T1, float T5, float slope) const
    {
        const SlopeCut c{T1, T5, DivisorOf(slope), slope, 0};
        if (y + H > c.T5)
            CutUnderFallingTop(o, y, H, c, tc, counts);
    }
};

// Top of a layer with a ridge inside the opening's span: the outline's top
// becomes the roof line over the ridge.
void RoofOverRidge(RectOpeningOutline& o, float yTop, float T1, float ridgeX, float apexY, float T5)
{
    if (yTop > T1 || yTop > T5) {
        SetPoint(o, 2, o.X[1], T1);
        SetPoint(o, 3, ridgeX, apexY);
        SetPoint(o, 4, o.X[5], T5);
        Flag(o, {2, 3, 6});
    }
}

// One layer's top as its cut sees it. The two layers keep their ridge in
// their own terms: the facing layer by its key heights, with the falling
// part starting from the ridge height over the top-left corner, the
// load-bearing layer by its apex; and a flat part right of a facing ridge
// counts on the right counter only.
struct LayerTop {
    TopCounters Counters;
    float Bottom = 0;                       // the heights are above it
    float Left = 0;                         // the layer's left side
    float LeftHeight = 0, RightHeight = 0;  // over the top corners
    float LeftSlope = 0, RightSlope = 0;    // of the part left and right of the ridge
    float RidgeFromLeft = 0;                // the ridge's abscissa from the left side
    float RidgeX = 0;                       // and in the outline's frame
    float RidgeHeight = 0;
    float FallingRidgeTop = 0;
    bool FlatRightCountsLeft = false;
};

// Cuts an opening's outline under a layer's top: flat, rising or falling,
// left or right of a ridge, or under the roof over a ridge within its span.
void ClipOpeningAtTop(const LayerTop& t, const RectOpening& r, RectOpeningOutline& o, EdgeCounts& counts)
{
    const float y = r.Y, H = r.Height, yTop = y + H;
    const float x1 = o.X[1], x5 = o.X[5];
    const SlopedTop top{o, y, H, t.Counters, counts};
    const auto flat = [&](float T, bool countsLeft) {
        if (yTop >= T) {
            FlatTopCut(o, yTop, T);
            if (countsLeft)
                ++counts[size_t(t.Counters.Left)];
            ++counts[size_t(t.Counters.Right)];
        }
    };
    const auto leftTop = [&](float x) { return t.Bottom + t.LeftHeight + (x - t.Left) * t.LeftSlope; };

    if (!t.Counters.Ridge) {
        if (t.LeftHeight == t.RightHeight)
            flat(t.Bottom + t.LeftHeight, true);
        else if (t.LeftHeight < t.RightHeight)
            top.Rising(leftTop(x1), leftTop(x5), t.LeftSlope, t.LeftSlope, 0);
        else
            top.Falling(leftTop(x1), leftTop(x5), t.RightSlope);
        return;
    }

    const float R = t.RidgeX;
    const float s = t.RightSlope;
    const auto fallingTop = [&](float x) { return t.FallingRidgeTop - (x - R) * s; };
    const auto risingTop = [&](float x) { return t.Bottom + t.RidgeHeight - (x - R) * s; };
    if (x5 - t.Left <= t.RidgeFromLeft) {
        top.Rising(leftTop(x1), leftTop(x5), t.LeftSlope, t.LeftSlope, 0);
    } else if (x1 - t.Left >= t.RidgeFromLeft) {
        if (t.RidgeHeight > t.RightHeight)
            top.Falling(fallingTop(x1), fallingTop(x5), s);
        else if (t.RidgeHeight == t.RightHeight)
            flat(t.Bottom + t.RidgeHeight, t.FlatRightCountsLeft);
        else
            top.Rising(risingTop(x1), risingTop(x5), s, -s, 1);
    } else {
        const float T1 = leftTop(x1);
        const float T5 = fallingTop(x5);
        if (yTop > T1 || yTop > T5) {
            RoofOverRidge(o, yTop, T1, R, t.Bottom + t.RidgeHeight, T5);
            ++counts[size_t(t.Counters.Left)];
            ++counts[size_t(t.Counters.Right)];
        }
    }
}

}  // namespace

void ClipOpeningAtLeftEdges(const PanelInput& s, const SketchGeometry&, const RectOpening& r, RectOpeningCut& c,
                            EdgeCounts& counts)
{
    auto cut = [](RectOpeningOutline& o, float edge) {
        for (int j : {1, 2, 3, 6})
            o.X[size_t(j)] = edge;
        Flag(o, {1, 2, 6});
    };
    if (r.X <= s.VsOffsetLeft && c.InTs == 1) {
        cut(c.TsOutline, s.VsOffsetLeft);
        ++counts[0];
    }
    if (r.X <= 0 && c.InVs == 1) {
        cut(c.VsOutline, 0);
        ++counts[5];
    }
}

void ClipOpeningAtRightEdges(const PanelInput& s, const SketchGeometry& sketch, const RectOpening& r, RectOpeningCut& c,
                             EdgeCounts& counts)
{
    auto cut = [](RectOpeningOutline& o, float edge) {
        o.X[4] = edge;
        o.X[5] = edge;
        Flag(o, {2, 4, 6});
    };
    const float tsRight = s.VsOffsetLeft + s.PanelLength;
    if (r.X + r.Length >= tsRight && c.InTs == 1) {
        cut(c.TsOutline, tsRight);
        ++counts[3];
    }
    if (r.X + r.Length >= sketch.TotalLength && c.InVs == 1) {
        cut(c.VsOutline, sketch.TotalLength);
        ++counts[8];
    }
}

void ClipOpeningAtFacingTop(const PanelInput& s, const SketchGeometry& sketch, const RectOpening& r,
                            RectOpeningCut& cut, EdgeCounts& counts)
{
    const LayerEdges e = GetLayerEdges(s, sketch);
    LayerTop top;
    top.Counters = {6, 7, e.VsRidge};
    top.Bottom = e.B;
    top.LeftHeight = e.Tl;
    top.RightHeight = e.Tr;
    top.LeftSlope = e.S[0];
    top.RightSlope = e.S[2];
    top.RidgeFromLeft = e.VsRidgeX;
    top.RidgeX = e.VsRidgeX;
    top.RidgeHeight = e.Tk;
    top.FallingRidgeTop = e.B + e.Tl + s.VsRidgeHeight;
    top.FlatRightCountsLeft = false;
    ClipOpeningAtTop(top, r, cut.VsOutline, counts);
}

void ClipOpeningAtBearingTop(const PanelInput& s, const SketchGeometry& sketch, const RectOpening& r,
                             RectOpeningCut& cut, EdgeCounts& counts)
{
    const LayerEdges e = GetLayerEdges(s, sketch);
    LayerTop top;
    top.Counters = {1, 2, e.TsRidge};
    top.Bottom = e.B;
    top.Left = e.TsLeft;
    top.LeftHeight = e.HL;
    top.RightHeight = e.HR;
    top.LeftSlope = e.S[4];
    top.RightSlope = e.S[6];
    top.RidgeFromLeft = s.RidgeX;
    top.RidgeX = e.TsRidgeX;
    top.RidgeHeight = e.Apex;
    top.FallingRidgeTop = e.B + e.Apex;
    top.FlatRightCountsLeft = true;
    ClipOpeningAtTop(top, r, cut.TsOutline, counts);
}

void ClipOpeningAtFacingBottom(const PanelInput& s, const SketchGeometry& sketch, const RectOpening& r,
                               RectOpeningCut& cut, EdgeCounts& counts)
{
    RectOpeningOutline& o = cut.VsOutline;
    const float y = r.Y, H = r.Height;
    const float s1 = sketch.EdgeSlopes[1];
    if (s.VsOffsetBottomLeft == s.VsOffsetBottomRight) {
        if (y <= 0) {
            o.Y[1] = 0;
            o.Y[5] = 0;
            o.Y[6] = 0;
            FlagBottomCut(o, {2, 5, 6});
            ++counts[9];
        }
    } else if (s.VsOffsetBottomLeft > s.VsOffsetBottomRight) {
        if (s1 > 0 && y < o.X[5] * s1) {
            CutAboveRisingBottom(o, y, H, s1);
            ++counts[9];
        }
    } else {
        if (s1 < 0 && y < o.X[1] * s1) {
            CutAboveFallingBottom(o, y, H, s1);
            ++counts[9];
        }
    }
}

void ClipOpeningAtBearingBottom(const PanelInput& s, const SketchGeometry&, const RectOpening& r, RectOpeningCut& cut,
                                EdgeCounts& counts)
{
    if (cut.InTs != 1 || r.Y > s.VsOffsetBottomLeft)
        return;
    RectOpeningOutline& o = cut.TsOutline;
    const float B = s.VsOffsetBottomLeft;
    o.Y[1] = B;
    o.Y[5] = B;
    o.Y[6] = B;
    Flag(o, {5, 6});
    ++counts[4];
}

void ApplyFacingRevealFlags(const PanelInput& s, RectOpeningCut& cut)
{
    RectOpeningOutline& o = cut.VsOutline;
    const int width = TruncateToInt(s.BottomDetailF);
    for (int j = 1; j <= 6; ++j) {
        int& flag = o.Flags[size_t(j)];
        if (flag == kOnLayerEdge)
            continue;
        if (j <= 4 || s.BottomDetailOn == 1.0f)
            flag = width;
    }
}

void ClassifyAndClipRectOpening(const PanelInput& panel, const SketchGeometry& sketch, const RectOpening& r,
                                RectOpeningCut& cut, EdgeCounts& counts)
{
    cut.TsOutline.Flags.fill(0);
    cut.VsOutline.Flags.fill(0);
    ClassifyRectOpeningLayers(GetLayerEdges(panel, sketch), r, cut);
    ClipOpeningAtLeftEdges(panel, sketch, r, cut, counts);
    ClipOpeningAtRightEdges(panel, sketch, r, cut, counts);
    if (cut.InVs == 1) {
        ClipOpeningAtFacingTop(panel, sketch, r, cut, counts);
        ClipOpeningAtFacingBottom(panel, sketch, r, cut, counts);
    }
    if (cut.InTs == 1) {
        ClipOpeningAtBearingTop(panel, sketch, r, cut, counts);
        ClipOpeningAtBearingBottom(panel, sketch, r, cut, counts);
    }
    ApplyFacingRevealFlags(panel, cut);
}
