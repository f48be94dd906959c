/*
 * Runs the two writes of a save in sequence, file before rows; a plan whose result is not
 * RowsReplaced still gets its file written and counts as success with its rows left alone.
 */
#include "storage/position_save.h"

#include "model/design_context.h"
#include "model/design_state.h"
#include "storage/position_file.h"
#include "texts/message_boxes.h"

bool SavePositionAndRows(DesignState& state, const DesignContext& context, const PositionRowsPlan& plan,
                         Prompts& prompts, const BeforeReplaceHook& beforeReplace)
{
    const Expected<void> saved = SavePositionFile(state, context, beforeReplace);
    if (!saved) {
        ShowErrorBox(prompts, context.Messages, saved.error().ToString());
        return false;
    }
    return WritePositionRows(state, plan, context.Messages, prompts);
}
