#include "cad/import_containment.h"

#include "geometry/polygon.h"
#include "geometry/segment_intersection.h"

#include <vector>

bool IsPointInImportContour(const std::vector<ImportContourPoint>& outline, Point2F p)
{
    const size_t n = outline.size();
    if (n == 0)
        return false;
    std::vector<Point2D> polygon;
    polygon.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const Point2F a{outline[i].X, outline[i].Y};
        const Point2F b{outline[(i + 1) % n].X, outline[(i + 1) % n].Y};
        // On the outline (within the drawing tolerance) counts as inside.
        if (IsPointOnSegment(p, a, b) != PointOnSegment::Off)
            return true;
        polygon.push_back({double(a.x), double(a.y)});
    }
    // The crossings of one horizontal ray, each edge taken with its lower
    // end included and its upper end excluded: no slope is compared with a
    // tolerance, so a flat gable edge counts like a steep one.
    return IsPointInPolygon(polygon, {double(p.x), double(p.y)});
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
