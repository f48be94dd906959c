#pragma once

#include "geometry/point.h"
#include "model/derived_data.h"
#include "model/position_input.h"
#include "model/view_state.h"

#include <span>
#include <vector>

// Editing the opening lists. A new position clears them through the field
// registry (ResetDesignDefaults).

// Writes the vertices (relative to the reference point) of polygonal
// opening i (1 to 10). Refuses, leaving the opening unchanged, when i is
// out of range or the count is not 3 to 20.
bool SetPolygonOpeningVertices(OpeningInput& openings, int i, std::span<const Point2F> vertices);

// A polygon needs 3 to 20 vertices; anything else cannot cut a layer.
bool HasValidVertexCount(const PolygonOpening& opening);

// Drops the openings of one kind that lie in neither layer; the others move
// down in order, whole (the entered record with its cut: polygons, flags
// and full-circle flag), and their marks follow their dimension-display
// flag. Returns how many were dropped; `dropped` (when given) gets their
// numbers as they were before.
int RemoveRectOpeningsInNoLayer(OpeningInput& openings, OpeningGeometry& geometry, ScreenLayout& screen,
                                std::vector<int>* dropped = nullptr);
int RemoveRoundOpeningsInNoLayer(OpeningInput& openings, OpeningGeometry& geometry, ScreenLayout& screen,
                                 std::vector<int>* dropped = nullptr);
int RemovePolygonOpeningsInNoLayer(OpeningInput& openings, OpeningGeometry& geometry, ScreenLayout& screen,
                                   std::vector<int>* dropped = nullptr);

// Clears the marks and dimension-display flags of the unused slots (count
// + 1 to 11) of each kind.
void ClearUnusedRectOpeningSlots(OpeningInput& openings, ScreenLayout& screen);
void ClearUnusedRoundOpeningSlots(OpeningInput& openings, ScreenLayout& screen);
void ClearUnusedPolygonOpeningSlots(OpeningInput& openings, ScreenLayout& screen);

// The count of a kind as far as the lists can hold it (0 to 10).
int UsedRectOpenings(const OpeningInput& openings);
int UsedRoundOpenings(const OpeningInput& openings);
int UsedPolygonOpenings(const OpeningInput& openings);
