#pragma once

#include "input/sketch_pens.h"
#include "model/opening_records.h"

#include <functional>

// The layer and opening outlines as the input sketch and the panel view
// both draw them, each through its own mapping of cm to pixels.
using PixelMap = std::function<QPoint(float, float)>;

// A layer outline: points whose pen flag is -1 are moved to, not drawn to.
void DrawLayerOutline(SketchCanvas& canvas, const OutlinePolygon& outline, const PixelMap& map);
// A rectangular opening clipped to one layer; segments on the layer's own
// edge are left to the layer outline.
void DrawClippedRectOutline(SketchCanvas& canvas, const RectOpeningOutline& outline, const PixelMap& map);
// The closed polygon standing for a round opening in one layer.
void DrawRoundOpeningPolygon(SketchCanvas& canvas, const RoundOpeningPolygon& polygon, const PixelMap& map);
