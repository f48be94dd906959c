#pragma once

#include "model/derived_data.h"
#include "model/position_input.h"

// Clears the import model before an import or a build from the hand-entered
// panel: one part, no load-bearing outline, every outline, strengthening
// and opening list emptied (with its count), the underside heights, the
// part extents and the extreme points 0. Keeps each part's thickness,
// centroid and weight, the load-bearing extent, the element extent, the
// overall view and the intersection contours (their opening lists are
// emptied).
void ResetImportModel(ImportModel& model);

// Fills the import model with the hand-entered panel as part 0, so that the
// 3D view shows a panel that was not imported: the facing and load-bearing
// outlines of the last geometry pass, the openings of each layer (tagged
// with where they came from: 100 + n rectangular, 200 + n round, 300 + n
// polygonal), the strengthenings and reveal-ring quads of the facing layer
// and the element extent from the outline key points.
void BuildImportModel(const PositionInput& input, DerivedData& derived);
