#pragma once

#include "drawing/drawing_plan.h"
#include "view/panel_canvas.h"

#include <QFont>

class QPainter;
struct DesignState;

// The measured dimension chains of the panel view: the overall chains of
// the panel and the spacings of the first pin row and column.

// Pen and text colour (0xBBGGRR) and font are the caller's; tick length and
// marker radius come from the view state (DimTickLength, MarkerRadius).
struct DimensionStyle {
    int Colour = 0;
    QFont Font;
    int TickLength = 5;    // how far the line runs past both end points, px
    int MarkerRadius = 2;  // circle round each end point, px
};

// One horizontal segment from x1 to x2 at y (pixels). Side 1 has the long
// tick arm upwards (chain below the panel), side 0 downwards.
void DrawHorizontalDimensionLine(QPainter& painter, const DimensionStyle& style, int side, float x2, float y, float x1);
// One vertical segment from y1 (upper end) to y2 (lower end) at x. Side 1
// has the long tick arm to the right (chain left of the panel), side 0 to
// the left.
void DrawVerticalDimensionLine(QPainter& painter, const DimensionStyle& style, int side, float y1, float y2, float x);

// A text fits between the ends of its segment when its width plus the
// slack is less than the segment's length in pixels.
bool DimensionTextFits(int textWidth, float segmentLengthPx, int slack);

// The font of a chain text that does not fit its segment at the chain's
// size: three quarters of its height.
QFont SmallerDimensionFont(const QFont& font);

// Overall length below the drawing, heights left and right, the steps of
// the top and bottom edges and the ridge position.
void DrawPanelDimensionChains(QPainter& painter, const DesignState& state, const OutlineChainPlan& plan,
                              const PanelTransform& transform, const DimensionStyle& style);
// Spacings of the first pin row (below the drawing) and of the first pin
// column (left of it); nothing for an empty grid.
void DrawPinGridDimensions(QPainter& painter, const DesignState& state, const PinGridChainPlan& plan,
                           const PanelTransform& transform, const DimensionStyle& style);
