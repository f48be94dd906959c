#pragma once

#include "view/panel_canvas.h"

struct DerivedData;
struct ImportModel;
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

// `clearTop` is the pixel row the drawing stays below (the notes beneath
// the result strip; 0 for none): the upper margin grows so that the panel,
// with what is drawn above its edge, starts kClearBelowNotes below it.
// A panel without width or height (or a drawing area without room) draws
// at 1 px/cm in that direction rather than dividing by zero.
constexpr int kClearBelowNotes = 20;
PanelViewLayout ComputePanelViewTransform(const PositionInput& input, const DerivedData& derived, const ViewState& view,
                                          int clearTop = 0);

// The element taken over from the CAD program: the scale comes from its
// extent with twice the upper margin left free above it. The load-bearing
// origin is the element's (its contours, lines and labels), the facing
// origin the current part's minimum corner (pins and anchors), and the
// pin-grid chains run up to the current part's height.
PanelViewLayout ComputeImportedPanelViewTransform(const ImportModel& model, int part, float dlxSymbolWidth,
                                                  const ViewState& view, int clearTop = 0);
