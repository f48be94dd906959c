#pragma once

#include "dxf/dxf_dimensions.h"

#include "drawing/outline_chains.h"

struct DesignState;

// The overall dimensions of the facing layer's outline as the drawing plan
// measures them for the DXF: the length below the panel, the heights at
// both ends beside it, the pieces that carry a side chain on, and a ridge's
// position above the panel. Their values are written unrounded; the text
// measured for the fit is the one the panel view shows.

// Writes the outline chains of the plan (drawn for the DXF) at the offsets
// the anchor chains left; the state gives the drawing's unit.
void WriteOutlineChains(DxfDimensionPen& pen, const DesignState& state, const OutlineChainPlan& plan,
                        const DxfDimensionFrame& frame, const DxfChainOffsets& offsets);
