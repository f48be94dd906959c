/*
 * Tests the U-value dialog inside the main window: its edited copy, its presets and checked
 * fields, and the report preview. Changes stay in the copy returned by Edited() until the "Weiter"
 * button stores them; rejecting the dialog drops them. Preview depends on a selection being
 * evaluated first and uses it up. As the dialogs block, each test queues its actions on a zero
 * timer before opening one.
 */
#include "base/number_format.h"
#include "base/recording_prompts.h"
#include "gui/common/report_preview.h"
#include "gui/design/u_value_settings_dialog.h"
#include "gui/main_window/main_window.h"
#include "storage/project_table.h"
#include "support/shipped_resources.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// A common start for the first two tests. The anchor conductivity of 20 matters most, being a
// value the preset list does not hold; direction 2 and joint design 1 leave room for a change.
void PanelWithAnchorLambda20(MainWindow& window)
{
    window.Document().ApplyInput(QStringLiteral("Panel with joints"), [](DesignState& s) {
        s.Input.TsThickness = 14;
        s.Input.InsulationThickness = 8;
        s.Input.LightweightConcrete = ConcreteKind::Normal;
        s.Input.JointConductivity[0] = 20;
        s.Input.JointDesign = {1, 1};
        s.Input.HeatFlowDirection = 2;
    });
}

}  // namespace

TEST(UValueSettingsGui, EditsACopyAndStoresItOnContinue)
{
    MainWindow window(ShippedResources());
    RecordingPrompts prompts;
    window.UsePrompts(&prompts);
    PanelWithAnchorLambda20(window);
    UValueSettingsDialog* dialog = window.UValueSettingsDialogInstance();
    ASSERT_NE(dialog, nullptr);

    // The checks inside the timer callback count only if it runs. This flag turns a dialog that
    // did not open into a failure instead of a silent pass.
    bool ran = false;
    QTimer::singleShot(0, dialog, [&] {
        ran = true;
        // 20 is no preset of the anchor system: the field shows it.
        EXPECT_FALSE(dialog->PresetList(UValueRow::Anchor)->isVisible());
        EXPECT_TRUE(dialog->UserField(UValueRow::Anchor)->isVisible());
        // The expected texts are built with the formatter itself, so that width, decimals and
        // decimal sign match the field.
        EXPECT_EQ(dialog->UserField(UValueRow::Anchor)->text(), FormatFixed(20.0, 6, 1));
        // "Vorgaben": 20 snaps to 25.
        dialog->ShowPresets(UValueRow::Anchor);
        EXPECT_TRUE(dialog->PresetList(UValueRow::Anchor)->isVisible());
        EXPECT_EQ(dialog->PresetList(UValueRow::Anchor)->currentIndex(), 1);

        // Still air in the vertical joint: (0.22 - 0.06) / 0.18.
        QComboBox* vertical = dialog->JointExecutionList(1);
        // The list counts from 0 and the position from 1: index 1 is stored as joint design 2.
        vertical->setCurrentIndex(1);
        emit vertical->activated(1);
        // 0.16 / 0.18 = 0.8889, shown with three decimals as 0.889.
        EXPECT_EQ(dialog->AirLambdaField(1)->text(), FormatFixed(0.889, 6, 3));
        EXPECT_TRUE(dialog->AirLambdaField(1)->isEnabled());
        EXPECT_FALSE(dialog->UserField(UValueRow::JointInsulationV)->isEnabled());

        // A user-defined facing lambda of 0 is refused, 1.9 taken.
        dialog->ShowUserDefined(UValueRow::Facing);
        QLineEdit* facing = dialog->UserField(UValueRow::Facing);
        facing->setText(QStringLiteral("0"));
        emit facing->editingFinished();
        // The refused 0 is replaced by the value from before, 2.3. Only then is 1.9 entered, which
        // shows that the field still accepts input after a refusal.
        EXPECT_EQ(facing->text(), FormatFixed(2.3, 6, 2));
        facing->setText(FormatFixed(1.9, 6, 2));
        emit facing->editingFinished();

        dialog->DirectionButton(1)->click();
        // Nothing is stored before "Weiter".
        EXPECT_EQ(window.Document().State().Input.JointConductivity[0], 20.f);
        dialog->findChild<QPushButton*>(QStringLiteral("Button3"))->click();
    });
    // The U-value tool button opens it.
    auto* button = window.findChild<QToolButton*>(QStringLiteral("SpeedButton35"));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled());
    // Blocks until the callback above has closed the dialog, so the position can be read right
    // afterwards.
    button->click();
    ASSERT_TRUE(ran);

    const PositionInput& in = window.Document().State().Input;
    // 25 is the preset that the original 20 snapped to, not a value typed in.
    EXPECT_FLOAT_EQ(in.JointConductivity[0], 25.f);
    EXPECT_FLOAT_EQ(in.LayerConductivity[0], 1.9f);
    EXPECT_EQ(in.JointDesign[1], 2);
    // The tolerance allows for either the rounded 0.889 or the full 0.8889 being stored.
    EXPECT_NEAR(in.JointConductivity[2], 0.889, 0.001);
    EXPECT_EQ(in.HeatFlowDirection, 1);
    // Not entered anywhere in the test: it follows from the heat flow direction 1 chosen above.
    EXPECT_FLOAT_EQ(in.SurfaceResistance[0], 0.10f);
}

TEST(UValueSettingsGui, EscapeChangesNothing)
{
    MainWindow window(ShippedResources());
    RecordingPrompts prompts;
    window.UsePrompts(&prompts);
    PanelWithAnchorLambda20(window);
    UValueSettingsDialog* dialog = window.UValueSettingsDialogInstance();
    QTimer::singleShot(0, dialog, [&] {
        dialog->LoadStandardSettings();
        // Shows that the copy moved from 20 to 17, so the 20 found in the document at the end
        // means the change was dropped.
        EXPECT_FLOAT_EQ(dialog->Edited().Input.JointConductivity[0], 17.f);
        // QDialog answers the Esc key with reject(), so calling it directly takes the same way
        // out.
        dialog->reject();
    });
    dialog->exec();
    EXPECT_FLOAT_EQ(window.Document().State().Input.JointConductivity[0], 20.f);
}

TEST(UValueSettingsGui, PreviewShowsTheReportOfTheSelectionOnce)
{
    MainWindow window(ShippedResources());
    RecordingPrompts prompts;
    window.UsePrompts(&prompts);
    QTemporaryDir dir;
    const QString project = QDir(dir.path()).filePath(QStringLiteral("Halle.prj"));
    {
        // The inner scope destroys the table object before the dialog gets to work on the project
        // file.
        Expected<ProjectTable> table = ProjectTable::Create(project);
        ASSERT_TRUE(table.has_value());
        for (const char* name : {"A", "B"}) {
            ProjectRow row;
            row.Position = QString::fromLatin1(name);
            row.Quantity = 2;
            row.Article = QStringLiteral("VRZR40300");
            row.Count = 8;
            row.FacingArea = 10;
            row.FacingThickness = 8;
            row.InsulationThickness = 12;
            row.BearingThickness = 14;
            row.LambdaFacing = 2.3;
            row.LambdaInsulation = 0.035;
            row.LambdaBearing = 2.3;
            row.LambdaAnchor = 15;
            row.Rsi = 0.13;
            row.Rse = 0.04;
            // Each position is written as a list of one row, so the two names give two rows to
            // evaluate.
            ASSERT_TRUE(table->ReplacePosition(row.Position, {row}).has_value());
        }
    }
    // The dialog learns of the project through this view setting, so it has to be in place before
    // the selection is made.
    window.Document().ApplyInput(QString(), [&](DesignState& s) { s.View.ProjectFilePath = project; });
    UValueSettingsDialog* dialog = window.UValueSettingsDialogInstance();
    // Replaces the interactive choice of positions, which would otherwise open and wait for a
    // user.
    dialog->SetPositionSelector([] { return std::optional<QStringList>(QStringList{"A", "B"}); });

    // -1 stays if the page view was not reached, which sets it apart from a report with no pages.
    int shownPages = -1;
    QString counter;
    QTimer::singleShot(0, dialog, [&] {
        QPushButton* preview = dialog->PreviewButton();
        EXPECT_FALSE(preview->isEnabled());  // nothing evaluated yet
        dialog->SelectionButton()->click();
        ASSERT_TRUE(preview->isEnabled());
        // One result for each selected position, A and B.
        EXPECT_EQ(dialog->Edited().Results.UTable.size(), 2u);
        dialog->findChild<QRadioButton*>(QStringLiteral("RadioButton2"))->setChecked(true);
        // The page view opens modally; it is looked at and closed.
        QTimer::singleShot(0, [&] {
            auto* view = qobject_cast<ReportPreview*>(QApplication::activeModalWidget());
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(view->objectName(), QStringLiteral("Form_FR"));
            shownPages = view->PageCount();
            counter = view->CounterText();
            view->reject();
        });
        // Returns only after the page view has closed, which is why the timer that closes it is
        // queued beforehand. By the next line the selection is used up and the button is off
        // again.
        preview->click();
        EXPECT_FALSE(preview->isEnabled());  // another preview needs another selection
        dialog->reject();
    });
    dialog->exec();
    EXPECT_EQ(shownPages, 1);
    EXPECT_EQ(counter, QStringLiteral("1 / 1"));
    // No message may appear on the way; the text of the last one is printed if the check fails.
    EXPECT_EQ(prompts.MessageCount(), 0) << prompts.LastText().toStdString();
}
