// Budget of the parts lists: a project of 1,000 positions with 8 parts each
// (40 distinct articles) read and laid out into the page model in 0.3 s
// (median of five builds) - the whole project, a selection of every
// position (1,000 bound names) and the flat-anchor filter (2,000 lines,
// 45 pages). Over budget, the program ends with exit code 1.

#include "report/engine/page_model.h"
#include "report/engine/text_measure.h"
#include "report/layout_toolkit.h"
#include "report/parts_list/parts_list_report.h"
#include "storage/project_table.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr double kBudgetMs = 300;
constexpr int kPositions = 1000;

// Pads to four digits, so 7 gives W0007 and text order equals number order up to W9999. The table
// rows and the selection in main both take their names from here, so each chosen name matches a
// position.
QString PositionName(int i)
{
    return QStringLiteral("W%1").arg(i, 4, 10, QLatin1Char('0'));
}

bool MakeProject(const QString& path)
{
    if (!ProjectTable::Create(path))
        return false;
    bool ok = false;
    {
        // The inner block ends the life of db and the query before removeDatabase runs; Qt warns
        // that the connection is still in use if either is left.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
        db.setDatabaseName(path);
        if (db.open()) {
            // One transaction for all 8,000 rows; without it SQLite would commit each insert on
            // its own, which is far slower.
            db.transaction();
            QSqlQuery q(db);
            q.prepare(QStringLiteral("INSERT INTO ProjectTable (EBTposition, Posanzahl, ArtikelBez, Artanzahl, "
                                     "Bezeichnung, BearbNum) VALUES (?, ?, ?, ?, ?, ?)"));
            // One designation for each of the eight rows of a position. The first two name flat
            // anchors, which gives the filter its 2 x 1,000 lines.
            const QString designations[] = {QStringLiteral("Flachanker"),
                                            QStringLiteral("Flat Anchor"),
                                            QStringLiteral("Manschettenanker"),
                                            QStringLiteral("Verbundnadeln"),
                                            QStringLiteral("KRT-1"),
                                            QStringLiteral("Zulagebewehrung Ø8"),
                                            QStringLiteral("Add. reinforcem. Ø10"),
                                            QStringLiteral("HJ-Anker")};
            ok = true;
            for (int p = 0; p < kPositions; ++p) {
                for (int r = 0; r < 8; ++r) {
                    q.addBindValue(PositionName(p));
                    q.addBindValue(1 + p % 7);
                    // Each row number r has its own five articles, so 8 x 5 = 40 are distinct and
                    // an article keeps one designation throughout. Position 7, row 3 gives 15 + 2,
                    // ART-17.
                    q.addBindValue(QStringLiteral("ART-%1").arg(r * 5 + p % 5));
                    q.addBindValue(2 + r);
                    q.addBindValue(designations[r]);
                    q.addBindValue(QStringLiteral("E%1").arg(r));
                    // The values bind by position, so the calls above must keep the order of the
                    // column list. After one failed insert no other is executed.
                    ok = ok && q.exec();
                }
            }
            // commit() stands first so that it runs even after a failed insert; the result is
            // still false then.
            ok = db.commit() && ok;
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    return ok;
}

// Returns the median of five builds in ms, or -1 as soon as one build fails. Sorted, 210, 190,
// 400, 205 and 200 give 205 at index 2, so one slow run does not move the result.
double MedianMs(const std::function<bool()>& build)
{
    std::vector<double> times;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        if (!build())
            return -1;
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[2];
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("bench.prj"));
    if (!MakeProject(project)) {
        std::printf("parts list: the project could not be made\n");
        return 1;
    }
    PageHeadTexts head;
    head.Language = 1;
    head.FooterLine = QStringLiteral("NORVICK Bautechnik GmbH · Industriestraße 12");
    FontMetricsMeasure measure;
    ReportDocument report;
    ReportToolkit toolkit(report, head);
    // The toolkit holds only a pointer, so measure has to outlive the builds.
    toolkit.Measure = &measure;
    QStringList all;
    for (int p = 0; p < kPositions; ++p)
        all << PositionName(p);

    struct Case {
        const char* name;
        std::function<bool()> build;
    };
    // The lambdas capture by reference and use the one toolkit and report of main. nullopt asks
    // for the whole project without a selection, while passing all sends the same positions
    // through the list of names.
    const Case cases[] = {
        {"whole project", [&] { return bool(BuildPartsListReport(toolkit, project, std::nullopt)); }},
        {"every position chosen", [&] { return bool(BuildPartsListReport(toolkit, project, all)); }},
        {"flat-anchor filter",
         [&] {
             return bool(BuildFilteredPartsListReport(toolkit, project, {PartsFilterMode::FlatAnchors, {}}));
         }},
    };
    bool ok = true;
    for (const Case& c : cases) {
        const double ms = MedianMs(c.build);
        // The lower bound is needed because the -1 of a failed build would otherwise pass as
        // within budget.
        const bool within = ms >= 0 && ms <= kBudgetMs;
        ok = ok && within;
        // The page count is read from the shared report after the fifth build of this case.
        std::printf("parts list of %d positions, %s: median %.1f ms, %d pages (budget %.0f ms)%s\n", kPositions, c.name,
                    ms, int(report.PrintedPages().size()), kBudgetMs, within ? "" : ", over budget");
    }
    return ok ? 0 : 1;
}
