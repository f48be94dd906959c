/*
 * Tests the undo ring of snapshot files and the commands that create and open projects.
 * TakeUndoSnapshot writes the position into the next slot and moves the ring's index, and
 * StepUndoRing moves the index back or forward and loads the slot found there. The project tests
 * work on real files in temporary folders: a table with one row per position, and position files
 * beside it. State and files are checked together, above all after a failure, where the earlier
 * values have to survive.
 */
#include "base/message_texts.h"
#include "base/paths.h"
#include "base/recording_prompts.h"
#include "document/project_commands.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "storage/position_file.h"
#include "storage/position_file_reader.h"
#include "storage/project_table.h"
#include "support/child_process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(UndoRing, StepsWrapRoundTheThreeSlots)
{
    // Slots count from 1 to 3, and 0 is the index before the first snapshot. Back from 1 gives 3
    // and forward from 3 gives 1; from 0 the steps lead to 3 and 1, so 0 is never reached again.
    struct Case {
        int index;
        bool back;
        int expected;
    };
    for (const Case c : {Case{0, true, 3}, Case{0, false, 1}, Case{1, true, 3}, Case{3, false, 1}, Case{2, true, 1},
                         Case{2, false, 3}}) {
        EXPECT_EQ(StepUndoIndex(c.index, c.back), c.expected) << c.index << (c.back ? " back" : " forward");
    }
}

// Runs the ring on its real slot files. The files outlast a test, so SetUp removes them, or a
// snapshot of an earlier test could be loaded where none is expected. The state starts at index 0,
// and the first Change fills slot 1.
class UndoRingFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 1; i <= kUndoSlots; ++i)
            QFile::remove(UndoSnapshotFile(i));
    }

    // A change of the position, kept as the document keeps it.
    void Change(float height)
    {
        // The height is the one value that varies, so it tells which snapshot has been loaded.
        state.Input.HeightLeft = height;
        const Expected<void> taken = TakeUndoSnapshot(state, context);
        ASSERT_TRUE(taken.has_value()) << taken.error().ToString().toStdString();
    }

    UndoStepResult Step(bool back)
    {
        // An error is recorded as a test failure and returned as Refused, so that the caller's
        // comparison still has a value. Tests that expect an error call StepUndoRing directly.
        const Expected<UndoStepResult> step = StepUndoRing(state, context, controls, back);
        EXPECT_TRUE(step.has_value()) << (step ? "" : step.error().ToString().toStdString());
        return step ? *step : UndoStepResult::Refused;
    }

    DesignState state;
    DesignContext context;
    PositionFileControls controls;
};

TEST_F(UndoRingFiles, ChangesAreUndoneAndRedone)
{
    // After these four changes slot 1 holds 330, slot 2 holds 310 and slot 3 holds 320; the 300 is
    // overwritten and can't be reached any more.
    Change(300);  // the new position
    Change(310);
    Change(320);
    Change(330);  // the fourth snapshot takes the first slot again
    EXPECT_EQ(state.View.UndoRingIndex, 1);
    EXPECT_EQ(state.View.UndoSnapshotPath, Paths::DataFile(QStringLiteral("Norv1.bak")));

    // Back from slot 1 wraps to slot 3, the snapshot taken just before.
    EXPECT_EQ(Step(true), UndoStepResult::Loaded);
    EXPECT_EQ(state.View.UndoRingIndex, 3);
    EXPECT_FLOAT_EQ(state.Input.HeightLeft, 320);
    EXPECT_EQ(Step(true), UndoStepResult::Loaded);
    EXPECT_FLOAT_EQ(state.Input.HeightLeft, 310);
    EXPECT_EQ(Step(false), UndoStepResult::Loaded);
    EXPECT_EQ(state.View.UndoRingIndex, 3);
    EXPECT_FLOAT_EQ(state.Input.HeightLeft, 320);
    // A restored snapshot is saved as a snapshot until a command names the
    // position file again.
    EXPECT_EQ(state.View.SaveToPositionFile, 0);

    // A change after undoing goes into the slot after the one shown.
    Change(400);
    // Slot 3 was shown, so the 400 went into slot 1 over the 330 that could have been redone. One
    // step back therefore finds 320 again.
    EXPECT_EQ(state.View.UndoRingIndex, 1);
    EXPECT_EQ(Step(true), UndoStepResult::Loaded);
    EXPECT_FLOAT_EQ(state.Input.HeightLeft, 320);
}

TEST_F(UndoRingFiles, AnUnchangedPositionTakesNoStep)
{
    Change(300);
    // The same height again: without the comparison this would fill slot 2, and the next undo
    // would seem to do nothing.
    Change(300);
    EXPECT_EQ(state.View.UndoRingIndex, 1);
    EXPECT_FALSE(QFileInfo::exists(UndoSnapshotFile(2)));
}

// What a redraw settled goes into the step shown: the same slot, no step.
TEST_F(UndoRingFiles, ARewriteKeepsTheStepAndItsSlot)
{
    // Before the first step there is no slot to write.
    ASSERT_TRUE(RewriteUndoSnapshot(state, context).has_value());
    EXPECT_FALSE(QFileInfo::exists(UndoSnapshotFile(1)));

    Change(300);
    Change(310);
    // Changed without a snapshot; the rewrite has to put it into slot 2, over the 310.
    state.Input.HeightLeft = 315;
    ASSERT_TRUE(RewriteUndoSnapshot(state, context).has_value());
    EXPECT_EQ(state.View.UndoRingIndex, 2);
    EXPECT_FALSE(QFileInfo::exists(UndoSnapshotFile(3)));
    // Going to slot 1 and back loads slot 2 from its file, which shows that the 315 was written
    // there and that slot 1 kept its 300.
    EXPECT_EQ(Step(true), UndoStepResult::Loaded);
    EXPECT_FLOAT_EQ(state.Input.HeightLeft, 300);
    EXPECT_EQ(Step(false), UndoStepResult::Loaded);
    EXPECT_FLOAT_EQ(state.Input.HeightLeft, 315);
}

TEST_F(UndoRingFiles, ViewingAStoredPositionOrAnImportRefusesTheStep)
{
    Change(300);
    Change(310);
    state.View.InputLocked = 1;
    EXPECT_EQ(Step(true), UndoStepResult::Refused);
    // The lock is taken off first, so that the import flag alone has to cause the second refusal.
    state.View.InputLocked = 0;
    state.View.CadImportState[0] = 1;
    EXPECT_EQ(Step(true), UndoStepResult::Refused);
    // Slot 1 holds a snapshot that could be loaded, so the unchanged index and height come from
    // the refusals and not from a missing file.
    EXPECT_EQ(state.View.UndoRingIndex, 2);
    EXPECT_FLOAT_EQ(state.Input.HeightLeft, 310);
}

TEST_F(UndoRingFiles, AMissingSnapshotOnlyMovesTheIndex)
{
    Change(300);
    // Differs from the 300 in slot 1, so that a load from any slot would show.
    state.Input.HeightLeft = 333;
    // Forward from slot 1 leads to slot 2, which has no file. The index moves there all the same,
    // while the values stay as they are.
    EXPECT_EQ(Step(false), UndoStepResult::NoSnapshot);
    EXPECT_EQ(state.View.UndoRingIndex, 2);
    EXPECT_FLOAT_EQ(state.Input.HeightLeft, 333);
}

TEST_F(UndoRingFiles, ADamagedSnapshotChangesNothing)
{
    Change(300);
    Change(310);
    QFile damaged(UndoSnapshotFile(1));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("[PS_Tragschichtwerte]\r\nProg_Ver_Num=33106\r\nHoli=3000000\r\n[PS_Anker]\r\nASYS=7\r\n");
    damaged.close();
    const Expected<UndoStepResult> step = StepUndoRing(state, context, controls, true);
    // The file exists, so this has to be an error and not NoSnapshot, which stands for an empty
    // slot.
    EXPECT_FALSE(step.has_value());
    EXPECT_FLOAT_EQ(state.Input.HeightLeft, 310);
}

// A snapshot cut short (by a full disk under an earlier version, or by
// hand) is refused whole: nothing of it reaches the position.
TEST_F(UndoRingFiles, ASnapshotCutShortIsRefusedNeverHalfApplied)
{
    Change(300);
    Change(310);
    QFile first(UndoSnapshotFile(1));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    const QByteArray whole = first.readAll();
    first.close();
    // The file ends "DLXpasst3=0\r\n\r\n": 4 bytes less cuts the last value.
    for (const qsizetype cut : {qsizetype(4096), whole.size() / 2, whole.size() - 4}) {
        SCOPED_TRACE(cut);
        ASSERT_TRUE(first.open(QIODevice::WriteOnly | QIODevice::Truncate));
        first.write(whole.left(cut));
        first.close();
        // Each round starts from slot 2 with 310, whatever the failed step before left behind, so
        // that the step back leads to slot 1 again.
        state.View.UndoRingIndex = 2;
        state.Input.HeightLeft = 310;
        const Expected<UndoStepResult> step = StepUndoRing(state, context, controls, true);
        ASSERT_FALSE(step.has_value());
        // The error has to name the slot's file, so that the user can be told which one is
        // damaged.
        EXPECT_EQ(step.error().File, UndoSnapshotFile(1));
        EXPECT_FLOAT_EQ(state.Input.HeightLeft, 310);
    }
    // Whole again, it is read.
    ASSERT_TRUE(first.open(QIODevice::WriteOnly | QIODevice::Truncate));
    first.write(whole);
    first.close();
    state.View.UndoRingIndex = 2;
    EXPECT_EQ(Step(true), UndoStepResult::Loaded);
    EXPECT_FLOAT_EQ(state.Input.HeightLeft, 300);
}

// A snapshot that cannot be written whole (the file-size limit of a child
// process stands for the full disk) keeps the old one and the ring's index.
TEST_F(UndoRingFiles, ASnapshotThatCannotBeWrittenKeepsTheOldOne)
{
    Change(300);
    Change(310);
    Change(320);
    Change(330);  // slot 1 again
    // The ring stands at slot 1, so the next snapshot goes to slot 2, which holds the 310. Its
    // bytes are kept to compare them after the failed write.
    QFile second(UndoSnapshotFile(2));
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    const QByteArray old = second.readAll();
    second.close();
    // What the child changes in its copy of the state doesn't come back to this process, so it
    // returns the index and the error text as one string.
    const ChildOutcome full = RunInChild(
        [&] {
            state.Input.HeightLeft = 340;
            const Expected<void> taken = TakeUndoSnapshot(state, context);
            return std::to_string(state.View.UndoRingIndex) + " " +
                   (taken ? std::string("taken") : taken.error().ToString().toStdString());
        },
        4096);
    // Still 1: the index may move to 2 only once the new snapshot is on the disk.
    EXPECT_EQ(full.Result.substr(0, 2), "1 ") << full.Result;
    EXPECT_NE(full.Result.find(UndoSnapshotFile(2).toStdString()), std::string::npos) << full.Result;
    // "… could not be written (…)" in the session's language.
    const std::string notWritten = Message(MessageText::WriteFailed).section(QStringLiteral("%1"), 0, 0).toStdString();
    // Only the text in front of the first %1 is looked for, as the rest of the message depends on
    // the file and the cause.
    EXPECT_NE(full.Result.find(notWritten), std::string::npos) << full.Result;
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    EXPECT_EQ(second.readAll(), old);
}

TEST(Projects, ANewProjectGetsItsTableAndPdfFolder)
{
    QTemporaryDir dir;
    // A PDF folder of an earlier project in the same place keeps its files.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("PDF")));
    QFile old(QDir(dir.path()).filePath(QStringLiteral("PDF/W1.pdf")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();

    DesignState state;
    RecordingPrompts prompts;
    const QString file = QDir(dir.path()).filePath(QStringLiteral("Haus_7.prj"));
    ASSERT_TRUE(CreateProject(state, file, MessageCatalogue{}, prompts));
    EXPECT_EQ(state.View.ProjectFilePath, file);
    EXPECT_EQ(state.View.ProjectDirectory, dir.path());
    // The number after the underscore is filled up with zeros on the right: 7 becomes 700 here,
    // and the 12 of Haus_12.prj below becomes the 120 of W2.120.
    EXPECT_EQ(state.View.RevisionSuffix, QStringLiteral("700"));
    EXPECT_EQ(state.View.PdfDirectory, QDir(dir.path()).filePath(QStringLiteral("PDF")));
    EXPECT_TRUE(QFileInfo::exists(QDir(dir.path()).filePath(QStringLiteral("PDF/W1.pdf"))));
    const Expected<ProjectTable> table = ProjectTable::Open(file);
    ASSERT_TRUE(table.has_value());
    // The table is opened again from the disk, so this checks the file and not an object left over
    // from its creation.
    EXPECT_TRUE(table->Rows()->empty());
    EXPECT_EQ(prompts.MessageCount(), 0);
}

TEST(Projects, AProjectThatCannotBeCreatedKeepsThePreviousOne)
{
    QTemporaryDir dir;
    DesignState state;
    state.View.ProjectFilePath = QStringLiteral("/before/Haus.prj");
    RecordingPrompts prompts;
    // The parent folders don't exist, so the table can't be created. The user gets one message,
    // and the path of the project before stays in the state.
    const QString file = QDir(dir.path()).filePath(QStringLiteral("missing/folder/Haus.prj"));
    EXPECT_FALSE(CreateProject(state, file, MessageCatalogue{}, prompts));
    EXPECT_EQ(state.View.ProjectFilePath, QStringLiteral("/before/Haus.prj"));
    EXPECT_EQ(prompts.MessageCount(), 1);
}

TEST(Projects, ANewProjectStartsWithTheFreePinGrid)
{
    DesignState state;
    // These values are set away from what is expected below, so that a field the defaults forget
    // to set shows up.
    state.Input.HeightLeft = 512;
    state.Input.PinSearchRange = {3, 4};
    state.Input.PinEdgeDistance = {30, 31};
    state.Input.PinGridSpacingMode = 2;
    state.Input.ProjectHeader = {"P-17", "Halle Nord", "Ostseite", "Büro West", "Kurz"};
    ApplyNewProjectDefaults(state);
    EXPECT_EQ(state.Input.HeightLeft, DesignState{}.Input.HeightLeft);
    // The header of the project before goes; office and editor stay.
    EXPECT_EQ(state.Input.ProjectHeader, (std::array<QString, 5>{"", "", "", "Büro West", "Kurz"}));
    EXPECT_EQ(state.Input.PinSearchRange, (std::array<float, 2>{20, 20}));
    EXPECT_EQ(state.Input.PinEdgeDistance, (std::array<float, 2>{15, 15}));
    EXPECT_EQ(state.Input.PinGridSpacingMode, 1);
}

// A project whose folder was moved: the table still names the old folder.
struct MovedProject {
    // The folder is deleted with this object, so it has to live as long as a test uses the
    // project's files.
    QTemporaryDir dir;
    QString file;
    DesignContext context;

    MovedProject()
    {
        file = QDir(dir.path()).filePath(QStringLiteral("Haus_12.prj"));
        Expected<ProjectTable> table = ProjectTable::Create(file);
        // EXPECT and not ASSERT: a fatal assertion returns from its function and can't be used in
        // a constructor.
        EXPECT_TRUE(table.has_value());
        // W2 is entered last, which makes it the position that opening the project shows.
        for (const char* name : {"W1", "W2"}) {
            ProjectRow row;
            row.Position = QString::fromLatin1(name);
            row.Quantity = 4;
            row.BuildingProject = QStringLiteral("Schule");
            // Gives "/old/place/W2.120", a path that doesn't exist. Opening finds the file only by
            // looking for W2.120 in the project's present folder.
            row.PositionFile = QStringLiteral("/old/place/") + row.Position + QStringLiteral(".120");
            EXPECT_TRUE(table->ReplacePosition(row.Position, {row}).has_value());
        }
        DesignState saved;
        saved.View.ProjectDirectory = dir.path();
        saved.View.PositionFilePath = PositionFile();
        saved.View.SaveToPositionFile = 1;
        saved.Input.HeightLeft = 345;
        // Only W2 gets a file. Its height of 345 is how a test knows that this file was read.
        EXPECT_TRUE(SavePositionFile(saved, context).has_value());
    }

    QString PositionFile() const { return QDir(dir.path()).filePath(QStringLiteral("W2.120")); }
};

TEST(Projects, OpeningShowsTheLastPositionFromTheProjectsOwnFolder)
{
    MovedProject project;
    DesignState state;
    PositionFileControls controls;
    RecordingPrompts prompts;
    const ProjectOpening opened = OpenProject(state, project.context, controls, project.file, prompts);
    EXPECT_EQ(opened.Result, ProjectOpenResult::Opened);
    EXPECT_TRUE(opened.PositionFileFound);
    // Name and quantity come from the table's row, the height from the position file.
    EXPECT_EQ(state.Input.PositionName[0], QStringLiteral("W2"));
    EXPECT_EQ(state.Input.PositionQuantity, 4);
    EXPECT_EQ(state.View.PositionFilePath, project.PositionFile());
    // From here a save goes to the position file again, unlike after an undo step, which sets this
    // to 0.
    EXPECT_EQ(state.View.SaveToPositionFile, 1);
    EXPECT_FLOAT_EQ(state.Input.HeightLeft, 345);
    EXPECT_FALSE(opened.ReadOnly);
    EXPECT_EQ(prompts.MessageCount(), 0);
}

TEST(Projects, AMissingPositionFileKeepsTheValues)
{
    MovedProject project;
    // The row of W2 stays in the table; only its file is gone.
    ASSERT_TRUE(QFile::remove(project.PositionFile()));
    DesignState state;
    state.Input.HeightLeft = 250;
    PositionFileControls controls;
    RecordingPrompts prompts;
    const ProjectOpening opened = OpenProject(state, project.context, controls, project.file, prompts);
    EXPECT_EQ(opened.Result, ProjectOpenResult::Opened);
    EXPECT_FALSE(opened.PositionFileFound);
    // Neither the file's 345 nor a default: opening leaves the values alone when there is nothing
    // to read, but still takes the name from the row.
    EXPECT_FLOAT_EQ(state.Input.HeightLeft, 250);
    EXPECT_EQ(state.Input.PositionName[0], QStringLiteral("W2"));
}

}  // namespace
