#pragma once

#include "design/pin_classes.h"
#include "geometry/point.h"
#include "view/panel_canvas.h"

class QPainter;
struct DesignState;

// The marks of the pins in the panel view. The view classifies the pins
// (design/pin_classes.h) before it draws; the drawing only reads what was
// stored.

// Draws the grid and single pins with a solid pen of width 1 in `colour`
// (0xBBGGRR): a diagonal per pin, two PinDrawSize apart for a doubled pin,
// one rectangle per class step round the pin (widened for a doubled pin),
// the force labels (ViewToggles[1]) and the extra labels (ViewToggles[2])
// of the grid pins in the painter's current font, kept on the facing layer
// (a label that would cross its right edge stands left of the pin, one
// below its bottom edge above the pin). The single pins get no labels: the
// pin check designs the grid positions only. Reads the classes that
// ClassifyPins stored.
void DrawPins(QPainter& painter, const DesignState& state, const PanelTransform& transform, int colour);

// Wipes the class rectangles of every pin in white with a pen of width 2,
// so that the marks of a moved anchor's old classes do not stay behind.
void EraseLinkedPinMarks(QPainter& painter, const DesignState& state, const PanelTransform& transform);
