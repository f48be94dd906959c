#include "design/anchor_editing.h"

#include "design/anchor_clamping.h"
#include "design/anchor_slot.h"
#include "design/anchor_spacing.h"
#include "design/hand_edit_checks.h"
#include "design/outline_edges.h"
#include "design/pin_editing.h"
#include "input/sketch_moves.h"
#include "model/design_context.h"
#include "texts/message_boxes.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kFirstOverlay = 2;
constexpr int kLastOverlay = 6;
constexpr int kSlot4Image = 6;

bool IsOverlay(int image)
{
    return image >= kFirstOverlay && image <= kLastOverlay;
}

// KRT and DLX always use the WY-WY arrangement, whatever the field holds.
bool WyWy(const AnchorInput& a)
{
    return a.AnchorSystem != AnchorSystemCode::BqWy || a.AnchorArrangement == ArrangementCode::WyWy;
}

bool FourthInUse(const AnchorInput& a)
{
    return a.FourthAnchorActive == 1;
}

bool Imported(const UiState& ui)
{
    return ui.CadImportState[0] == 1;
}

// The turn item is enabled where the anchors of the picture can turn, and
// disabled again while the fourth anchor is in use.
ItemChange TurnItemOnSelection(const AnchorInput& a, ItemChange base)
{
    return FourthInUse(a) ? ItemChange::Disable : base;
}

// The linked pair follows the move: KRT and DLX always, BQ-WY only with
// flat anchors on both sides.
bool PairLinked(const AnchorInput& a)
{
    return a.AnchorLinking == 1 && WyWy(a);
}

// Whether anchor point `p` lies on or inside the facing-layer outline the
// design works on.
bool InsideOutline(const PanelOutline& o, const std::array<float, 2>& p)
{
    const auto [left, right] = std::minmax_element(o.VsCorners.X.begin(), o.VsCorners.X.end());
    if (p[0] < *left || p[0] > *right)
        return false;
    return p[1] >= OutlineBottomAt(o, p[0]) && p[1] <= OutlineTopAt(o, p[0]);
}

// The partner that follows a move of `slot`; 0 for the added anchor.
int PartnerOf(int slot)
{
    switch (slot) {
    case 1: return 2;
    case 2: return 1;
    case 3: return 4;
    case 4: return 3;
    default: return 0;
    }
}

// Only the anchors a step moved are tested: one that stood outside before
// (not placed yet) must not block the others.
bool StepKeptInside(const DesignState& s, int slot)
{
    if (!InsideOutline(s.Derived, *AnchorDesignXY(s, slot)))
        return false;
    const int partner = PartnerOf(slot);
    if (partner == 0 || (partner == 4 && !FourthInUse(s.Input)))
        return true;
    return InsideOutline(s.Derived, *AnchorDesignXY(s, partner));
}

}  // namespace

int SlotOfImage(int image)
{
    switch (image) {
    case 2: return 1;
    case 3: return 2;
    case 4: return 3;
    case 5: return kAddedAnchorSlot;
    case 6: return 4;
    default: return 0;
    }
}

int SelectionIndexOfImage(int image)
{
    return IsOverlay(image) ? image - 1 : 0;
}

AnchorMenuChange SelectOverlay(UiState& ui, const AnchorInput& anchors, int image)
{
    AnchorMenuChange change;
    if (!IsOverlay(image) || ui.InputLocked == 1)
        return change;
    if (image == kSlot4Image && !FourthInUse(anchors))
        return change;
    ui.SlotSelected[SelectionIndexOfImage(image)] = 1;
    change.Acted = true;
    change.Selection = ItemChange::Enable;
    switch (image) {
    case 2: change.Turn = TurnItemOnSelection(anchors, WyWy(anchors) ? ItemChange::Enable : ItemChange::Keep); break;
    case 3:
    case 4: change.Turn = TurnItemOnSelection(anchors, ItemChange::Enable); break;
    default: break;  // the added anchor and slot 4 leave the turn item as it is
    }
    return change;
}

AnchorMenuChange AllowAnchorMoving(UiState& ui, const AnchorInput& anchors)
{
    AnchorMenuChange change;
    change.Acted = true;
    if (IsOverlay(ui.ActiveSlot))
        ui.SlotSelected[SelectionIndexOfImage(ui.ActiveSlot)] = 1;
    change.Selection = ItemChange::Enable;
    change.Turn = FourthInUse(anchors) ? ItemChange::Disable : ItemChange::Enable;
    return change;
}

AnchorMenuChange FinishAnchorMoving(UiState& ui)
{
    AnchorMenuChange change;
    change.Acted = true;
    if (IsOverlay(ui.ActiveSlot))
        ui.SlotSelected[SelectionIndexOfImage(ui.ActiveSlot)] = 0;
    change.Selection = ItemChange::Disable;
    change.Turn = ItemChange::Disable;
    return change;
}

std::vector<int> SlotsToTurn(const AnchorInput& a, int activeSlot)
{
    std::vector<int> turn;
    switch (activeSlot) {
    case 2:
        if (WyWy(a))
            turn = {1, 2, 3};
        break;
    case 3:
        turn = {2};
        if (WyWy(a)) {
            turn.push_back(1);
            turn.push_back(3);
        }
        break;
    case 4: turn = {3, 2, 1}; break;
    default: return turn;  // the added anchor, slot 4 and "none" turn nothing
    }
    // Slot 4 turns with the others, never alone with slot 2.
    if (turn.size() > 1 && FourthInUse(a))
        turn.push_back(4);
    return turn;
}

std::vector<int> TurnAnchors(AnchorInput& anchors, int activeSlot)
{
    const std::vector<int> turn = SlotsToTurn(anchors, activeSlot);
    for (int slot : turn)
        anchors.SlotRotated[slot] = anchors.SlotRotated[slot] == 1 ? 0 : 1;
    return turn;
}

PinMenuState PinMenuFor(int pinEditMode)
{
    PinMenuState m;
    m.DeleteChecked = pinEditMode == 1;
    m.AddChecked = pinEditMode == 2;
    m.DeactivateEnabled = m.DeleteChecked || m.AddChecked;
    return m;
}

PinMenuState PinMenuFor(const DesignState& s)
{
    PinMenuState m = PinMenuFor(s.View.PinEditMode);
    const bool editable = s.View.InputLocked != 1;
    const bool drawn = editable && !Imported(s.View);
    const bool pins = AnyPin(s.Results, s.Input.PinGridSize);
    m.DeleteSingleEnabled = drawn && pins;
    m.AddSingleEnabled = drawn && s.Results.Singles.SinglePinCount < kMaxSinglePinsByHand;
    m.DeleteAllEnabled = editable && pins;
    m.LayOutAllEnabled = editable;
    return m;
}

PinMenuState ApplyPinCommand(UiState& ui, PinCommand command)
{
    switch (command) {
    case PinCommand::DeleteSingle: ui.PinEditMode = 1; break;
    case PinCommand::AddSingle: ui.PinEditMode = 2; break;
    case PinCommand::Deactivate:
    case PinCommand::DeleteAll:
    case PinCommand::LayOutAll: ui.PinEditMode = 0; break;
    }
    return PinMenuFor(ui.PinEditMode);
}

PinClick PinClickAction(const UiState& ui, bool panelShown, bool leftButton)
{
    if (ui.InputLocked == 1 || Imported(ui) || !panelShown || !leftButton)
        return PinClick::None;
    switch (ui.PinEditMode) {
    case 1: return PinClick::DeletePin;
    case 2: return PinClick::AddPin;
    default: return PinClick::None;
    }
}

void DeleteAllPins(PinResults& pins)
{
    for (auto& row : pins.Pins.State)
        row.fill(kNoPin);
    pins.Singles.State.fill(0);
    pins.Singles.SinglePinCount = 0;
}

bool RidgeButtonsFrozen(const UiState& ui)
{
    return ui.InputLocked == 1 || Imported(ui);
}

bool ToggleRidge(PanelInput& panel, float facingLength, RidgeLayer layer)
{
    const bool bearing = layer == RidgeLayer::Bearing;
    float& on = bearing ? panel.RidgeInTs : panel.RidgeInVs;
    float& x = bearing ? panel.RidgeX : panel.VsRidgeX;
    const float length = bearing ? panel.PanelLength : facingLength;
    if (on == 1.0f) {
        on = 0;
        return false;
    }
    on = 1.0f;
    if (x > length)
        x = length * 0.5f;
    return true;
}

bool ReleaseOpeningSelection(ViewState& v)
{
    const bool selected = v.RectOpeningSelected != 0 || v.RoundOpeningSelected != 0 || v.PolyOpeningSelected != 0;
    v.OpeningMoveFlag = 0;
    // The selected opening was drawn in green: its pen goes back.
    for (int index : {v.RectOpeningSelected, v.RoundOpeningSelected, v.PolyOpeningSelected}) {
        if (index > 0 && index < int(v.OpeningPenColour.size()))
            v.OpeningPenColour[size_t(index)] = v.OpeningColourTs;
    }
    v.RectOpeningSelected = 0;
    v.RoundOpeningSelected = 0;
    v.PolyOpeningSelected = 0;
    return selected;
}

bool OpeningEntryAllowed(const UiState& ui, const OpeningInput& o, int kind)
{
    if (ui.InputLocked == 1 || Imported(ui))
        return false;
    switch (kind) {
    case 1: return o.RectOpeningCount < kMaxOpeningsPerKind;
    case 2: return o.RoundOpeningCount < kMaxOpeningsPerKind;
    case 3: return o.PolyOpeningCount < kMaxOpeningsPerKind;
    default: return false;
    }
}

void ApplyAnchorPartnerRule(DesignState& s, int slot, MoveAxis axis)
{
    const AnchorInput& a = s.Input;
    const bool horizontal = axis == MoveAxis::Horizontal;
    const std::array<float, 3>& centre = s.Results.FacingLayerCentroid;
    switch (slot) {
    case 1:
    case 2: {
        std::array<float, 2>& moved = *AnchorDesignXY(s, slot);
        std::array<float, 2>& partner = *AnchorDesignXY(s, slot == 1 ? 2 : 1);
        if (horizontal) {
            if (PairLinked(a))
                partner[0] = 2 * centre[0] - moved[0];
        } else if (WyWy(a) || a.AnchorArrangement == ArrangementCode::BqWy) {
            // In the sleeve arrangement slot 1 is the sleeve anchor itself.
            partner[1] = moved[1];
        }
        break;
    }
    case 3:
    case 4: {
        std::array<float, 2>& moved = *AnchorDesignXY(s, slot);
        std::array<float, 2>& partner = *AnchorDesignXY(s, slot == 3 ? 4 : 3);
        if (horizontal)
            partner[0] = moved[0];
        else if (a.AnchorLinking == 1)
            partner[1] = 2 * centre[1] - moved[1];
        break;
    }
    default: break;
    }
}

AnchorStepOutcome StepMoveSelectedAnchors(DesignState& s, const DesignContext& context, Prompts& prompts,
                                          StepDirection direction)
{
    AnchorStepOutcome outcome;
    const bool horizontal = direction == StepDirection::Left || direction == StepDirection::Right;
    const float step =
        direction == StepDirection::Left || direction == StepDirection::Down ? -s.View.MoveStep : s.View.MoveStep;
    const bool imported = Imported(s.View);
    for (int slot : {1, 2, 3, kAddedAnchorSlot, 4}) {
        if (s.View.SlotSelected[OverlayIndex(slot)] != 1)
            continue;
        if (slot == 4 && !FourthInUse(s.Input))
            continue;
        // A refused step restores everything the move, the partner, the
        // spacing check and the clamp wrote.
        const DesignState before = s;
        (*AnchorDesignXY(s, slot))[horizontal ? 0 : 1] += step;
        ApplyAnchorPartnerRule(s, slot, horizontal ? MoveAxis::Horizontal : MoveAxis::Vertical);
        // Clamped first, so that the spacing check measures where the
        // anchors end up and warns only about a step that could be kept.
        bool refused = false;
        if (!imported) {
            if (slot != kAddedAnchorSlot)
                ClampAnchorsToOutline(s, context.Tables, s.Results.KrtType);
            refused = !StepKeptInside(s, slot);
        }
        // The added anchor is lined up with the anchors at the end of the
        // edit: a step that puts that place in an opening or outside the
        // facing layer is refused and says why.
        if (!refused && AddedAnchorEditRefused(before, s, false)) {
            ShowErrorBox(prompts, context.Messages, AddedAnchorRefusal(s, CheckAddedAnchorPlace(s)));
            refused = true;
        }
        if (!refused)
            refused = CheckAnchorSpacing(s, context.Tables, true, context.Messages, prompts);
        if (refused) {
            s = before;
            ++outcome.Refused;
            continue;
        }
        ++outcome.Moved;
    }
    return outcome;
}

bool InsideFacingLayer(const DesignState& s, const std::array<float, 2>& xy)
{
    return InsideOutline(s.Derived, xy);
}

bool EndAnchorEditMode(DesignState& s, const DesignTables& tables)
{
    s.View.PinEditMode = 0;
    std::array<std::array<float, 2>, 5> before{};
    for (int slot = 1; slot <= 4; ++slot)
        before[size_t(slot)] = *AnchorDesignXY(s, slot);
    LineUpAnchorsAtEditEnd(s);
    bool moved = false;
    for (int slot = 1; slot <= 4; ++slot)
        moved = moved || *AnchorDesignXY(s, slot) != before[size_t(slot)];
    const auto& selected = s.View.SlotSelected;
    const bool anySelected = std::any_of(selected.begin() + 1, selected.end(), [](int f) { return f == 1; });
    if (!anySelected && !moved)
        return false;
    if (s.View.CadImportState[0] == 0)
        ClampAnchorsToOutline(s, tables, s.Results.KrtType);
    for (size_t i = 1; i < s.View.SlotSelected.size(); ++i)
        s.View.SlotSelected[i] = 0;
    return true;
}
