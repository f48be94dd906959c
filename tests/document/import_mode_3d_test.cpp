/*
 * Drives the 3D import button against a real position document and checks the design state it
 * leaves. Each fixture owns a temporary folder in which a hand-over file names an exchange XML,
 * and a press follows that path into the parts and the panel input. Both files must be written
 * before a start can succeed, and a press while the mode is on leaves it. The scripted frame
 * answers the thickness check and counts the boxes, while the recording prompts keep the messages.
 */
#include "document/import_mode_commands.h"

#include "import_mode_fixture.h"

#include "base/recording_prompts.h"
#include "document/position_document.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

QByteArray FixtureXml()
{
    // The folder macro is a string literal joined to the rest by the compiler. ASSERT_TRUE cannot
    // be used in a function that returns a value, so after a failed open the test goes on with
    // empty bytes.
    QFile f(QStringLiteral(VRK_TEST_FIXTURES "/cad/two_parts.xml"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// The CAD program's root in a temporary folder: "temp/vrk.txt" names an
// exchange XML beside it.
struct Fixture {
    QTemporaryDir dir;
    PositionDocument document;
    ScriptedImportFrame frame;
    RecordingPrompts prompts;
    ImportModeCommands commands;

    Fixture()
    {
        document.Replace(
            [&](DesignState& s) {
                // Must come first, as it assigns a whole new state and would wipe the paths set
                // below. The dashes are markers by which a refused start can be seen to have left
                // the path alone.
                SetHandEnteredPanel(s);
                s.View.CadProgramPath = dir.path();
                s.View.CadImportXmlPath = {QStringLiteral("-"), QStringLiteral("-")};
            },
            false);
    }
    QString XmlPath() const { return QDir(dir.path()).filePath(QStringLiteral("Fassade Achse 3.xml")); }
    void HandOver(const QByteArray& text)
    {
        QDir(dir.path()).mkpath(QStringLiteral("temp"));
        QFile f(ImportModeCommands::HandOverFilePath(dir.path()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    void Write(const QByteArray& xml)
    {
        // Blanks around the path, a CRLF and a second line naming another file: the start test
        // expects exactly XmlPath() in the view, so the reader has to trim the first line and pass
        // by the rest.
        HandOver("  " + XmlPath().toLocal8Bit() + " \r\nC:\\other.xml\r\n");
        QFile f(XmlPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(xml);
    }
    ImportModeOutcome Press() { return commands.Toggle3D(document, ShippedContext(), prompts, frame); }
    const DesignState& S() const { return document.State(); }
};

void ExpectHandEntered(const DesignState& s)
{
    // The additional load is left to the callers, because it differs: 4 after a refused start, 0
    // after a mode that was started and left.
    EXPECT_EQ(s.View.CadImportState[0], 0);
    EXPECT_EQ(s.View.Cad3DImportActive, 0);
    ExpectHandEnteredInput(s.Input);
    EXPECT_EQ(s.Input.ConcreteClassIndex, 1);
}

TEST(ImportMode3D, RefusedOrFailedStartsLeaveThePosition)
{
    const MessageCatalogue& m = ShippedContext().Messages;
    // One layer element holds seven contours, and the expected outcome is too many parts, so the
    // contours are what is counted.
    QByteArray seven = "<?xml version=\"1.0\"?>\n<TransferData><Geometries><InteriorLayer MaterialIndex=\"7\" "
                       "Thickness=\"8\" Weight=\"2\"><Centroid X=\"1\" Y=\"2\" Z=\"3\"/><Contours>";
    for (int i = 0; i < 7; ++i)
        seven += "<Contour/>";
    seven += "</Contours></InteriorLayer></Geometries></TransferData>";
    // replace() changes nothing when the searched text is absent; the part would then stay 8 cm
    // thick, no check would be asked and the case would fail as Started.
    const QByteArray thick =
        FixtureXml().replace("MaterialIndex=\"7\" Thickness=\"8\"", "MaterialIndex=\"7\" Thickness=\"12.01\"");
    const QByteArray weightless = FixtureXml().replace("Weight=\"1.8\"", "Weight=\"0\"");
    const struct {
        const char* what;
        std::function<void(Fixture&)> setup;
        ImportModeOutcome outcome;
        QString message;  // part of the one message; empty: none
        int noDataBoxes;
        int thicknessChecks;
    } cases[] = {
        {"locked",
         [](Fixture& f) {
             f.document.ApplyView([](ViewState& v) { v.InputLocked = 1; });
             f.Write(FixtureXml());
         },
         ImportModeOutcome::Ignored,
         {},
         0,
         0},
        {"2D mode on",
         [](Fixture& f) {
             f.document.ApplyView([](ViewState& v) { v.CadImportState[4] = 1; });
             f.Write(FixtureXml());
         },
         ImportModeOutcome::Ignored,
         {},
         0,
         0},
        {"no CAD program", [](Fixture& f) { f.document.ApplyView([](ViewState& v) { v.CadProgramFound = 0; }); },
         ImportModeOutcome::NoCadProgram, m.CadPathUnknownMessage, 0, 0},
        {"no hand-over file", [](Fixture&) {}, ImportModeOutcome::NoData, {}, 1, 0},
        {"empty hand-over file", [](Fixture& f) { f.HandOver(""); }, ImportModeOutcome::NoData, {}, 1, 0},
        {"no XML", [](Fixture& f) { f.HandOver(f.XmlPath().toLocal8Bit()); }, ImportModeOutcome::NoData, {}, 1, 0},
        {"damaged XML", [](Fixture& f) { f.Write(FixtureXml().left(900)); }, ImportModeOutcome::ReadFailed,
         QStringLiteral("Fassade Achse 3.xml"), 0, 0},
        {"weight 0", [&](Fixture& f) { f.Write(weightless); }, ImportModeOutcome::ReadFailed,
         QStringLiteral("cannot be used"), 0, 0},
        {"seven parts", [&](Fixture& f) { f.Write(seven); }, ImportModeOutcome::TooManyParts,
         m.ImportTooManyLayersMessage, 0, 0},
        {"thickness refused",
         [&](Fixture& f) {
             f.frame.accept = false;
             f.Write(thick);
         },
         ImportModeOutcome::Refused,
         {},
         0,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new fixture for each case, since flags, files and counters left by one would decide
        // the next.
        Fixture f;
        c.setup(f);
        EXPECT_EQ(f.Press(), c.outcome);
        ExpectHandEntered(f.S());
        // Still the hand-entered 4; a start that goes through sets 0, so a refusal must not leave
        // that step behind.
        EXPECT_FLOAT_EQ(f.S().Input.ExtraLoad[0], 4);
        EXPECT_EQ(f.S().View.CadImportXmlPath[0], QStringLiteral("-"));
        EXPECT_EQ(f.frame.noDataBoxes, c.noDataBoxes);
        EXPECT_EQ(f.frame.thicknessChecks, c.thicknessChecks);
        EXPECT_EQ(f.prompts.MessageCount(), c.message.isEmpty() ? 0 : 1);
        if (!c.message.isEmpty()) {
            EXPECT_TRUE(f.prompts.LastText().contains(c.message)) << f.prompts.LastText().toStdString();
        }
    }
}

TEST(ImportMode3D, StartDesignsTheFirstPartAndLeaveRestores)
{
    Fixture f;
    f.Write(FixtureXml());
    ASSERT_EQ(f.Press(), ImportModeOutcome::Started) << f.prompts.LastText().toStdString();
    const DesignState& s = f.S();
    EXPECT_EQ(s.View.CadImportState[0], 1);
    EXPECT_EQ(s.View.Cad3DImportActive, 1);
    EXPECT_EQ(s.View.CadImportState[4], 0);
    EXPECT_EQ(s.View.CadImportState[1], 0);
    EXPECT_EQ(s.View.CadImportXmlPath[0], f.XmlPath());
    EXPECT_EQ(s.Input.PositionName[0], QStringLiteral("Fassade Achse 3-1"));
    EXPECT_FLOAT_EQ(s.Input.VsThickness, 8);
    EXPECT_FLOAT_EQ(s.Input.InsulationThickness, 12);
    EXPECT_FLOAT_EQ(s.Input.TsThickness, 14);
    EXPECT_EQ(s.Input.ConcreteGrade, QStringLiteral("C40/50"));
    EXPECT_EQ(s.Input.ConcreteClassIndex, 3);
    EXPECT_FLOAT_EQ(s.Input.ExtraLoad[0], 0);
    ASSERT_EQ(s.Derived.Import.Parts.size(), 2u);
    // Part 1: 1.56 x 10 kN at its centroid from the file.
    EXPECT_FLOAT_EQ(s.Results.FacingLayerWeight[0], 15.6f);
    EXPECT_FLOAT_EQ(s.Results.FacingLayerCentroid[0], 150);
    EXPECT_FLOAT_EQ(s.Results.FacingLayerCentroid[1], 151.54f);
    EXPECT_FLOAT_EQ(s.Results.FacingLayerCentroid[2], 4);
    EXPECT_FLOAT_EQ(s.Derived.TransportAnchor.Weight, 92.925f);
    EXPECT_EQ(f.frame.thicknessChecks, 0);
    EXPECT_EQ(f.prompts.MessageCount(), 0);

    // The 2D button does nothing while the 3D mode is on.
    EXPECT_EQ(f.commands.Toggle2D(f.document, ShippedContext(), f.prompts, f.frame), ImportModeOutcome::Ignored);
    EXPECT_EQ(f.Press(), ImportModeOutcome::Left);
    ExpectHandEntered(f.S());
    // Leaving brings back name, thicknesses and grade but not the additional load: the 4 cleared
    // by the start stays 0.
    EXPECT_FLOAT_EQ(f.S().Input.ExtraLoad[0], 0);
    EXPECT_EQ(f.S().Input.ExtraLoadPointCount, 0);
}

// Another exchange XML is another element: its start forgets the results of
// the last import's parts; the same XML again keeps what was designed.
TEST(ImportMode3D, PartResultsStayOnlyForTheSameElement)
{
    Fixture f;
    f.Write(FixtureXml());
    auto designPart2 = [&f] {
        // Three empty entries stand in for a finished design of the part; the test looks at their
        // count, not their content.
        f.document.ApplyInput(QStringLiteral("designed"),
                              [](DesignState& s) { s.Derived.PartResults.Rows[2].Anchors.Entries.resize(3); });
    };
    designPart2();
    ASSERT_EQ(f.Press(), ImportModeOutcome::Started);
    EXPECT_TRUE(f.S().Derived.PartResults.Rows[2].Anchors.Entries.empty());

    // Filled while the mode is on, the rows have to survive both the leaving and the next start
    // from the same XML.
    designPart2();
    ASSERT_EQ(f.Press(), ImportModeOutcome::Left);
    ASSERT_EQ(f.Press(), ImportModeOutcome::Started);
    EXPECT_EQ(f.S().Derived.PartResults.Rows[2].Anchors.Entries.size(), 3u);

    // An export of the hand-entered panel into another XML between the two
    // does not make the element another one.
    ASSERT_EQ(f.Press(), ImportModeOutcome::Left);
    // Overwrites the path that the start stored in the view. If the next start compared the XML
    // against this field, it would see another element and drop the three entries.
    f.document.ApplyView([](ViewState& v) { v.CadImportXmlPath[0] = QStringLiteral("/elsewhere/other.xml"); });
    ASSERT_EQ(f.Press(), ImportModeOutcome::Started);
    EXPECT_EQ(f.S().Derived.PartResults.Rows[2].Anchors.Entries.size(), 3u);
}

}  // namespace
