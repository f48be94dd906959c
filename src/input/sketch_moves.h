#pragma once

#include "geometry/point.h"
#include "input/hit_tests.h"
#include "model/derived_data.h"
#include "model/design_results.h"
#include "model/design_state.h"
#include "model/position_input.h"
#include "model/view_state.h"

#include <Qt>

#include <array>
#include <vector>

// Editing of the input sketch with mouse and keyboard: the arrow-key steps
// of the selected opening (and transport anchor), the ends of the edit
// modes, deleting the selected opening, which key does what, and which
// opening a click selects. Lengths in cm in the panel frame.

enum class MoveKey { Left, Up, Right, Down };

// The kinds of opening a click can select; the order is the order of the
// hit tests (a later kind wins over an earlier one).
enum class SketchOpeningKind { None, Rectangular, Round, Polygonal };

// ---- Arrow-key steps --------------------------------------------------------

// Where a rectangular opening may go: the union of both layers' extents.
// The opening's top counts as y + height + TopOffset.
struct RectMoveLimits {
    float XMin = 0;
    float XMax = 0;
    float YMin = 0;
    float Top = 0;
    float TopOffset = 0;
};
RectMoveLimits ComputeRectMoveLimits(const PanelInput& panel, const SketchGeometry& sketch);

// One step of a rectangular opening by OpeningMoveFlag: 1 moves it, 2 its
// left and top sides, 3 its right and bottom sides; other flags change
// nothing. Steps are clamped to the limits.
RectOpening StepRectOpening(RectOpening opening, int moveFlag, MoveKey key, float step, const RectMoveLimits& limits);

// One step of a round opening (moves only with flag 1). An arc is traced
// and pushed back by what its facing trace sticks out of the facing layer
// in the direction of the move. A full circle keeps its centre inside the
// facing layer, so that it can never leave the panel (and be dropped).
RoundOpening StepRoundOpening(RoundOpening opening, int moveFlag, MoveKey key, float step, const PanelInput& panel,
                              const SketchGeometry& sketch);

// One step of a polygonal opening (moves only with flag 1): the reference
// point moves and is pushed back by the excess of the extreme vertex. A
// polygon outside 3..20 vertices is left alone.
PolygonOpening StepPolygonOpening(PolygonOpening opening, int moveFlag, MoveKey key, float step,
                                  const PanelInput& panel, const SketchGeometry& sketch);

// One arrow-key step of the selected opening (the selection and
// OpeningMoveFlag of `ui`), then its dimension display; false when no
// opening is selected.
bool StepSelectedOpening(PositionInput& input, const SketchGeometry& sketch, ViewState& view, MoveKey key, float step);

// The two transport anchors of the transport-anchor mode; the x values are
// the anchors', the centre of gravity's and the load-bearing layer's.
struct TransportAnchorPositions {
    float LeftX = 0;
    float RightX = 0;
    float CentreX = 0;
    float BearingMinX = 0;
    float BearingMaxX = 0;
};
// A left or right step of the selected transport anchor (1 left, 2 right);
// a step beyond its limit is taken back, a kept one moves the partner the
// other way when `linked`. Up and down move nothing.
TransportAnchorPositions StepTransportAnchor(TransportAnchorPositions anchors, int selected, bool linked, MoveKey key,
                                             float step);

// ---- Ends of the edit modes -------------------------------------------------

// Ends the opening move mode: flag 0, pen colours back, no selection.
void EndOpeningMoveMode(UiState& ui, PenSettings& pens);

// The line the added flat anchor is kept on at the end of the anchor move
// mode: the coordinate it takes (0 x, 1 y; -1 none) and the slot that
// gives it. With sleeve anchors (arrangements 1, 2) slot 1 gives its y at
// 0 degrees and its x at 90; in the flat pair the pair's common coordinate
// when the anchor lies along the pair, else slot 3's other coordinate.
struct AddedAnchorLine {
    int Axis = -1;
    int Slot = 0;
};
AddedAnchorLine AddedAnchorLineOf(const AnchorInput& anchors);

// The added anchor's place once lined up with the anchors as they stand
// (the pair as its own alignment leaves it), cm; its place as it is when
// no line applies.
std::array<float, 2> AlignedAddedAnchorXY(const AnchorInput& anchors, const DesignResults& results);

// Lines the anchors up as the end of the anchor move mode does (by
// arrangement, turned slots, the added and the fourth anchor) and copies
// the design positions of slot 2, slot 3, the added anchor and slot 4 into
// their drawing positions.
void AlignAnchorsAtEditEnd(AnchorInput& anchors, DesignResults& results, ScreenLayout& screen);

// "Functions off" of a kind's popup: move flag 0, the kind's selected
// opening gets its colour back and its dimension display, and is no longer
// selected. Returns the opening that was selected (0 = none).
int SwitchOffOpeningFunctions(OpeningInput& openings, ViewState& view, SketchOpeningKind kind);

// "Show dimensions" of a kind's popup: toggles the kind's switch
// (RectDimsOn ...) and shows or hides the selected opening's fields by it.
// Returns the switch as it is now.
int ToggleOpeningDims(OpeningInput& openings, ViewState& view, SketchOpeningKind kind);

// ---- Deleting the selected opening ------------------------------------------

// Removes opening `index` of its kind: the later ones move down a place,
// the count falls by one, every remaining opening's edit marks follow its
// show-dimensions flag. False (and nothing changed) for no such opening.
bool DeleteRectOpening(OpeningInput& openings, ScreenLayout& screen, int index);
bool DeleteRoundOpening(OpeningInput& openings, ScreenLayout& screen, int index);
bool DeletePolygonOpening(OpeningInput& openings, ScreenLayout& screen, int index);
// The selected one of any kind; false when none is selected.
bool DeleteSelectedOpening(OpeningInput& openings, ViewState& view);

// ---- Keys -------------------------------------------------------------------

enum class KeyAction {
    ToggleIntersection,  // input view: imported-panel contour sets
    ToggleBearingLayer,
    ToggleFacingLayer,
    ToggleAuxiliaryLines,  // result view
    ToggleNormalForces,
    CleanPanelView,
    ToggleVsMaxThickness,  // Ctrl+Shift shortcuts
    ToggleExtraPinLabel,
    ToggleResultTexts,
    ToggleSlotOff,
    ShowAdditionalLoadDialog,
    DeleteSelectedOpening,
    EndOpeningMoveMode,  // Escape, in this order
    ResetActiveSlot,
    EndEditAndRedraw,
    EndTransportAnchorSelection,
    StepLeft,
    StepUp,
    StepRight,
    StepDown,
};

struct KeyContext {
    bool ResultView = false;
    int LanguageFlag = 1;  // 1 German, 2 English
    int InputLocked = 0;
    bool OpeningSelected = false;
    int TransportAnchorMode = 0;
    int TransportAnchorSelected = 0;
    AnchorSystemCode AnchorSystem = AnchorSystemCode::Krt;
    bool ExtraLoadFocused = false;  // the additional-load field has the focus
};
KeyContext KeyContextOf(const DesignState& state, bool resultView, bool extraLoadFocused);

// What a key press does, in the order the actions run; none while the
// input is locked. The keys are never consumed: the focused control gets
// them as well.
std::vector<KeyAction> KeyActions(int key, Qt::KeyboardModifiers modifiers, const KeyContext& context);

// Switches an integer toggle: 1 becomes 0, any other value 1.
inline int Toggled(int value)
{
    return value == 1 ? 0 : 1;
}

// The upper limit of the facing layer after Ctrl+Shift+G (12 <-> 20).
float ToggledVsMaxThickness(float current);

// ---- Mouse ------------------------------------------------------------------

// The opening under a click, kinds tested rectangular, round, polygonal
// (a later kind wins); Kind None when there is none.
struct OpeningHit {
    SketchOpeningKind Kind = SketchOpeningKind::None;
    int Index = 0;
};
OpeningHit HitOpeningAt(const OpeningInput& openings, const OpeningGeometry& geometry, const FrontViewMapping& mapping,
                        Point2F click);

// What a click on the sketch does to the selection: a hit selects its
// opening (and drops the other kinds' selections); a selected opening,
// hit or still selected, enters move mode 1 and is coloured green.
// Returns the kind that is selected afterwards (None: nothing selected).
SketchOpeningKind SelectOpeningAt(UiState& ui, PenSettings& pens, const OpeningHit& hit);

// The selected opening (the last kind with a selection wins, as the click
// test runs); Kind None when nothing is selected.
OpeningHit SelectedOpening(const UiState& ui);
