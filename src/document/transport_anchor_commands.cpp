/*
 * Turns the transport-anchor actions on the sketch into changes of the position document.
 * Placement, moves and switches run as named ApplyInput transactions, while picking and
 * deselecting change only view fields through ApplyView. The redraw step provides the symbols' hit
 * box, so it has to run before a click can be tested. The selection made by a click then decides
 * which anchor the arrow keys move and which one linking starts from.
 */
#include "document/transport_anchor_commands.h"

#include "base/prompts.h"
#include "document/position_document.h"
#include "document/undo_steps.h"
#include "input/sketch_moves.h"
#include "model/design_context.h"
#include "transport/transport_anchor_placement.h"
#include "transport/transport_anchor_symbols.h"

namespace {

constexpr int kSelectedPen = 0x008000;

// Only the value 1 counts as imported; the result selects how TransportAnchorPixel converts
// positions.
bool Imported(const DesignState& s)
{
    return s.View.CadImportState[0] == 1;
}

}  // namespace

bool ToggleTransportAnchorMode(PositionDocument& document)
{
    if (document.State().View.InputLocked == 1)
        return document.State().View.TransportAnchorMode == 1;
    // Mode, selection and pen change in one transaction, so they are undone together. PlacePending
    // is set on leaving the mode as well as on entering it.
    document.ApplyInput(StepName(UndoStep::TransportAnchors), [](DesignState& s) {
        s.Input.TransportAnchor.PlacePending = 1;
        s.View.TransportAnchorMode = s.View.TransportAnchorMode == 1 ? 0 : 1;
        s.View.TransportAnchorSelected = 0;
        s.View.TransportAnchorPenColour = 0;
    });
    return document.State().View.TransportAnchorMode == 1;
}

TransportAnchorOutcome RunTransportAnchorStep(PositionDocument& document, const DesignContext& context,
                                              Prompts& prompts)
{
    // Outside the mode a default outcome goes back with no transaction and no message, so ordinary
    // redraws do not touch the anchors.
    if (document.State().View.TransportAnchorMode != 1)
        return {};
    TransportAnchorOutcome out;
    document.ApplyInput(StepName(UndoStep::PlaceTransportAnchors),
                        [&](DesignState& s) { out = UpdateTransportAnchors(s, context); });
    // The outcome is told after the transaction, so no message box opens while the state is being
    // changed.
    TellTransportAnchorOutcome(out, context.Messages, prompts);
    return out;
}

int SelectTransportAnchorAt(PositionDocument& document, Point2F click)
{
    const DesignState& s = document.State();
    const TransportAnchorSettings& a = s.Input.TransportAnchor;
    const TransportAnchorResults& r = s.Derived.TransportAnchor;
    const bool imported = Imported(s);
    // The click is in pixels, so both stored anchor positions are converted first. The symbol size
    // comes from the derived results, not from the input.
    const int hit = HitTestTransportAnchors(click, TransportAnchorPixel(s.View, imported, a.LeftX, a.LeftY),
                                            TransportAnchorPixel(s.View, imported, a.RightX, a.RightY), r.SymbolWidth,
                                            r.SymbolHeight);
    document.ApplyView([hit](ViewState& v) {
        v.TransportAnchorSelected = hit;
        // A click beside both anchors clears the selection but leaves the pen colour;
        // EndTransportAnchorSelection resets both.
        if (hit != 0)
            v.TransportAnchorPenColour = kSelectedPen;
    });
    return hit;
}

void EndTransportAnchorSelection(PositionDocument& document)
{
    document.ApplyView([](ViewState& v) {
        v.TransportAnchorSelected = 0;
        v.TransportAnchorPenColour = 0;
    });
}

bool StepSelectedTransportAnchor(PositionDocument& document, MoveKey key)
{
    const DesignState& s = document.State();
    const int selected = s.View.TransportAnchorSelected;
    // Written as a negated comparison, the test rejects a zero or negative step width and would
    // also reject a NaN.
    if (s.View.TransportAnchorMode != 1 || selected == 0 || !(s.View.MoveStep > 0))
        return false;
    const TransportAnchorSettings& a = s.Input.TransportAnchor;
    const ImportBearingLayer& ts = s.Derived.Import.Bearing;
    // A copy of the positions, with the centroid x and the bearing layer's x range, so the step is
    // worked out without touching the document.
    const TransportAnchorPositions before{a.LeftX, a.RightX, s.Derived.TransportAnchor.Centroid[0], ts.MinX, ts.MaxX};
    const TransportAnchorPositions after = StepTransportAnchor(before, selected, a.Linked == 1, key, s.View.MoveStep);
    // Both anchors are compared because the linked flag also goes into the step. If neither x
    // changed, no transaction starts and no empty undo step is left.
    if (after.LeftX == before.LeftX && after.RightX == before.RightX)
        return false;
    document.ApplyInput(StepName(UndoStep::MoveTransportAnchor), [&after](DesignState& state) {
        state.Input.TransportAnchor.LeftX = after.LeftX;
        state.Input.TransportAnchor.RightX = after.RightX;
    });
    return true;
}

namespace {

// Flips one switch of the settings, chosen by member pointer, as its own named transaction. The
// new value is carried out through the captured variable.
bool Toggle(PositionDocument& document, int TransportAnchorSettings::*field, UndoStep step)
{
    int on = 0;
    document.ApplyInput(StepName(step), [&](DesignState& s) {
        int& f = s.Input.TransportAnchor.*field;
        // Any value other than 1 counts as off: 1 becomes 0, while 0 or 2 becomes 1.
        f = f == 1 ? 0 : 1;
        on = f;
    });
    return on == 1;
}

}  // namespace

bool ToggleTransportAnchorRebar(PositionDocument& document)
{
    return Toggle(document, &TransportAnchorSettings::RebarShown, UndoStep::AdditionalReinforcement);
}

bool ToggleTransportAnchorDimensions(PositionDocument& document)
{
    return Toggle(document, &TransportAnchorSettings::DimsOn, UndoStep::TransportAnchorDimensions);
}

bool ToggleTransportAnchorLinking(PositionDocument& document)
{
    bool on = false;
    document.ApplyInput(StepName(UndoStep::TransportAnchorLinking), [&on](DesignState& s) {
        TransportAnchorSettings& a = s.Input.TransportAnchor;
        a.Linked = a.Linked == 1 ? 0 : 1;
        on = a.Linked == 1;
        // Linking moves an anchor in the same transaction as the switch, so one undo reverts both.
        // Switching off leaves the positions as they are.
        if (on)
            LinkTransportAnchors(a, s.View.TransportAnchorSelected, s.Derived.TransportAnchor.Centroid[0]);
    });
    return on;
}

bool ToggleTransportAnchorEdgeCheck(PositionDocument& document, const DesignContext& context, Prompts& prompts)
{
    const bool on = Toggle(document, &TransportAnchorSettings::EdgeCheck, UndoStep::TransportAnchorEdgeCheck);
    // The check is already off in the document when the warning appears; the message does not ask
    // for consent.
    if (!on)
        prompts.Message(context.Messages.EdgeDistanceWaiverWarning, context.Messages.NoteCaption, PromptIcon::Warning);
    return on;
}
