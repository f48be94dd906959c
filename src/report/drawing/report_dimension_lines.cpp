/*
 * Turns dimension lines, end dots and chain labels into objects on a ReportDrawing's page. Each
 * basic piece is built as a ReportObject, added to the page and handed back by reference, so a
 * caller can still adjust the placed object. The horizontal dimension is put together from the
 * line and dot pieces. Labels take their size from one shared text measure and the chain font, so
 * a memo's bounds follow the text it holds.
 */
#include "report/drawing/report_dimension_lines.h"

#include "model/length_units.h"
#include "base/number_format.h"
#include "model/position_input.h"
#include "report/drawing/report_drawing.h"
#include "report/engine/page_model.h"
#include "report/engine/text_measure.h"

#include <algorithm>

namespace {

const QColor kDotFill(0xA0, 0xA0, 0xA4);

ReportFont ChainFont(const QColor& colour)
{
    ReportFont font;
    font.PointSize = kReportChainFontSize;
    font.Colour = colour;
    return font;
}

const TextMeasure& Measure()
{
    // Built on the first call and shared by every later one.
    static const FontMetricsMeasure measure;
    return measure;
}

}  // namespace

ReportObject& AddReportLine(ReportDrawing& drawing, QPointF a, QPointF b, const QColor& colour, double width)
{
    ReportObject line;
    line.Kind = ReportObjectKind::Line;
    // The size is signed, which keeps the direction of the line: from (10, 50) to (10, 30) it is
    // (0, -20). Normalising the rectangle would lose which end is `b`.
    line.Bounds = QRectF(a, QSizeF(b.x() - a.x(), b.y() - a.y()));
    line.Pen.Colour = colour;
    line.Pen.Width = width;
    return drawing.Report().AddObject(drawing.Page(), line);
}

ReportObject& AddReportDot(ReportDrawing& drawing, QPointF centre, double radius, const QColor& colour)
{
    ReportObject dot;
    dot.Kind = ReportObjectKind::Ellipse;
    dot.Bounds = QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    dot.Pen.Colour = colour;
    dot.Fill = kDotFill;
    return drawing.Report().AddObject(drawing.Page(), dot);
}

void AddReportHorizontalDimension(ReportDrawing& drawing, int tickSide, const QColor& colour, double x, double y,
                                  double length, double dotRadius)
{
    const double d = kReportDimTickLength;
    // Page y grows downwards, so the upper arm is subtracted from y. The two factors add up to 1,
    // which keeps the full tick length on either side setting.
    const double above = tickSide == 0 ? 0.33 * d : 0.67 * d;
    const double below = tickSide == 0 ? 0.67 * d : 0.33 * d;
    const double beyond = 0.33 * d;
    AddReportLine(drawing, {x, y - above}, {x, y + below}, colour);
    AddReportLine(drawing, {x + length, y - above}, {x + length, y + below}, colour);
    AddReportLine(drawing, {x - beyond, y}, {x + length + beyond, y}, colour);
    AddReportDot(drawing, {x, y}, dotRadius, colour);
    AddReportDot(drawing, {x + length, y}, dotRadius, colour);
}

QSizeF ChainTextSize(const QString& text)
{
    const ReportFont font = ChainFont(Qt::black);
    return {Measure().Width(font, text), Measure().LineHeight(font)};
}

QString ChainLength(const UnitSettings& units, float cm, int decimals)
{
    return FormatFixed(ToDisplay(units, cm), units.DisplayPrecision, std::max(decimals, 0)).trimmed();
}

ReportObject& AddChainLabel(ReportDrawing& drawing, QPointF at, const QString& text, const QColor& colour)
{
    const QSizeF size = ChainTextSize(text);
    ReportObject memo;
    memo.Kind = ReportObjectKind::Memo;
    memo.Text = text;
    memo.Font = ChainFont(colour);
    memo.WordWrap = false;
    // The memo's gap stands before the text, so the text starts at `at`.
    memo.Bounds = QRectF(at.x() - kMemoGapX, at.y() - kMemoGapY, size.width() + 2 * kMemoGapX + 1,
                         size.height() + 2 * kMemoGapY);
    return drawing.Report().AddObject(drawing.Page(), memo);
}

ReportObject& AddUpwardChainLabel(ReportDrawing& drawing, double chainX, double top, const QString& text,
                                  const QColor& colour)
{
    const QSizeF size = ChainTextSize(text);
    ReportObject memo;
    memo.Kind = ReportObjectKind::Memo;
    memo.Text = text;
    memo.Font = ChainFont(colour);
    memo.WordWrap = false;
    memo.Rotation = 90;
    memo.Align = ReportAlign::Centre;
    // The memo stands upright, so the text's height becomes its width. Taking h off as well puts
    // the right edge at chainX - 2.
    const double h = size.height() + 2 * kMemoGapY;
    // The text width runs down the page here, with 8 units to spare for the centring: a text 30
    // wide with top 100 gets a memo from 100 to 138.
    memo.Bounds = QRectF(chainX - 2 - h, top, h, size.width() + 8);
    return drawing.Report().AddObject(drawing.Page(), memo);
}
