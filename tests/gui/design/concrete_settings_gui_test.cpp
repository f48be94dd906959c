/*
 * Opens the concrete settings through the main window and checks which edits reach the position.
 * The dialog works on an edited state that "Weiter" stores and Esc drops. Each test fetches the
 * dialog instance first, queues its actions on a zero timer and then calls ShowConcreteSettings(),
 * which returns once the dialog is closed.
 */
#include "base/recording_prompts.h"
#include "gui/design/concrete_settings_dialog.h"
#include "gui/main_window/main_window.h"
#include "support/shipped_resources.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

TEST(ConcreteSettingsGui, LightweightDensityAndWindZoneReachThePositionOnWeiter)
{
    MainWindow window(ShippedResources());
    RecordingPrompts prompts;
    window.UsePrompts(&prompts);
    // Starts from KRT and wind zone 2, so that the later BqWy and zone 4 can only come from the
    // dialog.
    window.Document().ApplyInput(QStringLiteral("KRT panel"), [](DesignState& s) {
        s.Input.AnchorSystem = AnchorSystemCode::Krt;
        s.Input.WindZone = 2;
    });
    ConcreteSettingsDialog* dialog = window.ConcreteSettingsDialogInstance();
    ASSERT_NE(dialog, nullptr);
    int terrainsZone1 = 0, terrainsZone4 = 0;
    // Starts as true because false is expected: the density field is locked until lightweight
    // concrete is chosen.
    bool densityEnabledBefore = true;
    QString densityShown;
    QTimer::singleShot(0, dialog, [&] {
        densityEnabledBefore = dialog->DensityEdit()->isEnabled();
        QTest::mouseClick(dialog->LightweightButton(), Qt::LeftButton);
        QLineEdit* density = dialog->DensityEdit();
        density->setText(QStringLiteral("1700"));
        // Leaving the field takes the value.
        emit density->editingFinished();
        // setText() does not emit editingFinished, hence the signal by hand. The typed 1700 is not
        // kept: the field then shows 1801, and that is the density stored.
        densityShown = density->text();
        QComboBox* zones = dialog->WindZoneList();
        zones->setCurrentIndex(0);
        // Changing the index in code does not emit activated(), so the signal is sent as a user's
        // choice would. Index 0 is zone 1 with one terrain, index 3 is zone 4 with three.
        emit zones->activated(0);
        terrainsZone1 = dialog->TerrainList()->count();
        zones->setCurrentIndex(3);
        emit zones->activated(3);
        terrainsZone4 = dialog->TerrainList()->count();
        QTest::mouseClick(dialog->CloseButton(), Qt::LeftButton);
    });
    window.ShowConcreteSettings();
    EXPECT_FALSE(densityEnabledBefore);
    EXPECT_EQ(densityShown, QStringLiteral("1801"));
    EXPECT_EQ(terrainsZone1, 1);
    EXPECT_EQ(terrainsZone4, 3);
    const PositionInput& in = window.State().Input;
    EXPECT_EQ(in.LightweightConcrete, ConcreteKind::Lightweight);
    EXPECT_EQ(in.ConcreteDensity, 1801.0f);
    // Nobody picked this system: choosing lightweight concrete moved the position off KRT.
    EXPECT_EQ(in.AnchorSystem, AnchorSystemCode::BqWy);
    EXPECT_EQ(in.WindZone, 4);
    EXPECT_EQ(in.ConcreteGrade, QStringLiteral("LC30/33"));
    EXPECT_EQ(dialog->ClassList()->currentText(), QStringLiteral("LC30/33"));
}

TEST(ConcreteSettingsGui, EscapeLeavesThePositionAsItWas)
{
    MainWindow window(ShippedResources());
    RecordingPrompts prompts;
    window.UsePrompts(&prompts);
    // A copy, not a reference, since the state it is compared with is the live one.
    const PositionInput before = window.State().Input;
    ConcreteSettingsDialog* dialog = window.ConcreteSettingsDialogInstance();
    QTimer::singleShot(0, dialog, [&] {
        QTest::mouseClick(dialog->LightweightButton(), Qt::LeftButton);
        emit dialog->WindZoneList()->activated(0);
        // Proves that the edited state did change, so the equal values after Esc are not equal
        // merely because the click had no effect.
        EXPECT_EQ(dialog->Edited().Input.LightweightConcrete, ConcreteKind::Lightweight);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    window.ShowConcreteSettings();
    const PositionInput& after = window.State().Input;
    EXPECT_EQ(after.LightweightConcrete, before.LightweightConcrete);
    EXPECT_EQ(after.ConcreteDensity, before.ConcreteDensity);
    EXPECT_EQ(after.WindZone, before.WindZone);
    EXPECT_EQ(after.FlatAnchorLengthPreset, before.FlatAnchorLengthPreset);
}
