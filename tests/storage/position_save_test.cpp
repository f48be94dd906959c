// A save writes the position file and then the project rows: whatever
// stops it, the rows never describe a newer version than the file.

#include "base/ini_file.h"
#include "base/recording_prompts.h"
#include "document/project_commands.h"
#include "model/design_state.h"
#include "storage/forms/position_dialogs.h"
#include "storage/outdated_positions.h"
#include "storage/position_file.h"
#include "storage/position_save.h"
#include "storage/project_file.h"
#include "support/child_process.h"
#include "support/shipped_data.h"

#include "sqlite_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A project whose position W1 (pin anchors, one DLX row) was saved with a
// facing layer of 8 cm.
struct SavedProject {
    QTemporaryDir dir;
    std::unique_ptr<DesignState> state = StartedState();
    RecordingPrompts prompts;

    SavedProject()
    {
        DesignState& s = *state;
        s.View.ProjectDirectory = dir.path();
        // The suffix as the project file's name gives it, as when it is opened.
        s.View.ProjectFilePath = dir.filePath(QStringLiteral("Halle_pos.prj"));
        s.View.RevisionSuffix = QStringLiteral("pos");
        s.Input.PositionName[0] = QStringLiteral("W1");
        s.Input.AnchorSystem = AnchorSystemCode::Dlx;
        s.Results.DlxTexts[0] = QStringLiteral("DLX");
        s.Input.VsThickness = 8;
        EXPECT_TRUE(ProjectTable::Create(s.View.ProjectFilePath).has_value());
        EXPECT_TRUE(SavePositionCopy(s, ShippedContext(), prompts));
        EXPECT_EQ(Versions(), (std::pair{8.0, 8.0}));
    }
    QString FileOf(const QString& name) const { return dir.filePath(name + QStringLiteral(".pos")); }
    // The facing layer of W1 as its file and as its rows hold it (-1: none).
    std::pair<double, double> Versions() const
    {
        const Expected<IniFile> file = IniFile::Read(FileOf(QStringLiteral("W1")));
        const double inFile =
            file ? file->ReadFloat(QStringLiteral("PS_Tragschichtwerte"), QStringLiteral("Vors"), -1) / 10000 : -1;
        const auto rows = ProjectTable::Open(state->View.ProjectFilePath)->PositionRows(QStringLiteral("W1"));
        const double inRows = rows && !rows->empty() ? rows->front().FacingThickness : -1;
        return {inFile, inRows};
    }
};

TEST(PositionSave, AFileThatCannotBeWrittenLeavesTheRowsAsTheyWere)
{
    // The position file's name is taken by a folder.
    SavedProject p;
    ASSERT_TRUE(QDir(p.dir.path()).mkdir(QStringLiteral("W2.pos")));
    p.state->Input.PositionName[0] = QStringLiteral("W2");
    EXPECT_FALSE(SavePositionCopy(*p.state, ShippedContext(), p.prompts));
    EXPECT_EQ(p.prompts.MessageCount(), 1);
    EXPECT_EQ(*ProjectTable::Open(p.state->View.ProjectFilePath)->PositionNames(), QStringList{"W1"});

    // The disk fills up during the save (the file-size limit of a child
    // process stands for it).
    p.state->Input.PositionName[0] = QStringLiteral("W1");
    p.state->Input.VsThickness = 9;
    const ChildOutcome full =
        RunInChild([&] { return SavePositionCopy(*p.state, ShippedContext(), p.prompts) ? "saved" : "failed"; }, 4096);
    EXPECT_EQ(full.Result, "failed");
    EXPECT_EQ(p.Versions(), (std::pair{8.0, 8.0}));
}

TEST(PositionSave, AKillDuringTheSaveLeavesFileAndRowsOfOneVersion)
{
    SavedProject p;
    DesignState& s = *p.state;
    s.Input.VsThickness = 9;
    const ChildOutcome killed = RunInChild([&] {
        const PositionRowsPlan plan = PreparePositionRows(s, ShippedContext().Messages, p.prompts);
        SavePositionAndRows(s, ShippedContext(), plan, p.prompts, [] {
            KillThisProcess();
            return true;
        });
        return std::string("not killed");
    });
    ASSERT_TRUE(killed.Killed);
    EXPECT_EQ(p.Versions(), (std::pair{8.0, 8.0}));

    const PositionRowsPlan plan = PreparePositionRows(s, ShippedContext().Messages, p.prompts);
    ASSERT_TRUE(SavePositionAndRows(s, ShippedContext(), plan, p.prompts));
    EXPECT_EQ(p.Versions(), (std::pair{9.0, 9.0}));
    // No temporary of the killed save is left.
    EXPECT_EQ(QDir(p.dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"Halle_pos.prj", "W1.pos"}));

    // Rows that cannot be written after the file: the file is one version
    // ahead, never behind.
    ReadOnlyFile readOnly(s.View.ProjectFilePath);
    if (!readOnly.Active())
        GTEST_SKIP() << "no file can be made read-only here";
    s.Input.VsThickness = 10;
    const PositionRowsPlan next = PreparePositionRows(s, ShippedContext().Messages, p.prompts);
    EXPECT_FALSE(SavePositionAndRows(s, ShippedContext(), next, p.prompts));
    EXPECT_EQ(p.Versions(), (std::pair{10.0, 9.0}));
}

TEST(PositionSave, AFileWrittenWithoutItsRowsIsNamedUntilTheRowsFollow)
{
    SavedProject p;
    DesignState& s = *p.state;
    s.Input.PositionName[0] = QStringLiteral("W2");
    ASSERT_TRUE(SavePositionCopy(s, ShippedContext(), p.prompts));
    EXPECT_EQ(*PositionsBehindTheirFiles(s), QStringList());

    // A save of W1 killed after its file and before its rows.
    s.Input.PositionName[0] = QStringLiteral("W1");
    s.View.PositionFilePath = p.FileOf(QStringLiteral("W1"));
    s.Input.VsThickness = 9;
    ASSERT_TRUE(SavePositionFile(s, ShippedContext()).has_value());
    // The rows the parts list and the U-values read are the old ones.
    ASSERT_EQ(p.Versions(), (std::pair{9.0, 8.0}));
    EXPECT_EQ(*PositionsBehindTheirFiles(s), QStringList{"W1"});
    EXPECT_EQ(*PositionsBehindTheirFiles(s, QStringList{"W2"}), QStringList());

    // Opening the project names it.
    RecordingPrompts opening;
    PositionFileControls controls;
    auto reopened = StartedState();
    reopened->View.LanguageFlag = 2;
    OpenProject(*reopened, ShippedContext(), controls, s.View.ProjectFilePath, opening);
    ASSERT_EQ(opening.MessageCount(), 1);
    EXPECT_EQ(opening.LastText().toStdString(), PositionsBehindText({"W1"}, 2).toStdString());
    EXPECT_TRUE(opening.LastText().contains(QStringLiteral("older rows")));
    // A missing file is no newer file.
    ASSERT_TRUE(QFile::remove(p.FileOf(QStringLiteral("W2"))));
    EXPECT_EQ(*PositionsBehindTheirFiles(s), QStringList{"W1"});

    // The next save brings the rows up to the file.
    ASSERT_TRUE(SavePositionCopy(s, ShippedContext(), p.prompts));
    EXPECT_EQ(p.Versions(), (std::pair{9.0, 9.0}));
    EXPECT_EQ(*PositionsBehindTheirFiles(s), QStringList());
    RecordingPrompts quiet;
    EXPECT_EQ(WarnOfPositionsBehindTheirFiles(s, std::nullopt, ShippedContext().Messages, quiet), QStringList());
    EXPECT_EQ(quiet.MessageCount(), 0);
}

}  // namespace
