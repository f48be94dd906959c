/*
 * Checks that session settings written to an ini file come back into a DesignState unchanged, and
 * that bad input leaves the state as it was. The table from SessionSettingsKeys() ties the file's
 * keys to field names and drives the round trip and the key order check, while the other tests
 * feed hand-written lines to the reader. The fixture supplies a path in a temporary folder, and
 * fields are compared in their text form. Two outcomes are kept apart: values that cannot be used
 * and a missing file still give a successful read, but a path that cannot be opened as a file
 * gives an error.
 */
#include "base/ini_file.h"
#include "base/number_format.h"
#include "base/text_codec.h"
#include "model/design_state.h"
#include "model/field_values.h"
#include "storage/session_settings.h"
#include "storage/settings_file_keys.h"
#include "storage/settings_test_support.h"
#include "support/shipped_data.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace settings_test;

// A state whose every field of the file differs from the start values:
// lightweight concrete with the choices it allows, and the unit mm.
std::unique_ptr<DesignState> Edited()
{
    // A key added to SessionSettingsKeys() needs a row here as well: with its start value the
    // round trip would pass even if the key were not written or not read. The values must also
    // stay within what the reader accepts, e.g. PinDiameterMin 5, since NadsMin=7 is refused and
    // would keep the old value.
    auto s = StartedState();
    // clang-format off
    const std::pair<const char*, const char*> values[] = {
        {"DisplayPrecision", "5"}, {"DisplayDigits", "1"}, {"LengthUnit", "1"},
        {"QuickInfoOn", "0"}, {"LanguageFlag", "2"},
        {"VsColour", "65280"}, {"TsColour", "1193046"}, {"OpeningColourVs", "66051"},
        {"OpeningColourTs", "658188"}, {"AnchorColour", "16777215"}, {"ReportColour", "0"},
        {"GlHintColour", "8421504"},
        {"ProjectDirectory", "/tmp/Projekte/Müller"}, {"CadDataPath", "/opt/cad/daten"},
        {"ProjectHeader[0]", "P-17"}, {"ProjectHeader[1]", "Wohnhaus Süd"}, {"ProjectHeader[2]", ""},
        {"ProjectHeader[3]", "Büro Nord"}, {"ProjectHeader[4]", "Weiß"}, {"CadDataPathDirect", "/opt/cad/direkt"},
        {"ListWithEbt", "1"}, {"EbtNameLength", "256"},
        {"VsThickness", "7.5"}, {"InsulationThickness", "12"}, {"TsThickness", "18"},
        {"PinSearchRange[0]", "25"}, {"PinSearchRange[1]", "30"},
        {"PinEdgeDistance[0]", "12.5"}, {"PinEdgeDistance[1]", "17.5"},
        {"LightweightConcrete", "1"}, {"PinGridSpacingMode", "2"}, {"PinGridSpacing", "40"},
        {"PinDiameterMin", "5"}, {"PinGridOffset[0]", "3.25"}, {"PinGridOffset[1]", "4.75"},
        {"FlatAnchorThicknessPreset", "2"}, {"SleeveAnchorDiameterPreset", "10.2"},
        {"FlatAnchorLengthPreset[0]", "12"}, {"FlatAnchorLengthPreset[1]", "16"},
        {"FlatAnchorLengthPreset[2]", "20"}, {"FlatAnchorLengthPreset[3]", "24"},
        {"FlatAnchorEmbedmentPreset", "6.5"}, {"AllAnchorsSameHeight", "1"}, {"FormworkSurface", "2"},
        {"PinType", "1"}, {"DlxTorsionChoice", "1"}, {"AnchorSystem", "3"}, {"AnchorArrangement", "3"},
        {"KrtPreset", "7.5"}, {"ConcreteCover", "0.13"}, {"KrtEmbedmentMode", "1"},
        {"CadProgramFound", "1"}, {"CadExportMode", "1"}, {"AutoExportFlags[0]", "1"},
        {"AutoExportFlags[1]", "1"}, {"LayerCount", "4"},
        {"ConcreteUnitWeight", "18.5"}, {"ConcreteDensity", "1800"}, {"ConcreteClassIndex", "3"},
        {"TemperatureDifference", "20"}, {"WindLoadMode", "1"}, {"VelocityPressure", "0.65"},
        {"WindZone", "3"}, {"TerrainCategory", "2"}, {"AltitudeMode", "1"},
        {"SiteHeights[0]", "450"}, {"SiteHeights[1]", "12.5"},
        {"LayerConductivity[0]", "2.1"}, {"LayerConductivity[3]", "0.022"}, {"LayerConductivity[4]", "1.6"},
        {"JointConductivity[0]", "0.7"}, {"HeatFlowDirection", "3"},
        {"JointDesign[0]", "2"}, {"JointDesign[1]", "3"},
        {"JointInsulation[0]", "0.04"}, {"JointInsulation[1]", "0.03"},
        {"JointInsulation[2]", "15"}, {"JointInsulation[3]", "25"},
    };
    // clang-format on
    for (const auto& [name, value] : values)
        Set(*s, name, value);
    return s;
}

// gtest builds a new fixture for each test, so no settings file passes from one test to the next.
struct SessionFile : ::testing::Test {
    QTemporaryDir dir;
    // Initialised from dir, so it must be declared after it. This forms the name without creating
    // the file; the missing-file test relies on that.
    QString path = QDir(dir.path()).filePath(QStringLiteral("LetzteSitzung.ini"));

    // Reads text as a file; the state must come back as it was.
    void ExpectNothingChanged(const QByteArray& text)
    {
        WriteBytes(path, text);
        auto s = StartedState();
        // The snapshot is taken before reading, so a field changed by mistake shows up even if the
        // text under test does not mention it.
        const QStringList before = Snapshot(*s);
        const auto read = ReadSessionSettings(*s, path, false);
        // Unusable content must still count as a successful read. A failing ASSERT leaves only
        // this helper, so a caller's loop goes on with its next line.
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(Snapshot(*s), before) << text.toStdString();
    }
};

TEST(SessionSettingsKeys, AreTheFilesKeysAndNameFieldsOfTheRegistry)
{
    const auto& keys = SessionSettingsKeys();
    EXPECT_EQ(keys.size(), 79u);
    QSet<QString> distinct;
    const DesignState s;
    for (const SettingsKey& k : keys) {
        // Collected by key name alone, without the section, so a name used in two sections would
        // also lower the count below.
        distinct.insert(QString::fromLatin1(k.Key));
        EXPECT_TRUE(FieldRegistry::Instance().Find(QString::fromLatin1(k.Field), s).has_value()) << k.Field;
    }
    // One less than the 79 entries because LCBetJ is listed twice; the writing test expects it
    // once in the file.
    EXPECT_EQ(distinct.size(), 78);
}

TEST_F(SessionFile, WrittenThenReadGivesTheSameFields)
{
    const auto written = Edited();
    ASSERT_TRUE(WriteSessionSettings(*written, path).has_value());

    auto s = StartedState();
    // Edited() holds an empty text for this header. Without an old value here, a reader that
    // skipped empty entries could go unnoticed.
    Set(*s, "ProjectHeader[2]", "old note");  // an empty text is read as empty
    const auto read = ReadSessionSettings(*s, path, false);
    ASSERT_TRUE(read.has_value());
    // Walking the key table instead of a fixed list brings new keys into the comparison by
    // themselves.
    for (const SettingsKey& k : SessionSettingsKeys())
        EXPECT_EQ(Field(*s, k.Field), Field(*written, k.Field)) << k.Key;

    EXPECT_TRUE(read->FileFound);
    EXPECT_EQ(read->UnitCommand, LengthUnitCode::Mm);
    EXPECT_TRUE(read->TickDlxTorsionBox);
    // The kind is applied and the stored class names the grade.
    EXPECT_EQ(read->Concrete.SelectedClass, 2);
    // The grade follows from two stored values, the lightweight kind and the class:
    // ConcreteClassIndex 3 in Edited() is expected as SelectedClass 2 and as this name.
    EXPECT_EQ(s->Input.ConcreteGrade, QStringLiteral("LC40/44"));
}

TEST_F(SessionFile, WritesItsSectionsInOrderWithPointDecimalsAndKeepsOtherSections)
{
    // Fremd is a section the settings do not own and must survive. Einbauteile is owned, so its
    // old key Alt must vanish when the section is written anew.
    WriteBytes(path, "[Fremd]\r\nA=1\r\n[Einbauteile]\r\nAlt=5\r\n");
    const auto state = Edited();
    SetDecimalSeparator(QChar(','));  // what the user's locale shows changes nothing in the file
    const auto written = WriteSessionSettings(*state, path);
    // Reset before the assertion: a failing ASSERT returns at once and would leave the comma set
    // for the tests that follow.
    SetDecimalSeparator(QChar());
    ASSERT_TRUE(written.has_value());

    const QString text = DecodeCp1252(ReadBytes(path));
    EXPECT_TRUE(text.startsWith(QStringLiteral("[Fremd]\r\nA=1\r\n")));
    // The float nearest to 0.13 is about 0.12999999523; written as a double with 15 significant
    // digits it gives this text, not 0.13.
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nBede=0.129999995231628\r\n")));  // a float 0.13
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nDeltaT=20\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nKRTEinbTiefe=1\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nBauvorhaben=Wohnhaus Süd\r\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("Alt=")));

    const auto ini = IniFile::Read(path);
    ASSERT_TRUE(ini.has_value());
    QStringList sections{QStringLiteral("Fremd")};
    for (const QString& s : SettingsSections())
        sections << s;
    // The foreign section keeps its place at the front, and the owned ones follow in the order of
    // SettingsSections(), although Einbauteile was already in the file.
    EXPECT_EQ(ini->Sections(), sections);
    // Keys in writing order; LCBetJ stays at its first place.
    QStringList expected;
    for (const SettingsKey& k : SessionSettingsKeys())
        if (QString::fromLatin1(k.Section) == QLatin1String("Einbauteile") && !expected.contains(QLatin1String(k.Key)))
            expected << QString::fromLatin1(k.Key);
    EXPECT_EQ(ini->Keys(QStringLiteral("Einbauteile")), expected);
}

TEST_F(SessionFile, KeepingThePanelLeavesTheThreeLayersUnread)
{
    const auto written = Edited();
    ASSERT_TRUE(WriteSessionSettings(*written, path).has_value());
    const auto started = StartedState();
    for (const bool keepPanel : {false, true}) {
        auto s = StartedState();
        ASSERT_TRUE(ReadSessionSettings(*s, path, keepPanel).has_value());
        // With keepPanel the three thicknesses must equal the start values, otherwise the written
        // 7.5, 12 and 18.
        const DesignState& layers = keepPanel ? *started : *written;
        for (const char* field : {"VsThickness", "InsulationThickness", "TsThickness"})
            EXPECT_EQ(Field(*s, field), Field(layers, field)) << field << " keepPanel " << keepPanel;
        // Checked in both passes, to show that keepPanel does not stop the rest of the section
        // from being read.
        EXPECT_EQ(Field(*s, "ConcreteCover"), Field(*written, "ConcreteCover"));
    }
}

// One line of a file and what the field holds after reading it.
struct ReadCase {
    const char* Section;
    const char* Line;
    const char* Field;
    // The field's text form after conversion, which may differ from the text in the line.
    const char* Expected;
};

TEST_F(SessionFile, ReadsCommaDecimalsHexIntegersAndCutsTheKrtMode)
{
    // Point and comma are both taken as decimal sign. KRTEinbTiefe loses its fraction, so 1.9
    // becomes 1 and is not rounded to 2. The colour 0xFF00 is 255 x 256 = 65280, and backslashes
    // in a path become forward slashes.
    const ReadCase cases[] = {
        {"Einbauteile", "Bede=2,5", "ConcreteCover", "2.5"},
        {"Einbauteile", "Natolx=12.25", "PinSearchRange[0]", "12.25"},
        {"Einbauteile", "KRTEinbTiefe=1.9", "KrtEmbedmentMode", "1"},
        {"Einbauteile", "KRTEinbTiefe=1,9", "KrtEmbedmentMode", "1"},
        {"Color1", "V_col=0xFF00", "VsColour", "65280"},
        {"Einbauteile", "NadsMin=6", "PinDiameterMin", "6"},
        {"DateiName1", "ZUS_Pfad=C:\\TELVORO\\Daten", "CadDataPath", "C:/TELVORO/Daten"},
    };
    for (const ReadCase& c : cases) {
        WriteBytes(path, QByteArray("[") + c.Section + "]\r\n" + c.Line + "\r\n");
        auto s = StartedState();
        ASSERT_TRUE(ReadSessionSettings(*s, path, false).has_value());
        EXPECT_EQ(Field(*s, c.Field), QString::fromLatin1(c.Expected)) << c.Line;
    }
}

TEST_F(SessionFile, UnitNumbersOfNoCommandAreTakenButSwitchNothing)
{
    // The three numbers count together: 4, 4, 3 match no unit command, while 5, 4, 3 below select
    // metres. The fields take the numbers either way.
    WriteBytes(path, "[Masseinheiten]\r\nMassgl=4\r\nMassnk=4\r\nMassein=3\r\n");
    auto s = StartedState();
    auto read = ReadSessionSettings(*s, path, false);
    ASSERT_TRUE(read.has_value());
    EXPECT_FALSE(read->UnitCommand.has_value());
    EXPECT_EQ(s->Input.DisplayPrecision, 4);
    EXPECT_EQ(s->Input.LengthUnit, LengthUnitCode::M);

    WriteBytes(path, "[Masseinheiten]\r\nMassgl=5\r\nMassnk=4\r\nMassein=3\r\n");
    read = ReadSessionSettings(*s, path, false);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->UnitCommand, LengthUnitCode::M);
}

TEST_F(SessionFile, AStoredCodeOutOfRangeKeepsTheOldValue)
{
    // Several lines lie just beyond a limit, e.g. T_col=16777216 is one more than the largest
    // 24-bit colour. KRTEinbTiefe=2.5 is refused although 1.9 is accepted as 1, because cutting
    // the fraction still leaves 2.
    const char* lines[] = {
        "[Masseinheiten]\r\nMassein=7",
        "[Masseinheiten]\r\nMassgl=0",
        "[Bild]\r\nSprache=3",
        "[Bild]\r\nQinfoj=2",
        "[Color1]\r\nV_col=-1",
        "[Color1]\r\nT_col=16777216",
        "[Color1]\r\nPage_Col=2",
        "[Einbauteile]\r\nASYS=4",
        "[Einbauteile]\r\nAnsy=0",
        "[Einbauteile]\r\nNaty=9",
        "[Einbauteile]\r\nNadRast=3",
        "[Einbauteile]\r\nNadsMin=7",
        "[Einbauteile]\r\nLaengeEBT=16",
        "[Einbauteile]\r\nSchichten=5",
        "[Einbauteile]\r\nBInd=6",
        "[Einbauteile]\r\nBInd=0",
        "[Einbauteile]\r\nWZon=5",
        "[Einbauteile]\r\nGelKat=0",
        "[Einbauteile]\r\nWStrom=4",
        "[Einbauteile]\r\nFugAusfV=0",
        "[Einbauteile]\r\nLCBetJ=2",
        "[Einbauteile]\r\nKRTEinbTiefe=2.5",
        "[Einbauteile]\r\nKRTEinbTiefe=-1",
    };
    for (const char* line : lines)
        ExpectNothingChanged(QByteArray(line) + "\r\n");
}

TEST_F(SessionFile, ADamagedFileChangesNothingItCannotRead)
{
    // The text begins with a zero byte, so its length has to be passed explicitly; a plain C
    // string would end there and test an empty file. The -1 drops the terminator the compiler
    // appends.
    static const char garbage[] = "\x00\xff[[[=\r\n=\n;;\nASYS\x81\x9d";
    ExpectNothingChanged(QByteArray(garbage, sizeof garbage - 1));
    ExpectNothingChanged("[Einbauteile]\r\n[Bild]\r\n[Color1]\r\n");
    // Each value fails in its own way: empty, not a number, 5.0 for an integer key, 1e39 above the
    // float range of about 3.4e38, nan and inf, and 9999999999 beyond 32 bits.
    ExpectNothingChanged("[Einbauteile]\r\nASYS=\r\nBede=abc\r\nNadsMin=5.0\r\nVors=1e39\r\nDamm=nan\r\n"
                         "Bges=inf\r\nLCBetJ=ja\r\n[Masseinheiten]\r\nMassein=cm\r\nMassgl=9999999999\r\n");
}

TEST_F(SessionFile, AMissingFileKeepsEveryField)
{
    auto s = StartedState();
    const QStringList before = Snapshot(*s);
    const auto read = ReadSessionSettings(*s, path, false);
    ASSERT_TRUE(read.has_value());
    EXPECT_FALSE(read->FileFound);
    // The unit command is formed from the state's fields, so it is present even when nothing was
    // read.
    EXPECT_EQ(read->UnitCommand, LengthUnitCode::Cm);  // the start values form "522"
    EXPECT_EQ(Snapshot(*s), before);
}

TEST_F(SessionFile, AFileThatCannotBeReadOrWrittenIsAnErrorAndChangesNothing)
{
    // An edited state is used so that a failed read which fell back to the start values would be
    // noticed.
    auto s = Edited();
    const QStringList before = Snapshot(*s);
    const QString folder = dir.path();  // a folder is no file to read
    EXPECT_FALSE(ReadSessionSettings(*s, folder, false).has_value());
    EXPECT_EQ(Snapshot(*s), before);

    // The parent folder does not exist, and writing must fail instead of creating it.
    const QString nowhere = QDir(dir.path()).filePath(QStringLiteral("missing/LetzteSitzung.ini"));
    EXPECT_FALSE(WriteSessionSettings(*s, nowhere).has_value());
    EXPECT_FALSE(QFile::exists(nowhere));
}

}  // namespace
