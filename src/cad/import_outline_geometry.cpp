#include "cad/import_outline_geometry.h"

void NormalizeFacingContour(ImportModel& model, int part)
{
    (void)model;
    (void)part;
}

void NormalizeBearingContour(ImportModel& model)
{
    (void)model;
}

void NormalizeIntersectionContour(ImportModel& model, int contour)
{
    (void)model;
    (void)contour;
}

void ComputeIntersectionContours(ImportModel& model)
{
    (void)model;
}

void MatchIntersectionContours(ImportModel& model)
{
    (void)model;
}
