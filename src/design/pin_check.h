#pragma once

#include "model/design_tables.h"

struct DesignState;

// The pin check: per pin the restraint force of a temperature difference
// across the facing layer and the wind on the pin's share of the panel,
// combined to design forces; the governing pins; the smallest pin diameter
// with the capacity steps and the insulation strip that make the pins
// admissible; a second pin where one is over-utilised; and the forces the
// anchor designs take from the grid position nearest to each anchor.
//
// Runs after the pin layout and the coefficient tables. Leaves
// DesignErrorCount 1 when no diameter is admissible (or the concrete class
// is unknown, so no temperature force can be computed), else 0.
void CheckPinGrid(DesignState& state, const DesignTables& tables);

// The anchor whose search box (PinSearchRange as half sizes, edges
// included) holds the point, as the picture number of its slot: 2 slot 1,
// 3 slot 2, 4 slot 3, 6 slot 4; 0 for none. A later slot wins.
int AnchorZoneAt(const DesignState& state, float x, float y);

// The slot picture (2, 3, 4, 6) of the anchor to which the grid position
// at (x, y) is the nearest of all grid positions; 0 for none. A later slot
// wins.
int NearestAnchorPicture(const DesignState& state, float x, float y);

// The diameter search alone (run by CheckPinGrid after the forces): the
// smallest diameter from PinDiameterMin whose capacity steps carry the
// governing forces and whose admissible spacing (with an insulation strip
// of up to 6 cm) reaches PinMaxDistance; then the pin length, and a second
// pin where a pin is over-utilised.
void VerifyPinDiameters(DesignState& state, const DesignTables& tables);
