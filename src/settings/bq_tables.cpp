#include "settings/bq_tables.h"

#include "frame/design_state.h"

namespace {

constexpr int kC1 = kBqFirstInsulationClass;
constexpr int kC2 = kBqLastInsulationClass;

using FacingGrid = Table3<float, 5, 16, 11>;
using SteelGrid = Table2<float, 16, 11>;

void ToFacingGrid(const DesignTable& t, FacingGrid& out)
{
    for (int f = 1; f <= kBqLastFacingClass; ++f)
        for (int c = kC1; c <= kC2; ++c)
            for (int d = 1; d <= kSleeveDiameterCount; ++d)
                out[f][c][d] = t.Float({f, c, d});
}

void ToSteelGrid(const DesignTable& t, SteelGrid& out)
{
    for (int c = kC1; c <= kC2; ++c)
        for (int d = 1; d <= kSleeveDiameterCount; ++d)
            out[c][d] = t.Float({c, d});
}

bool InRange(int facingClass, int insulationClass)
{
    return facingClass >= 1 && facingClass <= kBqLastFacingClass && insulationClass >= kC1 &&
           insulationClass <= kC2;
}

}  // namespace

TableLoadResult LoadBqTables(DesignState& state, const QString& folder)
{
    using D = TableDimension;
    TableReader reader(folder);
    const D facing = D::Range(1, kBqLastFacingClass);
    const D facing6 = D::Range(1, 6);
    const D classes = D::Range(kC1, kC2);
    const D diameters = D::Range(1, kSleeveDiameterCount);
    const DesignTable leverArm = reader.Read("SleeveAnchorLeverArm", TableKind::Float, {facing, classes, diameters});
    const DesignTable embedment = reader.Read("SleeveAnchorEmbedment", TableKind::Float, {facing6, classes});
    const DesignTable cover = reader.Read("SleeveAnchorCover", TableKind::Float, {facing6, classes});
    const DesignTable steelLever = reader.Read("SleeveAnchorSteelLeverArm", TableKind::Float, {classes});
    const DesignTable nrdCa = reader.Read("SleeveAnchorNRdCa", TableKind::Float, {facing, classes, diameters});
    const DesignTable mrdCa = reader.Read("SleeveAnchorMRdCa", TableKind::Float, {facing, classes, diameters});
    const DesignTable vrdP = reader.Read("SleeveAnchorVRdP", TableKind::Float, {facing, classes, diameters});
    const DesignTable mrdP = reader.Read("SleeveAnchorMRdP", TableKind::Float, {facing, classes, diameters});
    const DesignTable nrdS = reader.Read("SleeveAnchorNRdS", TableKind::Float, {classes, diameters});
    const DesignTable vrdS = reader.Read("SleeveAnchorVRdS", TableKind::Float, {classes, diameters});
    const DesignTable mrdS = reader.Read("SleeveAnchorMRdS", TableKind::Float, {classes, diameters});
    const DesignTable height = reader.Read("SleeveAnchorHeightTable", TableKind::Float, {facing, classes});
    const DesignTable rebarLength = reader.Read("SleeveAnchorRebarLength", TableKind::Float, {diameters});
    const DesignTable rebarCount = reader.Read("SleeveAnchorRebarCount", TableKind::Int, {diameters});
    const DesignTable rebarDiameter = reader.Read("SleeveAnchorRebarDiameter", TableKind::Int, {D::Range(1, 1)});
    const DesignTable edge = reader.Read("SleeveAnchorEdgeDistance", TableKind::Float, {diameters});
    if (!reader.Ok())
        return {reader.Error()};

    ToFacingGrid(leverArm, state.SleeveAnchorLeverArm);
    for (int f = 1; f <= 6; ++f)
        for (int c = kC1; c <= kC2; ++c) {
            state.SleeveAnchorEmbedment[f][c] = embedment.Float({f, c});
            state.SleeveAnchorCover[f][c] = cover.Float({f, c});
        }
    for (int c = kC1; c <= kC2; ++c)
        state.SleeveAnchorSteelLeverArm[c] = steelLever.Float({c});
    ToFacingGrid(nrdCa, state.SleeveAnchorNRdCa);
    ToFacingGrid(mrdCa, state.SleeveAnchorMRdCa);
    ToFacingGrid(vrdP, state.SleeveAnchorVRdP);
    ToFacingGrid(mrdP, state.SleeveAnchorMRdP);
    ToSteelGrid(nrdS, state.SleeveAnchorNRdS);
    ToSteelGrid(vrdS, state.SleeveAnchorVRdS);
    ToSteelGrid(mrdS, state.SleeveAnchorMRdS);
    for (int f = 1; f <= kBqLastFacingClass; ++f)
        for (int c = kC1; c <= kC2; ++c)
            state.SleeveAnchorHeightTable[f][c] = height.Float({f, c});
    for (int d = 1; d <= kSleeveDiameterCount; ++d) {
        state.SleeveAnchorRebarLength[d] = rebarLength.Float({d});
        state.SleeveAnchorRebarCount[d] = rebarCount.Int({d});
        state.BqWyLayoutTables.SleeveAnchorEdgeDistance[d] = edge.Float({d});
    }
    state.SleeveAnchorRebarDiameter = rebarDiameter.Int({1});
    return {};
}

std::optional<float> LookUpSleeveAnchor(const TableFields& tables, SleeveAnchorTable table,
                                        int facingClass, int insulationClass, int d)
{
    if (!InRange(facingClass, insulationClass) || d < 1 || d > kSleeveDiameterCount)
        return std::nullopt;
    const FacingGrid* grid = nullptr;
    switch (table) {
    case SleeveAnchorTable::LeverArm: grid = &tables.SleeveAnchorLeverArm; break;
    case SleeveAnchorTable::NRdCa: grid = &tables.SleeveAnchorNRdCa; break;
    case SleeveAnchorTable::MRdCa: grid = &tables.SleeveAnchorMRdCa; break;
    case SleeveAnchorTable::VRdP: grid = &tables.SleeveAnchorVRdP; break;
    case SleeveAnchorTable::MRdP: grid = &tables.SleeveAnchorMRdP; break;
    }
    return (*grid)[facingClass][insulationClass][d];
}

std::optional<float> LookUpSleeveAnchorSteel(const TableFields& tables,
                                             SleeveAnchorSteelTable table, int insulationClass, int d)
{
    if (insulationClass < kC1 || insulationClass > kC2 || d < 1 || d > kSleeveDiameterCount)
        return std::nullopt;
    const SteelGrid* grid = nullptr;
    switch (table) {
    case SleeveAnchorSteelTable::NRdS: grid = &tables.SleeveAnchorNRdS; break;
    case SleeveAnchorSteelTable::VRdS: grid = &tables.SleeveAnchorVRdS; break;
    case SleeveAnchorSteelTable::MRdS: grid = &tables.SleeveAnchorMRdS; break;
    }
    return (*grid)[insulationClass][d];
}

std::optional<float> LookUpSleeveAnchorHeight(const TableFields& tables, int facingClass,
                                              int insulationClass)
{
    if (!InRange(facingClass, insulationClass))
        return std::nullopt;
    return tables.SleeveAnchorHeightTable[facingClass][insulationClass];
}
