#pragma once

#include "storage/project_table.h"

#include <vector>

class Prompts;
struct DesignState;
struct MessageCatalogue;

// The project table as the design sees it: the rows of the current
// position, the path of its position file, and taking a project's last
// position back into the state. Errors are shown through `prompts`.

// The longest position name.
inline constexpr int kMaxPositionNameLength = 25;

// The one rule for a position name, however it enters (typed in a dialog,
// read from a project table, made from a drawing): trimmed, it names a file
// in the project folder (not empty, not "." or "..", none of the characters
// file names forbid: < > : " \ / | * ? ' and control characters) and has
// at most kMaxPositionNameLength characters.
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
// empty table shows a warning and changes nothing. Only the last row is
// read; nothing is written.
ProjectOpenResult OpenProjectTable(DesignState& state, const MessageCatalogue& messages, Prompts& prompts);

enum class PositionRowsResult {
    RowsReplaced,  // the position's rows are the current design's
    DesignFailed,  // the design did not finish: the rows stay as they were
    PathTooLong,   // the position file path is longer than 255 characters
    InvalidName,   // the name cannot name a file
    Failed,        // the table could not be written
};

// Whether the caller may save the position file under PositionFilePath.
inline bool PositionFileUsable(PositionRowsResult r)
{
    return r == PositionRowsResult::RowsReplaced || r == PositionRowsResult::DesignFailed;
}

// What a save of the current position writes into the project table,
// made before anything is written: PositionFilePath is set for a usable
// name, and the rows are built when the design finished (DesignFinished;
// Result RowsReplaced: they are to replace the position's rows).
struct PositionRowsPlan {
    PositionRowsResult Result = PositionRowsResult::Failed;
    QString Name;  // trimmed
    std::vector<ProjectRow> Rows;
};

// Checks the name and the path and builds the rows; a refused name or path
// gets its error box and leaves PositionFilePath unchanged.
PositionRowsPlan PreparePositionRows(DesignState& state, const MessageCatalogue& messages, Prompts& prompts);

// Writes a plan of RowsReplaced in one transaction (other plans write
// nothing); false after an error box.
bool WritePositionRows(const DesignState& state, const PositionRowsPlan& plan, const MessageCatalogue& messages,
                       Prompts& prompts);

// Sets PositionFilePath for the current position and, when its design
// finished, replaces the position's rows with the current ones in one
// transaction (PreparePositionRows, then WritePositionRows). A refused name
// or path leaves PositionFilePath and the table unchanged.
PositionRowsResult ReplacePositionRows(DesignState& state, const MessageCatalogue& messages, Prompts& prompts);

// A position kept without design (saved from the input view as entered):
// PositionFilePath as above, and its rows replaced by the one row that
// marks it, with no article, count 0 and "nicht berechnet" / "not
// calculated" (the language of the save) as its designation. The parts
// lists and the U-values of the project pass it by; opening it shows it
// for editing.
PositionRowsResult ReplaceRowsWithUncalculatedRow(DesignState& state, const MessageCatalogue& messages,
                                                  Prompts& prompts);
bool IsUncalculatedRow(const ProjectRow& row);
// The rows of a position mark it as kept without design.
bool MarksUncalculatedPosition(const std::vector<ProjectRow>& rows);

// The designations rows of these parts are saved under, German first, then
// English: a project may hold rows saved in either language.
enum class PartDesignation { SleeveAnchor, FlatAnchor, ConnectorPins, ClipOnPins, ConnectorStirrups };
QStringList PartDesignations(PartDesignation kind);
// A designation the rows are saved under, in the language given (1 German,
// else English); a designation that is no such text (an article's own name)
// as it is.
QString DesignationInLanguage(const QString& designation, int language);
