#pragma once

#include "base/result.h"
#include "model/codes.h"

#include <QString>

#include <optional>

class IniFile;
struct DesignState;

// The user defaults "DefaultU.ini" in the data folder: units, colours, the
// project folder, office and editor, the anchor system, the CAD paths and
// export options, the update check and the report form. Read once at start
// when the file exists, written at close. The CAD paths and export options
// ("gated" keys) are taken only from a file whose "Prog_Ver" is the running
// version text, letter for letter. The file holds no floats.
// The display defaults themselves are ResetDisplayDefaults
// (model/design_state.h).

// What a read leaves for the window to show. After a read the window
// refreshes, from the state: the quick-info menu item and hints, the unit
// check marks and edits when UnitCommand is set, the report colour menu,
// the CAD menu, export-mode and automatic-export items, the anchor-system
// buttons, the update-check item (UpdateCheckAtStart 1) and the report
// form actions (ReportForm 1 short, 3 long). No other window is touched.
struct UserDefaultsRead {
    bool FileFound = false;    // false: nothing read, nothing changed
    bool SameVersion = false;  // the gated keys were read
    std::optional<LengthUnitCode> UnitCommand;
};

// Writes the five sections into the INI: erased, then the 28 keys in
// their order, "Prog_Ver" from versionText.
void WriteUserDefaultsSections(const DesignState& state, IniFile& ini, const QString& versionText);

// Writes the file at path, keeping its other sections; replaces it
// atomically.
Expected<void> WriteUserDefaults(const DesignState& state, const QString& path, const QString& versionText);

// Takes the keys of the INI with the field's value as default (see
// ReadSettingsKey); the gated keys only when "Prog_Ver" equals versionText.
UserDefaultsRead ApplyUserDefaults(DesignState& state, const IniFile& ini, const QString& versionText);

// Reads the file at path. A missing file changes nothing; a file that
// cannot be read is an error and changes nothing.
Expected<UserDefaultsRead> ReadUserDefaults(DesignState& state, const QString& path, const QString& versionText);
