#pragma once

#include "model/design_state.h"

#include <array>
#include <vector>

class Prompts;
struct DesignContext;
struct DesignTables;

// Hand editing of the design in the result view: the anchor overlays
// (pictures Image2..Image6 over the panel drawing Image1) selected, moved
// and turned, the click mode of the pin popup, and the tool buttons of the
// input view that switch a ridge on or off or start an opening entry.
//
// Pictures: 1 = the panel drawing, 2 = slot 1, 3 = slot 2, 4 = slot 3,
// 5 = the anchor added by hand, 6 = slot 4. ActiveSlot holds the picture
// the anchor popup acts on (1 = none).

// The anchor slot of overlay picture 2..6 (1, 2, 3, kAddedAnchorSlot, 4);
// 0 for any other picture.
int SlotOfImage(int image);
// The element of SlotSelected of overlay picture 2..6 (1..5); 0 otherwise.
int SelectionIndexOfImage(int image);

// What a command does to a popup item.
enum class ItemChange { Keep, Enable, Disable };

// The anchor popup items that need a selected overlay: step width, anchor
// coordinates, anchor linking and edge-distance check follow `Selection`,
// the 90-degree turn follows `Turn`.
struct AnchorMenuChange {
    bool Acted = false;
    ItemChange Selection = ItemChange::Keep;
    ItemChange Turn = ItemChange::Keep;
};

// A left-button release on overlay picture `image`: selects it. Nothing
// while editing is locked, and for the slot-4 picture nothing unless the
// fourth anchor is in use.
AnchorMenuChange SelectOverlay(UiState& ui, const AnchorInput& anchors, int image);

// "Allow moving": selects the overlay named by ActiveSlot (when it is one).
AnchorMenuChange AllowAnchorMoving(UiState& ui, const AnchorInput& anchors);

// "Finish moving": deselects the overlay named by ActiveSlot (when it is
// one). The positions stay as moved; they are aligned, kept inside the
// outline and taken over when the edit mode ends.
AnchorMenuChange FinishAnchorMoving(UiState& ui);

// The slots a 90-degree turn from overlay picture `activeSlot` turns, in
// order: every anchor of the panel together in the WY-WY arrangement (KRT
// and DLX always use it), else only slot 2 from its own picture. Empty when
// the turn is refused.
std::vector<int> SlotsToTurn(const AnchorInput& anchors, int activeSlot);

// Toggles SlotRotated of those slots; returns them (the overlays to redraw).
// A refused turn changes nothing.
std::vector<int> TurnAnchors(AnchorInput& anchors, int activeSlot);

// ---- Pins -------------------------------------------------------------------

enum class PinCommand { DeleteSingle, AddSingle, Deactivate, DeleteAll, LayOutAll };

// The pin popup as PinEditMode leaves it: the single-pin item of the mode
// ticked (and the default), "deactivate" enabled while a mode is on.
struct PinMenuState {
    bool DeleteChecked = false;
    bool AddChecked = false;
    bool DeactivateEnabled = false;
    // The commands that can act on the position as it is.
    bool DeleteSingleEnabled = true;
    bool AddSingleEnabled = true;
    bool DeleteAllEnabled = true;
    bool LayOutAllEnabled = true;
};
PinMenuState PinMenuFor(int pinEditMode);
// The same, with the commands enabled only where they act: nothing while
// editing is locked; the single-pin modes only on a drawn hand-entered
// panel (an imported element shows no pins to click), deleting only while
// there are pins, adding only while the single-pin list has room.
PinMenuState PinMenuFor(const DesignState& state);

// Sets PinEditMode for a pin popup command (1 delete single pins, 2 add
// single pins, 0 for the others). Deleting or laying out all pins is the
// caller's next step.
PinMenuState ApplyPinCommand(UiState& ui, PinCommand command);

// What a release on the panel drawing does in the single-pin mode: nothing
// while locked, on an imported element or for another button.
enum class PinClick { None, DeletePin, AddPin };
PinClick PinClickAction(const UiState& ui, bool panelShown, bool leftButton);

// Clears every grid pin and every single pin.
void DeleteAllPins(PinResults& pins);

// ---- Ridge and opening buttons of the input view ---------------------------

enum class RidgeLayer { Bearing, Facing };

// While editing is locked or an imported element is shown the ridge
// buttons only show their state.
bool RidgeButtonsFrozen(const UiState& ui);

// Switches the ridge of a layer: off keeps its position; on moves a ridge
// that lies beyond the layer's length (PanelLength, or `facingLength` =
// TotalLength for the facing layer) to the middle. Returns whether the
// ridge is on now.
bool ToggleRidge(PanelInput& panel, float facingLength, RidgeLayer layer);

// Lets go of an opening selected for moving before a ridge button changes
// the outline: move flag off, selections cleared, the opening's pen colour
// back. Returns whether an opening was selected.
bool ReleaseOpeningSelection(ViewState& view);

// Whether an opening button of kind 1 (rectangular), 2 (round) or 3
// (polygonal) may start an entry: not while locked or importing, and not
// when the kind holds its ten openings already.
bool OpeningEntryAllowed(const UiState& ui, const OpeningInput& openings, int kind);

// ---- Moving anchors ---------------------------------------------------------

enum class MoveAxis { Horizontal, Vertical };

// The partner rule after slot 1..4 moved along `axis`: the load-bearing pair
// (slots 1, 2) keeps a common height and, when linked, lies symmetric about
// the centre of gravity's x; slots 3 and 4 share x and, when linked, lie
// symmetric about its y. The added anchor has no partner.
void ApplyAnchorPartnerRule(DesignState& state, int slot, MoveAxis axis);

enum class StepDirection { Left, Right, Up, Down };

struct AnchorStepOutcome {
    int Moved = 0;    // overlays that took the step
    int Refused = 0;  // overlays whose step was taken back
};

// One arrow-key step (MoveStep) of every selected overlay, in the order
// slot 1, 2, 3, added anchor, slot 4: the anchor moves, its partner follows,
// the anchors are kept inside the outline by their edge distances, and the
// spacing check warns and refuses a step beyond the limit. A step that
// would leave an anchor outside the facing layer (the added anchor is not
// clamped, and the clamp is off without the edge check) is refused too, as
// is one that would bring the added anchor, lined up at the end of the
// edit, into an opening or outside the facing layer (with a message). A
// refused step leaves the state as it was.
AnchorStepOutcome StepMoveSelectedAnchors(DesignState& state, const DesignContext& context, Prompts& prompts,
                                          StepDirection direction);

// Whether anchor point `xy` (cm) lies on or inside the facing-layer outline
// the design works on.
bool InsideFacingLayer(const DesignState& state, const std::array<float, 2>& xy);

// The end of the anchor edit mode (Escape, and before a recalculation):
// the single-pin mode ends, the pairs are aligned (a turned pair shares
// its x) and the added anchor is lined up (LineUpAnchorsAtEditEnd). Where an anchor was selected, or the alignment
// moved one (a turned flat anchor jumps under its partner), the anchors are kept inside the outline (not on an imported
// element) and every selection ends, so that the anchors stand where the next design run takes them. Returns whether
// that happened: the pictures are to be drawn again.
bool EndAnchorEditMode(DesignState& state, const DesignTables& tables);
