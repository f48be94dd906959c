#pragma once

#include "input/dropped_openings.h"

struct DesignState;

// Recomputes every piece of geometry derived from the panel input, in the
// order the input sketch needs it: key points and slopes, the sketch
// layout (when a drawing area is known), the panel outline, layer
// membership and clipping of the openings (openings in neither layer are
// dropped), strengthening profiles, both layer outlines, the hand-entered
// panel as a one-part import model, and the facing-layer weight. The
// sketch painting, the design run and the tests call it; it needs no window.
// It also switches the HJ anchors off where they cannot apply, places them
// round the openings and counts them, and lists the reveal quads.
// An imported element (CadImportState[0] = 1) keeps its import model: the
// pass only takes the current element's size as the panel's and lays out
// its sketch.
// `dropped` (when given) gets the openings the pass dropped.
void RebuildDerivedGeometry(DesignState& state, DroppedOpenings* dropped = nullptr);
