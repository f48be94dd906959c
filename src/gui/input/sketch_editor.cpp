// The sketch editor's fields and sketch: building the fields, their
// colours and values, their commit when the user leaves them, the
// placement round the sketch and its painting.

#include "gui/input/sketch_editor.h"

#include "base/colour_value.h"
#include "base/message_texts.h"
#include "base/number_format.h"
#include "document/position_document.h"
#include "gui/common/drawing_surface.h"
#include "gui/common/main_actions.h"
#include "gui/common/main_window_shell.h"
#include "gui/common/window_text_applier.h"
#include "input/entry/number_input.h"
#include "input/forms/input_options.h"
#include "input/geometry_edit_commit.h"
#include "input/geometry_edits.h"
#include "input/imported_sketch.h"
#include "input/input_sketch_painter.h"
#include "input/opening_edit_commit.h"
#include "input/sketch_edit_placement.h"
#include "input/sketch_field_table.h"
#include "input/sketch_geometry.h"
#include "model/design_context.h"
#include "model/message_catalogue.h"
#include "texts/input_texts.h"
#include "texts/language_switch.h"
#include "texts/message_boxes.h"
#include "transport/transport_anchor_symbols.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>

// The callback handed to fields_ prepares a line edit at the moment it is made, so a field made
// late still starts with the current hint, colour and value. Code that must not create fields has
// to ask through Made, which gives null for a missing one; Field makes it. The window is the
// QObject parent and owns the editor.
SketchEditor::SketchEditor(MainWindowShell& shell, QLineEdit* loadEdit)
    : QObject(shell.Window()), shell_(shell),
      fields_(shell.Surface(), [this](QLineEdit* edit, SketchField field) { PrepareField(edit, field); }),
      loadEdit_(loadEdit)
{
    SetFieldSizes();

    // `clicked`, not `toggled`: the state setting the boxes must not act.
    for (SketchCheckBox box :
         {SketchCheckBox::CornerReturnLeft, SketchCheckBox::CornerReturnRight, SketchCheckBox::BottomDetail}) {
        // The box is captured by value because the loop variable is gone by the time the user
        // clicks. Passing this as context ends the connection when the editor is destroyed.
        connect(fields_.Box(box), &QCheckBox::clicked, this,
                [this, box](bool checked) { CheckBoxClicked(box, checked); });
    }
    for (JointEdgeBox box : kJointEdgeBoxes) {
        connect(fields_.Box(JointEdgeCheckBox(box)), &QCheckBox::clicked, this,
                [this, box](bool checked) { JointCheckBoxClicked(box, checked); });
    }
}

SketchEditor::~SketchEditor() = default;

void SketchEditor::BindActions()
{
    BindOptionActions();
    BindOpeningActions();
    BindOpeningPopups();
    BindTransportAnchorActions();
}

// ---- Fields -----------------------------------------------------------------

void SketchEditor::PrepareField(QLineEdit* edit, SketchField field)
{
    // What the made fields took from the last language switch and the last
    // refresh.
    if (const auto it = fieldHints_.constFind(edit->objectName()); it != fieldHints_.constEnd())
        edit->setToolTip(*it);
    ShowFieldColour(edit, field);
    edit->setText(FieldValueText(field));
}

// Fields that are not geometry edits return early and keep the palette they have.
void SketchEditor::ShowFieldColour(QLineEdit* edit, SketchField field)
{
    if (!IsGeometryEdit(field))
        return;
    const ViewState& view = shell_.Document().State().View;
    // The opening colour is the starting value, which is why the Opening case below only breaks
    // out.
    int colour = view.OpeningColourTs;
    switch (GeometryEditColour(field)) {
    case EditColourRole::BearingLayer: colour = view.TsColour; break;
    case EditColourRole::FacingLayer: colour = view.VsColour; break;
    case EditColourRole::Opening: break;
    }
    // Only the text role is replaced, on a copy of the field's own palette, so its background and
    // selection colours stay.
    QPalette p = edit->palette();
    p.setColor(QPalette::Text, ColourFromValue(colour));
    edit->setPalette(p);
}

// This is also the text CommitField compares with to find out whether the user typed anything. It
// has to format exactly as ShowPanelValues and ShowOpeningValues do; a difference in digits alone
// would make an untouched field count as typed and replace its stored length.
QString SketchEditor::FieldValueText(SketchField field) const
{
    const PositionInput& input = shell_.Document().State().Input;
    if (field == SketchField::LoadPointX || field == SketchField::LoadPointY) {
        // The point of the additional load is a position: one digit more.
        const float value = input.ExtraLoad[field == SketchField::LoadPointX ? 1 : 2];
        // ExtraLoad[0] is the load itself, shown as "F=", so x and y are taken from 1 and 2. With
        // a DisplayPrecision of 1 the point is formatted with precision 2.
        return FormatEditValue(input, {field, value, input.DisplayPrecision + 1});
    }
    // Both lists are built before the search begins, and the first entry for the field wins, panel
    // values before opening values.
    for (const auto& values : {PanelEditValues(input), OpeningEditValues(input)}) {
        for (const EditValue& v : values) {
            if (v.Edit == field)
                return FormatEditValue(input, v);
        }
    }
    // The fields of an opening kind without openings keep what they showed.
    return {};
}

// Only fills the map of hints, keyed by control name; PrepareField looks a new field up there by
// its object name. Fields that already exist are not touched here.
void SketchEditor::TakeFieldTexts()
{
    // Emptied first, so that a control without a hint in the new texts does not keep the one of
    // the previous language.
    fieldHints_.clear();
    const QList<ResolvedText> texts = FormTextsOfLastSwitch(shell_.Document().State(), shell_.Context(), shell_.Texts(),
                                                            TextFormName(shell_.Window(), shell_.Texts().WindowTexts));
    for (const ResolvedText& t : texts) {
        if (t.property == QLatin1String("Hint") && t.control.startsWith(QLatin1String("Edit")))
            fieldHints_.insert(t.control, t.text);
    }
}

void SketchEditor::RefreshFields()
{
    fields_.ForEachMade([this](SketchField field, QLineEdit* edit) { ShowFieldColour(edit, field); });
    ShowPanelValues();
}

// Writes the stored values into the fields that exist; the others get theirs from PrepareField
// when they are made. Text that was typed but not yet committed is overwritten, so a commit has to
// come first if the entry is to count.
void SketchEditor::ShowPanelValues()
{
    const PositionInput& input = shell_.Document().State().Input;
    for (const EditValue& v : PanelEditValues(input)) {
        if (QLineEdit* edit = fields_.Made(v.Edit))
            edit->setText(FormatEditValue(input, v));
    }
    // The load point goes through FieldValueText, which gives it the extra digit.
    for (SketchField point : {SketchField::LoadPointX, SketchField::LoadPointY}) {
        if (QLineEdit* edit = fields_.Made(point))
            edit->setText(FieldValueText(point));
    }
    ShowOpeningValues();
}

void SketchEditor::ShowOpeningValues()
{
    const PositionInput& input = shell_.Document().State().Input;
    for (const EditValue& v : OpeningEditValues(input)) {
        if (QLineEdit* edit = fields_.Made(v.Edit))
            edit->setText(FormatEditValue(input, v));
    }
}

void SketchEditor::ShowPositionValues()
{
    RefreshFields();
    ShowAdditionalLoad();
    ShowJointCheckBoxes();
}

// The values are filled in before ShowDimensionEditsAgain, which lays out the sketch and places
// the fields. Clear at the start only queues a repaint, so it does not paint the new position with
// the old layout in between.
void SketchEditor::ShowOpenedPosition()
{
    Clear();
    ShowPositionValues();
    ShowDimensionEditsAgain();
    // A position kept without design opens for editing.
    SetFieldsEnabled(shell_.Document().State().View.InputLocked == 0);
}

void SketchEditor::SetFieldsEnabled(bool enabled)
{
    fields_.SetEnabled(enabled);
    // The load edit was handed to the constructor and is not one of fields_, so it has to be
    // switched separately.
    loadEdit_->setEnabled(enabled);
}

void SketchEditor::SetFieldSizes()
{
    const ViewState& view = shell_.Document().State().View;
    fields_.SetFieldSizes(view.SketchEditWidth, view.SketchEditWidthNarrow, view.SketchEditHeight);
}

void SketchEditor::ShowAdditionalLoad()
{
    const PositionInput& input = shell_.Document().State().Input;
    loadEdit_->setText(QStringLiteral("F=") + FormatFixed(input.ExtraLoad[0], input.DisplayPrecision, 1) +
                       QStringLiteral(" kN"));
}

// Brings buttons and boxes in line with the state. A flag shows as on only when it is exactly 1,
// including those stored as float; 0 or 2 both show as off. Setting the boxes emits no click, so
// nothing is committed from here.
void SketchEditor::SyncInputButtons()
{
    const DesignState& state = shell_.Document().State();
    MainActions& actions = shell_.Actions();
    actions.SetChecked(Action::BearingRidge, state.Input.RidgeInTs == 1.0f);
    actions.SetChecked(Action::FacingRidge, state.Input.RidgeInVs == 1.0f);
    actions.SetChecked(Action::HjAnchors, state.Input.HjAnchorState[0] == 1);
    fields_.Box(SketchCheckBox::CornerReturnLeft)->setChecked(state.Input.CornerReturnLeft == 1);
    fields_.Box(SketchCheckBox::CornerReturnRight)->setChecked(state.Input.CornerReturnRight == 1);
    fields_.Box(SketchCheckBox::BottomDetail)->setChecked(state.Input.BottomDetailOn == 1.0f);
}

// The three buttons are compared with one code, so at most one is checked, and a code other than
// these three leaves them all unchecked.
void SketchEditor::ShowAnchorSystemButtons()
{
    const AnchorSystemCode system = shell_.Document().State().Input.AnchorSystem;
    MainActions& actions = shell_.Actions();
    actions.SetChecked(Action::SystemBqWy, system == AnchorSystemCode::BqWy);
    actions.SetChecked(Action::SystemKrt, system == AnchorSystemCode::Krt);
    actions.SetChecked(Action::SystemDlx, system == AnchorSystemCode::Dlx);
}

void SketchEditor::ShowJointCheckBoxes()
{
    // Set from the state: no click, so no cascade.
    const DesignState& state = shell_.Document().State();
    for (JointEdgeBox box : kJointEdgeBoxes)
        fields_.Box(JointEdgeCheckBox(box))->setChecked(JointCheckBoxChecked(state.Input, box));
}

// Reads the boxes and not the stored input, so right after a click it gives what the user sees,
// which the state may not hold yet. The centre box is not part of the result.
JointEdges SketchEditor::CheckedJoints() const
{
    JointEdges joints;
    joints.top = fields_.Box(SketchCheckBox::JointTop)->isChecked();
    joints.left = fields_.Box(SketchCheckBox::JointLeft)->isChecked();
    joints.bottom = fields_.Box(SketchCheckBox::JointBottom)->isChecked();
    joints.right = fields_.Box(SketchCheckBox::JointRight)->isChecked();
    return joints;
}

// Makes the field if it does not exist yet. Moving the focus with OtherFocusReason counts as
// leaving the field that had it, so FieldFocusOut commits that one, unless a commit is already
// running. The text is selected so that typing replaces it.
void SketchEditor::FocusField(SketchField field)
{
    if (QLineEdit* edit = fields_.Field(field)) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    }
}

void SketchEditor::FocusFirstField()
{
    // Made and not Field: a height field that does not exist or is hidden is left alone, not
    // created just to take the focus.
    if (QLineEdit* first = fields_.Made(SketchField::HeightLeft); first && first->isVisible())
        FocusField(SketchField::HeightLeft);
}

void SketchEditor::CommitFocusedField()
{
    // The number is 0 when the focus is on something other than a sketch field; then there is
    // nothing to commit.
    const int number = fields_.NumberOf(QApplication::focusWidget());
    if (number != 0 && IsGeometryEdit(FieldOfNumber(number)))
        CommitField(FieldOfNumber(number));
}

// Commits whatever is being typed, wherever the focus is. If another field has it, moving the
// focus away commits that field through FieldFocusOut. If the left height already has it, setFocus
// causes no focus-out, and the second call is what commits it.
void SketchEditor::CommitTypedField()
{
    Field(SketchField::HeightLeft)->setFocus(Qt::OtherFocusReason);
    CommitFocusedField();
}

// The event is cast without a check, so callers may pass focus events only.
void SketchEditor::FieldFocusOut(QLineEdit* edit, QEvent* event)
{
    const SketchField field = FieldOfNumber(fields_.NumberOf(edit));
    if (!IsGeometryEdit(field))
        return;
    // Another window taking the focus (a message box, a menu) is no leaving
    // of the field; nor is a focus move made by a commit itself.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || committingField_)
        return;
    CommitField(field);
}

// Takes the field's text into the document as one undo step, then reports what came of it and
// settles the focus. Nothing happens for a field that was never made, in the result view, or for
// an imported element, whose size does not come from these fields.
void SketchEditor::CommitField(SketchField field)
{
    QLineEdit* edit = IsGeometryEdit(field) ? fields_.Made(field) : nullptr;
    PositionDocument& document = shell_.Document();
    if (!edit || shell_.InResultView() || document.State().View.CadImportState[0] == 1)
        return;
    // Message boxes and setFocus below move the focus while this commit is still running; the flag
    // keeps FieldFocusOut from starting another one. It is cleared on the last line, so a return
    // added in between must clear it too, or leaving a field would no longer commit it.
    committingField_ = true;
    // A field left as it was shown gives no number: its text is the stored
    // length rounded to the unit's decimals, and read back it would replace
    // the length (118,11 inch are not the 300 cm stored). Its commit keeps
    // the stored value and still runs the field's checks.
    const ParsedNumber typed =
        edit->text() == FieldValueText(field)
            ? ParsedNumber{}
            : ParseEditInput(edit->text(), shell_.UserPrompts(), InputTextsFor(document.State().View.LanguageFlag));
    // The field's table row decides which commit runs: panel fields get the whole state, opening
    // fields only the input and the derived values. The row is used without a test, so every
    // geometry edit needs one in the table.
    const bool panel = SketchFieldRowOf(field)->Group == SketchFieldGroup::Panel;
    EditCommit result;
    // The lambda fills result by reference, and it is read directly after the call. The old
    // refusal is removed before the commit runs, so a refusal the commit records itself is not
    // wiped out.
    document.ApplyInput(StepName(UndoStep::FieldEntry), [&result, field, panel, &typed](DesignState& s) {
        // A refusal stands until its field takes a value.
        if (s.View.RejectedLayerField == FieldNumber(field))
            s.View.RejectedLayerField = 0;
        // A star in an opening field also hides that field, in the same step as its value, so that
        // undo covers both.
        result = panel ? CommitGeometryEdit(s, field, typed) : CommitOpeningEdit(s.Input, s.Derived, field, typed);
        if (!panel && typed.star)
            HideOpeningField(s.View, field);
    });
    // Messages wait until the step is complete, because a modal box can run its own event loop and
    // let other code see the document.
    if (result.Refusal != EditRefusal::None)
        ShowEditRefusal(RefusalMessage(shell_.Context().Messages, result.Refusal));
    if (result.Moved)
        ShowOpeningMoved(field, result.TypedCm);
    // Otherwise the focus stays where the user put it, in sight: after an
    // opening's last field on the next field, not on one outside the window.
    if (result.KeepFocus) {
        // Comes after the messages, so that the focus ends on the field whatever a closing box did
        // with it.
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    }
    committingField_ = false;
}

// Sends the user back to a layer thickness that was refused and tells the caller, by returning
// true, that the focus has moved. The test is a range of field numbers and relies on the thickness
// fields being numbered from VsThickness to TsThickness. A value of 0, no refusal pending, falls
// outside it.
bool SketchEditor::RefusedThicknessTakesFocus()
{
    const int rejected = shell_.Document().State().View.RejectedLayerField;
    if (rejected < FieldNumber(SketchField::VsThickness) || rejected > FieldNumber(SketchField::TsThickness))
        return false;
    FocusField(FieldOfNumber(rejected));
    // Cleared once the field has the focus, so the same refusal takes the focus only once; a
    // second call returns false.
    shell_.Document().ApplyView([](ViewState& v) { v.RejectedLayerField = 0; });
    return true;
}

// Tells the user that an opening value was stored differently from what was typed. With 120 cm
// typed and 100 cm stored, the message names both lengths in the current unit. A field without an
// entry among the opening values gives no message.
void SketchEditor::ShowOpeningMoved(SketchField field, float typedCm)
{
    const PositionInput& in = shell_.Document().State().Input;
    for (const EditValue& value : OpeningEditValues(in)) {
        if (value.Edit != field)
            continue;
        // The typed length borrows the precision of the stored value, so the two numbers in the
        // message can be compared digit by digit.
        const QString typed = FormatEditValue(in, {field, typedCm, value.Precision}).trimmed();
        const QString taken = FormatEditValue(in, value).trimmed();
        const MessageCatalogue& m = shell_.Context().Messages;
        shell_.UserPrompts().Message(Message(MessageText::OpeningValueMoved).arg(typed, taken), m.NoteCaption,
                                     PromptIcon::Information);
        return;
    }
}

void SketchEditor::ShowEditRefusal(const QString& text)
{
    // The message stands over the sketch with its fields in sight: the
    // user sees the value it speaks of.
    ShowErrorBox(shell_.UserPrompts(), shell_.Context().Messages, text);
    PlaceControls();
}

void SketchEditor::CheckBoxClicked(SketchCheckBox box, bool checked)
{
    shell_.Document().ApplyInput(StepName(UndoStep::SketchOption),
                                 [box, checked](DesignState& s) { CommitSketchCheckBox(s.Input, int(box), checked); });
}

// ---- The sketch ---------------------------------------------------------------

void SketchEditor::Clear()
{
    // Nothing is erased here: update() queues a repaint, and Paint then draws everything anew from
    // the state.
    shell_.Surface()->update();
}

// Renews the layout first, then runs the anchor step on it, then places the fields and queues the
// repaint. Each step uses what the one before it left in the document, so the order matters.
void SketchEditor::Redraw()
{
    PositionDocument& document = shell_.Document();
    if (document.State().View.CadImportState[0] == 1) {
        // An imported element takes its size from the model at the scale
        // of its sketch: the document's pass lays it out.
        if (!redrawing_) {
            // The empty edit is there for the pass that ApplyInput runs. That pass can lead back
            // into Redraw; the flag makes the inner call skip this branch and go on to placing the
            // controls, which ends the recursion.
            redrawing_ = true;
            document.ApplyInput(StepName(UndoStep::SketchLayout), [](DesignState&) {});
            redrawing_ = false;
        }
    } else {
        // Every change of the input has run the geometry pass; the layout
        // follows the drawing area as it is now.
        const DesignState& state = document.State();
        // Refreshed without ApplyInput, so a change of the drawing area alone makes no named step.
        UpdateSketchLayout(state.Input, state.Derived, document.View());
    }
    // The anchors are placed and chosen on the sketch as it is laid out now.
    if (document.State().View.TransportAnchorMode == 1)
        RunTransportAnchorStep();
    // Read after the anchor step, so that the button shows the state that step left behind.
    shell_.Actions().SetChecked(Action::HjAnchors, document.State().Input.HjAnchorState[0] == 1);
    PlaceControls();
    shell_.Surface()->update();
}

// Moves, shows and hides the fields, boxes and labels around the sketch according to the current
// layout. It computes no layout itself, so after a change of size Redraw has to be used. In the
// result view the controls are left as they are.
void SketchEditor::PlaceControls()
{
    if (shell_.InResultView())
        return;
    const DesignState& state = shell_.Document().State();
    if (state.View.CadImportState[0] == 1) {
        // The imported element has no fields of its own; only the point of
        // the additional load is typed beside the sketch.
        fields_.HideAll();
        // Without an additional load its point has no meaning, and both fields stay hidden.
        if (state.Input.ExtraLoad[0] != 0) {
            QLineEdit* pointX = fields_.Field(SketchField::LoadPointX);
            QLineEdit* pointY = fields_.Field(SketchField::LoadPointY);
            // The same kind of transform that maps the imported element to pixels gives the pixel
            // of the load point, and the two fields are set out from there by their actual sizes.
            const ImportedSketchTransform t = ComputeImportedSketchTransform(state.Derived.Import.Extent, state.View);
            const auto [rx, ry] =
                LoadPointEditRects(ImportedLoadPointPixel(t, state.Input), pointX->size(), pointY->size());
            pointX->move(rx.topLeft());
            pointY->move(ry.topLeft());
            // Entries 26 and 27 of the visibility flags belong to the x and y field of the load
            // point.
            pointX->setVisible(state.View.DimensionEditVisible[26] == 1);
            pointY->setVisible(state.View.DimensionEditVisible[27] == 1);
        }
        return;
    }
    SketchControlSizes sizes;
    sizes.CornerReturnLeftBox = fields_.Box(SketchCheckBox::CornerReturnLeft)->size();
    sizes.CornerReturnRightBox = fields_.Box(SketchCheckBox::CornerReturnRight)->size();
    sizes.BottomDetailBox = fields_.Box(SketchCheckBox::BottomDetail)->size();
    // Asked by field, since Field would create the edits merely to measure them.
    sizes.LoadPointXEdit = fields_.FieldSize(SketchField::LoadPointX);
    sizes.LoadPointYEdit = fields_.FieldSize(SketchField::LoadPointY);
    // The height of the centre box stands for all the joint boxes.
    sizes.JointCheckBoxHeight = fields_.Box(SketchCheckBox::JointCentre)->height();
    const auto apply = [this](const std::vector<PlacedSketchControl>& placed) {
        for (const PlacedSketchControl& p : placed) {
            // Stays null for a hidden field that was never made; it is then skipped, as there is
            // nothing to hide.
            QWidget* w = nullptr;
            switch (p.Control.Kind) {
            case SketchControlKind::Edit:
                // A field that was never shown is made when it first is.
                w = p.Visible ? fields_.Field(FieldOfNumber(p.Control.Number))
                              : fields_.Made(FieldOfNumber(p.Control.Number));
                break;
            case SketchControlKind::CheckBox: w = fields_.Box(SketchCheckBox(p.Control.Number)); break;
            case SketchControlKind::Label: w = fields_.LabelOfNumber(p.Control.Number); break;
            }
            if (!w)
                continue;
            // Only the corner of the rectangle is used. The control keeps its own size, so the
            // sizes passed to the placement have to be the real ones, or controls would overlap or
            // stand off their dimension lines.
            w->move(p.Rect.topLeft());
            w->setVisible(p.Visible);
        }
    };
    // The lists are applied one after the other; a control named in more than one ends where the
    // last one puts it.
    apply(PlaceFrontViewEdits(state.Input, state.Derived, state.View, sizes));
    apply(PlaceSectionEdits(state.Input, state.Derived, state.View, sizes));
    apply(PlaceDetailEdits(state.Input, state.View, sizes));
}

void SketchEditor::Paint(QPainter& painter)
{
    if (shell_.InResultView() || sketchHidden_)
        return;
    // The captions in the drawing are the texts of the labels, so they follow the language the
    // labels are in.
    const auto caption = [this](MainControl label) { return fields_.Label(label)->text(); };
    const DesignState& state = shell_.Document().State();
    if (state.View.CadImportState[0] == 1) {
        // The names of the layers are the tooltips of their thickness fields. An imported element
        // may never have shown these fields, so Field makes them here, and PrepareField gives them
        // their hint.
        const auto hint = [this](SketchField field) { return fields_.Field(field)->toolTip(); };
        PaintImportedInputSketch(painter, state,
                                 {caption(MainControl::FrontViewLabel), hint(SketchField::VsThickness),
                                  hint(SketchField::InsulationThickness), hint(SketchField::TsThickness),
                                  state.View.LanguageFlag == 2 ? QStringLiteral("Weight of facing layer")
                                                               : QStringLiteral("Gewichtskraft der VS")});
    } else {
        PaintStandardInputSketch(painter, state,
                                 {caption(MainControl::FrontViewLabel), caption(MainControl::JointLabel)});
    }
    // Painted last so that the anchors lie on top of either kind of sketch.
    if (state.View.TransportAnchorMode == 1)
        PaintTransportAnchors(painter, state, shell_.Context().Tables.TransportAnchors);
}

// Hiding takes the fields away at once and makes Paint return early. Showing again only repaints;
// the fields come back with the next PlaceControls.
void SketchEditor::SetSketchHidden(bool hidden)
{
    sketchHidden_ = hidden;
    if (hidden)
        fields_.HideAll();
    shell_.Surface()->update();
}

// Brings the fields in line after the document has changed. There are three cases for enabling:
// locked input disables them, unlocked input with no opening selected enables them, and with an
// opening selected they stay as they are. With InputLocked 0 and RectOpeningSelected 1, for
// example, neither branch runs.
void SketchEditor::SyncWithState()
{
    const DesignState& state = shell_.Document().State();
    if (state.View.InputLocked == 1)
        SetFieldsEnabled(false);
    else if (state.View.RectOpeningSelected == 0 && state.View.RoundOpeningSelected == 0 &&
             state.View.PolyOpeningSelected == 0)
        SetFieldsEnabled(true);
    ShowPanelValues();
    ShowJointCheckBoxes();
    // Redraw ends by placing the controls as well, so only the other branch has to do it directly.
    if (state.View.SketchRepaintPending == 1)
        Redraw();
    else
        PlaceControls();
}

// Counterpart of ShowDimensionEditsAgain, for the time a dialog is open. The visibility is changed
// as view data through ApplyView, so it is no input step of the position.
void SketchEditor::HideDimensionEditsForDialog()
{
    PositionDocument& document = shell_.Document();
    document.ApplyView([&document](ViewState& view) {
        // Set before SetAllDimensionVisibility receives the view, so that the call works with the
        // new value.
        view.ShowDimensionEdits = 0;
        SetAllDimensionVisibility(view, document.State().Input);
    });
    PlaceControls();
    Clear();
}

void SketchEditor::ShowDimensionEditsAgain()
{
    PositionDocument& document = shell_.Document();
    document.ApplyView([&document](ViewState& view) {
        view.ShowDimensionEdits = 1;
        SetAllDimensionVisibility(view, document.State().Input);
    });
    // A full Redraw and not just PlaceControls, because the fields that return need a layout that
    // fits the drawing area as it is now.
    Redraw();
}
