#pragma once

#include "model/design_tables.h"
#include "settings/table_files.h"

#include <optional>

// DLX pin anchors (4, 5, 6 mm): design resistance N_Rd by insulation row,
// diameter index and facing class, and the largest distance E_max by
// insulation row and diameter index, for normal and lightweight concrete.

inline constexpr int kDlxFirstRow = 3;
inline constexpr int kDlxLastRow = 40;

// Reads N_Rd and E_max of both concrete kinds into the two sets, and
// `DlxEmbedment`. On a missing or damaged file nothing is changed.
Expected<void> LoadDlxTables(DesignTables& tables, const QString& folder = DesignTableFolder());

// Bounded reads of a concrete set: empty outside rows 3..40, diameter
// index 1..3 and facing class 1..6. A resistance of 0 (6 mm in a 7 cm
// facing layer) means the anchor is not available.
std::optional<float> LookUpDlxNRd(const ConcreteTableSet& set, int row, int diameterIndex, int facingClass);
std::optional<float> LookUpDlxEmax(const ConcreteTableSet& set, int row, int diameterIndex);
