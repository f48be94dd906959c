#pragma once

#include "base/result.h"

#include <QString>

#include <optional>

struct DesignState;

// What the pieces correction (a position's pieces changed in the project
// table without opening it) decides, without its window.

// The pieces of the position typed (blanks at both ends removed): the
// first of its rows gives them; empty when the project has no row of the
// name or no project file exists.
Expected<std::optional<int>> LookUpPositionPieces(const QString& projectFile, const QString& typedName);

// Writes `pieces` into the rows of the typed position (its first run of
// rows in table order). The number of rows changed.
Expected<int> CorrectPositionPieces(const QString& projectFile, const QString& typedName, int pieces);

// Whether the typed name names the current position: its pieces then
// change in the state too.
bool NamesCurrentPosition(const DesignState& state, const QString& typedName);

// The prompt once the name was found, and the red line when it was not.
QString PiecesPromptText(int languageFlag);
QString PiecesPositionNotFoundText(const QString& typedName, int languageFlag);
