/*
 * Tests the dialog for additional load points, opened by its shortcut from the main window or used
 * directly on a document. Only the number of points, 0 to 2, goes into the position; the typed
 * texts stay in the dialog instance and return at the next opening. OK stores a changed count as
 * one undo step, while cancelling restores both count and texts.
 */
#include "base/recording_prompts.h"
#include "document/position_document.h"
#include "gui/input/additional_loads_dialog.h"
#include "gui/main_window/main_window.h"
#include "support/shipped_resources.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A shown and active main window with a chosen language. The window must be active because the
// dialog is opened by a key press in a focused field.
struct LoadsWindow {
    MainWindow window{ShippedResources()};
    RecordingPrompts prompts;

    explicit LoadsWindow(int language = 1)
    {
        window.UsePrompts(&prompts);
        window.resize(1280, 800);
        window.show();
        window.activateWindow();
        // EXPECT and not ASSERT: a fatal assertion returns from its function, which a constructor
        // does not allow.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        window.Document().ApplyView([language](ViewState& view) { view.LanguageFlag = language; });
        // The flag alone only changes the view state; this call follows it so that the window
        // takes up the new language.
        window.SetLanguage();
    }

    // The tests count on getting the same dialog each time, since they read its texts after it has
    // closed.
    AdditionalLoadsDialog& Dialog() { return *window.AdditionalLoadsDialogInstance(); }

    // Ctrl+Shift+Z in the additional-load field, with `drive` acting in the
    // open dialog; false when the dialog did not open.
    bool OpenFromLoadField(const std::function<void(AdditionalLoadsDialog&)>& drive)
    {
        auto* load = window.findChild<QLineEdit*>(QStringLiteral("Edit68"));
        if (!load)
            return false;
        // The offscreen platform activates windows late; the key needs the
        // field focused in the active window.
        QApplication::setActiveWindow(&window);
        load->setFocus();
        bool opened = false;
        // Queued before the key press, as keyClick() does not return while the dialog it opens is
        // running.
        QTimer::singleShot(0, &window, [&] {
            opened = Dialog().isVisible();
            QApplication::setActiveWindow(&Dialog());
            drive(Dialog());
            // A `drive` that only looks and does not close the dialog is allowed: rejecting it
            // here lets keyClick() return.
            if (Dialog().isVisible())
                Dialog().reject();
        });
        QTest::keyClick(load, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        return opened;
    }
};

}  // namespace

TEST(AdditionalLoadsDialog, OkKeepsCountAndTextsCancelChangesNothing)
{
    LoadsWindow w;
    // Count 0: no fields, "2. Punkt" disabled.
    ASSERT_TRUE(w.OpenFromLoadField([](AdditionalLoadsDialog& d) {
        EXPECT_FALSE(d.ValueEdit(LoadPoint::First, LoadPointValue::X)->isVisible());
        EXPECT_FALSE(d.ValueEdit(LoadPoint::Second, LoadPointValue::X)->isVisible());
        EXPECT_FALSE(d.SecondPointBox()->isEnabled());
        QTest::mouseClick(d.FirstPointBox(), Qt::LeftButton);
        // Ticking the box shows the row and moves the focus into its first field, so the user can
        // type at once.
        EXPECT_TRUE(d.ValueEdit(LoadPoint::First, LoadPointValue::X)->isVisible());
        EXPECT_TRUE(d.ValueEdit(LoadPoint::First, LoadPointValue::X)->hasFocus());
        QTest::keyClicks(d.ValueEdit(LoadPoint::First, LoadPointValue::X), QStringLiteral("120"));
        QTest::mouseClick(d.SecondPointBox(), Qt::LeftButton);
        EXPECT_TRUE(d.ValueEdit(LoadPoint::Second, LoadPointValue::X)->isVisible());
        // While the second point is ticked, the first cannot be unticked. The count thus moves
        // only between neighbours, 0 to 1 to 2 and back, and there is no second point without a
        // first.
        EXPECT_FALSE(d.FirstPointBox()->isEnabled());
        QTest::mouseClick(d.OkButton(), Qt::LeftButton);
    }));
    EXPECT_EQ(w.window.State().Input.ExtraLoadPointCount, 2);
    // Read from the closed dialog: the text is kept there and not in the position.
    EXPECT_EQ(w.Dialog().ValueEdit(LoadPoint::First, LoadPointValue::X)->text(), QStringLiteral("120"));
    // The additional load of the design is untouched by the load points.
    const DesignState before = w.window.State();

    // Escape after unticking the second point and typing: nothing changes.
    ASSERT_TRUE(w.OpenFromLoadField([](AdditionalLoadsDialog& d) {
        EXPECT_TRUE(d.ValueEdit(LoadPoint::Second, LoadPointValue::X)->isVisible());
        QTest::mouseClick(d.SecondPointBox(), Qt::LeftButton);
        EXPECT_FALSE(d.ValueEdit(LoadPoint::Second, LoadPointValue::X)->isVisible());
        // Overwrites the kept 120 so that the check after Esc can tell a restored text from one
        // that was left alone.
        d.ValueEdit(LoadPoint::First, LoadPointValue::X)->setText(QStringLiteral("999"));
        QTest::keyClick(&d, Qt::Key_Escape);
    }));
    EXPECT_EQ(w.window.State().Input.ExtraLoadPointCount, 2);
    EXPECT_EQ(w.window.State().Input.ExtraLoad, before.Input.ExtraLoad);
    EXPECT_EQ(w.Dialog().ValueEdit(LoadPoint::First, LoadPointValue::X)->text(), QStringLiteral("120"));

    // A new position resets the count: both rows hidden, texts kept.
    w.window.Document().ApplyInput(QStringLiteral("Test position"),
                                   [](DesignState& s) { s.Input.ExtraLoadPointCount = 0; });
    // Nothing in here closes the dialog; OpenFromLoadField() does so afterwards.
    ASSERT_TRUE(w.OpenFromLoadField([](AdditionalLoadsDialog& d) {
        EXPECT_FALSE(d.ValueEdit(LoadPoint::First, LoadPointValue::X)->isVisible());
        EXPECT_FALSE(d.ValueEdit(LoadPoint::Second, LoadPointValue::X)->isVisible());
        // Derived from the count: a reset never leaves "1. Punkt" disabled.
        EXPECT_TRUE(d.FirstPointBox()->isEnabled());
        EXPECT_EQ(d.ValueEdit(LoadPoint::First, LoadPointValue::X)->text(), QStringLiteral("120"));
    }));
}

TEST(AdditionalLoadsDialog, SaysInBothLanguagesThatTheValuesAreNotUsed)
{
    for (int language : {1, 2}) {
        // A new window for each language, so no text from the first run can carry over.
        LoadsWindow w(language);
        ASSERT_TRUE(w.OpenFromLoadField([language](AdditionalLoadsDialog& d) {
            const QString notice = d.Notice()->text();
            // Only a fragment is compared, which leaves the rest of the wording free to change.
            EXPECT_TRUE(notice.contains(language == 1 ? QStringLiteral("nicht berücksichtigt")
                                                      : QStringLiteral("not used by the design")))
                << notice.toStdString();
            // Saves a picture of the dialog only when the variable is set. Both boxes are ticked
            // first so that all rows are visible in it; the checks above do not depend on this.
            if (qEnvironmentVariableIsSet("VRK_GRAB_DIALOGS")) {
                QTest::mouseClick(d.FirstPointBox(), Qt::LeftButton);
                QTest::mouseClick(d.SecondPointBox(), Qt::LeftButton);
                d.grab().save(QStringLiteral("/tmp/zusatzlast_%1.png").arg(language));
            }
        }));
    }
}

TEST(AdditionalLoadsDialog, OkIsOneStepWhenTheCountChangedAndCancelLeavesThePosition)
{
    PositionDocument document;
    QStringList steps;
    document.SetSnapshotWriter([&steps](const DesignState&, const QString& name) { steps << name; });
    // Works on a bare document without a main window, so the recorded steps come from the dialog
    // alone.
    AdditionalLoadsDialog d(document, nullptr);
    // The dialog is shown without blocking, so the clicks can follow directly; processing the
    // pending events first lets the show take effect.
    const auto show = [&d] {
        d.show();
        QApplication::processEvents();
    };

    show();
    QTest::mouseClick(d.FirstPointBox(), Qt::LeftButton);
    d.reject();
    EXPECT_EQ(document.State().Input.ExtraLoadPointCount, 0);
    EXPECT_TRUE(steps.isEmpty());

    show();
    // Also shows that the cancel above cleared the box. Had it stayed ticked, this click would
    // untick it and the count would remain 0.
    QTest::mouseClick(d.FirstPointBox(), Qt::LeftButton);
    QTest::mouseClick(d.OkButton(), Qt::LeftButton);
    EXPECT_EQ(document.State().Input.ExtraLoadPointCount, 1);
    EXPECT_EQ(steps, QStringList{QStringLiteral("Additional loads")});

    // OK without a change is no step.
    show();
    QTest::mouseClick(d.OkButton(), Qt::LeftButton);
    // The count was 1 and is still 1, so the list keeps its single entry from the OK before.
    EXPECT_EQ(steps.size(), 1);
    EXPECT_EQ(document.OpenTransactions(), 0u);
}
