// The input options of the sketch editor: the joint-edge check boxes, the
// ridges, the HJ anchors and the HJ flag of an opening, the anchor system,
// the additional load and its point, the contour switches of "Funktionen",
// and the display settings (unit, pen colours, dimensions, quick info,
// stock mode, report colour).

#include "gui/input/sketch_editor.h"

#include "base/colour_value.h"
#include "design/anchor_editing.h"
#include "design/anchor_heights.h"
#include "design/forms/anchor_system_buttons.h"
#include "document/position_document.h"
#include "gui/common/main_actions.h"
#include "gui/common/main_window_shell.h"
#include "gui/input/additional_loads_dialog.h"
#include "input/entry/number_input.h"
#include "input/forms/input_options.h"
#include "input/geometry_edits.h"
#include "model/design_context.h"
#include "model/length_units.h"
#include "texts/input_texts.h"
#include "texts/message_boxes.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <array>

namespace {

// ToggleContour takes these as a plain int and treats whatever is neither kFacing nor kBearing as
// the intersection, so a further value here needs its own branch there.
enum Contour { kFacing, kBearing, kIntersection };

// The order is the unit number less one: unit 1 is mm at index 0, unit 6 is yard at index 5.
// UnitItem relies on it, and the whole array also serves as the group MarkChosen works on.
constexpr std::array kUnitItems = {Action::UnitMm,   Action::UnitCm,   Action::UnitM,
                                   Action::UnitInch, Action::UnitFoot, Action::UnitYard};
constexpr std::array kReportColours = {Action::ReportInColour, Action::ReportInBlackAndWhite};

// Turns a unit number into its menu action. The clamp keeps the index inside the table for a
// stored number out of range: 4 gives index 3, UnitInch, while 0 gives UnitMm and 9 gives
// UnitYard.
Action UnitItem(int unit)
{
    return kUnitItems[size_t(std::clamp(unit, 1, 6) - 1)];
}

}  // namespace

// Ties the option actions to the methods below, then sets the marks from the document. The
// handlers hold the bare `this`, so none of them may run once the editor is gone.
void SketchEditor::BindOptionActions()
{
    MainActions& actions = shell_.Actions();
    actions.Bind(Action::HjAnchors, [this] { ToggleHjAnchorButton(); });
    actions.Bind(Action::BearingRidge, [this] { ToggleRidgeButton(true); });
    actions.Bind(Action::FacingRidge, [this] { ToggleRidgeButton(false); });
    actions.Bind(Action::SystemBqWy, [this] { ChooseAnchorSystem(AnchorSystemCode::BqWy); });
    actions.Bind(Action::SystemKrt, [this] { ChooseAnchorSystem(AnchorSystemCode::Krt); });
    actions.Bind(Action::SystemDlx, [this] { ChooseAnchorSystem(AnchorSystemCode::Dlx); });
    actions.Bind(Action::ToggleFacingContour, [this] { ToggleContour(kFacing); });
    actions.Bind(Action::ToggleBearingContour, [this] { ToggleContour(kBearing); });
    actions.Bind(Action::ToggleIntersectionContour, [this] { ToggleContour(kIntersection); });

    actions.Bind(Action::ReportInColour, [this] { ChooseReportColour(1); });
    actions.Bind(Action::ReportInBlackAndWhite, [this] { ChooseReportColour(0); });
    actions.Bind(Action::FacingLayerColour, [this] { ChoosePenColour(&PenSettings::VsColour, true); });
    actions.Bind(Action::BearingLayerColour, [this] { ChoosePenColour(&PenSettings::TsColour, true); });
    actions.Bind(Action::FacingOpeningColour, [this] { ChoosePenColour(&PenSettings::OpeningColourVs, true); });
    actions.Bind(Action::BearingOpeningColour, [this] { ChoosePenColour(&PenSettings::OpeningColourTs, true); });
    actions.Bind(Action::AnchorColour, [this] { ChoosePenColour(&PenSettings::AnchorColour, false); });
    actions.Bind(Action::ShowAllDimensions, [this] { ToggleDimensionEdits(); });
    actions.Bind(Action::QuickInfo, [this] { ToggleQuickInfo(); });
    actions.Bind(Action::StockMode, [this] { ToggleStockMode(); });
    // `unit` is captured by value: each handler needs its own number, and the loop variable no
    // longer exists when an action fires.
    for (int unit = 1; unit <= 6; ++unit)
        actions.Bind(UnitItem(unit), [this, unit] { ChooseUnit(unit); });
    actions.Bind(Action::LoadDefaultSettings, [this] { LoadDefaultDisplaySettings(); });

    // The check marks follow the state the window starts with.
    const DesignState& state = shell_.Document().State();
    // Only 1 counts as colour; any other stored value marks black and white, the same rule
    // ChooseReportColour follows.
    actions.MarkChosen(kReportColours,
                       state.View.ReportColour == 1 ? Action::ReportInColour : Action::ReportInBlackAndWhite);
    actions.MarkChosen(kUnitItems, UnitItem(int(state.Input.LengthUnit)));
    actions.SetChecked(Action::ShowAllDimensions, state.View.ShowDimensionEdits == 1);
    actions.SetChecked(Action::QuickInfo, state.View.QuickInfoOn == 1);
    actions.SetChecked(Action::StockMode, state.View.StockMode == 1);
    // The stock menu is tied to stock mode here as well as in ToggleStockMode, so a document that
    // starts with the mode on offers it at once.
    actions.SetEnabled(Action::StockViewMenu, state.View.StockMode == 1);
    ShowJointCheckBoxes();
}

// The load fields commit when they lose the focus, and the mouse over a
// joint box arms it.
void SketchEditor::HandleOptionEvent(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusOut: {
        // Another window taking the focus (a message box) is no leaving of the field.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Popups count the same way: opening the field's context menu would otherwise commit a
        // half-typed text.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return;
        // The point fields are looked up with Made, which does not create a field just to compare
        // it. It gives nullptr for one not made yet, and the test of `watched` keeps a null object
        // from matching that.
        if (watched == loadEdit_)
            CommitAdditionalLoad();
        else if (watched && watched == fields_.Made(SketchField::LoadPointX))
            CommitLoadPoint(0);
        else if (watched && watched == fields_.Made(SketchField::LoadPointY))
            CommitLoadPoint(1);
        return;
    }
    // Enter and MouseMove both arm, so a box that was disarmed with the mouse still on it is armed
    // again by the next move it reports. Leave disarms.
    case QEvent::Enter:
    case QEvent::MouseMove:
    case QEvent::Leave:
        for (JointEdgeBox box : kJointEdgeBoxes) {
            if (watched != fields_.Box(JointEdgeCheckBox(box)))
                continue;
            // Arming writes straight into the view state, without ApplyInput, so moving the mouse
            // over a box names no undo step.
            ViewState& view = shell_.Document().View();
            if (event->type() == QEvent::Leave)
                DisarmJointCheckBoxes(view);
            else
                ArmJointCheckBox(view, box);
            return;
        }
        return;
    default: return;
    }
}

// The click has already changed the box on screen, but the stored state decides: the boxes are
// shown afresh once the change has been applied.
void SketchEditor::JointCheckBoxClicked(JointEdgeBox box, bool checked)
{
    shell_.Document().ApplyInput(StepName(UndoStep::Joints), [box, checked](DesignState& s) {
        ChangeJointCheckBox(s.View, s.Input, box, checked);
    });
    ShowJointCheckBoxes();
}

// Switches the HJ anchor mode. Refusal comes first, then the end of any opening move, then one
// transaction that hides the dimensions, shows the note and toggles the mode. The check marks are
// set last, from the committed state.
void SketchEditor::ToggleHjAnchorButton()
{
    PositionDocument& document = shell_.Document();
    MainActions& actions = shell_.Actions();
    if (!HjAnchorModeAllowed(document.State().Input, document.State().View)) {
        // Refused: the click may have flipped the button's mark, so it is put back to the stored
        // mode.
        actions.SetChecked(Action::HjAnchors, document.State().Input.HjAnchorState[0] == 1);
        return;
    }
    const UiState& ui = document.State().View;
    if (ui.RectOpeningSelected != 0 || ui.RoundOpeningSelected != 0 || ui.PolyOpeningSelected != 0)
        EndOpeningMoveMode();
    Clear();
    // Begin is used instead of ApplyInput because a repaint and a message box stand between the
    // two halves of the change. Both halves still end up in the one step that Commit closes.
    auto tx = document.Begin(StepName(UndoStep::HjAnchors));
    DesignState& s = tx.State();
    // Only switching on shows the note; switching off goes straight to the toggle.
    if (s.Input.HjAnchorState[0] != 1) {
        // The note is read over the bare sketch; the dimensions come back with the anchors.
        s.View.ShowDimensionEdits = 0;
        SetAllDimensionVisibility(s.View, s.Input);
        PlaceControls();
        // repaint draws at once instead of queueing the paint, so the bare sketch is on the screen
        // before the box opens.
        shell_.Window()->repaint();
        const MessageCatalogue& messages = shell_.Context().Messages;
        ShowWarningBox(shell_.UserPrompts(), messages, messages.HjAnchorDeadWeightNote);
    }
    ToggleHjAnchorMode(s.Input, s.View);
    tx.Commit();
    // Both marks are read back after the commit, since the dimension flag was cleared above and
    // the toggle receives the view state as well.
    actions.SetChecked(Action::ShowAllDimensions, document.State().View.ShowDimensionEdits == 1);
    actions.SetChecked(Action::HjAnchors, document.State().Input.HjAnchorState[0] == 1);
    Redraw();
    FocusFirstField();
}

// Toggles the HJ flag of the selected opening of one kind. `kind` must be 1 (rectangular), 2
// (round) or 3 (polygon): it picks the selection and is also the index, less one, into the action
// table below.
void SketchEditor::ToggleSelectedOpeningHj(int kind)
{
    const UiState& ui = shell_.Document().State().View;
    const auto k = kind == 1 ? OpeningKind::Rect : kind == 2 ? OpeningKind::Round : OpeningKind::Polygon;
    const int selected = kind == 1   ? ui.RectOpeningSelected
                         : kind == 2 ? ui.RoundOpeningSelected
                                     : ui.PolyOpeningSelected;
    // The lambda reports through this variable. It stays negative when no flag was toggled, and
    // then the marks, the move mode and the sketch are left alone.
    int flag = -1;
    shell_.Document().ApplyInput(StepName(UndoStep::OpeningHjAnchors), [&flag, k, selected](DesignState& s) {
        flag = ToggleOpeningHj(s.Input, k, selected);
    });
    if (flag < 0)
        return;
    const Action items[] = {Action::RectOpeningHj, Action::RoundOpeningHj, Action::PolygonOpeningHj};
    // The table follows the kind numbers: kind 2 reads items[1], RoundOpeningHj.
    shell_.Actions().SetChecked(items[kind - 1], flag == 1);
    EndOpeningMoveMode();
    Clear();
    Redraw();
    FocusFirstField();
}

// Takes over a typed load, shows the recomputed values and, when the commit asks for it, leads the
// user on to the load point. Reached when the load field loses the focus.
void SketchEditor::CommitAdditionalLoad()
{
    // Passing through without typing keeps the stored load, which the
    // field shows rounded to one decimal.
    if (!loadEdit_->isEnabled() || !loadEdit_->isModified())
        return;
    Clear();
    PositionDocument& document = shell_.Document();
    // Parsed before ApplyInput: the parser is given the prompts, so whatever it asks or reports
    // comes before the design state is being changed.
    const ParsedNumber parsed =
        ParseEditInput(loadEdit_->text(), shell_.UserPrompts(), InputTextsFor(document.State().View.LanguageFlag));
    // Filled inside the lambda and read after it: showPoint decides below whether the focus moves
    // on to the point.
    ExtraLoadCommit commit;
    // The pass after the change computes the weight and centroid with the load.
    document.ApplyInput(StepName(UndoStep::AdditionalLoad), [&commit, &parsed](DesignState& s) {
        commit = ::CommitExtraLoad(s.Input, s.Results.FacingLayerCentroid, parsed);
    });
    ShowAdditionalLoad();
    ShowPanelValues();
    Redraw();
    // Looked up after Redraw, because the sketch is what makes and shows the point fields. Made
    // returns nullptr if that has not happened, and a hidden field must not take the focus.
    QLineEdit* pointX = fields_.Made(SketchField::LoadPointX);
    if (commit.showPoint && pointX && pointX->isVisible()) {
        pointX->setFocus(Qt::OtherFocusReason);
        // With the text selected, typing replaces the old coordinate. Leaving the field untouched
        // commits nothing, as CommitLoadPoint checks for a typed change.
        pointX->selectAll();
    }
}

// Takes over one typed coordinate of the load point: axis 0 is x, any other value is y.
void SketchEditor::CommitLoadPoint(int axis)
{
    QLineEdit* field = fields_.Made(axis == 0 ? SketchField::LoadPointX : SketchField::LoadPointY);
    // As for the load: the shown point is rounded, the stored one is kept.
    if (!field || !field->isEnabled() || !field->isModified())
        return;
    Clear();
    PositionDocument& document = shell_.Document();
    const ParsedNumber parsed =
        ParseEditInput(field->text(), shell_.UserPrompts(), InputTextsFor(document.State().View.LanguageFlag));
    document.ApplyInput(StepName(UndoStep::LoadPoint), [axis, &parsed](DesignState& s) {
        // The limits are worked out inside the change, from the state being changed. An imported
        // drawing gives its own limits; otherwise they depend on the panel input and the stored
        // ExtraLoad[1]. The leading :: on the commit below picks the free function; without it the
        // name would mean this method.
        const LoadPointBounds bounds = s.View.CadImportState[0] == 1
                                           ? ImportedLoadPointBounds(s.Derived.Import, s.View.CadImportState[1])
                                           : HandEnteredLoadPointBounds(s.Input, s.Derived, s.Input.ExtraLoad[1]);
        ::CommitLoadPoint(s.Input, s.Input, axis, parsed, bounds);
    });
    // An invalid text brings the stored value back.
    ShowPanelValues();
    Redraw();
}

void SketchEditor::ShowAdditionalLoads()
{
    AdditionalLoadsDialogInstance()->exec();
}

// Goes through ApplyView, which takes no step name: switching a contour changes what is seen, not
// the design, and cannot be undone as a step.
void SketchEditor::ToggleContour(int toggle)
{
    const ViewToggle which = toggle == kFacing    ? ViewToggle::FacingLayer
                             : toggle == kBearing ? ViewToggle::BearingLayer
                                                  : ViewToggle::Intersection;
    shell_.Document().ApplyView([which](ViewState& v) { ToggleView(v, which); });
    Redraw();
}

// Switches the ridge of the bearing or the facing layer, unless the view state freezes the
// buttons, and puts the cursor into the height field of a ridge just switched on.
void SketchEditor::ToggleRidgeButton(bool bearing)
{
    PositionDocument& document = shell_.Document();
    const Action button = bearing ? Action::BearingRidge : Action::FacingRidge;
    // Reads the document anew at each call, so the same lambda gives the old state before the
    // change and the new one after it.
    const auto isOn = [&document, bearing] {
        const PanelInput& in = document.State().Input;
        return (bearing ? in.RidgeInTs : in.RidgeInVs) == 1.0f;
    };
    if (RidgeButtonsFrozen(document.State().View)) {
        // While frozen, the click must leave no trace: the mark goes back to the stored ridge.
        shell_.Actions().SetChecked(button, isOn());
        return;
    }
    Clear();
    // Releasing the selected opening belongs to the same step as the ridge, so one undo covers
    // both.
    document.ApplyInput(StepName(UndoStep::Ridge), [bearing](DesignState& s) {
        ReleaseOpeningSelection(s.View);
        ToggleRidge(s.Input, s.Derived.TotalLength, bearing ? RidgeLayer::Bearing : RidgeLayer::Facing);
    });
    shell_.Actions().SetChecked(button, isOn());
    Redraw();
    // A ridge switched on is typed next: its height.
    if (isOn())
        fields_.Field(bearing ? SketchField::RidgeHeight : SketchField::VsRidgeHeight)->setFocus();
}

// Each code has its own chooser, which works on the panel input alone. There is no default branch:
// a code added to the enum changes nothing until it gets a case here.
void SketchEditor::ChooseAnchorSystem(AnchorSystemCode system)
{
    shell_.Document().ApplyInput(StepName(UndoStep::AnchorSystem), [system](DesignState& s) {
        switch (system) {
        case AnchorSystemCode::BqWy: ChooseBqWySystem(s.Input); break;
        case AnchorSystemCode::Krt: ChooseKrtSystem(s.Input); break;
        case AnchorSystemCode::Dlx: ChooseDlxSystem(s.Input); break;
        }
    });
}

// `colour` is 1 for colour and 0 for black and white. The mark is set from the argument, so it
// matches what was just stored.
void SketchEditor::ChooseReportColour(int colour)
{
    shell_.Document().ApplyView([colour](ViewState& v) { v.ReportColour = colour; });
    shell_.Actions().MarkChosen(kReportColours, colour == 1 ? Action::ReportInColour : Action::ReportInBlackAndWhite);
}

// One method serves all the pens: the member pointer names the colour to read and write, which
// works on the view state because it derives from PenSettings.
void SketchEditor::ChoosePenColour(int PenSettings::*colour, bool redraw)
{
    const int current = shell_.Document().State().View.*colour;
    // The dialog opens on the stored colour and blocks until it is closed; on cancel Qt returns an
    // invalid colour.
    const QColor chosen = QColorDialog::getColor(ColourFromValue(current), shell_.Window());
    if (!chosen.isValid())
        return;  // cancelled: the colour stays
    const int value = ColourValue(chosen);
    shell_.Document().ApplyView([colour, value](ViewState& v) { v.*colour = value; });
    // The anchor colour is bound with `redraw` false: it is stored, and the sketch is left as it
    // stands.
    if (!redraw)
        return;
    RefreshFields();
    Clear();
    Redraw();
}

// The stored flag decides the new state, not the action's own mark. Although the flag sits in the
// view state, the change is an undo step, because the visibility of the single dimensions is set
// along with it.
void SketchEditor::ToggleDimensionEdits()
{
    const bool wasChecked = shell_.Document().State().View.ShowDimensionEdits == 1;
    Clear();
    // `wasChecked` is the value from before the change: 1 becomes 0 and the mark goes off; any
    // other value becomes 1 and the mark goes on.
    shell_.Document().ApplyInput(StepName(UndoStep::Dimensions), [wasChecked](DesignState& s) {
        s.View.ShowDimensionEdits = wasChecked ? 0 : 1;
        SetAllDimensionVisibility(s.View, s.Input);
    });
    shell_.Actions().SetChecked(Action::ShowAllDimensions, !wasChecked);
    Redraw();
}

// Any stored value but 1 counts as off, so the first click on such a value switches quick info on.
void SketchEditor::ToggleQuickInfo()
{
    const bool on = shell_.Document().State().View.QuickInfoOn != 1;
    shell_.Document().ApplyView([on](ViewState& v) { v.QuickInfoOn = on ? 1 : 0; });
    shell_.Actions().SetChecked(Action::QuickInfo, on);
}

void SketchEditor::ToggleStockMode()
{
    const bool on = shell_.Document().State().View.StockMode != 1;
    // The stock rows are brought up to date in the same change that switches the mode on;
    // switching off leaves them as they are.
    shell_.Document().ApplyView([on](ViewState& v) {
        v.StockMode = on ? 1 : 0;
        if (on)
            UpdateSandwichAnchorStockRows(v);
    });
    shell_.Actions().SetChecked(Action::StockMode, on);
    // The stock dialogs are offered while stock mode is on.
    shell_.Actions().SetEnabled(Action::StockViewMenu, on);
}

// `unit` is 1 to 6, as bound above. UnitItem would clamp another number for the menu mark, but
// ChangeLengthUnit receives it as it is.
void SketchEditor::ChooseUnit(int unit)
{
    shell_.Actions().MarkChosen(kUnitItems, UnitItem(unit));
    Clear();
    // Lengths are held in cm: only the display changes.
    shell_.Document().ApplyInput(StepName(UndoStep::Unit), [unit](DesignState& s) { ChangeLengthUnit(s.Input, unit); });
    // The fields still hold text in the old unit, so they are refilled after the change and before
    // the sketch is drawn.
    RefreshFields();
    Redraw();
}

// The reset gets the whole design state and runs as one undo step. The fields are refilled only
// afterwards, so that they show the restored settings.
void SketchEditor::LoadDefaultDisplaySettings()
{
    shell_.Document().ApplyInput(StepName(UndoStep::DisplaySettings), [](DesignState& s) { ResetDisplayDefaults(s); });
    Clear();
    RefreshFields();
    Redraw();
}
