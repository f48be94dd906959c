/*
 * Sorts the pins into zone classes by their distance from one reference anchor. ClassifiedPins
 * works the classes out from a state it leaves alone, and ClassifyPins copies its result into the
 * results. One zone value runs through the whole pass, first over the grid row by row and then
 * over the single pins, so the visiting order is part of the result.
 */
#include "design/pin_classes.h"

#include "base/truncate.h"
#include "model/design_state.h"

#include <algorithm>
#include <cmath>

namespace {

float Distance(float x, float y, Point2F reference)
{
    const float dx = x - reference.x;
    const float dy = y - reference.y;
    return std::sqrt(dx * dx + dy * dy);
}

// The walk over the spacing columns that gives a pin beyond the governing
// e_max its zone class. `zone` is the class found last; it stays when no
// column decides.
int ZoneClass(float d, const DesignResults& r, PinClasses& c, int strip, int& zone)
{
    // The negated test also gives class 0 to a distance that is not a number. Returning here
    // leaves the carried zone untouched for the next pin.
    if (!(d > c.LabelValues[0]))
        return 0;
    const auto& tension = r.PinMaxSpacing[0];
    const auto& compression = r.PinMaxSpacing[1];
    // A column decides when both rows reach d. Compression 300, 340, 380 and tension 320, 330, 390
    // with strip 2 put d = 335 in class 2, because column 1 fails on tension. Column 0 cannot
    // match here, as d already exceeds its compression value.
    for (int i = 0; i <= 5; ++i) {
        if (d <= compression[i] && d <= tension[i]) {
            zone = i;
            break;
        }
        if (d > compression[strip] && d > tension[strip]) {
            zone = strip;
            break;
        }
        c.DrawFlags[1] = std::max(c.DrawFlags[1], zone);
    }
    return zone;
}

}  // namespace

int PinGridRows(const DesignState& state)
{
    return std::clamp(state.Input.PinGridSize[0], 0, kMaxPinRows);
}

int PinGridColumns(const DesignState& state)
{
    return std::clamp(state.Input.PinGridSize[1], 0, kMaxPinColumns);
}

int SinglePinsInUse(const DesignState& state)
{
    return std::clamp(state.Results.Singles.SinglePinCount, 0, kMaxSinglePins);
}

bool IsDoubledPin(int pinState)
{
    return pinState == kTwoPins || pinState == -kTwoPins;
}

Point2F PinReferencePoint(const DesignState& state)
{
    const auto& r = state.Results;
    if (state.Input.AnchorArrangement == ArrangementCode::WyWy)
        return {r.FlatAnchor2XY[0], r.FlatAnchor1XY[1]};
    return {r.SleeveAnchorXY[0], r.SleeveAnchorXY[1]};
}

PinClasses ClassifiedPins(const DesignState& state)
{
    const auto& r = state.Results;
    PinClasses c;
    // Starting from the held classes keeps the entries outside the loops below unchanged.
    c.Grid = r.Pins.StiffnessSteps;
    c.Singles = r.Singles.StiffnessSteps;
    const Point2F reference = PinReferencePoint(state);
    const int strip = std::clamp(r.InsulationStripWidth, 0, kLastSpacingColumn);
    // Must be set before the loops, because ZoneClass compares against LabelValues[0].
    c.LabelValues = {r.PinMaxSpacing[1][0], r.PinMaxSpacing[1][size_t(strip)]};
    int zone = 0;

    for (int i = 1; i <= PinGridRows(state); ++i) {
        for (int j = 1; j <= PinGridColumns(state); ++j) {
            c.Grid[i][j] = 0;
            const int pinState = r.Pins.State[i][j];
            const float d = Distance(r.Pins.X[i][j], r.Pins.Y[i][j], reference);
            // Covered pins have a negative state and do not count towards the greatest distance.
            if (pinState > 0 && d > float(c.MaxDistance))
                c.MaxDistance = TruncateToInt(d);
            if (pinState == kNoPin)
                continue;
            if (IsDoubledPin(pinState))
                c.DrawFlags[0] = 1;
            c.Grid[i][j] = ZoneClass(d, r, c, strip, zone);
        }
    }

    const auto& singles = r.Singles;
    for (int k = 1; k <= SinglePinsInUse(state); ++k) {
        c.Singles[k] = 0;
        if (singles.State[k] == kNoPin)
            continue;
        c.Singles[k] = ZoneClass(Distance(singles.X[k], singles.Y[k], reference), r, c, strip, zone);
    }
    return c;
}

void ClassifyPins(DesignState& state)
{
    const PinClasses c = ClassifiedPins(state);
    auto& r = state.Results;
    r.PinMaxDistance = c.MaxDistance;
    r.PinDrawFlags = c.DrawFlags;
    r.PinLabelValues = c.LabelValues;
    r.Pins.StiffnessSteps = c.Grid;
    r.Singles.StiffnessSteps = c.Singles;
}
