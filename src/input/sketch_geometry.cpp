/*
 * Computes the sketch in two stages: key points, total length and edge slopes in the panel's own
 * units, then the scales and origins that map them to pixels. UpdateSketchGeometry has to run
 * before UpdateSketchLayout, because the layout takes the panel's top extent from
 * TsOutlineKeys[0]. Both stages also read their previous results, since a ratio with a zero
 * denominator keeps its old value. BearingToScreen and FacingToScreen apply the finished scales
 * and origins to single points, and ToPixel cuts the result to whole pixels.
 */
#include "input/sketch_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

// The switch is stored as a float; anything but zero, negative values included, counts as on.
bool HasTsRidge(const PanelInput& s)
{
    return s.RidgeInTs != 0.0f;
}

bool HasVsRidge(const PanelInput& s)
{
    return s.RidgeInVs != 0.0f;
}

// num / den, or `previous` when den is 0.
float GuardedRatio(float num, float den, float previous)
{
    return den != 0.0f ? num / den : previous;
}

}  // namespace

SketchKeyPoints ComputeSketchKeyPoints(const PanelInput& s)
{
    SketchKeyPoints k;

    // Without a ridge the middle point lies halfway along the straight top edge, so the outline
    // has five points either way. Length 600 with heights 300 and 320 gives (300, 310).
    float ridgeX = s.PanelLength / 2.0f;
    float ridgeY = s.HeightLeft + (s.HeightRight - s.HeightLeft) / 2.0f;
    if (HasTsRidge(s)) {
        ridgeX = s.RidgeX;
        ridgeY = s.HeightLeft + s.RidgeHeight;
    }
    k.SketchOutlineKeys = {0.0f,   0.0f,          0.0f,          s.HeightLeft,  ridgeX,
                           ridgeY, s.PanelLength, s.HeightRight, s.PanelLength, 0.0f};

    k.TotalLength = s.PanelLength + s.VsOffsetLeft + s.VsOffsetRight;

    // Facing coordinates share the bearing layer's bottom left corner as zero, and a positive
    // offset projects outward. Length 600 with offsets 10 left and 5 right gives a total of 615,
    // from x = -10 to x = 605.
    const float left = -s.VsOffsetLeft;
    const float right = left + k.TotalLength;
    const float topLeft = s.HeightLeft + s.VsOffsetTopLeft;
    const float topRight = s.HeightRight + s.VsOffsetTopRight;
    // r and h are measured from the facing layer's top left corner, not from the panel's zero
    // point.
    float r = k.TotalLength / 2.0f;
    float h = (topRight - topLeft) / 2.0f;
    if (HasVsRidge(s)) {
        r = s.VsRidgeX;
        h = s.VsRidgeHeight;
    }
    // From element 3 on these are x, y pairs: bottom left, top left, ridge, top right, bottom
    // right. Element 0 is set last, to the top extent.
    auto& t = k.TsOutlineKeys;
    t[3] = left;
    t[4] = -s.VsOffsetBottomLeft;
    t[5] = left;
    t[6] = topLeft;
    t[7] = left + r;
    t[8] = topLeft + h;
    t[9] = right;
    t[10] = topRight;
    t[11] = right;
    t[12] = -s.VsOffsetBottomRight;

    // Top extent of the whole panel; the facing ridge only counts when the
    // facing layer has one.
    float top = s.HeightLeft;
    if (s.VsOffsetTopLeft > 0)
        top = std::max(top, topLeft);
    top = std::max(top, topLeft + (HasVsRidge(s) ? s.VsRidgeHeight : 0.0f));
    top = std::max(top, topRight);
    top = std::max(top, ridgeY);
    top = std::max(top, s.HeightRight);
    t[0] = top;
    return k;
}

// Slopes 0 to 3 belong to the facing layer, 4 to 7 to the bearing layer. Each top edge has two
// slopes, both positive when rising towards the ridge, so without a ridge one is the negative of
// the other: heights 300 and 320 over a length of 500 give 0.04 and -0.04.
EdgeSlopeSet ComputeEdgeSlopes(const PanelInput& s, const SketchKeyPoints& k, const std::array<float, 8>& previous)
{
    EdgeSlopeSet out;
    auto& e = out.EdgeSlopes;
    e = previous;

    const float total = k.TotalLength;
    const float topLeft = k.TsOutlineKeys[6];
    const float ridgeTop = k.TsOutlineKeys[8];
    const float topRight = k.TsOutlineKeys[10];

    if (HasVsRidge(s)) {
        e[0] = GuardedRatio(s.VsRidgeHeight, s.VsRidgeX, e[0]);
        e[2] = GuardedRatio(ridgeTop - topRight, total - s.VsRidgeX, e[2]);
    } else {
        e[0] = GuardedRatio(topRight - topLeft, total, e[0]);
        e[2] = GuardedRatio(topLeft - topRight, total, e[2]);
    }
    // The bottom corners lie at minus their offsets, so this is the rise from left to right:
    // offsets 10 and 5 over 500 give 0.01.
    e[1] = GuardedRatio(s.VsOffsetBottomLeft - s.VsOffsetBottomRight, total, e[1]);
    e[3] = -e[1];

    if (HasTsRidge(s)) {
        e[4] = GuardedRatio(s.RidgeHeight, s.RidgeX, e[4]);
        e[6] = GuardedRatio(s.HeightLeft + s.RidgeHeight - s.HeightRight, s.PanelLength - s.RidgeX, e[6]);
    } else {
        e[4] = GuardedRatio(s.HeightRight - s.HeightLeft, s.PanelLength, e[4]);
        e[6] = GuardedRatio(s.HeightLeft - s.HeightRight, s.PanelLength, e[6]);
    }
    e[5] = 0.0f;
    e[7] = 0.0f;

    // The angles are in radians and without sign, and their order is slopes 0, 2, 1: both top
    // edges first, then the bottom.
    out.EdgeSlopeAngles = {std::atan(std::fabs(static_cast<double>(e[0]))),
                           std::atan(std::fabs(static_cast<double>(e[2]))),
                           std::atan(std::fabs(static_cast<double>(e[1])))};
    return out;
}

void UpdateSketchGeometry(const PanelInput& panel, SketchGeometry& sketch)
{
    const SketchKeyPoints keys = ComputeSketchKeyPoints(panel);
    sketch.SketchOutlineKeys = keys.SketchOutlineKeys;
    sketch.TotalLength = keys.TotalLength;
    sketch.TsOutlineKeys = keys.TsOutlineKeys;

    // The old slopes go in as the fallback, so they must not be overwritten before this call.
    const EdgeSlopeSet slopes = ComputeEdgeSlopes(panel, keys, sketch.EdgeSlopes);
    sketch.EdgeSlopes = slopes.EdgeSlopes;
    sketch.EdgeSlopeAngles = slopes.EdgeSlopeAngles;
}

FacingKeyHeights GetFacingKeyHeights(const SketchGeometry& sketch)
{
    return {sketch.TsOutlineKeys[6], sketch.TsOutlineKeys[10], sketch.TsOutlineKeys[8]};
}

// Starts from the screen's present values, so whatever is not recomputed or has a zero denominator
// is kept. Here d is the draw area, and pixel y grows downward.
SketchLayout ComputeSketchLayout(const PositionInput& s, const SketchGeometry& sketch, const ScreenLayout& screen,
                                 const std::array<int, 6>& d)
{
    SketchLayout out;
    auto& scale = out.SketchScale;
    auto& o = out.SketchOrigins;
    const auto& m = screen.SketchMargins;
    scale = screen.SketchScale;
    o = screen.SketchOrigins;
    out.SketchTransform = screen.SketchTransform;

    // Front view: true to scale or up to 20 % wider, never taller.
    const float extentX = s.PanelLength + std::max(s.VsOffsetLeft, 0.0f) + std::max(s.VsOffsetRight, 0.0f);
    const float width = static_cast<float>(d[5] - d[0] - m[0] - m[1]);
    const float below = std::max({0.0f, s.VsOffsetBottomLeft, s.VsOffsetBottomRight});
    const float above = sketch.TsOutlineKeys[0];
    const float height = static_cast<float>(d[4] - d[1] - m[2] - m[3]);
    scale[0] = GuardedRatio(width, extentX, scale[0]);
    scale[1] = GuardedRatio(height, below + above, scale[1]);
    // Both scales fit their own direction at first. With a width scale of 1.1 and a height scale
    // of 1.5, both become 1.1. With 1.6 and 1.0 the width is cut to 1.2; with 1.1 and 1.0 the try
    // of 1.2 would overrun the width, so it falls back to 1.1.
    if (scale[1] > scale[0]) {
        scale[1] = scale[0];
    } else {
        scale[0] = 1.2f * scale[1];
        if (extentX > 0 && extentX * scale[0] > width)
            scale[0] = width / extentX;
    }

    // Whichever layer reaches further left starts at the margin and the other is moved in. An
    // offset of 10 moves the bearing origin by 10 scaled units, one of -10 the facing origin.
    const float left = static_cast<float>(d[0] + m[0]);
    o[0] = left + std::max(s.VsOffsetLeft, 0.0f) * scale[0];
    o[1] = static_cast<float>(d[4] - m[2]) - below * scale[1];
    o[2] = left + std::max(-s.VsOffsetLeft, 0.0f) * scale[0];
    o[3] = o[1] + s.VsOffsetBottomLeft * scale[1];

    // The 3D view reads these as pixel constants plus unscaled lengths.
    out.SketchTransform[4] = left + std::max(s.VsOffsetLeft, 0.0f);
    out.SketchTransform[5] = left + std::max(-s.VsOffsetLeft, 0.0f);
    out.SketchTransform[6] = static_cast<float>(m[2]);
    out.SketchTransform[7] = static_cast<float>(m[2]) - s.VsOffsetBottomLeft;

    // Section band below the front view.
    const float wall = s.TsThickness + s.InsulationThickness + s.VsThickness;
    // The scale fits the whole wall thickness between the band's margins; origins 4 and 5 are the
    // wall's two faces.
    scale[2] = GuardedRatio(static_cast<float>(d[3] - d[4] - m[6] - m[7]), wall, scale[2]);
    o[4] = static_cast<float>(d[3] - m[6]);
    o[5] = o[4] - wall * scale[2];

    // Detail column right of the front view.
    scale[3] = GuardedRatio(static_cast<float>(d[2] - d[5] - m[8] - m[9]), wall, scale[3]);
    // Heights in the detail column use the front view's final vertical scale, so this has to
    // follow the adjustment above.
    scale[4] = scale[1];
    o[6] = static_cast<float>(d[2] - m[9]);
    o[7] = static_cast<float>(d[4] - m[10]);
    // Origins 7 and 9 are the bottom ends of the bearing and the facing layer, 11 and 10 their top
    // ends. The sign of the offset decides which is moved: with a bottom offset of 5 and a scale
    // of 2, origin 7 lies 10 pixels above origin 9; with -5 it is the reverse.
    if (s.VsOffsetBottomLeft > 0)
        o[7] -= s.VsOffsetBottomLeft * scale[4];
    o[11] = static_cast<float>(d[1] + m[11]);
    if (s.VsOffsetTopLeft > 0)
        o[11] += s.VsOffsetTopLeft * scale[4];
    const int mid = d[3] - (d[3] - d[1]) / 2;
    const bool anyOpening = s.RectOpeningCount + s.RoundOpeningCount + s.PolyOpeningCount > 0;
    const int gap = anyOpening ? 40 : 0;
    // With an opening the two middle origins lie 80 pixels apart; without one they coincide.
    o[12] = static_cast<float>(mid - 2 * gap);
    o[13] = static_cast<float>(mid);
    o[9] = static_cast<float>(d[4] - m[10]);
    if (s.VsOffsetBottomLeft < 0)
        o[9] -= -s.VsOffsetBottomLeft * scale[4];
    o[10] = static_cast<float>(d[1] + m[11]);
    if (s.VsOffsetTopLeft < 0)
        o[10] += -s.VsOffsetTopLeft * scale[4];
    o[8] = o[6] - wall * scale[3];
    return out;
}

// Needs DrawArea and SketchMargins to be set already. Only elements 4 to 7 of the transform are
// written back.
void UpdateSketchLayout(const PositionInput& input, const SketchGeometry& sketch, ScreenLayout& screen)
{
    const SketchLayout layout = ComputeSketchLayout(input, sketch, screen, screen.DrawArea);
    screen.SketchScale = layout.SketchScale;
    screen.SketchOrigins = layout.SketchOrigins;
    for (int i = 4; i <= 7; ++i)
        screen.SketchTransform[i] = layout.SketchTransform[i];
}

// Takes x and y from the facing layer's own bottom left corner. A point of TsOutlineKeys needs
// VsOffsetLeft added to x and VsOffsetBottomLeft to y first, or has to go through BearingToScreen.
Point2F FacingToScreen(const ScreenLayout& screen, float x, float y)
{
    return {x * screen.SketchScale[0] + screen.SketchOrigins[2], screen.SketchOrigins[3] - y * screen.SketchScale[1]};
}

Point2F BearingToScreen(const ScreenLayout& screen, float x, float y)
{
    return {x * screen.SketchScale[0] + screen.SketchOrigins[0], screen.SketchOrigins[1] - y * screen.SketchScale[1]};
}

// Truncation goes toward zero on both sides: 12.9 becomes 12 and -0.5 becomes 0, where rounding
// down would give -1.
Point2I ToPixel(Point2F p)
{
    return {static_cast<int>(std::trunc(p.x)), static_cast<int>(std::trunc(p.y))};
}
