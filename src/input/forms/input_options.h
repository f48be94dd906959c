#pragma once

#include "input/entry/number_input.h"
#include "model/derived_data.h"
#include "model/position_input.h"
#include "model/view_state.h"

#include <QString>

#include <array>

// Small switches of the input view and the panel view: the joint-edge
// check boxes, the HJ-anchor mode and the HJ flag of one opening, the
// additional load and its point, the contour and label toggles of the
// "Funktionen" menu and the anchor popup's options. Each takes the state it
// changes and tells the window what to show or ask.

// ---- Joint-edge check boxes ------------------------------------------------

// The five boxes by role: the one in the middle stands for all four edges.
// The values are the boxes' places in CheckBoxArmed.
enum class JointEdgeBox : int { All, Top, Left, Bottom, Right };
inline constexpr std::array<JointEdgeBox, 5> kJointEdgeBoxes = {
    JointEdgeBox::All, JointEdgeBox::Top, JointEdgeBox::Left, JointEdgeBox::Bottom, JointEdgeBox::Right};

bool JointCheckBoxChecked(const PanelInput& panel, JointEdgeBox box);

// The mouse moved over a box: its next click may start the cascade.
void ArmJointCheckBox(UiState& ui, JointEdgeBox box);
// The mouse left the boxes, or a new position starts.
void DisarmJointCheckBoxes(UiState& ui);

// A box changed to `checked` (by a click, or by code). The box's own state
// is always kept. Only an armed box acts: its flag is cleared and the
// others follow (the all box sets all four edges; an edge sets the all box
// to whether all four are ticked). True when the cascade ran.
bool ChangeJointCheckBox(UiState& ui, PanelInput& panel, JointEdgeBox box, bool checked);

// ---- HJ anchors at openings --------------------------------------------------

// The HJ-anchor mode is refused while the position is locked, for an
// imported panel, with lightweight concrete, without any opening and with
// less than 6 cm insulation.
bool HjAnchorModeAllowed(const PositionInput& input, const UiState& ui);

enum class HjModeChange { Refused, SwitchedOff, SwitchedOn };

// The HJ button was pressed. Switching on also shows every dimension field
// again (ShowDimensionEdits 1); the window then shows the dead-weight note.
HjModeChange ToggleHjAnchorMode(PositionInput& input, ViewState& view);

enum class OpeningKind { Rect, Round, Polygon };

// The HJ flag of the selected opening of a kind flips between 0 and 1;
// returns the new flag, or -1 when no opening of that kind is selected.
int ToggleOpeningHj(OpeningInput& openings, OpeningKind kind, int selected);

// ---- Additional load -------------------------------------------------------

// F is capped below 1000 kN; there is no lower bound.
inline constexpr float kExtraLoadCap = 999.99f;

struct ExtraLoadCommit {
    bool changed = false;          // F took a new value
    bool pointToCentroid = false;  // F was 0: the point moved to the centroid
    bool showPoint = false;        // F is not 0: the point fields are shown
};

// The load field lost the focus with `parsed` (ParseEditInput of its text).
// A first load (F was 0) is placed at the facing layer's centroid as the
// last weight computation left it (`centroid`, without load). A valid
// number becomes F, capped at 999.99; an invalid one keeps F.
ExtraLoadCommit CommitExtraLoad(PanelInput& panel, const std::array<float, 3>& centroid, const ParsedNumber& parsed);

// Bounds of the load point X (along the panel) and Y for the hand-entered
// panel, from the geometry of the last pass: X in 0 .. TotalLength, Y
// between the bottom edge and the facing layer's top edge at X.
struct LoadPointBounds {
    float MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
};
LoadPointBounds HandEnteredLoadPointBounds(const PanelInput& panel, const SketchGeometry& sketch, float x);
// The current part's extents for an imported panel.
LoadPointBounds ImportedLoadPointBounds(const ImportModel& model, int part);

// A point field (`axis` 0 = Edit69 X, 1 = Edit70 Y) lost the focus. A
// valid number (in the display unit) is taken; then that coordinate is held
// inside `bounds` (lower bound first, so a degenerate range ends at the
// upper one). False when the text was no number (the value only clamped).
bool CommitLoadPoint(PanelInput& panel, const UnitSettings& units, int axis, const ParsedNumber& parsed,
                     const LoadPointBounds& bounds);

// ---- View toggles ----------------------------------------------------------

// 1 becomes 0, any other value 1.
inline int ToggledFlag(int flag)
{
    return flag == 1 ? 0 : 1;
}

enum class ViewToggle { FacingLayer, BearingLayer, Intersection, AuxiliaryLines, NormalForces };

// Flips one toggle of the "Funktionen" menu; returns its new value.
int ToggleView(UiState& ui, ViewToggle toggle);

// ---- Anchor popup ----------------------------------------------------------

// "All anchors the same size": returns the new value.
int ToggleAllAnchorsSameSize(AnchorInput& anchors);
// "Edge-distance check": returns the new value; switching it off asks the
// window for the waiver warning.
int ToggleEdgeDistanceCheck(AnchorInput& anchors);
