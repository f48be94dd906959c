#pragma once

class UValueCells;

// The U-values of a single position: the undisturbed wall, the result with
// the anchor correction and the one with the losses through anchors and
// joints; CursorY advances by five lines.
void AddUValueSummary(UValueCells& cells);

// How the facade's U-value is made up: U0 + dU of the anchors + dU of the
// joints as a coloured formula and as a stacked bar over a scale. A total
// that is not above zero gives the formula and no chart.
void AddFacadeUValue(UValueCells& cells);

// The step of the facade chart's scale for a total U (W/m2K): the smallest
// of 0.05, 0.1, 0.2, 0.5, 1, 2, 5 ... not below a seventh of it, so that
// the scale reaches the end of the bar in at most 8 ticks.
double FacadeTickStep(double uTotal);
// At most this many ticks are drawn.
inline constexpr int kFacadeMaxTicks = 9;
