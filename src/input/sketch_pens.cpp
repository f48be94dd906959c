/*
 * Turns sketch colours and sizes into Qt pens, fonts and pixels, and draws through a canvas that
 * batches its lines. MoveTo and LineTo only extend a pending path; Flush strokes it with the
 * current pen and empties it. Canvas calls that paint directly, hand out the painter or change the
 * pen flush first, so items land in call order.
 */
#include "input/sketch_pens.h"

#include "base/colour_value.h"
#include "base/truncate.h"

#include <QPainter>

QPen SketchPen(int colour, int width, Qt::PenStyle style)
{
    // Qt treats width 0 as a cosmetic pen, so widths below 1 are raised to 1.
    QPen pen(ColourFromValue(colour), std::max(width, 1), style);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// Adding 2 before dividing by 5 rounds to the nearest pixel: a cell of 16 gives 66 / 5 = 13.
QFont SketchFont(int cellHeight, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    // The em is about four fifths of the line cell.
    font.setPixelSize(std::max(1, (cellHeight * 4 + 2) / 5));
    font.setBold(bold);
    return font;
}

QPoint SketchPixel(float x, float y)
{
    return {TruncateToInt(x), TruncateToInt(y)};
}

QPoint SketchPixel(Point2F p)
{
    return SketchPixel(p.x, p.y);
}

void DrawDimensionMark(QPainter& painter, QPoint centre, int radius)
{
    painter.save();
    painter.setBrush(ColourFromValue(kSketchBackground));
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

SketchCanvas::SketchCanvas(QPainter& painter) : painter_(painter), pen_(SketchPen(kSketchBlack, 1)) {}

SketchCanvas::~SketchCanvas()
{
    // Pending lines are stroked here, so the painter must outlive the canvas and still be active.
    Flush();
}

QPainter& SketchCanvas::Painter()
{
    Flush();
    return painter_;
}

void SketchCanvas::SetPen(int colour, int width, Qt::PenStyle style)
{
    const QPen pen = SketchPen(colour, width, style);
    if (pen == pen_)
        return;
    Flush();
    pen_ = pen;
}

// Odd pen widths sit on pixel centres, so one-pixel lines stay sharp.
QPointF SketchCanvas::Offset(QPoint p) const
{
    const double half = pen_.width() % 2 == 1 ? 0.5 : 0.0;
    return {p.x() + half, p.y() + half};
}

void SketchCanvas::MoveTo(QPoint p)
{
    position_ = Offset(p);
    subpathOpen_ = false;
}

void SketchCanvas::LineTo(QPoint p)
{
    const QPointF to = Offset(p);
    if (!subpathOpen_) {
        path_.moveTo(position_);
        subpathStart_ = position_;
        subpathOpen_ = true;
    }
    // Returning to the start closes the subpath, which gives that corner a mitre join instead of
    // two flat ends. The next LineTo then opens a new subpath from position_.
    if (to == subpathStart_ && path_.currentPosition() != to) {
        path_.closeSubpath();
        subpathOpen_ = false;
    } else {
        path_.lineTo(to);
    }
    position_ = to;
}

void SketchCanvas::Line(QPoint a, QPoint b)
{
    MoveTo(a);
    LineTo(b);
}

void SketchCanvas::Circle(QPointF c, double r, int fill)
{
    Flush();
    painter_.save();
    painter_.setPen(pen_);
    if (fill >= 0)
        painter_.setBrush(ColourFromValue(fill));
    else
        painter_.setBrush(Qt::NoBrush);
    painter_.drawEllipse(c, r, r);
    painter_.restore();
}

void SketchCanvas::Text(QPoint topLeft, const QString& text, const QFont& font, int colour)
{
    Flush();
    painter_.save();
    painter_.setFont(font);
    painter_.setPen(ColourFromValue(colour));
    painter_.drawText(QRect(topLeft, QSize(4000, 400)), Qt::AlignLeft | Qt::AlignTop, text);
    painter_.restore();
}

void SketchCanvas::Flush()
{
    if (path_.isEmpty())
        return;
    painter_.save();
    painter_.setPen(pen_);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(path_);
    painter_.restore();
    // position_ is kept, so a LineTo after a flush continues from the last point in a new subpath.
    path_ = QPainterPath();
    subpathOpen_ = false;
}
