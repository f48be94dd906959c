// The imported element on the report drawing: every contour with the line
// style and the CAD pen the exchange file gave its segments; the facing
// parts other than the one being designed in silver. The layer colours
// stay in a black-and-white report: they are the CAD program's.

#include "base/colour_value.h"
#include "model/design_state.h"
#include "report/drawing/report_drawing.h"
#include "report/drawing/report_drawing_layers.h"

#include <algorithm>
#include <cmath>

namespace {

const QColor kOtherPartColour(0xC0, 0xC0, 0xC0);

Qt::PenStyle StyleOfCode(float code, Qt::PenStyle otherwise)
{
    switch (int(code)) {
    case 1: return Qt::SolidLine;
    case 2: return Qt::DashLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    default: return otherwise;
    }
}

// Pens 1 to 8 of the CAD colour file; a code below 1 but above 0 is pen 0.
// Any other code (none, above 8, negative) draws in the layer colour.
QColor SegmentColour(const PenSettings& pens, float code, const QColor& layer)
{
    if (!(code > 0) || code > 8)
        return layer;
    const auto pen = size_t(std::trunc(code));
    return ColourFromValue((pens.CadPenRed[pen] & 0xFF) | (pens.CadPenGreen[pen] & 0xFF) << 8 |
                           (pens.CadPenBlue[pen] & 0xFF) << 16);
}

class ContourPen {
public:
    explicit ContourPen(ReportDrawing& drawing) : d_(drawing), pens_(drawing.State().View) {}

    // A closed contour, each segment in the style and pen of its start.
    void Contour(const std::vector<ImportContourPoint>& points, const QColor& layer, bool silver)
    {
        const size_t n = points.size();
        for (size_t k = 0; k < n; ++k) {
            const ImportContourPoint& a = points[k];
            const ImportContourPoint& b = points[(k + 1) % n];
            const QColor colour = silver ? kOtherPartColour : SegmentColour(pens_, a.Pen, layer);
            d_.Line(d_.Transform.Import(a.X, a.Y), d_.Transform.Import(b.X, b.Y), colour,
                    StyleOfCode(a.Extra1, Qt::SolidLine));
        }
    }

private:
    ReportDrawing& d_;
    const PenSettings& pens_;
};

}  // namespace

void DrawReportImportedPanel(ReportDrawing& drawing)
{
    const DesignState& state = drawing.State();
    const ImportModel& model = state.Derived.Import;
    const ViewState& view = state.View;
    const int parts = std::min(int(model.Parts.size()), kImportMaxParts);
    const int current = std::clamp(view.CadImportState[1], 0, std::max(parts - 1, 0));
    const QColor vsColour = ColourFromValue(view.VsColour);
    const QColor tsColour = ColourFromValue(view.TsColour);
    ContourPen pen(drawing);

    if (view.Cad3DImportActive == 1) {
        for (const ImportOverallViewLine& l : model.OverallView)
            drawing.Line(drawing.Transform.Import(l.X1, l.Y1), drawing.Transform.Import(l.X2, l.Y2), Qt::black,
                         StyleOfCode(l.LineStyle, Qt::DashDotDotLine));
        if (current < parts) {
            const auto& points = model.Parts[size_t(current)].Contour;
            for (size_t k = 0; k < points.size(); ++k) {
                const ImportContourPoint& a = points[k];
                const ImportContourPoint& b = points[(k + 1) % points.size()];
                drawing.Line(drawing.Transform.Import(a.X, a.Y), drawing.Transform.Import(b.X, b.Y), vsColour);
            }
        }
    } else if (view.CadImportState[4] == 1) {
        for (int p = 0; p < parts; ++p)
            pen.Contour(model.Parts[size_t(p)].Contour, vsColour, p != current);
        pen.Contour(model.Bearing.Contour, tsColour, false);
        for (int p = 0; p < parts; ++p)
            for (const ImportOpening& o : model.Parts[size_t(p)].Openings)
                pen.Contour(o.Points, vsColour, p != current);
        for (int p = 0; p < parts; ++p)
            for (const ImportStrengthening& s : model.Parts[size_t(p)].Strengthenings)
                pen.Contour(s.Points, vsColour, p != current);
        for (const ImportOpening& o : model.Bearing.Openings)
            pen.Contour(o.Points, tsColour, false);
        for (const ImportStrengthening& s : model.Bearing.Strengthenings)
            pen.Contour(s.Points, tsColour, false);
    }

    DrawReportPanelChainLayers(drawing);
    DrawReportAnchorAndPinLayers(drawing);
}
