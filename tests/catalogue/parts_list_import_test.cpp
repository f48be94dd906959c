// The embedded-parts list's imports: the stop rule of the spreadsheet
// import, the pairs of the text import, the stock marks both carry.

#include "catalogue/cell_source.h"
#include "catalogue/forms/parts_list_import.h"
#include "model/view_state.h"

#include <gtest/gtest.h>

#include <QHash>

namespace {

const QString kPrefix = QStringLiteral("VR");

// A sheet given as rows of two cells.
class FakeCells final : public CellSource {
public:
    explicit FakeCells(std::vector<std::pair<QString, QString>> rows) : rows_(std::move(rows)) {}
    QString ReadCell(int row, int column) const override
    {
        // Rows and columns count from 1. Past the last row the cells read as empty, which the
        // import takes as its end, so a sheet needs no closing row.
        if (row < 1 || size_t(row) > rows_.size() || column < 1 || column > 2)
            return QString();
        const auto& r = rows_[size_t(row - 1)];
        return column == 1 ? r.first : r.second;
    }

private:
    std::vector<std::pair<QString, QString>> rows_;
};

TEST(PartsListImport, StockMarkGoesOnlyWhenThePrefixFollowsWithinThreeCharacters)
{
    const struct {
        const char* word;
        const char* article;
    } cases[] = {
        {"VRBQ15150051", "VRBQ15150051"},
        {"jVRBQ15150051", "VRBQ15150051"},
        {"jaVRBQ15150051", "VRBQ15150051"},
        {"abcVRBQ15150051", "VRBQ15150051"},
        {"abcdVRBQ15150051", "abcdVRBQ15150051"},  // prefix at character 5 stays
        {"N1.1", "N1.1"},
    };
    // A word without the prefix, such as N1.1, comes back unchanged.
    for (const auto& c : cases)
        EXPECT_EQ(StripStockMark(QString::fromLatin1(c.word), kPrefix), QString::fromLatin1(c.article)) << c.word;
}

TEST(PartsListImport, SpreadsheetStopsAtTheFirstRowWithoutArticleOrName)
{
    // The name in the third row is a single blank and counts as missing. Reading stops there, so
    // the complete fourth row is not taken.
    const FakeCells third({{"VREQ40160", "N3.1"}, {"VREQ40180", "N3.2"}, {"VREQ40200", " "}, {"VREQ40220", "N3.4"}});
    const PartsListImport a = ReadSpreadsheetRows(third, kPrefix);
    ASSERT_EQ(a.Rows.size(), 2u);
    EXPECT_EQ(a.Rows[1], (CatalogueEntry{"VREQ40180", "N3.2"}));

    // A heading ends the reading at row 1, so the valid row below it is lost and the import has no
    // rows.
    const FakeCells heading({{"Artikelnummer", "Name"}, {"VREQ40160", "N3.1"}});
    EXPECT_FALSE(ReadSpreadsheetRows(heading, kPrefix).HasRows());
    EXPECT_FALSE(ReadSpreadsheetRows(FakeCells({}), kPrefix).HasRows());
}

TEST(PartsListImport, MarkedRowsSetTheirStockAndUnmarkedRowsClearIt)
{
    // Sleeve anchor 260 mm high, 153 mm sleeve: BqStock [5][5]; flat
    // anchor 2.0 mm, 175 mm, 80 mm: WyStock [2][2][1].
    const FakeCells sheet({{"jVRBQ15260153", "N1.45"}, {"VRWY20175080", "N2.91"}, {"VREQ40160", "N3.1"}});
    const PartsListImport import = ReadSpreadsheetRows(sheet, kPrefix);
    ASSERT_EQ(import.Rows.size(), 3u);
    // The row holds the article without its j; the mark still reaches ApplyImportedStock through
    // the import.
    EXPECT_EQ(import.Rows[0].Article, QStringLiteral("VRBQ15260153"));
    CatalogueState c;
    c.ArticlePrefix = kPrefix;
    // Set beforehand, so that the 0 expected below can come only from the unmarked VRWY row.
    c.WyStock[2][2][1] = 1;
    ApplyImportedStock(c, import);
    EXPECT_EQ(c.BqStock[5][5], 1);
    EXPECT_EQ(c.WyStock[2][2][1], 0);
}

TEST(PartsListImport, TextPairsLeaveASkippedRowEmptyAndDropAnOddWord)
{
    // Blanks, tabs and line ends all separate words. The seven words make three pairs, and the
    // seventh, VREQ40180, has no partner and is dropped.
    const PartsListImport import =
        ReadTextRows(QByteArray("VREQ40160 N3.1\r\nsame same\n\tjVRBQ15150051\tN1.1\nVREQ40180"), kPrefix);
    ASSERT_EQ(import.Rows.size(), 3u);
    EXPECT_EQ(import.Rows[0], (CatalogueEntry{"VREQ40160", "N3.1"}));
    // The pair "same same" keeps its place as an empty row, so the next pair is still row 3, but
    // it adds no stock word.
    EXPECT_EQ(import.Rows[1], CatalogueEntry{});
    EXPECT_EQ(import.Rows[2], (CatalogueEntry{"VRBQ15150051", "N1.1"}));
    // Stock words keep their mark, unlike the articles in Rows.
    EXPECT_EQ(import.StockWords, (std::vector<QString>{"VREQ40160", "jVRBQ15150051"}));
    EXPECT_FALSE(ReadTextRows(QByteArray("lonely"), kPrefix).HasRows());
}

TEST(PartsListImport, ListRowsReachTheCatalogueTrimmedAndCut)
{
    const std::vector<CatalogueEntry> rows{{" VREQ40160 ", " Name with blanks "}, {"VREQ40180", "ABCDEFGHIJ"}};
    // The name is cut before it is trimmed: the first 8 characters of " Name with blanks " are "
    // Name wi", which leaves 7 after trimming. The limit does not touch article numbers, as
    // VREQ40160 has 9 characters.
    EXPECT_EQ(CatalogueRowsFromList(rows, 8),
              (std::vector<CatalogueEntry>{{"VREQ40160", "Name wi"}, {"VREQ40180", "ABCDEFGH"}}));
    EXPECT_EQ(CatalogueRowsFromList(rows, 256)[0].Name, QStringLiteral("Name with blanks"));
}

}  // namespace
