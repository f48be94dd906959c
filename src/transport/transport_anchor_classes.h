#pragma once

#include "model/transport_anchor_tables.h"
#include "model/transport_anchors.h"

#include <optional>

// The row of the current variant whose load class equals `loadClass`
// exactly: sets ClassIndex and returns the row's default length index (its
// longest length); nothing for no match and for variants 21 and 31.
std::optional<int> FindTransportAnchorLoadClass(const TransportAnchorTables& tables, int variantCode, float loadClass,
                                                TransportAnchorResults& results);

// The load-class check of the current variant after a load computation:
// the smallest row whose capacity covers the design load, the user's class
// raised to it when smaller, and a length the row has. Returns true when the
// design load exceeds the largest class (the previous choice stays in
// force). Variants 21 and 31 have no check.
bool CheckTransportAnchorLoadClass(const TransportAnchorTables& tables, TransportAnchorSettings& anchors,
                                   TransportAnchorResults& results);
