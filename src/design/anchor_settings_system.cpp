/*
 * Handles the choice of load-bearing arrangement, anchor system, panel turning, torsion anchor and
 * design thickness in the anchor settings dialog. ActivateSystem fills the controls from the
 * input; ClickSystem updates the clicked control first and then runs its handler, which acts on
 * the new selection. Handlers call each other where one choice forces another: a refused
 * arrangement ends in RadioButton3Click, a refused turn in RadioButton10Click, and arrangement
 * changes pass through CheckBox2Click to settle the torsion use again. Most handlers need
 * Activated to be 1, while the torsion box depends on Armed[2], which mouse moves set and clear.
 */
#include "design/anchor_settings.h"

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

#include <cmath>

// The load-bearing arrangement (BQ, BQ-WY, WY-WY) and its automatic
// choice, the anchor system by tab, turning the panel, the pin anchor as
// torsion anchor and the fixed design thickness of the facing layer.

namespace {

// Entry 2 is WY-WY and is used by index wherever that arrangement is forced, so the order must
// stay BQ, BQ-WY, WY-WY.
const QStringList kArrangementButtons{QStringLiteral("RadioButton1"), QStringLiteral("RadioButton2"),
                                      QStringLiteral("RadioButton3")};
// Automatic first, manual second.
const QStringList kChoiceButtons{QStringLiteral("RadioButton19"), QStringLiteral("RadioButton20")};
// Entry 0 leaves the panel as it is, entry 1 turns it.
const QStringList kTurnButtons{QStringLiteral("RadioButton10"), QStringLiteral("RadioButton11")};

// These numbers are also the index ChangeSystemPage receives, so they have to follow the order of
// the tabs.
constexpr int kBqWyTab = 0;
constexpr int kKrtTab = 1;
constexpr int kDlxTab = 2;

// The design thickness of the facing layer when it is fixed (cm).
constexpr float kFixedVsThickness = 12.0f;

// A value outside the three codes ends at the WY-WY button too, so the result is a name from the
// list in every case.
QString ArrangementButton(ArrangementCode arrangement)
{
    switch (arrangement) {
    case ArrangementCode::Bq: return kArrangementButtons[0];
    case ArrangementCode::BqWy: return kArrangementButtons[1];
    case ArrangementCode::WyWy: break;
    }
    return kArrangementButtons[2];
}

// Used to set the tab back when a switch is refused, as well as on opening the form. An unknown
// code shows the DLX tab.
int TabOfSystem(AnchorSystemCode system)
{
    switch (system) {
    case AnchorSystemCode::Krt: return kKrtTab;
    case AnchorSystemCode::BqWy: return kBqWyTab;
    case AnchorSystemCode::Dlx: break;
    }
    return kDlxTab;
}

// The slots are numbered from 1, so entry 0 of the array is left untouched.
void ShowAllSlots(PositionInput& in)
{
    for (int slot = 1; slot <= 4; ++slot)
        in.SlotHidden[size_t(slot)] = 0;
}

// The suffix carries the chosen anchor's text with its leading colon, or is empty when no torsion
// anchor is in use.
QString TorsionCaption(const DesignState& s, const QString& suffix)
{
    const QString base =
        s.View.LanguageFlag == 1 ? QStringLiteral("DLX als Torsionsanker") : QStringLiteral("DLX as Torsion anchor");
    return base + suffix;
}

// Layer thicknesses are always shown in cm, as on the drawings.
QString VsCaption(const DesignState& s)
{
    return QStringLiteral("VS=") + FormatFixed(s.Input.DesignVsThickness, s.Input.DisplayPrecision, 1);
}

// The factored weight the arrangement warnings compare: the facing layer
// times the load factor, plus the additional load.
float FactoredWeightWithLoad(const DesignState& s)
{
    // Only the weight is multiplied by the factor here: 40 kN with a factor of 1.35 and 5 kN of
    // additional load gives 59 kN.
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
        // The types count from 1. A size class outside the table gives 0 and is not used as an
        // index.
        const float c = type >= 1 && type <= kKrtTypeCount ? r.KrtBearingShear.Kind2[size_t(type)] : 0.0f;
        return in.FourthAnchorActive == 1 ? 2 * c : c;
    }
    case AnchorSystemCode::BqWy: return r.FlatAnchorLoadLimit;
    case AnchorSystemCode::Dlx: {
        const int row = r.DesignClasses[0] + r.DlxSlotSpacingStep[4];
        // Only a facing layer of exactly 7 cm uses column 2; every other thickness uses column 3.
        const int diameterIndex = in.VsThickness == 7.0f ? 2 : 3;
        return LookUpDlxNRd(tables.ForKind(in.LightweightConcrete), row, diameterIndex, r.DesignClasses[1])
            .value_or(0.0f);
    }
    }
    // Reached only for a system code outside the three above; it too yields 0, so that a turn
    // under load is refused.
    return 0.0f;
}

}  // namespace

// ---- Activation -------------------------------------------------------------

void AnchorSettingsController::ActivateSystem(int firstStep, int lastStep)
{
    // The steps run in ascending order, and later ones override earlier ones. Step 7 may replace
    // the arrangement button step 1 selected, and step 8 may clear the torsion tick step 6 set.
    PositionInput& in = s_.Input;
    const auto runs = [&](int step) { return step >= firstStep && step <= lastStep; };

    if (runs(1))
        form_.SelectRadio(ArrangementButton(in.AnchorArrangement), kArrangementButtons);

    if (runs(2)) {
        const bool fixed = in.DesignVsFixed == 1;
        // The box appears only while the thickness is fixed, so visibility and tick go together
        // here.
        form_["CheckBox6"].Visible = fixed;
        form_["CheckBox6"].Checked = fixed;
        // Must be set before the caption, which prints this field. Without the fixed value the
        // design thickness follows the real facing layer, so it is refreshed at each activation.
        in.DesignVsThickness = fixed ? kFixedVsThickness : in.VsThickness;
        form_["CheckBox6"].Caption = VsCaption(s_);
    }

    if (runs(3)) {
        // With other than normal concrete the arrangement and its automatic choice are closed and
        // the KRT tab is hidden. ChangeSystemPage relies on that visibility to turn away a switch
        // to KRT.
        const bool normal = in.LightweightConcrete == ConcreteKind::Normal;
        form_["GroupBox1"].Enabled = normal;
        form_["GroupBox6"].Enabled = normal;
        form_.KrtTabVisible = normal;
    }

    if (runs(4)) {
        const bool automatic = in.AutoBearingSystem == 1;
        // Three fields express the same choice and must agree; RadioButton19Click and
        // RadioButton20Click set the same combinations.
        s_.View.BearingChoiceState = automatic ? 1 : 2;
        in.AllowBearingChange = automatic ? 1 : 0;
        form_.SelectRadio(automatic ? kChoiceButtons[0] : kChoiceButtons[1], kChoiceButtons);
        // The user can pick an arrangement only while the choice is manual.
        for (const QString& button : kArrangementButtons)
            form_[button].Enabled = !automatic;
    }

    if (runs(5))
        form_.SelectRadio(in.TurnPanel == 1 ? kTurnButtons[1] : kTurnButtons[0], kTurnButtons);

    if (runs(6)) {
        // The box shows the torsion use the state holds, whatever it showed
        // at the last opening.
        FormControlState& box = form_["CheckBox2"];
        // Mode 2 means the pin anchor serves as torsion anchor. It is not shown for the BQ-WY
        // system in the BQ-WY arrangement, even if the mode is still stored.
        box.Checked = in.TorsionAnchorMode == 2 &&
                      !(in.AnchorSystem == AnchorSystemCode::BqWy && in.AnchorArrangement == ArrangementCode::BqWy);
        // The anchor is named only if the box is ticked and its design did not fail, since the
        // text would otherwise belong to no usable anchor.
        const bool named = box.Checked && s_.Results.DlxDesignFailed != 1;
        box.Caption = TorsionCaption(s_, named ? QStringLiteral(": ") + s_.Results.DlxTexts[2] : QString());
    }

    // Only the display: a thick insulation carries nothing but flat anchors.
    if (runs(7) && in.InsulationThickness > float(in.WyWyInsulationLimit))
        form_.SelectRadio(kArrangementButtons[2], kArrangementButtons);

    if (runs(8)) {
        form_.ActiveTab = TabOfSystem(in.AnchorSystem);
        // These group states match those ChangeSystemPage sets, so opening the form and switching
        // tabs leave the same controls open.
        form_["GroupBox8"].Enabled = in.AnchorSystem == AnchorSystemCode::BqWy;
        form_["GroupBox9"].Enabled = in.AnchorSystem != AnchorSystemCode::Dlx;
        if (in.AnchorSystem == AnchorSystemCode::Dlx)
            form_["CheckBox2"].Checked = false;
    }
}

// ---- Dispatch -----------------------------------------------------------------

bool AnchorSettingsController::ClickSystem(const QString& control)
{
    // A click on a radio button that is already selected changes nothing.
    const auto radio = [&](const QStringList& group, void (AnchorSettingsController::*handler)()) {
        // Ends without running the handler, so a repeated click asks no questions and shows no
        // warnings a second time.
        if (form_[control].Checked)
            return;
        // Selected before the handler runs. A handler that refuses the choice can then move the
        // selection on, and its own change is the one that stays.
        form_.SelectRadio(control, group);
        (this->*handler)();
    };
    // Flips the tick first because CheckBox2Click reads it to learn whether torsion use was
    // switched on or off.
    const auto box = [&](void (AnchorSettingsController::*handler)()) {
        form_[control].Checked = !form_[control].Checked;
        (this->*handler)();
    };

    if (control == QLatin1String("RadioButton1"))
        radio(kArrangementButtons, &AnchorSettingsController::RadioButton1Click);
    else if (control == QLatin1String("RadioButton2"))
        radio(kArrangementButtons, &AnchorSettingsController::RadioButton2Click);
    else if (control == QLatin1String("RadioButton3"))
        radio(kArrangementButtons, &AnchorSettingsController::RadioButton3Click);
    else if (control == QLatin1String("RadioButton19"))
        radio(kChoiceButtons, &AnchorSettingsController::RadioButton19Click);
    else if (control == QLatin1String("RadioButton20"))
        radio(kChoiceButtons, &AnchorSettingsController::RadioButton20Click);
    else if (control == QLatin1String("RadioButton10"))
        radio(kTurnButtons, &AnchorSettingsController::RadioButton10Click);
    else if (control == QLatin1String("RadioButton11"))
        radio(kTurnButtons, &AnchorSettingsController::RadioButton11Click);
    else if (control == QLatin1String("CheckBox2"))
        box(&AnchorSettingsController::CheckBox2Click);
    else if (control == QLatin1String("CheckBox6"))
        box(&AnchorSettingsController::CheckBox6Click);
    else
        return false;
    return true;
}

// Returns true for the two controls it knows. Over other controls the arming stays as it was.
bool AnchorSettingsController::MouseMoveSystem(const QString& control)
{
    // The torsion box acts only on a click the mouse led to; its group
    // around it disarms it again.
    if (control == QLatin1String("CheckBox2"))
        form_.Armed[2] = 1;
    else if (control == QLatin1String("GroupBox9"))
        form_.Armed[2] = 0;
    else
        return false;
    return true;
}

// ---- Load-bearing arrangement ---------------------------------------------------

void AnchorSettingsController::RadioButton1Click()
{
    // The weight is compared before the arrangement changes, but the result only decides on a
    // warning; it does not block the choice.
    const DesignResults& r = s_.Results;
    SleeveArrangementClick(ArrangementCode::Bq, FactoredWeightWithLoad(s_) > r.SleeveAnchorLoadLimit,
                           context_.Messages.VsTooHeavyOtherSystemMessage);
}

void AnchorSettingsController::RadioButton2Click()
{
    // In BQ-WY the sleeve anchor and one flat anchor share the load, so their limits are added.
    // With limits of 40 and 15 kN, a load of 59 brings the warning and one of 50 does not.
    const DesignResults& r = s_.Results;
    SleeveArrangementClick(ArrangementCode::BqWy,
                           r.SleeveAnchorLoadLimit + r.FlatAnchorLoadLimit < FactoredWeightWithLoad(s_),
                           context_.Messages.VsTooHeavyJointMessage);
}

// BQ and BQ-WY need the sleeve anchor, which the insulation limits; above
// that only the two flat anchors remain.
void AnchorSettingsController::SleeveArrangementClick(ArrangementCode arrangement, bool overweight,
                                                      const QString& overweightText)
{
    if (form_.Activated != 1)
        return;
    PositionInput& in = s_.Input;
    // An insulation exactly at the limit still allows the sleeve anchor.
    if (in.InsulationThickness <= float(in.WyWyInsulationLimit)) {
        // The fourth anchor belongs to the arrangements with transverse anchors only, so it is
        // switched off here.
        in.FourthAnchorActive = 0;
        in.AnchorArrangement = arrangement;
        // Called as a plain function, so the tick is not flipped. It has to follow the new
        // arrangement, because BQ-WY rules out the torsion anchor. Without arming it does nothing.
        CheckBox2Click();
        ArrangeSizeControls();
        if (overweight)
            ShowWarningBox(prompts_, context_.Messages, overweightText);
        return;
    }
    ShowWarningBox(prompts_, context_.Messages, context_.Messages.OnlyWyWyPossibleMessage);
    in.AnchorArrangement = ArrangementCode::WyWy;
    // Read before the selection changes, since afterwards the button would count as selected in
    // either case. The handler then runs only on a real change, as for a click.
    const bool wasSelected = form_["RadioButton3"].Checked;
    form_.SelectRadio(kArrangementButtons[2], kArrangementButtons);
    if (!wasSelected)
        RadioButton3Click();
}

// Also the end point of refused sleeve arrangements and of tab switches that force WY-WY, so its
// warning and its question can appear without a click on this button.
void AnchorSettingsController::RadioButton3Click()
{
    if (form_.Activated != 1)
        return;
    PositionInput& in = s_.Input;
    in.AnchorArrangement = ArrangementCode::WyWy;
    // Slots hidden under another arrangement are shown again before the controls are arranged.
    ShowAllSlots(in);
    CheckBox2Click();
    ArrangeSizeControls();
    // Two flat anchors carry the facing layer alone; the additional load is
    // not counted here.
    if (2 * s_.Results.FlatAnchorLoadLimit < s_.Results.FacingLayerWeight[0] * in.LoadFactor)
        ShowWarningBox(prompts_, context_.Messages, context_.Messages.VsTooHeavyBqWyMessage);
    // Asked only for a turned panel that does not yet have the fourth anchor. The order of the
    // conditions matters: the question box opens only if the first two hold.
    if (in.TurnPanel == 1 && in.FourthAnchorActive == 0 &&
        AskNoteQuestion(prompts_, context_.Messages, context_.Messages.TwoTransverseAnchorsQuestion,
                        PromptButtons::YesNo) == PromptAnswer::Yes) {
        in.FourthAnchorActive = 1;
        // The added anchor takes over the rotation of slot 3, so that both stand the same way. If
        // slot 3 is not rotated, slot 4 keeps its setting.
        if (in.SlotRotated[3] == 1)
            in.SlotRotated[4] = 1;
    }
}

// Hands the arrangement to the program: the buttons are locked, the choice is made at once, and
// the selected button follows it.
void AnchorSettingsController::RadioButton19Click()
{
    if (form_.Activated != 1)
        return;
    PositionInput& in = s_.Input;
    s_.View.BearingChoiceState = 1;
    in.AllowBearingChange = 1;
    in.AutoBearingSystem = 1;
    for (const QString& button : kArrangementButtons)
        form_[button].Enabled = false;
    // Leaves its choice in AnchorArrangement, from which the button is then derived. The automatic
    // flags are set before this call.
    ChooseBearingSystem(s_);
    const QString chosen = ArrangementButton(in.AnchorArrangement);
    const bool wasSelected = form_[chosen].Checked;
    form_.SelectRadio(chosen, kArrangementButtons);
    // Runs the handler of the new arrangement so that torsion use, size controls and warnings
    // follow it. If the choice confirms the present arrangement, nothing more happens.
    if (!wasSelected) {
        if (chosen == kArrangementButtons[0])
            RadioButton1Click();
        else if (chosen == kArrangementButtons[1])
            RadioButton2Click();
        else
            RadioButton3Click();
    }
}

// Unlocks the buttons but keeps the arrangement the automatic choice left, so the user starts from
// there.
void AnchorSettingsController::RadioButton20Click()
{
    if (form_.Activated != 1)
        return;
    s_.View.BearingChoiceState = 2;
    s_.Input.AllowBearingChange = 0;
    s_.Input.AutoBearingSystem = 0;
    for (const QString& button : kArrangementButtons)
        form_[button].Enabled = true;
}

// ---- Turning the panel ---------------------------------------------------------

void AnchorSettingsController::RadioButton10Click()
{
    if (form_.Activated != 1)
        return;
    PositionInput& in = s_.Input;
    in.TurnPanel = 0;
    // The second transverse anchor was granted for the turned position and goes with it.
    in.FourthAnchorActive = 0;
    // The torsion use that turning took away comes back.
    if (in.DlxTorsionChoiceSaved == 1) {
        in.DlxTorsionChoice = 1;
        in.TorsionAnchorMode = 2;
        form_["CheckBox2"].Checked = true;
    }
}

// Turns the panel only if the anchors can carry it that way. The torsion wish is saved first, the
// checks follow, and TurnPanel becomes 1 only after they have passed.
void AnchorSettingsController::RadioButton11Click()
{
    if (form_.Activated != 1)
        return;
    PositionInput& in = s_.Input;
    DesignResults& r = s_.Results;
    const MessageCatalogue& m = context_.Messages;

    // Saved so that turning back can restore the torsion use, which a successful turn switches off
    // further down.
    in.DlxTorsionChoiceSaved = in.DlxTorsionChoice;
    const bool transverseArrangement = in.AnchorArrangement == ArrangementCode::WyWy;
    if (!transverseArrangement && in.AnchorSystem == AnchorSystemCode::BqWy)
        in.FourthAnchorActive = 0;
    if (transverseArrangement &&
        AskNoteQuestion(prompts_, m, m.TwoTransverseAnchorsQuestion, PromptButtons::YesNo) == PromptAnswer::Yes)
        in.FourthAnchorActive = 1;

    const float load = (r.FacingLayerWeight[0] + in.ExtraLoad[0]) * in.LoadFactor;
    bool ok = true;
    // Without two transverse anchors the sleeve anchor has to carry the whole load, so its limit
    // decides alone.
    if (!transverseArrangement && load > r.SleeveAnchorLoadLimit) {
        ShowWarningBox(prompts_, m, m.VsTooHeavyNoTurnMessage);
        ok = false;
    }
    if (transverseArrangement) {
        const float c = TransverseAnchorCapacity(s_, context_.Tables);
        // One anchor must carry everything, two share it. For flat anchors with a limit of 35 kN,
        // a load of 60 is refused with one and accepted with two, which carry 70.
        if ((in.FourthAnchorActive == 0 && load > c) || (in.FourthAnchorActive == 1 && 2 * c < load)) {
            ShowWarningBox(prompts_, m, m.VsTooHeavyOtherSystemMessage);
            ok = false;
        }
    }

    if (!ok) {
        // A refused turn is undone completely: panel, fourth anchor, torsion use and the radio
        // button all return to the unturned state.
        in.TurnPanel = 0;
        in.FourthAnchorActive = 0;
        if (in.DlxTorsionChoice == 1) {
            form_["CheckBox2"].Checked = true;
            in.TorsionAnchorMode = 2;
        }
        const bool wasSelected = form_["RadioButton10"].Checked;
        form_.SelectRadio(kTurnButtons[0], kTurnButtons);
        // The click has already moved the selection to the other button, so RadioButton10Click
        // normally runs here and restores the saved torsion use.
        if (!wasSelected)
            RadioButton10Click();
        return;
    }

    in.TurnPanel = 1;
    // A turned panel takes no pin anchor as torsion anchor.
    if ((in.AnchorSystem == AnchorSystemCode::Krt || in.AnchorSystem == AnchorSystemCode::BqWy) &&
        in.DlxTorsionChoice == 1) {
        form_["CheckBox2"].Checked = false;
        // Only the mode changes. DlxTorsionChoice stays 1, which keeps the wish alive beside the
        // saved copy.
        in.TorsionAnchorMode = 1;
    }
    // Transverse anchors on the centroid line would carry no torsion: move
    // them three quarters of the anchor spacing off it.
    const float cy = r.FacingLayerCentroid[1];
    // Example: centroid at 150 and spacing 20 give a shift of 15. A single anchor at 145 is only 5
    // away and moves to 135; with two anchors they go to 165 and 135.
    const float shift = 0.75f * in.KrtSpacing;
    // A reference into the results, so the assignments below move the anchor itself.
    float& y2 = r.FlatAnchor2XY[1];
    if (std::fabs(y2 - cy) < in.KrtSpacing) {
        if (in.FourthAnchorActive == 1) {
            y2 = cy + shift;
            r.FlatAnchor3XY[1] = cy - shift;
        } else {
            // A single anchor stays on its own side of the centroid; one exactly on the line goes
            // to the upper value.
            y2 = y2 < cy ? cy - shift : cy + shift;
        }
    }
}

// ---- Anchor system by tab --------------------------------------------------------

void AnchorSettingsController::ChangeSystemPage(int index)
{
    // `index` names the tab (0 BQ-WY, 1 KRT, 2 DLX) whether or not the KRT
    // tab is shown.
    PositionInput& in = s_.Input;
    const bool lightweight = in.LightweightConcrete == ConcreteKind::Lightweight;
    // Only a first assumption. The checks below may set another tab, and the KRT branch at the end
    // goes by this field, not by `index`.
    form_.ActiveTab = index;
    // Without the KRT tab (lightweight concrete) a switch to it keeps the
    // system and shows its tab.
    const auto showKrtTab = [&] { form_.ActiveTab = form_.KrtTabVisible ? kKrtTab : TabOfSystem(in.AnchorSystem); };
    // Forces WY-WY as a click would: the handler runs only if the button was not yet selected. The
    // callers store system and arrangement beforehand, since the handler works with them.
    const auto selectWyWy = [&] {
        const bool wasSelected = form_["RadioButton3"].Checked;
        form_.SelectRadio(kArrangementButtons[2], kArrangementButtons);
        if (!wasSelected)
            RadioButton3Click();
    };

    // Reset on every tab change, even if the switch is then refused and the old system stays.
    s_.Results.DesignPass = 1;
    in.AddedAnchorActive = 0;

    // If the insulation is too thick for this system, the branch is skipped with the system
    // unchanged, and the check further down moves on to KRT.
    if (index == kBqWyTab && in.InsulationThickness <= float(in.MaxInsulationBqWy)) {
        in.AnchorSystem = AnchorSystemCode::BqWy;
        // In this arrangement the flat anchor is already there, and the torsion box is not offered
        // as ticked; step 6 of the activation treats it the same way.
        if (in.AnchorArrangement == ArrangementCode::BqWy)
            form_["CheckBox2"].Checked = false;
        ArrangeSizeControls();
        form_["GroupBox9"].Enabled = true;
        form_["GroupBox8"].Enabled = true;
    }

    if (index == kDlxTab) {
        ShowAllSlots(in);
        // Pin anchors need a panel of three layers; otherwise the switch is led to KRT, or back to
        // the present system where that tab is hidden.
        if (in.LayerCount != 3) {
            showKrtTab();
        } else if (s_.Results.DlxDesignFailed == 0) {
            in.AnchorSystem = AnchorSystemCode::Dlx;
            in.AnchorArrangement = ArrangementCode::WyWy;
            selectWyWy();
            // Cleared after the WY-WY handler, so the tick is gone whatever that handler did with
            // the torsion use.
            form_["CheckBox2"].Checked = false;
            form_["GroupBox9"].Enabled = false;
            form_["GroupBox8"].Enabled = false;
        } else {
            // After a failed pin-anchor design the system stays as it was:
            // the dialog shows that system and says why.
            form_.ActiveTab = TabOfSystem(in.AnchorSystem);
            ShowNoteBox(prompts_, context_.Messages,
                        AnchorSystemFallbackText(context_.Messages, AnchorSystemCode::Dlx, in.AnchorSystem));
        }
    }

    // Comes after both branches and holds for each tab. Even a switch to DLX that was just
    // accepted ends at KRT if the insulation exceeds this limit and the KRT tab is shown.
    if (in.InsulationThickness > float(in.MaxInsulationBqWy))
        showKrtTab();

    // Covers a direct choice of the tab as well as the redirections above, so that KRT is set up
    // in one place only.
    if (!lightweight && form_.ActiveTab == kKrtTab) {
        in.AnchorSystem = AnchorSystemCode::Krt;
        in.AnchorArrangement = ArrangementCode::WyWy;
        selectWyWy();
        form_["GroupBox9"].Enabled = true;
        form_["GroupBox8"].Enabled = false;
        ShowAllSlots(in);
    }
}

// ---- Pin anchor as torsion anchor, design thickness ----------------------------------

void AnchorSettingsController::CheckBox2Click()
{
    if (form_.Armed[2] != 1)
        return;
    PositionInput& in = s_.Input;
    FormControlState& box = form_["CheckBox2"];
    // With another number of layers the tick is taken back and the stored choice is left as it
    // was.
    if (in.LayerCount != 3) {
        box.Checked = false;
        return;
    }
    QString suffix;
    if (box.Checked) {
        ShowAllSlots(in);
        in.DlxTorsionChoice = 1;
        // Choice and mode are set before the design and taken back if it fails.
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
                // Mode and wish part here: mode 1 switches the torsion anchor off, while the
                // choice of 1 records that the user wanted it.
                in.TorsionAnchorMode = 1;
                in.DlxTorsionChoice = 1;
            }
        }
        // One place for both refusals, the failed design and the excluded panel: the tick goes and
        // the caption names no anchor.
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

void AnchorSettingsController::CheckBox6Click()
{
    if (form_.Activated != 1)
        return;
    PanelInput& in = s_.Input;
    // Toggles the field; the tick follows the click anyway.
    if (in.DesignVsFixed == 1) {
        in.DesignVsFixed = 0;
        // Back to the real thickness of the facing layer, so a change made to it in the meantime
        // takes effect.
        in.DesignVsThickness = in.VsThickness;
    } else {
        in.DesignVsFixed = 1;
        in.DesignVsThickness = kFixedVsThickness;
    }
    // Built last because it prints the design thickness set just above.
    form_["CheckBox6"].Caption = VsCaption(s_);
}

// ---- Controls ------------------------------------------------------------------------

std::vector<FormControlSpec> AnchorSettingsController::SystemControlSpecs()
{
    using K = FormControlKind;
    // These controls carry no place of their own, so an empty rectangle is passed; the hint may be
    // left out.
    const auto spec = [](const char* name, K kind, const char* parent, const QString& caption,
                         const QString& hint = QString()) {
        return FormControlSpec{QString::fromLatin1(name), kind, QString::fromLatin1(parent), caption, hint, QRect()};
    };
    // The names must match those tested in ClickSystem and listed in the button lists at the top,
    // since controls are found by name alone.
    return {
        spec("GroupBox1", K::GroupBox, "TabSheet6", QStringLiteral("Tragsystem")),
        spec("RadioButton1", K::RadioButton, "GroupBox1", QStringLiteral("BQ"),
             QStringLiteral("Manschetten-Verbundanker in Schwerlinie")),
        spec("RadioButton2", K::RadioButton, "GroupBox1", QStringLiteral("BQ-WY"),
             QStringLiteral("Manschetten-Verbundanker + Flachanker")),
        spec("RadioButton3", K::RadioButton, "GroupBox1", QStringLiteral("WY-WY"), QStringLiteral("2 Flachanker")),
        spec("GroupBox6", K::GroupBox, "TabSheet6", QStringLiteral("Tragsystemauswahl")),
        spec("RadioButton19", K::RadioButton, "GroupBox6", QStringLiteral("automatisch")),
        spec("RadioButton20", K::RadioButton, "GroupBox6", QStringLiteral("manuell")),
        spec("RadioButton10", K::RadioButton, "GroupBox4", QStringLiteral("nein")),
        spec("RadioButton11", K::RadioButton, "GroupBox4", QStringLiteral("ja")),
        spec("CheckBox2", K::CheckBox, "GroupBox9", QStringLiteral("DLX als Torsionsanker")),
        spec("CheckBox6", K::CheckBox, "GroupBox5", QStringLiteral("Aus")),
    };
}
