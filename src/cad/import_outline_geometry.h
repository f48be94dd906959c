#pragma once

#include "model/import_model.h"

// The outline clean-up, run on every outline right after an import has
// read it: the list starts at the lowest-left corner (level within 0.001
// counts as level) and runs in the opposite direction to the file; the
// extent is taken over all its points. For a facing part also the four
// extreme points and the lowest point of its top edge above its least y
// (where the upper anchors are placed from). Parts or contours that do not exist are left alone.
void NormalizeFacingContour(ImportModel& model, int part);
void NormalizeBearingContour(ImportModel& model);
void NormalizeIntersectionContour(ImportModel& model, int contour);

// For every part, the outline of the region where the part overlaps the
// load-bearing outline (one intersection contour per part, empty for a
// part without overlap), found by walking along both outlines from
// crossing to crossing.
void ComputeIntersectionContours(ImportModel& model);

// Re-orders the intersection contours (with their extents and openings) so
// that contour c lies in facing part c.
void MatchIntersectionContours(ImportModel& model);
