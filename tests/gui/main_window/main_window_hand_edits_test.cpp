// Hand edits in the result view on the default panel 600 x 300 cm with a
// window 120 x 100 cm at x = 200, y = 100, BQ-WY, calculated: after every
// edit the strip shows figures of the anchors on the screen, or says that
// they are out of date or not admissible. The steps are those of
// vrk-view-shot --edit.

#include "base/message_texts.h"
#include "base/recording_prompts.h"
#include "design/anchor_editing.h"
#include "design/anchor_slot.h"
#include "gui/common/main_window_controls.h"
#include "gui/common/panel_picture.h"
#include "gui/design/result_editor.h"
#include "gui/main_window/main_window.h"
#include "model/design_context.h"
#include "model/length_units.h"
#include "support/shipped_resources.h"
#include "tools/view_shot_edits.h"
#include "view/panel_view.h"
#include "view/results_strip.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

void Settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

class HandEdits : public ::testing::Test {
protected:
    virtual bool WithWindow() const { return true; }

    void SetUp() override
    {
        prompts.SetFallback(PromptAnswer::No);
        window.UsePrompts(&prompts);
        window.resize(1280, 800);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The warning box of a panel with openings ("check the anchors")
        // is closed as the user closes it.
        QObject::connect(&closer, &QTimer::timeout, [] {
            auto* modal = QApplication::activeModalWidget();
            if (modal && modal->objectName() == QStringLiteral("Form16"))
                static_cast<QDialog*>(modal)->reject();
        });
        closer.start(20);
        const bool withWindow = WithWindow();
        window.Document().ApplyInput(QStringLiteral("Eingabe"), [withWindow](DesignState& s) {
            s.Input.AnchorSystem = AnchorSystemCode::BqWy;
            if (!withWindow)
                return;
            s.Input.RectOpeningCount = 1;
            s.Input.RectOpenings[1].X = 200;
            s.Input.RectOpenings[1].Y = 100;
            s.Input.RectOpenings[1].Length = 120;
            s.Input.RectOpenings[1].Height = 100;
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
    bool HasNote(const QString& start) const
    {
        for (const QString& note : Strip().Notes) {
            if (note.startsWith(start))
                return true;
        }
        return false;
    }
    bool Told(const QString& text) const
    {
        for (const RecordingPrompts::Entry& e : prompts.Entries()) {
            if (e.text == text)
                return true;
        }
        return false;
    }
    std::array<float, 2> Place(int slot) const { return GetAnchorSlot(window.State(), slot).DesignXY; }
    bool HasNoteWith(const QString& start, const QString& part) const
    {
        for (const QString& note : Strip().Notes) {
            if (note.startsWith(start) && note.contains(part))
                return true;
        }
        return false;
    }
    // The refusal of an added anchor lined up with anchor 1 into an opening.
    bool RefusedIntoOpening(const QString& text) const
    {
        const QString start = Text(MessageText::AddedAnchorAlignedInOpening);
        return text.startsWith(start.left(start.indexOf(QStringLiteral("%1")))) &&
               text.contains(QStringLiteral("Anker 1 ausgerichtet")) && text.contains(QStringLiteral("Öffnung"));
    }
    int RefusalsIntoOpening() const
    {
        int n = 0;
        for (const RecordingPrompts::Entry& e : prompts.Entries())
            n += RefusedIntoOpening(e.text) ? 1 : 0;
        return n;
    }

    RecordingPrompts prompts;
    QTimer closer;
    MainWindow window{ShippedResources()};
};

// The same panel without the window.
class HandEditsOnAPlainPanel : public HandEdits {
protected:
    bool WithWindow() const override { return false; }
};

}  // namespace

TEST_F(HandEdits, TheCalculatedResultIsCurrentAndNamesNoFault)
{
    EXPECT_TRUE(Strip().Notes.empty());
    ASSERT_EQ(Strip().Anchors.size(), 2u);
    EXPECT_TRUE(Strip().Anchors[0].Texts.Line2.endsWith(QStringLiteral("%")));
}

// A turned flat anchor of the BQ-WY pair would stand above the sleeve
// anchor on its very point: the turn is refused and names why, and the
// recalculation afterwards designs the pair as it stands.
TEST_F(HandEdits, ATurnThatPutsThePairOnOnePointIsRefused)
{
    Edit("turn 2");
    EXPECT_EQ(window.State().Input.SlotRotated[2], 0);
    EXPECT_EQ(prompts.LastText(), Text(MessageText::TurnPutsAnchorsInOnePoint));
    prompts.Clear();
    Edit("move 1 450 105; turn 2; delete-pin 585 285; add-pin 500 250; recalc");
    EXPECT_EQ(window.State().Input.SlotRotated[2], 0);
    EXPECT_FALSE(Told(Messages().AnchorsInOnePointMessage));
    EXPECT_TRUE(window.InResultView());
    // Figures of the pair where it stands (450 cm is 277 cm from the flat
    // anchor: the strip names the spacing step), and of the grid less the
    // pin deleted.
    EXPECT_FALSE(HasNote(Text(MessageText::FiguresOutOfDate)));
    ASSERT_EQ(Strip().Notes.size(), 2u);
    EXPECT_TRUE(Strip().Notes[0].contains(QStringLiteral("277")));
    EXPECT_EQ(Strip().Notes[1], Text(MessageText::PinCheckAssumesFullGrid).arg(1));
    for (const StripAnchorColumn& a : Strip().Anchors)
        EXPECT_TRUE(a.Note.isEmpty()) << a.Note.toStdString();
}

// Three notes beneath the strip (out of date, in the opening, what to
// change): the drawing gives them room, its top edge and what stands above
// it 20 px below their last row; once recalculated elsewhere, the room goes
// back to the drawing.
TEST_F(HandEdits, TheStripsNotesStandClearOfTheDrawing)
{
    const auto panelTop = [this] {
        const PanelTransform t = PanelTransform::FromArray(window.State().View.PanelViewTransform);
        return t.FacingOriginY - t.FacingLeftHeight * t.ScaleY;
    };
    const float calculatedTop = panelTop();
    Edit("move 2 250 150; escape");
    ASSERT_EQ(Strip().Notes.size(), 3u);
    const int notesBottom = ResultsStripNotesBottom(Strip());
    EXPECT_GE(panelTop(), notesBottom + 20);
    EXPECT_GT(panelTop(), calculatedTop);
    // The pictures stand where the drawing now has their anchors.
    const PanelTransform t = PanelTransform::FromArray(window.State().View.PanelViewTransform);
    QWidget* wy = window.findChild<ResultEditor*>()->Picture(ResultPicture::Slot2Anchor);
    const QPoint centre = wy->geometry().center() - QPoint(0, window.State().View.DrawArea[1]);
    EXPECT_NEAR(centre.y(), t.FacingOriginY - 105 * t.ScaleY, 3);
    Edit("move 2 172.7 105; recalc");
    EXPECT_TRUE(Strip().Notes.empty());
    EXPECT_FLOAT_EQ(panelTop(), calculatedTop);
}

// An edit leaves the figures of the last run: they are cleared and the
// strip says so until the next calculation.
TEST_F(HandEdits, FiguresOfAnotherLayoutAreMarkedUntilTheRecalculation)
{
    const char* edits[] = {"nudge 1 -10 0", "add-pin 500 250", "delete-pin 585 285"};
    for (const char* edit : edits) {
        SCOPED_TRACE(edit);
        Edit(edit);
        Edit("escape");
        EXPECT_TRUE(HasNote(Text(MessageText::FiguresOutOfDate)));
        EXPECT_EQ(Strip().Anchors[0].Texts.Line2, Messages().UtilisationLabel + QStringLiteral("\u2013"));
        Edit("recalc");
        EXPECT_FALSE(HasNote(Text(MessageText::FiguresOutOfDate)));
        EXPECT_TRUE(Strip().Anchors[0].Texts.Line2.endsWith(QStringLiteral("%")));
    }
}

// The sleeve anchor moved 30 cm to the right stands 290 cm from the flat
// anchor, beyond the 274 cm the 3.0 mm sheet admits at 8 cm of insulation:
// the design steps up an insulation class, and the strip says so.
TEST_F(HandEdits, ASpacingBeyondTheLimitIsNamedAfterTheRecalculation)
{
    Edit("nudge 1 30 0; escape; recalc");
    EXPECT_NEAR(Place(1)[0], 463, 0.05);
    ASSERT_EQ(Strip().Notes.size(), 1u);
    EXPECT_TRUE(Strip().Notes[0].contains(QStringLiteral("290")));
    EXPECT_TRUE(Strip().Notes[0].contains(QStringLiteral("274")));
}

// Typed at (300, 250), the added flat anchor is lined up at the end of the
// edit, the recalculation that its insertion runs: at 0 degrees it takes
// the sleeve anchor's height, and it is designed and drawn there. The
// strip says which coordinate was replaced, also after a recalculation.
TEST_F(HandEditsOnAPlainPanel, TheAddedAnchorEndsAtTheSleeveAnchorsHeight)
{
    Edit("insert wy 300 250");
    ASSERT_EQ(window.State().Input.AddedAnchorActive, 1);
    const float sleeveY = Place(1)[1];
    ASSERT_NE(sleeveY, 250.0f);
    const std::array<float, 2> lined{300, sleeveY};
    EXPECT_EQ(Place(kAddedAnchorSlot), lined);
    EXPECT_EQ(window.State().View.AnchorSlotXY[4], lined);
    EXPECT_FALSE(HasNote(Text(MessageText::FiguresOutOfDate)));
    EXPECT_TRUE(Strip().Anchors[0].Texts.Line2.endsWith(QStringLiteral("%")));
    const QString note = QStringLiteral("Anker 3 an Anker 1 ausgerichtet: Y = ");
    EXPECT_TRUE(HasNoteWith(note, QStringLiteral("statt 250"))) << Strip().Notes.size();
    Edit("recalc");
    EXPECT_EQ(Place(kAddedAnchorSlot), lined);
    EXPECT_TRUE(HasNoteWith(note, QStringLiteral("statt 250")));
    // The sleeve anchor stepped 10 cm up: off its line, the added anchor
    // has no such note until the end of the edit lines it up again.
    Edit("nudge 1 0 10");
    EXPECT_FALSE(HasNoteWith(note, QString()));
    Edit("escape");
    EXPECT_FLOAT_EQ(Place(1)[1], sleeveY + 10);
    EXPECT_EQ(Place(kAddedAnchorSlot), (std::array<float, 2>{300, sleeveY + 10}));
    EXPECT_TRUE(HasNoteWith(note, QStringLiteral("statt ") + FormatLength(window.State().Input, sleeveY)));
    EXPECT_EQ(prompts.MessageCount(), 0);
}

// On the window panel the sleeve anchor stands at the window's height: an
// anchor typed above the window at x = 300 would, lined up, lie in it and
// is refused; typed at x = 450 it is lined up clear of the window. Moved
// over the window afterwards (typed into it, typed above it and lined up
// into it, stepped to its edge) it is refused with the message and stays.
TEST_F(HandEdits, AnAddedAnchorLinedUpIntoTheWindowIsRefused)
{
    const float sleeveY = Place(1)[1];
    ASSERT_GT(sleeveY, 100);
    ASSERT_LT(sleeveY, 200);
    Edit("insert wy 300 250");
    EXPECT_EQ(window.State().Input.AddedAnchorActive, 0);
    EXPECT_TRUE(RefusedIntoOpening(prompts.LastText())) << prompts.LastText().toStdString();
    Edit("insert wy 260 150");
    EXPECT_EQ(window.State().Input.AddedAnchorActive, 0);
    EXPECT_EQ(RefusalsIntoOpening(), 2);

    Edit("insert wy 450 250");
    ASSERT_EQ(window.State().Input.AddedAnchorActive, 1);
    const std::array<float, 2> lined{450, sleeveY};
    ASSERT_EQ(Place(kAddedAnchorSlot), lined);
    prompts.Clear();
    Edit("move 5 250 150");
    EXPECT_EQ(RefusalsIntoOpening(), 1);
    EXPECT_EQ(Place(kAddedAnchorSlot), lined);
    Edit("move 5 250 280");
    EXPECT_EQ(RefusalsIntoOpening(), 2);
    EXPECT_EQ(Place(kAddedAnchorSlot), lined);

    // Steps of 10 cm to the left: at 320 it would stand on the window's
    // right edge; the steps from 330 on are refused.
    prompts.Clear();
    Edit("nudge 5 -200 0; escape");
    EXPECT_FLOAT_EQ(Place(kAddedAnchorSlot)[0], 330);
    EXPECT_FLOAT_EQ(Place(kAddedAnchorSlot)[1], sleeveY);
    EXPECT_EQ(RefusalsIntoOpening(), 8);
    EXPECT_EQ(prompts.MessageCount(), 8);
}

// A place that, lined up, lies in the window, brought by other means than
// the result view's edits (here straight into the position, as a file
// brings it): the end of the edit refuses to line it up there, and the
// recalculation refuses to design it.
TEST_F(HandEdits, TheEndOfTheEditAndTheRecalculationRefuseAnAddedAnchorInTheWindow)
{
    Edit("insert wy 450 250; recalc");
    window.Document().ApplyInput(QStringLiteral("Eingabe"), [](DesignState& s) { s.Input.AddedAnchorXY = {250, 280}; });
    Settle();
    prompts.Clear();
    Edit("escape");
    EXPECT_EQ(RefusalsIntoOpening(), 1);
    EXPECT_EQ(Place(kAddedAnchorSlot), (std::array<float, 2>{250, 280}));
    Edit("recalc");
    EXPECT_EQ(RefusalsIntoOpening(), 2);
    EXPECT_TRUE(window.InResultView());
    EXPECT_EQ(Place(kAddedAnchorSlot), (std::array<float, 2>{250, 280}));
    EXPECT_TRUE(HasNote(Text(MessageText::FiguresOutOfDate)));
}

// The sleeve anchor clicked (selected, green), the popup of the flat anchor
// and its turn: the popup acts on the anchor it opened on, and Escape then
// ends the selection of every anchor, also the one selected before.
TEST_F(HandEdits, EscapeAfterAPopupOnAnotherAnchorEndsEverySelection)
{
    Edit("nudge 1 0 0");
    const auto* sleeve = window.findChild<AnchorPicture*>(PictureName(ResultPicture::Slot1Anchor));
    ASSERT_TRUE(sleeve);
    ASSERT_EQ(window.State().View.SlotSelected[size_t(SelectionIndexOfImage(int(ResultPicture::Slot1Anchor)))], 1);
    ASSERT_TRUE(sleeve->Marker().Selected);
    Edit("turn 2; escape");
    for (size_t i = 1; i < window.State().View.SlotSelected.size(); ++i)
        EXPECT_EQ(window.State().View.SlotSelected[i], 0) << i;
    EXPECT_FALSE(sleeve->Marker().Selected);
}

// Locked for viewing, the U-value settings button opens nothing.
TEST_F(HandEdits, TheUValueButtonDoesNothingWhileLocked)
{
    window.findChild<QToolButton*>(QStringLiteral("SpeedButton26"))->click();
    Settle();
    ASSERT_EQ(window.State().View.InputLocked, 1);
    bool opened = false;
    QTimer::singleShot(200, [&opened] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened = true;
            modal->close();
        }
    });
    window.findChild<QToolButton*>(QStringLiteral("SpeedButton35"))->click();
    QTest::qWait(300);
    EXPECT_FALSE(opened);
}
