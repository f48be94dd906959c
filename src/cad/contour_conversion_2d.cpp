/*
 * Hands the contours of a 2D exchange file to the layers they lie in, shifts the model and
 * collects the openings of each overlap region. The assignment compares file points with the
 * model's outlines, so both must still be in the same coordinates: it belongs before the shift.
 * The opening lists are built from the assigned openings and are not moved by the shift, so they
 * come last.
 */
#include "cad/contour_conversion_2d.h"

#include "cad/import_containment.h"

#include <functional>
#include <vector>

namespace {

Point2F At(const ImportContourPoint& p)
{
    return Point2F{p.X, p.Y};
}

// Tests the corner points only: a contour whose edges cross the area, or that encloses it, does
// not count while no corner lies inside.
bool AnyPointIn(const Exchange2DContour& c, const std::function<bool(Point2F)>& inside)
{
    for (const ImportContourPoint& p : c.Points)
        if (inside(At(p)))
            return true;
    return false;
}

ImportOpening OpeningOf(const Exchange2DContour& c, float thickness, float bottom)
{
    ImportOpening o;
    o.Thickness = thickness;
    o.Bottom = bottom;
    o.Points = c.Points;
    return o;
}

ImportStrengthening StrengtheningOf(const Exchange2DContour& c)
{
    ImportStrengthening s;
    s.Thickness = c.Thickness;
    s.Bottom = c.Bottom;
    s.Points = c.Points;
    return s;
}

void Move(std::vector<ImportContourPoint>& points, float dx, float dy)
{
    for (ImportContourPoint& p : points) {
        p.X += dx;
        p.Y += dy;
    }
}

// Exact comparison is enough for copies of one file contour, since their coordinates start out
// identical. Points that differ only by rounding count as different.
bool SamePoint(const ImportContourPoint& a, const ImportContourPoint& b)
{
    return a.X == b.X && a.Y == b.Y;
}

bool SharesPointWith(const ImportOpening& c, const std::vector<ImportContourPoint>& points)
{
    for (const ImportContourPoint& p : c.Points)
        for (const ImportContourPoint& q : points)
            if (SamePoint(p, q))
                return true;
    return false;
}

std::vector<Point2F> XY(const std::vector<ImportContourPoint>& points)
{
    std::vector<Point2F> out;
    out.reserve(points.size());
    for (const ImportContourPoint& p : points)
        out.push_back(At(p));
    return out;
}

}  // namespace

void AssignContours2D(ImportModel& model, const Exchange2DFile& file, float tsThickness)
{
    for (int p = 0; p < int(model.Parts.size()); ++p) {
        ImportPart& part = model.Parts[size_t(p)];
        part.Openings.clear();
        part.Strengthenings.clear();
        auto in_part = [&](Point2F q) { return IsPointInFacingPart(model, p, q); };
        // The whole contour is copied, not clipped: a kind 0 opening with corners in parts 0 and 1
        // lands in both, each time with that part's thickness but with the bottom from the file.
        // Once a part's list is full, further openings are left out without an error.
        for (const Exchange2DContour& c : file.Openings)
            if (c.Kind < 2 && int(part.Openings.size()) < kImportMaxPartItems && AnyPointIn(c, in_part))
                part.Openings.push_back(OpeningOf(c, c.Kind == 1 ? c.Thickness : part.Thickness, c.Bottom));
        for (const Exchange2DContour& c : file.Strengthenings)
            if (c.Kind < 2 && int(part.Strengthenings.size()) < kImportMaxPartItems && AnyPointIn(c, in_part))
                part.Strengthenings.push_back(StrengtheningOf(c));
    }
    ImportBearingLayer& bearing = model.Bearing;
    bearing.Openings.clear();
    bearing.Strengthenings.clear();
    auto in_bearing = [&](Point2F q) { return IsPointInBearingContour(model, q); };
    for (const Exchange2DContour& c : file.Openings) {
        // A kind 0 opening can land here and in the facing parts too. Both copies carry the same
        // points, which is how BuildPartOpeningLists later recognises the pair.
        if ((c.Kind != 0 && c.Kind != 2) || int(bearing.Openings.size()) >= kImportMaxPartItems ||
            !AnyPointIn(c, in_bearing))
            continue;
        bearing.Openings.push_back(c.Kind == 2 ? OpeningOf(c, c.Thickness, c.Bottom)
                                               : OpeningOf(c, tsThickness, bearing.Bottom));
    }
    // Unlike the openings, these are not tested for lying inside the layer; the kind alone
    // decides.
    for (const Exchange2DContour& c : file.Strengthenings)
        if (c.Kind >= 2 && int(bearing.Strengthenings.size()) < kImportMaxBearingStrengthenings)
            bearing.Strengthenings.push_back(StrengtheningOf(c));
}

// Equal coordinates get the same offset and so stay equal, which keeps the point comparison in
// BuildPartOpeningLists valid after the move. A new coordinate field in a part or layer has to be
// added here, or it stays behind at the old place.
void TranslateImportModel(ImportModel& model, float dx, float dy)
{
    model.Extent.MinX += dx;
    model.Extent.MaxX += dx;
    model.Extent.MinY += dy;
    model.Extent.MaxY += dy;
    for (ImportPart& part : model.Parts) {
        part.MinX += dx;
        part.MaxX += dx;
        part.MinY += dy;
        part.MaxY += dy;
        ImportExtremePoints& a = part.AnchorPoints;
        a.LeftX += dx, a.RightX += dx, a.BottomX += dx, a.TopX += dx;
        a.LeftY += dy, a.RightY += dy, a.BottomY += dy, a.TopY += dy;
        Move(part.Contour, dx, dy);
        for (ImportOpening& o : part.Openings)
            Move(o.Points, dx, dy);
        for (ImportStrengthening& s : part.Strengthenings)
            Move(s.Points, dx, dy);
    }
    ImportBearingLayer& b = model.Bearing;
    b.MinX += dx;
    b.MaxX += dx;
    b.MinY += dy;
    b.MaxY += dy;
    Move(b.Contour, dx, dy);
    for (ImportOpening& o : b.Openings)
        Move(o.Points, dx, dy);
    for (ImportStrengthening& s : b.Strengthenings)
        Move(s.Points, dx, dy);
}

void BuildPartOpeningLists(ImportModel& model)
{
    const int parts = int(model.Parts.size());
    // Holds pointers into model.Bearing.Openings, so that vector must not change before the lists
    // are filled below.
    std::vector<std::vector<const ImportOpening*>> extra(static_cast<size_t>(parts));
    for (const ImportOpening& c : model.Bearing.Openings) {
        bool shared = false;
        for (const ImportPart& part : model.Parts) {
            // One common corner with any facing opening or outline, of whichever part, is enough
            // to leave the load-bearing opening out of all the lists.
            for (const ImportOpening& o : part.Openings)
                shared = shared || SharesPointWith(c, o.Points);
            shared = shared || SharesPointWith(c, part.Contour);
        }
        if (shared)
            continue;
        // The part that holds the first point found inside one; an opening
        // inside no part belongs to none.
        int holder = -1;
        // Point order goes before part order: if point 0 lies in no part and point 1 in parts 2
        // and 4, part 2 becomes the holder and the search ends.
        for (size_t i = 0; i < c.Points.size() && holder < 0; ++i)
            for (int p = 0; p < parts && holder < 0; ++p)
                if (IsPointInFacingPart(model, p, At(c.Points[i])))
                    holder = p;
        if (holder >= 0)
            extra[size_t(holder)].push_back(&c);
    }
    // The number of regions may differ from the number of parts; a region beyond the last part
    // keeps the list it had.
    for (int d = 0; d < int(model.Intersections.size()) && d < parts; ++d) {
        auto& list = model.Intersections[size_t(d)].Openings;
        list.clear();
        for (const ImportOpening& o : model.Parts[size_t(d)].Openings)
            if (int(list.size()) < kImportMaxPartItems)
                list.push_back(XY(o.Points));
        // Added after the facing openings, so these are the ones left out when the list is full.
        for (const ImportOpening* o : extra[size_t(d)])
            if (int(list.size()) < kImportMaxPartItems)
                list.push_back(XY(o->Points));
    }
}
