#include "report/export/sheet_layout.h"

#include <algorithm>
#include <cmath>

namespace {

// A memo of a formula stands this close to the next piece of it; the
// columns of a table lie further apart.
constexpr double kFormulaGap = 24.0;
// Cells this close read as one whatever they hold.
constexpr double kTouchingGap = 10.0;
// Cell starts closer than this share a column of the sheet.
constexpr double kColumnTolerance = 8.0;
// The spreadsheet draws a little wider than the report's metrics; a cell's
// text must never touch its neighbour.
constexpr double kWidthAllowance = 1.08;
constexpr double kCellPadding = 8.0;
// A line's height per point of its font and line of text, and its margin.
constexpr double kLineFactor = 1.25;
constexpr double kLineMarginPt = 2.5;
// The tallest line a spreadsheet takes; a picture higher than that lies on
// several lines.
constexpr double kMostLinePt = 400.0;
constexpr double kPointsPerPixel = 0.75;

bool IsFormulaPiece(const FlowCell& cell)
{
    // Short pieces (symbols, bars, indices) and pieces that begin or end
    // with an operator — not a column's text.
    const QString text = cell.PlainText().trimmed();
    static const QString operators = QStringLiteral("=/+-*()|\u2264\u2265<>\u00b7");
    return text.size() <= 4 || operators.contains(text.front()) || operators.contains(text.back());
}

// The cells of a table line, the pieces of one formula joined: a piece that
// stands close to its neighbour belongs to it.
std::vector<SheetCell> JoinLine(const FlowRow& row)
{
    std::vector<SheetCell> cells;
    const FlowCell* previous = nullptr;
    double left = 0;
    for (const FlowCell& cell : row.Cells) {
        const double gap = previous != nullptr ? cell.Left - previous->Right : 0;
        const bool joins =
            previous != nullptr &&
            (gap <= kTouchingGap || (gap <= kFormulaGap && (IsFormulaPiece(cell) || IsFormulaPiece(*previous))));
        if (joins) {
            SheetCell& last = cells.back();
            // Pieces set apart on the page keep a blank between them.
            if (cell.Left - previous->Right > 2.0 && !last.Runs.empty() &&
                !last.Runs.back().Text.endsWith(QLatin1Char(' ')) && !cell.PlainText().startsWith(QLatin1Char(' ')))
                last.Runs.back().Text += QLatin1Char(' ');
            last.Runs.insert(last.Runs.end(), cell.Runs.begin(), cell.Runs.end());
            last.Span = cell.Column + cell.Span - last.Column;
        } else {
            SheetCell joined;
            joined.Runs = cell.Runs;
            joined.Column = cell.Column;
            joined.Span = cell.Span;
            joined.Left = cell.Left;
            cells.push_back(std::move(joined));
            left = cell.Left;
        }
        SheetCell& last = cells.back();
        last.Wrap = last.PlainText().contains(QLatin1Char('\n'));
        last.WidthPx = cell.Right - left;
        previous = &cell;
    }
    return cells;
}

double LineHeightPt(const std::vector<SheetCell>& cells)
{
    double height = 0;
    for (const SheetCell& cell : cells) {
        double size = 0;
        for (const FlowRun& run : cell.Runs)
            size = std::max(size, double(run.Font.PointSize));
        const int lines = int(cell.PlainText().count(QLatin1Char('\n'))) + 1;
        height = std::max(height, lines * kLineFactor * std::max(size, 6.0) + kLineMarginPt);
    }
    return height > 0 ? height : 15.0;
}

}  // namespace

QString SheetCell::PlainText() const
{
    QString text;
    for (const FlowRun& run : Runs)
        text += run.Text;
    return text;
}

double SheetColumnWidth(double px)
{
    return std::max(0.5, px / 7.0);
}

double SheetColumnPixels(double width)
{
    return width * 7.0;
}

SheetLayout LayOutSheet(const std::vector<FlowPage>& pages)
{
    SheetLayout sheet;
    if (!pages.empty()) {
        sheet.PaperMm = pages.front().PaperMm;
        sheet.MarginsMm = pages.front().MarginsMm;
    }
    double pageWidth = 0;
    double widestPicture = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (p > 0)
            sheet.PageStarts.push_back(int(sheet.Lines.size()));
        pageWidth = std::max(pageWidth, pages[p].Width);
        for (const FlowBlock& block : pages[p].Blocks) {
            if (block.Kind == FlowBlockKind::Picture) {
                const double height = block.Size.height() * kPointsPerPixel;
                const int lines = std::max(1, int(std::ceil(height / kMostLinePt)));
                sheet.Pictures.push_back({int(sheet.Lines.size()), &block});
                for (int i = 0; i < lines; ++i)
                    sheet.Lines.push_back({std::max(1.0, height / lines), {}});
                widestPicture = std::max(widestPicture, block.Size.width());
                continue;
            }
            for (const FlowRow& row : block.Rows) {
                SheetLine line;
                line.Cells = JoinLine(row);
                line.HeightPt = LineHeightPt(line.Cells);
                sheet.Lines.push_back(std::move(line));
            }
        }
    }

    // One grid of columns for the whole sheet: where the cells start on
    // the page, so that the sheet is as wide as the page and each text has
    // the room it has there.
    std::vector<double> starts{0.0};
    for (const SheetLine& line : sheet.Lines)
        for (const SheetCell& cell : line.Cells)
            starts.push_back(std::max(0.0, cell.Left));
    std::sort(starts.begin(), starts.end());
    std::vector<double> grid;
    for (const double x : starts)
        if (grid.empty() || x > grid.back() + kColumnTolerance)
            grid.push_back(x);
    auto columnOf = [&](double left) {
        int c = int(grid.size()) - 1;
        while (c > 0 && grid[std::size_t(c)] > std::max(0.0, left) + kColumnTolerance)
            --c;
        return c;
    };
    const int columns = int(grid.size());
    for (SheetLine& line : sheet.Lines) {
        for (std::size_t i = 0; i < line.Cells.size(); ++i) {
            SheetCell& cell = line.Cells[i];
            cell.Column = std::max(i > 0 ? line.Cells[i - 1].Column + 1 : 0, columnOf(cell.Left));
        }
        for (std::size_t i = 0; i < line.Cells.size(); ++i) {
            const int next = i + 1 < line.Cells.size() ? line.Cells[i + 1].Column : columns;
            line.Cells[i].Span = std::max(1, next - line.Cells[i].Column);
        }
    }
    int used = columns;
    for (const SheetLine& line : sheet.Lines)
        for (const SheetCell& cell : line.Cells)
            used = std::max(used, cell.Column + cell.Span);
    std::vector<double> px(std::size_t(used), SheetColumnPixels(0.5));
    for (int c = 0; c + 1 < columns; ++c)
        px[std::size_t(c)] = grid[std::size_t(c + 1)] - grid[std::size_t(c)];
    px[std::size_t(columns - 1)] = std::max(SheetColumnPixels(0.5), pageWidth - grid.back());

    // A text wider than its room on the sheet (the spreadsheet's metrics,
    // or a text that ran on over its neighbour on the page) widens the last
    // column it spans; the narrowest spans first.
    auto need = [](const SheetCell& cell) { return cell.WidthPx * kWidthAllowance + kCellPadding; };
    std::vector<const SheetCell*> cells;
    for (const SheetLine& line : sheet.Lines)
        for (const SheetCell& cell : line.Cells)
            cells.push_back(&cell);
    std::stable_sort(cells.begin(), cells.end(),
                     [](const SheetCell* a, const SheetCell* b) { return a->Span < b->Span; });
    for (const SheetCell* cell : cells) {
        double sum = 0;
        for (int c = cell->Column; c < cell->Column + cell->Span; ++c)
            sum += px[std::size_t(c)];
        const double missing = need(*cell) - sum;
        if (missing > 0)
            px[std::size_t(cell->Column + cell->Span - 1)] += missing;
    }
    double total = 0;
    for (double w : px)
        total += w;
    if (widestPicture > total)
        px.back() += widestPicture - total;
    for (double w : px)
        sheet.ColumnWidths.push_back(SheetColumnWidth(w));

    return sheet;
}
