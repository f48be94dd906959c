#pragma once

#include "model/derived_data.h"
#include "model/position_input.h"

// The outline of the facing layer that the design works on: where both
// layers overlap, as six corners with the slopes of the four edges between
// them, plus the five outline points as entered and the total height.
// Reads the key points and slopes of the last sketch update
// (sketch_geometry.h), so UpdateSketchGeometry must have run since the
// last input change. The ridge point keeps its previous value when the top
// corner does not lie on the load-bearing top. Imported panels get their
// corners elsewhere.
PanelOutline ComputePanelOutline(const PanelInput& panel, const SketchGeometry& sketch, const PanelOutline& previous);

// Writes the panel outline of the derived data.
void UpdatePanelOutline(const PanelInput& panel, DerivedData& derived);

// Corner heights keep at most four decimals: truncated toward zero at the
// fourth decimal (12.34567 -> 12.3456, -0.00005 -> 0).
float TruncateToFourDecimals(float y);
