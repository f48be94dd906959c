/*
 * Drives a real main window through the transport-anchor mode and checks both the design state and
 * the pixels drawn. Each test builds its own TransportWindow, which starts with the mode off, so a
 * test clicks the mode button before it clicks a symbol or presses a key. Mouse clicks go to the
 * drawing surface and keys to the focused widget, while menu items are triggered by object name.
 * Pixel positions are worked out anew from the current state on each call, so they follow an
 * anchor that has moved.
 */
#include "base/recording_prompts.h"
#include "gui/common/drawing_surface.h"
#include "gui/main_window/main_window.h"
#include "support/shipped_resources.h"
#include "transport/transport_anchor_symbols.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The main window on the default panel, the transport-anchor mode off.
struct TransportWindow {
    MainWindow window{ShippedResources()};
    RecordingPrompts prompts;
    DrawingSurface* surface = nullptr;
    QToolButton* button = nullptr;

    TransportWindow()
    {
        window.UsePrompts(&prompts);
        window.resize(1280, 800);
        window.show();
        window.activateWindow();
        // Key presses need a focus widget, and Qt gives focus in the active window. The check is
        // an EXPECT because gtest's fatal assertions cannot be used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        surface = window.findChild<DrawingSurface*>();
        button = window.findChild<QToolButton*>(QStringLiteral("SpeedButton41"));
    }

    const DesignState& State() const { return window.State(); }
    const TransportAnchorSettings& Anchors() const { return State().Input.TransportAnchor; }
    // Where anchor 1 (left) or 2 (right) hangs from the top edge, in pixels.
    QPoint AnchorPixel(int anchor) const
    {
        const TransportAnchorSettings& a = Anchors();
        // Goes through the view's own mapping, so the point follows scale and anchor position; the
        // fractions are cut off on the way to whole pixels.
        const Point2F p = TransportAnchorPixel(State().View, false, anchor == 1 ? a.LeftX : a.RightX,
                                               anchor == 1 ? a.LeftY : a.RightY);
        return {int(p.x), int(p.y)};
    }
    // Inside the symbol's hit box, a little below the anchor point.
    QPoint OnSymbol(int anchor) const { return AnchorPixel(anchor) + QPoint(0, 4); }
    void Click(QPoint p, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseClick(surface, b, {}, p); }
    void Press(Qt::Key key)
    {
        // Keys go where a keyboard would send them; the window itself takes them when no widget
        // has the focus.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &window, key);
    }
    QAction* Item(const char* name) const { return window.findChild<QAction*>(QString::fromLatin1(name)); }
    // Pixels of the sketch that differ from `before` in the box the symbol
    // of `anchor` hangs in.
    int ChangedBelow(const QImage& before, int anchor) const
    {
        const QImage now = surface->grab().toImage();
        const QPoint p = AnchorPixel(anchor);
        // The box is centred on the anchor point across and runs down from it, both borders
        // included: a width of 20 gives 10 + 1 + 10 = 21 columns. `before` must come from the
        // surface at its present size, since both images are read at the same coordinates.
        const TransportAnchorResults& r = State().Derived.TransportAnchor;
        int changed = 0;
        for (int x = p.x() - int(r.SymbolWidth / 2); x <= p.x() + int(r.SymbolWidth / 2); ++x)
            for (int y = p.y(); y <= p.y() + int(r.SymbolHeight); ++y)
                changed += before.pixel(x, y) != now.pixel(x, y) ? 1 : 0;
        return changed;
    }
    bool GreenNear(QPoint p) const
    {
        // Looks for the colour that marks a picked anchor, in 7 columns by 9 rows from the anchor
        // point down. The match is exact, so a blended edge pixel of a slightly different green
        // does not count.
        const QImage shot = surface->grab().toImage();
        for (int dx = -3; dx <= 3; ++dx)
            for (int dy = 0; dy <= 8; ++dy)
                if (shot.pixelColor(p.x() + dx, p.y() + dy) == QColor(0, 0x80, 0))
                    return true;
        return false;
    }
};

}  // namespace

TEST(MainWindowTransport, TheButtonSwitchesTheModeAndTheSymbolsComeAndGo)
{
    TransportWindow w;
    ASSERT_NE(w.button, nullptr);
    // The anchor system's button stays down beside the mode's.
    QToolButton* system = nullptr;
    for (const char* name : {"SpeedButton5", "SpeedButton6", "SpeedButton38"}) {
        auto* b = w.window.findChild<QToolButton*>(QString::fromLatin1(name));
        if (b && b->isChecked())
            system = b;
    }
    ASSERT_NE(system, nullptr);
    // Taken with the mode still off; both the appearing and the vanishing of the symbols are
    // measured against this one image.
    const QImage plain = w.surface->grab().toImage();
    QTest::mouseClick(w.button, Qt::LeftButton);
    EXPECT_EQ(w.State().View.TransportAnchorMode, 1);
    EXPECT_TRUE(w.button->isChecked());
    EXPECT_TRUE(system->isChecked());
    EXPECT_TRUE(w.Item("Transportankerdefineiren1")->isVisible());
    // The default panel is 600 cm long: the left anchor at a fifth of it,
    // the right one mirrored about the centre of gravity.
    EXPECT_FLOAT_EQ(w.Anchors().LeftX, 120);
    // With the centre of gravity at 300 cm the mirror image of 120 is 2 * 300 - 120 = 480.
    EXPECT_FLOAT_EQ(w.Anchors().RightX, 480);
    // ChangedBelow takes its box from the symbol size. With a height near zero the box would
    // shrink to a few rows and the pixel counts below would prove little.
    ASSERT_GT(w.State().Derived.TransportAnchor.SymbolHeight, 10);
    EXPECT_GT(w.ChangedBelow(plain, 1), 20);
    EXPECT_GT(w.ChangedBelow(plain, 2), 20);

    QTest::mouseClick(w.button, Qt::LeftButton);
    EXPECT_EQ(w.State().View.TransportAnchorMode, 0);
    EXPECT_FALSE(w.button->isChecked());
    EXPECT_FALSE(w.Item("Transportankerdefineiren1")->isVisible());
    // The anchor settings still give the same boxes with the mode off, so zero means the sketch is
    // back pixel for pixel.
    EXPECT_EQ(w.ChangedBelow(plain, 1), 0);
    EXPECT_EQ(w.ChangedBelow(plain, 2), 0);
    EXPECT_EQ(w.prompts.MessageCount(), 0);
}

TEST(MainWindowTransport, AClickPicksTheAnchorArrowsMoveItAndItsPartner)
{
    TransportWindow w;
    QTest::mouseClick(w.button, Qt::LeftButton);
    ASSERT_EQ(w.State().View.TransportAnchorMode, 1);
    // The partner's moves below depend on the link being on from the start.
    ASSERT_EQ(w.Anchors().Linked, 1);

    w.Click(w.OnSymbol(2));
    EXPECT_EQ(w.State().View.TransportAnchorSelected, 2);
    EXPECT_TRUE(w.GreenNear(w.AnchorPixel(2)));
    // A click beside both symbols ends the pick.
    w.Click(w.AnchorPixel(1) + QPoint(60, 20));
    EXPECT_EQ(w.State().View.TransportAnchorSelected, 0);
    EXPECT_FALSE(w.GreenNear(w.AnchorPixel(2)));

    w.Click(w.OnSymbol(1));
    ASSERT_EQ(w.State().View.TransportAnchorSelected, 1);
    // The step is 10 cm; the linked right anchor moves the other way.
    w.Press(Qt::Key_Right);
    // One step from the starting places: 120 + 10 = 130 on the left, 480 - 10 = 470 on the right.
    EXPECT_FLOAT_EQ(w.Anchors().LeftX, 130);
    EXPECT_FLOAT_EQ(w.Anchors().RightX, 470);
    w.Press(Qt::Key_Left);
    w.Press(Qt::Key_Left);
    // Two steps back from 130 and 470 pass the starting places: 130 - 20 = 110 and 470 + 20 = 490.
    EXPECT_FLOAT_EQ(w.Anchors().LeftX, 110);
    EXPECT_FLOAT_EQ(w.Anchors().RightX, 490);
    // The anchor is drawn where it went, still selected.
    EXPECT_TRUE(w.GreenNear(w.AnchorPixel(1)));

    // Unlinked, the partner stays.
    w.Item("Ankerverknpfung2")->trigger();
    ASSERT_EQ(w.Anchors().Linked, 0);
    // Picked again, so that the next key does not depend on the selection outlasting the menu
    // item.
    w.Click(w.OnSymbol(1));
    w.Press(Qt::Key_Right);
    EXPECT_FLOAT_EQ(w.Anchors().LeftX, 120);
    EXPECT_FLOAT_EQ(w.Anchors().RightX, 490);
    // Escape ends the pick; the arrows then move nothing.
    w.Press(Qt::Key_Escape);
    EXPECT_EQ(w.State().View.TransportAnchorSelected, 0);
    w.Press(Qt::Key_Right);
    // Still the 120 reached by the unlinked step from 110; a key that went through would have made
    // it 130.
    EXPECT_FLOAT_EQ(w.Anchors().LeftX, 120);
}

TEST(MainWindowTransport, ThePopupOpensOnTheAnchorAndItsSwitchesCarryCheckMarks)
{
    TransportWindow w;
    QTest::mouseClick(w.button, Qt::LeftButton);
    auto* popup = w.window.findChild<QMenu*>(QStringLiteral("PopupMenu6"));
    ASSERT_NE(popup, nullptr);
    w.Click(w.OnSymbol(1), Qt::RightButton);
    EXPECT_TRUE(popup->isVisible());
    // Put away so that the clicks of the loop below act on the sketch with no menu open.
    popup->hide();

    struct Switch {
        const char* item;
        // A pointer to member lets one loop read four different settings, each an int that is 0 or
        // 1.
        int TransportAnchorSettings::*field;
    };
    const Switch switches[] = {
        {"Zulagebewehrungdarstellen1", &TransportAnchorSettings::RebarShown},
        {"Vermassung1", &TransportAnchorSettings::DimsOn},
        {"Ankerverknpfung2", &TransportAnchorSettings::Linked},
        {"Randkontrolle1", &TransportAnchorSettings::EdgeCheck},
    };
    for (const Switch& s : switches) {
        SCOPED_TRACE(s.item);
        QAction* item = w.Item(s.item);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isCheckable());
        const int before = w.Anchors().*s.field;
        EXPECT_EQ(item->isChecked(), before == 1);
        // Works from either default: 1 goes to 0 and back, 0 goes to 1 and back. The second flip
        // restores the setting, so each switch is tried with the others at their defaults.
        for (int flip = 1; flip <= 2; ++flip) {
            w.Click(w.OnSymbol(1));
            item->trigger();
            const int now = w.Anchors().*s.field;
            EXPECT_EQ(now, flip == 1 ? 1 - before : before);
            EXPECT_EQ(item->isChecked(), now == 1);
        }
    }
    // Only switching the edge check off warns.
    ASSERT_EQ(w.prompts.MessageCount(), 1);
    EXPECT_EQ(w.prompts.LastText(), w.window.Context().Messages.EdgeDistanceWaiverWarning);
}
