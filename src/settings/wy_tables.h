#pragma once

#include "settings/table_fields.h"
#include "settings/table_files.h"

#include <optional>

struct DesignState;

// Flat anchor WY of the BQ-WY system: concrete resistances (a working set
// that follows the concrete kind, the saved normal set and the lightweight
// set), steel resistances, lever arms, heights, reinforcement, h_nom and
// c_nom, the distances e_max of the system and the flat-anchor edge rows.

inline constexpr int kWyFirstInsulationClass = 3;
inline constexpr int kWyLastInsulationClass = 25;
inline constexpr int kFlatAnchorFirstLength = 2;   // length index j (8 cm)
inline constexpr int kFlatAnchorLastLength = 10;   // 40 cm
inline constexpr int kFlatAnchorThicknessCount = 3;

// Writes the two flat-anchor edge rows and every table of the flat anchor:
// the normal values into the working set (saved at once into
// `FlatAnchorTablesNormal`), the lightweight values into
// `FlatAnchorTablesLightweight`. The working set holds the normal values
// afterwards whatever the concrete kind. On a missing or damaged file
// nothing is changed.
TableLoadResult LoadFlatAnchorTables(DesignState& state,
                                     const QString& folder = DesignTableFolder());

void SaveFlatAnchorNormalSet(DesignState& state);
void SelectFlatAnchorNormalSet(DesignState& state);
void SelectFlatAnchorLightweightSet(DesignState& state);

// Which concrete table of the working set a bounded read addresses.
enum class FlatAnchorConcreteTable { MRdCa, NRdCi, MRdCi, NRdCa, VRdCa };
enum class FlatAnchorSteelTable { NRdS, VRdS, MRdS };

// Bounded reads: empty outside t 1..3, j 2..10, c 3..25.
std::optional<float> LookUpFlatAnchorConcrete(const TableFields& tables,
                                              FlatAnchorConcreteTable table, int t, int j);
std::optional<float> LookUpFlatAnchorSteel(const TableFields& tables, FlatAnchorSteelTable table,
                                           int c, int t, int j);

// e_max (cm) of the BQ-WY system; empty outside t 0..3 and c 3..25, and for
// t 0 above c 20.
std::optional<float> LookUpBqWyDistance(const TableFields& tables, int t, int c);
