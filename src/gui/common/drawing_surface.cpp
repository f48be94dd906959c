#include "gui/common/drawing_surface.h"

#include "base/colour_value.h"
#include "input/sketch_pens.h"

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
    // The sheet reaches a little beyond the drawing area's frame.
    const QRect sheet(QPoint(0, 0), QPoint(area_[2] + 10, area_[3] + 5));
    if (area_[2] > area_[0] && area_[3] > area_[1])
        p.fillRect(sheet, SheetColour());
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

QColor DrawingSurface::SheetColour()
{
    return ColourFromValue(kSketchBackground);
}
