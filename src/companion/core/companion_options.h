#pragma once

// The choices the companion passes to the CAD macro besides the EBT numbers,
// and its settings file "DefaultTlv.ini" (section "Einstellungen").

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace brelt {

struct CompanionOptions {
    int language = 1;       // 1 German, 2 English
    int ebtNameLength = 8;  // 8 or 256
    int penChange = 0;      // 1 the macro may change the pens
    int cornerBarsOn = 0;
    int cornerBarDiameter = 8;      // mm
    int cornerBarCount = -3;        // bars per corner, 0 or negative
    float cornerBarLength = 70.0f;  // cm
    int meshOn = 0;
    int fieldBarDiameter = 10;   // mm
    float concreteCover = 3.5f;  // cm
};

// The defaults every activation starts from; the switches (corner bars,
// mesh) are not defaults and keep their values.
void SetDefaultOptions(CompanionOptions& options);

struct CompanionSettings {
    QString projectPath;
    CompanionOptions options;
};

// A missing key or one that does not convert keeps the value held so far.
void ParseCompanionSettings(QByteArrayView bytes, CompanionSettings& settings);
QByteArray FormatCompanionSettings(const CompanionSettings& settings);

// Reading a missing file changes nothing. Writing replaces the file
// atomically; false when it cannot be written.
void ReadCompanionSettingsFile(const QString& path, CompanionSettings& settings);
bool WriteCompanionSettingsFile(const QString& path, const CompanionSettings& settings);

constexpr const char* kSettingsFileName = "DefaultTlv.ini";
constexpr const char* kPlacementFileName = "ImpDatei1.vor";
constexpr const char* kReinforcementFileName = "ImpDatei2.vor";
constexpr const char* kImportModeFileName = "vrkimp.vor";
constexpr const char* kCadSystemFileName = "telsys.ini";

}  // namespace brelt
