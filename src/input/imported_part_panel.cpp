/*
 * Rewrites a hand-entered panel input so that it describes one part of an import model. The part's
 * box gives lengths and heights, its contour is then checked for a sloped top or a plain
 * rectangle, and its openings are sorted into rectangles and polygons. Contours first pass through
 * one clean-up that shifts them into the part's frame and drops repeated points, and the shape
 * checks rely on that. What the panel input cannot express is reported in the returned outcome.
 */
#include "input/imported_part_panel.h"

#include "geometry/polygon.h"
#include "model/position_input.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Corners closer than this (cm) are one corner.
constexpr float kSamePoint = 0.01f;

bool Same(float a, float b)
{
    return std::fabs(a - b) <= kSamePoint;
}

// The outline's corners in the part's frame, without repeated points and
// without a closing copy of the first one.
std::vector<Point2F> Corners(const std::vector<ImportContourPoint>& outline, float dx, float dy)
{
    // Each point is compared with the last one kept, not with its direct predecessor, so a run of
    // tiny steps still yields a new corner once it has moved more than the tolerance.
    std::vector<Point2F> out;
    for (const ImportContourPoint& p : outline) {
        const Point2F q{p.X - dx, p.Y - dy};
        if (!out.empty() && Same(out.back().x, q.x) && Same(out.back().y, q.y))
            continue;
        out.push_back(q);
    }
    // A loop, because removing one closing copy can expose another; the size check keeps at least
    // one point.
    while (out.size() > 1 && Same(out.front().x, out.back().x) && Same(out.front().y, out.back().y))
        out.pop_back();
    return out;
}

struct Box {
    float MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
};

Box BoxOf(const std::vector<Point2F>& points)
{
    // Starts from the first point, so the list must not be empty; the callers check for at least
    // three corners first.
    Box b{points.front().x, points.front().y, points.front().x, points.front().y};
    for (const Point2F& p : points) {
        b.MinX = std::min(b.MinX, p.x);
        b.MinY = std::min(b.MinY, p.y);
        b.MaxX = std::max(b.MaxX, p.x);
        b.MaxY = std::max(b.MaxY, p.y);
    }
    return b;
}

// Four corners, each on a corner of the box.
bool IsUprightRectangle(const std::vector<Point2F>& points, const Box& b)
{
    if (points.size() != 4)
        return false;
    int seen = 0;
    for (const Point2F& p : points) {
        if ((!Same(p.x, b.MinX) && !Same(p.x, b.MaxX)) || (!Same(p.y, b.MinY) && !Same(p.y, b.MaxY)))
            return false;
        // One bit per box corner: bottom left 1, bottom right 2, top left 4, top right 8. Only
        // four different corners add up to 15; a corner met twice leaves a bit unset.
        seen |= (Same(p.x, b.MinX) ? 1 : 2) << (Same(p.y, b.MinY) ? 0 : 2);
    }
    return seen == (1 | 2 | 4 | 8);
}

// Four corners: two on the level bottom at both ends, one above each of
// them. The heights at the left and the right end.
bool SlopedTopHeights(const std::vector<Point2F>& points, const Box& b, float& left, float& right)
{
    // An upright rectangle passes here as well, with equal heights. The two outputs may already be
    // written when the result is false, so use them only on success.
    if (points.size() != 4)
        return false;
    int bottoms = 0;
    bool haveLeft = false, haveRight = false;
    for (const Point2F& p : points) {
        const bool atLeft = Same(p.x, b.MinX), atRight = Same(p.x, b.MaxX);
        if (!atLeft && !atRight)
            return false;
        if (Same(p.y, b.MinY)) {
            ++bottoms;
            continue;
        }
        (atLeft ? haveLeft : haveRight) = true;
        (atLeft ? left : right) = p.y - b.MinY;
    }
    return bottoms == 2 && haveLeft && haveRight;
}

bool ThroughBothLayers(const ImportModel& model, const Box& opening, float dx, float dy)
{
    // The box is in the part's frame but the load-bearing openings are in the model's, so the
    // offset is added back before the test.
    const Point2D centre{double(opening.MinX + opening.MaxX) / 2 + dx, double(opening.MinY + opening.MaxY) / 2 + dy};
    for (const ImportOpening& o : model.Bearing.Openings) {
        std::vector<Point2D> polygon;
        for (const ImportContourPoint& p : o.Points)
            polygon.push_back({double(p.X), double(p.Y)});
        if (IsPointInPolygon(polygon, centre))
            return true;
    }
    return false;
}

}  // namespace

ImportedPartPanel StoreImportedPartAsPanel(const ImportModel& model, int part, PositionInput& in)
{
    ImportedPartPanel outcome;
    // An index outside the model returns before anything is written, so the input stays as it was.
    if (part < 0 || part >= int(model.Parts.size()))
        return outcome;
    const ImportPart& p = model.Parts[size_t(part)];
    const float dx = p.MinX, dy = p.MinY;
    const float length = p.MaxX - p.MinX, height = p.MaxY - p.MinY;

    // Both layers the part's extent; nothing of the hand-entered panel's
    // shape stays.
    in.PanelLength = length;
    // The full box height is the starting value; a sloped top replaces it below. A box 300 high
    // with top corners at 280 and 300 ends with 280 on the left and 300 on the right.
    in.HeightLeft = height;
    in.HeightRight = height;
    in.RidgeHeight = in.RidgeX = in.RidgeInTs = 0;
    in.VsOffsetLeft = in.VsOffsetRight = 0;
    in.VsOffsetBottomLeft = in.VsOffsetBottomRight = 0;
    in.VsOffsetTopLeft = in.VsOffsetTopRight = 0;
    in.VsRidgeHeight = in.VsRidgeX = in.RidgeInVs = 0;
    in.CornerReturnLeft = in.CornerReturnRight = 0;
    in.BottomDetailOn = 0;
    const std::vector<Point2F> outline = Corners(p.Contour, dx, dy);
    if (outline.size() >= 3) {
        const Box b = BoxOf(outline);
        float left = 0, right = 0;
        if (SlopedTopHeights(outline, b, left, right)) {
            in.HeightLeft = left;
            in.HeightRight = right;
        } else if (!IsUprightRectangle(outline, b)) {
            outcome.ExactOutline = false;
        }
    }

    // Only the counts restart here; a slot is reset when an opening is put into it.
    in.RectOpeningCount = in.RoundOpeningCount = in.PolyOpeningCount = 0;
    for (const ImportOpening& o : p.Openings) {
        const std::vector<Point2F> corners = Corners(o.Points, dx, dy);
        if (corners.size() < 3)
            continue;
        const Box b = BoxOf(corners);
        const OpeningLayer layer = ThroughBothLayers(model, b, dx, dy) ? OpeningLayer::Both : OpeningLayer::FacingOnly;
        if (IsUprightRectangle(corners, b)) {
            if (in.RectOpeningCount >= kMaxOpeningsPerKind) {
                ++outcome.OpeningsLeftOut;
                continue;
            }
            // The increment comes first, so openings fill the slots from 1.
            RectOpening& r = in.RectOpenings[size_t(++in.RectOpeningCount)];
            r = RectOpening{};
            r.X = b.MinX;
            r.Y = b.MinY;
            r.Length = b.MaxX - b.MinX;
            r.Height = b.MaxY - b.MinY;
            r.Layer = layer;
            continue;
        }
        if (in.PolyOpeningCount >= kMaxOpeningsPerKind || int(corners.size()) > kMaxPolygonVertices) {
            ++outcome.OpeningsLeftOut;
            continue;
        }
        PolygonOpening& g = in.PolyOpenings[size_t(++in.PolyOpeningCount)];
        g = PolygonOpening{};
        g.X = corners.front().x;
        g.Y = corners.front().y;
        g.VertexCount = int(corners.size());
        for (size_t k = 0; k < corners.size(); ++k) {
            // Vertices are relative to the first corner, so slot 1 holds 0, 0. Corners at x 50 and
            // 80 give 0 and 30.
            g.VertexX[k + 1] = corners[k].x - g.X;
            g.VertexY[k + 1] = corners[k].y - g.Y;
        }
        g.Layer = layer;
    }

    // Shifts the stored point in place, so a second call on the same input would shift it again.
    in.ExtraLoad[1] -= dx;
    in.ExtraLoad[2] -= dy;
    return outcome;
}
