/*
 * Turns the transport-anchor catalogue into row arrays and a row count per variant. ReadTables
 * delivers one table indexed by variant, row and column; the loader then walks each variant from
 * row 1, checks its load classes and copies the columns into a local result. That result reaches
 * the caller's tables at the very end, so an error on the way leaves the earlier catalogue in
 * place.
 */
#include "settings/transport_anchor_tables.h"

#include "settings/table_files.h"

namespace {

// The position here is the variant index less one: V11 is variant 1, V41 is variant 6. The list
// must hold at least kTransportVariantCount names, since the error texts read kVariants[v - 1].
const QStringList kVariants = {"V11", "V12", "V22", "V32", "V33", "V41"};
// LoadClass has to stay first, because the gap check in the loader reads it as column 1; the row
// copy finds its columns by name.
const QStringList kColumns = {"LoadClass",
                              "TransverseStep",
                              "L1",
                              "L2",
                              "L3",
                              "L4",
                              "ShaftDiameter",
                              "HeadDiameter",
                              "FootDiameter",
                              "HeadHeight",
                              "NeckHeight",
                              "SetInDepth",
                              "RecessRadius",
                              "FootTaperHeight",
                              "FootPlateThickness",
                              "CrankOffset",
                              "ThreadSize",
                              "RebarDiameter",
                              "RebarLength",
                              "RebarBend"};

}  // namespace

Expected<void> LoadTransportAnchorTables(DesignTables& tables, const QString& folder)
{
    using D = TableDimension;
    const QString name = QStringLiteral("TransportAnchorCatalogue");
    const auto files = ReadTables(folder, {{name,
                                            TableKind::Float,
                                            {D::Named(kVariants), D::Range(1, kTransportMaxRows), D::Named(kColumns)},
                                            TableFill::Sparse,
                                            TableValues::NonNegative()}});
    if (!files)
        return Unexpected{files.error()};
    const DesignTable& t = (*files)[name];
    TransportAnchorTables out;
    for (int v = 1; v <= kTransportVariantCount; ++v) {
        int count = 0;
        float previous = 0;
        for (int r = 1; r <= kTransportMaxRows; ++r) {
            const auto at = [&](const char* column) {
                return t.Float({v, r, t.NameIndex(2, QString::fromLatin1(column))});
            };
            const float cls = at("LoadClass");
            // The first row without a load class ends the variant. A filled row after it is an
            // error: with rows 1, 2 and 4 filled, the message names row 3.
            if (cls <= 0) {
                for (int later = r + 1; later <= kTransportMaxRows; ++later)
                    if (t.Float({v, later, 1}) > 0)
                        return TableContentError(name,
                                                 QStringLiteral("%1 has a gap at row %2").arg(kVariants[v - 1]).arg(r));
                break;
            }
            // Equal classes are refused as well as falling ones. previous starts at 0, so a first
            // row with a positive class passes.
            if (cls <= previous)
                return TableContentError(
                    name, QStringLiteral("%1 row %2: the load classes must ascend").arg(kVariants[v - 1]).arg(r));
            previous = cls;
            TransportAnchorRow& row = out.Rows[size_t(v)][size_t(r)];
            row.LoadClass = cls;
            row.TransverseStep = at("TransverseStep");
            // Slot 0 is filler, so that Lengths[1] holds L1 and Lengths[4] holds L4.
            row.Lengths = {0, at("L1"), at("L2"), at("L3"), at("L4")};
            if (row.Lengths[1] <= 0)
                return TableContentError(name, QStringLiteral("%1 row %2 has no length").arg(kVariants[v - 1]).arg(r));
            row.ShaftDiameter = at("ShaftDiameter");
            row.HeadDiameter = at("HeadDiameter");
            row.FootDiameter = at("FootDiameter");
            row.HeadHeight = at("HeadHeight");
            row.NeckHeight = at("NeckHeight");
            row.SetInDepth = at("SetInDepth");
            row.RecessRadius = at("RecessRadius");
            row.FootTaperHeight = at("FootTaperHeight");
            row.FootPlateThickness = at("FootPlateThickness");
            row.CrankOffset = at("CrankOffset");
            row.ThreadSize = at("ThreadSize");
            row.RebarDiameter = at("RebarDiameter");
            row.RebarLength = at("RebarLength");
            row.RebarBend = at("RebarBend");
            // The rows have no gap, so the index of the last accepted row is also their number.
            count = r;
        }
        if (count == 0)
            return TableContentError(name, QStringLiteral("%1 has no rows").arg(kVariants[v - 1]));
        out.RowCount[size_t(v)] = count;
    }
    tables.TransportAnchors = out;
    return {};
}
