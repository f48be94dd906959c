#pragma once

#include "storage/project_table.h"

#include <vector>

class Prompts;
struct DesignState;
struct MessageCatalogue;

// The project table as the design sees it: the rows of the current
// position, the path of its position file, and taking a project's last
// position back into the state. Errors are shown through `prompts`.

// Whether `name` (trimmed) can name a position file in the project folder:
// not empty, not "." or "..", no slash, backslash or control character.
bool IsValidPositionName(const QString& name);

// ProjectDirectory / trimmed name + "." + RevisionSuffix.
QString PositionFileFor(const DesignState& state, const QString& positionName);

// The part rows of the current position in table order: added sandwich
// anchor, sandwich anchors, added flat anchor, sleeve and flat anchors with
// their reinforcement, pin anchors, pins, HJ anchors. Counts the active
// pins first. Writes PartsRebarCounts and the resulting joint
// conductivities (JointConductivity [3], [4]).
std::vector<ProjectRow> BuildPositionParts(DesignState& state);

// An empty project table at ProjectFilePath (replacing a file of that
// name); false after an error box.
bool CreateProjectTable(const DesignState& state, const MessageCatalogue& messages, Prompts& prompts);

enum class ProjectOpenResult { Opened, NoPositions, InvalidName, Failed };

// The position of the project table's last row (the one calculated last):
// its name, pieces and the project header, and the path of its position
// file built from the project folder (a stored path is never followed). An
// empty table shows a warning and changes nothing.
ProjectOpenResult OpenProjectTable(DesignState& state, const MessageCatalogue& messages, Prompts& prompts);

enum class PositionRowsResult {
    RowsReplaced,  // the position's rows are the current design's
    DesignFailed,  // the design is incomplete: the rows stay as they were
    PathTooLong,   // the position file path is longer than 255 characters
    InvalidName,   // the name cannot name a file
    Failed,        // the table could not be written
};

// Whether the caller may save the position file under PositionFilePath.
inline bool PositionFileUsable(PositionRowsResult r)
{
    return r == PositionRowsResult::RowsReplaced || r == PositionRowsResult::DesignFailed;
}

// Sets PositionFilePath for the current position and, when its design
// succeeded, replaces the position's rows with the current ones in one
// transaction. A refused name or path leaves PositionFilePath and the table
// unchanged.
PositionRowsResult ReplacePositionRows(DesignState& state, const MessageCatalogue& messages, Prompts& prompts);

// A position kept without design (saved from the input view as entered):
// PositionFilePath as above, and its rows replaced by the one row that
// marks it, with no article, count 0 and "nicht berechnet" / "not
// calculated" (the language of the save) as its designation. The parts lists and the U-values of the
// project pass it by; opening it shows it for editing.
PositionRowsResult ReplaceRowsWithUncalculatedRow(DesignState& state, const MessageCatalogue& messages,
                                                  Prompts& prompts);
bool IsUncalculatedRow(const ProjectRow& row);
// The rows of a position mark it as kept without design.
bool MarksUncalculatedPosition(const std::vector<ProjectRow>& rows);

// The position-file column of every row := the path in the current project
// folder (after a project was copied elsewhere).
bool RebasePositionPaths(const DesignState& state, const MessageCatalogue& messages, Prompts& prompts);
