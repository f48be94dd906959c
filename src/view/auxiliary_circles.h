#pragma once

#include "view/panel_canvas.h"

#include <array>

class QPainter;
struct DesignContext;
struct DesignState;

// The auxiliary circles of the panel view: round the reference anchor, the
// admissible anchor distances of the anchor system for the insulation
// class and the next three, so the user sees how far the other anchors and
// pins may lie and how that shrinks with thicker insulation.

// The four radii (cm): KRT from KrtFTable of the KRT type, BQ-WY from
// BqWyDistanceTable of the sheet class, DLX from the DlxEmaxTable of the
// concrete kind at the DLX diameter; each for the insulation class + i,
// capped at the system's largest insulation class and at the table. A
// type, sheet class or diameter outside its table gives 0.
std::array<float, 4> AuxiliaryCircleRadii(const DesignState& state, const DesignContext& context);

// Draws the four circles dash-dot in lime, blue, fuchsia and red round the
// reference anchor and returns that centre, for the caller to keep in
// View.AuxCircleCentre. With `wipePrevious` the circles at the centre kept
// there before are first drawn in white (with today's radii), which a
// picture redrawn on its own needs; a full redraw starts from white and
// passes false.
[[nodiscard]] std::array<float, 2> DrawAuxiliaryCircles(QPainter& painter, const DesignState& state,
                                                        const DesignContext& context, const PanelTransform& transform,
                                                        bool wipePrevious);

// The four circles round the centre kept in View.AuxCircleCentre, drawn
// without touching the state (a full redraw sets the centre first).
void DrawAuxiliaryCircleSet(QPainter& painter, const DesignState& state, const DesignContext& context,
                            const PanelTransform& transform);
