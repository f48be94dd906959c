/*
 * Answers questions about the anchor tables by variant code. Row access goes through TransportRow,
 * which turns the code into a slot and checks the index against the clamped row count, so an
 * unknown code or a bad index ends in 0 or nullptr instead of a read outside the table. Rows and
 * lengths count from 1, and 0 stands for none. The material and variant lists are fixed and do not
 * depend on the tables.
 */
#include "transport/transport_anchor_catalogue.h"

#include <algorithm>

int TransportVariantSlot(int variantCode)
{
    switch (variantCode) {
    case 11: return 1;
    case 12: return 2;
    case 22: return 3;
    case 32: return 4;
    case 33: return 5;
    case 41: return 6;
    default: return 0;
    }
}

int TransportRowCount(const TransportAnchorTables& tables, int variantCode)
{
    const int slot = TransportVariantSlot(variantCode);
    return slot == 0 ? 0 : std::clamp(tables.RowCount[size_t(slot)], 0, kTransportMaxRows);
}

int ClampTransportRow(const TransportAnchorTables& tables, int variantCode, int row)
{
    const int n = TransportRowCount(tables, variantCode);
    return n == 0 ? 0 : std::clamp(row, 1, n);
}

const TransportAnchorRow* TransportRow(const TransportAnchorTables& tables, int variantCode, int row)
{
    const int n = TransportRowCount(tables, variantCode);
    if (row < 1 || row > n)
        return nullptr;
    // The pointer leads into the caller's tables and is valid only while they exist.
    return &tables.Rows[size_t(TransportVariantSlot(variantCode))][size_t(row)];
}

float TransportLength(const TransportAnchorTables& tables, int variantCode, int row, int lengthIndex)
{
    const TransportAnchorRow* r = TransportRow(tables, variantCode, row);
    if (r == nullptr || lengthIndex < 1 || lengthIndex > 4)
        return 0;
    return r->Lengths[size_t(lengthIndex)];
}

int TransportLengthCount(const TransportAnchorTables& tables, int variantCode, int row)
{
    int n = 0;
    // Counting stops at the first gap: lengths 300, 400, 0, 600 give 2, not 3.
    for (int i = 1; i <= 4 && TransportLength(tables, variantCode, row, i) > 0; ++i)
        n = i;
    return n;
}

int OfferedLengthCount(const TransportAnchorTables& tables, int variantCode, int row)
{
    const int n = TransportLengthCount(tables, variantCode, row);
    if (variantCode == 12)
        return n;
    if (variantCode == 22)
        return std::min(n, 2);
    return std::min(n, 1);
}

const TransportAnchorRow* SymbolRow(const TransportAnchorTables& tables, int variantCode, int row)
{
    // Clamping is needed because the row number may come from a variant with more rows than the
    // drawn one.
    const int drawn = variantCode == 11 || variantCode == 22 ? variantCode : 12;
    return TransportRow(tables, drawn, ClampTransportRow(tables, drawn, row));
}

int ClassListVariant(int variantCode)
{
    return variantCode == 31 || variantCode == 33 ? 32 : variantCode;
}

// The order matters beyond the dialog: TransportAnchorArticleNo picks its suffix by the 1-based
// position in this list.
std::vector<TransportMaterial> TransportMaterials(int variantCode)
{
    using M = TransportMaterial;
    switch (variantCode) {
    case 12: return {M::Bright, M::ZincChromated, M::Stainless};
    case 31:
    case 32:
    case 33: return {M::ZincChromated, M::Stainless};
    case 41: return {M::Bright, M::HotDipGalvanised};
    default: return {M::Bright};
    }
}

std::vector<int> TransportVariantsOfSystem(int system)
{
    switch (system) {
    case 1: return {11, 12};
    case 2: return {21, 22};
    case 3: return {31, 32, 33};
    case 4: return {41};
    default: return {};
    }
}
