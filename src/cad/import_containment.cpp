#include "cad/import_containment.h"

bool IsPointInImportContour(const std::vector<ImportContourPoint>& outline, Point2F p)
{
    (void)outline;
    (void)p;
    return false;
}

bool IsPointInBearingContour(const ImportModel& model, Point2F p)
{
    return IsPointInImportContour(model.Bearing.Contour, p);
}

bool IsPointInFacingPart(const ImportModel& model, int part, Point2F p)
{
    if (part < 0 || part >= int(model.Parts.size()))
        return false;
    return IsPointInImportContour(model.Parts[size_t(part)].Contour, p);
}
