#pragma once

#include "base/result.h"
#include "cad/cad_export.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class PositionDocument;
class Prompts;
struct DesignContext;
struct DesignState;
struct MessageCatalogue;

// The CAD commands of the main window on the document: the CAD export (the
// menu item, the 2D button, the 3D button), the results into the exchange
// XML, the export mode and the switch of the exchange file beside the
// report, the search for the CAD program's folders and the installation of
// the add-on. The window shows the outcome.

// The save dialog for "*.tlv", opened in the folder given; no value when the
// user cancels.
using ExchangeFileChooser = std::function<std::optional<QString>(const QString& folder)>;

enum class CadExportRun {
    Menu,    // export menu: direct or through the save dialog, as the mode says
    Direct,  // 2D button: the settings file, then a direct export
    Back3D,  // 3D button: the settings file, a direct export, the results into the XML
};

// The settings file the 2D and 3D buttons leave in the project folder, read
// back by "3D Einstellungen laden".
inline constexpr const char* kCadSettingsFileName = "DreiD_Einstellungen.ini";

// Runs the export from the position as it is; the exchange file's name and
// folder, the round-trip flag and the per-part result tables (the current
// part's row as written, the blank numbers made "P0") are kept afterwards
// in one change of the document, the design itself stays as shown. The 3D button does nothing before a 3D import
// (no exchange XML named). The first failed write ends the command and is
// returned: the settings file, the exchange file, its copy, a hand-over
// file, the XML. No value: nothing was done.
Expected<std::optional<CadExportOutcome>> ExportToCad(PositionDocument& document, const DesignContext& context,
                                                      Prompts& prompts, const ExchangeFileChooser& choose,
                                                      CadExportRun run, QChar separator);

// The files a finished export wrote, in the order written: the exchange
// drawing file, its copy for the CAD program (after a save-dialog export to
// another place), "vrkpfad.vor", "ImpDatei1.vor" and, for the 3D button,
// the exchange XML. `state` is the position after the export.
QStringList CadExportWrittenFiles(const DesignState& state, CadExportRun run);
// The note that tells the user what the export wrote where.
QString CadExportDoneText(const MessageCatalogue& messages, const QStringList& files);

// "TELVORO 3D-EBT": the results of a hand-entered panel into the exchange
// XML the CAD program names in "temp/vrk.txt" under its root. Only while the
// position is open for edits, no import mode is on and the CAD program is
// known; false when nothing was written (no usable XML path: nothing to say).
Expected<bool> ExportResultsOfHandEnteredPanel(PositionDocument& document, const DesignContext& context);

// Export mode "direkt": the CAD data folder receives the direct export;
// one with a blank in its path is replaced by the folder of a file chosen
// in the save dialog (asked again while the choice holds a blank). False
// when the user cancelled: nothing changes.
bool ChooseDirectExportMode(PositionDocument& document, Prompts& prompts, const DesignContext& context,
                            const ExchangeFileChooser& choose);
// Export mode "über Speichern unter".
void ChooseSaveDialogExportMode(PositionDocument& document);
// "Autom. tlv-Datei erzeugen": on and off.
void ToggleExchangeFileBesideReport(PositionDocument& document);

// The CAD executable chosen in the open dialog ("exe"), opened in the folder
// given; no value when cancelled.
using CadExecutableChooser = std::function<std::optional<QString>(const QString& folder)>;

struct CadPathSearch {
    bool RootFound = false;  // a root holding "telsys.ini" was taken
    QString Data, Parts, Macro, Help;
};

// "aktive Pfade suchen": the lowest BRELT/Version.20NN/telvoro under
// `appDataBase` with a system file, else the root cut from a CAD executable
// the user picks (after the prompt). With a root: CadProgramPath,
// CadProgramFound, CadDataPath and CadDataPathDirect are set, and the four
// folders returned. A cancelled or unusable choice changes nothing.
CadPathSearch FindCadPaths(PositionDocument& document, Prompts& prompts, const DesignContext& context,
                           const QString& appDataBase, const CadExecutableChooser& chooseExecutable);

// "VRK-ZUS installieren": looks the four folders up under the known CAD root
// and copies the add-on from `addOnRoot` and the companion program
// `companionProgram` into them. Every copy is tried; the failures are
// returned. Without a known CAD root nothing is copied (NoCadProgram).
struct CadAddOnInstall {
    bool NoCadProgram = false;
    int Copied = 0;
    std::vector<ReadError> Failures;
};
CadAddOnInstall InstallCadAddOnFor(const PositionDocument& document, const QString& addOnRoot,
                                   const QString& companionProgram);
