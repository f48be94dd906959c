#include "frame/design_state.h"
#include "frame/number_format.h"
#include "frame/recording_prompts.h"
#include "texts/composed_texts.h"
#include "texts/language_switch.h"
#include "texts/message_boxes.h"

#include <gtest/gtest.h>

namespace {

DesignState StateIn(int language)
{
    DesignState state;
    state.LanguageFlag = language;
    SwitchCatalogueLanguage(state);
    return state;
}

}  // namespace

TEST(ComposedTexts, MainCaptionJoinsBothParts)
{
    DesignState state = StateIn(1);
    state.ProjectHeader[1] = QStringLiteral("Wohnanlage Süd");
    state.PositionName[0] = QStringLiteral("W12");
    EXPECT_EQ(MainWindowCaption(state),
              QStringLiteral("NORVICK VRK-System: Bauvorhaben - Wohnanlage Süd,  aktive Position - W12"));
    state.ProjectHeader[1].clear();
    EXPECT_EQ(MainWindowCaption(state), QStringLiteral("NORVICK VRK-System: Bauvorhaben - ,  aktive Position - W12"));
}

TEST(ComposedTexts, LockAndAnchorHintsFollowTheState)
{
    for (int language : {1, 2}) {
        DesignState state = StateIn(language);
        state.InputLocked = 1;
        EXPECT_EQ(LockButtonHint(state), language == 1 ? QStringLiteral("Zur Bearbeitung freigeben")
                                                       : QStringLiteral("Unlock"));
        state.InputLocked = 0;
        EXPECT_EQ(LockButtonHint(state), language == 1 ? QStringLiteral("Bearbeitung sperren") : QStringLiteral("Lock"));
        state.AddedAnchorActive = 1;
        EXPECT_EQ(AddedAnchorButtonHint(state),
                  language == 1 ? QStringLiteral("Anker entfernen") : QStringLiteral("Delete anchor"));
    }
}

TEST(ComposedTexts, DialogCaptions)
{
    DesignState state = StateIn(2);
    state.ProjectFilePath = QStringLiteral("/home/u/Projekte/P1.db");
    state.ProjectHeader[1] = QStringLiteral("Hall 3");
    EXPECT_EQ(ProjectDialogCaption(state), QStringLiteral("Project - /home/u/Projekte/P1.db"));
    EXPECT_EQ(PositionDialogCaption(state), QStringLiteral("Building project - Hall 3"));
}

TEST(ComposedTexts, LoadBearingLayerTooLowWithTheRequiredHeight)
{
    SetDecimalSeparator(QLatin1Char(','));
    DesignState state = StateIn(1);
    EXPECT_EQ(TsTooLowText(state, 42.25f),
              QString::fromUtf8("Höhe der Tragschicht nicht ausreichend für Traganker. Eine Bemessung ist nicht "
                                "möglich. Min. Tragschichthöhe >= 42,3 cm."));
    state = StateIn(2);
    EXPECT_TRUE(TsTooLowText(state, 8.0f).endsWith(QStringLiteral("possible. Min. load bearing layer height >= 8,0 cm.")));
    SetDecimalSeparator(QChar());
}

TEST(MessageBoxes, CaptionAndIconPerKind)
{
    DesignState state = StateIn(2);
    RecordingPrompts prompts;
    ShowErrorBox(prompts, state.Messages, state.Messages.AnchorsInOnePointMessage);
    ShowWarningBox(prompts, state.Messages, state.Messages.PanelLengthNote);
    ShowNoteBox(prompts, state.Messages, state.Messages.LightweightConcreteNote);
    ShowNoteCaptionBox(prompts, state.Messages, state.Messages.PinDiameter6Message, PromptIcon::Warning);
    prompts.Script({PromptAnswer::No});
    EXPECT_EQ(AskNoteQuestion(prompts, state.Messages, state.Messages.TwoTransverseAnchorsQuestion,
                              PromptButtons::YesNo),
              PromptAnswer::No);
    const auto& e = prompts.Entries();
    ASSERT_EQ(e.size(), 5);
    EXPECT_EQ(e[0].caption, QStringLiteral("Error"));
    EXPECT_EQ(e[0].icon, PromptIcon::Error);
    EXPECT_EQ(e[0].text, QStringLiteral("Anchors cannot be seated on a point!"));
    EXPECT_EQ(e[1].caption, QStringLiteral("Warning"));
    EXPECT_EQ(e[1].icon, PromptIcon::Warning);
    EXPECT_EQ(e[2].caption, QStringLiteral("Information"));
    EXPECT_EQ(e[2].icon, PromptIcon::Information);
    EXPECT_EQ(e[3].caption, QStringLiteral("Information"));
    EXPECT_EQ(e[3].icon, PromptIcon::Warning);
    EXPECT_TRUE(e[4].question);
    EXPECT_EQ(e[4].caption, QStringLiteral("Information"));
}
