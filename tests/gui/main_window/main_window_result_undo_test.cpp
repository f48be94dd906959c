#include "base/ini_file.h"
#include "base/recording_prompts.h"
#include "gui/design/anchor_settings_controls.h"
#include "gui/design/anchor_settings_dialog.h"
#include "gui/main_window/main_window.h"
#include "storage/position_file.h"
#include "support/dialog_driver.h"
#include "support/shipped_resources.h"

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
        prompts.SetFallback(PromptAnswer::No);
        MainWindow window(ShippedResources());
        window.UsePrompts(&prompts);
        window.resize(1280, 800);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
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
