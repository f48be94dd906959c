/*
 * Settles which catalogue row an anchor uses once its design load is known. The check first finds
 * the smallest sufficient row, then lets a class chosen by the user override it upwards, and last
 * adjusts the length to the row. It writes to both settings and results, so a raised class or
 * shortened length stays in the settings.
 */
#include "transport/transport_anchor_classes.h"

#include "transport/transport_anchor_catalogue.h"

std::optional<int> FindTransportAnchorLoadClass(const TransportAnchorTables& tables, int variantCode, float loadClass,
                                                TransportAnchorResults& r)
{
    const int n = TransportRowCount(tables, variantCode);
    for (int k = 1; k <= n; ++k) {
        // Exact comparison suits classes taken from the table itself. Without a match ClassIndex
        // keeps its value.
        if (TransportRow(tables, variantCode, k)->LoadClass == loadClass) {
            r.ClassIndex = k;
            return TransportLengthCount(tables, variantCode, k);
        }
    }
    return std::nullopt;
}

bool CheckTransportAnchorLoadClass(const TransportAnchorTables& tables, TransportAnchorSettings& a,
                                   TransportAnchorResults& r)
{
    const int variant = a.VariantCode;
    const int n = TransportRowCount(tables, variant);
    if (n == 0)
        return false;
    // Indices held from another variant must not reach beyond this one's rows.
    r.RequiredClassIndex = ClampTransportRow(tables, variant, r.RequiredClassIndex);
    r.ClassIndex = ClampTransportRow(tables, variant, r.ClassIndex);

    // Under transverse pull in plant or on site these variants are measured by the row's
    // TransverseStep, though the class reported is still its LoadClass.
    const bool transverse =
        (variant == 32 || variant == 33 || variant == 41) &&
        (a.PullPlant == int(TransportPull::Transverse) || a.PullSite == int(TransportPull::Transverse));
    const auto step = [&](int k) {
        const TransportAnchorRow* row = TransportRow(tables, variant, k);
        return transverse ? row->TransverseStep : row->LoadClass;
    };
    // Testing only the last row relies on capacities rising with the row number. When it is
    // exceeded, the earlier RequiredClass stays.
    const bool exceeded = r.DesignLoad > step(n);
    if (!exceeded) {
        r.RequiredClass = 0;
        for (int k = 1; k <= n; ++k) {
            // With steps 1.3, 2.5 and 4.0, a load of 2.0 stops at row 2.
            if (step(k) >= r.DesignLoad) {
                r.RequiredClass = TransportRow(tables, variant, k)->LoadClass;
                r.RequiredClassIndex = k;
                break;
            }
        }
    }
    if (a.ClassChosen == 1) {
        if (r.RequiredClass > a.ChosenClass)
            a.ChosenClass = r.RequiredClass;
        r.LoadClass = a.ChosenClass;
        FindTransportAnchorLoadClass(tables, variant, r.LoadClass, r);
    } else {
        r.LoadClass = r.RequiredClass;
        r.ClassIndex = r.RequiredClassIndex;
    }
    // A length the row has: the longest one below the chosen index.
    if (TransportLength(tables, variant, r.ClassIndex, a.LengthIndex) == 0) {
        // Index 4 on a row with two lengths tries 3, then settles on 2. If no shorter length
        // exists, the index is left alone.
        for (int i = a.LengthIndex - 1; i >= 1; --i) {
            if (TransportLength(tables, variant, r.ClassIndex, i) != 0) {
                a.LengthIndex = i;
                break;
            }
        }
    }
    r.ClassExceeded = exceeded ? 1 : 0;
    return exceeded;
}
