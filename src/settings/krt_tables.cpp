/*
 * Loads the KRT anchor tables together with the wind, concrete and pin tables, and derives
 * heights, lengths and bar sizes for the four KRT types. LoadKrtTables reads and checks all
 * sources before it stores any of them. Heights run on a grid of fixed steps that the rounding
 * functions and the geometry records share through the same index. ParseKrtDesignation takes the
 * designation text of the current type apart and fills the selected anchor's values from
 * ComputeKrtTypeValues and the loaded dimensions.
 */
#include "settings/krt_tables.h"

#include "base/prompts.h"
#include "model/message_catalogue.h"
#include "settings/pin_tables.h"

#include <cmath>

namespace {

// Per-type constants of the derived values: the anchor length is
// 2 (h - 16) plus the offset; the S bar grows in two steps with the length.
struct KrtTypeConstants {
    float LengthOffset;
    int Rds;
    int Sds;
    float Rlg;
    float SlgStart;
    // Each pair holds a length limit and the S bar value that applies above it.
    float SlgStep1Above, SlgStep1;
    float SlgStep2Above, SlgStep2;
    // Also fixes how many geometry records the type must have, through LargestHeightIndex.
    float LargestHeight;
};

// The empty first entry lets types 1 to 4 index the array directly; ValidType keeps other numbers
// out.
constexpr KrtTypeConstants kTypes[5] = {
    {},
    {26.3f, 8, 8, 45, 45, 33, 50, 38, 70, 26},
    {25.9f, 8, 8, 45, 45, 33, 50, 38, 70, 32},
    {25.4f, 8, 10, 70, 70, 50, 90, 80, 110, 36},
    {24.7f, 8, 10, 70, 70, 50, 90, 80, 110, 52},
};

bool ValidType(int type)
{
    return type >= 1 && type <= kKrtTypeCount;
}

// Inverse of HeightOfIndex for a type's largest height: 26 for type 1 gives (26 - 16) / 2 + 1 = 6.
// The type is not checked here, so the caller must do it.
int LargestHeightIndex(int type)
{
    return static_cast<int>((kTypes[type].LargestHeight - kKrtSmallestHeight) / 2) + 1;
}

// Index 1 is the smallest height and each step adds 2, so index 6 is 26.
float HeightOfIndex(int index)
{
    return kKrtSmallestHeight + 2.0f * static_cast<float>(index - 1);
}

// The order of the named rows matters, because WriteType and CheckGeometryRecords address them by
// number, starting at 1. Sparse tables may have gaps; the complete ones may not.
std::vector<TableRequest> KrtRequests()
{
    using D = TableDimension;
    const D types = D::Range(1, kKrtTypeCount);
    const D columns = D::Range(1, kKrtColumnCount);
    const auto sparse = TableFill::Sparse;
    const auto all = TableFill::Complete;
    // Resistances, distances, sizes, moduli and pressures above 0; the
    // stock flags 0 or 1; pressure coefficients of either sign, as wind
    // pressure and suction have them.
    const TableValues positive = TableValues::Positive();
    return {
        {"KrtVTable1", TableKind::Float, {types, columns}, sparse, positive},
        {"KrtVTable2", TableKind::Float, {types, columns}, sparse, positive},
        {"KrtFTable", TableKind::Float, {types, columns}, sparse, positive},
        {"KrtGeometryTable",
         TableKind::Float,
         {D::Named({"HalfLength", "HalfWidth"}), types, D::Range(1, kKrtHeightCount)},
         sparse,
         positive},
        {"KrtTypeDimensions", TableKind::Float, {D::Named({"M", "O", "N", "P"}), types}, all, positive},
        {"KrtEmbedment", TableKind::Float, {D::Named({"Vs", "Ts"}), types}, all, positive},
        {"KrtResistance",
         TableKind::Float,
         {D::Named({"VRdcKRT1", "NRdcKRT1", "VRdcKRT2", "NRdcKRT2"}), types},
         all,
         positive},
        {"KrtStockDefaults", TableKind::Int, {types, D::Range(1, kKrtHeightCount)}, all, TableValues::Between(0, 1)},
        {"ConcreteModulusNormal", TableKind::Float, {D::Range(1, 5)}, all, positive},
        {"WindPressureCoefficients", TableKind::Float, {D::Range(1, 4)}, all, TableValues::Between(-5, 5)},
        {"BasicVelocityPressure", TableKind::Float, {D::Range(1, 4)}, all, positive},
    };
}

// Every type needs a footprint record for each of its standard heights.
Expected<void> CheckGeometryRecords(const DesignTable& geometry)
{
    // The geometry table is read as sparse because the types end at different heights, so gaps
    // below a type's largest height have to be found here. Type 1 needs both values for indexes 1
    // to 6.
    for (int type = 1; type <= kKrtTypeCount; ++type)
        for (int i = 1; i <= LargestHeightIndex(type); ++i)
            for (int what = 1; what <= 2; ++what)
                if (!geometry.Given({what, type, i}))
                    return TableContentError(
                        geometry.Name(),
                        QStringLiteral("type %1 lacks the record of height index %2").arg(type).arg(i));
    return {};
}

// Copies everything that belongs to one type. The leading numbers 1 to 4 are positions in the
// named rows of KrtRequests; a row moved there would silently land in the wrong field here.
void WriteType(KrtTables& k, const TableSet& f, int type)
{
    for (int i = 1; i <= kKrtHeightCount; ++i) {
        k.KrtGeometryTable[type][i].HalfLength = f["KrtGeometryTable"].Float({1, type, i});
        k.KrtGeometryTable[type][i].HalfWidth = f["KrtGeometryTable"].Float({2, type, i});
        k.KrtStockDefaults[type][i] = f["KrtStockDefaults"].Int({type, i});
    }
    k.KrtTypeDimensions.M[type] = f["KrtTypeDimensions"].Float({1, type});
    k.KrtTypeDimensions.O[type] = f["KrtTypeDimensions"].Float({2, type});
    k.KrtTypeDimensions.N[type] = f["KrtTypeDimensions"].Float({3, type});
    k.KrtTypeDimensions.P[type] = f["KrtTypeDimensions"].Float({4, type});
    for (int c = 1; c <= kKrtColumnCount; ++c) {
        k.KrtVTable1[type][c] = f["KrtVTable1"].Float({type, c});
        k.KrtVTable2[type][c] = f["KrtVTable2"].Float({type, c});
        k.KrtFTable[type][c] = f["KrtFTable"].Float({type, c});
    }
    k.KrtResistance.VRdcKRT1[type] = f["KrtResistance"].Float({1, type});
    k.KrtResistance.NRdcKRT1[type] = f["KrtResistance"].Float({2, type});
    k.KrtResistance.VRdcKRT2[type] = f["KrtResistance"].Float({3, type});
    k.KrtResistance.NRdcKRT2[type] = f["KrtResistance"].Float({4, type});
    k.KrtEmbedmentVs[type] = f["KrtEmbedment"].Float({1, type});
    k.KrtEmbedmentTs[type] = f["KrtEmbedment"].Float({2, type});
}

// Shared by the three column lookups. Empty stands for a bad index as well as for a missing entry,
// and callers cannot tell the two apart.
std::optional<float> LookUpColumn(const Table2<float, 5, 41>& table, int type, int column)
{
    if (!ValidType(type) || column < 1 || column > kKrtColumnCount)
        return std::nullopt;
    const float value = table[type][column];
    // A type has no entry (0) for an insulation it cannot bridge.
    if (value == 0.0f)
        return std::nullopt;
    return value;
}

}  // namespace

Expected<void> LoadKrtTables(DesignTables& tables, const QString& folder)
{
    const auto files = ReadTables(folder, KrtRequests());
    if (!files)
        return Unexpected{files.error()};
    // Has to run before WriteType, which copies the values without asking whether they were given.
    if (auto checked = CheckGeometryRecords((*files)["KrtGeometryTable"]); !checked)
        return checked;
    // Pin sources are read before anything is stored, so that a damaged pin file leaves the KRT
    // tables unchanged too.
    auto pins = ReadPinTableSources(folder);
    if (!pins)
        return Unexpected{pins.error()};

    const TableSet& f = *files;
    // Values are gathered in local objects, and the design tables change only once every source
    // has been read.
    KrtTables krt;
    for (int type = 1; type <= kKrtTypeCount; ++type)
        WriteType(krt, f, type);
    ConcreteAndWindTables constants;
    for (int i = 1; i <= 4; ++i) {
        constants.WindPressureCoefficients[i] = f["WindPressureCoefficients"].Float({i});
        constants.BasicVelocityPressure[i] = f["BasicVelocityPressure"].Float({i});
    }
    for (int i = 1; i <= 5; ++i)
        constants.ConcreteModulusNormal[i] = f["ConcreteModulusNormal"].Float({i});

    // The casts replace just these two bases of the design tables. No step from here on returns an
    // error.
    static_cast<KrtTables&>(tables) = krt;
    static_cast<ConcreteAndWindTables&>(tables) = constants;
    StorePinTables(tables, *pins);
    return {};
}

// Takes the first standard height that is not below the given one: 24.1 gives 26 with index 6, and
// exactly 24 stays 24 with index 5. Anything up to the smallest height gives index 1; above the
// largest the result is empty.
std::optional<KrtStandardHeight> RoundUpKrtHeight(float height)
{
    for (int i = 1; i <= kKrtHeightCount; ++i) {
        const float bound = HeightOfIndex(i);
        if (height <= bound)
            return KrtStandardHeight{bound, i};
    }
    return std::nullopt;
}

// Searches from the top for the largest standard height that fits: 25 gives 24 with index 5. There
// is no empty result; a height below the smallest one still gives index 1, and so a height larger
// than the one passed in.
KrtStandardHeight RoundDownKrtHeight(float height)
{
    int index = 1;
    // Index 1 needs no test, as it is already the fallback.
    for (int i = kKrtHeightCount; i >= 2; --i) {
        if (height >= HeightOfIndex(i)) {
            index = i;
            break;
        }
    }
    return {HeightOfIndex(index), index};
}

std::optional<float> GetKrtHeightByIndex(int index)
{
    if (index < 1 || index > kKrtHeightCount)
        return std::nullopt;
    return HeightOfIndex(index);
}

// An unknown type gives 0, which also keeps the number from indexing past the constants.
float KrtLargestHeightOfType(int type)
{
    return ValidType(type) ? kTypes[type].LargestHeight : 0.0f;
}

// Derives the bar values and length of all four types for one height. Height 20 gives d = 8 and
// for type 1 a length of 34.3; that is above 33 but not above 38, so the S bar value is 50.
KrtTypeValues ComputeKrtTypeValues(float height)
{
    KrtTypeValues out;
    const float d = 2.0f * (height - kKrtSmallestHeight);
    for (int type = 1; type <= kKrtTypeCount; ++type) {
        const KrtTypeConstants& k = kTypes[type];
        out.Rds[type] = k.Rds;
        out.Sds[type] = k.Sds;
        out.Rlg[type] = k.Rlg;
        // The sum is formed in double and rounded to float once. The result is compared with the
        // step limits, so a different rounding could move a length across a limit.
        const float length = static_cast<float>(static_cast<double>(d) + static_cast<double>(k.LengthOffset));
        out.KrtTypeLength[type] = length;
        float slg = k.SlgStart;
        // Both tests are strict, so a length equal to a limit stays on the lower step. The second
        // test must come last, because a length above its limit passes the first one as well.
        if (length > k.SlgStep1Above)
            slg = k.SlgStep1;
        if (length > k.SlgStep2Above)
            slg = k.SlgStep2;
        out.Slg[type] = slg;
    }
    return out;
}

// The needed height is the insulation plus both embedments, rounded up to a standard height. If
// none is large enough the type gets 0. Chosen starts out equal to Computed. Element 0 of the
// embedment arrays is not read.
KrtHeightValues ComputeKrtStartHeights(float insulationThickness, const std::array<float, 5>& embedmentVs,
                                       const std::array<float, 5>& embedmentTs)
{
    KrtHeightValues heights;
    for (int type = 1; type <= kKrtTypeCount; ++type) {
        const float need = insulationThickness + embedmentVs[type] + embedmentTs[type];
        const auto start = RoundUpKrtHeight(need);
        heights.Computed[type] = start ? start->Height : 0.0f;
        heights.Chosen[type] = heights.Computed[type];
    }
    return heights;
}

// Returns true once the designation is decoded. On failure it shows a message, sets KrtError and
// returns false; `types` is then untouched, but the type and the active slots may already have
// been updated.
bool ParseKrtDesignation(const KrtDesignationInput& input, const KrtTables& tables, const MessageCatalogue& messages,
                         Prompts& prompts, KrtResults& krt, KrtTypeValues& types)
{
    // A locked input keeps the type already in the results; so does a checked type outside 1 to 4.
    if (!input.InputLocked && ValidType(input.CheckedType))
        krt.KrtType = input.CheckedType;
    const int type = krt.KrtType;

    // A slot counts as active if it has a distance class above 0 for the current type. Without a
    // valid type the flags stay as they were.
    if (ValidType(type))
        for (int slot = 1; slot <= 4; ++slot)
            krt.KrtSlotActive[slot] = krt.KrtDistanceClass[slot][type] > 0 ? 1 : 0;

    // "KRT-k-dd-hhh": kind digit at 5, wire diameter at 7-8, height in mm
    // at 10-12. Anything that does not decode is a failed design.
    const QString designation = ValidType(type) ? krt.KrtTexts.Bearing[type] : QString();
    // An invalid type gives an empty designation and a short text a null character, so both end in
    // the error branch below.
    const QChar kind = designation.size() >= 5 ? designation[4] : QChar();
    bool diameterOk = false;
    bool heightOk = false;
    const double wire = designation.mid(6, 2).toDouble(&diameterOk);
    const double heightMm = designation.mid(9, 3).toDouble(&heightOk);
    // The length test is needed besides the number tests, because mid returns whatever is left of
    // a short text: "KRT-1-04-20" would otherwise pass as a height of 20 mm.
    if ((kind != u'1' && kind != u'2') || designation.size() < 12 || !diameterOk || !heightOk) {
        prompts.Message(QString::fromUtf16(kKrtDesignationErrorText), messages.ErrorCaption, PromptIcon::Error);
        krt.KrtError = 1;
        return false;
    }

    krt.KrtKind = kind.digitValue();
    krt.KrtWireDiameter = static_cast<float>(wire);
    // The designation holds millimetres while the height grid is in centimetres: 200 becomes 20.
    krt.KrtHeight = static_cast<float>(heightMm * 0.1);
    types = ComputeKrtTypeValues(krt.KrtHeight);

    // The selected values must be taken after ComputeKrtTypeValues has run for the decoded height.
    krt.KrtLength = types.KrtTypeLength[type];
    krt.KrtSelected.O = tables.KrtTypeDimensions.O[type];
    krt.KrtSelected.N = tables.KrtTypeDimensions.N[type];
    krt.KrtSelected.P = tables.KrtTypeDimensions.P[type];
    krt.KrtSelected.Rlg = types.Rlg[type];
    krt.KrtSelected.Slg = types.Slg[type];
    krt.KrtSelected.Rds = types.Rds[type];
    krt.KrtSelected.Sds = types.Sds[type];

    // A design may find no torsion anchor: its designation stays empty.
    const QString torsion = krt.KrtTexts.Torsion[type];
    // A short text, or one without a digit at that place, gives kind 0 and is not an error, unlike
    // the bearing designation.
    krt.KrtTorsionKind = torsion.size() >= 5 && torsion[4].isDigit() ? torsion[4].digitValue() : 0;

    // An added anchor takes over wire diameter and height and differs only in its kind digit:
    // "KRT-1-04-200" with added kind 2 gives "KRT-2-04-200". Any other added kind leaves both
    // texts alone.
    const QString sizePart = designation.mid(6, 2) + QStringLiteral("-") + designation.mid(9, 3);
    if (input.AddedAnchorKind == 1)
        krt.KrtTexts.AddedDesignation[1] = QStringLiteral("KRT-1-") + sizePart;
    else if (input.AddedAnchorKind == 2)
        krt.KrtTexts.AddedDesignation[2] = QStringLiteral("KRT-2-") + sizePart;
    return true;
}

std::optional<float> LookUpKrtVTable1(const KrtTables& tables, int type, int column)
{
    return LookUpColumn(tables.KrtVTable1, type, column);
}

std::optional<float> LookUpKrtVTable2(const KrtTables& tables, int type, int column)
{
    return LookUpColumn(tables.KrtVTable2, type, column);
}

std::optional<float> LookUpKrtFTable(const KrtTables& tables, int type, int column)
{
    return LookUpColumn(tables.KrtFTable, type, column);
}

// Bounded by the type's own largest height instead of the full table width, which is the range
// CheckGeometryRecords has found complete. For type 1 index 7 is therefore empty although the
// array has room for it.
std::optional<KrtGeometryRecord> LookUpKrtGeometry(const KrtTables& tables, int type, int heightIndex)
{
    if (!ValidType(type) || heightIndex < 1 || heightIndex > LargestHeightIndex(type))
        return std::nullopt;
    return tables.KrtGeometryTable[type][heightIndex];
}
