#include "input/layer_outlines.h"

#include "frame/design_state.h"
#include "input/opening_records.h"
#include "input/sketch_geometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct Point {
    float X = 0;
    float Y = 0;
};

// One layer as the walk sees it, in the outline's own frame.
struct WalkLayer {
    float Width = 0;      // right side x
    float TopLeft = 0;    // y of the top-left corner
    float TopRight = 0;   // y of the top-right corner
    bool Ridge = false;
    Point RidgePoint;
    float LeftRoofSlope = 0;   // rise to the right
    float RightRoofSlope = 0;  // fall to the right
    bool RidgeAboveTopRight = false;
    Point BottomRight;
    bool BottomFalls = false;  // bottom falling to the right: a cut ends on point 6
    // EdgeOpeningCounts of this layer: left, top left, top right, right, bottom
    int Left = 0, TopL = 0, TopR = 0, Right = 0, Bottom = 0;
    bool Facing = false;  // which outline of the openings, and the sums
    float OffsetX = 0;    // panel frame to the outline's frame
    float OffsetY = 0;
};

enum class Side { None, Bottom, Top, Left, Right };

class OutlineWriter {
public:
    OutlineWriter(OutlinePolygon& polygon, std::array<float, 4>* sums) : m_p(polygon), m_sums(sums) {}

    void SetSide(Side side) { m_side = side; }

    // Draws to the point and adds the piece to the side's sum.
    void Append(Point q)
    {
        if (!Add(q, 0.0f))
            return;
        if (m_sums == nullptr || m_p.Count < 2)
            return;
        const float px = m_p.X[size_t(m_p.Count - 1)], py = m_p.Y[size_t(m_p.Count - 1)];
        switch (m_side) {
        case Side::Bottom: (*m_sums)[0] += std::hypot(q.X - px, q.Y - py); break;
        case Side::Top: (*m_sums)[1] += std::hypot(q.X - px, q.Y - py); break;
        case Side::Left: (*m_sums)[2] += std::fabs(q.Y - py); break;
        case Side::Right: (*m_sums)[3] += std::fabs(q.Y - py); break;
        case Side::None: break;
        }
    }

    void Lift(Point q) { Add(q, -1.0f); }

private:
    // An outline holds 61 points; a point beyond is refused.
    bool Add(Point q, float pen)
    {
        if (m_p.Count >= kMaxOutlinePoints)
            return false;
        const size_t k = size_t(++m_p.Count);
        m_p.X[k] = q.X;
        m_p.Y[k] = q.Y;
        m_p.PenFlag[k] = pen;
        return true;
    }

    OutlinePolygon& m_p;
    std::array<float, 4>* m_sums;
    Side m_side = Side::None;
};

// One opening taken on a side: where the side's line enters its cut and
// where it leaves it, with the coordinate along the side.
struct Take {
    Point Entry;
    Point Exit;
    float EntryAt = 0;
    float ExitAt = 0;
    bool RightPart = false;
};

struct OutlineView {
    std::array<Point, 7> P;
    std::array<int, 7> Flags{};
    bool OnEdge(int j) const { return Flags[size_t(j)] == kOnLayerEdge; }
};

std::vector<OutlineView> OpeningsInLayer(const DesignState& s, const WalkLayer& w)
{
    std::vector<OutlineView> list;
    for (int i = 1; i <= UsedRectOpenings(s); ++i) {
        const RectOpening& r = s.RectOpenings[size_t(i)];
        if ((w.Facing ? r.InVs : r.InTs) != 1)
            continue;
        const RectOpeningOutline& o = w.Facing ? r.VsOutline : r.TsOutline;
        OutlineView v;
        for (size_t j = 1; j <= 6; ++j)
            v.P[j] = {o.X[j] - w.OffsetX, o.Y[j] - w.OffsetY};
        v.Flags = o.Flags;
        list.push_back(v);
    }
    return list;
}

void SortAlongSide(std::vector<Take>& takes)
{
    std::stable_sort(takes.begin(), takes.end(), [](const Take& a, const Take& b) { return a.EntryAt < b.EntryAt; });
}

void Build(const DesignState& s, const WalkLayer& w, OutlinePolygon& poly, std::array<float, 4>* sums)
{
    poly = OutlinePolygon{};
    if (sums != nullptr)
        sums->fill(0);
    OutlineWriter out(poly, sums);
    const auto& counts = s.EdgeOpeningCounts;
    const std::vector<OutlineView> openings = OpeningsInLayer(s, w);

    out.Append({0, 0});

    // Left side, upwards along x = 0.
    out.SetSide(Side::Left);
    if (counts[size_t(w.Left)] == 0) {
        out.Append({0, w.TopLeft});
    } else {
        std::vector<Take> takes;
        for (const OutlineView& v : openings) {
            if (v.OnEdge(1) && v.P[1].X <= 0 && v.P[1].Y < w.TopLeft)
                takes.push_back({{0, v.P[1].Y}, {0, v.P[2].Y}, v.P[1].Y, v.P[2].Y, false});
        }
        SortAlongSide(takes);
        float last = 0;
        for (const Take& t : takes) {
            if (t.ExitAt <= last)
                continue;
            if (t.EntryAt > last)
                out.Append(t.Entry);
            out.Lift(t.Exit);
            last = t.ExitAt;
        }
        if (last < w.TopLeft)
            out.Append({0, w.TopLeft});
    }

    // Top, from left to right.
    out.SetSide(Side::Top);
    const Point topRight{w.Width, w.TopRight};
    if (counts[size_t(w.TopL)] == 0 && counts[size_t(w.TopR)] == 0) {
        if (w.Ridge)
            out.Append(w.RidgePoint);
        out.Append(topRight);
    } else {
        const float E = w.Ridge ? w.RidgePoint.X : w.Width;
        std::vector<Take> takes;
        for (const OutlineView& v : openings) {
            if (!v.OnEdge(3) && v.P[2].X == v.P[3].X)
                continue;
            const Point exitDefault = v.OnEdge(3) ? v.P[4] : v.P[3];
            if (w.Ridge && v.P[1].X >= E && counts[size_t(w.TopR)] != 0) {
                Take t;
                t.RightPart = true;
                if (w.RidgeAboveTopRight) {
                    t.Entry = v.P[3];
                    t.Exit = v.P[4];
                } else {
                    const float x = v.P[1].X;
                    t.Entry = {x, (x - w.RidgePoint.X) * (-w.RightRoofSlope) + w.RidgePoint.Y};
                    t.Exit = exitDefault;
                }
                t.EntryAt = t.Entry.X;
                t.ExitAt = t.Exit.X;
                takes.push_back(t);
            } else if (v.P[1].X <= E && counts[size_t(w.TopL)] != 0) {
                const float x = v.OnEdge(2) ? v.P[1].X : v.P[3].X;
                Take t;
                t.Entry = {x, x * w.LeftRoofSlope + w.TopLeft};
                t.Exit = exitDefault;
                t.EntryAt = t.Entry.X;
                t.ExitAt = t.Exit.X;
                takes.push_back(t);
            }
        }
        SortAlongSide(takes);
        float last = 0;
        bool rightUsed = false;
        for (const Take& t : takes) {
            if (t.ExitAt <= last)
                continue;
            if (t.RightPart) {
                if (w.Ridge && last < w.RidgePoint.X)
                    out.Append(w.RidgePoint);
                rightUsed = true;
            }
            if (t.EntryAt > last)
                out.Append(t.Entry);
            out.Lift(t.Exit);
            last = t.ExitAt;
        }
        if (w.Ridge && !rightUsed && last < w.RidgePoint.X)
            out.Append(w.RidgePoint);
        if (last < w.Width)
            out.Append(topRight);
    }

    // Right side: drawn downwards when no opening cuts it, else walked
    // upwards from the bottom-right corner.
    out.SetSide(Side::Right);
    if (counts[size_t(w.Right)] == 0) {
        out.Append(w.BottomRight);
    } else {
        out.Lift(w.BottomRight);
        std::vector<Take> takes;
        for (const OutlineView& v : openings) {
            if (v.OnEdge(4) && v.P[5].X >= w.Width && v.P[5].Y <= w.TopRight)
                takes.push_back({{w.Width, v.P[5].Y}, {w.Width, v.P[4].Y}, v.P[5].Y, v.P[4].Y, false});
        }
        SortAlongSide(takes);
        float last = w.BottomRight.Y;
        bool first = true;
        for (const Take& t : takes) {
            if (t.ExitAt <= last)
                continue;
            if (t.EntryAt > last) {
                if (first)
                    out.Append(w.BottomRight);
                out.Append(t.Entry);
            }
            out.Lift(t.Exit);
            last = t.ExitAt;
            first = false;
        }
        if (last < w.TopRight)
            out.Append(topRight);
    }
    out.Lift(w.BottomRight);

    // Bottom: drawn from right to left when no opening cuts it, else walked
    // from the lower-left corner to the right.
    out.SetSide(Side::Bottom);
    if (counts[size_t(w.Bottom)] == 0) {
        out.Append({0, 0});
    } else {
        out.Lift({0, 0});
        std::vector<Take> takes;
        for (const OutlineView& v : openings) {
            if (!v.OnEdge(5) && v.P[1].X == v.P[6].X)
                continue;
            Take t;
            t.Entry = v.OnEdge(6) ? v.P[1] : v.P[6];
            t.Exit = w.BottomFalls ? v.P[6] : v.P[5];
            t.EntryAt = t.Entry.X;
            t.ExitAt = t.Exit.X;
            takes.push_back(t);
        }
        SortAlongSide(takes);
        float last = 0;
        for (const Take& t : takes) {
            if (t.ExitAt <= last)
                continue;
            if (t.EntryAt > last)
                out.Append(t.Entry);
            out.Lift(t.Exit);
            last = t.ExitAt;
        }
        if (last < w.Width)
            out.Append(w.BottomRight);
    }
}

}  // namespace

void BuildFacingOutline(DesignState& s)
{
    WalkLayer w;
    w.Facing = true;
    w.Width = s.TotalLength;
    const float B = s.VsOffsetBottomLeft;
    const FacingKeyHeights keys = GetFacingKeyHeights(s);
    w.TopLeft = B + keys.Left;
    w.TopRight = B + keys.Right;
    w.Ridge = s.RidgeInVs == 1.0f;
    w.RidgePoint = {s.VsRidgeX, w.TopLeft + s.VsRidgeHeight};
    w.LeftRoofSlope = s.EdgeSlopes[0];
    w.RightRoofSlope = s.EdgeSlopes[2];
    w.RidgeAboveTopRight = keys.Ridge > keys.Right;
    w.BottomRight = {s.TotalLength, s.TotalLength * s.EdgeSlopes[1]};
    w.BottomFalls = s.VsOffsetBottomLeft < s.VsOffsetBottomRight;
    w.Left = 5;
    w.TopL = 6;
    w.TopR = 7;
    w.Right = 8;
    w.Bottom = 9;
    Build(s, w, s.LayerOutlines.Vs, &s.EdgeLengthSums);
}

void BuildBearingOutline(DesignState& s)
{
    WalkLayer w;
    w.Facing = false;
    w.OffsetX = s.VsOffsetLeft;
    w.OffsetY = s.VsOffsetBottomLeft;
    w.Width = s.PanelLength;
    w.TopLeft = s.HeightLeft;
    w.TopRight = s.HeightRight;
    w.Ridge = s.RidgeInTs == 1.0f;
    w.RidgePoint = {s.RidgeX, s.HeightLeft + s.RidgeHeight};
    w.LeftRoofSlope = s.EdgeSlopes[4];
    w.RightRoofSlope = s.EdgeSlopes[6];
    const float apex = w.Ridge ? s.HeightLeft + s.RidgeHeight : s.HeightLeft + (s.HeightRight - s.HeightLeft) / 2;
    w.RidgeAboveTopRight = apex > s.HeightRight;
    w.BottomRight = {s.PanelLength, 0};
    // The load-bearing bottom is flat: a cut always ends on point 5.
    w.BottomFalls = false;
    w.Left = 0;
    w.TopL = 1;
    w.TopR = 2;
    w.Right = 3;
    w.Bottom = 4;
    Build(s, w, s.LayerOutlines.Ts, nullptr);
}
