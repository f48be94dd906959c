#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

struct MessageCatalogue;
struct ParsedNumber;
struct PositionInput;
struct UnitSettings;

// The rules of the layer-thickness check of the CAD import (document form
// TDreiD_Import): the three thicknesses an imported element brings, each in
// its own field, checked against what the design covers. The dialog reads
// and writes the fields; these rules decide.

// The three fields in the order of the dialog.
enum class ImportLayer { Facing = 1, Insulation = 2, Bearing = 3 };
inline constexpr std::array<ImportLayer, 3> kImportLayers = {ImportLayer::Facing, ImportLayer::Insulation,
                                                             ImportLayer::Bearing};

// Facing layer 7..12 cm, insulation 3..40 cm, load-bearing layer at least
// 10 cm, whatever the anchor system.
bool ImportThicknessValid(ImportLayer layer, float cm);

// The messages for a thickness outside its range, in the order of the
// bounds: too thin or too thick; insulation above the bound of the anchor
// system (sleeve and flat anchors above MaxInsulationBqWy, sandwich-panel
// anchors above MaxInsulationKrt; pin anchors name none). Empty inside the
// range.
std::vector<QString> ImportThicknessMessages(ImportLayer layer, float cm, const PositionInput& input,
                                             const MessageCatalogue& messages);

float ImportThicknessField(const PositionInput& input, ImportLayer layer);
void SetImportThicknessField(PositionInput& input, ImportLayer layer, float cm);

// The three thicknesses as the dialog keeps them to restore.
using ImportThicknesses = std::array<float, 3>;
ImportThicknesses SaveImportThicknesses(const PositionInput& input);
void RestoreImportThicknesses(const ImportThicknesses& saved, PositionInput& input);

// A thickness as its field shows it: fixed with the display precision and
// decimals.
QString ImportThicknessText(const UnitSettings& units, float cm);

// Leaving a field with `typed` (ParseEditInput of `text`). Nothing usable
// counts as the field's value; a negative result as its absolute value.
// A valid value is written back formatted and stored. An invalid one stays
// as typed; the field takes it only when the text is a plain number (a
// formula or letters leave the field as it was).
struct ImportThicknessExit {
    float Value = 0;  // the value checked
    bool Valid = false;
    std::optional<QString> Text;  // the field's new text; none = as typed
    std::optional<float> Field;   // the field's new value; none = unchanged
};
ImportThicknessExit LeaveImportThicknessField(ImportLayer layer, float current, const QString& text,
                                              const ParsedNumber& typed, const UnitSettings& units);
