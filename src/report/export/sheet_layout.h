#pragma once

#include "report/export/report_flow.h"

#include <QMarginsF>
#include <QSizeF>

#include <vector>

// The report's flow laid out on one spreadsheet sheet so that it reads and
// prints whole: the columns stand where the page's cells start (one grid
// for the whole sheet), a cell is merged over the columns up to the next
// cell of its line (the last cell to the sheet's end), a text wider than
// that room widens its last column, the pieces of one formula that the
// report sets side by side are joined into one cell, each line is as tall
// as its text, each picture lies over lines as tall as it is, a page break
// stands where each report page begins (the sheet prints one page wide). Widths are in characters of the
// sheet's default font (7 pixels each, plus 5 of padding), heights in points.

struct SheetCell {
    std::vector<FlowRun> Runs;
    int Column = 0;
    int Span = 1;        // merged over this many columns
    bool Wrap = false;   // holds line breaks
    double Left = 0;     // where its text starts on the page, report units
    double WidthPx = 0;  // its text on the page, 96 dpi

    QString PlainText() const;
};

struct SheetLine {
    double HeightPt = 15;
    std::vector<SheetCell> Cells;
};

struct SheetPicture {
    int Row = 0;
    const FlowBlock* Block = nullptr;
};

struct SheetLayout {
    std::vector<double> ColumnWidths;
    std::vector<SheetLine> Lines;
    std::vector<SheetPicture> Pictures;
    std::vector<int> PageStarts;  // the first row of each report page after the first
    QSizeF PaperMm{210.0, 297.0};
    QMarginsF MarginsMm{15.0, 10.0, 10.0, 10.0};
};

// The width in characters of a column `px` pixels wide, and back.
double SheetColumnWidth(double px);
double SheetColumnPixels(double width);

SheetLayout LayOutSheet(const std::vector<FlowPage>& pages);
