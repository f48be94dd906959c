/*
 * Loads the sleeve-anchor tables from a folder and offers bounded reads of them. LoadBqTables has
 * ReadTables check all files against a declared shape, copies the values into a local BqTables and
 * assigns that to the design tables in one step at the end. The lookups work on the stored grids
 * and return empty for an index outside the loaded range, so a caller can tell a bad index from a
 * value. All indexes are 1-based, and insulation classes keep their own numbers from 3 on.
 */
#include "settings/bq_tables.h"

namespace {

// Short names for the class limits, shared by the loader's dimensions, the copy loops and the
// range checks, so that the three cannot drift apart.
constexpr int kC1 = kBqFirstInsulationClass;
constexpr int kC2 = kBqLastInsulationClass;

using FacingGrid = Table3<float, 5, 16, 11>;
using SteelGrid = Table2<float, 16, 11>;

// Copies one table by facing class, insulation class and diameter. The grid sizes 5, 16 and 11 are
// one above the largest indexes 4, 15 and 10, so the numbers are used as they are and the low
// elements are not written.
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

// Covers facing classes 1 to 4 only. Embedment and cover go up to facing class 6 and are not read
// through this check.
bool InRange(int facingClass, int insulationClass)
{
    return facingClass >= 1 && facingClass <= kBqLastFacingClass && insulationClass >= kC1 && insulationClass <= kC2;
}

}  // namespace

Expected<void> LoadBqTables(DesignTables& tables, const QString& folder)
{
    using D = TableDimension;
    const D facing = D::Range(1, kBqLastFacingClass);
    // Embedment and cover are the two tables that go on to facing classes 5 and 6; their copy loop
    // below must use the same limit.
    const D facing6 = D::Range(1, 6);
    const D classes = D::Range(kC1, kC2);
    const D diameters = D::Range(1, kSleeveDiameterCount);
    // Lengths, resistances, moments and counts: every value above 0.
    const auto all = TableFill::Complete;
    const TableValues positive = TableValues::Positive();
    // Each entry gives the name, value type, dimensions, fill and permitted values of a table. The
    // order of the dimensions fixes the order of the indexes in the Float and Int calls below, so
    // change both together.
    const auto files =
        ReadTables(folder, {
                               {"SleeveAnchorLeverArm", TableKind::Float, {facing, classes, diameters}, all, positive},
                               {"SleeveAnchorEmbedment", TableKind::Float, {facing6, classes}, all, positive},
                               {"SleeveAnchorCover", TableKind::Float, {facing6, classes}, all, positive},
                               {"SleeveAnchorSteelLeverArm", TableKind::Float, {classes}, all, positive},
                               {"SleeveAnchorNRdCa", TableKind::Float, {facing, classes, diameters}, all, positive},
                               {"SleeveAnchorMRdCa", TableKind::Float, {facing, classes, diameters}, all, positive},
                               {"SleeveAnchorVRdP", TableKind::Float, {facing, classes, diameters}, all, positive},
                               {"SleeveAnchorMRdP", TableKind::Float, {facing, classes, diameters}, all, positive},
                               {"SleeveAnchorNRdS", TableKind::Float, {classes, diameters}, all, positive},
                               {"SleeveAnchorVRdS", TableKind::Float, {classes, diameters}, all, positive},
                               {"SleeveAnchorMRdS", TableKind::Float, {classes, diameters}, all, positive},
                               {"SleeveAnchorHeightTable", TableKind::Float, {facing, classes}, all, positive},
                               {"SleeveAnchorRebarLength", TableKind::Float, {diameters}, all, positive},
                               {"SleeveAnchorRebarCount", TableKind::Int, {diameters}, all, positive},
                               {"SleeveAnchorRebarDiameter", TableKind::Int, {D::Range(1, 1)}, all, positive},
                               {"SleeveAnchorEdgeDistance", TableKind::Float, {diameters}, all, positive},
                           });
    // Leaves before `tables` is touched, so a failed load keeps the former values.
    if (!files)
        return Unexpected{files.error()};
    const TableSet& f = *files;

    // Collects everything in a local object first; the design tables change only in the assignment
    // at the end.
    BqTables bq;
    ToFacingGrid(f["SleeveAnchorLeverArm"], bq.SleeveAnchorLeverArm);
    for (int fc = 1; fc <= 6; ++fc)
        for (int c = kC1; c <= kC2; ++c) {
            bq.SleeveAnchorEmbedment[fc][c] = f["SleeveAnchorEmbedment"].Float({fc, c});
            bq.SleeveAnchorCover[fc][c] = f["SleeveAnchorCover"].Float({fc, c});
        }
    for (int c = kC1; c <= kC2; ++c)
        bq.SleeveAnchorSteelLeverArm[c] = f["SleeveAnchorSteelLeverArm"].Float({c});
    ToFacingGrid(f["SleeveAnchorNRdCa"], bq.SleeveAnchorNRdCa);
    ToFacingGrid(f["SleeveAnchorMRdCa"], bq.SleeveAnchorMRdCa);
    ToFacingGrid(f["SleeveAnchorVRdP"], bq.SleeveAnchorVRdP);
    ToFacingGrid(f["SleeveAnchorMRdP"], bq.SleeveAnchorMRdP);
    ToSteelGrid(f["SleeveAnchorNRdS"], bq.SleeveAnchorNRdS);
    ToSteelGrid(f["SleeveAnchorVRdS"], bq.SleeveAnchorVRdS);
    ToSteelGrid(f["SleeveAnchorMRdS"], bq.SleeveAnchorMRdS);
    for (int fc = 1; fc <= kBqLastFacingClass; ++fc)
        for (int c = kC1; c <= kC2; ++c)
            bq.SleeveAnchorHeightTable[fc][c] = f["SleeveAnchorHeightTable"].Float({fc, c});
    // The flat-anchor edge rows belong to the WY loader.
    bq.BqWyLayoutTables = tables.BqWyLayoutTables;
    // Edge distances go into the copied layout tables. Without that copy, the final assignment
    // would replace the flat-anchor rows already in `tables` with those of a fresh object.
    for (int d = 1; d <= kSleeveDiameterCount; ++d) {
        bq.SleeveAnchorRebarLength[d] = f["SleeveAnchorRebarLength"].Float({d});
        bq.SleeveAnchorRebarCount[d] = f["SleeveAnchorRebarCount"].Int({d});
        bq.BqWyLayoutTables.SleeveAnchorEdgeDistance[d] = f["SleeveAnchorEdgeDistance"].Float({d});
    }
    // A single number, stored as a table with one element and therefore read at index 1.
    bq.SleeveAnchorRebarDiameter = f["SleeveAnchorRebarDiameter"].Int({1});
    // Assigns only the BqTables base of the design tables; the KRT, DLX and other parts keep their
    // contents.
    static_cast<BqTables&>(tables) = bq;
    return {};
}

std::optional<float> LookUpSleeveAnchor(const BqTables& tables, SleeveAnchorTable table, int facingClass,
                                        int insulationClass, int d)
{
    // The check must come before the grid access, because the index operators below are used with
    // the caller's numbers unchanged.
    if (!InRange(facingClass, insulationClass) || d < 1 || d > kSleeveDiameterCount)
        return std::nullopt;
    const FacingGrid* grid = nullptr;
    // Every enumerator selects a grid here; a new one needs its own case, since the pointer starts
    // as null and is dereferenced below.
    switch (table) {
    case SleeveAnchorTable::LeverArm: grid = &tables.SleeveAnchorLeverArm; break;
    case SleeveAnchorTable::NRdCa: grid = &tables.SleeveAnchorNRdCa; break;
    case SleeveAnchorTable::MRdCa: grid = &tables.SleeveAnchorMRdCa; break;
    case SleeveAnchorTable::VRdP: grid = &tables.SleeveAnchorVRdP; break;
    case SleeveAnchorTable::MRdP: grid = &tables.SleeveAnchorMRdP; break;
    }
    return (*grid)[facingClass][insulationClass][d];
}

// The steel tables have no facing dimension, so insulation class and diameter are checked here
// directly instead of through InRange.
std::optional<float> LookUpSleeveAnchorSteel(const BqTables& tables, SleeveAnchorSteelTable table, int insulationClass,
                                             int d)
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

// Heights depend on facing and insulation class but not on the diameter, so InRange covers both
// indexes.
std::optional<float> LookUpSleeveAnchorHeight(const BqTables& tables, int facingClass, int insulationClass)
{
    if (!InRange(facingClass, insulationClass))
        return std::nullopt;
    return tables.SleeveAnchorHeightTable[facingClass][insulationClass];
}
