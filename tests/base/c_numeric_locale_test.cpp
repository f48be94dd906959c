/*
 * Checks that snprintf and strtod use the decimal point while a CNumericLocale object is alive,
 * and that the comma of the German locale returns when its block ends; without that locale the
 * test is skipped.
 */
#include "base/c_numeric_locale.h"

#include "support/german_numbers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string Printed(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

}  // namespace

TEST(CNumericLocale, PrintfWritesAPointWhileAliveAndTheDesktopsCommaAfter)
{
    const GermanNumbers german;
    if (!german.available())
        GTEST_SKIP() << "the locale de_DE.UTF-8 is not generated (scripts/install-deps)";
    EXPECT_EQ(Printed(0.7), "0,7");
    {
        const CNumericLocale c;
        EXPECT_EQ(Printed(0.7), "0.7");
        EXPECT_EQ(std::strtod("0.035", nullptr), 0.035);
    }
    EXPECT_EQ(Printed(0.7), "0,7");
}
