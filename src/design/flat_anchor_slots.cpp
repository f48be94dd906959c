/*
 * Translates a flat-anchor slot into the differing orders of the result arrays and derives its
 * load; slot numbers outside 1 to 4 are clamped first.
 */
#include "design/flat_anchor_slots.h"

#include "model/design_results.h"

#include <algorithm>

FlatAnchorSlotElements FlatAnchorSlotElementsOf(int slot)
{
    switch (std::clamp(slot, 1, 4)) {
    case 1: return {0, 1, 2};
    case 2: return {1, 0, 1};
    case 3: return {2, 2, 3};
    default: return {3, 3, 4};
    }
}

float FlatAnchorSlotShare(const AnchorResults& r, int slot)
{
    switch (std::clamp(slot, 1, 4)) {
    case 1: return r.FlatAnchorShare[1];
    case 2: return r.FlatAnchorShare[0];
    case 3: return r.FlatAnchorShare[2];
    default: return r.FlatAnchor3Share;
    }
}

float FlatAnchorSlotLoadPerAnchor(const AnchorResults& r, int slot)
{
    // A group size below 1 counts as 1, which avoids dividing by zero; a share of 60 on 2 anchors
    // gives 30.
    return FlatAnchorSlotShare(r, slot) / std::max(1.0f, r.AnchorGroupSize[std::size_t(std::clamp(slot, 1, 4))]);
}
