/*
 * Loads the DLX resistances and largest distances for normal and lightweight concrete and reads
 * them back with range checks. LoadDlxTables copies nothing until ReadTables has accepted all five
 * tables. The lookups take the concrete set from the caller, so the choice between the two kinds
 * is made before they are called.
 */
#include "settings/dlx_tables.h"

namespace {

// Limits shared by the declared dimensions, the copy loops and the lookups.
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

Expected<void> LoadDlxTables(DesignTables& tables, const QString& folder)
{
    using D = TableDimension;
    // Both concrete kinds use the same dimensions, which lets one copy function serve both. Their
    // order must match the index order in ToNRd and ToEmax.
    const std::vector<D> nrdDims = {D::Range(kDlxFirstRow, kDlxLastRow), D::Range(1, kDiameters),
                                    D::Range(1, kFacingClasses)};
    const std::vector<D> emaxDims = {D::Range(kDlxFirstRow, kDlxLastRow), D::Range(1, kDiameters)};
    // A resistance of 0 marks a diameter the facing layer cannot take.
    const auto all = TableFill::Complete;
    const auto files = ReadTables(
        folder, {
                    {"DlxNRdNormal", TableKind::Float, nrdDims, all, TableValues::NonNegative()},
                    {"DlxNRdLightweight", TableKind::Float, nrdDims, all, TableValues::NonNegative()},
                    {"DlxEmaxNormal", TableKind::Float, emaxDims, all, TableValues::Positive()},
                    {"DlxEmaxLightweight", TableKind::Float, emaxDims, all, TableValues::Positive()},
                    {"DlxEmbedment", TableKind::Float, {D::Named({"Vs", "Ts"})}, all, TableValues::Positive()},
                });
    if (!files)
        return Unexpected{files.error()};
    const TableSet& f = *files;
    ToNRd(f["DlxNRdNormal"], tables.Normal.DlxNRdTable);
    ToNRd(f["DlxNRdLightweight"], tables.Lightweight.DlxNRdTable);
    ToEmax(f["DlxEmaxNormal"], tables.Normal.DlxEmaxTable);
    ToEmax(f["DlxEmaxLightweight"], tables.Lightweight.DlxEmaxTable);
    // The numbers follow the order of the named rows: 1 is "Vs", 2 is "Ts".
    tables.DlxEmbedment.Facing = f["DlxEmbedment"].Float({1});
    tables.DlxEmbedment.Bearing = f["DlxEmbedment"].Float({2});
    return {};
}

// A stored 0 comes back as the value 0, not as empty, so the caller has to test for it before
// dividing by the resistance.
std::optional<float> LookUpDlxNRd(const ConcreteTableSet& set, int row, int diameterIndex, int facingClass)
{
    if (row < kDlxFirstRow || row > kDlxLastRow || diameterIndex < 1 || diameterIndex > kDiameters || facingClass < 1 ||
        facingClass > kFacingClasses)
        return std::nullopt;
    return set.DlxNRdTable[row][diameterIndex][facingClass];
}

std::optional<float> LookUpDlxEmax(const ConcreteTableSet& set, int row, int diameterIndex)
{
    if (row < kDlxFirstRow || row > kDlxLastRow || diameterIndex < 1 || diameterIndex > kDiameters)
        return std::nullopt;
    return set.DlxEmaxTable[row][diameterIndex];
}
