#pragma once

#include "model/derived_data.h"
#include "model/position_input.h"

// The point lists of the two layer outlines (LayerOutlines), broken where a
// rectangular opening cuts into a layer edge: the pen is lifted (-1.0) to
// the far end of each cut, whose clipped opening outline closes the gap.
// Read the clipped rectangles as the last clipping pass left them.
//
// Each side is walked in ascending order along it, whatever the order of
// the opening list; an opening whose cut lies within the cut already
// passed adds nothing.

// Facing layer, panel frame; also sets EdgeLengthSums.
void BuildFacingOutline(const PanelInput& panel, const OpeningInput& openings, const SketchGeometry& sketch,
                        OpeningGeometry& geometry);
// Load-bearing layer in its own frame (lower-left corner at 0, 0).
void BuildBearingOutline(const PanelInput& panel, const OpeningInput& openings, const SketchGeometry& sketch,
                         OpeningGeometry& geometry);
