#include "document/calculation_command.h"

#include "design/hand_edit_checks.h"

#include "base/message_texts.h"
#include "base/once_prompts.h"
#include "base/prompts.h"
#include "design/article_numbers.h"
#include "design/design_run.h"
#include "design/imported_weight.h"
#include "design/layout_admissibility.h"
#include "design/pin_layout.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "settings/krt_tables.h"
#include "storage/position_file.h"
#include "storage/position_save.h"
#include "storage/project_file.h"
#include "storage/project_table.h"
#include "storage/project_u_values.h"
#include "storage/saved_position.h"
#include "texts/composed_texts.h"
#include "texts/message_boxes.h"

namespace {

constexpr float kCrackRiskLength = 600;  // cm

bool Imported(const DesignState& s)
{
    return s.View.CadImportState[0] != 0;
}

bool AnyOpening(const DesignState& s)
{
    return s.Input.RectOpeningCount > 0 || s.Input.RoundOpeningCount > 0 || s.Input.PolyOpeningCount > 0;
}

bool ProjectOpen(const DesignState& s)
{
    return !s.View.ProjectFilePath.trimmed().isEmpty();
}

// The KRT heights chosen by hand go back to the computed need, rounded up
// to a standard height.
void ResetChosenKrtHeights(DesignState& s)
{
    s.Results.KrtHeights.Chosen =
        ComputeKrtStartHeights(s.Input.InsulationThickness, s.Input.KrtEmbedmentVs, s.Input.KrtEmbedmentTs).Chosen;
}

// Pins that serve as the torsion anchor of KRT or BQ-WY and found no
// size: the design has no torsion anchor.
bool TorsionPinsNotSized(const DesignState& s)
{
    return s.Input.AnchorSystem != AnchorSystemCode::Dlx && s.Input.TorsionAnchorMode == 2 &&
           s.Results.DlxDesignFailed != 0;
}

// Says why such a design stopped and what to choose instead.
void TellTorsionPinsNotSized(const DesignState& s, const MessageCatalogue& m, Prompts& prompts)
{
    if (TorsionPinsNotSized(s))
        ShowErrorBox(prompts, m, Message(MessageText::TorsionPinsNotSized, s.View.LanguageFlag));
}

// The end of every path of the calculation: an incomplete design, or pins
// that the facing layer is too thin for, returns to the input view.
void FinalCheck(DesignState& s, const DesignContext& context, Prompts& prompts, CalculationFrame& frame)
{
    const MessageCatalogue& m = context.Messages;
    bool complete = DesignComplete(s);
    const PinTypeCode pin = s.Input.PinType;
    // Pins over their capacity are no design with 6 mm pins: the capacity
    // error said which diameter did not carry.
    if ((pin == PinTypeCode::ConnectorPin || pin == PinTypeCode::ClipOnPin) && s.Input.PinDiameter == 6.0f &&
        s.Input.VsThickness < 9.0f && s.Results.DesignErrorCount < 1) {
        complete = false;
        ShowNoteCaptionBox(prompts, m, m.PinDiameter6Message, PromptIcon::Warning);
    }
    if (s.Input.AnchorSystem == AnchorSystemCode::Dlx && s.Input.DlxDiameter == 6.0f && s.Input.VsThickness < 8.0f) {
        complete = false;
        ShowNoteCaptionBox(prompts, m, m.DlxDiameter6Message, PromptIcon::Warning);
    }
    if (complete && s.Results.DesignErrorCount < 1)
        return;
    if (s.Results.DesignErrorCount >= 1) {
        // The next layout chooses the grid itself, with the aspect check.
        s.Input.PinGridAspectCheck = 1.0f;
        s.Input.PinGridMode = 1;
    }
    BackToInputCommand(s, context, prompts, frame);
}

// The warning box on anchors near openings and edges.
bool AnchorWarningDue(const DesignState& s)
{
    if (Imported(s))
        return s.Input.CheckAnchorsWarning == 1 || s.Results.FacingOverhangExceeded == 1;
    return (AnyOpening(s) && s.Input.CheckAnchorsWarning == 1) || s.Results.FacingOverhangExceeded == 1;
}

// A design that could not use the system the user chose says so: why, and
// which system it uses.
void NoteSystemFallback(const DesignState& s, const MessageCatalogue& m, Prompts& prompts, AnchorSystemCode chosen)
{
    if (s.Input.AnchorSystem != chosen)
        ShowNoteBox(prompts, m, AnchorSystemFallbackText(m, chosen, s.Input.AnchorSystem));
}

void WarnIfPinKindReplaced(DesignState& s, const MessageCatalogue& m, Prompts& prompts)
{
    if (s.Input.PinDiameter != 0)
        return;
    ShowWarningBox(prompts, m, PinKindReplacedText(m, s.Input.PinType));
    s.Input.PinType = PinTypeCode::ConnectorPin;
}

}  // namespace

void CalculateCommand(DesignState& s, const DesignContext& context, Prompts& userPrompts, CalculationFrame& frame,
                      const JointEdges& joints, CalculationMode mode)
{
    OncePrompts prompts(userPrompts);
    const AnchorSystemCode chosen = s.Input.AnchorSystem;
    const MessageCatalogue& m = context.Messages;
    DesignResults& r = s.Results;
    const bool settings = mode == CalculationMode::OpenSettings;
    const bool imported = Imported(s);
    const bool locked = s.View.InputLocked == 1;
    if (settings && locked) {
        FinalCheck(s, context, prompts, frame);
        return;
    }
    if (settings) {
        // A facing layer above 12 cm is designed as 12 cm where the
        // largest thickness allows it (the dialog shows the switch).
        s.Input.DesignVsFixed = s.Input.VsMaxThickness != 12.0f && s.Input.VsThickness > 12.0f ? 1 : 0;
    } else {
        s.View.StockRecalcPending = 0;
        s.Input.DesignVsFixed = 0;
    }
    s.View.RepaintFlags[1] = 0;
    r.DesignErrorCount = 0;

    if (!imported) {
        if (locked || s.View.RectOpeningSelected != 0 || s.View.RoundOpeningSelected != 0 ||
            s.View.PolyOpeningSelected != 0)
            frame.EndOpeningMoveMode();
        frame.CommitPendingEdits();
        if (!locked) {
            // Every change of the input has run the geometry pass.
            const float length = s.Input.PanelLength + s.Input.VsOffsetLeft + s.Input.VsOffsetRight;
            if (length > kCrackRiskLength || s.Derived.TotalHeight > kCrackRiskLength)
                ShowWarningBox(prompts, m, m.PanelLengthNote);
        }
    }

    if (s.View.RejectedLayerField != 0) {
        if (!imported && s.View.RejectedLayerField >= 4 && s.View.RejectedLayerField <= 6)
            frame.FocusLayerField(s.View.RejectedLayerField);
        s.View.RejectedLayerField = 0;
        FinalCheck(s, context, prompts, frame);
        return;
    }

    CalculationOptions options;
    options.Joints = joints;
    options.ComputedPinLength = s.Input.PinLengthComputed == 1;
    options.EnteringDesign = [&s, &frame, settings] {
        s.View.ShowDimensionEdits = 0;
        if (settings)
            frame.HideInputForSettings();
        else
            frame.ShowResultView();
    };
    options.ForSettings = settings;
    const CalculationOutcome outcome = CalculatePosition(s, context, prompts, options);
    NoteSystemFallback(s, m, prompts, chosen);
    if (r.BearingSearchResult != 0) {
        FinalCheck(s, context, prompts, frame);
        return;
    }
    if (outcome.Ran) {
        if (r.DesignErrorCount >= 1) {
            ShowErrorBox(prompts, m, PinCapacityExceededText(m, s.Input.PinDiameter));
            FinalCheck(s, context, prompts, frame);
            return;
        }
        if (r.BackToInput == 1) {
            ShowErrorBox(prompts, m, TsTooLowText(m, r.MinDimensionRequired));
            FinalCheck(s, context, prompts, frame);
            return;
        }
        if (r.KrtError == 1 && s.Input.AnchorSystem == AnchorSystemCode::Krt) {
            ShowErrorBox(prompts, m, m.PanelTooLargeMessage);
            FinalCheck(s, context, prompts, frame);
            return;
        }
        // The settings dialog is where the torsion anchor is chosen: it
        // opens all the same.
        if (!settings && TorsionPinsNotSized(s)) {
            TellTorsionPinsNotSized(s, m, prompts);
            FinalCheck(s, context, prompts, frame);
            return;
        }
    }

    if (settings) {
        frame.ShowAnchorSettings();
        FinalCheck(s, context, prompts, frame);
        return;
    }
    s.View.RecalcStoredPosition = 1;
    s.View.ResultColourTs = s.View.TsColour;
    s.View.ResultColourVs = s.View.VsColour;
    frame.RedrawPanelView();

    if (!locked) {
        WarnIfPinKindReplaced(s, m, prompts);
        if (AnchorWarningDue(s))
            frame.ShowAnchorWarningBox();
        frame.SavePosition();
    }
    FinalCheck(s, context, prompts, frame);
}

void BackToInputCommand(DesignState& s, const DesignContext& context, Prompts& prompts, CalculationFrame& frame)
{
    // Going back resets what the result view set (turned and hidden
    // anchors, the pin grid); a position as saved stays as saved. Its rows
    // in the project table are left as they are: they describe its
    // position file, and only a save writes the two together (a design that
    // failed, or a hand edit not recalculated, is in neither).
    (void)context;
    (void)prompts;
    const bool saved = s.View.InputLocked == 0 && !DiffersFromSavedPosition(s);
    if (s.View.InputLocked == 0) {
        DesignResults& r = s.Results;
        r.BearingSearchResult = 0;
        if (s.View.StockRecalcActive == 1) {
            s.View.StockRecalcActive = 0;
            s.View.StockRecalcPending = 0;
            ResetChosenKrtHeights(s);
        }
        s.View.RecalcStoredPosition = 0;
        r.DesignPass = 1;
        s.View.BearingChoiceState = 1;
        r.KrtError = 0;
        r.AnchorDesignFailed = {};
        r.DlxDesignFailed = 0;
        s.View.ActiveSlot = 0;
        s.Input.SlotRotated = {};
        s.Input.SlotHidden = {};
        r.Singles.SinglePinCount = 0;
        s.Input.PinGridMode = 1;
        if (saved)
            NoteSavedPosition(s);
    }
    s.View.ShowDimensionEdits = 1;
    s.View.RepaintFlags[1] = 1;
    if (Imported(s))
        CentroidBackToCurrentPart(s);
    frame.ShowInputView();
}

bool RecalculateAndSave(DesignState& s, const DesignContext& context, Prompts& userPrompts, CalculationFrame& frame)
{
    OncePrompts prompts(userPrompts);
    const AnchorSystemCode chosen = s.Input.AnchorSystem;
    const MessageCatalogue& m = context.Messages;
    if (s.View.InputLocked == 1)
        return false;
    // An added anchor whose lined-up place has no concrete under it is
    // neither designed nor saved; the edit stays open for it to be moved.
    if (const AddedAnchorPlace added = CheckAddedAnchorPlace(s); added.Fault != AddedAnchorFault::None) {
        ShowErrorBox(prompts, m, AddedAnchorRefusal(s, added));
        return false;
    }
    frame.EndEditAndRedraw();
    s.View.ActiveSlot = 0;
    if (s.Input.AnchorArrangement == ArrangementCode::Bq &&
        s.Results.FacingLayerCentroid[0] != s.Results.SleeveAnchorXY[0] && s.Input.SlotRotated[2] == 0) {
        s.Input.AnchorArrangement = ArrangementCode::BqWy;
        ShowWarningBox(prompts, m, m.SystemChangeBqToBqWyMessage);
    }
    // The drawing places, and the design places as the edit end aligned and
    // clamped them: the drawing place of slot 1 may still be where the
    // anchor was drawn last.
    const auto& xy = s.View.AnchorSlotXY;
    if ((xy[1][0] == xy[2][0] && xy[1][1] == xy[2][1]) || AnchorsInOnePoint(s)) {
        ShowErrorBox(prompts, m, m.AnchorsInOnePointMessage);
        return false;
    }
    const DesignRunOutcome run = RunDesignCalculation(s, context, prompts);
    NoteSystemFallback(s, m, prompts, chosen);
    // Pins over their capacity or no room for the anchors: the design
    // goes back to the input, and nothing of it is drawn or saved.
    if (s.Results.DesignErrorCount >= 1 || run.BackToInput != 0) {
        BackToInputCommand(s, context, prompts, frame);
        return false;
    }
    frame.RedrawPanelView();
    // A design without a size for its torsion pins is not saved: it stays
    // shown, to be moved back or chosen otherwise. Nor is a layout as it
    // stands that the result strip calls not admissible (an anchor moved
    // into an opening, a spacing no admitted class covers): the strip says
    // what to change.
    TellTorsionPinsNotSized(s, m, prompts);
    if (!LayoutAdmissible(s, context))
        return false;
    return frame.SavePosition();
}

bool RecalculateCommand(DesignState& s, const DesignContext& context, Prompts& prompts, CalculationFrame& frame)
{
    s.View.StockRecalcPending = 0;
    if (s.View.StockRecalcActive == 1)
        ResetChosenKrtHeights(s);
    return RecalculateAndSave(s, context, prompts, frame);
}

bool StockRecalculateCommand(DesignState& s, const DesignContext& context, Prompts& prompts, CalculationFrame& frame)
{
    if (s.View.StockMode != 1) {
        ShowNoteCaptionBox(prompts, context.Messages, context.Messages.StockCalculationInactiveMessage,
                           PromptIcon::Information);
        return false;
    }
    s.View.StockRecalcPending = 1;
    s.View.StockRecalcActive = 1;
    return RecalculateAndSave(s, context, prompts, frame);
}

bool SaveCalculatedPosition(DesignState& s, const DesignContext& context, Prompts& prompts)
{
    const MessageCatalogue& m = context.Messages;
    if (!ProjectOpen(s))
        return false;
    const PositionRowsPlan plan = PreparePositionRows(s, m, prompts);
    if (!PositionFileUsable(plan.Result))
        return false;
    // Only a design that finished is saved: one that found no admissible
    // anchor, stopped at the pin check or found no room for its anchors is
    // neither written over the stored position nor given rows.
    if (!DesignFinished(s))
        return false;
    // The U-values from the rows the save writes for the position.
    if (!Imported(s))
        ComputePositionThermalValues(s, plan.Rows);
    // Also for an imported element: the position is always saved to its
    // file, and the rows after it.
    s.View.SaveToPositionFile = 1;
    return SavePositionAndRows(s, context, plan, prompts);
}

void SettingsCalculateCommand(DesignState& s, const DesignContext& context, Prompts& userPrompts,
                              CalculationFrame& frame)
{
    OncePrompts prompts(userPrompts);
    const AnchorSystemCode chosen = s.Input.AnchorSystem;
    const MessageCatalogue& m = context.Messages;
    DesignResults& r = s.Results;
    frame.ShowResultView();
    s.View.RecalcStoredPosition = 0;
    RunDesignCalculation(s, context, prompts);
    NoteSystemFallback(s, m, prompts, chosen);
    s.View.RecalcStoredPosition = 1;
    s.View.ResultColourTs = s.View.TsColour;
    s.View.ResultColourVs = s.View.VsColour;
    frame.RedrawPanelView();

    if (r.DesignErrorCount > 0 || r.BackToInput == 1) {
        if (r.DesignErrorCount > 0) {
            // The automatic grid with the aspect check, laid out anew.
            const bool changed = s.Input.PinGridAspectCheck != 1.0f || s.Input.PinGridMode != 1;
            s.Input.PinGridAspectCheck = 1.0f;
            s.Input.PinGridMode = 1;
            const float checked = s.Input.PinDiameter;
            if (changed)
                LayOutPins(s, m, prompts);
            ShowErrorBox(prompts, m, PinCapacityExceededText(m, checked));
        }
        if (r.BackToInput == 1)
            ShowErrorBox(prompts, m, TsTooLowText(m, r.MinDimensionRequired));
        BackToInputCommand(s, context, prompts, frame);
        return;
    }
    if (s.Input.PinDiameter == 0)
        BuildArticleNumbers(s, s.Input.PinLengthComputed == 1);
    WarnIfPinKindReplaced(s, m, prompts);
    TellTorsionPinsNotSized(s, m, prompts);
    if (AnchorWarningDue(s))
        frame.ShowAnchorWarningBox();
    frame.SavePosition();
}

void SettingsGeometryCommand(DesignState& s, CalculationFrame& frame)
{
    s.View.ShowDimensionEdits = Imported(s) ? 0 : 1;
    s.View.RepaintFlags[1] = 1;
    if (Imported(s))
        CentroidToElementCoordinates(s);
    frame.ShowInputView();
}
