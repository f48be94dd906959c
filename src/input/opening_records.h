#pragma once

#include "input/opening_fields.h"

#include <span>

struct DesignState;

// Values of a new position for the opening lists, the strengthenings, the
// reveal rings and the layer outlines.
void ResetOpenings(DesignState& state);

struct PolygonVertex {
    float X = 0;
    float Y = 0;
};

// Writes the vertices (relative to the reference point) of polygonal
// opening i (1 to 10). Refuses, leaving the opening unchanged, when i is
// out of range or the count is not 3 to 20.
bool SetPolygonOpeningVertices(DesignState& state, int i, std::span<const PolygonVertex> vertices);

// A polygon needs 3 to 20 vertices; anything else cannot cut a layer.
bool HasValidVertexCount(const PolygonOpening& opening);

// Drops the openings of one kind that lie in neither layer; the others move
// down in order, whole (with their derived polygons and flags), and their
// marks follow their dimension-display flag. Returns how many were dropped.
int RemoveRectOpeningsInNoLayer(DesignState& state);
int RemoveRoundOpeningsInNoLayer(DesignState& state);
int RemovePolygonOpeningsInNoLayer(DesignState& state);

// Clears the marks and dimension-display flags of the unused slots (count
// + 1 to 11) of each kind.
void ClearUnusedRectOpeningSlots(DesignState& state);
void ClearUnusedRoundOpeningSlots(DesignState& state);
void ClearUnusedPolygonOpeningSlots(DesignState& state);

// The count of a kind as far as the lists can hold it (0 to 10).
int UsedRectOpenings(const DesignState& state);
int UsedRoundOpenings(const DesignState& state);
int UsedPolygonOpenings(const DesignState& state);
