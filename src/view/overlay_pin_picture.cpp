/*
 * Places and paints the small picture of one pin. Placing yields a rectangle in canvas pixels,
 * while painting starts at 0, 0 of the picture itself and needs only its size.
 */
#include "view/overlay_pin_picture.h"

#include "base/truncate.h"
#include "model/design_state.h"

#include <QPainter>

QRect PlaceOverlayPinPicture(const DesignState& s, const PanelTransform& t, float x, float y)
{
    // Element 1 is the width and element 0 the height. At least one pixel remains when a small
    // scale truncates to 0.
    const int w = std::max(1, TruncateToInt(s.View.AnchorSymbolSize[1] * t.ScaleX));
    const int h = std::max(1, TruncateToInt(s.View.AnchorSymbolSize[0] * t.ScaleY));
    const int left = TruncateToInt(float(s.View.DrawArea[0]) + t.FacingOriginX + x * t.ScaleX - float(w) / 2);
    const int top = TruncateToInt(float(s.View.DrawAreaInsets[0]) + t.FacingOriginY - y * t.ScaleY - float(h) / 2);
    return {left, top, w, h};
}

void PaintOverlayPinPicture(QPainter& p, const DesignState& s, const PanelTransform& t, QSize size, bool frame)
{
    const float wn = float(size.width());
    const float hn = float(size.height());
    const float mark = s.View.PinMarkSize;
    p.save();
    p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 2));
    // Pixel y grows downwards, so this runs from lower left to upper right.
    p.drawLine(QPoint(TruncateToInt(wn / 2 - mark * t.ScaleX), TruncateToInt(hn / 2 + mark * t.ScaleY)),
               QPoint(TruncateToInt(wn / 2 + mark * t.ScaleX), TruncateToInt(hn / 2 - mark * t.ScaleY)));
    if (frame) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        // The last pixel inside a width of 10 is 9; a line at 10 would fall outside the picture.
        const QPoint corners[] = {
            {0, 0}, {size.width() - 1, 0}, {size.width() - 1, size.height() - 1}, {0, size.height() - 1}, {0, 0}};
        p.drawPolyline(corners, 5);
    }
    p.restore();
}
