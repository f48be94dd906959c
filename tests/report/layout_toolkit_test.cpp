#include "report/engine/page_dump.h"
#include "report/engine/report_units.h"
#include "report/engine/text_measure.h"
#include "report/layout_toolkit.h"
#include "support/fixed_text_measure.h"
#include "texts/maker_contact.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

PageHeadTexts Head(int language, bool graphics)
{
    PageHeadTexts head;
    head.Language = language;
    head.Graphics = graphics;
    head.ProjectNumber = QStringLiteral("P-17");
    head.Office = QStringLiteral("Büro Süd");
    head.Editor = QStringLiteral("J. Ørsted");
    head.Note = QStringLiteral("[Page#]");
    head.BuildingProject = QStringLiteral("Halle 3");
    head.PositionName = QStringLiteral("W1");
    head.Quantity = 4;
    head.Date = QStringLiteral("01.02.2024");
    head.VersionText = QStringLiteral("3.31.06");
    head.FooterLine = QStringLiteral("Kontakt");
    head.Logo = std::make_shared<RasterPicture>(QImage(160, 22, QImage::Format_RGB32), QStringLiteral("logo"));
    return head;
}

const ReportObject* FindText(const ReportPage& page, const QString& text)
{
    for (const ReportObject& o : page.Objects)
        if (o.Kind == ReportObjectKind::Memo && o.Text == text)
            return &o;
    return nullptr;
}

int CountKind(const ReportPage& page, ReportObjectKind kind)
{
    int n = 0;
    for (const ReportObject& o : page.Objects)
        n += o.Kind == kind;
    return n;
}

// A design report started as the verification pages start: "Page2" with
// its head, cell band and footer.
struct Build {
    ReportDocument report{{QStringLiteral("Page1"), QStringLiteral("Page2")}};
    ReportToolkit toolkit;
    explicit Build(int language = 1, bool graphics = true, const TextMeasure* measure = nullptr)
        : toolkit(report, Head(language, graphics))
    {
        toolkit.Measure = measure;
        Start();
    }
    void Start()
    {
        toolkit.BeginDesignReport();
        ReportPage& page = *report.FindPage(QStringLiteral("Page2"));
        toolkit.CurrentPage = &page;
        toolkit.CurrentPageName = page.Name;
        toolkit.PageHeaderBand = toolkit.AddPageHead(page, 8, false);
        toolkit.CellBand = toolkit.AddCellBand(page);
        toolkit.AddPageFooter();
        toolkit.BaseFontSize = 9;
    }
};

}  // namespace

TEST(LayoutToolkit, PadNumberLinesUpColumns)
{
    const struct {
        float value;
        int blanks;
    } cases[] = {{0.0f, 4},  {9.99f, 4},  {10.0f, 2},  {99.9f, 2},   {100.0f, 1}, {-0.5f, 2},
                 {-9.9f, 2}, {-10.0f, 1}, {-99.9f, 1}, {-100.0f, 0}, {-250.0f, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(PadNumber(c.value), QString(c.blanks, QLatin1Char(' '))) << c.value;
}

TEST(LayoutToolkit, PageHeadWithAndWithoutFrameLines)
{
    for (const bool graphics : {true, false}) {
        Build b(1, graphics);
        const ReportPage& page = *b.report.FindPage(QStringLiteral("Page2"));
        // Five frame lines on the head with report graphics, none without; the
        // footer's rule is there either way.
        int headLines = 0;
        for (const ReportObject& o : page.Objects)
            headLines += o.Kind == ReportObjectKind::Line && o.Band == b.toolkit.PageHeaderBand.Index;
        EXPECT_EQ(headLines, graphics ? 5 : 0);
        EXPECT_EQ(CountKind(page, ReportObjectKind::Line), graphics ? 6 : 1);
        // The right frame line stands at the page width less both margins.
        if (graphics) {
            const QString dump = DumpReport(b.report, FixedTextMeasure());
            EXPECT_TRUE(dump.contains(QStringLiteral("line Line4 on PageHeader1 699.21 0 0x1047"))) << qPrintable(dump);
        }
        // Logo and title block alike.
        EXPECT_EQ(CountKind(page, ReportObjectKind::Picture), 1);
        EXPECT_EQ(CountKind(page, ReportObjectKind::Memo), 17 + 2);
        const ReportObject* logo = nullptr;
        for (const ReportObject& o : page.Objects)
            if (o.Kind == ReportObjectKind::Picture)
                logo = &o;
        ASSERT_NE(logo, nullptr);
        EXPECT_EQ(logo->Bounds, QRectF(530, 8, 160, 22));
        EXPECT_FALSE(logo->Stretched);
    }
}

// The values stand 70 (English 80) right of their labels' column, further
// right where a label and a blank need more: with 4 units a character the
// longest labels ("Bearbeit.-Nr.:", 14; "Building project:", 17) fit; with
// 6 they take 14 x 6 + 6 = 90 and 17 x 6 + 6 = 108, "Bauvorhaben:" 12 x 6
// + 6 = 78 and "Office/company:" 15 x 6 + 6 = 96.
TEST(LayoutToolkit, TitleBlockColumnsFollowTheLanguage)
{
    const struct {
        int language;
        double charWidth;
        QString label;
        double value;
        QString rightLabel;
        double rightValue;
        QString counter;
    } cases[] = {{1, 4, QStringLiteral("Bearbeit.-Nr.:"), 83, QStringLiteral("Bauvorhaben: "), 432,
                  QStringLiteral("Seite [Page#] / [TOTALPAGES#]")},
                 {2, 4, QStringLiteral("Project no.:"), 93, QStringLiteral("Building project: "), 442,
                  QStringLiteral("Page  [Page#] / [TOTALPAGES#]")},
                 {1, 6, QStringLiteral("Bearbeit.-Nr.:"), 13 + 90, QStringLiteral("Bauvorhaben: "), 362 + 78,
                  QStringLiteral("Seite [Page#] / [TOTALPAGES#]")},
                 {2, 6, QStringLiteral("Project no.:"), 13 + 96, QStringLiteral("Building project: "), 362 + 108,
                  QStringLiteral("Page  [Page#] / [TOTALPAGES#]")}};
    for (const auto& c : cases) {
        FixedTextMeasure measure;
        measure.CharWidth = c.charWidth;
        Build b(c.language, true, &measure);
        const ReportPage& page = *b.report.FindPage(QStringLiteral("Page2"));
        const ReportObject* label = FindText(page, c.label);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->Bounds.topLeft(), QPointF(13, 5));
        EXPECT_EQ(FindText(page, QStringLiteral("P-17"))->Bounds.topLeft(), QPointF(c.value, 5));
        EXPECT_EQ(FindText(page, c.rightLabel)->Bounds.topLeft(), QPointF(362, 37));
        EXPECT_EQ(FindText(page, QStringLiteral("Halle 3"))->Bounds.topLeft(), QPointF(c.rightValue, 37));
        EXPECT_EQ(FindText(page, QStringLiteral("4"))->Bounds.topLeft(), QPointF(c.rightValue, 21));
        const ReportObject* counter = FindText(page, c.counter);
        ASSERT_NE(counter, nullptr);
        EXPECT_EQ(counter->Bounds.topLeft(), QPointF(637, 76));
        EXPECT_TRUE(counter->PageVariables);
        // The project's note is data: never a page variable.
        EXPECT_FALSE(FindText(page, QStringLiteral("[Page#]"))->PageVariables);
    }
}

// With this machine's fonts, at the sizes the reports write their heads
// in, a blank stands between each title label and its value.
TEST(LayoutToolkit, TitleLabelAndValueApartWithTheMachineFonts)
{
    const FontMetricsMeasure machine;
    for (int language : {1, 2}) {
        for (int size : {8, 9, 10}) {
            ReportDocument report{{QStringLiteral("Page1")}};
            ReportToolkit toolkit(report, Head(language, true));
            ReportPage& page = report.Page(0);
            toolkit.AddPageHead(page, size, false);
            ReportFont font;
            font.PointSize = size;
            const double blank = machine.Width(font, QStringLiteral(" "));
            int pairs = 0;
            for (const ReportObject& label : page.Objects) {
                if (label.Kind != ReportObjectKind::Memo || !label.Text.trimmed().endsWith(QLatin1Char(':')))
                    continue;
                // The value: the next memo to the right on the label's row.
                const ReportObject* value = nullptr;
                for (const ReportObject& o : page.Objects)
                    if (o.Kind == ReportObjectKind::Memo && o.Bounds.top() == label.Bounds.top() &&
                        o.Bounds.left() > label.Bounds.left() && (!value || o.Bounds.left() < value->Bounds.left()))
                        value = &o;
                ASSERT_NE(value, nullptr) << label.Text.toStdString();
                EXPECT_GE(value->Bounds.left() - label.Bounds.left(), machine.Width(font, label.Text.trimmed()) + blank)
                    << label.Text.toStdString() << " at " << size << " pt";
                ++pairs;
            }
            EXPECT_EQ(pairs, 8);
        }
    }
}

TEST(LayoutToolkit, FooterAtTheBottomWithTheVersionInTheMargin)
{
    Build b;
    const ReportPage& page = *b.report.FindPage(QStringLiteral("Page2"));
    const QRectF band = b.toolkit.PageFooterBand.Bounds();
    EXPECT_NEAR(band.top(), page.Printable().height() - 25, 1e-9);
    EXPECT_EQ(band.height(), 25);
    const ReportObject* version = FindText(page, QStringLiteral("Version 3.31.06"));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->Rotation, 90);
    EXPECT_EQ(version->Bounds, QRectF(-26, -53, 14, 77));
    EXPECT_EQ(version->Font.PointSize, 8);
    ASSERT_NE(FindText(page, QStringLiteral("Kontakt")), nullptr);
}

// The shipped contact lines of both languages end inside the frame, as this
// machine measures them; a line that fits keeps the base size, a longer one
// is written just small enough to fit (metrics that grow with the size:
// 0.5 units per point and character).
TEST(LayoutToolkit, FooterContactLineEndsInsideTheFrame)
{
    const auto maker = MakerContact::Load(QStringLiteral(VRK_SOURCE_DATA_DIR "/texts/maker_contact.tsv"));
    ASSERT_TRUE(maker.has_value());
    const FontMetricsMeasure machine;
    for (const char* key : {"ReportFooterDe", "ReportFooterEn"}) {
        const QString text = maker->Value(QLatin1String(key));
        ASSERT_FALSE(text.isEmpty()) << key;
        PageHeadTexts head = Head(1, true);
        head.FooterLine = text;
        ReportDocument report{{QStringLiteral("Page1")}};
        ReportToolkit toolkit(report, head);
        toolkit.CurrentPage = report.FindPage(QStringLiteral("Page1"));
        toolkit.AddPageFooter();
        const ReportPage& page = *toolkit.CurrentPage;
        const ReportObject* line = FindText(page, text);
        ASSERT_NE(line, nullptr) << key;
        const double frameRight = page.Size().width() - ReportUnits::kPageSideMargins;
        EXPECT_LE(line->Bounds.left() + kMemoGapX + machine.Width(line->Font, text), frameRight) << key;
        EXPECT_GE(line->Font.PointSize, 5) << key;
    }

    struct SizedMeasure : TextMeasure {
        double Width(const ReportFont& font, const QString& text) const override
        {
            return 0.5 * font.PointSize * double(text.size());
        }
        double LineHeight(const ReportFont&) const override { return 12; }
        double Ascent(const ReportFont&) const override { return 9; }
    } sized;
    // Room: 699.21 - 13 - 4 = 682.21 units. 170 characters take 680 at 8
    // points; 190 take 760 at 8, 712.5 at 7.5 and 665 at 7.
    const struct {
        int chars;
        double size;
    } cases[] = {{170, 8}, {190, 7}, {400, 5}};
    for (const auto& c : cases) {
        PageHeadTexts head = Head(1, true);
        head.FooterLine = QString(c.chars, QLatin1Char('x'));
        ReportDocument report{{QStringLiteral("Page1")}};
        ReportToolkit toolkit(report, head);
        toolkit.Measure = &sized;
        toolkit.CurrentPage = report.FindPage(QStringLiteral("Page1"));
        toolkit.AddPageFooter();
        const ReportObject* line = FindText(*toolkit.CurrentPage, head.FooterLine);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->Font.PointSize, c.size) << c.chars;
        EXPECT_FALSE(line->WordWrap);
    }
}

TEST(LayoutToolkit, PageBreakAtTheBoundary)
{
    Build b;
    b.toolkit.CursorY = 898;
    EXPECT_FALSE(b.toolkit.CheckPageBreak());
    EXPECT_EQ(b.report.PageCount(), 2);
    EXPECT_EQ(b.toolkit.CursorY, 898);

    b.toolkit.CursorY = 899;
    EXPECT_TRUE(b.toolkit.CheckPageBreak());
    ASSERT_EQ(b.report.PageCount(), 3);
    const ReportPage& page = b.report.Page(2);
    EXPECT_EQ(page.Name, QStringLiteral("Page3"));
    EXPECT_EQ(b.toolkit.CurrentPage, &page);
    EXPECT_EQ(b.toolkit.CursorY, 18);
    EXPECT_EQ(b.toolkit.BaseFontSize, 9);
    // The logo on the page itself, named with the number 5.
    const ReportObject* logo = nullptr;
    for (const ReportObject& o : page.Objects)
        if (o.Kind == ReportObjectKind::Picture)
            logo = &o;
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->Name, QStringLiteral("Picture5"));
    EXPECT_EQ(logo->Band, -1);
    EXPECT_EQ(logo->Bounds, QRectF(530, 8, 160, 22));
    // The cells go on a column band under the head: top 72 + 2, width
    // 793.70 - (18.90 + 94.49) - 10.
    ASSERT_TRUE(b.toolkit.CellBand.Valid());
    EXPECT_EQ(b.toolkit.CellBand.Page, &page);
    const QRectF cells = b.toolkit.CellBand.Bounds();
    EXPECT_EQ(cells.top(), 74);
    EXPECT_NEAR(cells.width(), 670.32, 0.01);
    EXPECT_EQ(cells.height(), 20);
    // Head at 8 points, footer at 8.
    const ReportObject* label = FindText(page, QStringLiteral("Bearbeit.-Nr.:"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Font.PointSize, 8);
    EXPECT_EQ(FindText(page, QStringLiteral("Kontakt"))->Font.PointSize, 8);
    EXPECT_EQ(CountKind(page, ReportObjectKind::Line), 6);

    b.toolkit.CursorY = 950;
    EXPECT_TRUE(b.toolkit.CheckPageBreak());
    EXPECT_EQ(b.report.Page(3).Name, QStringLiteral("Page4"));
    EXPECT_TRUE(b.report.FindPage(QStringLiteral("Page4")) != nullptr);
    EXPECT_TRUE(DumpReport(b.report, FixedTextMeasure()).contains(QStringLiteral("picture Picture6 on Page4")));
}

TEST(LayoutToolkit, CellWritersKeepTheCellAndFrameInBlack)
{
    Build b;
    ReportCell cell;
    cell.Band = b.toolkit.CellBand;
    cell.Left = 20;
    cell.Top = 40;
    cell.Width = 300;
    cell.Height = 18;
    cell.FontSize = 9;
    cell.FontColour = Qt::red;
    cell.Text = QStringLiteral("σ");
    cell.FontName = QStringLiteral("Symbol");
    const ReportObject regular = b.toolkit.WriteCell(cell);
    const ReportObject bold = b.toolkit.WriteBoldCell(cell);
    const ReportObject framed = b.toolkit.WriteFramedCell(cell);
    EXPECT_EQ(regular.Bounds, QRectF(20, 40, 300, 18));
    EXPECT_EQ(regular.Band, b.toolkit.CellBand.Index);
    EXPECT_EQ(regular.Font.Family, QStringLiteral("Symbol"));
    EXPECT_EQ(regular.Font.Colour, QColor(Qt::red));
    EXPECT_FALSE(regular.Font.Bold);
    EXPECT_TRUE(bold.Font.Bold);
    EXPECT_EQ(framed.Font.Colour, QColor(Qt::black));
    EXPECT_TRUE(framed.Framed);
    EXPECT_FALSE(regular.Framed);
    EXPECT_EQ(cell.FontColour, QColor(Qt::red));
    EXPECT_NE(regular.Name, bold.Name);
}

TEST(LayoutToolkit, ResetLeavesNoStalePages)
{
    Build b;
    for (int i = 0; i < 12; ++i) {
        b.toolkit.CursorY = 900;
        b.toolkit.CheckPageBreak();
    }
    ASSERT_EQ(b.report.PageCount(), 14);
    const QString first = DumpReport(b.report, FixedTextMeasure());
    // Every page added in code goes, also beyond "Page10".
    b.toolkit.ResetReportPages();
    EXPECT_EQ(b.report.PageCount(), 2);
    EXPECT_EQ(b.toolkit.CurrentPage, nullptr);
    EXPECT_FALSE(b.toolkit.CellBand.Valid());
    EXPECT_TRUE(b.report.Page(1).Objects.empty());

    // Built again in the same report: the same pages, names and places.
    b.Start();
    EXPECT_EQ(b.report.PageCount(), 2);
    for (int i = 0; i < 12; ++i) {
        b.toolkit.CursorY = 900;
        b.toolkit.CheckPageBreak();
    }
    EXPECT_EQ(DumpReport(b.report, FixedTextMeasure()), first);
}

// A block goes on one page: one that would run past the break begins the
// next page, just as a break before its first line would have put it (the
// same model, names included); one taller than a page starts where it
// stood. Lines are 19 units apart and test for the break before their cell.
TEST(LayoutToolkit, KeepTogetherBeginsTheNextPageWithABlockThatWouldBeSplit)
{
    const auto lines = [](ReportToolkit& t, int count) {
        for (int i = 0; i < count; ++i) {
            t.CursorY += 19;
            t.CheckPageBreak();
            ReportCell cell;
            cell.Band = t.CellBand;
            cell.Left = 13;
            cell.Top = t.CursorY;
            cell.Width = 300;
            cell.Height = 18;
            cell.Text = QStringLiteral("line %1").arg(i + 1);
            t.WriteCell(cell);
        }
    };
    const auto placeOf = [](const ReportDocument& report, const QString& text) {
        for (int p = 0; p < report.PageCount(); ++p)
            if (const ReportObject* o = FindText(report.Page(p), text))
                return std::make_pair(p, int(o->Bounds.top()));
        return std::make_pair(-1, 0);
    };
    // clang-format off
    const struct {
        int start, count;
        int firstPage, firstTop;  // page index and top of line 1
        int lastPage;             // page index of the last line
    } cases[] = {
        {800,  4, 1, 819, 1},  // 819 ... 876: fits
        {800,  6, 2,  18, 2},  // 819 ... 914 would cross the break at 899
        {880,  2, 2,  18, 2},  // line 1 itself begins the page, as always
        {800, 60, 1, 819, 3},  // 1140 units: split wherever it starts
    };
    // clang-format on
    for (const auto& c : cases) {
        Build b;
        b.toolkit.CursorY = c.start;
        b.toolkit.KeepTogether([&] { lines(b.toolkit, c.count); });
        EXPECT_EQ(placeOf(b.report, QStringLiteral("line 1")), std::make_pair(c.firstPage, c.firstTop)) << c.start;
        EXPECT_EQ(placeOf(b.report, QStringLiteral("line %1").arg(c.count)).first, c.lastPage) << c.count;
        EXPECT_EQ(b.report.PageCount(), c.lastPage + 1) << c.count;
    }

    // Moved, the block stands as if the break had come before its first line.
    Build kept;
    kept.toolkit.CursorY = 800;
    kept.toolkit.KeepTogether([&] { lines(kept.toolkit, 6); });
    kept.toolkit.CursorY += 19;
    kept.toolkit.CheckPageBreak();
    Build broken;
    broken.toolkit.CursorY = ReportToolkit::kPageBreakY - 19;
    lines(broken.toolkit, 6);
    broken.toolkit.CursorY += 19;
    broken.toolkit.CheckPageBreak();
    EXPECT_EQ(kept.toolkit.CursorY, broken.toolkit.CursorY);
    EXPECT_EQ(DumpReport(kept.report, FixedTextMeasure()), DumpReport(broken.report, FixedTextMeasure()));
}
