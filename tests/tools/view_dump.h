#pragma once

#include <QString>

struct DesignContext;
struct DesignState;

// The result view's drawing of a position as text: the view is prepared on
// a copy for a drawing area of 1269 x 713 px and painted onto a recorder
// that writes each primitive (lines with their ends, ellipses, polygons,
// paths by their bounds, texts with their place and turn) with its pen
// colour, one a line, so that two drawings compare line for line.
QString DumpResultView(const DesignState& state, const DesignContext& context);
