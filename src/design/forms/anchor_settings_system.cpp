/*
 * Links the dialog's controls for arrangement, anchor system, panel turning, torsion anchor and
 * facing thickness to the input state. ActivateSystem carries the state to the controls in
 * numbered steps. ClickSystem goes the other way: it moves the tick or radio button first and then
 * runs the matching handler, which writes the input, may ask or warn, and may take the choice
 * back. Most handlers return at once unless the form is activated, and the torsion box has its own
 * Armed flag. Switching tabs enters through ChooseSystemTab, which can end on another tab than the
 * one asked for and reuses the WY-WY path. The handlers compare loads with limits already held in
 * the results, so those must be up to date.
 */
#include "design/forms/anchor_settings.h"

#include "base/number_format.h"
#include "base/prompts.h"
#include "design/anchor_distance_limit.h"
#include "design/bearing_system.h"
#include "design/pin_anchor_design.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "settings/dlx_tables.h"
#include "texts/composed_texts.h"
#include "texts/message_boxes.h"

#include <array>
#include <cmath>

// The load-bearing arrangement (BQ, BQ-WY, WY-WY) and its automatic
// choice, the anchor system by tab, turning the panel, the pin anchor as
// torsion anchor and the fixed design thickness of the facing layer.

namespace {

using C = AnchorSettingsControl;

constexpr std::array kArrangementButtons{C::BqButton, C::BqWyButton, C::WyWyButton};
constexpr std::array kChoiceButtons{C::AutomaticChoice, C::ManualChoice};
constexpr std::array kTurnButtons{C::NotTurnedButton, C::TurnedButton};

// The design thickness of the facing layer when it is fixed (cm).
constexpr float kFixedVsThickness = 12.0f;

AnchorSystemTab TabOfSystem(AnchorSystemCode system)
{
    // Dlx leaves the switch and shares the final return, so a value outside the three named
    // systems also ends on the DLX tab.
    switch (system) {
    case AnchorSystemCode::Krt: return AnchorSystemTab::Krt;
    case AnchorSystemCode::BqWy: return AnchorSystemTab::BqWy;
    case AnchorSystemCode::Dlx: break;
    }
    return AnchorSystemTab::Dlx;
}

void ShowAllSlots(PositionInput& in)
{
    // Slots are counted from 1 here; element 0 of the array is left alone.
    for (int slot = 1; slot <= 4; ++slot)
        in.SlotHidden[size_t(slot)] = 0;
}

QString TorsionCaption(const DesignState& s, const QString& suffix)
{
    const QString base =
        s.View.LanguageFlag == 1 ? QStringLiteral("DLX als Torsionsanker") : QStringLiteral("DLX as Torsion anchor");
    return base + suffix;
}

// Layer thicknesses are always shown in cm, as on the drawings.
QString VsCaption(const DesignState& s)
{
    // Reads DesignVsThickness, so callers set that field before they build the caption.
    return QStringLiteral("VS=") + FormatFixed(s.Input.DesignVsThickness, s.Input.DisplayPrecision, 1);
}

// The factored weight the arrangement warnings compare: the facing layer
// times the load factor, plus the additional load.
float FactoredWeightWithLoad(const DesignState& s)
{
    // The additional load is added after the factor: a weight of 20, a factor of 1.35 and a load
    // of 3 give 27 + 3 = 30.
    return s.Results.FacingLayerWeight[0] * s.Input.LoadFactor + s.Input.ExtraLoad[0];
}

// What one transverse anchor of a turned WY-WY panel carries (kN); 0 where
// the tables hold nothing, so that turning is refused rather than allowed
// on a missing value.
float TransverseAnchorCapacity(const DesignState& s, const DesignTables& tables)
{
    const PositionInput& in = s.Input;
    const DesignResults& r = s.Results;
    switch (in.AnchorSystem) {
    case AnchorSystemCode::Krt: {
        const int type = SelectAnchorSizeClass(s);
        // The range check keeps a size class of 0 or one beyond the table from indexing Kind2;
        // such a class counts as no capacity.
        const float c = type >= 1 && type <= kKrtTypeCount ? r.KrtBearingShear.Kind2[size_t(type)] : 0.0f;
        return in.FourthAnchorActive == 1 ? 2 * c : c;
    }
    case AnchorSystemCode::BqWy: return r.FlatAnchorLoadLimit;
    case AnchorSystemCode::Dlx: {
        const int row = r.DesignClasses[0] + r.DlxSlotSpacingStep[4];
        // An exact comparison: only a thickness of exactly 7 takes index 2, every other value
        // takes 3.
        const int diameterIndex = in.VsThickness == 7.0f ? 2 : 3;
        return LookUpDlxNRd(tables.ForKind(in.LightweightConcrete), row, diameterIndex, r.DesignClasses[1])
            .value_or(0.0f);
    }
    }
    return 0.0f;
}

}  // namespace

// ---- Activation -------------------------------------------------------------

void AnchorSettingsController::ActivateSystem(int firstStep, int lastStep)
{
    PositionInput& in = s_.Input;
    // Both ends are included, so a caller can refresh part of the dialog: 3 and 5 run steps 3, 4
    // and 5. A first step above the last runs nothing.
    const auto runs = [&](int step) { return step >= firstStep && step <= lastStep; };

    if (runs(1))
        form_.SelectRadio(ArrangementButton(in.AnchorArrangement), kArrangementButtons);

    if (runs(2)) {
        const bool fixed = in.DesignVsFixed == 1;
        form_[C::FixedVsThicknessBox].Visible = fixed;
        form_[C::FixedVsThicknessBox].Checked = fixed;
        // The design thickness is derived again from the flag at each activation, which overwrites
        // whatever the field held. The caption below depends on it and therefore comes last.
        in.DesignVsThickness = fixed ? kFixedVsThickness : in.VsThickness;
        form_[C::FixedVsThicknessBox].Caption = VsCaption(s_);
    }

    if (runs(3)) {
        // ChooseSystemTab later reads KrtTabVisible to decide where a redirected switch lands, so
        // this step has to run again when the concrete kind changes.
        const bool normal = in.LightweightConcrete == ConcreteKind::Normal;
        form_[C::ArrangementGroup].Enabled = normal;
        form_[C::ArrangementChoiceGroup].Enabled = normal;
        form_.KrtTabVisible = normal;
    }

    if (runs(4)) {
        // AutoBearingSystem is the leading value; the view state and AllowBearingChange follow
        // from it. The handlers for automatic and manual choice write the same three fields and
        // must stay in step with this block.
        const bool automatic = in.AutoBearingSystem == 1;
        s_.View.BearingChoiceState = automatic ? 1 : 2;
        in.AllowBearingChange = automatic ? 1 : 0;
        form_.SelectRadio(automatic ? C::AutomaticChoice : C::ManualChoice, kChoiceButtons);
        for (C button : kArrangementButtons)
            form_[button].Enabled = !automatic;
    }

    if (runs(5))
        form_.SelectRadio(in.TurnPanel == 1 ? C::TurnedButton : C::NotTurnedButton, kTurnButtons);

    if (runs(6)) {
        // The box shows the torsion use the state holds, whatever it showed
        // at the last opening.
        FormControlState& box = form_[C::TorsionAnchorBox];
        // Mode 2 alone does not tick the box: the BQ-WY system in the BQ-WY arrangement shows it
        // empty. Only the display differs, the stored mode is not changed here.
        box.Checked = in.TorsionAnchorMode == 2 &&
                      !(in.AnchorSystem == AnchorSystemCode::BqWy && in.AnchorArrangement == ArrangementCode::BqWy);
        const bool named = box.Checked && s_.Results.DlxDesignFailed != 1;
        box.Caption = TorsionCaption(s_, named ? QStringLiteral(": ") + s_.Results.DlxTexts[2] : QString());
    }

    // Only the display: a thick insulation carries nothing but flat anchors.
    if (runs(7) && in.InsulationThickness > float(in.WyWyInsulationLimit))
        form_.SelectRadio(C::WyWyButton, kArrangementButtons);

    if (runs(8)) {
        // Runs after step 6 because that step may have ticked the torsion box from the stored
        // mode; with DLX as the main system the tick is removed again here.
        form_.ActiveTab = TabOfSystem(in.AnchorSystem);
        form_[C::SizeGroup].Enabled = in.AnchorSystem == AnchorSystemCode::BqWy;
        form_[C::TorsionGroup].Enabled = in.AnchorSystem != AnchorSystemCode::Dlx;
        if (in.AnchorSystem == AnchorSystemCode::Dlx)
            form_[C::TorsionAnchorBox].Checked = false;
    }
}

// ---- What the user did ------------------------------------------------------------

bool AnchorSettingsController::ClickSystem(AnchorSettingsControl control)
{
    switch (control) {
    case C::BqButton: ChooseArrangement(ArrangementCode::Bq); break;
    case C::BqWyButton: ChooseArrangement(ArrangementCode::BqWy); break;
    case C::WyWyButton: ChooseArrangement(ArrangementCode::WyWy); break;
    case C::AutomaticChoice: ChooseAutomaticArrangement(); break;
    case C::ManualChoice: ChooseManualArrangement(); break;
    case C::NotTurnedButton: ChooseTurnedPanel(false); break;
    case C::TurnedButton: ChooseTurnedPanel(true); break;
    case C::TorsionAnchorBox: ToggleTorsionAnchor(); break;
    case C::FixedVsThicknessBox: ToggleFixedVsThickness(); break;
    // False tells the caller that the control is not handled here. True only means that it is,
    // even when the click changed nothing.
    default: return false;
    }
    return true;
}

void AnchorSettingsController::ChooseArrangement(ArrangementCode arrangement)
{
    // A click on a radio button that is already selected changes nothing.
    const C button = ArrangementButton(arrangement);
    if (form_[button].Checked)
        return;
    // The tick must move before the handler runs. If WY-WY was selected and BQ is refused,
    // SelectWyWy has to find WY-WY unticked, otherwise it would skip WyWyChosen.
    form_.SelectRadio(button, kArrangementButtons);
    ArrangementChosen(arrangement);
}

void AnchorSettingsController::ChooseAutomaticArrangement()
{
    if (form_[C::AutomaticChoice].Checked)
        return;
    form_.SelectRadio(C::AutomaticChoice, kChoiceButtons);
    AutomaticArrangementChosen();
}

void AnchorSettingsController::ChooseManualArrangement()
{
    if (form_[C::ManualChoice].Checked)
        return;
    form_.SelectRadio(C::ManualChoice, kChoiceButtons);
    ManualArrangementChosen();
}

void AnchorSettingsController::ChooseTurnedPanel(bool turned)
{
    const C button = turned ? C::TurnedButton : C::NotTurnedButton;
    if (form_[button].Checked)
        return;
    // Ticked before the handler, so that a refusal in TurnedChosen finds the other button unticked
    // and goes through NotTurnedChosen.
    form_.SelectRadio(button, kTurnButtons);
    if (turned)
        TurnedChosen();
    else
        NotTurnedChosen();
}

void AnchorSettingsController::ToggleTorsionAnchor()
{
    FormControlState& box = form_[C::TorsionAnchorBox];
    // TorsionAnchorBoxChanged reads the new tick as the user's wish and may clear it again, so the
    // flip comes first.
    box.Checked = !box.Checked;
    TorsionAnchorBoxChanged();
}

void AnchorSettingsController::ToggleFixedVsThickness()
{
    FormControlState& box = form_[C::FixedVsThicknessBox];
    box.Checked = !box.Checked;
    FixedVsThicknessBoxChanged();
}

// ---- Load-bearing arrangement ---------------------------------------------------

void AnchorSettingsController::ArrangementChosen(ArrangementCode arrangement)
{
    const DesignResults& r = s_.Results;
    switch (arrangement) {
    case ArrangementCode::Bq:
        // BQ compares the load with the sleeve anchor alone, BQ-WY with sleeve and flat anchor
        // together. With limits of 30 and 10, a load of 35 warns for BQ but not for BQ-WY. The
        // comparison is made before the call, thus before a pin anchor design that the handler may
        // start.
        SleeveArrangementChosen(ArrangementCode::Bq, FactoredWeightWithLoad(s_) > r.SleeveAnchorLoadLimit,
                                context_.Messages.VsTooHeavyOtherSystemMessage);
        break;
    case ArrangementCode::BqWy:
        SleeveArrangementChosen(ArrangementCode::BqWy,
                                r.SleeveAnchorLoadLimit + r.FlatAnchorLoadLimit < FactoredWeightWithLoad(s_),
                                context_.Messages.VsTooHeavyJointMessage);
        break;
    case ArrangementCode::WyWy: WyWyChosen(); break;
    }
}

// BQ and BQ-WY need the sleeve anchor, which the insulation limits; above
// that only the two flat anchors remain.
void AnchorSettingsController::SleeveArrangementChosen(ArrangementCode arrangement, bool overweight,
                                                       const QString& overweightText)
{
    if (form_.Activated != 1)
        return;
    PositionInput& in = s_.Input;
    if (in.InsulationThickness <= float(in.WyWyInsulationLimit)) {
        // The question about a second transverse anchor is put only for WY-WY, so the flag is
        // cleared for the sleeve arrangements.
        in.FourthAnchorActive = 0;
        // Has to be stored before TorsionAnchorBoxChanged, which looks at the arrangement and
        // refuses the torsion use for BQ-WY.
        in.AnchorArrangement = arrangement;
        TorsionAnchorBoxChanged();
        ArrangeSizeControls();
        // The warning only informs; the chosen arrangement stays in force.
        if (overweight)
            ShowWarningBox(prompts_, context_.Messages, overweightText);
        return;
    }
    ShowWarningBox(prompts_, context_.Messages, context_.Messages.OnlyWyWyPossibleMessage);
    in.AnchorArrangement = ArrangementCode::WyWy;
    SelectWyWy();
}

void AnchorSettingsController::SelectWyWy()
{
    // The old tick is read before it is overwritten, so WyWyChosen runs only on a real change.
    // Since it may be skipped, callers store the WY-WY arrangement themselves beforehand.
    const bool wasSelected = form_[C::WyWyButton].Checked;
    form_.SelectRadio(C::WyWyButton, kArrangementButtons);
    if (!wasSelected)
        WyWyChosen();
}

void AnchorSettingsController::WyWyChosen()
{
    if (form_.Activated != 1)
        return;
    PositionInput& in = s_.Input;
    // Needed for a direct click on WY-WY, where no caller has stored the arrangement yet.
    in.AnchorArrangement = ArrangementCode::WyWy;
    ShowAllSlots(in);
    TorsionAnchorBoxChanged();
    ArrangeSizeControls();
    // Two flat anchors carry the facing layer alone; the additional load is
    // not counted here.
    if (2 * s_.Results.FlatAnchorLoadLimit < s_.Results.FacingLayerWeight[0] * in.LoadFactor)
        ShowWarningBox(prompts_, context_.Messages, context_.Messages.VsTooHeavyBqWyMessage);
    // The conditions are tested from left to right, so the question appears only for a turned
    // panel that does not have the second transverse anchor yet.
    if (in.TurnPanel == 1 && in.FourthAnchorActive == 0 &&
        AskNoteQuestion(prompts_, context_.Messages, context_.Messages.TwoTransverseAnchorsQuestion,
                        PromptButtons::YesNo, PromptIcon::Information) == PromptAnswer::Yes) {
        in.FourthAnchorActive = 1;
        // The added anchor takes over the rotation of slot 3; if that slot is not rotated, slot 4
        // keeps its value.
        if (in.SlotRotated[3] == 1)
            in.SlotRotated[4] = 1;
    }
}

void AnchorSettingsController::AutomaticArrangementChosen()
{
    if (form_.Activated != 1)
        return;
    PositionInput& in = s_.Input;
    s_.View.BearingChoiceState = 1;
    in.AllowBearingChange = 1;
    in.AutoBearingSystem = 1;
    for (C button : kArrangementButtons)
        form_[button].Enabled = false;
    // The arrangement is read only after this call, because the buttons must show the result of
    // the automatic choice.
    ChooseBearingSystem(s_);
    const C chosen = ArrangementButton(in.AnchorArrangement);
    const bool wasSelected = form_[chosen].Checked;
    form_.SelectRadio(chosen, kArrangementButtons);
    // If the automatic choice lands on the button already ticked, the handler is skipped, and with
    // it its warnings and the torsion check.
    if (!wasSelected)
        ArrangementChosen(in.AnchorArrangement);
}

void AnchorSettingsController::ManualArrangementChosen()
{
    if (form_.Activated != 1)
        return;
    // Only unlocks the buttons; the arrangement found by the automatic choice remains as the
    // starting point.
    s_.View.BearingChoiceState = 2;
    s_.Input.AllowBearingChange = 0;
    s_.Input.AutoBearingSystem = 0;
    for (C button : kArrangementButtons)
        form_[button].Enabled = true;
}

// ---- Turning the panel ---------------------------------------------------------

void AnchorSettingsController::NotTurnedChosen()
{
    if (form_.Activated != 1)
        return;
    PositionInput& in = s_.Input;
    in.TurnPanel = 0;
    in.FourthAnchorActive = 0;
    // The torsion use that turning took away comes back.
    if (in.DlxTorsionChoiceSaved == 1) {
        // Choice, mode and tick are set directly, so the pin anchor design is not run again here.
        in.DlxTorsionChoice = 1;
        in.TorsionAnchorMode = 2;
        form_[C::TorsionAnchorBox].Checked = true;
    }
}

void AnchorSettingsController::TurnedChosen()
{
    if (form_.Activated != 1)
        return;
    PositionInput& in = s_.Input;
    DesignResults& r = s_.Results;
    const MessageCatalogue& m = context_.Messages;

    // Saved before any check, because NotTurnedChosen reads it both when the user turns the panel
    // back and when turning is refused below.
    in.DlxTorsionChoiceSaved = in.DlxTorsionChoice;
    const bool transverseArrangement = in.AnchorArrangement == ArrangementCode::WyWy;
    if (!transverseArrangement && in.AnchorSystem == AnchorSystemCode::BqWy)
        in.FourthAnchorActive = 0;
    // Asked before the load check, since the answer decides whether one or two transverse anchors
    // are compared with the load.
    if (transverseArrangement && AskNoteQuestion(prompts_, m, m.TwoTransverseAnchorsQuestion, PromptButtons::YesNo,
                                                 PromptIcon::Information) == PromptAnswer::Yes)
        in.FourthAnchorActive = 1;

    const float load = (r.FacingLayerWeight[0] + in.ExtraLoad[0]) * in.LoadFactor;
    bool ok = true;
    if (!transverseArrangement && load > r.SleeveAnchorLoadLimit) {
        ShowWarningBox(prompts_, m, m.VsTooHeavyNoTurnMessage);
        ok = false;
    }
    if (transverseArrangement) {
        const float c = TransverseAnchorCapacity(s_, context_.Tables);
        if ((in.FourthAnchorActive == 0 && load > c) || (in.FourthAnchorActive == 1 && 2 * c < load)) {
            ShowWarningBox(prompts_, m, m.VsTooHeavyOtherSystemMessage);
            ok = false;
        }
    }

    if (!ok) {
        in.TurnPanel = 0;
        in.FourthAnchorActive = 0;
        if (in.DlxTorsionChoice == 1) {
            form_[C::TorsionAnchorBox].Checked = true;
            in.TorsionAnchorMode = 2;
        }
        const bool wasSelected = form_[C::NotTurnedButton].Checked;
        form_.SelectRadio(C::NotTurnedButton, kTurnButtons);
        if (!wasSelected)
            NotTurnedChosen();
        return;
    }

    // Set only once the load checks have passed; a refusal has returned above with the panel not
    // turned.
    in.TurnPanel = 1;
    // A turned panel takes no pin anchor as torsion anchor.
    if ((in.AnchorSystem == AnchorSystemCode::Krt || in.AnchorSystem == AnchorSystemCode::BqWy) &&
        in.DlxTorsionChoice == 1) {
        form_[C::TorsionAnchorBox].Checked = false;
        // Only the mode is switched off. DlxTorsionChoice keeps its 1, and the copy saved above
        // lets NotTurnedChosen bring the torsion use back.
        in.TorsionAnchorMode = 1;
    }
    // Transverse anchors on the centroid line would carry no torsion: move
    // them three quarters of the anchor spacing off it.
    const float cy = r.FacingLayerCentroid[1];
    const float shift = 0.75f * in.KrtSpacing;
    float& y2 = r.FlatAnchor2XY[1];
    // Anchors at least one spacing away from the centroid stay put. With the centroid at 150 and a
    // spacing of 20 the shift is 15: two anchors go to 165 and 135, while a single one at 145 goes
    // to 135.
    if (std::fabs(y2 - cy) < in.KrtSpacing) {
        if (in.FourthAnchorActive == 1) {
            y2 = cy + shift;
            r.FlatAnchor3XY[1] = cy - shift;
        } else {
            // A single anchor keeps its side of the centroid; one lying exactly on it moves to the
            // larger coordinate.
            y2 = y2 < cy ? cy - shift : cy + shift;
        }
    }
}

// ---- Anchor system by tab --------------------------------------------------------

void AnchorSettingsController::ChooseSystemTab(AnchorSystemTab tab)
{
    PositionInput& in = s_.Input;
    const bool lightweight = in.LightweightConcrete == ConcreteKind::Lightweight;
    // Only provisional: the branches below may replace the active tab, and the last block tests
    // the active tab rather than the parameter.
    form_.ActiveTab = tab;
    // Without the KRT tab (lightweight concrete) a switch to it keeps the
    // system and shows its tab.
    const auto showKrtTab = [&] {
        form_.ActiveTab = form_.KrtTabVisible ? AnchorSystemTab::Krt : TabOfSystem(in.AnchorSystem);
    };

    s_.Results.DesignPass = 1;
    in.AddedAnchorActive = 0;

    if (tab == AnchorSystemTab::BqWy && in.InsulationThickness <= float(in.MaxInsulationBqWy)) {
        in.AnchorSystem = AnchorSystemCode::BqWy;
        if (in.AnchorArrangement == ArrangementCode::BqWy)
            form_[C::TorsionAnchorBox].Checked = false;
        ArrangeSizeControls();
        form_[C::TorsionGroup].Enabled = true;
        form_[C::SizeGroup].Enabled = true;
    }

    if (tab == AnchorSystemTab::Dlx) {
        ShowAllSlots(in);
        // A panel without exactly three layers gets no DLX system. With normal concrete and the
        // KRT tab visible, the redirect makes the last block switch the system to KRT.
        if (in.LayerCount != 3) {
            showKrtTab();
        } else if (s_.Results.DlxDesignFailed == 0) {
            in.AnchorSystem = AnchorSystemCode::Dlx;
            in.AnchorArrangement = ArrangementCode::WyWy;
            SelectWyWy();
            // Cleared after SelectWyWy and without the box handler. With the tick already gone,
            // that handler would take its unticked branch and reset DlxTorsionChoice and the mode.
            form_[C::TorsionAnchorBox].Checked = false;
            form_[C::TorsionGroup].Enabled = false;
            form_[C::SizeGroup].Enabled = false;
        } else {
            // After a failed pin-anchor design the system stays as it was:
            // the dialog shows that system and says why.
            form_.ActiveTab = TabOfSystem(in.AnchorSystem);
            ShowNoteBox(prompts_, context_.Messages,
                        AnchorSystemFallbackText(context_.Messages, AnchorSystemCode::Dlx, in.AnchorSystem));
        }
    }

    // Applies whichever tab was asked for and comes after the branches above, so even a DLX choice
    // just made gives way to KRT where that tab is visible.
    if (in.InsulationThickness > float(in.MaxInsulationBqWy))
        showKrtTab();

    // Reached both by a direct click on the KRT tab and by a redirect from above; lightweight
    // concrete never gets past this test.
    if (!lightweight && form_.ActiveTab == AnchorSystemTab::Krt) {
        in.AnchorSystem = AnchorSystemCode::Krt;
        in.AnchorArrangement = ArrangementCode::WyWy;
        SelectWyWy();
        form_[C::TorsionGroup].Enabled = true;
        form_[C::SizeGroup].Enabled = false;
        ShowAllSlots(in);
    }
}

// ---- Pin anchor as torsion anchor, design thickness ----------------------------------

void AnchorSettingsController::TorsionAnchorBoxChanged()
{
    FormControlState& box = form_[C::TorsionAnchorBox];
    if (!box.Armed)
        return;
    PositionInput& in = s_.Input;
    // Without three layers the tick is taken back and the stored choice and mode stay as they are.
    if (in.LayerCount != 3) {
        box.Checked = false;
        return;
    }
    QString suffix;
    if (box.Checked) {
        ShowAllSlots(in);
        in.DlxTorsionChoice = 1;
        // Choice and mode are set before the design runs and are withdrawn afterwards if it
        // reports a failure.
        in.TorsionAnchorMode = 2;
        DesignPinAnchors(s_, context_.Tables, context_.Messages, prompts_);
        if (s_.Results.DlxDesignFailed == 1) {
            in.DlxTorsionChoice = 0;
            in.TorsionAnchorMode = 1;
        } else {
            suffix = QStringLiteral(": ") + s_.Results.DlxTexts[2];
            // The wish stays for later; these panels take no pin anchor as
            // torsion anchor.
            if (in.AnchorArrangement == ArrangementCode::BqWy || in.TurnPanel == 1 ||
                in.InsulationThickness > float(in.MaxInsulationDlx)) {
                // Mode 1 with choice 1 means wanted but not in use, whereas a failed design sets
                // the choice to 0 as well.
                in.TorsionAnchorMode = 1;
                in.DlxTorsionChoice = 1;
            }
        }
        // Unticks the box for both outcomes, failed and not usable. The field is assigned
        // directly, so the unticked branch below does not run and the wish survives.
        if (in.TorsionAnchorMode == 1) {
            box.Checked = false;
            suffix.clear();
        }
    } else {
        in.DlxTorsionChoice = 0;
        in.TorsionAnchorMode = 1;
    }
    box.Caption = TorsionCaption(s_, suffix);
}

void AnchorSettingsController::FixedVsThicknessBoxChanged()
{
    if (form_.Activated != 1)
        return;
    PanelInput& in = s_.Input;
    // Toggles the field; the tick follows the click anyway.
    if (in.DesignVsFixed == 1) {
        in.DesignVsFixed = 0;
        // Without the fixed value the design thickness follows the real thickness of the facing
        // layer again, the same rule as in step 2 of ActivateSystem.
        in.DesignVsThickness = in.VsThickness;
    } else {
        in.DesignVsFixed = 1;
        in.DesignVsThickness = kFixedVsThickness;
    }
    form_[C::FixedVsThicknessBox].Caption = VsCaption(s_);
}
