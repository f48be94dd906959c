#include "base/number_format.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

struct FixedCase {
    double value;
    int precision;
    int digits;
    const char* expected;
};

TEST(NumberFormat, FixedMatchesTheOriginalProgram)
{
    const FixedCase cases[] = {
        {600, 5, 2, "600.00"},
        {6000, 5, 1, "6000.0"},
        {0, 5, 2, "0.00"},
        {12.345, 15, 2, "12.35"},  // 12.345 is just above the tie in binary
        {0.125, 15, 2, "0.13"},    // exact tie: half away from zero
        {-0.125, 15, 2, "-0.13"},
        {2.5, 15, 0, "3"},
        {1234.567, 5, 2, "1234.60"},  // five significant digits, then zeros
        {99999.9, 5, 2, "1E5"},       // rounds up past the precision
        {123456.789, 5, 2, "1.2346E5"},
        {-0.001, 15, 2, "0.00"},  // no negative zero
        {0.004999, 15, 2, "0.00"},
        {0.005, 15, 2, "0.01"},
        {9.995, 15, 2, "9.99"},  // 9.995 is below the tie in binary
        {39.37008, 5, 2, "39.37"},
        {-17.5, 5, 1, "-17.5"},
    };
    for (const FixedCase& c : cases) {
        EXPECT_EQ(FormatFixed(c.value, c.precision, c.digits, QChar('.')), QString::fromLatin1(c.expected))
            << c.value << " p" << c.precision << " d" << c.digits;
    }
}

TEST(NumberFormat, FloatInputsAreWidenedExactly)
{
    // 0.585 in float is 0.58499997854..., so two decimals give 0.58.
    const float f = 0.585f;
    EXPECT_EQ(FormatFixed(double(f), 5, 2, QChar('.')), QStringLiteral("0.58"));
    // The same decimal as a double is 0.58499999999999996447... as well.
    EXPECT_EQ(FormatFixed(0.585, 15, 2, QChar('.')), QStringLiteral("0.58"));
    // 1.005 in float is 1.00499999523..., 1.015f is 1.01499998569...
    EXPECT_EQ(FormatFixed(double(1.015f), 5, 2, QChar('.')), QStringLiteral("1.01"));
}

TEST(NumberFormat, FixedValueIsWhatTheTextReadsBack)
{
    // Floats of every size, ties in binary (k / 8, k / 64) and near-ties in
    // decimal (x.xx5), at the bounds of the shortcut and beyond them.
    std::vector<float> values{0.0f,     -0.0f,    0.125f,    -0.125f, 0.375f,  2.625f,    1023.875f, 0.005f,
                              1.005f,   12.345f,  -12.345f,  0.0049f, 0.0051f, 9999.995f, 9999.996f, 99999.99f,
                              0x1p-21f, 0x1p-22f, -0x1p-21f, 1e-7f,   0.5f,    999999.5f, 1e6f,      123456.7f};
    std::mt19937 rng(38);
    std::uniform_real_distribution<float> exponent(-24, 7);
    std::uniform_int_distribution<int> eighths(-80000, 80000);
    for (int i = 0; i < 1500; ++i) {
        values.push_back(std::pow(10.0f, exponent(rng)) * (i % 2 == 0 ? 1 : -1));
        values.push_back(float(eighths(rng)) / (i % 3 == 0 ? 64.0f : 8.0f));
        values.push_back(float(eighths(rng)) / 1000.0f);
    }
    int shortcut = 0, declined = 0;
    for (const float v : values) {
        for (const auto& [precision, digits] :
             {std::pair{6, 2}, {6, 1}, {5, 2}, {7, 3}, {4, 4}, {15, 2}, {18, 12}, {16, 13}, {6, 0}, {2, 3}}) {
            const std::optional<double> fast = FixedValue(v, precision, digits);
            if (!fast) {
                ++declined;
                continue;
            }
            ++shortcut;
            bool ok = false;
            const double read = FormatFixedFile(v, precision, digits).toDouble(&ok);
            ASSERT_TRUE(ok);
            EXPECT_EQ(std::bit_cast<uint64_t>(*fast), std::bit_cast<uint64_t>(read))
                << v << " " << precision << " " << digits << ": " << *fast << " | " << read;
        }
    }
    EXPECT_GT(shortcut, 20000);
    EXPECT_GT(declined, 8000);
    // Where it does not hold, there is no shortcut.
    EXPECT_FALSE(FixedValue(10000.0f, 6, 2));  // 5 integer digits at precision 6
    EXPECT_FALSE(FixedValue(0x1p-22f, 6, 2));  // too small to round exactly
    EXPECT_FALSE(FixedValue(1.5f, 6, 0));      // no decimals
    EXPECT_FALSE(FixedValue(1.5f, 18, 13));    // too many decimals
    EXPECT_FALSE(FixedValue(std::numeric_limits<float>::quiet_NaN(), 6, 2));
    EXPECT_FALSE(FixedValue(std::numeric_limits<float>::infinity(), 6, 2));
}

TEST(NumberFormat, GeneralFormat)
{
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {0, "0"},
        {600, "600"},
        {0.1, "0.1"},
        {1.35, "1.35"},
        {-2.5, "-2.5"},
        {1e20, "1E20"},
        {1.5e-7, "1.5E-7"},
        {0.0001, "0.0001"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1.23456789012346E15"},
        {double(0.1f), "0.100000001490116"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatGeneral(c.value, 15, QChar('.')), QString::fromLatin1(c.expected)) << c.value;
}

TEST(NumberFormat, DecimalSeparatorFollowsTheSetting)
{
    SetDecimalSeparator(QChar(','));
    EXPECT_EQ(FormatFixed(2.5, 5, 2), QStringLiteral("2,50"));
    EXPECT_EQ(FormatGeneral(2.5), QStringLiteral("2,5"));
    // Files always use the point.
    EXPECT_EQ(FormatFixedFile(2.5, 5, 2), QStringLiteral("2.50"));
    EXPECT_EQ(FormatGeneralFile(2.5), QStringLiteral("2.5"));
    SetDecimalSeparator(QChar());
}

TEST(NumberFormat, NonFiniteValuesDoNotCrash)
{
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::infinity(), 5, 2, QChar('.')), QStringLiteral("INF"));
    EXPECT_EQ(FormatFixed(-std::numeric_limits<double>::infinity(), 5, 2, QChar('.')), QStringLiteral("-INF"));
    EXPECT_EQ(FormatGeneral(std::nan(""), 15, QChar('.')), QStringLiteral("NAN"));
}

}  // namespace
