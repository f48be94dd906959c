#include "settings/dlx_tables.h"

#include "frame/design_state.h"

namespace {

constexpr int kDiameters = 3;
constexpr int kFacingClasses = 6;

void ToNRd(const DesignTable& t, DlxNRdGrid& out)
{
    for (int row = kDlxFirstRow; row <= kDlxLastRow; ++row)
        for (int d = 1; d <= kDiameters; ++d)
            for (int f = 1; f <= kFacingClasses; ++f)
                out[row][d][f] = t.Float({row, d, f});
}

void ToEmax(const DesignTable& t, DlxEmaxGrid& out)
{
    for (int row = kDlxFirstRow; row <= kDlxLastRow; ++row)
        for (int d = 1; d <= kDiameters; ++d)
            out[row][d] = t.Float({row, d});
}

}  // namespace

TableLoadResult LoadDlxTables(DesignState& state, const QString& folder)
{
    using D = TableDimension;
    TableReader reader(folder);
    const std::vector<D> nrdDims = {D::Range(kDlxFirstRow, kDlxLastRow), D::Range(1, kDiameters),
                                    D::Range(1, kFacingClasses)};
    const std::vector<D> emaxDims = {D::Range(kDlxFirstRow, kDlxLastRow), D::Range(1, kDiameters)};
    const DesignTable nrdNormal = reader.Read("DlxNRdNormal", TableKind::Float, nrdDims);
    const DesignTable nrdLight = reader.Read("DlxNRdLightweight", TableKind::Float, nrdDims);
    const DesignTable emaxNormal = reader.Read("DlxEmaxNormal", TableKind::Float, emaxDims);
    const DesignTable emaxLight = reader.Read("DlxEmaxLightweight", TableKind::Float, emaxDims);
    const DesignTable embedment =
        reader.Read("DlxEmbedment", TableKind::Float, {D::Named({"Vs", "Ts"})});
    if (!reader.Ok())
        return {reader.Error()};

    ToNRd(nrdNormal, state.DlxNRdNormal);
    ToNRd(nrdLight, state.DlxNRdLightweight);
    ToEmax(emaxNormal, state.DlxEmaxSources.Normal);
    ToEmax(emaxLight, state.DlxEmaxSources.Lightweight);
    state.DlxEmbedment.Facing = embedment.Float({1});
    state.DlxEmbedment.Bearing = embedment.Float({2});
    SelectDlxTableSet(state);
    return {};
}

void SelectDlxTableSet(DesignState& state)
{
    const bool lightweight = state.LightweightConcrete == 1;
    const DlxNRdGrid& nrd = lightweight ? state.DlxNRdLightweight : state.DlxNRdNormal;
    const DlxEmaxGrid& emax = lightweight ? state.DlxEmaxSources.Lightweight : state.DlxEmaxSources.Normal;
    for (int row = 1; row <= kDlxLastRow; ++row) {
        for (int d = 1; d <= kDiameters; ++d) {
            state.DlxEmaxTable[row][d] = emax[row][d];
            for (int f = 1; f <= kFacingClasses; ++f)
                state.DlxNRdTable[row][d][f] = nrd[row][d][f];
        }
    }
}

std::optional<float> LookUpDlxNRd(const TableFields& tables, int row, int diameterIndex,
                                  int facingClass)
{
    if (row < kDlxFirstRow || row > kDlxLastRow || diameterIndex < 1 || diameterIndex > kDiameters ||
        facingClass < 1 || facingClass > kFacingClasses)
        return std::nullopt;
    return tables.DlxNRdTable[row][diameterIndex][facingClass];
}

std::optional<float> LookUpDlxEmax(const TableFields& tables, int row, int diameterIndex)
{
    if (row < kDlxFirstRow || row > kDlxLastRow || diameterIndex < 1 || diameterIndex > kDiameters)
        return std::nullopt;
    return tables.DlxEmaxTable[row][diameterIndex];
}
