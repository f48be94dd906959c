#pragma once

#include <array>
#include <vector>

struct DesignState;
struct ViewState;

// The anchors of the result view as pictures of their own over the panel
// drawing, so that each can be selected, moved and turned without a full
// redraw (the drawings: anchor_picture.h). This is the table of the slots
// shown, their pictures and their drawing positions.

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
// The same pictures, without writing their drawing positions.
std::vector<AnchorMarker> ShownAnchorMarkers(const DesignState& state);
std::vector<AnchorMarker> PlaceAnchorMarkers(DesignState& state);
