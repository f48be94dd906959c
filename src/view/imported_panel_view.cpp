/*
 * Draws the outlines of an imported element, placed by the load-bearing origin. The 3D flag is
 * tested first and wins if the 2D one is set too; with neither, nothing is drawn. The 3D branch
 * draws the view lines and then one part's contour in a single pen. The 2D branch hands its point
 * lists to ContourPainter, which chooses a pen for each segment and falls back to the colour of
 * the latest SetList, so SetList must come before the contours it is meant for.
 */
#include "view/imported_panel_view.h"

#include "input/sketch_pens.h"
#include "model/design_state.h"
#include "view/panel_canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The fraction is dropped, so 2.9 is dashed. Codes 1 to 4 give the same styles as in SegmentStyle,
// but another code such as 0 gives dash-dot-dot here and solid there.
Qt::PenStyle OverallViewStyle(float code)
{
    switch (int(code)) {
    case 1: return Qt::SolidLine;
    case 2: return Qt::DashLine;
    case 3: return Qt::DashDotLine;
    default: return Qt::DashDotDotLine;
    }
}

Qt::PenStyle SegmentStyle(float code)
{
    switch (int(code)) {
    case 2: return Qt::DashLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
    }
}

// Pens 1 to 8 of the CAD colour file (a code between 0 and 1 is pen 0);
// 0, a negative code and anything above 8 draw in the list's colour.
int SegmentColour(const PenSettings& pens, float code, int listColour)
{
    // Written as !(code > 0) so that NaN falls back as well; converting it to size_t below would
    // be undefined. 8.5 also falls back, although it would truncate to 8.
    if (!(code > 0) || code > 8)
        return listColour;
    const auto pen = size_t(std::trunc(code));
    // Packs 0xBBGGRR: red 255, green 128, blue 0 gives 0x0080FF. The masks keep a component from
    // spilling into its neighbour.
    return (pens.CadPenRed[pen] & 0xFF) | (pens.CadPenGreen[pen] & 0xFF) << 8 | (pens.CadPenBlue[pen] & 0xFF) << 16;
}

// Holds references to the pens and the transform, so it must not outlive the state and transform
// it was built from.
class ContourPainter {
public:
    ContourPainter(QPainter& painter, const DesignState& state, const PanelTransform& transform)
        : canvas_(painter), pens_(state.View), t_(transform)
    {}

    void SetList(int width, int colour)
    {
        width_ = width;
        colour_ = colour;
    }

    // Closed: the closing segment takes the pen of the last point.
    void Contour(const std::vector<ImportContourPoint>& points)
    {
        const size_t n = points.size();
        // With four points, k = 3 joins point 3 to point (3 + 1) % 4 = 0. An empty list skips the
        // loop, so the modulo never divides by zero.
        for (size_t k = 0; k < n; ++k) {
            const ImportContourPoint& a = points[k];
            const ImportContourPoint& b = points[(k + 1) % n];
            canvas_.SetPen(SegmentColour(pens_, a.Pen, colour_), width_, SegmentStyle(a.Extra1));
            canvas_.Line(t_.Bearing(a.X, a.Y), t_.Bearing(b.X, b.Y));
        }
    }

private:
    SketchCanvas canvas_;
    const PenSettings& pens_;
    const PanelTransform& t_;
    int width_ = 1;
    int colour_ = 0;
};

void DrawElementOf3DImport(QPainter& p, const DesignState& s, const PanelTransform& t)
{
    const ImportModel& model = s.Derived.Import;
    SketchCanvas c(p);
    for (const ImportOverallViewLine& l : model.OverallView) {
        c.SetPen(kSketchBlack, 1, OverallViewStyle(l.LineStyle));
        c.Line(t.Bearing(l.X1, l.Y1), t.Bearing(l.X2, l.Y2));
    }
    const int part = s.View.CadImportState[1];
    // The sign is tested before the cast to unsigned. An index outside the parts leaves just the
    // overall view lines on the picture.
    if (part < 0 || size_t(part) >= model.Parts.size())
        return;
    const std::vector<ImportContourPoint>& points = model.Parts[size_t(part)].Contour;
    if (points.empty())
        return;
    c.SetPen(s.View.VsColour, s.View.VsPenWidth);
    c.MoveTo(t.Bearing(points[0].X, points[0].Y));
    for (size_t k = 1; k < points.size(); ++k)
        c.LineTo(t.Bearing(points[k].X, points[k].Y));
    c.LineTo(t.Bearing(points[0].X, points[0].Y));
}

void DrawElementOf2DImport(QPainter& p, const DesignState& s, const PanelTransform& t)
{
    const ImportModel& model = s.Derived.Import;
    const ViewState& v = s.View;
    // The cap applies to the three passes below alike, so a part beyond it shows neither its
    // contour nor its openings and strengthenings.
    const size_t parts = std::min(model.Parts.size(), size_t(kImportMaxParts));
    ContourPainter c(p, s, t);
    c.SetList(v.VsPenWidth, v.VsColour);
    for (size_t k = 0; k < parts; ++k)
        c.Contour(model.Parts[k].Contour);
    c.SetList(v.TsPenWidth, v.TsColour);
    c.Contour(model.Bearing.Contour);
    c.SetList(v.VsPenWidth, v.VsColour);
    for (size_t k = 0; k < parts; ++k)
        for (const ImportOpening& o : model.Parts[k].Openings)
            c.Contour(o.Points);
    for (size_t k = 0; k < parts; ++k)
        for (const ImportStrengthening& st : model.Parts[k].Strengthenings)
            c.Contour(st.Points);
    // The load-bearing openings and strengthenings keep the facing colour
    // where their points name no pen.
    c.SetList(v.TsPenWidth, v.VsColour);
    for (const ImportOpening& o : model.Bearing.Openings)
        c.Contour(o.Points);
    for (const ImportStrengthening& st : model.Bearing.Strengthenings)
        c.Contour(st.Points);
}

}  // namespace

void DrawImportedContours(QPainter& p, const DesignState& s, const PanelTransform& t)
{
    if (s.View.Cad3DImportActive == 1)
        DrawElementOf3DImport(p, s, t);
    else if (s.View.CadImportState[4] == 1)
        DrawElementOf2DImport(p, s, t);
}
