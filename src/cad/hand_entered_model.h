#pragma once

struct DesignState;

// Stores the hand-entered panel as part 0 of the import model, so that the
// 3D view, the report and the CAD exchange treat it like an imported
// element: the facing contour, the part thickness, the facing-layer
// opening contours (as the last clipping left them) and the extents.
// Without openings the opening list is emptied.
void StoreHandEnteredPanel(DesignState& state);
