#include "view/panel_view.h"

#include "base/number_format.h"
#include "base/truncate.h"
#include "design/active_pins.h"
#include "design/overlay_pins.h"
#include "design/part_anchor_results.h"
#include "input/outline_drawing.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "view/anchor_dimensions.h"
#include "view/anchor_picture.h"
#include "view/auxiliary_circles.h"
#include "view/panel_dimensions.h"
#include "view/panel_view_transform.h"
#include "view/pin_marks.h"
#include "view/results_strip.h"

#include <QPainter>

namespace {

constexpr int kBlack = 0x000000;
constexpr int kGreen = 0x008000;
constexpr int kBlue = 0xFF0000;  // 0xBBGGRR

bool ImportedPanel(const DesignState& s)
{
    return s.View.CadImportState[0] != 0;
}

Qt::PenStyle FacingPassStyle(int inVs, int inTs)
{
    return inVs == 1 && inTs == 0 ? Qt::DashLine : Qt::SolidLine;
}

int OpeningCount(int count)
{
    return std::clamp(count, 0, kMaxOpeningsPerKind);
}

}  // namespace

std::vector<AnchorMarker> PreparePanelView(DesignState& s)
{
    s.View.OverlayPenWidth = 3;
    if (!ImportedPanel(s)) {
        const PanelViewLayout layout = ComputePanelViewTransform(s.Input, s.Derived, s.View);
        s.View.PanelViewTransform = layout.Transform.ToArray();
        s.View.DlxSymbolPixels = layout.DlxSymbolPixels;
    }
    ClassifyPins(s);
    std::vector<AnchorMarker> markers = PlaceAnchorMarkers(s);
    // Slots 1 and 2 are always shown, and each draws the auxiliary circles
    // round the reference anchor.
    if (s.View.ViewToggles[0] == 1) {
        const Point2F centre = PinReferencePoint(s);
        s.View.AuxCircleCentre = {centre.x, centre.y};
    }

    // Lightweight concrete: the pins the anchor pictures placed beside
    // their anchors count with the position's pins. They are taken before
    // the count, so the result strip shows the pins of this drawing.
    CollectExtraPins(s);
    CountActivePins(s);
    return markers;
}

void DrawCentroidCross(QPainter& p, const DesignState& s, const PanelTransform& t)
{
    const QPoint c = t.Facing(s.Results.FacingLayerCentroid[0], s.Results.FacingLayerCentroid[1]);
    const QFont font = PanelFont(16);
    const QString xText = PanelLength(s.Input, s.Results.FacingLayerCentroid[0]);
    const QString yText = PanelLength(s.Input, s.Results.FacingLayerCentroid[1]);
    const QSize xSize = PanelTextSize(xText, font);
    const int l = xSize.width() + 5;
    {
        SketchCanvas canvas(p);
        canvas.SetPen(s.View.VsColour, 1, Qt::DashDotLine);
        canvas.Line(c, c + QPoint(0, l));
        canvas.Line(c, c - QPoint(0, l));
        canvas.Line(c, c - QPoint(l, 0));
        canvas.Line(c, c + QPoint(l, 0));
    }
    PanelText(p, c + QPoint(3, 3), xText, font, kBlack);
    PanelText(p, c + QPoint(3, 6 + xSize.height()), yText, font, kBlack);
}

void DrawThicknessLabel(QPainter& p, const DesignState& s, const PanelTransform& t)
{
    if (!(s.Input.VsThickness > 12))
        return;
    const float value = s.Input.DesignVsFixed == 1 ? 12.0f : s.Input.VsThickness;
    const QPoint c = t.Facing(s.Results.FacingLayerCentroid[0], s.Results.FacingLayerCentroid[1]);
    // The thickness is held in cm and labelled so in every display unit.
    const QString text = QStringLiteral("VS=") + FormatFixed(value, s.Input.DisplayPrecision, 1).trimmed() +
                         QStringLiteral(" cm");
    PanelText(p, c + QPoint(3, -35), text, PanelFont(30), kBlack);
}

void DrawStrengthenings(QPainter& p, const DesignState& s, const PanelTransform& t)
{
    const int count = std::clamp(s.Derived.StrengtheningCount, 0, kMaxStrengthenings);
    if (count == 0)
        return;
    SketchCanvas c(p);
    c.SetPen(s.View.VsColour, s.View.VsPenWidth, Qt::DotLine);
    for (int k = 1; k <= count; ++k) {
        const StrengtheningQuad& q = s.Derived.Strengthenings[size_t(k)];
        c.MoveTo(t.Facing(q.X[1], q.Y[1]));
        for (size_t j = 2; j <= 4; ++j) {
            const QPoint pt = t.Facing(q.X[j], q.Y[j]);
            if (q.EdgeMark[j - 1] == -1.0f)
                c.MoveTo(pt);
            else
                c.LineTo(pt);
        }
        if (q.EdgeMark[4] != -1.0f)
            c.LineTo(t.Facing(q.X[1], q.Y[1]));
    }
}

void DrawFacingOutlineAndAxes(QPainter& p, const DesignState& s, const PanelTransform& t)
{
    {
        SketchCanvas c(p);
        c.SetPen(s.View.VsColour, s.View.VsPenWidth + 1);
        DrawLayerOutline(c, s.Derived.LayerOutlines.Vs, [&t](float x, float y) { return t.Facing(x, y); });
    }
    const int x0 = TruncateToInt(t.FacingOriginX);
    const int y0 = TruncateToInt(t.FacingOriginY);
    {
        SketchCanvas c(p);
        c.SetPen(kGreen, s.View.VsPenWidth);
        c.MoveTo({x0, y0});
        for (QPoint q : {QPoint(x0 + 60, y0), QPoint(x0 + 45, y0 + 5), QPoint(x0 + 50, y0), QPoint(x0 + 45, y0 - 5),
                         QPoint(x0 + 60, y0)})
            c.LineTo(q);
        c.MoveTo({x0, y0});
        for (QPoint q : {QPoint(x0, y0 - 60), QPoint(x0 + 5, y0 - 45), QPoint(x0, y0 - 50), QPoint(x0 - 5, y0 - 45),
                         QPoint(x0, y0 - 60)})
            c.LineTo(q);
    }
    const QFont font = PanelFont(16);
    const QSize xs = PanelTextSize(QStringLiteral("X"), font);
    PanelText(p, {x0 + 60 - xs.width(), y0 - 5 - xs.height()}, QStringLiteral("X"), font, kGreen);
    PanelText(p, {x0 + 6, y0 - 60}, QStringLiteral("Y"), font, kGreen);
}

void DrawBearingOutline(QPainter& p, const DesignState& s, const PanelTransform& t)
{
    SketchCanvas c(p);
    c.SetPen(s.View.TsColour, s.View.TsPenWidth + 1);
    DrawLayerOutline(c, s.Derived.LayerOutlines.Ts, [&t](float x, float y) { return t.Bearing(x, y); });
}

void DrawOpenings(QPainter& p, const DesignState& s, const PanelTransform& t)
{
    const OpeningInput& in = s.Input;
    const OpeningGeometry& g = s.Derived;
    const int thick = s.View.OpeningPenWidth + 1;
    const PixelMap facing = [&t](float x, float y) { return t.Facing(x, y); };
    SketchCanvas c(p);
    const int rects = OpeningCount(in.RectOpeningCount);
    if (rects != 0) {
        c.SetPen(s.View.ResultColourTs, thick);
        for (int i = 1; i <= rects; ++i)
            if (g.RectOpeningCuts[size_t(i)].InTs == 1)
                DrawClippedRectOutline(c, g.RectOpeningCuts[size_t(i)].TsOutline, facing);
        for (int i = 1; i <= rects; ++i) {
            const RectOpeningCut& cut = g.RectOpeningCuts[size_t(i)];
            if (cut.InVs != 1)
                continue;
            c.SetPen(s.View.ResultColourVs, 1, FacingPassStyle(cut.InVs, cut.InTs));
            DrawClippedRectOutline(c, cut.VsOutline, facing);
        }
    }
    const int rounds = OpeningCount(in.RoundOpeningCount);
    if (rounds != 0) {
        c.SetPen(s.View.ResultColourTs, thick);
        for (int i = 1; i <= rounds; ++i)
            if (g.RoundOpeningCuts[size_t(i)].InTs == 1)
                DrawRoundOpeningPolygon(c, g.RoundOpeningCuts[size_t(i)].TsPolygon, facing);
        for (int i = 1; i <= rounds; ++i) {
            const RoundOpeningCut& cut = g.RoundOpeningCuts[size_t(i)];
            if (cut.InVs != 1)
                continue;
            c.SetPen(s.View.ResultColourVs, 1, FacingPassStyle(cut.InVs, cut.InTs));
            DrawRoundOpeningPolygon(c, cut.VsPolygon, facing);
        }
    }
    const int polys = OpeningCount(in.PolyOpeningCount);
    for (int i = 1; i <= polys; ++i) {
        const PolygonOpening& o = in.PolyOpenings[size_t(i)];
        const PolygonOpeningCut& cut = g.PolyOpeningCuts[size_t(i)];
        if (cut.InVs == 1 && cut.InTs == 0)
            c.SetPen(s.View.ResultColourVs, 1, Qt::DashLine);
        else
            c.SetPen(s.View.ResultColourTs, thick);
        const int n = std::clamp(o.VertexCount, 0, kMaxPolygonVertices);
        if (n < 1)
            continue;
        c.MoveTo(t.Facing(o.X + o.VertexX[1], o.Y + o.VertexY[1]));
        for (size_t j = 2; j <= size_t(n); ++j)
            c.LineTo(t.Facing(o.X + o.VertexX[j], o.Y + o.VertexY[j]));
        c.LineTo(t.Facing(o.X + o.VertexX[1], o.Y + o.VertexY[1]));
    }
}

void DrawInfoTexts(QPainter& p, const DesignState& s, const PanelTransform& t)
{
    const DesignResults& r = s.Results;
    const QFont font = PanelFont(16);
    const auto number = [&s](float v) { return PanelNumber(s.Input, v); };
    // Placed at the centre of the first pin-grid cell.
    const PinGrid& g = r.Pins;
    const QPoint anchor =
        t.Facing((g.X[1][1] + g.X[1][2]) / 2, (g.Y[1][1] + g.Y[2][1]) / 2);
    const int x = anchor.x() - 50;
    const size_t e = size_t(std::clamp(s.View.CadImportState[1], 0, kImportMaxParts - 1));
    const float area = r.ElementCentroidArea[e][2];  // cm2
    const float m2 = area * 1e-4f;
    // The centroid is held in cm; the line names metres.
    const QString lines[] = {
        QStringLiteral("Fläche=") + number(m2) + QStringLiteral(" qm"),
        QStringLiteral("xN/yN=") + number(r.ElementCentroidArea[e][0] / 100) + QStringLiteral("/") +
            number(r.ElementCentroidArea[e][1] / 100) + QStringLiteral(" m"),
        QStringLiteral("NLastS/NLastD=") + number(r.WindPressureValues[1] * m2) + QStringLiteral("/") +
            number(r.WindPressureValues[0] * m2) + QStringLiteral(" kN"),
    };
    for (int i = 0; i < 3; ++i)
        PanelText(p, {x, anchor.y() + 18 * i}, lines[i], font, kBlue);

    const int rows = std::clamp(s.Input.PinGridSize[0], 0, kMaxPinRows);
    const int cols = std::clamp(s.Input.PinGridSize[1], 0, kMaxPinColumns);
    const auto label = [&](QPoint at, const QString& text) {
        const int w = PanelTextSize(text, font).width();
        PanelText(p, {at.x() - w / 2, at.y() + 5}, text, font, kBlue);
    };
    for (size_t i = 1; i <= size_t(rows); ++i) {
        for (size_t j = 1; j <= size_t(cols); ++j) {
            if (g.State[i][j] <= 0)
                continue;
            QString text = number(r.PinForceSuction[i][j]) + QStringLiteral("/") + number(r.PinForcePressure[i][j]);
            if (i == 1 && j == 1)
                text.prepend(QStringLiteral("wsed/wded="));
            label(t.Facing(g.X[i][j], g.Y[i][j]), text);
        }
    }
    const SinglePins& singles = r.Singles;
    const int n = std::clamp(singles.SinglePinCount, 0, kMaxSinglePins);
    for (size_t k = 1; k <= size_t(n); ++k) {
        if (singles.State[k] <= 0)
            continue;
        label(t.Facing(singles.X[k], singles.Y[k]),
              number(singles.ForceSuction[k]) + QStringLiteral("/") + number(singles.ForcePressure[k]));
    }
}

void PaintPanelView(QPainter& p, const DesignState& s, const DesignContext& context, QSize size, PanelChains chains)
{
    p.save();
    p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const PanelTransform t = PanelTransform::FromArray(s.View.PanelViewTransform);

    // An imported element is drawn from its own contours by the import;
    // here it gets its result strip only.
    if (!ImportedPanel(s)) {
        DrawCentroidCross(p, s, t);
        DrawThicknessLabel(p, s, t);
        DrawStrengthenings(p, s, t);
        DrawFacingOutlineAndAxes(p, s, t);
        const auto chainStyle = [&s](int colour) {
            return DimensionStyle{colour, PanelFont(16), s.View.DimTickLength, s.View.MarkerRadius};
        };
        if (chains != PanelChains::Wiped)
            DrawPanelDimensionChains(p, s, t, chainStyle(s.View.VsColour));
        DrawBearingOutline(p, s, t);
        DrawOpenings(p, s, t);

        // The pin labels take the picture's font as the strip leaves it.
        p.setFont(PanelFont(16));
        DrawPins(p, s, t, kBlack);
        if (chains != PanelChains::Wiped)
            DrawPinGridDimensions(p, s, t, chainStyle(chains == PanelChains::Shown ? kBlack : s.View.VsColour));
        if (s.View.ViewToggles[0] == 1) {
            // Large circles stay in the drawing: the strip's texts stay readable.
            const ResultsStripMeasures strip = MeasureResultsStrip(context.Messages.UtilisationLabel);
            const int top = strip.Top + strip.Height;
            p.save();
            p.setClipRect(QRect(0, top + 1, size.width(), std::max(0, size.height() - top - 1)));
            DrawAuxiliaryCircleSet(p, s, context, t);
            p.restore();
        }
        if (chains != PanelChains::Wiped)
            DrawAnchorDimensionChains(p, s, t, chainStyle(chains == PanelChains::Shown ? s.View.AnchorColour : kBlack));
    }
    DrawResultsStrip(p, s, context, CollectPartAnchorResults(s, context), kBlack, size.width(),
                     SlotsWithoutPicture(s, context.Tables));
    if (!ImportedPanel(s) && s.View.ResultTextFlag == 1)
        DrawInfoTexts(p, s, t);
    p.restore();
}

QImage RenderPanelView(const DesignState& s, const DesignContext& context, QSize size, PanelChains chains)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    PaintPanelView(p, s, context, size, chains);
    return image;
}
