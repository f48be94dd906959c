#pragma once

#include "model/design_results.h"

struct DesignState;

// Marks the pins under an anchor as inactive and counts the others.
//
// Every grid pin in the rows and columns in use and every single pin first
// gets its state made positive; a pin is covered when one of the anchor
// points in use lies within PinSearchRange of it (bounds included): slot 1
// (the sleeve anchor in the arrangements 1 and 2, WY1 in 3), slot 2 (WY),
// in arrangement 3 slot 3 (WY2) and, with the fourth anchor, slot 4 (WY3),
// and the anchor added by hand. A covered pin's state is negated; an
// uncovered one adds its state (2 for a doubled pin) to the count. The
// extra pins of the anchor pictures are added at the end.

// The states and the count, the state left as it is (pins outside the rows,
// columns and singles in use keep their state).
struct ActivePinStates {
    PinTable<int> Grid{};
    std::array<int, kMaxSinglePins + 1> Singles{};
    int Count = 0;
};
ActivePinStates MarkActivePins(const DesignState& state);

// Writes the states and ActivePinCount and returns the count.
int CountActivePins(DesignState& state);

// Settles what the pins of a designed position come to: the extra pins of
// lightweight concrete (CollectExtraPins), the count with each pin's
// state, and then each pin's distance class and the farthest active pin
// (ClassifyPins), which read those states. Every path that ends a design
// calls it (the design run, the locked calculation, the hand edits of the
// pins in the result view), so that the result view, the report, the
// parts list and every file carry one set of pin figures. Settling a
// settled position changes nothing. Returns the count.
int SettlePins(DesignState& state);
