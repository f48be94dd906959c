#pragma once

#include "model/transport_anchor_tables.h"

#include <QStringList>

// Lookups in the transport-anchor catalogue by variant code (system x 10 +
// variant: 11, 12, 21, 22, 31, 32, 33, 41). Variants 21 and 31 carry no
// rows of their own; the threaded variants 31 and 33 share the thread
// sizes of the straight threaded anchor (32).

// The catalogue slot of a variant (1..6), 0 for a variant without rows.
int TransportVariantSlot(int variantCode);
// Number of rows of a variant (0 for 21 and 31).
int TransportRowCount(const TransportAnchorTables& tables, int variantCode);
// A row index held from another variant, brought into the rows of this
// one (1..n); 0 when the variant has no rows.
int ClampTransportRow(const TransportAnchorTables& tables, int variantCode, int row);
// The row, or nullptr when the variant has no rows or the index lies
// outside them.
const TransportAnchorRow* TransportRow(const TransportAnchorTables& tables, int variantCode, int row);
// Entry 1..4 of the row's length list, 0 when there is none.
float TransportLength(const TransportAnchorTables& tables, int variantCode, int row, int lengthIndex);
// The number of lengths of a row, which is the index of its longest one.
int TransportLengthCount(const TransportAnchorTables& tables, int variantCode, int row);
// How many lengths the dialog offers for a row: four (up to the first
// missing one) for 12, at most two for 22, one elsewhere.
int OfferedLengthCount(const TransportAnchorTables& tables, int variantCode, int row);
// The row whose dimensions draw the symbol of a variant: 11 and 22 their
// own, every other variant the straight ball-head anchor's row of the same
// number (clamped to its rows).
const TransportAnchorRow* SymbolRow(const TransportAnchorTables& tables, int variantCode, int row);
// The rows the dialog's load-class list takes: 31 and 33 those of 32.
int ClassListVariant(int variantCode);

// Materials of a variant, in the dialog's order.
enum class TransportMaterial { Bright, ZincChromated, Stainless, HotDipGalvanised };
std::vector<TransportMaterial> TransportMaterials(int variantCode);

// The variants of a system, in the dialog's order.
std::vector<int> TransportVariantsOfSystem(int system);
