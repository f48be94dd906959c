#include "view3d/picture_page.h"

#include <QImage>
#include <QPainter>

QRectF PaintPicturePage(QPainter& painter, int dotsPerInch, const QImage& picture)
{
    const double perMm = dotsPerInch / 25.4;
    const QRectF frame(10 * perMm, 10 * perMm, 190 * perMm, 173 * perMm);
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        return {};
    const QSizeF size = QSizeF(picture.size()).scaled(frame.size(), Qt::KeepAspectRatio);
    const QRectF target(frame.topLeft(), size);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture);
    return target;
}
