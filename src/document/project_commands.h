#pragma once

#include "base/result.h"
#include "storage/project_file.h"

#include <QString>

class PositionFileControls;
class Prompts;
struct DesignContext;
struct DesignState;
struct MessageCatalogue;
struct ViewState;

// Projects and the undo ring as the main window's commands use them.

// ---- Undo ring ----------------------------------------------------------
// Three snapshots of the position, "Norv1.bak" .. "Norv3.bak" in the data
// folder (one per user), in the position-file format. UndoRingIndex names
// the snapshot of the state shown: 0 before the first, then 1 .. 3.

inline constexpr int kUndoSlots = 3;

// One step back (index - 1, below 1 gives 3) or forward (index + 1, above 3
// gives 1). From 0, back gives 3 and forward 1.
int StepUndoIndex(int index, bool back);

// The snapshot file of slot `index` (1 .. 3).
QString UndoSnapshotFile(int index);

// Writes the state into the next slot and makes it the current one: only
// UndoRingIndex and UndoSnapshotPath of `view` (the state's own view
// state) change. A state that holds what the current slot holds takes no
// step.
Expected<void> TakeUndoSnapshot(const DesignState& state, ViewState& view, const DesignContext& context);
Expected<void> TakeUndoSnapshot(DesignState& state, const DesignContext& context);
// Writes the state into the current slot (none before the first step):
// the step shown takes in what a redraw settled, without a new step.
Expected<void> RewriteUndoSnapshot(const DesignState& state, const DesignContext& context);

// What a step of the ring did.
enum class UndoStepResult {
    Loaded,      // the snapshot of the new slot is the state now
    NoSnapshot,  // the slot holds none: only the index moved
    Refused,     // viewing a stored position or an imported panel: nothing happened
};

// Moves the ring one step and loads the snapshot there with
// SaveToPositionFile 0. A snapshot that cannot be read is an error and
// leaves the state as it was (the index has moved).
Expected<UndoStepResult> StepUndoRing(DesignState& state, const DesignContext& context, PositionFileControls& controls,
                                      bool back);

// ---- Projects -------------------------------------------------------------

// Makes `projectFile` the open project: ProjectFilePath, the folder and the
// revision suffix of its name, PdfDirectory (folder + "/PDF").
void TakeProjectPath(DesignState& state, const QString& projectFile);

// A new project at `projectFile`: an empty project table (a file of that
// name is replaced) and the "PDF" folder beside it (an existing one is kept
// with its files). False after an error box; the state then names no
// project file.
bool CreateProject(DesignState& state, const QString& projectFile, const MessageCatalogue& messages, Prompts& prompts);

// The first position of a project made with "Neues Projekt": the values of
// a new position, an empty project number, building project and note, the
// concrete kind applied, the pin search range 20/20, edge distances 15/15
// and the free pin grid.
void ApplyNewProjectDefaults(DesignState& state);

// What opening a project found.
struct ProjectOpening {
    ProjectOpenResult Result = ProjectOpenResult::Failed;
    bool PositionFileFound = false;  // the last position's file exists and was read
    bool ReadOnly = false;           // the project file cannot be written: opened for viewing
    // The last position was kept without design: it is shown for editing,
    // to be calculated, not for viewing.
    bool Uncalculated = false;
};

// Opens the project at `projectFile` without writing to it: the last row's
// position becomes the current one and, when its file exists, is read with
// SaveToPositionFile 1 from the project's own folder (a moved project keeps
// working; the paths stored in the rows are not used). A read-only project
// file opens for viewing, with a note that nothing can be saved in it. A
// position file that cannot be read is shown in an error box and leaves
// the position's values as they were.
ProjectOpening OpenProject(DesignState& state, const DesignContext& context, PositionFileControls& controls,
                           const QString& projectFile, Prompts& prompts);
