/*
 * Takes one position through two program runs: the first creates a project, enters position W1 and
 * calculates it, the second opens it again. The saved values, as position-file text, and the lines
 * of the result strip are carried across in local variables and must be equal. Each run is a
 * ProgramRun in its own scope, so the first window is gone before the second starts. The dialogs
 * at the start are answered by a DialogDriver, which has to be set up before show().
 */
#include "base/ini_file.h"
#include "base/recording_prompts.h"
#include "gui/design/result_editor.h"
#include "gui/main_window/main_window.h"
#include "storage/position_file.h"
#include "support/dialog_driver.h"
#include "support/shipped_resources.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

// Every saved value of a position as the position file holds it.
QString SavedValues(const DesignState& state, const DesignContext& context)
{
    // Written from a copy, so that taking this text cannot alter the window's own state.
    DesignState copy = state;
    IniFile ini;
    EXPECT_TRUE(WritePositionSections(copy, context, ini).has_value());
    return ini.ToText();
}

void Click(QWidget* dialog, const char* button)
{
    auto* b = dialog->findChild<QAbstractButton*>(QString::fromLatin1(button));
    ASSERT_TRUE(b) << button;
    b->click();
}

DialogDriver::Action ChooseFile(const QString& path)
{
    return [path](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        // An ASSERT in here leaves this action and not the test, which goes on to its own checks.
        ASSERT_TRUE(dialog);
        // As typed: the folder, then the name in the name field.
        dialog->setDirectory(QFileInfo(path).absolutePath());
        // The object name Qt gives the name field of its own file dialog; a native dialog has no
        // such child.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(name);
        name->setText(QFileInfo(path).fileName());
        // accept() is protected in QFileDialog, so it is called by name as a slot.
        QMetaObject::invokeMethod(dialog, "accept");
    };
}

// A program start: the main window with its welcome dialog, answering the
// question at close with "No" (the calculation saved the position).
struct ProgramRun {
    RecordingPrompts prompts;
    MainWindow window{ShippedResources()};

    ProgramRun()
    {
        prompts.SetFallback(PromptAnswer::No);
        window.UsePrompts(&prompts);
        // The callback holds `this`, so a ProgramRun has to stay where it was built.
        window.Services().ShowWelcome = [this] { window.ShowWelcomeDialog(); };
        window.resize(1280, 800);
    }
};

TEST(ProjectEndToEnd, APositionCalculatedComesBackAfterARestart)
{
    QTemporaryDir dir;
    const QString project = QDir(dir.path()).filePath(QStringLiteral("Haus_7.prj"));
    QString saved;
    QStringList strip;
    const auto stripOf = [](const MainWindow& w) {
        QStringList lines;
        for (const StripAnchorColumn& a : w.findChild<ResultEditor*>()->StripTexts().Anchors)
            lines << a.Texts.Line1 + QLatin1Char('|') + a.Texts.Line2;
        return lines;
    };
    {
        ProgramRun run;
        QToolBar* input = run.window.findChild<QToolBar*>(QStringLiteral("ToolBar1"));
        DialogDriver driver({
            {QStringLiteral("Form12"),
             [input](QWidget* w) {
                 // No commands before a project is chosen.
                 EXPECT_FALSE(input->isVisible());
                 // The choice is left at its default, which leads to the save dialog of a new
                 // project.
                 Click(w, "BitBtn1");
             }},
            {QStringLiteral("SaveDialog1"), ChooseFile(project)},
            {QStringLiteral("Form6"),
             [](QWidget* w) {
                 auto* name = w->findChild<QLineEdit*>(QStringLiteral("Edit6"));
                 ASSERT_TRUE(name);
                 // Typed keys replace a selected text; without this they would be added to any
                 // name already there.
                 name->selectAll();
                 QTest::keyClicks(name, QStringLiteral("W1"));
                 Click(w, "BitBtn1");
             }},
        });
        run.window.show();
        ASSERT_TRUE(driver.WaitUntilDone());
        ASSERT_EQ(run.window.State().View.ProjectFilePath, project);
        EXPECT_TRUE(QFileInfo(QDir(dir.path()).filePath(QStringLiteral("PDF"))).isDir());
        EXPECT_EQ(run.window.State().View.InputLocked, 0);
        EXPECT_TRUE(run.window.findChild<QToolBar*>(QStringLiteral("ToolBar1"))->isVisible());

        // A panel of 4.50 x 2.80 m, calculated and so saved.
        run.window.GeometryEdit(3)->setText(QStringLiteral("450"));
        run.window.CommitSketchField(3);
        run.window.GeometryEdit(1)->setText(QStringLiteral("280"));
        run.window.CommitSketchField(1);
        run.window.Calculate();
        ASSERT_TRUE(run.window.InResultView());
        EXPECT_FLOAT_EQ(run.window.State().Input.PanelLength, 450);
        EXPECT_TRUE(QFileInfo::exists(QDir(dir.path()).filePath(QStringLiteral("W1.700"))));
        saved = SavedValues(run.window.State(), run.window.Context());
        strip = stripOf(run.window);
        // Two empty lists would compare equal in the second run, so an empty strip has to fail
        // here.
        ASSERT_FALSE(strip.isEmpty());
        run.window.close();
    }
    {
        ProgramRun run;
        DialogDriver driver({
            {QStringLiteral("Form12"),
             [](QWidget* w) {
                 // The other choice leads to the open dialog, where the same project file is
                 // picked.
                 w->findChild<QRadioButton*>(QStringLiteral("RadioButton2"))->setChecked(true);
                 Click(w, "BitBtn1");
             }},
            {QStringLiteral("OpenDialog1"), ChooseFile(project)},
            {QStringLiteral("Form6"), [](QWidget* w) { Click(w, "BitBtn1"); }},
        });
        run.window.show();
        ASSERT_TRUE(driver.WaitUntilDone());
        const DesignState& s = run.window.State();
        EXPECT_EQ(s.View.ProjectFilePath, project);
        EXPECT_EQ(s.Input.PositionName[0], QStringLiteral("W1"));
        // Shown for viewing: locked, the design as it was saved.
        EXPECT_EQ(s.View.InputLocked, 1);
        EXPECT_FALSE(run.window.GeometryEdit(1)->isEnabled());
        EXPECT_FLOAT_EQ(s.Input.PanelLength, 450);
        EXPECT_FLOAT_EQ(s.Input.HeightLeft, 280);
        // Compares the whole text, so a value lost or rounded on the way through the file shows up
        // even if no line here names it.
        EXPECT_EQ(SavedValues(s, run.window.Context()), saved);
        // ... and shown as its stored result, not designed again.
        EXPECT_TRUE(run.window.InResultView());
        EXPECT_EQ(stripOf(run.window), strip);
        EXPECT_TRUE(run.window.windowTitle().endsWith(QStringLiteral("W1"))) << run.window.windowTitle().toStdString();
        run.window.close();
    }
}

}  // namespace
