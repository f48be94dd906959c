/*
 * Drives the anchor settings dialog with clicks and keys on a document that already holds a
 * calculated position, then checks what the document keeps. The dialog edits the document live
 * inside one open transaction: Esc rolls it back, while the calculation and geometry buttons close
 * it as one named undo step. A zero timer queued before the blocking Run() does the clicking once
 * the dialog's event loop turns, so results come back through captured locals. The last two tests
 * check the widget tree and the control positions instead.
 */
#include "base/recording_prompts.h"
#include "design/design_run.h"
#include "document/position_document.h"
#include "gui/design/anchor_settings_controls.h"
#include "gui/design/anchor_settings_dialog.h"
#include "gui/design/concrete_settings_dialog.h"
#include "model/field_values.h"
#include "support/shipped_data.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using C = AnchorSettingsControl;

// Every field of the position (not the view settings), as text.
std::map<std::string, std::string> PositionFields(const DesignState& s)
{
    std::map<std::string, std::string> fields;
    // Keying the values by element name lets one map comparison cover the whole position. View
    // fields are left out, so a changed view setting does not fail a rollback check.
    FieldRegistry::Instance().ForEachElement(s, true, [&](const FieldElement& e) {
        if (e.Spec->Kind != FieldKind::View)
            fields[e.Name().toStdString()] = FieldValueText(e.Get(s)).toStdString();
    });
    return fields;
}

// The dialog on a document holding a designed sleeve and flat anchor
// position; the undo steps written are recorded by name.
struct Settings {
    Settings()
    {
        // The position is filled before the snapshot writer is attached, so `steps` starts empty
        // and holds only what is written afterwards.
        document.Replace(
            [this](DesignState& s) {
                ApplyTableStartValues(s, ShippedTables());
                s.Input.AnchorSystem = AnchorSystemCode::BqWy;
                CalculatePosition(s, ShippedContext(), prompts);
            },
            false);
        document.SetSnapshotWriter([this](const DesignState&, const QString& name) { steps << name; });
    }

    void Open(AnchorSettingsDialog::Openers openers = {})
    {
        // Built on request rather than in the constructor, so a test can change the document or
        // prepare openers first. The prompt callback captures `this`, so a Settings object must
        // stay where it is while the dialog lives.
        dialog = std::make_unique<AnchorSettingsDialog>(
            document, ShippedContext(), [this]() -> Prompts& { return prompts; }, std::move(openers), nullptr);
    }

    // The cast is unchecked: pass only controls that are buttons, not lists, labels or groups.
    void Click(C control) { static_cast<QAbstractButton*>(dialog->Control(control))->click(); }

    PositionDocument document;
    RecordingPrompts prompts;
    QStringList steps;
    // Declared last and so destroyed first, while the document and prompts it works with still
    // exist.
    std::unique_ptr<AnchorSettingsDialog> dialog;
};

TEST(AnchorSettingsDialog, CancelAfterLiveEditingLeavesThePositionAsItWas)
{
    Settings t;
    t.prompts.SetFallback(PromptAnswer::No);
    t.Open();
    const auto before = PositionFields(t.document.State());
    // The test needs mode 1 at the start; otherwise finding mode 2 after the click would prove
    // nothing.
    ASSERT_EQ(t.document.State().Input.PinGridSpacingMode, 1);
    bool live = false;
    // Queued before Run(), which blocks until the dialog closes. The callback therefore has to end
    // by closing the dialog, or the test would hang.
    QTimer::singleShot(0, [&] {
        // A fixed pin grid lays the pins out anew, two flat anchors take
        // the place of the sleeve anchor: both on the position at once.
        t.Click(C::FixedGridButton);
        t.Click(C::ManualChoice);
        t.Click(C::WyWyButton);
        const DesignState& s = t.document.State();
        // Read while the dialog is still open, because the Esc below takes these values back and
        // ends the transaction.
        live = s.Input.PinGridSpacingMode == 2 && s.Input.AnchorArrangement == ArrangementCode::WyWy &&
               t.document.OpenTransactions() == 1;
        QTest::keyClick(t.dialog.get(), Qt::Key_Escape);
    });
    bool designed = false;
    const int result = t.dialog->Run([&](DesignState&) { designed = true; });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(live);
    EXPECT_FALSE(designed);
    EXPECT_EQ(PositionFields(t.document.State()), before);
    EXPECT_TRUE(t.steps.isEmpty());
    EXPECT_EQ(t.document.OpenTransactions(), 0u);
}

TEST(AnchorSettingsDialog, BerechnungDesignsInsideTheDialogsStepAndGeometrieKeepsTheSettings)
{
    for (const int command : {int(AnchorSettingsDialog::Calculation), int(AnchorSettingsDialog::Geometry)}) {
        SCOPED_TRACE(command);
        Settings t;
        t.Open();
        QTimer::singleShot(0, [&] {
            t.Click(C::FixedGridButton);
            t.Click(command == AnchorSettingsDialog::Calculation ? C::CalculationButton : C::GeometryButton);
        });
        // -1 means the design callback did not run, which is what the geometry command must leave
        // behind. With the calculation command it becomes 1, the dialog's own transaction still
        // being open.
        int openWhileDesigning = -1;
        int gridWhileDesigning = 0;
        const int result = t.dialog->Run([&](DesignState& s) {
            openWhileDesigning = int(t.document.OpenTransactions());
            gridWhileDesigning = s.Input.PinGridSpacingMode;
            // A marker written by the callback; finding it in the document afterwards shows that
            // the design result was stored along with the settings.
            s.Results.DesignPass = 2;
        });
        EXPECT_EQ(result, command);
        EXPECT_EQ(t.steps, QStringList{QStringLiteral("Anchor settings")});
        EXPECT_EQ(t.document.State().Input.PinGridSpacingMode, 2);
        EXPECT_EQ(t.document.OpenTransactions(), 0u);
        if (command == AnchorSettingsDialog::Calculation) {
            // The design run sees the settings and is part of the one step.
            EXPECT_EQ(openWhileDesigning, 1);
            EXPECT_EQ(gridWhileDesigning, 2);
            EXPECT_EQ(t.document.State().Results.DesignPass, 2);
        } else {
            EXPECT_EQ(openWhileDesigning, -1);
        }
    }
}

TEST(AnchorSettingsDialog, ANestedConcreteDialogSeesTheSettingsAndTheOuterCancelTakesAllBack)
{
    Settings t;
    const auto before = PositionFields(t.document.State());
    // Starts at the opposite of the expected Normal, so the check passes only if the inner dialog
    // was really opened and read.
    ConcreteKind seenInside = ConcreteKind::Lightweight;
    int gridSeenInside = 0;
    AnchorSettingsDialog::Openers openers;
    openers.ConcreteSettings = [&] {
        // The opener captures `t` by reference and reads `t.dialog` only when the button is
        // clicked. It can therefore be written before Open() has created the dialog that becomes
        // the parent here.
        ConcreteSettingsDialog concrete(
            t.document, ShippedContext(), [&t]() -> Prompts& { return t.prompts; }, t.dialog.get());
        QTimer::singleShot(0, [&] {
            // Both values are read before the click on lightweight, which changes one of them.
            // Grid mode 2 is the outer dialog's setting, not yet confirmed.
            gridSeenInside = concrete.Edited().Input.PinGridSpacingMode;
            seenInside = concrete.Edited().Input.LightweightConcrete;
            QTest::mouseClick(concrete.LightweightButton(), Qt::LeftButton);
            QTest::mouseClick(concrete.CloseButton(), Qt::LeftButton);
        });
        concrete.exec();
    };
    t.Open(std::move(openers));
    bool lightweightShown = false;
    QTimer::singleShot(0, [&] {
        t.Click(C::FixedGridButton);
        // This click returns only after the inner dialog has closed, as its exec() runs within the
        // click. The lines below thus see the outer dialog with the inner change applied.
        t.Click(C::BasicSettingsButton);
        // Back in the settings, lightweight concrete offers no KRT tab.
        auto* tabs = static_cast<QTabWidget*>(t.dialog->Control(C::SystemTabs));
        lightweightShown = t.document.State().Input.LightweightConcrete == ConcreteKind::Lightweight &&
                           !tabs->isTabVisible(int(AnchorSystemTab::Krt));
        QTest::keyClick(t.dialog.get(), Qt::Key_Escape);
    });
    t.dialog->Run({});
    EXPECT_EQ(gridSeenInside, 2);
    EXPECT_EQ(seenInside, ConcreteKind::Normal);
    EXPECT_TRUE(lightweightShown);
    // The inner "Weiter" was no step of its own; the outer Esc took both back.
    EXPECT_TRUE(t.steps.isEmpty());
    EXPECT_EQ(PositionFields(t.document.State()), before);
    EXPECT_EQ(t.document.OpenTransactions(), 0u);
}

TEST(AnchorSettingsDialog, ControlsCarryTheirDocumentNamesInTheirGroups)
{
    Settings t;
    t.Open();
    // Each control once under its name, in the control it stands in.
    for (const AnchorSettingsControlRow& row : AnchorSettingsControlRows()) {
        const QString name = QString::fromLatin1(row.Name);
        QWidget* w = t.dialog->Control(row.Id);
        ASSERT_TRUE(w) << row.Name;
        EXPECT_EQ(w->objectName(), name);
        // The search covers all descendants, so a size of 1 also rules out a second widget of the
        // same name elsewhere in the dialog.
        EXPECT_EQ(t.dialog->findChildren<QWidget*>(name).size(), 1) << row.Name;
    }
    // A control standing directly on the dialog is reported as "(dialog)", which keeps it apart
    // from one inside a named group or tab page.
    const auto parentOf = [&](C control) {
        QWidget* parent = t.dialog->Control(control)->parentWidget();
        return parent == t.dialog.get() ? QStringLiteral("(dialog)") : parent->objectName();
    };
    EXPECT_EQ(parentOf(C::ArrangementGroup), QStringLiteral("TabSheet6"));
    for (C button : {C::BqButton, C::BqWyButton, C::WyWyButton})
        EXPECT_EQ(parentOf(button), QStringLiteral("GroupBox1"));
    for (C button : {C::AutomaticChoice, C::ManualChoice})
        EXPECT_EQ(parentOf(button), QStringLiteral("GroupBox6"));
    for (C button : {C::NotTurnedButton, C::TurnedButton})
        EXPECT_EQ(parentOf(button), QStringLiteral("GroupBox4"));
    EXPECT_EQ(parentOf(C::TorsionAnchorBox), QStringLiteral("GroupBox9"));
    EXPECT_EQ(parentOf(C::FixedVsThicknessBox), QStringLiteral("GroupBox5"));
    for (C list : kFlatLengthLists)
        EXPECT_EQ(parentOf(list), QStringLiteral("GroupBox8"));
    for (C candidate : kKrtCandidates)
        EXPECT_EQ(parentOf(candidate), QStringLiteral("TabSheet7"));
    for (C button : kPinAnchorDiameterButtons)
        EXPECT_EQ(parentOf(button), QStringLiteral("TabSheet1"));
    for (C group : {C::TurnGroup, C::TorsionGroup, C::PinGroup, C::SizeGroup})
        EXPECT_EQ(parentOf(group), QStringLiteral("(dialog)"));
}

TEST(AnchorSettingsDialog, SizeControlsStandWhereTheArrangementPutsThem)
{
    // Places are relative to each control's parent, as pos() gives them. The flat length list
    // WyLengthList, for example, stands at (71, 83) between two others for WyWy but moves to (194,
    // 81) for Bq, below the sleeve diameter list.
    struct Case {
        ArrangementCode arrangement;
        std::vector<std::pair<C, QPoint>> places;
        std::vector<C> hidden;
    };
    const Case cases[] = {
        {ArrangementCode::WyWy,
         {{C::FlatLengthLabel, {10, 46}},
          {C::Wy1LengthList, {10, 83}},
          {C::WyLengthList, {71, 83}},
          {C::Wy3LengthList, {194, 83}}},
         {C::SleeveDiameterList, C::SleeveDiameterLabel}},
        {ArrangementCode::Bq,
         {{C::FlatLengthLabel, {10, 85}}, {C::SleeveDiameterList, {194, 50}}, {C::WyLengthList, {194, 81}}},
         {C::Wy1LengthList, C::Wy1LengthNumber, C::Wy3LengthList}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(int(k.arrangement));
        Settings t;
        t.document.ApplyInput(QStringLiteral("arrangement"),
                              [&k](DesignState& s) { s.Input.AnchorArrangement = k.arrangement; });
        t.Open();
        // Shown without Run(), so no event loop blocks and the checks need no timer; reject() then
        // has to end the transaction.
        t.dialog->show();
        for (const auto& [control, place] : k.places)
            EXPECT_EQ(t.dialog->Control(control)->pos(), place) << int(control);
        for (C control : k.hidden)
            EXPECT_TRUE(t.dialog->Control(control)->isHidden()) << int(control);
        t.dialog->reject();
        EXPECT_EQ(t.document.OpenTransactions(), 0u);
    }
}

}  // namespace
