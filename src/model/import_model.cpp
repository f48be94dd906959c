/*
 * Derives an insertion point and an extent from an import model, and edits its part list and part
 * openings in place. The two derivations only return their result, so storing it in the model is
 * up to the caller. The two setters cut or clamp their input to the header's capacities.
 */
#include "model/import_model.h"

#include <algorithm>

Point2F ComputeMainInsertionPoint(const ImportModel& model)
{
    Point2F p = kNoInsertionPoint;
    for (const ImportPart& part : model.Parts) {
        for (const ImportContourPoint& c : part.Contour) {
            // Ties on x go to the lower y: after (3, 5), the point (3, 2) replaces it, while (4,
            // 0) does not.
            if (c.X < p.x || (c.X == p.x && c.Y <= p.y))
                p = {c.X, c.Y};
        }
    }
    return p;
}

ImportExtentValues ExtentFromOverallView(const ImportModel& model)
{
    // From the first line's start: lines at negative coordinates give
    // their true extent, not one clamped at a small constant.
    if (model.OverallView.empty())
        return {};
    const ImportOverallViewLine& first = model.OverallView.front();
    ImportExtentValues e{first.X1, first.Y1, first.X1, first.Y1};
    for (const ImportOverallViewLine& l : model.OverallView) {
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
    if (part < 0 || part >= int(model.Parts.size()))
        return;
    std::vector<ImportOpening>& openings = model.Parts[size_t(part)].Openings;
    openings.clear();
    const size_t count = std::min(contours.size(), size_t(kImportMaxPartItems));
    for (size_t i = 0; i < count; ++i) {
        // Thickness and Bottom stay 0 here; only the outline and the source are filled.
        ImportOpening o;
        o.Points = contours[i];
        if (o.Points.size() > size_t(kImportMaxContourPoints))
            o.Points.resize(size_t(kImportMaxContourPoints));
        if (part == 0 && i < sources.size())
            o.Source = sources[i];
        openings.push_back(std::move(o));
    }
}

void SetImportPartCount(ImportModel& model, int count)
{
    // Clamped before the cast, since a negative count would become a huge size_t: 0 gives 1 part,
    // 9 gives 6.
    model.Parts.resize(size_t(std::clamp(count, 1, kImportMaxParts)));
}
