#include "base/colour_value.h"
#include "base/recording_prompts.h"
#include "gui/common/panel_picture.h"
#include "gui/main_window/main_window.h"
#include "support/shipped_resources.h"
#include "support/state_fields.h"
#include "view/panel_canvas.h"

#include <QAction>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The default panel calculated, in the result view of a 1280 x 800 window.
class ResultViewEdits : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.UsePrompts(&prompts);
        window.resize(1280, 800);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.Calculate();
        QCoreApplication::processEvents();
        ASSERT_TRUE(window.InResultView());
        prompts.Clear();
    }

    const DesignState& State() const { return window.State(); }
    PanelTransform Transform() const { return PanelTransform::FromArray(State().View.PanelViewTransform); }
    QAction* Item(const char* name) { return window.findChild<QAction*>(QString::fromLatin1(name)); }
    // A left click on the panel drawing at a design point (cm).
    void ClickAt(float x, float y)
    {
        QTest::mouseClick(window.PanelPicture(), Qt::LeftButton, {}, Transform().Facing(x, y));
        QCoreApplication::processEvents();  // the undo step is written
    }
    void Undo()
    {
        window.findChild<QToolButton*>(QStringLiteral("SpeedButton21"))->click();
        QCoreApplication::processEvents();
    }
    const QImage& PanelImage() { return static_cast<PanelViewPicture*>(window.PanelPicture())->Image(); }

    RecordingPrompts prompts;
    MainWindow window{ShippedResources()};
};

// The first active grid pin of the design.
std::pair<size_t, size_t> ActiveGridPin(const DesignState& s)
{
    for (size_t i = 1; i <= size_t(s.Input.PinGridSize[0]); ++i)
        for (size_t j = 1; j <= size_t(s.Input.PinGridSize[1]); ++j)
            if (s.Results.Pins.State[i][j] > 0)
                return {i, j};
    return {0, 0};
}

// The redraw of the result view draws the design as its run settled it:
// it changes no field of the design, not even a pin count that does not
// match its pins.
TEST_F(ResultViewEdits, TheRedrawWritesNoPinFigure)
{
    const auto designed = Fields(State());
    window.RedrawPanelView();
    EXPECT_EQ(Differences(designed, Fields(State())), std::vector<std::string>{});

    const int active = State().Results.ActivePinCount;
    ASSERT_GT(active, 0);
    window.Document().ApplyInput(QString(), [](DesignState& s) { s.Results.ActivePinCount += 5; });
    window.RedrawPanelView();
    EXPECT_EQ(State().Results.ActivePinCount, active + 5);
}

TEST_F(ResultViewEdits, DeletingAPinByMouseIsOneStepBack)
{
    const auto [i, j] = ActiveGridPin(State());
    ASSERT_NE(i, 0u);
    const PinGrid& g = State().Results.Pins;
    const int pins = g.State[i][j];
    const int active = State().Results.ActivePinCount;

    Item("einzelneNadelnlschen1")->trigger();
    // 3 cm beside the pin is still inside its 5 cm box.
    ClickAt(g.X[i][j] + 3, g.Y[i][j]);
    EXPECT_EQ(g.State[i][j], 0);
    EXPECT_EQ(State().Results.ActivePinCount, active - pins);
    EXPECT_EQ(window.findChild<QToolButton*>(QStringLiteral("SpeedButton21"))->toolTip(),
              QStringLiteral("Rückwärts: Nadeln löschen"));

    // A click beside every pin changes nothing and takes no step.
    const int ring = State().View.UndoRingIndex;
    ClickAt(g.X[i][j] + 3, g.Y[i][j]);
    EXPECT_EQ(State().View.UndoRingIndex, ring);

    // One step back: the pin is there again, counted, in the result view.
    Undo();
    EXPECT_EQ(State().Results.Pins.State[i][j], pins);
    EXPECT_EQ(State().Results.ActivePinCount, active);
    EXPECT_TRUE(window.InResultView());
}

TEST_F(ResultViewEdits, AddingAPinByMouseUpToTheListsRoom)
{
    const auto [i, j] = ActiveGridPin(State());
    ASSERT_NE(i, 0u);
    const PinGrid& g = State().Results.Pins;
    const SinglePins& singles = State().Results.Singles;
    const int count = singles.SinglePinCount;
    const int active = State().Results.ActivePinCount;

    Item("ein1")->trigger();
    const PanelTransform t = Transform();
    const QPoint at = t.Facing(g.X[i][j] + 12, g.Y[i][j]);
    ClickAt(g.X[i][j] + 12, g.Y[i][j]);
    ASSERT_EQ(singles.SinglePinCount, count + 1);
    const size_t k = size_t(count + 1);
    EXPECT_FLOAT_EQ(singles.X[k], t.DesignX(float(at.x())));
    EXPECT_FLOAT_EQ(singles.Y[k], t.DesignY(float(at.y())));
    EXPECT_EQ(singles.State[k], 1);
    EXPECT_EQ(State().Results.ActivePinCount, active + 1);
    Undo();
    EXPECT_EQ(State().Results.Singles.SinglePinCount, count);

    // With 51 single pins the click is refused with a word, and nothing
    // is written past the list.
    window.Document().ApplyInput(QString(), [](DesignState& s) { s.Results.Singles.SinglePinCount = 51; });
    ClickAt(g.X[i][j] + 12, g.Y[i][j]);
    EXPECT_EQ(State().Results.Singles.SinglePinCount, 51);
    EXPECT_EQ(State().Results.Singles.State[52], 0);
    ASSERT_EQ(prompts.MessageCount(), 1);
    EXPECT_EQ(prompts.LastText(), window.Context().Messages.SinglePinListFullMessage);
    EXPECT_EQ(prompts.Entries().first().icon, PromptIcon::Warning);
}

TEST_F(ResultViewEdits, DeletingAllPinsDisablesTheDeleteItemsAndIsUndone)
{
    const int active = State().Results.ActivePinCount;
    ASSERT_GT(active, 0);
    Item("alleNadelnlschen1")->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(State().Results.ActivePinCount, 0);
    EXPECT_FALSE(Item("einzelneNadelnlschen1")->isEnabled());
    EXPECT_FALSE(Item("alleNadelnlschen1")->isEnabled());
    EXPECT_TRUE(Item("ein1")->isEnabled());
    Undo();
    EXPECT_EQ(State().Results.ActivePinCount, active);
}

// The anchor chains go while an anchor is selected and come back in black
// when the move is finished.
TEST_F(ResultViewEdits, AnchorChainsWipedWhileMovingAndBackAfterwards)
{
    const PanelTransform t = Transform();
    // The outer chain between the left edge and the left anchor of slots 1 and 2.
    const auto& xy = State().View.AnchorSlotXY;
    const float left = std::min(xy[1][0], xy[2][0]);
    const QPoint on = t.Facing(left / 2, 0);
    const QPoint probe(on.x(), int(t.DimBaseY) + 42);
    const auto colour = [&] { return QColor(PanelImage().pixel(probe)); };
    ASSERT_EQ(colour(), ColourFromValue(State().View.AnchorColour));

    QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("Image2")), Qt::LeftButton);
    ASSERT_EQ(State().View.SlotSelected[1], 1);
    EXPECT_EQ(colour(), QColor(Qt::white));

    window.Document().ApplyView([](ViewState& v) { v.ActiveSlot = 2; });
    Item("Verschiebenabschlieen1")->trigger();
    EXPECT_EQ(colour(), QColor(Qt::black));
}

}  // namespace
