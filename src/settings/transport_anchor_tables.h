#pragma once

#include "base/result.h"
#include "model/design_tables.h"

// Reads "TransportAnchorCatalogue.tbl": the rows of the six catalogued
// transport-anchor variants. A variant's rows must run from row 1 without a
// gap, with ascending load classes, and every row needs its first length.
Expected<void> LoadTransportAnchorTables(DesignTables& tables, const QString& folder);
