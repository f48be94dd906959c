#include "settings/wy_tables.h"

#include "frame/design_state.h"

namespace {

constexpr int kC1 = kWyFirstInsulationClass;
constexpr int kC2 = kWyLastInsulationClass;
constexpr int kJ1 = kFlatAnchorFirstLength;
constexpr int kJ2 = kFlatAnchorLastLength;
constexpr int kT = kFlatAnchorThicknessCount;
constexpr int kDistanceRowT0Last = 20;  // no sheet thickness set: up to c 20

const QStringList kConcreteNames = {"FlatAnchorMRdCa", "FlatAnchorNRdCi", "FlatAnchorMRdCi",
                                    "FlatAnchorNRdCa", "FlatAnchorVRdCa"};

using SteelGrid = Table3<float, 26, 4, 11>;

bool ValidTJ(int t, int j) { return t >= 1 && t <= kT && j >= kJ1 && j <= kJ2; }

FlatAnchorConcreteSet ToConcreteSet(const DesignTable& tables, const DesignTable& values)
{
    FlatAnchorConcreteSet set;
    Table2<float, 4, 11>* members[] = {&set.FlatAnchorMRdCa, &set.FlatAnchorNRdCi, &set.FlatAnchorMRdCi,
                                       &set.FlatAnchorNRdCa, &set.FlatAnchorVRdCa};
    for (int m = 0; m < 5; ++m)
        for (int t = 1; t <= kT; ++t)
            for (int j = kJ1; j <= kJ2; ++j)
                (*members[m])[t][j] = tables.Float({m + 1, t, j});
    for (int t = 1; t <= kT; ++t) {
        set.FlatAnchorVRdP[t] = values.Float({1, t});
        set.FlatAnchorMRdP[t] = values.Float({2, t});
    }
    return set;
}

void ToSteelGrid(const DesignTable& t, SteelGrid& out)
{
    for (int c = kC1; c <= kC2; ++c)
        for (int tt = 1; tt <= kT; ++tt)
            for (int j = kJ1; j <= kJ2; ++j)
                out[c][tt][j] = t.Float({c, tt, j});
}

// Every cell of t 1..3 and j 2..10 must be given (j 1 is no flat anchor)
// for each index of the leading dimension.
bool LengthsComplete(const DesignTable& t)
{
    const TableDimension& lead = t.Dimension(0);
    for (int k = lead.First; k <= lead.Last; ++k)
        for (int tt = 1; tt <= kT; ++tt)
            for (int j = kJ1; j <= kJ2; ++j)
                if (!t.Given({k, tt, j}))
                    return false;
    return true;
}

}  // namespace

TableLoadResult LoadFlatAnchorTables(DesignState& state, const QString& folder)
{
    using D = TableDimension;
    TableReader reader(folder);
    const D lengths10 = D::Range(1, 10);
    const D thickness = D::Range(1, kT);
    const D classes = D::Range(kC1, kC2);
    const std::vector<D> concreteDims = {D::Named(kConcreteNames), thickness, lengths10};
    const std::vector<D> valueDims = {D::Named({"FlatAnchorVRdP", "FlatAnchorMRdP"}), thickness};
    const std::vector<D> steelDims = {classes, thickness, lengths10};

    const DesignTable edge = reader.Read("FlatAnchorEdgeDistance", TableKind::Float,
                                         {D::Named({"Along", "Across"}), lengths10});
    const DesignTable concreteNormal =
        reader.Read("FlatAnchorConcreteNormal", TableKind::Float, concreteDims, TableFill::Sparse);
    const DesignTable concreteLight =
        reader.Read("FlatAnchorConcreteLightweight", TableKind::Float, concreteDims, TableFill::Sparse);
    const DesignTable valuesNormal = reader.Read("FlatAnchorThicknessValuesNormal", TableKind::Float, valueDims);
    const DesignTable valuesLight = reader.Read("FlatAnchorThicknessValuesLightweight", TableKind::Float, valueDims);
    const DesignTable nrdS = reader.Read("FlatAnchorNRdS", TableKind::Float, steelDims, TableFill::Sparse);
    const DesignTable vrdS = reader.Read("FlatAnchorVRdS", TableKind::Float, steelDims, TableFill::Sparse);
    const DesignTable mrdS = reader.Read("FlatAnchorMRdS", TableKind::Float, steelDims, TableFill::Sparse);
    const DesignTable leverArm = reader.Read("FlatAnchorLeverArm", TableKind::Float, {classes});
    const DesignTable steelLever = reader.Read("FlatAnchorSteelLeverArm", TableKind::Float, {classes});
    const DesignTable height = reader.Read("FlatAnchorHeightTable", TableKind::Float, {classes});
    const DesignTable distance = reader.Read("BqWyDistanceTable", TableKind::Float,
                                             {D::Range(0, kT), classes}, TableFill::Sparse);
    const DesignTable hnomCnom = reader.Read("FlatAnchorHnomCnom", TableKind::Float, {D::Named({"HNom", "CNom"})});
    const DesignTable rebarLength = reader.Read("FlatAnchorRebarLength", TableKind::Float, {D::Range(1, 1)});
    const DesignTable rebarCount =
        reader.Read("FlatAnchorRebarCount", TableKind::Int, {lengths10}, TableFill::Sparse);
    const DesignTable rebarDiameter = reader.Read("FlatAnchorRebarDiameter", TableKind::Int, {D::Range(1, 1)});
    if (!reader.Ok())
        return {reader.Error()};
    for (const DesignTable* table : {&concreteNormal, &concreteLight, &nrdS, &vrdS, &mrdS})
        if (!LengthsComplete(*table))
            return {QStringLiteral("Design table \"%1\": rows are missing").arg(table->Name())};
    for (int tt = 0; tt <= kT; ++tt)
        for (int c = kC1; c <= (tt == 0 ? kDistanceRowT0Last : kC2); ++c)
            if (!distance.Given({tt, c}))
                return {QStringLiteral("Design table \"BqWyDistanceTable\": rows are missing")};
    for (int j = kJ1; j <= kJ2; ++j)
        if (!rebarCount.Given({j}))
            return {QStringLiteral("Design table \"FlatAnchorRebarCount\": rows are missing")};

    for (int j = 1; j <= 10; ++j) {
        state.BqWyLayoutTables.FlatAnchorEdgeDistanceAlong[j] = edge.Float({1, j});
        state.BqWyLayoutTables.FlatAnchorEdgeDistanceAcross[j] = edge.Float({2, j});
        state.FlatAnchorRebarCount[j] = rebarCount.Int({j});
    }
    state.FlatAnchorTablesLightweight = ToConcreteSet(concreteLight, valuesLight);
    state.FlatAnchorTables = ToConcreteSet(concreteNormal, valuesNormal);
    SaveFlatAnchorNormalSet(state);
    ToSteelGrid(nrdS, state.FlatAnchorNRdS);
    ToSteelGrid(vrdS, state.FlatAnchorVRdS);
    ToSteelGrid(mrdS, state.FlatAnchorMRdS);
    for (int c = kC1; c <= kC2; ++c) {
        state.FlatAnchorLeverArm[c] = leverArm.Float({c});
        state.FlatAnchorSteelLeverArm[c] = steelLever.Float({c});
        state.FlatAnchorHeightTable[c] = height.Float({c});
        for (int tt = 0; tt <= kT; ++tt)
            state.BqWyDistanceTable[tt][c] = distance.Float({tt, c});
    }
    state.FlatAnchorHnomCnom[0] = hnomCnom.Float({1});
    state.FlatAnchorHnomCnom[1] = hnomCnom.Float({2});
    state.FlatAnchorRebarLength = rebarLength.Float({1});
    state.FlatAnchorRebarDiameter = rebarDiameter.Int({1});
    return {};
}

// The sets hold only the cells t 1..3, j 1..10 and their element 0 is never
// written, so a whole copy moves exactly the cells of one set.
void SaveFlatAnchorNormalSet(DesignState& state)
{
    state.FlatAnchorTablesNormal = state.FlatAnchorTables;
}

void SelectFlatAnchorNormalSet(DesignState& state)
{
    state.FlatAnchorTables = state.FlatAnchorTablesNormal;
}

void SelectFlatAnchorLightweightSet(DesignState& state)
{
    state.FlatAnchorTables = state.FlatAnchorTablesLightweight;
}

std::optional<float> LookUpFlatAnchorConcrete(const TableFields& tables,
                                              FlatAnchorConcreteTable table, int t, int j)
{
    if (!ValidTJ(t, j))
        return std::nullopt;
    const FlatAnchorConcreteSet& set = tables.FlatAnchorTables;
    switch (table) {
    case FlatAnchorConcreteTable::MRdCa: return set.FlatAnchorMRdCa[t][j];
    case FlatAnchorConcreteTable::NRdCi: return set.FlatAnchorNRdCi[t][j];
    case FlatAnchorConcreteTable::MRdCi: return set.FlatAnchorMRdCi[t][j];
    case FlatAnchorConcreteTable::NRdCa: return set.FlatAnchorNRdCa[t][j];
    case FlatAnchorConcreteTable::VRdCa: return set.FlatAnchorVRdCa[t][j];
    }
    return std::nullopt;
}

std::optional<float> LookUpFlatAnchorSteel(const TableFields& tables, FlatAnchorSteelTable table,
                                           int c, int t, int j)
{
    if (c < kC1 || c > kC2 || !ValidTJ(t, j))
        return std::nullopt;
    switch (table) {
    case FlatAnchorSteelTable::NRdS: return tables.FlatAnchorNRdS[c][t][j];
    case FlatAnchorSteelTable::VRdS: return tables.FlatAnchorVRdS[c][t][j];
    case FlatAnchorSteelTable::MRdS: return tables.FlatAnchorMRdS[c][t][j];
    }
    return std::nullopt;
}

std::optional<float> LookUpBqWyDistance(const TableFields& tables, int t, int c)
{
    if (t < 0 || t > kT || c < kC1 || c > (t == 0 ? kDistanceRowT0Last : kC2))
        return std::nullopt;
    return tables.BqWyDistanceTable[t][c];
}
