#pragma once

#include "model/codes.h"
#include "model/design_results.h"
#include "model/design_tables.h"

#include <array>
#include <optional>

// Small lookups that many design steps share.

// The largest load (kN) of an anchor that stands in the arrangement:
// SleeveAnchorShare, FlatAnchorShare (WY, WY1, WY2) and FlatAnchor3Share,
// WY1 only in the WY-WY arrangement (beside a sleeve anchor nothing stands
// at WY's mirror point, though its load is computed for the bearing
// search).
float GetLargestAnchorLoad(const AnchorResults& anchors, ArrangementCode arrangement);

// Half length and half width of KRT type 1..4 at a height index (the
// design keeps them as KrtSize); empty for another type or a height the
// type does not reach.
std::optional<std::array<float, 2>> SelectSandwichAnchorDimensions(const KrtTables& tables, int type, int heightIndex);

// The least / largest of four values, taken from d back to a.
float MinOfFour(float a, float b, float c, float d);
float MaxOfFour(float a, float b, float c, float d);
