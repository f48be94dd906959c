/*
 * Runs the frame of the anchor settings dialog on the design state and the form data. Reported
 * clicks, choices and left fields are offered to the control groups in turn, until one of them
 * claims the control. Activation refills the form from the state by running the groups' numbered
 * steps interleaved, with the frame's own figures, units and captions in between. The arrangement
 * noted there is what the preparation of a design run later compares with.
 */
#include "design/forms/anchor_settings.h"

#include "base/number_format.h"
#include "base/truncate.h"
#include "design/anchor_heights.h"
#include "model/design_state.h"
#include "model/length_units.h"
#include "settings/krt_tables.h"

#include <utility>

namespace {

// The facing layer's volume is held in cm3.
constexpr double kCubicCmPerCubicMetre = 1e6;

}  // namespace

// The state, context and prompts are held by reference and must outlive the controller; the form
// is its own copy.
AnchorSettingsController::AnchorSettingsController(DesignState& state, const DesignContext& context, Prompts& prompts,
                                                   AnchorSettingsForm form)
    : s_(state), context_(context), prompts_(prompts), form_(std::move(form))
{}

AnchorSettingsRequests AnchorSettingsController::TakeRequests()
{
    // Copied out before the reset, so each request reaches the window once and a second call
    // returns an empty set.
    AnchorSettingsRequests r = requests_;
    requests_ = {};
    return r;
}

void AnchorSettingsController::Click(AnchorSettingsControl control)
{
    // The short circuit matters: a group that returns true has handled the click, and the later
    // groups never see it.
    if (!ClickSystem(control) && !ClickSizes(control))
        ClickPins(control);
}

void AnchorSettingsController::Select(AnchorSettingsControl list, int index)
{
    if (!SelectSizes(list, index))
        SelectPins(list, index);
}

void AnchorSettingsController::Leave(AnchorSettingsControl control, const QString& text)
{
    if (!LeaveSizes(control, text))
        LeavePins(control, text);
}

void AnchorSettingsController::MouseEnter(AnchorSettingsControl control)
{
    using C = AnchorSettingsControl;
    // Only the torsion box has a group that disarms it here; the other three stay armed when the
    // mouse moves on.
    switch (control) {
    case C::TorsionAnchorBox:
    case C::SameHeightBox:
    case C::ComputedPinAnchorLengthBox:
    case C::ComputedPinLengthBox: form_[control].Armed = true; break;
    // The group around the torsion box disarms it again.
    case C::TorsionGroup: form_[C::TorsionAnchorBox].Armed = false; break;
    default: break;
    }
}

void AnchorSettingsController::Activate()
{
    using C = AnchorSettingsControl;
    PositionInput& in = s_.Input;
    // A panel turned back keeps the wish for the pin anchor as torsion anchor.
    if (in.TurnPanel == 0 && in.DlxTorsionChoiceSaved == 1)
        in.DlxTorsionChoice = 1;
    s_.View.AnchorArrangementAtOpen = int(in.AnchorArrangement);
    // Stays 0 until all controls are filled, so handlers can tell filling from a user's act.
    form_.Activated = 0;
    form_.Disarm();

    // The groups' steps are interleaved, so the calls must keep this order and each range its
    // place.
    ActivateSystem(1, 5);
    ActivateSizes(1, 3);
    ActivatePins(1, 2);
    ActivateSystem(6, 6);
    ActivatePins(3, 4);
    // Noted again, so that a change of arrangement during the steps above does not count as the
    // user's in PrepareCalculation.
    s_.View.AnchorArrangementAtOpen = int(in.AnchorArrangement);
    in.PinMaxSpacingLimitPrevious = in.PinMaxSpacingLimit;
    ActivateSystem(7, 7);
    ActivateSizes(4, 7);
    ArrangeSizeControls();
    ActivatePins(5, 6);

    const DesignResults& r = s_.Results;
    form_[C::CentroidXEdit].Text = FormatLength(in, r.FacingLayerCentroid[0]);
    form_[C::CentroidYEdit].Text = FormatLength(in, r.FacingLayerCentroid[1]);
    form_[C::WeightEdit].Text = FormatFixed(r.FacingLayerWeight[0], 5, 2);
    // 2400000 cm3, for example, is shown as 2.4 m3.
    form_[C::VolumeEdit].Text = FormatFixed(r.FacingLayerVolume / kCubicCmPerCubicMetre, 5, 2);
    for (C figure : {C::CentroidXEdit, C::CentroidYEdit, C::WeightEdit, C::VolumeEdit})
        form_[figure].Enabled = false;

    ActivatePins(7, 7);
    ActivateSizes(8, 8);
    ActivatePins(8, 8);
    const QString unit = LengthUnitName(in.LengthUnit);
    for (C label : {C::CentroidXUnitLabel, C::CentroidYUnitLabel, C::SearchRangeUnitLabel, C::EdgeDistanceUnitLabel,
                    C::ColumnSpacingUnitLabel, C::RowSpacingUnitLabel})
        form_[label].Caption = unit;
    // The height step is applied before the caption is built, because the caption reads back the
    // step the state then holds.
    ActivateSystem(8, 8);
    // The stored height step, as far as the anchors allow it now.
    ApplyAnchorHeightStep(s_, TruncateToInt(in.HeightAdditionStep));
    form_[C::HeightStepButton].Caption = QStringLiteral("+") + QString::number(int(in.HeightAdditionStep));
    form_.Activated = 1;
}

void AnchorSettingsController::ArrangeSizeControls()
{
    using C = AnchorSettingsControl;
    const bool german = s_.View.LanguageFlag == 1;
    const bool four = s_.Input.AnchorArrangement == ArrangementCode::WyWy;
    form_.SizeLayout = four ? SizeGroupLayout::FourLengths : SizeGroupLayout::SleeveAndOneLength;
    // The sleeve anchor and one length, or the four lengths with their numbers.
    form_[C::SleeveDiameterLabel].Visible = !four;
    form_[C::SleeveDiameterList].Visible = !four;
    form_[C::FlatLengthLabel].Visible = true;
    form_[C::WyLengthList].Visible = true;
    // WyLengthList stays visible in both layouts, but its number appears only beside the other
    // three lengths.
    for (C control : {C::Wy1LengthNumber, C::Wy1LengthList, C::WyLengthNumber, C::Wy2LengthNumber, C::Wy2LengthList,
                      C::Wy3LengthNumber, C::Wy3LengthList})
        form_[control].Visible = four;
    if (!four) {
        form_[C::FlatThicknessLabel].Caption =
            (german ? QStringLiteral("Stärke des Flachankers ") : QStringLiteral("Flat Anchor thickness ")) +
            QStringLiteral("[mm]");
        form_[C::FlatLengthLabel].Caption =
            (german ? QStringLiteral("Länge des Flachankers ") : QStringLiteral("Flat Anchor length ")) +
            QStringLiteral("[mm]");
        return;
    }
    // Both branches set both captions, since the form keeps its data and would otherwise still
    // show the other layout's wording.
    form_[C::FlatThicknessLabel].Caption =
        (german ? QStringLiteral("Stärke der Flachanker ") : QStringLiteral("Flat Anchors thickness ")) +
        QStringLiteral("[mm]");
    form_[C::FlatLengthLabel].Caption =
        (german ? QStringLiteral("Länge der Flachanker ") : QStringLiteral("Flat Anchors length ")) +
        QStringLiteral("[mm]");
}

void AnchorSettingsController::PrepareCalculation()
{
    DesignResults& r = s_.Results;
    // The noted arrangement is not updated here, so another call before the next activation resets
    // the layout again.
    if (s_.View.AnchorArrangementAtOpen != int(s_.Input.AnchorArrangement)) {
        // Another arrangement: the next run lays the anchors out anew.
        r.DesignPass = 1;
        r.SlotSpacingStep = {};
        for (size_t i = 1; i <= 4; ++i)
            s_.Input.SlotRotated[i] = 0;
    }
    form_[AnchorSettingsControl::ColumnCountEdit].Enabled = false;
    form_[AnchorSettingsControl::RowCountEdit].Enabled = false;
}

void AnchorSettingsController::PrepareGeometry()
{
    CatalogueState& stock = s_.View;
    // Without an active stock recalculation the chosen heights stay; clearing the flags makes the
    // reset happen once per recalculation.
    if (stock.StockRecalcActive != 1)
        return;
    stock.StockRecalcActive = 0;
    stock.StockRecalcPending = 0;
    // Only the chosen heights are taken from the fresh start heights; the other members of
    // KrtHeights keep their values.
    s_.Results.KrtHeights.Chosen =
        ComputeKrtStartHeights(s_.Input.InsulationThickness, s_.Input.KrtEmbedmentVs, s_.Input.KrtEmbedmentTs).Chosen;
}
