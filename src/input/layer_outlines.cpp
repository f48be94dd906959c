#include "input/layer_outlines.h"

#include "geometry/point.h"
#include "input/opening_records.h"
#include "input/sketch_geometry.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

using Point = Point2F;

// One layer as the walk sees it, in the outline's own frame.
struct WalkLayer {
    float Width = 0;     // right side x
    float TopLeft = 0;   // y of the top-left corner
    float TopRight = 0;  // y of the top-right corner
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
    OutlineWriter(OutlinePolygon& polygon, std::array<float, 4>* sums) : polygon_(polygon), sums_(sums) {}

    void SetSide(Side side) { side_ = side; }

    // Draws to the point and adds the piece to the side's sum.
    void Append(Point q)
    {
        if (!Add(q, 0.0f))
            return;
        if (sums_ == nullptr || polygon_.Count < 2)
            return;
        const float px = polygon_.X[size_t(polygon_.Count - 1)], py = polygon_.Y[size_t(polygon_.Count - 1)];
        switch (side_) {
        case Side::Bottom: (*sums_)[0] += std::hypot(q.x - px, q.y - py); break;
        case Side::Top: (*sums_)[1] += std::hypot(q.x - px, q.y - py); break;
        case Side::Left: (*sums_)[2] += std::fabs(q.y - py); break;
        case Side::Right: (*sums_)[3] += std::fabs(q.y - py); break;
        case Side::None: break;
        }
    }

    void Lift(Point q) { Add(q, -1.0f); }

private:
    // An outline holds 61 points; a point beyond is refused.
    bool Add(Point q, float pen)
    {
        if (polygon_.Count >= kMaxOutlinePoints)
            return false;
        const size_t k = size_t(++polygon_.Count);
        polygon_.X[k] = q.x;
        polygon_.Y[k] = q.y;
        polygon_.PenFlag[k] = pen;
        return true;
    }

    OutlinePolygon& polygon_;
    std::array<float, 4>* sums_;
    Side side_ = Side::None;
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

std::vector<OutlineView> OpeningsInLayer(const OpeningInput& in, const OpeningGeometry& g, const WalkLayer& w)
{
    std::vector<OutlineView> list;
    for (int i = 1; i <= UsedRectOpenings(in); ++i) {
        const RectOpeningCut& r = g.RectOpeningCuts[size_t(i)];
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

// Walks a side from `start` along the takes in order: the outline goes to
// a take's entry unless an earlier take already passed it, and leaves the
// side at the take's exit. `beforeTake` sees each take walked, and how far
// the walk has come, before the outline goes to it (the top passes its
// ridge there, the right side its bottom corner). Returns how far along
// the side the last exit lies.
float WalkTakes(OutlineWriter& out, std::vector<Take>& takes, float start = 0,
                const std::function<void(const Take&, float last)>& beforeTake = {})
{
    SortAlongSide(takes);
    float last = start;
    for (const Take& t : takes) {
        if (t.ExitAt <= last)
            continue;
        if (beforeTake)
            beforeTake(t, last);
        if (t.EntryAt > last)
            out.Append(t.Entry);
        out.Lift(t.Exit);
        last = t.ExitAt;
    }
    return last;
}

void Build(const OpeningInput& in, const OpeningGeometry& g, const WalkLayer& w, OutlinePolygon& poly,
           std::array<float, 4>* sums)
{
    poly = OutlinePolygon{};
    if (sums != nullptr)
        sums->fill(0);
    OutlineWriter out(poly, sums);
    const auto& counts = g.EdgeOpeningCounts;
    const std::vector<OutlineView> openings = OpeningsInLayer(in, g, w);

    out.Append({0, 0});

    // Left side, upwards along x = 0.
    out.SetSide(Side::Left);
    if (counts[size_t(w.Left)] == 0) {
        out.Append({0, w.TopLeft});
    } else {
        std::vector<Take> takes;
        for (const OutlineView& v : openings) {
            if (v.OnEdge(1) && v.P[1].x <= 0 && v.P[1].y < w.TopLeft)
                takes.push_back({{0, v.P[1].y}, {0, v.P[2].y}, v.P[1].y, v.P[2].y, false});
        }
        if (WalkTakes(out, takes) < w.TopLeft)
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
        const float E = w.Ridge ? w.RidgePoint.x : w.Width;
        std::vector<Take> takes;
        for (const OutlineView& v : openings) {
            if (!v.OnEdge(3) && v.P[2].x == v.P[3].x)
                continue;
            const Point exitDefault = v.OnEdge(3) ? v.P[4] : v.P[3];
            if (w.Ridge && v.P[1].x >= E && counts[size_t(w.TopR)] != 0) {
                Take t;
                t.RightPart = true;
                if (w.RidgeAboveTopRight) {
                    t.Entry = v.P[3];
                    t.Exit = v.P[4];
                } else {
                    const float x = v.P[1].x;
                    t.Entry = {x, (x - w.RidgePoint.x) * (-w.RightRoofSlope) + w.RidgePoint.y};
                    t.Exit = exitDefault;
                }
                t.EntryAt = t.Entry.x;
                t.ExitAt = t.Exit.x;
                takes.push_back(t);
            } else if (v.P[1].x <= E && counts[size_t(w.TopL)] != 0) {
                const float x = v.OnEdge(2) ? v.P[1].x : v.P[3].x;
                Take t;
                t.Entry = {x, x * w.LeftRoofSlope + w.TopLeft};
                t.Exit = exitDefault;
                t.EntryAt = t.Entry.x;
                t.ExitAt = t.Exit.x;
                takes.push_back(t);
            }
        }
        bool rightUsed = false;
        const float last = WalkTakes(out, takes, 0, [&](const Take& t, float walked) {
            if (!t.RightPart)
                return;
            if (w.Ridge && walked < w.RidgePoint.x)
                out.Append(w.RidgePoint);
            rightUsed = true;
        });
        if (w.Ridge && !rightUsed && last < w.RidgePoint.x)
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
            if (v.OnEdge(4) && v.P[5].x >= w.Width && v.P[5].y <= w.TopRight)
                takes.push_back({{w.Width, v.P[5].y}, {w.Width, v.P[4].y}, v.P[5].y, v.P[4].y, false});
        }
        bool first = true;
        const float last = WalkTakes(out, takes, w.BottomRight.y, [&](const Take& t, float walked) {
            // The side was lifted to its bottom corner: the first piece
            // drawn starts there.
            if (first && t.EntryAt > walked)
                out.Append(w.BottomRight);
            first = false;
        });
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
            if (!v.OnEdge(5) && v.P[1].x == v.P[6].x)
                continue;
            Take t;
            t.Entry = v.OnEdge(6) ? v.P[1] : v.P[6];
            t.Exit = w.BottomFalls ? v.P[6] : v.P[5];
            t.EntryAt = t.Entry.x;
            t.ExitAt = t.Exit.x;
            takes.push_back(t);
        }
        if (WalkTakes(out, takes) < w.Width)
            out.Append(w.BottomRight);
    }
}

}  // namespace

void BuildFacingOutline(const PanelInput& s, const OpeningInput& openings, const SketchGeometry& sketch,
                        OpeningGeometry& g)
{
    WalkLayer w;
    w.Facing = true;
    w.Width = sketch.TotalLength;
    const float B = s.VsOffsetBottomLeft;
    const FacingKeyHeights keys = GetFacingKeyHeights(sketch);
    w.TopLeft = B + keys.Left;
    w.TopRight = B + keys.Right;
    w.Ridge = s.RidgeInVs == 1.0f;
    w.RidgePoint = {s.VsRidgeX, w.TopLeft + s.VsRidgeHeight};
    w.LeftRoofSlope = sketch.EdgeSlopes[0];
    w.RightRoofSlope = sketch.EdgeSlopes[2];
    w.RidgeAboveTopRight = keys.Ridge > keys.Right;
    w.BottomRight = {sketch.TotalLength, sketch.TotalLength * sketch.EdgeSlopes[1]};
    w.BottomFalls = s.VsOffsetBottomLeft < s.VsOffsetBottomRight;
    w.Left = 5;
    w.TopL = 6;
    w.TopR = 7;
    w.Right = 8;
    w.Bottom = 9;
    Build(openings, g, w, g.LayerOutlines.Vs, &g.EdgeLengthSums);
}

void BuildBearingOutline(const PanelInput& s, const OpeningInput& openings, const SketchGeometry& sketch,
                         OpeningGeometry& g)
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
    w.LeftRoofSlope = sketch.EdgeSlopes[4];
    w.RightRoofSlope = sketch.EdgeSlopes[6];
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
    Build(openings, g, w, g.LayerOutlines.Ts, nullptr);
}
