/*
 * Checks the built-in article catalogue and the stock flags that share CatalogueState with it. The
 * catalogue tests fill the rows under the prefix VR, then read them, look names up or swap in
 * another list. The stock tests begin from a started state, change single cells, rows or whole
 * tables, and watch which flags follow and which stay. Rows and stock sizes count from 1, so index
 * 0 is skipped throughout.
 */
#include "catalogue/article_catalogue.h"

#include "catalogue/stock_flags.h"
#include "design/anchor_heights.h"
#include "model/design_state.h"
#include "support/shipped_data.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

std::unique_ptr<DesignState> WithDefaultCatalogue()
{
    auto s = StartedState();
    // The default article numbers begin with this prefix, so it is set before the rows are built.
    s->View.ArticlePrefix = QStringLiteral("VR");
    LoadDefaultCatalogue(s->View);
    return s;
}

TEST(ArticleCatalogue, DefaultRowsByHand)
{
    const auto s = WithDefaultCatalogue();
    const CatalogueState& c = s->View;
    ASSERT_EQ(c.CatalogueCount, 569);
    QSet<QString> names;
    for (int r = 1; r <= 569; ++r) {
        EXPECT_FALSE(c.CatalogueArticleNo[size_t(r)].isEmpty()) << r;
        names.insert(c.CatalogueEbtName[size_t(r)]);
    }
    // A set drops duplicates, so a size of 569 proves that no two rows share a name.
    EXPECT_EQ(names.size(), 569);
    EXPECT_TRUE(c.CatalogueArticleNo[570].isEmpty());
    // Group boundaries, and rows worked out from the size lists.
    const struct {
        int Row;
        const char* Article;
        const char* Name;
    } rows[] = {
        {1, "VRBQ15150051", "N1.1"},    {60, "VRBQ15300280", "N1.60"},
        {61, "VRWY15150080", "N2.1"},   {303, "VRWY30360400", "N2.243"},
        {304, "VREQ40160", "N3.1"},     {309, "VREQ40250", "N3.6"},  // 250 in place of 260
        {363, "VREQ60540", "N3.60"},    {364, "VRZT40160", "N4.1"},
        {423, "VRZT60540", "N4.60"},    {424, "VRZR40160", "N5.1"},
        {429, "VRZR40260", "N5.6"},     {483, "VRZR60540", "N5.60"},
        {484, "VRKRT1050160", "N6.1"},  {490, "VRKRT2050160", "N6.7"},
        {514, "VRKRT1080180", "N6.31"}, {552, "VRKRT2100180", "N6.69"},
        {569, "VRKRT2100520", "N6.86"},
    };
    // Names count afresh in each group: 60 rows of N1 and 243 of N2 end at row 303, so row 304 is
    // N3.1. The last group starts after row 483, which makes row 569 N6.86.
    for (const auto& row : rows) {
        EXPECT_EQ(c.CatalogueArticleNo[size_t(row.Row)], QLatin1String(row.Article)) << row.Row;
        EXPECT_EQ(c.CatalogueEbtName[size_t(row.Row)], QLatin1String(row.Name)) << row.Row;
    }
    // The longest name is of the form N2.243, six characters.
    for (int r = 1; r <= 569; ++r)
        EXPECT_LE(c.CatalogueEbtName[size_t(r)].size(), 6);
}

TEST(ArticleCatalogue, DefaultMarksSleeveAndFlatStockAndLeavesKrt)
{
    auto s = StartedState();
    CatalogueState& c = s->View;
    // One cell is set to 0 and one to 1 before the load, so a load that cleared or filled this
    // table would show in the last two checks.
    c.KrtStock1[4][19] = 0;
    c.KrtStock1[3][1] = 1;
    LoadDefaultCatalogue(c);
    int bq = 0;
    int wy = 0;
    // 10 x 6 cells give 60 and 3 x 9 x 9 give 243, the row counts of groups N1 and N2.
    for (int d = 1; d <= 10; ++d)
        for (int h = 1; h <= 6; ++h)
            bq += c.BqStock[size_t(d)][size_t(h)];
    for (int t = 1; t <= 3; ++t)
        for (int h = 1; h <= 9; ++h)
            for (int l = 1; l <= 9; ++l)
                wy += c.WyStock[size_t(t)][size_t(h)][size_t(l)];
    EXPECT_EQ(bq, 60);
    EXPECT_EQ(wy, 243);
    EXPECT_EQ(c.KrtStock1[4][19], 0);
    EXPECT_EQ(c.KrtStock1[3][1], 1);
}

TEST(ArticleCatalogue, LookupIsExactAndTakesTheLastRow)
{
    auto s = WithDefaultCatalogue();
    CatalogueState& c = s->View;
    EXPECT_EQ(LookupEbtName(c, QStringLiteral("VRZR40160")), QStringLiteral("N5.1"));
    EXPECT_EQ(LookupEbtName(c, QStringLiteral("vrZR40160")), QString());
    EXPECT_EQ(LookupEbtName(c, QStringLiteral("VRZR40160 ")), QString());
    // Row 500 now repeats the article of row 424, and the later row wins.
    c.CatalogueArticleNo[500] = QStringLiteral("VRZR40160");
    c.CatalogueEbtName[500] = QStringLiteral("later");
    EXPECT_EQ(LookupEbtName(c, QStringLiteral("VRZR40160")), QStringLiteral("later"));
}

TEST(ArticleCatalogue, ReplaceRefusesAListWithoutArticles)
{
    auto s = WithDefaultCatalogue();
    CatalogueState& c = s->View;
    EXPECT_FALSE(ReplaceCatalogueRows(c, {}));
    EXPECT_FALSE(ReplaceCatalogueRows(c, {{QString(), QStringLiteral("name only")}}));
    // The last default row is still there, so a refused list has cleared nothing.
    EXPECT_EQ(c.CatalogueEbtName[569], QStringLiteral("N6.86"));

    // An article with an empty name is accepted. The two new rows replace the whole catalogue,
    // hence the empty rows 3 and 569 below.
    ASSERT_TRUE(ReplaceCatalogueRows(c, {{QStringLiteral("A1"), QStringLiteral("one")}, {QStringLiteral("A2"), {}}}));
    EXPECT_EQ(c.CatalogueArticleNo[1], QStringLiteral("A1"));
    EXPECT_EQ(c.CatalogueArticleNo[2], QStringLiteral("A2"));
    EXPECT_TRUE(c.CatalogueArticleNo[3].isEmpty());
    EXPECT_TRUE(c.CatalogueEbtName[569].isEmpty());
}

TEST(StockFlags, UserEditsOfCellsRowsAndPages)
{
    auto s = StartedState();
    CatalogueState& c = s->View;
    // Start-up: every KRT row complete once stock mode computes it.
    UpdateSandwichAnchorStockRows(c);
    EXPECT_EQ(c.KrtRowComplete, (std::array<int, 5>{0, 1, 1, 1, 1}));

    const StockCell krt{StockTable::Krt, 4, 19};
    // The toggle returns the flag's new value, here 0 from a start of 1.
    EXPECT_EQ(ToggleStockCell(c, krt), 0);
    EXPECT_EQ(c.KrtStock1[4][19], 0);
    EXPECT_EQ(c.KrtRowComplete[4], 1);  // a cell click leaves the row box's flag
    // Recomputing sees the cleared cell and takes back the flag of row 4 alone.
    UpdateSandwichAnchorStockRows(c);
    EXPECT_EQ(c.KrtRowComplete, (std::array<int, 5>{0, 1, 1, 1, 0}));
    EXPECT_EQ(ToggleStockCell(c, krt), 1);

    SetKrtRowStock(c, 3, false);
    EXPECT_EQ(c.KrtRowComplete[3], 0);
    EXPECT_EQ(c.KrtStock1[3][2] + c.KrtStock1[3][11], 0);
    EXPECT_EQ(c.KrtStock1[3][12], 0);  // outside the row's heights, as it was
    EXPECT_EQ(c.KrtStock2[3][2], 1);

    SetAllKrtStock(c, true);
    EXPECT_EQ(c.KrtStock1[3][2], 1);
    EXPECT_EQ(c.KrtStock1[1][7], 0);
    EXPECT_EQ(c.KrtRowComplete[3], 0);  // the select-all box leaves the row flags

    // The number picks one thickness page: page 2 fills, page 1 stays at 0.
    SetAllWyStock(c, 2, true);
    EXPECT_EQ(StockFlag(c, {StockTable::Wy, 2, 9, 9}), 1);
    EXPECT_EQ(StockFlag(c, {StockTable::Wy, 1, 9, 9}), 0);
    SetAllBqStock(c, true);
    EXPECT_EQ(ToggleStockCell(c, {StockTable::Bq, 10, 6}), 0);
    EXPECT_EQ(c.BqStock[10][6], 0);
}

}  // namespace
