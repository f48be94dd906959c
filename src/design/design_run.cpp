#include "design/design_run.h"

#include "design/overlay_pins.h"

#include "base/once_prompts.h"
#include "base/truncate.h"
#include "design/active_pins.h"
#include "design/anchor_clamping.h"
#include "design/anchor_distance_limit.h"
#include "design/anchor_heights.h"
#include "design/anchor_leg_angles.h"
#include "design/anchor_loads.h"
#include "design/anchor_placement.h"
#include "design/anchor_spacing.h"
#include "design/article_numbers.h"
#include "design/bearing_system.h"
#include "design/design_lookups.h"
#include "design/design_start_values.h"
#include "design/geometry_pass.h"
#include "design/imported_weight.h"
#include "design/pin_anchor_design.h"
#include "design/pin_check.h"
#include "design/pin_coefficients.h"
#include "design/pin_layout.h"
#include "design/pin_length.h"
#include "design/sandwich_anchor_design.h"
#include "design/sleeve_flat_design.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "model/field_registry.h"
#include "settings/krt_tables.h"
#include "settings/table_loader.h"
#include "texts/message_boxes.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Rounds of placing and sizing before a spacing the sizes do not admit is
// reported.
constexpr int kSizingRounds = 4;

bool ImportedPanel(const DesignState& s)
{
    return s.View.CadImportState[0] != 0;
}

// A first run lays out pins and anchors anew and chooses the start sizes;
// a locked position or a stored one recalculated as shown keeps them.
bool FirstRun(const DesignState& s)
{
    return s.Results.DesignPass == 1 && s.View.RecalcStoredPosition == 0 && s.View.InputLocked == 0;
}

// The sandwich anchor chosen: decoded from its designation, with the
// standard height and the anchor's size.
void TakeSandwichAnchor(DesignState& s, const DesignContext& context, Prompts& prompts)
{
    DesignResults& r = s.Results;
    KrtDesignationInput input;
    input.InputLocked = s.View.InputLocked == 1;
    input.AddedAnchorKind = s.Input.AddedAnchorKind;
    input.CheckedType = CheckedKrtChoice(s);
    if (!ParseKrtDesignation(input, context.Tables, context.Messages, prompts, r, s.Derived.KrtTypes))
        return;
    if (const auto standard = RoundUpKrtHeight(r.KrtHeight)) {
        r.KrtHeightIndex = standard->Index;
        s.Derived.KrtTypes = ComputeKrtTypeValues(standard->Height);
    }
    if (const auto size = SelectSandwichAnchorDimensions(context.Tables, r.KrtType, r.KrtHeightIndex))
        r.KrtSize = *size;
}

// What a first run chooses anew, and reads or keeps when it does not come
// to choose it: the anchors' places (a slot the arrangement leaves alone is
// not placed at all), their loads, the sizes and types the limit distances
// and spacing steps are looked up with, the pin anchor (its article stays
// where no pin anchors are designed), and the sandwich anchor taken (a
// failed sandwich design takes none).
// clang-format off
const char* const kChosenByFirstRun[] = {
    "SleeveAnchorXY[]", "FlatAnchorXY[]", "FlatAnchor1XY[]", "FlatAnchor2XY[]", "FlatAnchor3XY[]",
    "SleeveAnchorShare", "FlatAnchorShare[]", "FlatAnchor3Share", "KrtTorsionShare", "AnchorGroupSize[]",
    "SleeveAnchorDiameterIndex", "SleeveAnchorDiameter", "FlatAnchorLengthIndex[]", "FlatAnchorThickness",
    "FlatAnchorLength", "FlatAnchor1Length", "FlatAnchor2Length", "FlatAnchor3Length", "AnchorDistanceLimit[]",
    "KrtLookupType", "KrtType", "DlxDiameter", "DlxDiameterIndex", "DlxTexts[]",
    "KrtSize[]", "MinDimensionRequired", "KrtKind", "KrtTorsionKind", "KrtWireDiameter", "KrtHeight", "KrtLength",
    "KrtTypeDimensions.SelectedO", "KrtTypeDimensions.SelectedN", "KrtTypeDimensions.SelectedP",
    "KrtTypeDimensions.SelectedRlg", "KrtTypeDimensions.SelectedSlg", "KrtTypeBars.SelectedRds",
    "KrtTypeBars.SelectedSds", "KrtSlotActive[]", "KrtTexts.Bearing[]", "KrtTexts.Torsion[]",
    "KrtTexts.BearingArticle", "KrtTexts.TorsionArticle", "KrtTexts.FacingRebarArticle", "KrtReinforcementArticleTs",
};
// clang-format on

// A design whose sizes do not admit its spacing is not complete: the
// anchors of the system in use count as not sized.
void FailUncoveredSpacing(DesignState& s)
{
    DesignResults& r = s.Results;
    switch (s.Input.AnchorSystem) {
    case AnchorSystemCode::Krt: r.KrtError = 1; break;
    case AnchorSystemCode::BqWy:
        if (s.Input.AnchorArrangement == ArrangementCode::WyWy)
            std::fill(r.AnchorDesignFailed.begin() + 1, r.AnchorDesignFailed.end(), 1);
        else
            r.AnchorDesignFailed[0] = 1;
        break;
    case AnchorSystemCode::Dlx: r.DlxDesignFailed = 1; break;
    }
}

// The limit distances a placement of the anchors reads with the sizes
// chosen now (at design pass `pass`), the position left as it is.
std::array<float, 2> PlacementLimit(DesignState& s, const DesignTables& tables, int pass)
{
    DesignResults& r = s.Results;
    const int keptPass = r.DesignPass;
    const int keptType = r.KrtLookupType;
    const std::array<float, 2> kept = r.AnchorDistanceLimit;
    r.DesignPass = pass;
    const std::array<float, 2> limit = LookUpAnchorDistanceLimit(s, tables);
    r.DesignPass = keptPass;
    r.KrtLookupType = keptType;
    r.AnchorDistanceLimit = kept;
    return limit;
}

}  // namespace

bool DesignComplete(const DesignState& s)
{
    const PositionInput& in = s.Input;
    const DesignResults& r = s.Results;
    // Pins that still serve as torsion anchor after their design failed
    // hold the panel with no size: the position has no torsion anchor.
    if (in.AnchorSystem != AnchorSystemCode::Dlx && in.TorsionAnchorMode == 2 && r.DlxDesignFailed != 0)
        return false;
    switch (in.AnchorSystem) {
    case AnchorSystemCode::Krt: return r.KrtError == 0;
    case AnchorSystemCode::BqWy:
        if (in.AnchorArrangement != ArrangementCode::WyWy)
            return r.AnchorDesignFailed[0] == 0;
        return r.AnchorDesignFailed[1] == 0 && r.AnchorDesignFailed[2] == 0 && r.AnchorDesignFailed[3] == 0 &&
               r.AnchorDesignFailed[4] == 0;
    case AnchorSystemCode::Dlx: return r.DlxDesignFailed == 0;
    }
    return false;
}

bool DesignFinished(const DesignState& s)
{
    const DesignResults& r = s.Results;
    return r.DesignErrorCount == 0 && r.BackToInput == 0 && DesignComplete(s);
}

void LargestAnchorPinDistance(DesignState& s)
{
    DesignResults& r = s.Results;
    const bool flatPair = s.Input.AnchorArrangement == ArrangementCode::WyWy;
    const float rx = flatPair ? r.FlatAnchor2XY[0] : r.SleeveAnchorXY[0];
    const float ry = flatPair ? r.FlatAnchor1XY[1] : r.SleeveAnchorXY[1];
    r.PinMaxDistance = 0;
    const int rows = std::clamp(s.Input.PinGridSize[0], 0, kMaxPinRows);
    const int columns = std::clamp(s.Input.PinGridSize[1], 0, kMaxPinColumns);
    const PinGrid& g = r.Pins;
    for (size_t i = 1; i <= size_t(rows); ++i) {
        for (size_t j = 1; j <= size_t(columns); ++j) {
            const float d = std::hypot(g.X[i][j] - rx, g.Y[i][j] - ry);
            if (float(r.PinMaxDistance) < d && g.State[i][j] > 0)
                r.PinMaxDistance = TruncateToInt(d);
        }
    }
}

namespace {

// The run without its last step, the pins settled (RunDesignCalculation).
DesignRunOutcome RunDesignSteps(DesignState& s, const DesignContext& context, Prompts& prompts,
                                const DesignRunOptions& options)
{
    PositionInput& in = s.Input;
    DesignResults& r = s.Results;
    const DesignTables& tables = context.Tables;
    const MessageCatalogue& messages = context.Messages;
    const bool imported = ImportedPanel(s);
    const bool firstRun = FirstRun(s);
    const int passAtStart = r.DesignPass;
    DesignRunOutcome outcome;

    in.DlxLayoutDistances[1] = 0.5f * in.InsulationThickness + 20;
    r.BaseInclination = 45 * kPi / 180;
    r.AnchorInclination[0] = 45 * kPi / 180;
    for (size_t i = 1; i < r.AnchorInclination.size(); ++i)
        r.AnchorInclination[i] = 30 * kPi / 180;
    if (!imported)
        UpdateFacingLayerWeight(s, false);

    // What the limit distances decided in this round's last placement of
    // the anchors on the grid.
    std::optional<PlacementLimits> placed;
    // A round after the first lays the pins out anew, as its own first run.
    bool repeated = false;
    const auto design = [&] {
        placed.reset();
        if (r.DesignErrorCount >= 1)
            return;
        if (firstRun && options.PinsLaidOut && !repeated) {
            LayOutPinsAgain(s, *options.PinsLaidOut, messages, prompts);
        } else if (firstRun) {
            r.Singles.SinglePinCount = 0;
            LayOutPins(s, messages, prompts);
        }
        placed = ComputeAnchorLoads(s, tables, messages, prompts);
        LargestAnchorPinDistance(s);
        CheckAnchorSpacing(s, tables, false, messages, prompts);
        BuildPinGridCoefficients(s.Input, r.Pins, s.Derived);
        if (firstRun) {
            r.SleeveAnchorDiameter = kStartSleeveAnchorDiameter;
            r.FlatAnchorLength = r.FlatAnchor1Length = r.FlatAnchor2Length = r.FlatAnchor3Length =
                kStartFlatAnchorLength;
            in.DlxDiameter = kStartDlxDiameter;
        }
        CheckPinGrid(s, tables);
        if (r.DesignErrorCount >= 1)
            return;
        if (!imported) {
            r.FlatAnchorLengthIndex = {1, 1, 1, 1};
            r.SleeveAnchorDiameterIndex = 1;
            ClampAnchorsToOutline(s, tables, 1);
        }
        DesignSizers sizers(tables, messages, prompts);
        IterateBearingSystems(s, tables, sizers, messages, prompts);
        // The search may place the anchors anew for another arrangement.
        if (sizers.LastPlacement())
            placed = sizers.LastPlacement();
        if (r.BackToInput == 1)
            return;

        if (passAtStart == 1 || in.AnchorSystem == AnchorSystemCode::Krt)
            DesignSandwichAnchors(s, tables, messages, prompts);
        if (r.KrtError == 0)
            TakeSandwichAnchor(s, context, prompts);
        if (passAtStart == 1 || in.AnchorSystem == AnchorSystemCode::BqWy)
            DesignSleeveFlatAnchors(s, tables);
        DesignPinAnchors(s, tables, messages, prompts);

        if (!DesignComplete(s))
            return;
        outcome.Complete = true;
        r.DesignPass = 2;
        // The pins lightweight concrete adds beside the anchors count with
        // the position's pins in the parts and the files.
        PlaceOverlayPins(s, tables);
        if (in.AnchorSystem == AnchorSystemCode::BqWy && !imported)
            ComputeAnchorLegAngles(s);
        if (!options.ArticlesAfterwards)
            BuildArticleNumbers(s, options.ComputedPinLength);
    };
    // Placing the anchors reads the limit distance of the sizes the last
    // design chose, and the sizes follow from the places: a design whose
    // final sizes no longer admit its spacing is laid out and sized again
    // with them, until the sizes stop asking for more. So is a first run
    // whose placement bounded a spacing with a larger limit than the sizes
    // it chose allow (the sheet and the pin anchor's diameter are chosen
    // after the placement); where no limit bounded a spacing the placement
    // stands as made, and only the limit kept is the final sizes'.
    for (int round = 1;; ++round) {
        design();
        if (!outcome.Complete)
            break;
        const bool covered = SizesCoverSpacing(s, tables);
        // What the position keeps, prints and draws is the limit of the
        // sizes it ends with.
        const std::array<float, 2> chosen = LookUpAnchorDistanceLimit(s, tables);
        // Placed anew only where a new placement would read the limit
        // chosen (a KRT placement reads the size class of the loads, not
        // the type chosen). A run that a later pin check sends back to the
        // input ends here.
        bool placeAgain = false;
        if (firstRun && placed && r.DesignErrorCount == 0) {
            const std::array<float, 2> next = PlacementLimit(s, tables, passAtStart);
            for (std::size_t i = 0; i < chosen.size(); ++i)
                placeAgain = placeAgain || (next[i] == chosen[i] && LimitBoundedSpacing(*placed, i, chosen[i]));
        }
        if (covered && !placeAgain)
            break;
        if (round == kSizingRounds) {
            // The spacing is measured against the sizes chosen: a placement
            // that kept swapping between sizes stands when they admit it.
            if (!covered) {
                FailUncoveredSpacing(s);
                outcome.Complete = false;
                ShowWarningBox(prompts, messages, messages.AnchorTooFarMessage);
            }
            break;
        }
        r.DesignPass = passAtStart;
        outcome = {};
        repeated = true;
    }

    if (r.DesignErrorCount >= 1) {
        r.DesignErrorCount = kDesignErrorReported;
        ++outcome.BackToInput;
    }
    if (r.BackToInput == 1)
        ++outcome.BackToInput;
    return outcome;
}

}  // namespace

DesignRunOutcome RunDesignCalculation(DesignState& s, const DesignContext& context, Prompts& prompts,
                                      const DesignRunOptions& options)
{
    const DesignRunOutcome outcome = RunDesignSteps(s, context, prompts, options);
    SettlePins(s);
    return outcome;
}

void StartFirstDesignRun(DesignState& s)
{
    const FieldRegistry& registry = FieldRegistry::Instance();
    for (const char* pattern : kChosenByFirstRun) {
        const FieldSpec* spec = registry.FindPattern(QString::fromLatin1(pattern));
        Q_ASSERT(spec != nullptr && spec->ApplyDefault);
        spec->ApplyDefault(s, nullptr);
    }
    // The sandwich design raises the computed heights from the chosen ones;
    // a run starts from the chosen ones, as a new session does.
    s.Results.KrtHeights.Computed = s.Results.KrtHeights.Chosen;
    ApplyKrtStartTypeValues(s);
}

namespace {

// The calculation without its last step, the pins settled (CalculatePosition).
CalculationOutcome CalculationSteps(DesignState& s, const DesignContext& context, Prompts& userPrompts,
                                    const CalculationOptions& options)
{
    // Steps that meet one problem again (a pin layout, a round of sizing)
    // report it once.
    OncePrompts prompts(userPrompts);
    DesignResults& r = s.Results;
    const bool imported = ImportedPanel(s);
    const bool locked = s.View.InputLocked == 1;
    CalculationOutcome outcome;

    if (!options.ForSettings) {
        s.View.StockRecalcPending = 0;
        s.Input.DesignVsFixed = 0;
    }
    r.DesignErrorCount = kNoDesignError;
    if (!imported) {
        RebuildDerivedGeometry(s);
        UpdateFacingLayerWeight(s, true, options.Joints);
    } else {
        TakeImportedWeightForDesign(s);
    }
    // The design of a position depends on the position alone: nothing an
    // earlier position or run chose is read before this run chooses it.
    // (After a failed bearing search the command refuses to design.)
    if (!locked && r.DesignPass == 1 && r.BearingSearchResult == 0)
        StartFirstDesignRun(s);
    if (!locked)
        ComputeThicknessClasses(s);
    if (r.BearingSearchResult != 0)
        return outcome;
    if (options.EnteringDesign)
        options.EnteringDesign();
    if (locked) {
        r.DesignPass = 2;
        s.View.RecalcStoredPosition = 1;
        // The file keeps the extra pins of lightweight concrete but not the
        // rows they come from: placed again beside the stored anchors, as
        // the run placed them, so that settling the pins keeps them.
        if (DesignComplete(s))
            PlaceOverlayPins(s, context.Tables);
        return outcome;
    }
    s.View.RecalcStoredPosition = 0;

    outcome.Ran = true;
    r.Singles.SinglePinCount = 0;
    DesignRunOptions run;
    run.ComputedPinLength = options.ComputedPinLength;
    // The first run lays the pins out again only where this layout moved
    // its own settings.
    run.PinsLaidOut = LayOutPins(s, context.Messages, prompts);
    run.ArticlesAfterwards = true;
    // The pins are settled once, after the height step and the pin length,
    // as a finished calculation leaves them.
    outcome.Run = RunDesignSteps(s, context, prompts, run);
    const bool backToInput =
        outcome.Run.BackToInput != 0 || (r.KrtError == 1 && s.Input.AnchorSystem == AnchorSystemCode::Krt);
    // The articles are named once: for a complete run that goes back to the
    // input (a later pin check failed) as the run's sizes name them, else
    // below, after the height step and the pin length.
    if (outcome.Run.Complete && backToInput)
        BuildArticleNumbers(s, options.ComputedPinLength);
    if (options.ForSettings)
        r.DesignPass = 1;
    else
        ApplyAnchorHeightStep(s, TruncateToInt(s.Input.HeightAdditionStep));
    ComputePinLength(s);
    if (backToInput)
        return outcome;

    s.View.RecalcStoredPosition = 1;
    // The height step and the pin length may have changed what the
    // articles name.
    if (outcome.Run.Complete)
        BuildArticleNumbers(s, options.ComputedPinLength);
    return outcome;
}

}  // namespace

CalculationOutcome CalculatePosition(DesignState& s, const DesignContext& context, Prompts& prompts,
                                     const CalculationOptions& options)
{
    // Every way out, the refused and the locked ones too: a position shown
    // as stored shows the pins of its anchors.
    const CalculationOutcome outcome = CalculationSteps(s, context, prompts, options);
    SettlePins(s);
    return outcome;
}
