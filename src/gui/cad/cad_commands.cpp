/*
 * Connects the CAD menu entries to the functions that export, search for the CAD folders and
 * install the add-on, and keeps the entries in step with the view state. BindActions has to run
 * before the entries do anything. Each handler then hands the shell's document to a free function
 * that does the work, and reports the outcome where there is something to tell. The export mode
 * and switches live in the document, not here: handlers change them there and ShowState reads them
 * back, as it does whenever the document signals a change. File dialogs go down as callbacks, so
 * the working functions need no window.
 */
#include "gui/cad/cad_commands.h"

#include "base/number_format.h"
#include "document/position_document.h"
#include "gui/common/main_actions.h"
#include "gui/common/main_window_services.h"
#include "gui/common/main_window_shell.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "texts/message_boxes.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace {

// The two entries that exclude each other; ShowState marks one of them.
constexpr Action kExportModeItems[] = {Action::TelvoroExportDirect, Action::TelvoroExportSaveAs};

}  // namespace

CadCommands::CadCommands(MainWindowShell& shell, QString addOnRoot, QObject* parent)
    : QObject(parent), shell_(shell), addOnRoot_(std::move(addOnRoot)),
      // "%AppData%" of the CAD program's own platform.
      appDataBase_(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
{}

// Only builds the path; whether a program is there is not tested here.
QString CadCommands::CompanionProgram()
{
    // Beside this program, wherever it was started from.
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("brelt-vrk"));
}

void CadCommands::BindActions()
{
    MainActions& actions = shell_.Actions();
    // The three export entries share one method and differ only in the run they pass.
    actions.Bind(Action::ExportBreltSystems, [this] { Export(CadExportRun::Menu); });
    actions.Bind(Action::Export2d, [this] { Export(CadExportRun::Direct); });
    actions.Bind(Action::Export3d, [this] { Export(CadExportRun::Back3D); });
    actions.Bind(Action::ExportTelvoroParts, [this] { ExportResultsIntoXml(); });
    actions.Bind(Action::TelvoroExportDirect, [this] { ChooseDirect(); });
    actions.Bind(Action::TelvoroExportSaveAs, [this] { ChooseSaveDialog(); });
    actions.Bind(Action::TelvoroSaveData, [this] { ToggleExchangeFileBesideReport(); });
    actions.Bind(Action::TelvoroFindPaths, [this] { FindPaths(); });
    actions.Bind(Action::TelvoroInstallAddOn, [this] { InstallAddOn(); });
    if (QAction* menu = actions.Item(Action::TelvoroMenu))
        menu->setCheckable(true);
    // The CAD program's folders and the switches come from the user
    // defaults and the settings files.
    connect(&shell_.Document(), &PositionDocument::changed, this, [this] { ShowState(); });
    // The signal reports later changes only, so the state at start has to be shown once by hand.
    ShowState();
}

void CadCommands::Export(CadExportRun run)
{
    const ViewState& v = shell_.Document().State().View;
    // With no imported XML path (empty or "-") the Back3D run ends silently, before anything is
    // recalculated or saved.
    if (run == CadExportRun::Back3D &&
        (v.CadImportXmlPath[0].isEmpty() || v.CadImportXmlPath[0] == QStringLiteral("-")))
        return;
    // The export goes on whatever the recalculation gave.
    if (shell_.Services().RecalculateAndSave)
        shell_.Services().RecalculateAndSave();
    const auto done = ExportToCad(
        shell_.Document(), shell_.Context(), shell_.UserPrompts(),
        [this](const QString& folder) { return ChooseExchangeFile(folder); }, run, DecimalSeparator());
    if (!done) {
        ShowError(done.error().ToString());
        return;
    }
    // A direct export writes into folders the user did not pick: it says
    // what it wrote where.
    const bool direct = run != CadExportRun::Menu || shell_.Document().State().View.CadExportMode > 0;
    // The error case has returned above, but *done may still be empty, so it is tested before
    // **done is read. A Menu run with CadExportMode 0 gives no note even when it exported.
    if (direct && *done && **done == CadExportOutcome::Exported) {
        const MessageCatalogue& messages = shell_.Context().Messages;
        ShowNoteBox(shell_.UserPrompts(), messages,
                    CadExportDoneText(messages, CadExportWrittenFiles(shell_.Document().State(), run)));
    }
}

void CadCommands::ExportResultsIntoXml()
{
    // Only an error is shown; the bool is not looked at, so a result of false ends as quietly as
    // true.
    if (const Expected<bool> done = ExportResultsOfHandEnteredPanel(shell_.Document(), shell_.Context()); !done)
        ShowError(done.error().ToString());
}

void CadCommands::ChooseDirect()
{
    ChooseDirectExportMode(shell_.Document(), shell_.UserPrompts(), shell_.Context(),
                           [this](const QString& folder) { return ChooseExchangeFile(folder); });
    // Takes the mark from the stored mode, not from the entry that was clicked.
    ShowState();
}

void CadCommands::ChooseSaveDialog()
{
    ChooseSaveDialogExportMode(shell_.Document());
    ShowState();
}

// The leading :: is needed to reach the free function: inside the class the bare name finds this
// method, which takes no argument.
void CadCommands::ToggleExchangeFileBesideReport()
{
    ::ToggleExchangeFileBesideReport(shell_.Document());
    ShowState();
}

void CadCommands::FindPaths()
{
    const CadPathSearch found = FindCadPaths(shell_.Document(), shell_.UserPrompts(), shell_.Context(), appDataBase_,
                                             [this](const QString& folder) { return ChooseExecutable(folder); });
    // Comes before the test so that the menu is also refreshed after a search that found no root.
    ShowState();
    if (!found.RootFound)
        return;
    const ViewState& v = shell_.Document().State().View;
    const bool english = v.LanguageFlag == 2;
    // The program path comes from the state, the four folders from the search result. One arg()
    // call with all five values fills the places in a single pass, so a path that itself contains
    // "%2" is not filled in again, as it would be with chained calls.
    const QString text = (english ? QStringLiteral("TELVORO: %1\nData: %2\nEmbedded parts: %3\nMacros: %4\nHelp: %5")
                                  : QStringLiteral("TELVORO: %1\nDaten: %2\nEinbauteile: %3\nMakros: %4\nHilfen: %5"))
                             .arg(QDir::toNativeSeparators(v.CadProgramPath), QDir::toNativeSeparators(found.Data),
                                  QDir::toNativeSeparators(found.Parts), QDir::toNativeSeparators(found.Macro),
                                  QDir::toNativeSeparators(found.Help));
    ShowNoteBox(shell_.UserPrompts(), shell_.Context().Messages, text);
}

void CadCommands::InstallAddOn()
{
    const CadAddOnInstall done = InstallCadAddOnFor(shell_.Document(), addOnRoot_, CompanionProgram());
    const MessageCatalogue& messages = shell_.Context().Messages;
    // Checked first, because without a CAD program the list of failures is not looked at. After
    // that an empty list ends without any message, and otherwise all failures go into one box, one
    // per line.
    if (done.NoCadProgram) {
        ShowNoteCaptionBox(shell_.UserPrompts(), messages, messages.CadPathUnknownMessage, PromptIcon::Error);
        return;
    }
    if (done.Failures.empty())
        return;
    QStringList lines;
    for (const ReadError& e : done.Failures)
        lines << e.ToString();
    ShowError(lines.join(QLatin1Char('\n')));
}

void CadCommands::ShowState()
{
    MainActions& actions = shell_.Actions();
    const ViewState& v = shell_.Document().State().View;
    // Only the value 1 counts as found; any other disables the export entries set below.
    const bool found = v.CadProgramFound == 1;
    actions.SetEnabled(Action::TelvoroExportMenu, found);
    actions.SetEnabled(Action::ExportBreltSystems, found);
    // The results into the XML are not offered during the 3D import.
    actions.SetEnabled(Action::ExportTelvoroParts, found && v.Cad3DImportActive == 0);
    actions.MarkSwitch(Action::TelvoroMenu, found);
    if (QAction* menu = actions.Item(Action::TelvoroMenu))
        menu->setToolTip(v.CadDataPath);
    // Any mode above 0 is marked as direct export, the same limit Export uses to decide on its
    // closing note; 0 or less marks the save dialog.
    actions.MarkChosen(kExportModeItems,
                       v.CadExportMode > 0 ? Action::TelvoroExportDirect : Action::TelvoroExportSaveAs);
    actions.MarkSwitch(Action::TelvoroSaveData, v.AutoExportFlags[0] == 1);
}

std::optional<QString> CadCommands::ChooseExchangeFile(const QString& folder)
{
    // An installed chooser replaces the dialog completely, and its answer is returned as it is,
    // even when it holds no file.
    if (chooseFile_)
        return chooseFile_(folder);
    QFileDialog dialog(shell_.Window());
    dialog.setObjectName(QStringLiteral("SaveDialog3"));
    dialog.setNameFilter(QStringLiteral("tlv (*.tlv)"));
    // Added to a name typed without an ending: "plan" becomes "plan.tlv".
    dialog.setDefaultSuffix(QStringLiteral("tlv"));
    dialog.setDirectory(folder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Asks before an existing file is replaced.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Allows a name that does not exist yet, which a first export needs.
    dialog.setFileMode(QFileDialog::AnyFile);
    // The list is tested too, because constFirst() must not be called on an empty one. No value
    // tells the caller that no file was chosen.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> CadCommands::ChooseExecutable(const QString& folder)
{
    if (chooseExecutable_)
        return chooseExecutable_(folder);
    QFileDialog dialog(shell_.Window());
    dialog.setObjectName(QStringLiteral("OpenDialog2"));
    // The first filter is the one preselected; the second lets a program without the .exe ending
    // be picked.
    dialog.setNameFilters({QStringLiteral("exe (*.exe)"), QStringLiteral("* (*)")});
    dialog.setDirectory(folder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Unlike the save dialog above, accepts only a file that is already there.
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

// The one way errors of these commands reach the user, apart from the unknown CAD path, which has
// its own box in InstallAddOn.
void CadCommands::ShowError(const QString& text)
{
    ShowErrorBox(shell_.UserPrompts(), shell_.Context().Messages, text);
}
