#include "report/verification/section_cells.h"

#include "report/engine/page_model.h"

ReportCell VerificationCells::Cell(int left, int dy, const QString& text, int size) const
{
    ReportCell cell;
    cell.Band = toolkit_.CellBand;
    cell.Left = left;
    cell.Top = toolkit_.CursorY + dy;
    cell.Height = 20;
    cell.Width = toolkit_.CurrentPage != nullptr ? int(toolkit_.CurrentPage->Size().width()) : 0;
    cell.FontSize = size;
    cell.Text = text;
    return cell;
}

ReportObject& VerificationCells::Text(int left, int dy, const QString& text, int size)
{
    ReportObject& memo = toolkit_.WriteCell(Cell(left, dy, text, size));
    memo.WordWrap = false;
    return memo;
}

ReportObject& VerificationCells::Bold(int left, int dy, const QString& text, int size)
{
    ReportObject& memo = toolkit_.WriteBoldCell(Cell(left, dy, text, size));
    memo.WordWrap = false;
    return memo;
}

void VerificationCells::Formula(std::initializer_list<int> lefts, const QString& markup, const FormulaStyle& style)
{
    for (const PlacedFormulaRun& run : PlaceFormula(markup, lefts, style, toolkit_.Measure))
        Text(run.Left, run.Dy, run.Text, run.Size);
}

ReportObject& VerificationCells::Symbol(int left, int dy, int code, int size)
{
    // The character as the Symbol font shows it, kept as its Unicode letter
    // in the page's font: a font named Symbol may be mapped to one without
    // these letters, and every export reads the letter the same.
    QChar shown(code);
    if (code == 104)
        shown = QChar(0x03B7);
    else if (code == 163)
        shown = QChar(0x2264);
    else if (code == 179)
        shown = QChar(0x2265);
    ReportObject& memo = toolkit_.WriteCell(Cell(left, dy, QString(shown), size));
    memo.WordWrap = false;
    return memo;
}
