#pragma once

#include "model/derived_data.h"
#include "model/design_results.h"
#include "model/position_input.h"

struct DesignState;

// Weights of a 2D-imported element: for every part, its facing outline
// (thickness and underside of the part) less its strengthening and opening
// contours (each with its own thickness and underside), as volume, centroid
// and weight; these overwrite each part's weight (kN) and centroid in the
// import model. The current part's weight and centre (in element
// coordinates, combined with the additional load, whose point is given in
// element coordinates too) are returned as the facing-layer weight, as the
// input sketch shows them. In transport-anchor mode the whole element
// (with the load-bearing layer) goes to `whole`.
struct ImportedWeight2D {
    WeightResults Weight;
    bool HasWhole = false;
    float WholeWeight = 0;
    std::array<float, 3> WholeCentroid{};
};
ImportedWeight2D ComputeImportedWeight2D(const PositionInput& input, ImportModel& model, int currentPart,
                                         bool transportMode, const WeightResults& previous);

// Runs the above on the design state; with `firstRun` (the calculation
// commands and the import) it marks the next design run as a first run.
void UpdateImportedWeight2D(DesignState& state, bool firstRun);

// The weight of the current part of a 3D-imported element: ten times the
// part's weight from the file (kN) at the part's centroid, combined with
// the additional load; x, y, z rounded as the display shows them. A part
// that does not exist keeps the previous values.
WeightResults ComputeImportedWeight3D(const PositionInput& input, const ImportModel& model, int currentPart,
                                      const WeightResults& previous);

// Runs the above on the design state.
void UpdateImportedWeight3D(DesignState& state);

// The weight routine of the import mode that is on (3D or 2D).
void UpdateImportedWeight(DesignState& state, bool firstRun);

// The design places everything of an imported element (pins, anchors, the
// result view) from the current part's least x and y. The calculation takes
// the 2D weights anew (as a first run; a 3D import keeps its own) and holds the
// facing-layer centroid from that corner. Back in the input view it is in
// element coordinates again: the settings dialog's way back adds the corner
// to the design's centroid; the input command, which may come before any
// calculation, takes the current part's own centroid.
void TakeImportedWeightForDesign(DesignState& state);
void CentroidToElementCoordinates(DesignState& state);
void CentroidBackToCurrentPart(DesignState& state);
