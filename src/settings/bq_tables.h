#pragma once

#include "model/design_tables.h"
#include "settings/table_files.h"

#include <optional>

// Sleeve anchor of the BQ-WY system: resistances, lever arms, embedment,
// cover, heights and reinforcement by facing class 1..4 (1..6 for h_nom and
// c_nom), insulation class 3..15 and sleeve diameter index 1..10. One set:
// the sleeve anchor is never designed in lightweight concrete.

inline constexpr int kBqFirstInsulationClass = 3;
inline constexpr int kBqLastInsulationClass = 15;
inline constexpr int kBqLastFacingClass = 4;
inline constexpr int kSleeveDiameterCount = 10;

// Reads every sleeve-anchor table and the sleeve-anchor edge distances
// into `tables`, nothing else. On a missing or damaged file nothing is
// changed.
Expected<void> LoadBqTables(DesignTables& tables, const QString& folder = DesignTableFolder());

// Which sleeve-anchor table a bounded read addresses.
enum class SleeveAnchorTable { LeverArm, NRdCa, MRdCa, VRdP, MRdP };
enum class SleeveAnchorSteelTable { NRdS, VRdS, MRdS };

// Bounded reads: empty outside facing class 1..4, insulation class 3..15
// and d 1..10.
std::optional<float> LookUpSleeveAnchor(const BqTables& tables, SleeveAnchorTable table, int facingClass,
                                        int insulationClass, int d);
std::optional<float> LookUpSleeveAnchorSteel(const BqTables& tables, SleeveAnchorSteelTable table, int insulationClass,
                                             int d);
std::optional<float> LookUpSleeveAnchorHeight(const BqTables& tables, int facingClass, int insulationClass);
