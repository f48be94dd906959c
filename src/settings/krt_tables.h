#pragma once

#include "settings/table_fields.h"
#include "settings/table_files.h"

#include <optional>

struct DesignState;
struct TableFields;
class Prompts;

// KRT sandwich-panel anchors: four types by wire diameter (5, 7, 8, 10 mm),
// two kinds (KRT-1, KRT-2), 19 standard heights 16, 18, ..., 52 cm.

inline constexpr float kKrtSmallestHeight = 16.0f;
inline constexpr float kKrtLargestHeight = 52.0f;

// The text shown when a designation cannot be decoded (the same German
// text in both languages).
inline constexpr const char16_t* kKrtDesignationErrorText =
    u"KRT ist Fehlerhaft berechnet worden! Neue KRT-Einstellungen vornehmen";

struct KrtStandardHeight {
    float Height = 0;  // cm
    int Index = 0;     // 1..19
};

// Fills every KRT table, the concrete moduli and wind constants, the start
// heights of the four types (from `InsulationThickness` and the embedment
// depths) and the default KRT stock rows, then the pin table sources up to
// `PinMaxInsulation` of each pin class, and selects the pin set for
// `LightweightConcrete`. Reads the files of `folder`; on a missing or
// damaged file nothing is changed and the error names the file.
TableLoadResult LoadKrtTables(DesignState& state, const QString& folder = DesignTableFolder());

// The smallest standard height not below `height` (each bound compared as
// a 32-bit float); sets `KrtHeightIndex` and derives the per-type values
// for it. Above 52 cm there is none: the result is empty and the state is
// left untouched.
std::optional<KrtStandardHeight> RoundUpKrtHeight(DesignState& state, float height);

// The largest standard height not above `height`, at least 16 cm; sets
// `KrtHeightIndex` and derives the per-type values for it.
KrtStandardHeight RoundDownKrtHeight(DesignState& state, float height);

// The standard height of index 1..19; empty for any other index.
std::optional<float> GetKrtHeightByIndex(int index);

// The largest standard height of a KRT type (26, 32, 36, 52 cm), 0 for an
// unknown type.
float KrtLargestHeightOfType(int type);

// Recomputes `KrtTypeLength` and the R and S bar values of all four types
// for the anchor height `height` (cm).
void UpdateKrtDerivedValues(DesignState& state, float height);

// Decodes the load-bearing designation of the selected KRT type into the
// selected-anchor fields. `checkedType` is the type whose radio button is
// checked in the anchor-design settings (0 = none); it becomes `KrtType`
// unless the position is locked. A designation without a kind digit 1 or 2
// (or too short to decode) shows the error message, sets `KrtError` and
// changes nothing else; returns whether the designation was decoded.
bool ParseKrtDesignation(DesignState& state, Prompts& prompts, int checkedType);

// Bounded reads of the KRT tables: empty for a type outside 1..4 or a
// column outside the range the type's table fills (a type that cannot
// bridge the insulation). Height index: 1 .. the type's largest height.
std::optional<float> LookUpKrtVTable1(const TableFields& tables, int type, int column);
std::optional<float> LookUpKrtVTable2(const TableFields& tables, int type, int column);
std::optional<float> LookUpKrtFTable(const TableFields& tables, int type, int column);
std::optional<KrtGeometryRecord> LookUpKrtGeometry(const TableFields& tables, int type,
                                                   int heightIndex);
