/*
 * Checks how the CAD program's folders and the import mode are worked out from text. The active
 * path takes two steps through the system file: prodat.000 under [aktive_pfade] names a key, and
 * that key under [prodat.000] gives the path. The parsing functions are fed literal text, while
 * the lookup of telsys.ini runs against a temporary folder.
 */
#include "companion/core/cad_path.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace brelt;

TEST(CadPath, SystemFileLookup)
{
    const QString root = QStringLiteral("C:\\CAD\\telvoro");
    const QString zus = QDir(root).filePath("zus");
    // In the first case prodat.000 names work, and work gives D:\cad\data. A failed step, or a
    // path with neither drive nor leading slash, gives zus below the root. Keys in the file are
    // cut to 17 characters but the wanted name is not, so the 17 letters a to q match a longer
    // key, while the 18 letters a to r find nothing.
    const struct {
        const char* file;
        QString expected;
    } cases[] = {
        {"[aktive_pfade]\r\nprodat.000 work\r\n[prodat.000]\r\nwork D:\\cad\\data\r\n", "D:\\cad\\data"},
        {"[aktive_pfade]\nprodat.000 work\n[prodat.000]\nwork data\n", zus},   // no drive
        {"[prodat.000]\nwork D:\\x\n[aktive_pfade]\nprodat.000 work\n", zus},  // section before the key
        {"[aktive_pfade]\nprodat.000 work\n", zus},                            // no section prodat.000
        // Keys compare on their first 17 characters.
        {"[aktive_pfade]\nprodat.000 abcdefghijklmnopq\n[prodat.000]\nabcdefghijklmnopqXYZ E:\\p\n", "E:\\p"},
        {"[aktive_pfade]\nprodat.000 abcdefghijklmnopqr\n[prodat.000]\nabcdefghijklmnopqr E:\\p\n", zus},
        {"", zus},
        {"[aktive_pfade]\t prodat.000\t/srv/cad/data\n[prodat.000] /srv/cad/data /opt/telvoro/prodat\n",
         "/opt/telvoro/prodat"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ActiveCadPathFromSystemFile(c.file, root), c.expected) << c.file;
}

TEST(CadPath, MissingSystemFileGivesTheNotFoundTextAndTheStartFolder)
{
    QTemporaryDir dir;
    const QString notFound = QStringLiteral("Aktiver TELVORO-Pfad nicht gefunden");
    // Without telsys.ini the lookup hands back the given text itself, and ExchangeFolder turns
    // that into the start folder.
    const QString active = LookUpActiveCadPath(dir.path(), notFound);
    EXPECT_EQ(active, notFound);
    EXPECT_EQ(ExchangeFolder(active, dir.path()), dir.path());
    QFile f(QDir(dir.path()).filePath("telsys.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[aktive_pfade]\nprodat.000 w\n[prodat.000]\nw D:\\daten\n");
    f.close();
    EXPECT_EQ(LookUpActiveCadPath(dir.path(), notFound), u"D:\\daten");
    EXPECT_EQ(ExchangeFolder(QStringLiteral("D:\\daten"), dir.path()), u"D:\\daten");
}

TEST(CadPath, RootOfAChosenProgram)
{
    // The path is cut right after the telvoro folder, whatever its letter case, so bin is dropped
    // from the third one.
    const struct {
        const char* program;
        const char* root;
    } cases[] = {
        {"C:\\CAD.Programme\\Version.2012\\telvoro\\plan.exe", "C:\\CAD.Programme\\Version.2012\\telvoro"},
        {"C:\\CAD.Programme\\Telvoro\\plan.exe", "C:\\CAD.Programme\\Telvoro"},
        {"D:\\TELVORO\\bin\\plan.exe", "D:\\TELVORO"},
        {"/opt/telvoro/plan", "/opt/telvoro"},
        {"C:\\Programme\\plan.exe", "C:\\Pro"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CadRootFromProgramPath(QString::fromLatin1(c.program)), QString::fromLatin1(c.root));
}

TEST(CadPath, ImportModeIsTheLastWord)
{
    // Line breaks separate words just as blanks do, and blank text gives no mode. A missing file
    // still counts as ok, unlike a last word that is no number.
    EXPECT_EQ(ParseImportMode("0 1").mode, 1);
    EXPECT_EQ(ParseImportMode("1\r\n").mode, 1);
    EXPECT_EQ(ParseImportMode(" 2 \n 0 \n\n").mode, 0);
    EXPECT_FALSE(ParseImportMode("  \r\n").mode.has_value());
    const ImportModeRead bad = ParseImportMode("1 x");
    EXPECT_FALSE(bad.ok());
    EXPECT_TRUE(ReadImportModeFile(QStringLiteral("/nonexistent/vrkimp.vor")).ok());
}
