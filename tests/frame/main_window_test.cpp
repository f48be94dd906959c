/*
 * Shows the main window and, once it is exposed, checks its title, the default panel length of 600
 * and its width as recorded in the state.
 */
#include "frame/gui/main_window.h"
#include "support/shipped_resources.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

TEST(MainWindow, OpensOffscreenWithTitleAndDefaults)
{
    TForm1 window(ShippedResources());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("NORVICK VRK-System"));
    EXPECT_EQ(window.State().Input.PanelLength, 600.0f);
    EXPECT_EQ(window.State().View.WindowSize[2], window.width());
}
