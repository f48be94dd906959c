/*
 * Paints the companion's icons, logo and about-box picture with QPainter at run time, so no image
 * files have to be loaded. Each public function takes a filled pixmap from Canvas, paints on it
 * from back to front and returns the result. Nothing is kept between calls. The glyphs and the
 * logo use fixed pixel coordinates, while the about picture derives its layers from the requested
 * size.
 */
#include "companion/gui/companion_pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace brelt {

namespace {

// A new QPixmap holds undefined pixels, so it is filled before a painter is opened on it. The
// transparent default lets the toolbar show through around a glyph.
QPixmap Canvas(QSize size, const QColor& fill = Qt::transparent)
{
    QPixmap pixmap(size);
    pixmap.fill(fill);
    return pixmap;
}

}  // namespace

QIcon ImportGlyph()
{
    QPixmap pixmap = Canvas({24, 24});
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // A sheet with a folded corner and an arrow into it.
    QPainterPath sheet;
    sheet.moveTo(6, 3);
    sheet.lineTo(15, 3);
    sheet.lineTo(20, 8);
    sheet.lineTo(20, 21);
    sheet.lineTo(6, 21);
    sheet.closeSubpath();
    p.setPen(QPen(QColor(40, 40, 90), 1.2));
    p.setBrush(Qt::white);
    p.drawPath(sheet);
    // With the slanted edge from (15, 3) to (20, 8) these two lines form the folded triangle. They
    // must follow the filled sheet, which would otherwise cover them.
    p.drawLine(QPointF(15, 3), QPointF(15, 8));
    p.drawLine(QPointF(15, 8), QPointF(20, 8));
    p.setPen(QPen(QColor(0, 120, 60), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(13, 10), QPointF(13, 18));
    p.drawLine(QPointF(13, 18), QPointF(10, 15));
    p.drawLine(QPointF(13, 18), QPointF(16, 15));
    return QIcon(pixmap);
}

QIcon ExitGlyph()
{
    QPixmap pixmap = Canvas({24, 24});
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // An open door and an arrow out of it.
    p.setPen(QPen(QColor(90, 50, 20), 1.2));
    p.setBrush(QColor(200, 160, 110));
    p.drawRect(QRectF(4, 3, 10, 18));
    p.setPen(QPen(QColor(170, 20, 20), 2.2, Qt::SolidLine, Qt::RoundCap));
    // The shaft starts at x = 10, inside the door that spans 4 to 14, so the arrow seems to come
    // out of it. Drawn before the door, its first part would be hidden.
    p.drawLine(QPointF(10, 12), QPointF(21, 12));
    p.drawLine(QPointF(21, 12), QPointF(17, 8));
    p.drawLine(QPointF(21, 12), QPointF(17, 16));
    return QIcon(pixmap);
}

QPixmap Logo(int language)
{
    QPixmap pixmap = Canvas({150, 48}, Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Without a pen the rectangles keep their exact size. The text below needs a pen again, so one
    // is set before it is drawn.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 51, 120));
    p.drawRect(QRectF(0, 4, 40, 40));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 12, 24, 6));
    p.drawRect(QRectF(8, 30, 24, 6));
    p.setPen(QColor(0, 51, 120));
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(18);
    p.setFont(font);
    // The text box starts 6 pixels right of the square and ends at 46 + 104 = 150, the full width
    // of the canvas.
    p.drawText(QRectF(46, 4, 104, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("NORVICK"));
    font.setBold(false);
    font.setPixelSize(11);
    p.setFont(font);
    p.drawText(QRectF(46, 26, 104, 18), Qt::AlignLeft | Qt::AlignVCenter,
               language == 2 ? QStringLiteral("Building systems") : QStringLiteral("Bausysteme"));
    return pixmap;
}

QPixmap AboutPicture(QSize size, bool fundamentals, int language)
{
    QPixmap pixmap = Canvas(size, Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();
    // Facing layer, insulation and load-bearing layer, from left to right.
    const QRectF facing(w * 0.30, h * 0.08, w * 0.07, h * 0.80);
    // Each layer starts at the right edge of the one before, so changing one width shifts the
    // rest. For a width of 300 the facing runs from 90 to 111, the insulation to 141 and the
    // bearing layer to 183.
    const QRectF insulation(facing.right(), facing.top(), w * 0.10, facing.height());
    const QRectF bearing(insulation.right(), facing.top(), w * 0.14, facing.height());
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(190, 190, 190));
    p.drawRect(facing);
    p.setBrush(QColor(250, 230, 120));
    p.drawRect(insulation);
    p.setBrush(QColor(170, 170, 170));
    p.drawRect(bearing);
    // The anchor across the insulation.
    p.setPen(QPen(QColor(0, 51, 120), 3));
    const double y = facing.center().y();
    // The lines end inside both outer layers. These offsets are pixels and do not scale with the
    // picture.
    p.drawLine(QPointF(facing.left() + 6, y - 10), QPointF(bearing.right() - 8, y - 10));
    p.drawLine(QPointF(facing.left() + 6, y + 10), QPointF(bearing.right() - 8, y + 10));
    QFont font = p.font();
    font.setPixelSize(12);
    p.setFont(font);
    p.setPen(Qt::black);
    const bool de = language != 2;
    // The text starts 16 pixels right of the section and stops 4 short of the edge: at width 300
    // it runs from 199 to 296.
    const QRectF notes(bearing.right() + 16, facing.top(), w - bearing.right() - 20, facing.height());
    if (fundamentals) {
        // Dead load down, wind across.
        p.setPen(QPen(QColor(170, 20, 20), 2));
        // The vertical arrow starts above the panel, whose top is at 0.08 of the height, and its
        // tip ends inside the facing layer.
        const double x = facing.center().x();
        p.drawLine(QPointF(x, h * 0.02), QPointF(x, h * 0.16));
        p.drawLine(QPointF(x, h * 0.16), QPointF(x - 5, h * 0.16 - 6));
        p.drawLine(QPointF(x, h * 0.16), QPointF(x + 5, h * 0.16 - 6));
        p.drawLine(QPointF(w * 0.12, y), QPointF(facing.left() - 4, y));
        p.drawLine(QPointF(facing.left() - 4, y), QPointF(facing.left() - 10, y - 5));
        p.drawLine(QPointF(facing.left() - 4, y), QPointF(facing.left() - 10, y + 5));
        p.setPen(Qt::black);
        p.drawText(notes, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                   de ? QStringLiteral("Eigengewicht, Wind und Temperatur der Vorsatzschale")
                      : QStringLiteral("Dead load, wind and temperature of the facing layer"));
    } else {
        p.drawText(notes, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                   de ? QStringLiteral("Vorsatzschale – Dämmung – Tragschale")
                      : QStringLiteral("Facing layer – insulation – load-bearing layer"));
    }
    return pixmap;
}

}  // namespace brelt
