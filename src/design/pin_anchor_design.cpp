#include "design/pin_anchor_design.h"

#include "base/number_format.h"
#include "base/truncate.h"
#include "design/anchor_spacing.h"
#include "design/design_lookups.h"
#include "design/flat_anchor_slots.h"
#include "design/pin_check.h"
#include "design/pin_length.h"
#include "model/design_state.h"
#include "model/message_catalogue.h"
#include "settings/dlx_tables.h"
#include "texts/message_boxes.h"

#include <array>
#include <cmath>

namespace {

constexpr int kDiameterCount = 3;              // indices 1..3: 4, 5, 6 mm
constexpr float kFacingEmbedment = 6.0f;       // cm
constexpr float kInclinationFactor = 1.4142f;  // length of a pin laid at 45 degrees per cm across
constexpr size_t kLargestStep = 4;             // element of DlxSlotSpacingStep

}  // namespace

// Bearing point p is flat-anchor slot p: the same load share and the same
// element of the spacing steps.
float PinAnchorPointLoad(const DesignResults& r, int point)
{
    return FlatAnchorSlotShare(r, point);
}

int PinAnchorPointStep(const DesignResults& r, int point)
{
    if (point < 1 || point > 4)
        return 0;
    return r.DlxSlotSpacingStep[FlatAnchorSlotElementsOf(point).Step];
}

namespace {

bool PointInUse(const PositionInput& in, int point, int torsionMode)
{
    if (in.AnchorSystem == AnchorSystemCode::Dlx)
        return true;
    if (torsionMode != 2)
        return false;
    return point == 3 || (point == 2 && in.AnchorSystem == AnchorSystemCode::BqWy);
}

// N_Rd at insulation class c raised by a spacing step; empty where the
// step names no admissible class, the table holds no row, or the anchor is
// not available there (a resistance of 0).
}  // namespace

std::optional<float> PinAnchorResistance(const ConcreteTableSet& set, const DesignResults& r, int step,
                                         int diameterIndex)
{
    const int insulationClass = r.DesignClasses[0];
    if (step < 0 || step > kLargestSpacingStep || insulationClass > kDlxLastRow)
        return std::nullopt;
    const std::optional<float> value = LookUpDlxNRd(set, insulationClass + step, diameterIndex, r.DesignClasses[1]);
    if (!value || !(*value > 0))
        return std::nullopt;
    return value;
}

namespace {

struct Demand {
    float NormalForce = 0;
    float AnchorLoad = 0;
};

// The normal force and the anchor load the diameter has to carry.
Demand GoverningDemand(const PositionInput& in, const DesignResults& r)
{
    const float largest = GetLargestAnchorLoad(r, in.AnchorArrangement);
    Demand d;
    d.AnchorLoad = in.AnchorArrangement == ArrangementCode::Bq ? largest * 0.5f : largest;
    for (float n : r.FlatAnchorResults.MFNEdZD) {
        if (n > d.NormalForce)
            d.NormalForce = n;
    }
    const bool torsionPins = (in.AnchorSystem == AnchorSystemCode::Krt || in.AnchorSystem == AnchorSystemCode::BqWy) &&
                             in.DlxTorsionChoice == 1;
    if (torsionPins && in.AnchorArrangement == ArrangementCode::WyWy) {
        d.AnchorLoad = r.FlatAnchorShare[2];
        d.NormalForce = r.FlatAnchorResults.MFNEdZD[3];
    } else if (torsionPins && in.AnchorArrangement == ArrangementCode::Bq) {
        d.AnchorLoad = r.FlatAnchorShare[0];
        d.NormalForce = r.FlatAnchorResults.MFNEdZD[2];
    }
    return d;
}

// Whether diameter index j carries the demand at the governing row and has
// a resistance at the row of every bearing point in use.
bool Carries(const DesignState& s, const ConcreteTableSet& set, int j, float demand, int torsionMode)
{
    const DesignResults& r = s.Results;
    const std::optional<float> governing = PinAnchorResistance(set, r, r.DlxSlotSpacingStep[kLargestStep], j);
    if (!governing || !(demand <= *governing))
        return false;
    for (int point = 1; point <= 4; ++point) {
        if (PointInUse(s.Input, point, torsionMode) && !PinAnchorResistance(set, r, PinAnchorPointStep(r, point), j))
            return false;
    }
    return true;
}

void ClearOutcome(DesignResults& r)
{
    r.DlxTexts[2].clear();
    r.DlxInteraction = {};
}

// No pin anchor: the torsion anchor goes back to the system's own, and the
// DLX system gives way to BQ-WY or KRT.
void GiveUp(PositionInput& in, DesignResults& r)
{
    ClearOutcome(r);
    r.DlxDesignFailed = 1;
    if (in.DlxTorsionChoice == 1)
        in.TorsionAnchorMode = 1;
    if (in.AnchorSystem == AnchorSystemCode::Dlx) {
        in.AnchorSystem =
            in.InsulationThickness <= float(in.MaxInsulationBqWy) ? AnchorSystemCode::BqWy : AnchorSystemCode::Krt;
    }
}

// One pass of the diameter choice; false when no diameter carries the load.
bool ChooseDiameter(DesignState& s, const ConcreteTableSet& set)
{
    PositionInput& in = s.Input;
    DesignResults& r = s.Results;
    const Demand d = GoverningDemand(in, r);
    r.DlxDesignFailed = 0;
    ClearOutcome(r);

    const float demand = d.NormalForce + d.AnchorLoad;
    const int torsionMode = in.DlxTorsionChoice == 1 ? 2 : in.TorsionAnchorMode;
    std::array<bool, kDiameterCount + 1> carries{};
    int chosen = 0;
    for (int j = kDiameterCount; j >= 1; --j) {
        carries[size_t(j)] = Carries(s, set, j, demand, torsionMode);
        if (carries[size_t(j)])
            chosen = j;
    }
    if (chosen == 0)
        return false;
    in.DlxDiameterIndex = chosen;
    in.DlxDiameter = float(chosen + 3);
    if (in.DlxTorsionChoice == 1)
        in.TorsionAnchorMode = 2;
    for (int j = 1; j <= kDiameterCount; ++j) {
        if (carries[size_t(j)])
            r.DlxFits[size_t(j)] = 1;
    }

    // A larger diameter asked for by hand, when it carries the load too.
    const int preset = TruncateToInt(double(in.DlxDiameterPreset) - 3);
    if (in.DlxDiameter < in.DlxDiameterPreset && preset > chosen && preset <= kDiameterCount &&
        carries[size_t(preset)]) {
        in.DlxDiameterIndex = preset;
        in.DlxDiameter = float(preset + 3);
    }
    return true;
}

}  // namespace

void DesignPinAnchors(DesignState& state, const DesignTables& tables, const MessageCatalogue& messages,
                      Prompts& prompts)
{
    PositionInput& in = state.Input;
    DesignResults& r = state.Results;
    const ConcreteTableSet& set = tables.ForKind(in.LightweightConcrete);

    r.DlxFits = {};
    CheckPinGrid(state, tables);

    // The tables end at the largest insulation of the system.
    if (in.InsulationThickness > float(in.MaxInsulationDlx)) {
        const bool pinsInUse = in.AnchorSystem == AnchorSystemCode::Dlx || in.TorsionAnchorMode == 2;
        GiveUp(in, r);
        if (pinsInUse)
            ShowErrorBox(prompts, messages, messages.InsulationTooThick40Message);
        return;
    }

    // The second pass sees the pin check of the diameter the first chose.
    for (int pass = 1; pass <= 2; ++pass) {
        if (!ChooseDiameter(state, set)) {
            GiveUp(in, r);
            return;
        }
        CheckPinGrid(state, tables);
    }

    // The pin crosses the insulation (raised by the spacing step) at 45
    // degrees and is embedded in both layers.
    r.DlxEmbedment[0] = kFacingEmbedment;
    const float across =
        float(r.DlxSlotSpacingStep[kLargestStep]) + in.InsulationThickness + r.DlxEmbedment[0] + r.DlxEmbedment[1];
    const float neededMm = across * kInclinationFactor * 10;
    float length = RoundPinLength(PinTypeCode::ConnectorPin, neededMm);
    if (in.DlxLengthPreset > length)
        length = in.DlxLengthPreset;
    // Beyond the longest stocked pin the rounding gives a shorter one.
    if (!(length >= neededMm)) {
        GiveUp(in, r);
        return;
    }
    r.DlxLength = length;
    r.DlxTexts[2] = PinAnchorDesignation(in.DlxDiameter, r.DlxLength);

    for (int point = 1; point <= 4; ++point) {
        if (!PointInUse(in, point, in.TorsionAnchorMode))
            continue;
        const std::optional<float> resistance =
            PinAnchorResistance(set, r, PinAnchorPointStep(r, point), in.DlxDiameterIndex);
        r.DlxInteraction[size_t(point)] =
            PinAnchorInteraction(r.FlatAnchorResults.MFNEdZD[size_t(point)], PinAnchorPointLoad(r, point), resistance);
    }
}

float PinAnchorInteraction(float normalForce, float anchorLoad, std::optional<float> resistance)
{
    if (!resistance || !(*resistance > 0))
        return kInadmissibleInteraction;
    return normalForce / *resistance + anchorLoad / *resistance;
}

QString PinAnchorDesignation(float diameterMm, float lengthMm)
{
    int lengthDigits = 3;
    const double whole = std::round(std::fabs(double(lengthMm)));
    while (lengthDigits < 18 && whole >= std::pow(10.0, lengthDigits))
        ++lengthDigits;
    return QStringLiteral("ZR-0") + FormatFixed(double(diameterMm), 2, 0, QChar('.')) + QStringLiteral("-") +
           FormatFixed(double(lengthMm), lengthDigits, 0, QChar('.')) + QStringLiteral("-A4");
}
