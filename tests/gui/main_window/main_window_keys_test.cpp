/*
 * Drives the main window with mouse clicks and keys as a user would, and reads the outcome from
 * the design state, the pixels of the sketch and the recorded prompts. Each test but the one on
 * the step width starts from an OpeningWindow, where Pixel gives the point to click and Press
 * sends a key to the focused control. A key's effect thus depends on the focus and selection left
 * by the step before it, so the order of the steps matters.
 */
#include "base/recording_prompts.h"
#include "gui/common/drawing_surface.h"
#include "gui/input/step_width_dialog.h"
#include "gui/main_window/main_window.h"
#include "input/sketch_geometry.h"
#include "support/shipped_resources.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The window with one rectangular opening of 100 x 100 cm at (100, 100).
struct OpeningWindow {
    MainWindow window{ShippedResources()};
    RecordingPrompts prompts;
    // Found in the constructor and owned by the window's widget tree, not by this struct.
    DrawingSurface* surface = nullptr;

    OpeningWindow()
    {
        window.UsePrompts(&prompts);
        window.resize(1280, 800);
        window.show();
        window.activateWindow();
        // A constructor cannot use the ASSERT macros, so a window that does not become active is
        // recorded as a failure and the test runs on.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        surface = window.findChild<DrawingSurface*>();
        window.Document().ApplyInput(QString(), [](DesignState& s) {
            s.Input.RectOpeningCount = 1;
            // Openings are numbered from 1. This one spans 100 to 200 cm both ways, so (150, 150)
            // is its centre and (100, 150) the middle of its left edge.
            RectOpening& r = s.Input.RectOpenings[1];
            r.X = 100;
            r.Y = 100;
            r.Length = 100;
            r.Height = 100;
        });
    }

    const DesignState& State() const { return window.State(); }
    QPoint Pixel(float x, float y) const
    {
        // Uses the view as it is now: take the pixel again after an edit has moved the opening.
        const Point2F p = FacingToScreen(State().View, x, y);
        return {int(p.x), int(p.y)};
    }
    // A key goes to the control that has the focus, as typing does.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        // No widget has the focus when every field is disabled or the window is inactive; the
        // window itself then takes the key.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &window, key, modifiers);
    }
    // Whether the sketch shows the selection green near a pixel.
    bool GreenNear(QPoint p) const
    {
        // Grabbing renders the sketch afresh. Pixel cuts off fractions, so a square of 5 x 5
        // pixels around the point is searched for the exact green.
        const QImage shot = surface->grab().toImage();
        for (int dx = -2; dx <= 2; ++dx) {
            for (int dy = -2; dy <= 2; ++dy) {
                if (shot.pixelColor(p.x() + dx, p.y() + dy) == QColor(0, 0x80, 0))
                    return true;
            }
        }
        return false;
    }
};

}  // namespace

TEST(MainWindowKeys, ClickSelectsArrowsMoveByTheStepEscapeEnds)
{
    OpeningWindow w;
    const QPoint leftEdge = w.Pixel(100, 150);
    EXPECT_FALSE(w.GreenNear(leftEdge));
    QTest::mouseClick(w.surface, Qt::LeftButton, {}, w.Pixel(150, 150));
    EXPECT_EQ(w.State().View.RectOpeningSelected, 1);
    EXPECT_EQ(w.State().View.OpeningMoveFlag, 1);
    EXPECT_TRUE(w.GreenNear(leftEdge));
    // The geometry field is disabled as long as the opening is selected; Escape enables it again
    // below.
    EXPECT_FALSE(w.window.GeometryEdit(1)->isEnabled());

    // MoveStep starts at 10 cm.
    w.Press(Qt::Key_Right);
    w.Press(Qt::Key_Down);
    // Y counts upwards, so Down takes it from 100 to 90. The opening now spans 110 to 210 by 90 to
    // 190, and its left edge has its middle at (110, 140).
    EXPECT_FLOAT_EQ(w.State().Input.RectOpenings[1].X, 110);
    EXPECT_FLOAT_EQ(w.State().Input.RectOpenings[1].Y, 90);
    EXPECT_TRUE(w.GreenNear(w.Pixel(110, 140)));

    w.Press(Qt::Key_Escape);
    EXPECT_EQ(w.State().View.RectOpeningSelected, 0);
    EXPECT_EQ(w.State().View.OpeningMoveFlag, 0);
    EXPECT_FALSE(w.GreenNear(w.Pixel(110, 140)));
    EXPECT_TRUE(w.window.GeometryEdit(1)->isEnabled());
    // Nothing selected: the arrows move nothing.
    w.Press(Qt::Key_Right);
    EXPECT_FLOAT_EQ(w.State().Input.RectOpenings[1].X, 110);
}

TEST(MainWindowKeys, PopupSidesAndDeleteKey)
{
    OpeningWindow w;
    auto* popup = w.window.findChild<QMenu*>("PopupMenu3");
    auto* functionsOff = w.window.findChild<QAction*>("Funktionendeaktivieren2");
    EXPECT_FALSE(functionsOff->isEnabled());
    // A right click on the opening selects it and opens its popup.
    QTest::mouseClick(w.surface, Qt::RightButton, {}, w.Pixel(150, 150));
    // The popup is still open when the click returns, so the test hides it itself before it sends
    // keys.
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(functionsOff->isEnabled());
    EXPECT_EQ(w.window.findChild<QAction*>("NumerAussparung")->text(), "1. rechteckige Öffnung");
    popup->hide();

    // The left and top sides: Left grows the opening to the left.
    w.window.findChild<QAction*>("linkeundobereSeite1")->trigger();
    // Flag 2 moves the left and top sides, where flag 1 moved the whole opening.
    EXPECT_EQ(w.State().View.OpeningMoveFlag, 2);
    EXPECT_FALSE(w.window.findChild<QAction*>("Aussparungverschieben1")->isChecked());
    w.Press(Qt::Key_Left);
    // The right side stays at 200 cm: X drops from 100 to 90 and the length grows from 100 to 110.
    EXPECT_FLOAT_EQ(w.State().Input.RectOpenings[1].X, 90);
    EXPECT_FLOAT_EQ(w.State().Input.RectOpenings[1].Length, 110);

    // Delete removes it without asking and ends the mode.
    w.Press(Qt::Key_Delete);
    EXPECT_EQ(w.State().Input.RectOpeningCount, 0);
    EXPECT_EQ(w.State().View.RectOpeningSelected, 0);
    EXPECT_FALSE(functionsOff->isEnabled());
    EXPECT_EQ(w.prompts.Entries().size(), 0);
    EXPECT_TRUE(w.window.GeometryEdit(1)->hasFocus());
}

TEST(MainWindowKeys, KeysInAFieldReachTheFieldAsWell)
{
    OpeningWindow w;
    QLineEdit* field = w.window.GeometryEdit(1);
    field->setFocus();
    ASSERT_TRUE(field->hasFocus());
    field->setText("300");
    // Setting the cursor explicitly makes the positions below certain: Left takes it from 3 to 2,
    // and the "s" then lands between the two zeros.
    field->setCursorPosition(3);
    w.Press(Qt::Key_Left);
    EXPECT_EQ(field->cursorPosition(), 2);
    // German "S" toggles the intersection contours and is typed as well,
    // into the text as it stands.
    const int before = w.State().View.ShowIntersection;
    w.Press(Qt::Key_S);
    EXPECT_EQ(field->text(), "30s0");
    EXPECT_NE(w.State().View.ShowIntersection, before);
    // Enter is swallowed and moves on to the next field.
    field->setText("300");
    w.Press(Qt::Key_Return);
    EXPECT_FALSE(field->hasFocus());
}

TEST(MainWindowKeys, StepWidthDialogRefusesAStepOfZeroOrLess)
{
    MainWindow window(ShippedResources());
    RecordingPrompts prompts;
    window.UsePrompts(&prompts);
    StepWidthDialog* dialog = window.StepWidthDialogInstance();
    // Not modal, the dialog can be filled in and clicked line by line, without a timer acting
    // inside its event loop.
    dialog->setModal(false);
    for (const char* text : {"0", "-5"}) {
        dialog->show();
        dialog->StepEdit()->setText(QString::fromLatin1(text));
        dialog->OkButton()->click();
        // A refused step leaves the starting 10 cm in place, and each of the two texts brings one
        // message.
        EXPECT_FLOAT_EQ(window.State().View.MoveStep, 10.0f) << text;
    }
    EXPECT_EQ(prompts.MessageCount(), 2);
    dialog->show();
    dialog->StepEdit()->setText("2");
    dialog->OkButton()->click();
    EXPECT_FLOAT_EQ(window.State().View.MoveStep, 2.0f);
    // The count is still 2, so the valid step was taken without a message.
    EXPECT_EQ(prompts.MessageCount(), 2);
}

TEST(MainWindowKeys, CtrlShiftGSwitchesTheFacingLimitAndChecksTheThickness)
{
    OpeningWindow w;
    // 15 cm lies between the two limits, 12 and 20, so only the lower one is exceeded.
    w.window.Document().ApplyInput(QString(), [](DesignState& s) { s.Input.VsThickness = 15; });
    // The thickness was written straight into the state; the fields are brought into line with it
    // before the key is pressed.
    w.window.RefreshGeometryEdits();
    const Qt::KeyboardModifiers cs = Qt::ControlModifier | Qt::ShiftModifier;
    w.Press(Qt::Key_G, cs);
    EXPECT_FLOAT_EQ(w.State().Input.VsMaxThickness, 20);
    EXPECT_EQ(w.prompts.MessageCount(), 0);
    // Back to 12: the 15 cm facing layer is checked against it again.
    w.Press(Qt::Key_G, cs);
    EXPECT_FLOAT_EQ(w.State().Input.VsMaxThickness, 12);
    EXPECT_EQ(w.prompts.MessageCount(), 1);
    EXPECT_EQ(w.prompts.LastText(), w.window.Context().Messages.VsTooThickMessage);
}
