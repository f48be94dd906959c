#pragma once

#include "base/atomic_write.h"
#include "storage/project_file.h"

class Prompts;
struct DesignContext;
struct DesignState;

// Saving a position means two files: its position file and its rows in the
// project table. The position file is written first (atomically) and the
// rows after it, so that whatever stops a save (a crash, a full disk, a
// file that cannot be written) the rows never describe a newer version of
// the position than its file: a failed file write leaves the old rows, and
// after a crash between the two the file is one version ahead and the next
// save brings the rows up to it.

// Saves the position file (SavePositionFile, as SaveToPositionFile says)
// and then writes the rows of `plan` (PreparePositionRows). False after an
// error box; when the file could not be written the table is untouched.
// `beforeReplace` runs before the new file replaces the old one.
bool SavePositionAndRows(DesignState& state, const DesignContext& context, const PositionRowsPlan& plan,
                         Prompts& prompts, const BeforeReplaceHook& beforeReplace = {});
