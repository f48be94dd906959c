/*
 * Moves the session settings between the design state and an INI file, driven by the table of
 * SessionSettingsKeys. Writing reads the old file first and replaces only its own sections, so the
 * others survive the save. Reading follows the table order and runs extra steps after certain
 * keys; the unit code comes last, once its three numbers are read.
 */
#include "storage/session_settings.h"

#include "base/ini_file.h"
#include "model/design_state.h"
#include "storage/settings_file_keys.h"

#include <QFileInfo>

#include <cstring>

void WriteSessionSections(const DesignState& state, IniFile& ini)
{
    // Erasing also removes the old value of a key that WriteSettingsKey leaves out, such as a
    // number that is not finite.
    for (const QString& section : SettingsSections())
        ini.EraseSection(section);
    for (const SettingsKey& key : SessionSettingsKeys())
        WriteSettingsKey(ini, state, key);
}

Expected<void> WriteSessionSettings(const DesignState& state, const QString& path)
{
    Expected<IniFile> ini = IniFile::Read(path);
    if (!ini)
        return Unexpected{ini.error()};
    WriteSessionSections(state, *ini);
    return ini->Save(path);
}

SessionSettingsRead ApplySessionSettings(DesignState& state, const IniFile& ini, bool keepPanel)
{
    SessionSettingsRead read;
    PositionInput& in = state.Input;
    for (const SettingsKey& key : SessionSettingsKeys()) {
        if (keepPanel && (key.Flags & kPanelLayer))
            continue;
        // The result is ignored on purpose of the steps below: they also run on a value the field
        // kept.
        ReadSettingsKey(ini, state, key);
        if (std::strcmp(key.Key, "DLXJ") == 0) {
            read.TickDlxTorsionBox = in.DlxTorsionChoice == 1;
        } else if (std::strcmp(key.Key, "BetonRohDichte") == 0) {
            // The kind as read: what it rules out wins over the anchor and
            // pin keys before it.
            read.Concrete = ApplyConcreteKind(in);
        } else if (std::strcmp(key.Key, "BInd") == 0) {
            const QStringList& classes = read.Concrete.ConcreteClasses;
            // The stored index counts from 1, so 3 picks classes[2]; an index past the list keeps
            // the grade.
            const int position = in.ConcreteClassIndex - 1;
            if (position >= 0 && position < classes.size()) {
                in.ConcreteGrade = classes[position];
                read.Concrete.SelectedClass = position;
            }
        }
    }
    read.UnitCommand = ApplyStoredUnitCode(in);
    return read;
}

Expected<SessionSettingsRead> ReadSessionSettings(DesignState& state, const QString& path, bool keepPanel)
{
    Expected<IniFile> ini = IniFile::Read(path);
    if (!ini)
        return Unexpected{ini.error()};
    SessionSettingsRead read = ApplySessionSettings(state, *ini, keepPanel);
    read.FileFound = QFileInfo::exists(path);
    return read;
}
