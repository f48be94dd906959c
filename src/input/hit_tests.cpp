/*
 * Finds the opening under a point of the sketch and tests whether a point lies in the shrunken
 * facing outline. Round and polygonal openings become point lists, in panel centimetres without a
 * mapping or in screen pixels with one, and both go through the same polygon test. Rectangles are
 * compared directly with two mapped corners. Round openings are read from their traced polygons,
 * so the clipping must have run before a test.
 */
#include "input/hit_tests.h"

#include "input/opening_records.h"

#include <vector>

namespace {

// A null mapping leaves the points in the panel frame. Coordinates are read from index 1; slot 0
// is skipped.
std::vector<Point2D> RoundPolygonPoints(const RoundOpeningPolygon& poly, const FrontViewMapping* mapping)
{
    std::vector<Point2D> points;
    points.reserve(kRoundPolygonPoints);
    for (size_t k = 1; k <= size_t(kRoundPolygonPoints); ++k)
        points.push_back(mapping != nullptr ? mapping->ToScreen(poly.X[k], poly.Y[k]) : Point2D{poly.X[k], poly.Y[k]});
    return points;
}

// Absolute vertices; none when the vertex count is not a valid one.
std::vector<Point2D> PolygonVertices(const PolygonOpening& o, const FrontViewMapping* mapping)
{
    std::vector<Point2D> points;
    if (!HasValidVertexCount(o))
        return points;
    for (size_t k = 1; k <= size_t(o.VertexCount); ++k) {
        // Vertices are stored relative to the opening's own point: X 100 with VertexX 20 gives 120
        // in the panel frame.
        const float x = o.X + o.VertexX[k];
        const float y = o.Y + o.VertexY[k];
        points.push_back(mapping != nullptr ? mapping->ToScreen(x, y) : Point2D{x, y});
    }
    return points;
}

}  // namespace

FrontViewMapping FrontViewMappingOf(const SketchLayout& layout)
{
    return {layout.SketchScale[0], layout.SketchScale[1], layout.SketchOrigins[2], layout.SketchOrigins[3]};
}

FrontViewMapping FrontViewMappingOf(const ScreenLayout& s)
{
    return {s.SketchScale[0], s.SketchScale[1], s.SketchOrigins[2], s.SketchOrigins[3]};
}

std::vector<Point2D> RoundOpeningOutline(const RoundOpeningCut& o)
{
    return RoundPolygonPoints(o.VsPolygon, nullptr);
}

std::vector<Point2D> PolygonOpeningOutline(const PolygonOpening& o)
{
    return PolygonVertices(o, nullptr);
}

bool IsPointInRoundOpening(const RoundOpeningCut& o, float x, float y)
{
    return IsPointInPolygon(RoundOpeningOutline(o), {x, y});
}

bool IsPointInPolygonOpening(const PolygonOpening& o, float x, float y)
{
    return IsPointInPolygon(PolygonOpeningOutline(o), {x, y});
}

int HitTestRectOpening(const OpeningInput& s, const FrontViewMapping& m, Point2F p)
{
    // The loop has no early exit, so where openings overlap a later match replaces an earlier one.
    int hit = 0;
    for (int i = 1; i <= UsedRectOpenings(s); ++i) {
        const RectOpening& o = s.RectOpenings[size_t(i)];
        const Point2D lowerLeft = m.ToScreen(o.X, o.Y);
        const Point2D upperRight = m.ToScreen(o.X + o.Length, o.Y + o.Height);
        // Screen y shrinks upwards, so the upper corner holds the smaller y. With OriginY 500,
        // ScaleY 2, Y 50 and Height 100 the accepted range is 200 to 400.
        if (lowerLeft.x <= p.x && p.x <= upperRight.x && upperRight.y <= p.y && p.y <= lowerLeft.y)
            hit = i;
    }
    return hit;
}

int HitTestRoundOpening(const OpeningInput& s, const OpeningGeometry& g, const FrontViewMapping& m, Point2F p)
{
    int hit = 0;
    for (int i = 1; i <= UsedRoundOpenings(s); ++i) {
        const std::vector<Point2D> points = RoundPolygonPoints(g.RoundOpeningCuts[size_t(i)].VsPolygon, &m);
        if (IsPointInPolygon(points, {p.x, p.y}))
            hit = i;
    }
    return hit;
}

int HitTestPolygonOpening(const OpeningInput& s, const FrontViewMapping& m, Point2F p)
{
    int hit = 0;
    for (int i = 1; i <= UsedPolygonOpenings(s); ++i) {
        const std::vector<Point2D> points = PolygonVertices(s.PolyOpenings[size_t(i)], &m);
        if (IsPointInPolygon(points, {p.x, p.y}))
            hit = i;
    }
    return hit;
}

PinArea::PinArea(const PanelCorners& c, float edgeX, float edgeY)
{
    // Shrunk by the edge distances less 0.5 cm, so that a pin at exactly
    // its edge distance lies well inside rather than on the line.
    const double sx = double(edgeX) - 0.5;
    const double sy = double(edgeY) - 0.5;
    // The points run clockwise from the top left. The two middle points move only vertically, so a
    // ridge keeps its x. An edge distance of 10 moves a side by 9.5.
    area_ = {{
        {c.X[1] + sx, c.Y[1] - sy},
        {c.X[2], c.Y[2] - sy},
        {c.X[3] - sx, c.Y[3] - sy},
        {c.X[4] - sx, c.Y[4] + sy},
        {c.X[5], c.Y[5] + sy},
        {c.X[0] + sx, c.Y[0] + sy},
    }};
}

bool IsPointInPinArea(const PanelCorners& c, float x, float y, float edgeX, float edgeY)
{
    return PinArea(c, edgeX, edgeY).Contains(x, y);
}
