#pragma once

#include "view/panel_canvas.h"

#include <QRect>

#include <array>
#include <vector>

class QPainter;
struct DesignState;
struct ViewState;

// The anchors of the result view as pictures of their own over the panel
// drawing, so that each can be selected, moved and turned without a full
// redraw. A picture shows a marker of its anchor at the anchor's drawing
// position.

struct AnchorMarker {
    int Picture = 0;  // 2..6: Image2 slot 1, Image3 slot 2, Image4 slot 3, Image5 added anchor, Image6 slot 4
    int Overlay = 0;  // 1..5: entry of AnchorSlotXY and SlotSelected
    int Slot = 0;     // 1..4, 5 the anchor added by hand
    int Number = 0;   // running number in the overlay sequence
    bool Hidden = false;    // switched off by the user
    bool Selected = false;  // drawn in the selection colour
    std::array<float, 2> XY{};  // drawing position, cm
};

// The pictures the overlay sequence shows, in its order (slot 1, slot 2,
// slot 3 and slot 4 in the WY-WY arrangement, the added anchor), numbered
// from 1. Copies each anchor's design position into its drawing position.
// The drawing positions go into `view` (the state's own view state).
std::vector<AnchorMarker> PlaceAnchorMarkers(const DesignState& state, ViewState& view);
std::vector<AnchorMarker> PlaceAnchorMarkers(DesignState& state);

// The picture of one marker: its size, and where it lies on the main
// window (the drawing area's left edge and top inset turn the panel
// canvas into window pixels). Its float centre lies on the position.
QSize AnchorMarkerSize();
QRect AnchorMarkerRect(const DesignState& state, const PanelTransform& transform, const AnchorMarker& marker);

// Paints a marker into a picture of AnchorMarkerSize(): a ring with a
// cross in the anchor colour (green 0x008000 while selected, dashed while
// switched off) and its number.
void PaintAnchorMarker(QPainter& painter, const AnchorMarker& marker, int colour, int penWidth);
