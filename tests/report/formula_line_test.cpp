#include "report/verification/formula_line.h"

#include "support/fixed_text_measure.h"

#include <gtest/gtest.h>

namespace {

struct Cell {
    int Left, Dy, Size;
    const char16_t* Text;
};

void ExpectCells(const std::vector<PlacedFormulaRun>& got, std::initializer_list<Cell> want)
{
    ASSERT_EQ(got.size(), want.size());
    std::size_t i = 0;
    for (const Cell& c : want) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].Left, c.Left);
        EXPECT_EQ(got[i].Dy, c.Dy);
        EXPECT_EQ(got[i].Size, c.Size);
        EXPECT_EQ(got[i].Text, QString::fromUtf16(c.Text));
        ++i;
    }
}

// The steel moment line of a flat-anchor block as it was placed cell by cell.
TEST(FormulaLine, RunsTakeTheLeftPositionsInTurn)
{
    const FixedTextMeasure measure;
    ExpectCells(PlaceFormula(QStringLiteral("M_{Ed,s}&= V_{Ed}&* X_{s}"), {194, 204, 243, 264, 279, 297},
                             FormulaStyle{}, &measure),
                {{194, 0, 9, u"M"},
                 {204, 4, 7, u"Ed,s"},
                 {243, 0, 9, u"= V"},
                 {264, 4, 7, u"Ed"},
                 {279, 0, 9, u"* X"},
                 {297, 4, 7, u"s"}});
}

// η at 11 points 4 higher, its subscript 10 to the right of it whatever the
// positions say; the exponent at 6 points 2 higher; a "|" is text.
TEST(FormulaLine, EtaSubscriptExponentAndBars)
{
    const FixedTextMeasure measure;
    ExpectCells(PlaceFormula(QStringLiteral("η_{N,V,ca}&= ( | N_{Ed}| )^{1,5}"), {194, 243, 274, 300, 320},
                             FormulaStyle{}, &measure),
                {{194, -4, 11, u"η"},
                 {204, 4, 7, u"N,V,ca"},
                 {243, 0, 9, u"= ( | N"},
                 {274, 4, 7, u"Ed"},
                 {300, 0, 9, u"| )"},
                 {320, -2, 6, u"1,5"}});
}

// A sign takes the blanks just before it into its cell and is raised by the
// style's rise; text before it ends a run of its own.
TEST(FormulaLine, SignsTakeTheirBlanks)
{
    const FixedTextMeasure measure;
    FormulaStyle style;
    style.SignRise = -1;
    ExpectCells(PlaceFormula(QStringLiteral(" ≤&1,0"), {600, 613}, style, &measure),
                {{600, -1, 9, u" ≤"}, {613, 0, 9, u"1,0"}});
    ExpectCells(PlaceFormula(QStringLiteral("e = 5 ≥ 3"), {100, 130, 140}, style, &measure),
                {{100, 0, 9, u"e = 5 "}, {130, -1, 9, u"≥"}, {140, 0, 9, u" 3"}});
}

// Past the positions given, a run follows the one before it by its width:
// 5 units a character here, rounded up to whole units.
TEST(FormulaLine, RunsBeyondThePositionsFollowByTheirWidth)
{
    FixedTextMeasure measure;
    measure.CharWidth = 4.5;
    ExpectCells(PlaceFormula(QStringLiteral("N_{Rd}&/ 2"), {100}, FormulaStyle{}, &measure),
                {{100, 0, 9, u"N"}, {105, 4, 7, u"Rd"}, {114, 0, 9, u"/ 2"}});
}

TEST(FormulaLine, UnclosedGroupRunsToTheEnd)
{
    const auto runs = ParseFormula(QStringLiteral("a_{bc"));
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].Kind, FormulaRunKind::Subscript);
    EXPECT_EQ(runs[1].Text, QStringLiteral("bc"));
}

}  // namespace
