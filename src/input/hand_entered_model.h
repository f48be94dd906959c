#pragma once

#include "model/derived_data.h"
#include "model/position_input.h"

// Stores the hand-entered panel as part 0 of the import model, so that the
// 3D view, the report and the CAD exchange treat it like an imported
// element: the facing contour, the part thickness, the facing-layer
// opening contours (as the last clipping left them) and the extents.
// Without openings the opening list is emptied. `currentPart` is the
// imported part the views work on (CadImportState[1]); its extent minimum
// is set to the origin.
void StoreHandEnteredPanel(const PositionInput& input, int currentPart, DerivedData& derived);
