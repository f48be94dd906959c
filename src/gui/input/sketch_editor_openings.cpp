// The opening buttons of the input view, the number-of-openings dialog and
// the opening dialogs opened from them and from "Aussparung korrigieren" of
// the opening popups; the additional-loads dialog.

#include "gui/input/sketch_editor.h"

#include "design/anchor_editing.h"
#include "document/position_document.h"
#include "gui/common/main_actions.h"
#include "gui/common/main_window_shell.h"
#include "gui/input/additional_loads_dialog.h"
#include "gui/input/opening_count_dialog.h"
#include "gui/input/opening_entry_dialogs.h"
#include "gui/input/polygon_dialog.h"
#include "input/forms/opening_dialogs.h"
#include "input/geometry_edits.h"
#include "model/design_context.h"

#include <QLineEdit>
#include <QRadioButton>

namespace {

// The dimensions item of each kind's popup (1 rectangular, 2 round, 3 polygonal).
const Action kDimsItems[] = {Action::Count, Action::RectOpeningDims, Action::RoundOpeningDims,
                             Action::PolygonOpeningDims};

}  // namespace

void SketchEditor::BindOpeningActions()
{
    MainActions& actions = shell_.Actions();
    actions.Bind(Action::AddRectOpening, [this] { StartOpeningEntry(1); });
    actions.Bind(Action::AddRoundOpening, [this] { StartOpeningEntry(2); });
    // The polygon dialog adds to the polygons there are; without any, the
    // number dialog lays out the first ones.
    actions.Bind(Action::AddPolygonOpening, [this] { StartOpeningEntry(3); });
    actions.Bind(Action::CorrectRectOpening, [this] { CorrectSelectedOpening(1); });
    actions.Bind(Action::CorrectRoundOpening, [this] { CorrectSelectedOpening(2); });
    actions.Bind(Action::CorrectPolygonOpening, [this] { CorrectPolygonOpening(); });
}

// The dialogs are built on first use, with the texts of the last language
// switch.
OpeningCountDialog* SketchEditor::OpeningCountDialogInstance()
{
    if (!openingCountDialog_) {
        const auto shownLayer = [this](int kind) {
            switch (kind) {
            case 1: return RectOpeningDialogInstance()->ShownLayer();
            case 2: return RoundOpeningDialogInstance()->ShownLayer();
            case 3: return PolygonOpeningDialogInstance()->ShownLayer();
            default: return OpeningLayer::Both;
            }
        };
        openingCountDialog_ = new OpeningCountDialog(
            shell_.Document(), [this]() -> Prompts& { return shell_.UserPrompts(); }, shownLayer,
            [](int kind) { return kind >= 1 && kind <= 3; }, shell_.Window());
        shell_.ApplyTextsTo(openingCountDialog_);
    }
    return openingCountDialog_;
}

RectOpeningDialog* SketchEditor::RectOpeningDialogInstance()
{
    if (!rectOpeningDialog_) {
        rectOpeningDialog_ = new RectOpeningDialog(
            shell_.Document(), [this]() -> Prompts& { return shell_.UserPrompts(); }, shell_.Window());
        shell_.ApplyTextsTo(rectOpeningDialog_);
    }
    return rectOpeningDialog_;
}

RoundOpeningDialog* SketchEditor::RoundOpeningDialogInstance()
{
    if (!roundOpeningDialog_) {
        roundOpeningDialog_ = new RoundOpeningDialog(
            shell_.Document(), [this]() -> Prompts& { return shell_.UserPrompts(); }, shell_.Window());
        shell_.ApplyTextsTo(roundOpeningDialog_);
    }
    return roundOpeningDialog_;
}

PolygonOpeningDialog* SketchEditor::PolygonOpeningDialogInstance()
{
    if (!polygonOpeningDialog_) {
        polygonOpeningDialog_ = new PolygonOpeningDialog(
            shell_.Document(), shell_.Context().Messages, [this]() -> Prompts& { return shell_.UserPrompts(); },
            shell_.Window());
        shell_.ApplyTextsTo(polygonOpeningDialog_);
    }
    return polygonOpeningDialog_;
}

AdditionalLoadsDialog* SketchEditor::AdditionalLoadsDialogInstance()
{
    if (!additionalLoadsDialog_) {
        additionalLoadsDialog_ = new AdditionalLoadsDialog(shell_.Document(), shell_.Window());
        shell_.ApplyTextsTo(additionalLoadsDialog_);
    }
    return additionalLoadsDialog_;
}

QDialog* SketchEditor::OpeningDialog(int kind)
{
    switch (kind) {
    case 1: return RectOpeningDialogInstance();
    case 2: return RoundOpeningDialogInstance();
    case 3: return PolygonOpeningDialogInstance();
    default: return nullptr;
    }
}

void SketchEditor::StartOpeningEntry(int kind)
{
    PositionDocument& document = shell_.Document();
    if (kind < 1 || kind > 3 || !OpeningEntryAllowed(document.State().View, document.State().Input, kind))
        return;
    const ViewState& view = document.State().View;
    if (view.RectOpeningSelected != 0 || view.RoundOpeningSelected != 0 || view.PolyOpeningSelected != 0)
        EndOpeningMoveMode();

    // Leaving the field that has the focus commits it; a refused layer
    // thickness is typed again first.
    document.ApplyView([](ViewState& v) { v.RejectedLayerField = 0; });
    FocusField(SketchField::HeightLeft);
    if (RefusedThicknessTakesFocus())
        return;

    document.ApplyView([kind](ViewState& v) {
        v.OpeningTableKind = kind;
        v.OpeningDialogMode = kOpeningDialogAdd;
    });
    HideDimensionEditsForDialog();
    if (OpeningCount(document.State().Input, kind) > 0) {
        OpenOpeningDialog(kind);
        return;
    }

    // The first openings of the kind: how many, laid out afresh in both layers.
    switch (kind) {
    case 1: RectOpeningDialogInstance()->ShowLayer(OpeningLayer::Both); break;
    case 2: RoundOpeningDialogInstance()->ShowLayer(OpeningLayer::Both); break;
    default: PolygonOpeningDialogInstance()->LayerButton(OpeningLayer::Both)->setChecked(true); break;
    }
    shell_.Actions().SetChecked(kDimsItems[kind], true);
    document.ApplyInput(StepName(UndoStep::Openings), [kind](DesignState& s) {
        ResetOpeningRecords(s.Input, s.Derived, s.View, kind);
        s.View.OpeningDialogCancelled = 0;
    });
    OpeningCountDialogInstance()->exec();
    Redraw();
    if (OpeningCountDialogInstance()->DetailsChosen())
        OpenOpeningDialog(kind);
    const DesignState& s = document.State();
    if (OpeningCount(s.Input, kind) > 0 && s.View.OpeningDialogCancelled == 0)
        FocusField(FirstOpeningXField(kind));
}

void SketchEditor::CorrectSelectedOpening(int kind)
{
    HideDimensionEditsForDialog();
    shell_.Document().ApplyView([](ViewState& v) { v.OpeningDialogMode = kOpeningDialogCorrect; });
    OpenOpeningDialog(kind);
}

// Shows the kind's dialog in the mode set before and brings the window in
// line with what it stored.
void SketchEditor::OpenOpeningDialog(int kind)
{
    QDialog* dialog = OpeningDialog(kind);
    if (!dialog)
        return;
    const bool accepted = dialog->exec() == QDialog::Accepted;
    Redraw();
    if (kind == 3)
        return;
    if (accepted)
        ShowOpeningValues();
    // A cancelled round opening stays selected for moving.
    if (accepted || kind == 1) {
        EndOpeningMoveMode();
        FocusField(SketchField::HeightLeft);
    }
}

void SketchEditor::CorrectPolygonOpening()
{
    CorrectSelectedOpening(3);
    // The polygon popup stays disarmed and the move mode ends whatever the
    // dialog came to.
    armedOpeningPopup_ = 0;
    EndOpeningMoveMode();
    FocusField(SketchField::HeightLeft);
}
