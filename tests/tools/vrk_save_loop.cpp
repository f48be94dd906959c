// vrk-save-loop: a test tool for saves that are killed. With "save" it
// saves the positions W1, W2 and W3 of a project one after another without
// end, as the calculation command saves them, each save with a load-bearing
// layer 0.01 cm thicker than the last; a script kills it at random moments
// (tests/tools/save_kill_loop.sh). With "check" it opens the project as the
// program does and compares each position's rows with its file: the rows
// must describe the file's version or the one before it, never a newer one,
// and the positions whose rows are the older version are the ones the
// program names as behind their files.
//
//   vrk-save-loop save FOLDER     (makes FOLDER/Halle.prj on first use)
//   vrk-save-loop check FOLDER    (exit code 0 when the project is sound)

#include "base/ini_file.h"
#include "base/prompts.h"
#include "document/calculation_command.h"
#include "document/project_commands.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "settings/table_loader.h"
#include "storage/outdated_positions.h"
#include "storage/project_file.h"
#include "storage/project_table.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

class PrintingPrompts : public Prompts {
public:
    void Message(const QString& text, const QString&, PromptIcon) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
    PromptAnswer Question(const QString&, const QString&, PromptButtons, PromptIcon) override
    {
        return PromptAnswer::No;
    }
};

const char* const kNames[] = {"W1", "W2", "W3"};
constexpr double kStep = 0.01;  // cm of load-bearing layer per save

int Save(const QString& folder, const DesignContext& context)
{
    const QString project = QDir(folder).filePath(QStringLiteral("Halle.prj"));
    auto state = std::make_unique<DesignState>();
    ApplyTableStartValues(*state, context.Tables);
    PrintingPrompts prompts;
    if (!QFileInfo::exists(project) && !CreateProject(*state, project, context.Messages, prompts))
        return 2;
    TakeProjectPath(*state, project);
    // A design of pin anchors that counts as complete, one article row.
    state->Input.AnchorSystem = AnchorSystemCode::Dlx;
    state->Results.DlxTexts[0] = QStringLiteral("DLX");
    // Go on from the thickest layer saved so far.
    double thickness = 10;
    if (const auto rows = ProjectTable::Open(project)->Rows(); rows) {
        for (const ProjectRow& r : *rows)
            thickness = std::max(thickness, r.BearingThickness);
    }
    for (long i = 0;; ++i) {
        thickness += kStep;
        state->Input.PositionName[0] = QString::fromLatin1(kNames[i % 3]);
        state->Input.TsThickness = float(thickness);
        if (!SaveCalculatedPosition(*state, context, prompts))
            return 1;
    }
}

int Check(const QString& folder)
{
    const QString project = QDir(folder).filePath(QStringLiteral("Halle.prj"));
    if (!QFileInfo::exists(project)) {
        std::printf("no project made yet\n");
        return 0;
    }
    const Expected<ProjectTable> table = ProjectTable::Open(project);
    if (!table) {
        std::printf("not opened: %s\n", qPrintable(table.error().ToString()));
        return 1;
    }
    DesignState paths;
    TakeProjectPath(paths, project);
    const Expected<QStringList> named = PositionsBehindTheirFiles(paths);
    if (!named) {
        std::printf("not checked: %s\n", qPrintable(named.error().ToString()));
        return 1;
    }
    int faults = 0;
    int same = 0;
    int behind = 0;
    const auto expectNamed = [&](const char* name, bool older) {
        if (named->contains(QString::fromLatin1(name)) == older)
            return;
        std::printf("%s: %s\n", name,
                    older ? "rows older than the file, not named" : "named, rows of the file's version");
        ++faults;
    };
    for (const char* name : kNames) {
        const auto rows = table->PositionRows(QString::fromLatin1(name));
        if (!rows) {
            std::printf("%s: rows not read: %s\n", name, qPrintable(rows.error().ToString()));
            ++faults;
            continue;
        }
        const QString file = PositionFileFor(paths, QString::fromLatin1(name));
        const Expected<IniFile> ini = IniFile::Read(file);
        const bool hasFile = ini && ini->ValueExists(QStringLiteral("PS_Tragschichtwerte"), QStringLiteral("Bges"));
        if (rows->empty() && !hasFile)
            continue;  // not saved yet
        if (rows->empty()) {
            ++behind;  // the first save of the position was killed after its file
            continue;
        }
        if (!hasFile) {
            std::printf("%s: rows without a position file\n", name);
            ++faults;
            continue;
        }
        const double inFile = ini->ReadFloat(QStringLiteral("PS_Tragschichtwerte"), QStringLiteral("Bges"), 0) / 10000;
        const double inRows = rows->front().BearingThickness;
        const long steps = std::lround((inFile - inRows) / kStep);
        if (steps == 0) {
            ++same;
            expectNamed(name, false);
        } else if (steps > 0) {
            ++behind;  // rows of an older save of the position
            expectNamed(name, true);
        } else {
            std::printf("%s: rows newer than the file (%.2f / %.2f)\n", name, inRows, inFile);
            ++faults;
        }
    }
    std::printf("opened; positions with rows and file of one version: %d, rows older than the file: %d, faults: %d\n",
                same, behind, faults);
    return faults == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: vrk-save-loop save|check FOLDER\n");
        return 2;
    }
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    if (mode == QLatin1String("check"))
        return Check(folder);
    auto context = std::make_unique<DesignContext>();
    if (const auto loaded = LoadDesignTables(context->Tables); !loaded) {
        std::fprintf(stderr, "vrk-save-loop: %s\n", qPrintable(loaded.error().ToString()));
        return 2;
    }
    return Save(folder, *context);
}
