#pragma once

#include "design/pin_layout.h"

struct DesignState;

// The pin layout of the current imported element (CadImportState[1]): the
// counting rules of the hand-entered panel over the box of the element's
// intersection contour (where both layers overlap), then the grid fitted to
// that contour and kept out of its openings with point-in-polygon tests and
// segment crossings. Grid positions are relative to the element's least x
// and y. No single pins. An element without an intersection contour gets
// an empty grid.
PinLayoutOutcome LayOutImportedPins(DesignState& state);

// Marks the outer pins of the current imported element's grid again, as
// the layout does.
void MarkImportedEdgePins(DesignState& state);
