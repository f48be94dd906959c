/*
 * Draws the sketch of an imported element and supplies the numbers that belong to it. A transform
 * computed from the import's extent and the window size maps model centimetres to pixels, and the
 * contours, dimensions, load arrow and marks pass through it. Another step publishes that
 * transform to the screen layout and copies the current element's box into the panel length, total
 * height and facing corners. Painting reads the design state without changing it; it goes from
 * title and frame to contours, dimensions and finally the highlighted overlays, so later items lie
 * over earlier ones.
 */
#include "input/imported_sketch.h"

#include "base/colour_value.h"
#include "base/number_format.h"
#include "base/truncate.h"
#include "input/sketch_pens.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Stretch of the width over the height that keeps a tall element readable.
constexpr float kMaxStretch = 1.2f;

// Rejects NaN, infinity, zero and negative lengths, so that the scale computation can divide by
// what passes.
bool IsUsableLength(float v)
{
    return std::isfinite(v) && v > 0;
}

// Line style of a contour point: 1 solid, 2 dashed, 3 dash-dot,
// 4 dash-dot-dot, anything else solid.
Qt::PenStyle ContourStyle(float code)
{
    // The code arrives as a float in the contour point and is cut to a whole number before the
    // choice.
    switch (TruncateToInt(code)) {
    case 2: return Qt::DashLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
    }
}

// The overview segments of a 3D import know three styles; every other
// code is dash-dot-dot.
Qt::PenStyle OverviewStyle(float code)
{
    switch (TruncateToInt(code)) {
    case 1: return Qt::SolidLine;
    case 2: return Qt::DashLine;
    case 3: return Qt::DashDotLine;
    default: return Qt::DashDotDotLine;
    }
}

// Marker circles sit on pixel centres like the one-pixel lines of the
// canvas.
QPointF Centre(QPoint p)
{
    return {p.x() + 0.5, p.y() + 0.5};
}

// The sketch in model coordinates on the shared pen-position canvas.
class ImportCanvas {
public:
    // The transform is held by value, so the canvas does not depend on the caller's copy.
    ImportCanvas(QPainter& painter, const ImportedSketchTransform& t) : canvas_(painter), t_(t) {}

    SketchCanvas& Canvas() { return canvas_; }
    QPainter& Painter() { return canvas_.Painter(); }
    QPoint Pixel(float x, float y) const { return ImportedSketchPixel(t_, x, y); }

    void Line(float x1, float y1, float x2, float y2) { canvas_.Line(Pixel(x1, y1), Pixel(x2, y2)); }

    // The small measured-point circle of a dimension.
    void Mark(float x, float y, int radius)
    {
        // The half-pixel shift is undone by the restore, so it affects only this circle and not
        // the lines drawn next.
        QPainter& painter = canvas_.Painter();
        painter.save();
        painter.translate(0.5, 0.5);
        DrawDimensionMark(painter, Pixel(x, y), radius);
        painter.restore();
    }

    // A closed contour: every edge takes the line style and pen of the
    // point it starts from, the closing edge those of the last point.
    void Contour(const std::vector<ImportContourPoint>& points, int width, int defaultColour, const PenSettings& pens)
    {
        if (points.size() < 2)
            return;
        // Pen selects the colour, with the layer's colour as the default, and Extra1 selects the
        // line style.
        auto setPen = [&](const ImportContourPoint& p) {
            canvas_.SetPen(CadPenColour(pens, TruncateToInt(p.Pen), defaultColour), width, ContourStyle(p.Extra1));
        };
        setPen(points.front());
        canvas_.MoveTo(Pixel(points.front().X, points.front().Y));
        for (size_t i = 1; i < points.size(); ++i) {
            // The pen is set from the start point of the edge, before the line to the next point
            // is drawn. Taking points[i] instead would shift every style by one edge.
            setPen(points[i - 1]);
            canvas_.LineTo(Pixel(points[i].X, points[i].Y));
        }
        setPen(points.back());
        canvas_.LineTo(Pixel(points.front().X, points.front().Y));
    }

    // A closed outline in the current pen, without styles or pens.
    template <typename P>
    void Outline(const std::vector<P>& points, float P::*x, float P::*y)
    {
        // A single point has no edge to draw. Two points give a line there and back.
        if (points.size() < 2)
            return;
        canvas_.MoveTo(Pixel(points.front().*x, points.front().*y));
        for (size_t i = 1; i < points.size(); ++i)
            canvas_.LineTo(Pixel(points[i].*x, points[i].*y));
        canvas_.LineTo(Pixel(points.front().*x, points.front().*y));
    }

private:
    SketchCanvas canvas_;
    ImportedSketchTransform t_;
};

QString LegendValue(float value, bool small, int precision, int digits, const char* unit)
{
    // Small values get two more blanks after the equals sign, to line up one-digit numbers with
    // two-digit ones.
    return QLatin1String(small ? "=   " : "= ") + FormatFixed(value, precision + 1, digits) + QLatin1String(unit);
}

void DrawTitleAndLegend(SketchCanvas& canvas, const DesignState& state, const ImportedSketchTexts& texts)
{
    const auto& v = state.View;
    const int left = v.DrawArea[0] + 18;
    canvas.Text({left, v.DrawArea[1] + 2}, texts.Title, SketchFont(26, true));
    const QFont font = SketchFont(14, true);
    const auto rows = ImportedSketchLegend(state.Input, state.Results.FacingLayerWeight[0], texts);
    // The values stand in one column at 170 (German) or 188 pixels, moved
    // right only where a label in this font would run into them.
    const QFontMetrics fm(font);
    // The widest label decides, measured with one blank behind it so that label and value do not
    // touch.
    int labelEnd = 0;
    for (const auto& row : rows)
        labelEnd = std::max(labelEnd, left + fm.horizontalAdvance(row.Label) + fm.horizontalAdvance(QLatin1Char(' ')));
    // With a left edge of 18, a label 160 wide and a blank of 4, labelEnd is 182: that moves the
    // column from 170 to 182 but leaves a column at 188 in place.
    const int valueX = std::max(v.LanguageFlag == 2 ? 188 : 170, labelEnd);
    for (size_t i = 0; i < rows.size(); ++i) {
        // Rows start 30 pixels below the top of the drawing area and follow every 15: 30, 45, 60,
        // 75.
        const int y = v.DrawArea[1] + 30 + 15 * int(i);
        const int colour = rows[i].Red ? kSketchRed : kSketchBlack;
        canvas.Text({left, y}, rows[i].Label, font, colour);
        canvas.Text({valueX, y}, rows[i].Value, font, colour);
    }
}

void DrawFrame(SketchCanvas& canvas, const ScreenLayout& v)
{
    constexpr int width = 4;
    const int left = v.DrawArea[0];
    const int top = v.DrawArea[1];
    // Half the pen width comes off on the right side only: a right bound of 800 puts the line at
    // 798.
    const int right = v.DrawArea[2] - width / 2;
    const int bottom = v.DrawArea[3];
    canvas.SetPen(kSketchBlack, width);
    canvas.MoveTo({left, top});
    canvas.LineTo({left, bottom});
    canvas.LineTo({right, bottom});
    canvas.LineTo({right, top});
    canvas.LineTo({left, top});
}

void DrawElementNumbers(ImportCanvas& canvas, const ImportModel& model, int current)
{
    // A lone element needs no number to tell it apart.
    if (model.Parts.size() <= 1)
        return;
    const QFont font = SketchFont(50, false);
    for (size_t i = 0; i < model.Parts.size(); ++i) {
        const auto& part = model.Parts[i];
        // Indices count from 0 but the shown numbers from 1. The 5 is in model centimetres, so the
        // gap to the centroid scales with the sketch.
        canvas.Canvas().Text(canvas.Pixel(part.CentroidX + 5, part.CentroidY), QString::number(i + 1), font,
                             int(i) == current ? kSketchLime : kSketchGrey);
    }
}

void DrawCentroidCross(ImportCanvas& canvas, const DesignState& state)
{
    constexpr float arm = 20;  // cm
    const float x = state.Results.FacingLayerCentroid[0];
    const float y = state.Results.FacingLayerCentroid[1];
    canvas.Canvas().SetPen(state.View.VsColour, 1, Qt::DashDotLine);
    canvas.Line(x, y, x, y - arm);
    canvas.Line(x, y, x, y + arm);
    canvas.Line(x, y, x - arm, y);
    canvas.Line(x, y, x + arm, y);
}

void DrawExtraLoad(ImportCanvas& canvas, const DesignState& state, const ImportedSketchTransform& t, int radius)
{
    const float force = state.Input.ExtraLoad[0];
    // Only a force of exactly zero hides the load. A negative one is still drawn, with the
    // shortest arrow.
    if (force == 0)
        return;
    SketchCanvas& c = canvas.Canvas();
    const QPoint at = ImportedLoadPointPixel(t, state.Input);
    c.SetPen(kSketchBlack, 2);
    c.Circle(QPointF(at), radius, kSketchRed);  // even pen: on pixel corners like the arrow
    // The arrow comes down onto the point from above.
    const float length = LoadArrowLength(force) * t.ScaleX;
    // The arrow length is in centimetres and turned into pixels with the horizontal scale,
    // although the arrow is vertical. A force of 10 at ScaleX 2 gives 40 cm, or 80 pixels, with
    // head wings reaching 20 pixels out and up.
    const float x = float(at.x());
    const float y = float(at.y());
    c.Line(SketchPixel(x, y - length), at);
    c.MoveTo(at);
    c.LineTo(SketchPixel(x - length / 4, y - length / 4));
    c.LineTo(SketchPixel(x + length / 4, y - length / 4));
    c.LineTo(at);
}

void DrawContours(ImportCanvas& canvas, const ImportModel& model, const ViewState& v)
{
    // Layer contours are drawn before openings and strengthenings, so that the details lie on top
    // where lines coincide.
    for (const auto& part : model.Parts)
        canvas.Contour(part.Contour, v.VsPenWidth, v.VsColour, v);
    canvas.Contour(model.Bearing.Contour, v.TsPenWidth, v.TsColour, v);
    for (const auto& part : model.Parts)
        for (const auto& opening : part.Openings)
            canvas.Contour(opening.Points, v.VsPenWidth, v.VsColour, v);
    for (const auto& part : model.Parts)
        for (const auto& s : part.Strengthenings)
            canvas.Contour(s.Points, v.VsPenWidth, v.VsColour, v);
    for (const auto& opening : model.Bearing.Openings)
        canvas.Contour(opening.Points, v.TsPenWidth, v.TsColour, v);
    // Strengthenings of the load-bearing layer keep the facing colour.
    for (const auto& s : model.Bearing.Strengthenings)
        canvas.Contour(s.Points, v.TsPenWidth, v.VsColour, v);
}

void DrawOverallDimensions(ImportCanvas& canvas, const DesignState& state, const ImportedSketchTransform& t)
{
    const auto& e = state.Derived.Import.Extent;
    const auto& v = state.View;
    const float tick = float(v.DimTickLength);
    // The marker grows with the sketch and is cut to whole pixels: a radius of 3 at ScaleX 0.8
    // gives 2.
    const int radius = TruncateToInt(float(v.MarkerRadius) * t.ScaleX);
    const int precision = state.Input.DisplayPrecision + 1;
    const int digits = state.Input.DisplayDigits;
    const QFont font = SketchFont(20, true);
    const QFontMetrics fm(font);
    canvas.Canvas().SetPen(kSketchBlack, 1);

    // Height, on the left; its text reads upwards, left of the dimension line.
    canvas.Line(e.MinX - 15, e.MinY, e.MinX - 30, e.MinY);
    canvas.Line(e.MinX - 15, e.MaxY, e.MinX - 30, e.MaxY);
    // The dimension line lies 25 cm outside the element, between the ends of the extension lines
    // at 15 and 30 cm, and overshoots them by the tick length. These offsets are model lengths, so
    // they shrink and grow with the scale.
    canvas.Line(e.MinX - 25, e.MinY - tick, e.MinX - 25, e.MaxY + tick);
    canvas.Mark(e.MinX - 25, e.MinY, radius);
    canvas.Mark(e.MinX - 25, e.MaxY, radius);
    const QString height = FormatFixed(e.MaxY - e.MinY, precision, digits);
    const QPoint heightLine = canvas.Pixel(e.MinX - 25, (e.MinY + e.MaxY) / 2);
    QPainter& painter = canvas.Painter();
    painter.save();
    // Once rotated by -90 degrees the text runs upwards from its start, so it has to start half
    // its width below the middle. For a line at pixel 100, 300, a text 40 wide and a font height
    // of 20, it starts at 76, 320 and ends at height 280.
    painter.translate(heightLine.x() - 4 - fm.height(), heightLine.y() + fm.horizontalAdvance(height) / 2);
    painter.rotate(-90);
    canvas.Canvas().Text({0, 0}, height, font);
    painter.restore();

    // Width, below; its text sits above the dimension line.
    canvas.Line(e.MinX, e.MinY - 15, e.MinX, e.MinY - 30);
    canvas.Line(e.MaxX, e.MinY - 15, e.MaxX, e.MinY - 30);
    canvas.Line(e.MinX - tick, e.MinY - 25, e.MaxX + tick, e.MinY - 25);
    canvas.Mark(e.MinX, e.MinY - 25, radius);
    canvas.Mark(e.MaxX, e.MinY - 25, radius);
    const QString width = FormatFixed(e.MaxX - e.MinX, precision, digits);
    const QPoint widthLine = canvas.Pixel((e.MinX + e.MaxX) / 2, e.MinY - 25);
    // Centred on the middle of the line by half the text width, and raised by the font height plus
    // 4 pixels so that it clears the line.
    canvas.Canvas().Text({widthLine.x() - fm.horizontalAdvance(width) / 2, widthLine.y() - fm.height() - 4}, width,
                         font);
}

void DrawOverlays(ImportCanvas& canvas, const ImportModel& model, const ViewState& v)
{
    // The outlines below draw in the current pen and set none themselves, so this one pen must be
    // set first and holds for all overlays.
    canvas.Canvas().SetPen(kSketchLime, 1, Qt::DotLine);
    constexpr auto cx = &ImportContourPoint::X;
    constexpr auto cy = &ImportContourPoint::Y;
    if (v.ShowFacingLayer == 1) {
        for (const auto& part : model.Parts)
            canvas.Outline(part.Contour, cx, cy);
        for (const auto& part : model.Parts) {
            for (const auto& opening : part.Openings)
                canvas.Outline(opening.Points, cx, cy);
            for (const auto& s : part.Strengthenings)
                canvas.Outline(s.Points, cx, cy);
        }
    }
    if (v.ShowBearingLayer == 1) {
        canvas.Outline(model.Bearing.Contour, cx, cy);
        for (const auto& opening : model.Bearing.Openings)
            canvas.Outline(opening.Points, cx, cy);
        for (const auto& s : model.Bearing.Strengthenings)
            canvas.Outline(s.Points, cx, cy);
    }
    // A 2D import always shows where both layers overlap.
    if (v.ShowIntersection == 1 || v.CadImportState[4] == 1) {
        for (const auto& overlap : model.Intersections) {
            canvas.Outline(overlap.Points, &Point2F::x, &Point2F::y);
            for (const auto& opening : overlap.Openings)
                canvas.Outline(opening, &Point2F::x, &Point2F::y);
        }
    }
}

}  // namespace

// Fits the extent into the window less its margins. Height limits the scale of tall elements,
// which may then be widened by up to kMaxStretch; for wide ones the width sets both scales.
ImportedSketchTransform ComputeImportedSketchTransform(const ImportExtentValues& extent, const ScreenLayout& screen)
{
    const auto& m = screen.ViewMargins;
    const float w = extent.MaxX - extent.MinX;
    const float h = extent.MaxY - extent.MinY;
    const float a = float(screen.WindowSize[0]) - 1.5f * float(m[0]) - 1.5f * float(m[1]);
    const float b = float(screen.WindowSize[1]) - 2.0f * float(m[2]) - 1.5f * float(m[3]);
    ImportedSketchTransform t;
    // This is the pixel of model point 0, 0. The extent enters only through its width and height;
    // its minimum is not subtracted.
    t.OriginX = 1.5f * float(m[0]);
    t.OriginY = float(screen.WindowSize[1]) - 2.0f * float(m[2]);
    const bool wide = IsUsableLength(w);
    const bool high = IsUsableLength(h);
    if (wide && high) {
        t.ScaleX = a / w;
        t.ScaleY = b / h;
        // With 800 by 400 pixels free, an element of 800 by 200 cm is limited by its width and
        // gets 1 for both scales. One of 400 by 400 is limited by its height: ScaleY 1, ScaleX
        // 1.2.
        if (t.ScaleY > t.ScaleX) {
            t.ScaleY = t.ScaleX;
        } else {
            t.ScaleX = kMaxStretch * t.ScaleY;
            // Takes the stretch back when it would overrun the width: for 700 by 400 cm in 800 by
            // 400 pixels, 1.2 would need 840 pixels, so ScaleX falls back to about 1.14.
            if (w * t.ScaleX > a)
                t.ScaleX = a / w;
        }
    } else if (wide || high) {
        // A flat or a thin import (a single line): the one real length sets
        // both scales, there is nothing to stretch.
        t.ScaleX = t.ScaleY = wide ? a / w : b / h;
    } else {
        // Nothing to fit: draw 1 pixel per cm rather than divide by zero.
        t.ScaleX = t.ScaleY = 1.0f;
    }
    return t;
}

QPoint ImportedSketchPixel(const ImportedSketchTransform& t, float x, float y)
{
    // The y axis is flipped, because model y grows upwards and pixel y downwards: with OriginY 500
    // and ScaleY 2, y 100 lands at 300.
    return SketchPixel(x * t.ScaleX + t.OriginX, t.OriginY - y * t.ScaleY);
}

QPoint ImportedLoadPointPixel(const ImportedSketchTransform& t, const PositionInput& input)
{
    return ImportedSketchPixel(t, input.ExtraLoad[1], input.ExtraLoad[2]);
}

void ApplyImportedElementDimensions(const ImportModel& model, int currentElement, const ImportedSketchTransform& t,
                                    PositionInput& input, SketchGeometry& sketch, PanelOutline& outline,
                                    ScreenLayout& screen)
{
    screen.SketchTransform[0] = t.ScaleX;
    screen.SketchTransform[1] = t.ScaleY;
    screen.SketchTransform[2] = t.OriginX;
    screen.SketchTransform[3] = t.OriginY;
    // The standard sketch's y mapping is not valid while an import is shown.
    screen.SketchTransform[5] = 0;
    screen.SketchTransform[7] = 0;
    // The transform is stored by now, so an index without an element still leaves a valid mapping
    // and only keeps the former panel sizes.
    if (currentElement < 0 || currentElement >= int(model.Parts.size()))
        return;
    const auto& part = model.Parts[size_t(currentElement)];
    const float length = part.MaxX - part.MinX;
    input.PanelLength = length;
    sketch.TotalLength = length;
    outline.TotalHeight = part.MaxY - part.MinY;
    // The anchor placement and the transport anchors take the element's box
    // as the outer corners of the facing layer.
    outline.VsCorners.X[0] = part.MinX;
    // Only the coordinates assigned here change; the other corner values, such as X[1] or Y[4],
    // keep what they held.
    outline.VsCorners.Y[0] = part.MinY;
    outline.VsCorners.Y[1] = part.MaxY;
    outline.VsCorners.Y[2] = part.MaxY;
    outline.VsCorners.X[4] = part.MaxX;
}

float LoadArrowLength(float force)
{
    // The floor keeps small loads visible: a force of 3 would give 12 and becomes 20, a force of
    // 10 gives 40. The result is in centimetres, and the caller scales it.
    return std::max(4 * force, 20.0f);
}

std::pair<QRect, QRect> LoadPointEditRects(QPoint point, QSize edit69, QSize edit70)
{
    // Both fields end 5 pixels left of the point, one below the other. For a point at 200, 100 and
    // fields of 60 by 20, the first starts at 135, 105 and the second at 135, 130.
    const QRect force(QPoint(point.x() - 5 - edit69.width(), point.y() + 5), edit69);
    const QRect position(QPoint(point.x() - 5 - edit70.width(), force.y() + force.height() + 5), edit70);
    return {force, position};
}

std::array<ImportedLegendRow, 4> ImportedSketchLegend(const PositionInput& input, float facingWeight,
                                                      const ImportedSketchTexts& texts)
{
    // Only the weight row can turn red. Its test is written as a negated comparison, so NaN is
    // marked as well as zero and negative weights.
    const int p = input.DisplayPrecision;
    const int d = input.DisplayDigits;
    return {{
        {texts.FacingHint, LegendValue(input.VsThickness, input.VsThickness <= 9, p, d, " cm")},
        {texts.InsulationHint, LegendValue(input.InsulationThickness, input.InsulationThickness <= 9, p, d, " cm")},
        {texts.BearingHint, LegendValue(input.TsThickness, false, p, d, " cm")},
        {texts.WeightLabel, LegendValue(facingWeight, facingWeight < 10, p, d, " kN"), !(facingWeight > 0)},
    }};
}

void PaintImportedInputSketch(QPainter& painter, const DesignState& state, const ImportedSketchTexts& texts)
{
    const auto& v = state.View;
    const auto& model = state.Derived.Import;
    // Computed afresh for each paint, so the sketch follows a changed window size or extent at
    // once.
    const ImportedSketchTransform t = ComputeImportedSketchTransform(model.Extent, v);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    {
        // The canvas lives in its own block and is gone before the painter's state is restored.
        ImportCanvas canvas(painter, t);
        SketchCanvas& c = canvas.Canvas();
        DrawTitleAndLegend(c, state, texts);
        DrawFrame(c, v);
        DrawElementNumbers(canvas, model, v.CadImportState[1]);
        DrawCentroidCross(canvas, state);

        // Insertion point and load share one marker size.
        const int radius = TruncateToInt(1.5f * float(v.MarkerRadius) * t.ScaleX);
        // Only x is compared with the marker value for a missing insertion point; y plays no part.
        if (model.MainInsertionPoint.x != kNoInsertionPoint.x) {
            c.SetPen(kSketchLime, 1);
            c.Circle(Centre(canvas.Pixel(model.MainInsertionPoint.x, model.MainInsertionPoint.y)), radius, kSketchLime);
        }
        DrawExtraLoad(canvas, state, t, radius);

        if (v.Cad3DImportActive == 1) {
            for (const auto& s : model.OverallView) {
                c.SetPen(kSketchBlack, 1, OverviewStyle(s.LineStyle));
                canvas.Line(s.X1, s.Y1, s.X2, s.Y2);
            }
        }
        // This switch covers only the styled contours. Dimensions and overlays are called
        // regardless, and the overlays check their own switches.
        if (v.CadImportState[4] == 1)
            DrawContours(canvas, model, v);
        DrawOverallDimensions(canvas, state, t);
        DrawOverlays(canvas, model, v);
    }
    painter.restore();
}
