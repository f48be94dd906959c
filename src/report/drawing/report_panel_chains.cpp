// The panel's own dimension chains on the report drawing (overall length
// below, overall heights left and right, the steps of the top and bottom
// edges and the ridge position) and the spacings of the pin grid's first
// row and column. A label stands centred on its segment when it fits, else
// beside it; between two pins, where there is no room beside it, smaller.

#include "drawing/chain_labels.h"
#include "drawing/drawing_plan.h"
#include "model/design_state.h"
#include "report/drawing/report_drawing.h"
#include "report/drawing/report_drawing_layers.h"
#include "report/engine/page_model.h"

#include <algorithm>

namespace {

constexpr double kLabelFontSize = 8;
constexpr double kLeftChainGap = 85;   // left of the drawing: panel heights
constexpr double kRightChainGap = 70;  // right of the drawing
constexpr double kPinColumnGap = 67;   // left of the drawing: pin column

constexpr double kSlack = 4;  // a label fits when its width + 4 is less than its segment
// Between two pins a label fits with 4 units to spare on each side, clear
// of the ticks.
constexpr double kRunSlack = 8;
// What a segment without a label counts as for the labels beside it.
constexpr double kRoomWithoutLabel = 1e9;

bool Fits(double textWidth, double segment, double slack = kSlack)
{
    return ChainLabelFits(textWidth, segment, slack);
}

double PointSizeOf(ChainLabelFit fit)
{
    return fit == ChainLabelFit::Centred ? kReportChainFontSize : kReportSmallerChainFontSize;
}

struct ChainFrame {
    double s = 1;
    double vsX = 0, vsY = 0;
    double xL = 0, xR = 0, yC = 0;
};

ChainFrame FrameOf(const ReportDrawing& drawing)
{
    const DesignState& state = drawing.State();
    const PositionInput& in = state.Input;
    const ReportDrawTransform& t = drawing.Transform;
    ChainFrame f;
    f.s = t.DrawScaleX;
    f.vsX = t.VsOriginX;
    f.vsY = t.VsOriginY;
    f.xL = std::min(t.VsOriginX, t.TsOriginX);
    f.yC = double(t.DrawBottomY) + t.DimChainOffset;
    if (state.View.CadImportState[0] != 0) {
        const ImportModel& model = state.Derived.Import;
        f.xR = std::max(f.vsX + CurrentImportPartSize(state)[0] * f.s,
                        double(t.TsOriginX) + (model.Bearing.MaxX - model.Bearing.MinX) * f.s);
    } else {
        f.xR = std::max(f.vsX + state.Derived.TotalLength * f.s, double(t.TsOriginX) + in.PanelLength * f.s);
    }
    return f;
}

double LabelWidth(const ReportDrawing& drawing, const QString& text)
{
    return drawing.TextSize(text, kLabelFontSize).width();
}

// A horizontal segment from x over `length` (report units) at y with its
// label: centred when it fits, else from `besideLeft`.
void HorizontalSegment(ReportDrawing& drawing, int tickSide, const QColor& colour, double x, double y, double length,
                       const QString& text, double besideLeft, bool label = true)
{
    drawing.HorizontalDimension(tickSide, colour, x, y, length);
    if (!label)
        return;
    const double tw = LabelWidth(drawing, text);
    const bool centred = Fits(tw, length);
    drawing.HorizontalChainLabel(centred ? x + length / 2 - tw / 2 : besideLeft, y, text, colour);
}

// A vertical segment from y upwards over `rise` (report units) at x; the
// label centred on it when it fits, else with its top at `besideTop`.
void VerticalSegment(ReportDrawing& drawing, int tickSide, const QColor& colour, double x, double y, double rise,
                     const QString& text, double besideTop, bool alwaysCentred = false, double slack = 4)
{
    drawing.VerticalDimension(tickSide, colour, x, y, -rise);
    const double tw = LabelWidth(drawing, text);
    const double middle = y - rise / 2;
    const bool centred = alwaysCentred || Fits(tw, rise, slack);
    drawing.VerticalChainLabel(x, centred ? middle - tw / 2 - 2 : besideTop, text, colour);
}

}  // namespace

void AddReportPanelDimensionChains(ReportDrawing& drawing)
{
    const DesignState& state = drawing.State();
    const OutlineChainPlan& plan = drawing.Plan().OutlineChains;
    const ChainFrame f = FrameOf(drawing);
    const QColor c = drawing.LayerColour(state.View.VsColour);
    const int digits = state.Input.DisplayDigits;
    const double s = f.s;
    const double leftX = f.xL - kLeftChainGap;
    const double rightX = f.xR + kRightChainGap;
    const auto pageY = [&](float level) { return f.vsY - level * s; };

    for (const OutlineDimension& d : plan.Dimensions) {
        // The overall sizes with the display's decimals, the steps and the
        // ridge position with one fewer.
        const bool overall = !d.Piece && d.Measure != OutlineMeasure::RidgePosition;
        const QString text = drawing.ChainLabel(d.Value, overall ? digits : digits - 1);
        if (d.Side == OutlineSide::Below || d.Side == OutlineSide::Above) {
            const bool below = d.Side == OutlineSide::Below;
            const double x = f.vsX + d.Low() * s;
            const double length = (d.High() - d.Low()) * s;
            HorizontalSegment(drawing, below ? 1 : 0, c, x, below ? f.yC : pageY(plan.TopLevel) - 5, length, text,
                              x + length + 3);
            continue;
        }
        // Left of the panel the long tick arm points right (side 0). A
        // text that does not fit goes below a bottom step and above any
        // other step; the heights keep theirs centred.
        const bool left = d.Side == OutlineSide::Left;
        const double y = pageY(d.Low());
        const double rise = (d.High() - d.Low()) * s;
        const double besideTop = d.Down ? y : pageY(d.High()) - LabelWidth(drawing, text) - 5;
        // The text of the step from the right top corner to the ridge is
        // let stand centred down to 2 units of slack.
        const double slack = d.Measure == OutlineMeasure::ApexRight ? 2 : 4;
        VerticalSegment(drawing, left ? 0 : 1, c, left ? leftX : rightX, y, rise, text, besideTop, !d.Piece, slack);
    }
}

void AddReportPinGridDimensionChain(ReportDrawing& drawing)
{
    const PinGridChainPlan& plan = drawing.Plan().PinGridChains;
    if (plan.Across.empty() || plan.Up.empty())
        return;
    const std::vector<float>& across = plan.Across;
    const std::vector<float>& up = plan.Up;
    const ChainFrame f = FrameOf(drawing);
    const QColor black(Qt::black);
    const double s = f.s;
    const double x0 = f.vsX, y0 = f.vsY;
    const double xP = f.xL - kPinColumnGap;
    const double yP = f.yC;
    const auto label = [&](float value) { return drawing.ChainLabel(value, 1); };

    const std::vector<float>& acrossValues = plan.AcrossValues;
    const std::vector<float>& upValues = plan.UpValues;
    const float firstX = acrossValues.front();
    const float lastX = across.back();
    HorizontalSegment(drawing, 1, black, x0, yP, firstX * s, label(firstX), x0 - LabelWidth(drawing, label(firstX)) - 4,
                      firstX > 0);
    const float restX = acrossValues.back();
    HorizontalSegment(drawing, 1, black, x0 + lastX * s, yP, restX * s, label(restX), x0 + plan.AcrossEnd * s + 3,
                      restX > 0);

    const float firstY = upValues.front();
    const float lastY = up.back();
    drawing.VerticalDimension(0, black, xP, y0, -firstY * s);
    if (firstY > 0) {
        const QString text = label(firstY);
        const double tw = LabelWidth(drawing, text);
        const double top = Fits(tw, firstY * s) ? y0 - firstY * s / 2 - tw / 2 - 2 : y0 + 4;
        drawing.VerticalChainLabel(xP, top, text, black);
    }
    const float restY = upValues.back();
    drawing.VerticalDimension(0, black, xP, y0 - lastY * s, -restY * s);
    if (restY > 0) {
        const QString text = label(restY);
        const double tw = LabelWidth(drawing, text);
        if (Fits(tw, restY * s))
            drawing.VerticalChainLabel(xP, y0 - lastY * s - restY * s / 2 - tw / 2 - 2, text, black, 10);
        else
            drawing.VerticalChainLabel(xP, (y0 - plan.UpEnd * s) - tw - 6, text, black);
    }

    // The spacings between the pins lie end to end: a label too long for its
    // segment is written smaller, and where even that does not fit, every
    // second one on the other side of the line. `values` holds the chain's
    // segments from 0; those between the pins are the second to the last
    // but one.
    const auto between = [](const std::vector<float>& values) {
        return std::vector<float>(values.begin() + 1, values.end() - 1);
    };
    const auto run = [&](const std::vector<float>& steps) {
        std::vector<double> lengths, smaller, segments;
        for (const float step : steps) {
            const QString text = label(step);
            lengths.push_back(step > 0 ? LabelWidth(drawing, text) : 0);
            smaller.push_back(step > 0 ? drawing.TextSize(text, kReportSmallerChainFontSize).width() : 0);
            // A segment without a label leaves room for its neighbours.
            segments.push_back(step > 0 ? double(step) * s : kRoomWithoutLabel);
        }
        return FitRunLabels(lengths, smaller, segments, kRunSlack);
    };
    const std::vector<float> acrossSteps = between(acrossValues);
    const std::vector<ChainLabelFit> acrossFits = run(acrossSteps);
    for (size_t l = 1; l < across.size(); ++l) {
        const float step = acrossSteps[l - 1];
        const double from = x0 + across[l - 1] * s;
        drawing.HorizontalDimension(1, black, from, yP, step * s);
        if (step > 0) {
            const QString text = label(step);
            const ChainLabelFit fit = acrossFits[l - 1];
            const double size = PointSizeOf(fit);
            const double tw = drawing.TextSize(text, size).width();
            drawing.HorizontalChainLabel(from + step * s / 2 - tw / 2, yP, text, black, size,
                                         fit == ChainLabelFit::SmallerFarSide);
        }
    }
    const std::vector<float> upSteps = between(upValues);
    const std::vector<ChainLabelFit> upFits = run(upSteps);
    for (size_t h = 1; h < up.size(); ++h) {
        const float step = upSteps[h - 1];
        const double from = y0 - up[h - 1] * s;
        drawing.VerticalDimension(0, black, xP, from, -step * s);
        if (step > 0) {
            const QString text = label(step);
            const ChainLabelFit fit = upFits[h - 1];
            const double size = PointSizeOf(fit);
            const double tw = drawing.TextSize(text, size).width();
            // A smaller label has little room: its memo (the text and 8)
            // is centred on the segment exactly.
            const double top =
                fit == ChainLabelFit::Centred ? from - step * s / 2 - tw / 2 - 2 : from - step * s / 2 - (tw + 8) / 2;
            drawing.VerticalChainLabel(xP, top, text, black, 8, size, fit == ChainLabelFit::SmallerFarSide);
        }
    }
}
