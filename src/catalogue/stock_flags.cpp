/*
 * Reads and writes single stock cells and sets whole rows, tables or sheets at once. Single-cell
 * access goes through Flag, which maps a StockCell to its array element, while the group setters
 * loop over the used index ranges, starting at 1.
 */
#include "catalogue/stock_flags.h"

#include "model/view_state.h"

std::array<int, 2> KrtStandardColumns(int row)
{
    // Wire diameters 5, 7, 8 and 10 mm: 160..260, 160..320, 180..360 and
    // 180..520 mm.
    constexpr std::array<std::array<int, 2>, 5> kColumns{{{0, -1}, {1, 6}, {1, 9}, {2, 11}, {2, 19}}};
    // A row outside 1 to 4 gets the range 0 to -1, over which a loop from first to last does not
    // run.
    return row >= 1 && row <= 4 ? kColumns[size_t(row)] : kColumns[0];
}

namespace {

// Indices are not checked, so the cell must lie within the ranges given at StockTable.
int& Flag(CatalogueState& c, const StockCell& cell)
{
    switch (cell.Table) {
    case StockTable::Bq: return c.BqStock[size_t(cell.I)][size_t(cell.J)];
    case StockTable::Wy: return c.WyStock[size_t(cell.I)][size_t(cell.J)][size_t(cell.K)];
    case StockTable::Krt: break;
    }
    return c.KrtStock1[size_t(cell.I)][size_t(cell.J)];
}

}  // namespace

int StockFlag(const CatalogueState& catalogue, const StockCell& cell)
{
    // The cast only lets reading share Flag's lookup; nothing is written through it.
    return Flag(const_cast<CatalogueState&>(catalogue), cell);
}

int ToggleStockCell(CatalogueState& catalogue, const StockCell& cell)
{
    int& flag = Flag(catalogue, cell);
    flag = flag == 1 ? 0 : 1;
    return flag;
}

void SetKrtRowStock(CatalogueState& catalogue, int row, bool inStock)
{
    if (row < 1 || row > 4)
        return;
    const auto [first, last] = KrtStandardColumns(row);
    for (int c = first; c <= last; ++c)
        catalogue.KrtStock1[size_t(row)][size_t(c)] = inStock ? 1 : 0;
    catalogue.KrtRowComplete[size_t(row)] = inStock ? 1 : 0;
}

void SetAllKrtStock(CatalogueState& catalogue, bool inStock)
{
    for (int row = 1; row <= 4; ++row) {
        const auto [first, last] = KrtStandardColumns(row);
        // Columns outside the row's standard range keep their values, such as column 7 of row 1.
        for (int c = first; c <= last; ++c)
            catalogue.KrtStock1[size_t(row)][size_t(c)] = inStock ? 1 : 0;
    }
}

void SetAllBqStock(CatalogueState& catalogue, bool inStock)
{
    for (int d = 1; d <= 10; ++d)
        for (int h = 1; h <= 6; ++h)
            catalogue.BqStock[size_t(d)][size_t(h)] = inStock ? 1 : 0;
}

void SetAllWyStock(CatalogueState& catalogue, int sheet, bool inStock)
{
    if (sheet < 1 || sheet > 3)
        return;
    for (int h = 1; h <= 9; ++h)
        for (int l = 1; l <= 9; ++l)
            catalogue.WyStock[size_t(sheet)][size_t(h)][size_t(l)] = inStock ? 1 : 0;
}
