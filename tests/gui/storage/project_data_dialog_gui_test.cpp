/*
 * Checks how the project data dialog shows a position, keeps dependent choices consistent and
 * writes them back. From Show() until it closes the dialog holds a transaction of the document: OK
 * commits it as one named step, closing it any other way takes everything back. The concrete
 * settings are opened from inside, through a callback that works on the same document, so they see
 * the choices made so far and the dialog takes over what they change. Values have to be put into
 * the Fixture's document before Show(), and the opener has to be set before the settings button is
 * clicked.
 */
#include "base/recording_prompts.h"
#include "document/position_document.h"
#include "gui/design/concrete_settings_dialog.h"
#include "gui/storage/project_data_dialog.h"
#include "settings/concrete_kind.h"
#include "support/position_fields.h"
#include "support/shipped_resources.h"
#include "texts/input_texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct Fixture {
    Fixture()
        : resources(ShippedResources()),
          dialog(
              document, *resources.Context, [this]() -> Prompts& { return prompts; }, nullptr)
    {
        // The dialog is already constructed at this point, so these values reach its fields later
        // than construction; the tests look for them after Show().
        document.ApplyInput(QStringLiteral("Test position"), [](DesignState& s) {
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

    // Shown without exec(), so a test goes on line by line and needs no timer. Pending events are
    // handled first, so that layout and focus are settled before the first click.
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
        // Deletes the selection before typing, so that an empty `text` really empties the field.
        // The characters then arrive one by one, and checks made on each change run for every
        // intermediate text.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    // On the indicator: a button wider than its text takes clicks only there.
    static void Click(QAbstractButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }

    // The dialog refers to the three members above it. Members are built in this order and
    // destroyed in reverse, so the dialog must stay last.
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
    EXPECT_EQ(d.HeaderEdit(1)->text(), QStringLiteral("Halle Nord"));
    EXPECT_EQ(d.PositionNameEdit()->text(), QStringLiteral("W7"));
    EXPECT_EQ(d.QuantityEdit()->text(), QStringLiteral("3"));
    // The spacing mode 2 of the fixture appears as the fixed pin grid, which also opens the field
    // for the spacing.
    EXPECT_TRUE(d.ChoiceButton(ProjectDataChoice::FixedPinGrid)->isChecked());
    EXPECT_TRUE(d.PinSpacingEdit()->isEnabled());
    EXPECT_TRUE(d.ChoiceButton(ProjectDataChoice::ThreeLayers)->isChecked());
    EXPECT_TRUE(d.ChoiceButton(ProjectDataChoice::Dlx)->isChecked());
    EXPECT_TRUE(d.TorsionCheck()->isChecked());

    // Four layers rule out DLX, so the system moves to KRT, and the torsion choice that went with
    // DLX is cleared and locked.
    Fixture::Click(d.ChoiceButton(ProjectDataChoice::FourLayers));
    EXPECT_TRUE(d.ChoiceButton(ProjectDataChoice::Krt)->isChecked());
    EXPECT_FALSE(d.ChoiceButton(ProjectDataChoice::Dlx)->isChecked());
    EXPECT_FALSE(d.ChoiceButton(ProjectDataChoice::Dlx)->isEnabled());
    EXPECT_FALSE(d.TorsionCheck()->isChecked());
    EXPECT_FALSE(d.TorsionCheck()->isEnabled());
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
    // The cleared torsion box is stored in two fields: the mode goes from 2 to 1, the DLX choice
    // from 1 to 0.
    EXPECT_EQ(in.TorsionAnchorMode, 1);
    EXPECT_EQ(in.DlxTorsionChoice, 0);
}

TEST(ProjectDataDialog, AnUnusableNameIsNeverStoredAndOkStaysOpen)
{
    Fixture f;
    // Opens the name and quantity fields for this one round; after OK the name field is locked
    // again, as the last check shows.
    f.dialog.SetPositionEditsEnabled(true);
    f.Show();
    ProjectDataDialog& d = f.dialog;
    QLineEdit* name = d.PositionNameEdit();

    // Three keystrokes, A, backslash and B; the doubled backslash is C++ notation.
    f.Type(name, QStringLiteral("A\\B"));
    EXPECT_EQ(name->text(), QStringLiteral("AB"));  // the backslash is dropped
    f.Type(name, QStringLiteral("W/2"));
    // Every change is checked: "W/" and "W/2" each show the box.
    EXPECT_EQ(f.prompts.MessageCount(), 2);
    EXPECT_EQ(f.prompts.LastText(), InputTextsFor(1).ForbiddenCharactersMessage);
    // The field reads "W/2", but the edited values keep "W", the last text that passed the check.
    EXPECT_EQ(f.dialog.Edited().Input.PositionName[0], QStringLiteral("W"));

    // OK checks the name again: a third message, the focus back in the name field, and the
    // document still at W7.
    QTest::mouseClick(d.OkButton(), Qt::LeftButton);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(f.prompts.MessageCount(), 3);
    EXPECT_EQ(d.focusWidget(), name);
    EXPECT_EQ(f.document.State().Input.PositionName[0], QStringLiteral("W7"));

    // Holds no forbidden character, yet is no usable name; OK refuses it with a message of its
    // own.
    f.Type(name, QStringLiteral(".."));
    QTest::mouseClick(d.OkButton(), Qt::LeftButton);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(f.prompts.LastText(), f.resources.Context->Messages.PositionNameInvalidMessage);

    // An empty name stores "Noname"; the quantity is clamped to 1 ... 999.
    f.Type(name, QString());
    EXPECT_EQ(name->text(), QString());
    f.Type(d.QuantityEdit(), QStringLiteral("-5"));
    QTest::mouseClick(d.OkButton(), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(f.document.State().Input.PositionName[0], QStringLiteral("Noname"));
    EXPECT_EQ(f.document.State().Input.PositionQuantity, 1);
    EXPECT_FALSE(name->isEnabled());
}

TEST(ProjectDataDialog, LockedPositionLeavesOnlyThePositionBoxAndTheSettings)
{
    Fixture f;
    // The lock is set before Show(), which has to pick it up from the view state.
    f.document.ApplyView([](ViewState& view) { view.InputLocked = 1; });
    f.Show();
    ProjectDataDialog& d = f.dialog;
    // The box number is added to the output, since a failure in the loop would not tell which box
    // was meant.
    for (ProjectDataBox box : {ProjectDataBox::Header, ProjectDataBox::Pins, ProjectDataBox::Formwork,
                               ProjectDataBox::Layers, ProjectDataBox::Torsion, ProjectDataBox::AnchorSystem})
        EXPECT_FALSE(d.Box(box)->isEnabled()) << int(box);
    EXPECT_TRUE(d.Box(ProjectDataBox::Position)->isEnabled());
    EXPECT_TRUE(d.SettingsButton()->isEnabled());
    EXPECT_EQ(d.focusWidget(), d.OkButton());
}

TEST(ProjectDataDialog, ConcreteSettingsSeeTheChoicesAndLightweightRestrictsThem)
{
    Fixture f;
    f.Show();
    ProjectDataDialog& d = f.dialog;
    Fixture::Click(d.ChoiceButton(ProjectDataChoice::StructuredFormwork));
    // Filled from inside the opener: it shows that the dialog hands its choices to the document
    // before the settings open. Structured formwork is stored as 2.
    int surfaceSeen = 0;
    d.SetConcreteSettingsOpener([&] {
        surfaceSeen = f.document.State().Input.FormworkSurface;
        f.document.ApplyInput(QStringLiteral("Concrete settings"), [](DesignState& s) {
            s.Input.LightweightConcrete = ConcreteKind::Lightweight;
            ApplyConcreteKind(s.Input);
        });
    });
    QTest::mouseClick(d.SettingsButton(), Qt::LeftButton);
    EXPECT_EQ(surfaceSeen, 2);
    // The fixture started with DLX. After the opener returns, the dialog shows the document's new
    // state, in which lightweight concrete has moved the system to BqWy.
    EXPECT_TRUE(d.ChoiceButton(ProjectDataChoice::BqWy)->isChecked());
    for (ProjectDataChoice choice : {ProjectDataChoice::ClipOnPins, ProjectDataChoice::ConnectorStirrups,
                                     ProjectDataChoice::FourLayers, ProjectDataChoice::Krt, ProjectDataChoice::Dlx})
        EXPECT_FALSE(d.ChoiceButton(choice)->isEnabled()) << int(choice);
    EXPECT_FALSE(d.TorsionCheck()->isEnabled());
    EXPECT_FALSE(d.TorsionCheck()->isChecked());

    QTest::mouseClick(d.OkButton(), Qt::LeftButton);
    const PositionInput& in = f.document.State().Input;
    EXPECT_EQ(in.AnchorSystem, AnchorSystemCode::BqWy);
    EXPECT_EQ(in.FormworkSurface, 2);
    EXPECT_EQ(in.PinMaxSpacingLimit, 90.0f);
}

// The concrete settings as the main window opens them from the dialog: a
// dialog of its own, working in a nested transaction of the document.
void ChooseLightweightConcrete(PositionDocument& document)
{
    // Begun while the dialog's own transaction is open, so this one is nested in it.
    auto settings = document.Begin(QStringLiteral("Concrete settings"));
    settings.State().Input.LightweightConcrete = ConcreteKind::Lightweight;
    ApplyConcreteKind(settings.State().Input);
    // Passes the change up to the enclosing transaction. No snapshot is written here; that waits
    // for the outer commit, and a rejected dialog takes this change back as well.
    settings.Commit();
}

TEST(ProjectDataDialog, OkIsOneNamedStepWithTheConcreteSettingsInIt)
{
    Fixture f;
    QStringList steps;
    // Installed after the fixture has filled the document, so that filling does not appear among
    // the steps.
    f.document.SetSnapshotWriter([&steps](const DesignState&, const QString& name) { steps << name; });
    f.Show();
    ProjectDataDialog& d = f.dialog;
    // The transaction begins with showing the dialog, not with the first change.
    EXPECT_EQ(f.document.OpenTransactions(), 1u);
    Fixture::Click(d.ChoiceButton(ProjectDataChoice::StructuredFormwork));
    d.SetConcreteSettingsOpener([&] { ChooseLightweightConcrete(f.document); });
    QTest::mouseClick(d.SettingsButton(), Qt::LeftButton);
    // Handing the choices to the concrete settings is no step of its own.
    EXPECT_TRUE(steps.isEmpty());

    QTest::mouseClick(d.OkButton(), Qt::LeftButton);
    // One entry under the dialog's name: "Concrete settings" does not appear, although that
    // transaction was committed first.
    EXPECT_EQ(steps, QStringList{QStringLiteral("Project data")});
    EXPECT_EQ(f.document.OpenTransactions(), 0u);
    const PositionInput& in = f.document.State().Input;
    EXPECT_EQ(in.FormworkSurface, 2);
    EXPECT_EQ(in.LightweightConcrete, ConcreteKind::Lightweight);
    EXPECT_EQ(in.AnchorSystem, AnchorSystemCode::BqWy);
}

TEST(ProjectDataDialog, ClosedWithoutOkTakesEverythingBackTheConcreteSettingsToo)
{
    Fixture f;
    // A copy by value, since the document changes while the dialog is open.
    const DesignState before = f.document.State();
    QStringList steps;
    f.document.SetSnapshotWriter([&steps](const DesignState&, const QString& name) { steps << name; });
    f.Show();
    ProjectDataDialog& d = f.dialog;
    f.Type(d.HeaderEdit(1), QStringLiteral("Halle West"));
    Fixture::Click(d.ChoiceButton(ProjectDataChoice::FourLayers));
    d.SetConcreteSettingsOpener([&] {
        // The settings see the choices made so far.
        EXPECT_EQ(f.document.State().Input.LayerCount, 4);
        EXPECT_EQ(f.document.State().Input.ProjectHeader[1], QStringLiteral("Halle West"));
        ChooseLightweightConcrete(f.document);
    });
    QTest::mouseClick(d.SettingsButton(), Qt::LeftButton);

    // The dialog has no cancel; closed by the program all the same (the
    // main window going), nothing of it stays.
    d.done(QDialog::Rejected);
    EXPECT_FALSE(d.isVisible());
    // An empty text means that no field differs. On failure the output lists the names of the
    // changed fields, one per line.
    EXPECT_EQ(ChangedPositionFields(before, f.document.State()).join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_EQ(f.document.State().Input.LightweightConcrete, ConcreteKind::Normal);
    EXPECT_EQ(f.document.OpenTransactions(), 0u);
    EXPECT_TRUE(steps.isEmpty());
}

TEST(ProjectDataDialog, TheConcreteSettingsDialogWorksInsideItsTransaction)
{
    Fixture f;
    const DesignState before = f.document.State();
    QStringList steps;
    f.document.SetSnapshotWriter([&steps](const DesignState&, const QString& name) { steps << name; });
    // The real settings dialog this time, on the same document, in place of a function that
    // imitates it.
    ConcreteSettingsDialog concrete(
        f.document, *f.resources.Context, [&f]() -> Prompts& { return f.prompts; }, nullptr);
    int surfaceSeen = 0;
    f.dialog.SetConcreteSettingsOpener([&] {
        // Has to be queued before exec(), which blocks until the close button is clicked.
        QTimer::singleShot(0, &concrete, [&] {
            surfaceSeen = f.document.State().Input.FormworkSurface;
            concrete.LightweightButton()->click();
            concrete.CloseButton()->click();
        });
        concrete.exec();
    });
    f.Show();
    ProjectDataDialog& d = f.dialog;
    Fixture::Click(d.ChoiceButton(ProjectDataChoice::StructuredFormwork));
    QTest::mouseClick(d.SettingsButton(), Qt::LeftButton);
    EXPECT_EQ(surfaceSeen, 2);
    // The choice made in the inner dialog is visible at once, while the outer transaction is still
    // open.
    EXPECT_EQ(f.document.State().Input.LightweightConcrete, ConcreteKind::Lightweight);
    EXPECT_TRUE(d.ChoiceButton(ProjectDataChoice::BqWy)->isChecked());
    EXPECT_TRUE(steps.isEmpty());

    // The inner dialog was closed regularly, yet its change must go with the outer transaction.
    d.done(QDialog::Rejected);
    EXPECT_EQ(ChangedPositionFields(before, f.document.State()).join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_EQ(f.document.OpenTransactions(), 0u);
    EXPECT_TRUE(steps.isEmpty());
}

}  // namespace
