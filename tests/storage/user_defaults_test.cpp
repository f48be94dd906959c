/*
 * Checks the user defaults file from both sides: what the writer puts on disk, byte layout
 * included, and what the reader takes back into a design state. The cases usually start from a
 * state with its start values or from Edited(), which moves the file's fields away from them, so a
 * value that was not carried over shows up as a difference. Reading is judged by the fields as
 * text, by the returned result and, where nothing may move, by a snapshot of the whole state. A
 * last test covers the reset of the display fields, which involves no file.
 */
#include "base/ini_file.h"
#include "base/text_codec.h"
#include "model/design_state.h"
#include "model/field_values.h"
#include "storage/settings_file_keys.h"
#include "storage/settings_test_support.h"
#include "storage/user_defaults.h"
#include "support/shipped_data.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace settings_test;

// The expected text of the key-for-key test spells this version out after Prog_Ver, so the two
// must change together.
const QString kVersion = QStringLiteral("3.31.06");

// Every field of the file away from its start value, the unit inch.
std::unique_ptr<DesignState> Edited()
{
    // A refused value fails the test inside Set, yet the ASSERT there leaves only Set: the loop
    // goes on and the state is still returned.
    auto s = StartedState();
    // clang-format off
    const std::pair<const char*, const char*> values[] = {
        {"DisplayPrecision", "5"}, {"DisplayDigits", "2"}, {"LengthUnit", "4"},
        {"QuickInfoOn", "0"}, {"LanguageFlag", "2"},
        {"VsColour", "65280"}, {"TsColour", "1193046"}, {"OpeningColourVs", "66051"},
        {"OpeningColourTs", "658188"}, {"AnchorColour", "16777215"}, {"ReportColour", "0"},
        {"GlHintColour", "8421504"},
        {"ProjectDirectory", "/tmp/Projekte/Müller"}, {"CadDataPath", "/opt/cad/daten"},
        {"ProjectHeader[3]", "Büro Nord"}, {"ProjectHeader[4]", "Weiß"}, {"CadDataPathDirect", "/opt/cad/direkt"},
        {"ListWithEbt", "1"}, {"EbtNameLength", "256"}, {"AnchorSystem", "2"},
        {"CadProgramFound", "1"}, {"CadExportMode", "1"}, {"AutoExportFlags[0]", "1"},
        {"AutoExportFlags[1]", "1"}, {"CadProgramPath", "/opt/telvoro"},
        {"UpdateCheckAtStart", "0"}, {"ReportForm", "1"},
    };
    // clang-format on
    for (const auto& [name, value] : values)
        Set(*s, name, value);
    return s;
}

// Edited() must give each of these a value other than its start value, or the version test could
// not tell taken from kept.
const char* const kGatedFields[] = {"CadDataPath",        "CadDataPathDirect",  "CadProgramFound", "CadExportMode",
                                    "AutoExportFlags[0]", "AutoExportFlags[1]", "CadProgramPath"};

// Each test gets its own empty folder, and the file does not exist until the test writes it. `dir`
// must stay declared before `path`, whose initialiser uses it.
struct UserDefaultsFile : ::testing::Test {
    QTemporaryDir dir;
    QString path = QDir(dir.path()).filePath(QStringLiteral("DefaultU.ini"));
};

TEST_F(UserDefaultsFile, WrittenThenReadByTheSameVersionGivesTheSameFields)
{
    const auto written = Edited();
    ASSERT_TRUE(WriteUserDefaults(*written, path, kVersion).has_value());

    auto s = StartedState();
    const auto read = ReadUserDefaults(*s, path, kVersion);
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->FileFound);
    EXPECT_TRUE(read->SameVersion);
    EXPECT_EQ(read->UnitCommand, LengthUnitCode::Inch);
    int fields = 0;
    // Going through the key table covers a newly added key without a change here; keys that belong
    // to no field are skipped.
    for (const SettingsKey& k : UserDefaultsKeys()) {
        if (k.Field == nullptr)
            continue;
        ++fields;
        EXPECT_EQ(Field(*s, k.Field), Field(*written, k.Field)) << k.Key;
    }
    // Guards the loop itself: a key dropped from the table would otherwise go unnoticed. 27 is
    // also the number of values Edited() sets, so a new field needs both places changed.
    EXPECT_EQ(fields, 27);
}

TEST_F(UserDefaultsFile, WritesTheFileOfTheStartValuesKeyForKey)
{
    auto s = StartedState();
    Set(*s, "ProjectDirectory", "/home/p");
    Set(*s, "ProjectHeader[3]", "Büro");
    ASSERT_TRUE(WriteUserDefaults(*s, path, kVersion).has_value());
    const QString expected = QStringLiteral(
        "[Masseinheiten]\r\nMassgl=5\r\nMassnk=2\r\nMassein=2\r\n\r\n"
        "[Bild]\r\nQinfoj=1\r\nSprache=1\r\n\r\n"
        "[Color1]\r\nV_col=255\r\nT_col=16711680\r\nA_col_V=255\r\nA_col_T=16711680\r\nAn_col=128\r\n"
        "Page_Col=1\r\nGLHint_col=0\r\n\r\n"
        "[DateiName1]\r\nProg_Ver=3.31.06\r\nDateiName=/home/p\r\nZUS_Pfad=\r\nFirma=Büro\r\nBearbeiter=\r\n"
        "Brelt_Pfad_Direkt=\r\n\r\n"
        "[Einbauteile]\r\nListeEBT=0\r\nLaengeEBT=8\r\nASYS=1\r\nTelvoroJ=0\r\nTelvoroDirekt=0\r\n"
        "DatenFuerTelvoroSpeichern=0\r\nDatenFuerdxfSpeichern=0\r\nTelvoro_Pfad=\r\nSetupSuchenJ=1\r\n"
        "FR_Seiten=3\r\n\r\n");
    // Order, CRLF line ends and the empty line after every section, the last included, are all
    // part of the comparison.
    EXPECT_EQ(DecodeCp1252(ReadBytes(path)), expected);
    EXPECT_TRUE(ReadBytes(path).contains("Firma=B\xfcro"));  // Windows-1252
}

// The version a file carries (nullptr: none) against the running version.
struct VersionCase {
    const char* Stored;
    const char* Running;
    bool Gated;  // the gated keys are taken
};

TEST_F(UserDefaultsFile, TheCadKeysAreTakenOnlyFromAFileOfTheRunningVersion)
{
    const VersionCase cases[] = {
        {"3.31.06", "3.31.06", true},    {"3.31.05", "3.31.06", false},
        {"3.31.06b", "3.31.06B", false},  // a letter's case makes another version
        {"", "3.31.06", false},          {nullptr, "3.31.06", false},
    };
    const auto written = Edited();
    const auto started = StartedState();
    for (const VersionCase& c : cases) {
        IniFile ini;
        WriteUserDefaultsSections(*written, ini, QString::fromLatin1(c.Stored ? c.Stored : ""));
        // Deleting the key after a normal write leaves a file that differs from the others only in
        // its version line.
        if (!c.Stored)
            ini.DeleteKey(QStringLiteral("DateiName1"), QStringLiteral("Prog_Ver"));
        ASSERT_TRUE(ini.Save(path).has_value());

        auto s = StartedState();
        const auto read = ReadUserDefaults(*s, path, QString::fromLatin1(c.Running));
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->SameVersion, c.Gated) << (c.Stored ? c.Stored : "none");
        // With 3.31.06 on both sides CadProgramPath must read /opt/telvoro; with 3.31.05 stored it
        // must keep its start value.
        for (const char* field : kGatedFields)
            EXPECT_EQ(Field(*s, field), Field(c.Gated ? *written : *started, field)) << field;
        // Everything else is taken whatever the version.
        for (const char* field : {"ProjectDirectory", "AnchorSystem", "ReportForm", "LengthUnit", "VsColour"})
            EXPECT_EQ(Field(*s, field), Field(*written, field)) << field;
    }
}

TEST_F(UserDefaultsFile, ValuesOutOfRangeOrUnreadableKeepTheField)
{
    // Each entry is a whole file. LaengeEBT=9 is refused although the start value 8 lies right
    // beside it, and the last entry is no INI text at all.
    const char* lines[] = {
        "[Einbauteile]\r\nFR_Seiten=2", "[Einbauteile]\r\nLaengeEBT=9",
        "[Einbauteile]\r\nASYS=0",      "[Einbauteile]\r\nSetupSuchenJ=x",
        "[Masseinheiten]\r\nMassein=0", "[Color1]\r\nAn_col=2,5",
        "\x01\x02\xff garbage",
    };
    for (const char* line : lines) {
        WriteBytes(path, QByteArray(line) + "\r\n");
        auto s = StartedState();
        const QStringList before = Snapshot(*s);
        const auto read = ReadUserDefaults(*s, path, kVersion);
        // A bad value is not an error: reading succeeds and the field stays as it was.
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(Snapshot(*s), before) << line;
    }
}

TEST_F(UserDefaultsFile, NoFileChangesNothingAndAnUnreadableOneIsAnError)
{
    // Starting from edited values also exposes a reader that falls back to the start values when
    // there is no file.
    auto s = Edited();
    const QStringList before = Snapshot(*s);
    const auto missing = ReadUserDefaults(*s, path, kVersion);
    ASSERT_TRUE(missing.has_value());
    EXPECT_FALSE(missing->FileFound);
    EXPECT_FALSE(missing->UnitCommand.has_value());
    // The path of a folder exists but cannot be read as a file, which must give an error, unlike
    // the missing file above.
    EXPECT_FALSE(ReadUserDefaults(*s, dir.path(), kVersion).has_value());
    EXPECT_EQ(Snapshot(*s), before);
}

TEST(DisplayDefaults, PutTheHintsOnAndTheColoursBackWithOpeningsAsTheirLayers)
{
    auto s = StartedState();
    s->View.QuickInfoOn = 0;
    s->View.TsColour = 0x111111;
    s->View.VsColour = 0x222222;
    s->View.OpeningColourTs = 0x333333;
    s->View.OpeningColourVs = 0x444444;
    s->View.AnchorColour = 0x555555;
    s->View.GlHintColour = 0x666666;
    // 0 is not the start value, so a reset that wrongly included this field would show.
    s->View.ReportColour = 0;
    ResetDisplayDefaults(*s);
    EXPECT_EQ(s->View.QuickInfoOn, 1);
    // 255 * 65536 is 16711680, the number the start-value file holds for T_col and A_col_T.
    EXPECT_EQ(s->View.TsColour, 255 * 65536);
    EXPECT_EQ(s->View.VsColour, 255);
    EXPECT_EQ(s->View.OpeningColourTs, 255 * 65536);
    EXPECT_EQ(s->View.OpeningColourVs, 255);
    EXPECT_EQ(s->View.AnchorColour, 128);
    EXPECT_EQ(s->View.GlHintColour, 0);
    EXPECT_EQ(s->View.ReportColour, 0);  // not a display default
}

}  // namespace
