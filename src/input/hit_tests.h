#pragma once

#include <array>
#include <vector>

#include "geometry/point.h"
#include "geometry/polygon.h"
#include "input/sketch_geometry.h"
#include "model/derived_data.h"
#include "model/position_input.h"

// Which opening lies under a point of the input sketch, and whether a point
// lies in the part of the facing layer that pins may occupy.

// The front-view mapping of the panel frame onto the sketch: screen x =
// x * SketchScale[0] + SketchOrigins[2], screen y = SketchOrigins[3] -
// y * SketchScale[1] (screen y grows downwards).
struct FrontViewMapping {
    float ScaleX = 0;
    float ScaleY = 0;
    float OriginX = 0;
    float OriginY = 0;

    // In float, as the sketch draws: a click on a drawn border pixel hits.
    Point2D ToScreen(float x, float y) const { return {x * ScaleX + OriginX, OriginY - y * ScaleY}; }
};

FrontViewMapping FrontViewMappingOf(const SketchLayout& layout);
// The mapping the last sketch redraw left.
FrontViewMapping FrontViewMappingOf(const ScreenLayout& screen);

// Point tests of one opening in the panel frame (cm); edges included.
// Round openings are tested on their facing-layer polygon as last traced
// (only the visible part of a circle cut at a facing edge); polygons with
// fewer than 3 or more than 20 vertices contain nothing. The outlines the
// two tests use come first, for callers that test many points.
std::vector<Point2D> RoundOpeningOutline(const RoundOpeningCut& opening);
std::vector<Point2D> PolygonOpeningOutline(const PolygonOpening& opening);
bool IsPointInRoundOpening(const RoundOpeningCut& opening, float x, float y);
bool IsPointInPolygonOpening(const PolygonOpening& opening, float x, float y);

// The opening of a kind under a point of the sketch (screen pixels, the
// openings mapped by `mapping`): the highest number among the openings that
// contain it, 0 when none does.
int HitTestRectOpening(const OpeningInput& openings, const FrontViewMapping& mapping, Point2F p);
int HitTestRoundOpening(const OpeningInput& openings, const OpeningGeometry& geometry, const FrontViewMapping& mapping,
                        Point2F p);
int HitTestPolygonOpening(const OpeningInput& openings, const FrontViewMapping& mapping, Point2F p);

// Whether a point (cm, panel frame) lies in the facing-layer outline the
// design works on (corners 0 bottom left, 1 top left, 2 top middle or
// ridge, 3 top right, 4 bottom right, 5 bottom middle) shrunk by the
// horizontal and vertical edge distances less 0.5 cm; on its border counts
// as inside.
bool IsPointInPinArea(const PanelCorners& corners, float x, float y, float edgeX, float edgeY);

// The same area built once, for a layout that tests every grid position.
class PinArea {
public:
    PinArea(const PanelCorners& corners, float edgeX, float edgeY);
    bool Contains(float x, float y) const { return IsPointInPolygon(area_, {x, y}); }

private:
    std::array<Point2D, 6> area_;
};
