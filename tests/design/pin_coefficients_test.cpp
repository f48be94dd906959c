#include "design/pin_coefficients.h"

#include <gtest/gtest.h>

namespace {

struct Grid {
    PinInput pins;
    PinGrid grid;
};

Grid Make(int rows, int columns, float sx, float sy, float v, float h)
{
    Grid g;
    g.pins.PinGridSize = {rows, columns};
    g.pins.PinEdgeDistance = {v, h};
    g.grid.PinSpacingMax = {sx, sy};
    return g;
}

float At(const PinCoefficientTable& t, int row, int column)
{
    return t.PinCoefficients[size_t(row)][size_t(column)];
}

TEST(PinCoefficients, FourByThreeGridOfTheRectangularPanel)
{
    // Sx 90, Sy 110, v = h = 15: a = (55 + 15) / 90 = 7/9,
    // b = (45 + 15) / 110 = 6/11.
    const float a = 7.0f / 9, b = 6.0f / 11;
    const float q = 90.0f / 110, p = 110.0f / 90;
    const Grid g = Make(3, 4, 90, 110, 15, 15);
    PinCoefficientTable t;
    BuildPinGridCoefficients(g.pins, g.grid, t);
    EXPECT_EQ(t.PinCoefficientsDefined, 1);
    const float k = a + b, e1 = q - a, c2 = p - 2 * b, i3 = -p - 2 * q;
    const float expected[3][4] = {{k, e1, e1, k}, {c2, i3, i3, c2}, {k, e1, e1, k}};
    for (int j = 1; j <= 3; ++j)
        for (int c = 1; c <= 4; ++c)
            EXPECT_NEAR(At(t, j, c), expected[j - 1][c - 1], 1e-5) << j << "," << c;
    EXPECT_NEAR(At(t, 1, 1), 1.323232f, 1e-5);
}

TEST(PinCoefficients, SquareGrid)
{
    // Equal spacings and edge distances: a = b, so K = 2a and E1 = C1.
    const Grid g = Make(4, 4, 100, 100, 20, 20);
    PinCoefficientTable t;
    BuildPinGridCoefficients(g.pins, g.grid, t);
    const float a = (50.0f + 20) / 100;
    EXPECT_FLOAT_EQ(At(t, 1, 1), 2 * a);
    EXPECT_FLOAT_EQ(At(t, 1, 2), 1 - a);  // E1
    EXPECT_FLOAT_EQ(At(t, 2, 1), 1 - a);  // E1 again in the 4 x 4 pattern
    EXPECT_FLOAT_EQ(At(t, 2, 2), -2);     // I1
    // The 3 x 4 pattern (three columns) has C1 where the square has E1.
    const Grid g3 = Make(4, 3, 100, 100, 20, 20);
    PinCoefficientTable t3;
    BuildPinGridCoefficients(g3.pins, g3.grid, t3);
    EXPECT_FLOAT_EQ(At(t3, 2, 1), At(t, 1, 2));
}

TEST(PinCoefficients, LargeGridRepeatsTheCentreOfTheFiveWidePattern)
{
    // 9 columns x 7 rows from the 5 x 5 pattern.
    const Grid g = Make(7, 9, 80, 100, 15, 20);
    PinCoefficientTable t;
    BuildPinGridCoefficients(g.pins, g.grid, t);
    const Grid g5 = Make(5, 5, 80, 100, 15, 20);
    PinCoefficientTable t5;
    BuildPinGridCoefficients(g5.pins, g5.grid, t5);
    const int columnFrom[10] = {0, 1, 2, 3, 3, 3, 3, 3, 4, 5};
    const int rowFrom[8] = {0, 1, 2, 3, 3, 3, 4, 5};
    for (int j = 1; j <= 7; ++j)
        for (int c = 1; c <= 9; ++c)
            EXPECT_EQ(At(t, j, c), At(t5, rowFrom[j], columnFrom[c])) << j << "," << c;
    for (int j = 3; j <= 5; ++j)
        for (int c = 3; c <= 7; ++c)
            EXPECT_EQ(At(t, j, c), 0) << "inner block " << j << "," << c;
    EXPECT_NE(At(t, 2, 2), 0);
    EXPECT_EQ(t.PinCoefficientsDefined, 1);
}

TEST(PinCoefficients, OneRowOrColumnHasNoPattern)
{
    // Coefficients of an earlier grid must not survive into a grid that has
    // no pattern.
    PinCoefficientTable t;
    const Grid before = Make(3, 4, 90, 110, 15, 15);
    BuildPinGridCoefficients(before.pins, before.grid, t);
    for (const Grid& g : {Make(1, 4, 90, 0, 125, 15), Make(3, 1, 0, 110, 15, 150)}) {
        BuildPinGridCoefficients(g.pins, g.grid, t);
        EXPECT_EQ(t.PinCoefficientsDefined, 0);
        for (int j = 1; j <= 3; ++j)
            for (int c = 1; c <= 4; ++c)
                EXPECT_EQ(At(t, j, c), 0) << j << "," << c;
    }
}

}  // namespace
