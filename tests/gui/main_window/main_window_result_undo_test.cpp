#include "base/ini_file.h"
#include "base/recording_prompts.h"
#include "gui/common/panel_picture.h"
#include "gui/design/anchor_settings_controls.h"
#include "gui/design/anchor_settings_dialog.h"
#include "gui/main_window/main_window.h"
#include "storage/position_file.h"
#include "support/dialog_driver.h"
#include "support/shipped_resources.h"
#include "view/panel_canvas.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The position as a position file holds it: what an undo step brings back.
std::string PositionText(const DesignState& state, const DesignContext& context)
{
    DesignState copy = state;
    IniFile ini;
    EXPECT_TRUE(WritePositionSections(copy, context, ini).has_value());
    return ini.ToText().toStdString();
}

// The lines of `now` that `before` does not hold, or holds elsewhere.
std::vector<std::string> ChangedLines(const std::string& before, const std::string& now)
{
    const QStringList a = QString::fromStdString(before).split(QStringLiteral("\r\n"));
    const QStringList b = QString::fromStdString(now).split(QStringLiteral("\r\n"));
    std::vector<std::string> changed;
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (i >= a.size() || i >= b.size() || a[i] != b[i])
            changed.push_back((i < b.size() ? b[i] : QStringLiteral("(missing)")).toStdString());
    }
    return changed;
}

void Settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

struct ResultEdit {
    const char* Name;
    bool AddedAnchor;  // the position carries the anchor added by hand
    std::function<void(MainWindow&)> Edit;
    // Run on the calculated result before it is recorded as the state to
    // come back to.
    std::function<void(MainWindow&)> Prepare = nullptr;
};

void ClickPicture(MainWindow& w, const char* picture)
{
    auto* image = w.findChild<QWidget*>(QString::fromLatin1(picture));
    ASSERT_TRUE(image && image->isVisible()) << picture;
    QTest::mouseClick(image, Qt::LeftButton, {}, image->rect().center());
    Settle();
}

void Trigger(MainWindow& w, const char* item)
{
    w.findChild<QAction*>(QString::fromLatin1(item))->trigger();
    Settle();
}

void Key(MainWindow& w, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : &w, key, modifiers);
    Settle();
}

void ClickButton(MainWindow& w, const char* button)
{
    w.findChild<QToolButton*>(QString::fromLatin1(button))->click();
    Settle();
}

void Answer(QWidget* dialog, const char* button)
{
    dialog->findChild<QAbstractButton*>(QString::fromLatin1(button))->click();
}

// The window on screen, every question answered "No" unless a test says
// otherwise; whether it was shown.
bool ShowWindow(MainWindow& window, RecordingPrompts& prompts)
{
    prompts.SetFallback(PromptAnswer::No);
    window.UsePrompts(&prompts);
    window.resize(1280, 800);
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

const ResultEdit kEdits[] = {
    {"arrow key moves the selected anchor", false,
     [](MainWindow& w) {
         ClickPicture(w, "Image2");
         Key(w, Qt::Key_Right);
     }},
    {"turn", false,
     [](MainWindow& w) {
         ClickPicture(w, "Image3");
         // The popup acts on the picture it was opened on.
         w.Document().ApplyView([](ViewState& v) { v.ActiveSlot = 3; });
         Trigger(w, "Ankerum90drehen1");
     },
     // Turned, the flat anchor stands above the sleeve anchor: it needs a
     // height of its own, or the turn is refused.
     [](MainWindow& w) {
         w.Document().ApplyInput(QString(), [](DesignState& s) { s.Results.FlatAnchorXY[1] += 100; });
     }},
    {"switch-off", false,
     [](MainWindow& w) {
         ClickPicture(w, "Image2");
         Key(w, Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
     }},
    {"coordinates dialog", false,
     [](MainWindow& w) {
         ClickPicture(w, "Image2");
         w.Document().ApplyView([](ViewState& v) { v.ActiveSlot = 2; });
         DialogDriver driver({{QStringLiteral("Form11"), [](QWidget* d) {
                                   d->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("80"));
                                   Answer(d, "BitBtn1");
                               }}});
         Trigger(w, "LagederAnker1");
         EXPECT_TRUE(driver.WaitUntilDone());
     }},
    {"added anchor inserted", false,
     [](MainWindow& w) {
         DialogDriver driver({{QStringLiteral("Form8"), [](QWidget* d) { Answer(d, "BitBtn1"); }}});
         ClickButton(w, "SpeedButton19");
         EXPECT_TRUE(driver.WaitUntilDone());
     }},
    {"added anchor removed", true, [](MainWindow& w) { ClickButton(w, "SpeedButton19"); }},
    {"anchor settings", false,
     [](MainWindow& w) {
         DialogDriver driver({{AnchorSettingsFormName(), [](QWidget* d) {
                                   auto* settings = static_cast<AnchorSettingsDialog*>(d);
                                   const auto click = [settings](AnchorSettingsControl c) {
                                       static_cast<QAbstractButton*>(settings->Control(c))->click();
                                   };
                                   click(AnchorSettingsControl::FixedGridButton);
                                   click(AnchorSettingsControl::CalculationButton);
                               }}});
         ClickButton(w, "SpeedButton15");
         EXPECT_TRUE(driver.WaitUntilDone());
     }},
    {"all pins deleted", false, [](MainWindow& w) { Trigger(w, "alleNadelnlschen1"); }},
};

}  // namespace

// A calculation takes no undo step of its own; an edit of its result must
// still go back to that result, not to the position before the calculation.
TEST(ResultViewUndo, EachEditRightAfterACalculationUndoesToTheCalculatedResult)
{
    for (const ResultEdit& e : kEdits) {
        SCOPED_TRACE(e.Name);
        RecordingPrompts prompts;
        MainWindow window(ShippedResources());
        ASSERT_TRUE(ShowWindow(window, prompts));
        window.Document().ApplyInput(QStringLiteral("Eingabe"), [&e](DesignState& s) {
            s.Input.AnchorSystem = AnchorSystemCode::BqWy;
            s.Input.AddedAnchorActive = e.AddedAnchor ? 1 : 0;
        });
        Settle();
        window.Calculate();
        Settle();
        ASSERT_TRUE(window.InResultView());
        if (e.Prepare) {
            e.Prepare(window);
            Settle();
        }
        const std::string calculated = PositionText(window.State(), window.Context());

        e.Edit(window);
        Settle();
        ASSERT_FALSE(ChangedLines(calculated, PositionText(window.State(), window.Context())).empty())
            << "the edit changed nothing";

        ClickButton(window, "SpeedButton21");
        EXPECT_EQ(ChangedLines(calculated, PositionText(window.State(), window.Context())), std::vector<std::string>{});
        EXPECT_TRUE(window.InResultView());
    }
}

namespace {

struct UndoHints {
    int Language;          // 1 German, 2 English
    Qt::Key NormalForces;  // the letter of "Normalkräfte" in that language
    const char* AddPin;
    const char* DeletePins;
};

const UndoHints kLanguages[] = {
    {1, Qt::Key_N, "Nadel hinzufügen", "Nadeln löschen"},
    {2, Qt::Key_A, "Add pin", "Delete pins"},
};

std::string Hint(const char* base, const char* step)
{
    return std::string(base) + ": " + step;
}

}  // namespace

// The ring keeps the user's edits: the redraws of the result view, a view
// switch and the end of the pin mode take no step, and each hint names the
// step a click takes back or brings again, in the session's language.
TEST(ResultViewUndo, TheHintsNameThePinEditsAndRedrawsTakeNoStep)
{
    for (const UndoHints& l : kLanguages) {
        SCOPED_TRACE(l.Language);
        RecordingPrompts prompts;
        MainWindow window(ShippedResources());
        ASSERT_TRUE(ShowWindow(window, prompts));
        Trigger(window, l.Language == 1 ? "deutsch1" : "englisch1");
        window.Calculate();
        Settle();
        ASSERT_TRUE(window.InResultView());

        // The first active pin of the grid.
        const PinGrid& g = window.State().Results.Pins;
        size_t pi = 0;
        size_t pj = 0;
        for (size_t i = 1; i <= size_t(window.State().Input.PinGridSize[0]) && pi == 0; ++i)
            for (size_t j = 1; j <= size_t(window.State().Input.PinGridSize[1]) && pi == 0; ++j)
                if (g.State[i][j] > 0) {
                    pi = i;
                    pj = j;
                }
        ASSERT_NE(pi, 0u);
        const int pins = g.State[pi][pj];
        const float x = g.X[pi][pj];
        const float y = g.Y[pi][pj];
        const auto clickAt = [&window](float cx, float cy) {
            const PanelTransform t = PanelTransform::FromArray(window.State().View.PanelViewTransform);
            QTest::mouseClick(window.PanelPicture(), Qt::LeftButton, {}, t.Facing(cx, cy));
            Settle();
        };
        const int singles = window.State().Results.Singles.SinglePinCount;

        Trigger(window, "einzelneNadelnlschen1");
        clickAt(x + 3, y);
        ASSERT_EQ(window.State().Results.Pins.State[pi][pj], 0);
        Trigger(window, "ein1");
        clickAt(x + 12, y);
        ASSERT_EQ(window.State().Results.Singles.SinglePinCount, singles + 1);
        const int ring = window.State().View.UndoRingIndex;
        Key(window, l.NormalForces);
        Key(window, Qt::Key_Escape);
        EXPECT_EQ(window.State().View.UndoRingIndex, ring) << "a redraw took a step";

        QToolButton* back = window.findChild<QToolButton*>(QStringLiteral("SpeedButton21"));
        QToolButton* forward = window.findChild<QToolButton*>(QStringLiteral("SpeedButton22"));
        EXPECT_EQ(back->toolTip().toStdString(), Hint("Rückwärts", l.AddPin));
        EXPECT_FALSE(forward->isEnabled());

        // What an undo shows is drawn anew: a redraw (key C) changes nothing.
        const auto shownAsRedrawn = [&window] {
            const QImage shown = static_cast<PanelViewPicture*>(window.PanelPicture())->Image();
            Key(window, Qt::Key_C);
            return shown == static_cast<PanelViewPicture*>(window.PanelPicture())->Image();
        };
        ClickButton(window, "SpeedButton21");
        EXPECT_TRUE(shownAsRedrawn());
        EXPECT_EQ(window.State().Results.Singles.SinglePinCount, singles);
        EXPECT_EQ(window.State().Results.Pins.State[pi][pj], 0);
        EXPECT_EQ(back->toolTip().toStdString(), Hint("Rückwärts", l.DeletePins));
        EXPECT_EQ(forward->toolTip().toStdString(), Hint("Vorwärts", l.AddPin));

        ClickButton(window, "SpeedButton21");
        EXPECT_TRUE(shownAsRedrawn());
        EXPECT_EQ(window.State().Results.Pins.State[pi][pj], pins);
        EXPECT_TRUE(window.InResultView());
        // The calculated result is the oldest step the ring holds.
        EXPECT_FALSE(back->isEnabled());
        EXPECT_EQ(back->toolTip().toStdString(), "Rückwärts");
        EXPECT_EQ(forward->toolTip().toStdString(), Hint("Vorwärts", l.DeletePins));

        ClickButton(window, "SpeedButton22");
        EXPECT_EQ(window.State().Results.Pins.State[pi][pj], 0);
        EXPECT_EQ(forward->toolTip().toStdString(), Hint("Vorwärts", l.AddPin));
        ClickButton(window, "SpeedButton22");
        EXPECT_EQ(window.State().Results.Singles.SinglePinCount, singles + 1);
        EXPECT_FALSE(forward->isEnabled());
    }
}

// A step from before the calculation has no design to show: undoing back
// to it returns the window to the input view with that step's values.
TEST(ResultViewUndo, UndoingPastTheCalculationShowsTheInputView)
{
    RecordingPrompts prompts;
    MainWindow window(ShippedResources());
    ASSERT_TRUE(ShowWindow(window, prompts));
    for (const char* height : {"310", "320"}) {
        window.GeometryEdit(1)->setText(QString::fromLatin1(height));
        window.CommitSketchField(1);
        Settle();
    }
    window.Calculate();
    Settle();
    ASSERT_TRUE(window.InResultView());
    ClickButton(window, "SpeedButton21");
    EXPECT_FLOAT_EQ(window.State().Input.HeightLeft, 310);
    EXPECT_FALSE(window.InResultView());
    EXPECT_TRUE(window.findChild<QWidget*>(QStringLiteral("ToolBar1"))->isVisible());
    EXPECT_FALSE(window.findChild<QWidget*>(QStringLiteral("ToolBar2"))->isVisible());
    EXPECT_TRUE(window.GeometryEdit(1)->isVisible());
}
