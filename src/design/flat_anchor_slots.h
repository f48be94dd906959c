#pragma once

#include <cstddef>

struct AnchorResults;

// The flat-anchor slots 1..4 are WY1, WY, WY2 and WY3 (bearing point p of
// the verification report is slot p). The arrays that keep their values do
// so in different orders; this says where a slot's values are.
struct FlatAnchorSlotElements {
    std::size_t Length = 0;  // FlatAnchorLengthIndex: WY1, WY, WY2, WY3
    std::size_t Step = 0;    // SlotSpacingStep and FlatAnchorLengthPreset: WY, WY1, WY2, WY3
    std::size_t Anchor = 0;  // AnchorDesignFailed and the reinforcement rows: sleeve anchor, WY, WY1, WY2, WY3
};

// The elements of `slot`; a slot outside 1..4 is taken as the nearest.
FlatAnchorSlotElements FlatAnchorSlotElementsOf(int slot);

// The load share of the slot's group (FlatAnchorShare keeps WY, WY1, WY2;
// WY3 has its own field), kN, and what one anchor of the group carries.
float FlatAnchorSlotShare(const AnchorResults& results, int slot);
float FlatAnchorSlotLoadPerAnchor(const AnchorResults& results, int slot);
