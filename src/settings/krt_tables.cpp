#include "settings/krt_tables.h"

#include "frame/design_state.h"
#include "frame/prompts.h"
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
    float SlgStep1Above, SlgStep1;
    float SlgStep2Above, SlgStep2;
    float LargestHeight;
};

constexpr KrtTypeConstants kTypes[5] = {
    {},
    {26.3f, 8, 8, 45, 45, 33, 50, 38, 70, 26},
    {25.9f, 8, 8, 45, 45, 33, 50, 38, 70, 32},
    {25.4f, 8, 10, 70, 70, 50, 90, 80, 110, 36},
    {24.7f, 8, 10, 70, 70, 50, 90, 80, 110, 52},
};

bool ValidType(int type) { return type >= 1 && type <= kKrtTypeCount; }

int LargestHeightIndex(int type)
{
    return static_cast<int>((kTypes[type].LargestHeight - kKrtSmallestHeight) / 2) + 1;
}

float HeightOfIndex(int index) { return kKrtSmallestHeight + 2.0f * static_cast<float>(index - 1); }

struct KrtFiles {
    DesignTable VTable1, VTable2, FTable, Geometry, Dimensions, Embedment, Resistance, Stock;
    DesignTable ModulusNormal, WindCoefficients, VelocityPressure;
    PinTableSources Pins;
};

KrtFiles ReadKrtFiles(TableReader& reader)
{
    using D = TableDimension;
    KrtFiles f;
    const D types = D::Range(1, kKrtTypeCount);
    const D columns = D::Range(1, kKrtColumnCount);
    f.VTable1 = reader.Read("KrtVTable1", TableKind::Float, {types, columns}, TableFill::Sparse);
    f.VTable2 = reader.Read("KrtVTable2", TableKind::Float, {types, columns}, TableFill::Sparse);
    f.FTable = reader.Read("KrtFTable", TableKind::Float, {types, columns}, TableFill::Sparse);
    f.Geometry = reader.Read("KrtGeometryTable", TableKind::Float,
                             {D::Named({"HalfLength", "HalfWidth"}), types,
                              D::Range(1, kKrtHeightCount)},
                             TableFill::Sparse);
    f.Dimensions = reader.Read("KrtTypeDimensions", TableKind::Float,
                               {D::Named({"M", "O", "N", "P"}), types});
    f.Embedment = reader.Read("KrtEmbedment", TableKind::Float, {D::Named({"Vs", "Ts"}), types});
    f.Resistance = reader.Read("KrtResistance", TableKind::Float,
                               {D::Named({"VRdcKRT1", "NRdcKRT1", "VRdcKRT2", "NRdcKRT2"}), types});
    f.Stock = reader.Read("KrtStockDefaults", TableKind::Int, {types, D::Range(1, kKrtHeightCount)});
    f.ModulusNormal = reader.Read("ConcreteModulusNormal", TableKind::Float, {D::Range(1, 5)});
    f.WindCoefficients = reader.Read("WindPressureCoefficients", TableKind::Float, {D::Range(1, 4)});
    f.VelocityPressure = reader.Read("BasicVelocityPressure", TableKind::Float, {D::Range(1, 4)});
    f.Pins = ReadPinTableSources(reader);
    return f;
}

// Every type needs a footprint record for each of its standard heights.
QString CheckGeometryRecords(const DesignTable& geometry)
{
    for (int type = 1; type <= kKrtTypeCount; ++type)
        for (int i = 1; i <= LargestHeightIndex(type); ++i)
            for (int what = 1; what <= 2; ++what)
                if (!geometry.Given({what, type, i}))
                    return QStringLiteral("Design table \"KrtGeometryTable\": type %1 lacks the record "
                                          "of height index %2")
                        .arg(type)
                        .arg(i);
    return {};
}

void WriteType(DesignState& s, const KrtFiles& f, int type)
{
    for (int i = 1; i <= kKrtHeightCount; ++i) {
        s.KrtGeometryTable[type][i].HalfLength = f.Geometry.Float({1, type, i});
        s.KrtGeometryTable[type][i].HalfWidth = f.Geometry.Float({2, type, i});
    }
    s.KrtTypeDimensions.M[type] = f.Dimensions.Float({1, type});
    s.KrtTypeDimensions.O[type] = f.Dimensions.Float({2, type});
    s.KrtTypeDimensions.N[type] = f.Dimensions.Float({3, type});
    s.KrtTypeDimensions.P[type] = f.Dimensions.Float({4, type});
    for (int c = 1; c <= kKrtColumnCount; ++c) {
        s.KrtVTable1[type][c] = f.VTable1.Float({type, c});
        s.KrtVTable2[type][c] = f.VTable2.Float({type, c});
        s.KrtFTable[type][c] = f.FTable.Float({type, c});
    }
    s.KrtResistance.VRdcKRT1[type] = f.Resistance.Float({1, type});
    s.KrtResistance.NRdcKRT1[type] = f.Resistance.Float({2, type});
    s.KrtResistance.VRdcKRT2[type] = f.Resistance.Float({3, type});
    s.KrtResistance.NRdcKRT2[type] = f.Resistance.Float({4, type});
    s.KrtEmbedmentVs[type] = f.Embedment.Float({1, type});
    s.KrtEmbedmentTs[type] = f.Embedment.Float({2, type});

    // Start height: the insulation bridged with both embedments. No
    // standard height reaches a very thick insulation: 0 then.
    const float need = s.InsulationThickness + s.KrtEmbedmentVs[type] + s.KrtEmbedmentTs[type];
    const auto start = RoundUpKrtHeight(s, need);
    const float height = start ? start->Height : 0.0f;
    s.KrtHeights.Computed[type] = height;
    s.KrtHeights.Chosen[type] = height;

    // Both kinds start with the same stock row.
    for (int i = 1; i <= kKrtHeightCount; ++i) {
        s.KrtStock1[type][i] = f.Stock.Int({type, i});
        s.KrtStock2[type][i] = f.Stock.Int({type, i});
    }
}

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

TableLoadResult LoadKrtTables(DesignState& state, const QString& folder)
{
    TableReader reader(folder);
    const KrtFiles f = ReadKrtFiles(reader);
    if (!reader.Ok())
        return {reader.Error()};
    if (const QString error = CheckGeometryRecords(f.Geometry); !error.isEmpty())
        return {error};

    for (int type = 1; type <= kKrtTypeCount; ++type) {
        state.KrtVTable1[type].fill(0);
        state.KrtVTable2[type].fill(0);
        state.KrtFTable[type].fill(0);
        state.KrtHeights.Computed[type] = 0;
        state.KrtHeights.Chosen[type] = 0;
    }
    for (int i = 1; i <= 4; ++i)
        state.WindPressureCoefficients[i] = f.WindCoefficients.Float({i});
    for (int i = 1; i <= 5; ++i) {
        state.ConcreteModulusNormal[i] = f.ModulusNormal.Float({i});
        state.ConcreteModulus[i] = state.ConcreteModulusNormal[i];
    }
    UpdateKrtDerivedValues(state, kKrtSmallestHeight);
    for (int type = 1; type <= kKrtTypeCount; ++type)
        WriteType(state, f, type);
    StorePinTableSources(state, f.Pins);
    SelectPinTableSet(state);
    for (int zone = 1; zone <= 4; ++zone)
        state.BasicVelocityPressure[zone] = f.VelocityPressure.Float({zone});
    return {};
}

std::optional<KrtStandardHeight> RoundUpKrtHeight(DesignState& state, float height)
{
    for (int i = 1; i <= kKrtHeightCount; ++i) {
        const float bound = HeightOfIndex(i);
        if (height <= bound) {
            state.KrtHeightIndex = i;
            UpdateKrtDerivedValues(state, bound);
            return KrtStandardHeight{bound, i};
        }
    }
    return std::nullopt;
}

KrtStandardHeight RoundDownKrtHeight(DesignState& state, float height)
{
    int index = 1;
    for (int i = kKrtHeightCount; i >= 2; --i) {
        if (height >= HeightOfIndex(i)) {
            index = i;
            break;
        }
    }
    const float result = HeightOfIndex(index);
    state.KrtHeightIndex = index;
    UpdateKrtDerivedValues(state, result);
    return {result, index};
}

std::optional<float> GetKrtHeightByIndex(int index)
{
    if (index < 1 || index > kKrtHeightCount)
        return std::nullopt;
    return HeightOfIndex(index);
}

float KrtLargestHeightOfType(int type)
{
    return ValidType(type) ? kTypes[type].LargestHeight : 0.0f;
}

void UpdateKrtDerivedValues(DesignState& state, float height)
{
    const float d = 2.0f * (height - kKrtSmallestHeight);
    for (int type = 1; type <= kKrtTypeCount; ++type) {
        const KrtTypeConstants& k = kTypes[type];
        state.KrtTypeBars.Rds[type] = k.Rds;
        state.KrtTypeBars.Sds[type] = k.Sds;
        state.KrtTypeDimensions.Rlg[type] = k.Rlg;
        const float length = static_cast<float>(static_cast<double>(d) + static_cast<double>(k.LengthOffset));
        state.KrtTypeLength[type] = length;
        float slg = k.SlgStart;
        if (length > k.SlgStep1Above)
            slg = k.SlgStep1;
        if (length > k.SlgStep2Above)
            slg = k.SlgStep2;
        state.KrtTypeDimensions.Slg[type] = slg;
    }
}

bool ParseKrtDesignation(DesignState& state, Prompts& prompts, int checkedType)
{
    if (state.InputLocked == 0 && ValidType(checkedType))
        state.KrtType = checkedType;
    const int type = state.KrtType;

    if (ValidType(type))
        for (int slot = 1; slot <= 4; ++slot)
            state.KrtSlotActive[slot] = state.KrtDistanceClass[slot][type] > 0 ? 1 : 0;

    // "KRT-k-dd-hhh": kind digit at 5, wire diameter at 7-8, height in mm
    // at 10-12. Anything that does not decode is a failed design.
    const QString designation = ValidType(type) ? state.KrtTexts.Bearing[type] : QString();
    const QChar kind = designation.size() >= 5 ? designation[4] : QChar();
    bool diameterOk = false;
    bool heightOk = false;
    const double wire = designation.mid(6, 2).toDouble(&diameterOk);
    const double heightMm = designation.mid(9, 3).toDouble(&heightOk);
    if ((kind != u'1' && kind != u'2') || designation.size() < 12 || !diameterOk || !heightOk) {
        prompts.Message(QString::fromUtf16(kKrtDesignationErrorText), state.Messages.ErrorCaption,
                        PromptIcon::Error);
        state.KrtError = 1;
        return false;
    }

    state.KrtKind = kind.digitValue();
    state.KrtWireDiameter = static_cast<float>(wire);
    state.KrtHeight = static_cast<float>(heightMm * 0.1);
    UpdateKrtDerivedValues(state, state.KrtHeight);

    state.KrtLength = state.KrtTypeLength[type];
    state.KrtTypeDimensions.SelectedO = state.KrtTypeDimensions.O[type];
    state.KrtTypeDimensions.SelectedN = state.KrtTypeDimensions.N[type];
    state.KrtTypeDimensions.SelectedP = state.KrtTypeDimensions.P[type];
    state.KrtTypeDimensions.SelectedRlg = state.KrtTypeDimensions.Rlg[type];
    state.KrtTypeDimensions.SelectedSlg = state.KrtTypeDimensions.Slg[type];
    state.KrtTypeBars.SelectedRds = state.KrtTypeBars.Rds[type];
    state.KrtTypeBars.SelectedSds = state.KrtTypeBars.Sds[type];

    // A design may find no torsion anchor: its designation stays empty.
    const QString torsion = state.KrtTexts.Torsion[type];
    state.KrtTorsionKind = torsion.size() >= 5 && torsion[4].isDigit() ? torsion[4].digitValue() : 0;

    const QString sizePart = designation.mid(6, 2) + QStringLiteral("-") + designation.mid(9, 3);
    if (state.AddedAnchorKind == 1)
        state.KrtTexts.AddedDesignation[1] = QStringLiteral("KRT-1-") + sizePart;
    else if (state.AddedAnchorKind == 2)
        state.KrtTexts.AddedDesignation[2] = QStringLiteral("KRT-2-") + sizePart;
    return true;
}

std::optional<float> LookUpKrtVTable1(const TableFields& tables, int type, int column)
{
    return LookUpColumn(tables.KrtVTable1, type, column);
}

std::optional<float> LookUpKrtVTable2(const TableFields& tables, int type, int column)
{
    return LookUpColumn(tables.KrtVTable2, type, column);
}

std::optional<float> LookUpKrtFTable(const TableFields& tables, int type, int column)
{
    return LookUpColumn(tables.KrtFTable, type, column);
}

std::optional<KrtGeometryRecord> LookUpKrtGeometry(const TableFields& tables, int type,
                                                   int heightIndex)
{
    if (!ValidType(type) || heightIndex < 1 || heightIndex > LargestHeightIndex(type))
        return std::nullopt;
    return tables.KrtGeometryTable[type][heightIndex];
}
