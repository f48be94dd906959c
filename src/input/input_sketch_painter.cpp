/*
 * Draws the input sketch of a hand-entered panel: a front view, below it a section band, and at
 * the right a column of detail cuts and the joint picker. PaintStandardInputSketch builds one
 * SketchFrame from the design state and passes it with a SketchCanvas to the drawing functions.
 * They only read scales, pixel origins, outlines and opening cuts, so those must already be up to
 * date for the current input. The canvas carries the pen and the current point from call to call,
 * which makes the order of calls part of the result. Screen y grows downwards, so model heights
 * are subtracted from a pixel origin.
 */
#include "input/input_sketch_painter.h"

#include "input/outline_drawing.h"

#include "input/imported_sketch.h"
#include "input/rect_opening_reveals.h"
#include "input/sketch_geometry.h"
#include "input/sketch_pens.h"
#include "model/design_state.h"

#include <QPainter>

#include <functional>

#include <algorithm>
#include <cmath>

namespace {

// The numbers every view of the sketch is drawn with.
struct SketchFrame {
    // These references point into the design state and copy nothing, so a frame must not outlive
    // the state it was built from. The scalar values are copies, and a change to the state after
    // construction would leave the two out of step.
    const DesignState& state;
    const PositionInput& in;
    const ViewState& view;
    // sx and sy scale the front view, and sx also gives the lengths along the section band. s2
    // scales thicknesses in the band, s3 widths in the detail cuts and s4 the heights of
    // projection, strengthening and reveal there.
    float sx, sy, s2, s3, s4;
    // O[0], O[1] is the lower left corner of the load-bearing layer and O[2] the left end of the
    // facing layer. In the band O[4] is the lower edge of the load-bearing layer and O[5] the
    // upper edge of the facing layer. In the details O[6] and O[8] are the outer faces of the two
    // layers, O[10] and O[11] their top ends, O[9] and O[7] their bottom ends, and O[12] and O[13]
    // the upper and lower edge of the gap between the cuts.
    const std::array<float, 14>& O;
    // Left, top, right and bottom of the sheet, then the y of the divider above the section band
    // and the x of the divider before the detail column.
    const std::array<int, 6>& D;
    const std::array<float, 10>& K;
    float R;  // right end of the panel in the load-bearing frame
    int W, Wn, Hh, t, m;

    // R takes the right offset only when it is positive. With a length of 600 and an offset of 10
    // it is 610, with an offset of -10 it stays 600, so the dimensions at the right clear
    // whichever layer reaches further.
    explicit SketchFrame(const DesignState& s)
        : state(s), in(s.Input), view(s.View), sx(s.View.SketchScale[0]), sy(s.View.SketchScale[1]),
          s2(s.View.SketchScale[2]), s3(s.View.SketchScale[3]), s4(s.View.SketchScale[4]), O(s.View.SketchOrigins),
          D(s.View.DrawArea), K(s.Derived.SketchOutlineKeys),
          R(s.Input.PanelLength + std::max(s.Input.VsOffsetRight, 0.0f)), W(s.View.SketchEditWidth),
          Wn(s.View.SketchEditWidthNarrow), Hh(s.View.SketchEditHeight), t(s.View.DimTickLength), m(s.View.MarkerRadius)
    {}

    // Openings, strengthenings and the load point are given in the facing frame and go through
    // Facing. Bearing serves the outline of the load-bearing layer, whose frame has its own pixel
    // origin.
    QPoint Facing(float x, float y) const { return SketchPixel(FacingToScreen(view, x, y)); }
    QPoint Bearing(float x, float y) const { return SketchPixel(BearingToScreen(view, x, y)); }
    // Counts the openings entered, whichever layer they cut. The detail cuts use it to decide
    // whether the edges at the gap are closed.
    bool AnyOpening() const { return in.RectOpeningCount + in.RoundOpeningCount + in.PolyOpeningCount > 0; }
    // The panel is so short on screen that the right side offset moves below the left one.
    bool NarrowPanel() const { return float(Wn) >= in.PanelLength * sx - float(Wn) - 10.0f; }
};

QPoint Px(float x, float y)
{
    return SketchPixel(x, y);
}

// A vertical dimension line at x between y1 and y2, t beyond both ends,
// with a circle at both measured points.
void VerticalDimension(SketchCanvas& c, const SketchFrame& f, float x, float y1, float y2)
{
    // The ends may come in either order, since min and max sort them before the overshoot t is
    // added. The circles follow the line so that they lie on top of it.
    const float top = std::min(y1, y2);
    const float bottom = std::max(y1, y2);
    c.Line(Px(x, top - f.t), Px(x, bottom + f.t));
    c.Circle(Px(x, y1), f.m, kSketchBackground);
    c.Circle(Px(x, y2), f.m, kSketchBackground);
}

void HorizontalDimension(SketchCanvas& c, const SketchFrame& f, float y, float x1, float x2)
{
    // Sorting matters here as well: a negative offset puts x2 on the other side of x1, and the
    // overshoot must still point outwards. Equal ends give a line of length 2t with both circles
    // on one spot.
    const float left = std::min(x1, x2);
    const float right = std::max(x1, x2);
    c.Line(Px(left - f.t, y), Px(right + f.t, y));
    c.Circle(Px(x1, y), f.m, kSketchBackground);
    c.Circle(Px(x2, y), f.m, kSketchBackground);
}

// Frame, band dividers, title and the joint picker.
void DrawSketchFrame(SketchCanvas& c, const SketchFrame& f, const InputSketchTexts& texts)
{
    const auto& D = f.D;
    c.SetPen(kSketchBlack, 4);
    // The right edge is pulled in by half the pen width so that the thick stroke does not run past
    // D[2]. The integer division gives 2 pixels for the pen of 4 and 1 pixel for the pen of 3
    // below.
    int half = 4 / 2;
    c.MoveTo({D[0], D[1]});
    c.LineTo({D[0], D[3]});
    c.LineTo({D[2] - half, D[3]});
    c.LineTo({D[2] - half, D[1]});
    c.LineTo({D[0], D[1]});
    c.Text({D[0] + 18, D[1] + 2}, texts.Title, SketchFont(26, true));

    c.SetPen(kSketchBlack, 3);
    half = 3 / 2;
    c.Line({D[0], D[4]}, {D[2] - half, D[4]});
    c.Line({D[5], D[1]}, {D[5], D[3]});

    c.SetPen(f.view.VsColour, f.view.VsPenWidth);
    // The joint picker is a box 40 pixels inside the lower right cell, between the dividers D[4],
    // D[5] and the sheet edges D[2], D[3]. It uses the pen of the facing layer.
    c.MoveTo({D[5] + 40, D[4] + 40});
    c.LineTo({D[2] - 40, D[4] + 40});
    c.LineTo({D[2] - 40, D[3] - 40});
    c.LineTo({D[5] + 40, D[3] - 40});
    c.LineTo({D[5] + 40, D[4] + 40});
    c.Text({D[5] + 10, D[4] + 5}, texts.JointLabel, SketchFont(18, true));
}

void DrawStrengthenings(SketchCanvas& c, const SketchFrame& f)
{
    const OpeningGeometry& g = f.state.Derived;
    // Strengthenings and their corners are numbered from 1, and slot 0 is not read. The pen comes
    // from the caller.
    for (int k = 1; k <= g.StrengtheningCount; ++k) {
        const StrengtheningQuad& q = g.Strengthenings[size_t(k)];
        // The clamp keeps the corner index inside the array, whose slot 0 counts towards its size.
        const int n = std::clamp(q.PointCount, 0, int(q.X.size()) - 1);
        if (n < 1)
            continue;
        c.MoveTo(f.Facing(q.X[1], q.Y[1]));
        for (int j = 2; j <= n; ++j) {
            // EdgeMark[j - 1] belongs to the edge from corner j - 1 to corner j, and -1 hides that
            // edge. The current point must still move on, or the next edge would start at the
            // wrong corner. With four corners and EdgeMark[2] = -1, the edges 1-2, 3-4 and 4-1 are
            // drawn.
            if (q.EdgeMark[size_t(j - 1)] != -1.0f)
                c.LineTo(f.Facing(q.X[size_t(j)], q.Y[size_t(j)]));
            else
                c.MoveTo(f.Facing(q.X[size_t(j)], q.Y[size_t(j)]));
        }
        // The mark of the last corner governs the closing edge back to corner 1.
        if (q.EdgeMark[size_t(n)] != -1.0f)
            c.LineTo(f.Facing(q.X[1], q.Y[1]));
    }
}

// Centroid cross, origin dot and the additional load with its arrow.
void DrawMarkers(SketchCanvas& c, const SketchFrame& f)
{
    const auto& in = f.in;
    const float load = in.ExtraLoad[0];
    if (load != 0) {
        c.SetPen(kSketchBlack, 1, Qt::DashDotLine);
        const auto& centroid = f.state.Results.FacingLayerCentroid;
        const Point2F p = FacingToScreen(f.view, centroid[0], centroid[1]);
        // The arms are 5 % of the panel length but at least 10 cm: 30 cm for a panel of 600, 10 cm
        // for one of 150. The scale sx is used in both directions, so the cross has equal arms
        // even where sx and sy differ.
        const float arm = std::max(0.05f * in.PanelLength, 10.0f) * f.sx;
        c.Line(Px(p.x, p.y), Px(p.x - arm, p.y));
        c.Line(Px(p.x, p.y), Px(p.x + arm, p.y));
        c.Line(Px(p.x, p.y), Px(p.x, p.y - arm));
        c.Line(Px(p.x, p.y), Px(p.x, p.y + arm));
    }

    const float r = float(f.m) * 1.5f * f.sx;
    const OutlinePolygon& vs = f.state.Derived.LayerOutlines.Vs;
    c.SetPen(kSketchLime, 1);
    if (vs.Count >= 1)
        c.Circle(f.Facing(vs.X[1], vs.Y[1]), r, kSketchLime);

    if (load != 0) {
        c.SetPen(kSketchBlack, 2);
        const QPoint point = f.Facing(in.ExtraLoad[1], in.ExtraLoad[2]);
        // The arrow starts from the pixel already converted for the circle, so that its tip and
        // the circle share one centre.
        const Point2F p{float(point.x()), float(point.y())};
        c.Circle(point, r, kSketchRed);
        // A load of 10 kN gives 40 cm, and the head is a quarter of that, 10 cm, to each side and
        // in height. The shaft ends at the load point, and the three LineTo calls go on from there
        // round the head and back to the tip.
        const float a = LoadArrowLength(load) * f.sx;
        c.Line(Px(p.x, p.y - a), Px(p.x, p.y));
        c.LineTo(Px(p.x - a / 4, p.y - a / 4));
        c.LineTo(Px(p.x + a / 4, p.y - a / 4));
        c.LineTo(Px(p.x, p.y));
    }
}

void DrawFacingOutlineSketch(SketchCanvas& c, const SketchFrame& f)
{
    const auto& in = f.in;
    const auto& O = f.O;
    const auto& D = f.D;
    const auto& K = f.K;
    const auto& margins = f.view.SketchMargins;
    DrawLayerOutline(c, f.state.Derived.LayerOutlines.Vs, [&f](float x, float y) { return f.Facing(x, y); });

    c.SetPen(f.view.VsColour, f.view.VsPenWidth);
    if (in.RidgeInVs == 1.0f) {
        // The ridge dimension lies above the highest point of the whole panel, with room for an
        // edit between them. Its ticks end at y + Hh + 5, which is 3 pixels above that point.
        const float y = O[1] - f.state.Derived.TsOutlineKeys[0] * f.sy - float(f.Hh) - 8;
        const float x1 = O[2];
        const float x2 = O[2] + in.VsRidgeX * f.sx;
        for (float x : {x1, x2})
            c.Line(Px(x, y - 5), Px(x, y + float(f.Hh) + 5));
        HorizontalDimension(c, f, y, x1, x2);
    }
    // The stub and dimension positions at both sides are the same as in DrawBearingOutlineSketch.
    // Offsets thus continue the height dimension of the load-bearing layer on one line, and both
    // functions must be changed together.
    const float leftStub = float(D[0] + 15);
    const float leftStubEnd = float(margins[0] + D[0] - 10);
    const float rightStub = f.R * f.sx + O[0] + 10;
    if (in.VsOffsetTopLeft != 0) {
        // K[3] is the top left height of the load-bearing layer, and a positive offset puts the
        // facing corner above it. Only the facing end gets a circle here, because the height
        // dimension of the load-bearing layer puts one at the shared end.
        const float yF = O[1] - (K[3] + in.VsOffsetTopLeft) * f.sy;
        c.Line(Px(leftStub, yF), Px(leftStubEnd, yF));
        c.Line(Px(float(D[0] + 20), O[1] - K[3] * f.sy), Px(float(D[0] + 20), yF - float(f.t)));
        c.Circle(Px(float(D[0] + 20), yF), f.m, kSketchBackground);
    }
    if (in.VsOffsetTopRight != 0) {
        const float yF = O[1] - (K[7] + in.VsOffsetTopRight) * f.sy;
        c.Line(Px(rightStub, yF), Px(rightStub + 36, yF));
        c.Line(Px(rightStub + 30, O[1] - K[7] * f.sy), Px(rightStub + 30, yF - float(f.t)));
        c.Circle(Px(rightStub + 30, yF), f.m, kSketchBackground);
    }
    // The two side offsets are always dimensioned, even when they are 0.
    const float yLeft = O[1] - K[3] / 2 * f.sy + float(f.Hh / 2) + 3;
    {
        // The first end is the edge of the load-bearing layer, the second that of the facing
        // layer. A positive offset means the facing layer projects: 20 cm at sx = 0.5 puts x2 10
        // pixels to the left of x1.
        const float x1 = O[0];
        const float x2 = O[0] - in.VsOffsetLeft * f.sx;
        for (float x : {x1, x2})
            c.Line(Px(x, yLeft + 10), Px(x, yLeft - 5));
        HorizontalDimension(c, f, yLeft, x1, x2);
    }
    {
        // On a narrow panel the right offset takes the height of the left one. Otherwise it
        // follows the middle of the right edge, which differs from the left when K[3] and K[7]
        // differ.
        const float y = f.NarrowPanel() ? yLeft : O[1] - K[7] / 2 * f.sy + float(f.Hh / 2) + 3;
        const float x1 = O[0] + in.PanelLength * f.sx;
        const float x2 = O[0] + (in.PanelLength + in.VsOffsetRight) * f.sx;
        for (float x : {x1, x2})
            c.Line(Px(x, y + 10), Px(x, y - 5));
        HorizontalDimension(c, f, y, x1, x2);
    }
    if (in.VsOffsetBottomLeft != 0) {
        // Bottom offsets count downwards, so a positive value is added to the screen y and the
        // facing layer hangs below the load-bearing one.
        const float yB = O[1] + in.VsOffsetBottomLeft * f.sy;
        c.Line(Px(leftStub, yB), Px(leftStubEnd, yB));
        c.Line(Px(float(D[0] + 20), O[1]), Px(float(D[0] + 20), yB + float(f.t)));
        c.Circle(Px(float(D[0] + 20), yB), f.m, kSketchBackground);
    }
    if (in.VsOffsetBottomRight != 0) {
        const float yB = O[1] + in.VsOffsetBottomRight * f.sy;
        c.Line(Px(rightStub, yB), Px(rightStub + 36, yB));
        c.Line(Px(rightStub + 30, O[1]), Px(rightStub + 30, yB + float(f.t)));
        c.Circle(Px(rightStub + 30, yB), f.m, kSketchBackground);
    }
}

void DrawBearingOutlineSketch(SketchCanvas& c, const SketchFrame& f)
{
    const auto& in = f.in;
    const auto& O = f.O;
    const auto& D = f.D;
    const auto& K = f.K;
    const auto& margins = f.view.SketchMargins;
    DrawLayerOutline(c, f.state.Derived.LayerOutlines.Ts, [&f](float x, float y) { return f.Bearing(x, y); });

    const float leftStub = float(D[0] + 15);
    const float leftStubEnd = float(margins[0] + D[0] - 10);
    // K holds x, y pairs: K[3] and K[7] are the left and right top heights, K[4], K[5] the ridge
    // and K[8] the x of the bottom right corner.
    const float topLeft = O[1] - K[3] * f.sy;
    for (float y : {O[1], topLeft})
        c.Line(Px(leftStub, y), Px(leftStubEnd, y));
    VerticalDimension(c, f, float(D[0] + 20), O[1], topLeft);

    const float rightStub = f.R * f.sx + O[0] + 10;
    const float topRight = O[1] - K[7] * f.sy;
    for (float y : {O[1], topRight})
        c.Line(Px(rightStub, y), Px(rightStub + 36, y));
    VerticalDimension(c, f, rightStub + 30, O[1], topRight);

    // The length is dimensioned 10 pixels above the divider of the section band, and the extension
    // lines rise from there towards the panel.
    const float xEnd = O[0] + K[8] * f.sx;
    for (float x : {O[0], xEnd})
        c.Line(Px(x, float(D[4] - 5)), Px(x, float(D[4] - margins[2] + 10)));
    HorizontalDimension(c, f, float(D[4] - 10), O[0], xEnd);

    if (in.RidgeInTs == 1.0f) {
        const float yr = O[1] - K[5] * f.sy;
        const float xr = O[0] + K[4] * f.sx;
        c.Line(Px(xr, yr + 5), Px(xr, yr + 20));
        const float h = yr + 15;
        HorizontalDimension(c, f, h, O[0], xr);
        // When the top left corner lies below the dimension line, the panel edge does not reach it
        // and a short extension line is added. With the ridge at y = 100 the line is at 115: a
        // corner at 140 gets the extension from 135 to 110, a corner at 110 needs none.
        if (topLeft > h)
            c.Line(Px(O[0], h + 20), Px(O[0], h - 5));
    }
}

// The origin of the panel frame, in the colour of opening 1.
void DrawOriginMark(SketchCanvas& c, const SketchFrame& f, int colour)
{
    const QPoint o = f.Facing(0, 0);
    // With a marker radius of 4 the box runs from -4 to +8 around the origin, giving a centre at
    // +2 and a radius of 6.
    const double r = f.m;
    c.SetPen(colour, f.view.OpeningPenWidth);
    // The box runs from (o - r) to (o + 2r), so the circle sits half a radius off the origin.
    c.Circle(QPointF(o.x() + r / 2, o.y() + r / 2), 1.5 * r, -1);
}

void DrawOpenings(SketchCanvas& c, const SketchFrame& f)
{
    const OpeningInput& in = f.in;
    const OpeningGeometry& g = f.state.Derived;
    const UiState& ui = f.view;
    // Outlines in the load-bearing layer are one pixel wider, so that they still show beside a
    // facing outline drawn over them.
    const int tsWidth = f.view.OpeningPenWidth + 1;
    const int vsWidth = f.view.OpeningPenWidth;
    auto colourOf = [](int i, int selected, int normal) { return i == selected ? kSketchSelected : normal; };
    const PixelMap facing = [&f](float x, float y) { return f.Facing(x, y); };
    // The origin is marked once, in the colour of opening 1 of the first kind present, in the
    // order rectangular, round, polygonal.
    bool originDrawn = false;

    if (in.RectOpeningCount > 0) {
        DrawOriginMark(c, f, colourOf(1, ui.RectOpeningSelected, f.view.OpeningColourTs));
        originDrawn = true;
        // All cuts of the load-bearing layer come before those of the facing layer, so no facing
        // outline is covered by the wider line of a later opening.
        for (int i = 1; i <= in.RectOpeningCount; ++i) {
            if (g.RectOpeningCuts[size_t(i)].InTs != 1)
                continue;
            c.SetPen(colourOf(i, ui.RectOpeningSelected, f.view.OpeningColourTs), tsWidth);
            DrawClippedRectOutline(c, g.RectOpeningCuts[size_t(i)].TsOutline, facing);
        }
        for (int i = 1; i <= in.RectOpeningCount; ++i) {
            const RectOpeningCut& cut = g.RectOpeningCuts[size_t(i)];
            if (cut.InVs != 1)
                continue;
            const int colour = colourOf(i, ui.RectOpeningSelected, f.view.OpeningColourVs);
            // Dashes mark an opening that cuts the facing layer only. The pen must be set for each
            // opening, because the reveal lines below leave a dotted one behind.
            c.SetPen(colour, vsWidth, cut.InTs == 0 ? Qt::DashLine : Qt::SolidLine);
            DrawClippedRectOutline(c, cut.VsOutline, facing);
            if (f.in.BottomDetailE != 0) {
                c.SetPen(colour, 1, Qt::DotLine);
                // The reveal is worked out from the outline already clipped to the facing layer,
                // so its lines start from the shape that is drawn.
                const RectOpeningReveal reveal =
                    ComputeRectOpeningReveal(cut.VsOutline, f.in.BottomDetailF, f.in.BottomDetailOn == 1.0f);
                for (const RevealSegment& line : reveal.Lines)
                    c.Line(f.Facing(line.From.x, line.From.y), f.Facing(line.To.x, line.To.y));
            }
        }
    }
    if (in.RoundOpeningCount > 0) {
        if (!originDrawn)
            DrawOriginMark(c, f, colourOf(1, ui.RoundOpeningSelected, f.view.OpeningColourTs));
        originDrawn = true;
        for (int i = 1; i <= in.RoundOpeningCount; ++i) {
            if (g.RoundOpeningCuts[size_t(i)].InTs != 1)
                continue;
            c.SetPen(colourOf(i, ui.RoundOpeningSelected, f.view.OpeningColourTs), tsWidth);
            DrawRoundOpeningPolygon(c, g.RoundOpeningCuts[size_t(i)].TsPolygon, facing);
        }
        for (int i = 1; i <= in.RoundOpeningCount; ++i) {
            const RoundOpeningCut& cut = g.RoundOpeningCuts[size_t(i)];
            if (cut.InVs != 1)
                continue;
            c.SetPen(colourOf(i, ui.RoundOpeningSelected, f.view.OpeningColourVs), vsWidth,
                     cut.InTs == 0 ? Qt::DashLine : Qt::SolidLine);
            DrawRoundOpeningPolygon(c, cut.VsPolygon, facing);
        }
    }
    if (in.PolyOpeningCount > 0) {
        for (int i = 1; i <= in.PolyOpeningCount; ++i) {
            const PolygonOpening& o = in.PolyOpenings[size_t(i)];
            const PolygonOpeningCut& cut = g.PolyOpeningCuts[size_t(i)];
            const int normal = cut.InTs == 1 ? f.view.OpeningColourTs : f.view.OpeningColourVs;
            const int colour = colourOf(i, ui.PolyOpeningSelected, normal);
            // The mark is drawn before the vertex count is tested, so it appears even while
            // polygon 1 has fewer than two vertices.
            if (!originDrawn && i == 1) {
                DrawOriginMark(c, f, colour);
                originDrawn = true;
            }
            const bool facingOnly = cut.InTs == 0 && cut.InVs == 1;
            c.SetPen(colour, facingOnly ? 1 : tsWidth, facingOnly ? Qt::DashLine : Qt::SolidLine);
            // Vertices are numbered from 1 and relative to the opening's own point X, Y. The
            // polygon is drawn from the input itself, and the cut only decides colour and line
            // style.
            const int n = std::clamp(o.VertexCount, 0, kMaxPolygonVertices);
            if (n < 2)
                continue;
            c.MoveTo(f.Facing(o.X + o.VertexX[1], o.Y + o.VertexY[1]));
            for (int k = 2; k <= n; ++k)
                c.LineTo(f.Facing(o.X + o.VertexX[size_t(k)], o.Y + o.VertexY[size_t(k)]));
            c.LineTo(f.Facing(o.X + o.VertexX[1], o.Y + o.VertexY[1]));
        }
    }

    // The HJ anchors the geometry pass placed round the openings.
    c.SetPen(kSketchBlack, 1, Qt::DotLine);
    // The four corners are numbered 1 to 4, and the last line closes the symbol.
    for (const HjAnchorSymbol& a : g.HjAnchors) {
        c.MoveTo(f.Facing(a.CornerX[1], a.CornerY[1]));
        for (int j = 2; j <= 4; ++j)
            c.LineTo(f.Facing(a.CornerX[size_t(j)], a.CornerY[size_t(j)]));
        c.LineTo(f.Facing(a.CornerX[1], a.CornerY[1]));
    }
}

// Horizontal section through both layers in the band below the front view.
void DrawBearingSection(SketchCanvas& c, const SketchFrame& f)
{
    const auto& in = f.in;
    const auto& O = f.O;
    // The load-bearing layer grows upwards from O[4]: a thickness of 14 at s2 = 3 puts its top 42
    // pixels higher.
    const float top = O[4] - in.TsThickness * f.s2;
    const float right = O[0] + in.PanelLength * f.sx;
    c.MoveTo(Px(O[0], O[4]));
    c.LineTo(Px(O[0], top));
    c.LineTo(Px(right, top));
    c.LineTo(Px(right, O[4]));
    c.LineTo(Px(O[0], O[4]));
    if (in.RidgeInTs == 1.0f) {
        const float x = O[0] + f.K[4] * f.sx;
        c.Line(Px(x, O[4]), Px(x, top));
    }
    // The dimension stands nearly one edit width inside whichever layer starts further right, so
    // that it falls within both. DrawFacingSection uses the same x for its own thickness.
    VerticalDimension(c, f, float(f.W) + std::max(O[2], O[0]) - 5, top, O[4]);
}

void DrawFacingSection(SketchCanvas& c, const SketchFrame& f)
{
    const auto& in = f.in;
    const auto& O = f.O;
    const auto& D = f.D;
    // The facing layer grows downwards from its outer face at O[5], and the insulation follows
    // below it.
    const float inner = O[5] + in.VsThickness * f.s2;
    const float right = O[2] + f.state.Derived.TotalLength * f.sx;
    const bool returnLeft = in.CornerReturnLeft == 1;
    const bool returnRight = in.CornerReturnRight == 1;
    // A corner return takes its depth along the panel and its width across it. Without a return
    // the inner corner falls on the outer end, so the inner face drawn last runs the full length.
    const float innerLeft = returnLeft ? O[2] + in.CornerReturnLeftDepth * f.sx : O[2];
    const float innerRight =
        returnRight ? O[2] + (f.state.Derived.TotalLength - in.CornerReturnRightDepth) * f.sx : right;

    c.MoveTo(Px(O[2], O[5]));
    if (returnLeft) {
        const float y = O[5] + in.CornerReturnLeftWidth * f.s2;
        c.LineTo(Px(O[2], y));
        c.LineTo(Px(innerLeft, y));
        c.LineTo(Px(innerLeft, inner));
    } else {
        c.LineTo(Px(O[2], inner));
    }
    // This line starts again at the outer left corner and ends at the outer right one. The LineTo
    // calls for the right end continue from there, so nothing may be drawn in between.
    c.Line(Px(O[2], O[5]), Px(right, O[5]));
    if (returnRight) {
        const float y = O[5] + in.CornerReturnRightWidth * f.s2;
        c.LineTo(Px(right, y));
        c.LineTo(Px(innerRight, y));
        c.LineTo(Px(innerRight, inner));
    } else {
        c.LineTo(Px(right, inner));
    }
    c.Line(Px(innerLeft, inner), Px(innerRight, inner));
    if (in.RidgeInVs == 1.0f) {
        const float x = O[2] + in.VsRidgeX * f.sx;
        c.Line(Px(x, O[5]), Px(x, inner));
    }

    const float x = float(f.W) + std::max(O[2], O[0]) - 5;
    VerticalDimension(c, f, x, O[5], inner);
    // The insulation is dimensioned one edit width further right, so that its edit does not cover
    // that of the facing layer.
    VerticalDimension(c, f, x + float(f.W), inner, inner + in.InsulationThickness * f.s2);

    const auto& margins = f.view.SketchMargins;
    // The return's width is dimensioned at the side of the sheet and its depth 10 pixels above the
    // bottom edge, both only when the return exists.
    if (returnLeft) {
        const float y = O[5] + in.CornerReturnLeftWidth * f.s2;
        for (float yy : {O[5], y})
            c.Line(Px(float(D[0] + 15), yy), Px(float(margins[4] + D[0] - 10), yy));
        VerticalDimension(c, f, float(D[0] + 20), O[5], y);
        for (float xx : {O[2], innerLeft})
            c.Line(Px(xx, float(D[3] - 5)), Px(xx, O[4] + 5));
        HorizontalDimension(c, f, float(D[3] - 10), O[2], innerLeft);
    }
    if (returnRight) {
        const float y = O[5] + in.CornerReturnRightWidth * f.s2;
        const float stub = f.R * f.sx + O[0] + 10;
        for (float yy : {O[5], y})
            c.Line(Px(stub, yy), Px(stub + 36, yy));
        VerticalDimension(c, f, stub + 30, O[5], y);
        for (float xx : {right, innerRight})
            c.Line(Px(xx, float(D[3] - 5)), Px(xx, O[4] + 5));
        HorizontalDimension(c, f, float(D[3] - 10), innerRight, right);
    }
}

// Vertical cuts at the panel's top and bottom edge and beside an opening.
void DrawBearingDetail(SketchCanvas& c, const SketchFrame& f)
{
    const auto& in = f.in;
    const auto& O = f.O;
    const bool hj = in.HjAnchorState[0] == 1;
    // Beside an HJ anchor the layer is thickened towards the insulation by a, over a height b that
    // reaches 1.5 cm past the anchor's leg. When a is 0, thick equals face and the step has no
    // width.
    const float a = hj ? HjThickening(in.InsulationThickness) : 0.0f;
    const float b = (in.HjAnchorDimensions[2] + 1.5f) * f.s3;
    const float face = O[6] - in.TsThickness * f.s3;
    const float thick = O[6] - (in.TsThickness + a) * f.s3;
    const bool closed = f.AnyOpening();

    c.MoveTo(Px(O[6], O[13]));
    c.LineTo(Px(O[6], O[7]));
    c.LineTo(Px(face, O[7]));
    if (hj) {
        c.LineTo(Px(face, O[13] + b));
        c.LineTo(Px(thick, O[13] + b));
        c.LineTo(Px(thick, O[13]));
    } else {
        c.LineTo(Px(face, O[13]));
    }
    // The edge at the gap is closed only when there is an opening. Otherwise it stays open, to
    // show that the panel continues between the two cuts.
    if (closed)
        c.LineTo(Px(O[6], O[13]));

    c.MoveTo(Px(O[6], O[12]));
    c.LineTo(Px(O[6], O[11]));
    c.LineTo(Px(face, O[11]));
    if (hj) {
        c.LineTo(Px(face, O[12] - b));
        c.LineTo(Px(thick, O[12] - b));
        c.LineTo(Px(thick, O[12]));
    } else {
        c.LineTo(Px(face, O[12]));
    }
    if (closed)
        c.LineTo(Px(O[6], O[12]));
}

void DrawFacingDetail(SketchCanvas& c, const SketchFrame& f)
{
    const auto& in = f.in;
    const auto& O = f.O;
    const float face = O[8] + in.VsThickness * f.s3;
    const float revealX = O[8] + (in.VsThickness + in.BottomDetailE) * f.s3;
    const bool anyOpening = f.AnyOpening();
    // The lower edge gets a reveal for rectangular openings only when BottomDetailOn is 1, but for
    // round and polygonal ones in any case. The upper edge below gets one for every kind.
    const bool revealBelow = anyOpening && ((in.RectOpeningCount > 0 && in.BottomDetailOn == 1.0f) ||
                                            in.RoundOpeningCount > 0 || in.PolyOpeningCount > 0);

    // Lower part, with the strengthening at the bottom.
    c.MoveTo(Px(O[8], O[13]));
    c.LineTo(Px(O[8], O[9]));
    // BottomDetailC is measured from the outer face and includes the layer itself, so it projects
    // only when it exceeds the thickness. With a thickness of 7 and C = 12 the strengthening
    // stands out by 5 and is D high.
    if (in.BottomDetailC > in.VsThickness) {
        const float x = O[8] + in.BottomDetailC * f.s3;
        const float y = O[9] - in.BottomDetailD * f.s4;
        c.LineTo(Px(x, O[9]));
        c.LineTo(Px(x, y));
        c.LineTo(Px(face, y));
    } else {
        c.LineTo(Px(face, O[9]));
    }
    if (revealBelow) {
        const float y = O[13] + in.BottomDetailF * f.s4;
        c.LineTo(Px(face, y));
        c.LineTo(Px(revealX, y));
        c.LineTo(Px(revealX, O[13]));
    } else {
        c.LineTo(Px(face, O[13]));
    }
    if (anyOpening)
        c.LineTo(Px(O[8], O[13]));

    // Upper part, with the projection at the top.
    c.MoveTo(Px(O[8], O[12]));
    c.LineTo(Px(O[8], O[10]));
    // The projection at the top follows the same rule with A and B, but its height runs downwards
    // from O[10].
    if (in.BottomDetailA > in.VsThickness) {
        const float x = O[8] + in.BottomDetailA * f.s3;
        const float y = O[10] + in.BottomDetailB * f.s4;
        c.LineTo(Px(x, O[10]));
        c.LineTo(Px(x, y));
        c.LineTo(Px(face, y));
    } else {
        c.LineTo(Px(face, O[10]));
    }
    if (anyOpening) {
        const float y = O[12] - in.BottomDetailF * f.s4;
        c.LineTo(Px(face, y));
        c.LineTo(Px(revealX, y));
        c.LineTo(Px(revealX, O[12]));
        c.LineTo(Px(O[8], O[12]));
    } else {
        c.LineTo(Px(face, O[12]));
    }

    // Projection, reveal and strengthening.
    const float projection = O[8] + in.BottomDetailA * f.s3;
    for (float x : {O[8], projection})
        c.Line(Px(x, O[10] - 10), Px(x, O[10] - 35));
    HorizontalDimension(c, f, O[10] - 25, O[8], projection);
    if (anyOpening) {
        const float x2 = face + in.BottomDetailE * f.s3;
        for (float x : {face, x2})
            c.Line(Px(x, O[12] + 5), Px(x, O[12] + 30));
        HorizontalDimension(c, f, O[12] + 25, face, x2);
    }
    const float strengthening = O[8] + in.BottomDetailC * f.s3;
    for (float x : {O[8], strengthening})
        c.Line(Px(x, O[9] + 10), Px(x, O[9] + 35));
    HorizontalDimension(c, f, O[9] + 25, O[8], strengthening);
}

// The HJ anchor beside the opening in both detail cuts.
void DrawHjDetailSymbols(SketchCanvas& c, const SketchFrame& f)
{
    const auto& in = f.in;
    const float s = f.s3;
    // x is the boundary between facing layer and insulation. Legs, feet and width all use s3, so
    // the symbol keeps its proportions although other heights in the details use s4.
    const float x = f.O[6] - (in.TsThickness + in.InsulationThickness) * s;
    const float leg = in.HjAnchorDimensions[2] * s;
    const float foot = in.HjAnchorDimensions[3] * s;
    // The anchor is 8 or 6 cm wide, in step with HjThickening, which fills the rest: an insulation
    // of 7 gives 6 + 1, one of 10 gives 8 + 2.
    const float b = (in.InsulationThickness >= 8 ? 8.0f : 6.0f) * s;
    c.SetPen(kSketchBlack, 3);
    // The negative leg mirrors the symbol for the upper cut, so that in both cuts the legs point
    // away from the gap into the panel.
    for (const auto& [y, l] : {std::pair{f.O[13], leg}, std::pair{f.O[12], -leg}}) {
        c.MoveTo(Px(x - foot, y + l));
        c.LineTo(Px(x, y + l));
        c.LineTo(Px(x, y));
        c.LineTo(Px(x + b, y));
        c.LineTo(Px(x + b, y + l));
        c.LineTo(Px(x + b + foot, y + l));
    }
}

}  // namespace

float HjThickening(float insulation)
{
    // Both limits are exclusive: exactly 6 or 8 needs no thickening, and neither does anything
    // below 6. A value of 7.5 gives 1.5.
    if (insulation > 6 && insulation < 8)
        return insulation - 6;
    if (insulation > 8)
        return insulation - 8;
    return 0;
}

void PaintStandardInputSketch(QPainter& painter, const DesignState& state, const InputSketchTexts& texts)
{
    const SketchFrame f(state);
    const ViewState& view = state.View;
    SketchCanvas c(painter);
    DrawSketchFrame(c, f, texts);

    if (state.Derived.StrengtheningCount != 0) {
        // The pen is set here and before the later steps because several drawing functions use
        // whatever pen they find. DrawOpenings, for one, leaves a thin dotted black pen that would
        // otherwise carry over into the section.
        c.SetPen(view.VsColour, view.VsPenWidth, Qt::DotLine);
        DrawStrengthenings(c, f);
    }
    DrawMarkers(c, f);

    c.SetPen(view.VsColour, view.VsPenWidth);
    DrawFacingOutlineSketch(c, f);
    c.SetPen(view.TsColour, view.TsPenWidth);
    DrawBearingOutlineSketch(c, f);
    DrawOpenings(c, f);

    c.SetPen(view.TsColour, view.TsPenWidth);
    DrawBearingSection(c, f);
    c.SetPen(view.VsColour, view.VsPenWidth);
    DrawFacingSection(c, f);

    c.SetPen(view.TsColour, view.TsPenWidth);
    DrawBearingDetail(c, f);
    c.SetPen(view.VsColour, view.VsPenWidth);
    DrawFacingDetail(c, f);
    // The anchor symbols come last, over the finished cuts, and depend on the same state value
    // that makes DrawBearingDetail thicken the layer.
    if (state.Input.HjAnchorState[0] == 1)
        DrawHjDetailSymbols(c, f);
}
