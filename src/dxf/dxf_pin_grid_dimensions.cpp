/*
 * Dimensions the start of the pin grid on two chain lines, one below the panel and one to its
 * left. The plan supplies the point positions and, separately, the values to print; both are
 * converted to drawing units before the pen gets them. A direction without points writes nothing,
 * and one with a single point gets only its edge distance.
 */
#include "dxf/dxf_pin_grid_dimensions.h"

#include "drawing/drawing_plan.h"
#include "dxf/dxf_dimensions.h"
#include "dxf/dxf_units.h"
#include "model/design_state.h"

namespace {

// Equal to the starting values of DxfChainOffsets but held separately, so a change here does not
// reach those.
constexpr int kHorizontalOffset = 21;
constexpr int kVerticalOffset = 20;
// Gap between a text that does not fit and the point it stands beside.
constexpr double kOutsideGap = 3;

}  // namespace

void WriteDxfPinGridDimensions(DxfDimensionPen& pen, const DesignState& state, const PinGridChainPlan& plan,
                               const DxfDimensionFrame& frame)
{
    const double tick = pen.TickLength();
    auto length = [&](float cm) { return double(DxfLength(state.Input, cm)); };

    const DxfChainLine below = HorizontalChainBelow(double(frame.Bottom) - pen.Cm(kHorizontalOffset));
    if (!plan.Across.empty()) {
        const double x1 = length(plan.Across[0]);
        pen.Tick(below, 0);
        pen.Tick(below, x1);
        pen.DimensionLine(below, 0 - tick, x1);
        pen.Marker(below, 0);
        pen.Marker(below, x1);
        const DxfDimensionValue edge = pen.Measure(length(plan.AcrossValues[0]));
        // With one unit per cm and an edge distance of 20, a text 18 wide does not fit, as 18 + 4
        // >= 20. It then starts at 0 - 18 - 3 = -21 and so ends 3 left of the origin's tick.
        if (DxfDimensionPen::Fits(edge))
            pen.CentredText(below, edge, x1 / 2);
        else
            pen.ValueText(below, edge, 0 - edge.Width - pen.Cm(kOutsideGap));
        if (plan.Across.size() >= 2) {
            const double x2 = length(plan.Across[1]);
            pen.Tick(below, x2);
            // Starts at x1 without overshoot because the first line ends there; only the outer
            // ends of the chain run past their points.
            pen.DimensionLine(below, x1, x2 + tick);
            pen.Marker(below, x2);
            const DxfDimensionValue spacing = pen.Measure(length(plan.AcrossValues[1]));
            if (DxfDimensionPen::Fits(spacing))
                pen.CentredText(below, spacing, (x1 + x2) / 2);
            else
                pen.ValueText(below, spacing, x2 + pen.Cm(kOutsideGap));
        }
    }

    // The vertical texts always stand centred, however short the distance.
    const DxfChainLine left = VerticalChainLeft(double(frame.Left) - pen.Cm(kVerticalOffset));
    if (!plan.Up.empty()) {
        const double y1 = length(plan.Up[0]);
        pen.Tick(left, 0);
        pen.Tick(left, y1);
        pen.DimensionLine(left, 0 - tick, y1);
        pen.Marker(left, 0);
        pen.Marker(left, y1);
        pen.CentredText(left, pen.Measure(length(plan.UpValues[0])), y1 / 2);
        if (plan.Up.size() >= 2) {
            const double y2 = length(plan.Up[1]);
            pen.Tick(left, y2);
            pen.DimensionLine(left, y1, y2 + tick);
            pen.Marker(left, y2);
            pen.CentredText(left, pen.Measure(length(plan.UpValues[1])), (y1 + y2) / 2);
        }
    }
}
