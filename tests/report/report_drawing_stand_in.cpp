// Stand-in for the panel drawing while it is built elsewhere: the frame of
// the reserved area and nothing else, so that page 1 builds and its texts
// can be checked. Linked only into the tests and the test tool.

#include "report/drawing/report_drawing.h"

#include "report/engine/page_model.h"

ReportDrawing::ReportDrawing(ReportDocument& report, ReportPage& page, const DesignState& state,
                             const DesignContext& context)
    : report_(report), page_(page), state_(state), context_(context)
{
}

QColor ReportDrawing::MarkColour() const
{
    return Colour ? QColor(0x00, 0x80, 0x00) : QColor(Qt::black);
}

ReportObject& ReportDrawing::Line(QPointF a, QPointF b, const QColor& colour, Qt::PenStyle style)
{
    ReportObject line;
    line.Kind = ReportObjectKind::Line;
    line.Bounds = QRectF(a, QSizeF(b.x() - a.x(), b.y() - a.y()));
    line.Pen.Colour = colour;
    line.Pen.Style = style;
    return report_.AddObject(page_, std::move(line));
}

ReportObject& ReportDrawing::Ellipse(const QRectF& bounds, const QColor& frame, const QColor& fill)
{
    ReportObject e;
    e.Kind = ReportObjectKind::Ellipse;
    e.Bounds = bounds;
    e.Pen.Colour = frame;
    e.Fill = fill;
    return report_.AddObject(page_, std::move(e));
}

ReportObject& ReportDrawing::Text(QPointF at, const QString& text, double pointSize, const QColor& colour, int rotation)
{
    ReportObject memo;
    memo.Bounds = QRectF(at, QSizeF(200, 20));
    memo.Text = text;
    memo.Font.PointSize = pointSize;
    memo.Font.Colour = colour;
    memo.Rotation = rotation;
    memo.WordWrap = false;
    return report_.AddObject(page_, std::move(memo));
}

QSizeF ReportDrawing::TextSize(const QString& text, double pointSize) const
{
    return QSizeF(text.size() * pointSize * 0.6, pointSize * 1.4);
}

void DrawPanelOnReport(ReportDrawing& drawing, double top, double height)
{
    const double width = 600;
    drawing.Line({10, top}, {10 + width, top}, Qt::black);
    drawing.Line({10, top + height}, {10 + width, top + height}, Qt::black);
}
