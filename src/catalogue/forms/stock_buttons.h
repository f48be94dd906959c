#pragma once

#include "catalogue/stock_flags.h"

#include <optional>
#include <vector>

// The cell buttons of the stock dialog (document form TForm20), each bound
// to one stock cell by its document number ("SpeedButton<number>"), and
// the dialog's pages and check boxes.

enum class StockPage : int { Krt, Bq, Wy15, Wy20, Wy30 };
inline constexpr int kStockPageCount = 5;

struct StockButton {
    int Number = 0;  // "SpeedButton<Number>"
    StockPage Page = StockPage::Krt;
    StockCell Cell;
    bool operator==(const StockButton&) const = default;
};

inline constexpr int kStockButtonCount = 346;

// All 346 buttons, page by page (KRT, BQ, WY 1.5, 2.0, 3.0) and within a
// page in ascending number.
const std::vector<StockButton>& StockButtons();

// The button bound to a number; nullopt for a number no button carries.
std::optional<StockButton> StockButtonOfNumber(int number);

// The anchor height in mm the cell stands for: the button's caption.
int StockCellHeight(const StockCell& cell);

// The dialog's check boxes: the KRT page's select-all box and its four row
// boxes, and each other page's select-all box.
enum class StockCheckBox : int { KrtAll, KrtRow1, KrtRow2, KrtRow3, KrtRow4, BqAll, Wy15All, Wy20All, Wy30All };
inline constexpr int kStockCheckBoxCount = 9;

// "CheckBox<number>" of the document form.
int StockCheckBoxNumber(StockCheckBox box);
StockPage StockCheckBoxPage(StockCheckBox box);
// The select-all box of a page.
StockCheckBox SelectAllBox(StockPage page);
// The WY sheet 1..3 of a WY page; 0 for the others.
int WySheetOfPage(StockPage page);

// Whether every cell of the page (or, for a KRT row box, of that row) is
// not 0: how the page refresh ticks its boxes.
bool StockBoxComplete(const CatalogueState& catalogue, StockCheckBox box);

// A user's toggle of an armed check box to `ticked`: writes the cells (and
// for a KRT row box its KrtRowComplete) as the box commands.
void ApplyStockCheckBox(CatalogueState& catalogue, StockCheckBox box, bool ticked);
