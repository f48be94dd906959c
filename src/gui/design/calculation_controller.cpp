#include "gui/design/calculation_controller.h"

#include "document/position_document.h"
#include "document/undo_ring.h"
#include "document/undo_steps.h"
#include "gui/common/drawing_surface.h"
#include "gui/common/main_actions.h"
#include "gui/common/main_window_shell.h"
#include "gui/design/anchor_settings_dialog.h"
#include "gui/design/result_editor.h"
#include "gui/design/warning_box_dialog.h"
#include "input/geometry_edits.h"
#include "model/design_context.h"
#include "texts/text_resources.h"

#include <optional>

// What a calculation command asks of the window, on the state of the
// command's transaction.
class CalculationController::Steps : public CalculationFrame {
public:
    Steps(CalculationController& controller, DesignState& state) : c_(controller), state_(state) {}

    // The controller committed the field being typed before the command
    // began, so that it keeps its own undo step.
    void CommitPendingEdits() override {}
    void EndOpeningMoveMode() override { c_.sketch_.EndOpeningMoveMode(); }
    void FocusLayerField(int field) override { c_.sketch_.FocusField(FieldOfNumber(field)); }
    void ShowResultView() override { c_.ShowResultView(); }
    // The commands redraw right after a design run (or to show the stored
    // result of a locked position): what is shown is designed.
    void RedrawPanelView() override { c_.result_.RedrawPanelView(true); }
    void ShowAnchorWarningBox() override { c_.ShowAnchorWarning(); }
    void ShowInputView() override { c_.ShowInputViewAfterDesign(); }
    void EndEditAndRedraw() override { c_.result_.EndEditAndRedraw(); }
    void HideInputForSettings() override { c_.HideInputForSettings(); }
    void ShowAnchorSettings() override
    {
        // "Berechnung" designs inside the dialog's transaction.
        const int result = c_.result_.ShowAnchorSettingsDialog([this](DesignState& s) {
            SettingsCalculateCommand(s, c_.shell_.Context(), c_.shell_.UserPrompts(), *this);
        });
        if (result != AnchorSettingsDialog::Calculation)
            SettingsGeometryCommand(state_, *this);
    }
    bool SavePosition() override
    {
        return SaveCalculatedPosition(state_, c_.shell_.Context(), c_.shell_.UserPrompts());
    }

private:
    CalculationController& c_;
    DesignState& state_;
};

CalculationController::CalculationController(MainWindowShell& shell, InputViewPort& sketch, ResultEditor& result)
    : QObject(shell.Window()), shell_(shell), sketch_(sketch), result_(result)
{}

CalculationController::~CalculationController() = default;

void CalculationController::BindActions()
{
    MainActions& actions = shell_.Actions();
    actions.Bind(Action::Calculate, [this] { Calculate(); });
    actions.Bind(Action::BackToInput, [this] { BackToInput(); });
    actions.Bind(Action::Recalculate, [this] { Recalculate(); });
    actions.Bind(Action::RecalculateWithStock, [this] { RecalculateWithStock(); });
    actions.Bind(Action::CalculationSettings, [this] { CalculateForSettings(); });
    actions.Bind(Action::ResultSettings, [this] { OpenSettingsFromResult(); });
}

WarningBoxDialog* CalculationController::WarningBoxDialogInstance()
{
    if (!warningBoxDialog_) {
        warningBoxDialog_ = new WarningBoxDialog(shell_.Document(), shell_.Texts().Maker, shell_.Window());
        shell_.ApplyTextsTo(warningBoxDialog_);
    }
    return warningBoxDialog_;
}

bool CalculationController::Run(UndoStep step, const Command& command, Recording recording)
{
    UndoRing& undo = shell_.Undo();
    // What was typed before the command keeps its own step; the command
    // itself takes none unless it is an edit.
    undo.TakeSnapshotNow();
    std::optional<UndoRing::Unrecorded> unrecorded;
    if (recording == Recording::None)
        unrecorded.emplace(undo, false);
    auto tx = shell_.Document().Begin(StepName(step));
    Steps steps(*this, tx.State());
    const bool result = command(tx.State(), shell_.Context(), shell_.UserPrompts(), steps);
    // The design may have used another anchor system than the one pressed:
    // the buttons follow the commit.
    tx.Commit();
    return result;
}

void CalculationController::Calculate()
{
    sketch_.CommitFocusedField();
    const JointEdges joints = sketch_.CheckedJoints();
    Run(UndoStep::Calculate, [&joints](DesignState& s, const DesignContext& c, Prompts& p, CalculationFrame& f) {
        CalculateCommand(s, c, p, f, joints);
        return true;
    });
}

void CalculationController::CalculateForSettings()
{
    sketch_.CommitFocusedField();
    const JointEdges joints = sketch_.CheckedJoints();
    Run(UndoStep::Calculate, [&joints](DesignState& s, const DesignContext& c, Prompts& p, CalculationFrame& f) {
        CalculateCommand(s, c, p, f, joints, CalculationMode::OpenSettings);
        return true;
    });
}

void CalculationController::BackToInput()
{
    Run(UndoStep::BackToInput, [](DesignState& s, const DesignContext& c, Prompts& p, CalculationFrame& f) {
        BackToInputCommand(s, c, p, f);
        return true;
    });
}

bool CalculationController::RecalculateAndSave()
{
    return Run(UndoStep::Calculate, ::RecalculateAndSave);
}

void CalculationController::Recalculate()
{
    Run(UndoStep::Calculate, RecalculateCommand);
}

void CalculationController::RecalculateWithStock()
{
    Run(UndoStep::Calculate, StockRecalculateCommand);
}

void CalculationController::OpenSettingsFromResult()
{
    if (shell_.Document().State().View.InputLocked == 1)
        return;
    result_.EndEditAndRedraw();
    shell_.Document().ApplyView([](ViewState& v) { v.ActiveSlot = 0; });
    // The result stays in sight behind the dialog: hiding its pictures
    // would leave the window on the input sketch.
    Run(
        UndoStep::AnchorSettings,
        [](DesignState&, const DesignContext&, Prompts&, CalculationFrame& f) {
            f.ShowAnchorSettings();
            return true;
        },
        Recording::Step);
}

// ---- The views ----------------------------------------------------------------------

void CalculationController::ShowResultView()
{
    shell_.Document().ApplyInput(StepName(UndoStep::Dimensions),
                                 [](DesignState& s) { SetAllDimensionVisibility(s.View, s.Input); });
    sketch_.HideFields();
    shell_.ShowResultMenus();
    shell_.Surface()->update();
}

void CalculationController::HideInputForSettings()
{
    // The sheet stays empty behind the dialog.
    sketch_.SetSketchHidden(true);
}

void CalculationController::ShowInputViewAfterDesign()
{
    sketch_.SetSketchHidden(false);
    shell_.ShowInputMenus();
    result_.HideResultPictures();
    shell_.Document().ApplyInput(StepName(UndoStep::Dimensions),
                                 [](DesignState& s) { SetAllDimensionVisibility(s.View, s.Input); });
    sketch_.Redraw();
    if (shell_.Document().State().View.CadImportState[0] == 0)
        sketch_.FocusField(SketchField::HeightLeft);
}

void CalculationController::ShowAnchorWarning()
{
    WarningBoxDialog* box = WarningBoxDialogInstance();
    box->SetKind(WarningKind::CheckAnchors);
    box->exec();
}
