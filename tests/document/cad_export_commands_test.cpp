#include "document/cad_export_commands.h"

#include "base/recording_prompts.h"
#include "design/design_run.h"
#include "document/position_document.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "model/part_results.h"
#include "support/shipped_data.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace {

// The direct export says what it wrote where: the exchange drawing and the
// two hand-over files, each of them on disk; the 3D button adds the XML.
TEST(CadExportCommands, TheDirectExportNamesEveryFileItWrote)
{
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    PositionDocument document;
    document.Replace(
        [&](DesignState& s) {
            s = *StartedState();
            s.View.CadProgramFound = 1;
            s.View.CadDataPath = data.path();
            s.View.CadDataPathDirect = data.path();
            s.View.CadImportXmlPath[0] = data.filePath(QStringLiteral("W1.xml"));
        },
        false);
    RecordingPrompts prompts;
    const auto done = ExportToCad(
        document, ShippedContext(), prompts, [](const QString&) { return std::optional<QString>{}; },
        CadExportRun::Direct, '.');
    ASSERT_TRUE(done.has_value()) << done.error().ToString().toStdString();
    ASSERT_TRUE(done->has_value());
    EXPECT_EQ(**done, CadExportOutcome::Exported);

    const QDir folder(data.path());
    const QStringList want = {QDir::toNativeSeparators(folder.filePath("nvrk.tlv")),
                              QDir::toNativeSeparators(folder.filePath("vrkpfad.vor")),
                              QDir::toNativeSeparators(folder.filePath("ImpDatei1.vor"))};
    const QStringList files = CadExportWrittenFiles(document.State(), CadExportRun::Direct);
    EXPECT_EQ(files, want);
    for (const QString& f : files)
        EXPECT_TRUE(QFileInfo::exists(f)) << f.toStdString();
    EXPECT_EQ(CadExportWrittenFiles(document.State(), CadExportRun::Back3D),
              want + QStringList{QDir::toNativeSeparators(folder.filePath("W1.xml"))});

    const MessageCatalogue& m = ShippedContext().Messages;
    const QString text = CadExportDoneText(m, files);
    EXPECT_EQ(text, m.CadExportDoneMessage + QLatin1Char('\n') + want.join(QLatin1Char('\n')));
    EXPECT_FALSE(m.CadExportDoneMessage.isEmpty());
}

QByteArray Bytes(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

// An XML file as lines of its elements with their attributes in name
// order: the writer's attribute order is Qt's and changes from run to run.
QString XmlLines(const QByteArray& bytes)
{
    QDomDocument doc;
    EXPECT_TRUE(doc.setContent(bytes));
    QString out;
    const std::function<void(const QDomElement&, int)> walk = [&](const QDomElement& e, int depth) {
        QStringList attributes;
        const QDomNamedNodeMap map = e.attributes();
        for (int i = 0; i < map.count(); ++i)
            attributes << map.item(i).nodeName() + QLatin1Char('=') + map.item(i).nodeValue();
        attributes.sort();
        out += QString(depth, QLatin1Char(' ')) + e.tagName() + QLatin1Char(' ') + attributes.join(QLatin1Char(' ')) +
               QLatin1Char('\n');
        for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
            walk(c, depth + 1);
    };
    walk(doc.documentElement(), 0);
    return out;
}

// A whole export of a designed panel, byte for byte against kept files (the
// folder written as "@FOLDER@"): the 2D button's exchange drawing (direct in
// its run alone), the two hand-over files and, for the 3D button, the
// results in the exchange XML (element by element). The position keeps the file's name, the
// part's numbers as handed over, the round-trip flag of the 3D button and
// its own export mode.
TEST(CadExportCommands, AWholeExportOfADesignedPanelIsKeptByteForByte)
{
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    const QDir folder(data.path());
    PositionDocument document;
    document.Replace(
        [&](DesignState& s) {
            s = *StartedState();
            s.Input.AnchorSystem = AnchorSystemCode::BqWy;
            s.Input.RectOpeningCount = 1;
            s.Input.RectOpenings[1] = {100, 100, 100, 120};
            RecordingPrompts designPrompts;
            EXPECT_TRUE(CalculatePosition(s, ShippedContext(), designPrompts).Run.Complete);
            s.View.CadExportMode = 0;
            s.View.CadProgramFound = 1;
            s.View.CadDataPath = data.path();
            s.View.CadDataPathDirect = data.path();
            s.View.CadImportXmlPath[0] = folder.filePath(QStringLiteral("W1.xml"));
        },
        false);
    {
        QFile xml(folder.filePath(QStringLiteral("W1.xml")));
        ASSERT_TRUE(xml.open(QIODevice::WriteOnly));
        xml.write("<TransferData/>\n");
    }
    RecordingPrompts prompts;
    const auto none = [](const QString&) { return std::optional<QString>{}; };
    const QString kept = QStringLiteral(VRK_TEST_FIXTURES "/cad/export/");
    const auto compare = [&](const char* name, const char* keptName) {
        QByteArray want = Bytes(kept + QLatin1String(keptName));
        want.replace("@FOLDER@", data.path().toLatin1());
        EXPECT_EQ(Bytes(folder.filePath(QLatin1String(name))), want) << keptName;
    };

    const auto exported = [&](CadExportRun run) {
        const auto done = ExportToCad(document, ShippedContext(), prompts, none, run, '.');
        ASSERT_TRUE(done.has_value()) << done.error().ToString().toStdString();
        ASSERT_TRUE(done->has_value());
        EXPECT_EQ(**done, CadExportOutcome::Exported);
    };
    exported(CadExportRun::Direct);
    compare("nvrk.tlv", "nvrk.tlv");
    compare("vrkpfad.vor", "vrkpfad.vor");
    compare("ImpDatei1.vor", "ImpDatei1.vor");
    EXPECT_EQ(document.State().View.CadImportState[2], 0);
    exported(CadExportRun::Back3D);
    compare("vrkpfad.vor", "vrkpfad_3d.vor");
    EXPECT_EQ(XmlLines(Bytes(folder.filePath(QStringLiteral("W1.xml")))), XmlLines(Bytes(kept + "W1.xml")));

    const DesignState& s = document.State();
    EXPECT_EQ(s.View.ExchangeFilePath, folder.filePath(QStringLiteral("nvrk.tlv")));
    EXPECT_EQ(s.View.CadExportMode, 0);
    EXPECT_EQ(s.View.CadImportState[2], 1);
    // The numbers the hand-over file lists are the part's, kept.
    const PartResultRow& row = s.Derived.PartResults.Rows[1];
    ASSERT_FALSE(row.Anchors.Entries.empty());
    QStringList numbers;
    for (const AnchorEntry& e : row.Anchors.Entries)
        numbers << e.EbtNumber;
    numbers << row.Pins.EbtNumber;
    const QStringList lines = QString::fromLatin1(Bytes(folder.filePath(QStringLiteral("ImpDatei1.vor"))))
                                  .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_EQ(lines.mid(4), numbers);
}

// The results of a hand-entered panel into the exchange XML the CAD program
// named, element by element against a kept file: placed from the facing
// layer's lower-left corner measured from the panel's (10 and 5 cm in),
// while the position's import model stays as it was.
TEST(CadExportCommands, ResultsOfAHandEnteredPanelAtItsOriginAreKept)
{
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    const QString xmlPath = QDir(data.path()).filePath(QStringLiteral("W1.xml"));
    {
        QFile xml(xmlPath);
        ASSERT_TRUE(xml.open(QIODevice::WriteOnly));
        xml.write("<TransferData/>\n");
    }
    PositionDocument document;
    document.Replace(
        [&](DesignState& s) {
            s = *StartedState();
            s.Input.AnchorSystem = AnchorSystemCode::BqWy;
            s.Input.VsOffsetLeft = -10;
            s.Input.VsOffsetBottomLeft = -5;
            RecordingPrompts designPrompts;
            EXPECT_TRUE(CalculatePosition(s, ShippedContext(), designPrompts).Run.Complete);
            s.View.CadProgramFound = 1;
            s.View.CadProgramPath = data.path();
            s.View.CadImportXmlPath[0] = xmlPath;
        },
        false);
    const ImportModel before = document.State().Derived.Import;
    const Expected<bool> done = ExportResultsOfHandEnteredPanel(document, ShippedContext());
    ASSERT_TRUE(done.has_value()) << done.error().ToString().toStdString();
    EXPECT_TRUE(*done);
    const QString kept = QStringLiteral(VRK_TEST_FIXTURES "/cad/export/hand_entered.xml");
    EXPECT_EQ(XmlLines(Bytes(xmlPath)), XmlLines(Bytes(kept)));
    ASSERT_EQ(document.State().Derived.Import.Parts.size(), before.Parts.size());
    EXPECT_EQ(document.State().Derived.Import.Parts[0].MinX, before.Parts[0].MinX);
    EXPECT_EQ(document.State().Derived.Import.Parts[0].MinY, before.Parts[0].MinY);
}

}  // namespace
