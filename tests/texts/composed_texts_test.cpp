/*
 * Checks texts that are put together from catalogue pieces and run-time values, and the message
 * boxes that show catalogue texts. Each test fills a catalogue of its own, with 1 for German and 2
 * for English, passes it on with hand-built inputs and compares the whole text or its end. The box
 * test sends its prompts to a recorder and reads the entries back by position, so the order of its
 * calls matters. The decimal separator is shared beyond a single test, so the test that sets it
 * also resets it.
 */
#include "base/number_format.h"
#include "base/recording_prompts.h"
#include "model/message_catalogue.h"
#include "texts/composed_texts.h"
#include "texts/language_switch.h"
#include "texts/message_boxes.h"

#include <gtest/gtest.h>

namespace {

MessageCatalogue CatalogueIn(int language)
{
    MessageCatalogue messages;
    SwitchCatalogueLanguage(messages, language);
    return messages;
}

}  // namespace

TEST(ComposedTexts, MainCaptionJoinsBothParts)
{
    const MessageCatalogue messages = CatalogueIn(1);
    ProjectInput project;
    project.ProjectHeader[1] = QStringLiteral("Wohnanlage Süd");
    project.PositionName[0] = QStringLiteral("W12");
    // The caption adds no blanks of its own: the two blanks after the comma come from the
    // catalogue piece.
    EXPECT_EQ(MainWindowCaption(project, messages),
              QStringLiteral("NORVICK VRK-System: Bauvorhaben - Wohnanlage Süd,  aktive Position - W12"));
    // An empty project name drops out without taking the fixed parts along, which leaves "- ,
    // aktive" in the caption.
    project.ProjectHeader[1].clear();
    EXPECT_EQ(MainWindowCaption(project, messages),
              QStringLiteral("NORVICK VRK-System: Bauvorhaben - ,  aktive Position - W12"));
}

TEST(ComposedTexts, LockAndAnchorHintsFollowTheState)
{
    for (int language : {1, 2}) {
        const MessageCatalogue messages = CatalogueIn(language);
        UiState ui;
        // The hint names what a click will do, not the present state: locked input (1) offers
        // "Unlock", open input (0) offers "Lock".
        ui.InputLocked = 1;
        EXPECT_EQ(LockButtonHint(ui, messages),
                  language == 1 ? QStringLiteral("Zur Bearbeitung freigeben") : QStringLiteral("Unlock"));
        ui.InputLocked = 0;
        EXPECT_EQ(LockButtonHint(ui, messages),
                  language == 1 ? QStringLiteral("Bearbeitung sperren") : QStringLiteral("Lock"));
        AnchorInput anchors;
        anchors.AddedAnchorActive = 1;
        EXPECT_EQ(AddedAnchorButtonHint(anchors, messages),
                  language == 1 ? QStringLiteral("Anker entfernen") : QStringLiteral("Delete anchor"));
    }
}

TEST(ComposedTexts, DialogCaptions)
{
    const MessageCatalogue messages = CatalogueIn(2);
    SessionSettings session;
    session.ProjectFilePath = QStringLiteral("/home/u/Projekte/P1.db");
    ProjectInput project;
    project.ProjectHeader[1] = QStringLiteral("Hall 3");
    EXPECT_EQ(ProjectDialogCaption(session, messages), QStringLiteral("Project - /home/u/Projekte/P1.db"));
    EXPECT_EQ(PositionDialogCaption(project, messages), QStringLiteral("Building project - Hall 3"));
}

TEST(ComposedTexts, LoadBearingLayerTooLowWithTheRequiredHeight)
{
    // Sets the comma explicitly, so that the expected numbers do not depend on the locale of the
    // machine running the test.
    SetDecimalSeparator(QLatin1Char(','));
    // 42.25 is exact in binary and so a true tie at one decimal: it has to become 42,3, where
    // rounding half to even would give 42,2.
    EXPECT_EQ(TsTooLowText(CatalogueIn(1), 42.25f),
              QString::fromUtf8("Höhe der Tragschicht nicht ausreichend für Traganker. Eine Bemessung ist nicht "
                                "möglich. Min. Tragschichthöhe >= 42,3 cm."));
    // A whole number keeps its decimal place: 8.0 is shown as "8,0", not "8".
    EXPECT_TRUE(TsTooLowText(CatalogueIn(2), 8.0f)
                    .endsWith(QStringLiteral("possible. Min. load bearing layer height >= 8,0 cm.")));
    // The separator outlives the test, so without this the comma would carry over to whatever runs
    // next in the process.
    SetDecimalSeparator(QChar());
}

TEST(ComposedTexts, PinCapacityNamesTheDiameterChecked)
{
    // The diameter stands on a line of its own after the general message, joined by a line feed.
    EXPECT_EQ(PinCapacityExceededText(CatalogueIn(2), 6),
              QString::fromUtf8("Load capacity of pins exceeded. Check for alternatives of pin grid, actions and/or "
                                "geometry.\nPin diameter checked last: Ø6 mm."));
    EXPECT_EQ(PinCapacityExceededText(CatalogueIn(1), 5),
              QString::fromUtf8("Tragfähigkeit der Nadeln überschritten. Bitte Alternative für Nadelraster, "
                                "Einwirkungen und/oder Geometrie wählen.\nZuletzt geprüfter Nadeldurchmesser: Ø5 mm."));
    // No pin of that diameter exists: nothing was checked.
    EXPECT_EQ(PinCapacityExceededText(CatalogueIn(2), 7), CatalogueIn(2).PinCapacityExceededMessage);
}

TEST(ComposedTexts, AnchorSystemFallbackSaysWhyAndWhich)
{
    // The first code is the system that cannot be designed, the second the one used in its place.
    EXPECT_EQ(AnchorSystemFallbackText(CatalogueIn(2), AnchorSystemCode::Dlx, AnchorSystemCode::BqWy),
              QStringLiteral("No pin anchor (DLX) can be designed for this panel. The design uses the anchor system "
                             "BQ-WY."));
    EXPECT_EQ(AnchorSystemFallbackText(CatalogueIn(1), AnchorSystemCode::Krt, AnchorSystemCode::BqWy),
              QString::fromUtf8("Für diese Platte lassen sich keine Sandwichplattenanker (KRT) bemessen. Die "
                                "Bemessung verwendet das Ankersystem BQ-WY."));
    // Another second code shows that the closing name follows the argument and is not a fixed part
    // of the sentence.
    EXPECT_TRUE(AnchorSystemFallbackText(CatalogueIn(2), AnchorSystemCode::Dlx, AnchorSystemCode::Krt)
                    .endsWith(QStringLiteral("anchor system KRT.")));
}

TEST(MessageBoxes, CaptionAndIconPerKind)
{
    const MessageCatalogue m = CatalogueIn(2);
    RecordingPrompts prompts;
    ShowErrorBox(prompts, m, m.AnchorsInOnePointMessage);
    ShowWarningBox(prompts, m, m.PanelLengthNote);
    ShowNoteBox(prompts, m, m.LightweightConcreteNote);
    ShowNoteCaptionBox(prompts, m, m.PinDiameter6Message, PromptIcon::Warning);
    // The answer has to be queued before the question is asked; the expectation then checks that
    // it comes back unchanged.
    prompts.Script({PromptAnswer::No});
    EXPECT_EQ(
        AskNoteQuestion(prompts, m, m.TwoTransverseAnchorsQuestion, PromptButtons::YesNo, PromptIcon::Information),
        PromptAnswer::No);
    const auto& e = prompts.Entries();
    // ASSERT ends the test on a wrong count, because the lines below index up to e[4] and would
    // read past the end.
    ASSERT_EQ(e.size(), 5);
    EXPECT_EQ(e[0].caption, QStringLiteral("Error"));
    EXPECT_EQ(e[0].icon, PromptIcon::Error);
    EXPECT_EQ(e[0].text, QStringLiteral("Anchors cannot be seated on a point!"));
    EXPECT_EQ(e[1].caption, QStringLiteral("Warning"));
    EXPECT_EQ(e[1].icon, PromptIcon::Warning);
    EXPECT_EQ(e[2].caption, QStringLiteral("Information"));
    EXPECT_EQ(e[2].icon, PromptIcon::Information);
    // Caption and icon are independent here: the note caption stays although the call asked for
    // the warning icon.
    EXPECT_EQ(e[3].caption, QStringLiteral("Information"));
    EXPECT_EQ(e[3].icon, PromptIcon::Warning);
    EXPECT_TRUE(e[4].question);
    EXPECT_EQ(e[4].caption, QStringLiteral("Information"));
    EXPECT_EQ(e[4].icon, PromptIcon::Information);
}
