#pragma once

#include "geometry/point.h"

struct DesignState;
struct ImportModel;
struct ImportedSketchTransform;

// The element of an imported panel whose facing outline, as the input
// sketch draws it, holds the pixel: the first in order, -1 for none.
int ImportedElementAtPixel(const ImportModel& model, const ImportedSketchTransform& t, Point2F pixel);

// Makes `element` the one the design and the views work on: its number
// replaces the one at the end of the position name (an element of several
// only), its thickness becomes the facing layer's, the additional load
// acts at its centroid, and its weight is computed.
void SelectImportedElement(DesignState& state, int element);
