#pragma once

#include "settings/table_files.h"

struct DesignState;

// Loads every constant design table at start, in the order the tables
// depend on each other: KRT (with the pin tables and the concrete and wind
// constants), BQ, flat anchors, DLX. Stops at the first missing or damaged
// file and returns its error.
TableLoadResult LoadDesignTables(DesignState& state, const QString& folder = DesignTableFolder());
