/*
 * Prints the averaged U-values as a table: heading, column header, one row per position, then the
 * sums and the mean. The figures come ready from the design state; only the total of the shares is
 * added up here. Write sets the column widths first and then moves kit.CursorY down the page, the
 * vertical position that the steps share. When a row or the sums do not fit, NewPage puts a new
 * page and band in place, and the cells written afterwards land there.
 */
#include "report/u_value/averaged_u_table.h"

#include "base/number_format.h"
#include "model/design_state.h"
#include "report/engine/report_units.h"
#include "report/engine/text_measure.h"
#include "report/u_value/u_value_cells.h"
#include "report/u_value/u_value_title_block.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using namespace UValueSigns;

constexpr int B = 10;
// A row starting here goes on the next page.
constexpr int kRowBreakY = 890;
// From the last row's top to the bottom of the sums' lowest cell: the
// closing rule 34 below it, the sums 16 further, their formula 100 deep.
constexpr int kSumsReach = 34 + 16 + 100;
// The rows of a continuation page start below its column header.
constexpr int kContinuationStartY = 84;
// Used as the first row's own top, without a further step: the first continuation page starts its
// rows at 84 + 16 = 100, later ones at 116.
constexpr int kLaterContinuationRowY = 116;

// Good for one Write: both counters start at 1 for the page that already exists, so the first
// NewPage makes "Page2" and "Picture2". n_ stays fixed for the whole table, while w_ is taken anew
// from each new band.
class AveragedTable {
public:
    explicit AveragedTable(UValueCells& cells) : c_(cells), rows_(cells.State.Results.UTable) {}

    void Write();

private:
    int NameWidth() const;
    // Needs n_ and the band to be set. The eight value columns share what the name column leaves:
    // with a band 700 wide and n_ = 60 that is 632, an eighth is 79, and less 4 gives 75.
    int ValueWidth() const { return int(std::trunc((c_.Band.Bounds().width() + 8 - n_ - 16) * 0.125 - 4)); }
    void Rules(int top) { c_.Line(8, top, c_.Band.Bounds().width() + 8, 0); }
    void HeaderRow(int top, bool continuation);
    void Row(const UValueTableRow& row, int top);
    void Sums(bool continuation);
    void NewPage();
    bool SumsFit() const { return c_.Kit.CursorY + kSumsReach <= FooterTopInBand(c_.Band); }

    UValueCells& c_;
    const std::vector<UValueTableRow>& rows_;
    int n_ = 60;
    int w_ = 0;
    int pageCount_ = 1;
    int logoCount_ = 1;
};

// Measures at the point size the rows are printed in. A name needing 73.4 gets 74, one needing 260
// is held at 200, and a table without rows keeps 60.
int AveragedTable::NameWidth() const
{
    // The widest position name, at least 60; a long name may not squeeze
    // the value columns below legibility.
    const FontMetricsMeasure machine;
    const TextMeasure& measure = c_.Kit.Measure != nullptr ? *c_.Kit.Measure : machine;
    ReportFont font;
    font.PointSize = B;
    double widest = 60;
    for (const UValueTableRow& row : rows_)
        widest = std::max(widest, std::ceil(measure.Width(font, row.PositionName) + 2 * kMemoGapX));
    return int(std::min(widest, 200.0));
}

void AveragedTable::HeaderRow(int y, bool continuation)
{
    const int n = n_;
    const int w = w_;
    const int h = 4 * B;
    // A formula sign is put together from separate cells: the letter at y, its index 6 lower and 2
    // points smaller, the delta 4 higher and 2 points larger. Within a column they are placed
    // relative to x, so a column is moved by changing x.
    auto head = [&](int left, int width, const QString& text) { c_.Sized(left, y, width, h, text, B); };
    auto index = [&](int left, const QString& text) { c_.Sized(left, y + 6, w, h, text, B - 2); };
    auto delta = [&](int left) { c_.Sized(left, y - 4, w, h, Delta, B + 2); };
    head(8, n, c_.Tr("Pos.-Nr.", "Pos."));
    head(8 + n, w, c_.Tr(" Pos.-\nAnzahl", " Qty."));
    int x = 8 + n + w;
    head(x, w, QStringLiteral(" U"));
    index(x + 10, QStringLiteral(" 0"));
    x = 8 + n + 2 * w;
    delta(x + 6);
    head(x + 18, w, QStringLiteral("U"));
    index(x + 26, c_.Tr("Ank", "Anc"));
    x = 8 + n + 3 * w;
    delta(x + 18);
    head(x + 30, w, QStringLiteral("U"));
    index(x + 40, c_.Tr("Fugen", "Joint"));
    x = 8 + n + 4 * w;
    head(x + 30, w, QStringLiteral(" U"));
    index(x + 44, QStringLiteral("SW"));
    x = 8 + n + 5 * w;
    head(x + 36, w, QStringLiteral("A"));
    index(x + 46, c_.German ? QStringLiteral("SW * \nAnzahl")
                            : (continuation ? QStringLiteral("SW * \nQty.") : QStringLiteral("SW * Qty.")));
    x = 8 + n + 6 * w;
    head(x + 36, w + 4, QStringLiteral("U      * A"));
    c_.Sized(x + 46, y + 6, w + 4, h, QStringLiteral("SW       SW"), B - 2);
    x = 8 + n + 7 * w + 4;
    head(x + 60, w + 4, c_.Tr(" Anteil \nFläche", "Percent.\narea"));
}

// Values of the last three columns that are 10 or less stand two blanks in.
QString Padded(const QString& text, float value)
{
    // A NaN compares false here, so its placeholder gets no blanks; exactly 10 does get them.
    return value <= 10 ? QStringLiteral("  ") + text : text;
}

void AveragedTable::Row(const UValueTableRow& row, int y)
{
    const int n = n_;
    const int w = w_;
    const auto& v = row.Columns;
    auto cell = [&](int left, int width, const QString& text) { c_.Sized(left, y, width, 2 * B, text, B); };
    cell(8, n, row.PositionName);
    cell(8 + n + 10, w + 8, FormatGeneral(double(v[0])));
    cell(8 + n + w + 2, w + 8, UValueNumber(v[1], 6, 3));
    cell(8 + n + 2 * w + 16, w + 8, UValueNumber(v[2], 6, 3));
    cell(8 + n + 3 * w + 24, w + 8, UValueNumber(v[3], 6, 3));
    cell(8 + n + 4 * w + 32, w + 8, UValueNumber(v[4], 6, 3));
    // v[5] has no column of its own: the printed values go from v[4] straight to v[6].
    cell(8 + n + 5 * w + 40, w + 8, Padded(UValueNumber(v[6], 6, 1), v[6]));
    cell(8 + n + 6 * w + 48, w + 8, Padded(UValueNumber(v[7], 6, 2), v[7]));
    // A share among the three largest (ties included) stands out.
    const auto& largest = c_.State.Results.UTableLargestShares;
    // The match is exact, so the stored largest shares must be the same unrounded floats as in the
    // rows. NaN equals nothing, which keeps a row without a share from being highlighted.
    const bool top = std::find(largest.begin(), largest.end(), row.Share) != largest.end();
    c_.Sized(8 + n + 7 * w + 60, y, w + 8, 2 * B,
             Padded(UValueNumber(row.Share, 6, 2), row.Share) + QStringLiteral("%"), B, top,
             top ? QColor(Qt::blue) : QColor(Qt::black));
}

void AveragedTable::Sums(bool continuation)
{
    int& cursor = c_.Kit.CursorY;
    cursor += 16;
    const int y = cursor;
    const int n = n_;
    const int w = w_;
    const auto& sums = c_.State.Results.AveragedUValue;
    auto value = [&](int left, const QString& text) { c_.Sized(left, y, w + 8, 2 * B, text, B, true); };
    c_.Sized(8 + n + 4 * w + 10, y, w + 8, 4 * B, c_.Tr("Summe", "Sum"), B, true);
    value(8 + n + 5 * w + 33, UValueNumber(sums[0], 6, 1));
    value(8 + n + 6 * w + 41, UValueNumber(sums[1], 6, 2));
    // The column's own sum over the shares printed: 100 % of a loss that
    // was computed, and no value where no row has a share.
    double shares = 0;
    // One NaN would turn the whole sum into NaN, so such rows are left out: 60, NaN and 40 give
    // 100 with two rows counted.
    int counted = 0;
    for (const UValueTableRow& row : rows_)
        if (std::isfinite(row.Share)) {
            shares += double(row.Share);
            ++counted;
        }
    value(8 + n + 7 * w + 49,
          UValueNumber(counted > 0 ? shares : std::numeric_limits<double>::quiet_NaN(), 6, 2) + QStringLiteral("%"));
    auto formula = [&](int left, int top, const QString& text, int size, bool bold = false) {
        c_.Sized(left, top, 120, 4 * B, text, size, bold);
    };
    formula(128, y + 32, Sigma, B + 2);
    formula(140, y + 34, QStringLiteral("U      * A"), B);
    formula(154, y + 40, QStringLiteral("SW       SW"), B - 2);
    formula(264, y + 34, UValueNumber(sums[1], 6, 2), B, true);
    formula(128, y + 50, Sigma, B + 2);
    formula(140, y + 54, QStringLiteral("A"), B);
    // The lowest cell of the block: its top at y + 60 and its height of 40 end at y + 100, the
    // last term of kSumsReach. Moving it down means raising that constant too.
    formula(152, y + 60, c_.Tr("SW * Anzahl", "SW * Qty."), B - 2);
    formula(264, y + 54, UValueNumber(sums[0], 6, 1), B, true);

    cursor = y + 52;
    const int z = cursor;
    c_.Line(124, z + 2, 100, 0);
    formula(236, z - 8, QStringLiteral("="), B + 2, true);
    c_.Line(260, z + 2, 50, 0);
    formula(54, z - 8, QStringLiteral("U'            ="), B);
    formula(64, z - 2, c_.Tr("SW, Geb.", "SW, Bldg."), B - 2);
    // The mean is read from the results, not divided here. A total area of zero or NaN fails the
    // test and prints the placeholder.
    const QString mean = sums[0] > 0 ? UValueNumber(c_.State.Results.UValueSummary[3], 6, 3) : NoValue;
    c_.Sized(323, z - 8, 200, 4 * B,
             (continuation ? QStringLiteral("= ") : QStringLiteral("=  ")) + mean + QStringLiteral(" W/m") + Squared +
                 QStringLiteral("K"),
             B + 2, true);
}

void AveragedTable::NewPage()
{
    ReportToolkit& kit = c_.Kit;
    ++pageCount_;
    ++logoCount_;
    kit.BaseFontSize = 8;
    ReportPage& page = kit.Report().AddPage(QStringLiteral("Page%1").arg(pageCount_));
    // The margins, frame and logo of the first page: the head's frame lines
    // are measured for them, and with a narrower left margin they would stand
    // beside the page frame.
    page.MarginsMm = QMarginsF(15, 10, 10, 10);
    page.Frame = true;
    // The new page becomes the current one before the footer is added, because AddPageFooter is
    // given no page.
    kit.CurrentPage = &page;
    kit.CurrentPageName = page.Name;
    AddUValueTitleBlock(kit, page, QString());
    AddUValueLogo(kit, page, QStringLiteral("Picture%1").arg(logoCount_), ReportToolkit::kLogoLeft,
                  ReportToolkit::kLogoTop);
    kit.AddPageFooter();
    // The widths, rules and header below all go by c_.Band, so it has to be replaced before any of
    // them is used.
    c_.Band = kit.AddCellBand(page);
    kit.BaseFontSize = B;
    w_ = ValueWidth();
    Rules(26 + 2 * B);
    Rules(28 + 2 * B);
    HeaderRow(58, true);
    Rules(92);
    Rules(94);
}

void AveragedTable::Write()
{
    ReportToolkit& kit = c_.Kit;
    int& y = kit.CursorY;
    n_ = NameWidth();
    w_ = ValueWidth();
    c_.Sized(8, y, c_.PageWidth(), 2 * B,
             c_.Tr("Berechnung des mittleren Wärmedurchgangskoeffizienten (Additionsverfahren)",
                   "Calculation of averaged thermal transmission (Addition Method)"),
             B + 2, true);
    y += B + 32;
    Rules(y + 4);
    Rules(y + 6);
    y += 16;
    HeaderRow(y, false);
    y += 34;
    Rules(y);
    Rules(y + 2);

    std::size_t next = 0;
    // On a break, next still points at the row that was not written, and the continuation loop
    // starts with it. A row at 874 is printed; the following one would stand at 890 and moves on.
    for (; next < rows_.size(); ++next) {
        y += 16;
        if (y >= kRowBreakY)
            break;
        Row(rows_[next], y);
    }
    // The first page's footer has to be written now, in size 8, before NewPage makes another page
    // current.
    kit.BaseFontSize = 8;
    kit.AddPageFooter();
    bool continued = false;
    if (next < rows_.size()) {
        NewPage();
        continued = true;
        y = kContinuationStartY;
        for (; next < rows_.size(); ++next) {
            y += 16;
            if (y >= kRowBreakY) {
                NewPage();
                y = kLaterContinuationRowY;
            }
            Row(rows_[next], y);
        }
    }
    // The sums never reach into the footer: when they do not fit below the
    // last row they open a page of their own.
    if (!SumsFit()) {
        NewPage();
        continued = true;
        y = kContinuationStartY;
    }
    // This step and the 16 that Sums adds first are the other two terms of kSumsReach; change them
    // together.
    y += 34;
    Rules(y);
    Sums(continued);
}

}  // namespace

void AddAveragedUValueTable(UValueCells& cells)
{
    AveragedTable(cells).Write();
}
