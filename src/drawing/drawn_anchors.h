#pragma once

#include <array>
#include <vector>

struct DesignState;

// The anchors of the panel as every drawing shows them: which slots are
// shown, their pictures in the result view and their drawing positions.

struct AnchorMarker {
    int Picture = 0;            // 2..6: Image2 slot 1, Image3 slot 2, Image4 slot 3, Image5 added anchor, Image6 slot 4
    int Overlay = 0;            // 1..5: entry of AnchorSlotXY and SlotSelected
    int Slot = 0;               // 1..4, 5 the anchor added by hand
    int Number = 0;             // running number in the overlay sequence
    bool Hidden = false;        // switched off by the user
    bool Selected = false;      // drawn in the selection colour
    std::array<float, 2> XY{};  // drawing position, cm
};

// The pictures the overlay sequence shows, in its order (slot 1, slot 2,
// slot 3 and slot 4 in the WY-WY arrangement, the added anchor), numbered
// from 1, each at its anchor's design position.
std::vector<AnchorMarker> ShownAnchorMarkers(const DesignState& state);

// The drawing position of every overlay entry (1..5; 0 unused): the design
// position of a shown anchor, the state's AnchorSlotXY for one not shown.
using AnchorPlaces = std::array<std::array<float, 2>, 6>;
AnchorPlaces DrawnAnchorPlaces(const DesignState& state);
