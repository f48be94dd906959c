#pragma once

#include "geometry/point.h"
#include "model/import_model.h"

// Containment tests against the outlines of the import model. A point on
// the outline (within 0.1, as IsPointOnSegment tells) counts as inside; an
// outline without points contains nothing. The crossing count uses no slope
// tolerance, so a gently sloped edge (a gable) decides like any other.
bool IsPointInBearingContour(const ImportModel& model, Point2F p);
bool IsPointInFacingPart(const ImportModel& model, int part, Point2F p);

// The same test on any closed outline of the model.
bool IsPointInImportContour(const std::vector<ImportContourPoint>& outline, Point2F p);
