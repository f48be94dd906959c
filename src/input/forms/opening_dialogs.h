#pragma once

#include "model/codes.h"

#include <QString>

struct DesignState;
struct OpeningGeometry;
struct OpeningInput;
struct ParsedInteger;
struct ParsedNumber;
struct ScreenLayout;
struct UnitSettings;
struct ViewState;

// What the number-of-openings dialog and the rectangular and round opening
// dialogs do to the position. The dialogs work on a copy of the state; the
// values they show are kept in an entry (lengths in cm, angles in degrees)
// until OK stores them into the opening the mode names.

// How the opening dialogs are opened (OpeningDialogMode, kept as a plain
// number in the view state): add one, correct the selected one, or fill in
// the opening just laid out by the number-of-openings dialog.
enum class OpeningDialogMode : int { Add = 0, Correct = 1, AfterCount = 4 };
inline constexpr int kOpeningDialogAdd = int(OpeningDialogMode::Add);
inline constexpr int kOpeningDialogCorrect = int(OpeningDialogMode::Correct);
inline constexpr int kOpeningDialogAfterCount = int(OpeningDialogMode::AfterCount);

// ---- Opening buttons of the input view --------------------------------------

// The openings of a kind (1 rectangular, 2 round, 3 polygonal) before the
// number dialog lays out new ones: every slot back to an empty opening in
// both layers with its dimension edits shown (slot 0 of the round list, the
// template of a new round opening, stays). The rectangular reset also
// clears the edge counts.
void ResetOpeningRecords(OpeningInput& openings, OpeningGeometry& geometry, ScreenLayout& screen, int kind);

// ---- Number of openings -----------------------------------------------------

inline constexpr int kMinOpeningCount = 1;

// The count a typed text gives: 1 to 10 (less gives 1, more 10); a text
// without a number keeps `previous`.
int AcceptOpeningCount(const ParsedInteger& typed, int previous);
// "Details" fills in one opening only.
inline bool OpeningDetailsOffered(int count)
{
    return count == 1;
}

int OpeningCount(const OpeningInput& openings, int kind);
void SetOpeningCount(OpeningInput& openings, int kind, int count);

// OK: the kind gets `count` openings (1 to 10) at their default places in
// `layer`, and the dimension edits are shown again.
void ApplyOpeningCount(DesignState& state, int kind, int count, OpeningLayer layer);
// "Details": as OK, but every opening of every kind hides its dimension
// edits and the kind's opening dialog is to fill in opening 1 (mode 4).
// False, changing nothing, for a count of 0 or less.
bool PrepareOpeningDetails(DesignState& state, int kind, int count, OpeningLayer layer);

// ---- Rectangular and round opening dialogs ----------------------------------

struct RectOpeningEntry {
    float X = 0;  // lower-left corner, cm
    float Y = 0;
    float Length = 0;
    float Height = 0;
    OpeningLayer Layer = OpeningLayer::Both;
};

struct RoundOpeningEntry {
    float X = 0;  // centre, cm
    float Y = 0;
    float Diameter = 0;
    float StartAngle = 0;  // degrees, counter-clockwise
    float EndAngle = 360;
    OpeningLayer Layer = OpeningLayer::Both;
};

// The fields in the order OK reads them.
enum class RectEntryField { Y, X, Height, Length };
enum class RoundEntryField { Y, X, Diameter, StartAngle, EndAngle };

// The values a dialog opens with. Correcting shows the selected opening
// and its layer, and after "Details" the rectangle dialog shows rectangle 1
// as the number dialog laid it out (what the sketch shows); otherwise the
// layer buttons keep `shownLayer`. A rectangle added is proposed at 0, 0
// with 101 x 101 in the display unit; a round opening after "Details"
// takes the template of a new round opening, one added takes the size and
// angles of the last round opening. A full circle is shown as 0 to 360
// whatever the last pass cut it to.
RectOpeningEntry ProposeRectOpening(const DesignState& state, OpeningLayer shownLayer);
RoundOpeningEntry ProposeRoundOpening(const DesignState& state, OpeningLayer shownLayer);

// Leaving an edit: a valid number (display unit for lengths) becomes the
// field's value; anything else keeps the old one.
void EnterRectField(RectOpeningEntry& entry, RectEntryField field, const ParsedNumber& typed,
                    const UnitSettings& units);
void EnterRoundField(RoundOpeningEntry& entry, RoundEntryField field, const ParsedNumber& typed,
                     const UnitSettings& units);
// The text of an edit: the value in the display unit, one significant digit
// more than the sketch fields show.
QString RectFieldText(const RectOpeningEntry& entry, RectEntryField field, const UnitSettings& units);
QString RoundFieldText(const RoundOpeningEntry& entry, RoundEntryField field, const UnitSettings& units);

// RoundOpeningMovable: an arc of 360 degrees or more is a full circle.
int RoundOpeningFullCircleFlag(float startAngle, float endAngle);

// OK: the opening the mode names takes the entry (correct: the selected
// one; after "Details": opening 1; add: a new last opening, refused at
// ten openings), a typed value as its edit shows it and a value the edit
// still shows as the opening has it exactly; the dimension edits are shown again and the mode goes
// back to add. Returns whether an opening took the values.
bool AcceptRectOpeningDialog(DesignState& state, const RectOpeningEntry& entry);
bool AcceptRoundOpeningDialog(DesignState& state, const RoundOpeningEntry& entry);
// "Abbruch" after "Details": the openings of the kind the number dialog
// laid out are taken back (there are none again). Nothing in any other mode.
void TakeBackLaidOutOpenings(DesignState& state, int kind);
// "Abbruch": no opening changes; the cancel is noted for the caller, the
// dimension edits are shown again and the mode goes back to add. The view
// alone: a cancelled dialog leaves what was entered as it was.
void CancelRectOpeningDialog(ViewState& view, const OpeningInput& openings);
void CancelRoundOpeningDialog(ViewState& view, const OpeningInput& openings);
