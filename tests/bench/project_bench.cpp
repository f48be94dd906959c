// Opening budget of a large project: a project table of 10,000 positions
// (three rows each) opens, with the last position's file read, within
// 0.3 s. The time of the picker's list of the same project, and of opening
// a table of 1,000,000 rows, are shown beside it.

#include "base/recording_prompts.h"
#include "document/project_commands.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "settings/table_loader.h"
#include "storage/position_file.h"
#include "storage/position_file_reader.h"
#include "storage/project_file.h"
#include "storage/project_table.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kBudgetMs = 300;

// Takes a copy, so the caller's order stays as measured. Nine times give index 4, the true middle;
// an even count would give the upper of the two middle values. The vector must not be empty.
double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A project table of `positions` positions of `rows` rows each, written in
// one transaction as a long life of the project would leave it.
bool MakeProject(const QString& path, int positions, int rows)
{
    if (!ProjectTable::Create(path))
        return false;
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK)
        return false;
    // All rows go into one transaction; a commit for each of up to 1,000,000 rows would take far
    // too long.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    // The statement names no columns, so the values must follow the table's own column order. The
    // three question marks are numbered 1 to 3 by their place in the text, not by column.
    sqlite3_prepare_v2(db,
                       "INSERT INTO ProjectTable VALUES (?, 2, ?, 4, 'Flachanker', 'E-1', 'Halle 3', '', 'Büro', "
                       "'NN', ?, 12.5, 10, 6, 8, 8, 14, 2.3, 0.035, 2.3, 17, 0.035, 0.035, 20, 20, 0.13, 0.04)",
                       -1, &st, nullptr);
    for (int p = 1; p <= positions; ++p) {
        const std::string name = "W" + std::to_string(p);
        // The bench makes no such folder. The file of W10000 is saved where PositionFileFor puts
        // it, so finding it on opening cannot rest on this stored path.
        const std::string file = "/old/place/" + name + ".000";
        for (int r = 0; r < rows; ++r) {
            const std::string article = "ART-" + std::to_string(r);
            // SQLITE_TRANSIENT makes SQLite take its own copy of the text, so the binding does not
            // depend on how long the string lives.
            sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, article.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 3, file.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(st);
            // A stepped statement must be reset before new values can be bound to it.
            sqlite3_reset(st);
        }
    }
    // Finalized before the close, because sqlite3_close refuses with SQLITE_BUSY while a statement
    // is still open.
    sqlite3_finalize(st);
    const bool committed = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return committed;
}

// Opening the project as the program does, `runs` times; the median in ms.
double TimeOpening(const QString& project, const DesignContext& context, int runs, bool* opened)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        // Each run starts from a fresh state, so nothing carries over from the opening before.
        // State, controls and prompts are made before the timer starts and are not counted.
        auto state = std::make_unique<DesignState>();
        ApplyTableStartValues(*state, context.Tables);
        PositionFileControls controls;
        RecordingPrompts prompts;
        QElapsedTimer timer;
        timer.start();
        const ProjectOpening opening = OpenProject(*state, context, controls, project, prompts);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        *opened = opening.Result == ProjectOpenResult::Opened && opening.PositionFileFound;
    }
    return Median(times);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    auto context = std::make_unique<DesignContext>();
    // Exit code 2 means the bench could not be set up or a check failed; 1 is kept for a missed
    // budget.
    if (const auto loaded = LoadDesignTables(context->Tables); !loaded) {
        std::fprintf(stderr, "vrk-project-bench: %s\n", qPrintable(loaded.error().ToString()));
        return 2;
    }
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("Halle.prj"));
    if (!MakeProject(project, 10000, 3)) {
        std::fprintf(stderr, "vrk-project-bench: the project cannot be made\n");
        return 2;
    }
    // The last position's file, as a save leaves it.
    auto saved = std::make_unique<DesignState>();
    ApplyTableStartValues(*saved, context->Tables);
    // The project path has to be in the state before PositionFileFor is asked, since that call
    // gets the state and the bare position name. W10000 is the last name MakeProject writes for
    // 10,000 positions.
    TakeProjectPath(*saved, project);
    saved->View.PositionFilePath = PositionFileFor(*saved, QStringLiteral("W10000"));
    saved->View.SaveToPositionFile = 1;
    if (!SavePositionFile(*saved, *context)) {
        std::fprintf(stderr, "vrk-project-bench: the position file cannot be written\n");
        return 2;
    }

    bool opened = false;
    const double open = TimeOpening(project, *context, 9, &opened);
    // Opened requires the position file to be found as well, so a quick opening that skipped the
    // file is not accepted as a result.
    if (!opened) {
        std::fprintf(stderr, "vrk-project-bench: the project does not open\n");
        return 2;
    }
    std::vector<double> lists;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer timer;
        timer.start();
        // Opens the table anew in each round, so the figure covers opening and listing. The time
        // is taken before the names are checked.
        const auto names = ProjectTable::Open(project)->PositionNames();
        lists.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (!names || names->size() != 10000) {
            std::fprintf(stderr, "vrk-project-bench: the positions are not listed\n");
            return 2;
        }
    }
    std::printf("project of 10,000 positions (30,000 rows): opened with its last position in %.1f ms (median of 9, "
                "budget %.0f ms); positions listed in %.1f ms\n",
                open, kBudgetMs, Median(lists));

    const QString huge = dir.filePath(QStringLiteral("Gross.prj"));
    // Shown for information only. No file is saved for the last position here, so hugeOpened is
    // not tested, and a table that cannot be made just leaves the line out.
    if (MakeProject(huge, 1000000, 1)) {
        bool hugeOpened = false;
        const double hugeOpen = TimeOpening(huge, *context, 3, &hugeOpened);
        std::printf("project of 1,000,000 rows: opened in %.1f ms (median of 3, its last position has no file)\n",
                    hugeOpen);
    }
    // Compared last, so that all figures are printed even when the opening is over budget.
    if (open > kBudgetMs) {
        std::printf("project opening: over budget\n");
        return 1;
    }
    return 0;
}
