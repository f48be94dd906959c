/*
 * Decides which pins count by testing each one against the anchor points in use. Marking works on
 * copies of the state tables and leaves the design state untouched; counting writes those copies
 * and the total back. Settling runs the steps in a fixed order, extra pins first and classes last,
 * because each step reads what the one before it left.
 */
#include "design/active_pins.h"

#include "design/overlay_pins.h"
#include "design/pin_classes.h"
#include "model/design_state.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace {

using Point = std::array<float, 2>;

std::vector<Point> AnchorPoints(const DesignState& s)
{
    const PositionInput& in = s.Input;
    const DesignResults& r = s.Results;
    // The fourth anchor is looked at only in this arrangement; the anchor added by hand counts in
    // either case.
    const bool flatPair = in.AnchorArrangement == ArrangementCode::WyWy;
    std::vector<Point> points{flatPair ? r.FlatAnchor1XY : r.SleeveAnchorXY, r.FlatAnchorXY};
    if (flatPair) {
        points.push_back(r.FlatAnchor2XY);
        if (in.FourthAnchorActive == 1)
            points.push_back(r.FlatAnchor3XY);
    }
    if (in.AddedAnchorActive == 1)
        points.push_back(in.AddedAnchorXY);
    return points;
}

}  // namespace

ActivePinStates MarkActivePins(const DesignState& s)
{
    ActivePinStates out;
    out.Grid = s.Results.Pins.State;
    out.Singles = s.Results.Singles.State;
    const std::vector<Point> anchors = AnchorPoints(s);
    const float hx = s.Input.PinSearchRange[0];
    const float hy = s.Input.PinSearchRange[1];
    int count = 0;
    const auto countPin = [&](float x, float y, int& state) {
        // Dropping the old sign first makes a recount independent of the last one: a pin at -2
        // whose anchor has moved away returns to 2 and adds 2.
        state = std::abs(state);
        // The ranges are half-widths: with hx = 10, a pin at x = 50 is covered by anchors from x =
        // 40 to 60, provided y fits too.
        const bool covered = std::any_of(anchors.begin(), anchors.end(), [&](const Point& a) {
            return a[0] >= x - hx && a[0] <= x + hx && a[1] >= y - hy && a[1] <= y + hy;
        });
        if (covered)
            state = -state;
        else
            count += state;
    };

    const PinGrid& grid = s.Results.Pins;
    // Clamping keeps the loops, which start at 1, inside the tables.
    const int rows = std::clamp(s.Input.PinGridSize[0], 0, kMaxPinRows);
    const int columns = std::clamp(s.Input.PinGridSize[1], 0, kMaxPinColumns);
    for (size_t i = 1; i <= size_t(rows); ++i)
        for (size_t j = 1; j <= size_t(columns); ++j)
            countPin(grid.X[i][j], grid.Y[i][j], out.Grid[i][j]);

    const SinglePins& singles = s.Results.Singles;
    const int singleCount = std::clamp(singles.SinglePinCount, 0, kMaxSinglePins);
    for (size_t k = 1; k <= size_t(singleCount); ++k)
        countPin(singles.X[k], singles.Y[k], out.Singles[k]);

    // Extra pins are added as a plain number, with no test against the anchors.
    out.Count = count + s.Results.ExtraPinCount;
    return out;
}

int CountActivePins(DesignState& s)
{
    const ActivePinStates marked = MarkActivePins(s);
    s.Results.Pins.State = marked.Grid;
    s.Results.Singles.State = marked.Singles;
    s.Results.ActivePinCount = marked.Count;
    return marked.Count;
}

int SettlePins(DesignState& s)
{
    // Lightweight concrete: the pins the anchor pictures placed beside
    // their anchors count with the position's pins.
    CollectExtraPins(s);
    const int count = CountActivePins(s);
    // The classes after the count: the farthest pin is an active one, as
    // the count has just marked them.
    ClassifyPins(s);
    return count;
}
