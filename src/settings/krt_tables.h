#pragma once

#include "model/derived_data.h"
#include "model/design_results.h"
#include "model/design_tables.h"
#include "settings/table_files.h"

#include <optional>

class Prompts;
struct MessageCatalogue;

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

// Reads every KRT table, the concrete moduli and wind constants, the
// default KRT stock rows and the pin tables of both concrete kinds from
// the files of `folder` into `tables`. On a missing or damaged file nothing
// is changed and the error names the file.
Expected<void> LoadKrtTables(DesignTables& tables, const QString& folder = DesignTableFolder());

// The smallest standard height not below `height` (each bound compared as
// a 32-bit float). Above 52 cm there is none.
std::optional<KrtStandardHeight> RoundUpKrtHeight(float height);

// The largest standard height not above `height`, at least 16 cm.
KrtStandardHeight RoundDownKrtHeight(float height);

// The standard height of index 1..19; empty for any other index.
std::optional<float> GetKrtHeightByIndex(int index);

// The largest standard height of a KRT type (26, 32, 36, 52 cm), 0 for an
// unknown type.
float KrtLargestHeightOfType(int type);

// The anchor length and the R and S bar values of all four types for the
// anchor height `height` (cm).
KrtTypeValues ComputeKrtTypeValues(float height);

// The start heights of the four types: the insulation bridged with both
// embedments, rounded up to a standard height; 0 where none reaches.
KrtHeightValues ComputeKrtStartHeights(float insulationThickness, const std::array<float, 5>& embedmentVs,
                                       const std::array<float, 5>& embedmentTs);

// What decoding a designation reads besides the designations.
struct KrtDesignationInput {
    bool InputLocked = false;
    int AddedAnchorKind = 0;
    // The type whose radio button is checked in the anchor-design settings
    // (0 = none); it becomes KrtType unless the position is locked.
    int CheckedType = 0;
};

// Decodes the load-bearing designation of the selected KRT type into the
// selected-anchor results and derives the type values for its height. A
// designation without a kind digit 1 or 2 (or too short to decode) shows
// the error message, sets KrtError and changes nothing else; returns
// whether the designation was decoded.
bool ParseKrtDesignation(const KrtDesignationInput& input, const KrtTables& tables, const MessageCatalogue& messages,
                         Prompts& prompts, KrtResults& krt, KrtTypeValues& types);

// Bounded reads of the KRT tables: empty for a type outside 1..4 or a
// column outside the range the type's table fills (a type that cannot
// bridge the insulation). Height index: 1 .. the type's largest height.
std::optional<float> LookUpKrtVTable1(const KrtTables& tables, int type, int column);
std::optional<float> LookUpKrtVTable2(const KrtTables& tables, int type, int column);
std::optional<float> LookUpKrtFTable(const KrtTables& tables, int type, int column);
std::optional<KrtGeometryRecord> LookUpKrtGeometry(const KrtTables& tables, int type, int heightIndex);
