/*
 * Turns a parsed 2D exchange file into an element with its own import model, and copies the
 * element's plain values into a position input in a separate step. The build runs in a fixed
 * order, because each stage works on what the earlier ones left in the model: outlines and extent,
 * contours taken from the file, the shift to the origin, then the overlaps and what is derived
 * from them.
 */
#include "cad/import_2d.h"

#include "cad/contour_conversion_2d.h"
#include "cad/import_model_services.h"
#include "cad/import_outline_geometry.h"
#include "model/position_input.h"
#include "storage/file_names.h"

#include <algorithm>

namespace {

// The extent of the outline points: it starts from the first point, so
// an element lying wholly at negative coordinates gets its true extent.
void GrowExtent(ImportExtentValues& e, bool& started, const std::vector<ImportContourPoint>& points)
{
    for (const ImportContourPoint& p : points) {
        if (!started) {
            e = {p.X, p.Y, p.X, p.Y};
            started = true;
            continue;
        }
        e.MinX = std::min(e.MinX, p.X);
        e.MinY = std::min(e.MinY, p.Y);
        e.MaxX = std::max(e.MaxX, p.X);
        e.MaxY = std::max(e.MaxY, p.Y);
    }
}

}  // namespace

Imported2DElement BuildImported2DElement(const Exchange2DFile& file)
{
    Imported2DElement e;
    e.PositionName = SanitizeFileName(file.Name.trimmed(), 25);
    e.ConcreteGrade = file.ConcreteGrade;
    const int cls = ConcreteClassOfGrade(file.ConcreteGrade);
    e.ConcreteGradeKnown = cls != 0;
    e.ConcreteClassIndex = cls != 0 ? cls : 1;
    e.ConcreteCover = file.ConcreteCover;
    e.VsThickness = file.VsThickness;
    e.InsulationThickness = file.InsulationThickness;
    e.TsThickness = file.TsThickness;
    e.PartCount = file.PartCount;
    // The outline loop indexes the parts by this count, so a count outside 1..kImportMaxParts ends
    // here with the plain values set and the model untouched.
    if (file.PartCount < 1 || file.PartCount > kImportMaxParts)
        return e;

    ImportModel& m = e.Model;
    ResetImportModel(m);
    SetImportPartCount(m, file.PartCount);
    // One flag serves the parts and the bearing layer, so the extent spans them together instead
    // of restarting at each outline.
    bool started = false;
    for (int p = 0; p < file.PartCount; ++p) {
        const Exchange2DOutline& in = file.Parts[size_t(p)];
        ImportPart& part = m.Parts[size_t(p)];
        part.Thickness = in.Thickness;
        part.Bottom = in.Bottom;
        part.Contour = in.Points;
        // The extent is taken from the points as read, so the clean-up on the next line has no
        // influence on it.
        GrowExtent(m.Extent, started, in.Points);
        NormalizeFacingContour(m, p);
    }
    m.Bearing.ContourCount = 1;
    m.Bearing.Bottom = file.Bearing.Bottom;
    m.Bearing.Contour = file.Bearing.Points;
    GrowExtent(m.Extent, started, file.Bearing.Points);
    NormalizeBearingContour(m);

    // The file keeps its original coordinates, so this has to run before the model is shifted away
    // from them.
    AssignContours2D(m, file, file.TsThickness);
    // An extent starting at (-300, 50) is moved by (300, -50).
    if (m.Extent.MinX != 0 || m.Extent.MinY != 0)
        TranslateImportModel(m, -m.Extent.MinX, -m.Extent.MinY);
    // Computed after the shift, so the overlaps come out in the final coordinates; the loop below
    // relies on the list this call leaves.
    ComputeIntersectionContours(m);
    for (int p = 0; p < int(m.Intersections.size()); ++p)
        NormalizeIntersectionContour(m, p);
    BuildPartOpeningLists(m);
    m.MainInsertionPoint = ComputeMainInsertionPoint(m);
    return e;
}

void ApplyImported2DValues(const Imported2DElement& element, PositionInput& input)
{
    // Only entry 0 of the name is replaced.
    input.PositionName[0] = element.PositionName;
    input.ConcreteGrade = element.ConcreteGrade;
    input.ConcreteClassIndex = element.ConcreteClassIndex;
    input.ConcreteCover = element.ConcreteCover;
    input.VsThickness = element.VsThickness;
    input.InsulationThickness = element.InsulationThickness;
    input.TsThickness = element.TsThickness;
}
