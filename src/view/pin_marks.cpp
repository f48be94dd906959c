#include "view/pin_marks.h"

#include "design/pin_classes.h"
#include "input/sketch_pens.h"
#include "model/design_state.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kWhite = 0xFFFFFF;

// One diagonal mark, lower left to upper right, centred on x, y.
void DrawMark(SketchCanvas& canvas, const PanelTransform& t, float x, float y, float size)
{
    canvas.Line(t.Facing(x - size, y - size), t.Facing(x + size, y + size));
}

// One rectangle per class step, each a cm wider; `widen` adds to the half
// width so the rectangles enclose both marks of a doubled pin.
void DrawClassRectangles(SketchCanvas& canvas, const PanelTransform& t, float x, float y, float widen, float size,
                         int steps)
{
    steps = std::clamp(steps, 0, kLastSpacingColumn);
    for (int n = 1; n <= steps; ++n) {
        const float halfWidth = widen + size + float(n);
        const float halfHeight = size + float(n);
        const QPoint a = t.Facing(x - halfWidth, y + halfHeight);
        const QPoint b = t.Facing(x + halfWidth, y - halfHeight);
        canvas.MoveTo(a);
        canvas.LineTo({b.x(), a.y()});
        canvas.LineTo(b);
        canvas.LineTo({a.x(), b.y()});
        canvas.LineTo(a);
    }
}

// The facing outline's extent in pixels, less a pen width and a pixel of
// room; empty when there is no outline.
QRect LabelRoom(const DesignState& state, const PanelTransform& t)
{
    const OutlinePolygon& o = state.Derived.LayerOutlines.Vs;
    const int n = std::min(o.Count, int(o.X.size()) - 1);
    if (n < 1)
        return {};
    QRect box(t.Facing(o.X[1], o.Y[1]), QSize(1, 1));
    for (size_t k = 2; k <= size_t(n); ++k)
        box |= QRect(t.Facing(o.X[k], o.Y[k]), QSize(1, 1));
    const int pen = state.View.VsPenWidth + 2;
    return box.adjusted(pen, pen, -pen, -pen);
}

// A label of a pin near the edge stays on the panel: one that would run
// across the right edge ends at `rightEnd` (the mirror of its place left of
// the pin); one that would hang below the bottom edge sits at `aboveTop`.
QPoint KeptInside(QPoint at, QSize size, const QRect& room, int rightEnd, int aboveTop)
{
    if (room.isEmpty())
        return at;
    if (at.x() + size.width() - 1 > room.right())
        at.setX(rightEnd - size.width());
    at.setX(std::max(at.x(), room.left()));
    if (at.y() + size.height() - 1 > room.bottom())
        at.setY(aboveTop);
    return at;
}

void DrawGridPinLabels(QPainter& painter, const DesignState& state, const PanelTransform& t, const PinMark& m,
                       int colour, const QRect& room)
{
    const auto& r = state.Results;
    const auto& toggles = state.View.ViewToggles;
    const size_t i = size_t(m.Row);
    const size_t j = size_t(m.Column);
    const float x = m.X;
    const float y = m.Y;
    const float offset = m.Half;
    const float size = state.View.PinMarkSize;
    const QFont font = painter.font();
    // Text heights are pixels; the label places them as lengths.
    const float scaleY = t.ScaleY != 0 ? t.ScaleY : 1.0f;
    if (toggles[1] == 1) {
        const QString text = PanelNumber(state.Input, std::fabs(r.PinDesignTension[i][j])) + QLatin1Char('/') +
                             PanelNumber(state.Input, std::fabs(r.PinDesignCompression[i][j]));
        const QSize box = PanelTextSize(text, font);
        const float h = float(box.height()) / scaleY;
        // Above the pin it clears the extra label when that is shown.
        const float aboveBottom = toggles[2] == 1 ? y + size + 9 : y + size + 1;
        const QPoint at = KeptInside(t.Facing(x - offset - h / 2, y - size - 1), box, room,
                                     t.Facing(x + offset + h / 2, y).x(), t.Facing(x, aboveBottom).y() - box.height());
        PanelText(painter, at, text, font, colour);
    }
    if (toggles[2] == 1) {
        const float value = std::fabs(state.Derived.PinCoefficients[i][j]) * r.PinForceLabelFactor;
        const QString text = PanelNumber(state.Input, value);
        const QSize box = PanelTextSize(text, font);
        const QPoint at = KeptInside(t.Facing(x - offset - size, y + size + 9), box, room,
                                     t.Facing(x + offset + size, y).x(), t.Facing(x, y + size + 9).y());
        PanelText(painter, at, text, font, colour);
    }
}

}  // namespace

void DrawPins(QPainter& painter, const DesignState& state, const std::vector<PinMark>& marks,
              const PanelTransform& transform, int colour)
{
    const float size = state.View.PinMarkSize;
    SketchCanvas canvas(painter);
    canvas.SetPen(colour, 1);
    const QRect room = LabelRoom(state, transform);
    for (const PinMark& m : marks) {
        if (m.Kind == PinMarkKind::Grid) {
            DrawMark(canvas, transform, m.Left, m.Y, size);
            DrawGridPinLabels(canvas.Painter(), state, transform, m, colour, room);
            DrawClassRectangles(canvas, transform, m.X, m.Y, m.Half, size, m.Steps);
            if (m.Two)
                DrawMark(canvas, transform, m.X + m.Half, m.Y, size);
        } else if (m.Kind == PinMarkKind::Single) {
            DrawClassRectangles(canvas, transform, m.X, m.Y, 0, size, m.Steps);
            DrawMark(canvas, transform, m.Left, m.Y, size);
        }
    }
}

void EraseLinkedPinMarks(QPainter& painter, const DesignState& state, const std::vector<PinMark>& marks,
                         const PanelTransform& transform)
{
    const float size = state.View.PinMarkSize;
    SketchCanvas canvas(painter);
    canvas.SetPen(kWhite, 2);
    for (const PinMark& m : marks)
        if (m.Kind != PinMarkKind::Extra)
            DrawClassRectangles(canvas, transform, m.X, m.Y, m.Half, size, m.Steps);
}
