// The pins on the report drawing: a short rising stroke per pin, in black
// in both colour modes; a pin whose stiffness is reduced gets one square
// per cm of reduction round it, or one square and the count beside it
// when the zones went past the first class.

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
    const DesignResults& r = state.Results;
    PinPen pen(drawing);

    const int rows = std::clamp(state.Input.PinGridSize[0], 0, kMaxPinRows);
    const int columns = std::clamp(state.Input.PinGridSize[1], 0, kMaxPinColumns);
    for (int i = 1; i <= rows; ++i) {
        for (int j = 1; j <= columns; ++j) {
            const int pinState = r.Pins.State[i][j];
            if (pinState <= 0)
                continue;
            const float x = r.Pins.X[i][j];
            const float y = r.Pins.Y[i][j];
            const float d = pinState == kTwoPins ? state.View.PinDrawSize * 0.5f : 0.0f;
            pen.Mark(x - d, y);
            pen.Frames(x, y, d, r.Pins.StiffnessSteps[i][j], float(j) < float(columns) * 0.5f);
            if (pinState == kTwoPins)
                pen.Mark(x - d + state.View.PinDrawSize, y);
        }
    }

    const SinglePins& singles = r.Singles;
    const float middle = drawing.Transform.FacingLength * 0.5f;
    for (int k = 1; k <= std::clamp(singles.SinglePinCount, 0, kMaxSinglePins); ++k) {
        const auto i = size_t(k);
        if (singles.State[i] <= 0)
            continue;
        pen.Frames(singles.X[i], singles.Y[i], 0, singles.StiffnessSteps[i], singles.X[i] < middle);
        pen.Mark(singles.X[i], singles.Y[i]);
    }

    const int extra = std::clamp(r.ExtraPinCount, 0, int(r.ExtraPinX.size()) - 1);
    for (int k = 1; k <= extra; ++k)
        pen.Mark(r.ExtraPinX[size_t(k)], r.ExtraPinY[size_t(k)]).Pen.Width = 2;
}
