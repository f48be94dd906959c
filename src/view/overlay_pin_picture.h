#pragma once

#include "view/panel_canvas.h"

#include <QRect>

class QPainter;
struct DesignState;

// The picture of one pin that lightweight concrete adds beside an anchor
// (placed by the design, design/overlay_pins.h): a small picture of its
// own over the panel, so it moves with its anchor. Its size is the anchor
// symbol size to scale, centred on the pin's position.
QRect PlaceOverlayPinPicture(const DesignState& state, const PanelTransform& transform, float x, float y);

// The pin's mark: a black diagonal two pixels wide across the pin mark
// size, on white; with `frame` a dotted one-pixel line along the border.
void PaintOverlayPinPicture(QPainter& painter, const DesignState& state, const PanelTransform& transform, QSize size,
                            bool frame);
