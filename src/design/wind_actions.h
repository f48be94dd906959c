#pragma once

#include "model/design_tables.h"
#include "model/position_input.h"

#include <array>
#include <optional>

// Wind on the facing layer after DIN EN 1991-1-4 with its German national
// annex: the peak velocity pressure of the simplified profiles and the
// external pressure coefficients by loaded area.

// The peak velocity pressure q (kN/m2) from the wind zone, the terrain
// category (1 inland, 2 coast, 3 North Sea islands), the site altitude and
// the building height (SiteHeights: altitude H and height z, m). Empty
// where the profiles give nothing: a height above 300 m, another terrain
// category or an unknown wind zone; the caller then keeps its value.
std::optional<float> ComputeVelocityPressure(const ConcreteInput& wind, const ConcreteAndWindTables& tables);

// Sets VelocityPressure from ComputeVelocityPressure, or leaves it when
// that gives nothing. Returns the value in use.
float UpdateVelocityPressure(ConcreteInput& wind, const ConcreteAndWindTables& tables);

// c_pe for suction (first) and pressure (second) for a loaded area in m2:
// the values for 1 m2 and less and for 10 m2 and more from
// WindPressureCoefficients (-1.7, -1.4, 1.0, 0.8), logarithmic between.
std::array<float, 2> ExternalPressureCoefficients(float areaM2, const ConcreteAndWindTables& tables);
