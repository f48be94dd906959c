/*
 * Loads the design tables of every anchor family in one step and carries their start values into
 * the design state. The family loaders fill a separate set that replaces the caller's tables only
 * once all have succeeded, so a failure leaves those untouched.
 */
#include "settings/table_loader.h"

#include "model/design_state.h"
#include "settings/bq_tables.h"
#include "settings/dlx_tables.h"
#include "settings/krt_tables.h"
#include "settings/transport_anchor_tables.h"
#include "settings/wy_tables.h"

#include <memory>

Expected<void> LoadDesignTables(DesignTables& tables, const QString& folder)
{
    auto loaded = std::make_unique<DesignTables>();
    for (auto load : {LoadKrtTables, LoadBqTables, LoadFlatAnchorTables, LoadDlxTables, LoadTransportAnchorTables}) {
        if (auto result = load(*loaded, folder); !result)
            return result;
    }
    tables = *loaded;
    return {};
}

void ApplyTableStartValues(DesignState& state, const DesignTables& tables)
{
    state.Input.KrtEmbedmentVs = tables.KrtEmbedmentVs;
    state.Input.KrtEmbedmentTs = tables.KrtEmbedmentTs;
    state.Results.KrtResistance = tables.KrtResistance;
    state.Results.KrtHeights =
        ComputeKrtStartHeights(state.Input.InsulationThickness, state.Input.KrtEmbedmentVs, state.Input.KrtEmbedmentTs);

    // Must follow the embedment copies above, as it reads them back from the state.
    ApplyKrtStartTypeValues(state);

    state.View.KrtStock1 = tables.KrtStockDefaults;
    state.View.KrtStock2 = tables.KrtStockDefaults;
    state.Results.DlxEmbedment = {tables.DlxEmbedment.Facing, tables.DlxEmbedment.Bearing};
}

void ApplyKrtStartTypeValues(DesignState& state)
{
    const PositionInput& in = state.Input;
    // As the types are rounded in turn, the last one with a height leaves
    // its index and its type values.
    float derivedFor = kKrtSmallestHeight;
    // Types without a standard height are passed over: if only 1 and 3 have one, type 3 decides.
    // If none has, the smallest height is used and KrtHeightIndex keeps its former value.
    for (int type = 1; type <= kKrtTypeCount; ++type) {
        const float need = in.InsulationThickness + in.KrtEmbedmentVs[type] + in.KrtEmbedmentTs[type];
        if (const auto start = RoundUpKrtHeight(need)) {
            state.Results.KrtHeightIndex = start->Index;
            derivedFor = start->Height;
        }
    }
    state.Derived.KrtTypes = ComputeKrtTypeValues(derivedFor);
}
