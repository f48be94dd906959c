/*
 * Turns stored outlines into pen moves and lines on a canvas, passing each point through the
 * caller's mapping. Points are counted from 1.
 */
#include "input/outline_drawing.h"

#include <algorithm>

void DrawLayerOutline(SketchCanvas& c, const OutlinePolygon& outline, const PixelMap& map)
{
    // Limits a count larger than the array can hold; an empty outline draws nothing.
    const int n = std::min(outline.Count, int(outline.X.size()) - 1);
    if (n < 1)
        return;
    c.MoveTo(map(outline.X[1], outline.Y[1]));
    for (int j = 2; j <= n; ++j) {
        const QPoint p = map(outline.X[size_t(j)], outline.Y[size_t(j)]);
        if (outline.PenFlag[size_t(j)] != -1.0f)
            c.LineTo(p);
        else
            c.MoveTo(p);
    }
}

void DrawClippedRectOutline(SketchCanvas& c, const RectOpeningOutline& outline, const PixelMap& map)
{
    c.MoveTo(map(outline.X[1], outline.Y[1]));
    for (size_t j = 2; j <= 6; ++j) {
        const QPoint p = map(outline.X[j], outline.Y[j]);
        // Flag j - 1 belongs to the segment arriving at point j. A skipped segment still moves the
        // pen, so the next one starts correctly.
        if (outline.Flags[j - 1] == kOnLayerEdge)
            c.MoveTo(p);
        else
            c.LineTo(p);
    }
    // Segment 6 closes the outline from point 6 to point 1.
    if (outline.Flags[6] != kOnLayerEdge)
        c.LineTo(map(outline.X[1], outline.Y[1]));
}

void DrawRoundOpeningPolygon(SketchCanvas& c, const RoundOpeningPolygon& polygon, const PixelMap& map)
{
    c.MoveTo(map(polygon.X[1], polygon.Y[1]));
    for (size_t j = 2; j <= size_t(kRoundPolygonPoints); ++j)
        c.LineTo(map(polygon.X[j], polygon.Y[j]));
    c.LineTo(map(polygon.X[1], polygon.Y[1]));
}
