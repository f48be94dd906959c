/*
 * Settles the transform and the anchor markers for a redraw and paints the panel drawing, layer by
 * layer, from the state. PreparePanelView only computes, KeepPanelViewSetup writes the result into
 * the view's fields, and PaintPanelView reads the transform back from there, so the three have to
 * run in that order. One PanelTransform is then handed to the drawing functions, which turn model
 * coordinates into pixels through its facing or bearing mapping. Later steps paint over earlier
 * ones, so the call order in PaintPanelView decides what stays on top. The arrays of pins,
 * openings and corners are read from index 1.
 */
#include "view/panel_view.h"

#include "base/number_format.h"
#include "base/truncate.h"
#include "design/active_pins.h"
#include "design/overlay_pins.h"
#include "design/part_anchor_results.h"
#include "drawing/drawing_plan.h"
#include "input/outline_drawing.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "view/anchor_dimensions.h"
#include "view/anchor_picture.h"
#include "view/auxiliary_circles.h"
#include "view/imported_panel_view.h"
#include "view/panel_dimensions.h"
#include "view/panel_view_transform.h"
#include "view/pin_marks.h"
#include "view/results_strip.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace {

constexpr int kBlack = 0x000000;
constexpr int kGreen = 0x008000;
constexpr int kBlue = 0xFF0000;  // 0xBBGGRR

// Slot 0 of CadImportState switches between the two kinds of panel: any value but zero selects the
// imported contours, transform and centroid placement.
bool ImportedPanel(const DesignState& s)
{
    return s.View.CadImportState[0] != 0;
}

// Dashed marks an opening that cuts the facing layer alone; one that also cuts the bearing layer
// gets a solid line.
Qt::PenStyle FacingPassStyle(int inVs, int inTs)
{
    return inVs == 1 && inTs == 0 ? Qt::DashLine : Qt::SolidLine;
}

// The loops over the openings run from 1 to this count and index fixed arrays, so a count outside
// the range is cut to it; a negative one draws nothing.
int OpeningCount(int count)
{
    return std::clamp(count, 0, kMaxOpeningsPerKind);
}

// A zero-based index into Import.Parts, returned unchecked; whoever indexes with it has to test
// the range first.
int CurrentImportedPart(const DesignState& s)
{
    return s.View.CadImportState[1];
}

// The centroid of the facing layer: of an imported element it is held from
// the current part's minimum corner and placed with the element origin.
QPoint CentroidPixel(const DesignState& s, const PanelTransform& t)
{
    const auto& c = s.Results.FacingLayerCentroid;
    if (!ImportedPanel(s))
        return t.Facing(c[0], c[1]);
    const auto& parts = s.Derived.Import.Parts;
    const int k = CurrentImportedPart(s);
    // Stands in when the part index is negative or past the end, so an empty import never reads
    // outside the vector.
    const ImportPart none;
    const ImportPart& part = k >= 0 && size_t(k) < parts.size() ? parts[size_t(k)] : none;
    return t.Bearing(part.MinX + c[0], part.MinY + c[1]);
}

}  // namespace

// Works on a const state and changes nothing; the caller passes the result to KeepPanelViewSetup.
// OverlayPenWidth is not computed here and keeps its default from the struct.
PanelViewSetup PreparePanelView(const DesignState& s, const DesignTables& tables, int notesBottom)
{
    PanelViewSetup setup;
    const PanelViewLayout layout = ImportedPanel(s)
                                       ? ComputeImportedPanelViewTransform(s.Derived.Import, CurrentImportedPart(s),
                                                                           s.Input.DlxSymbolWidth, s.View, notesBottom)
                                       : ComputePanelViewTransform(s.Input, s.Derived, s.View, notesBottom);
    setup.Transform = layout.Transform.ToArray();
    setup.DlxSymbolPixels = layout.DlxSymbolPixels;
    DrawingPlan plan = BuildDrawingPlan(s, tables, DrawingOutput::View);
    // The markers are moved out of the local plan, so plan.DrawnAnchors must not be read after
    // this line; plan.Anchors is a separate member and still whole.
    setup.Markers = std::move(plan.DrawnAnchors);
    setup.AnchorSlotXY = plan.Anchors;
    // The auxiliary circles are drawn round the reference anchor.
    if (s.View.ViewToggles[0] == 1) {
        const Point2F centre = PinReferencePoint(s);
        setup.AuxCircleCentre = std::array<float, 2>{centre.x, centre.y};
    }
    return setup;
}

// Markers are not kept in the view: a caller that shows the anchor pictures has to take them from
// the setup itself.
void KeepPanelViewSetup(const PanelViewSetup& setup, ViewState& view)
{
    view.OverlayPenWidth = setup.OverlayPenWidth;
    view.PanelViewTransform = setup.Transform;
    view.DlxSymbolPixels = setup.DlxSymbolPixels;
    view.AnchorSlotXY = setup.AnchorSlotXY;
    // With the circles switched off the setup has no centre, and the view keeps the one it had
    // before.
    if (setup.AuxCircleCentre)
        view.AuxCircleCentre = *setup.AuxCircleCentre;
}

namespace {

// The cross and its texts: the arms reach 5 pixels past the x text's width.
struct CentroidCross {
    QPoint Centre;
    QString XText;
    QString YText;
    QSize XSize;
    QSize YSize;
    int Arm = 0;
};

// CentroidCrossArea and DrawCentroidCross both measure through this function, so the reported area
// matches what is painted. An x text 40 px wide gives arms of 45 px.
CentroidCross CrossOf(const DesignState& s, const PanelTransform& t)
{
    CentroidCross c;
    c.Centre = CentroidPixel(s, t);
    // Has to stay the font DrawCentroidCross writes with, or the arm length and the text places no
    // longer match the texts.
    const QFont font = PanelFont(16);
    c.XText = PanelLength(s.Input, s.Results.FacingLayerCentroid[0]);
    c.YText = PanelLength(s.Input, s.Results.FacingLayerCentroid[1]);
    c.XSize = PanelTextSize(c.XText, font);
    c.YSize = PanelTextSize(c.YText, font);
    c.Arm = c.XSize.width() + 5;
    return c;
}

}  // namespace

QRect CentroidCrossArea(const DesignState& s, const PanelTransform& t)
{
    const CentroidCross c = CrossOf(s, t);
    // A QRect built from two corner points includes both of them, so arms of 45 px give a square
    // of 91 px.
    QRect area(c.Centre - QPoint(c.Arm, c.Arm), c.Centre + QPoint(c.Arm, c.Arm));
    area |= QRect(c.Centre + QPoint(3, 3), c.XSize);
    // The y text starts below the x text: 3 px of offset, the height of the x text and another 3
    // px between the two. DrawCentroidCross uses the same offsets, and both places must change
    // together.
    area |= QRect(c.Centre + QPoint(3, 6 + c.XSize.height()), c.YSize);
    return area;
}

void DrawCentroidCross(QPainter& p, const DesignState& s, const PanelTransform& t)
{
    const CentroidCross cross = CrossOf(s, t);
    const QPoint c = cross.Centre;
    const QFont font = PanelFont(16);
    const QString& xText = cross.XText;
    const QString& yText = cross.YText;
    const QSize xSize = cross.XSize;
    const int l = cross.Arm;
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
    // Exactly 12 gets no label. The negated comparison also leaves for a NaN, which a plain "<=
    // 12" would let through.
    if (!(s.Input.VsThickness > 12))
        return;
    // With DesignVsFixed at 1 the label names 12 although the entered thickness is greater, as
    // only greater ones get this far.
    const float value = s.Input.DesignVsFixed == 1 ? 12.0f : s.Input.VsThickness;
    const QPoint c = CentroidPixel(s, t);
    // The thickness is held in cm and labelled so in every display unit.
    const QString text =
        QStringLiteral("VS=") + FormatFixed(value, s.Input.DisplayPrecision, 1).trimmed() + QStringLiteral(" cm");
    PanelText(p, c + QPoint(3, -35), text, PanelFont(30), kBlack);
}

void DrawStrengthenings(QPainter& p, const DesignState& s, const PanelTransform& t)
{
    // Quads are counted from 1, so k may equal kMaxStrengthenings; the clamp keeps it from going
    // further.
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
            // EdgeMark[j - 1] belongs to the edge from corner j - 1 to corner j, and -1 leaves
            // that edge out by moving the pen without drawing. With EdgeMark[2] at -1 the edges
            // 1-2, 3-4 and 4-1 are drawn and 2-3 stays open.
            if (q.EdgeMark[j - 1] == -1.0f)
                c.MoveTo(pt);
            else
                c.LineTo(pt);
        }
        // The fourth mark is that of the closing edge from corner 4 back to corner 1.
        if (q.EdgeMark[4] != -1.0f)
            c.LineTo(t.Facing(q.X[1], q.Y[1]));
    }
}

namespace {

// The places of the axis arrows and their letters: two arrows 60 px long
// from the facing origin, right and up, with heads 5 px to each side.
std::array<QRect, 4> AxisMarks(const PanelTransform& t)
{
    // The order of the result is relied on elsewhere: x arrow, y arrow, letter X, letter Y.
    // DrawFacingOutlineAndAxes takes entries 2 and 3 as text places, and DrawInfoTexts keeps its
    // labels off all four.
    const int x0 = TruncateToInt(t.FacingOriginX);
    const int y0 = TruncateToInt(t.FacingOriginY);
    const QFont font = PanelFont(16);
    const QSize xs = PanelTextSize(QStringLiteral("X"), font);
    const QSize ys = PanelTextSize(QStringLiteral("Y"), font);
    return {QRect(QPoint(x0, y0 - 5), QPoint(x0 + 60, y0 + 5)), QRect(QPoint(x0 - 5, y0 - 60), QPoint(x0 + 5, y0)),
            QRect(QPoint(x0 + 60 - xs.width(), y0 - 5 - xs.height()), xs), QRect(QPoint(x0 + 6, y0 - 60), ys)};
}

// The pixel columns the facing outline spans; empty without an outline.
std::pair<int, int> OutlineColumns(const OutlinePolygon& o, const PanelTransform& t)
{
    // Slot 0 of the coordinate arrays is unused, so the last valid index is the size less one.
    const int n = std::min(o.Count, int(o.X.size()) - 1);
    if (n < 1)
        return {0, -1};
    int left = t.Facing(o.X[1], o.Y[1]).x();
    int right = left;
    for (size_t j = 2; j <= size_t(n); ++j) {
        const int x = t.Facing(o.X[j], o.Y[j]).x();
        left = std::min(left, x);
        right = std::max(right, x);
    }
    return {left, right};
}

}  // namespace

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
        // One stroke draws shaft and head: to the tip, back to one barb, in to the notch, out to
        // the other barb and to the tip again. With x0 at 100 the tip is at 160, the barbs at 145
        // and the notch at 150.
        for (QPoint q : {QPoint(x0 + 60, y0), QPoint(x0 + 45, y0 + 5), QPoint(x0 + 50, y0), QPoint(x0 + 45, y0 - 5),
                         QPoint(x0 + 60, y0)})
            c.LineTo(q);
        c.MoveTo({x0, y0});
        for (QPoint q : {QPoint(x0, y0 - 60), QPoint(x0 + 5, y0 - 45), QPoint(x0, y0 - 50), QPoint(x0 - 5, y0 - 45),
                         QPoint(x0, y0 - 60)})
            c.LineTo(q);
    }
    const QFont font = PanelFont(16);
    const std::array<QRect, 4> marks = AxisMarks(t);
    PanelText(p, marks[2].topLeft(), QStringLiteral("X"), font, kGreen);
    PanelText(p, marks[3].topLeft(), QStringLiteral("Y"), font, kGreen);
}

// The outline goes through the bearing mapping, whose origin differs from the facing one by the
// layer offsets; with the facing mapping the two layers would lose their offset.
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
    // All openings go through the facing mapping, the cuts in the bearing layer included, so their
    // coordinates have to be held from the facing origin.
    const PixelMap facing = [&t](float x, float y) { return t.Facing(x, y); };
    SketchCanvas c(p);
    const int rects = OpeningCount(in.RectOpeningCount);
    if (rects != 0) {
        c.SetPen(s.View.ResultColourTs, thick);
        for (int i = 1; i <= rects; ++i)
            if (g.RectOpeningCuts[size_t(i)].InTs == 1)
                DrawClippedRectOutline(c, g.RectOpeningCuts[size_t(i)].TsOutline, facing);
        // The thin facing lines need a pass of their own after the thick bearing ones, so that no
        // thick line covers them. An opening through both layers shows a thin solid line on a
        // thick one; one in the facing layer alone shows just the dashed line.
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
        // Polygon openings get a single stroke each: the cut only chooses the pen, while the
        // corners come from the input.
        if (cut.InVs == 1 && cut.InTs == 0)
            c.SetPen(s.View.ResultColourVs, 1, Qt::DashLine);
        else
            c.SetPen(s.View.ResultColourTs, thick);
        const int n = std::clamp(o.VertexCount, 0, kMaxPolygonVertices);
        if (n < 1)
            continue;
        // Corners are held relative to the opening's own X and Y, so both are added before
        // mapping.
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
    const QPoint anchor = t.Facing((g.X[1][1] + g.X[1][2]) / 2, (g.Y[1][1] + g.Y[2][1]) / 2);
    const int x = anchor.x() - 50;
    // Clamped because it indexes the per-element results directly; a stray part number then reads
    // the first or last entry.
    const size_t e = size_t(std::clamp(s.View.CadImportState[1], 0, kImportMaxParts - 1));
    const float area = r.ElementCentroidArea[e][2];  // cm2
    // From cm2 to m2: 75000 becomes 7.5. The wind loads below are pressures multiplied by this
    // area.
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
    // A pin's label is centred 5 px below the pin and moved in where it
    // would cross the facing outline (its pen and a pixel to spare): its
    // home. Where the home would cover an axis arrow, an axis letter, an
    // info line, the label moves right past them and past the other labels'
    // homes, below the pin or above the pin's mark and class rectangles,
    // whichever moves it less.
    struct PinLabel {
        QPoint At;
        QString Text;
        int Reach = 0;  // px the pin's drawing reaches above the pin
        QRect Home;
    };
    std::vector<PinLabel> labels;
    const auto add = [&](float px, float py, QString text, int steps) {
        // The mark size and the stiffness steps are model lengths, scaled to pixels here; negative
        // steps count as none. A mark of 5 with 10 steps at a scale of 2 reaches 30 px.
        const int reach = TruncateToInt((s.View.PinMarkSize + float(std::max(0, steps))) * t.ScaleY);
        // Home stays empty for now; it is filled once all labels are collected.
        labels.push_back({t.Facing(px, py), std::move(text), reach, {}});
    };
    for (size_t i = 1; i <= size_t(rows); ++i) {
        for (size_t j = 1; j <= size_t(cols); ++j) {
            if (g.State[i][j] <= 0)
                continue;
            QString text = number(r.PinForceSuction[i][j]) + QStringLiteral("/") + number(r.PinForcePressure[i][j]);
            // Only the pin in row 1, column 1 carries the legend, so no label shows it when that
            // pin is inactive.
            if (i == 1 && j == 1)
                text.prepend(QStringLiteral("wsed/wded="));
            add(g.X[i][j], g.Y[i][j], text, g.StiffnessSteps[i][j]);
        }
    }
    const SinglePins& singles = r.Singles;
    const int n = std::clamp(singles.SinglePinCount, 0, kMaxSinglePins);
    for (size_t k = 1; k <= size_t(n); ++k) {
        if (singles.State[k] <= 0)
            continue;
        add(singles.X[k], singles.Y[k],
            number(singles.ForceSuction[k]) + QStringLiteral("/") + number(singles.ForcePressure[k]),
            singles.StiffnessSteps[k]);
    }

    const auto [outlineLeft, outlineRight] = OutlineColumns(s.Derived.LayerOutlines.Vs, t);
    const int clearance = s.View.VsPenWidth + 2;
    // Copied: clang 14 cannot capture a structured binding.
    const auto inside = [outlineLeft = outlineLeft, outlineRight = outlineRight, clearance](QRect box) {
        const int first = outlineLeft + clearance;
        const int last = outlineRight - clearance - box.width();
        if (first <= last)
            box.moveLeft(std::clamp(box.left(), first, last));
        return box;
    };
    // All homes have to be known before the first label is placed, because the search below tests
    // against the homes of labels that come later in the list.
    for (PinLabel& l : labels) {
        const QSize size = PanelTextSize(l.Text, font);
        l.Home = inside(QRect(QPoint(l.At.x() - size.width() / 2, l.At.y() + 5), size));
    }
    std::vector<QRect> fixed;
    for (const QRect& mark : AxisMarks(t))
        fixed.push_back(mark);
    for (int i = 0; i < 3; ++i)
        fixed.emplace_back(QPoint(x, anchor.y() + 18 * i), PanelTextSize(lines[i], font));
    for (const PinLabel& l : labels) {
        // Returns the first obstacle hit, or null for a free place. The pointer goes into `fixed`
        // or `labels`, so neither may grow while the placing loop runs. Other labels count with
        // their homes, not with where they were moved to, so the outcome does not depend on the
        // order of the labels.
        const auto blocked = [&](const QRect& box) -> const QRect* {
            for (const QRect& other : fixed)
                if (box.intersects(other))
                    return &other;
            for (const PinLabel& other : labels)
                if (&other != &l && box.intersects(other.Home))
                    return &other.Home;
            return nullptr;
        };
        // Labels too close to each other stay as they are: only one that
        // has to leave its home looks for room among the others.
        const bool clear =
            std::none_of(fixed.begin(), fixed.end(), [&l](const QRect& other) { return l.Home.intersects(other); });
        if (clear) {
            PanelText(p, l.Home.topLeft(), l.Text, font, kBlue);
            continue;
        }
        QRect best = l.Home;
        // Negative means that no candidate has been tried yet; real shifts are zero or more.
        int bestShift = -1;
        // First the row below the pin, then the one above its mark. For a pin at y 200 with a
        // reach of 30 and a text 16 high, the tops are 205 and 153.
        for (const int top : {l.Home.top(), l.At.y() - l.Reach - 1 - l.Home.height()}) {
            QRect box = inside(QRect(QPoint(l.Home.left(), top), l.Home.size()));
            const int start = box.left();
            // Every move puts the box wholly to the right of the obstacle it hit, so each obstacle
            // can stop it only once and the number of obstacles bounds the search.
            for (size_t pass = 0; pass <= fixed.size() + labels.size(); ++pass) {
                const QRect* other = blocked(box);
                if (other == nullptr)
                    break;
                // right() is the last column inside the rectangle, so 3 more leaves two free
                // columns: an obstacle from 100 to 149 puts the box at 152.
                box.moveLeft(other->right() + 3);
            }
            // The strict comparison lets the place below the pin win a tie.
            if (bestShift < 0 || box.left() - start < bestShift) {
                best = box;
                bestShift = box.left() - start;
            }
        }
        PanelText(p, best.topLeft(), l.Text, font, kBlue);
    }
}

void PaintPanelView(QPainter& p, const DesignState& s, const DesignContext& context, QSize size, PanelChains chains,
                    const DesignedLayout* designed)
{
    p.save();
    p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // Taken from the view's fields and not worked out from `size`; without a kept setup for the
    // current state the drawing lands in the wrong place.
    const PanelTransform t = PanelTransform::FromArray(s.View.PanelViewTransform);
    const DrawingPlan plan = BuildDrawingPlan(s, context.Tables, DrawingOutput::View);

    const auto chainStyle = [&s](int colour) {
        return DimensionStyle{colour, PanelFont(16), s.View.DimTickLength, s.View.MarkerRadius};
    };
    DrawCentroidCross(p, s, t);
    DrawThicknessLabel(p, s, t);
    if (ImportedPanel(s)) {
        // An imported element brings its own contours; the outlines,
        // openings and panel chains of a hand-entered panel do not apply.
        DrawImportedContours(p, s, t);
    } else {
        DrawStrengthenings(p, s, t);
        DrawFacingOutlineAndAxes(p, s, t);
        if (chains != PanelChains::Wiped)
            DrawPanelDimensionChains(p, s, plan.OutlineChains, t, chainStyle(s.View.VsColour));
        DrawBearingOutline(p, s, t);
        DrawOpenings(p, s, t);
    }

    // The pin labels take the picture's font as the strip leaves it.
    p.setFont(PanelFont(16));
    DrawPins(p, s, plan.PinMarks, t, kBlack);
    if (chains != PanelChains::Wiped)
        DrawPinGridDimensions(p, s, plan.PinGridChains, t,
                              chainStyle(chains == PanelChains::Shown ? kBlack : s.View.VsColour));
    if (s.View.ViewToggles[0] == 1) {
        // Large circles stay in the drawing: the strip's texts stay readable.
        const ResultsStripMeasures strip = MeasureResultsStrip(context.Messages.UtilisationLabel);
        const int top = strip.Top + strip.Height;
        // The clip has to be gone before the strip is drawn, since it shuts out exactly the rows
        // the strip occupies.
        p.save();
        // With the strip ending at 70 in a picture 600 high, the circles may paint rows 71 to 599;
        // a picture lower than the strip leaves them no rows.
        p.setClipRect(QRect(0, top + 1, size.width(), std::max(0, size.height() - top - 1)));
        DrawAuxiliaryCircleSet(p, s, context, t);
        p.restore();
    }
    if (chains != PanelChains::Wiped)
        DrawAnchorDimensionChains(p, s, plan.AnchorChains, t,
                                  chainStyle(chains == PanelChains::Shown ? s.View.AnchorColour : kBlack));
    DrawResultsStrip(p, s, context, CollectPartAnchorResults(s, context), kBlack, size.width(),
                     SlotsWithoutPicture(s, context.Tables), designed);
    // The pin labels of an imported element follow the pins, which are
    // placed from the current part's corner.
    if (s.View.ResultTextFlag == 1)
        DrawInfoTexts(p, s, t);
    p.restore();
}

// Takes the same inputs as the DrawResultsStrip call in PaintPanelView; a change to one has to be
// made in the other, or the measured notes differ from the painted ones.
ResultsStripTexts ShownResultsStripTexts(const DesignState& s, const DesignContext& context,
                                         const DesignedLayout* designed)
{
    return BuildResultsStripTexts(s, context, CollectPartAnchorResults(s, context),
                                  SlotsWithoutPicture(s, context.Tables), designed);
}

// Has to be known before PreparePanelView, which takes this row as `notesBottom` and scales the
// drawing to stay below it.
int ShownResultsStripNotesBottom(const DesignState& s, const DesignContext& context, const DesignedLayout* designed)
{
    return ResultsStripNotesBottom(ShownResultsStripTexts(s, context, designed));
}

// `size` sets the picture, the width of the strip and the clip of the circles; the drawing itself
// keeps the scale held in the view's fields.
QImage RenderPanelView(const DesignState& s, const DesignContext& context, QSize size, PanelChains chains,
                       const DesignedLayout* designed)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    PaintPanelView(p, s, context, size, chains, designed);
    return image;
}
