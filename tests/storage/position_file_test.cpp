/*
 * Checks how a design state is stored as a position file: number scaling, key names and order,
 * limits on counts, and which target paths are accepted. The tests named PositionFile mostly build
 * a Project, which fills a state inside a temporary folder, change a few fields, save, and read
 * the result back either as an IniFile or as raw bytes. The PositionFileRules tests skip the disk
 * and hand a short key table to WritePositionKeys with an IniFile in memory. Writing can also
 * change the state passed in, so some tests check the state as well as the stored text.
 */
#include "base/ini_file.h"
#include "base/paths.h"
#include "base/text_codec.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "model/field_values.h"
#include "storage/position_file.h"
#include "storage/position_file_keys.h"
#include "storage/position_file_reader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Readable QStrings in failure messages.
void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Opens without text mode, so CR LF pairs arrive unchanged. A file that can't be opened gives an
// empty array, the same result as an empty file.
QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Replaces whatever the file held. The ASSERT leaves only this helper when it fails, so the
// calling test runs on; the data is on disk once f is closed on return.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Uses EXPECT because ASSERT can't be used in a function that returns a value. After a failed read
// the caller goes on with an empty IniFile.
IniFile ReadIni(const QString& path)
{
    Expected<IniFile> ini = IniFile::Read(path);
    EXPECT_TRUE(ini.has_value());
    return ini ? *ini : IniFile();
}

// Sets a field through its text form, so the path and the value are parsed as they would be for
// text input. The value is taken as UTF-8, which the umlauts in the header need.
void Set(DesignState& s, const char* name, const char* value)
{
    const Expected<void> r = SetFieldText(s, QString::fromLatin1(name), QString::fromUtf8(value));
    ASSERT_TRUE(r.has_value()) << name << ": " << r.error().ToString().toStdString();
}

// A small position in a project folder: two rectangular, one round and one
// polygonal opening, a header with an umlaut.
struct Project {
    // The folder and everything in it are deleted with the Project, so each test starts from an
    // empty folder.
    QTemporaryDir dir;
    DesignState state;
    DesignContext context;

    Project()
    {
        state.View.ProjectDirectory = dir.path();
        state.View.PositionFilePath = QDir(dir.path()).filePath(QStringLiteral("W1.v01"));
        // 1 sends the save to PositionFilePath; with 0 it goes to an undo snapshot instead, as
        // FlagZeroWritesTheUndoSnapshot shows.
        state.View.SaveToPositionFile = 1;
        Set(state, "HeightLeft", "300");
        // Chosen to land on a half after scaling: 0.03125 x 10000 = 312.5, which is stored as 313.
        Set(state, "RidgeHeight", "0.03125");
        Set(state, "VsOffsetLeft", "-0.0125");
        Set(state, "CornerReturnLeft", "1");
        Set(state, "ProjectHeader[0]", "P-17");
        Set(state, "ProjectHeader[3]", "Büro Müller");
        Set(state, "HjAnchorState[1]", "3");
        Set(state, "JointCheckBoxes[0]", "1");
        Set(state, "JointCheckBoxes[3]", "1");
        // Results are assigned directly rather than through Set.
        state.Results.FacingLayerWeight[0] = 12.5f;
        state.Results.FacingLayerCentroid = {250.0f, 150.0f, 4.0f};
        state.Results.DesignClasses[0] = 2;
        Set(state, "RectOpeningCount", "2");
        Set(state, "RectOpenings[1].X", "50");
        Set(state, "RectOpenings[1].Y", "100");
        Set(state, "RectOpenings[1].Length", "88.5");
        Set(state, "RectOpenings[1].Height", "125");
        // Openings count from 1. Only X is set for the second one, so its other keys are written
        // from the state's initial values.
        Set(state, "RectOpenings[2].X", "400");
        Set(state, "RoundOpeningCount", "1");
        Set(state, "RoundOpenings[1].X", "300");
        Set(state, "RoundOpenings[1].Diameter", "20");
        Set(state, "RoundOpenings[1].EndAngle", "360");
        Set(state, "PolyOpeningCount", "1");
        Set(state, "PolyOpenings[1].X", "200");
        // Three vertices are counted but only two get a coordinate here; the remaining coordinates
        // keep their initial values and are still written.
        Set(state, "PolyOpeningVertexCount[1]", "3");
        Set(state, "PolyOpeningVertices[1][2].X", "10");
        Set(state, "PolyOpeningVertices[1][3].Y", "-7.5");
    }

    QString Path() const { return state.View.PositionFilePath; }

    // Saves to whatever target the state names at this moment, so tests change the paths and flags
    // first.
    void Save()
    {
        const Expected<void> r = SavePositionFile(state, context);
        ASSERT_TRUE(r.has_value()) << r.error().ToString().toStdString();
    }
};

const char* const kOwnSections[] = {"PS_Tragschichtwerte", "PS_Vorsatsschichtwerte", "PS_Masseinheit",
                                    "PS_Aussparungen"};

TEST(PositionFileScaling, RoundsTheDecimalFormHalfAwayFromZero)
{
    struct Case {
        float value;
        qint64 stored;
    };
    // 0.03525 x 10000 = 352.5 becomes 353 and 0.00005 x 10000 = 0.5 becomes 1, so a half is not
    // dropped or rounded to even.
    const Case cases[] = {
        {0.03125f, 313}, {-0.0125f, -125}, {300.0f, 3000000}, {0.03525f, 353},
        {-2.5f, -25000}, {0.00005f, 1},    {0.0f, 0},         {1.35f, 13500},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScaleForStorage(c.value, 10000), c.stored) << c.value;
    // 1.00005 lies just below its decimal form in binary; the file keeps
    // the half of the decimal form.
    EXPECT_EQ(ScaleForStorage(1.00005, 10000), 10001);
    // The negative half shows that rounding goes away from zero, not upwards: -10000.5 becomes
    // -10001, where rounding up would give -10000.
    EXPECT_EQ(ScaleForStorage(-1.00005, 10000), -10001);
}

TEST(PositionFile, FirstSectionsMatchTheGoldenFile)
{
    Project p;
    p.Save();
    const IniFile written = ReadIni(p.Path());
    const IniFile golden = ReadIni(QStringLiteral(VRK_TEST_FIXTURES "/position/layers_openings.ini"));
    for (const char* name : kOwnSections) {
        const QString section = QString::fromLatin1(name);
        // The comparison covers the order of the keys as well as their names. It stops the test on
        // a mismatch, so the value loop below runs only over keys that both files have.
        ASSERT_EQ(written.Keys(section), golden.Keys(section)) << name;
        for (const QString& key : golden.Keys(section)) {
            // The two fallbacks differ on purpose: a lookup that failed on both sides would
            // otherwise compare equal.
            EXPECT_EQ(written.ReadString(section, key, QStringLiteral("?")), golden.ReadString(section, key, QString()))
                << name << " " << key.toStdString();
        }
    }
    // Byte layout: the version key first, CR LF ends, Windows-1252.
    const QByteArray bytes = ReadBytes(p.Path());
    // Read as raw bytes because a parsed IniFile doesn't show line ends or encoding. Holi=3000000
    // is the height 300 x 10000.
    EXPECT_TRUE(bytes.startsWith("[PS_Tragschichtwerte]\r\nProg_Ver_Num=33106\r\nHoli=3000000\r\n"));
    EXPECT_TRUE(bytes.contains("Firma=B\xFCro M\xFCller\r\n"));
    EXPECT_FALSE(bytes.contains("\n\n"));
}

TEST(PositionFile, OtherSectionsStayBeforeThePositionSections)
{
    // The old file mixes a foreign section with PS_ sections, and the foreign one stands second.
    // After the save it must come first with its key intact, while the old PS_ contents are gone.
    Project p;
    WriteBytes(p.Path(),
               "[PS_Anker]\r\nOld=1\r\n[Fremd]\r\nA=1\r\n[PS_FAnker2]\r\nX=2\r\n[PS_Aussparungen]\r\nAX9=5\r\n");
    p.Save();
    const IniFile ini = ReadIni(p.Path());
    const QStringList sections = ini.Sections();
    // Guards the index and the slice below; further sections may follow these five.
    ASSERT_GE(sections.size(), 5);
    EXPECT_EQ(sections[0], QStringLiteral("Fremd"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Fremd"), QStringLiteral("A"), QString()), QStringLiteral("1"));
    EXPECT_EQ(sections.mid(1, 4),
              QStringList({"PS_Tragschichtwerte", "PS_Vorsatsschichtwerte", "PS_Masseinheit", "PS_Aussparungen"}));
    // This section isn't written again under that name, so it must be dropped as a whole and not
    // merely emptied of old keys.
    EXPECT_FALSE(sections.contains(QStringLiteral("PS_FAnker2")));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("PS_Anker"), QStringLiteral("Old")));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("PS_Aussparungen"), QStringLiteral("AX9")));
}

TEST(PositionFile, FewerOpeningsLeaveNoStaleKeys)
{
    Project p;
    // The first save is made larger than the second, so that the second has surplus keys to
    // remove.
    Set(p.state, "RectOpeningCount", "5");
    Set(p.state, "PolyOpeningVertexCount[1]", "12");
    p.Save();
    const QString section = QStringLiteral("PS_Aussparungen");
    // These two checks prove that the surplus keys existed; without them the later absence checks
    // could pass for nothing. APVX112 is opening 1, vertex 12.
    ASSERT_TRUE(ReadIni(p.Path()).ValueExists(section, QStringLiteral("AHJ5")));
    ASSERT_TRUE(ReadIni(p.Path()).ValueExists(section, QStringLiteral("APVX112")));

    Set(p.state, "RectOpeningCount", "3");
    Set(p.state, "PolyOpeningVertexCount[1]", "2");
    p.Save();
    const IniFile ini = ReadIni(p.Path());
    EXPECT_EQ(ini.ReadString(section, QStringLiteral("Ausa"), QString()), QStringLiteral("3"));
    for (const char* key : {"AX", "AY", "AL", "AH", "ALage", "AHJ"}) {
        for (int i : {4, 5})
            EXPECT_FALSE(ini.ValueExists(section, QStringLiteral("%1%2").arg(QLatin1String(key)).arg(i))) << key << i;
    }
    EXPECT_TRUE(ini.ValueExists(section, QStringLiteral("AX3")));
    // Opening 1, vertex 3: the vertex count has dropped to 2, so this key must go too.
    EXPECT_FALSE(ini.ValueExists(section, QStringLiteral("APVX13")));
    // 2 + 6 x 3 rectangular, 2 + 7 round, 2 + 5 + 2 x 2 polygonal keys.
    EXPECT_EQ(ini.Keys(section).size(), 20 + 9 + 11);
}

TEST(PositionFile, OpeningKeysComeOpeningByOpening)
{
    Project p;
    p.Save();
    const QStringList keys = ReadIni(p.Path()).Keys(QStringLiteral("PS_Aussparungen"));
    // All keys of opening 1 come before those of opening 2, rather than AX1, AX2, AY1, AY2. For a
    // polygon the five keys of the opening come first, then X and Y in pairs, vertex by vertex.
    const QStringList expected = {"Ausa",   "AMas",   "AX1",    "AY1",   "AL1",     "AH1",     "ALage1", "AHJ1",
                                  "AX2",    "AY2",    "AL2",    "AH2",   "ALage2",  "AHJ2",    "AusaR",  "ARMas",
                                  "ARX1",   "ARY1",   "ARD1",   "ARA1",  "ARE1",    "ARLage1", "ARHJ1",  "AusaP",
                                  "APMas",  "APX1",   "APY1",   "APE1",  "APLage1", "APHJ1",   "APVX11", "APVY11",
                                  "APVX12", "APVY12", "APVX13", "APVY13"};
    EXPECT_EQ(keys, expected);
}

TEST(PositionFile, CountsAreWrittenUpToTheirCapacity)
{
    Project p;
    // Assigned directly, so the excessive counts reach the writer without passing through the text
    // setter.
    p.state.Input.RectOpeningCount = 15;
    p.state.Input.PolyOpenings[1].VertexCount = 25;
    p.Save();
    const IniFile ini = ReadIni(p.Path());
    const QString section = QStringLiteral("PS_Aussparungen");
    // The stored count is limited together with the keys: 15 becomes 10 and the last key is AHJ10.
    // A count left at 15 would announce openings that have no keys.
    EXPECT_EQ(ini.ReadString(section, QStringLiteral("Ausa"), QString()), QStringLiteral("10"));
    EXPECT_TRUE(ini.ValueExists(section, QStringLiteral("AHJ10")));
    EXPECT_FALSE(ini.ValueExists(section, QStringLiteral("AX11")));
    EXPECT_EQ(ini.ReadString(section, QStringLiteral("APE1"), QString()), QStringLiteral("20"));
    // Opening 1, vertex 20, the last one stored; the vertex count of 25 is cut to 20.
    EXPECT_TRUE(ini.ValueExists(section, QStringLiteral("APVY120")));
    EXPECT_FALSE(ini.ValueExists(section, QStringLiteral("APVX121")));
}

TEST(PositionFile, InchDisplayStoresTheSameCentimetres)
{
    Project cm;
    cm.Save();
    Project inch;
    // Only the display unit changes; the lengths in the state stay as they are, so their stored
    // values must not move.
    Set(inch.state, "LengthUnit", "4");
    Set(inch.state, "DisplayPrecision", "6");
    Set(inch.state, "DisplayDigits", "3");
    Set(inch.state, "UnitChangeFactor", "0.3937008");
    inch.Save();

    // Splitting at the line feed leaves the carriage return on each line, which is why the
    // expected lines end in \r.
    const QList<QByteArray> a = ReadBytes(cm.Path()).split('\n');
    const QList<QByteArray> b = ReadBytes(inch.Path()).split('\n');
    ASSERT_EQ(a.size(), b.size());
    QList<QByteArray> changed;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            changed.push_back(b[i]);
    }
    // The unit factor is scaled like other numbers: 0.3937008 x 10000 = 3937.008, stored as 3937.
    EXPECT_EQ(changed, QList<QByteArray>({"Massgl=6\r", "Massnk=3\r", "Massein=4\r", "Mfaktor=3937\r"}));
}

TEST(PositionFile, InterruptedSaveLeavesTheOldFileWhole)
{
    Project p;
    const QByteArray old = "[Fremd]\r\nA=1\r\n[PS_Tragschichtwerte]\r\nHoli=1\r\n";
    WriteBytes(p.Path(), old);
    // The callback returns false, which makes the save stop and report an error.
    const Expected<void> r = SavePositionFile(p.state, p.context, [] { return false; });
    EXPECT_FALSE(r.has_value());
    EXPECT_EQ(ReadBytes(p.Path()), old);
    // Hidden files are listed as well, so a leftover temporary file with a leading dot would also
    // be found.
    EXPECT_EQ(QDir(p.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"W1.v01"}));

    // The same save run through replaces the file.
    p.Save();
    EXPECT_TRUE(ReadBytes(p.Path()).contains("Holi=3000000\r\n"));
}

TEST(PositionFile, PositionFileMustLieInTheProjectFolder)
{
    Project p;
    const QString root = p.dir.path();
    struct Case {
        QString path;
        bool accepted;
    };
    // The case with sub/.. ends up inside the folder and is accepted although no folder sub
    // exists. The case with an X appended is a sibling folder whose path merely begins with the
    // same text, so a plain prefix comparison would wrongly accept it. The project folder itself
    // is no file target.
    const Case cases[] = {
        {root + "/W1.v01", true},
        {root + "/sub/../W2.v01", true},
        {root + "/../W1.v01", false},
        {root + "X/W1.v01", false},
        {root, false},
        {QString(), false},
    };
    for (const Case& c : cases) {
        p.state.View.PositionFilePath = c.path;
        EXPECT_EQ(PositionFileTarget(p.state).has_value(), c.accepted) << c.path.toStdString();
    }
    p.state.View.PositionFilePath = root + "/../W1.v01";
    // The save itself must refuse the path, not just PositionFileTarget, and must leave no file
    // behind.
    EXPECT_FALSE(SavePositionFile(p.state, p.context).has_value());
    EXPECT_FALSE(QFile::exists(root + "/../W1.v01"));
}

// A position file name in the project folder that is a link to a file
// elsewhere: nothing is written through it and nothing read from it.
TEST(PositionFile, ALinkOutOfTheProjectFolderIsRefused)
{
    Project p;
    QTemporaryDir outside;
    const QString target = QDir(outside.path()).filePath(QStringLiteral("passwd"));
    WriteBytes(target, "root:x:0:0\n");
    // The second argument is the link that is created, so the position file path now points at the
    // file in the other folder.
    ASSERT_TRUE(QFile::link(target, p.Path()));
    const Expected<void> saved = SavePositionFile(p.state, p.context);
    ASSERT_FALSE(saved.has_value());
    EXPECT_NE(saved.error().Message.indexOf(QStringLiteral("symbolic link")), -1);
    EXPECT_EQ(ReadBytes(target), "root:x:0:0\n");
    // The link must still be there: replacing it with a regular file would also count as a
    // failure, even with the target unchanged.
    EXPECT_TRUE(QFileInfo(p.Path()).isSymLink());
    PositionFileControls controls;
    EXPECT_FALSE(LoadPositionFile(p.state, p.context, controls).has_value());

    // A folder of the project that is a link to a folder outside it.
    ASSERT_TRUE(QFile::remove(p.Path()));
    ASSERT_TRUE(QFile::link(outside.path(), QDir(p.dir.path()).filePath(QStringLiteral("sub"))));
    // Here the last part of the path is an ordinary file and only its parent is a link, so looking
    // at the file alone would not be enough.
    p.state.View.PositionFilePath = QDir(p.dir.path()).filePath(QStringLiteral("sub/passwd"));
    EXPECT_FALSE(SavePositionFile(p.state, p.context).has_value());
    EXPECT_EQ(ReadBytes(target), "root:x:0:0\n");

    // A project folder reached through a link is the folder itself.
    QTemporaryDir links;
    const QString project = QDir(links.path()).filePath(QStringLiteral("project"));
    ASSERT_TRUE(QFile::link(p.dir.path(), project));
    // Both paths go through the link, so project folder and file resolve to the same real place.
    // The file is then read back through the real folder.
    p.state.View.ProjectDirectory = project;
    p.state.View.PositionFilePath = QDir(project).filePath(QStringLiteral("W1.v01"));
    p.Save();
    EXPECT_TRUE(ReadBytes(QDir(p.dir.path()).filePath(QStringLiteral("W1.v01"))).contains("Holi=3000000\r\n"));
    EXPECT_TRUE(LoadPositionFile(p.state, p.context, controls).has_value());
}

TEST(PositionFile, FlagZeroWritesTheUndoSnapshot)
{
    Project p;
    p.state.View.SaveToPositionFile = 0;
    // The ring index becomes part of the file name: 2 gives Norv2.bak.
    p.state.View.UndoRingIndex = 2;
    const QString snapshot = Paths::DataFile(QStringLiteral("Norv2.bak"));
    // The snapshot lies outside the temporary project folder, so one from an earlier run could
    // still exist and make the check below pass. The result is ignored because a missing file is
    // fine.
    QFile::remove(snapshot);
    p.Save();
    EXPECT_FALSE(QFile::exists(p.Path()));
    EXPECT_EQ(ReadIni(snapshot).ReadString(QStringLiteral("PS_Tragschichtwerte"), QStringLiteral("Holi"), QString()),
              QStringLiteral("3000000"));
}

TEST(PositionFile, EveryKeyOfTheFileIsWritten)
{
    // A full state writes every key table without an unresolved key.
    Project p;
    // WritePositionSections fills an IniFile in memory, so no file is touched here.
    IniFile ini;
    const Expected<void> r = WritePositionSections(p.state, p.context, ini);
    ASSERT_TRUE(r.has_value()) << r.error().ToString().toStdString();
    // Every key of one element is there, the added anchor's too.
    p.state.Input.AddedAnchorActive = 1;
    IniFile full;
    ASSERT_TRUE(WritePositionSections(p.state, p.context, full).has_value());
    for (auto part : {LayerAndUnitKeys, OpeningKeys, AnchorKeys, PinAndSettingKeys, ResultKeys}) {
        for (const PositionKey& k : part()) {
            // Only keys without an index are checked. Indexed keys get numbers appended to their
            // names, so the bare name from the table is not in the file.
            if (k.Range.Rank == 0) {
                EXPECT_TRUE(full.ValueExists(QLatin1String(k.Section), QLatin1String(k.Key))) << k.Key;
            }
        }
    }
    EXPECT_EQ(LayerAndUnitKeys().size(), 11u + 33u + 13u);
}

// The writer's own rules, on keys of the later sections.

TEST(PositionFileRules, PinLengthPresetZeroTakesThePinLength)
{
    DesignState s;
    DesignContext c;
    s.Results.PinLength = 16.0f;
    s.Input.PinLengthPreset = 0.0f;
    IniFile ini;
    // The key gives no range, so it stands for a single value: 16 x 10000 = 160000.
    ASSERT_TRUE(WritePositionKeys(s, c, ini, {{"PS_Nadeln", "NalgV", "PinLengthPreset", KeyEncoding::Scaled}}));
    EXPECT_EQ(ini.ReadString(QStringLiteral("PS_Nadeln"), QStringLiteral("NalgV"), QString()),
              QStringLiteral("160000"));
    // The substitution is also put into the state, so after writing the preset holds 16 and no
    // longer 0.
    EXPECT_EQ(s.Input.PinLengthPreset, 16.0f);

    // A preset other than zero wins over the pin length. The same IniFile is reused, so the second
    // write must also replace the first value.
    s.Input.PinLengthPreset = 12.5f;
    ASSERT_TRUE(WritePositionKeys(s, c, ini, {{"PS_Nadeln", "NalgV", "PinLengthPreset", KeyEncoding::Scaled}}));
    EXPECT_EQ(ini.ReadString(QStringLiteral("PS_Nadeln"), QStringLiteral("NalgV"), QString()),
              QStringLiteral("125000"));
}

TEST(PositionFileRules, SmallInteractionsBecomeZero)
{
    DesignState s;
    DesignContext c;
    // Element 0 is not written, as the range runs from 1 to 4. The limit itself counts as small:
    // 0.0001 becomes 0, though scaling alone would store 1. 0.00011 passes and gives 1.1, stored
    // as 1, and the negative value becomes 0 too.
    s.Results.KrtInteraction = {0.0f, 0.0001f, 0.00005f, 0.00011f, -0.2f};
    KeyRange types;
    types.Rank = 1;
    types.Last[0] = 4;
    IniFile ini;
    ASSERT_TRUE(WritePositionKeys(
        s, c, ini, {{"PS_Ergebnisse", "KRTInteraktion", "KrtInteraction[]", KeyEncoding::Scaled, types}}));
    const QString section = QStringLiteral("PS_Ergebnisse");
    EXPECT_EQ(ini.Keys(section),
              QStringList({"KRTInteraktion1", "KRTInteraktion2", "KRTInteraktion3", "KRTInteraktion4"}));
    const char* const stored[] = {"0", "0", "1", "0"};
    // The state is cleared along with the file: values that were stored as zero by this rule are
    // zero in memory afterwards.
    const float held[] = {0.0f, 0.0f, 0.00011f, 0.0f};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(ini.ReadString(section, QStringLiteral("KRTInteraktion%1").arg(i), QString()),
                  QLatin1String(stored[i - 1]));
        EXPECT_EQ(s.Results.KrtInteraction[size_t(i)], held[i - 1]) << i;
    }
}

TEST(PositionFileRules, AddedAnchorGroupOnlyWhenActive)
{
    const std::vector<PositionKey> keys = {
        {"PS_Anker", "WYZj", "AddedAnchorActive", KeyEncoding::Integer},
        {"PS_Anker", "WYZArtN", "AddedAnchorKind", KeyEncoding::Integer},
        {"PS_Anker", "WYZLg", "AddedAnchorLength", KeyEncoding::Scaled},
        {"PS_Anker", "WeisFZ", "AddedAnchorAngle", KeyEncoding::Scaled},
        {"PS_Anker", "After", "TurnPanel", KeyEncoding::Integer},
    };
    DesignContext c;
    // Only exactly 1 writes the group; 2 behaves like 0. The flag's own key is written in each
    // case, and After shows that the writer goes on with the keys behind the group.
    for (int active : {0, 1, 2}) {
        DesignState s;
        s.Input.AddedAnchorActive = active;
        IniFile ini;
        ASSERT_TRUE(WritePositionKeys(s, c, ini, keys));
        const QStringList expected =
            active == 1 ? QStringList({"WYZj", "WYZArtN", "WYZLg", "WeisFZ", "After"}) : QStringList({"WYZj", "After"});
        EXPECT_EQ(ini.Keys(QStringLiteral("PS_Anker")), expected) << active;
    }
}

TEST(PositionFileRules, LargePinGridKeysStayApart)
{
    DesignState s;
    DesignContext c;
    // The 12 rows are used in full, while the 40 columns are cut to 32.
    s.Input.PinGridSize = {12, 40};  // columns above the grid's 32
    s.Results.Pins.X[1][11] = 1.5f;
    s.Results.Pins.X[11][1] = 2.5f;
    s.Results.Pins.X[3][5] = 3.5f;
    KeyRange cells;
    cells.Rank = 2;
    // The upper bounds are read from the named state fields at writing time, in place of fixed
    // numbers in Last.
    cells.LastField[0] = "PinGridSize[0]";
    cells.LastField[1] = "PinGridSize[1]";
    const std::vector<PositionKey> keys = {
        {"PS_Nadeln", "NX", "PinGrid.X[][]", KeyEncoding::Scaled, cells},
        {"PS_Nadeln", "NA", "PinGrid.State[][]", KeyEncoding::ScaledInteger, cells},
    };
    IniFile ini;
    const Expected<void> r = WritePositionKeys(s, c, ini, keys);
    ASSERT_TRUE(r.has_value()) << r.error().ToString().toStdString();
    const QString section = QStringLiteral("PS_Nadeln");
    // The fallback "-" marks a missing key, which keeps it apart from a stored 0.
    const auto value = [&](const char* key) {
        return ini.ReadString(section, QLatin1String(key), QStringLiteral("-"));
    };
    EXPECT_EQ(value("NX35"), QStringLiteral("35000"));
    // Cells (1,11) and (11,1) would both be NX111 if the indices were simply joined. Once an index
    // has two digits both are padded, giving NX0111 and NX1101, while cell (3,5) keeps the short
    // form NX35.
    EXPECT_EQ(value("NX0111"), QStringLiteral("15000"));
    EXPECT_EQ(value("NX1101"), QStringLiteral("25000"));
    EXPECT_EQ(value("NX111"), QStringLiteral("-"));
    EXPECT_EQ(value("NX1232"), QStringLiteral("0"));
    EXPECT_EQ(value("NX1233"), QStringLiteral("-"));
    const QStringList keysWritten = ini.Keys(section);
    ASSERT_EQ(keysWritten.size(), 2 * 12 * 32);
    EXPECT_EQ(keysWritten.mid(0, 4), QStringList({"NX11", "NA11", "NX12", "NA12"}));
    // Each cell writes NX and then NA, so the nine cells before (1,10) take 18 entries. This is
    // the first cell of the row that needs padded indices.
    EXPECT_EQ(keysWritten.mid(2 * 9, 2), QStringList({"NX0110", "NA0110"}));
}

}  // namespace
