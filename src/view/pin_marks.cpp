#include "view/pin_marks.h"

#include "design/pin_classes.h"
#include "input/sketch_pens.h"
#include "model/design_state.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kWhite = 0xFFFFFF;

// One diagonal mark, lower left to upper right, `shift` cm off the pin.
void DrawMark(SketchCanvas& canvas, const PanelTransform& t, float x, float y, float shift, float size)
{
    canvas.Line(t.Facing(x + shift - size, y - size), t.Facing(x + shift + size, y + size));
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

void DrawGridPinLabels(QPainter& painter, const DesignState& state, const PanelTransform& t, int i, int j, float offset,
                       int colour, const QRect& room)
{
    const auto& r = state.Results;
    const auto& toggles = state.View.ViewToggles;
    const float x = r.Pins.X[i][j];
    const float y = r.Pins.Y[i][j];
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

void DrawPins(QPainter& painter, const DesignState& state, const PanelTransform& transform, int colour)
{
    const auto& r = state.Results;
    const float size = state.View.PinMarkSize;
    const float half = state.View.PinDrawSize / 2;
    SketchCanvas canvas(painter);
    canvas.SetPen(colour, 1);
    const QRect room = LabelRoom(state, transform);

    for (int i = 1; i <= PinGridRows(state); ++i) {
        for (int j = 1; j <= PinGridColumns(state); ++j) {
            const int pinState = r.Pins.State[i][j];
            if (pinState == kNoPin)
                continue;
            const float x = r.Pins.X[i][j];
            const float y = r.Pins.Y[i][j];
            const float offset = IsDoubledPin(pinState) ? half : 0.0f;
            DrawMark(canvas, transform, x, y, -offset, size);
            DrawGridPinLabels(canvas.Painter(), state, transform, i, j, offset, colour, room);
            DrawClassRectangles(canvas, transform, x, y, offset, size, r.Pins.StiffnessSteps[i][j]);
            if (IsDoubledPin(pinState))
                DrawMark(canvas, transform, x, y, offset, size);
        }
    }

    const auto& singles = r.Singles;
    for (int k = 1; k <= SinglePinsInUse(state); ++k) {
        if (singles.State[k] == kNoPin)
            continue;
        DrawClassRectangles(canvas, transform, singles.X[k], singles.Y[k], 0, size, singles.StiffnessSteps[k]);
        DrawMark(canvas, transform, singles.X[k], singles.Y[k], 0, size);
    }
}

void EraseLinkedPinMarks(QPainter& painter, const DesignState& state, const PanelTransform& transform)
{
    const auto& r = state.Results;
    const float size = state.View.PinMarkSize;
    SketchCanvas canvas(painter);
    canvas.SetPen(kWhite, 2);
    for (int i = 1; i <= PinGridRows(state); ++i) {
        for (int j = 1; j <= PinGridColumns(state); ++j) {
            const int pinState = r.Pins.State[i][j];
            if (pinState == kNoPin)
                continue;
            const float offset = IsDoubledPin(pinState) ? state.View.PinDrawSize / 2 : 0.0f;
            DrawClassRectangles(canvas, transform, r.Pins.X[i][j], r.Pins.Y[i][j], offset, size,
                                r.Pins.StiffnessSteps[i][j]);
        }
    }
    const auto& singles = r.Singles;
    for (int k = 1; k <= SinglePinsInUse(state); ++k) {
        if (singles.State[k] != kNoPin)
            DrawClassRectangles(canvas, transform, singles.X[k], singles.Y[k], 0, size, singles.StiffnessSteps[k]);
    }
}
