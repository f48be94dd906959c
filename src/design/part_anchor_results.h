#pragma once

#include "model/part_results.h"

#include <QString>

#include <vector>

struct DesignState;
struct DesignContext;

// The entries in the order of the anchor system (BQ-WY: slot 1, 2, 3, 4,
// added WY; KRT: slot 1, 2, 3, 4, added KRT; DLX: slot 1, 2, 3, 4).
// Hidden BQ-WY slots give no entry.
PartAnchorResults CollectPartAnchorResults(const DesignState& state, const DesignContext& context);
