#pragma once

#include "geometry/point.h"

struct DesignState;

// The distance classes of the pins from the reference anchor. The classes
// feed back into the design (the pin design reads a pin's class as its
// stiffness reduction) and into the results the CAD program takes; the
// panel view draws them as marks.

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
// PinLabelValues and PinDrawFlags. Classifying twice gives the same.
void ClassifyPins(DesignState& state);
