#pragma once

#include "transport/transport_anchor_symbols.h"

#include <vector>

class SketchCanvas;
struct DesignState;
struct UnitSettings;
struct ViewState;

// The dimension lines of the transport-anchor mode on the input sketch:
// where they stand and what they measure, and how one is drawn.

// One dimension line in pixels. A horizontal line measures from x `From`
// to x `To` and stands at y `At`; a vertical one measures from y `From`
// (its lower end, where the value is measured from) up to y `To` and stands
// at x `At`. `Value` is the measured length in cm, `Scale` the pixels per
// cm along the line (it centres the value).
struct SketchDimension {
    bool Vertical = false;
    float From = 0;
    float To = 0;
    float At = 0;
    float Value = 0;
    float Scale = 0;
};

// The arms of the centroid cross in pixels: a hand-entered panel takes
// max(5 % of the panel length, 10 cm) along x for all four arms, an
// imported element 20 cm along each axis.
SketchScales CentroidCrossArms(const DesignState& state);

// The lines drawn with "Vermassung" on (none when it is off). Hand-entered
// panel: load-bearing left end -> centroid -> right end below the cross,
// bottom -> centroid left of it, the centroid depth in the section view
// right of it, and facing corner -> left anchor -> centroid -> right anchor
// above it. Imported element: x = 0 -> centroid below, y = 0 -> centroid
// left, left anchor -> centroid -> right anchor above. Each stands 10 px
// beyond the cross's arm on its side.
std::vector<SketchDimension> TransportAnchorDimensions(const DesignState& state);

// One line: ticks 10 cm across (the sketch's scale across the line, cut to
// whole pixels) at both measured points, reaching further on the value's
// side; the line running DimTickLength cm beyond both; a MarkerRadius
// circle on each measured point; the value in the display unit, centred,
// 5 px off the line (read upwards on a vertical line).
void DrawSketchDimension(SketchCanvas& canvas, const SketchDimension& d, SketchScales scale, const ViewState& view,
                         const UnitSettings& units, int colour);
