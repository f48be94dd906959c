#pragma once

#include "base/truncate.h"

#include <QPainter>
#include <QPointF>

// Lines of the anchor pictures: each end is the truncation toward zero of
// its float pixel expression; odd pen widths sit on pixel centres so that
// one-pixel lines stay sharp with antialiasing on.

inline QPointF PicturePoint(const QPainter& painter, double x, double y)
{
    const double half = painter.pen().width() % 2 == 1 ? 0.5 : 0.0;
    return {TruncateToInt(x) + half, TruncateToInt(y) + half};
}

inline void PictureLine(QPainter& painter, double x1, double y1, double x2, double y2)
{
    painter.drawLine(PicturePoint(painter, x1, y1), PicturePoint(painter, x2, y2));
}

// The anchor pen: the caller's colour, solid at `width`, or dashed at one
// pixel for an anchor switched off.
inline void SetPicturePen(QPainter& painter, int colour, int width, bool switchedOff)
{
    QPen pen(QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF), switchedOff ? 1 : width,
             switchedOff ? Qt::DashLine : Qt::SolidLine);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
}

inline void SetPicturePenWidth(QPainter& painter, int width)
{
    QPen pen = painter.pen();
    pen.setWidth(width);
    painter.setPen(pen);
}
