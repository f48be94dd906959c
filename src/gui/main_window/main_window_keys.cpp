// Mouse and keyboard editing of the input view: the window's own keys
// (letters, Ctrl+Shift shortcuts, Delete, Escape, the arrow keys, Enter),
// a click on the sketch selecting an opening, the three opening popups,
// and the ends of the edit modes.

#include "design/anchor_clamping.h"
#include "design/anchor_editing.h"
#include "gui/main_window/drawing_surface.h"
#include "gui/main_window/main_window.h"
#include "gui/input/step_width_dialog.h"
#include "texts/ordinal_words.h"
#include "input/sketch_moves.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QToolBar>

namespace {

// The items of one opening popup (rectangular, round, polygonal).
struct OpeningPopupItems {
    // The object name of the QMenu; the other fields are object names of actions inside it.
    const char* Popup;
    // This item acts as a heading: SketchMouseUp writes the ordinal word of the selected opening
    // and the suffix of its kind into it.
    const char* Title;
    const char* Move;
    const char* Delete;
    const char* FunctionsOff;
    const char* Dims;
    const char* Step;
};

// Indexed by the opening kind: 1 rectangular, 2 round, 3 polygonal; entry 0 is an empty filler.
// The names are lookup keys and must match the form letter for letter, including their uneven
// spelling and numbering: kind 1 has "Aussparungverschieben1" but "Funktionendeaktivieren2".
const OpeningPopupItems kOpeningPopups[] = {
    {},
    {"PopupMenu3", "NumerAussparung", "Aussparungverschieben1", "Aussparunglschen1", "Funktionendeaktivieren2",
     "Masseeinblenden1", "SchrittderVerschiebung2"},
    {"PopupMenu4", "NumerAussparung1", "Aussparungverschieben2", "Aussparunglschen2", "Funktionendeaktivieren3",
     "Maeeinblenden1", "SchrittderVerschiebung3"},
    {"PopupMenu5", "NumerAussparung2", "Aussparungverschieben3", "Aussparunglschen3", "Funktionendeaktivieren4",
     "Maeeinblenden2", "SchrittderVerschiebung4"},
};

// A kind outside 1 to 3 gets the empty entry, whose names are null pointers, so callers pass a
// valid kind.
const OpeningPopupItems& PopupOf(int kind)
{
    return kOpeningPopups[kind >= 1 && kind <= 3 ? kind : 0];
}

QString Name(const char* name)
{
    return QString::fromLatin1(name);
}

// Translates between the two enumerations. The return after the switch covers a value outside the
// four, which is possible because StepMove casts its key from an int.
StepDirection AnchorDirection(MoveKey key)
{
    switch (key) {
    case MoveKey::Left: return StepDirection::Left;
    case MoveKey::Up: return StepDirection::Up;
    case MoveKey::Right: return StepDirection::Right;
    case MoveKey::Down: return StepDirection::Down;
    }
    return StepDirection::Left;
}

// The cast is unchecked, so the caller must have made sure that this is a key event. Key_Return is
// the main key, Key_Enter the one on the number pad.
bool IsEnterKey(const QEvent* event)
{
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Index 0 is left out. Index i belongs to overlay picture i + 1, so index 1 is picture 2.
bool AnySlotSelected(const UiState& ui)
{
    for (size_t i = 1; i < ui.SlotSelected.size(); ++i) {
        if (ui.SlotSelected[i] == 1)
            return true;
    }
    return false;
}

}  // namespace

void MainWindow::ConnectEditingHandlers()
{
    auto on = [this](const char* name, auto handler) {
        if (QAction* action = Item(Name(name)))
            connect(action, &QAction::triggered, this, handler);
    };
    const DesignState& state = document_->State();
    // Entry 0 is a filler so that the kind can serve as index. The values are read once, at
    // connection time, for the first ticks only; later ToggleOpeningDims keeps them current.
    const int dimsOn[] = {0, state.Input.RectDimsOn, state.Input.RoundDimsOn, state.Input.PolyDimsOn};
    for (int kind = 1; kind <= 3; ++kind) {
        const OpeningPopupItems& p = PopupOf(kind);
        // The kind is captured by value, since the loop variable is gone by the time the action is
        // triggered.
        on(p.Move, [this, kind] { ChooseOpeningMove(kind, 1); });
        on(p.Delete, [this] { DeleteSelectedOpening(); });
        on(p.FunctionsOff, [this, kind] { OpeningFunctionsOff(kind); });
        on(p.Dims, [this, kind] { ToggleOpeningDims(kind); });
        on(p.Step, [this, kind] { ChooseOpeningStep(kind); });
        for (const char* checkable : {p.Move, p.Dims})
            Item(Name(checkable))->setCheckable(true);
        Item(Name(p.Dims))->setChecked(dimsOn[kind] == 1);
        // Starts with no move mode: nothing ticked, and the functions-off and step items disabled.
        ShowOpeningMoveItems(kind, 0);
    }
    // The flags 2 and 3 exist for the rectangular popup alone, hence the fixed kind 1.
    on("linkeundobereSeite1", [this] { ChooseOpeningMove(1, 2); });
    on("rechteunduntereSeite1", [this] { ChooseOpeningMove(1, 3); });
    for (const char* side : {"linkeundobereSeite1", "rechteunduntereSeite1"})
        Item(Name(side))->setCheckable(true);
}

// The window sees every event of the application. A key is handled once,
// at the control that has the focus, and left to that control as well.
bool MainWindow::HandleEditingEvent(QObject* watched, QEvent* event)
{
    // The position is already relative to the surface, as the event was sent to it. Returning
    // false lets the surface handle the release as well.
    if (event->type() == QEvent::MouseButtonRelease && watched == surface_) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        SketchMouseUp(mouse->position(), mouse->button());
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    // Key events also reach objects that are not widgets, such as the native window object, and
    // widgets of open dialogs; neither may trigger commands of this window.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this)
        return false;
    // A key the focused field does not take travels on to its parents; act
    // on it once, where it arrives first.
    QWidget* focus = QApplication::focusWidget();
    // If the focus lies in this window, the key counts at the focused widget; otherwise at the
    // window itself. A letter typed in an edit field therefore acts at the field and is ignored
    // when it travels on to the surface and the window.
    const bool first = focus && focus->window() == this ? widget == focus : widget == this;
    if (!first)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Enter is used up in both views, even when the input is locked and no step follows, so it
    // never gets as far as FormKeyDown.
    if (IsEnterKey(event)) {
        // Enter steps on to the next field of the input view.
        if (!InResultView() && document_->State().View.InputLocked == 0) {
            // The focus chain is a ring: the walk ends when it is back at the start, and if no
            // other field qualifies the focus stays where it is.
            for (QWidget* next = widget->nextInFocusChain(); next && next != widget; next = next->nextInFocusChain()) {
                if (next->window() == this && (next->focusPolicy() & Qt::TabFocus) && next->isVisible() &&
                    next->isEnabled()) {
                    // Leaving the field this way commits it: FieldFocusOut skips focus changes
                    // caused by popups and window activation, but not those with the Tab reason.
                    next->setFocus(Qt::TabFocusReason);
                    break;
                }
            }
        }
        return true;
    }
    FormKeyDown(key->key(), key->modifiers());
    return false;
}

// KeyActions turns the key, the modifiers and the current situation into a list of actions, which
// are carried out in order. The context is taken once at the start, so an earlier action does not
// change which later ones run.
void MainWindow::FormKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    // The focus of this field is passed on as part of the key context; a missing field counts as
    // not focused.
    auto* load = toolBar1_->findChild<QLineEdit*>(QStringLiteral("Edit68"));
    const bool loadFocused = load && load->hasFocus();
    const std::vector<KeyAction> actions =
        KeyActions(key, modifiers, KeyContextOf(document_->State(), InResultView(), loadFocused));
    // The switches are the window's own: a field being typed in keeps its text.
    const auto toggleSketch = [this](int UiState::*flag) {
        // The pointer to member lets one lambda serve the three layer switches. The flag is
        // changed directly in the window's state, without going through ApplyView.
        UiState& ui = document_->StateForWindow().View;
        ui.*flag = Toggled(ui.*flag);
        RedrawInputSketch();
    };
    const auto toggleView = [this](int index) {
        // Index 0 holds the auxiliary lines, 1 the normal forces and 2 the extra pin label.
        auto& toggles = document_->StateForWindow().View.ViewToggles;
        toggles[size_t(index)] = Toggled(toggles[size_t(index)]);
        if (services_.RedrawPanelView)
            services_.RedrawPanelView();
    };
    for (const KeyAction action : actions) {
        switch (action) {
        case KeyAction::ToggleIntersection: toggleSketch(&UiState::ShowIntersection); break;
        case KeyAction::ToggleBearingLayer: toggleSketch(&UiState::ShowBearingLayer); break;
        case KeyAction::ToggleFacingLayer: toggleSketch(&UiState::ShowFacingLayer); break;
        case KeyAction::ToggleAuxiliaryLines: toggleView(0); break;
        case KeyAction::ToggleNormalForces: toggleView(1); break;
        case KeyAction::ToggleExtraPinLabel: toggleView(2); break;
        case KeyAction::CleanPanelView:
            if (services_.RedrawPanelView)
                services_.RedrawPanelView();
            break;
        case KeyAction::ToggleVsMaxThickness: ToggleVsMaxThickness(); break;
        case KeyAction::ToggleResultTexts:
            // Switched before the recalculation, so that it already runs with the new value.
            document_->ApplyView([](DesignState& s) { s.View.ResultTextFlag = Toggled(s.View.ResultTextFlag); });
            if (services_.RecalculateAndSave)
                services_.RecalculateAndSave();
            break;
        case KeyAction::ToggleSlotOff: {
            // Overlay pictures 2, 3, 4, 6 switch slots 1 to 4 off and on; the
            // added anchor (picture 5) stays.
            std::vector<int> images;
            // The pictures are collected during the edit and drawn after it, when the document
            // holds the final slot flags.
            document_->ApplyInput([&images](DesignState& s) {
                const auto& selected = s.View.SlotSelected;
                // Slot 2 can be switched only with torsion anchor mode 1 or the WyWy arrangement.
                const bool slot2 = s.Input.TorsionAnchorMode == 1 || s.Input.AnchorArrangement == ArrangementCode::WyWy;
                // Selection and slot are numbered differently: the selection index is the picture
                // number less one, while the slot skips the added anchor. Picture 6 thus has
                // selection 5 but slot 4.
                const struct {
                    int Image, Selection, Slot;
                    bool Allowed;
                } overlays[] = {{2, 1, 1, true}, {3, 2, 2, slot2}, {4, 3, 3, true}, {6, 5, 4, true}};
                for (const auto& x : overlays) {
                    if (selected[size_t(x.Selection)] == 1 && x.Allowed) {
                        s.Input.SlotHidden[size_t(x.Slot)] = Toggled(s.Input.SlotHidden[size_t(x.Slot)]);
                        images.push_back(x.Image);
                    }
                }
            });
            for (int image : images)
                RedrawAnchorOverlay(image);
            break;
        }
        case KeyAction::ShowAdditionalLoadDialog: ShowAdditionalLoads(); break;
        case KeyAction::DeleteSelectedOpening: DeleteSelectedOpening(); break;
        case KeyAction::EndOpeningMoveMode: EndOpeningMoveMode(); break;
        case KeyAction::ResetActiveSlot: document_->ApplyView([](DesignState& s) { s.View.ActiveSlot = 1; }); break;
        case KeyAction::EndEditAndRedraw: EndEditAndRedraw(); break;
        case KeyAction::EndTransportAnchorSelection:
            document_->ApplyView([](DesignState& s) { s.View.TransportAnchorSelected = 0; });
            RedrawInputSketch();
            break;
        case KeyAction::StepLeft: StepMove(int(MoveKey::Left)); break;
        case KeyAction::StepUp: StepMove(int(MoveKey::Up)); break;
        case KeyAction::StepRight: StepMove(int(MoveKey::Right)); break;
        case KeyAction::StepDown: StepMove(int(MoveKey::Down)); break;
        }
    }
}

// Moves the selected opening, the selected anchors in the result view, or nothing. The distance is
// MoveStep, which the step width dialog sets for both. The test for a positive step is written so
// that a value that is not a number also stops here.
void MainWindow::StepMove(int direction)
{
    const auto key = MoveKey(direction);
    const DesignState& state = document_->State();
    // A step of 0 or less (say from an old position file) moves nothing.
    if (!(state.View.MoveStep > 0))
        return;
    // As with the ridges, the sketch is cleared with the old geometry and drawn again with the new
    // one.
    if (SelectedOpening(state.View).Kind != SketchOpeningKind::None) {
        ClearInputSketch();
        document_->ApplyInput(
            [key](DesignState& s) { StepSelectedOpening(s.Input, s.Derived, s.View, key, s.View.MoveStep); });
        RedrawInputSketch();
    }
    if (InResultView() && AnySlotSelected(document_->State().View)) {
        document_->ApplyInput([this, key](DesignState& s) {
            StepMoveSelectedAnchors(s, *resources_.Context, UserPrompts(), AnchorDirection(key));
        });
        for (int image = 2; image <= 6; ++image) {
            // The selection index is the picture number less one: picture 4 is drawn again if
            // entry 3 is set.
            if (document_->State().View.SlotSelected[size_t(image - 1)] == 1)
                RedrawAnchorOverlay(image);
        }
    }
}

// Finds the opening under the mouse, lets SelectOpeningAt update the selection, prepares the popup
// of its kind and finally opens that popup on a right click. The selection runs for each button,
// so a right click can select and open in one go.
void MainWindow::SketchMouseUp(QPointF position, Qt::MouseButton button)
{
    const DesignState& state = document_->State();
    if (state.View.InputLocked == 1 || InResultView())
        return;
    // Transport anchors and the elements of an imported panel are picked by
    // commands this window does not offer yet.
    if (state.View.CadImportState[0] != 0)
        return;
    // The mouse position is in pixels; the front view mapping in the view state relates it to the
    // panel.
    const OpeningHit hit = HitOpeningAt(state.Input, state.Derived, FrontViewMappingOf(state.View),
                                        {float(position.x()), float(position.y())});
    SketchOpeningKind selected = SketchOpeningKind::None;
    document_->ApplyView([&selected, &hit](DesignState& s) { selected = SelectOpeningAt(s.View, s.View, hit); });
    // A miss keeps the armed popup; just a hit replaces it. The check further down then needs the
    // selected opening to be of the same kind.
    if (hit.Kind != SketchOpeningKind::None)
        armedOpeningPopup_ = int(hit.Kind);
    if (selected != SketchOpeningKind::None) {
        const int kind = int(selected);
        // The geometry fields stay disabled while the opening is being worked on;
        // EndOpeningMoveMode and OpeningFunctionsOff bring them back.
        DisableGeometryEdits();
        ShowOpeningMoveItems(kind, 1);
        const MessageCatalogue& messages = resources_.Context->Messages;
        const QString suffix = kind == 1   ? messages.RectOpeningSuffix
                               : kind == 2 ? messages.RoundOpeningSuffix
                                           : messages.PolygonOpeningSuffix;
        // Read after the selection has been applied, so it is the index of the opening just
        // picked.
        const int index = SelectedOpening(document_->State().View).Index;
        // If there is no ordinal word for the index, the heading keeps its text.
        if (const auto ordinal = MakeOrdinalText(index, document_->State().View.LanguageFlag))
            Item(Name(PopupOf(kind).Title))->setText(*ordinal + suffix);
        RedrawInputSketch();
    }
    // The armed popup opens on a right click while its opening is selected.
    if (button == Qt::RightButton && armedOpeningPopup_ != 0 &&
        int(SelectedOpening(document_->State().View).Kind) == armedOpeningPopup_) {
        // popup returns at once, unlike exec, so the event handler does not wait for the menu to
        // close.
        if (auto* menu = findChild<QMenu*>(Name(PopupOf(armedOpeningPopup_).Popup)))
            menu->popup(QCursor::pos());
    }
}

// The popup items follow the move mode: flag 1 ticks "move", 2 and 3 the
// side items of the rectangular popup; the functions-off and step items
// only act while an opening is selected.
void MainWindow::ShowOpeningMoveItems(int kind, int flag)
{
    const OpeningPopupItems& p = PopupOf(kind);
    // Ticked for flag 1 only. Flags 2 and 3 untick it, so the move item and the two side items
    // exclude each other.
    Item(Name(p.Move))->setChecked(flag == 1);
    SetItemEnabled(Name(p.FunctionsOff), flag != 0);
    SetItemEnabled(Name(p.Step), flag != 0);
    // Only the rectangular popup has the side items, so the other kinds end here.
    if (kind != 1)
        return;
    QAction* left = Item(QStringLiteral("linkeundobereSeite1"));
    QAction* right = Item(QStringLiteral("rechteunduntereSeite1"));
    left->setChecked(flag == 2);
    right->setChecked(flag == 3);
    // The default action marks the chosen side in the submenu; nullptr removes the mark for flags
    // 0 and 1.
    if (auto* sides = findChild<QMenu*>(QStringLiteral("Aussparungsgrendern1")))
        sides->setDefaultAction(flag == 2 ? left : flag == 3 ? right : nullptr);
}

// Flag 1 moves the whole opening; 2 picks the left and upper sides, 3 the right and lower ones.
// The flag is stored after SelectOpeningAt, so the chosen mode is what stands at the end.
void MainWindow::ChooseOpeningMove(int kind, int flag)
{
    document_->ApplyView([flag](DesignState& s) {
        // No new hit: the selected opening stays selected and turns green.
        SelectOpeningAt(s.View, s.View, {});
        s.View.OpeningMoveFlag = flag;
    });
    ShowOpeningMoveItems(kind, flag);
    // Disarms the polygon popup: the next right click opens it only after a polygon has been hit
    // again.
    if (kind == 3)
        armedOpeningPopup_ = 0;
    DisableGeometryEdits();
    RedrawInputSketch();
}

void MainWindow::DeleteSelectedOpening()
{
    ClearInputSketch();
    bool deleted = false;
    // The flag that shows the dimension fields is set in the same edit, and only if an opening was
    // really removed.
    document_->ApplyInput([&deleted](DesignState& s) {
        deleted = ::DeleteSelectedOpening(s.Input, s.View);
        if (deleted)
            s.View.ShowDimensionEdits = 1;
    });
    if (!deleted)
        return;
    ShowOpeningValues();
    EndOpeningMoveMode();
    // Comes after EndOpeningMoveMode because that enables the fields again, and a disabled field
    // cannot take the focus.
    edits_[1]->setFocus();
    edits_[1]->selectAll();
}

// Clears the move items, disarms the polygon popup and enables the fields again, but unlike
// EndOpeningMoveMode it deals with this one kind only.
void MainWindow::OpeningFunctionsOff(int kind)
{
    document_->ApplyInput(
        [kind](DesignState& s) { SwitchOffOpeningFunctions(s.Input, s.View, s.View, SketchOpeningKind(kind)); });
    ShowOpeningMoveItems(kind, 0);
    if (kind == 3)
        armedOpeningPopup_ = 0;
    EnableGeometryEdits();
    RedrawInputSketch();
}

void MainWindow::ToggleOpeningDims(int kind)
{
    int on = 0;
    document_->ApplyInput(
        [kind, &on](DesignState& s) { on = ::ToggleOpeningDims(s.Input, s.View, SketchOpeningKind(kind)); });
    // The click has already flipped the checkable item; it is set again from the stored value, so
    // tick and state agree.
    Item(Name(PopupOf(kind).Dims))->setChecked(on == 1);
    PlaceSketchControls();
}

void MainWindow::ChooseOpeningStep(int kind)
{
    // Blocks until the dialog is closed. The kind matters only afterwards, for disarming the
    // polygon popup.
    stepWidthDialog_->exec();
    if (kind == 3)
        armedOpeningPopup_ = 0;
}

void MainWindow::ToggleVsMaxThickness()
{
    // Carries the new limit out of the edit. With 12 as the new limit, a stored thickness of 14
    // sends field 4 through its commit again, while exactly 12 is left alone.
    float limit = 0;
    document_->ApplyInput([&limit](DesignState& s) {
        s.Input.VsMaxThickness = ToggledVsMaxThickness(s.Input.VsMaxThickness);
        limit = s.Input.VsMaxThickness;
    });
    // The thickness field checks the facing layer again against the lowered limit.
    if (limit == 12.0f && document_->State().Input.VsThickness > 12.0f)
        CommitSketchField(4);
}

void MainWindow::EndOpeningMoveMode()
{
    // The :: calls the free function that resets the mode in the view state, not this method.
    document_->ApplyView([](DesignState& s) { ::EndOpeningMoveMode(s.View, s.View); });
    // All three popups are reset, whichever kind was being moved.
    for (int kind = 1; kind <= 3; ++kind)
        ShowOpeningMoveItems(kind, 0);
    armedOpeningPopup_ = 0;
    // With the input locked, the fields stay disabled even though the move mode has ended.
    if (document_->State().View.InputLocked == 0)
        EnableGeometryEdits();
    RedrawInputSketch();
}

// Ends pin editing in any case. If anchors are selected, it also clamps them to the outline, drops
// the selection and redraws their pictures.
void MainWindow::EndEditAndRedraw()
{
    bool anySelected = false;
    const DesignTables& tables = resources_.Context->Tables;
    document_->ApplyInput([&anySelected, &tables](DesignState& s) {
        s.View.PinEditMode = 0;
        // Runs before the selection is tested and cleared, since it is given the view state in
        // which the selection is kept.
        AlignAnchorsAtEditEnd(s.Input, s.Results, s.View);
        anySelected = AnySlotSelected(s.View);
        // Leaves just the edit function. The method goes on to update the pin menu and tests the
        // same flag again after it.
        if (!anySelected)
            return;
        // Anchors of an imported panel are not clamped to the outline.
        if (s.View.CadImportState[0] == 0)
            ClampAnchorsToOutline(s, tables, s.Results.KrtType);
        // The selection is dropped last, so the alignment and the clamping still find it.
        for (size_t i = 1; i < s.View.SlotSelected.size(); ++i)
            s.View.SlotSelected[i] = 0;
    });
    ShowPinMenu();
    if (!anySelected)
        return;
    // The selection is already gone, so all five pictures are tried; in the input view these calls
    // do nothing.
    for (int image = 2; image <= 6; ++image)
        RedrawAnchorOverlay(image);
    // After a design with errors the items of the anchor popup keep their state instead of being
    // disabled.
    if (document_->State().Results.DesignErrorCount == 0)
        ApplyAnchorMenuChange(int(ItemChange::Disable), int(ItemChange::Disable));
}
