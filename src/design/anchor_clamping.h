#pragma once

#include "model/design_state.h"
#include "model/design_tables.h"

#include <array>

// Keeping the anchors inside the facing-layer outline. Every anchor needs a
// least concrete edge distance, which depends on the anchor system, the
// anchor's size and how it lies; the two anchors of a pair (slots 1 and 2,
// slots 3 and 4) need a least spacing. The design run calls the clamp before
// the bearing search, the anchor editing after every move. Lengths in cm.

// The edge distances of the anchor in slot 1..4: [0] d_x, kept from the left
// and the right edge, [1] d_y, kept from the bottom and the top edge. Each is
// the anchor's distance along its long side (R) or across it (N), chosen by
// the slot and its rotation; the sandwich anchors take R from KrtSize, so
// the clamp sets KrtSize first.
std::array<float, 2> AnchorEdgeDistances(const DesignState& state, const DesignTables& tables, int slot);

// The least spacing of the load-bearing pair, slots 1 and 2, and of the
// transverse pair, slots 3 and 4 (the same as slots 1 and 2 outside the
// sleeve/flat anchor system). Neither depends on the rotation of the slots.
float LeastSpacingOfSlots12(const DesignState& state, const DesignTables& tables);
float LeastSpacingOfSlots34(const DesignState& state, const DesignTables& tables);

// Sets KrtSize from sandwich-anchor type `kind` 1..4 at KrtHeightIndex (kept
// for an unknown type) and the pin-anchor distances DlxLayoutDistances [0]
// (20) and [3] (insulation + 40). Then, with the edge check on and a panel
// large enough for the anchors, moves slots 1 to 3, and slot 4 when in use,
// back inside the outline by their edge distances, and pushes the anchor the
// user is moving away from its partner when the pair lies closer than the
// least spacing: symmetric about the centre of gravity with linked anchors.
void ClampAnchorsToOutline(DesignState& state, const DesignTables& tables, int kind);
