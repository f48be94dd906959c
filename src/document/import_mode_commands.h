#pragma once

#include "cad/import_mode_state.h"

#include <QString>

#include <optional>

class PositionDocument;
class Prompts;
struct DesignContext;
struct DesignState;
struct PositionInput;

// What the import modes need of the window: the thickness check dialog and
// the warning box that says there is nothing to import.
class ImportModeFrame {
public:
    virtual ~ImportModeFrame() = default;
    // Shown when a thickness lies outside what the design covers; may
    // correct the thicknesses in `input`. False when the user cancels.
    virtual bool ConfirmThicknesses(PositionInput& input) = 0;
    virtual void ShowNoImportData() = 0;
};

enum class ImportModeOutcome {
    Ignored,       // input locked or the other import mode on: nothing changes
    NoCadProgram,  // the CAD program's folder is not known
    NoData,        // no exchange file (2D: in the CAD data folder; 3D: named by the hand-over file)
    ReadFailed,    // the exchange file could not be read or cannot be used
    TooManyParts,  // more than six facing parts
    Refused,       // the thickness check was cancelled
    Started,       // the imported element is shown
    Left,          // the hand-entered panel is back
};

// The import modes of the main window. A 3D start reads the exchange XML
// that the CAD program names in "temp/vrk.txt" under its root, a 2D start
// the CAD program's "kznwerte.vor"; either builds the element apart from
// the position; only when
// every check has passed does one transaction of the document put the
// element, its values and the mode flags in place. A refused or failed
// start leaves the position and the flags as they were. Leaving the mode
// writes the saved hand-entered values back and clears the additional load.
class ImportModeCommands {
public:
    // The 2D button: starts the mode, or ends it when it is on.
    ImportModeOutcome Toggle2D(PositionDocument& document, const DesignContext& context, Prompts& prompts,
                               ImportModeFrame& frame);
    // The 3D button: starts the mode, or ends it when it is on.
    ImportModeOutcome Toggle3D(PositionDocument& document, const DesignContext& context, Prompts& prompts,
                               ImportModeFrame& frame);
    // Ends whichever import mode is on (nothing when none is).
    void Leave(PositionDocument& document);

    // The exchange file of the CAD data folder.
    static QString ExchangeFilePath(const QString& cadDataPath);
    // The hand-over file under the CAD program's root.
    static QString HandOverFilePath(const QString& cadProgramPath);
    // The exchange XML a hand-over file names on its first line (without
    // surrounding blanks); empty when the file is missing or names none.
    static QString ExchangeXmlPathOf(const QString& handOverFile);

private:
    ImportModeOutcome Start2D(PositionDocument& document, const DesignContext& context, Prompts& prompts,
                              ImportModeFrame& frame);

    ImportModeOutcome Start3D(PositionDocument& document, const DesignContext& context, Prompts& prompts,
                              ImportModeFrame& frame);

    std::optional<ImportSavedInput> saved_;
};

// True when the thicknesses lie outside what an imported element may have
// without the check dialog: facing layer 7..12 cm, insulation 3..40 cm,
// load-bearing layer at least 10 cm.
bool ImportThicknessesNeedCheck(const PositionInput& input);

// After the thickness check took corrected values over: the current part
// of the imported element takes the facing layer's thickness.
void TakeCheckedThickness(DesignState& state);
