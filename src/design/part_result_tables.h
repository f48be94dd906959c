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
// single pins, the extra pins; and the two pin chains. The pins are
// classified (spacing limits and marks) and those covered by an anchor
// left out as the pin count marks them, whether or not a view has drawn
// them; the state stays as it is.
PartPinResults CollectPartPinResults(const DesignState& state);

// The per-part tables with the current part's row refreshed from the
// design; the other rows as held.
PartResultTables RefreshedPartResults(const DesignState& state, const DesignContext& context);

// Refreshes the current part's row of state.Derived.PartResults from the
// design (the other rows stay); the pins are taken as the design settled
// them (SettlePins).
void CollectCurrentPartResults(DesignState& state, const DesignContext& context);
