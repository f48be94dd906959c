/*
 * Clicks through the main window's ridge button, an anchor picture and the popup actions, and
 * checks both the stored state and what the controls show. The tests hold a reference to the
 * window's live state, so each check sees the effect of the last click. The steps build on each
 * other: a selection or mode switched on in one is what the next acts on or switches off.
 */
#include "base/number_format.h"
#include "gui/main_window/main_window.h"
#include "support/shipped_resources.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

TEST(MainWindowAnchors, RidgeButtonSwitchesTheRidgeAndItsFields)
{
    MainWindow window(ShippedResources());
    window.resize(1280, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const DesignState& s = window.State();
    auto* ridge = window.findChild<QToolButton*>("SpeedButton1");
    ASSERT_TRUE(ridge->isEnabled());
    // A ridge position beyond the 600 cm panel, as an old position may hold.
    window.Document().ApplyInput(QString(), [](DesignState& st) { st.Input.RidgeX = 700; });
    // Field 7 belongs to the ridge and stays hidden while the ridge is off, even though a position
    // of 700 is stored.
    ASSERT_FALSE(window.GeometryEdit(7)->isVisible());

    QTest::mouseClick(ridge, Qt::LeftButton);
    EXPECT_EQ(s.Input.RidgeInTs, 1.0f);
    // 700 lies outside the 600 cm panel, so switching on puts the ridge in the middle. On the way
    // off the 300 is left as it is.
    EXPECT_EQ(s.Input.RidgeX, 300.0f);  // 600 / 2
    EXPECT_TRUE(ridge->isChecked());
    EXPECT_TRUE(window.GeometryEdit(7)->isVisible());
    EXPECT_TRUE(window.GeometryEdit(8)->isVisible());
    // The fields are written anew with a point as separator so that the text can be compared
    // literally; the global setting is reset straight after.
    SetDecimalSeparator(QLatin1Char('.'));
    window.ShowPanelValues();
    EXPECT_EQ(window.GeometryEdit(8)->text(), "300.00");
    SetDecimalSeparator(QChar());

    // Off again: the fields go, the position stays for the next time.
    QTest::mouseClick(ridge, Qt::LeftButton);
    EXPECT_EQ(s.Input.RidgeInTs, 0.0f);
    EXPECT_EQ(s.Input.RidgeX, 300.0f);
    EXPECT_FALSE(ridge->isChecked());
    EXPECT_FALSE(window.GeometryEdit(7)->isVisible());

    // Locked: the click only shows the state again.
    window.Document().ApplyView([](ViewState& v) { v.InputLocked = 1; });
    auto* facing = window.findChild<QToolButton*>("SpeedButton2");
    QTest::mouseClick(facing, Qt::LeftButton);
    EXPECT_EQ(s.Input.RidgeInVs, 0.0f);
    EXPECT_FALSE(facing->isChecked());
}

TEST(MainWindowAnchors, OverlayClickSelectsAndTheAnchorPopupActs)
{
    MainWindow window(ShippedResources());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const DesignState& s = window.State();
    window.PanelPicture()->show();  // the result view
    auto* image3 = window.findChild<QWidget*>("Image3");
    // Gives the picture a place and size of its own, so that the simulated click has a visible
    // area to land on.
    image3->setGeometry(100, 100, 20, 20);
    image3->show();
    auto* turn = window.findChild<QAction*>("Ankerum90drehen1");
    ASSERT_FALSE(turn->isEnabled());

    QTest::mouseClick(image3, Qt::LeftButton);
    EXPECT_EQ(s.View.ClickedImage, 3);
    // The picture's number and the slot differ: picture 3 selects slot 2. The selection is what
    // enables the turn action.
    EXPECT_EQ(s.View.SlotSelected[2], 1);
    EXPECT_TRUE(window.findChild<QAction*>("SchrittderVerschiebung1")->isEnabled());
    EXPECT_TRUE(turn->isEnabled());

    // The popup acts on the picture it was opened for (KRT: all turn).
    window.Document().ApplyView([](ViewState& v) { v.ActiveSlot = 3; });
    // The active slot is 3 and the selected one 2, yet slots 1 to 3 all turn.
    turn->trigger();
    EXPECT_EQ(s.Input.SlotRotated[1], 1);
    EXPECT_EQ(s.Input.SlotRotated[2], 1);
    EXPECT_EQ(s.Input.SlotRotated[3], 1);
    // Ending the move clears the selection, and without one the turn action is disabled again.
    window.findChild<QAction*>("Verschiebenabschlieen1")->trigger();
    EXPECT_EQ(s.View.SlotSelected[2], 0);
    EXPECT_FALSE(turn->isEnabled());

    // Pin popup: single-pin deletion ticks its item and arms "deactivate".
    window.findChild<QAction*>("einzelneNadelnlschen1")->trigger();
    EXPECT_EQ(s.View.PinEditMode, 1);
    EXPECT_TRUE(window.findChild<QAction*>("einzelneNadelnlschen1")->isChecked());
    EXPECT_TRUE(window.findChild<QAction*>("Funktionendeaktivieren1")->isEnabled());
    window.findChild<QAction*>("Funktionendeaktivieren1")->trigger();
    EXPECT_EQ(s.View.PinEditMode, 0);
    EXPECT_FALSE(window.findChild<QAction*>("Funktionendeaktivieren1")->isEnabled());
}
