#pragma once

#include <array>

struct DesignState;
struct DesignTables;

// Lightweight concrete: the additional pins beside the anchors. Each
// sleeve or flat anchor drawn in its own picture gets a pin beyond each
// end of its zone that holds an anchor of its group (B + 10 cm from the
// anchor's centre along its axis, half the pair spacing to either side
// across it: one pin at the left or upper end, a second for a group of
// two, and the same at the other end where the pin check gave the slot a
// second pin); the flat anchor added by hand gets one. Rows 1..4 are slots
// 1..4, row 5 the added anchor; entries 1..4 in the order the pins are
// shown. Positions are in the facing frame, cm.
struct OverlayPinRows {
    std::array<int, 6> Count{};
    std::array<std::array<float, 5>, 6> X{};
    std::array<std::array<float, 5>, 6> Y{};
};

// Whether the slot (1..4) shows a sleeve or flat anchor picture: the
// sleeve and flat anchor system, the slot in use in the arrangement, and
// not a pin anchor standing in for the torsion anchor.
bool SlotShowsSleeveFlatAnchor(const DesignState& state, int slot);

// Whether a slot's anchor lies along x in its picture: slots 1 and 2 when
// turned, slots 3 and 4 unless turned.
bool AnchorAlongX(const DesignState& state, int slot);

// The pins of the anchors in their present places; none outside
// lightweight concrete and none for a slot switched off.
OverlayPinRows ComputeOverlayPins(const DesignState& state, const DesignTables& tables);

// Writes the rows (SlotOverlayCount, OverlayPinX, OverlayPinY) and takes
// them as the extra pins (CollectExtraPins).
void PlaceOverlayPins(DesignState& state, const DesignTables& tables);

// ExtraPinCount and ExtraPinX/Y: in lightweight concrete the rows' pins in
// the order slot 1, 2, 3, 4, added anchor (at most 20); none otherwise.
void CollectExtraPins(DesignState& state);
