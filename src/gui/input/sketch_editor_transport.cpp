// The transport-anchor mode of the sketch editor: the "TA" button, the
// step each redraw runs, picking an anchor with the mouse, its arrow moves,
// the anchors' popup and their two dialogs.

#include "document/undo_steps.h"
#include "gui/input/sketch_editor.h"

#include "document/position_document.h"
#include "document/transport_anchor_commands.h"
#include "gui/common/drawing_surface.h"
#include "gui/common/main_actions.h"
#include "gui/common/main_window_shell.h"
#include "gui/input/transport_anchor_position_dialog.h"
#include "gui/input/transport_anchor_settings_dialog.h"
#include "input/sketch_moves.h"
#include "model/design_context.h"

// Ties the transport-anchor actions to this editor. Handlers that change or may change the anchors
// end with EndTransportAnchorSelection or SyncTransportAnchorItems, so the marks follow the
// document and not the click. The leading :: picks the document command over a method of the same
// name.
void SketchEditor::BindTransportAnchorActions()
{
    MainActions& actions = shell_.Actions();
    actions.Bind(Action::TransportAnchorButton, [this] { ToggleTransportAnchorMode(); });
    actions.Bind({Action::TransportAnchorSettings, Action::DefineTransportAnchors},
                 [this] { OpenTransportAnchorSettings(); });
    // exec returns only when the dialog is closed, so the selection lasts while the dialog is open
    // and is dropped after it.
    actions.Bind(Action::TransportAnchorCoordinates, [this] {
        TransportAnchorPositionDialogInstance()->exec();
        EndTransportAnchorSelection();
    });
    actions.Bind(Action::TransportAnchorStep, [this] { shell_.ShowStepWidthDialog(); });
    actions.Bind(Action::ShowExtraReinforcement, [this] {
        ::ToggleTransportAnchorRebar(shell_.Document());
        EndTransportAnchorSelection();
    });
    actions.Bind(Action::TransportAnchorDimensions, [this] {
        ::ToggleTransportAnchorDimensions(shell_.Document());
        EndTransportAnchorSelection();
    });
    // When the command returns false, the selection stays and only the marks are put back, as the
    // click may have flipped the item.
    actions.Bind(Action::TransportAnchorLinking, [this] {
        if (::ToggleTransportAnchorLinking(shell_.Document()))
            EndTransportAnchorSelection();
        else
            SyncTransportAnchorItems();
    });
    // The edge check keeps the selected anchor: the marks are renewed, nothing is deselected.
    actions.Bind(Action::TransportAnchorEdgeCheck, [this] {
        ::ToggleTransportAnchorEdgeCheck(shell_.Document(), shell_.Context(), shell_.UserPrompts());
        SyncTransportAnchorItems();
    });
    SyncTransportAnchorItems();
}

// Sets the marks from the document and nothing else, so it can be called after any change, or
// after a refused one. The entry that defines the anchors is visible only in transport-anchor
// mode.
void SketchEditor::SyncTransportAnchorItems()
{
    const DesignState& state = shell_.Document().State();
    const TransportAnchorSettings& a = state.Input.TransportAnchor;
    MainActions& actions = shell_.Actions();
    const bool on = state.View.TransportAnchorMode == 1;
    actions.SetChecked(Action::TransportAnchorButton, on);
    actions.SetVisible(Action::DefineTransportAnchors, on);
    actions.SetChecked(Action::ShowExtraReinforcement, a.RebarShown == 1);
    actions.SetChecked(Action::TransportAnchorDimensions, a.DimsOn == 1);
    actions.SetChecked(Action::TransportAnchorLinking, a.Linked == 1);
    actions.SetChecked(Action::TransportAnchorEdgeCheck, a.EdgeCheck == 1);
}

void SketchEditor::ToggleTransportAnchorMode()
{
    Clear();
    ::ToggleTransportAnchorMode(shell_.Document());
    // Entering or leaving the mode drops an armed popup, which belonged to an anchor picked
    // before.
    armedTransportPopup_ = false;
    SyncTransportAnchorItems();
    Redraw();
}

void SketchEditor::RunTransportAnchorStep()
{
    // The step's warning box lets events through that redraw again.
    if (runningTransportStep_ || shell_.InResultView())
        return;
    // The flag must enclose the whole call: a redraw arriving while the box is open finds it set
    // and returns, so no second step starts inside the first.
    runningTransportStep_ = true;
    ::RunTransportAnchorStep(shell_.Document(), shell_.Context(), shell_.UserPrompts());
    runningTransportStep_ = false;
}

// Returns true when the click hit an anchor, and false outside the mode or beside the anchors, so
// that the caller can use the click otherwise.
bool SketchEditor::TransportAnchorClicked(QPointF position, Qt::MouseButton button)
{
    PositionDocument& document = shell_.Document();
    if (document.State().View.TransportAnchorMode != 1)
        return false;
    const int hit = SelectTransportAnchorAt(document, {float(position.x()), float(position.y())});
    // A click that misses disarms the popup again.
    armedTransportPopup_ = hit != 0;
    if (hit != 0) {
        // Redrawn before the menu opens, so the picked anchor already shows as selected behind it.
        Redraw();
        if (button == Qt::RightButton)
            shell_.Actions().Popup(Action::TransportAnchorPopup);
    }
    return hit != 0;
}

// The common end of an anchor command: it drops the selection in the document first, then the
// armed popup, and only then renews the marks and the sketch from the result.
void SketchEditor::EndTransportAnchorSelection()
{
    ::EndTransportAnchorSelection(shell_.Document());
    armedTransportPopup_ = false;
    SyncTransportAnchorItems();
    Clear();
    Redraw();
}

// `moveKey` must hold a MoveKey value, as it is cast unchecked. False means that no anchor was
// moved; the sketch is then not redrawn.
bool SketchEditor::StepTransportAnchor(int moveKey)
{
    if (!StepSelectedTransportAnchor(shell_.Document(), MoveKey(moveKey)))
        return false;
    Redraw();
    return true;
}

void SketchEditor::OpenTransportAnchorSettings()
{
    // The open flag is set as a step of its own before the dialog runs, so it is already in the
    // state when exec begins.
    shell_.Document().ApplyInput(StepName(UndoStep::TransportAnchorSettings),
                                 [](DesignState& s) { s.Input.TransportAnchor.DialogOpen = 1; });
    TransportAnchorSettingsDialogInstance()->exec();
    EndTransportAnchorSelection();
}

// Made at the first call and then reused, so the texts are applied once here. The prompts are
// passed as a function, which looks up the shell's current ones each time the dialog needs them.
TransportAnchorPositionDialog* SketchEditor::TransportAnchorPositionDialogInstance()
{
    if (!transportPositionDialog_) {
        transportPositionDialog_ = new TransportAnchorPositionDialog(
            shell_.Document(), shell_.Context(), [this]() -> Prompts& { return shell_.UserPrompts(); },
            shell_.Window());
        shell_.ApplyTextsTo(transportPositionDialog_);
    }
    return transportPositionDialog_;
}

// Same pattern as for the position dialog: one instance, made on demand, given its texts when it
// is made.
TransportAnchorSettingsDialog* SketchEditor::TransportAnchorSettingsDialogInstance()
{
    if (!transportSettingsDialog_) {
        transportSettingsDialog_ = new TransportAnchorSettingsDialog(
            shell_.Document(), shell_.Context(), [this]() -> Prompts& { return shell_.UserPrompts(); },
            shell_.Window());
        shell_.ApplyTextsTo(transportSettingsDialog_);
    }
    return transportSettingsDialog_;
}
