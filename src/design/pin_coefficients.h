#pragma once

#include "model/derived_data.h"
#include "model/design_results.h"
#include "model/position_input.h"

// The restraint coefficients of the pin grid: how much of the temperature
// restraint force of the facing layer a pin takes, by where it stands in
// the grid. Grids of 2 to 5 rows and columns have their own patterns;
// larger grids repeat the centre row and column of the five-wide pattern.
//
// A grid of one row or one column has no pattern: every coefficient is then
// 0 and PinCoefficientsDefined is 0, so the pin check cannot take
// coefficients left over from an earlier grid.
void BuildPinGridCoefficients(const PinInput& pins, const PinGrid& grid, PinCoefficientTable& table);
