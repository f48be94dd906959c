#pragma once

#include "catalogue/article_catalogue.h"

#include <QByteArray>
#include <QString>

#include <vector>

class CellSource;
struct CatalogueState;

// The imports of the embedded-parts list dialog (document form TForm19):
// article numbers and EBT names from a spreadsheet or a text file. An import
// is read whole first; the dialog replaces its list only with a result that
// holds rows, so a failed or empty import leaves list and catalogue alone.

struct PartsListImport {
    // The list's rows from row 1; a row the import skipped stays empty.
    std::vector<CatalogueEntry> Rows;
    // Each taken row's article number as read, stock mark included: the
    // stock flags the import sets or clears.
    std::vector<QString> StockWords;

    bool HasRows() const { return !StockWords.empty(); }
};

// `word` without a stock mark: the characters before `prefix` go when the
// prefix first occurs at character 2, 3 or 4.
QString StripStockMark(const QString& word, const QString& prefix);

// Column 1 article numbers (with an optional stock mark), column 2 names,
// from row 1 down to the first row whose article number or name is blank or
// whose article number does not start with `prefix`.
PartsListImport ReadSpreadsheetRows(const CellSource& cells, const QString& prefix);

// Pairs of words (article number with optional stock mark, name) separated
// by white space, Windows-1252. A pair whose two words are the same leaves
// its row empty; a last word without a partner is dropped.
PartsListImport ReadTextRows(const QByteArray& bytes, const QString& prefix);

// Sets and clears the stock flags the imported rows name.
void ApplyImportedStock(CatalogueState& catalogue, const PartsListImport& import);

// The list's rows as the catalogue takes them when the dialog closes:
// article numbers trimmed, names cut to `nameLength` and then trimmed.
std::vector<CatalogueEntry> CatalogueRowsFromList(const std::vector<CatalogueEntry>& rows, int nameLength);
