#pragma once

#include <QString>

class Prompts;
struct DesignContext;
struct DesignState;

// What the user entered for the position, against what its position file
// holds: closing from the input view asks to keep a position that differs,
// and keeps it as entered, to be calculated when it is opened again.

// A digest of what the user entered: every field of the position's input,
// as the geometry pass leaves it, but the project header (the project's,
// kept with it) and the display unit (how lengths are shown, not what they
// are).
QString EnteredInputDigest(const DesignState& state);

// The position as it stands is the one its file holds now: after it was
// read from or saved to its position file (View.SavedInputDigest).
void NoteSavedPosition(DesignState& state);

// Whether the input differs from what was last read or saved; a position
// never read or saved (a new one) differs.
bool DiffersFromSavedPosition(const DesignState& state);

// Keeps the position as entered, without a design: the position's rows of
// the project table become the one row of an uncalculated position, and
// its position file holds the input with the results of a new position
// (design pass 1). Opening it again shows it for editing, to be
// calculated. False after an error box (a name that cannot name a file, a
// table or file that cannot be written); the table is written first, so a
// file that cannot be written leaves the position marked for calculation.
bool SaveEnteredPosition(DesignState& state, const DesignContext& context, Prompts& prompts);
