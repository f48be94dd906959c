#pragma once

#include "input/dropped_openings.h"
#include "model/derived_data.h"
#include "model/position_input.h"
#include "model/view_state.h"

struct DesignState;

// The geometry of the openings against the two layers, recomputed from the
// opening records and the panel geometry. Reads EdgeSlopes and TotalLength
// as the sketch geometry last computed them.

// Layer membership and cuts of every opening, kind by kind (rectangular,
// round, polygonal); openings that lie in neither layer are dropped from
// their list, and the cut angles of full circles are stored with them.
// Zeroes and recounts EdgeOpeningCounts and starts the reveal-ring list
// afresh with the rings of the round openings. `dropped` (when given) gets
// the openings dropped, kind by kind.
void UpdateOpeningLayers(const PanelInput& panel, OpeningInput& openings, const SketchGeometry& sketch,
                         OpeningGeometry& geometry, ScreenLayout& screen, DroppedOpenings* dropped = nullptr);

// Both layer outlines from the clipped rectangles.
void BuildLayerOutlines(const PanelInput& panel, const OpeningInput& openings, const SketchGeometry& sketch,
                        OpeningGeometry& geometry);

// The one call: the key points and slopes of the sketch geometry, then
// UpdateOpeningLayers and BuildLayerOutlines.
void UpdateOpeningGeometry(DesignState& state);
