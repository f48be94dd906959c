#pragma once

#include "base/result.h"
#include "storage/position_file_reader.h"
#include "storage/project_file.h"
#include "storage/project_table.h"

#include <QString>
#include <QStringList>

#include <optional>

class Prompts;
struct DesignContext;
struct DesignState;
struct InputTexts;
struct MessageCatalogue;
struct ProjectInput;

// What the position dialog (name and pieces of a new or copied position)
// and the position picker (open, delete or choose positions of the project)
// do to the project and the state, without their windows.

// ---- Position dialog -------------------------------------------------------

// The pieces a typed text gives: its integer when it holds one, else
// `pieces` unchanged; then clamped to the bounds of PositionQuantity
// (1..999) without a message.
int TakePositionPieces(const QString& text, int pieces, Prompts& prompts, const InputTexts& texts);

// Whether an entered name may become the position's name
// (IsValidPositionName). A refused name gets one error box (the
// forbidden-characters message for such a character, else the
// invalid-name message).
bool AcceptPositionName(const QString& name, Prompts& prompts, const InputTexts& texts,
                        const MessageCatalogue& messages);

// The number of project-table rows of the entered name with its blanks at
// both ends removed (the table keeps names trimmed). 0 when no project file
// exists at `projectFile`.
Expected<int> ExistingPositionRows(const QString& projectFile, const QString& enteredName);

// The entered name (as typed) and pieces become the current position's.
void TakePositionEntry(DesignState& state, const QString& name, int pieces);

// The copy of the current position under its new name, made in the result
// view: its own position file is saved and then its rows are written to the
// project table (the rows of the old name stay; SavePositionAndRows). False
// after an error box; a name or path the table refuses saves no file, nor
// does a design that did not finish.
bool SavePositionCopy(DesignState& state, const DesignContext& context, Prompts& prompts);

// A new position: automatic bearing choice, first design run, no fourth
// anchor, panel not turned, and every field a new position resets; the
// project header stays.
void StartNewPosition(DesignState& state);

// ---- Position picker -------------------------------------------------------

// The positions of the project, each name once, ascending as the table's
// index on the name sorts them (by the bytes of the text: W1, W10, W2), and
// the index of the current position (0 when it is not listed).
struct PositionList {
    QStringList Names;
    int Current = 0;
};
Expected<PositionList> ListProjectPositions(const ProjectTable& table, const QString& currentName);

// The position chosen in the list, as its first table row gives it.
struct ChosenPosition {
    QString Name;  // trimmed
    int Quantity = 0;
    // The position file in the project folder, made from the name (a path
    // stored in the row is never followed); empty for a name that cannot
    // name a file.
    QString FilePath;
    bool FileExists = false;
    // False for a position kept without design (its one row says so).
    bool Calculated = true;
};
// Empty when the table has no row of `entry`'s (trimmed) name.
Expected<std::optional<ChosenPosition>> ChoosePosition(const DesignState& state, const ProjectTable& table,
                                                       const QString& entry);

// What a stored position is read over, so that nothing the design of
// another position left is taken for its own (a failed run's flags, its pin
// diameter): the position's input, results and derived data those of a new
// position (ResetDesignDefaults), and no failure of a design run (anchor
// sizes not found, a failed bearing search, KRT error). With `keepView` the
// session's view state (settings, colours, stock mode, the project) stays.
void StartStoredPosition(DesignState& state, bool keepView);

// After a stored position is read: the pin diameter of the diameter class
// its file keeps (the file holds the class, not the diameter).
void TakeStoredPinDiameter(DesignState& state);

// Name, pieces and position file of the chosen position become current.
void TakeChosenPosition(DesignState& state, const ChosenPosition& chosen);

// Opens the chosen position for viewing: its name, pieces and file path,
// locked for editing, the position file (not an undo snapshot) read into
// `state` over StartStoredPosition; the project header and the session's
// view state stay. A position kept without
// design opens for editing instead, its next calculation a first run. On
// an error `state` is as it was.
Expected<PositionFileLoad> OpenChosenPosition(DesignState& state, const DesignContext& context,
                                              PositionFileControls& controls, const ChosenPosition& chosen);

// "Die Position W3 wurde nicht gefunden! Datei fehlt." in the language of
// `languageFlag` (1 German, else English).
QString PositionFileMissingText(const QString& name, int languageFlag);

// The main-window caption after a chosen position's file was missing:
// caption prefix, building project, ",  Position - ", the name and the
// missing-file note.
QString PositionFileMissingCaption(const ProjectInput& project, const MessageCatalogue& messages,
                                   const QString& chosenName, int languageFlag);
