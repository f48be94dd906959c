#include "base/number_format.h"
#include "design/thermal_values.h"
#include "model/design_state.h"
#include "report/engine/page_dump.h"
#include "report/engine/page_model.h"
#include "report/engine/report_pdf.h"
#include "report/layout_toolkit.h"
#include "report/u_value/u_value_report.h"
#include "report/u_value/u_value_summary.h"
#include "storage/project_u_values.h"
#include "storage/wall_rows.h"
#include "support/fixed_text_measure.h"
#include "support/shipped_data.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>

namespace {

const QString kDash = QString(QChar(0x2014));

// A U-value report of a state whose figures the tests set by hand.
struct UValueReport : ::testing::Test {
    std::unique_ptr<DesignState> state = std::make_unique<DesignState>();
    ReportDocument report;
    PageHeadTexts head;
    std::unique_ptr<ReportToolkit> toolkit;
    FixedTextMeasure measure;

    void SetUp() override
    {
        SetDecimalSeparator(QLatin1Char('.'));
        head.Language = 1;
        head.ProjectNumber = QStringLiteral("P-17");
        toolkit = std::make_unique<ReportToolkit>(report, head);
        toolkit->Measure = &measure;
        state->View.LanguageFlag = 1;
        state->View.ReportColour = 1;
        PositionInput& in = state->Input;
        in.VsThickness = 8;
        in.InsulationThickness = 12;
        in.TsThickness = 16;
        in.LayerConductivity = {2.0f, 0, 0, 0.035f, 2.0f, 0, 0};
        in.SurfaceResistance = {0.13f, 0.04f};
        in.JointDesign = {1, 2};
        in.JointInsulation = {0.04f, 0, 20, 15};
        in.JointConductivity = {15, 0, 0.9f, 0, 0};
        state->Results.JointLengthArea = {12.5f, 8.25f, 20, 20};
        state->Results.JointPsi = {0.012f, 0.034f};
        OnePosition();
    }
    void TearDown() override { SetDecimalSeparator(QChar()); }

    void OnePosition()
    {
        ThermalResults& t = state->Results;
        t.UTable.assign(1, UValueTableRow{});
        t.UTable[0].PositionName = QStringLiteral("W1");
        t.AveragedUValue = {20, 14.2f};
        t.UValueSummary = {0.5f, 0.15f, 0.06f, 0.71f, 0.58f, 0.08f};
    }

    // n rows named P1..Pn; the shares of rows 2, 3 and 4 are the largest.
    void Positions(int n)
    {
        ThermalResults& t = state->Results;
        t.UTable.assign(std::size_t(n), UValueTableRow{});
        for (int i = 0; i < n; ++i) {
            UValueTableRow& row = t.UTable[std::size_t(i)];
            row.PositionName = QStringLiteral("P%1").arg(i + 1);
            row.Columns = {2, 0.4f, 0.1f, 0.05f, 0.55f, 10, 20, 11, 0};
            row.Share = (i >= 1 && i <= 3) ? 9.5f : 1.25f;
        }
        t.UTableLargestShares = {9.5f, 9.5f, 9.5f};
        t.AveragedUValue = {20.0f * n, 11.0f * n};
        t.UValueSummary[3] = 0.55f;
    }

    void Build(bool detailed = false, bool diagram = false)
    {
        // The single position set by hand is the one being edited: its page
        // prints its inputs, as the evaluation would have kept them.
        if (state->Results.UTable.size() == 1) {
            state->Results.UBuildUp = CurrentThermalBuildUp(state->Input, state->Results);
            state->Results.UJointDesign = state->Input.JointDesign;
        }
        BuildUValueReport(*toolkit, *state, UValueReportChoice{detailed, diagram});
    }

    // The memos of the cell bands of page `p`.
    std::vector<const ReportObject*> CellMemos(int p) const
    {
        std::vector<const ReportObject*> out;
        const ReportPage& page = report.Page(p);
        for (const ReportObject& o : page.Objects)
            if (o.Kind == ReportObjectKind::Memo && o.Band >= 0 &&
                page.Bands[std::size_t(o.Band)].Kind == ReportBandKind::ColumnHeader)
                out.push_back(&o);
        return out;
    }
    // The top of the first cell memo whose text is `text` on page 1; -1 when none.
    int TopOf(const QString& text, int p = 0) const
    {
        for (const ReportObject* o : CellMemos(p))
            if (o->Text == text)
                return int(o->Bounds.top());
        return -1;
    }
    QStringList TextsAt(int left, int p = 0) const
    {
        QStringList out;
        for (const ReportObject* o : CellMemos(p))
            if (int(o->Bounds.left()) == left)
                out << o->Text;
        return out;
    }
    bool HasText(const QString& text, int p = 0) const { return TopOf(text, p) >= 0; }
};

TEST_F(UValueReport, TitleBlockInBothLanguages)
{
    struct Case {
        int language;
        int valueColumn;
        const char* annex;
        const char* counter;
    };
    // With 4 units a character every label and a blank fit the usual
    // offsets, 70 (English 80) right of the label column.
    measure.CharWidth = 4;
    for (const Case& c : {Case{1, 83, "Anhang  1", "Seite 1 / 1"}, Case{2, 93, "Annex   1", "Page  1 / 1"}}) {
        head.Language = c.language;
        toolkit = std::make_unique<ReportToolkit>(report, head);
        toolkit->Measure = &measure;
        Build();
        const ReportPage& page = report.Page(0);
        std::map<QString, QPointF> at;
        for (const ReportObject& o : page.Objects)
            if (o.Kind == ReportObjectKind::Memo && o.Band == 0)
                at[PrintedMemoText(o, 1, 1)] = o.Bounds.topLeft();
        EXPECT_EQ(at[QStringLiteral("P-17")], QPointF(c.valueColumn, 5)) << c.language;
        EXPECT_EQ(at[QStringLiteral("W1")], QPointF(362 + c.valueColumn - 13, 53)) << c.language;
        EXPECT_EQ(at[QString::fromUtf8(c.annex)], QPointF(530, 76));
        EXPECT_EQ(at[QString::fromUtf8(c.counter)], QPointF(637, 76));
        // No quantity is shown: the quantity's value memo is empty.
        EXPECT_EQ(at.count(QStringLiteral("0")), 0u);
    }
}

TEST_F(UValueReport, LineTopsOfTheShortReportAndTheSummary)
{
    Build(false, true);
    const struct {
        const char* text;
        int top;
    } lines[] = {
        {"U-Wert (Wärmedurchgangskoeffizient) des Sandwich - Elements:", 30},
        {"Wärmeleitfähigkeiten (   )", 52},
        {"Beton Vorsatzschicht:", 72},
        {"Dämmschicht:", 92},
        {"Beton Tragschicht:", 112},
        {"Wärmedurchgangskoeffizienten (U)", 162},
        {"ungestörte Wand", 188},
        {"nach DIN EN ISO 10211", 240},
        {"Wärmedurchgangskoeffizient der Stahlbeton-Sandwichfassade", 342},
    };
    for (const auto& line : lines)
        EXPECT_EQ(TopOf(QString::fromUtf8(line.text)), line.top) << line.text;
    EXPECT_EQ(TopOf(QStringLiteral("= 0.035    W/mK")), 92);
    // The lambda of the sub-heading stands in the middle of its brackets'
    // blanks: 13 + 5 units for each of the 22 characters of
    // "Wärmeleitfähigkeiten (" + (15 - 5) / 2 for three blanks round one letter.
    QList<QPointF> boldLambdas;
    for (const ReportObject* o : CellMemos(0)) {
        if (o->Text == QString(QChar(0x03BB)) && o->Font.Bold)
            boldLambdas << o->Bounds.topLeft();
    }
    EXPECT_EQ(boldLambdas, QList<QPointF>{QPointF(13 + 5 * 22 + 5, 50)});
    EXPECT_TRUE(HasText(QStringLiteral("U      = 0.710  W/m²K")));  // line 3 prints the mean [3]
}

TEST_F(UValueReport, DetailedReportGivesLayerResistancesAndTheirTotal)
{
    ThermalResults& t = state->Results;
    t.InsertThermalTable[1] = {4, 10.0f, 0, 0.0123f};
    t.InsertThermalTable[5] = {30, 3.77f, 0, 0.0456f};
    Build(true);
    const struct {
        const char* text;
        int top;
    } lines[] = {
        {"Bauteilschichtung", 40},
        {"Wärmeübergangswiderstand außen", 62},
        {"Vorsatzschicht", 82},
        {"Tragschicht", 122},
        {"Wärmeübergangswiderstand innen", 142},
        {"Wärmedurchlasswiderstand des Bauteils", 165},
        {"Wärmeverlust", 205},
        {"über Einbauteile", 235},
        {" Fläche Einbauteile", 235},
        {" Flachanker", 255},
        {" Verbundnadeln", 275},
        {" Summe", 295},
        {"über die Fugen", 325},
        {" horizontal", 345},
        {" Fugenausführung", 365},
        {" Linearer Koeffizient", 405},
        {" Länge der Fuge", 445},
    };
    for (const auto& line : lines)
        EXPECT_EQ(TopOf(QString::fromUtf8(line.text)), line.top) << line.text;
    // R = d / lambda: 0.08 / 2 = 0.040, 0.12 / 0.035 = 3.429, 0.16 / 2 =
    // 0.080; R_tot = 0.040 + 3.429 + 0.080 + 0.04 + 0.13 = 3.719.
    const QStringList r = TextsAt(473);
    const QStringList expected = {"R     = 0.040 m²K/W", "R     = 0.040 m²K/W", "R     = 3.429 m²K/W",
                                  "R     = 0.080 m²K/W", "R     = 0.130 m²K/W", "R     = 3.719 m²K/W"};
    EXPECT_EQ(r, expected);
    // Shares of the area: 10 cm2 of 20 m2 = 0.0050 %, 3.77 -> 0.0019 %,
    // together 13.77 -> 0.0069 %.
    const QString blanks(19, QLatin1Char(' '));
    EXPECT_EQ(TextsAt(470).mid(1), (QStringList{blanks + "0.0050 %", blanks + "0.0019 %", blanks + "0.0069 %"}));
    EXPECT_EQ(TextsAt(200).filter(QStringLiteral("W/K")).last(), QStringLiteral("          = 0.0579 W/K"));
    EXPECT_TRUE(HasText(QStringLiteral(" A       = 13.77 cm²")));
}

// The count column of the inserts table takes what its widest count needs
// from the name column while the longest name still fits, and past that
// the counts are written smaller. At 7 units a character " 9828x" needs
// 6 x 7 + 5 = 47 of the 187 both columns share; " Manschettenanker" 17 x 7
// + 5 = 124 leaves 63, so " 1234567x" (68) gets 63 at 10 x 58 / 63 = 9.2,
// cut to half points: 9.
TEST_F(UValueReport, InsertCountsFitTheirColumn)
{
    measure.CharWidth = 7;
    const struct {
        int count;
        int width;
        double size;
    } cases[] = {{4, 37, 10}, {9828, 47, 10}, {1234567, 63, 9}};
    for (const auto& c : cases) {
        state->Results.InsertThermalTable = {};
        state->Results.InsertThermalTable[0] = {c.count, 10.0f, 0, 0.0123f};
        Build(true);
        const QString count = QStringLiteral(" %1x").arg(c.count);
        const ReportObject* countMemo = nullptr;
        const ReportObject* nameMemo = nullptr;
        for (const ReportObject* o : CellMemos(0)) {
            if (o->Text == count)
                countMemo = o;
            if (o->Text == QStringLiteral(" Manschettenanker"))
                nameMemo = o;
        }
        ASSERT_NE(countMemo, nullptr) << c.count;
        ASSERT_NE(nameMemo, nullptr) << c.count;
        EXPECT_EQ(countMemo->Bounds, QRectF(13, nameMemo->Bounds.top(), c.width, 20)) << c.count;
        EXPECT_EQ(countMemo->Font.PointSize, c.size) << c.count;
        EXPECT_EQ(nameMemo->Bounds.left(), 13 + c.width) << c.count;
        EXPECT_EQ(nameMemo->Bounds.right(), 200) << c.count;
        EXPECT_EQ(nameMemo->Font.PointSize, 10) << c.count;
    }
}

TEST_F(UValueReport, JointRowsAndThePsiRowOnlyForOnePosition)
{
    Build(true);
    const QStringList horizontal = TextsAt(200).mid(TextsAt(200).indexOf(QStringLiteral(" horizontal")) + 1);
    const QStringList expected = {" Dämmung", "           = 0.040 W/mK", "           = 0.012 W/mK",
                                  "  b        = 2.0 cm", "  l        = 12.50 m"};
    EXPECT_EQ(horizontal, expected);
    const QStringList vertical = TextsAt(444).mid(1);
    EXPECT_EQ(vertical, (QStringList{" ruhende Luftschicht", "           = 0.900 W/mK", "           = 0.034 W/mK",
                                     "  b        = 1.5 cm", "  l        = 8.25 m"}));
    Positions(2);
    Build(true);
    EXPECT_FALSE(HasText(QStringLiteral(" Linearer Koeffizient")));
    EXPECT_EQ(TopOf(QStringLiteral(" Breite der Fuge")), TopOf(QStringLiteral(" Wärmeleitfähigkeiten")) + 20);
}

TEST_F(UValueReport, DivisionsByZeroPrintADash)
{
    state->Input.LayerConductivity[3] = 0;  // insulation
    state->Results.AveragedUValue = {0, 0};
    state->Results.InsertThermalTable[1] = {4, 10.0f, 0, 0.0123f};
    Build(true);
    const QStringList r = TextsAt(473);
    EXPECT_EQ(r[2], QStringLiteral("R     = ") + kDash + QStringLiteral(" m²K/W"));
    EXPECT_EQ(r[5], QStringLiteral("R     = ") + kDash + QStringLiteral(" m²K/W"));
    EXPECT_TRUE(TextsAt(470).last().endsWith(kDash + QStringLiteral(" %")));
    // A U that came out as no number (a layer without conductivity in the
    // project table) prints a dash, never "nan".
    Positions(2);
    state->Results.UTable[0].Columns[1] = std::numeric_limits<float>::quiet_NaN();
    state->Results.UTable[0].Share = std::numeric_limits<float>::quiet_NaN();
    Build();
    int dashes = 0;
    for (const ReportObject* o : CellMemos(0)) {
        EXPECT_FALSE(o->Text.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << o->Text.toStdString();
        dashes += o->Text.startsWith(kDash);
    }
    EXPECT_EQ(dashes, 2);
    // With no row's share a number, the sum of the column is none either,
    // not 100 %.
    for (UValueTableRow& row : state->Results.UTable)
        row.Share = std::numeric_limits<float>::quiet_NaN();
    Build();
    bool hundred = false;
    bool sumDash = false;
    for (const ReportObject* o : CellMemos(0)) {
        hundred = hundred || o->Text.contains(QStringLiteral("100.00"));
        sumDash = sumDash || o->Text == kDash + QStringLiteral("%");
    }
    EXPECT_FALSE(hundred);
    EXPECT_TRUE(sumDash);
    OnePosition();
    // A facade of no U has no scale.
    state->Results.UValueSummary = {};
    Build(false, true);
    for (const ReportObject& o : report.Page(0).Objects)
        EXPECT_NE(o.Kind, ReportObjectKind::Rectangle);
}

// The page of a position evaluated from the project while another one is
// being edited prints the evaluated position's own layers, joints and
// losses, as its rows give them.
TEST(UValueReportOfAnotherPosition, PrintsThatPositionsOwnFigures)
{
    SetDecimalSeparator(QLatin1Char('.'));
    QTemporaryDir dir;
    ProjectTable table = *ProjectTable::Create(dir.filePath(QStringLiteral("U.prj")));
    // B: 3 panels of 5 m2 with 40 m and 20 m of joints in the wall of the
    // rows (8 / 8 / 14 cm): psi = -0.0014490 W/mK per joint, so
    // dU_psi = -0.0014490 x (20 + 10) / 5 = -0.0086940.
    ASSERT_TRUE(table.ReplacePosition(QStringLiteral("A"), {WallRow("A", 2, "XXWY15260160", 4, 10, 10, 6)}));
    ASSERT_TRUE(table.ReplacePosition(QStringLiteral("B"), {WallRow("B", 3, "XXKRT2070260", 2, 5, 40, 20)}));
    auto state = StartedState();
    state->View.LanguageFlag = 1;
    // A is being edited, with other layers and no joints measured yet.
    state->Input.PositionName[0] = QStringLiteral("A");
    state->Input.VsThickness = 6;
    state->Input.InsulationThickness = 12;
    state->Input.TsThickness = 20;
    state->Input.JointDesign = {2, 3};
    state->Results.JointLengthArea = {0, 0, 0, 0};
    ASSERT_TRUE(ComputeThermalValues(*state, table, QStringList{QStringLiteral("B")}, UValueMethod::Addition));
    ASSERT_EQ(state->Results.UTable.size(), 1u);
    EXPECT_NEAR(state->Results.UTable[0].Columns[3], -0.008694f, 2e-6f);

    ReportDocument report;
    PageHeadTexts head;
    head.Language = 1;
    ReportToolkit toolkit(report, head);
    FixedTextMeasure measure;
    toolkit.Measure = &measure;
    BuildUValueReport(toolkit, *state, UValueReportChoice{true, false});
    QStringList texts;
    for (const ReportObject& o : report.Page(0).Objects)
        if (o.Kind == ReportObjectKind::Memo)
            texts << o.Text;
    SetDecimalSeparator(QChar());
    const QString dash = QString(QChar(0x2014));
    for (const char* text : {"d = 8.0 cm", "d = 14.0 cm", "  l        = 40.00 m", "  l        = 20.00 m",
                             "           = -0.001 W/mK", "U         = -0.009 W/m²K"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
    for (const char* text : {"d = 6.0 cm", "d = 12.0 cm", "d = 20.0 cm", "  l        = 0.00 m", " ruhende Luftschicht",
                             " schwach belüftete Luftschicht"})
        EXPECT_FALSE(texts.contains(QString::fromUtf8(text))) << text;
    // The rows keep no joint execution: none is printed for B.
    EXPECT_EQ(texts.count(QStringLiteral(" ") + dash), 2);
}

TEST(FacadeTickStep, CoversAnyUInAtMostNineTicks)
{
    const struct {
        double u;
        double step;
    } cases[] = {{0.30, 0.05}, {0.35, 0.05}, {0.36, 0.1}, {0.70, 0.1}, {0.71, 0.2},
                 {1.4, 0.2},   {1.41, 0.5},  {3.0, 0.5},  {12.0, 2.0}, {0.01, 0.05}};
    for (const auto& c : cases) {
        const double step = FacadeTickStep(c.u);
        EXPECT_DOUBLE_EQ(step, c.step) << c.u;
        EXPECT_LE(int(c.u / step) + 1, kFacadeMaxTicks) << c.u;
    }
}

TEST_F(UValueReport, FacadeChartOfU071)
{
    // U0 0.5 + dU anchors 0.15 + dU joints 0.06 = 0.71: a scale of 0.2 steps
    // with 4 ticks reaches 0.6 (0.05 steps would stop at 0.40 after 9).
    Build(false, true);
    QStringList ticks;
    for (const ReportObject* o : CellMemos(0))
        if (o->Font.PointSize == 8 && o->Text.startsWith(QStringLiteral("0.")) && o->Bounds.top() > 400)
            ticks << o->Text;
    EXPECT_EQ(ticks, (QStringList{"0.000", "0.200", "0.400", "0.600"}));
    int bars = 0;
    for (const ReportObject& o : report.Page(0).Objects)
        bars += o.Kind == ReportObjectKind::Rectangle;
    EXPECT_EQ(bars, 3);
    EXPECT_TRUE(HasText(QStringLiteral("U\n\n0.710")));
}

TEST_F(UValueReport, AveragedTablePaginatesAndKeepsTheSumsAboveTheFooter)
{
    // 39 rows fill page 1 (tops 270 .. 878); the sums need a page of their
    // own; the 40th row goes to page 2 at 100; page 2 holds 50 rows, page 3
    // starts at 116.
    const struct {
        int rows;
        int pages;
        int lastPageFirstRowTop;  // -1: the last page has no row
    } cases[] = {{2, 1, 270}, {39, 2, -1}, {40, 2, 100}, {120, 3, 116}};
    for (const auto& c : cases) {
        Positions(c.rows);
        Build();
        ASSERT_EQ(report.PageCount(), c.pages) << c.rows;
        QStringList names;
        for (int p = 0; p < report.PageCount(); ++p) {
            const ReportPage& page = report.Page(p);
            EXPECT_EQ(page.Name, QStringLiteral("Page%1").arg(p + 1));
            // The head's frame lines, drawn 2.5 cm short of the paper's width,
            // meet the page frame on every page.
            EXPECT_NEAR(page.Printable().width(), page.Size().width() - 2.5 * 37.7953, 0.01) << page.Name.toStdString();
            int footers = 0;
            double footerTop = 0;
            for (const ReportBand& band : page.Bands)
                if (band.Kind == ReportBandKind::PageFooter) {
                    ++footers;
                    footerTop = band.Bounds.top();
                }
            EXPECT_EQ(footers, 1) << c.rows << " page " << p + 1;
            for (const ReportObject& o : page.Objects) {
                if (o.Band >= 0 && page.Bands[std::size_t(o.Band)].Kind == ReportBandKind::ColumnHeader) {
                    EXPECT_LE(page.PlacedBounds(o).bottom(), footerTop)
                        << c.rows << " page " << p + 1 << " " << o.Text.toStdString();
                }
            }
            const QStringList onPage = TextsAt(8, p).filter(QRegularExpression(QStringLiteral("^P\\d+$")));
            names << onPage;
            if (p == report.PageCount() - 1) {
                EXPECT_EQ(onPage.isEmpty() ? -1 : TopOf(onPage.first(), p), c.lastPageFirstRowTop) << c.rows;
                EXPECT_TRUE(HasText(QStringLiteral("Summe"), p));
                EXPECT_TRUE(HasText(QString::number(c.rows * 20) + QStringLiteral(".0"), p));
            }
        }
        QStringList expected;
        for (int i = 1; i <= c.rows; ++i)
            expected << QStringLiteral("P%1").arg(i);
        EXPECT_EQ(names, expected) << c.rows;
    }
    // The three largest shares stand out, the others do not.
    int highlighted = 0;
    for (int p = 0; p < report.PageCount(); ++p)
        for (const ReportObject* o : CellMemos(p))
            if (o->Text.endsWith(QLatin1Char('%')) && o->Font.Colour == QColor(Qt::blue) && o->Font.Bold)
                ++highlighted;
    EXPECT_EQ(highlighted, 3);
    EXPECT_TRUE(HasText(QStringLiteral("= 0.550 W/m²K"), 2));  // one blank after a continuation
}

TEST_F(UValueReport, ASecondBuildIsTheSameAndDropsEarlierPages)
{
    Positions(120);
    Build();
    const QString first = DumpReport(report, measure);
    Build();
    EXPECT_EQ(DumpReport(report, measure), first);
    Positions(2);
    Build();
    EXPECT_EQ(report.PageCount(), 1);
    EXPECT_EQ(report.FindPage(QStringLiteral("Page2")), nullptr);
}

TEST_F(UValueReport, PdfReadBackWithPoppler)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (pdftotext.isEmpty() || pdfinfo.isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed";
    Positions(40);
    Build(true);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("u.pdf"));
    FontMetricsMeasure machine;
    ASSERT_TRUE(WriteReportPdf(report, path, machine, PdfDocumentInfo{}).has_value());
    QProcess info;
    info.start(pdfinfo, {path});
    ASSERT_TRUE(info.waitForFinished());
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages: +2\n")));
    QProcess text;
    text.start(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished());
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    for (const char* expected : {"Seite 2 / 2", "Anhang", "Bauteilschichtung", "Berechnung des mittleren", "P40",
                                 "Summe", "800.0", "= 0.550 W/m²K"})
        EXPECT_TRUE(out.contains(QString::fromUtf8(expected))) << expected << "\n" << out.toStdString();
}

}  // namespace
