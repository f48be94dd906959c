#pragma once

#include <array>

struct CatalogueState;

// The stock tables as the stock dialog edits them: one cell per standard
// anchor size.

enum class StockTable : int {
    Bq,   // BqStock [diameter 1..10][height 1..6]
    Wy,   // WyStock [sheet 1..3][height 1..9][length 1..9]
    Krt,  // KrtStock1 [wire-diameter row 1..4][height column 1..19]
};

struct StockCell {
    StockTable Table = StockTable::Bq;
    int I = 1;
    int J = 1;
    int K = 0;  // WyStock only
    bool operator==(const StockCell&) const = default;
};

// The first and last standard-height column of KRT row 1..4.
std::array<int, 2> KrtStandardColumns(int row);

// The flag of a cell; the cell must be a used one.
int StockFlag(const CatalogueState& catalogue, const StockCell& cell);

// A user's click on a cell: 1 becomes 0, anything else 1. Returns the new
// value.
int ToggleStockCell(CatalogueState& catalogue, const StockCell& cell);

// A user's tick or untick of a KRT row box: the row's standard heights and
// its KrtRowComplete.
void SetKrtRowStock(CatalogueState& catalogue, int row, bool inStock);
// The KRT page's select-all box: all 43 standard cells; KrtRowComplete
// stays.
void SetAllKrtStock(CatalogueState& catalogue, bool inStock);
// The BQ page's select-all box: all 60 cells.
void SetAllBqStock(CatalogueState& catalogue, bool inStock);
// A WY page's select-all box: the 81 cells of sheet 1..3.
void SetAllWyStock(CatalogueState& catalogue, int sheet, bool inStock);
