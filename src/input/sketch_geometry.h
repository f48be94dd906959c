#pragma once

#include "geometry/point.h"
#include "model/derived_data.h"
#include "model/position_input.h"
#include "model/view_state.h"

#include <array>

// Geometry derived from the panel input of a hand-entered panel: the key
// points of both layer outlines, the slopes of their sloping edges and the
// scales and pixel origins of the three sketch views. Every sketch redraw
// recomputes them in this order (key points, slopes, layout); openings,
// the panel outline, the pin layout and the hit tests read what the last
// redraw left in SketchGeometry and ScreenLayout.
//
// Two frames: the load-bearing frame has its origin at the bottom left
// corner of the load-bearing layer; the facing frame (openings, anchors,
// pins) at the bottom left corner of the facing layer. Lengths in cm.

struct SketchKeyPoints {
    // Load-bearing corners in its own frame, x/y pairs: (0, 0), top left,
    // ridge or top middle, top right, (PanelLength, 0).
    std::array<float, 10> SketchOutlineKeys{};
    float TotalLength = 0;
    // [0] top extent above the load-bearing bottom; [3..12] the facing
    // corners in the load-bearing frame in the same order as above.
    std::array<float, 13> TsOutlineKeys{};
};

SketchKeyPoints ComputeSketchKeyPoints(const PanelInput& panel);

struct EdgeSlopeSet {
    // [0] facing top left of the ridge (rise), [1] facing bottom (rise),
    // [2] facing top right of the ridge (fall), [3] = -[1],
    // [4] load-bearing top left (rise), [6] load-bearing top right (fall),
    // [5] and [7] 0.
    std::array<float, 8> EdgeSlopes{};
    // atan |slope| of [0], [2] and [1], radians.
    std::array<double, 3> EdgeSlopeAngles{};
};

// A slope whose divisor is 0 (zero length, ridge at a panel end) keeps its
// previous value.
EdgeSlopeSet ComputeEdgeSlopes(const PanelInput& panel, const SketchKeyPoints& keys,
                               const std::array<float, 8>& previous);

// Writes SketchOutlineKeys, TotalLength, TsOutlineKeys, EdgeSlopes and
// EdgeSlopeAngles.
void UpdateSketchGeometry(const PanelInput& panel, SketchGeometry& sketch);

// The facing-layer top heights, measured from the load-bearing bottom, as
// the last update left them: left end, right end, ridge (or middle).
struct FacingKeyHeights {
    float Left = 0;
    float Right = 0;
    float Ridge = 0;
};
FacingKeyHeights GetFacingKeyHeights(const SketchGeometry& sketch);

struct SketchLayout {
    // Pixels per cm: [0] x and [1] y of the front view, [2] section band,
    // [3] detail column across, [4] detail column down (= [1]).
    std::array<float, 5> SketchScale{};
    // [0]/[1] screen x/y of the load-bearing frame origin, [2]/[3] of the
    // facing frame origin; [4]/[5] bottom/top of the section band;
    // [6..13] the detail column.
    std::array<float, 14> SketchOrigins{};
    // Only [4..7] are set here; [0..3] belong to the imported-panel sketch.
    std::array<float, 8> SketchTransform{};
};

// Scales and origins for the drawing area given as drawArea (left, top,
// right, bottom, bottom of the front-view band, right of the front-view
// column), with the margins of `screen`. Reads TsOutlineKeys[0], so it runs
// after the key points. A zero extent or a zero wall thickness keeps that
// scale as `screen` has it.
SketchLayout ComputeSketchLayout(const PositionInput& input, const SketchGeometry& sketch, const ScreenLayout& screen,
                                 const std::array<int, 6>& drawArea);

// Writes SketchScale, SketchOrigins and SketchTransform[4..7] for
// screen.DrawArea (SketchTransform[0..3] are kept).
void UpdateSketchLayout(const PositionInput& input, const SketchGeometry& sketch, ScreenLayout& screen);

// Screen mapping of the front view (y grows downwards on screen).
Point2F FacingToScreen(const ScreenLayout& screen, float x, float y);
Point2F BearingToScreen(const ScreenLayout& screen, float x, float y);
// Pixel positions truncate toward zero.
Point2I ToPixel(Point2F p);
