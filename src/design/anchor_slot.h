#pragma once

#include <array>

struct DesignResults;
struct DesignState;
struct PositionInput;

// One anchor position of the panel. The state keeps the slots as parallel
// fields (SleeveAnchorXY, FlatAnchorXY, ..., AnchorSlotXY, SlotRotated,
// the load shares, AnchorGroupSize, AnchorDesignFailed, SlotSelected);
// this gathers the fields of one slot for the arrangement in use.
//
// Slots: 1 = WY1 and 2 = WY, the load-bearing pair of the WY-WY
// arrangement (and of KRT and DLX); in arrangements 1 and 2 slot 1 is the
// sleeve anchor, which carries the weight, and WY holds the panel against
// rotation. 3 = WY2, the torsion anchor (a third load-bearing anchor on a
// turned panel); 4 = WY3, a fourth on a turned panel; 5 = the anchor added
// by hand.
inline constexpr int kAddedAnchorSlot = 5;

struct AnchorSlot {
    int Slot = 0;
    std::array<float, 2> DesignXY{};  // facing frame, cm
    std::array<float, 2> DrawXY{};    // where the overlay is drawn
    int Rotated = 0;                  // 1 = turned by 90 degrees
    float Load = 0;                   // kN; 0 for the added anchor
    float TorsionLoad = 0;            // KRT torsion anchor (slot 3) only
    float GroupSize = 1;              // anchors in the group, 1 or 2
    int DesignFailed = 0;             // 1 = no admissible size
    int Selected = 0;                 // 1 while selected for moving
};

// Index of a slot in the overlay order of AnchorSlotXY and SlotSelected
// (slot 1, 2, 3, added anchor, slot 4 -> 1..5); 0 for anything else.
int OverlayIndex(int slot);

// The design-position field of a slot in the current AnchorArrangement:
// slot 1 is SleeveAnchorXY in arrangements 1 and 2, FlatAnchor1XY in 3;
// slots 1 to 4 are design results, the added anchor is entered by hand.
// nullptr for an unknown slot.
std::array<float, 2>* AnchorDesignXY(DesignState& state, int slot);
const std::array<float, 2>* AnchorDesignXY(const DesignState& state, int slot);

// The fields of one slot, gathered from the input (arrangement, turns),
// the results (positions, loads) and the view (overlay position,
// selection); Slot stays 0 for an unknown slot number.
AnchorSlot GetAnchorSlot(const DesignState& state, int slot);

// The picture of KRT slot 1..4 in the per-picture tables (KrtCountInImage):
// 2, 3, 4 and 6.
int KrtSlotPicture(int slot);

// Whether the chosen KRT type puts two sandwich anchors, KrtSpacing apart,
// at slot 1..4; false while no type is chosen.
bool KrtDoublePoint(const DesignResults& results, int slot);

// Whether slot 1..4 is a double point of the anchor system in use: a KRT
// double point, or a flat-anchor group of two (AnchorGroupSize 2). Pin
// anchors stand alone.
bool DoublePoint(const DesignState& state, int slot);

// The spacing of the two anchors of a double point, cm: KrtSpacing for
// KRT, else AnchorPairSpacing.
float DoublePointSpacing(const PositionInput& input);

// The flat-anchor position of slot 1..4 whatever the arrangement: WY1,
// WY, WY2 and WY3 (slot 1 is WY1 also where the sleeve anchor holds it).
const std::array<float, 2>& FlatAnchorSlotXY(const DesignResults& results, int slot);

// Where the anchors of a point at `xy` stand: one there, or for a double
// point two, `half` before and after it along x or along y.
struct PointAnchorPositions {
    int Count = 1;
    std::array<std::array<float, 2>, 2> XY{};
};
PointAnchorPositions PointAnchors(std::array<float, 2> xy, bool pair, float half, bool alongX);

// Half the spacing of a double point at slot 3 or 4 of a turned panel,
// where its anchors stand one above the other, cm; 0 for a single anchor
// and on a panel that is not turned.
float VerticalPairHalfSpacing(const DesignState& state, int slot);
