#pragma once

#include "dxf/dxf_dimensions.h"

#include <vector>

struct DesignState;

// The overall dimensions of the facing layer's outline: its length below
// the panel, its heights at both ends beside it, pieces that carry the side
// chains up to the highest point of the top edge and (without a ridge) down
// to the lowest point of a sloping bottom edge, and on a ridge panel the
// ridge's position above it. Their values are written unrounded; the text
// measured for the fit is the one the panel view shows.

// The pieces beyond the three overall dimensions, in the order written:
// without a ridge 5a the left chain up to the right top corner, 5b the right
// chain up to the left top corner, 5c the left chain down to the lower right
// corner, 5d the right chain down to 0; with a ridge 6a the left chain and
// 6b the right chain up to the apex and 6c the ridge position.
enum class OutlinePiece { RiseLeft, RiseRight, DropLeft, DropRight, ApexLeft, ApexRight, RidgePosition };
std::vector<OutlinePiece> OutlinePieces(const DesignState& state);

// Writes the outline chains at the offsets the anchor chains left.
void WriteOutlineChains(DxfDimensionPen& pen, const DesignState& state, const DxfDimensionFrame& frame,
                        const DxfChainOffsets& offsets);
