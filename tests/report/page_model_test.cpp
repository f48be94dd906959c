/*
 * Tests the report page model without a real font: pages, bands and memos are built in memory and
 * checked through their sizes, wrapped lines, text dump and rendered image. Text widths come from
 * a fixed measure, so expected line breaks can be worked out by hand. The dump serves as the
 * comparable picture of a whole document, which lets a test build twice and compare strings.
 * Degenerate boxes and pictures then go through both the painter and the dump.
 */
#include "report/engine/memo_lines.h"
#include "report/engine/page_dump.h"
#include "report/engine/page_model.h"
#include "report/engine/page_painter.h"
#include "report/engine/report_images.h"
#include "report/engine/report_units.h"
#include "support/fixed_text_measure.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// The height of 20 matters only to a memo turned upwards, so such a test must set its own.
// PageVariables is left at its default.
ReportObject Memo(const QString& text, double width, bool wrap = true)
{
    ReportObject memo;
    memo.Kind = ReportObjectKind::Memo;
    memo.Bounds = QRectF(0, 0, width, 20);
    memo.Text = text;
    memo.WordWrap = wrap;
    return memo;
}

}  // namespace

TEST(ReportPageModel, A4PageInReportUnits)
{
    ReportPage page;
    // 21.0 cm x 37.7953 and 29.7 cm x 37.7953; margins 15/10/10/10 mm.
    EXPECT_NEAR(page.Size().width(), 793.70, 0.01);
    EXPECT_NEAR(page.Size().height(), 1122.52, 0.01);
    EXPECT_NEAR(page.Printable().left(), 56.69, 0.01);
    EXPECT_NEAR(page.Printable().top(), 37.80, 0.01);
    // The left margin is 15 mm and the right 10: 210 - 25 = 185 mm is 699.21 units. The height
    // loses 10 mm twice: 277 mm is 1046.93.
    EXPECT_NEAR(page.Printable().width(), 699.21, 0.01);
    EXPECT_NEAR(page.Printable().height(), 1046.93, 0.01);
}

TEST(ReportPageModel, MemoWrapsAtBlanksAndBreaksLongWords)
{
    // 5 units a character and 2 x 2 units of gap: 10 characters a line.
    FixedTextMeasure measure;
    const ReportObject memo = Memo(QStringLiteral("aaaa bbbb cccc dddddddddddddd"), 54);
    // "aaaa bbbb" has 9 characters and a third word would make 14. The word of 14 starts its own
    // line instead of filling up the one of "cccc", then splits into 10 and 4.
    EXPECT_EQ(MemoLines(memo, memo.Text, measure), (QStringList{"aaaa bbbb", "cccc", "dddddddddd", "dddd"}));
    // A line break in the text starts a line; without wrapping only there.
    const ReportObject unwrapped = Memo(QStringLiteral("aaaa bbbb cccc\nx"), 54, false);
    EXPECT_EQ(MemoLines(unwrapped, unwrapped.Text, measure), (QStringList{"aaaa bbbb cccc", "x"}));
    // No room at all (zero or negative width): the text stays whole.
    for (const double width : {0.0, 4.0, -30.0}) {
        // A width of 4 is used up by the two gaps alone, so it counts as no room just like 0.
        const ReportObject narrow = Memo(QStringLiteral("aaaa bbbb"), width);
        EXPECT_EQ(MemoLines(narrow, narrow.Text, measure), QStringList{"aaaa bbbb"}) << width;
    }
    // Turned upwards it wraps in its height.
    ReportObject turned = Memo(QStringLiteral("aaaa bbbb"), 10);
    turned.Rotation = 90;
    // 34 units hold at most six characters, enough for one word but not for the nine of the whole
    // text. The width of 10 would not even hold one word.
    turned.Bounds.setHeight(34);
    EXPECT_EQ(MemoLines(turned, turned.Text, measure), (QStringList{"aaaa", "bbbb"}));
}

TEST(ReportPageModel, PageVariablesOnlyInMemosBuiltForThem)
{
    ReportDocument report({QStringLiteral("Page1"), QStringLiteral("Page2"), QStringLiteral("Page3")});
    // Index 1 is Page2. Hidden, it is neither counted nor numbered, so Page3 prints as page 2 of
    // 2.
    report.Page(1).Visible = false;
    ReportObject counter = Memo(QStringLiteral("Seite [Page#] / [TOTALPAGES#]"), 200);
    counter.PageVariables = true;
    report.AddObject(report.Page(2), counter);
    // A position named like a variable is printed as it is.
    report.AddObject(report.Page(2), Memo(QStringLiteral("Position [Page#] [TOTALPAGES#]"), 200));
    const QString dump = DumpReport(report, FixedTextMeasure());
    EXPECT_TRUE(dump.contains(QStringLiteral("\"Seite 2 / 2\""))) << qPrintable(dump);
    EXPECT_TRUE(dump.contains(QStringLiteral("\"Position [Page#] [TOTALPAGES#]\""))) << qPrintable(dump);
    EXPECT_TRUE(dump.startsWith(QStringLiteral("report \"\" pages 2\npage 1 Page1")));
    EXPECT_TRUE(dump.contains(QStringLiteral("page 2 Page3")));
    // A page number is not read again as a variable.
    ReportObject odd = counter;
    odd.Text = QStringLiteral("[Page#]TOTALPAGES#]");
    // Page 7 of 9: only "[Page#]" is replaced. The rest has no opening bracket and stays, so the 9
    // appears nowhere.
    EXPECT_EQ(PrintedMemoText(odd, 7, 9), QStringLiteral("7TOTALPAGES#]"));
}

TEST(ReportPageModel, ClearGoesBackToEmptyDesignPagesAndTheSameNames)
{
    ReportDocument report({QStringLiteral("Page1"), QStringLiteral("Page2")});
    auto build = [&] {
        // Clearing first makes each run start from the same state, whatever the run before it
        // left. Page3 goes with it, so the reference to the added page has to be taken anew each
        // time.
        report.Clear();
        report.Page(1).Visible = false;
        ReportPage& added = report.AddPage(QStringLiteral("Page3"));
        report.AddBand(added, ReportBandKind::PageHeader, QRectF(0, 0, 700, 72));
        report.AddObject(report.Page(0), Memo(QStringLiteral("eins"), 100));
        report.AddObject(added, Memo(QStringLiteral("zwei"), 100));
        return DumpReport(report, FixedTextMeasure());
    };
    const QString first = build();
    EXPECT_EQ(build(), first);
    // Memos are numbered across pages: the second one added is Memo2 although it is the first on
    // its page. Numbers running on after Clear would make the second dump differ.
    EXPECT_TRUE(first.contains(QStringLiteral("memo Memo2 on Page3")));
    report.Clear();
    // Asserted rather than expected, because the checks below index both pages.
    ASSERT_EQ(report.PageCount(), 2);
    EXPECT_TRUE(report.Page(0).Objects.empty());
    EXPECT_TRUE(report.Page(1).Visible);
    EXPECT_EQ(report.FindPage(QStringLiteral("Page3")), nullptr);
}

TEST(ReportPageModel, ObjectsWithoutExtentDrawWithoutFault)
{
    ReportDocument report;
    ReportPage& page = report.Page(0);
    // No extent at all, negative extents, a line-like box without width, and a width that is not a
    // number.
    const QRectF boxes[] = {QRectF(10, 10, 0, 0), QRectF(10, 10, -20, -5), QRectF(10, 10, 0, 40),
                            QRectF(10, 10, std::nan(""), 5)};
    auto picture = std::make_shared<VectorPicture>(
        QSizeF(0, 0), [](QPainter& p) { p.drawLine(0, 0, 1, 1); }, QStringLiteral("empty"));
    auto raster = std::make_shared<RasterPicture>(QImage(), QStringLiteral("none"));
    for (const QRectF& box : boxes) {
        for (const auto kind : {ReportObjectKind::Memo, ReportObjectKind::Rectangle, ReportObjectKind::Ellipse,
                                ReportObjectKind::Line, ReportObjectKind::Polyline, ReportObjectKind::Picture}) {
            ReportObject object;
            object.Kind = kind;
            object.Bounds = box;
            object.Text = QStringLiteral("Ø");
            // The points repeat the box's extent, so negative and NaN values reach the polyline's
            // own coordinates too.
            object.Points = {{0, 0}, {box.width(), box.height()}};
            object.Picture = picture;
            object.Stretched = true;
            report.AddObject(page, object);
            // Each kind is added twice per box: stretched with a vector picture of size 0 x 0,
            // where a scale taken from its size would divide by zero, then unstretched with a null
            // image.
            object.Picture = raster;
            object.Stretched = false;
            report.AddObject(page, object);
        }
    }
    FixedTextMeasure measure;
    for (const double dpi : {96.0, 0.0, -5.0}) {
        // At 96 dpi a unit is one pixel (96 / 2.54 = 37.7953 per cm), so 793.70 x 1122.52 becomes
        // 794 x 1123.
        const QImage image = RenderReportPage(report, 0, dpi, measure);
        // A resolution that is not positive draws at 96 dpi.
        EXPECT_EQ(image.size(), QSize(794, 1123)) << dpi;
    }
    // A page index past the end gives a null image.
    EXPECT_TRUE(RenderReportPage(report, 1, 96, measure).isNull());
    // An infinite value in the dump would betray a division by a zero extent.
    EXPECT_FALSE(DumpReport(report, measure).contains(QStringLiteral("inf")));
}
