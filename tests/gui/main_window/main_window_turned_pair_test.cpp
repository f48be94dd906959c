// Hand edits in the result view whose design the strip must name: a turned
// sleeve/flat anchor pair that no sleeve anchor carries, a turn that would
// take an anchor out of the facing layer, and pins deleted by hand. The
// panel is the default 600 x 300 cm with a window 120 x 100 cm at x = 200,
// y = 100, BQ-WY, calculated; the steps are those of vrk-view-shot --edit.

#include "base/message_texts.h"
#include "base/number_format.h"
#include "base/recording_prompts.h"
#include "design/anchor_slot.h"
#include "gui/design/result_editor.h"
#include "gui/main_window/main_window.h"
#include "model/design_context.h"
#include "support/shipped_resources.h"
#include "tools/view_shot_edits.h"
#include "view/results_strip.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

void Settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The window panel by hand: facing layer 8 cm of 25 kN/m3 concrete over
// 6 x 3 m less the window's 1.2 m2, factored by 1.35; its centre of gravity
// lies right of the middle by the window's share.
constexpr float kFacingArea = 6.0f * 3.0f - 1.2f * 1.0f;                      // m2
constexpr float kFactoredWeight = 1.35f * 25.0f * 0.08f * kFacingArea;        // 45.36 kN
constexpr float kCentroidX = (300.0f * 18.0f - 260.0f * 1.2f) / kFacingArea;  // 302.86 cm

class TurnedPair : public ::testing::Test {
protected:
    void SetUp() override
    {
        prompts.SetFallback(PromptAnswer::No);
        window.UsePrompts(&prompts);
        window.resize(1280, 800);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The warning box of a panel with openings is closed as the user closes it.
        QObject::connect(&closer, &QTimer::timeout, [] {
            auto* modal = QApplication::activeModalWidget();
            if (modal && modal->objectName() == QStringLiteral("Form16"))
                static_cast<QDialog*>(modal)->reject();
        });
        closer.start(20);
    }

    void Calculate(const std::function<void(DesignState&)>& panel = {})
    {
        window.Document().ApplyInput(QStringLiteral("Eingabe"), [&panel](DesignState& s) {
            s.Input.AnchorSystem = AnchorSystemCode::BqWy;
            s.Input.RectOpeningCount = 1;
            s.Input.RectOpenings[1].X = 200;
            s.Input.RectOpenings[1].Y = 100;
            s.Input.RectOpenings[1].Length = 120;
            s.Input.RectOpenings[1].Height = 100;
            if (panel)
                panel(s);
        });
        Settle();
        window.Calculate();
        Settle();
        ASSERT_TRUE(window.InResultView());
        prompts.Clear();
    }

    void Edit(const char* steps)
    {
        for (const QString& step : QString::fromLatin1(steps).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            QString error;
            ASSERT_TRUE(RunEditStep(window, step.trimmed(), error)) << error.toStdString();
            Settle();
        }
    }

    ResultsStripTexts Strip() const { return window.findChild<ResultEditor*>()->StripTexts(); }
    const MessageCatalogue& Messages() const { return window.Context().Messages; }
    static QString Text(MessageText t) { return Message(t, 1); }
    std::array<float, 2> Place(int slot) const { return GetAnchorSlot(window.State(), slot).DesignXY; }
    bool HasNote(const QString& note) const
    {
        const std::vector<QString> notes = Strip().Notes;
        return std::find(notes.begin(), notes.end(), note) != notes.end();
    }

    RecordingPrompts prompts;
    QTimer closer;
    MainWindow window{ShippedResources()};
};

}  // namespace

// The sleeve anchor moved up to 200 cm and the flat anchor turned: the pair
// stands one above the other at x = 433, 95 cm apart, 130 cm right of the
// centre of gravity. Holding the weight's moment takes a horizontal couple
// w = G' 130.1 / 95 = 62.1 kN, so the sleeve anchor carries
// sqrt(w^2 + G'^2) = 76.9 kN, more than its largest size takes: the strip
// says so, with no utilisation of 0 %, and the stand-in marks its place.
TEST_F(TurnedPair, ASleeveAnchorWithoutAdmissibleSizeIsNamed)
{
    Calculate();
    Edit("move 1 433 200; turn 2; recalc");
    ASSERT_EQ(window.State().Input.SlotRotated[2], 1);
    EXPECT_FLOAT_EQ(Place(1)[0], 433);
    EXPECT_FLOAT_EQ(Place(1)[1], 200);
    EXPECT_FLOAT_EQ(Place(2)[0], 433);
    EXPECT_FLOAT_EQ(Place(2)[1], 105);

    const float w = kFactoredWeight * (433 - kCentroidX) / (200 - 105);
    const float sleeve = std::hypot(w, kFactoredWeight);
    EXPECT_NEAR(window.State().Results.SleeveAnchorShare, sleeve, 0.05);

    const ResultsStripTexts strip = Strip();
    ASSERT_EQ(strip.Anchors.size(), 2u);
    EXPECT_EQ(strip.Anchors[0].Texts.Line1, QStringLiteral("BQ"));
    EXPECT_EQ(strip.Anchors[0].Texts.Line2, Messages().UtilisationLabel + QStringLiteral("\u2013"));
    EXPECT_EQ(strip.Anchors[0].Note,
              Messages().AnchorWithoutPicturePrefix + QStringLiteral("1") + Messages().AnchorWithoutPictureSuffix);
    for (const StripAnchorColumn& a : strip.Anchors)
        EXPECT_NE(a.Texts.Line2, Messages().UtilisationLabel + QStringLiteral("0%"));
    EXPECT_TRUE(
        HasNote(Text(MessageText::AnchorNotSized).arg(1).arg(QStringLiteral("BQ"), FormatFixed(sleeve, 15, 1))));
}

// On a panel whose top falls from 300 cm at the left to 150 cm at the
// right, the flat anchor lifted to 240 cm and turned would stand under the
// sleeve anchor at x = 500, where the top is only 300 - 150 * 500 / 600 =
// 175 cm high. With the edge check it is kept 23 cm (its distance across)
// below the top, at 152 cm, as soon as the edit ends; without it the turn is
// refused.
TEST_F(TurnedPair, ATurnKeepsTheAnchorsInTheFacingLayer)
{
    Calculate([](DesignState& s) { s.Input.HeightRight = 150; });
    Edit("move 2 172.7 240; move 1 500 110; turn 2; escape");
    ASSERT_EQ(window.State().Input.SlotRotated[2], 1);
    EXPECT_FLOAT_EQ(Place(2)[0], 500);
    EXPECT_NEAR(Place(2)[1], 175 - 23, 0.01);
    // The picture stands where the anchor does.
    EXPECT_NEAR(window.State().View.AnchorSlotXY[2][1], 175 - 23, 0.01);
}

TEST_F(TurnedPair, ATurnOutOfTheFacingLayerIsRefusedWithoutTheEdgeCheck)
{
    Calculate([](DesignState& s) {
        s.Input.HeightRight = 150;
        s.Input.EdgeDistanceCheck = 0;
    });
    Edit("move 2 172.7 240; move 1 500 110; turn 2");
    EXPECT_EQ(window.State().Input.SlotRotated[2], 0);
    EXPECT_EQ(prompts.LastText(), Text(MessageText::TurnLeavesFacingLayer).arg(2));
}

// The grid pin beside the sleeve anchor deleted: the pin check gives every
// pin the wind on its own grid cell and knows no rule that hands a missing
// pin's share to its neighbours, so the strip says that it assumed the
// full grid. A pin added and deleted by hand is no pin of the grid.
TEST_F(TurnedPair, APinCheckWithPinsDeletedByHandSaysItAssumedTheFullGrid)
{
    Calculate();
    const QString note = Text(MessageText::PinCheckAssumesFullGrid).arg(1);
    Edit("add-pin 500 250; delete-pin 500 250; recalc");
    EXPECT_FALSE(HasNote(note));
    Edit("delete-pin 471 105; recalc");
    EXPECT_TRUE(HasNote(note));
    Edit("delete-pin 585 285; recalc");
    EXPECT_TRUE(HasNote(Text(MessageText::PinCheckAssumesFullGrid).arg(2)));
}
