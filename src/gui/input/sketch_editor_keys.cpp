// Mouse and keyboard editing of the input view: a click on the sketch
// selecting an opening, the three opening popups, the keys of the input
// view and the ends of the edit modes.

#include "document/undo_steps.h"
#include "gui/input/sketch_editor.h"

#include "cad/imported_element_pick.h"
#include "document/position_document.h"
#include "gui/common/drawing_surface.h"
#include "gui/common/main_actions.h"
#include "gui/common/main_window_shell.h"
#include "input/geometry_edits.h"
#include "input/imported_sketch.h"
#include "input/sketch_moves.h"
#include "model/design_context.h"
#include "texts/composed_texts.h"
#include "texts/ordinal_words.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <array>

namespace {

// The items of one opening popup, by kind (1 rectangular, 2 round, 3 polygonal).
struct OpeningPopupItems {
    // MouseReleased uses Popup and Title to open the menu and name the opening. BindOpeningPopups
    // binds the remaining items except Correct, which BindOpeningActions handles. All members
    // share one type, so the compiler would not notice two swapped entries in the table below:
    // keep the order there the same as here.
    Action Popup, Title, Move, Correct, Delete, FunctionsOff, Hj, Dims, Step;
};

// The index is the kind itself, which is why an empty row 0 comes first. A new kind needs a row
// here, a wider range in PopupOf and a longer loop in BindOpeningPopups and EndOpeningMoveMode.
const std::array<OpeningPopupItems, 4> kOpeningPopups = {{
    {},
    {Action::RectOpeningPopup, Action::RectOpeningTitle, Action::MoveRectOpening, Action::CorrectRectOpening,
     Action::DeleteRectOpening, Action::RectOpeningFunctionsOff, Action::RectOpeningHj, Action::RectOpeningDims,
     Action::RectOpeningStep},
    {Action::RoundOpeningPopup, Action::RoundOpeningTitle, Action::MoveRoundOpening, Action::CorrectRoundOpening,
     Action::DeleteRoundOpening, Action::RoundOpeningFunctionsOff, Action::RoundOpeningHj, Action::RoundOpeningDims,
     Action::RoundOpeningStep},
    {Action::PolygonOpeningPopup, Action::PolygonOpeningTitle, Action::MovePolygonOpening,
     Action::CorrectPolygonOpening, Action::DeletePolygonOpening, Action::PolygonOpeningFunctionsOff,
     Action::PolygonOpeningHj, Action::PolygonOpeningDims, Action::PolygonOpeningStep},
}};

const OpeningPopupItems& PopupOf(int kind)
{
    // A kind outside 1 to 3, such as 4 or -1, gets the empty row 0, so the index stays inside the
    // array.
    return kOpeningPopups[size_t(kind >= 1 && kind <= 3 ? kind : 0)];
}

}  // namespace

// The window sees every event of the application.
bool SketchEditor::HandleEvent(QObject* watched, QEvent* event)
{
    // The release is passed on after it is handled here, as the function does not return for it.
    if (event->type() == QEvent::MouseButtonRelease && watched == shell_.Surface()) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        MouseReleased(mouse->position(), mouse->button());
    }
    HandleOptionEvent(watched, event);
    // The cast matches by type, so a line edit that is not a sketch field passes through here too.
    if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
        if (event->type() == QEvent::ToolTip && shell_.Document().State().View.QuickInfoOn != 1)
            return true;
        // The selection waits for the next turn of the event loop, because the line edit has yet
        // to handle this release itself. With the edit as context object, Qt drops the call if the
        // edit is destroyed first.
        if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
        if (event->type() == QEvent::FocusOut)
            FieldFocusOut(edit, event);
    }
    return false;
}

void SketchEditor::HandleKey(KeyAction action)
{
    switch (action) {
    // The switches are the view's own: a field being typed in keeps its text.
    case KeyAction::ToggleIntersection: ToggleSketchView(&UiState::ShowIntersection); break;
    case KeyAction::ToggleBearingLayer: ToggleSketchView(&UiState::ShowBearingLayer); break;
    case KeyAction::ToggleFacingLayer: ToggleSketchView(&UiState::ShowFacingLayer); break;
    case KeyAction::ToggleVsMaxThickness: ToggleVsMaxThickness(); break;
    case KeyAction::ShowAdditionalLoadDialog: ShowAdditionalLoads(); break;
    case KeyAction::DeleteSelectedOpening: DeleteSelectedOpening(); break;
    case KeyAction::EndOpeningMoveMode: EndOpeningMoveMode(); break;
    case KeyAction::EndTransportAnchorSelection: EndTransportAnchorSelection(); break;
    // A selected transport anchor moves first, then a selected opening.
    case KeyAction::StepLeft:
        // The result is not looked at: the opening step runs in either case and returns by itself
        // when no opening is selected.
        StepTransportAnchor(int(MoveKey::Left));
        StepSelectedOpening(int(MoveKey::Left));
        break;
    // Up and down concern the opening alone; transport anchors are stepped left and right.
    case KeyAction::StepUp: StepSelectedOpening(int(MoveKey::Up)); break;
    case KeyAction::StepRight:
        StepTransportAnchor(int(MoveKey::Right));
        StepSelectedOpening(int(MoveKey::Right));
        break;
    case KeyAction::StepDown: StepSelectedOpening(int(MoveKey::Down)); break;
    default: break;  // the result view's keys
    }
}

void SketchEditor::ToggleSketchView(int UiState::*flag)
{
    UiState& ui = shell_.Document().View();
    // The pointer to member lets one function serve the three view switches. The flag is written
    // through View() directly, without the undo step name that the ApplyInput edits carry.
    ui.*flag = Toggled(ui.*flag);
    Redraw();
}

void SketchEditor::StepSelectedOpening(int moveKey)
{
    const auto key = MoveKey(moveKey);
    const DesignState& state = shell_.Document().State();
    // A step of 0 or less (say from an old position file) moves nothing.
    if (!(state.View.MoveStep > 0) || SelectedOpening(state.View).Kind == SketchOpeningKind::None)
        return;
    // Reached with a selected opening and a positive step, so a key press lacking either creates
    // no undo step and no repaint.
    Clear();
    // Inside the lambda, the leading :: picks the free function; without it the name would resolve
    // to this member function.
    shell_.Document().ApplyInput(StepName(UndoStep::MoveOpening), [key](DesignState& s) {
        ::StepSelectedOpening(s.Input, s.Derived, s.View, key, s.View.MoveStep);
    });
    Redraw();
}

void SketchEditor::MouseReleased(QPointF position, Qt::MouseButton button)
{
    PositionDocument& document = shell_.Document();
    const DesignState& state = document.State();
    if (state.View.InputLocked == 1 || shell_.InResultView())
        return;
    // In transport-anchor mode a click picks an anchor or ends the pick.
    if (state.View.TransportAnchorMode == 1) {
        // Read before TransportAnchorClicked runs, since that call may change the selection. The
        // pick is ended when the click found no anchor and one had been selected before.
        const bool wasSelected = state.View.TransportAnchorSelected != 0;
        if (!TransportAnchorClicked(position, button) && wasSelected)
            EndTransportAnchorSelection();
    }
    // On an imported panel a click picks the element to design; openings
    // are not picked there.
    if (state.View.CadImportState[0] != 0) {
        const ImportedSketchTransform t = ComputeImportedSketchTransform(state.Derived.Import.Extent, state.View);
        const int element = ImportedElementAtPixel(state.Derived.Import, t, {float(position.x()), float(position.y())});
        // A negative index means the click met no element; the present choice stays and no undo
        // step is made.
        if (element < 0)
            return;
        document.ApplyInput(StepName(UndoStep::PickElement),
                            [element](DesignState& s) { SelectImportedElement(s, element); });
        // The caption is built from the input, so it has to be set after the pick has been
        // applied.
        shell_.Window()->setWindowTitle(MainWindowCaption(document.State().Input, shell_.Context().Messages));
        Clear();
        Redraw();
        return;
    }
    const OpeningHit hit = HitOpeningAt(state.Input, state.Derived, FrontViewMappingOf(state.View),
                                        {float(position.x()), float(position.y())});
    SketchOpeningKind selected = SketchOpeningKind::None;
    // The lambda writes to the local variable selected, which the code below relies on as the
    // outcome of the click.
    document.ApplyView([&selected, &hit](ViewState& v) {
        selected = SelectOpeningAt(v, v, hit);
        // A click on the sketch disarms the popups of the result view.
        v.ClickedImage = 0;
    });
    // Arming goes by what was hit, the block below by what SelectOpeningAt returned. A miss leaves
    // the earlier arming as it was.
    if (hit.Kind != SketchOpeningKind::None)
        armedOpeningPopup_ = int(hit.Kind);
    if (selected != SketchOpeningKind::None) {
        const int kind = int(selected);
        // The fields stay off while an opening is selected; EndOpeningMoveMode turns them on again
        // unless the input is locked.
        SetFieldsEnabled(false);
        ShowOpeningMoveItems(kind, 1);
        const MessageCatalogue& messages = shell_.Context().Messages;
        const QString suffix = kind == 1   ? messages.RectOpeningSuffix
                               : kind == 2 ? messages.RoundOpeningSuffix
                                           : messages.PolygonOpeningSuffix;
        const int index = SelectedOpening(document.State().View).Index;
        // Without an ordinal for this index and language, the popup keeps its previous title.
        if (const auto ordinal = MakeOrdinalText(index, document.State().View.LanguageFlag))
            shell_.Actions().SetText(PopupOf(kind).Title, *ordinal + suffix);
        Redraw();
    }
    // The armed popup opens on a right click while its opening is selected.
    if (button == Qt::RightButton && armedOpeningPopup_ != 0 &&
        int(SelectedOpening(document.State().View).Kind) == armedOpeningPopup_) {
        // For example, a right click on a round opening sets armedOpeningPopup_ to 2 above; if the
        // selected kind is then 2 as well, the round popup opens. With 0, as after
        // DisarmOpeningPopup, nothing opens.
        shell_.Actions().Popup(PopupOf(armedOpeningPopup_).Popup);
    }
}

// The popup items follow the move mode: flag 1 ticks "move", 2 and 3 the
// side items of the rectangular popup; the functions-off and step items
// only act while an opening is selected.
void SketchEditor::ShowOpeningMoveItems(int kind, int flag)
{
    const OpeningPopupItems& p = PopupOf(kind);
    MainActions& actions = shell_.Actions();
    actions.SetChecked(p.Move, flag == 1);
    actions.SetEnabled(p.FunctionsOff, flag != 0);
    actions.SetEnabled(p.Step, flag != 0);
    // The two resize items exist for rectangular openings alone, so other kinds must not touch
    // them.
    if (kind != 1)
        return;
    QAction* left = actions.Item(Action::ResizeLeftTop);
    QAction* right = actions.Item(Action::ResizeRightBottom);
    left->setChecked(flag == 2);
    right->setChecked(flag == 3);
    // Qt sets the default action of a menu apart visually. Flags 0 and 1 pass nullptr, which
    // removes that mark from both sides.
    actions.Menu(Action::ResizeRectOpeningMenu)->setDefaultAction(flag == 2 ? left : flag == 3 ? right : nullptr);
}

void SketchEditor::ChooseOpeningMove(int kind, int flag)
{
    shell_.Document().ApplyView([flag](ViewState& v) {
        // No new hit: the selected opening stays selected and turns green.
        SelectOpeningAt(v, v, {});
        // Written after SelectOpeningAt, so the chosen flag stands whatever that call leaves in
        // the view.
        v.OpeningMoveFlag = flag;
    });
    ShowOpeningMoveItems(kind, flag);
    if (kind == 3)
        armedOpeningPopup_ = 0;
    SetFieldsEnabled(false);
    Redraw();
}

void SketchEditor::DeleteSelectedOpening()
{
    Clear();
    bool deleted = false;
    shell_.Document().ApplyInput(StepName(UndoStep::DeleteOpening), [&deleted](DesignState& s) {
        deleted = ::DeleteSelectedOpening(s.Input, s.View);
        // Set in the same edit as the deletion, so both belong to one undo step.
        if (deleted)
            s.View.ShowDimensionEdits = 1;
    });
    if (!deleted)
        return;
    ShowOpeningValues();
    // This comes before the focus call because it enables the fields, and a disabled widget cannot
    // take the focus in Qt.
    EndOpeningMoveMode();
    FocusField(SketchField::HeightLeft);
}

void SketchEditor::OpeningFunctionsOff(int kind)
{
    shell_.Document().ApplyInput(StepName(UndoStep::OpeningFunctionsOff), [kind](DesignState& s) {
        SwitchOffOpeningFunctions(s.Input, s.View, SketchOpeningKind(kind));
    });
    ShowOpeningMoveItems(kind, 0);
    if (kind == 3)
        armedOpeningPopup_ = 0;
    SetFieldsEnabled(true);
    Redraw();
}

void SketchEditor::ToggleOpeningDims(int kind)
{
    int on = 0;
    shell_.Document().ApplyInput(StepName(UndoStep::OpeningDimensions), [kind, &on](DesignState& s) {
        on = ::ToggleOpeningDims(s.Input, s.View, SketchOpeningKind(kind));
    });
    // The tick follows the value the toggle returned, so menu and document agree.
    shell_.Actions().SetChecked(PopupOf(kind).Dims, on == 1);
    PlaceControls();
}

void SketchEditor::ChooseOpeningStep(int kind)
{
    shell_.ShowStepWidthDialog();
    if (kind == 3)
        armedOpeningPopup_ = 0;
}

void SketchEditor::ToggleVsMaxThickness()
{
    float limit = 0;
    shell_.Document().ApplyInput(StepName(UndoStep::FacingLimit), [&limit](DesignState& s) {
        s.Input.VsMaxThickness = ToggledVsMaxThickness(s.Input.VsMaxThickness);
        limit = s.Input.VsMaxThickness;
    });
    // The thickness field checks the facing layer again against the lowered limit.
    if (limit == 12.0f && shell_.Document().State().Input.VsThickness > 12.0f) {
        // The returned pointer is not needed; the call makes sure the field exists before its text
        // is committed. For example, with a thickness of 14 and the limit just toggled to 12, the
        // field is committed again; at 12 or less it is left alone.
        fields_.Field(SketchField::VsThickness);
        CommitField(SketchField::VsThickness);
    }
}

void SketchEditor::EndOpeningMoveMode()
{
    shell_.Document().ApplyView([](ViewState& v) { ::EndOpeningMoveMode(v, v); });
    // All three kinds are reset, so callers need not know which one was selected.
    for (int kind = 1; kind <= 3; ++kind)
        ShowOpeningMoveItems(kind, 0);
    armedOpeningPopup_ = 0;
    if (shell_.Document().State().View.InputLocked == 0)
        SetFieldsEnabled(true);
    Redraw();
}

void SketchEditor::BindOpeningPopups()
{
    MainActions& actions = shell_.Actions();
    const DesignState& state = shell_.Document().State();
    // Entry 0 is a filler so that the kind serves as index. These values give the ticks at binding
    // time; ToggleOpeningDims keeps them current afterwards.
    const int dimsOn[] = {0, state.Input.RectDimsOn, state.Input.RoundDimsOn, state.Input.PolyDimsOn};
    for (int kind = 1; kind <= 3; ++kind) {
        const OpeningPopupItems& p = PopupOf(kind);
        // The kind is captured by value, as the handlers run long after the loop variable is gone.
        actions.Bind(p.Move, [this, kind] { ChooseOpeningMove(kind, 1); });
        actions.Bind(p.Delete, [this] { DeleteSelectedOpening(); });
        actions.Bind(p.FunctionsOff, [this, kind] { OpeningFunctionsOff(kind); });
        actions.Bind(p.Dims, [this, kind] { ToggleOpeningDims(kind); });
        actions.Bind(p.Step, [this, kind] { ChooseOpeningStep(kind); });
        actions.Bind(p.Hj, [this, kind] { ToggleSelectedOpeningHj(kind); });
        actions.SetChecked(p.Dims, dimsOn[kind] == 1);
        ShowOpeningMoveItems(kind, 0);
    }
    // Flags 2 and 3 are the ones ShowOpeningMoveItems ticks for the left/top and right/bottom
    // side.
    actions.Bind(Action::ResizeLeftTop, [this] { ChooseOpeningMove(1, 2); });
    actions.Bind(Action::ResizeRightBottom, [this] { ChooseOpeningMove(1, 3); });
}
