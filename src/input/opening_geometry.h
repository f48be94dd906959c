#pragma once

struct DesignState;

// The geometry of the openings against the two layers, recomputed from the
// opening records and the panel geometry. Reads EdgeSlopes and TotalLength
// as the sketch geometry last computed them.

// Layer membership and cuts of every opening, kind by kind (rectangular,
// round, polygonal); openings that lie in neither layer are dropped from
// their list. Zeroes and recounts EdgeOpeningCounts and starts the
// reveal-ring list afresh with the rings of the round openings.
void UpdateOpeningLayers(DesignState& state);

// Both layer outlines from the clipped rectangles.
void BuildLayerOutlines(DesignState& state);

// The one call: the key points and slopes of the sketch geometry, then
// UpdateOpeningLayers and BuildLayerOutlines.
void UpdateOpeningGeometry(DesignState& state);
