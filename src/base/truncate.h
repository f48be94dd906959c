#pragma once

#include <cmath>
#include <limits>

// Truncation toward zero to a whole number, the way the design turns
// lengths and thicknesses into counts, rows and classes. Values beyond the
// int range stop at its ends; NaN gives 0.
inline int TruncateToInt(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    if (value <= lowest)
        return std::numeric_limits<int>::min();
    if (value >= highest)
        return std::numeric_limits<int>::max();
    return int(std::trunc(value));
}
