/*
 * Checks the ordinals for both language numbers: 1 gives the number in digits and an empty suffix,
 * 2 gives an English word for one to ten and a two-letter suffix.
 */
#include "texts/ordinal_words.h"

#include <gtest/gtest.h>

TEST(OrdinalWords, GermanWritesDigitsEnglishSpellsOneToTen)
{
    EXPECT_EQ(MakeOrdinalText(3, 1).value(), QStringLiteral("3"));
    EXPECT_EQ(MakeOrdinalText(11, 1).value(), QStringLiteral("11"));
    EXPECT_EQ(MakeOrdinalText(1, 2).value(), QStringLiteral("first"));
    EXPECT_EQ(MakeOrdinalText(3, 2).value(), QStringLiteral("third"));
    EXPECT_EQ(MakeOrdinalText(10, 2).value(), QStringLiteral("tenth"));
    // No English word: the caller keeps the text it had.
    EXPECT_FALSE(MakeOrdinalText(11, 2).has_value());
    EXPECT_FALSE(MakeOrdinalText(0, 2).has_value());
}

TEST(OrdinalWords, Suffixes)
{
    // Eleven to thirteen are listed because their last digit alone would give st, nd or rd.
    const struct {
        int n;
        const char* english;
    } cases[] = {{1, "st"},  {2, "nd"},  {3, "rd"},  {4, "th"}, {10, "th"},
                 {11, "th"}, {12, "th"}, {13, "th"}, {0, "th"}, {-2, "th"}};
    for (const auto& c : cases) {
        EXPECT_EQ(MakeOrdinalSuffix(c.n, 2), QString::fromLatin1(c.english)) << c.n;
        EXPECT_TRUE(MakeOrdinalSuffix(c.n, 1).isEmpty()) << c.n;
    }
}
