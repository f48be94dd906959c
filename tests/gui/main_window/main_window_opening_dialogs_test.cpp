/*
 * Takes the dialogs for rectangular and round openings through entry, correction and cancelling,
 * and checks what each leaves in the design state. A click that opens a modal dialog does not
 * return until the dialog is closed, so every test first arms WhenShown and clicks afterwards. The
 * armed step then works inside the dialog's event loop and has to close it, or the click would
 * never return. What it sees there is kept in local variables and checked after the click.
 */
#include "base/recording_prompts.h"
#include "gui/input/opening_count_dialog.h"
#include "gui/input/opening_entry_dialogs.h"
#include "gui/main_window/main_window.h"
#include "model/field_registry.h"
#include "model/field_values.h"
#include "model/length_units.h"
#include "support/shipped_resources.h"
#include "support/shown_numbers.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A main window as it starts, without openings; the tests that need one add it themselves.
struct OpeningWindow {
    MainWindow window{ShippedResources()};
    RecordingPrompts prompts;

    OpeningWindow()
    {
        window.UsePrompts(&prompts);
        window.resize(1280, 800);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    const DesignState& State() const { return window.State(); }
    // Returns only after the dialog opened by the button has closed.
    void Click(int button) { window.findChild<QToolButton*>(QStringLiteral("SpeedButton%1").arg(button))->click(); }
};

// Runs `act` once the modal dialog is open (it runs inside the dialog's
// own event loop).
void WhenShown(QWidget* dialog, std::function<void()> act)
{
    // Looks again every 10 ms until the dialog is visible. The dialog is the timer's context, so
    // the call is dropped if the dialog is destroyed. If it never opens, the step never runs; the
    // local variables of the tests therefore start with values that fail their checks.
    QTimer::singleShot(10, dialog, [dialog, act] {
        if (dialog->isVisible())
            act();
        else
            WhenShown(dialog, act);
    });
}

// Every entered value of the position, by field name.
QStringList EnteredValues(const DesignState& s)
{
    QStringList values;
    FieldRegistry::Instance().ForEachElement(s, false, [&](const FieldElement& e) {
        // Values of the view, such as the marks that hide single fields, are left out: a dialog
        // may change them without touching the entered data. The name in front of each value tells
        // which field differs when a comparison fails.
        if (e.Spec->Kind == FieldKind::Input)
            values << e.Name() + QLatin1Char('=') + FieldValueText(e.Get(s));
    });
    return values;
}

}  // namespace

TEST(MainWindowOpeningDialogs, FirstRectangleThroughCountAndDetails)
{
    OpeningWindow w;
    OpeningCountDialog* count = w.window.OpeningCountDialogInstance();
    RectOpeningDialog* rect = w.window.RectOpeningDialogInstance();
    bool detailsOffered = false;
    QString shown[4];
    WhenShown(count, [&] {
        detailsOffered = count->DetailsButton()->isEnabled();
        // Armed before Details is clicked, since that click leads on to the rectangle dialog.
        WhenShown(rect, [&] {
            const RectEntryField fields[] = {RectEntryField::Y, RectEntryField::X, RectEntryField::Height,
                                             RectEntryField::Length};
            for (int i = 0; i < 4; ++i)
                shown[i] = rect->FieldEdit(fields[i])->text();
            EXPECT_FALSE(w.window.GeometryEdit(1)->isVisible());  // the fields give way to the dialog
            // Only X is changed; the length of 150 checked at the end shows that the other values
            // pass through OK as they were laid out.
            rect->FieldEdit(RectEntryField::X)->setText(QStringLiteral("50"));
            rect->OkButton()->click();
        });
        count->DetailsButton()->click();
    });
    w.Click(4);

    EXPECT_TRUE(detailsOffered);
    // Y, X, height, length: the rectangle laid out and drawn on the sketch
    // (600 x 300 panel: 150 x 100 at 75, 100).
    EXPECT_EQ(shown[0], AsShown("100.00"));
    EXPECT_EQ(shown[1], AsShown("75.00"));
    EXPECT_EQ(shown[2], AsShown("100.00"));
    EXPECT_EQ(shown[3], AsShown("150.00"));
    ASSERT_EQ(w.State().Input.RectOpeningCount, 1);
    const RectOpening& r = w.State().Input.RectOpenings[1];
    EXPECT_FLOAT_EQ(r.X, 50);
    EXPECT_FLOAT_EQ(r.Length, 150);
    EXPECT_EQ(w.State().View.OpeningDialogMode, 0);
    EXPECT_EQ(w.State().View.ShowDimensionEdits, 1);
    // Field 29 belongs to the new opening: it is visible once the dialog has closed and shows the
    // X entered there.
    EXPECT_TRUE(w.window.GeometryEdit(29)->isVisible());
    EXPECT_EQ(w.window.GeometryEdit(29)->text(), AsShown("50.00"));
}

TEST(MainWindowOpeningDialogs, CancelAfterDetailsLeavesNoRectangle)
{
    OpeningWindow w;
    OpeningCountDialog* count = w.window.OpeningCountDialogInstance();
    RectOpeningDialog* rect = w.window.RectOpeningDialogInstance();
    // No valid count, so the check below fails if the inner step never ran.
    int whileOpen = -1;
    WhenShown(count, [&] {
        WhenShown(rect, [&] {
            whileOpen = w.State().Input.RectOpeningCount;
            rect->CancelButton()->click();
        });
        count->DetailsButton()->click();
    });
    w.Click(4);
    EXPECT_EQ(whileOpen, 1);  // the sketch shows the laid-out rectangle behind the dialog
    // The rectangle was already in the input while the dialog was open, so Cancel has to take it
    // out again, from 1 back to 0.
    EXPECT_EQ(w.State().Input.RectOpeningCount, 0);
    EXPECT_EQ(w.State().View.ShowDimensionEdits, 1);
    EXPECT_FALSE(w.window.GeometryEdit(29)->isVisible());
}

TEST(MainWindowOpeningDialogs, CountOkLaysOutAndTheButtonThenAddsOne)
{
    OpeningWindow w;
    OpeningCountDialog* count = w.window.OpeningCountDialogInstance();
    // Starts as true because the check expects false.
    bool detailsOffered = true;
    WhenShown(count, [&] {
        // More than the field admits: 12 is cut to 10 as soon as the edit is left.
        count->CountEdit()->setText(QStringLiteral("12"));
        // Leaving the edit takes the count (signalled directly: an offscreen
        // window need not hold the focus).
        emit count->CountEdit()->editingFinished();
        detailsOffered = count->DetailsButton()->isEnabled();
        EXPECT_EQ(count->CountEdit()->text(), "10");
        // This time the edit is not left before the click, so OK has to take the 3 from the text
        // itself.
        count->CountEdit()->setText(QStringLiteral("3"));
        count->OkButton()->click();
    });
    w.Click(32);
    EXPECT_FALSE(detailsOffered);
    EXPECT_EQ(w.State().Input.RoundOpeningCount, 3);
    // Openings laid out by the count alone are full circles; the one entered below from 90 to 270
    // degrees is not.
    EXPECT_EQ(w.State().Input.RoundOpenings[3].FullCircle, 1);

    // With openings, the button adds one through the round dialog.
    RoundOpeningDialog* round = w.window.RoundOpeningDialogInstance();
    WhenShown(round, [&] {
        round->FieldEdit(RoundEntryField::X)->setText(QStringLiteral("100"));
        round->FieldEdit(RoundEntryField::Y)->setText(QStringLiteral("100"));
        round->FieldEdit(RoundEntryField::StartAngle)->setText(QStringLiteral("90"));
        round->FieldEdit(RoundEntryField::EndAngle)->setText(QStringLiteral("270"));
        round->OkButton()->click();
    });
    w.Click(32);
    // The new opening goes behind the three laid out, at number 4.
    ASSERT_EQ(w.State().Input.RoundOpeningCount, 4);
    const RoundOpening& o = w.State().Input.RoundOpenings[4];
    EXPECT_FLOAT_EQ(o.X, 100);
    EXPECT_FLOAT_EQ(o.StartAngle, 90);
    EXPECT_EQ(o.FullCircle, 0);

    // Cancel adds nothing and is noted.
    WhenShown(round, [&] { round->CancelButton()->click(); });
    // The dialog is the same instance as before; the count stays at 4 after Cancel.
    w.Click(32);
    EXPECT_EQ(w.State().Input.RoundOpeningCount, 4);
    EXPECT_EQ(w.State().View.OpeningDialogCancelled, 1);
}

TEST(MainWindowOpeningDialogs, CorrectShowsTheSelectedRectangleAndEndsTheMoveMode)
{
    OpeningWindow w;
    // Selection and move mode are set directly in the state, as a click on the opening would leave
    // them.
    w.window.Document().ApplyInput(QString(), [](DesignState& s) {
        s.Input.RectOpeningCount = 1;
        s.Input.RectOpenings[1] = RectOpening{100, 80, 60, 40, OpeningLayer::FacingOnly};
        s.View.RectOpeningSelected = 1;
        s.View.OpeningMoveFlag = 1;
    });
    RectOpeningDialog* rect = w.window.RectOpeningDialogInstance();
    QString x, layer;
    WhenShown(rect, [&] {
        x = rect->FieldEdit(RectEntryField::X)->text();
        layer = rect->ShownLayer() == OpeningLayer::FacingOnly ? "VS" : "other";
        // A field also takes a formula: "=2*25" is stored as 50.
        rect->FieldEdit(RectEntryField::Height)->setText(QStringLiteral("=2*25"));
        rect->OkButton()->click();
    });
    w.window.findChild<QAction*>(QStringLiteral("Aussparungkorrigieren1"))->trigger();
    EXPECT_EQ(x, AsShown("100.00"));
    EXPECT_EQ(layer, "VS");
    const RectOpening& r = w.State().Input.RectOpenings[1];
    EXPECT_FLOAT_EQ(r.X, 100);
    EXPECT_FLOAT_EQ(r.Height, 50);
    EXPECT_EQ(r.Layer, OpeningLayer::FacingOnly);
    // The correction writes back into opening 1, so the count stays at 1 and no second opening
    // appears.
    EXPECT_EQ(w.State().Input.RectOpeningCount, 1);
    EXPECT_EQ(w.State().View.RectOpeningSelected, 0);
    EXPECT_EQ(w.State().View.OpeningDialogMode, 0);
}

TEST(MainWindowOpeningDialogs, ACancelledCorrectionTouchesTheViewAlone)
{
    OpeningWindow w;
    w.window.Document().ApplyInput(QStringLiteral("Rectangular opening"), [](DesignState& s) {
        s.Input.RectOpeningCount = 1;
        s.Input.RectOpenings[1] = RectOpening{100, 80, 60, 40, OpeningLayer::FacingOnly};
        s.View.RectOpeningSelected = 1;
        // The length field hidden by a "*".
        ASSERT_TRUE(SetFieldText(s, QStringLiteral("RectOpeningMarks[1][3]"), QStringLiteral("0")));
    });
    // The step is recorded from the event loop, after ApplyInput has returned. Without the wait,
    // the index read below could still move because of this preparation.
    QTest::qWait(20);  // the undo ring records the step
    const QStringList entered = EnteredValues(w.State());
    const int undoStep = w.State().View.UndoRingIndex;  // a new step moves it on

    RectOpeningDialog* rect = w.window.RectOpeningDialogInstance();
    bool fieldsHidden = false;
    WhenShown(rect, [&] {
        fieldsHidden = w.State().View.ShowDimensionEdits == 0;
        rect->CancelButton()->click();
    });
    w.window.findChild<QAction*>(QStringLiteral("Aussparungkorrigieren1"))->trigger();
    // Gives a step wrongly caused by the cancelled dialog the time to be recorded before the index
    // is compared.
    QTest::qWait(20);

    EXPECT_TRUE(fieldsHidden);
    EXPECT_EQ(EnteredValues(w.State()), entered);
    EXPECT_EQ(w.State().View.UndoRingIndex, undoStep);
    // The view shows every field of the opening again.
    EXPECT_EQ(w.State().View.ShowDimensionEdits, 1);
    // The mark went from 0 to 1 although the entered values are unchanged, so showing the field
    // again counts as a change of the view alone.
    EXPECT_EQ(FieldText(w.State(), QStringLiteral("RectOpeningMarks[1][3]")), "1");
    EXPECT_EQ(w.State().View.OpeningDialogCancelled, 1);
}
