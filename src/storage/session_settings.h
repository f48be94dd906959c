#pragma once

#include "base/result.h"
#include "model/codes.h"
#include "settings/concrete_kind.h"

#include <QString>

#include <optional>

class IniFile;
struct DesignState;

// The last-state settings file: "LetzteSitzung.ini" in the data folder
// (written at close, read by "...letzter Sitzung laden") and
// "DreiD_Einstellungen.ini" in the project folder (written before a CAD
// export of an imported panel, read by "3D Einstellungen laden" with the
// panel kept). Five sections, "Masseinheiten", "Bild", "Color1",
// "DateiName1" and "Einbauteile"; other sections of the file are kept.
// Lengths are stored in cm, as the state holds them; "Massein" records the
// display unit.

// What a read leaves for the window to show. After every successful read
// the window refreshes, from the state:
//  - the quick-info menu item and hints (QuickInfoOn 1 on, else off);
//  - the unit check marks, geometry edits and input sketch when UnitCommand
//    is set (the state's unit is already switched);
//  - the report colour menu: ReportColour 1 coloured, 0 black and white,
//    other values neither;
//  - the CAD menu (CadProgramFound), the export-mode items (CadExportMode),
//    the two automatic-export items (AutoExportFlags) and the three
//    anchor-system buttons (AnchorSystem);
//  - the project data dialog: pin grid buttons (PinGridSpacingMode 1 free,
//    2 fixed), formwork (FormworkSurface 1 smooth, 2 structured), anchor
//    system, layers (LayerCount 3, else four); its DLX torsion box only
//    when TickDlxTorsionBox (a 0 leaves the box as it is);
//  - the pin diameter of the anchor-design settings from PinDiameterMin;
//  - the normal-force settings: Concrete (class list and chosen class),
//    the kind's button, the density edit enabled for lightweight concrete
//    and showing ConcreteDensity with DisplayPrecision digits, no decimals.
struct SessionSettingsRead {
    bool FileFound = false;  // false: no file, every field kept
    std::optional<LengthUnitCode> UnitCommand;
    ConcreteKindOutcome Concrete;
    bool TickDlxTorsionBox = false;
};

// Writes the five sections into the INI: erased, then every key in its
// order.
void WriteSessionSections(const DesignState& state, IniFile& ini);

// Writes the file at path, keeping its other sections; replaces it
// atomically. An error when the old file cannot be read or the new one
// cannot be written (the file on disk is then as it was).
Expected<void> WriteSessionSettings(const DesignState& state, const QString& path);

// Takes every key of the INI with the field's value as default: a missing
// key, an empty value, no number of the key's kind, or a number out of the
// key's range keeps the field. keepPanel leaves the three layer
// thicknesses unread. Reading "BetonRohDichte" applies the concrete kind,
// "BInd" names the grade; "ZUS_Pfad" gets the program's path separators.
SessionSettingsRead ApplySessionSettings(DesignState& state, const IniFile& ini, bool keepPanel);

// Reads the file at path. A missing file keeps every field (the extra
// steps still run); a file that cannot be read is an error and changes
// nothing.
Expected<SessionSettingsRead> ReadSessionSettings(DesignState& state, const QString& path, bool keepPanel);
