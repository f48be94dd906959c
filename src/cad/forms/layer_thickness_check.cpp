/*
 * Decides whether a layer thickness typed in the import dialog is acceptable and what the dialog
 * then shows and stores. The range test is the common base: the messages are picked only after it
 * has failed, and leaving a field uses it to choose between the formatted text and the text as
 * typed. The remaining functions map a layer to its member of the position input and save or
 * restore the three values together. No state is kept here, so results go back through return
 * values or the input passed in.
 */
#include "cad/forms/layer_thickness_check.h"

#include "base/number_format.h"
#include "input/entry/number_input.h"
#include "model/codes.h"
#include "model/position_input.h"
#include "texts/message_catalogue.h"

#include <QLocale>

#include <cmath>

// The bounds themselves are valid: a facing of 7 or 12 passes, 12.1 does not. NaN fails each
// comparison and so counts as invalid.
bool ImportThicknessValid(ImportLayer layer, float cm)
{
    switch (layer) {
    case ImportLayer::Facing: return cm >= 7 && cm <= 12;
    case ImportLayer::Insulation: return cm >= 3 && cm <= 40;
    case ImportLayer::Bearing: return cm >= 10;
    }
    return false;
}

std::vector<QString> ImportThicknessMessages(ImportLayer layer, float cm, const PositionInput& input,
                                             const MessageCatalogue& m)
{
    std::vector<QString> out;
    if (ImportThicknessValid(layer, cm))
        return out;
    switch (layer) {
    case ImportLayer::Facing:
        if (cm < 7)
            out.push_back(m.VsTooThinMessage);
        if (cm > 12)
            out.push_back(m.VsTooThickMessage);
        break;
    case ImportLayer::Insulation:
        if (cm < 3)
            out.push_back(m.InsulationTooThinMessage);
        // The upper bound comes from the input, not from the fixed range, and is looked at only
        // once the range test has failed.
        if (input.AnchorSystem == AnchorSystemCode::BqWy && cm > float(input.MaxInsulationBqWy))
            out.push_back(m.InsulationTooThick25Message);
        if (input.AnchorSystem == AnchorSystemCode::Krt && cm > float(input.MaxInsulationKrt))
            out.push_back(m.InsulationTooThick40Message);
        break;
    case ImportLayer::Bearing:
        if (cm < 10)
            out.push_back(m.TsTooThinMessage);
        break;
    }
    return out;
}

float ImportThicknessField(const PositionInput& in, ImportLayer layer)
{
    switch (layer) {
    case ImportLayer::Facing: return in.VsThickness;
    case ImportLayer::Insulation: return in.InsulationThickness;
    case ImportLayer::Bearing: return in.TsThickness;
    }
    return 0;
}

void SetImportThicknessField(PositionInput& in, ImportLayer layer, float cm)
{
    switch (layer) {
    case ImportLayer::Facing: in.VsThickness = cm; break;
    case ImportLayer::Insulation: in.InsulationThickness = cm; break;
    case ImportLayer::Bearing: in.TsThickness = cm; break;
    }
}

ImportThicknesses SaveImportThicknesses(const PositionInput& in)
{
    return {in.VsThickness, in.InsulationThickness, in.TsThickness};
}

void RestoreImportThicknesses(const ImportThicknesses& saved, PositionInput& in)
{
    // The indices must follow the order in which SaveImportThicknesses fills the array: facing,
    // insulation, bearing.
    in.VsThickness = saved[0];
    in.InsulationThickness = saved[1];
    in.TsThickness = saved[2];
}

QString ImportThicknessText(const UnitSettings& units, float cm)
{
    return FormatFixed(cm, units.DisplayPrecision, units.DisplayDigits).trimmed();
}

namespace {

// A plain number in the display format ("8", "7,5" with a decimal comma),
// blanks around it allowed; formulas and letters are none.
std::optional<float> PlainNumber(const QString& text)
{
    QString t = text.trimmed();
    const QChar separator = DecimalSeparator();
    if (separator != QLatin1Char('.')) {
        // With a decimal comma a point is refused rather than read as a decimal mark: "7,5"
        // becomes 7.5, while "7.5" gives no number.
        if (t.contains(QLatin1Char('.')))
            return std::nullopt;
        t.replace(separator, QLatin1Char('.'));
    }
    bool ok = false;
    const float v = QLocale::c().toFloat(t, &ok);
    // Texts such as "inf" can convert successfully, so the finite test is needed as well.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

}  // namespace

ImportThicknessExit LeaveImportThicknessField(ImportLayer layer, float current, const QString& text,
                                              const ParsedNumber& typed, const UnitSettings& units)
{
    ImportThicknessExit out;
    out.Value = typed.valid ? float(std::fabs(typed.value)) : current;
    out.Valid = ImportThicknessValid(layer, out.Value);
    if (out.Valid) {
        // Formatting may round: where 7.46 is shown as "7,5", reading the text back stores 7.5, so
        // field and display agree.
        const QString shown = ImportThicknessText(units, out.Value);
        out.Text = shown;
        // The field takes the number its text shows.
        out.Field = PlainNumber(shown).value_or(out.Value);
    } else {
        // For a facing, "5" is stored although invalid, while "2+3" leaves Field empty.
        out.Field = PlainNumber(text);
    }
    return out;
}
