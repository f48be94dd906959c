/*
 * Runs the four table loaders in a fixed order and returns the first failed result, so the loaders
 * after it do not run.
 */
#include "settings/design_tables.h"

#include "settings/bq_tables.h"
#include "settings/dlx_tables.h"
#include "settings/krt_tables.h"
#include "settings/wy_tables.h"

TableLoadResult LoadDesignTables(DesignState& state, const QString& folder)
{
    for (auto load : {LoadKrtTables, LoadBqTables, LoadFlatAnchorTables, LoadDlxTables}) {
        TableLoadResult result = load(state, folder);
        if (!result.Ok())
            return result;
    }
    return {};
}
