/*
 * Paints the sheet rectangle and then lets an installed callback draw over it, so the widget
 * itself knows nothing of the content; resizing is only passed on as a signal.
 */
#include "frame/gui/drawing_surface.h"

#include <QPainter>

DrawingSurface::DrawingSurface(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DrawingSurface"));
    setAutoFillBackground(true);
    setMouseTracking(true);
    // The arrow keys of the sketch go here, not into a field.
    setFocusPolicy(Qt::StrongFocus);
}

void DrawingSurface::SetDrawArea(const std::array<int, 6>& area)
{
    area_ = area;
    update();
}

void DrawingSurface::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // QRect counts both corner points as inside: corners (0, 0) and (99, 49) give 100 by 50
    // pixels.
    const QRect sheet(QPoint(area_[0], area_[1]), QPoint(area_[2], area_[3]));
    if (sheet.isValid()) {
        p.fillRect(sheet, SheetColour());
        p.setPen(QPen(palette().color(QPalette::Mid), 1));
        // A one-pixel outline reaches one pixel past the rectangle's width and height, so
        // shrinking by one keeps the frame on the sheet.
        p.drawRect(sheet.adjusted(0, 0, -1, -1));
    }
    if (painter_) {
        p.setRenderHint(QPainter::Antialiasing, true);
        painter_(p);
    }
}

void DrawingSurface::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    emit resized();
}
