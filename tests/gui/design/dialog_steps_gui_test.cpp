/*
 * Checks how the design dialogs turn their edits into undo steps. A table of cases runs three
 * dialogs through the same course, once left with Esc and once confirmed, each time on a fresh
 * document whose step names are recorded. The coordinates dialog has its own test, because its OK
 * stores a step before the dialog is necessarily closed.
 */
#include "base/recording_prompts.h"
#include "document/position_document.h"
#include "gui/design/anchor_coordinates_dialog.h"
#include "gui/design/anchor_insertion_dialog.h"
#include "gui/design/concrete_settings_dialog.h"
#include "gui/design/u_value_settings_dialog.h"
#include "support/shipped_data.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A started position in a document whose undo steps are recorded by name.
struct Steps {
    Steps()
    {
        document.Replace([](DesignState& s) { ApplyTableStartValues(s, ShippedTables()); }, false);
        // Attached after the start values are in place, so filling the document leaves no name
        // behind.
        document.SetSnapshotWriter([this](const DesignState&, const QString& name) { names << name; });
    }
    std::function<Prompts&()> UsePrompts()
    {
        // The returned function refers to this object's prompts, so the Steps object must outlive
        // each dialog that was given it.
        return [this]() -> Prompts& { return prompts; };
    }

    PositionDocument document;
    RecordingPrompts prompts;
    QStringList names;
};

// Runs `dialog` modally; `act` works in it once it shows.
void RunWith(QDialog& dialog, const std::function<void()>& act)
{
    // The timer is queued first because exec() blocks. `act` has to close the dialog, or exec()
    // does not return. With the dialog as context, the call is dropped if the dialog is destroyed
    // earlier.
    QTimer::singleShot(0, &dialog, act);
    dialog.exec();
}

// Each dialog that changes the position is one named step when it is
// confirmed and none when it is left with Esc, with every change taken back.
TEST(DesignDialogSteps, ConfirmingIsOneNamedStepEscapeTakesAllBack)
{
    struct Case {
        const char* step;
        // Returns a new dialog without a parent; the caller owns it.
        std::function<QDialog*(Steps&)> make;
        std::function<void(QDialog*)> edit;     // a change the position shows once confirmed
        std::function<void(QDialog*)> confirm;  // OK or "Weiter"
        // Tells from the position alone whether the edit is there. It must be false for the start
        // values set below, or the Esc run would fail.
        std::function<bool(const DesignState&)> edited;
    };
    const Case cases[] = {
        {"Concrete settings",
         [](Steps& t) { return new ConcreteSettingsDialog(t.document, ShippedContext(), t.UsePrompts(), nullptr); },
         [](QDialog* d) {
             QTest::mouseClick(static_cast<ConcreteSettingsDialog*>(d)->LightweightButton(), Qt::LeftButton);
         },
         [](QDialog* d) { QTest::mouseClick(static_cast<ConcreteSettingsDialog*>(d)->CloseButton(), Qt::LeftButton); },
         [](const DesignState& s) { return s.Input.LightweightConcrete == ConcreteKind::Lightweight; }},
        {"U-value settings", [](Steps& t) { return new UValueSettingsDialog(t.document, t.UsePrompts(), nullptr); },
         [](QDialog* d) { static_cast<UValueSettingsDialog*>(d)->DirectionButton(1)->click(); },
         [](QDialog* d) { d->findChild<QPushButton*>(QStringLiteral("Button3"))->click(); },
         [](const DesignState& s) { return s.Input.HeatFlowDirection == 1; }},
        {"Add anchor",
         [](Steps& t) { return new AnchorInsertionDialog(t.document, ShippedContext(), t.UsePrompts(), nullptr); },
         [](QDialog* d) {
             QLineEdit* x = static_cast<AnchorInsertionDialog*>(d)->XEdit();
             x->setText(QStringLiteral("150"));
             // Text set in code does not emit editingFinished, so the signal is sent as if the
             // user had left the field.
             emit x->editingFinished();
         },
         [](QDialog* d) { QTest::mouseClick(static_cast<AnchorInsertionDialog*>(d)->OkButton(), Qt::LeftButton); },
         [](const DesignState& s) { return s.Input.AddedAnchorActive == 1 && s.Input.AddedAnchorXY[0] == 150.0f; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.step);
        for (const bool confirmed : {false, true}) {
            // Declared before the dialog, so the document and prompts are destroyed after it.
            Steps t;
            t.document.ApplyInput(QStringLiteral("start"), [](DesignState& s) {
                s.Input.AnchorSystem = AnchorSystemCode::BqWy;
                // Direction 2 makes the U-value case a real change, as its edit clicks the button
                // for direction 1.
                s.Input.HeatFlowDirection = 2;
            });
            // ApplyInput() has just recorded "start" as a step of its own; clearing it leaves only
            // what the dialog writes.
            t.names.clear();
            const DesignState before = t.document.State();
            std::unique_ptr<QDialog> dialog(k.make(t));
            bool inside = false;
            RunWith(*dialog, [&] {
                k.edit(dialog.get());
                // Taken between the edit and the closing: the change must sit in exactly one open
                // transaction, which is gone after either way out.
                inside = t.document.OpenTransactions() == 1;
                if (confirmed)
                    k.confirm(dialog.get());
                else
                    QTest::keyClick(dialog.get(), Qt::Key_Escape);
            });
            EXPECT_TRUE(inside);
            EXPECT_EQ(t.document.OpenTransactions(), 0u);
            // One check serves both runs: the edit is present after confirming and absent after
            // Esc.
            EXPECT_EQ(k.edited(t.document.State()), confirmed);
            if (confirmed) {
                EXPECT_EQ(t.names, QStringList{QString::fromLatin1(k.step)});
            } else {
                EXPECT_TRUE(t.names.isEmpty());
                // Besides the edited value, two fields are compared with the copy taken before the
                // dialog was made, to catch side effects that Esc failed to undo.
                EXPECT_EQ(t.document.State().Input.LightweightConcrete, before.Input.LightweightConcrete);
                EXPECT_EQ(t.document.State().Input.AddedAnchorLength, before.Input.AddedAnchorLength);
            }
        }
    }
}

// The OK of the coordinates is a step of its own: a spacing warning after
// it leaves the dialog open with the position already stored, and Esc
// then takes nothing back.
TEST(DesignDialogSteps, AnchorCoordinatesOkIsAStep)
{
    Steps t;
    t.prompts.SetFallback(PromptAnswer::Yes);
    t.document.ApplyInput(QStringLiteral("start"), [](DesignState& s) {
        s.Input.AnchorSystem = AnchorSystemCode::Krt;
        s.Input.AnchorArrangement = ArrangementCode::WyWy;
        s.Input.AnchorLinking = 0;
        s.Input.EdgeDistanceCheck = 0;
        // The flat anchor starts at x = 440. The dialog then enters 400, so the final value tells
        // whether OK stored it.
        s.Results.FlatAnchorXY = {440, 150};
        s.View.ActiveSlot = 3;
    });
    t.names.clear();
    AnchorCoordinatesDialog dialog(t.document, ShippedContext(), t.UsePrompts(), nullptr);
    RunWith(dialog, [&] {
        dialog.XEdit()->setText(QStringLiteral("400"));
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        // Esc is sent only if OK left the dialog open; exec() returns in either case, and the
        // expected result is the same.
        if (dialog.isVisible())
            QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(t.names, QStringList{QStringLiteral("Anchor position")});
    // Still 400 and not 440, although the dialog may have been left with Esc: the step was
    // complete by then.
    EXPECT_FLOAT_EQ(t.document.State().Results.FlatAnchorXY[0], 400.0f);
    EXPECT_EQ(t.document.OpenTransactions(), 0u);
}

}  // namespace
