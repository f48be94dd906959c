#include "document/cad_export_commands.h"

#include "base/recording_prompts.h"
#include "document/position_document.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "support/shipped_data.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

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
    const auto done =
        ExportToCad(document, ShippedContext(), prompts, [](const QString&) { return std::optional<QString>{}; },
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

}  // namespace
