/*
 * Writes text, framed cells, lines and bars into one report band, at positions relative to that
 * band. Text cells go through the toolkit's cell writers, while lines and bars are added to the
 * report directly. Band and Height are shared state that the callers change between writes, and
 * each write uses their values at that moment. Two helpers find the footer's top within a band and
 * print numbers.
 */
#include "report/u_value/u_value_cells.h"

#include "base/number_format.h"
#include "model/design_state.h"

#include <cmath>

// The language is fixed here for the object's life: flag 1 is German, any other value English.
UValueCells::UValueCells(ReportToolkit& toolkit, const DesignState& state)
    : Kit(toolkit), State(state), German(state.View.LanguageFlag == 1), Band(toolkit.CellBand)
{}

QString UValueCells::Tr(const char* german, const char* english) const
{
    return QString::fromUtf8(German ? german : english);
}

int UValueCells::PageWidth() const
{
    const ReportPage* page = Band.Page != nullptr ? Band.Page : Kit.CurrentPage;
    return page != nullptr ? int(page->Size().width()) : 0;
}

ReportObject& UValueCells::Sized(int left, int top, int width, int height, const QString& text, int size, bool bold,
                                 const QColor& colour)
{
    ReportCell cell;
    cell.Band = Band;
    cell.Left = left;
    cell.Top = top;
    cell.Width = width;
    cell.Height = height;
    cell.FontSize = size;
    cell.FontColour = colour;
    cell.Text = text;
    ReportObject& memo = bold ? Kit.WriteBoldCell(cell) : Kit.WriteCell(cell);
    // Without wrapping, a text breaks only at its own line breaks, as the two-line column titles
    // need.
    memo.WordWrap = false;
    return memo;
}

ReportObject& UValueCells::Text(int left, int top, const QString& text, int size, bool bold, const QColor& colour)
{
    return Sized(left, top, PageWidth(), Height, text, size, bold, colour);
}

ReportObject& UValueCells::Framed(int left, int top, int width, const QString& text, int size)
{
    ReportCell cell;
    cell.Band = Band;
    cell.Left = left;
    cell.Top = top;
    cell.Width = width;
    cell.Height = Height;
    cell.FontSize = size;
    cell.Text = text;
    ReportObject& memo = Kit.WriteFramedCell(cell);
    memo.WordWrap = false;
    return memo;
}

void UValueCells::Line(double left, double top, double width, double height)
{
    ReportObject line;
    line.Kind = ReportObjectKind::Line;
    line.Band = Band.Index;
    line.Bounds = QRectF(left, top, width, height);
    // The band must have a page by now; unlike PageWidth there is no fallback.
    Kit.Report().AddObject(*Band.Page, std::move(line));
}

void UValueCells::Bar(double left, double top, double width, double height, const QColor& fill)
{
    ReportObject bar;
    bar.Kind = ReportObjectKind::Rectangle;
    bar.Band = Band.Index;
    bar.Bounds = QRectF(left, top, width, height);
    bar.Fill = fill;
    Kit.Report().AddObject(*Band.Page, std::move(bar));
}

double FooterTopInBand(const BandRef& band)
{
    // With 0 as the footer's top, nothing at a positive height counts as fitting.
    if (!band.Valid())
        return 0;
    // A printable height of 1000, a footer of 40 and a band starting at 120 leave 840.
    return band.Page->Printable().height() - ReportToolkit::kFooterHeight - band.Bounds().top();
}

QString UValueNumber(double value, int precision, int digits)
{
    return std::isfinite(value) ? FormatFixed(value, precision, digits) : UValueSigns::NoValue;
}
