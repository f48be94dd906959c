#pragma once

struct DesignState;

// Small lookups that many design steps share.

// The largest of the anchor loads SleeveAnchorShare, FlatAnchorShare (WY,
// WY1, WY2) and FlatAnchor3Share, in kN.
float GetLargestAnchorLoad(const DesignState& state);

// KrtSize := half length and half width of KRT type 1..4 at the current
// KrtHeightIndex. Returns false and leaves KrtSize as it was for another
// type or a height the type does not reach.
bool SelectSandwichAnchorDimensions(DesignState& state, int type);

// The least / largest of four values, taken from d back to a.
float MinOfFour(float a, float b, float c, float d);
float MaxOfFour(float a, float b, float c, float d);
