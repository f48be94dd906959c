/*
 * Loads the flat-anchor tables and answers range-checked reads from them. The loader asks for all
 * files in one call, checks that the sparse tables hold the cells the design needs, fills local
 * copies and assigns them to the caller's tables once nothing can fail any more. The look-ups use
 * the same index limits as those checks, so a cell they return was required to be present at
 * loading. Until a load has succeeded they return whatever the tables held before.
 */
#include "settings/wy_tables.h"

namespace {

// The arrays are indexed directly with these limits, without an offset: a steel grid has 26 x 4 x
// 11 slots for the largest indices 25, 3 and 10. Raising a limit means enlarging the arrays too.
constexpr int kC1 = kWyFirstInsulationClass;
constexpr int kC2 = kWyLastInsulationClass;
constexpr int kJ1 = kFlatAnchorFirstLength;
constexpr int kJ2 = kFlatAnchorLastLength;
constexpr int kT = kFlatAnchorThicknessCount;
constexpr int kDistanceRowT0Last = 20;  // no sheet thickness set: up to c 20

// ToConcreteSet reads these by number, 1 to 5, so the order must match its members list.
const QStringList kConcreteNames = {"FlatAnchorMRdCa", "FlatAnchorNRdCi", "FlatAnchorMRdCi", "FlatAnchorNRdCa",
                                    "FlatAnchorVRdCa"};

using SteelGrid = Table3<float, 26, 4, 11>;

// Guards the array subscripts of the look-ups: t 0 and j 1 have slots in the arrays but are
// refused here.
bool ValidTJ(int t, int j)
{
    return t >= 1 && t <= kT && j >= kJ1 && j <= kJ2;
}

// Builds the set of one concrete kind from its two files: `tables` is indexed by name, thickness
// and length, `values` by name and thickness. Cells for j 1 keep the set's initial state.
FlatAnchorConcreteSet ToConcreteSet(const DesignTable& tables, const DesignTable& values)
{
    FlatAnchorConcreteSet set;
    // Same order as kConcreteNames. The list counts from 0 and the table's names from 1, hence m +
    // 1: m 4 reads name 5, FlatAnchorVRdCa.
    Table2<float, 4, 11>* members[] = {&set.FlatAnchorMRdCa, &set.FlatAnchorNRdCi, &set.FlatAnchorMRdCi,
                                       &set.FlatAnchorNRdCa, &set.FlatAnchorVRdCa};
    for (int m = 0; m < 5; ++m)
        for (int t = 1; t <= kT; ++t)
            for (int j = kJ1; j <= kJ2; ++j)
                (*members[m])[t][j] = tables.Float({m + 1, t, j});
    for (int t = 1; t <= kT; ++t) {
        // Rows 1 and 2 follow the name order in valueDims of the loader; these two resistances do
        // not depend on the length.
        set.FlatAnchorVRdP[t] = values.Float({1, t});
        set.FlatAnchorMRdP[t] = values.Float({2, t});
    }
    return set;
}

// Copies only the cells that LengthsComplete has required; the rest of the grid stays as the
// caller passed it.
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
    // The leading dimension is taken from the table itself, so one check serves both shapes: the
    // five names of a concrete table and classes 3 to 25 of a steel table.
    const TableDimension& lead = t.Dimension(0);
    for (int k = lead.First; k <= lead.Last; ++k)
        for (int tt = 1; tt <= kT; ++tt)
            for (int j = kJ1; j <= kJ2; ++j)
                if (!t.Given({k, tt, j}))
                    return false;
    return true;
}

}  // namespace

Expected<void> LoadFlatAnchorTables(DesignTables& tables, const QString& folder)
{
    using D = TableDimension;
    // The files count lengths from 1 although flat anchors start at j 2. A Complete table must
    // therefore give j 1 as well, while a Sparse one may leave it out.
    const D lengths10 = D::Range(1, 10);
    const D thickness = D::Range(1, kT);
    const D classes = D::Range(kC1, kC2);
    const std::vector<D> concreteDims = {D::Named(kConcreteNames), thickness, lengths10};
    const std::vector<D> valueDims = {D::Named({"FlatAnchorVRdP", "FlatAnchorMRdP"}), thickness};
    const std::vector<D> steelDims = {classes, thickness, lengths10};
    const auto sparse = TableFill::Sparse;
    const auto all = TableFill::Complete;
    // Lengths, resistances and counts above 0; the concrete values may be
    // 0 where a length has none in a kind of concrete.
    const TableValues positive = TableValues::Positive();
    const TableValues concrete = TableValues::NonNegative();
    const auto files = ReadTables(
        folder,
        {
            {"FlatAnchorEdgeDistance", TableKind::Float, {D::Named({"Along", "Across"}), lengths10}, all, positive},
            {"FlatAnchorConcreteNormal", TableKind::Float, concreteDims, sparse, concrete},
            {"FlatAnchorConcreteLightweight", TableKind::Float, concreteDims, sparse, concrete},
            {"FlatAnchorThicknessValuesNormal", TableKind::Float, valueDims, all, positive},
            {"FlatAnchorThicknessValuesLightweight", TableKind::Float, valueDims, all, positive},
            {"FlatAnchorNRdS", TableKind::Float, steelDims, sparse, positive},
            {"FlatAnchorVRdS", TableKind::Float, steelDims, sparse, positive},
            {"FlatAnchorMRdS", TableKind::Float, steelDims, sparse, positive},
            {"FlatAnchorLeverArm", TableKind::Float, {classes}, all, positive},
            {"FlatAnchorSteelLeverArm", TableKind::Float, {classes}, all, positive},
            {"FlatAnchorHeightTable", TableKind::Float, {classes}, all, positive},
            {"BqWyDistanceTable", TableKind::Float, {D::Range(0, kT), classes}, sparse, positive},
            {"FlatAnchorHnomCnom", TableKind::Float, {D::Named({"HNom", "CNom"})}, all, positive},
            {"FlatAnchorRebarLength", TableKind::Float, {D::Range(1, 1)}, all, positive},
            {"FlatAnchorRebarCount", TableKind::Int, {lengths10}, sparse, positive},
            {"FlatAnchorRebarDiameter", TableKind::Int, {D::Range(1, 1)}, all, positive},
        });
    if (!files)
        return Unexpected{files.error()};
    const TableSet& f = *files;
    // These tables are read as Sparse because of j 1, so a hole at j 2 to 10 gets past ReadTables
    // and has to be caught here.
    for (const char* name : {"FlatAnchorConcreteNormal", "FlatAnchorConcreteLightweight", "FlatAnchorNRdS",
                             "FlatAnchorVRdS", "FlatAnchorMRdS"})
        if (!LengthsComplete(f[name]))
            return TableContentError(name, QStringLiteral("rows are missing"));
    const DesignTable& distance = f["BqWyDistanceTable"];
    // Thickness 0 needs classes 3 to 20, thicknesses 1 to 3 need 3 to 25. A file without a value
    // for t 0 and c 21 is accepted, one without t 1 and c 21 is not.
    for (int tt = 0; tt <= kT; ++tt)
        for (int c = kC1; c <= (tt == 0 ? kDistanceRowT0Last : kC2); ++c)
            if (!distance.Given({tt, c}))
                return TableContentError(distance.Name(), QStringLiteral("rows are missing"));
    for (int j = kJ1; j <= kJ2; ++j)
        if (!f["FlatAnchorRebarCount"].Given({j}))
            return TableContentError("FlatAnchorRebarCount", QStringLiteral("rows are missing"));

    WyTables wy;
    BqWyLayoutRows layout = tables.BqWyLayoutTables;  // the sleeve-anchor row belongs to the BQ loader
    // Starts at 1, not kJ1: the edge rows are complete and keep their j 1 value. The rebar count
    // of j 1 is copied too, though it was not required.
    for (int j = 1; j <= 10; ++j) {
        layout.FlatAnchorEdgeDistanceAlong[j] = f["FlatAnchorEdgeDistance"].Float({1, j});
        layout.FlatAnchorEdgeDistanceAcross[j] = f["FlatAnchorEdgeDistance"].Float({2, j});
        wy.FlatAnchorRebarCount[j] = f["FlatAnchorRebarCount"].Int({j});
    }
    ToSteelGrid(f["FlatAnchorNRdS"], wy.FlatAnchorNRdS);
    ToSteelGrid(f["FlatAnchorVRdS"], wy.FlatAnchorVRdS);
    ToSteelGrid(f["FlatAnchorMRdS"], wy.FlatAnchorMRdS);
    for (int c = kC1; c <= kC2; ++c) {
        wy.FlatAnchorLeverArm[c] = f["FlatAnchorLeverArm"].Float({c});
        wy.FlatAnchorSteelLeverArm[c] = f["FlatAnchorSteelLeverArm"].Float({c});
        wy.FlatAnchorHeightTable[c] = f["FlatAnchorHeightTable"].Float({c});
        // Copies the cells for t 0 above c 20 as well, given or not; LookUpBqWyDistance does not
        // hand them out.
        for (int tt = 0; tt <= kT; ++tt)
            wy.BqWyDistanceTable[tt][c] = distance.Float({tt, c});
    }
    // Named entries count from 1, the array from 0: HNom goes to slot 0, CNom to slot 1.
    wy.FlatAnchorHnomCnom[0] = f["FlatAnchorHnomCnom"].Float({1});
    wy.FlatAnchorHnomCnom[1] = f["FlatAnchorHnomCnom"].Float({2});
    wy.FlatAnchorRebarLength = f["FlatAnchorRebarLength"].Float({1});
    wy.FlatAnchorRebarDiameter = f["FlatAnchorRebarDiameter"].Int({1});

    // No error return follows, so the caller's tables change as a whole. The cast limits this
    // assignment to the WyTables part and leaves the other tables alone.
    static_cast<WyTables&>(tables) = wy;
    tables.BqWyLayoutTables = layout;
    tables.Normal.FlatAnchorTables = ToConcreteSet(f["FlatAnchorConcreteNormal"], f["FlatAnchorThicknessValuesNormal"]);
    tables.Lightweight.FlatAnchorTables =
        ToConcreteSet(f["FlatAnchorConcreteLightweight"], f["FlatAnchorThicknessValuesLightweight"]);
    return {};
}

// The caller picks the concrete kind by passing its set, such as Normal or Lightweight. An index
// out of range gives an empty result, not 0, because 0 is a permitted table value.
std::optional<float> LookUpFlatAnchorConcrete(const ConcreteTableSet& concrete, FlatAnchorConcreteTable table, int t,
                                              int j)
{
    if (!ValidTJ(t, j))
        return std::nullopt;
    const FlatAnchorConcreteSet& set = concrete.FlatAnchorTables;
    switch (table) {
    case FlatAnchorConcreteTable::MRdCa: return set.FlatAnchorMRdCa[t][j];
    case FlatAnchorConcreteTable::NRdCi: return set.FlatAnchorNRdCi[t][j];
    case FlatAnchorConcreteTable::MRdCi: return set.FlatAnchorMRdCi[t][j];
    case FlatAnchorConcreteTable::NRdCa: return set.FlatAnchorNRdCa[t][j];
    case FlatAnchorConcreteTable::VRdCa: return set.FlatAnchorVRdCa[t][j];
    }
    // Reached only with a value outside the enumerators.
    return std::nullopt;
}

// All three indices are checked before the subscripts: c 25, t 3, j 10 is the last cell, and c 26
// gives an empty result.
std::optional<float> LookUpFlatAnchorSteel(const WyTables& tables, FlatAnchorSteelTable table, int c, int t, int j)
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

std::optional<float> LookUpBqWyDistance(const WyTables& tables, int t, int c)
{
    // The upper class depends on the thickness, as in the loader's check: c 21 is empty for t 0
    // but has a value for t 1.
    if (t < 0 || t > kT || c < kC1 || c > (t == 0 ? kDistanceRowT0Last : kC2))
        return std::nullopt;
    return tables.BqWyDistanceTable[t][c];
}
