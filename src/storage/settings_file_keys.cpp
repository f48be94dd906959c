/*
 * Holds the key tables of the two settings files and converts single keys between an INI file and
 * the fields of the design state. A table entry names section, key, registry field, encoding and
 * range; writing and reading look the field up by name and branch on the encoding. Reading checks
 * the text before it touches the field, so a refused value changes nothing. The order of the
 * tables is part of their meaning, since the readers act on some keys before they reach later
 * ones. A last step recognises a stored unit command from three numbers already read.
 */
#include "storage/settings_file_keys.h"

#include "base/ini_file.h"
#include "model/design_state.h"
#include "model/field_registry.h"
#include "model/length_units.h"

#include <QDir>

#include <cfloat>
#include <cmath>

namespace {

constexpr const char* kUnits = "Masseinheiten";
constexpr const char* kPicture = "Bild";
constexpr const char* kColours = "Color1";
constexpr const char* kNames = "DateiName1";
constexpr const char* kParts = "Einbauteile";

using E = SettingsEncoding;
// The largest value of 24 bits, 16777215; negative numbers and larger ones are refused on reading.
constexpr int kColourMax = 0xFFFFFF;

// Keys both files share, with the same field and range.
constexpr SettingsKey kPrecision{kUnits, "Massgl", "DisplayPrecision", E::Integer, 1, 15};
constexpr SettingsKey kDigits{kUnits, "Massnk", "DisplayDigits", E::Integer, 0, 15};
constexpr SettingsKey kUnit{kUnits, "Massein", "LengthUnit", E::Integer, 1, 6};
constexpr SettingsKey kQuickInfo{kPicture, "Qinfoj", "QuickInfoOn", E::Integer, 0, 1};
constexpr SettingsKey kLanguage{kPicture, "Sprache", "LanguageFlag", E::Integer, 1, 2};
constexpr SettingsKey kVsColour{kColours, "V_col", "VsColour", E::Integer, 0, kColourMax};
constexpr SettingsKey kTsColour{kColours, "T_col", "TsColour", E::Integer, 0, kColourMax};
constexpr SettingsKey kOpeningVs{kColours, "A_col_V", "OpeningColourVs", E::Integer, 0, kColourMax};
constexpr SettingsKey kOpeningTs{kColours, "A_col_T", "OpeningColourTs", E::Integer, 0, kColourMax};
constexpr SettingsKey kAnchorColour{kColours, "An_col", "AnchorColour", E::Integer, 0, kColourMax};
constexpr SettingsKey kReportColour{kColours, "Page_Col", "ReportColour", E::Integer, 0, 1};
constexpr SettingsKey kGlHint{kColours, "GLHint_col", "GlHintColour", E::Integer, 0, kColourMax};
constexpr SettingsKey kProjectDir{kNames, "DateiName", "ProjectDirectory", E::Text};
constexpr SettingsKey kCadData{kNames, "ZUS_Pfad", "CadDataPath", E::Text, INT_MIN, INT_MAX, kPathSeparators};
constexpr SettingsKey kOffice{kNames, "Firma", "ProjectHeader[3]", E::Text};
constexpr SettingsKey kEditor{kNames, "Bearbeiter", "ProjectHeader[4]", E::Text};
// Has no kPathSeparators, unlike ZUS_Pfad, so this path is read with the separators the file
// holds.
constexpr SettingsKey kCadDirect{kNames, "Brelt_Pfad_Direkt", "CadDataPathDirect", E::Text};
constexpr SettingsKey kListEbt{kParts, "ListeEBT", "ListWithEbt", E::Integer, 0, 1};
constexpr SettingsKey kEbtLength{kParts, "LaengeEBT", "EbtNameLength", E::Integer, 8, 256, kEndsOnly};
constexpr SettingsKey kSystem{kParts, "ASYS", "AnchorSystem", E::Integer, 1, 3};
constexpr SettingsKey kCadFound{kParts, "TelvoroJ", "CadProgramFound", E::Integer, 0, 1};
constexpr SettingsKey kCadExport{kParts, "TelvoroDirekt", "CadExportMode", E::Integer, 0, 1};
constexpr SettingsKey kAutoCad{kParts, "DatenFuerTelvoroSpeichern", "AutoExportFlags[0]", E::Integer, 0, 1};
constexpr SettingsKey kAutoDxf{kParts, "DatenFuerdxfSpeichern", "AutoExportFlags[1]", E::Integer, 0, 1};
constexpr SettingsKey kLightweight{kParts, "LCBetJ", "LightweightConcrete", E::Integer, 0, 1};

// Works on a copy of the key: the shared constant stays without the flag, and the last-state file
// reads the same key whatever version wrote it.
SettingsKey Gated(SettingsKey key)
{
    key.Flags |= kSameVersionOnly;
    return key;
}

// The integer limits only fill the places before the flags. ReadSettingsKey does not test Min and
// Max for E::Float, so narrowing them here would have no effect.
SettingsKey Float(const char* key, const char* field, unsigned flags = 0)
{
    return SettingsKey{kParts, key, field, E::Float, INT_MIN, INT_MAX, flags};
}

// Both limits are valid values: a key with 1 and 3 accepts 1, 2 and 3.
SettingsKey Code(const char* key, const char* field, int min, int max)
{
    return SettingsKey{kParts, key, field, E::Integer, min, max};
}

// The limits are inclusive. With kEndsOnly the values between them are refused: for 8 and 256,
// both of these pass while 9 and 255 do not.
bool InRange(const SettingsKey& key, long long value)
{
    if (key.Flags & kEndsOnly)
        return value == key.Min || value == key.Max;
    return value >= key.Min && value <= key.Max;
}

// Gives nothing for the version key, which has no field; the callers then leave file and state
// alone. A field name the registry does not know is a mistake in the tables and stops a debug
// build at the assertion, so a renamed registry field must be renamed in the tables too.
std::optional<FieldElement> Element(const DesignState& state, const SettingsKey& key)
{
    if (key.Field == nullptr)
        return std::nullopt;
    auto e = FieldRegistry::Instance().Find(QString::fromLatin1(key.Field), state);
    Q_ASSERT_X(e.has_value(), "settings key", key.Field);
    return e;
}

// A number as the field's own type.
FieldValue AsFieldValue(FieldType type, double number)
{
    // The cast to int cuts the fraction and is defined only for numbers that fit an int. The two
    // integer encodings make sure of that before they call; E::Float checks only against the range
    // of a float, so an int field belongs under one of the integer encodings.
    switch (type) {
    case FieldType::Int: return int(number);
    case FieldType::Float: return float(number);
    case FieldType::Double: return number;
    case FieldType::Text: break;
    }
    return QString::number(number);
}

// Paths are kept with the program's separators, whichever the file holds.
QString WithOwnSeparators(QString path)
{
    // Turns every separator into "/" first, because toNativeSeparators leaves backslashes alone
    // outside Windows. A mixed path "C:\a/b" becomes "C:/a/b" and then, on Windows, "C:\a\b".
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::toNativeSeparators(path);
}

}  // namespace

const std::vector<QString>& SettingsSections()
{
    // The writers erase exactly these sections before they write. A key placed in a section not
    // listed here would keep its old entry whenever its new value is left out.
    static const std::vector<QString> sections = {QString::fromLatin1(kUnits), QString::fromLatin1(kPicture),
                                                  QString::fromLatin1(kColours), QString::fromLatin1(kNames),
                                                  QString::fromLatin1(kParts)};
    return sections;
}

// The order matters to ApplySessionSettings. BetonRohDichte stands after the anchor and pin keys,
// which the concrete kind may overrule, and before BInd, which picks from the class list that step
// yields. Moving one of them changes the outcome of a read.
const std::vector<SettingsKey>& SessionSettingsKeys()
{
    // clang-format off
    static const std::vector<SettingsKey> keys = {
        kPrecision, kDigits, kUnit, kQuickInfo, kLanguage,
        kVsColour, kTsColour, kOpeningVs, kOpeningTs, kAnchorColour, kReportColour, kGlHint,
        kProjectDir, kCadData,
        {kNames, "Bear_Nummer", "ProjectHeader[0]", E::Text},
        {kNames, "Bauvorhaben", "ProjectHeader[1]", E::Text},
        {kNames, "Bemerkung", "ProjectHeader[2]", E::Text},
        kOffice, kEditor, kCadDirect,
        kListEbt, kEbtLength,
        Float("Vors", "VsThickness", kPanelLayer),
        Float("Damm", "InsulationThickness", kPanelLayer),
        Float("Bges", "TsThickness", kPanelLayer),
        Float("Natolx", "PinSearchRange[0]"),
        Float("Natoly", "PinSearchRange[1]"),
        Float("Rabx", "PinEdgeDistance[1]"),
        Float("Raby", "PinEdgeDistance[0]"),
        kLightweight,
        Code("NadRast", "PinGridSpacingMode", 1, 2),
        Float("NadStep", "PinGridSpacing"),
        Code("NadsMin", "PinDiameterMin", 4, 6),
        Float("MatubX", "PinGridOffset[0]"),
        Float("MatubY", "PinGridOffset[1]"),
        Float("FastV", "FlatAnchorThicknessPreset"),
        Float("D_QPTV", "SleeveAnchorDiameterPreset"),
        Float("L_WY1V", "FlatAnchorLengthPreset[1]"),
        Float("L_WYV", "FlatAnchorLengthPreset[0]"),
        Float("L_WY2V", "FlatAnchorLengthPreset[2]"),
        Float("L_WY3V", "FlatAnchorLengthPreset[3]"),
        Float("WY_WertV", "FlatAnchorEmbedmentPreset"),
        Code("WYHBQHJ", "AllAnchorsSameHeight", 0, 1),
        Code("Schty", "FormworkSurface", 1, 2),
        Code("Naty", "PinType", 1, 3),
        Code("DLXJ", "DlxTorsionChoice", 0, 1),
        kSystem,
        Code("Ansy", "AnchorArrangement", 1, 3),
        Float("KRT_V", "KrtPreset"),
        Float("Bede", "ConcreteCover"),
        {kParts, "KRTEinbTiefe", "KrtEmbedmentMode", E::IntegerAsFloat, 0, 1},
        kCadFound, kCadExport, kAutoCad, kAutoDxf,
        Code("Schichten", "LayerCount", 3, 4),
        // Written and read a second time: the file holds it once.
        kLightweight,
        Float("BetonWichte", "ConcreteUnitWeight"),
        Float("BetonRohDichte", "ConcreteDensity"),
        Code("BInd", "ConcreteClassIndex", 1, 5),
        Float("DeltaT", "TemperatureDifference"),
        Code("WindCB", "WindLoadMode", 0, 1),
        Float("WindBeiw", "VelocityPressure"),
        Code("WZon", "WindZone", 1, 4),
        Code("GelKat", "TerrainCategory", 1, 3),
        Code("BWLage", "AltitudeMode", 0, 1),
        Float("BWLageH", "SiteHeights[0]"),
        Float("GebHo", "SiteHeights[1]"),
        Float("lamVors", "LayerConductivity[0]"),
        Float("lamDamm", "LayerConductivity[3]"),
        Float("lamBges", "LayerConductivity[4]"),
        Float("lamAnk", "JointConductivity[0]"),
        Code("WStrom", "HeatFlowDirection", 1, 3),
        Code("FugAusfH", "JointDesign[0]", 1, 3),
        Code("FugAusfV", "JointDesign[1]", 1, 3),
        Float("lamDH", "JointInsulation[0]"),
        Float("lamDV", "JointInsulation[1]"),
        Float("FugBrH", "JointInsulation[2]"),
        Float("FugBrV", "JointInsulation[3]"),
    };
    // clang-format on
    return keys;
}

// Prog_Ver must stay ahead of the gated keys: ApplyUserDefaults learns from it whether the
// versions match, and would skip a gated key that came earlier.
const std::vector<SettingsKey>& UserDefaultsKeys()
{
    // clang-format off
    static const std::vector<SettingsKey> keys = {
        kPrecision, kDigits, kUnit, kQuickInfo, kLanguage,
        kVsColour, kTsColour, kOpeningVs, kOpeningTs, kAnchorColour, kReportColour, kGlHint,
        {kNames, "Prog_Ver", nullptr, E::Text},
        kProjectDir, Gated(kCadData), kOffice, kEditor, Gated(kCadDirect),
        kListEbt, kEbtLength, kSystem,
        Gated(kCadFound), Gated(kCadExport), Gated(kAutoCad), Gated(kAutoDxf),
        {kParts, "Telvoro_Pfad", "CadProgramPath", E::Text, INT_MIN, INT_MAX, kSameVersionOnly},
        Code("SetupSuchenJ", "UpdateCheckAtStart", 0, 1),
        {kParts, "FR_Seiten", "ReportForm", E::Integer, 1, 3, kEndsOnly},
    };
    // clang-format on
    return keys;
}

void WriteSettingsKey(IniFile& ini, const DesignState& state, const SettingsKey& key)
{
    const auto e = Element(state, key);
    if (!e)
        return;
    const QString section = QString::fromLatin1(key.Section);
    const QString name = QString::fromLatin1(key.Key);
    const FieldValue value = e->Get(state);
    switch (key.Encoding) {
    case E::Integer: {
        const double n = FieldValueNumber(value);
        // Tested before the conversion, as lround and the cast to int have no defined result for
        // nan or a number too large. A value that fails is not written, so a later read keeps the
        // field it finds. Others are rounded to the nearest integer, halves away from zero: 2.5
        // gives 3.
        if (std::isfinite(n) && std::fabs(n) < double(INT_MAX))
            ini.WriteInteger(section, name, int(std::lround(n)));
        break;
    }
    case E::Float:
    case E::IntegerAsFloat:
        // A field that is no number (nan) is left out and so keeps the
        // reader's value.
        ini.WriteFloat(section, name, FieldValueNumber(value));
        break;
    case E::Text: {
        QString text = std::holds_alternative<QString>(value) ? std::get<QString>(value) : QString();
        // The pair goes first so that it becomes one space: "A\r\nB" gives "A B", where replacing
        // the single characters first would leave two spaces.
        text.replace(QLatin1String("\r\n"), QLatin1String(" "));
        text.replace(QLatin1Char('\r'), QLatin1Char(' '));
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        ini.WriteString(section, name, text);
        break;
    }
    }
}

// Each check returns before Set is called, which is what keeps the field as it was on a refusal.
// The range is tested on the parsed number, ahead of its conversion to the field's type.
bool ReadSettingsKey(const IniFile& ini, DesignState& state, const SettingsKey& key)
{
    const QString section = QString::fromLatin1(key.Section);
    const QString name = QString::fromLatin1(key.Key);
    if (!ini.ValueExists(section, name))
        return false;
    const auto e = Element(state, key);
    if (!e)
        return false;
    const QString text = ini.ReadString(section, name, QString());
    FieldValue value;
    switch (key.Encoding) {
    case E::Integer: {
        int n = 0;
        // For example Massein takes 1 to 6, so a stored 7 is refused and the unit in the state
        // stays.
        if (!ParseIniInteger(text, &n) || !InRange(key, n))
            return false;
        value = AsFieldValue(e->Spec->Type, n);
        break;
    }
    case E::Float: {
        double d = 0;
        // Beyond a float the field would hold inf.
        if (!ParseIniFloat(text, &d) || std::fabs(d) > double(FLT_MAX))
            return false;
        value = AsFieldValue(e->Spec->Type, d);
        break;
    }
    case E::IntegerAsFloat: {
        double d = 0;
        if (!ParseIniFloat(text, &d))
            return false;
        // The fraction is cut before the range test: with the range 0 to 1, "1.9" is read as 1 and
        // "-0.5" as 0, while "2.0" is refused. Comparing with the int limits first keeps a huge
        // number away from the cast to long long, which could not hold it.
        const double whole = std::trunc(d);
        if (whole < double(INT_MIN) || whole > double(INT_MAX) || !InRange(key, (long long)whole))
            return false;
        value = AsFieldValue(e->Spec->Type, whole);
        break;
    }
    case E::Text: value = (key.Flags & kPathSeparators) ? WithOwnSeparators(text) : text; break;
    }
    // The registry refuses what is no code of an enum field.
    return e->Spec->Set(state, e->Indices(), value);
}

// Call this only after the three unit numbers are read, since it judges them together.
std::optional<LengthUnitCode> ApplyStoredUnitCode(UnitSettings& units)
{
    // Joined without separators, yet not ambiguous: each number adds at least one character, so a
    // code of three characters comes only from three single digits. Precision 5, digits 2 and unit
    // 2 give "522", which is cm; precision 15 gives at least four characters and matches nothing.
    const QString code = QString::number(units.DisplayPrecision) + QString::number(units.DisplayDigits) +
                         QString::number(static_cast<int>(units.LengthUnit));
    static const struct {
        const char* Code;
        LengthUnitCode Unit;
    } kCommands[] = {
        {"511", LengthUnitCode::Mm},   {"522", LengthUnitCode::Cm},   {"543", LengthUnitCode::M},
        {"524", LengthUnitCode::Inch}, {"535", LengthUnitCode::Foot}, {"546", LengthUnitCode::Yard},
    };
    for (const auto& c : kCommands) {
        if (code == QLatin1String(c.Code)) {
            ChangeLengthUnit(units, static_cast<int>(c.Unit));
            return c.Unit;
        }
    }
    // A combination of no menu command, such as "622", leaves the numbers exactly as they were
    // read.
    return std::nullopt;
}
