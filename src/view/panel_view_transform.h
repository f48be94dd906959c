#pragma once

#include "view/panel_canvas.h"

struct DerivedData;
struct PositionInput;
struct ViewState;

// Scale and origins of the panel view for the drawing area as it is: the
// panel fills the area between the margins, both axes share one scale
// when the width limits it, and a panel limited by its height is
// stretched in x by 1.2 as far as the width allows.
struct PanelViewLayout {
    PanelTransform Transform;
    int DlxSymbolPixels = 0;  // width of the pin-anchor symbol
};

// A panel without width or height (or a drawing area without room) draws
// at 1 px/cm in that direction rather than dividing by zero.
PanelViewLayout ComputePanelViewTransform(const PositionInput& input, const DerivedData& derived,
                                          const ViewState& view);
