#pragma once

#include "report/layout_toolkit.h"
#include "report/verification/distance_line.h"
#include "report/verification/formula_line.h"

#include <QString>

// Writes the one-line cells of the verification pages on the toolkit's
// current cell band (a page break replaces it): Arial, Greek letters and
// comparison signs included, black, 20 units high and as wide as the page.
class VerificationCells {
public:
    explicit VerificationCells(ReportToolkit& toolkit) : toolkit_(toolkit) {}

    ReportToolkit& Toolkit() { return toolkit_; }
    int& CursorY() { return toolkit_.CursorY; }

    // A cell at (left, CursorY + dy).
    ReportObject& Text(int left, int dy, const QString& text, int size);
    ReportObject& Bold(int left, int dy, const QString& text, int size);
    // A character given by its Symbol-font code (104 eta, 163 "<=", 179 ">="),
    // written as its Unicode letter.
    ReportObject& Symbol(int left, int dy, int code, int size);
    // A formula line in markup (see formula_line.h) from the left positions
    // given.
    void Formula(std::initializer_list<int> lefts, const QString& markup, const FormulaStyle& style = {});
    // Text cells for a line writer of its own.
    DistanceCellWriter CellWriter()
    {
        return [this](int left, int dy, int size, const QString& text) { Text(left, dy, text, size); };
    }

private:
    ReportCell Cell(int left, int dy, const QString& text, int size) const;
    ReportToolkit& toolkit_;
};
