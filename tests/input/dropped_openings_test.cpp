/*
 * Checks the note that tells the user which openings a change of the panel removed, in both
 * languages. The catalogue is switched to a language first, and the text is then asked for with
 * the same language number.
 */
#include "input/dropped_openings.h"

#include "model/message_catalogue.h"
#include "texts/language_switch.h"

#include <gtest/gtest.h>

TEST(DroppedOpenings, TheNoteNamesEveryOpeningInEitherLanguage)
{
    // The number is one-based and counts within its kind: {Rectangular, 2} reads "second
    // rectangular opening" in English and "2. rechteckige Öffnung" in German. The note keeps the
    // order of this list.
    const DroppedOpenings dropped = {{DroppedOpening::Kind::Rectangular, 2},
                                     {DroppedOpening::Kind::Round, 1},
                                     {DroppedOpening::Kind::Polygonal, 10}};
    MessageCatalogue m;
    SwitchCatalogueLanguage(m, 2);
    EXPECT_EQ(DroppedOpeningsText(dropped, m, 2),
              QStringLiteral("After this change these openings lie outside the panel and were removed: second "
                             "rectangular opening, first circular opening, tenth polygonal opening. The button "
                             "\"Rückwärts\" (undo) reverses the change and restores them."));
    SwitchCatalogueLanguage(m, 1);
    EXPECT_EQ(DroppedOpeningsText(dropped, m, 1),
              QStringLiteral("Diese Öffnungen liegen nach der Änderung außerhalb der Platte und wurden entfernt: 2. "
                             "rechteckige Öffnung, 1. runde Öffnung, 10. polygonale Öffnung. Die Schaltfläche "
                             "„Rückwärts“ nimmt die Änderung zurück und stellt sie wieder her."));
    // With nothing dropped there is no note at all, not even its opening words.
    EXPECT_TRUE(DroppedOpeningsText({}, m, 1).isEmpty());
}
