#pragma once

#include "view/anchor_markers.h"
#include "view/panel_canvas.h"
#include "view/results_strip.h"

#include <QImage>

#include <vector>

class QPainter;
struct DesignContext;
struct DesignState;

// The result drawing of the current position: both layers to scale with
// their openings, the pins with their distance classes, the dimension
// chains and the result strip; the anchors are pictures of their own laid
// over it (anchor_markers.h).

// What a redraw settles before anything is painted, written into the
// state as the design and the outputs read it afterwards: the transform
// for the drawing area, the anchors' drawing positions, each pin's
// distance class, the extra pins of the anchor pictures and the count of
// active pins. Returns the anchor pictures to show.
std::vector<AnchorMarker> PreparePanelView(DesignState& state);

// How the dimension chains show. Selecting an anchor for moving takes the
// chains of the panel, the pin grid and the anchors away until the move
// ends; then they come back, the anchor chains in black and the pin-grid
// chains in the facing layer's colour, until the next full redraw.
enum class PanelChains { Shown, Wiped, RedrawnAfterMove };

// Paints the drawing on a white picture of `size` from what the last
// preparation left in the state.
// `designed` (hand_edit_checks.h) tells the result strip what its figures
// belong to.
void PaintPanelView(QPainter& painter, const DesignState& state, const DesignContext& context, QSize size,
                    PanelChains chains = PanelChains::Shown, const DesignedLayout* designed = nullptr);
QImage RenderPanelView(const DesignState& state, const DesignContext& context, QSize size,
                       PanelChains chains = PanelChains::Shown, const DesignedLayout* designed = nullptr);

// The texts of the result strip as the drawing shows them.
ResultsStripTexts ShownResultsStripTexts(const DesignState& state, const DesignContext& context,
                                         const DesignedLayout* designed);

// The parts of the drawing, in the order PaintPanelView draws them.
void DrawCentroidCross(QPainter& painter, const DesignState& state, const PanelTransform& transform);
void DrawThicknessLabel(QPainter& painter, const DesignState& state, const PanelTransform& transform);
void DrawStrengthenings(QPainter& painter, const DesignState& state, const PanelTransform& transform);
void DrawFacingOutlineAndAxes(QPainter& painter, const DesignState& state, const PanelTransform& transform);
void DrawBearingOutline(QPainter& painter, const DesignState& state, const PanelTransform& transform);
void DrawOpenings(QPainter& painter, const DesignState& state, const PanelTransform& transform);
void DrawInfoTexts(QPainter& painter, const DesignState& state, const PanelTransform& transform);
