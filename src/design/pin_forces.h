#pragma once

#include "geometry/point.h"
#include "model/design_results.h"
#include "model/import_model.h"
#include "model/position_input.h"

#include <vector>

struct DesignState;

// The wind on the facing layer shared elastically by the anchors, the grid
// pins and the single pins: every connector is an axial spring (the
// anchors also bend), the load acts at the element's centroid, and each
// connector takes a uniform share plus the shares of the two moments about
// the principal axes of the spring group.

// Centroid x, y (cm) and net area (cm2) of every facing element of the
// import model (the hand-entered panel is element 0): the contour less its
// openings, weighted by thickness and opening depth.
void ComputeElementCentroids(const ImportModel& model, Table2<float, kImportMaxParts, 3>& out);

// One anchor taking part in the distribution.
struct DistributionAnchor {
    int Slot = 0;     // 1..4, 5 the anchor added by hand
    Point2F At;       // cm, frame of the pin grid
    float Steps = 0;  // insulation steps added for its stiffness (cm)
};

// The anchors of the distribution in their numbering order: slot 1 and 2,
// in the WY-WY arrangement slot 3 and (with FourthAnchorActive) slot 4,
// then the anchor added by hand when it is active.
std::vector<DistributionAnchor> DistributionAnchors(const DesignState& state);

// Pins standing in for an anchor at (x, y): |State| of the first grid
// position (row by row) whose search box (PinSearchRange as half sizes)
// holds the point, at least 1; 1 when no box holds it.
float CountPinsAtAnchor(const PinGrid& grid, const PinInput& pins, float x, float y);

// Both passes of the distribution, under the characteristic wind pressure
// and suction (WindPressureValues): writes AnchorPointNumber,
// AnchorPointForce, the single pins' forces and PinForcePressure /
// PinForceSuction of the grid, for the current element. Reads the element
// centroids (ComputeElementCentroids).
void DistributePinForces(DesignState& state);
