/*
 * Moves companion settings between an INI section and a CompanionSettings struct. Reading
 * overwrites a field only when its key is present and converts, so the caller fills the struct
 * with fallback values first. Writing sets the whole section on either an empty or an already
 * parsed IniText, which lets formatting and file update share one key list. penChange takes no
 * part in either direction and lives only in memory.
 */
#include "companion/core/companion_options.h"

#include "companion/core/ini_text.h"

#include <QFile>
#include <QSaveFile>

#include <cmath>

namespace brelt {

namespace {

const QString kSection = QStringLiteral("Einstellungen");

// Blanks around the number are dropped, so " 8 " gives 8. "8.5" or an empty value fails the
// conversion and leaves the field alone.
void ReadInt(const IniText& ini, const char* key, int& field)
{
    const auto value = ini.Value(kSection, QString::fromLatin1(key));
    if (!value)
        return;
    bool ok = false;
    const int v = value->trimmed().toInt(&ok);
    if (ok)
        field = v;
}

void ReadFloat(const IniText& ini, const char* key, float& field)
{
    const auto value = ini.Value(kSection, QString::fromLatin1(key));
    if (!value)
        return;
    // Written with "."; a file of the original may carry ",".
    QString text = value->trimmed();
    text.replace(u',', u'.');
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (ok && std::isfinite(v) && std::fabs(v) < 1e30)
        field = float(v);
}

// Fifteen significant digits of the float as a double, as the settings
// file always held them (70.1 is stored as 70.0999984741211).
QString Fifteen(float value)
{
    return QString::number(double(value), 'g', 15);
}

}  // namespace

// These values repeat the member initialisers of CompanionOptions; change a default in both
// places.
void SetDefaultOptions(CompanionOptions& o)
{
    o.language = 1;
    o.ebtNameLength = 8;
    o.penChange = 0;
    o.cornerBarDiameter = 8;
    o.cornerBarCount = -3;
    o.cornerBarLength = 70.0f;
    o.fieldBarDiameter = 10;
    o.concreteCover = 3.5f;
}

void ParseCompanionSettings(QByteArrayView bytes, CompanionSettings& s)
{
    const IniText ini = IniText::Parse(bytes);
    if (const auto path = ini.Value(kSection, QStringLiteral("ProjektPfad")))
        s.projectPath = *path;
    CompanionOptions& o = s.options;
    ReadInt(ini, "Sprache", o.language);
    ReadInt(ini, "EBTLang", o.ebtNameLength);
    ReadInt(ini, "EckEisenJ", o.cornerBarsOn);
    ReadInt(ini, "EckEisenDs", o.cornerBarDiameter);
    ReadInt(ini, "EckEisenA", o.cornerBarCount);
    ReadFloat(ini, "EckEisenL", o.cornerBarLength);
    ReadInt(ini, "FeldEisenJ", o.meshOn);
    ReadInt(ini, "FeldEisenDs", o.fieldBarDiameter);
    ReadFloat(ini, "Bede", o.concreteCover);
}

namespace {

IniText WithSettings(IniText ini, const CompanionSettings& s)
{
    const CompanionOptions& o = s.options;
    // Each key must be spelled as in ParseCompanionSettings, otherwise a saved value is not found
    // on the next read.
    ini.SetSection(kSection, {
                                 {QStringLiteral("ProjektPfad"), s.projectPath},
                                 {QStringLiteral("Sprache"), QString::number(o.language)},
                                 {QStringLiteral("EBTLang"), QString::number(o.ebtNameLength)},
                                 {QStringLiteral("EckEisenJ"), QString::number(o.cornerBarsOn)},
                                 {QStringLiteral("EckEisenDs"), QString::number(o.cornerBarDiameter)},
                                 {QStringLiteral("EckEisenA"), QString::number(o.cornerBarCount)},
                                 {QStringLiteral("EckEisenL"), Fifteen(o.cornerBarLength)},
                                 {QStringLiteral("FeldEisenJ"), QString::number(o.meshOn)},
                                 {QStringLiteral("FeldEisenDs"), QString::number(o.fieldBarDiameter)},
                                 {QStringLiteral("Bede"), Fifteen(o.concreteCover)},
                             });
    return ini;
}

}  // namespace

QByteArray FormatCompanionSettings(const CompanionSettings& s)
{
    return WithSettings(IniText{}, s).Serialize();
}

void ReadCompanionSettingsFile(const QString& path, CompanionSettings& s)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    ParseCompanionSettings(file.read(1024 * 1024), s);
}

bool WriteCompanionSettingsFile(const QString& path, const CompanionSettings& s)
{
    // Other sections of an existing file stay; only "Einstellungen" is replaced.
    IniText ini;
    {
        // The inner scope closes the old file before commit() puts the new one in its place;
        // Windows can refuse to replace a file that is still open.
        QFile old(path);
        if (old.open(QIODevice::ReadOnly))
            ini = IniText::Parse(old.read(1024 * 1024));
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(WithSettings(std::move(ini), s).Serialize());
    // commit() also returns false after a failed write, so the result of write() needs no check of
    // its own.
    return file.commit();
}

}  // namespace brelt
