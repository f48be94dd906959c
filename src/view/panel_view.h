#pragma once

#include "view/anchor_markers.h"
#include "view/panel_canvas.h"
#include "view/results_strip.h"

#include <QImage>
#include <QRect>

#include <array>
#include <optional>
#include <vector>

class QPainter;
struct DesignContext;
struct DesignState;
struct DesignTables;
struct ViewState;

// The result drawing of the current position: both layers to scale with
// their openings, the pins with their distance classes, the dimension
// chains and the result strip; the anchors are pictures of their own laid
// over it (anchor_markers.h).

// What a redraw settles before anything is painted, worked out from the
// state as it is: the transform for the drawing area, the width of the
// pin-anchor symbol, the pen of the anchor pictures, the centre of the
// auxiliary circles where they are on, and the anchor pictures to show with
// their drawing positions. The pins' classes and count are the design's
// (SettlePins, design/active_pins.h), settled by the run that made it.
struct PanelViewSetup {
    std::array<float, 8> Transform{};
    int DlxSymbolPixels = 0;
    int OverlayPenWidth = 3;
    std::optional<std::array<float, 2>> AuxCircleCentre;
    AnchorPlaces AnchorSlotXY{};
    std::vector<AnchorMarker> Markers;
};
// `notesBottom` is the lowest row of the strip's notes (0 for none), which
// the drawing stays clear of.
PanelViewSetup PreparePanelView(const DesignState& state, const DesignTables& tables, int notesBottom = 0);

// Keeps a setup in the view's own fields, where the painting below, the
// anchor pictures and the mouse read it until the next redraw.
void KeepPanelViewSetup(const PanelViewSetup& setup, ViewState& view);

// How the dimension chains show. Selecting an anchor for moving takes the
// chains of the panel, the pin grid and the anchors away until the move
// ends; then they come back, the anchor chains in black and the pin-grid
// chains in the facing layer's colour, until the next full redraw.
enum class PanelChains { Shown, Wiped, RedrawnAfterMove };

// Paints the drawing on a white picture of `size` with the setup the last
// redraw kept in the view's fields.
// `designed` (hand_edit_checks.h) tells the result strip what its figures
// belong to.
void PaintPanelView(QPainter& painter, const DesignState& state, const DesignContext& context, QSize size,
                    PanelChains chains = PanelChains::Shown, const DesignedLayout* designed = nullptr);
QImage RenderPanelView(const DesignState& state, const DesignContext& context, QSize size,
                       PanelChains chains = PanelChains::Shown, const DesignedLayout* designed = nullptr);

// The texts of the result strip as the drawing shows them.
ResultsStripTexts ShownResultsStripTexts(const DesignState& state, const DesignContext& context,
                                         const DesignedLayout* designed);
// The lowest row of the notes those texts write beneath the strip; 0 for none.
int ShownResultsStripNotesBottom(const DesignState& state, const DesignContext& context,
                                 const DesignedLayout* designed);

// The parts of the drawing, in the order PaintPanelView draws them.
void DrawCentroidCross(QPainter& painter, const DesignState& state, const PanelTransform& transform);
// What the centre-of-gravity cross and its two texts cover, pixels of the
// panel view.
QRect CentroidCrossArea(const DesignState& state, const PanelTransform& transform);
void DrawThicknessLabel(QPainter& painter, const DesignState& state, const PanelTransform& transform);
void DrawStrengthenings(QPainter& painter, const DesignState& state, const PanelTransform& transform);
void DrawFacingOutlineAndAxes(QPainter& painter, const DesignState& state, const PanelTransform& transform);
void DrawBearingOutline(QPainter& painter, const DesignState& state, const PanelTransform& transform);
void DrawOpenings(QPainter& painter, const DesignState& state, const PanelTransform& transform);
void DrawInfoTexts(QPainter& painter, const DesignState& state, const PanelTransform& transform);
