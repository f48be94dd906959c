#pragma once

#include "model/design_tables.h"

#include <array>

struct DesignResults;
struct DesignState;

// Sizing of the anchors of the BQ-WY system: the sleeve anchor (BQ) and the
// flat anchors WY, WY1, WY2 and WY3. Every search walks up a fixed list of
// standard sizes and keeps the first size at which every check is at most 1;
// the flat-anchor search also climbs through the three sheet thicknesses.
// Every utilisation is kept in the results because the verification report
// prints them.
//
// Slots number the flat anchors as the result rows do: 1 WY1, 2 WY, 3 WY2,
// 4 WY3 (the sleeve anchor sits in slot 1 of the arrangements 1 and 2).
//
// A table cell outside its table, or 0 ("not available"), makes the size
// that needs it inadmissible; the utilisations that could not be computed
// are stored as kNoResistance.

inline constexpr int kSleeveSizeCount = 10;
inline constexpr int kFlatLengthCount = 10;  // length index 1..10 = 4..40 cm
inline constexpr int kSheetClassCount = 3;   // 1.5, 2.0, 3.0 mm

// Standard sleeve diameters (cm) by index 1..10.
inline constexpr std::array<float, kSleeveSizeCount + 1> kSleeveDiameters{0,     5.1f,  7.6f,  10.2f, 12.7f, 15.3f,
                                                                          17.8f, 20.4f, 22.9f, 25.5f, 28.0f};

// Sheet thickness (mm) by sheet class 1..3.
inline constexpr std::array<float, kSheetClassCount + 1> kSheetThicknesses{0, 1.5f, 2.0f, 3.0f};

// The value of a utilisation whose resistance is missing from the tables.
inline constexpr float kNoResistance = 1000.0f;

// SleeveAnchorDiameter := the diameter of `index` 1..10; another index
// leaves it unchanged.
void SetSleeveDiameterByIndex(DesignResults& results, int index);

// SleeveAnchorDiameterIndex := the index whose diameter lies within 0.01 cm
// of `diameter`; no match leaves it unchanged.
void SetSleeveIndexByDiameter(DesignResults& results, float diameter);

// Sizes the sleeve anchor for the shear `load` (kN) with the normal force of
// slot 1 (FlatAnchorResults.MFNEdZD) and the compression of slot 1
// (BearingDesignForce), at insulation class c and facing class f of
// DesignClasses. Walks SleeveAnchorDiameterIndex up from its value and takes
// the first diameter at which the cone check N / N_Rd,ca, the steel check
// (|N_D| / N_Rd,s + M_Ed,s / M_Rd,s)^1.25 + (V / V_Rd,s)^2 and the check of
// the concrete under the anchor M_Ed,p / M_Rd,p + V / V_Rd,p all pass.
// Writes SleeveAnchorResults 0..6 and SleeveAnchorCase (0 when not sized),
// the index when sized, and AnchorDesignFailed[0]; true when sized. The
// sleeve anchor has no tables in lightweight concrete: there it is never
// sized.
bool SizeSleeveAnchor(DesignState& state, const DesignTables& tables, float load);

// Sizes the flat anchor of `slot` 1..4 for the shear `load` per anchor (kN)
// with the slot's normal force (MFNEdZD) and compression
// (BearingDesignForce), at the insulation class raised by the spacing
// `step` (capped at MaxInsulationBqWy; the step that means "no class covers
// the spacing" is never sized). Walks the length index up from
// BqWyDesignState[0]; when no length passes at `sheetClass`, normal
// concrete goes on with the next thicker sheet at the longest length.
// Normal concrete: cone, steel, pull-out, cone with moment and cone with
// shear, the last three with the shear (variant 1) or the moment (variant
// 2) given in part to the transfer; one variant must carry all three.
// Lightweight concrete: N, V and M against the lightweight cone values and
// the steel terms, each at most 1, at the given sheet only. Writes the
// slot's result rows, BqWyDesignState ([0] the length index found, [1] 1
// when not sized) and, in normal concrete, the sheet class reached to
// DesignClasses[2]; true when sized.
bool SizeFlatAnchor(DesignState& state, const DesignTables& tables, int slot, int step, int sheetClass, float load);

// The start sizes of a design: without a pending stock recalculation the
// sleeve diameter and the sheet thickness come from their presets, with one
// from the smallest sizes (5.1 cm, 1.5 mm); the four flat-anchor lengths
// always from their presets.
void StartSleeveFlatSizes(DesignState& state);

// What the sizing walk leaves for the final checks: whether every flat
// anchor due found a size, and which anchors were sized, in the order of
// AnchorDesignFailed (0 sleeve anchor, 1 WY, 2 WY1, 3 WY2, 4 WY3).
struct SleeveFlatWalk {
    bool Complete = true;
    std::array<bool, 5> Sized{};
};

// Sizes the anchors of the arrangement after the pin check: the sleeve
// anchor (arrangements 1 and 2), then the flat anchors due (WY always; WY1
// and WY2 in arrangement 3; WY3 with a turned panel and the fourth anchor),
// with one anchor per slot and else two. A slot that raises the sheet class
// restarts the walk at slot 1; the walk ends when every slot was sized with
// the same class. A flat anchor that fails with two anchors per slot ends
// the walk. With all anchors the same size (arrangement 3), the lengths are
// made equal.
SleeveFlatWalk SizeSleeveFlatAnchors(DesignState& state, const DesignTables& tables);

// The final checks of every anchor sized at the size it now has (a check
// that no longer passes marks the anchor failed), the lengths and the sheet
// thickness; then the additional reinforcement of the anchors sized. After
// an incomplete walk only the reinforcement.
void FinishSleeveFlatAnchors(DesignState& state, const DesignTables& tables, const SleeveFlatWalk& walk);

// The whole design of the BQ-WY anchors: slot pin counts, heights, start
// sizes, pin check, sizing, stocked sizes on a pending stock recalculation,
// final checks and reinforcement.
void DesignSleeveFlatAnchors(DesignState& state, const DesignTables& tables);
