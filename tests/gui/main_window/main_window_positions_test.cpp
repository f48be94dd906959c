/*
 * Drives a real main window, and the welcome dialog on its own, through their widgets, then checks
 * the design state, the files on disk and the recorded prompts. The window tests share a fixture
 * that shows a fresh window and has its prompts recorded. An edit has to be committed and the
 * event loop run before the undo buttons are used, because the snapshot is written when the window
 * is idle. A dialog's handlers are handed to a driver before the command that opens it, and the
 * driver is waited for before the results are read. The welcome tests replace the window with a
 * recorder whose callbacks count calls and hand out prepared file names.
 */
#include "base/recording_prompts.h"
#include "document/project_commands.h"
#include "gui/main_window/main_window.h"
#include "gui/storage/welcome_dialog.h"
#include "storage/position_file.h"
#include "storage/project_table.h"
#include "storage/saved_position.h"
#include "storage/session_settings.h"
#include "support/dialog_driver.h"
#include "support/shipped_resources.h"
#include "support/shown_numbers.h"
#include "texts/input_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The number is part of the widget's object name, so 21 looks up "SpeedButton21". A number without
// a button gives null, and the callers use the result unchecked.
QToolButton* Button(MainWindow& window, int number)
{
    return window.findChild<QToolButton*>(QStringLiteral("SpeedButton%1").arg(number));
}

// GoogleTest builds a new fixture for each test, so the undo ring, the lock and the prompts of one
// test do not reach the next. A test that needs the result view has to calculate first.
class MainWindowPositions : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before the window is shown, so that a message or question goes to the recorder,
        // where a test can count it or script its answer, instead of waiting for a user.
        window.UsePrompts(&prompts);
        window.resize(1280, 800);
        window.show();
        // A fatal failure here makes GoogleTest skip the test body, so no test goes on with a
        // window that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // A typed value, left, and the window idle again (the undo snapshot of
    // the change is written then).
    void Type(int edit, const char* text)
    {
        // Setting the text from code does not make a line edit report that editing has finished,
        // so the commit that leaving the field would cause is called explicitly on the next line.
        window.GeometryEdit(edit)->setText(QString::fromLatin1(text));
        window.CommitSketchField(edit);
        QCoreApplication::processEvents();
    }

    // Declared before the window, which is given its address: members are destroyed in reverse
    // order, so the recorder outlives the window.
    RecordingPrompts prompts;
    MainWindow window{ShippedResources()};
};

TEST_F(MainWindowPositions, TheUndoButtonsStepThroughTheLastChanges)
{
    Type(1, "310");
    Type(1, "320");
    Type(1, "330");
    // The ring now holds 310, 320 and 330 and stands at 330. Back gives 320, back again 310, and
    // forward 320, so a step back keeps the later snapshots for the way forward.
    Button(window, 21)->click();
    EXPECT_FLOAT_EQ(window.State().Input.HeightLeft, 320);
    EXPECT_EQ(window.GeometryEdit(1)->text(), AsShown("320.00"));
    Button(window, 21)->click();
    EXPECT_FLOAT_EQ(window.State().Input.HeightLeft, 310);
    Button(window, 22)->click();
    EXPECT_FLOAT_EQ(window.State().Input.HeightLeft, 320);

    // Viewing a stored position: the ring stands still.
    Button(window, 25)->click();
    ASSERT_EQ(window.State().View.InputLocked, 1);
    // The index is compared as well as the value: the height alone would not show a step between
    // two snapshots with the same height.
    const int index = window.State().View.UndoRingIndex;
    Button(window, 21)->click();
    EXPECT_EQ(window.State().View.UndoRingIndex, index);
    EXPECT_FLOAT_EQ(window.State().Input.HeightLeft, 320);
}

// The tooltip names the change that the button would take back or repeat, so the same step moves
// from the back button to the forward button once it is undone.
TEST_F(MainWindowPositions, TheUndoButtonsNameTheirStepsInTheSessionLanguage)
{
    QToolButton* back = Button(window, 21);
    QToolButton* forward = Button(window, 22);
    EXPECT_EQ(back->toolTip(), QStringLiteral("Rückwärts"));
    Type(1, "310");
    Button(window, 1)->click();  // the ridge of the load-bearing layer
    QCoreApplication::processEvents();
    EXPECT_EQ(back->toolTip(), QStringLiteral("Rückwärts: First"));
    back->click();
    // Back at the first change's snapshot: nothing before it is kept, so
    // no step is named there.
    EXPECT_EQ(back->toolTip(), QStringLiteral("Rückwärts"));
    EXPECT_EQ(forward->toolTip(), QStringLiteral("Vorwärts: First"));
    // The snapshot was taken while the session was German, yet its step is now called "Ridge": the
    // name follows the language at the time it is shown. The word before the colon is expected
    // unchanged.
    window.findChild<QAction*>(QStringLiteral("englisch1"))->trigger();
    EXPECT_EQ(forward->toolTip(), QStringLiteral("Vorwärts: Ridge"));
}

TEST_F(MainWindowPositions, CalculatingKeepsTheUndoHistory)
{
    Type(1, "310");
    Type(1, "320");
    Type(1, "330");
    // Button 3 calculates and button 7 returns to the input view. The first step back afterwards
    // must give 320: had either of them taken a step of its own, it would still show 330.
    Button(window, 3)->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(window.InResultView());
    Button(window, 7)->click();
    QCoreApplication::processEvents();
    ASSERT_FALSE(window.InResultView());
    Button(window, 21)->click();
    EXPECT_FLOAT_EQ(window.State().Input.HeightLeft, 320);
    Button(window, 21)->click();
    EXPECT_FLOAT_EQ(window.State().Input.HeightLeft, 310);
}

TEST_F(MainWindowPositions, TheLockButtonsShowAndSwitchTheViewingState)
{
    const MessageCatalogue& m = window.Context().Messages;
    Button(window, 25)->click();
    EXPECT_EQ(window.State().View.InputLocked, 1);
    // Both buttons stand for the one lock, so a click on 25 must also show on 26. The number is
    // streamed into the failure message to tell which of them is out of step.
    for (int b : {25, 26}) {
        EXPECT_TRUE(Button(window, b)->isChecked()) << b;
        EXPECT_EQ(Button(window, b)->toolTip(), m.UnlockEditingHint) << b;
    }
    EXPECT_FALSE(window.GeometryEdit(1)->isEnabled());

    Button(window, 25)->click();
    EXPECT_EQ(window.State().View.InputLocked, 0);
    EXPECT_EQ(window.State().Results.DesignPass, 1);  // the next calculation is a first run
    EXPECT_FALSE(Button(window, 26)->isChecked());
    EXPECT_EQ(Button(window, 26)->toolTip(), m.LockEditingHint);
    EXPECT_TRUE(window.GeometryEdit(1)->isEnabled());
}

TEST_F(MainWindowPositions, ANewProjectStartsAnUnlockedFirstPosition)
{
    QTemporaryDir dir;
    const QString project = QDir(dir.path()).filePath(QStringLiteral("Haus_12.prj"));
    QString offeredFolder;
    // One callback serves both file dialogs. It answers the new-project dialog with a path and the
    // open dialog with an empty string, which counts as cancelled. The second answer is used at
    // the end of the test.
    window.Services().ChooseProjectFile = [&](const QString& folder, bool newProject) {
        offeredFolder = folder;
        return newProject ? project : QString();
    };
    // The height and the lock are moved away from their starting values first. Otherwise the later
    // checks for the default height and an unlocked position would pass even if the new project
    // reset nothing.
    Type(1, "333");
    Button(window, 25)->click();  // a position shown for viewing
    DialogDriver driver({{QStringLiteral("Form6"), [](QWidget* w) {
                              auto* name = w->findChild<QLineEdit*>(QStringLiteral("Edit6"));
                              ASSERT_TRUE(name && name->isEnabled());
                              // Selects the proposed name so that the typed keys replace it
                              // instead of being added to it.
                              name->selectAll();
                              QTest::keyClicks(name, QStringLiteral("Giebel"));
                              w->findChild<QAbstractButton*>(QStringLiteral("BitBtn1"))->click();
                          }}});
    window.findChild<QAction*>(QStringLiteral("NeuesProjekt1"))->trigger();
    ASSERT_TRUE(driver.WaitUntilDone());

    const DesignState& s = window.State();
    EXPECT_EQ(s.View.ProjectFilePath, project);
    EXPECT_EQ(s.View.RevisionSuffix, QStringLiteral("120"));
    EXPECT_TRUE(QFileInfo(QDir(dir.path()).filePath(QStringLiteral("PDF"))).isDir());
    EXPECT_FLOAT_EQ(s.Input.HeightLeft, DesignState{}.Input.HeightLeft);
    EXPECT_EQ(s.Input.PinEdgeDistance, (std::array<float, 2>{15, 15}));
    EXPECT_EQ(s.Input.PositionName[0], QStringLiteral("Giebel"));
    EXPECT_EQ(s.View.InputLocked, 0);
    EXPECT_TRUE(window.GeometryEdit(1)->isEnabled());
    EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral("Giebel")));

    // A cancelled file dialog leaves the project as it is.
    window.findChild<QAction*>(QStringLiteral("Projektffnen1"))->trigger();
    EXPECT_EQ(window.State().View.ProjectFilePath, project);
    EXPECT_EQ(offeredFolder, dir.path());
}

TEST_F(MainWindowPositions, OpeningAProjectShowsItsLastPositionLocked)
{
    QTemporaryDir dir;
    const QString project = QDir(dir.path()).filePath(QStringLiteral("Halle.prj"));
    {
        // The inner block ends the table's lifetime before the window opens the same project file.
        Expected<ProjectTable> table = ProjectTable::Create(project);
        ASSERT_TRUE(table.has_value());
        ProjectRow row;
        row.Position = QStringLiteral("Sockel");
        row.Quantity = 3;
        row.BuildingProject = QStringLiteral("Halle 3");
        ASSERT_TRUE(table->ReplacePosition(row.Position, {row}).has_value());
        DesignState saved;
        // The folder, the file path and the save flag are set by hand because this state belongs
        // to no window. The file is called Sockel like the row's position, which is how the two
        // belong together here.
        saved.View.ProjectDirectory = dir.path();
        saved.View.PositionFilePath = QDir(dir.path()).filePath(QStringLiteral("Sockel.000"));
        saved.View.SaveToPositionFile = 1;
        saved.Input.HeightLeft = 345;
        saved.Input.ProjectHeader[1] = row.BuildingProject;
        ASSERT_TRUE(SavePositionFile(saved, window.Context()).has_value());
    }
    window.Services().ChooseProjectFile = [&](const QString&, bool newProject) {
        return newProject ? QString() : project;
    };
    window.findChild<QAction*>(QStringLiteral("Projektffnen1"))->trigger();

    const DesignState& s = window.State();
    EXPECT_EQ(s.View.ProjectFilePath, project);
    EXPECT_FLOAT_EQ(s.Input.HeightLeft, 345);
    EXPECT_EQ(window.GeometryEdit(1)->text(), AsShown("345.00"));
    // Only the project row was given the quantity 3, not the saved state, so this shows that
    // opening a project combines the position file with the project table.
    EXPECT_EQ(s.Input.PositionQuantity, 3);
    EXPECT_EQ(s.View.InputLocked, 1);
    EXPECT_TRUE(Button(window, 25)->isChecked());
    EXPECT_FALSE(window.GeometryEdit(1)->isEnabled());
    EXPECT_TRUE(window.windowTitle().contains(QStringLiteral("Halle 3")));
    EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral("Sockel")));
    EXPECT_EQ(prompts.MessageCount(), 0) << prompts.LastText().toStdString();
}

// The value is saved as 120 in mm, then both the unit and the thickness are changed, so the reload
// has to bring back both. The state holds cm whatever unit is shown: 120 mm is expected as 12.
TEST_F(MainWindowPositions, TheLastSessionIsReloadedByMenu)
{
    window.findChild<QAction*>(QStringLiteral("mm1"))->trigger();
    Type(4, "120");  // the facing layer: 120 mm
    // The menu command is given no path, so the file has to lie in the start directory under this
    // very name for the command to find it.
    const QString path = QDir(window.State().View.StartDirectory).filePath(QStringLiteral("LetzteSitzung.ini"));
    ASSERT_TRUE(WriteSessionSettings(window.State(), path).has_value());
    window.findChild<QAction*>(QStringLiteral("cm1"))->trigger();
    Type(4, "8");

    window.findChild<QAction*>(QStringLiteral("letzterSitzungladen1"))->trigger();
    EXPECT_EQ(window.State().Input.LengthUnit, LengthUnitCode::Mm);
    EXPECT_TRUE(window.findChild<QAction*>(QStringLiteral("mm1"))->isChecked());
    EXPECT_FLOAT_EQ(window.State().Input.VsThickness, 12);
    EXPECT_EQ(prompts.MessageCount(), 0) << prompts.LastText().toStdString();
}

TEST_F(MainWindowPositions, ProjectDataInTheResultViewDropsHandAddedPins)
{
    window.Calculate();
    ASSERT_TRUE(window.InResultView());
    // Only the count is set, straight in the state, without a click on the drawing. Confirming the
    // dialog must clear it to 0 and still leave the window in the result view.
    window.Document().ApplyInput(QString(), [](DesignState& s) { s.Results.Singles.SinglePinCount = 2; });
    DialogDriver driver({{QStringLiteral("Form6"), [](QWidget* w) {
                              auto* name = w->findChild<QLineEdit*>(QStringLiteral("Edit6"));
                              EXPECT_FALSE(name->isEnabled());  // the position keeps its name here
                              w->findChild<QAbstractButton*>(QStringLiteral("BitBtn1"))->click();
                          }}});
    window.findChild<QAction*>(QStringLiteral("Projektbezeichnung1"))->trigger();
    ASSERT_TRUE(driver.WaitUntilDone());
    EXPECT_TRUE(window.InResultView());
    EXPECT_EQ(window.State().Results.Singles.SinglePinCount, 0);
}

TEST_F(MainWindowPositions, AChangeThatLeavesAnOpeningOutsideNamesItAndUndoBringsItBack)
{
    // The window 120 x 100 cm at x = 200, y = 100 of the default panel.
    window.Document().ApplyInput(QStringLiteral("Add opening"), [](DesignState& s) {
        // The list is used from index 1, so a count of 1 goes with entry 1. The opening reaches
        // from 200 to 200 + 120 = 320 cm, which fits the lengths 600 and 500 used below but not
        // 140.
        s.Input.RectOpeningCount = 1;
        s.Input.RectOpenings[1] = RectOpening{200, 100, 120, 100};
    });
    // Lets the snapshot with the opening be written before the panel changes. Without it the step
    // back further down would have no state with the opening to return to.
    QCoreApplication::processEvents();
    const MessageCatalogue& m = window.Context().Messages;
    const QString named = m.OpeningsRemovedPrefix + QStringLiteral("1") + m.RectOpeningSuffix + m.OpeningsRemovedSuffix;

    // "1e40" is no length of 140 cm but a number beyond the field: refused,
    // the window stays.
    Type(3, "1e40");
    EXPECT_FLOAT_EQ(window.State().Input.PanelLength, 600);
    EXPECT_EQ(window.State().Input.RectOpeningCount, 1);
    EXPECT_EQ(prompts.LastText(), InputTextsFor(1).NumberBeyondFieldMessage);

    // A minus sign is refused as 0 is (it is not read as 5 cm): the panel and
    // the window stay.
    prompts.Clear();
    Type(3, "0");
    ASSERT_EQ(prompts.MessageCount(), 1);
    // The message for 0 is kept as the reference, so the test asks for the same refusal for -5
    // without fixing its wording.
    const QString refused = prompts.LastText();
    prompts.Clear();
    Type(3, "-5");
    EXPECT_FLOAT_EQ(window.State().Input.PanelLength, 600);
    EXPECT_EQ(window.State().Input.RectOpeningCount, 1);
    ASSERT_EQ(prompts.MessageCount(), 1);
    EXPECT_EQ(prompts.LastText(), refused);

    // 140 cm leaves it outside: it goes, with a word, and one step back brings
    // panel and window back.
    for (const char* typed : {"140"}) {
        SCOPED_TRACE(typed);
        // Cleared so that exactly one message is expected from this change, whatever was said
        // before.
        prompts.Clear();
        Type(3, typed);
        EXPECT_EQ(window.State().Input.RectOpeningCount, 0);
        ASSERT_EQ(prompts.MessageCount(), 1);
        EXPECT_EQ(prompts.LastText(), named);
        EXPECT_EQ(prompts.Entries().first().icon, PromptIcon::Warning);
        // The shorter panel and the removed opening form one step: a single click restores both,
        // and the opening comes back with its old position and length.
        Button(window, 21)->click();
        EXPECT_FLOAT_EQ(window.State().Input.PanelLength, 600);
        ASSERT_EQ(window.State().Input.RectOpeningCount, 1);
        EXPECT_FLOAT_EQ(window.State().Input.RectOpenings[1].X, 200);
        EXPECT_FLOAT_EQ(window.State().Input.RectOpenings[1].Length, 120);
    }
    // A change that keeps the opening says nothing.
    prompts.Clear();
    // 500 cm still covers the opening's right edge at 320 cm, so neither the count nor the prompts
    // may change.
    Type(3, "500");
    EXPECT_EQ(window.State().Input.RectOpeningCount, 1);
    EXPECT_EQ(prompts.MessageCount(), 0);
}

TEST_F(MainWindowPositions, ClosingTheInputViewKeepsWhatWasEnteredToBeCalculated)
{
    QTemporaryDir dir;
    const QString project = QDir(dir.path()).filePath(QStringLiteral("Halle.prj"));
    window.Services().ChooseProjectFile = [&](const QString&, bool) { return project; };
    DialogDriver driver({{QStringLiteral("Form6"), [](QWidget* w) {
                              auto* name = w->findChild<QLineEdit*>(QStringLiteral("Edit6"));
                              name->selectAll();
                              QTest::keyClicks(name, QStringLiteral("Giebel"));
                              w->findChild<QAbstractButton*>(QStringLiteral("BitBtn1"))->click();
                          }}});
    window.findChild<QAction*>(QStringLiteral("NeuesProjekt1"))->trigger();
    ASSERT_TRUE(driver.WaitUntilDone());
    // Calculated (and so saved), back in the input view: nothing to ask.
    window.Calculate();
    ASSERT_TRUE(window.InResultView());
    Button(window, 7)->click();
    ASSERT_FALSE(window.InResultView());
    const QString file = window.State().View.PositionFilePath;
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_FALSE(DiffersFromSavedPosition(window.State()));
    // A calculated position has several rows in the project. The single row expected after the
    // close below therefore shows that the design's rows were replaced.
    ASSERT_GT(ProjectTable::Open(project)->PositionRows(QStringLiteral("Giebel"))->size(), 1u);

    // An edit since, still being typed when the close comes: the close
    // asks; "Abbruch" keeps the window.
    window.activateWindow();
    // A widget gets the keyboard focus only in an active window, so the test waits for activation
    // before it puts the focus into the field.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.GeometryEdit(1)->setFocus();
    window.GeometryEdit(1)->setText(QStringLiteral("310"));
    // The new text is not committed yet, so the state still has 300. After the refused close it
    // has 310: closing takes over the field being edited before it compares with the saved
    // position and asks.
    ASSERT_FLOAT_EQ(window.State().Input.HeightLeft, 300);
    const int questions = prompts.QuestionCount();
    // The answer must be scripted before the close, because the question is asked and answered
    // inside that call.
    prompts.Script({PromptAnswer::Cancel});
    EXPECT_FALSE(window.close());
    ASSERT_EQ(prompts.QuestionCount(), questions + 1);
    EXPECT_EQ(prompts.Entries().last().text, window.Context().Messages.SaveActivePositionQuestion);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FLOAT_EQ(window.State().Input.HeightLeft, 310);

    // "Ja": the input is kept as entered, the design is gone from the
    // project until the position is calculated again.
    prompts.Script({PromptAnswer::Yes});
    EXPECT_TRUE(window.close());
    // The rows are copied out, since the opened table is a temporary that is gone at the end of
    // this statement. One row remains as a placeholder, with no article, a count of 0 and a text
    // in place of the design.
    const std::vector<ProjectRow> rows = *ProjectTable::Open(project)->PositionRows(QStringLiteral("Giebel"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].Article.isEmpty());
    EXPECT_EQ(rows[0].Count, 0);
    EXPECT_EQ(rows[0].Designation, QStringLiteral("nicht berechnet"));

    // Opened again, it shows what was entered, for editing; an untouched
    // close asks nothing.
    RecordingPrompts again;
    // A second window with its own recorder reads the project from disk, so nothing can be carried
    // over in memory and its question count starts at 0.
    MainWindow reopened{ShippedResources()};
    reopened.UsePrompts(&again);
    reopened.show();
    reopened.Services().ChooseProjectFile = [&](const QString&, bool newProject) {
        return newProject ? QString() : project;
    };
    reopened.findChild<QAction*>(QStringLiteral("Projektffnen1"))->trigger();
    EXPECT_FLOAT_EQ(reopened.State().Input.HeightLeft, 310);
    // Unlike the position opened in the test above that shows a locked one, this one has no design
    // to view, so it comes up unlocked and its next calculation is a first run.
    EXPECT_EQ(reopened.State().View.InputLocked, 0);
    EXPECT_EQ(reopened.State().Results.DesignPass, 1);
    EXPECT_TRUE(reopened.GeometryEdit(1)->isEnabled());
    EXPECT_TRUE(reopened.close());
    EXPECT_EQ(again.QuestionCount(), 0);
}

// Passing through a field in inch changes nothing: the close asks nothing and
// the design stays in the project; a calculation after passing through
// every panel field stores the lengths as they were.
TEST_F(MainWindowPositions, PassingThroughFieldsInInchKeepsThePositionAndItsRows)
{
    QTemporaryDir dir;
    const QString project = QDir(dir.path()).filePath(QStringLiteral("Halle.prj"));
    window.Services().ChooseProjectFile = [&](const QString&, bool) { return project; };
    DialogDriver driver({{QStringLiteral("Form6"),
                          [](QWidget* w) { w->findChild<QAbstractButton*>(QStringLiteral("BitBtn1"))->click(); }}});
    window.findChild<QAction*>(QStringLiteral("NeuesProjekt1"))->trigger();
    ASSERT_TRUE(driver.WaitUntilDone());
    const QString name = window.State().Input.PositionName[0];
    window.Calculate();
    ASSERT_TRUE(window.InResultView());
    const size_t rows = ProjectTable::Open(project)->PositionRows(name)->size();
    ASSERT_GT(rows, 1u);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const QString file = window.State().View.PositionFilePath;
    // Reads the file anew at each call, so the text before and after the second calculation can be
    // compared. A file that cannot be opened gives an empty text, which fails the checks for a
    // key.
    const auto savedText = [&file] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    };
    const QString saved = savedText();
    // The file holds lengths as whole numbers, cm times 10000: 300 cm is 3000000. A height
    // drifting by less than a hundredth of a millimetre would already show in it.
    ASSERT_TRUE(saved.contains(QStringLiteral("Holi=3000000")));

    // Into the input view, into a field, the unit to inch, on through the
    // panel's fields and calculated again: the same lengths.
    Button(window, 7)->click();
    ASSERT_FALSE(window.InResultView());
    window.GeometryEdit(1)->setFocus(Qt::MouseFocusReason);
    window.findChild<QAction*>(QStringLiteral("inch1"))->trigger();
    // 300 / 2.54 = 118.1102, shown as 118.11. Both separators are stripped, so the check holds for
    // a decimal comma as well as a decimal point.
    ASSERT_EQ(window.GeometryEdit(1)->text().remove(QLatin1Char(',')).remove(QLatin1Char('.')),
              QStringLiteral("11811"));
    // Moving the focus on makes each field go through its leaving code without an edit. The last
    // step back to field 1 is there so that field 6 is left too.
    for (int edit = 2; edit <= 6; ++edit)
        window.GeometryEdit(edit)->setFocus(Qt::TabFocusReason);
    window.GeometryEdit(1)->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(DiffersFromSavedPosition(window.State()));
    window.Calculate();
    ASSERT_TRUE(window.InResultView());
    // Compared exactly on purpose. Reading the shown text back would give 118.11 x 2.54 =
    // 299.9994, so the height stays 300 only if an untouched field is not written to the state.
    EXPECT_EQ(window.State().Input.HeightLeft, 300.0f);
    EXPECT_EQ(window.State().Input.PanelLength, 600.0f);
    EXPECT_EQ(window.State().Input.VsThickness, 8.0f);
    EXPECT_TRUE(savedText().contains(QStringLiteral("Holi=3000000")));
    EXPECT_TRUE(savedText().contains(QStringLiteral("Lges=6000000")));

    // Back in the input view, the focus left in a field: the close asks
    // nothing and the design stays in the project's rows.
    Button(window, 7)->click();
    window.GeometryEdit(1)->setFocus(Qt::MouseFocusReason);
    // Earlier steps may have asked something, so the close is measured against the count at this
    // point.
    const int questions = prompts.QuestionCount();
    EXPECT_TRUE(window.close());
    EXPECT_EQ(prompts.QuestionCount(), questions);
    EXPECT_EQ(ProjectTable::Open(project)->PositionRows(name)->size(), rows);
    EXPECT_TRUE(savedText().contains(QStringLiteral("Holi=3000000")));
}

// ---- Welcome dialog -----------------------------------------------------------

struct WelcomeRecorder {
    int stockLoads = 0;
    int terminated = 0;
    int languageSwitches = 0;
    QStringList offered;  // folders the file dialogs opened in
    QStringList answers;  // what the file dialogs return, in turn
    QList<std::pair<QString, bool>> chosen;

    // The callbacks hold the recorder's address, so it must outlive the dialog and stay where it
    // is. The tests declare it before the dialog for that reason.
    WelcomeActions Actions()
    {
        WelcomeActions a;
        a.SetLanguage = [this] { ++languageSwitches; };
        // Stands in for both file dialogs. The answers are used up from the front, and an empty
        // one, or none left, means that the user cancelled.
        auto choose = [this](const QString& folder) {
            offered << folder;
            return answers.isEmpty() ? QString() : answers.takeFirst();
        };
        a.ChooseNewProject = choose;
        a.ChooseExistingProject = choose;
        a.ProjectChosen = [this](const QString& file, bool isNew) { chosen.append({file, isNew}); };
        a.LoadStockList = [this] { ++stockLoads; };
        a.Terminate = [this] { ++terminated; };
        return a;
    }
};

void ClickOk(QWidget* w)
{
    w->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
}

// The box starts ticked, so the one click clears it. Confirming then must end the program once,
// with no file dialog opened, and make the run return false.
TEST(WelcomeDialog, RefusedTermsEndTheProgram)
{
    PositionDocument document;
    WelcomeRecorder rec;
    WelcomeDialog dialog(document, rec.Actions(), nullptr);
    DialogDriver driver({{QStringLiteral("Form12"), [](QWidget* w) {
                              auto* box = w->findChild<QCheckBox*>(QStringLiteral("CheckBox1"));
                              box->click();  // cleared: red
                              EXPECT_EQ(box->palette().color(QPalette::WindowText), QColor(0xc0, 0, 0));
                              ClickOk(w);
                          }}});
    EXPECT_FALSE(dialog.Run());
    EXPECT_EQ(dialog.TermsAccepted, 0);
    EXPECT_EQ(rec.terminated, 1);
    EXPECT_TRUE(rec.offered.isEmpty());
}

TEST(WelcomeDialog, ACancelledFileDialogBringsTheWelcomeBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Bau/Haus")));
    PositionDocument document;
    document.ApplyView([&](ViewState& v) { v.ProjectDirectory = dir.path() + QStringLiteral("/Bau/Haus"); });
    WelcomeRecorder rec;
    // Three rounds: the first two file dialogs are cancelled, each bringing the welcome back, and
    // the third returns a path. The path need not exist, because the recorder only notes it.
    rec.answers = {QString(), QString(), QStringLiteral("/p/Neu.prj")};
    WelcomeDialog dialog(document, rec.Actions(), nullptr);
    DialogDriver driver({{QStringLiteral("Form12"), ClickOk},
                         {QStringLiteral("Form12"), ClickOk},
                         {QStringLiteral("Form12"), ClickOk}});
    EXPECT_TRUE(dialog.Run());
    // One load per confirmed welcome, the cancelled rounds included.
    EXPECT_EQ(rec.stockLoads, 3);
    EXPECT_EQ(rec.terminated, 0);
    // A new project starts in the folder above the last one.
    EXPECT_EQ(rec.offered, QStringList(3, dir.path() + QStringLiteral("/Bau")));
    ASSERT_EQ(rec.chosen.size(), 1);
    EXPECT_EQ(rec.chosen[0], std::make_pair(QStringLiteral("/p/Neu.prj"), true));
}

TEST(WelcomeDialog, StartFolders)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Haus")));
    const QString project = dir.path() + QStringLiteral("/Haus");
    // An existing project reopens in its own folder, while a new one starts in the folder above,
    // next to the last project.
    EXPECT_EQ(WelcomeDialog::StartFolder(project, false), project);
    EXPECT_EQ(WelcomeDialog::StartFolder(project, true), dir.path());
    // No project yet, or one whose folder is gone: the home folder.
    EXPECT_EQ(WelcomeDialog::StartFolder(QString(), true), QDir::homePath());
    // The temporary folder does hold a "Haus", but a bare relative name does not lead there, so
    // the result is the home folder.
    EXPECT_EQ(WelcomeDialog::StartFolder(QStringLiteral("Haus"), false), QDir::homePath());
    EXPECT_EQ(WelcomeDialog::StartFolder(dir.path() + QStringLiteral("/gone"), false), QDir::homePath());
}

TEST(WelcomeDialog, TheLanguageButtonsSwitchTextsAndBanner)
{
    PositionDocument document;
    document.ApplyView([](ViewState& v) { v.LanguageFlag = 1; });
    WelcomeRecorder rec;
    WelcomeDialog dialog(document, rec.Actions(), nullptr);
    // Shown without Run, so the call returns at once and the test can click the language buttons
    // itself.
    dialog.show();
    // Taken before the first switch as the reference. The comparisons go by pixel content: the
    // banner must differ in English and be the same picture again after switching back.
    const QImage german = dialog.Banner()->pixmap().toImage();
    EXPECT_TRUE(dialog.GermanButton()->isChecked());
    dialog.EnglishButton()->click();
    EXPECT_EQ(document.State().View.LanguageFlag, 2);
    EXPECT_EQ(rec.languageSwitches, 1);
    EXPECT_TRUE(dialog.EnglishButton()->isChecked());
    EXPECT_FALSE(dialog.GermanButton()->isChecked());
    EXPECT_NE(dialog.Banner()->pixmap().toImage(), german);
    dialog.GermanButton()->click();
    EXPECT_EQ(dialog.Banner()->pixmap().toImage(), german);
    dialog.hide();
}

}  // namespace

// The parts-list, pieces and information commands of the window.
TEST_F(MainWindowPositions, PartsListPiecesAndInformationOpenTheirDialogs)
{
    QTemporaryDir dir;
    const QString project = QDir(dir.path()).filePath(QStringLiteral("Halle.prj"));
    {
        Expected<ProjectTable> table = ProjectTable::Create(project);
        ASSERT_TRUE(table.has_value());
        ProjectRow row;
        row.Position = QStringLiteral("Sockel");
        // Quantity and count are chosen to differ from each other and from 1, so that their
        // product, 3 x 4 = 12 flat anchors, can be told apart from either of them and from the
        // number of rows.
        row.Quantity = 3;
        row.Article = QStringLiteral("FA-100");
        row.Count = 4;
        row.Designation = QStringLiteral("Flachanker");
        row.BuildingProject = QStringLiteral("Halle 3");
        ASSERT_TRUE(table->ReplacePosition(row.Position, {row}).has_value());
        DesignState saved;
        saved.View.ProjectDirectory = dir.path();
        saved.View.PositionFilePath = QDir(dir.path()).filePath(QStringLiteral("Sockel.000"));
        saved.View.SaveToPositionFile = 1;
        saved.Input.ProjectHeader[1] = row.BuildingProject;
        ASSERT_TRUE(SavePositionFile(saved, window.Context()).has_value());
    }
    window.Services().ChooseProjectFile = [&](const QString&, bool newProject) {
        return newProject ? QString() : project;
    };
    window.findChild<QAction*>(QStringLiteral("Projektffnen1"))->trigger();
    ASSERT_EQ(window.State().View.InputLocked, 1);

    // The browser on the project, its preview of the order list, closed.
    QString count;
    bool previewShown = false;
    auto click = [](QWidget* w, const char* name) {
        w->findChild<QAbstractButton*>(QString::fromLatin1(name))->click();
    };
    // The handlers run in this order: the browser opens the preview, the preview is dismissed, and
    // the browser, in front again, is closed. They write to locals by reference, so the test waits
    // for the driver before reading those.
    DialogDriver browse({{QStringLiteral("Form9"),
                          [&](QWidget* w) {
                              count = w->findChild<QLineEdit*>(QStringLiteral("Edit2"))->text();
                              click(w, "RadioButton7");  // WY: the flat anchors
                              // The same field is read a second time after the filter is chosen,
                              // which builds "1 12" from the two readings.
                              count += QLatin1Char(' ') + w->findChild<QLineEdit*>(QStringLiteral("Edit2"))->text();
                              click(w, "BitBtn2");
                          }},
                         {QStringLiteral("Form_FR"),
                          [&](QWidget* w) {
                              previewShown = true;
                              qobject_cast<QDialog*>(w)->reject();
                          }},
                         {QStringLiteral("Form9"), [&](QWidget* w) { click(w, "BitBtn1"); }}});
    Button(window, 20)->click();
    ASSERT_TRUE(browse.WaitUntilDone());
    EXPECT_EQ(count, QStringLiteral("1 12"));  // one row; 3 x 4 flat anchors
    EXPECT_TRUE(previewShown);

    // Locked for viewing: no pieces dialog. Unlocked: new pieces for the
    // current position, in the table and the state.
    Button(window, 29)->click();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    Button(window, 25)->click();
    ASSERT_EQ(window.State().View.InputLocked, 0);
    DialogDriver pieces({{QStringLiteral("Form15"), [&](QWidget* w) {
                              auto* edit = w->findChild<QLineEdit*>(QStringLiteral("Edit2"));
                              edit->setText(QStringLiteral("7"));
                              click(w, "BitBtn1");
                          }}});
    Button(window, 29)->click();
    ASSERT_TRUE(pieces.WaitUntilDone());
    EXPECT_EQ(window.State().Input.PositionQuantity, 7);
    // The table is opened afresh from the file, so this proves that the new quantity was written
    // and not only kept in the state.
    EXPECT_EQ(ProjectTable::Open(project)->PositionRows(QStringLiteral("Sockel"))->front().Quantity, 7);

    QString title;
    DialogDriver about({{QStringLiteral("Form10"), [&](QWidget* w) {
                             title = w->windowTitle();
                             click(w, "BitBtn1");
                         }}});
    window.findChild<QAction*>(QStringLiteral("Bemessungsgrundlage1"))->trigger();
    ASSERT_TRUE(about.WaitUntilDone());
    EXPECT_EQ(title, QStringLiteral("Bemessungsgrundlagen"));
    EXPECT_EQ(prompts.MessageCount(), 0) << prompts.LastText().toStdString();
}

// The ring keeps three snapshots: going back stops at the oldest of them,
// with the button disabled and no step named, instead of wrapping around
// to the newest.
TEST_F(MainWindowPositions, UndoStopsAtTheOldestStepKept)
{
    // Three changes fill the ring, so the starting height from before 310 cannot be reached by
    // going back.
    Type(1, "310");
    Type(1, "320");
    Type(1, "330");
    QToolButton* back = Button(window, 21);
    QToolButton* forward = Button(window, 22);
    EXPECT_FALSE(forward->isEnabled());
    back->click();
    back->click();
    EXPECT_FLOAT_EQ(window.State().Input.HeightLeft, 310);
    EXPECT_FALSE(back->isEnabled());
    EXPECT_EQ(back->toolTip(), QStringLiteral("Rückwärts"));
    // A click on a disabled Qt button does nothing, so this third step back leaves 310 in place.
    // Wrapping around would have shown 330.
    back->click();
    EXPECT_FLOAT_EQ(window.State().Input.HeightLeft, 310);
    forward->click();
    forward->click();
    EXPECT_FLOAT_EQ(window.State().Input.HeightLeft, 330);
    EXPECT_FALSE(forward->isEnabled());
    EXPECT_TRUE(back->isEnabled());
}

// The new-position dialog opens at one size whether it is called from the
// input view or from the result view, and again from the input view.
TEST_F(MainWindowPositions, TheNewPositionDialogOpensAtOneSizeFromEitherView)
{
    QList<QSize> sizes;
    // Notes the size on opening and then cancels, so no new position is made and the next call
    // starts from the same one.
    auto cancel = [&](QWidget* w) {
        sizes << w->size();
        w->findChild<QPushButton*>(QStringLiteral("BitBtn2"))->click();
    };
    DialogDriver fromInput({{QStringLiteral("Form7"), cancel}});
    Button(window, 9)->click();
    ASSERT_TRUE(fromInput.WaitUntilDone());
    Button(window, 3)->click();  // calculate: the result view
    QCoreApplication::processEvents();
    ASSERT_TRUE(window.InResultView());
    DialogDriver fromResult({{QStringLiteral("Form7"), cancel}});
    Button(window, 24)->click();
    ASSERT_TRUE(fromResult.WaitUntilDone());
    Button(window, 7)->click();  // back to the input view
    QCoreApplication::processEvents();
    DialogDriver again({{QStringLiteral("Form7"), cancel}});
    Button(window, 9)->click();
    ASSERT_TRUE(again.WaitUntilDone());
    // Checked as fatal before the list is indexed. The first size, from the input view, is the
    // reference for the one from the result view and for the one after returning.
    ASSERT_EQ(sizes.size(), 3);
    EXPECT_EQ(sizes[1], sizes[0]);
    EXPECT_EQ(sizes[2], sizes[0]);
}
