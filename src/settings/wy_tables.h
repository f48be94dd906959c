#pragma once

#include "model/design_tables.h"
#include "settings/table_files.h"

#include <optional>

// Flat anchor WY of the BQ-WY system: concrete resistances (one set per
// concrete kind), steel resistances, lever arms, heights, reinforcement,
// h_nom and c_nom, the distances e_max of the system and the flat-anchor
// edge rows.

inline constexpr int kWyFirstInsulationClass = 3;
inline constexpr int kWyLastInsulationClass = 25;
inline constexpr int kFlatAnchorFirstLength = 2;  // length index j (8 cm)
inline constexpr int kFlatAnchorLastLength = 10;  // 40 cm
inline constexpr int kFlatAnchorThicknessCount = 3;

// Reads the two flat-anchor edge rows and every table of the flat anchor:
// the concrete tables of both kinds into the two sets, the others once.
// On a missing or damaged file nothing is changed.
Expected<void> LoadFlatAnchorTables(DesignTables& tables, const QString& folder = DesignTableFolder());

// Which concrete table of the working set a bounded read addresses.
enum class FlatAnchorConcreteTable { MRdCa, NRdCi, MRdCi, NRdCa, VRdCa };
enum class FlatAnchorSteelTable { NRdS, VRdS, MRdS };

// Bounded reads: empty outside t 1..3, j 2..10, c 3..25. The concrete
// tables are those of the set's concrete kind.
std::optional<float> LookUpFlatAnchorConcrete(const ConcreteTableSet& set, FlatAnchorConcreteTable table, int t, int j);
std::optional<float> LookUpFlatAnchorSteel(const WyTables& tables, FlatAnchorSteelTable table, int c, int t, int j);

// e_max (cm) of the BQ-WY system; empty outside t 0..3 and c 3..25, and for
// t 0 above c 20.
std::optional<float> LookUpBqWyDistance(const WyTables& tables, int t, int c);
