/*
 * Lays out one printed page: the picture is scaled into a fixed frame, then the title goes under
 * the picture's real lower edge, so a shallow picture pulls its title up.
 */
#include "view3d/picture_page.h"

#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>

QRectF PaintPicturePage(QPainter& painter, int dotsPerInch, const QImage& picture, const QString& title)
{
    const double perMm = dotsPerInch / 25.4;
    const QRectF frame(10 * perMm, 10 * perMm, 190 * perMm, 173 * perMm);
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        return {};
    // At 254 dpi the frame is 1900 x 1730 dots, so a 2000 x 1000 picture becomes 1900 x 950.
    const QSizeF size = QSizeF(picture.size()).scaled(frame.size(), Qt::KeepAspectRatio);
    const QRectF target(frame.topLeft(), size);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture);
    if (!title.isEmpty()) {
        QFont font(QStringLiteral("Arial"));
        // A pixel size must be above zero, and int() gives 0 at very low resolutions.
        font.setPixelSize(std::max(1, int(4 * perMm)));
        painter.save();
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(frame.left(), target.bottom() + 3 * perMm, frame.width(), 8 * perMm),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title);
        painter.restore();
    }
    return target;
}
