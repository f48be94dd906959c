/*
 * Checks how the folders and pen colours of an installed CAD program are found from its own files.
 * The folder tests go from the text of telsys.ini, through the fallbacks for missing entries, to
 * the search for the program root by version folder or by executable path. The pen tests first
 * parse byte strings and then read color.sys under a root, both into a PenSettings that keeps its
 * old values where the file gives none. Fixtures that need files write them into a temporary
 * folder.
 */
#include "cad/cad_pen_colours.h"
#include "cad/cad_program_paths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>

namespace {

// The lookup takes two steps through words parted by blanks, tabs or line ends. For Data,
// prodat.000 under [aktive_pfade] names the entry "standard", and "standard" under [prodat.000]
// then gives D:\cad\data. The search only runs forward, so a section standing before the active
// paths is not found, and an unusable path gives an empty result.
TEST(ReadActiveCadFolder, SystemFileFixtures)
{
    struct Case {
        std::string name;
        QByteArray file;
        CadFolder folder;
        QString path;  // empty: the fallback applies
    };
    // The entry "alt" comes first in its section, so taking the first path instead of the named
    // one would give E:\alt and fail the first case.
    const QByteArray sections = "[aktive_pfade]\r\nprodat.000 standard\r\nmebdat.000 teile\r\n\r\n"
                                "[prodat.000]\r\nalt E:\\alt\r\nstandard    D:\\cad\\data\r\n"
                                "[mebdat.000]\r\nteile\tD:\\CAD Daten\\ebt\r\n";
    // Taken as two words, a name this long would put the name and path words behind it out of
    // step.
    const QByteArray longName(130, 'n');
    // For the 17-character limit: standard12345678 has 16 characters, but the section's word cut
    // to 17 is standard123456789, so they differ. abcdefghijklmnopq has exactly 17, and
    // abcdefghijklmnopqXYZ cut to 17 equals it, so that path is found.
    const Case cases[] = {
        {"active entry resolved in its section", sections, CadFolder::Data, "D:\\cad\\data"},
        {"path with a blank is cut there", sections, CadFolder::Parts, "D:\\CAD"},
        {"key absent", sections, CadFolder::Macro, ""},
        {"section before the active paths", "[prodat.000] standard D:\\cad\\data [aktive_pfade] prodat.000 standard",
         CadFolder::Data, ""},
        {"section word in another letter case", "[Aktive_Pfade] prodat.000 standard [prodat.000] standard D:\\x",
         CadFolder::Data, ""},
        {"key found in a later section", "[aktive_pfade] [andere] prodat.000 s [prodat.000] s D:\\x", CadFolder::Data,
         "D:\\x"},
        {"path without a drive letter", "[aktive_pfade] prodat.000 s [prodat.000] s cad\\zus", CadFolder::Data, ""},
        {"network path", "[aktive_pfade] prodat.000 s [prodat.000] s \\\\server\\cad", CadFolder::Data, ""},
        {"absolute path of this system", "[aktive_pfade] prodat.000 s [prodat.000] s /srv/cad/zus", CadFolder::Data,
         "/srv/cad/zus"},
        // Only 17 characters of an entry word count; an entry name longer
        // than that never matches.
        {"first 17 characters of a long entry word differ",
         "[aktive_pfade] prodat.000 standard12345678 [prodat.000] standard123456789999 D:\\y", CadFolder::Data, ""},
        {"entry word longer than 17 characters",
         "[aktive_pfade] prodat.000 abc [prodat.000] abcXXXXXXXXXXXXXXXXXX D:\\y", CadFolder::Data, ""},
        {"17-character entry name, longer entry word",
         "[aktive_pfade] prodat.000 abcdefghijklmnopq [prodat.000] abcdefghijklmnopqXYZ D:\\z", CadFolder::Data,
         "D:\\z"},
        {"very long words are not split", "[aktive_pfade] prodat.000 s [prodat.000] " + longName + " D:\\w s D:\\v",
         CadFolder::Data, "D:\\v"},
        {"key word at the very end", "[aktive_pfade] prodat.000", CadFolder::Data, ""},
        {"empty file", "", CadFolder::Help, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadActiveCadFolder(c.file, c.folder), c.path);
    }
}

// The file is closed when f goes out of scope, so its bytes are on disk before the caller reads
// them. A failed ASSERT leaves only this helper, not the test that called it.
void Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(FindCadFolder, FallbacksAndMissingSystemFile)
{
    QTemporaryDir dir;
    const QString root = dir.filePath("telvoro");
    // The root has no telsys.ini yet, so the program counts as not found and the start folder is
    // handed back as the path.
    EXPECT_EQ(FindCadFolder(root, CadFolder::Data, "/start").ProgramFound, false);
    EXPECT_EQ(FindCadFolder(root, CadFolder::Data, "/start").Path, "/start");

    Write(root + "/telsys.ini", "[aktive_pfade] prodat.000 s [prodat.000] s D:\\cad\\data");
    const CadFolderLookup data = FindCadFolder(root, CadFolder::Data, "/start");
    EXPECT_TRUE(data.ProgramFound);
    EXPECT_EQ(data.Path, "D:\\cad\\data");
    // The system file names only the data folder. The other three fall back to fixed subfolders of
    // the root, not to /start, because the program itself was found.
    EXPECT_EQ(FindCadFolder(root, CadFolder::Parts, "/start").Path, root + "/ebt");
    EXPECT_EQ(FindCadFolder(root, CadFolder::Macro, "/start").Path, root + "/makro");
    EXPECT_EQ(FindCadFolder(root, CadFolder::Help, "/start").Path, root + "/hilfen");
}

TEST(FindCadProgramRoot, LowestVersionWins)
{
    QTemporaryDir dir;
    EXPECT_EQ(FindCadProgramRoot(dir.path()), "");
    // The higher version is created first, so the result cannot come from the order of creation.
    // Version.2011 is the lowest but has no telsys.ini and is passed over.
    Write(dir.filePath("BRELT/Version.2019/telvoro/telsys.ini"), "x");
    Write(dir.filePath("BRELT/Version.2014/telvoro/telsys.ini"), "x");
    Write(dir.filePath("BRELT/Version.2011/telvoro/other.ini"), "x");
    EXPECT_EQ(FindCadProgramRoot(dir.path()), dir.filePath("BRELT/Version.2014/telvoro"));
}

TEST(CadRootFromExecutable, Cases)
{
    // The path is cut behind the telvoro folder, however deep the executable lies below it. Letter
    // case does not matter for the match, and the result keeps the spelling of the path; without
    // such a folder it is empty.
    EXPECT_EQ(CadRootFromExecutable("D:\\Programme\\telvoro\\plan.exe"), "D:\\Programme\\telvoro");
    EXPECT_EQ(CadRootFromExecutable("D:\\X\\Telvoro\\bin\\plan.exe"), "D:\\X\\Telvoro");
    EXPECT_EQ(CadRootFromExecutable("/opt/TELVORO/plan"), "/opt/TELVORO");
    EXPECT_EQ(CadRootFromExecutable("/opt/cad/plan"), "");
}

TEST(ParseCadPenColours, PenFileFixtures)
{
    struct Case {
        std::string name;
        QByteArray file;
        std::array<int, 10> red, green, blue;
        bool error;
    };
    // The 9s mark pens that the parser must leave alone, and the 0 at index 0 stays in every case
    // because the file's first pen goes to index 1.
    const std::array<int, 10> old{0, 9, 9, 9, 9, 9, 9, 9, 9, 9};
    // Behind the marker word the numbers come in fours: red, green, blue and one that is not
    // stored. In "1 2 3 4 5 x" pen 1 gets 1, 2, 3 and pen 2 gets red 5 before the x ends the
    // reading, so values read before an error remain. Twelve groups fill pens 1 to 9, and the rest
    // is ignored without an error.
    const Case cases[] = {
        {"red then green",
         "Plan_Pen_0\n255 0 0 1\n0 255 0 1\n",
         {0, 255, 0, 9, 9, 9, 9, 9, 9, 9},
         {0, 0, 255, 9, 9, 9, 9, 9, 9, 9},
         {0, 0, 0, 9, 9, 9, 9, 9, 9, 9},
         false},
        {"stored as read",
         "head Plan_Pen_0 300 -1 7 0",
         {0, 300, 9, 9, 9, 9, 9, 9, 9, 9},
         {0, -1, 9, 9, 9, 9, 9, 9, 9, 9},
         {0, 7, 9, 9, 9, 9, 9, 9, 9, 9},
         false},
        {"no marker", "Plan_Pen_1 1 2 3 4", old, old, old, false},
        {"stops at a word that is no number",
         "Plan_Pen_0 1 2 3 4 5 x 6 7",
         {0, 1, 5, 9, 9, 9, 9, 9, 9, 9},
         {0, 2, 9, 9, 9, 9, 9, 9, 9, 9},
         {0, 3, 9, 9, 9, 9, 9, 9, 9, 9},
         true},
        {"more than nine pens",
         "Plan_Pen_0 " + QByteArray("1 2 3 4 ").repeated(12),
         {0, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         {0, 2, 2, 2, 2, 2, 2, 2, 2, 2},
         {0, 3, 3, 3, 3, 3, 3, 3, 3, 3},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PenSettings pens;
        pens.CadPenRed = pens.CadPenGreen = pens.CadPenBlue = old;
        // An empty text means success; a missing marker is no error either.
        EXPECT_EQ(!ParseCadPenColours(c.file, pens).isEmpty(), c.error);
        EXPECT_EQ(pens.CadPenRed, c.red);
        EXPECT_EQ(pens.CadPenGreen, c.green);
        EXPECT_EQ(pens.CadPenBlue, c.blue);
    }
}

TEST(ReadCadPenColours, FileUnderTheRoot)
{
    QTemporaryDir dir;
    PenSettings pens;
    EXPECT_EQ(ReadCadPenColours(dir.path(), pens), "");  // no file: nothing changes
    EXPECT_EQ(pens.CadPenRed[1], 0);
    Write(dir.filePath("color.sys"), "Plan_Pen_0 300 0 0 1 0 255 0 1");
    EXPECT_EQ(ReadCadPenColours(dir.path(), pens), "");
    // The drawing takes the low byte of each part: 300 gives 44.
    EXPECT_EQ(CadPenColour(pens, 1, -1), 44);
    // Pen 2 is 0 255 0. Red takes the lowest byte and green the next, so 255 * 256 gives 0xff00.
    EXPECT_EQ(CadPenColour(pens, 2, -1), 0xff00);
}

}  // namespace
