#include "base/message_texts.h"
#include "base/number_format.h"
#include "base/recording_prompts.h"
#include "gui/main_window/main_window.h"
#include "support/shipped_resources.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Records with each message whether the sketch's fields stood in sight
// while it was shown.
class WatchingPrompts : public RecordingPrompts {
public:
    void Message(const QString& text, const QString& caption, PromptIcon icon) override
    {
        if (FieldsShown)
            ShownWithMessage << FieldsShown();
        RecordingPrompts::Message(text, caption, icon);
    }

    std::function<bool()> FieldsShown;
    QList<bool> ShownWithMessage;
};

class MainWindowEdits : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetDecimalSeparator(QLatin1Char('.'));
        window.UsePrompts(&prompts);
        window.resize(1280, 800);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void TearDown() override { SetDecimalSeparator(QChar()); }

    // Types into a field as the user does: click, replace the text, then
    // move on to `next` (focus-out with the tab reason).
    void TypeAndLeave(int edit, const char* text, QWidget* next)
    {
        QLineEdit* field = window.GeometryEdit(edit);
        field->setFocus(Qt::MouseFocusReason);
        field->selectAll();
        QTest::keyClicks(field, QString::fromLatin1(text));
        next->setFocus(Qt::TabFocusReason);
    }

    MainWindow window{ShippedResources()};
    WatchingPrompts prompts;
};

TEST_F(MainWindowEdits, LeavingAFieldCommitsItRefusedThicknessKeepsFocusAndValue)
{
    const DesignState& s = window.State();
    QLineEdit* height = window.GeometryEdit(1);
    QLineEdit* facing = window.GeometryEdit(4);

    // Typing alone changes nothing; leaving the field commits it.
    height->setFocus(Qt::MouseFocusReason);
    height->selectAll();
    QTest::keyClicks(height, "250*");
    EXPECT_FLOAT_EQ(s.Input.HeightLeft, 300);
    facing->setFocus(Qt::TabFocusReason);
    EXPECT_FLOAT_EQ(s.Input.HeightLeft, 250);
    EXPECT_EQ(height->text(), "250.00");
    EXPECT_FALSE(height->isVisible());  // "*" hid it

    TypeAndLeave(4, "6.5", window.GeometryEdit(5));
    EXPECT_FLOAT_EQ(s.Input.VsThickness, 8);
    EXPECT_EQ(facing->text(), "8.00");
    ASSERT_EQ(prompts.MessageCount(), 1);
    EXPECT_EQ(prompts.LastText(), window.Context().Messages.VsTooThinMessage);
    EXPECT_TRUE(facing->hasFocus());
    EXPECT_EQ(s.View.RejectedLayerField, 4);
    // The refusal shows every field again.
    EXPECT_TRUE(height->isVisible());

    TypeAndLeave(4, "10", window.GeometryEdit(5));
    EXPECT_FLOAT_EQ(s.Input.VsThickness, 10);
    EXPECT_EQ(prompts.MessageCount(), 1);
}

TEST_F(MainWindowEdits, ACommandPressedAfterARefusalRuns)
{
    // The refused thickness keeps the focus ...
    TypeAndLeave(4, "6.5", window.GeometryEdit(5));
    ASSERT_EQ(prompts.MessageCount(), 1);
    ASSERT_TRUE(window.GeometryEdit(4)->hasFocus());
    // ... and "calculate" pressed after the message calculates at once.
    window.findChild<QToolButton*>(QStringLiteral("SpeedButton3"))->click();
    EXPECT_TRUE(window.InResultView());
    EXPECT_EQ(prompts.MessageCount(), 1);
}

TEST_F(MainWindowEdits, OpeningFieldsAndCheckBoxes)
{
    const DesignState& s = window.State();
    window.Document().ApplyInput(QString(), [](DesignState& st) {
        st.Input.RectOpeningCount = 1;
        st.Input.RectOpenings[1] = RectOpening{100, 50, 80, 60};
    });
    // y below the panel comes up to its bottom; the height field, last of
    // the opening, leaves the focus where the user put it.
    TypeAndLeave(28, "-10", window.GeometryEdit(29));
    EXPECT_FLOAT_EQ(s.Input.RectOpenings[1].Y, 0);
    TypeAndLeave(30, "70", window.GeometryEdit(31));
    EXPECT_FLOAT_EQ(s.Input.RectOpenings[1].Height, 70);
    EXPECT_EQ(QApplication::focusWidget(), window.GeometryEdit(31));

    auto* detail = window.findChild<QCheckBox*>("CheckBox5");
    detail->click();
    EXPECT_FLOAT_EQ(s.Input.BottomDetailOn, detail->isChecked() ? 1.0f : 0.0f);
    // A state set by code does not act.
    const float before = s.Input.BottomDetailOn;
    detail->setChecked(!detail->isChecked());
    EXPECT_FLOAT_EQ(s.Input.BottomDetailOn, before);
}

TEST_F(MainWindowEdits, AnOpeningKeptInsideThePanelSaysSo)
{
    // The window 120 x 100 at x = 200, y = 100 of a 600 cm panel: an x of
    // 550 or 700 would put its right side beyond the panel end at 600.
    const DesignState& s = window.State();
    window.Document().ApplyInput(QString(), [](DesignState& st) {
        st.Input.RectOpeningCount = 1;
        st.Input.RectOpenings[1] = RectOpening{200, 100, 120, 100};
    });
    SetMessageLanguage(1);
    struct Case {
        const char* typed;
        const char* shownTyped;
    };
    for (const Case c : {Case{"550", "550.00"}, Case{"700", "700.00"}}) {
        SCOPED_TRACE(c.typed);
        const int before = prompts.MessageCount();
        TypeAndLeave(29, c.typed, window.GeometryEdit(28));
        EXPECT_FLOAT_EQ(s.Input.RectOpenings[1].X, 480);
        ASSERT_EQ(prompts.MessageCount(), before + 1);
        EXPECT_EQ(prompts.LastText().toStdString(),
                  QStringLiteral("Die Öffnung läge so nicht ganz in der Platte: der eingegebene Wert %1 wurde auf "
                                 "480.00 geändert.")
                      .arg(QLatin1String(c.shownTyped))
                      .toStdString());
    }
    // A place inside the panel is taken without a word.
    const int before = prompts.MessageCount();
    TypeAndLeave(29, "300", window.GeometryEdit(28));
    EXPECT_FLOAT_EQ(s.Input.RectOpenings[1].X, 300);
    EXPECT_EQ(prompts.MessageCount(), before);
}

// A field passed through without typing keeps its length exactly, in every
// unit and with either decimal separator: its text is the length rounded to
// the unit's decimals (131.23 inch for the 333.33... cm below), and read
// back that would replace the length. A thickness is checked all the same.
TEST_F(MainWindowEdits, AFieldLeftAsShownKeepsItsStoredLengthInEveryUnit)
{
    const float third = 1000.0f / 3;  // no unit writes it exactly
    window.Document().ApplyInput(QString(), [third](DesignState& st) {
        st.Input.HeightLeft = third;
        st.Input.VsThickness = 8;  // 3.15 inch are 8.001 cm
        st.Input.InsulationThickness = 25.0f / 3;
        st.Input.RectOpeningCount = 1;
        st.Input.RectOpenings[1] = RectOpening{601.0f / 3, 100, 120, 100};
    });
    const DesignState& s = window.State();
    const std::vector<int> path = {1, 3, 4, 5, 6, 29, 28, 31, 30, 1};
    for (const QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        SetDecimalSeparator(separator);
        for (const char* unit : {"mm1", "cm1", "inch1"}) {
            SCOPED_TRACE(std::string(unit) + " " + QString(separator).toStdString());
            window.findChild<QAction*>(QLatin1String(unit))->trigger();
            for (size_t i = 0; i + 1 < path.size(); ++i) {
                window.GeometryEdit(path[i])->setFocus(Qt::MouseFocusReason);
                window.GeometryEdit(path[i + 1])->setFocus(Qt::TabFocusReason);
            }
            EXPECT_EQ(s.Input.HeightLeft, third);
            EXPECT_EQ(s.Input.PanelLength, 600.0f);
            EXPECT_EQ(s.Input.VsThickness, 8.0f);
            EXPECT_EQ(s.Input.InsulationThickness, 25.0f / 3);
            EXPECT_EQ(s.Input.TsThickness, 14.0f);
            EXPECT_EQ(s.Input.RectOpenings[1].X, 601.0f / 3);
            EXPECT_EQ(s.Input.RectOpenings[1].Height, 100.0f);
        }
    }
    EXPECT_EQ(prompts.MessageCount(), 0);

    // A thickness left as shown is still checked against a lowered limit.
    window.Document().ApplyInput(QString(), [](DesignState& st) {
        st.Input.VsMaxThickness = 20;
        st.Input.VsThickness = 15;
    });
    window.RefreshGeometryEdits();
    window.GeometryEdit(4)->setFocus(Qt::MouseFocusReason);
    window.Document().ApplyInput(QString(), [](DesignState& st) { st.Input.VsMaxThickness = 12; });
    window.GeometryEdit(5)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(s.Input.VsThickness, 12.0f);
    EXPECT_EQ(prompts.LastText(), window.Context().Messages.VsTooThickMessage);
}

}  // namespace

// Tab runs through an opening's fields as the user reads its place and
// size: x, y, width, height (a round one x, y, diameter); after its last
// field the focus goes on to a field in sight, never to none.
TEST_F(MainWindowEdits, TabGoesThroughAnOpeningsFieldsAndTheFocusStaysInSight)
{
    window.Document().ApplyInput(QString(), [](DesignState& st) {
        st.Input.RectOpeningCount = 1;
        st.Input.RectOpenings[1] = RectOpening{200, 100, 120, 100};
        st.Input.RoundOpeningCount = 1;
        st.Input.RoundOpenings[1].X = 450;
        st.Input.RoundOpenings[1].Y = 150;
        st.Input.RoundOpenings[1].Diameter = 60;
        st.Input.RoundOpenings[1].FullCircle = 1;
    });
    const std::vector<std::vector<int>> openings = {{29, 28, 31, 30}, {72, 71, 73}};
    for (const std::vector<int>& fields : openings) {
        SCOPED_TRACE(fields.front());
        window.GeometryEdit(fields.front())->setFocus(Qt::MouseFocusReason);
        for (size_t i = 1; i < fields.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), window.GeometryEdit(fields[i])) << fields[i];
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* next = QApplication::focusWidget();
        ASSERT_NE(next, nullptr);
        EXPECT_TRUE(next->isVisible());
        EXPECT_TRUE(window.rect().contains(QRect(next->mapTo(&window, QPoint(0, 0)), next->size())))
            << next->objectName().toStdString();
    }
    // Tabbing through changed nothing.
    EXPECT_FLOAT_EQ(window.State().Input.RectOpenings[1].Height, 100);
    EXPECT_FLOAT_EQ(window.State().Input.RoundOpenings[1].Diameter, 60);
}

// A message about a field stands over the sketch with its fields in sight:
// the refused thickness and the opening kept inside the panel.
TEST_F(MainWindowEdits, TheFieldsStayInSightWhileAMessageIsShown)
{
    window.Document().ApplyInput(QString(), [](DesignState& st) {
        st.Input.RectOpeningCount = 1;
        st.Input.RectOpenings[1] = RectOpening{200, 100, 120, 100};
    });
    prompts.FieldsShown = [this] {
        for (int field : {1, 4, 5, 28, 29})
            if (!window.GeometryEdit(field)->isVisible())
                return false;
        return true;
    };
    TypeAndLeave(4, "6.5", window.GeometryEdit(5));
    TypeAndLeave(29, "550", window.GeometryEdit(28));
    ASSERT_EQ(prompts.MessageCount(), 2);
    EXPECT_EQ(prompts.ShownWithMessage, (QList<bool>{true, true}));
}
