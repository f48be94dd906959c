// The stock dialog's 346 cell buttons against the numbering rules of the
// dialog (BQ: N = 100 + 10 (h - 1) + d; WY: N = 100 (t + 2) + 10 (h - 1) + l;
// KRT: N = c + 4, c + 10, c + 18, c + 29 for the four wire diameters), and
// what its check boxes write.

#include "catalogue/forms/stock_buttons.h"
#include "model/view_state.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace {

// The number the dialog's rules give the button of a cell.
int NumberByRule(const StockCell& c)
{
    // A Bq cell with I = 10 and J = 6 gives 100 + 50 + 10 = 160; a Wy cell with I = 3, J = 9 and K
    // = 9 gives 500 + 80 + 9 = 589. Krt cells leave the switch, because their offsets grow in
    // uneven steps and have to come from the table below.
    switch (c.Table) {
    case StockTable::Bq: return 100 + 10 * (c.J - 1) + c.I;
    case StockTable::Wy: return 100 * (c.I + 2) + 10 * (c.J - 1) + c.K;
    case StockTable::Krt: break;
    }
    const int offset[] = {0, 4, 10, 18, 29};
    return c.J + offset[c.I];
}

TEST(StockButtons, EveryUsedCellHasTheButtonTheRuleNumbers)
{
    const std::vector<StockButton>& buttons = StockButtons();
    ASSERT_EQ(buttons.size(), 346u);
    // The sets drop duplicates, so a size of 346 at the end proves that no two buttons share a
    // number or a cell.
    std::set<int> numbers;
    std::set<std::tuple<int, int, int, int>> cells;
    int perPage[kStockPageCount] = {};
    for (const StockButton& b : buttons) {
        EXPECT_EQ(b.Number, NumberByRule(b.Cell)) << b.Number;
        numbers.insert(b.Number);
        cells.insert({int(b.Cell.Table), b.Cell.I, b.Cell.J, b.Cell.K});
        ++perPage[int(b.Page)];
        if (b.Cell.Table == StockTable::Krt) {
            const auto [first, last] = KrtStandardColumns(b.Cell.I);
            EXPECT_GE(b.Cell.J, first) << b.Number;
            EXPECT_LE(b.Cell.J, last) << b.Number;
        } else if (b.Cell.Table == StockTable::Wy) {
            EXPECT_EQ(b.Page, b.Cell.I == 1 ? StockPage::Wy15 : b.Cell.I == 2 ? StockPage::Wy20 : StockPage::Wy30);
        }
    }
    EXPECT_EQ(numbers.size(), 346u);
    EXPECT_EQ(cells.size(), 346u);
    // 43 + 60 + 3 * 81 adds up to the 346 above; counting by page also catches a button that moved
    // from one page to another.
    EXPECT_EQ(perPage[int(StockPage::Krt)], 43);
    EXPECT_EQ(perPage[int(StockPage::Bq)], 60);
    EXPECT_EQ(perPage[int(StockPage::Wy15)], 81);
    EXPECT_EQ(perPage[int(StockPage::Wy20)], 81);
    EXPECT_EQ(perPage[int(StockPage::Wy30)], 81);
}

TEST(StockButtons, NamedButtonsBindTheirCellsAndShowTheirHeights)
{
    const struct {
        int number;
        StockCell cell;
        int height;
    } cases[] = {
        {101, {StockTable::Bq, 1, 1}, 150},     // 51 mm, 150 mm
        {145, {StockTable::Bq, 5, 5}, 260},     // 153 mm, 260 mm
        {160, {StockTable::Bq, 10, 6}, 300},    // 280 mm, 300 mm
        {301, {StockTable::Wy, 1, 1, 1}, 150},  // 1.5 mm, H 150, L 80
        {409, {StockTable::Wy, 2, 1, 9}, 150},  // 2.0 mm, H 150, L 400
        {589, {StockTable::Wy, 3, 9, 9}, 360},  // 3.0 mm, H 360, L 400
        {5, {StockTable::Krt, 1, 1}, 160},     {10, {StockTable::Krt, 1, 6}, 260}, {20, {StockTable::Krt, 3, 2}, 180},
        {29, {StockTable::Krt, 3, 11}, 360},   {31, {StockTable::Krt, 4, 2}, 180}, {43, {StockTable::Krt, 4, 14}, 420},
        {48, {StockTable::Krt, 4, 19}, 520},
    };
    for (const auto& c : cases) {
        const auto button = StockButtonOfNumber(c.number);
        ASSERT_TRUE(button) << c.number;
        EXPECT_EQ(button->Cell, c.cell) << c.number;
        EXPECT_EQ(StockCellHeight(button->Cell), c.height) << c.number;
    }
    // These lie just outside the used ranges or in gaps between them: 4 and 49 frame the Krt
    // numbers 5 to 48, 30 falls between I = 3 ending at 29 and I = 4 starting at 31, and 310 would
    // need K = 10 or K = 0.
    for (int missing : {0, 4, 30, 49, 100, 161, 300, 310, 390, 590})
        EXPECT_FALSE(StockButtonOfNumber(missing)) << missing;
}

CatalogueState AllInStock()
{
    // Each cell is toggled once from a fresh state, so this works only while the flags start at 0
    // and no cell appears twice in StockButtons(); a second toggle would clear it again.
    CatalogueState c;
    for (const StockButton& b : StockButtons())
        ToggleStockCell(c, b.Cell);
    c.KrtRowComplete = {0, 1, 1, 1, 1};
    return c;
}

TEST(StockCheckBoxes, RowBoxesClearOnlyTheirRowAndSelectAllLeavesRowCompleteAlone)
{
    CatalogueState c = AllInStock();
    c.KrtStock1[3][1] = 1;  // 8 mm, 160 mm: no standard height, no button
    ApplyStockCheckBox(c, StockCheckBox::KrtRow4, false);
    EXPECT_EQ(c.KrtRowComplete[4], 0);
    EXPECT_EQ(c.KrtRowComplete[3], 1);
    EXPECT_EQ(c.KrtStock1[4][2], 0);
    EXPECT_EQ(c.KrtStock1[4][19], 0);
    EXPECT_EQ(c.KrtStock1[3][11], 1);
    EXPECT_FALSE(StockBoxComplete(c, StockCheckBox::KrtRow4));
    EXPECT_TRUE(StockBoxComplete(c, StockCheckBox::KrtRow3));
    EXPECT_FALSE(StockBoxComplete(c, StockCheckBox::KrtAll));

    // KrtAll clears the cells behind the Krt buttons and nothing else: KrtRowComplete keeps the 0
    // that the KrtRow4 box wrote, and the flag at [3][1], which has no button, stays 1.
    ApplyStockCheckBox(c, StockCheckBox::KrtAll, false);
    EXPECT_EQ(c.KrtRowComplete, (std::array<int, 5>{0, 1, 1, 1, 0}));
    for (const StockButton& b : StockButtons())
        EXPECT_EQ(StockFlag(c, b.Cell), b.Page == StockPage::Krt ? 0 : 1) << b.Number;
    EXPECT_EQ(c.KrtStock1[3][1], 1);

    // The first index of WyStock goes with the page: Wy20All clears [2][9][9] but not [3][1][1],
    // and the Wy15 and Wy30 boxes stay complete.
    ApplyStockCheckBox(c, StockCheckBox::Wy20All, false);
    EXPECT_TRUE(StockBoxComplete(c, StockCheckBox::Wy15All));
    EXPECT_FALSE(StockBoxComplete(c, StockCheckBox::Wy20All));
    EXPECT_TRUE(StockBoxComplete(c, StockCheckBox::Wy30All));
    EXPECT_EQ(c.WyStock[2][9][9], 0);
    EXPECT_EQ(c.WyStock[3][1][1], 1);
    ApplyStockCheckBox(c, StockCheckBox::Wy20All, true);
    EXPECT_TRUE(StockBoxComplete(c, StockCheckBox::Wy20All));
    EXPECT_TRUE(StockBoxComplete(c, StockCheckBox::BqAll));
}

}  // namespace
