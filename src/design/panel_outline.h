#pragma once

#include "design/design_fields.h"

struct DesignState;

// The outline of the facing layer that the design works on: where both
// layers overlap, as six corners with the slopes of the four edges between
// them, plus the five outline points as entered and the total height.
// Reads the key points and slopes of the last sketch update
// (sketch_geometry.h), so UpdateSketchGeometry must have run since the
// last input change. Imported panels get their corners elsewhere.
PanelOutline ComputePanelOutline(const DesignState& state);

// Writes the PanelOutline fields of the state.
void UpdatePanelOutline(DesignState& state);

// Corner heights keep at most four decimals: truncated toward zero at the
// fourth decimal (12.34567 -> 12.3456, -0.00005 -> 0).
float TruncateToFourDecimals(float y);
