#pragma once

#include "model/derived_data.h"

// The top and bottom edges of the facing-layer outline the design works on
// (the overlap of both layers, PanelOutline), at abscissa x in the facing
// frame, measured along the outline's own edges from its corners: the top
// splits at the top corner (a ridge of either layer, or where the two tops
// cross), the bottom at the bottom-middle corner.
float OutlineTopAt(const PanelOutline& outline, float x);
float OutlineBottomAt(const PanelOutline& outline, float x);
