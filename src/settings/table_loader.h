#pragma once

#include "model/design_tables.h"
#include "settings/table_files.h"

struct DesignState;

// Reads every constant design table, in the order the tables depend on
// each other: KRT (with the pin tables and the concrete and wind
// constants), BQ, flat anchors, DLX. Stops at the first missing or damaged
// file and returns its error; `tables` is then left as it was.
Expected<void> LoadDesignTables(DesignTables& tables, const QString& folder = DesignTableFolder());

// The values a position takes from the tables when the program starts:
// the KRT embedments and resistances, the start heights of the four KRT
// types for the current insulation (the type values derived for the last
// type that has one), the default KRT stock rows and the pin-anchor
// embedments.
void ApplyTableStartValues(DesignState& state, const DesignTables& tables);

// The KRT height index and the derived per-type values of the start
// heights at the current insulation: those of the last type that has a
// standard height.
void ApplyKrtStartTypeValues(DesignState& state);
