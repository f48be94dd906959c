#include "base/recording_prompts.h"
#include "document/position_document.h"
#include "texts/input_texts.h"
#include "settings/concrete_kind.h"
#include "gui/storage/project_data_dialog.h"
#include "support/shipped_resources.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct Fixture {
    Fixture()
        : resources(ShippedResources()),
          dialog(
              document, *resources.Context, [this]() -> Prompts& { return prompts; }, nullptr)
    {
        document.ApplyInput([](DesignState& s) {
            s.View.LanguageFlag = 1;
            s.Input.PositionName[0] = QStringLiteral("W7");
            s.Input.PositionQuantity = 3;
            s.Input.ProjectHeader[1] = QStringLiteral("Halle Nord");
            s.Input.LayerCount = 3;
            s.Input.VsThickness = 8.0f;
            s.Input.AnchorSystem = AnchorSystemCode::Dlx;
            s.Input.TorsionAnchorMode = 2;
            s.Input.DlxTorsionChoice = 1;
            s.Input.PinGridSpacingMode = 2;
        });
    }

    void Show()
    {
        dialog.show();
        QApplication::processEvents();
    }

    // Types into a field as the user does: the whole text replaced.
    void Type(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    // On the indicator: a button wider than its text takes clicks only there.
    static void Click(QAbstractButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }

    ProgramResources resources;
    PositionDocument document;
    RecordingPrompts prompts;
    ProjectDataDialog dialog;
};

TEST(ProjectDataDialog, ShowsTheStateAndFourLayersTurnDlxIntoKrt)
{
    Fixture f;
    f.Show();
    ProjectDataDialog& d = f.dialog;
    EXPECT_EQ(d.objectName(), QStringLiteral("Form6"));
    EXPECT_EQ(d.Edit(2)->text(), QStringLiteral("Halle Nord"));
    EXPECT_EQ(d.Edit(6)->text(), QStringLiteral("W7"));
    EXPECT_EQ(d.Edit(7)->text(), QStringLiteral("3"));
    EXPECT_TRUE(d.RadioButton(9)->isChecked());
    EXPECT_TRUE(d.Edit(8)->isEnabled());
    EXPECT_TRUE(d.RadioButton(6)->isChecked());
    EXPECT_TRUE(d.RadioButton(10)->isChecked());
    EXPECT_TRUE(d.TorsionBox()->isChecked());

    Fixture::Click(d.RadioButton(7));
    EXPECT_TRUE(d.RadioButton(13)->isChecked());
    EXPECT_FALSE(d.RadioButton(10)->isChecked());
    EXPECT_FALSE(d.RadioButton(10)->isEnabled());
    EXPECT_FALSE(d.TorsionBox()->isChecked());
    EXPECT_FALSE(d.TorsionBox()->isEnabled());
    // Nothing reaches the position before OK.
    EXPECT_EQ(f.document.State().Input.AnchorSystem, AnchorSystemCode::Dlx);

    // No cancel: Esc leaves the dialog open.
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());

    QTest::mouseClick(d.OkButton(), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const PositionInput& in = f.document.State().Input;
    EXPECT_EQ(in.LayerCount, 4);
    EXPECT_FLOAT_EQ(in.TemperatureDifference, 12.0f);  // 1.5 x 8 cm
    EXPECT_EQ(in.AnchorSystem, AnchorSystemCode::Krt);
    EXPECT_EQ(in.TorsionAnchorMode, 1);
    EXPECT_EQ(in.DlxTorsionChoice, 0);
}

TEST(ProjectDataDialog, AnUnusableNameIsNeverStoredAndOkStaysOpen)
{
    Fixture f;
    f.dialog.SetPositionEditsEnabled(true);
    f.Show();
    ProjectDataDialog& d = f.dialog;
    QLineEdit* name = d.Edit(6);

    f.Type(name, QStringLiteral("A\\B"));
    EXPECT_EQ(name->text(), QStringLiteral("AB"));  // the backslash is dropped
    f.Type(name, QStringLiteral("W/2"));
    // Every change is checked: "W/" and "W/2" each show the box.
    EXPECT_EQ(f.prompts.MessageCount(), 2);
    EXPECT_EQ(f.prompts.LastText(), InputTextsFor(1).ForbiddenCharactersMessage);
    EXPECT_EQ(f.dialog.Edited().Input.PositionName[0], QStringLiteral("W"));

    QTest::mouseClick(d.OkButton(), Qt::LeftButton);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(f.prompts.MessageCount(), 3);
    EXPECT_EQ(d.focusWidget(), name);
    EXPECT_EQ(f.document.State().Input.PositionName[0], QStringLiteral("W7"));

    f.Type(name, QStringLiteral(".."));
    QTest::mouseClick(d.OkButton(), Qt::LeftButton);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(f.prompts.LastText(), f.resources.Context->Messages.PositionNameInvalidMessage);

    // An empty name stores "Noname"; the quantity is clamped to 1 ... 999.
    f.Type(name, QString());
    EXPECT_EQ(name->text(), QString());
    f.Type(d.Edit(7), QStringLiteral("-5"));
    QTest::mouseClick(d.OkButton(), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(f.document.State().Input.PositionName[0], QStringLiteral("Noname"));
    EXPECT_EQ(f.document.State().Input.PositionQuantity, 1);
    EXPECT_FALSE(name->isEnabled());
}

TEST(ProjectDataDialog, LockedPositionLeavesOnlyThePositionBoxAndTheSettings)
{
    Fixture f;
    f.document.ApplyView([](DesignState& s) { s.View.InputLocked = 1; });
    f.Show();
    ProjectDataDialog& d = f.dialog;
    for (int group : {1, 2, 3, 5, 6, 7})
        EXPECT_FALSE(d.GroupBox(group)->isEnabled()) << group;
    EXPECT_TRUE(d.GroupBox(4)->isEnabled());
    EXPECT_TRUE(d.SettingsButton()->isEnabled());
    EXPECT_EQ(d.focusWidget(), d.OkButton());
}

TEST(ProjectDataDialog, ConcreteSettingsSeeTheChoicesAndLightweightRestrictsThem)
{
    Fixture f;
    f.Show();
    ProjectDataDialog& d = f.dialog;
    Fixture::Click(d.RadioButton(5));
    int surfaceSeen = 0;
    d.SetConcreteSettingsOpener([&] {
        surfaceSeen = f.document.State().Input.FormworkSurface;
        f.document.ApplyInput([](DesignState& s) {
            s.Input.LightweightConcrete = ConcreteKind::Lightweight;
            ApplyConcreteKind(s.Input);
        });
    });
    QTest::mouseClick(d.SettingsButton(), Qt::LeftButton);
    EXPECT_EQ(surfaceSeen, 2);
    EXPECT_TRUE(d.RadioButton(12)->isChecked());
    for (int button : {2, 3, 7, 13, 10})
        EXPECT_FALSE(d.RadioButton(button)->isEnabled()) << button;
    EXPECT_FALSE(d.TorsionBox()->isEnabled());
    EXPECT_FALSE(d.TorsionBox()->isChecked());

    QTest::mouseClick(d.OkButton(), Qt::LeftButton);
    const PositionInput& in = f.document.State().Input;
    EXPECT_EQ(in.AnchorSystem, AnchorSystemCode::BqWy);
    EXPECT_EQ(in.FormworkSurface, 2);
    EXPECT_EQ(in.PinMaxSpacingLimit, 90.0f);
}

}  // namespace
