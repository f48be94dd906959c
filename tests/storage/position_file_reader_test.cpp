/*
 * Tests how the text of a position file becomes a DesignState. Most tests build a small file with
 * File(), pass it to Read() and look at single fields by name; the later ones go through
 * LoadPositionFile with real bytes on disk. Two rules run through them: a file is either taken as
 * a whole or refused with state and controls unchanged, and a refusal names the file, mostly with
 * section and key. From version 32000 on, lengths are stored times 10000, so the expected values
 * are the file's numbers divided by that.
 */
#include "base/ini_file.h"
#include "base/message_texts.h"
#include "base/recording_prompts.h"
#include "design/design_run.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "model/field_values.h"
#include "settings/concrete_kind.h"
#include "storage/position_file.h"
#include "storage/position_file_reader.h"
#include "support/shipped_data.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>

namespace {

// Turns texts into std::string so that a failed comparison prints them readably.
std::string Text(const QString& s)
{
    return s.toStdString();
}

// Sets a field by its name and text. It returns void because ASSERT_TRUE needs that; a refused
// value ends this helper but not the calling test.
void Set(DesignState& s, const char* name, const char* value)
{
    const Expected<void> r = SetFieldText(s, QString::fromLatin1(name), QString::fromUtf8(value));
    ASSERT_TRUE(r.has_value()) << name << ": " << Text(r.error().ToString());
}

// The field as text, after any scaling: X_WYZ=455000 in a file shows up here as "45.5".
std::string Field(const DesignState& s, const char* name)
{
    return Text(FieldText(s, QString::fromLatin1(name)));
}

// The position sections the writer makes of a state.
IniFile Written(DesignState& s)
{
    IniFile ini;
    // An EXPECT, not an ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value. On failure the caller still gets the sections written so far.
    const Expected<void> r = WritePositionSections(s, ShippedContext(), ini);
    EXPECT_TRUE(r.has_value()) << Text(r.error().ToString());
    return ini;
}

// Reads from memory, without a file on disk. The name W1.p01 is passed along so that the tests can
// find it again in the error of a refused text.
Expected<PositionFileLoad> Read(DesignState& s, const QString& text, PositionFileControls& controls)
{
    // The shipped context switches the composed messages to German when it
    // is first made; the messages compared here stay in the test's language,
    // whichever test runs first.
    const int language = MessageLanguage();
    const DesignContext& context = ShippedContext();
    SetMessageLanguage(language);
    return ReadPositionText(s, context, controls, text, QStringLiteral("W1.p01"));
}

// For tests that do not look at what the reader reports to the controls.
Expected<PositionFileLoad> Read(DesignState& s, const QString& text)
{
    PositionFileControls none;
    return Read(s, text, none);
}

// A file of the current version (0: without the version key): every
// position section in its order, with these lines in theirs.
QString File(std::initializer_list<std::pair<const char*, const char*>> lines, int version = 33106)
{
    QString text;
    for (const QString& section : PositionSectionNames()) {
        text += QStringLiteral("[%1]\r\n").arg(section);
        if (section == QLatin1String("PS_Tragschichtwerte") && version > 0)
            text += QStringLiteral("Prog_Ver_Num=%1\r\n").arg(version);
        // Entries are matched by section name, so the order of the list does not matter between
        // sections, and several entries for one section are joined in list order. A name that is
        // no position section adds nothing, without any warning, so a misspelt one leaves a file
        // of empty sections.
        for (const auto& [name, keys] : lines) {
            if (section == QLatin1String(name))
                text += QString::fromLatin1(keys);
        }
    }
    return text;
}

// The same with the keys of one section.
QString File(const char* section, const char* lines, int version = 33106)
{
    return File({{section, lines}}, version);
}

// One position for the round trip. setUp changes the started state before the calculation;
// afterRun, if given, changes the calculated state before it is written, for values that the run
// itself should not see.
struct RoundTripCase {
    const char* what;
    std::function<void(DesignState&)> setUp;
    std::function<void(DesignState&)> afterRun = {};
};

// Writes a calculated position, reads the text into a fresh state and writes that state again.
// Comparing the two written forms covers each key the writer produces without listing the fields
// here, so a new key is tested as soon as it is written.
TEST(PositionFileReader, WrittenPositionsReadBackKeyForKey)
{
    const RoundTripCase cases[] = {
        {"BQ-WY with pairs of flat anchors",
         [](DesignState& s) {
             s.Input.AnchorSystem = AnchorSystemCode::BqWy;
             s.Input.AnchorArrangement = ArrangementCode::WyWy;
             // The groups count from 1, as in the keys: WYGroup1 is element 1, and element 0 stays
             // 0. The openings below count from 1 too.
             s.Results.AnchorGroupSize = {0, 2, 2, 1, 1};
             s.Input.RectOpeningCount = 1;
             s.Input.RectOpenings[1].X = 100;
             s.Input.RectOpenings[1].Y = 100;
             s.Input.RectOpenings[1].Length = 100;
             s.Input.RectOpenings[1].Height = 120;
         },
         // The pairs as the user sets them on the stored design.
         [](DesignState& s) {
             s.Results.AnchorGroupSize = {0, 2, 2, 1, 2};
             s.Input.AddedAnchorActive = 1;
             s.Input.AddedAnchorXY = {420, 150};
         }},
        {"KRT with a double point",
         [](DesignState& s) {
             s.Input.AnchorSystem = AnchorSystemCode::Krt;
             s.Results.AnchorGroupSize = {0, 1, 2, 1, 1};
             s.Input.RoundOpeningCount = 1;
             s.Input.RoundOpenings[1].X = 300;
             s.Input.RoundOpenings[1].Y = 150;
             s.Input.RoundOpenings[1].Diameter = 20;
             s.Input.RoundOpenings[1].EndAngle = 360;
         }},
        {"DLX in lightweight concrete",
         [](DesignState& s) {
             s.Input.AnchorSystem = AnchorSystemCode::Dlx;
             s.Input.LightweightConcrete = ConcreteKind::Lightweight;
             s.Input.ConcreteDensity = 1800;
             s.Input.ConcreteUnitWeight = 18.5f;
             ApplyConcreteKind(s.Input);
         }},
    };
    for (const RoundTripCase& c : cases) {
        auto original = StartedState();
        c.setUp(*original);
        RecordingPrompts prompts;
        CalculatePosition(*original, ShippedContext(), prompts);
        // Makes sure the calculation got as far as pass 2, so that the round trip is not run on a
        // position that stopped earlier.
        ASSERT_EQ(original->Results.DesignPass, 2) << c.what;
        if (c.afterRun)
            c.afterRun(*original);
        const IniFile first = Written(*original);

        auto copy = StartedState();
        const Expected<PositionFileLoad> load = Read(*copy, first.ToText());
        ASSERT_TRUE(load.has_value()) << c.what << ": " << Text(load.error().ToString());
        EXPECT_EQ(load->StoredVersion, 33106);
        const IniFile second = Written(*copy);

        int compared = 0;
        for (const QString& section : PositionSectionNames()) {
            // Compares the key lists with their order first. It is fatal because the loop below
            // looks up the first file's keys in the second, where a missing one would just read as
            // an empty string.
            ASSERT_EQ(second.Keys(section), first.Keys(section)) << c.what << " " << Text(section);
            for (const QString& key : first.Keys(section)) {
                EXPECT_EQ(Text(second.ReadString(section, key, QString())),
                          Text(first.ReadString(section, key, QString())))
                    << c.what << " [" << Text(section) << "] " << Text(key);
                ++compared;
            }
        }
        // If both files were empty, each comparison above would hold without testing anything; the
        // lower bound rules that out.
        EXPECT_GT(compared, 500) << c.what;
        // A few fields exactly.
        EXPECT_EQ(copy->Input.AnchorSystem, original->Input.AnchorSystem) << c.what;
        // These compare the states directly. The comparison of keys cannot notice a field that the
        // writer leaves out or changes in the same way both times.
        EXPECT_EQ(copy->Input.HeightLeft, original->Input.HeightLeft) << c.what;
        EXPECT_EQ(copy->Results.AnchorGroupSize, original->Results.AnchorGroupSize) << c.what;
        EXPECT_EQ(copy->Input.LightweightConcrete, original->Input.LightweightConcrete) << c.what;
        EXPECT_EQ(copy->Input.PinGridSize, original->Input.PinGridSize) << c.what;
        EXPECT_EQ(copy->Results.Pins.State, original->Results.Pins.State) << c.what;
    }
}

// Version 32000 is the first with scaled lengths. Holi=3000000 gives 3000000 / 10000 = 300 for
// 32000 and 33106, while 31999 stores the 300 as it is. The last case, 313 / 10000 = 0.0313, shows
// that the version alone decides: a small number in a new file is divided too, and not taken for
// an old unscaled one.
TEST(PositionFileReader, VersionDecidesTheDivisor)
{
    struct Case {
        int version;  // 0: no version key
        const char* holi;
        float heightLeft;
    };
    const Case cases[] = {
        {33106, "3000000", 300},
        {32000, "3000000", 300},
        {31999, "300", 300},
        {33106, "313", 0.0313f},
    };
    for (const Case& c : cases) {
        DesignState s;
        const QString holi = QStringLiteral("Holi=%1\r\n").arg(QLatin1String(c.holi));
        // The temporary byte array behind constData() lives until the end of this full expression,
        // and File() has copied the characters by then.
        ASSERT_TRUE(Read(s, File("PS_Tragschichtwerte", holi.toLatin1().constData(), c.version)).has_value());
        EXPECT_FLOAT_EQ(s.Input.HeightLeft, c.heightLeft) << c.version;
    }
    // A file of an old version needs only its version key and its keys.
    DesignState old;
    // Here the other sections may be missing. A file of version 33106 that lacks a section is
    // refused as damaged, as a later test shows.
    ASSERT_TRUE(Read(old, QStringLiteral("[PS_Tragschichtwerte]\r\nProg_Ver_Num=31999\r\nHoli=250\r\n")).has_value());
    EXPECT_FLOAT_EQ(old.Input.HeightLeft, 250);
}

TEST(PositionFileReader, MissingOrBadKeysKeepTheirValuesUndivided)
{
    // Each of these values is set beforehand so that it can be told from a default after the load.
    // The file then brings just Vors=90000, which becomes 9.
    DesignState s;
    Set(s, "HeightLeft", "123.5");
    Set(s, "PanelLength", "600");
    Set(s, "TsThickness", "14");
    Set(s, "ProjectHeader[0]", "P-1");
    Set(s, "RectOpeningCount", "1");
    Set(s, "RectOpenings[1].X", "40");
    Set(s, "DesignClasses[0]", "4");
    ASSERT_TRUE(Read(s, File("PS_Tragschichtwerte", "Vors=90000\r\n")).has_value());
    // Dividing the kept value as if it had come from the file would turn 123.5 into 0.01235.
    EXPECT_FLOAT_EQ(s.Input.HeightLeft, 123.5f);   // missing: not divided
    EXPECT_FLOAT_EQ(s.Input.PanelLength, 600);     // missing
    EXPECT_FLOAT_EQ(s.Input.TsThickness, 14);      // missing
    EXPECT_EQ(Field(s, "DesignClasses[0]"), "4");  // missing
    EXPECT_FLOAT_EQ(s.Input.VsThickness, 9);
    EXPECT_EQ(Field(s, "ProjectHeader[0]"), "P-1");
    // The count of the state reads its opening's keys; the missing ones stay.
    EXPECT_EQ(s.Input.RectOpeningCount, 1);
    EXPECT_FLOAT_EQ(s.Input.RectOpenings[1].X, 40);
}

TEST(PositionFileReader, TheLanguageStaysTheUsersAndIsStillWritten)
{
    // A position saved in an English session, opened in a German one: the
    // texts of the session stay German, so the flag must too.
    for (const int session : {1, 2}) {
        DesignState s;
        s.View.LanguageFlag = session;
        // Swaps the two languages: 3 - 1 = 2 and 3 - 2 = 1.
        const int other = 3 - session;
        ASSERT_TRUE(Read(s, File("PS_Nadeln", qPrintable(QStringLiteral("Sprache=%1\r\nNadTyp=2\r\n").arg(other))))
                        .has_value());
        EXPECT_EQ(s.View.LanguageFlag, session);
        EXPECT_EQ(Field(s, "PinDiameterClass"), "2");  // the keys round it are read
        // The writer puts out the session's flag, so saving the position again replaces the
        // language that stood in the file.
        EXPECT_EQ(Text(Written(s).ReadString(QStringLiteral("PS_Nadeln"), QStringLiteral("Sprache"), QString())),
                  std::to_string(session));
    }
}

// Whole-number fields are divided first and then lose their fraction: 15000 gives 1.5 and becomes
// 1, -5000 gives -0.5 and becomes 0 (rounding down would give -1), and 9999 gives 0.9999 and
// becomes 0.
TEST(PositionFileReader, ScaledWholeNumbersAreCutTowardZero)
{
    struct Case {
        const char* section;
        const char* line;
        const char* field;
        const char* value;
    };
    // Not each whole number is scaled: the grid counts, WYGroup1 and DLXlg stand in the file as
    // they are, so WYGroup1=2 stays 2. Gewi goes to a field with decimals and keeps them, 125000
    // giving 12.5.
    const Case cases[] = {
        {"PS_Nadeln", "Nany=1\r\nNanx=3\r\nNA11=-20000\r\nNA12=15000\r\nNA13=-5000\r\n", "PinGrid.State[1][1]", "-2"},
        {"PS_Nadeln", "Nany=1\r\nNanx=3\r\nNA11=-20000\r\nNA12=15000\r\nNA13=-5000\r\n", "PinGrid.State[1][2]", "1"},
        {"PS_Nadeln", "Nany=1\r\nNanx=3\r\nNA11=-20000\r\nNA12=15000\r\nNA13=-5000\r\n", "PinGrid.State[1][3]", "0"},
        {"PS_Anker", "KRTEinbTiefe=10000\r\n", "KrtEmbedmentMode", "1"},
        {"PS_Anker", "KRTEinbTiefe=9999\r\n", "KrtEmbedmentMode", "0"},
        {"PS_Anker", "WYGroup1=2\r\n", "AnchorGroupSize[1]", "2"},
        {"PS_Anker", "DLXlg=34\r\n", "DlxLength", "34"},
        {"PS_Ergebnisse", "DLXpasst2=10000\r\n", "DlxFits[2]", "1"},
        {"PS_Ergebnisse", "WYBerFall3=20000\r\n", "FlatAnchorResults.WYBerFall[3]", "2"},
        {"PS_Vorsatsschichtwerte", "Gewi=125000\r\n", "FacingLayerWeight[0]", "12.5"},
    };
    for (const Case& c : cases) {
        DesignState s;
        ASSERT_TRUE(Read(s, File(c.section, c.line)).has_value()) << c.line;
        EXPECT_EQ(Field(s, c.field), c.value) << c.line;
    }
    // Below version 32000 the states are stored as they are.
    DesignState s;
    // If the divisor were applied here as well, -2 would be cut to 0.
    ASSERT_TRUE(Read(s, File("PS_Nadeln", "Nany=1\r\nNanx=1\r\nNA11=-2\r\n", 31999)).has_value());
    EXPECT_EQ(s.Results.Pins.State[1][1], -2);
}

TEST(PositionFileReader, ChosenElementsFollowTheIndicesReadBefore)
{
    DesignState s;
    // Cleared first, so that the 0 expected at [0][0] shows that the value went to the chosen
    // element and to no default place.
    s.Results.PinCapacityIndex = {};
    const QString text = File("PS_Ergebnisse", "StyrStr=2\r\nNadEmaxZ=50000\r\nNadEmaxZV=70000\r\nIndNadZ=30000\r\n");
    // The file has no NadTyp, so the pin class of the state takes part in choosing the element.
    Set(s, "PinDiameterClass", "1");
    ASSERT_TRUE(Read(s, text).has_value());
    EXPECT_EQ(Field(s, "PinCapacityIndex[1][0]"), "3");
    EXPECT_EQ(Field(s, "PinCapacityIndex[0][0]"), "0");
    EXPECT_EQ(Field(s, "PinMaxSpacing[0][0]"), "5");
    EXPECT_EQ(Field(s, "PinMaxSpacing[0][2]"), "7");

    // The distance class lands at the type read just before it; an
    // unknown type sets no element.
    DesignState k;
    // KRTFaljH says nothing about its own place: with KRTtyp=3 it must land in column 3. If the
    // type were applied after it, the value would go to the column of the state's former type.
    ASSERT_TRUE(Read(k, File("PS_Anker", "KRTtyp=3\r\nKRTFaljH=2\r\n")).has_value());
    EXPECT_EQ(Field(k, "KrtDistanceClass[1][3]"), "2");
    EXPECT_EQ(Field(k, "KrtDistanceClass[1][2]"), "0");
    DesignState bad;
    // A type without a column of its own is not an error. The load succeeds and the type is kept
    // as 9, while the values that depend on it have no place to go.
    ASSERT_TRUE(Read(bad, File("PS_Anker", "KRTtyp=9\r\nKRTFaljH=2\r\nNRdcKRT1=10000\r\n")).has_value());
    EXPECT_EQ(bad.Results.KrtType, 9);

    // Pin class and strip width outside their tables: nothing is chosen.
    DesignState out;
    // Copies taken before the load, to show that neither table changes at any place, not just at
    // the one looked up.
    const auto spacing = out.Results.PinMaxSpacing;
    const auto indices = out.Results.PinCapacityIndex;
    ASSERT_TRUE(Read(out, File({{"PS_Nadeln", "NadTyp=7\r\n"},
                                {"PS_Ergebnisse", "StyrStr=50\r\nNadEmaxDV=70000\r\nNadEmaxZV=70000\r\n"
                                                  "IndNadZ=30000\r\nIndNadD=30000\r\n"}}))
                    .has_value());
    EXPECT_EQ(out.Results.PinMaxSpacing, spacing);
    EXPECT_EQ(out.Results.PinCapacityIndex, indices);
    // The width itself is stored although it chooses no element.
    EXPECT_EQ(Field(out, "InsulationStripWidth"), "50");
}

TEST(PositionFileReader, CountsUpToTheirCapacityAreRead)
{
    DesignState s;
    QString lines = QStringLiteral("Ausa=10\r\nAusaP=1\r\nAPE1=20\r\n");
    for (int i = 1; i <= 10; ++i)
        lines += QStringLiteral("AX%1=%2\r\n").arg(i).arg(i * 10000);
    // The key joins the number of the opening and that of the vertex without a separator: APVX120
    // is opening 1, vertex 20. Its value is 20 * 10000, so the last vertex must read back as 20.
    for (int j = 1; j <= 20; ++j)
        lines += QStringLiteral("APVX1%1=%2\r\n").arg(j).arg(j * 10000);
    ASSERT_TRUE(Read(s, File("PS_Aussparungen", lines.toLatin1().constData())).has_value());
    EXPECT_EQ(s.Input.RectOpeningCount, 10);
    EXPECT_FLOAT_EQ(s.Input.RectOpenings[10].X, 10);
    EXPECT_EQ(Field(s, "PolyOpeningVertexCount[1]"), "20");
    EXPECT_EQ(Field(s, "PolyOpeningVertices[1][20].X"), "20");

    struct Case {
        const char* line;
        const char* field;
        const char* value;
    };
    // The highest counts the lists hold, and 0 as the lowest. Nanx is the number of columns,
    // element 1 of the grid size; Nany is the number of rows, element 0. The next test takes the
    // first counts beyond some of these limits, such as NZA=53.
    const Case pins[] = {
        {"Nanx=32\r\n", "PinGridSize[1]", "32"}, {"Nany=32\r\n", "PinGridSize[0]", "32"},
        {"NZA=52\r\n", "SinglePinCount", "52"},  {"LC_NZA=20\r\n", "ExtraPinCount", "20"},
        {"Nanx=0\r\n", "PinGridSize[1]", "0"},
    };
    for (const Case& c : pins) {
        DesignState p;
        ASSERT_TRUE(Read(p, File("PS_Nadeln", c.line)).has_value()) << c.line;
        EXPECT_EQ(Field(p, c.field), c.value) << c.line;
    }
}

// A count its list cannot hold, or a value that is no number, would drop
// openings or put them at 0 without a word: the file is refused with the
// section and key named.
TEST(PositionFileReader, CountsOutsideTheirListAndNoNumbersAreRefused)
{
    struct Case {
        const char* section;
        const char* lines;
        const char* key;
        const char* message;
    };
    // 2147483648 is one more than a 32-bit int holds, so it is reported as no whole number and not
    // as a count outside its list. "6000000,5" is refused because files with scaled lengths must
    // not use a decimal comma; the old file at the end of this test may.
    const Case refused[] = {
        {"PS_Aussparungen", "Ausa=-5\r\n", "Ausa", "the count -5 lies below 0"},
        {"PS_Aussparungen", "Ausa=11\r\n", "Ausa", "outside 0 to 10"},
        {"PS_Aussparungen", "Ausa=2147483648\r\n", "Ausa", "not a whole number"},
        {"PS_Aussparungen", "Ausa=1\r\nAX1=nan\r\n", "AX1", "not a number"},
        {"PS_Aussparungen", "Ausa=1\r\nAX1=inf\r\n", "AX1", "not a number"},
        // No writer leaves a number empty; it would keep the opening (or the
        // layer) of the position open before.
        {"PS_Aussparungen", "Ausa=1\r\nAX1=\r\n", "AX1", "the value is empty"},
        {"PS_Aussparungen", "Ausa=\r\n", "Ausa", "the value is empty"},
        {"PS_Tragschichtwerte", "Bges= \r\n", "Bges", "the value is empty"},
        {"PS_Tragschichtwerte", "DInd=\r\n", "DInd", "the value is empty"},
        {"PS_Vorsatsschichtwerte", "FuM=\r\n", "FuM", "the value is empty"},
        {"PS_Aussparungen", "AusaP=1\r\nAPE1=21\r\n", "APE1", "outside 0 to 20"},
        {"PS_Tragschichtwerte", "Lges=6000000,5\r\n", "Lges", "not a number"},
        {"PS_Tragschichtwerte", "Lges=abc\r\n", "Lges", "not a number"},
        {"PS_Tragschichtwerte", "DInd=2.5\r\n", "DInd", "not a whole number"},
        {"PS_Nadeln", "Nanx=-3\r\n", "Nanx", "the count -3 lies below 0"},
        {"PS_Nadeln", "NZA=53\r\n", "NZA", "outside 0 to 52"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.lines);
        DesignState s;
        const Expected<PositionFileLoad> r = Read(s, File(c.section, c.lines));
        ASSERT_FALSE(r.has_value());
        EXPECT_EQ(Text(r.error().File), "W1.p01");
        const QString message = r.error().Message;
        // The message has to begin the complaint with section and key, such as "[PS_Nadeln] NZA:",
        // so that the user can find the line.
        EXPECT_NE(message.indexOf(QStringLiteral("[%1] %2:").arg(QLatin1String(c.section), QLatin1String(c.key))), -1)
            << Text(message);
        // Checking the reason too makes sure the line was refused by the rule meant here and not
        // by some other one.
        EXPECT_NE(message.indexOf(QLatin1String(c.message)), -1) << Text(message);
    }
    // A file of the old format (before lengths were scaled) may have the
    // decimal comma of the program that wrote it.
    DesignState s;
    ASSERT_TRUE(Read(s, File("PS_Tragschichtwerte", "Lges=600,5\r\n", 31000)).has_value());
    // Taken without division, as version 31000 lies below 32000.
    EXPECT_FLOAT_EQ(s.Input.PanelLength, 600.5f);
}

// An opening in neither layer would be dropped by the geometry pass after
// the load without a word: the file is refused, naming the opening's key.
// One that reaches into the panel is read.
TEST(PositionFileReader, AnOpeningOutsideThePanelIsRefused)
{
    // A panel of 600 x 300 cm (lengths x 10000).
    const char* panel = "Lges=6000000\r\nHoli=3000000\r\nHoeh=3000000\r\n";
    struct Case {
        const char* lines;
        const char* key;  // null: read
    };
    // With the panel 600 long, a rectangle at X = 700 lies beyond its end, and so do the circle at
    // 900 with diameter 50 and the triangle from 700 to 800. The second rectangle of case two runs
    // from Y = -300 to -200, below the panel; the message still names its X key, AX2. The last one
    // runs from 550 to 650, crosses the edge and is therefore read.
    const Case cases[] = {
        {"Ausa=1\r\nAX1=7000000\r\nAY1=1000000\r\nAL1=1000000\r\nAH1=1000000\r\n", "AX1"},
        {"Ausa=2\r\nAX1=1000000\r\nAY1=1000000\r\nAL1=1000000\r\nAH1=1000000\r\n"
         "AX2=1000000\r\nAY2=-3000000\r\nAL2=1000000\r\nAH2=1000000\r\n",
         "AX2"},
        {"AusaR=1\r\nARX1=9000000\r\nARY1=1500000\r\nARD1=500000\r\nARA1=0\r\nARE1=3600000\r\n", "ARX1"},
        {"AusaP=1\r\nAPE1=3\r\nAPVX11=7000000\r\nAPVY11=0\r\nAPVX12=8000000\r\nAPVY12=0\r\n"
         "APVX13=8000000\r\nAPVY13=1000000\r\n",
         "APX1"},
        {"Ausa=1\r\nAX1=5500000\r\nAY1=1000000\r\nAL1=1000000\r\nAH1=1000000\r\n", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        DesignState s;
        const QString text = File({{"PS_Tragschichtwerte", panel}, {"PS_Aussparungen", c.lines}});
        const Expected<PositionFileLoad> r = Read(s, text);
        if (!c.key) {
            ASSERT_TRUE(r.has_value()) << Text(r.error().ToString());
            EXPECT_EQ(s.Input.RectOpeningCount, 1);
            continue;
        }
        ASSERT_FALSE(r.has_value());
        EXPECT_EQ(Text(r.error().File), "W1.p01");
        EXPECT_EQ(Text(r.error().Message), "[PS_Aussparungen] " + std::string(c.key) +
                                               ": the opening lies outside the panel (in no layer it cuts)");
        // The panel lines are valid by themselves, yet the length of 600 must not reach the state
        // when an opening further on is refused.
        EXPECT_FLOAT_EQ(s.Input.PanelLength, DesignState().Input.PanelLength);  // nothing taken over
    }
}

// A pin's key joins row and column without a separator, so NX129 could be row 12, column 9 or row
// 1, column 29. In a 12 x 12 grid, simply joining the numbers would even give row 1, column 11 and
// row 11, column 1 the same NX111. The test writes and reads whole grids on both sides of that
// problem.
TEST(PositionFileReader, BothGridKeyFormsReadBack)
{
    struct Case {
        int rows, columns;
        const char* key;  // the key of cell [rows][columns] in the file
    };
    for (const Case& c : {Case{3, 12, "NX312"}, Case{12, 12, "NX1212"}, Case{12, 9, "NX129"}, Case{10, 32, "NX1032"}}) {
        DesignState s;
        s.Input.PinGridSize = {c.rows, c.columns};
        // Each cell gets its own value, row * 100 + column: row 1, column 11 holds 111 and row 11,
        // column 1 holds 1101. Cells that are swapped or overwritten therefore show up in the
        // comparison.
        for (int h = 1; h <= c.rows; ++h) {
            for (int l = 1; l <= c.columns; ++l)
                s.Results.Pins.X[size_t(h)][size_t(l)] = float(h * 100 + l);
        }
        const IniFile ini = Written(s);
        EXPECT_TRUE(ini.ValueExists(QStringLiteral("PS_Nadeln"), QLatin1String(c.key))) << c.key;
        DesignState back;
        ASSERT_TRUE(Read(back, ini.ToText()).has_value());
        EXPECT_EQ(back.Input.PinGridSize, s.Input.PinGridSize) << c.key;
        EXPECT_EQ(back.Results.Pins.X, s.Results.Pins.X) << c.key;
    }
}

TEST(PositionFileReader, AddedAnchorGroupOnlyWhenActive)
{
    for (int active : {0, 1}) {
        DesignState s;
        const std::string before = Field(s, "AddedAnchorXY[0]");
        const QString lines = QStringLiteral("WYZj=%1\r\nX_WYZ=455000\r\nWYZArtN=Z-9\r\n").arg(active);
        ASSERT_TRUE(Read(s, File("PS_Anker", lines.toLatin1().constData())).has_value());
        EXPECT_EQ(s.Input.AddedAnchorActive, active);
        EXPECT_EQ(Field(s, "AddedAnchorXY[0]"), active ? "45.5" : before) << active;
        EXPECT_EQ(Field(s, "ArticleNumbers[6]"), active ? "Z-9" : "") << active;
    }
}

TEST(PositionFileReader, ControlsAndTheConcreteKind)
{
    DesignState s;
    // Set to a type that the load has to change: after lightweight concrete is read, ConnectorPin
    // is expected.
    s.Input.PinType = PinTypeCode::ClipOnPin;
    RecordingPositionFileControls controls;
    const QString text =
        File({{"PS_Vorsatsschichtwerte", "FuM=1\r\nFuO=2\r\n"},
              {"PS_Anker", "ASYS=1\r\nKRTtyp=3\r\n"},
              {"PS_Einstellungen", "ZusLast=25000\r\nLCBetJ=1\r\nBetonWichte=180000\r\nWindBeiw=6500\r\n"}});
    ASSERT_TRUE(Read(s, text, controls).has_value());
    using Edge = std::pair<int, bool>;
    // Just the two joint keys in the file are reported, by box number. FuO=2 means an unchecked
    // box, and the field is stored as 0, not as the 2 of the file.
    EXPECT_EQ(controls.EdgeCheckBoxes, (std::vector<Edge>{{0, true}, {2, false}}));
    EXPECT_EQ(Field(s, "JointCheckBoxes[2]"), "0");
    // Lightweight concrete moves KRT to BQ-WY after the buttons showed KRT.
    EXPECT_EQ(controls.AnchorSystemButtons, (std::vector<int>{1, 2}));
    EXPECT_EQ(s.Input.AnchorSystem, AnchorSystemCode::BqWy);
    EXPECT_EQ(controls.KrtTypeButtons, std::vector<int>{3});
    EXPECT_EQ(controls.ConcreteKinds, std::vector<bool>{true});
    EXPECT_EQ(s.Input.PinType, PinTypeCode::ConnectorPin);
    EXPECT_FLOAT_EQ(s.Input.ConcreteUnitWeight, 18);
    // The controls receive scaled values: 25000 becomes 2.5 here, and 6500 becomes a velocity
    // pressure of 0.65 below.
    EXPECT_EQ(controls.ExtraLoadForces, std::vector<float>{2.5f});
    EXPECT_EQ(controls.ExtraLoadPoints.size(), 1u);
    EXPECT_EQ(controls.VelocityPressures, std::vector<float>{0.65f});

    // Normal concrete: the unit weight read is replaced by 25.
    DesignState n;
    ASSERT_TRUE(Read(n, File("PS_Einstellungen", "LCBetJ=0\r\nBetonWichte=240000\r\n")).has_value());
    EXPECT_FLOAT_EQ(n.Input.ConcreteUnitWeight, 25);
}

// Holi and FuM are valid; ASYS=7 alone makes the file fail. The height must still be 250 and no
// check box may have been reported, so the reader has to hold back changes to the state and calls
// to the controls until each key has passed.
TEST(PositionFileReader, AValueTheFieldRefusesChangesNothing)
{
    DesignState s;
    Set(s, "HeightLeft", "250");
    RecordingPositionFileControls controls;
    const QString text = File({{"PS_Tragschichtwerte", "Holi=3000000\r\n"},
                               {"PS_Vorsatsschichtwerte", "FuM=1\r\n"},
                               {"PS_Anker", "ASYS=7\r\n"}});
    const Expected<PositionFileLoad> r = Read(s, text, controls);
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(Text(r.error().File), "W1.p01");
    EXPECT_NE(r.error().Message.indexOf(QStringLiteral("ASYS")), -1) << Text(r.error().Message);
    EXPECT_FLOAT_EQ(s.Input.HeightLeft, 250);
    EXPECT_TRUE(controls.EdgeCheckBoxes.empty());

    DesignState big;
    // 1e300 is a valid double, but even after the division it is far beyond what a float holds
    // (about 3.4e38).
    EXPECT_FALSE(Read(big, File("PS_Tragschichtwerte", "Holi=1e300\r\n")).has_value());
}

// Saves a position to disk and loads it into a second state. A missing file and a refused one are
// told apart: the missing one counts as success with Read false.
TEST(PositionFileReader, LoadsTheFileOfThePositionOrNothing)
{
    QTemporaryDir dir;
    auto original = StartedState();
    original->View.ProjectDirectory = dir.path();
    original->View.PositionFilePath = QDir(dir.path()).filePath(QStringLiteral("W1.p01"));
    original->View.SaveToPositionFile = 1;
    original->Input.HeightLeft = 275.5f;
    ASSERT_TRUE(SavePositionFile(*original, ShippedContext()).has_value());

    auto s = StartedState();
    s->View.ProjectDirectory = dir.path();
    s->View.SaveToPositionFile = 1;
    RecordingPositionFileControls controls;
    // W2.p01 was not saved, so this load finds no file and must leave the state as it is.
    s->View.PositionFilePath = QDir(dir.path()).filePath(QStringLiteral("W2.p01"));
    const float before = s->Input.HeightLeft;
    Expected<PositionFileLoad> none = LoadPositionFile(*s, ShippedContext(), controls);
    ASSERT_TRUE(none.has_value());
    EXPECT_FALSE(none->Read);
    EXPECT_FLOAT_EQ(s->Input.HeightLeft, before);

    s->View.PositionFilePath = original->View.PositionFilePath;
    Expected<PositionFileLoad> load = LoadPositionFile(*s, ShippedContext(), controls);
    ASSERT_TRUE(load.has_value()) << Text(load.error().ToString());
    EXPECT_TRUE(load->Read);
    // The path comes back in its cleaned form, so the expected one is cleaned as well.
    EXPECT_EQ(load->Path, QDir::cleanPath(original->View.PositionFilePath));
    EXPECT_FLOAT_EQ(s->Input.HeightLeft, 275.5f);
    // The writer stores the keys of all five joint boxes, so a file it has written reports five,
    // unlike the short texts of the tests above.
    EXPECT_EQ(controls.EdgeCheckBoxes.size(), 5u);
}

// Damaged copies of a real file: every one is read or refused, none
// crashes or writes outside the state (the sanitizer build watches).
TEST(PositionFileReader, DamagedFilesAreReadOrRefused)
{
    auto original = StartedState();
    original->Input.AnchorSystem = AnchorSystemCode::BqWy;
    original->Input.AddedAnchorActive = 1;
    RecordingPrompts prompts;
    CalculatePosition(*original, ShippedContext(), prompts);
    const QString valid = Written(*original).ToText();
    const QStringList lines = valid.split(QStringLiteral("\r\n"));
    // Values at or beyond the limits: 33 is one more than the grid holds, 2147483648 one more than
    // an int holds, and 1e39 is too large for a float.
    const QString numbers[] = {"0", "-1", "12", "99", "2147483648", "1e39", "-1e300", "nan", "x", "", "33", "1000000"};

    constexpr int kRounds = 2000;
    // The fixed seed gives the same damage in each run, so a failing round can be repeated.
    std::mt19937 random(20261216);
    const auto started = StartedState();
    // Gives 0 to n - 1; n must not be 0. The plain remainder keeps the sequence the same with each
    // standard library, which the standard's distributions do not promise.
    const auto pick = [&](int n) { return int(random() % unsigned(n)); };
    int refused = 0;
    for (int round = 0; round < kRounds; ++round) {
        QStringList mutated = lines;
        for (int step = 0, steps = 1 + pick(8); step < steps; ++step) {
            const int at = pick(int(mutated.size()));
            // The reference is not used after removeAt or move below, which shift the strings it
            // could point to. The subscript also detaches this copy from the shared list, so the
            // undamaged lines stay as they are.
            QString& line = mutated[at];
            const qsizetype eq = line.indexOf('=');
            switch (pick(5)) {
            case 0:  // a new value
                if (eq >= 0)
                    line = line.left(eq + 1) + numbers[pick(std::size(numbers))];
                break;
            case 1:  // a line lost
                mutated.removeAt(at);
                break;
            case 2:  // a byte changed
                // Any of the 128 ASCII codes, so the change can also produce a line end, a bracket
                // or an equals sign and alter the structure of the file.
                if (!line.isEmpty())
                    line[pick(int(line.size()))] = QChar(char16_t(pick(128)));
                break;
            case 3:  // a line moved
                mutated.move(at, pick(int(mutated.size())));
                break;
            default:  // a count raised
                // Only the keys that hold counts, with values from 0 - 20 = -20 to 199 - 20 = 179,
                // below and above what the lists can take.
                if (eq >= 0 && (line.startsWith(QLatin1String("Ausa")) || line.startsWith(QLatin1String("Nan")) ||
                                line.startsWith(QLatin1String("NZA")) || line.startsWith(QLatin1String("APE"))))
                    line = line.left(eq + 1) + QString::number(pick(200) - 20);
                break;
            }
        }
        // A new copy of the started state for each round, so that no round depends on what an
        // earlier one read.
        auto s = std::make_unique<DesignState>(*started);
        const Expected<PositionFileLoad> r = Read(*s, mutated.join(QStringLiteral("\r\n")));
        refused += r.has_value() ? 0 : 1;
        // What is read can be written again (checked now and then: the
        // writer is the slower half).
        if (r.has_value() && round % 20 == 0) {
            IniFile again;
            (void)WritePositionSections(*s, ShippedContext(), again);
        }
    }
    // Some copies hold values no field takes, most are read.
    EXPECT_GT(refused, 0);
    // Together with the check above, this makes sure that both outcomes occurred; a reader that
    // refused everything would otherwise pass.
    EXPECT_LT(refused, kRounds);
}

// Values typed input refuses are refused in a file too (the registry's
// bounds of the field), naming the file, the section and the key; the
// position stays as it was.
TEST(PositionFileReader, ValuesOutsideTheFieldsBoundsAreRefused)
{
    struct Case {
        const char* section;
        const char* line;
        const char* key;
    };
    const Case refused[] = {
        {"PS_Tragschichtwerte", "Vors=-80000\r\n", "Vors"},  // facing layer -8 cm
        {"PS_Tragschichtwerte", "Vors=600\r\n", "Vors"},     // 0.06 cm: a file cut inside "60000"
        {"PS_Tragschichtwerte", "Lges=0\r\n", "Lges"},       // no length
        {"PS_Tragschichtwerte", "Lges=3.5E38\r\n", "Lges"},  // 3.5E34 cm
        {"PS_Tragschichtwerte", "Holi=-10000\r\n", "Holi"},
        {"PS_Tragschichtwerte", "Damm=2147480000\r\n", "Damm"},  // insulation 214,748 cm
        {"PS_Tragschichtwerte", "Bges=99900\r\n", "Bges"},       // load-bearing layer 9.99 cm
        {"PS_Nadeln", "Natolx=310000\r\n", "Natolx"},            // search range 31 cm
        {"PS_Einstellungen", "WZon=7\r\n", "WZon"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.line);
        DesignState s;
        RecordingPositionFileControls controls;
        // The state before the load, against which the fields are compared after the refusal.
        const DesignState before = s;
        // FuM=1 is valid and would tick a box, so an empty list of reports shows that nothing was
        // passed on before the refusal.
        const Expected<PositionFileLoad> r =
            Read(s, File({{"PS_Vorsatsschichtwerte", "FuM=1\r\n"}, {c.section, c.line}}), controls);
        ASSERT_FALSE(r.has_value());
        EXPECT_EQ(Text(r.error().File), "W1.p01");
        const QString message = r.error().Message;
        EXPECT_NE(message.indexOf(QStringLiteral("[%1] %2:").arg(QLatin1String(c.section), QLatin1String(c.key))), -1)
            << Text(message);
        // Tells this refusal from the one for an unreadable number: the values here can be read,
        // but the field does not take them.
        EXPECT_NE(message.indexOf(QStringLiteral("outside the bounds")), -1) << Text(message);
        EXPECT_FLOAT_EQ(s.Input.VsThickness, before.Input.VsThickness);
        EXPECT_FLOAT_EQ(s.Input.PanelLength, before.Input.PanelLength);
        EXPECT_FLOAT_EQ(s.Input.InsulationThickness, before.Input.InsulationThickness);
        EXPECT_EQ(s.Input.WindZone, before.Input.WindZone);
        EXPECT_TRUE(controls.EdgeCheckBoxes.empty());
    }

    // The bounds themselves are values a position may have.
    DesignState s;
    // The counterparts of refused values above: Bges=100000 is 10 where 99900 was 9.99,
    // Natolx=300000 is 30 where 310000 was 31, and WZon=4 is the last zone where 7 was refused.
    ASSERT_TRUE(Read(s, File({{"PS_Tragschichtwerte", "Vors=70000\r\nLges=15000000\r\nDamm=5000\r\nBges=100000\r\n"},
                              {"PS_Nadeln", "Natolx=300000\r\n"},
                              {"PS_Einstellungen", "WZon=4\r\n"}}))
                    .has_value());
    EXPECT_FLOAT_EQ(s.Input.VsThickness, 7);
    EXPECT_FLOAT_EQ(s.Input.PanelLength, 1500);
    EXPECT_FLOAT_EQ(s.Input.InsulationThickness, 0.5f);
    EXPECT_FLOAT_EQ(s.Input.TsThickness, 10);
    EXPECT_FLOAT_EQ(s.Input.PinSearchRange[0], 30);
    EXPECT_EQ(s.Input.WindZone, 4);
}

// A project folder with files written byte for byte, read as the position
// file of W1.
struct PositionFolder {
    // Declared before the state and so destroyed after it; the folder and its files are removed
    // with this object.
    QTemporaryDir dir;
    std::unique_ptr<DesignState> state = StartedState();
    RecordingPositionFileControls controls;

    PositionFolder()
    {
        state->View.ProjectDirectory = dir.path();
        state->View.PositionFilePath = dir.filePath(QStringLiteral("W1.p01"));
        state->View.SaveToPositionFile = 1;
    }
    // Writes the bytes unchanged, without a text mode or encoding, so that a test decides on each
    // byte of the file. The assertion ends only this method, not the test.
    void Write(const QByteArray& bytes) const
    {
        QFile f(state->View.PositionFilePath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // Takes the way through the disk, unlike Read() above, so that the size limit, the byte-order
    // mark and the decoding are tested too.
    Expected<PositionFileLoad> Load() { return LoadPositionFile(*state, ShippedContext(), controls); }
};

// A file without its version key or its sections is no position file: it
// is refused as damaged, never read as the default panel or with every
// length 10000 times too long.
TEST(PositionFileReader, FilesWithoutVersionKeyOrSectionsAreRefusedAsDamaged)
{
    const QByteArray valid = File("PS_Tragschichtwerte", "Holi=2500000\r\n").toLatin1();
    QByteArray utf16;
    // The text is plain ASCII, so adding a zero byte after each character makes it UTF-16 in
    // little-endian order.
    for (const char c : valid)
        utf16 += QByteArray(1, c) + QByteArray(1, '\0');
    QByteArray binary;
    // A fixed pattern: 37 is odd, so 256 steps in a row go through each byte value once, zero
    // bytes and line ends included.
    for (int i = 0; i < 600; ++i)
        binary += char((i * 37 + 11) % 256);
    QByteArray noVersion = valid;
    // If the text searched for were ever missing, replace() would change nothing and the file
    // would stay valid; the case would then fail on the load that succeeds, and not pass
    // unnoticed. The same goes for the two below.
    noVersion.replace("Prog_Ver_Num=33106\r\n", "");
    QByteArray badVersion = valid;
    badVersion.replace("Prog_Ver_Num=33106", "Prog_Ver_Num=3.3106");
    QByteArray noResults = valid;
    noResults.replace("[PS_Ergebnisse]", "[PS_Ergebniss]");
    const std::pair<const char*, QByteArray> cases[] = {
        {"empty", QByteArray()},
        {"binary", binary},
        {"UTF-16", QByteArray("\xFF\xFE", 2) + utf16},
        {"no sections", "Prog_Ver_Num=33106\r\nHoli=2500000\r\n"},
        {"no version key", noVersion},
        {"a version that is no whole number", badVersion},
        {"a section missing", noResults},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        PositionFolder f;
        f.Write(bytes);
        const float height = f.state->Input.HeightLeft;
        const Expected<PositionFileLoad> r = f.Load();
        ASSERT_FALSE(r.has_value());
        // LoadPositionFile names the whole path in its error, as it was set in the state.
        EXPECT_EQ(r.error().File, f.state->View.PositionFilePath);
        EXPECT_NE(r.error().Message.indexOf(QStringLiteral("damaged")), -1) << Text(r.error().Message);
        EXPECT_FLOAT_EQ(f.state->Input.HeightLeft, height);
        EXPECT_TRUE(f.controls.EdgeCheckBoxes.empty());
    }

    // A byte-order mark before the first line is skipped: the version key
    // is found and the lengths are divided.
    PositionFolder f;
    f.Write("\xEF\xBB\xBF" + valid);
    const Expected<PositionFileLoad> r = f.Load();
    ASSERT_TRUE(r.has_value()) << Text(r.error().ToString());
    EXPECT_EQ(r->StoredVersion, 33106);
    // 2500000 / 10000 = 250. With the version key overlooked, the file would have been refused.
    EXPECT_FLOAT_EQ(f.state->Input.HeightLeft, 250);
}

TEST(PositionFileReader, AFileOverTheSizeLimitIsRefusedUnread)
{
    PositionFolder f;
    QByteArray large = File("PS_Tragschichtwerte", "Holi=2500000\r\n").toLatin1();
    // The filler alone is as long as the limit, so the valid part in front takes the file over it.
    // Semicolons start a comment in an INI file, which leaves the size as the reason for the
    // refusal.
    large += QByteArray(kMaxPositionFileBytes, ';');
    f.Write(large);
    const Expected<PositionFileLoad> r = f.Load();
    ASSERT_FALSE(r.has_value());
    EXPECT_NE(r.error().Message.indexOf(QStringLiteral("larger than")), -1) << Text(r.error().Message);
}

}  // namespace
