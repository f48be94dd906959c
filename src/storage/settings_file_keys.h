#pragma once

#include "model/codes.h"

#include <QString>

#include <climits>
#include <optional>
#include <vector>

class IniFile;
struct DesignState;
struct UnitSettings;

// The keys of the two settings files (the last-state file and the user
// defaults) and how one key is written and read. Each key names the field
// it keeps by its registry name ("ProjectHeader[3]"); lengths are kept in
// cm as the state holds them, like the position file.

enum class SettingsEncoding {
    Integer,         // decimal; read also as "0x" + hex
    Float,           // 15 significant digits, "." written, "." or "," read
    Text,            // unquoted, one line
    IntegerAsFloat,  // an int field written as a float, read back cut toward zero
};

enum SettingsKeyFlag : unsigned {
    kPanelLayer = 1u,       // a layer thickness, left unread when the panel is kept
    kSameVersionOnly = 2u,  // read only from a file of the running version
    kPathSeparators = 4u,   // a path whose separators are made the program's own
    kEndsOnly = 8u,         // only Min or Max is a valid value (8 or 256, say)
};

struct SettingsKey {
    const char* Section;
    const char* Key;
    const char* Field;  // registry element name; nullptr for the version key
    SettingsEncoding Encoding;
    // Integers (and codes) outside are refused and keep the field's value.
    int Min = INT_MIN;
    int Max = INT_MAX;
    unsigned Flags = 0;
};

// The 79 entries of the last-state file in writing order (LCBetJ twice).
const std::vector<SettingsKey>& SessionSettingsKeys();
// The 28 keys of the user defaults in writing order, Prog_Ver among them.
const std::vector<SettingsKey>& UserDefaultsKeys();

// The five sections both files write, in their order.
const std::vector<QString>& SettingsSections();

// Writes the key with the value the field holds. Text line breaks become
// spaces, since the format holds one line per key.
void WriteSettingsKey(IniFile& ini, const DesignState& state, const SettingsKey& key);

// Reads the key into its field. False, with the field as it was, for a
// missing key, an empty value, a value that is no number of its kind, and
// a number outside the key's range or no code of the field.
bool ReadSettingsKey(const IniFile& ini, DesignState& state, const SettingsKey& key);

// The unit commands of the menu are known by the three unit numbers
// joined: "511" mm, "522" cm, "543" m, "524" inch, "535" foot, "546" yd.
// For one of them switches the unit (nothing converts: lengths are held in
// cm) and gives the unit whose command ran; otherwise changes nothing.
std::optional<LengthUnitCode> ApplyStoredUnitCode(UnitSettings& units);
