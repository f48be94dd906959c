#include "catalogue/stock_decoding.h"

#include "model/view_state.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<CatalogueState> Catalogue()
{
    auto c = std::make_unique<CatalogueState>();
    c->ArticlePrefix = QStringLiteral("VR");
    return c;
}

TEST(StockDecoding, MarksSetAndClearTheNamedCell)
{
    const struct {
        const char* Word;
        int Expected;  // flag of the named cell afterwards, starting from 1 - Expected
    } cases[] = {
        {"jVRBQ15260153", 1}, {"JVRBQ15260153", 1},       {"yVRBQ15260153", 1},
        {"YVRBQ15260153", 1}, {"VRBQ15260153", 0},        {"jaVRBQ15260153", 0},
        {"xVRBQ15260153", 0}, {"jVRBQ15260153=N1.45", 1},  // as the catalogue file carries it
    };
    for (const auto& k : cases) {
        auto c = Catalogue();
        c->BqStock[5][5] = 1 - k.Expected;
        ParseStockLine(*c, QLatin1String(k.Word));
        EXPECT_EQ(c->BqStock[5][5], k.Expected) << k.Word;
    }
}

TEST(StockDecoding, FamiliesAndTests)
{
    auto c = Catalogue();
    ParseStockLine(*c, QStringLiteral("jVRWY20175080"));
    EXPECT_EQ(c->WyStock[2][2][1], 1);
    EXPECT_TRUE(IsAnchorInStock(*c, QStringLiteral("VRWY20175080")));
    EXPECT_FALSE(IsAnchorInStock(*c, QStringLiteral("VRWY20150120")));

    // Both KRT types share one flag per wire diameter and height.
    ParseStockLine(*c, QStringLiteral("jVRKRT2100520"));
    EXPECT_EQ(c->KrtStock1[4][19], 1);
    EXPECT_TRUE(IsAnchorInStock(*c, QStringLiteral("VRKRT1100520")));
    ParseStockLine(*c, QStringLiteral("VRKRT1100520"));
    EXPECT_EQ(c->KrtStock1[4][19], 0);
    EXPECT_EQ(c->KrtStock2[4][19], 0);

    // A word that lacks the prefix is still read by character 3.
    ParseStockLine(*c, QStringLiteral("jXXBQ15300280"));
    EXPECT_EQ(c->BqStock[10][6], 0);  // "X" is no prefix letter: the mark stays in front
    ParseStockLine(*c, QStringLiteral("jVXBQ15300280"));
    EXPECT_EQ(c->BqStock[10][6], 1);
}

TEST(StockDecoding, PinsAndUnknownSizeCodesChangeNothing)
{
    auto c = Catalogue();
    c->BqStock[1][1] = 1;
    c->WyStock[1][1][1] = 1;
    c->KrtStock1[1][1] = 1;
    for (const char* word : {"VRZR40160", "VREQ40160", "VRZT40160", "VRBQ15265051", "VRBQ15150050", "VRWY25150080",
                             "VRWY15150090", "VRKRT1060160", "VRKRT1050170", "VRBQ1515", "", "VR"}) {
        ParseStockLine(*c, QLatin1String(word));
        EXPECT_EQ(c->BqStock[1][1], 1) << word;
        EXPECT_EQ(c->WyStock[1][1][1], 1) << word;
        EXPECT_EQ(c->KrtStock1[1][1], 1) << word;
        EXPECT_FALSE(IsAnchorInStock(*c, QLatin1String(word))) << word;
    }
}

}  // namespace
