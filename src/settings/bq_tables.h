#pragma once

#include "settings/table_fields.h"
#include "settings/table_files.h"

#include <optional>

struct DesignState;

// Sleeve anchor of the BQ-WY system: resistances, lever arms, embedment,
// cover, heights and reinforcement by facing class 1..4 (1..6 for h_nom and
// c_nom), insulation class 3..15 and sleeve diameter index 1..10. One set:
// the sleeve anchor is never designed in lightweight concrete.

inline constexpr int kBqFirstInsulationClass = 3;
inline constexpr int kBqLastInsulationClass = 15;
inline constexpr int kBqLastFacingClass = 4;
inline constexpr int kSleeveDiameterCount = 10;

// Writes every sleeve-anchor table and the sleeve-anchor edge distances,
// nothing else. On a missing or damaged file nothing is changed.
TableLoadResult LoadBqTables(DesignState& state, const QString& folder = DesignTableFolder());

// Which sleeve-anchor table a bounded read addresses.
enum class SleeveAnchorTable { LeverArm, NRdCa, MRdCa, VRdP, MRdP };
enum class SleeveAnchorSteelTable { NRdS, VRdS, MRdS };

// Bounded reads: empty outside facing class 1..4, insulation class 3..15
// and d 1..10.
std::optional<float> LookUpSleeveAnchor(const TableFields& tables, SleeveAnchorTable table,
                                        int facingClass, int insulationClass, int d);
std::optional<float> LookUpSleeveAnchorSteel(const TableFields& tables,
                                             SleeveAnchorSteelTable table, int insulationClass,
                                             int d);
std::optional<float> LookUpSleeveAnchorHeight(const TableFields& tables, int facingClass,
                                              int insulationClass);
