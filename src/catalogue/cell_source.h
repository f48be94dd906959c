#pragma once

#include "base/result.h"

#include <QString>

#include <memory>

// The cells of one worksheet of a spreadsheet file, read as texts: what the
// embedded-parts import reads article numbers and names from. The sheet is
// the one that was active when the workbook was saved; the file itself is
// only read.
class CellSource {
public:
    virtual ~CellSource() = default;

    // The text of the cell at the 1-based row and column: empty for an empty
    // or missing cell, a number as its shortest text ("80", "2.5").
    virtual QString ReadCell(int row, int column) const = 0;
};

// Opens a spreadsheet file by its kind: ".xlsx" read directly, ".xls"
// through FreeXL. The error names the file and what is wrong.
Expected<std::unique_ptr<CellSource>> OpenSpreadsheet(const QString& path);

// The text of a numeric cell: the shortest form that reads back the same,
// with "." and without exponent for the sizes an article list holds.
QString NumberCellText(double value);
