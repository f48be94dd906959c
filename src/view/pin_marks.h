#pragma once

#include "design/pin_classes.h"
#include "drawing/pin_mark_plan.h"
#include "view/panel_canvas.h"

#include <vector>

class QPainter;
struct DesignState;

// The marks of the pins in the panel view, as the drawing plan places them
// (drawing/drawing_plan.h); the classes are the design's.

// Draws the grid and single pins with a solid pen of width 1 in `colour`
// (0xBBGGRR): a diagonal per pin, two PinDrawSize apart for a doubled pin,
// one rectangle per class step round the pin (widened for a doubled pin),
// the force labels (ViewToggles[1]) and the extra labels (ViewToggles[2])
// of the grid pins in the painter's current font, kept on the facing layer
// (a label that would cross its right edge stands left of the pin, one
// below its bottom edge above the pin). The single pins get no labels: the
// pin check designs the grid positions only.
void DrawPins(QPainter& painter, const DesignState& state, const std::vector<PinMark>& marks,
              const PanelTransform& transform, int colour);

// Wipes the class rectangles of every pin in white with a pen of width 2,
// so that the marks of a moved anchor's old classes do not stay behind.
void EraseLinkedPinMarks(QPainter& painter, const DesignState& state, const std::vector<PinMark>& marks,
                         const PanelTransform& transform);
