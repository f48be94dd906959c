#include "report/parts_list/parts_list_report.h"

#include "parts_list_fixture.h"
#include "report/engine/page_dump.h"
#include "report/layout_toolkit.h"
#include "support/fixed_text_measure.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

namespace {

struct Project {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Halle.prj"));
    Project() { EXPECT_TRUE(WritePartsListFixture(path)); }
};

// The texts of the list lines, page after page, `columns` memos a line.
std::vector<QStringList> ListLines(const ReportDocument& report, int columns)
{
    std::vector<QStringList> lines;
    for (const ReportPage* page : report.PrintedPages()) {
        QStringList line;
        for (const ReportObject& o : page->Objects) {
            if (o.Band < 0 || page->Bands[std::size_t(o.Band)].Kind != ReportBandKind::Data)
                continue;
            line << o.Text;
            if (line.size() == columns) {
                lines.push_back(line);
                line.clear();
            }
        }
    }
    return lines;
}

const ReportObject* FindMemo(const ReportPage& page, const QString& text)
{
    for (const ReportObject& o : page.Objects)
        if (o.Kind == ReportObjectKind::Memo && o.Text == text)
            return &o;
    return nullptr;
}

PageHeadTexts Head(int language)
{
    PageHeadTexts head;
    head.Language = language;
    head.Date = QStringLiteral("17.12.26");
    head.VersionText = QStringLiteral("3.31.06");
    head.FooterLine = QStringLiteral("NORVICK, Hafenstraße 1");
    return head;
}

struct Build {
    ReportDocument report;
    FixedTextMeasure measure;
    ReportToolkit toolkit{report, Head(1)};
    Build(int language = 1) : toolkit(report, Head(language)) { toolkit.Measure = &measure; }
};

// Every part once with its pieces (count x pieces of the position), summed
// by article and embedded-part number whatever the language its rows were
// saved in, with the designation in the list's language; in ascending order
// of designation, article and embedded-part number (byte order: "A%" < "AB"
// < "A_1").
TEST(PartsList, SumsPartsOverPositionsInOrder)
{
    Project project;
    Build b;
    ASSERT_TRUE(BuildPartsListReport(b.toolkit, project.path, std::nullopt));
    const std::vector<QStringList> expected = {
        {"1", "Flachanker", "FA-100", "E1", "27"},  // 4 x 3 + 2 x 5, and 1 x 5 saved in English
        {"2", "Flachanker", "FA-100", "E9", "3"},
        {"3", "KRT-1", "KRT1-160", "E3", "12"},
        {"4", "Manschettenanker", "MA-200", "E2", "6"},
        {"5", "Sonderteil", "A%", "", "3"},
        {"6", "Sonderteil", "AB", "", "5"},
        {"7", "Sonderteil", "A_1", "", "3"},
        {"8", "Verbundnadeln", "VRZR-5", "", "40"},  // 10 x 3, and 2 x 5 saved in English
        {"9", "Zulagebewehrung Ø10", "Z10", "", "15"},
        {"10", "Zulagebewehrung Ø8", "Z8", "", "18"},
    };
    EXPECT_EQ(ListLines(b.report, 5), expected);
    EXPECT_EQ(b.report.PrintedPages().size(), 1u);

    // The English list: the same sums under the English designations.
    Build english(2);
    ASSERT_TRUE(BuildPartsListReport(english.toolkit, project.path, std::nullopt));
    const std::vector<QStringList> expectedEnglish = {
        {"1", "Add. reinforcem. Ø10", "Z10", "", "15"},
        {"2", "Add. reinforcem. Ø8", "Z8", "", "18"},
        {"3", "Connector Pin", "VRZR-5", "", "40"},
        {"4", "Flat Anchor", "FA-100", "E1", "27"},
        {"5", "Flat Anchor", "FA-100", "E9", "3"},
        {"6", "KRT-1", "KRT1-160", "E3", "12"},
        {"7", "Sleeve Anchor", "MA-200", "E2", "6"},
        {"8", "Sonderteil", "A%", "", "3"},
        {"9", "Sonderteil", "AB", "", "5"},
        {"10", "Sonderteil", "A_1", "", "3"},
    };
    EXPECT_EQ(ListLines(english.report, 5), expectedEnglish);
}

// The pieces on the page add up to the sum SQLite makes over the rows of
// the file, read apart from the report.
TEST(PartsList, PageTotalEqualsDirectSum)
{
    Project project;
    Build b;
    ASSERT_TRUE(BuildPartsListReport(b.toolkit, project.path, std::nullopt));
    qint64 onPage = 0;
    for (const QStringList& line : ListLines(b.report, 5))
        onPage += line[4].toLongLong();

    qint64 direct = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("direct_sum"));
        db.setDatabaseName(project.path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT SUM(Artanzahl * Posanzahl) FROM ProjectTable")));
        ASSERT_TRUE(q.next());
        direct = q.value(0).toLongLong();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("direct_sum"));
    EXPECT_EQ(direct, 132);
    EXPECT_EQ(onPage, direct);
}

// A selection takes only the rows of the names chosen, matched exactly (an
// apostrophe is part of the name), and lists the names in the head.
TEST(PartsList, SelectionTakesOnlyChosenPositions)
{
    Project project;
    Build b;
    ASSERT_TRUE(BuildPartsListReport(b.toolkit, project.path, QStringList{kApostrophePosition}));
    const std::vector<QStringList> expected = {
        {"1", "Flachanker", "FA-100", "E1", "15"},
        {"2", "Sonderteil", "AB", "", "5"},
        {"3", "Verbundnadeln", "VRZR-5", "", "10"},
        {"4", "Zulagebewehrung Ø10", "Z10", "", "15"},
    };
    EXPECT_EQ(ListLines(b.report, 5), expected);
    const ReportPage& page = b.report.Page(0);
    const ReportObject* line = FindMemo(page, QStringLiteral("Position:  O'Neil 2."));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Bounds.top(), 82);
    // One position line: the head is 102 high, the column header below it.
    ASSERT_NE(FindMemo(page, QStringLiteral("Nummer")), nullptr);
    EXPECT_EQ(page.Bands[std::size_t(FindMemo(page, QStringLiteral("Nummer"))->Band)].Bounds.top(), 104);

    // Nothing chosen: the page with its head and no line.
    ASSERT_TRUE(BuildPartsListReport(b.toolkit, project.path, QStringList{}));
    EXPECT_TRUE(ListLines(b.report, 5).empty());
    EXPECT_NE(FindMemo(b.report.Page(0), QStringLiteral("Positionen: ")), nullptr);
    // A name that does not exist, or differs in case, takes no row.
    ASSERT_TRUE(BuildPartsListReport(b.toolkit, project.path, QStringList{QStringLiteral("w1"), QStringLiteral("O'")}));
    EXPECT_TRUE(ListLines(b.report, 5).empty());
}

// Names that do not fit the line width go on the next line, indented by
// seventeen blanks.
TEST(PartsList, PositionNamesWrapIntoLines)
{
    Project project;
    Build b;  // 5 units a character: the limit of 640 units takes 128
    QStringList names;
    for (int i = 0; i < 12; ++i)
        names << QStringLiteral("Position-%1").arg(i, 2, 10, QLatin1Char('0'));  // 11 characters + ", "
    ASSERT_TRUE(BuildPartsListReport(b.toolkit, project.path, names));
    const ReportPage& page = b.report.Page(0);
    QStringList lines;
    for (const ReportObject& o : page.Objects)
        if (o.Kind == ReportObjectKind::Memo && o.Font.PointSize == 10 && o.Band >= 0 &&
            page.Bands[std::size_t(o.Band)].Kind == ReportBandKind::PageHeader)
            lines << o.Text;
    ASSERT_EQ(lines.size(), 2);
    // "Positionen: " and eight names are 116 characters; the ninth still fits
    // (116 + 11 = 127 <= 128), a tenth would not (129 + 11 > 128).
    EXPECT_EQ(lines[0].size(), 12 + 9 * 13);
    EXPECT_TRUE(lines[1].startsWith(QString(17, QLatin1Char(' ')) + QStringLiteral("Position-09, ")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("Position-11.")));
}

struct FilterCase {
    const char* name;
    PartsFilter filter;
    std::vector<QStringList> lines;  // position, pieces, article, count, designation, part no.
};

// Each search mode takes the rows saved in either language, in table order;
// an article number holding "%" or "_" matches only itself.
TEST(FilteredPartsList, EachModeTakesItsRows)
{
    Project project;
    const QString o = kApostrophePosition;
    const std::vector<FilterCase> cases = {
        {"flat anchors",
         {PartsFilterMode::FlatAnchors, {}},
         {{"W1", "3", "FA-100", "4", "Flachanker", "E1"},
          {"W1", "3", "FA-100", "1", "Flachanker", "E9"},
          {o, "5", "FA-100", "2", "Flachanker", "E1"},
          {o, "5", "FA-100", "1", "Flat Anchor", "E1"}}},
        {"sleeve anchors",
         {PartsFilterMode::SleeveAnchors, {}},
         {{"W1", "3", "MA-200", "2", "Manschettenanker", "E2"}}},
        {"pins named in English",
         {PartsFilterMode::Pins, QStringLiteral("Connector Pin")},
         {{"W1", "3", "VRZR-5", "10", "Verbundnadeln", ""}, {o, "5", "VRZR-5", "2", "Connector Pin", ""}}},
        {"krt", {PartsFilterMode::KrtAnchors, {}}, {{"W1", "3", "KRT1-160", "4", "KRT-1", "E3"}}},
        {"added reinforcement",
         {PartsFilterMode::AddedReinforcement, {}},
         {{"W1", "3", "Z8", "6", "Zulagebewehrung Ø8", ""}, {o, "5", "Z10", "3", "Add. reinforcem. Ø10", ""}}},
        {"article with %",
         {PartsFilterMode::Article, QStringLiteral("A%")},
         {{"W1", "3", "A%", "1", "Sonderteil", ""}}},
        {"article with _",
         {PartsFilterMode::Article, QStringLiteral("A_1")},
         {{"W1", "3", "A_1", "1", "Sonderteil", ""}}},
        {"article in another case", {PartsFilterMode::Article, QStringLiteral("ab")}, {}},
        {"pin kind not in the project", {PartsFilterMode::Pins, QStringLiteral("no anchor pins in project")}, {}},
    };
    for (const FilterCase& c : cases) {
        for (int language : {1, 2}) {
            Build b(language);
            ASSERT_TRUE(BuildFilteredPartsListReport(b.toolkit, project.path, c.filter)) << c.name;
            EXPECT_EQ(ListLines(b.report, 6), c.lines) << c.name << " language " << language;
        }
    }
}

// The filtered list's head: the quantity label without a value, no
// version in the footer.
TEST(FilteredPartsList, HeadAndFooterDiffer)
{
    Project project;
    for (int language : {1, 2}) {
        Build b(language);
        ASSERT_TRUE(BuildFilteredPartsListReport(b.toolkit, project.path, {PartsFilterMode::KrtAnchors, {}}));
        const ReportPage& page = b.report.Page(0);
        const ReportObject* quantity =
            FindMemo(page, language == 1 ? QStringLiteral("Stückzahl: ") : QStringLiteral("Quantity:"));
        ASSERT_NE(quantity, nullptr);
        EXPECT_EQ(quantity->Bounds.topLeft(), QPointF(362, 21));
        EXPECT_EQ(FindMemo(page, QStringLiteral("Version 3.31.06")), nullptr);
        Build sums(language);
        ASSERT_TRUE(BuildPartsListReport(sums.toolkit, project.path, std::nullopt));
        EXPECT_NE(FindMemo(sums.report.Page(0), QStringLiteral("Version 3.31.06")), nullptr);
    }
}

// A project that is missing or not a project table is reported, and the
// list of an earlier build is gone: no stale list.
TEST(PartsList, UnreadableProjectIsReportedWithoutList)
{
    Project project;
    QTemporaryDir dir;
    const QString notProject = dir.filePath(QStringLiteral("other.prj"));
    {
        QFile f(notProject);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a database");
    }
    for (const QString& path : {dir.filePath(QStringLiteral("missing.prj")), notProject, QString()}) {
        Build b;
        ASSERT_TRUE(BuildPartsListReport(b.toolkit, project.path, std::nullopt));
        ASSERT_FALSE(ListLines(b.report, 5).empty());
        const Expected<void> built = BuildPartsListReport(b.toolkit, path, std::nullopt);
        ASSERT_FALSE(built) << path.toStdString();
        EXPECT_FALSE(built.error().Message.isEmpty());
        EXPECT_TRUE(ListLines(b.report, 5).empty());
        for (const ReportPage* page : b.report.PrintedPages())
            EXPECT_TRUE(page->Objects.empty());
        EXPECT_FALSE(BuildFilteredPartsListReport(b.toolkit, path, {PartsFilterMode::KrtAnchors, {}}));
    }
    Build b;
    const Expected<void> missing = BuildPartsListReport(b.toolkit, dir.filePath(QStringLiteral("missing.prj")), {});
    ASSERT_FALSE(missing);
    EXPECT_TRUE(missing.error().Message.contains(QStringLiteral("does not exist")));
}

// A count stored as text is an error naming its row, never counted as 0.
TEST(PartsList, CountThatIsNoNumberIsAnError)
{
    Project project;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("spoil"));
        db.setDatabaseName(project.path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("UPDATE ProjectTable SET Artanzahl = 'vier' WHERE rowid = 4")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("spoil"));
    Build b;
    const Expected<void> built = BuildPartsListReport(b.toolkit, project.path, std::nullopt);
    ASSERT_FALSE(built);
    EXPECT_TRUE(built.error().Message.contains(QStringLiteral("Row 4, column Artanzahl")))
        << built.error().ToString().toStdString();
}

// A long list continues on further pages with head, column header and
// footer; no line reaches the footer, and three-digit line numbers fit
// their column. A shorter list built after it leaves no page of it behind,
// and building again gives the same pages.
TEST(PartsList, LongListPaginatesAndRebuildsClean)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.prj"));
    {
        auto table = ProjectTable::Create(path);
        ASSERT_TRUE(table);
        std::vector<ProjectRow> rows;
        for (int i = 0; i < 120; ++i)
            rows.push_back(PartRow(QStringLiteral("W1"), 2, QStringLiteral("Teil"),
                                   QStringLiteral("A-%1").arg(i, 3, 10, QLatin1Char('0')), 1));
        ASSERT_TRUE(table->ReplacePosition(QStringLiteral("W1"), rows));
    }
    Build b;
    ASSERT_TRUE(BuildPartsListReport(b.toolkit, path, std::nullopt));
    const std::vector<QStringList> lines = ListLines(b.report, 5);
    ASSERT_EQ(lines.size(), 120u);
    for (int i = 0; i < 120; ++i)
        EXPECT_EQ(lines[std::size_t(i)][0], QString::number(i + 1));
    const auto pages = b.report.PrintedPages();
    ASSERT_EQ(pages.size(), 3u);  // 45 lines a page
    for (const ReportPage* page : pages) {
        double footerTop = -1;
        for (const ReportBand& band : page->Bands)
            if (band.Kind == ReportBandKind::PageFooter)
                footerTop = band.Bounds.top();
        ASSERT_GT(footerTop, 0);
        EXPECT_NE(FindMemo(*page, QStringLiteral("Nummer")), nullptr);
        for (const ReportObject& o : page->Objects) {
            if (o.Band >= 0 && page->Bands[std::size_t(o.Band)].Kind == ReportBandKind::Data) {
                EXPECT_LE(page->PlacedBounds(o).bottom(), footerTop);
                if (o.Align == ReportAlign::Centre) {
                    EXPECT_LT(b.measure.Width(o.Font, o.Text) + 2 * kMemoGapX, o.Bounds.width());
                }
            }
        }
    }
    const QString first = DumpReport(b.report, b.measure);
    ASSERT_TRUE(BuildPartsListReport(b.toolkit, path, std::nullopt));
    EXPECT_EQ(DumpReport(b.report, b.measure), first);

    Project small;
    ASSERT_TRUE(BuildPartsListReport(b.toolkit, small.path, std::nullopt));
    EXPECT_EQ(b.report.PrintedPages().size(), 1u);
    EXPECT_EQ(b.report.PageCount(), 1);
}

// The project file the vrk-report test reads holds the same rows.
TEST(PartsList, ShippedFixtureHoldsTheFixtureRows)
{
    const auto table = ProjectTable::Open(QStringLiteral(VRK_TEST_FIXTURES "/project/parts_list.prj"));
    ASSERT_TRUE(table);
    const auto rows = table->Rows();
    ASSERT_TRUE(rows);
    std::vector<ProjectRow> expected;
    for (const auto& [position, positionRows] : PartsListFixture())
        expected.insert(expected.end(), positionRows.begin(), positionRows.end());
    EXPECT_EQ(*rows, expected);
}

}  // namespace
