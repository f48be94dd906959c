#include "design/pin_coefficients.h"

#include <algorithm>
#include <array>

namespace {

// The terms of the patterns, from the largest spacings Sx, Sy and the edge
// distances v (vertical) and h (horizontal).
enum Term { K, E1, E2, C1, C2, P, Q, M1, M2, N1, N2, I1, I2, I3, I4, Z, kTermCount };

std::array<float, kTermCount> Terms(float sx, float sy, float v, float h)
{
    const float a = (sy / 2 + v) / sx;
    const float b = (sx / 2 + h) / sy;
    const float yx = sy / sx;
    const float xy = sx / sy;
    std::array<float, kTermCount> t{};
    t[K] = a + b;
    t[E1] = xy - a;
    t[E2] = xy - 2 * a;
    t[C1] = yx - b;
    t[C2] = yx - 2 * b;
    t[P] = yx;
    t[Q] = xy;
    t[M1] = -yx;
    t[M2] = -2 * yx;
    t[N1] = -xy;
    t[N2] = -2 * xy;
    t[I1] = -yx - xy;
    t[I2] = -2 * yx - xy;
    t[I3] = -yx - 2 * xy;
    t[I4] = -2 * yx - 2 * xy;
    t[Z] = 0;
    return t;
}

using Pattern = std::array<std::array<Term, 5>, 5>;  // [row][column], row 0 at the bottom

// The patterns by columns (first index 0..3 for 2..5) and rows (second).
// Unused cells are never read.
// clang-format off
constexpr Pattern kPatterns[4][4] = {
    {   // 2 columns
        {{{K, K}, {K, K}}},
        {{{K, K}, {C2, C2}, {K, K}}},
        {{{K, K}, {C1, C1}, {C1, C1}, {K, K}}},
        {{{K, K}, {C1, C1}, {P, P}, {C1, C1}, {K, K}}},
    },
    {   // 3 columns
        {{{K, E2, K}, {K, E2, K}}},
        {{{K, E2, K}, {E2, I4, E2}, {K, E2, K}}},
        {{{K, E2, K}, {C1, I2, C1}, {C1, I2, C1}, {K, E2, K}}},
        {{{K, E2, K}, {C1, I2, C1}, {P, M2, P}, {C1, I2, C1}, {K, E2, K}}},
    },
    {   // 4 columns
        {{{K, E1, E1, K}, {K, E1, E1, K}}},
        {{{K, E1, E1, K}, {C2, I3, I3, C2}, {K, E1, E1, K}}},
        {{{K, E1, E1, K}, {E1, I1, I1, E1}, {E1, I1, I1, E1}, {K, E1, E1, K}}},
        {{{K, E1, E1, K}, {E1, I1, I1, E1}, {P, M1, M1, P}, {E1, I1, I1, E1}, {K, E1, E1, K}}},
    },
    {   // 5 columns
        {{{K, E1, Q, E1, K}, {K, E1, Q, E1, K}}},
        {{{K, E1, Q, E1, K}, {C2, I3, N2, I3, C2}, {K, E1, Q, E1, K}}},
        {{{K, E1, Q, E1, K}, {E1, I1, N1, I1, E1}, {E1, I1, N1, I1, E1}, {K, E1, Q, E1, K}}},
        {{{K, E1, Q, E1, K}, {E1, I1, N1, I1, E1}, {Q, N1, Z, N1, Q}, {E1, I1, N1, I1, E1}, {K, E1, Q, E1, K}}},
    },
};
// clang-format on

// The pattern index (0..4) that grid index i (1..n) of a grid of n reads:
// up to five map one to one; a wider grid keeps its two outer indices at
// each end and repeats the centre one in between.
int PatternIndex(int i, int n)
{
    if (n <= 5)
        return i - 1;
    if (i <= 2)
        return i - 1;
    if (i >= n - 1)
        return 5 - (n - i) - 1;
    return 2;
}

}  // namespace

void BuildPinGridCoefficients(const PinInput& pins, const PinGrid& grid, PinCoefficientTable& table)
{
    const int rows = pins.PinGridSize[0];
    const int columns = pins.PinGridSize[1];
    table.PinCoefficients = {};
    const float sx = grid.PinSpacingMax[0];
    const float sy = grid.PinSpacingMax[1];
    if (rows < 2 || columns < 2 || rows > kMaxPinRows || columns > kMaxPinColumns || !(sx > 0) || !(sy > 0)) {
        table.PinCoefficientsDefined = 0;
        return;
    }
    const std::array<float, kTermCount> t = Terms(sx, sy, pins.PinEdgeDistance[0], pins.PinEdgeDistance[1]);
    const Pattern& pattern = kPatterns[std::min(columns, 5) - 2][std::min(rows, 5) - 2];
    for (int j = 1; j <= rows; ++j)
        for (int k = 1; k <= columns; ++k)
            table.PinCoefficients[size_t(j)][size_t(k)] =
                t[pattern[size_t(PatternIndex(j, rows))][size_t(PatternIndex(k, columns))]];
    table.PinCoefficientsDefined = 1;
}
