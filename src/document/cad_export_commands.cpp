/*
 * Carries out the CAD commands on a position document: export, results into the exchange XML,
 * export mode, folder search and add-on installation. The export reads the state by reference,
 * lets RunCadExport call back through hooks, collects what should last in a local struct and
 * writes it back in one change at the end. The mode and search commands change view fields through
 * ApplyView, and those fields (export mode, data folders) steer a later export and the list of
 * files reported after it. The installation leaves the document as it is and starts from the
 * program root that the search stored.
 */
#include "document/cad_export_commands.h"

#include "cad/cad_addon_installer.h"
#include "cad/cad_program_paths.h"
#include "cad/exchange_drawing_file.h"
#include "cad/results_xml_export.h"
#include "design/active_pins.h"
#include "design/part_result_tables.h"
#include "document/import_mode_commands.h"
#include "document/position_document.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "storage/session_settings.h"
#include "texts/message_boxes.h"

#include <QDir>
#include <QFileInfo>

namespace {

// What the export keeps in the position, gathered while it runs.
struct KeptAfterExport {
    // All three members start as copies of the document's values, so a member that no hook touches
    // is written back unchanged.
    QString File;
    QString Folder;
    PartResultTables Parts;
};

void Keep(PositionDocument& document, const KeptAfterExport& kept, bool roundTrip)
{
    // Derived tables and view fields only: no undo step, no new design.
    document.Replace(
        [&](DesignState& s) {
            s.Derived.PartResults = kept.Parts;
            s.View.ExchangeFilePath = kept.File;
            s.View.ExchangeFileDirectory = kept.Folder;
            // The flag is set here and not cleared: an export from the menu or the 2D button
            // leaves an earlier round trip marked.
            if (roundTrip)
                s.View.CadImportState[2] = 1;
        },
        false);
}

}  // namespace

Expected<std::optional<CadExportOutcome>> ExportToCad(PositionDocument& document, const DesignContext& context,
                                                      Prompts& prompts, const ExchangeFileChooser& choose,
                                                      CadExportRun run, QChar separator)
{
    // The hooks below read this reference while the export runs. The document is not changed
    // before Keep, and the reference is not used after it.
    const DesignState& s = document.State();
    // A path of "-" counts as no path, just like an empty one. The test stands before the settings
    // file is written, so this return leaves no file behind.
    if (run == CadExportRun::Back3D &&
        (s.View.CadImportXmlPath[0].isEmpty() || s.View.CadImportXmlPath[0] == QStringLiteral("-")))
        return std::optional<CadExportOutcome>{};

    if (run != CadExportRun::Menu) {
        // Without a project folder there is no place for it (never the
        // working directory).
        if (!s.View.ProjectDirectory.isEmpty()) {
            const QString settings = QDir(s.View.ProjectDirectory).filePath(QString::fromLatin1(kCadSettingsFileName));
            // A failure here returns before any hook has run and before Keep, so the document
            // stays as it was.
            if (Expected<void> w = WriteSessionSettings(s, settings); !w)
                return Unexpected{w.error()};
        }
    }
    // The 2D button exports directly; the chosen mode stays as it is. The
    // 3D button's export is direct by itself and marks the round trip.
    const CadExportRequest request{run == CadExportRun::Direct ? 1 : s.View.CadExportMode, run == CadExportRun::Back3D};

    KeptAfterExport kept{s.View.ExchangeFilePath, s.View.ExchangeFileDirectory, s.Derived.PartResults};
    CadExportHooks hooks;
    // The hooks capture locals of this call by reference and must not outlive it. The part tables
    // are refreshed before the file is written, so they are kept even when the write fails.
    hooks.WriteExchangeFile = [&](const QString& path) {
        kept.Parts = RefreshedPartResults(s, context);
        return WriteExchangeDrawingFile(path, s, context, separator, request.Mode);
    };
    hooks.ChooseExchangeFile = choose;
    // Works on the gathered tables, not on those in the document, which still holds the old ones
    // until Keep. Once the exchange file has been written, the refreshed rows are used.
    hooks.HandOverPartNumbers = [&] {
        return SelectHandOverPart(kept.Parts, int(s.Derived.Import.Parts.size()), s.Results.PartNumbers[0]);
    };
    hooks.ExchangeFileTaken = [&](const QString& file, const QString& folder) {
        kept.File = file;
        // An empty folder means there is no new one to remember: the file name is replaced, the
        // folder kept so far stays.
        if (!folder.isEmpty())
            kept.Folder = folder;
    };
    const Expected<CadExportOutcome> outcome = RunCadExport(s, request, hooks, prompts, context.Messages);
    // The results go into the exchange XML from the position as exported,
    // with the pins as the exchange drawing's pin count marks them.
    Expected<void> xml;
    // The XML is written after a 3D run that really exported. With any other outcome xml keeps its
    // initial value.
    if (outcome && request.With3D && *outcome == CadExportOutcome::Exported) {
        const ActivePinStates marked = MarkActivePins(s);
        xml = ExportResultsXml(s.View.CadImportXmlPath[0], s, context.Tables, &marked);
    }
    // Stands before both error returns, so what the hooks gathered survives a failure later in the
    // run, for example when the exchange file was taken and the XML write then failed.
    Keep(document, kept, request.With3D);
    if (!outcome)
        return Unexpected{outcome.error()};
    if (!xml)
        return Unexpected{xml.error()};
    return std::optional<CadExportOutcome>{*outcome};
}

// The list is put together from view fields without looking at the disk, so it fits the export
// only while these paths are unchanged.
QStringList CadExportWrittenFiles(const DesignState& s, CadExportRun run)
{
    const ViewState& v = s.View;
    const auto in = [](const QString& folder, const char* name) {
        return QDir::toNativeSeparators(QDir(folder).filePath(QString::fromLatin1(name)));
    };
    QStringList files{QDir::toNativeSeparators(v.ExchangeFilePath)};
    const QString directTarget = in(v.CadDataPathDirect, kDirectExchangeFileName);
    // Both sides are made absolute, with the separators of the target turned back first, so that
    // one file spelled in two ways is not listed twice.
    if (QFileInfo(v.ExchangeFilePath).absoluteFilePath() !=
        QFileInfo(QDir::fromNativeSeparators(directTarget)).absoluteFilePath())
        files << directTarget;
    // The two hand-over files lie in different fields' folders: the direct export folder can
    // differ from the CAD data folder once ChooseDirectExportMode has replaced it.
    files << in(v.CadDataPathDirect, kVrkPathFileName) << in(v.CadDataPath, kImportHandOverFileName);
    if (run == CadExportRun::Back3D)
        files << QDir::toNativeSeparators(v.CadImportXmlPath[0]);
    return files;
}

QString CadExportDoneText(const MessageCatalogue& messages, const QStringList& files)
{
    return messages.CadExportDoneMessage + QLatin1Char('\n') + files.join(QLatin1Char('\n'));
}

Expected<bool> ExportResultsOfHandEnteredPanel(PositionDocument& document, const DesignContext& context)
{
    const ViewState& v = document.State().View;
    if (v.InputLocked != 0 || v.CadImportState[0] != 0 || v.CadProgramFound != 1)
        return false;
    const QString named = ImportModeCommands::ExchangeXmlPathOf(ImportModeCommands::HandOverFilePath(v.CadProgramPath));
    if (!named.isEmpty())
        document.ApplyView([&](ViewState& view) { view.CadImportXmlPath[0] = named; });
    // Read again from the document because the path may just have been replaced. If no path was
    // named, the one already stored is used.
    const QString path = document.State().View.CadImportXmlPath[0];
    // The XML must already exist. A newly named path stays in the view even when this test ends
    // the command.
    if (path.isEmpty() || path == QStringLiteral("-") || !QFileInfo(path).isFile())
        return false;
    const DesignState& s = document.State();
    const ImportModel placedBy = HandEnteredXmlModel(s);
    if (Expected<void> w = ExportResultsXml(path, s, context.Tables, nullptr, &placedBy); !w)
        return Unexpected{w.error()};
    return true;
}

bool ChooseDirectExportMode(PositionDocument& document, Prompts& prompts, const DesignContext& context,
                            const ExchangeFileChooser& choose)
{
    QString folder = document.State().View.CadDataPath;
    if (folder.contains(QLatin1Char(' '))) {
        for (;;) {
            const std::optional<QString> chosen = choose(QDir::currentPath());
            if (!chosen)
                return false;
            // The whole choice is tested, file name included: "C:/cad/my file.tlv" is refused
            // although its folder has no blank.
            if (!chosen->contains(QLatin1Char(' '))) {
                // The chosen file just points to the folder; its name is dropped.
                folder = QFileInfo(*chosen).absolutePath();
                break;
            }
            prompts.Message(context.Messages.BlanksInPathMessage, context.Messages.ErrorCaption, PromptIcon::Error);
        }
    }
    document.ApplyView([&](ViewState& v) {
        v.CadDataPathDirect = folder;
        v.CadExportMode = 1;
    });
    return true;
}

void ChooseSaveDialogExportMode(PositionDocument& document)
{
    // The direct folder stays stored.
    document.ApplyView([](ViewState& v) { v.CadExportMode = 0; });
}

void ToggleExchangeFileBesideReport(PositionDocument& document)
{
    // Any value other than 1 counts as off and becomes 1.
    document.ApplyView([](ViewState& v) { v.AutoExportFlags[0] = v.AutoExportFlags[0] == 1 ? 0 : 1; });
}

CadPathSearch FindCadPaths(PositionDocument& document, Prompts& prompts, const DesignContext& context,
                           const QString& appDataBase, const CadExecutableChooser& chooseExecutable)
{
    QString root = FindCadProgramRoot(appDataBase);
    if (root.isEmpty()) {
        ShowNoteCaptionBox(prompts, context.Messages, context.Messages.CadProgramPathPrompt, PromptIcon::Warning);
        const std::optional<QString> executable = chooseExecutable(QDir::homePath());
        if (!executable)
            return {};
        root = CadRootFromExecutable(*executable);
        // The cut path is kept even when it holds no system file.
        if (!root.isEmpty())
            document.ApplyView([&](ViewState& v) { v.CadProgramPath = root; });
        // Covers both an empty root and one without the system file; the folder lookups below are
        // not reached.
        if (root.isEmpty() || !QFileInfo::exists(QDir(root).filePath(QString::fromLatin1(kCadSystemFileName))))
            return {};
    }
    const QString start = document.State().View.StartDirectory;
    CadPathSearch found;
    found.RootFound = true;
    // The data lookup is kept whole because its ProgramFound decides the view fields below; from
    // the other three just the path is taken.
    const CadFolderLookup data = FindCadFolder(root, CadFolder::Data, start);
    found.Data = data.Path;
    found.Parts = FindCadFolder(root, CadFolder::Parts, start).Path;
    found.Macro = FindCadFolder(root, CadFolder::Macro, start).Path;
    found.Help = FindCadFolder(root, CadFolder::Help, start).Path;
    document.ApplyView([&](ViewState& v) {
        v.CadProgramPath = root;
        v.CadProgramFound = data.ProgramFound ? 1 : 0;
        v.CadDataPath = data.Path;
        // Without a found program the direct folder survives, for instance one chosen by hand
        // because the data folder had a blank in its path.
        if (data.ProgramFound)
            v.CadDataPathDirect = data.Path;
    });
    return found;
}

CadAddOnInstall InstallCadAddOnFor(const PositionDocument& document, const QString& addOnRoot,
                                   const QString& companionProgram)
{
    const ViewState& v = document.State().View;
    CadAddOnInstall out;
    const QString root = v.CadProgramPath;
    // The stored root is tested again, since the folder may have gone since the search.
    if (root.isEmpty() || !QFileInfo::exists(QDir(root).filePath(QString::fromLatin1(kCadSystemFileName)))) {
        out.NoCadProgram = true;
        return out;
    }
    // The folders as a search finds them now; the data folder is the
    // fallback under the root when the system file names none.
    const CadAddOnFolders folders{FindCadFolder(root, CadFolder::Data, v.StartDirectory).Path,
                                  FindCadFolder(root, CadFolder::Parts, v.StartDirectory).Path,
                                  FindCadFolder(root, CadFolder::Macro, v.StartDirectory).Path,
                                  FindCadFolder(root, CadFolder::Help, v.StartDirectory).Path};
    out.Failures = InstallCadAddOn(addOnRoot, companionProgram, folders);
    // The count is the planned files less the failures: 10 planned and 2 failed give 8. The plan
    // must be built from the same three arguments as the installation.
    out.Copied = int(CadAddOnFiles(addOnRoot, companionProgram, folders).size() - out.Failures.size());
    return out;
}
