/*
 * Checks how typed text becomes bar diameters, counts, lengths and covers, and how values turn
 * back into text. The first two tests walk tables in which nullopt marks rejected input; the
 * others assert single calls.
 */
#include "companion/core/input_filters.h"

#include <gtest/gtest.h>

using namespace brelt;

TEST(InputFilters, CornerBarDiameterStepsUp)
{
    // Between sizes the next larger one is taken, so 17 gives 20. The sign is dropped and decimals
    // are cut first: 12,7 stays 12 instead of reaching 14.
    const struct {
        const char* typed;
        std::optional<int> diameter;
    } cases[] = {
        {"5", 6},
        {"9", 10},
        {"13", 14},
        {"17", 20},
        {"21", 25},
        {"26", 28},
        {"0", 0},
        {"-8", 8},
        {"12,7", 12},
        {"12x", 12},
        {" 1 ", 6},
        {"-", 0},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1-2", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CornerBarDiameterFromInput(QString::fromLatin1(c.typed)), c.diameter) << c.typed;
}

TEST(InputFilters, CornerBarCountIsNeverPositive)
{
    // A lone minus returns the second argument, -2, whereas the diameter reads it as 0.
    const struct {
        const char* typed;
        std::optional<int> count;
    } cases[] = {
        {"3", -3}, {"-4", -4}, {"0", 0}, {"-", -2 /* held */}, {"2.9", -2}, {"x", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CornerBarCountFromInput(QString::fromLatin1(c.typed), -2), c.count) << c.typed;
}

TEST(InputFilters, LengthAndCoverUseTheUserSeparator)
{
    EXPECT_EQ(FilterNumberInput("  -1a2.5").text, u"-12");
    EXPECT_FALSE(FilterNumberInput("-").valid);
    EXPECT_EQ(FilterDecimalInput(" 65.5 cm", u','), u"65,5");
    EXPECT_EQ(CornerBarLengthFromInput("65.5", u','), 65.5f);
    EXPECT_EQ(CornerBarLengthFromInput("-70", u'.'), 70.0f);
    EXPECT_EQ(CornerBarLengthFromInput("1.2.3", u'.'), std::nullopt);
    EXPECT_EQ(CornerBarLengthFromInput("", u'.'), std::nullopt);
    EXPECT_EQ(FormatBarLength(65.5f, u','), u"65,5");
    EXPECT_EQ(FormatBarLength(70.0f, u'.'), u"70.0");
    EXPECT_EQ(FormatBarLength(123.46f, u'.'), u"123.5");
    EXPECT_EQ(FormatGeneralFloat(70.0f, u','), u"70");
    EXPECT_EQ(ConcreteCoverFromInput("4,5 cm", u','), 4.5f);
    // Cover rejects a point when the separator is a comma, while the length above reads 65.5
    // there.
    EXPECT_EQ(ConcreteCoverFromInput("4.5", u','), std::nullopt);
    EXPECT_EQ(ConcreteCoverFromInput("ab", u','), std::nullopt);
}

TEST(InputFilters, CoverList)
{
    EXPECT_EQ(CoverItems(u','), (QStringList{"2,0", "2,5", "3,0", "3,5", "4,0", "4,5", "5,0"}));
    // The index counts 0.5 steps from 2.0: (4.5 - 2.0) / 0.5 = 5. A value between entries, such as
    // 3.7, gives -1.
    EXPECT_EQ(CoverItemIndex(4.5f), 5);
    EXPECT_EQ(CoverItemIndex(2.0f), 0);
    EXPECT_EQ(CoverItemIndex(3.7f), -1);
}
