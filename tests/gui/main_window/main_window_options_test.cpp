/*
 * Checks three controls of the main window whose effect depends on the circumstances: a button
 * that needs an opening, check boxes that carry others along only under the mouse, and a load
 * field that takes its value when it is left. The tests work the controls and compare what they
 * show with the design input behind them.
 */
#include "base/recording_prompts.h"
#include "gui/main_window/main_window.h"
#include "support/shipped_resources.h"

#include <QApplication>
#include <QCheckBox>
#include <QEnterEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

QCheckBox* Box(MainWindow& window, int n)
{
    return window.findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(n));
}

// Sends the enter event straight to the widget, so the test does not depend on where the real
// pointer is.
void MouseOver(QWidget* widget)
{
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(widget, &enter);
}

void MouseAway(QWidget* widget)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(widget, &leave);
}

}  // namespace

TEST(MainWindowOptions, HjButtonRefusedWithoutOpeningsThenSwitchesOnWithTheNote)
{
    MainWindow window(ShippedResources());
    RecordingPrompts prompts;
    window.UsePrompts(&prompts);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* hj = window.findChild<QToolButton*>(QStringLiteral("SpeedButton12"));
    ASSERT_TRUE(hj && hj->isEnabled());

    hj->click();
    // The button is enabled and may be clicked, but without openings it ends up unchecked, with
    // the input unchanged and no prompt.
    EXPECT_FALSE(hj->isChecked());
    EXPECT_EQ(window.State().Input.HjAnchorState[0], 0);
    EXPECT_EQ(prompts.Entries().size(), 0);

    // One opening well inside the 600 x 300 cm panel.
    window.Document().ApplyInput(QString(), [](DesignState& s) {
        // The opening spans 100 to 200 cm across and 80 to 200 cm in height, which leaves at least
        // 80 cm to every edge of the panel.
        s.Input.RectOpeningCount = 1;
        s.Input.RectOpenings[1] = {};
        s.Input.RectOpenings[1].X = 100;
        s.Input.RectOpenings[1].Y = 80;
        s.Input.RectOpenings[1].Length = 100;
        s.Input.RectOpenings[1].Height = 120;
    });
    hj->click();
    EXPECT_TRUE(hj->isChecked());
    EXPECT_EQ(window.State().Input.HjAnchorState[0], 1);
    ASSERT_EQ(prompts.MessageCount(), 1);
    EXPECT_EQ(prompts.LastText(), window.Context().Messages.HjAnchorDeadWeightNote);
    EXPECT_EQ(prompts.Entries().first().caption, window.Context().Messages.WarningCaption);

    hj->click();
    EXPECT_FALSE(hj->isChecked());
    EXPECT_EQ(window.State().Input.HjAnchorState[0], 0);
    // Still the one note from switching on: switching off adds none.
    EXPECT_EQ(prompts.MessageCount(), 1);
}

TEST(MainWindowOptions, JointBoxesCascadeOnlyUnderTheMouse)
{
    MainWindow window(ShippedResources());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // click() does not move the pointer, so the enter event has to come first for the cascade to
    // happen.
    MouseOver(Box(window, 1));
    Box(window, 1)->click();
    for (int n : {1, 2, 6, 7, 8})
        EXPECT_TRUE(Box(window, n)->isChecked()) << n;
    EXPECT_EQ(window.State().Input.JointCheckBoxes, (std::array<int, 5>{1, 1, 1, 1, 1}));
    // Without this, box 1 would still count as being under the mouse when box 7 is toggled.
    MouseAway(Box(window, 1));

    // Toggled without the mouse over it (the keyboard): only its own edge.
    Box(window, 7)->click();
    EXPECT_FALSE(Box(window, 7)->isChecked());
    EXPECT_TRUE(Box(window, 1)->isChecked());

    MouseOver(Box(window, 2));
    Box(window, 2)->click();
    // Box 1 was not clicked here. It goes off because box 2, under the mouse, carries it along.
    EXPECT_FALSE(Box(window, 1)->isChecked());
    EXPECT_EQ(window.State().Input.JointCheckBoxes, (std::array<int, 5>{0, 1, 0, 1, 0}));
}

TEST(MainWindowOptions, LoadTypedAndLeftIsCappedAndShowsItsPoint)
{
    MainWindow window(ShippedResources());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* load = window.findChild<QLineEdit*>(QStringLiteral("Edit68"));
    ASSERT_TRUE(load);
    load->setFocus();
    // The typed digits then replace the old text instead of being added to it.
    load->selectAll();
    QTest::keyClicks(load, QStringLiteral("1500"));
    // Moving the focus away ends the entry, and only then is 1500 cut to 999.99.
    window.GeometryEdit(1)->setFocus();

    const DesignState& s = window.State();
    EXPECT_FLOAT_EQ(s.Input.ExtraLoad[0], 999.99f);
    EXPECT_TRUE(load->text().startsWith(QStringLiteral("F=")));
    // The first load stands at the facing layer's centroid and its point
    // fields take the focus.
    EXPECT_NEAR(s.Input.ExtraLoad[1], 300.0f, 0.5f);
    // With no openings the centroid is the middle of the 600 x 300 cm panel: 300 across and 150
    // up.
    EXPECT_NEAR(s.Input.ExtraLoad[2], 150.0f, 0.5f);
    EXPECT_TRUE(window.GeometryEdit(69)->isVisible());
    // The focus was sent to field 1 above, yet it ends here: taking the load moves it on to the
    // point's field.
    EXPECT_TRUE(window.GeometryEdit(69)->hasFocus());
}
