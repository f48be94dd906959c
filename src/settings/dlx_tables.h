#pragma once

#include "settings/table_fields.h"
#include "settings/table_files.h"

#include <optional>

struct DesignState;

// DLX pin anchors (4, 5, 6 mm): design resistance N_Rd by insulation row,
// diameter index and facing class, and the largest distance E_max by
// insulation row and diameter index, for normal and lightweight concrete.

inline constexpr int kDlxFirstRow = 3;
inline constexpr int kDlxLastRow = 40;

// Fills both N_Rd sources, both E_max sources and `DlxEmbedment`, then
// selects the set for `LightweightConcrete`. On a missing or damaged file
// nothing is changed.
TableLoadResult LoadDlxTables(DesignState& state, const QString& folder = DesignTableFolder());

// Copies the source set that matches `LightweightConcrete` into
// `DlxNRdTable` and `DlxEmaxTable` (rows 1..40, diameters 1..3, facing
// classes 1..6).
void SelectDlxTableSet(DesignState& state);

// Bounded reads of the working tables: empty outside rows 3..40, diameter
// index 1..3 and facing class 1..6. A resistance of 0 (6 mm in a 7 cm
// facing layer) means the anchor is not available.
std::optional<float> LookUpDlxNRd(const TableFields& tables, int row, int diameterIndex,
                                  int facingClass);
std::optional<float> LookUpDlxEmax(const TableFields& tables, int row, int diameterIndex);
