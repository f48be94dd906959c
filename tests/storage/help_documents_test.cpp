/*
 * Checks the text shown when a help document is missing: it names the document and its folder
 * relative to the resources, in German for language 1 and in English for 2, without giving away
 * where the program is installed.
 */
#include "storage/help_documents.h"

#include <gtest/gtest.h>

TEST(HelpDocuments, AMissingDocumentIsNamedByItsFolderInTheResources)
{
    const QString resources = QStringLiteral("/home/anna/norvick/share");
    const struct {
        const char* path;
        int language;
        const char* expected;
    } cases[] = {
        {"/home/anna/norvick/share/PDF-Files/de/VRK_DE.pdf", 1,
         "Das Dokument \u201EVRK_DE.pdf\u201C ist nicht vorhanden.\nEs wurde im Ordner \u201EPDF-Files/de\u201C der "
         "Programmdateien gesucht."},
        {"/home/anna/norvick/share/PDF-Files/en/../en/NORVICK HJ Anchor.pdf", 2,
         "The document \u201CNORVICK HJ Anchor.pdf\u201D does not exist.\nIt was looked for in the folder "
         "\u201CPDF-Files/en\u201D of the program files."},
        // Outside the resources (or none given): the folder's own name only.
        {"/srv/anna/docs/Guide.pdf", 2,
         "The document \u201CGuide.pdf\u201D does not exist.\nIt was looked for in the folder \u201Cdocs\u201D of the "
         "program files."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The second path holds "en/../en" and must still come out as "PDF-Files/en".
        EXPECT_EQ(MissingDocumentText(QString::fromUtf8(c.path), resources, c.language).toStdString(), c.expected);
    }
    // "share-old" starts with the same characters as the resource folder "share" but is a
    // different folder, so comparing bare prefixes would go wrong here.
    EXPECT_FALSE(MissingDocumentText(QStringLiteral("/home/anna/norvick/share-old/de/A.pdf"), resources, 1)
                     .contains(QStringLiteral("/home")));
    EXPECT_FALSE(MissingDocumentText(QStringLiteral("/home/anna/x/A.pdf"), QString(), 1).contains(QStringLiteral("/")));
}
