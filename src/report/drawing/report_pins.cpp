// The pins on the report drawing: a short rising stroke per pin, in black
// in both colour modes; a pin whose stiffness is reduced gets one square
// per cm of reduction round it, or one square and the count beside it
// when the zones went past the first class.

#include "drawing/drawing_plan.h"
#include "model/design_state.h"
#include "report/drawing/report_drawing.h"
#include "report/drawing/report_drawing_layers.h"
#include "report/engine/page_model.h"

#include <algorithm>

namespace {

// More squares than this would only blacken the pin.
constexpr int kMostFrames = 20;
constexpr double kCountFontSize = 6;

class PinPen {
public:
    explicit PinPen(ReportDrawing& drawing)
        : d_(drawing), t_(drawing.Transform), m_(drawing.State().View.PinMarkSize),
          countAsNumber_(drawing.State().Results.PinDrawFlags[1] > 1)
    {}

    ReportObject& Mark(float x, float y)
    {
        return d_.Line(t_.Facing(x - m_, y - m_), t_.Facing(x + m_, y + m_), Qt::black);
    }

    // `halfPair` widens the squares round both marks of a pair.
    void Frames(float x, float y, float halfPair, int count, bool labelRight)
    {
        if (count <= 0)
            return;
        const int frames = countAsNumber_ ? 1 : std::min(count, kMostFrames);
        const double s = t_.DrawScaleX;
        for (int j = 1; j <= frames; ++j) {
            const QPointF corner = t_.Facing(x - halfPair - m_ - float(j), y + m_ + float(j));
            const double w = (2.0 * j + 2 * halfPair + 2 * m_) * s;
            const double h = (2.0 * j + 2 * m_) * s;
            const double l = corner.x(), top = corner.y();
            d_.Line({l, top}, {l + w, top}, Qt::black);
            d_.Line({l + w, top}, {l + w, top + h}, Qt::black);
            d_.Line({l, top}, {l, top + h}, Qt::black);
            d_.Line({l, top + h}, {l + w, top + h}, Qt::black);
            if (countAsNumber_)
                d_.Text({labelRight ? l + w + 1 : l - 8, top}, QString::number(count), kCountFontSize, Qt::black);
        }
    }

private:
    ReportDrawing& d_;
    const ReportDrawTransform& t_;
    float m_;
    bool countAsNumber_;
};

}  // namespace

void DrawReportPins(ReportDrawing& drawing)
{
    const DesignState& state = drawing.State();
    PinPen pen(drawing);
    // The count beside the squares stands on the side away from the middle.
    const int columns = std::clamp(state.Input.PinGridSize[1], 0, kMaxPinColumns);
    const float middle = drawing.Transform.FacingLength * 0.5f;
    for (const PinMark& m : drawing.Plan().PinMarks) {
        switch (m.Kind) {
        case PinMarkKind::Grid:
            pen.Mark(m.Left, m.Y);
            pen.Frames(m.X, m.Y, m.Half, m.Steps, float(m.Column) < float(columns) * 0.5f);
            if (m.Two)
                pen.Mark(m.Left + 2 * m.Half, m.Y);
            break;
        case PinMarkKind::Single:
            pen.Frames(m.X, m.Y, 0, m.Steps, m.X < middle);
            pen.Mark(m.Left, m.Y);
            break;
        case PinMarkKind::Extra: pen.Mark(m.X, m.Y).Pen.Width = 2; break;
        }
    }
}
