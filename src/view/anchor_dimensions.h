#pragma once

#include "drawing/drawing_plan.h"
#include "view/panel_dimensions.h"

#include <QFont>
#include <QLine>
#include <QPoint>
#include <QString>

#include <vector>

class QPainter;
struct DesignState;

// The dimension chains that locate the anchors on the panel view: slots 1
// and 2 on the outer chain below the panel, slot 3, slot 4 or the added
// anchor on the inner one, and the height of each anchor on vertical
// chains beside the panel. Double points (two sandwich anchors at
// KrtSpacing, a pair of flat anchors at AnchorPairSpacing) show both
// anchors and their spacing. Which anchors stand on which chain is the
// drawing plan's (drawing/drawing_plan.h); this lays them out in pixels
// with the transform of the last redraw.

// A text of a chain: its top left corner as the canvas takes it, turned by
// 90 degrees (running upwards from the corner) or not.
struct ChainText {
    QPoint At;
    QString Text;
    int Angle = 0;
    bool Smaller = false;  // in the smaller font: it does not fit its segment
};

// What the chains draw, in canvas pixels: lines (dimension lines, ticks
// and extension strokes), the centres of the end markers and the texts.
struct AnchorChainDrawing {
    std::vector<QLine> Lines;
    std::vector<QPoint> Markers;
    std::vector<ChainText> Texts;
};

// Lays the chains out; text fits are measured with `font`, the font they
// are drawn with. Tick length and marker radius come from `style`.
AnchorChainDrawing LayOutAnchorDimensionChains(const DesignState& state, const AnchorChainPlan& plan,
                                               const PanelTransform& transform, const DimensionStyle& style);

// Draws them with a pen of width 1 in the style's colour: the lines, then
// the markers filled white, then the texts in the style's font.
void DrawAnchorDimensionChains(QPainter& painter, const DesignState& state, const AnchorChainPlan& plan,
                               const PanelTransform& transform, const DimensionStyle& style);
