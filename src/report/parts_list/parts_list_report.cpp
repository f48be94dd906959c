/*
 * Turns the rows read from a project file into framed report pages, either summed per part or one
 * line per table row. Both entry points empty the toolkit's pages, read, and stop at a read error
 * before anything is laid out; then a ListPages object opens the first page and takes the rows one
 * after another. Starting a page draws head, column header and footer and sets the vertical limits
 * by which AddRow decides when the next page is due. Rows arrive as plain string lists whose order
 * must match the column table in use. Text widths come from the toolkit's measure or, without one,
 * from a shared font-metrics measure.
 */
#include "report/parts_list/parts_list_report.h"

#include "report/engine/report_units.h"
#include "report/engine/text_measure.h"
#include "report/layout_toolkit.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

// A column of the list: its left and width as shares of the column band's
// width, its headings and how its values stand.
struct Column {
    // Fractions of ColumnBandWidth(), shifted by kColumnLeft: in a band 600 units wide, a column
    // with 0.35 and 0.25 starts at 13 + 210 = 223 and is 150 wide.
    double Left;
    double Width;
    // Headings are UTF-8 bytes and must be decoded with QString::fromUtf8.
    const char* German;
    const char* English;
    ReportAlign Align;
};

// Each Left is the Left plus Width of the column before, and the widths add up to 1.00. Keep both
// true when changing a share, or frames overlap or leave gaps. The cells passed to AddRow follow
// this order.
constexpr Column kSumColumns[] = {
    {0.00, 0.10, "Nummer", "Position", ReportAlign::Centre},
    {0.10, 0.25, "Bezeichnung", "Description", ReportAlign::Left},
    {0.35, 0.25, "Artikelnummer", "Article no.", ReportAlign::Left},
    {0.60, 0.25, "Einbauteil-Nr.", "Mounting part no.", ReportAlign::Left},
    {0.85, 0.15, "Anzahl", "Number", ReportAlign::Right},
};

// The fourth German heading is split into two literals because a hex escape takes every hex digit
// that follows: unsplit, the escape would swallow the "c" of "ck".
constexpr Column kRowColumns[] = {
    {0.00, 0.15, "Position", "Position", ReportAlign::Left},
    {0.15, 0.10, "Anzahl", "Qty.", ReportAlign::Centre},
    {0.25, 0.20, "Artikelnummer", "Article no.", ReportAlign::Left},
    {0.45, 0.10,
     "St\xc3\xbc"
     "ck",
     "Number", ReportAlign::Centre},
    {0.55, 0.25, "Bezeichnung", "Description", ReportAlign::Left},
    {0.80, 0.20, "Einbauteil-Nr.", "Mounting part no.", ReportAlign::Left},
};

constexpr int kColumnLeft = 13;
constexpr int kRowHeight = 20;
constexpr int kCellTop = 2;
constexpr int kTitleFontSize = 8;
constexpr int kPositionFontSize = 10;
// 10 points: at 12 the text of a 20-unit line touches its frame.
constexpr int kListFontSize = 10;
constexpr int kMaxPositionLines = 10;
// Head memos have a fixed size, whatever window the list is shown in.
constexpr int kHeadMemoHeight = 16;
constexpr int kPositionMemoHeight = 18;
constexpr int kLeftTitleColumn = 13;
constexpr int kRightTitleColumn = 362;
constexpr int kCounterLeft = 637;
constexpr int kCounterTop = 53;
constexpr double kSmallestFooterSize = 5;

// The parts list differs from the filtered list in its head, its columns
// and its footer.
struct ListKind {
    bool Filtered = false;
    // Points to one of the constant tables above; ColumnCount must be the length of that same
    // table, since it bounds the loops over it.
    const Column* Columns = kSumColumns;
    int ColumnCount = 5;
};

// Fallback for a toolkit without its own measure. The object is built on first use and shared by
// later calls.
const TextMeasure& MachineMeasure()
{
    static const FontMetricsMeasure measure;
    return measure;
}

// A line of the selected-position block and where it stands.
struct PositionLine {
    QString Text;
    // Counted from the top of the page header band, like the rows of the title block.
    int Top = 0;
};

// The names of the chosen positions, filled into lines of at most `limit`
// units at 10 points; a name that would run past the limit opens the next
// line. At most ten lines: the names after them are left out.
std::vector<PositionLine> PositionLines(const QStringList& names, bool german, double limit, const TextMeasure& measure,
                                        int& headHeight)
{
    ReportFont font;
    font.PointSize = kPositionFontSize;
    const qsizetype n = names.size();
    // An empty selection takes the plural label too, which then stands alone on its line.
    QString line = n == 1 ? QStringLiteral("Position:  ")
                          : (german ? QStringLiteral("Positionen: ") : QStringLiteral("Positions:  "));
    std::vector<PositionLine> lines;
    int y = ReportToolkit::kHeadHeight;
    // Closes the current line and begins the next with 17 blanks in place of the label, so that
    // continued names are indented. The first line stands 10 units below the fixed head, later
    // ones 20 apart: three lines lie at 10, 30 and 50 below it.
    auto write = [&]() {
        y += lines.empty() ? 10 : 20;
        lines.push_back({line, y});
        line = QString(17, QLatin1Char(' '));
    };
    if (n == 0)
        write();
    for (qsizetype i = 0; i < n; ++i) {
        const bool last = i == n - 1;
        line += names[i] + (last ? QStringLiteral(".") : QStringLiteral(", "));
        // Looks one name ahead, so a line is closed before the name that would overrun it. Testing
        // `last` first keeps names[i + 1] inside the list. The name that opens a line is not
        // tested itself: one wider than the limit still gets written, on a line it may overrun.
        if (last || measure.Width(font, line + names[i + 1]) > limit)
            write();
        // Without the line count in this test, a long selection would push the column header down
        // the page and leave no room for rows.
        if (last || int(lines.size()) == kMaxPositionLines)
            break;
    }
    // The head grows with the block: with three lines it ends 50 + 20 = 70 units below the fixed
    // head height, and the column header and rows move down with it.
    headHeight = y + 20;
    return lines;
}

// Lays the list out page by page: each page with its head, its column
// header, its footer and as many rows as fit above the footer.
class ListPages {
public:
    ListPages(ReportToolkit& toolkit, ListKind kind, std::vector<PositionLine> positionLines, int headHeight)
        : toolkit_(toolkit), report_(toolkit.Report()), kind_(kind), positionLines_(std::move(positionLines)),
          headHeight_(headHeight)
    {
        // Opening the page here gives a list without rows its one page with head, column header
        // and footer. StartPage reads positionLines_ and headHeight_, so both must be set by then.
        StartPage();
    }

    void AddRow(const QStringList& cells)
    {
        // Tests the bottom of the row about to be written, not of the last one. A row that ends
        // exactly on the footer's top still fits.
        if (RowBottom(rowsOnPage_) > footerTop_)
            StartPage();
        ReportFont font;
        font.PointSize = kListFontSize;
        for (int c = 0; c < kind_.ColumnCount; ++c) {
            ReportObject memo;
            memo.Kind = ReportObjectKind::Memo;
            memo.Band = dataBand_;
            memo.Bounds = CellBounds(c, rowsOnPage_ * kRowHeight + kCellTop);
            // value() yields an empty string for an index past the end, so a short row leaves
            // empty framed cells.
            memo.Text = cells.value(c);
            memo.Font = font;
            memo.Align = kind_.Columns[c].Align;
            memo.Framed = true;
            memo.WordWrap = false;
            report_.AddObject(*page_, std::move(memo));
        }
        ++rowsOnPage_;
    }

    // Design pages of the report that the list did not fill do not print.
    void HideUnusedPages()
    {
        // pageCount_ counts from 1 and the report's pages from 0, so it is also the index of the
        // first unused page: after three pages hiding begins at Page(3).
        for (int i = pageCount_; i < report_.PageCount(); ++i)
            report_.Page(i).Visible = false;
    }

private:
    double ColumnBandWidth() const
    {
        // The last column ends at kColumnLeft plus this width, which is half a centimetre less 3
        // units short of the right frame line.
        return page_->Size().width() - (0.5 * ReportUnits::kPerCm + ReportUnits::kPageSideMargins) - 10;
    }
    QRectF CellBounds(int column, double top) const
    {
        const double c = ColumnBandWidth();
        // Rows are as far apart as cells are high, so the frames of neighbouring rows share an
        // edge.
        return QRectF(kColumnLeft + kind_.Columns[column].Left * c, top, kind_.Columns[column].Width * c, kRowHeight);
    }
    // Bottom of row `index` of the page, from the printable area's top.
    double RowBottom(int index) const { return dataTop_ + index * kRowHeight + kCellTop + kRowHeight; }

    // Returns the object inside the report, so that callers can still set its alignment, frame,
    // rotation or page variables after adding it.
    ReportObject& Memo(int band, const QRectF& bounds, const QString& text, double size)
    {
        ReportObject memo;
        memo.Kind = ReportObjectKind::Memo;
        memo.Band = band;
        memo.Bounds = bounds;
        memo.Text = text;
        memo.Font.PointSize = size;
        memo.WordWrap = false;
        return report_.AddObject(*page_, std::move(memo));
    }
    void Line(int band, const QRectF& bounds)
    {
        ReportObject line;
        line.Kind = ReportObjectKind::Line;
        line.Band = band;
        line.Bounds = bounds;
        report_.AddObject(*page_, std::move(line));
    }

    void StartPage()
    {
        ++pageCount_;
        // The first page is taken from the report, which must hold one after the reset; later
        // pages are added as "Page2", "Page3" and so on.
        page_ = pageCount_ == 1 ? &report_.Page(0) : &report_.AddPage(QStringLiteral("Page%1").arg(pageCount_));
        // Paper and margins must be set before anything is drawn, because the steps below take
        // their positions from the page's size and printable area.
        page_->PaperMm = QSizeF(ReportUnits::kA4WidthMm, ReportUnits::kA4HeightMm);
        page_->MarginsMm = QMarginsF(15, 10, 10, 13);
        page_->Frame = true;
        toolkit_.CurrentPage = page_;
        toolkit_.CurrentPageName = page_->Name;
        AddHead();
        AddColumnHeader();
        AddFooter();
        // The header cells reach from headHeight_ + 4 to headHeight_ + 24. The first row starts at
        // dataTop_ + 2, which is headHeight_ + 24 as well, so header and rows join without a gap.
        dataTop_ = headHeight_ + 2 + kRowHeight;
        // Needs footerTop_, which AddFooter sets, so the footer has to be added before the data
        // band.
        dataBand_ = report_.AddBand(*page_, ReportBandKind::Data,
                                    QRectF(0, dataTop_, ColumnBandWidth(), footerTop_ - dataTop_));
        rowsOnPage_ = 0;
    }

    void AddHead()
    {
        const PageHeadTexts& head = toolkit_.Head();
        const bool german = head.Language == 1;
        const double width = page_->Size().width();
        const double inner = width - ReportUnits::kPageSideMargins;
        const int band = report_.AddBand(*page_, ReportBandKind::PageHeader, QRectF(0, 0, width, headHeight_));
        // The frame ends with the printable area, above the bottom margin.
        const double frame = std::min<double>(ReportUnits::kFrameLineLength, page_->Printable().height());
        Line(band, QRectF(0, 0, inner, 0));
        Line(band, QRectF(0, ReportToolkit::kHeadHeight, inner, 0));
        // The side lines and the bottom line belong to the header band although they reach far
        // below it: they frame the whole page.
        Line(band, QRectF(0, 0, 0, frame));
        Line(band, QRectF(inner, 0, 0, frame));
        Line(band, QRectF(0, frame, inner, 0));

        ReportObject logo;
        logo.Kind = ReportObjectKind::Picture;
        logo.Band = band;
        logo.Bounds = QRectF(ReportToolkit::kLogoLeft, ReportToolkit::kLogoTop, ReportToolkit::kLogoWidth,
                             ReportToolkit::kLogoHeight);
        logo.Picture = head.Logo;
        report_.AddObject(*page_, std::move(logo));

        // A value stands 70 (English 80) units right of its label, further
        // right where a label of its column is wider than that, so that
        // label and value never run into each other.
        const int d = german ? 70 : 80;
        const TextMeasure& measure = toolkit_.Measure != nullptr ? *toolkit_.Measure : MachineMeasure();
        ReportFont titleFont;
        titleFont.PointSize = kTitleFontSize;
        struct TitleRow {
            int Left;
            int Top;
            QString Label;
            QString Value;
            bool HasValue = true;
        };
        auto label = [german](const char* de, const char* en) { return QString::fromUtf8(german ? de : en); };
        std::vector<TitleRow> rows = {
            {kLeftTitleColumn, 5, label("Bearbeit.-Nr.:", "Project no.:"), head.ProjectNumber},
            {kRightTitleColumn, 5, label("Datum: ", "Date:  "), head.Date},
            {kLeftTitleColumn, 21, label("B\xc3\xbcro / Firma: ", "Office/company: "), head.Office},
            {kLeftTitleColumn, 37, label("Bearbeiter:", "Editor:"), head.Editor},
            {kRightTitleColumn, 37, label("Bauvorhaben: ", "Building project: "), head.BuildingProject},
            {kLeftTitleColumn, 53, label("Bemerkung:", kind_.Filtered ? "Note:" : "Note: "), head.Note},
        };
        // The filtered list adds a label without a value. Its width still counts when the value
        // column of its side is placed.
        if (kind_.Filtered)
            rows.push_back({kRightTitleColumn, 21,
                            label("St\xc3\xbc"
                                  "ckzahl: ",
                                  "Quantity:"),
                            QString(), false});
        // One value column per title column, right of its widest label.
        double offset[2] = {double(d), double(d)};
        for (const TitleRow& row : rows) {
            // Trailing blanks of a label are trimmed before measuring, so they do not push the
            // values to the right. In English a label of 84.2 units with its gaps moves its column
            // to 85 + 3 = 88, while one of 60 leaves it at 80.
            const double labelWidth = measure.Width(titleFont, row.Label.trimmed()) + 2 * kMemoGapX;
            double& o = offset[row.Left < kRightTitleColumn ? 0 : 1];
            o = std::max(o, std::ceil(labelWidth) + 3);
        }
        for (const TitleRow& row : rows) {
            // The first column ends where the second begins, the second at
            // the counter or the frame: a long value is cut, never written
            // over its neighbour.
            const double right = row.Left < kRightTitleColumn ? kRightTitleColumn - 4
                                 : row.Top >= 37              ? kCounterLeft - 4
                                                              : inner - 4;
            const double valueLeft = row.Left + offset[row.Left < kRightTitleColumn ? 0 : 1];
            Memo(band, QRectF(row.Left, row.Top, valueLeft - row.Left, kHeadMemoHeight), row.Label, kTitleFontSize);
            // The width is held at zero or more, as a very wide label could put the value's left
            // beyond its right limit.
            if (row.HasValue)
                Memo(band, QRectF(valueLeft, row.Top, std::max(0.0, right - valueLeft), kHeadMemoHeight), row.Value,
                     kTitleFontSize);
        }
        // Holds variables instead of numbers, because the page count is not known while the pages
        // are still being laid out.
        const QString counter = (german ? QStringLiteral("Seite ") : QStringLiteral("Page  ")) +
                                QLatin1String(kPageNumberVariable) + QStringLiteral(" / ") +
                                QLatin1String(kPageCountVariable);
        Memo(band, QRectF(kCounterLeft, kCounterTop, inner - kCounterLeft, kHeadMemoHeight), counter, kTitleFontSize)
            .PageVariables = true;

        for (const PositionLine& line : positionLines_)
            Memo(band, QRectF(kLeftTitleColumn, line.Top, inner - kLeftTitleColumn, kPositionMemoHeight), line.Text,
                 kPositionFontSize);
    }

    void AddColumnHeader()
    {
        const bool german = toolkit_.Head().Language == 1;
        const int band = report_.AddBand(*page_, ReportBandKind::ColumnHeader,
                                         QRectF(0, headHeight_ + 2, ColumnBandWidth(), kRowHeight));
        for (int c = 0; c < kind_.ColumnCount; ++c) {
            ReportObject& memo =
                Memo(band, CellBounds(c, kCellTop),
                     QString::fromUtf8(german ? kind_.Columns[c].German : kind_.Columns[c].English), kListFontSize);
            // Headings are centred whatever alignment the values of the column have.
            memo.Align = ReportAlign::Centre;
            memo.Framed = true;
        }
    }

    void AddFooter()
    {
        const PageHeadTexts& head = toolkit_.Head();
        const double width = page_->Size().width();
        const double inner = width - ReportUnits::kPageSideMargins;
        // The rows of the page end here: AddRow compares against this value, and the data band
        // takes its height from it.
        footerTop_ = page_->Printable().height() - ReportToolkit::kFooterHeight;
        const int band = report_.AddBand(*page_, ReportBandKind::PageFooter,
                                         QRectF(0, footerTop_, width, ReportToolkit::kFooterHeight));
        Line(band, QRectF(0, 0, inner, 0));
        // The contact line stays on one line inside the frame.
        const TextMeasure& measure = toolkit_.Measure != nullptr ? *toolkit_.Measure : MachineMeasure();
        ReportFont font;
        font.PointSize = kTitleFontSize;
        const double room = inner - kLeftTitleColumn - 2 * kMemoGapX;
        // Shrinks in half points from 8 down to 5 at the lowest. A line still too wide at 5 points
        // is written at that size.
        while (font.PointSize - 0.5 >= kSmallestFooterSize && measure.Width(font, head.FooterLine) > room)
            font.PointSize -= 0.5;
        Memo(band, QRectF(kLeftTitleColumn, 7, inner - kLeftTitleColumn, ReportToolkit::kFooterHeight - 7),
             head.FooterLine, font.PointSize);
        if (!kind_.Filtered) {
            // The version stands upright in the left margin: the negative left lies outside the
            // frame, and the memo runs from 53 units above the footer band to 24 below its top.
            ReportObject& version =
                Memo(band, QRectF(-26, -53, 14, 77), QStringLiteral("Version ") + head.VersionText, kTitleFontSize);
            version.Rotation = 90;
        }
    }

    ReportToolkit& toolkit_;
    ReportDocument& report_;
    ListKind kind_;
    std::vector<PositionLine> positionLines_;
    int headHeight_ = ReportToolkit::kHeadHeight;
    ReportPage* page_ = nullptr;
    int pageCount_ = 0;
    int dataBand_ = -1;
    double dataTop_ = 0;
    double footerTop_ = 0;
    int rowsOnPage_ = 0;
};

}  // namespace

// An unset `positions` and an empty list differ: the first takes the whole project and prints no
// position block, the second prints the block's label without names and has no rows.
Expected<void> BuildPartsListReport(ReportToolkit& toolkit, const QString& projectFile,
                                    const std::optional<QStringList>& positions)
{
    // Comes before the read, so an error leaves no pages of an earlier list behind.
    toolkit.ResetReportPages();
    const bool german = toolkit.Head().Language == 1;
    const Expected<std::vector<PartsSum>> sums = ReadPartsSums(projectFile, positions, german ? 1 : 2);
    if (!sums)
        return Unexpected{sums.error()};

    ReportDocument& report = toolkit.Report();
    // This escape takes exactly four hex digits, so the "c" after it needs no split literal.
    report.Title = german ? QStringLiteral("St\u00fcckliste") : QStringLiteral("Parts list");
    int headHeight = ReportToolkit::kHeadHeight;
    std::vector<PositionLine> lines;
    if (positions) {
        const double pageWidth = ReportUnits::kA4WidthMm * ReportUnits::kPerMm;
        // Worked out from the A4 constants because no page is set up yet; StartPage uses the same
        // paper. The result lies 30 units below the column band's width, before the fraction is
        // dropped.
        const double limit = std::trunc(pageWidth - (0.5 * ReportUnits::kPerCm + ReportUnits::kPageSideMargins) - 40);
        lines = PositionLines(*positions, german, limit,
                              toolkit.Measure != nullptr ? *toolkit.Measure : MachineMeasure(), headHeight);
    }
    ListPages pages(toolkit, ListKind{false, kSumColumns, int(std::size(kSumColumns))}, std::move(lines), headHeight);
    // Counts through the whole list and does not restart on a new page.
    qint64 line = 0;
    for (const PartsSum& sum : *sums)
        pages.AddRow(
            {QString::number(++line), sum.Designation, sum.Article, sum.PartNumber, QString::number(sum.Pieces)});
    pages.HideUnusedPages();
    return {};
}

Expected<void> BuildFilteredPartsListReport(ReportToolkit& toolkit, const QString& projectFile,
                                            const PartsFilter& filter)
{
    toolkit.ResetReportPages();
    const Expected<std::vector<FilteredPart>> rows = ReadFilteredParts(projectFile, filter);
    if (!rows)
        return Unexpected{rows.error()};

    ReportDocument& report = toolkit.Report();
    const bool german = toolkit.Head().Language == 1;
    report.Title = german ? QStringLiteral("St\u00fcckliste") : QStringLiteral("Parts list");
    // Has no position lines, so the head keeps its fixed height.
    ListPages pages(toolkit, ListKind{true, kRowColumns, int(std::size(kRowColumns))}, {}, ReportToolkit::kHeadHeight);
    for (const FilteredPart& row : *rows)
        pages.AddRow({row.Position, QString::number(row.Quantity), row.Article, QString::number(row.Count),
                      row.Designation, row.PartNumber});
    pages.HideUnusedPages();
    return {};
}
