#pragma once

#include "geometry/point.h"
#include "input/forms/opening_dialogs.h"
#include "model/codes.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

struct DesignState;
struct MessageCatalogue;
struct UnitSettings;
class Prompts;

// The rules of the polygonal-opening dialog, on the dialog's copy of the
// state. The vertex table holds the cell texts as typed (display unit);
// the reference point and the layer are the dialog's own until OK stores
// them into an opening.

// The table starts with seven point rows; it holds at most 20 (a polygon's
// vertex limit).
inline constexpr int kPolygonTableStartRows = 7;

struct PolygonTableRow {
    QString X;
    QString Y;

    bool Complete() const { return !X.isEmpty() && !Y.isEmpty(); }
    bool Empty() const { return X.isEmpty() && Y.isEmpty(); }
};

struct PolygonDialogSession {
    OpeningDialogMode Mode = OpeningDialogMode::Add;
    int Current = 0;  // the opening being edited (its number in the title)
    float RefX = 0;   // reference point, cm
    float RefY = 0;
    OpeningLayer Layer = OpeningLayer::Both;
    std::vector<PolygonTableRow> Rows;  // the point rows, vertex 1 first
    // The opening's own points as the rows first showed them, cm: a cell
    // that still shows its point gives it exactly, not its rounded text.
    std::vector<std::array<float, 2>> ShownPoints;
    bool HasCopiedPoint = false;
    PolygonTableRow CopiedPoint;
    int StoredOpenings = 0;  // stored with "new" or "copy" while open
};

// What a table command or OK came to. Anything but Done leaves the state
// and the table as they were; the dialog shows PolygonDialogMessage.
enum class PolygonEditOutcome {
    Done,
    Ignored,         // nothing to do (silently)
    TableFull,       // a 21st point
    TooFewPoints,    // fewer than 3 complete rows for a new opening
    CellNotANumber,  // a cell the conversion rejects; Row is its number
};

struct PolygonEditResult {
    PolygonEditOutcome Outcome = PolygonEditOutcome::Done;
    int Row = 0;  // 1-based, for CellNotANumber
};

// Opens the dialog on the copy: mode Add counts the new opening at once
// (it is dropped again by Cancel or by OK with too few points). The layer
// is the one the dialog showed last, except when correcting. Empty when
// the mode cannot start: Add at 10 openings, Correct without a selection,
// AfterCount without an opening.
std::optional<PolygonDialogSession> BeginPolygonDialog(DesignState& state, OpeningDialogMode mode,
                                                       OpeningLayer shownLayer);

// The reference coordinate edits (axis 0 x, 1 y): a valid input is stored
// as its absolute value; the text to show back is returned either way.
QString CommitReferenceText(PolygonDialogSession& session, int axis, const QString& text, const UnitSettings& units,
                            Prompts& prompts, int language);
QString ReferenceText(const PolygonDialogSession& session, int axis, const UnitSettings& units);

// Typing into the table: a complete last row gets an empty row after it,
// up to 20 rows. True when a row was added.
bool ExtendTableAfterTyping(PolygonDialogSession& session);

// Inserts a row after row `current` (1-based) holding the copied point,
// else 0 and 0; the rows below move down. Refused (TableFull) when the
// table already holds 20 rows and the last is not empty.
PolygonEditResult InsertTableRow(PolygonDialogSession& session, int current);
// The x and y of row `current` become the copied point.
PolygonEditResult CopyTableRow(PolygonDialogSession& session, int current);
// Removes row `current`; the last row always stays.
PolygonEditResult DeleteTableRow(PolygonDialogSession& session, int current);

// The complete rows as vertices in cm, or the first row whose cell is not
// a number.
struct TableVertices {
    std::vector<Point2F> Vertices;
    int BadRow = 0;  // 1-based; 0 when every complete row converted
};
TableVertices ReadTableVertices(const PolygonDialogSession& session, const UnitSettings& units);

// "New opening" (mode Add): the table and the reference point become the
// opening being edited, the table starts again with one point 0, 0, and
// the next opening is counted. "Copy opening": the same, but the table is
// kept for the next opening. Both need 3 to 20 complete rows and room for
// another opening (at most 10).
PolygonEditResult StoreAndStartNewOpening(PolygonDialogSession& session, DesignState& state, const UnitSettings& units);
PolygonEditResult StoreAndCopyOpening(PolygonDialogSession& session, DesignState& state, const UnitSettings& units);
bool CanAddAnotherOpening(const PolygonDialogSession& session, const DesignState& state);

// OK: with 3 or more complete rows the opening of the mode takes the
// table, the reference point and the layer; with fewer, Add drops the
// opening it counted, AfterCount removes the laid-out opening and Correct
// keeps the old values. A cell that is not a number stores nothing.
PolygonEditResult AcceptPolygonDialog(PolygonDialogSession& session, DesignState& state, const UnitSettings& units);
// Cancel: Add drops the opening it counted (openings stored with "new" or
// "copy" stay), AfterCount removes the laid-out opening, Correct changes
// nothing of the openings. Either way the cancel is recorded
// (OpeningDialogCancelled) for the number dialog that opened it.
void CancelPolygonDialog(const PolygonDialogSession& session, DesignState& state);
// Whatever closed the dialog: the mode goes back to adding and the
// dimension edits are shown again.
void FinishPolygonDialog(ViewState& view, const OpeningInput& openings);

// Texts of the dialog: the opening title ("1.  Öffnung", "1st opening"),
// the unit in brackets, the column titles and the messages.
QString PolygonOpeningTitle(int number, int language, const MessageCatalogue& messages);
QString UnitBracketText(LengthUnitCode unit);
QString PolygonColumnTitle(int column, LengthUnitCode unit, int language);  // 0 point, 1 x, 2 y
QString PolygonRowTitle(int row);
QString PolygonDialogMessage(const PolygonEditResult& result, int language);
