#pragma once

#include "design/part_anchor_results.h"
#include "model/part_results.h"

struct DesignState;
struct DesignContext;

// The part the design works on (1..6) and the shift of its positions:
// minus the main insertion point during an import, else none.
int CurrentResultPart(const DesignState& state);

// The pins of the current design: grid pins row by row (a double pin gives
// two entries PinDrawSize apart, leftwards in the last column), the active
// single pins, the extra pins; and the two pin chains. Runs the pin count
// first, which marks the pins covered by an anchor inactive.
PartPinResults CollectPartPinResults(DesignState& state);

// Refreshes the current part's row of state.Derived.PartResults from the
// design; the other rows stay.
void CollectCurrentPartResults(DesignState& state, const DesignContext& context);
