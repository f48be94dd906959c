/*
 * Finds the main insertion point and the drawing extent of an import model, replaces a part's
 * openings and empties the model for its next use. The arrays per part and item have a fixed size,
 * so a count tells how many of their entries are in use; a method here that changes a point list
 * sets its count in the same call.
 */
#include "cad/import_model.h"

#include <algorithm>

ImportInsertionPoint ComputeMainInsertionPoint(const ImportModel& model, int partCount)
{
    ImportInsertionPoint p;
    partCount = std::clamp(partCount, 0, kImportMaxParts);
    for (int part = 0; part < partCount; ++part) {
        for (const ImportContourPoint& c : model.ImportFacingContours[size_t(part)]) {
            // The start value 1e11 lies beyond usual coordinates, so the first point replaces it.
            // The points (3, 0), (0, 5), (0, 2) move p to (3, 0), then (0, 5), then (0, 2).
            if (c.X < p.X || (c.X == p.X && c.Y <= p.Y)) {
                p.X = c.X;
                p.Y = c.Y;
            }
        }
    }
    return p;
}

ImportExtentValues ExtentFromOverallView(const ImportModel& model)
{
    // Without lines these start values are returned: a MinX of 1e8 above a MaxX of 1e-6 tells an
    // empty view.
    ImportExtentValues e{100000000.0f, 100000000.0f, 0.000001f, 0.000001f};
    for (const ImportOverallViewLine& l : model.ImportOverallView.Lines) {
        e.MinX = std::min({e.MinX, l.X1, l.X2});
        e.MinY = std::min({e.MinY, l.Y1, l.Y2});
        e.MaxX = std::max({e.MaxX, l.X1, l.X2});
        e.MaxY = std::max({e.MaxY, l.Y1, l.Y2});
    }
    return e;
}

void SetPartOpenings(ImportModel& model, int part, const std::vector<std::vector<ImportContourPoint>>& contours,
                     const std::vector<int>& sources)
{
    if (part < 0 || part >= kImportMaxParts)
        return;
    ImportFacingOpeningGroup& g = model.ImportFacingOpenings;
    const size_t p = size_t(part);
    // All lists of the part are emptied first, so that a shorter new set leaves no old contours
    // behind its count.
    for (auto& list : g.Points[p])
        list.clear();
    g.PointCount[p].fill(0);
    const int count = std::min<int>(int(contours.size()), kImportMaxPartItems);
    for (int i = 0; i < count; ++i) {
        std::vector<ImportContourPoint> points = contours[size_t(i)];
        if (points.size() > size_t(kImportMaxContourPoints))
            points.resize(size_t(kImportMaxContourPoints));
        g.PointCount[p][size_t(i)] = int(points.size());
        g.Points[p][size_t(i)] = std::move(points);
        // Sources are kept for part 0 alone; a contour without an entry in sources gets 0.
        if (part == 0)
            g.Source[size_t(i)] = i < int(sources.size()) ? sources[size_t(i)] : 0;
    }
    if (part == 0) {
        for (int i = count; i < kImportMaxPartItems; ++i)
            g.Source[size_t(i)] = 0;
    }
    g.Count[p] = count;
}

void ClearImportModel(ImportModel& model)
{
    // The centroids, thicknesses and weights of the parts are not touched.
    model.ImportPartPointCount.fill(0);
    model.ImportPartValues.Bottom.fill(0);
    model.ImportPartValues.MinX.fill(0);
    model.ImportPartValues.MinY.fill(0);
    model.ImportPartValues.MaxX.fill(0);
    model.ImportPartValues.MaxY.fill(0);
    model.ImportAnchorPoints = ImportAnchorPointArrays{};
    for (auto& list : model.ImportFacingContours)
        list.clear();
    model.ImportFacingGeometry.Count.fill(0);
    model.ImportFacingOpenings.Count.fill(0);
    for (auto& part : model.ImportFacingOpenings.Points)
        for (auto& list : part)
            list.clear();
    for (auto& part : model.ImportFacingOpenings.PointCount)
        part.fill(0);
    model.ImportBearingValues = ImportBearingValueGroup{};
    model.ImportBearingStrengthenings.Count = 0;
    model.ImportBearingOpenings.Count = 0;
    model.ImportIntersectionContours.Count = 0;
    model.ImportIntersectionOpenings.Count.fill(0);
    model.ImportOverallView = ImportOverallViewGroup{};
    model.ImportExtent = ImportExtentValues{};
    model.MainInsertionPoint = ImportInsertionPoint{};
}
