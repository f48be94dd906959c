/*
 * Moves the user defaults between the design state and an INI file, driven by the table of
 * UserDefaultsKeys. The one entry without a field carries the version: it is written from the
 * caller's text and, on reading, decides whether the entries marked kSameVersionOnly are taken.
 * The unit code is applied after the loop, when its numbers are in place.
 */
#include "storage/user_defaults.h"

#include "base/ini_file.h"
#include "model/design_state.h"
#include "storage/settings_file_keys.h"

#include <QFileInfo>

void WriteUserDefaultsSections(const DesignState& state, IniFile& ini, const QString& versionText)
{
    for (const QString& section : SettingsSections())
        ini.EraseSection(section);
    for (const SettingsKey& key : UserDefaultsKeys()) {
        if (key.Field == nullptr)
            ini.WriteString(QString::fromLatin1(key.Section), QString::fromLatin1(key.Key), versionText);
        else
            WriteSettingsKey(ini, state, key);
    }
}

Expected<void> WriteUserDefaults(const DesignState& state, const QString& path, const QString& versionText)
{
    // The old file is read first so that saving keeps the sections not erased here.
    Expected<IniFile> ini = IniFile::Read(path);
    if (!ini)
        return Unexpected{ini.error()};
    WriteUserDefaultsSections(state, *ini, versionText);
    return ini->Save(path);
}

UserDefaultsRead ApplyUserDefaults(DesignState& state, const IniFile& ini, const QString& versionText)
{
    UserDefaultsRead read;
    for (const SettingsKey& key : UserDefaultsKeys()) {
        if (key.Field == nullptr) {
            // The version of the writer is compared, never kept; a file
            // without it counts as another version.
            const QString section = QString::fromLatin1(key.Section);
            const QString name = QString::fromLatin1(key.Key);
            read.SameVersion =
                ini.ValueExists(section, name) && ini.ReadString(section, name, QString()) == versionText;
            continue;
        }
        // SameVersion starts as false, so gated keys stay unread until a matching version entry
        // has been met.
        if ((key.Flags & kSameVersionOnly) && !read.SameVersion)
            continue;
        ReadSettingsKey(ini, state, key);
    }
    read.UnitCommand = ApplyStoredUnitCode(state.Input);
    return read;
}

Expected<UserDefaultsRead> ReadUserDefaults(DesignState& state, const QString& path, const QString& versionText)
{
    // Returns before ApplyUserDefaults, so without a file even the unit step is skipped, unlike in
    // ReadSessionSettings.
    if (!QFileInfo::exists(path))
        return UserDefaultsRead{};
    Expected<IniFile> ini = IniFile::Read(path);
    if (!ini)
        return Unexpected{ini.error()};
    UserDefaultsRead read = ApplyUserDefaults(state, *ini, versionText);
    read.FileFound = true;
    return read;
}
