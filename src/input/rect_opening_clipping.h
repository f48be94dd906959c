#pragma once

#include "model/derived_data.h"
#include "model/position_input.h"

// Cuts the six-point outlines of a rectangular opening back to the part
// that lies inside each layer, flags the segments that now run along the
// layer edge (-1) and counts the opening on that edge (EdgeCounts: 0 left,
// 1 and 2 top, 3 right, 4 bottom of the load-bearing layer; 5 to 9 the
// same for the facing layer). Each works on the outlines of `cut` as the
// previous steps left them; the panel's key points and slopes are those of
// the last sketch update.
void ClipOpeningAtLeftEdges(const PanelInput& panel, const SketchGeometry& sketch, const RectOpening& opening,
                            RectOpeningCut& cut, EdgeCounts& counts);
void ClipOpeningAtRightEdges(const PanelInput& panel, const SketchGeometry& sketch, const RectOpening& opening,
                             RectOpeningCut& cut, EdgeCounts& counts);
void ClipOpeningAtFacingTop(const PanelInput& panel, const SketchGeometry& sketch, const RectOpening& opening,
                            RectOpeningCut& cut, EdgeCounts& counts);
void ClipOpeningAtFacingBottom(const PanelInput& panel, const SketchGeometry& sketch, const RectOpening& opening,
                               RectOpeningCut& cut, EdgeCounts& counts);
void ClipOpeningAtBearingTop(const PanelInput& panel, const SketchGeometry& sketch, const RectOpening& opening,
                             RectOpeningCut& cut, EdgeCounts& counts);
void ClipOpeningAtBearingBottom(const PanelInput& panel, const SketchGeometry& sketch, const RectOpening& opening,
                                RectOpeningCut& cut, EdgeCounts& counts);

// Every facing segment flag that is not -1 takes the reveal width (whole
// part of BottomDetailF); the bottom segments 5 and 6 only when the bottom
// detail is on.
void ApplyFacingRevealFlags(const PanelInput& panel, RectOpeningCut& cut);

// The whole pass for one opening: flags cleared, layer membership, the
// cuts at every edge of the layers it lies in, the reveal flags.
void ClassifyAndClipRectOpening(const PanelInput& panel, const SketchGeometry& sketch, const RectOpening& opening,
                                RectOpeningCut& cut, EdgeCounts& counts);
