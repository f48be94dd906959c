/*
 * Expands a compact table of button runs into the full list of stock buttons, then answers from it
 * which cell, page or height belongs to a button. The check boxes work on the same cells:
 * StockBoxComplete reads them through the button list, while ApplyStockCheckBox writes them
 * through the setters of stock_flags. The runs and the column ranges used by those setters must
 * therefore cover the same cells, or a select-all box would not show as complete after being
 * ticked.
 */
#include "catalogue/forms/stock_buttons.h"

#include "model/view_state.h"

#include <array>

namespace {

// The buttons come in runs along one index of their table: the KRT rows
// along the height column, the BQ height columns along the diameter, the
// WY height columns along the length.
struct ButtonRun {
    // Numbers rise by one along a run, but runs need not join up: no button has number 30 or 310.
    int FirstNumber;
    int Count;
    StockPage Page;
    StockCell First;  // the cell of the first button; the run counts up its last used index
};

using P = StockPage;
using T = StockTable;

// Each KRT run has to match KrtStandardColumns: the fourth starts at column 2 and has 18 buttons,
// hence columns 2 to 19. The counts add up to 43 KRT, 60 BQ and 243 WY buttons, which is
// kStockButtonCount.
constexpr ButtonRun kRuns[] = {
    // KRT: wire diameter 5, 7, 8, 10 mm; the runs start at 160, 160, 180, 180 mm.
    {5, 6, P::Krt, {T::Krt, 1, 1}},
    {11, 9, P::Krt, {T::Krt, 2, 1}},
    {20, 10, P::Krt, {T::Krt, 3, 2}},
    {31, 18, P::Krt, {T::Krt, 4, 2}},
    // BQ: one column per height 150 .. 300 mm, diameters 51 .. 280 mm down it.
    {101, 10, P::Bq, {T::Bq, 1, 1}},
    {111, 10, P::Bq, {T::Bq, 1, 2}},
    {121, 10, P::Bq, {T::Bq, 1, 3}},
    {131, 10, P::Bq, {T::Bq, 1, 4}},
    {141, 10, P::Bq, {T::Bq, 1, 5}},
    {151, 10, P::Bq, {T::Bq, 1, 6}},
    // WY, sheet 1.5 mm: one column per height 150 .. 360 mm, lengths 80 .. 400 mm down it.
    {301, 9, P::Wy15, {T::Wy, 1, 1, 1}},
    {311, 9, P::Wy15, {T::Wy, 1, 2, 1}},
    {321, 9, P::Wy15, {T::Wy, 1, 3, 1}},
    {331, 9, P::Wy15, {T::Wy, 1, 4, 1}},
    {341, 9, P::Wy15, {T::Wy, 1, 5, 1}},
    {351, 9, P::Wy15, {T::Wy, 1, 6, 1}},
    {361, 9, P::Wy15, {T::Wy, 1, 7, 1}},
    {371, 9, P::Wy15, {T::Wy, 1, 8, 1}},
    {381, 9, P::Wy15, {T::Wy, 1, 9, 1}},
    // WY, sheet 2.0 mm.
    {401, 9, P::Wy20, {T::Wy, 2, 1, 1}},
    {411, 9, P::Wy20, {T::Wy, 2, 2, 1}},
    {421, 9, P::Wy20, {T::Wy, 2, 3, 1}},
    {431, 9, P::Wy20, {T::Wy, 2, 4, 1}},
    {441, 9, P::Wy20, {T::Wy, 2, 5, 1}},
    {451, 9, P::Wy20, {T::Wy, 2, 6, 1}},
    {461, 9, P::Wy20, {T::Wy, 2, 7, 1}},
    {471, 9, P::Wy20, {T::Wy, 2, 8, 1}},
    {481, 9, P::Wy20, {T::Wy, 2, 9, 1}},
    // WY, sheet 3.0 mm.
    {501, 9, P::Wy30, {T::Wy, 3, 1, 1}},
    {511, 9, P::Wy30, {T::Wy, 3, 2, 1}},
    {521, 9, P::Wy30, {T::Wy, 3, 3, 1}},
    {531, 9, P::Wy30, {T::Wy, 3, 4, 1}},
    {541, 9, P::Wy30, {T::Wy, 3, 5, 1}},
    {551, 9, P::Wy30, {T::Wy, 3, 6, 1}},
    {561, 9, P::Wy30, {T::Wy, 3, 7, 1}},
    {571, 9, P::Wy30, {T::Wy, 3, 8, 1}},
    {581, 9, P::Wy30, {T::Wy, 3, 9, 1}},
};

std::vector<StockButton> BuildButtons()
{
    std::vector<StockButton> buttons;
    for (const ButtonRun& run : kRuns) {
        for (int i = 0; i < run.Count; ++i) {
            // A copy, so that the run's first cell stays the base for each step. In the run from
            // 121, i = 2 gives button 123 with I = 3 and J = 3.
            StockCell cell = run.First;
            switch (cell.Table) {
            case T::Krt: cell.J += i; break;
            case T::Bq: cell.I += i; break;
            case T::Wy: cell.K += i; break;
            }
            buttons.push_back({run.FirstNumber + i, run.Page, cell});
        }
    }
    return buttons;
}

// Cell indices start at 1, so entry 0 only fills the place and J can be used directly as the
// index.
constexpr std::array<int, 7> kBqHeights{0, 150, 175, 200, 225, 260, 300};
constexpr std::array<int, 10> kWyHeights{0, 150, 175, 200, 225, 260, 280, 300, 320, 360};

}  // namespace

const std::vector<StockButton>& StockButtons()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid between calls.
    static const std::vector<StockButton> buttons = BuildButtons();
    return buttons;
}

std::optional<StockButton> StockButtonOfNumber(int number)
{
    for (const StockButton& b : StockButtons())
        if (b.Number == number)
            return b;
    return std::nullopt;
}

int StockCellHeight(const StockCell& cell)
{
    // The height index is J in all three tables. It is not range-checked here, so callers must
    // pass a cell that is in use.
    switch (cell.Table) {
    case T::Bq: return kBqHeights[size_t(cell.J)];
    case T::Wy: return kWyHeights[size_t(cell.J)];
    case T::Krt: break;
    }
    // KRT heights rise evenly by 20 mm: column 1 gives 160 and column 19 gives 520.
    return 160 + 20 * (cell.J - 1);
}

int StockCheckBoxNumber(StockCheckBox box)
{
    // Indexed by the enumerator's value, so the order must follow StockCheckBox: Wy15All has value
    // 6 and gives 300.
    constexpr std::array<int, kStockCheckBoxCount> kNumbers{0, 1, 2, 3, 4, 100, 300, 400, 500};
    return kNumbers[size_t(box)];
}

StockPage StockCheckBoxPage(StockCheckBox box)
{
    switch (box) {
    case StockCheckBox::BqAll: return P::Bq;
    case StockCheckBox::Wy15All: return P::Wy15;
    case StockCheckBox::Wy20All: return P::Wy20;
    case StockCheckBox::Wy30All: return P::Wy30;
    // The select-all box and the four row boxes of the KRT page end here.
    default: return P::Krt;
    }
}

StockCheckBox SelectAllBox(StockPage page)
{
    switch (page) {
    case P::Bq: return StockCheckBox::BqAll;
    case P::Wy15: return StockCheckBox::Wy15All;
    case P::Wy20: return StockCheckBox::Wy20All;
    case P::Wy30: return StockCheckBox::Wy30All;
    case P::Krt: break;
    }
    return StockCheckBox::KrtAll;
}

int WySheetOfPage(StockPage page)
{
    switch (page) {
    case P::Wy15: return 1;
    case P::Wy20: return 2;
    case P::Wy30: return 3;
    default: return 0;
    }
}

namespace {

int KrtRowOfBox(StockCheckBox box)
{
    // Relies on KrtRow1 to KrtRow4 having the values 1 to 4, which are also the row indices of
    // KrtStock1. A result of 0 means the box is no row box.
    return box >= StockCheckBox::KrtRow1 && box <= StockCheckBox::KrtRow4 ? int(box) : 0;
}

}  // namespace

bool StockBoxComplete(const CatalogueState& catalogue, StockCheckBox box)
{
    const StockPage page = StockCheckBoxPage(box);
    const int row = KrtRowOfBox(box);
    for (const StockButton& b : StockButtons()) {
        if (b.Page != page || (row != 0 && b.Cell.I != row))
            continue;
        // Judged from the cells themselves, not from KrtRowComplete; one cell at 0 is enough to
        // clear the box.
        if (StockFlag(catalogue, b.Cell) == 0)
            return false;
    }
    return true;
}

void ApplyStockCheckBox(CatalogueState& catalogue, StockCheckBox box, bool ticked)
{
    // Row boxes go first because only SetKrtRowStock also updates KrtRowComplete.
    if (const int row = KrtRowOfBox(box)) {
        SetKrtRowStock(catalogue, row, ticked);
        return;
    }
    switch (box) {
    case StockCheckBox::KrtAll: SetAllKrtStock(catalogue, ticked); break;
    case StockCheckBox::BqAll: SetAllBqStock(catalogue, ticked); break;
    // Only the three WY boxes get this far, so the page always yields a sheet from 1 to 3.
    default: SetAllWyStock(catalogue, WySheetOfPage(StockCheckBoxPage(box)), ticked); break;
    }
}
