/*
 * Builds report pages out of memos, lines and pictures placed in bands, keeping a cursor and the
 * current page as shared state that the writers read. NewReportPage makes a page in a fixed order:
 * head, cell band, footer, each relying on members the step before has set. Rows are then written
 * at CursorY, and CheckPageBreak starts the next page once the cursor has run too far.
 * KeepTogether wraps such writing and may run it again after rolling back both the report and the
 * toolkit's members. Texts that must fit a given room are measured through Metrics.
 */
#include "report/layout_toolkit.h"

#include "report/engine/report_units.h"
#include "report/engine/text_measure.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The labels of the title block: rows 1 to 4, German and English.
struct TitleLabels {
    const char* left;
    const char* right;
};
// The texts are UTF-8 bytes, read back with fromUtf8. One literal is split after \xbc because the
// following "c" is a hex digit and would otherwise be taken into the escape.
constexpr TitleLabels kGermanLabels[4] = {
    {"Bearbeit.-Nr.:", "Datum: "},
    {"B\xc3\xbcro / Firma: ", "St\xc3\xbc"
                              "ckzahl:"},
    {"Bearbeiter:", "Bauvorhaben: "},
    {"Bemerkung:", "Position:"},
};
constexpr TitleLabels kEnglishLabels[4] = {
    {"Project no.:", "Date:  "},
    {"Office/company: ", "Quantity:"},
    {"Editor: ", "Building project: "},
    {"Note:", "Position:"},
};
// The rows are 16 apart, the height of a head memo, so the boxes of neighbouring rows touch
// without overlapping; the last ends at 53 + 16 = 69, inside the head's 72.
constexpr int kTitleRowTop[4] = {5, 21, 37, 53};
constexpr int kTitleLeftColumn = 13;
constexpr int kTitleRightColumn = 362;
// Height of a head memo; the memos have no frame, so only their corner
// decides where the text stands.
constexpr int kHeadMemoHeight = 16;

double InnerWidth(const ReportPage& page)
{
    return page.Size().width() - ReportUnits::kPageSideMargins;
}

const TextMeasure& MachineMeasure()
{
    // Made at the first call and shared by all later ones, so the returned reference stays valid
    // after the call.
    static const FontMetricsMeasure measure;
    return measure;
}

// The smallest size the contact line may shrink to: below it the line
// would no longer be legible on print.
constexpr double kSmallestFooterSize = 5;
constexpr double kFooterSizeStep = 0.5;
constexpr double kFooterLineLeft = 13;

}  // namespace

QString PadNumber(float value)
{
    // The tests run from the smallest size upwards, so each needs only its upper limit: 9.5 gets
    // four blanks, 10 gets two. Negative values get fewer, as the minus sign takes room itself.
    if (value >= 0) {
        if (value < 10)
            return QStringLiteral("    ");
        if (value < 100)
            return QStringLiteral("  ");
        return QStringLiteral(" ");
    }
    if (value > -10)
        return QStringLiteral("  ");
    if (value > -100)
        return QStringLiteral(" ");
    return QString();
}

double TitleValueOffset(const TextMeasure& measure, const ReportFont& font, const QStringList& labels, double least)
{
    // Label and value memos indent their text alike, so the value's text
    // starts one blank right of the label's end when the offset is the
    // label's width plus a blank.
    const double blank = measure.Width(font, QStringLiteral(" "));
    // Starting from `least` means an empty list or short labels leave the usual place. With least
    // 70 and a label of 75.2 plus a blank of 2.2, the sum 77.4 is rounded up to 78. Labels are
    // trimmed because some carry trailing blanks, which would count twice.
    double offset = least;
    for (const QString& label : labels)
        offset = std::max(offset, std::ceil(measure.Width(font, label.trimmed()) + blank));
    return offset;
}

const TextMeasure& ReportToolkit::Metrics() const
{
    // Measure is only pointed to, not owned, so whoever sets it must keep it alive while the
    // toolkit builds.
    return Measure != nullptr ? *Measure : MachineMeasure();
}

ReportToolkit::ReportToolkit(ReportDocument& report, PageHeadTexts head) : report_(report), head_(std::move(head)) {}

// Drops the page pointer and the bands along with the report's contents, since they refer to its
// pages. ExtraPageCount and LogoCount are left alone, so after this call by itself the page
// numbering runs on.
void ReportToolkit::ResetReportPages()
{
    report_.Clear();
    CurrentPage = nullptr;
    CurrentPageName.clear();
    CellBand = {};
    PageHeaderBand = {};
    PageFooterBand = {};
    CursorY = 0;
    BaseFontSize = 8;
    ClosingPage = -1;
}

void ReportToolkit::BeginDesignReport()
{
    ResetReportPages();
    // NewReportPage raises both counters before it uses them, so they start one below the first
    // number wanted.
    ExtraPageCount = 2;
    LogoCount = 4;
}

// The band's page must be set, as it is dereferenced unchecked; an index of -1 puts the memo on
// the page itself.
ReportObject& ReportToolkit::AddMemo(const BandRef& band, const QRectF& bounds, const QString& text,
                                     const ReportFont& font)
{
    ReportObject memo;
    memo.Kind = ReportObjectKind::Memo;
    memo.Band = band.Index;
    memo.Bounds = bounds;
    memo.Text = text;
    memo.Font = font;
    return report_.AddObject(*band.Page, std::move(memo));
}

ReportObject& ReportToolkit::AddLine(const BandRef& band, const QRectF& bounds)
{
    ReportObject line;
    line.Kind = ReportObjectKind::Line;
    line.Band = band.Index;
    line.Bounds = bounds;
    return report_.AddObject(*band.Page, std::move(line));
}

ReportObject& ReportToolkit::WriteCellStyled(const ReportCell& cell, bool bold, bool framed)
{
    ReportFont font;
    font.Family = cell.FontName.isEmpty() ? QStringLiteral("Arial") : cell.FontName;
    font.PointSize = cell.FontSize;
    font.Bold = bold;
    font.Colour = framed ? QColor(Qt::black) : cell.FontColour;
    // A cell without a band goes on the current page itself rather than
    // nowhere.
    BandRef band = cell.Band;
    // With no current page either, the cell falls to the report's first page, so the report must
    // have at least one.
    if (!band.Valid())
        band = BandRef{CurrentPage != nullptr ? CurrentPage : &report_.Page(0), -1};
    ReportObject& memo = AddMemo(band, QRectF(cell.Left, cell.Top, cell.Width, cell.Height), cell.Text, font);
    memo.Framed = framed;
    return memo;
}

ReportObject& ReportToolkit::WriteCell(const ReportCell& cell)
{
    return WriteCellStyled(cell, false, false);
}

ReportObject& ReportToolkit::WriteBoldCell(const ReportCell& cell)
{
    return WriteCellStyled(cell, true, false);
}

ReportObject& ReportToolkit::WriteFramedCell(const ReportCell& cell)
{
    return WriteCellStyled(cell, false, true);
}

BandRef ReportToolkit::AddPageHead(ReportPage& page, int fontSize, bool logoOnPage, const QString& logoName)
{
    const double width = page.Size().width();
    const double inner = InnerWidth(page);
    BandRef band{&page, report_.AddBand(page, ReportBandKind::PageHeader, QRectF(0, 0, width, kHeadHeight))};

    // The lines belong to the header band and are placed from its top: two uprights of the full
    // frame length, and rules at the top, under the head and at the frame's foot.
    if (head_.Graphics) {
        const double frame = ReportUnits::kFrameLineLength;
        AddLine(band, QRectF(0, 0, inner, 0));
        AddLine(band, QRectF(0, kHeadHeight, inner, 0));
        AddLine(band, QRectF(0, 0, 0, frame));
        AddLine(band, QRectF(inner, 0, 0, frame));
        AddLine(band, QRectF(0, frame, inner, 0));
    }

    ReportObject logo;
    logo.Kind = ReportObjectKind::Picture;
    logo.Name = logoName;
    // The bounds are the same numbers in both cases; only what they are measured from changes, the
    // page or the band.
    logo.Band = logoOnPage ? -1 : band.Index;
    logo.Bounds = QRectF(kLogoLeft, kLogoTop, kLogoWidth, kLogoHeight);
    logo.Picture = head_.Logo;
    logo.Stretched = false;
    report_.AddObject(page, std::move(logo));

    const bool german = head_.Language == 1;
    const TitleLabels* labels = german ? kGermanLabels : kEnglishLabels;
    // Must keep the order of the label tables, row by row and left before right, because labels
    // and values are paired by index alone.
    const QString values[4][2] = {
        {head_.ProjectNumber, head_.Date},
        {head_.Office, QString::number(head_.Quantity)},
        {head_.Editor, head_.BuildingProject},
        {head_.Note, head_.PositionName},
    };
    ReportFont font;
    font.PointSize = fontSize;
    QStringList leftLabels;
    QStringList rightLabels;
    for (int row = 0; row < 4; ++row) {
        leftLabels << QString::fromUtf8(labels[row].left);
        rightLabels << QString::fromUtf8(labels[row].right);
    }
    const double least = german ? 70 : 80;
    // The label column is fixed and the value column follows from the widest label: in German the
    // left values stand at 13 + 70 = 83 unless a label pushes them further right.
    const double columns[4] = {
        kTitleLeftColumn, kTitleLeftColumn + TitleValueOffset(Metrics(), font, leftLabels, least), kTitleRightColumn,
        kTitleRightColumn + TitleValueOffset(Metrics(), font, rightLabels, least)};
    for (int row = 0; row < 4; ++row) {
        const QString texts[4] = {QString::fromUtf8(labels[row].left), values[row][0],
                                  QString::fromUtf8(labels[row].right), values[row][1]};
        for (int column = 0; column < 4; ++column) {
            const QRectF bounds(columns[column], kTitleRowTop[row], inner - columns[column], kHeadMemoHeight);
            AddMemo(band, bounds, texts[column], font).WordWrap = false;
        }
    }
    const QString counter = (german ? QStringLiteral("Seite ") : QStringLiteral("Page  ")) +
                            QLatin1String(kPageNumberVariable) + QStringLiteral(" / ") +
                            QLatin1String(kPageCountVariable);
    // At top 76 the counter stands just below the rule that closes the 72 high head, though it
    // belongs to the head's band.
    ReportObject& counterMemo =
        AddMemo(band, QRectF(kCounterLeft, kCounterTop, inner - kCounterLeft, kHeadMemoHeight), counter, font);
    counterMemo.WordWrap = false;
    counterMemo.PageVariables = true;
    return band;
}

void ReportToolkit::AddPageFooter()
{
    if (CurrentPage == nullptr)
        return;
    ReportPage& page = *CurrentPage;
    const double inner = InnerWidth(page);
    // The footer stands at the bottom of the printable area.
    const double top = page.Printable().height() - kFooterHeight;
    PageFooterBand = BandRef{
        &page, report_.AddBand(page, ReportBandKind::PageFooter, QRectF(0, top, page.Size().width(), kFooterHeight))};
    AddLine(PageFooterBand, QRectF(0, 0, inner, 0));
    ReportFont font;
    font.PointSize = BaseFontSize;
    // The contact line stays on one line inside the frame: a wording longer
    // than the frame is written smaller, never over the right frame line.
    const TextMeasure& measure = Metrics();
    ReportFont line = font;
    // The memo is inner less its left edge wide; the gap is taken off on both sides to leave the
    // width the text itself may use.
    const double room = inner - kFooterLineLeft - 2 * kMemoGapX;
    // The next size is tested before it is taken, so the size never steps below 5. From 8 there
    // are at most six steps; a line still too wide at 5 stays at 5.
    while (line.PointSize - kFooterSizeStep >= kSmallestFooterSize && measure.Width(line, head_.FooterLine) > room)
        line.PointSize -= kFooterSizeStep;
    AddMemo(PageFooterBand, QRectF(kFooterLineLeft, 7, inner - kFooterLineLeft, kFooterHeight - 7), head_.FooterLine,
            line)
        .WordWrap = false;
    // The negative left edge puts the box in the margin. It starts 53 above the footer band and is
    // 77 high, so it ends at 24, within the band's 25.
    ReportObject& version =
        AddMemo(PageFooterBand, QRectF(-26, -53, 14, 77), QStringLiteral("Version ") + head_.VersionText, font);
    version.Rotation = 90;
    version.WordWrap = false;
}

bool ReportToolkit::CheckPageBreak(int keepWithNext)
{
    // With the cursor at 880, a distance of 18 gives 898 and stays, while 20 gives 900 and breaks.
    // A negative distance counts as none. After a break CursorY has been reset, so callers must
    // read it again.
    if (!breakNext_ && CursorY + std::max(0, keepWithNext) < kPageBreakY)
        return false;
    breakNext_ = false;
    NewReportPage();
    return true;
}

// Tries up to three layouts: as it falls, from a new page, and as it falls again when even a whole
// page is too short. `write` can therefore run three times, and anything it adds up outside the
// toolkit would be counted repeatedly.
void ReportToolkit::KeepTogether(const std::function<void()>& write)
{
    if (keeping_) {
        write();
        return;
    }
    // Clears the flag on every way out, including the early returns and an exception from `write`.
    struct Keeping {
        bool& flag;
        explicit Keeping(bool& f) : flag(f) { flag = true; }
        ~Keeping() { flag = false; }
    } keeping(keeping_);

    // Everything the block's writing may change, to go back to.
    struct Place {
        int CursorY, BaseFontSize, ExtraPageCount, LogoCount, ClosingPage;
        ReportPage* CurrentPage;
        QString CurrentPageName;
        BandRef CellBand, PageHeaderBand, PageFooterBand;
    };
    const auto here = [this] {
        // Filled by position: the five leading numbers share a type, so a swapped pair would
        // compile unnoticed.
        return Place{CursorY,     BaseFontSize,    ExtraPageCount, LogoCount,      ClosingPage,
                     CurrentPage, CurrentPageName, CellBand,       PageHeaderBand, PageFooterBand};
    };
    const auto back = [this](const Place& p) {
        CursorY = p.CursorY;
        BaseFontSize = p.BaseFontSize;
        ExtraPageCount = p.ExtraPageCount;
        LogoCount = p.LogoCount;
        ClosingPage = p.ClosingPage;
        CurrentPage = p.CurrentPage;
        CurrentPageName = p.CurrentPageName;
        CellBand = p.CellBand;
        PageHeaderBand = p.PageHeaderBand;
        PageFooterBand = p.PageFooterBand;
    };
    const Place start = here();
    const ReportMark mark = report_.Mark();
    const int pages = report_.PageCount();

    write();
    // The page count tells whether the block was split. With 4 pages before, 4 after means it
    // fitted; on the second run 5 is the one new page asked for, and 6 means it overran that too.
    if (report_.PageCount() == pages)
        return;

    // Split: from the top of a new page, as a page break before the
    // block's first line would have put it.
    report_.RollBack(mark);
    back(start);
    breakNext_ = true;
    write();
    // Normally cleared by the first CheckPageBreak in the block; cleared here as well so that a
    // block without such a test does not force a break on whatever follows.
    breakNext_ = false;
    if (report_.PageCount() <= pages + 1)
        return;

    // Taller than a page: it is split wherever it starts, so it starts
    // where it stood.
    report_.RollBack(mark);
    back(start);
    write();
}

BandRef ReportToolkit::AddCellBand(ReportPage& page)
{
    // Sized by the head of the page the builder started on; a build that
    // has none yet takes this page's own head.
    BandRef header = PageHeaderBand;
    if (!header.Valid()) {
        for (int i = 0; i < int(page.Bands.size()); ++i)
            if (page.Bands[std::size_t(i)].Kind == ReportBandKind::PageHeader)
                header = BandRef{&page, i};
    }
    const QRectF head = header.Valid() ? header.Bounds() : QRectF(0, 0, page.Size().width(), kHeadHeight);
    const double width = head.width() - (0.5 * ReportUnits::kPerCm + ReportUnits::kPageSideMargins) - 10;
    // The band starts 2 below the head, at 74 for the standard one. Its height of 20 does not
    // bound the rows, whose cursor runs on to kPageBreakY.
    return BandRef{&page, report_.AddBand(page, ReportBandKind::ColumnHeader, QRectF(0, head.height() + 2, width, 20))};
}

void ReportToolkit::NewReportPage()
{
    BaseFontSize = 8;
    CursorY = 10 + BaseFontSize;
    ++ExtraPageCount;
    ++LogoCount;
    CurrentPageName = QStringLiteral("Page%1").arg(ExtraPageCount);
    ReportPage& page = report_.AddPage(CurrentPageName);
    page.MarginsMm = QMarginsF(15, 10, 10, 10);
    page.Frame = true;
    // Set before the footer is added, because AddPageFooter does nothing without a current page.
    CurrentPage = &page;
    const BandRef head = AddPageHead(page, BaseFontSize, true, QStringLiteral("Picture%1").arg(LogoCount));
    // Only the first head is kept, so the cell bands of later pages take their width from the same
    // one.
    if (!PageHeaderBand.Valid())
        PageHeaderBand = head;
    CellBand = AddCellBand(page);
    BaseFontSize = 8;
    AddPageFooter();
    // Head and footer are written at 8, the rows after them at 9; a caller using another size must
    // set it again after each new page.
    BaseFontSize = 9;
}
