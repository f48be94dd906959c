/*
 * Reads the printed pages of a report into blocks of paragraphs, tables and pictures. For each
 * page ReadPage places the memos, sorts them by the height of their first text line, and lets
 * MakeRow join the memos of a line into cells. Rows and pictures are then merged from top to
 * bottom, and neighbouring rows of several cells gather in one table. Columns are laid out last,
 * because LayOutTable needs the cell starts of all the rows of a table.
 */
#include "report/export/report_flow.h"

#include "report/engine/report_units.h"
#include "report/engine/text_measure.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A memo's text gap to the next memo up to which both read as one cell;
// a smaller memo set lower or higher (an index) may stand a little further.
constexpr double kTouchGap = 3.0;
constexpr double kScriptGap = 8.0;
// Cell starts closer than this share a table column.
constexpr double kColumnTolerance = 6.0;

// A memo with the measures that grouping needs. `Memo` points into the page's objects, so a placed
// memo must not outlive the page.
struct PlacedMemo {
    QString Text;
    const ReportObject* Memo = nullptr;
    QRectF Bounds;      // placed, from the printable corner
    double Centre = 0;  // of its first text line
    double Left = 0;    // where its text starts and ends
    double Right = 0;
    double LineHeight = 0;
};

PlacedMemo Place(const ReportPage& page, const ReportObject& memo, const QString& text, const TextMeasure& measure)
{
    PlacedMemo placed;
    placed.Text = text;
    placed.Memo = &memo;
    placed.Bounds = page.PlacedBounds(memo).normalized();
    placed.LineHeight = measure.LineHeight(memo.Font);
    // The first text line is taken, not the middle of the box, so that a one-line label lines up
    // with the top line of a tall memo beside it.
    placed.Centre = placed.Bounds.top() + kMemoGapY + placed.LineHeight / 2;
    placed.Left = placed.Bounds.left();
    placed.Right = placed.Bounds.right();
    const bool oneLine = memo.Rotation == 0 && !text.contains(QLatin1Char('\n'));
    const double width = measure.Width(memo.Font, text);
    // Only a text known to stay on one line is narrowed to its real extent; a wrapped, broken or
    // rotated one keeps its whole box. A centred text 40 wide in a box from 100 to 200 gets 130 to
    // 170. Without word wrap the extent may pass the box.
    if (oneLine && (!memo.WordWrap || width <= placed.Bounds.width() - 2 * kMemoGapX)) {
        switch (memo.Align) {
        case ReportAlign::Left: placed.Left = placed.Bounds.left() + kMemoGapX; break;
        case ReportAlign::Right: placed.Left = placed.Bounds.right() - kMemoGapX - width; break;
        case ReportAlign::Centre: placed.Left = placed.Bounds.center().x() - width / 2; break;
        }
        placed.Right = placed.Left + width;
    }
    return placed;
}

// One line of memos, left to right, into cells.
FlowRow MakeRow(std::vector<PlacedMemo> line)
{
    // Each memo is compared only with the last cell, so the memos must come in the order of their
    // text starts.
    std::sort(line.begin(), line.end(), [](const PlacedMemo& a, const PlacedMemo& b) { return a.Left < b.Left; });
    FlowRow row;
    row.Top = line.front().Bounds.top();
    double baseTop = 0;
    double baseSize = 0;
    for (const PlacedMemo& m : line) {
        row.Top = std::min(row.Top, m.Bounds.top());
        // `baseSize` is 0 until the first cell opens, so the first memo is never a script.
        const bool script = m.Memo->Font.PointSize < baseSize && std::abs(m.Bounds.top() - baseTop) > 0.5;
        // After a cell that ends at 100, a memo starting at 106 joins it as a script (up to 108)
        // but opens a new cell at normal size (up to 103).
        const bool joins = !row.Cells.empty() && m.Left <= row.Cells.back().Right + (script ? kScriptGap : kTouchGap);
        if (!joins) {
            FlowCell cell;
            cell.Left = m.Left;
            cell.Right = m.Right;
            cell.Align = m.Memo->Align;
            cell.Framed = m.Memo->Framed;
            row.Cells.push_back(cell);
            // Set only when a cell opens: every later memo is compared with the cell's first one,
            // so normal text after an index is normal again.
            baseTop = m.Bounds.top();
            baseSize = m.Memo->Font.PointSize;
        }
        FlowCell& cell = row.Cells.back();
        FlowRun run{m.Text, m.Memo->Font, FlowScript::Normal};
        // Tops grow downwards, so a larger top means set lower.
        if (joins && m.Memo->Font.PointSize < baseSize)
            run.Script = m.Bounds.top() > baseTop   ? FlowScript::Sub
                         : m.Bounds.top() < baseTop ? FlowScript::Super
                                                    : FlowScript::Normal;
        // A memo may end inside the one before it; the cell's end must not move back.
        cell.Right = std::max(cell.Right, m.Right);
        cell.Runs.push_back(run);
    }
    return row;
}

// Columns shared by the rows of a table: cell starts that lie together.
void LayOutTable(FlowBlock& table)
{
    std::vector<double> starts;
    for (const FlowRow& row : table.Rows)
        for (const FlowCell& cell : row.Cells)
            starts.push_back(cell.Left);
    std::sort(starts.begin(), starts.end());
    // Measured from the start of the last column, not from the last cell: starts 10, 14, 17 and 50
    // give the columns 10, 17 and 50.
    for (double s : starts)
        if (table.ColumnLefts.empty() || s > table.ColumnLefts.back() + kColumnTolerance)
            table.ColumnLefts.push_back(s);
    const int columns = int(table.ColumnLefts.size());
    for (FlowRow& row : table.Rows) {
        for (FlowCell& cell : row.Cells) {
            int c = columns - 1;
            // Finds the rightmost column that starts at most the tolerance to the right of the
            // cell. The first column needs no test, as it is the smallest start of all.
            while (c > 0 && table.ColumnLefts[std::size_t(c)] > cell.Left + kColumnTolerance)
                --c;
            cell.Column = c;
        }
        // Afterwards the columns rise strictly within a row. The last cell may be pushed past the
        // known columns, which the end of this function makes good.
        for (std::size_t i = 0; i < row.Cells.size(); ++i) {
            // Two cells of a row in one column: the later one moves on.
            if (i > 0 && row.Cells[i].Column <= row.Cells[i - 1].Column)
                row.Cells[i].Column = row.Cells[i - 1].Column + 1;
        }
        for (std::size_t i = 0; i < row.Cells.size(); ++i) {
            // A cell reaches to the next one, the last to the table's right edge: with four
            // columns, cells in columns 0 and 2 both span 2.
            const int next =
                i + 1 < row.Cells.size() ? row.Cells[i + 1].Column : std::max(columns, row.Cells[i].Column + 1);
            row.Cells[i].Span = std::max(1, next - row.Cells[i].Column);
        }
    }
    int used = 0;
    for (const FlowRow& row : table.Rows)
        used = std::max(used, row.Cells.back().Column + row.Cells.back().Span);
    // Gives every pushed cell a column start of its own, so that no column number or span points
    // past the end of ColumnLefts.
    while (int(table.ColumnLefts.size()) < used)
        table.ColumnLefts.push_back(table.ColumnLefts.back() + kColumnTolerance);
}

FlowBlock PictureBlock(const ReportPage& page, const ReportObject& object, double dpi)
{
    FlowBlock block;
    block.Kind = FlowBlockKind::Picture;
    const QRectF bounds = page.PlacedBounds(object).normalized();
    block.Size = bounds.size();
    block.Description = object.Picture->Describe();
    const double scale = dpi / ReportUnits::kPerInch;
    // At 192 dpi the scale is 2, so a picture of 100 by 50 units gets 200 by 100 pixels. At least
    // one pixel each way keeps the image from being null.
    QImage image(std::max(1, int(std::lround(bounds.width() * scale))),
                 std::max(1, int(std::lround(bounds.height() * scale))), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    const QRectF target(QPointF(0, 0), bounds.size());
    if (object.Stretched) {
        object.Picture->Paint(painter, target);
    } else {
        // Unstretched, the picture keeps its natural size from the top left corner, and what
        // passes the frame is cut off.
        painter.setClipRect(target);
        object.Picture->Paint(painter, QRectF(QPointF(0, 0), object.Picture->NaturalSize()));
    }
    painter.end();
    block.Image = image;
    return block;
}

FlowPage ReadPage(const ReportPage& page, int number, int count, const TextMeasure& measure, double dpi)
{
    FlowPage flow;
    flow.Width = page.Printable().width();
    flow.PaperMm = page.PaperMm;
    flow.MarginsMm = page.MarginsMm;

    std::vector<PlacedMemo> memos;
    std::vector<std::pair<double, FlowBlock>> pictures;
    for (const ReportObject& o : page.Objects) {
        if (o.Kind == ReportObjectKind::Memo) {
            const QString text = PrintedMemoText(o, number, count);
            if (!text.trimmed().isEmpty())
                memos.push_back(Place(page, o, text, measure));
        } else if (o.Kind == ReportObjectKind::Picture && o.Picture && !o.Bounds.isEmpty()) {
            pictures.emplace_back(page.PlacedBounds(o).normalized().top(), PictureBlock(page, o, dpi));
        }
    }
    // Stable, so memos at the same height keep their order on the page.
    std::stable_sort(memos.begin(), memos.end(),
                     [](const PlacedMemo& a, const PlacedMemo& b) { return a.Centre < b.Centre; });
    std::stable_sort(pictures.begin(), pictures.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    // Lines: memos whose first text lines lie at one height.
    std::vector<FlowRow> rows;
    // The distance is taken from the first memo of the line, so small steps cannot add up. With
    // line heights of 16 and centres at 100, 107 and 109, the second joins (7 is within 8) and the
    // third starts a new line.
    for (std::size_t i = 0; i < memos.size();) {
        std::vector<PlacedMemo> line{memos[i]};
        std::size_t j = i + 1;
        while (j < memos.size() &&
               memos[j].Centre - memos[i].Centre <= std::max(memos[i].LineHeight, memos[j].LineHeight) / 2)
            line.push_back(memos[j++]);
        rows.push_back(MakeRow(std::move(line)));
        i = j;
    }

    // Counts on across the calls, so each picture is put out once, before the first row whose top
    // is level with it or lower.
    std::size_t p = 0;
    auto flushPicturesAbove = [&](double top) {
        while (p < pictures.size() && pictures[p].first <= top)
            flow.Blocks.push_back(std::move(pictures[p++].second));
    };
    for (FlowRow& row : rows) {
        flushPicturesAbove(row.Top);
        const bool tableRow = row.Cells.size() > 1;
        // Taken after the pictures are put out, so a picture between two table rows ends the table
        // and the next row starts another.
        FlowBlock* last = flow.Blocks.empty() ? nullptr : &flow.Blocks.back();
        if (tableRow && last && last->Kind == FlowBlockKind::Table) {
            last->Rows.push_back(std::move(row));
            continue;
        }
        FlowBlock block;
        block.Kind = tableRow ? FlowBlockKind::Table : FlowBlockKind::Paragraph;
        block.Rows.push_back(std::move(row));
        flow.Blocks.push_back(std::move(block));
    }
    // Puts out the pictures that stand below the last row, or all of them on a page without text.
    flushPicturesAbove(std::numeric_limits<double>::infinity());
    for (FlowBlock& block : flow.Blocks)
        if (block.Kind == FlowBlockKind::Table)
            LayOutTable(block);
    return flow;
}

}  // namespace

QString FlowCell::PlainText() const
{
    QString text;
    for (const FlowRun& run : Runs)
        text += run.Text;
    return text;
}

std::vector<FlowPage> ReadReportFlow(const ReportDocument& report, const TextMeasure& measure, double pictureDpi)
{
    // Zero, negative, infinite and not-a-number values become 96; the rest is held within 24 to
    // 600, which bounds the image sizes.
    const double dpi = std::clamp(pictureDpi > 0 && std::isfinite(pictureDpi) ? pictureDpi : 96.0, 24.0, 600.0);
    const auto printed = report.PrintedPages();
    std::vector<FlowPage> pages;
    for (std::size_t i = 0; i < printed.size(); ++i)
        pages.push_back(ReadPage(*printed[i], int(i) + 1, int(printed.size()), measure, dpi));
    return pages;
}
