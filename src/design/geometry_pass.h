#pragma once

struct DesignState;

// Recomputes every piece of geometry derived from the panel input, in the
// order the input sketch needs it: key points and slopes, the sketch
// layout (when a drawing area is known), the panel outline, layer
// membership and clipping of the openings (openings in neither layer are
// dropped), strengthening profiles, both layer outlines, the hand-entered
// panel as a one-part import model, and the facing-layer weight. The
// sketch painting, the design run and the tests call it; it needs no window.
void RebuildDerivedGeometry(DesignState& state);
