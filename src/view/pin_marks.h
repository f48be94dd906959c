#pragma once

#include "geometry/point.h"
#include "view/panel_canvas.h"

class QPainter;
struct DesignState;

// The pins of the panel view: their distance classes from the reference
// anchor and their marks. The classes feed back into the design (the pin
// design reads a pin's class as its stiffness reduction), so the view
// classifies before it draws and the drawing only reads what was stored.

// The anchor the pins are measured from: the sleeve anchor in the
// arrangements with one, else x of WY2 and y of WY1.
Point2F PinReferencePoint(const DesignState& state);

// Classifies every grid and single pin by its distance d from the reference
// point against the admissible pin spacings (compression and tension rows of
// PinMaxSpacing, strip width InsulationStripWidth) and writes the class into
// StiffnessSteps; pins within the governing compression e_max get 0. The
// zone class is found by a walk over the spacing columns and carries over
// from one pin to the next when the walk finds none, as the drawing always
// did. Also writes PinMaxDistance (whole cm, active grid pins only),
// PinLabelValues and PinDrawFlags.
void ClassifyPins(DesignState& state);

// Draws the grid and single pins with a solid pen of width 1 in `colour`
// (0xBBGGRR): a diagonal per pin, two PinDrawSize apart for a doubled pin,
// one rectangle per class step round the pin (widened for a doubled pin),
// the force labels (ViewToggles[1]) and the extra labels (ViewToggles[2])
// of the grid pins in the painter's current font. Reads the classes that
// ClassifyPins stored.
void DrawPins(QPainter& painter, const DesignState& state, const PanelTransform& transform, int colour);

// Wipes the class rectangles of every pin in white with a pen of width 2,
// so that the marks of a moved anchor's old classes do not stay behind.
void EraseLinkedPinMarks(QPainter& painter, const DesignState& state, const PanelTransform& transform);
