/*
 * Checks browsing a project table by mode, the sort orders that title clicks step through, the
 * article and pin lists offered for a search, and the correction of a position's piece count. A
 * fixture writes a real project file into a temporary folder, and BrowseProject and the correction
 * functions work on that file. Its three positions serve several tests, so changing one row shifts
 * expected articles, sums and orders together. One name holds a quote and LIKE wildcards to show
 * that names are compared as plain values.
 */
#include "storage/forms/pieces_correction_form.h"
#include "storage/forms/position_browser_form.h"

#include "model/design_state.h"
#include "storage/sqlite_support.h"
#include "support/shipped_data.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

ProjectRow Row(const QString& position, int quantity, const QString& article, int count, const QString& designation)
{
    ProjectRow r;
    r.Position = position;
    r.Quantity = quantity;
    r.Article = article;
    r.Count = count;
    r.Designation = designation;
    return r;
}

const QString kOdd = QStringLiteral("W'_%");  // a quote and both LIKE wildcards

// A project of three positions in the order W2, W1, W'_%.
struct Project {
    QTemporaryDir dir;
    // Built from dir, so it must stay declared after it: members are initialised in declaration
    // order.
    QString path = dir.filePath(QStringLiteral("P.prj"));

    // EXPECT is used here because the ASSERT macros return from the function and do not compile in
    // a constructor.
    Project()
    {
        EXPECT_TRUE(ProjectTable::Create(path).has_value());
        // Pieces are quantity times the sum of the counts: 3 x (4 + 2 + 8) = 42 here, then 2 x 17
        // = 34 for W1 and 5 x 9 = 45 for the last position.
        Add(QStringLiteral("W2"), {Row("W2", 3, "FA-100", 4, "Flachanker"),
                                   Row("W2", 3, "MA-50", 2, "Manschettenanker"), Row("W2", 3, "KRT-12", 8, "KRT 12")});
        Add(QStringLiteral("W1"), {Row("W1", 2, "A7ZR0010", 10, "Verbundnadeln"),
                                   Row("W1", 2, "B1", 1, "Zulagebewehrung"), Row("W1", 2, "FA-100", 6, "Flachanker")});
        Add(kOdd, {Row(kOdd, 5, "A_%'1", 1, "krt klein"), Row(kOdd, 5, "A7EQ0020", 7, "Anstecknadeln"),
                   Row(kOdd, 5, "K%T", 1, "K%T Anker")});
    }
    void Add(const QString& name, const std::vector<ProjectRow>& rows)
    {
        ASSERT_TRUE(Table().ReplacePosition(name, rows).has_value());
    }
    // Opens the file anew on each call, so a test sees what is stored in it.
    ProjectTable Table() const { return *ProjectTable::Open(path); }
    std::vector<ProjectRow> Browse(const BrowserSearch& search, const QString& order = kDefaultOrder,
                                   int language = 1) const
    {
        const auto rows = BrowseProject(Table(), search, order, language);
        EXPECT_TRUE(rows.has_value());
        return rows ? *rows : std::vector<ProjectRow>();
    }
};

QStringList Articles(const std::vector<ProjectRow>& rows)
{
    QStringList list;
    for (const ProjectRow& r : rows)
        list << r.Article;
    return list;
}

}  // namespace

TEST(PositionBrowser, EachModeShowsItsRowsAndTheirPieces)
{
    Project p;
    struct Case {
        const char* what;
        BrowserSearch search;
        int language;
        QStringList articles;
        qint64 pieces;  // Posanzahl x Artanzahl, summed by hand
    };
    // The positions case names kOdd twice and before W2, yet expects its rows once and after those
    // of W2: the list selects rows and does not order them. Flat anchors are found by their
    // designation text, which is German here, so language 2 finds none.
    const Case cases[] = {
        {"all",
         {BrowserMode::ShowAll, {}, {}},
         1,
         {"FA-100", "MA-50", "KRT-12", "A7ZR0010", "B1", "FA-100", "A_%'1", "A7EQ0020", "K%T"},
         42 + 34 + 45},
        {"article", {BrowserMode::Article, "FA-100", {}}, 1, {"FA-100", "FA-100"}, 3 * 4 + 2 * 6},
        {"article with wildcards", {BrowserMode::Article, "A_%'1", {}}, 1, {"A_%'1"}, 5},
        {"article pattern is no pattern", {BrowserMode::Article, "A%", {}}, 1, {}, 0},
        {"flat anchors", {BrowserMode::FlatAnchors, {}, {}}, 1, {"FA-100", "FA-100"}, 24},
        {"flat anchors, English rows only", {BrowserMode::FlatAnchors, {}, {}}, 2, {}, 0},
        {"sleeve anchors", {BrowserMode::SleeveAnchors, {}, {}}, 1, {"MA-50"}, 6},
        // "krt klein" and "K%T Anker": the prefix is compared with its case,
        // and "%" is a character.
        {"KRT", {BrowserMode::KrtAnchors, {}, {}}, 1, {"KRT-12"}, 24},
        {"reinforcement", {BrowserMode::AddedReinforcement, {}, {}}, 1, {"B1"}, 2},
        {"pins", {BrowserMode::Pins, "Verbundnadeln", {}}, 1, {"A7ZR0010"}, 20},
        {"no pin kind", {BrowserMode::Pins, "no anchor pins in project", {}}, 1, {}, 0},
        {"positions",
         {BrowserMode::Positions, {}, {kOdd, "W2", kOdd}},
         1,
         {"FA-100", "MA-50", "KRT-12", "A_%'1", "A7EQ0020", "K%T"},
         12 + 6 + 24 + 5 + 35 + 5},
        {"position pattern is no pattern", {BrowserMode::Positions, {}, {"W_", "W%"}}, 1, {}, 0},
        {"no positions", {BrowserMode::Positions, {}, {}}, 1, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<ProjectRow> rows = p.Browse(c.search, QString::fromLatin1(kDefaultOrder), c.language);
        EXPECT_EQ(Articles(rows), c.articles);
        EXPECT_EQ(CountPieces(rows), c.pieces);
    }
}

TEST(PositionBrowser, TitleClicksCycleAscendingDescendingDefault)
{
    const QString def = QString::fromLatin1(kDefaultOrder);
    struct Case {
        QString current, field, next;
    };
    // A click turns _a into _d and _d into the default; an unknown field leaves the order as it
    // is.
    const Case cases[] = {
        {def, "Posanzahl", "Posanzahl_a"},
        {"Posanzahl_a", "Posanzahl", "Posanzahl_d"},
        {"Posanzahl_d", "Posanzahl", def},
        {"Posanzahl_d", "ArtikelBez", "ArtikelBez_a"},  // another column starts ascending
        {"Posanzahl_a", "NoSuchField", "Posanzahl_a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextSortOrder(c.current, c.field), c.next) << c.current.toStdString() << " " << c.field.toStdString();

    // Three clicks on one title: ascending, descending, the table's order;
    // equal values keep the table's order.
    Project p;
    const BrowserSearch all;
    QString order = def;
    QStringList positions;
    for (int click = 0; click < 3; ++click) {
        order = NextSortOrder(order, QStringLiteral("Posanzahl"));
        // Neighbouring rows of one position shrink to one name. If the sort tore a position apart,
        // its name would appear twice and the comparison would fail.
        QStringList seen;
        for (const ProjectRow& r : p.Browse(all, order))
            if (seen.isEmpty() || seen.last() != r.Position)
                seen << r.Position;
        positions << seen.join(QLatin1Char(' '));
    }
    // The quantities are 3 for W2, 2 for W1 and 5 for the last position: 2 3 5, then 5 3 2, then
    // the table's order.
    EXPECT_EQ(positions, (QStringList{"W1 W2 " + kOdd, kOdd + " W2 W1", "W2 W1 " + kOdd}));
    const std::vector<ProjectRow> byArticle = p.Browse(all, QStringLiteral("ArtikelBez_d"));
    EXPECT_EQ(Articles(byArticle).first(3), (QStringList{"MA-50", "KRT-12", "K%T"}));
}

TEST(PositionBrowser, ArticleAndPinChoices)
{
    // More articles than the original's 99 slots: every one is offered.
    QStringList many;
    // Filled from X150 down to X001, with X001 added once more below, so 151 unsorted entries must
    // give 150 sorted ones.
    for (int i = 150; i >= 1; --i)
        many << QStringLiteral("X%1").arg(i, 3, 10, QLatin1Char('0'));
    many << QStringLiteral("X001");
    const QStringList articles = BrowserArticles(many);
    ASSERT_EQ(articles.size(), 150);
    EXPECT_EQ(articles.first(), QStringLiteral("X001"));
    EXPECT_EQ(articles.last(), QStringLiteral("X150"));

    // B7ZR0020 adds no entry beyond the three kinds of the A7 numbers. The names are sorted within
    // each language, so the stirrup precedes the connector pin in German and follows it in
    // English.
    const QStringList project{"A7ZT01", "FA-100", "A7ZR0010", "B7ZR0020", "A7EQ0020"};
    EXPECT_EQ(BrowserPinKinds(project, 1), (QStringList{"Anstecknadeln", "Verbundbügel", "Verbundnadeln"}));
    EXPECT_EQ(BrowserPinKinds(project, 2), (QStringList{"Clip-on Pin", "Connector Pin", "Connector Stirrup"}));
    // "ZR" elsewhere in the number is no pin.
    EXPECT_EQ(BrowserPinKinds({"FA-100", "ZR0010", "A7Z"}, 1), QStringList{"no anchor pins in project"});
}

TEST(PiecesCorrection, LooksUpTrimmedNamesAndUpdatesTheFirstRunOnly)
{
    Project p;
    // value() unwraps the success of the lookup, and the optional inside tells whether the
    // position was found. A missing project file counts as not found, not as an error.
    EXPECT_EQ(LookUpPositionPieces(p.path, QStringLiteral("  W1 ")).value(), std::optional<int>(2));
    EXPECT_EQ(LookUpPositionPieces(p.path, kOdd).value(), std::optional<int>(5));
    EXPECT_EQ(LookUpPositionPieces(p.path, QStringLiteral("W_")).value(), std::nullopt);
    EXPECT_EQ(LookUpPositionPieces(p.dir.filePath(QStringLiteral("none.prj")), QStringLiteral("W1")).value(),
              std::nullopt);

    // A row of W1 apart from its run, as a foreign writer might leave it.
    ASSERT_EQ(RunSql(p.path, "INSERT INTO ProjectTable SELECT * FROM ProjectTable WHERE EBTposition = 'W1' LIMIT 1"),
              "");
    // The result is the number of rows changed: the three of the run, while the fourth W1 row at
    // the table's end keeps its 2.
    EXPECT_EQ(CorrectPositionPieces(p.path, QStringLiteral("W1 "), 17).value(), 3);
    QStringList quantities;
    const auto rows = p.Table().Rows();
    ASSERT_TRUE(rows.has_value());
    for (const ProjectRow& r : *rows)
        quantities << QStringLiteral("%1:%2").arg(r.Position).arg(r.Quantity);
    EXPECT_EQ(quantities, (QStringList{"W2:3", "W2:3", "W2:3", "W1:17", "W1:17", "W1:17", kOdd + ":5", kOdd + ":5",
                                       kOdd + ":5", "W1:2"}));
    EXPECT_EQ(CorrectPositionPieces(p.path, kOdd, 9).value(), 3);
    EXPECT_EQ(CorrectPositionPieces(p.path, QStringLiteral("W%"), 9).value(), 0);

    std::unique_ptr<DesignState> state = StartedState();
    state->Input.PositionName[0] = QStringLiteral("W1");
    // Blanks around the name are ignored, but the rest must match as a whole: W10 does not pass
    // for W1.
    EXPECT_TRUE(NamesCurrentPosition(*state, QStringLiteral(" W1  ")));
    EXPECT_FALSE(NamesCurrentPosition(*state, QStringLiteral("W10")));
    // The name goes into the text as typed, so its trailing blank gives two blanks before "wurde".
    EXPECT_EQ(PiecesPositionNotFoundText(QStringLiteral("W9 "), 1),
              QStringLiteral("Position W9  wurde nicht gefunden!"));
    EXPECT_EQ(PiecesPositionNotFoundText(QStringLiteral("W9"), 2), QStringLiteral("Position W9 was not found!"));
}
