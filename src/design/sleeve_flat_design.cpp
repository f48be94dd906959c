#include "design/sleeve_flat_design.h"

#include "base/truncate.h"
#include "design/anchor_heights.h"
#include "design/anchor_spacing.h"
#include "design/design_lookups.h"
#include "design/flat_anchor_slots.h"
#include "design/pin_check.h"
#include "model/design_state.h"
#include "settings/bq_tables.h"
#include "settings/wy_tables.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using Cell = std::optional<float>;

// A resistance or lever arm as a check may use it: inside its table and
// above 0. Anything else makes the size that needs it inadmissible.
Cell Usable(Cell cell)
{
    if (cell && std::isfinite(*cell) && *cell > 0)
        return cell;
    return std::nullopt;
}

template <typename... Cells>
bool Present(const Cells&... cells)
{
    return (cells.has_value() && ...);
}

float Square(float x)
{
    return x * x;
}

// NaN never passes.
bool Passes(float utilisation)
{
    return utilisation <= 1.0f;
}

bool Lightweight(const DesignState& s)
{
    return s.Input.LightweightConcrete == ConcreteKind::Lightweight;
}

// ---- Sleeve anchor ---------------------------------------------------------

struct SleeveCheck {
    float Cone = kNoResistance;     // N / N_Rd,ca
    float Steel = kNoResistance;    // steel interaction
    float Bearing = kNoResistance;  // moment and shear of the concrete under the anchor
    float MEds = 0;
    float MEdc = 0;
    float MEdp = 0;

    bool AllPass() const { return Passes(Cone) && Passes(Steel) && Passes(Bearing); }
};

// The three checks of the sleeve anchor at diameter index d for the shear v,
// the normal force n and the compression nd.
SleeveCheck CheckSleeve(const BqTables& t, int f, int c, int d, float v, float n, float nd)
{
    using T = SleeveAnchorTable;
    using S = SleeveAnchorSteelTable;
    const Cell nRdCa = Usable(LookUpSleeveAnchor(t, T::NRdCa, f, c, d));
    const Cell mRdCa = Usable(LookUpSleeveAnchor(t, T::MRdCa, f, c, d));
    const Cell ep = Usable(LookUpSleeveAnchor(t, T::LeverArm, f, c, d));
    const Cell mRdP = Usable(LookUpSleeveAnchor(t, T::MRdP, f, c, d));
    const Cell vRdP = Usable(LookUpSleeveAnchor(t, T::VRdP, f, c, d));
    const Cell nRdS = Usable(LookUpSleeveAnchorSteel(t, S::NRdS, c, d));
    const Cell mRdS = Usable(LookUpSleeveAnchorSteel(t, S::MRdS, c, d));
    const Cell vRdS = Usable(LookUpSleeveAnchorSteel(t, S::VRdS, c, d));
    const bool classInTable = c >= kBqFirstInsulationClass && c <= kBqLastInsulationClass;
    const Cell es = classInTable ? Usable(t.SleeveAnchorSteelLeverArm[size_t(c)]) : std::nullopt;

    SleeveCheck r;
    if (nRdCa)
        r.Cone = n / *nRdCa;
    if (es)
        r.MEds = v * *es * 0.001f;
    if (Present(es, nRdS, mRdS, vRdS))
        r.Steel = std::pow(nd / *nRdS + r.MEds / *mRdS, 1.25f) + Square(v / *vRdS);
    if (Present(nRdCa, mRdCa, ep, mRdP, vRdP)) {
        // The cone takes what its remaining capacity allows of the moment;
        // the rest goes to the concrete under the anchor.
        const float limit = (1 - n / *nRdCa) * *mRdCa;
        const float moment = v * *ep * 0.001f;
        r.MEdc = std::min(limit, moment);
        r.MEdp = moment - r.MEdc;
        r.Bearing = r.MEdp / *mRdP + v / *vRdP;
    }
    return r;
}

// ---- Flat anchor -----------------------------------------------------------

struct FlatActions {
    float V = 0;   // shear per anchor
    float N = 0;   // design normal force of the slot
    float Nd = 0;  // compression of the slot
};

// The cells one flat-anchor size reads: the concrete tables T0..T4 of the
// concrete kind, the steel tables, the two lever arms and the two caps of
// the transfer.
struct FlatCells {
    Cell MRdCa, NRdCi, MRdCi, NRdCa, VRdCa;
    Cell NRdS, MRdS, VRdS;
    Cell LeverArm, SteelLeverArm;
    Cell ShearCap, MomentCap;
};

FlatCells ReadFlatCells(const DesignTables& tables, const ConcreteTableSet& set, int i, int t, int l)
{
    using C = FlatAnchorConcreteTable;
    using S = FlatAnchorSteelTable;
    FlatCells k;
    k.MRdCa = Usable(LookUpFlatAnchorConcrete(set, C::MRdCa, t, l));
    k.NRdCi = Usable(LookUpFlatAnchorConcrete(set, C::NRdCi, t, l));
    k.MRdCi = Usable(LookUpFlatAnchorConcrete(set, C::MRdCi, t, l));
    k.NRdCa = Usable(LookUpFlatAnchorConcrete(set, C::NRdCa, t, l));
    k.VRdCa = Usable(LookUpFlatAnchorConcrete(set, C::VRdCa, t, l));
    k.NRdS = Usable(LookUpFlatAnchorSteel(tables, S::NRdS, i, t, l));
    k.MRdS = Usable(LookUpFlatAnchorSteel(tables, S::MRdS, i, t, l));
    k.VRdS = Usable(LookUpFlatAnchorSteel(tables, S::VRdS, i, t, l));
    if (i >= kWyFirstInsulationClass && i <= kWyLastInsulationClass) {
        k.LeverArm = Usable(tables.FlatAnchorLeverArm[size_t(i)]);
        k.SteelLeverArm = Usable(tables.FlatAnchorSteelLeverArm[size_t(i)]);
    }
    if (t >= 1 && t <= kSheetClassCount) {
        k.ShearCap = Usable(set.FlatAnchorTables.FlatAnchorVRdP[size_t(t)]);
        k.MomentCap = Usable(set.FlatAnchorTables.FlatAnchorMRdP[size_t(t)]);
    }
    return k;
}

float ValueOr(Cell value)
{
    return value.value_or(kNoResistance);
}

Cell Divide(float action, Cell resistance)
{
    return resistance ? Cell(action / *resistance) : std::nullopt;
}

// The steel terms: n from the compression, q the larger of moment and
// shear, and the steel moment.
struct SteelTerms {
    Cell N, Q;
    float MEds = 0;
};

SteelTerms Steel(const FlatCells& k, const FlatActions& a)
{
    SteelTerms s;
    s.N = Divide(a.Nd, k.NRdS);
    if (k.SteelLeverArm)
        s.MEds = 0.001f * *k.SteelLeverArm * a.V;
    if (Present(k.SteelLeverArm, k.MRdS, k.VRdS))
        s.Q = std::max(s.MEds / *k.MRdS, a.V / *k.VRdS);
    return s;
}

template <typename F>
void ForEachSplitRow(FlatAnchorResultRows::Split& split, F&& f)
{
    for (FlatAnchorResultRows::Row* row : {&split.MEdp1, &split.MEdp2, &split.MEdc1, &split.MEdc2, &split.VEdp1,
                                           &split.VEdp2, &split.VEdc1, &split.VEdc2})
        f(*row);
}

// Every row the sizing writes (all but the normal force of the pin check).
template <typename F>
void ForEachSizingRow(FlatAnchorResultRows& rows, F&& f)
{
    for (FlatAnchorResultRows::Row* row :
         {&rows.WYnNca,   &rows.WYnNMVs,   &rows.WYMEds,    &rows.WYnNlc,   &rows.WYnVlc,
          &rows.WYnMlc,   &rows.WYnNVMlc,  &rows.MEdclc,    &rows.WYnNs,    &rows.WYnMVs,
          &rows.WYnNMVci, &rows.WYnNMVci1, &rows.WYnNMVci2, &rows.WYnNMca,  &rows.WYnNMca1,
          &rows.WYnNMca2, &rows.WYnNVca,   &rows.WYnNVca1,  &rows.WYnNVca2, &rows.maxWYInteraktion})
        f(*row);
    for (FlatAnchorResultRows::Flags* flags : {&rows.WYnNVMlcOut, &rows.WYnNMVsOut, &rows.VarianteVci,
                                               &rows.VarianteMca, &rows.VarianteVca, &rows.WYBerFall})
        f(*flags);
    for (FlatAnchorResultRows::Split* split : {&rows.Vci, &rows.Mca, &rows.Vca})
        ForEachSplitRow(*split, f);
}

// The variant a stage reports on its own: variant 1 when it passes or is
// the smaller, else variant 2.
int PickVariant(float v1, float v2)
{
    return Passes(v1) || v1 < v2 ? 1 : 2;
}

// One of the three variant stages: both variants, the variant reported and
// its value.
void StoreVariantStage(float v1, float v2, int common, float& row, float& row1, float& row2, int& variant)
{
    row1 = v1;
    row2 = v2;
    variant = common != 0 ? common : PickVariant(v1, v2);
    row = variant == 1 ? v1 : v2;
}

// The checks of normal concrete at one size; writes the slot's rows and
// tells whether every stage passes.
bool CheckFlatNormal(FlatAnchorResultRows& rows, size_t s, const FlatCells& k, const FlatActions& a)
{
    rows.WYnNca[s] = ValueOr(Divide(a.N, k.NRdCa));

    const SteelTerms steel = Steel(k, a);
    rows.WYMEds[s] = steel.MEds;
    rows.WYnNMVs[s] = Present(steel.N, steel.Q) ? *steel.N + *steel.Q : kNoResistance;

    // Load split: variant 1 gives the transfer part of the shear, variant 2
    // part of the moment; the anchor keeps the rest.
    const Cell m = k.LeverArm ? Cell(0.001f * *k.LeverArm * a.V) : std::nullopt;
    const bool split = Present(m, k.ShearCap, k.MomentCap);
    const float moment = m.value_or(0.0f);
    const float shearGiven = split ? std::min(a.V, *k.ShearCap) : 0.0f;
    const float momentGiven = split ? std::min(moment, *k.MomentCap) : 0.0f;
    for (FlatAnchorResultRows::Split* p : {&rows.Vci, &rows.Mca, &rows.Vca}) {
        p->MEdp1[s] = 0;
        p->VEdp1[s] = shearGiven;
        p->MEdc1[s] = moment;
        p->VEdc1[s] = a.V - shearGiven;
        p->MEdp2[s] = momentGiven;
        p->VEdp2[s] = 0;
        p->MEdc2[s] = moment - momentGiven;
        p->VEdc2[s] = a.V;
    }
    const std::array<float, 3> mc{0, moment, moment - momentGiven};
    const std::array<float, 3> vc{0, a.V - shearGiven, a.V};

    // Pull-out, cone with moment, cone with shear, per variant.
    std::array<float, 3> pullOut{}, coneMoment{}, coneShear{};
    for (size_t v = 1; v <= 2; ++v) {
        pullOut[v] = split && Present(k.NRdCi, k.MRdCi)
                         ? Square(a.N / *k.NRdCi + mc[v] / *k.MRdCi) + Square(vc[v] / *k.NRdCi)
                         : kNoResistance;
        coneMoment[v] = split && Present(k.NRdCa, k.MRdCa)
                            ? std::max(a.N / *k.NRdCa + 0.6f * mc[v] / *k.MRdCa, mc[v] / *k.MRdCa)
                            : kNoResistance;
        coneShear[v] = split && Present(k.NRdCa, k.VRdCa)
                           ? std::pow(a.N / *k.NRdCa, 1.5f) + std::pow(vc[v] / *k.VRdCa, 1.5f)
                           : kNoResistance;
    }
    // The transfer takes either the shear or the moment, so one variant has
    // to carry all three stages.
    const auto carries = [&](size_t v) { return Passes(pullOut[v]) && Passes(coneMoment[v]) && Passes(coneShear[v]); };
    const int common = carries(1) ? 1 : carries(2) ? 2 : 0;
    StoreVariantStage(pullOut[1], pullOut[2], common, rows.WYnNMVci[s], rows.WYnNMVci1[s], rows.WYnNMVci2[s],
                      rows.VarianteVci[s]);
    StoreVariantStage(coneMoment[1], coneMoment[2], common, rows.WYnNMca[s], rows.WYnNMca1[s], rows.WYnNMca2[s],
                      rows.VarianteMca[s]);
    StoreVariantStage(coneShear[1], coneShear[2], common, rows.WYnNVca[s], rows.WYnNVca1[s], rows.WYnNVca2[s],
                      rows.VarianteVca[s]);

    return Passes(rows.WYnNca[s]) && Passes(rows.WYnNMVs[s]) && common != 0;
}

// The checks of lightweight concrete at one size. N, V and M act together
// on the anchor, and so do the two steel terms: each must pass.
bool CheckFlatLightweight(FlatAnchorResultRows& rows, size_t s, const FlatCells& k, const FlatActions& a)
{
    const Cell m = k.LeverArm ? Cell(0.001f * *k.LeverArm * a.V) : std::nullopt;
    rows.WYnNlc[s] = ValueOr(Divide(a.N, k.NRdCa));
    rows.WYnVlc[s] = ValueOr(Divide(a.V, k.VRdCa));
    rows.MEdclc[s] = m.value_or(0.0f);
    rows.WYnMlc[s] = m ? ValueOr(Divide(*m, k.MRdCa)) : kNoResistance;
    rows.WYnNVMlc[s] = std::max({rows.WYnNlc[s], rows.WYnVlc[s], rows.WYnMlc[s]});
    rows.WYnNVMlcOut[s] = rows.WYnNlc[s] > rows.WYnVlc[s] ? 1 : 2;

    const SteelTerms steel = Steel(k, a);
    rows.WYMEds[s] = steel.MEds;
    rows.WYnNs[s] = ValueOr(steel.N);
    rows.WYnMVs[s] = ValueOr(steel.Q);
    rows.WYnNMVs[s] = std::max(rows.WYnNs[s], rows.WYnMVs[s]);
    rows.WYnNMVsOut[s] = rows.WYnNs[s] > rows.WYnMVs[s] ? 1 : 2;

    return Passes(rows.WYnNVMlc[s]) && Passes(rows.WYnNMVs[s]);
}

// The largest interaction of the slot and the check that gives it: 1 cone
// (lightweight: N, V, M), 2 steel, 3 pull-out, 4 cone with moment, 5 cone
// with shear; a later check replaces only when larger.
void StoreGoverningCheck(FlatAnchorResultRows& rows, size_t s, bool lightweight)
{
    float largest = lightweight ? rows.WYnNVMlc[s] : rows.WYnNca[s];
    int check = 1;
    const auto consider = [&](float value, int which) {
        if (value > largest) {
            largest = value;
            check = which;
        }
    };
    consider(rows.WYnNMVs[s], 2);
    if (!lightweight) {
        consider(rows.WYnNMVci[s], 3);
        consider(rows.WYnNMca[s], 4);
        consider(rows.WYnNVca[s], 5);
    }
    rows.maxWYInteraktion[s] = largest;
    rows.WYBerFall[s] = check;
}

// ---- The slots -------------------------------------------------------------

// Slot 1..4 to the elements of the arrays kept in anchor order.
size_t AnchorOfSlot(int slot)
{
    return FlatAnchorSlotElementsOf(slot).Anchor;
}

size_t StepOfSlot(int slot)
{
    return FlatAnchorSlotElementsOf(slot).Step;
}

float& SlotLength(DesignResults& r, int slot)
{
    switch (slot) {
    case 1: return r.FlatAnchor1Length;
    case 2: return r.FlatAnchorLength;
    case 3: return r.FlatAnchor2Length;
    default: return r.FlatAnchor3Length;
    }
}

bool SlotDue(const PositionInput& in, int slot)
{
    switch (slot) {
    case 2: return true;
    case 1:
    case 3: return in.AnchorArrangement == ArrangementCode::WyWy;
    case 4: return in.AnchorArrangement == ArrangementCode::WyWy && in.TurnPanel == 1 && in.FourthAnchorActive == 1;
    default: return false;
    }
}

int& SlotLengthIndex(DesignResults& r, int slot)
{
    return r.FlatAnchorLengthIndex[FlatAnchorSlotElementsOf(slot).Length];
}

int SheetClassOf(float thickness)
{
    return std::clamp(TruncateToInt(thickness + 0.01f), 1, kSheetClassCount);
}

// Sizes one slot with one anchor, else with two from its preset length;
// the slot's length index when sized, its failure flag when not.
bool SizeSlot(DesignState& s, const DesignTables& tables, int slot, int sheetClass)
{
    DesignResults& r = s.Results;
    const PositionInput& in = s.Input;
    const int step = r.SlotSpacingStep[StepOfSlot(slot)];
    const int start =
        std::clamp(TruncateToInt(in.FlatAnchorLengthPreset[StepOfSlot(slot)] * 0.25f), 1, kFlatLengthCount);
    const size_t anchor = AnchorOfSlot(slot);
    r.AnchorDesignFailed[anchor] = 0;
    for (int group = 1; group <= 2; ++group) {
        r.AnchorGroupSize[size_t(slot)] = float(group);
        // The torsion anchor WY2 of an unturned panel tries two anchors from
        // the shortest tabulated length.
        const bool torsionPair = group == 2 && slot == 3 && in.TurnPanel == 0;
        r.BqWyDesignState = {torsionPair ? kFlatAnchorFirstLength : start, 0};
        if (SizeFlatAnchor(s, tables, slot, step, sheetClass, FlatAnchorSlotShare(r, slot) / float(group))) {
            SlotLengthIndex(r, slot) = r.BqWyDesignState[0];
            return true;
        }
    }
    r.AnchorDesignFailed[anchor] = 1;
    return false;
}

void ResetSlotPictures(DesignState& s)
{
    DesignResults& r = s.Results;
    const PositionInput& in = s.Input;
    r.ExtraPinCount = 0;
    for (size_t i = 1; i <= 5; ++i) {
        r.SlotOverlayCount[i] = 0;
        r.SlotPinCount[i] = 0;
    }
    if (Lightweight(s)) {
        r.SlotPinCount[1] = r.SlotPinCount[2] = r.SlotPinCount[3] = 1;
        r.SlotPinCount[4] = in.FourthAnchorActive == 1 ? 1 : 0;
        r.SlotPinCount[5] = in.AddedAnchorActive == 1 && in.AddedAnchorKind == 0 ? 1 : 0;
    }
}

// Every anchor sized is checked once more at the size it now has (the
// stock choice may have moved it); one that no longer passes is failed.
void FinalChecks(DesignState& s, const DesignTables& tables, SleeveFlatWalk& walk)
{
    DesignResults& r = s.Results;
    std::fill_n(r.SleeveAnchorResults.begin(), 3, 0.0f);
    for (FlatAnchorResultRows::Split* p :
         {&r.FlatAnchorResults.Vci, &r.FlatAnchorResults.Mca, &r.FlatAnchorResults.Vca})
        ForEachSplitRow(*p, [](FlatAnchorResultRows::Row& row) { row = {}; });

    if (walk.Sized[0]) {
        walk.Sized[0] = SizeSleeveAnchor(s, tables, r.SleeveAnchorShare);
        if (walk.Sized[0])
            SetSleeveDiameterByIndex(r, r.SleeveAnchorDiameterIndex);
    }

    // A check that climbs to a thicker sheet checks the others again with it.
    for (int sheetClass = 0; sheetClass != r.DesignClasses[2];) {
        sheetClass = r.DesignClasses[2];
        for (int slot = 1; slot <= 4; ++slot) {
            const size_t anchor = AnchorOfSlot(slot);
            if (!walk.Sized[anchor])
                continue;
            r.BqWyDesignState = {SlotLengthIndex(r, slot), 0};
            const int step = r.SlotSpacingStep[StepOfSlot(slot)];
            if (SizeFlatAnchor(s, tables, slot, step, sheetClass, FlatAnchorSlotLoadPerAnchor(r, slot))) {
                SlotLengthIndex(r, slot) = r.BqWyDesignState[0];
                SlotLength(r, slot) = 4.0f * float(r.BqWyDesignState[0]);
            } else {
                r.AnchorDesignFailed[anchor] = 1;
                walk.Sized[anchor] = false;
            }
        }
    }
    r.FlatAnchorThickness = kSheetThicknesses[size_t(SheetClassOf(float(r.DesignClasses[2])))];
}

// Additional reinforcement of the anchors sized; none for the others.
void AddReinforcement(DesignState& s, const DesignTables& tables, const SleeveFlatWalk& walk)
{
    DesignResults& r = s.Results;
    for (size_t a = 0; a < size_t(kRebarAnchors); ++a)
        r.RebarDiameterAndCount[a][0] = a == 0 ? tables.SleeveAnchorRebarDiameter : tables.FlatAnchorRebarDiameter;
    for (size_t a = 0; a <= 4; ++a) {
        r.RebarLength[a] = 0;
        r.RebarDiameterAndCount[a][1] = 0;
    }
    if (walk.Sized[0]) {
        const size_t d = size_t(std::clamp(r.SleeveAnchorDiameterIndex, 1, kSleeveSizeCount));
        r.RebarLength[0] = tables.SleeveAnchorRebarLength[d];
        r.RebarDiameterAndCount[0][1] = tables.SleeveAnchorRebarCount[d];
    }
    for (int slot = 1; slot <= 4; ++slot) {
        const size_t anchor = AnchorOfSlot(slot);
        if (!walk.Sized[anchor])
            continue;
        const size_t j = size_t(std::clamp(SlotLengthIndex(r, slot), 1, kFlatLengthCount));
        r.RebarLength[anchor] = tables.FlatAnchorRebarLength;
        r.RebarDiameterAndCount[anchor][1] = tables.FlatAnchorRebarCount[j];
    }
}

}  // namespace

void SetSleeveDiameterByIndex(DesignResults& results, int index)
{
    if (index >= 1 && index <= kSleeveSizeCount)
        results.SleeveAnchorDiameter = kSleeveDiameters[size_t(index)];
}

void SetSleeveIndexByDiameter(DesignResults& results, float diameter)
{
    for (int d = 1; d <= kSleeveSizeCount; ++d) {
        if (std::fabs(kSleeveDiameters[size_t(d)] - diameter) < 0.01f) {
            results.SleeveAnchorDiameterIndex = d;
            return;
        }
    }
}

bool SizeSleeveAnchor(DesignState& s, const DesignTables& tables, float load)
{
    DesignResults& r = s.Results;
    const int c = r.DesignClasses[0];
    const int f = r.DesignClasses[1];
    const float v = std::fabs(load);
    const float n = std::fabs(r.FlatAnchorResults.MFNEdZD[1]);
    const float nd = std::fabs(r.BearingDesignForce[1][0]);

    // A size is taken only when all three checks pass at it.
    SleeveCheck check;
    std::optional<int> found;
    if (!Lightweight(s)) {
        for (int d = std::clamp(r.SleeveAnchorDiameterIndex, 1, kSleeveSizeCount); d <= kSleeveSizeCount; ++d) {
            check = CheckSleeve(tables, f, c, d, v, n, nd);
            if (check.AllPass()) {
                found = d;
                break;
            }
        }
    }

    std::array<float, 7>& out = r.SleeveAnchorResults;
    out = {check.Cone, check.Steel, check.Bearing, check.MEds, check.MEdc, check.MEdp, 0};
    r.SleeveAnchorCase = 0;
    r.AnchorDesignFailed[0] = found ? 0 : 1;
    if (!found)
        return false;
    r.SleeveAnchorDiameterIndex = *found;
    for (int k = 0; k < 3; ++k) {
        if (k == 0 || out[size_t(k)] > out[6]) {
            out[6] = out[size_t(k)];
            r.SleeveAnchorCase = k + 1;
        }
    }
    return true;
}

bool SizeFlatAnchor(DesignState& s, const DesignTables& tables, int slot, int step, int sheetClass, float load)
{
    DesignResults& r = s.Results;
    if (slot < 1 || slot > 4) {
        r.BqWyDesignState[1] = 1;
        return false;
    }
    const size_t si = size_t(slot);
    FlatAnchorResultRows& rows = r.FlatAnchorResults;
    ForEachSizingRow(rows, [si](auto& row) { row[si] = 0; });

    const bool lightweight = Lightweight(s);
    const ConcreteTableSet& set = tables.ForKind(s.Input.LightweightConcrete);
    const FlatActions actions{std::fabs(load), std::fabs(rows.MFNEdZD[si]), std::fabs(r.BearingDesignForce[si][0])};
    // A step beyond the largest means that no insulation class covers the
    // spacing: no size is admissible.
    const bool spacingCovered = step >= 0 && step <= kLargestSpacingStep;
    const int i = std::min(r.DesignClasses[0] + step, s.Input.MaxInsulationBqWy);
    int t = std::clamp(sheetClass, 1, kSheetClassCount);
    int l = std::clamp(r.BqWyDesignState[0], 1, kFlatLengthCount);

    bool sized = false;
    bool checked = false;
    while (spacingCovered && !sized) {
        for (; l <= kFlatLengthCount; ++l) {
            const FlatCells cells = ReadFlatCells(tables, set, i, t, l);
            checked = true;
            sized = lightweight ? CheckFlatLightweight(rows, si, cells, actions)
                                : CheckFlatNormal(rows, si, cells, actions);
            if (sized)
                break;
        }
        if (sized)
            break;
        // No length passes with this sheet. Normal concrete goes on with the
        // next thicker sheet at the length reached; lightweight concrete
        // keeps the sheet class it was given.
        l = kFlatLengthCount;
        if (lightweight || t == kSheetClassCount)
            break;
        ++t;
    }

    if (checked)
        StoreGoverningCheck(rows, si, lightweight);
    else
        rows.maxWYInteraktion[si] = kNoResistance;
    r.BqWyDesignState = {std::min(l, kFlatLengthCount), sized ? 0 : 1};
    if (sized && !lightweight)
        r.DesignClasses[2] = t;
    return sized;
}

void StartSleeveFlatSizes(DesignState& s)
{
    const PositionInput& in = s.Input;
    DesignResults& r = s.Results;
    const bool stock = s.View.StockRecalcPending == 1;
    r.SleeveAnchorDiameter = stock ? kSleeveDiameters[1] : in.SleeveAnchorDiameterPreset;
    r.FlatAnchorThickness = stock ? kSheetThicknesses[1] : in.FlatAnchorThicknessPreset;
    for (int slot = 1; slot <= 4; ++slot)
        SlotLength(r, slot) = in.FlatAnchorLengthPreset[StepOfSlot(slot)];
}

SleeveFlatWalk SizeSleeveFlatAnchors(DesignState& s, const DesignTables& tables)
{
    DesignResults& r = s.Results;
    const PositionInput& in = s.Input;
    SleeveFlatWalk walk;
    r.AnchorDesignFailed = {};
    ForEachSizingRow(r.FlatAnchorResults, [](auto& row) { row = {}; });

    r.SleeveAnchorResults = {};
    r.SleeveAnchorCase = 0;
    if (in.AnchorArrangement != ArrangementCode::WyWy) {
        SetSleeveIndexByDiameter(r, r.SleeveAnchorDiameter);
        walk.Sized[0] = SizeSleeveAnchor(s, tables, r.SleeveAnchorShare);
        r.SleeveAnchorDiameter = kSleeveDiameters[1];
        if (walk.Sized[0])
            SetSleeveDiameterByIndex(r, r.SleeveAnchorDiameterIndex);
    }

    // The flat anchors in slot order. A slot is sized again only when the
    // sheet class changed since; a class raised restarts at slot 1.
    r.DesignClasses[2] = SheetClassOf(r.FlatAnchorThickness);
    std::array<int, 5> sizedWith{};
    int sheetClass = r.DesignClasses[2];
    for (int slot = 1; slot <= 4; ++slot) {
        if (!SlotDue(in, slot) || sizedWith[size_t(slot)] == sheetClass)
            continue;
        if (!SizeSlot(s, tables, slot, sheetClass)) {
            walk.Sized[AnchorOfSlot(slot)] = false;
            walk.Complete = false;
            return walk;
        }
        sizedWith[size_t(slot)] = sheetClass;
        walk.Sized[AnchorOfSlot(slot)] = true;
        if (r.DesignClasses[2] != sheetClass) {
            sheetClass = r.DesignClasses[2];
            slot = 0;
        }
    }

    if (in.AnchorSystem == AnchorSystemCode::BqWy && in.AnchorArrangement == ArrangementCode::WyWy &&
        in.AllAnchorsSameSize == 1) {
        std::array<int, 4>& idx = r.FlatAnchorLengthIndex;
        if (in.TurnPanel == 1) {
            const auto due = [&](int slot) { return SlotDue(in, slot) ? float(idx[size_t(slot - 1)]) : 0.0f; };
            idx.fill(TruncateToInt(MaxOfFour(due(1), due(2), due(3), due(4))));
        } else {
            idx[0] = idx[1] = std::max(idx[0], idx[1]);
        }
    }
    return walk;
}

void FinishSleeveFlatAnchors(DesignState& s, const DesignTables& tables, const SleeveFlatWalk& walk)
{
    SleeveFlatWalk done = walk;
    if (done.Complete)
        FinalChecks(s, tables, done);
    AddReinforcement(s, tables, done);
}

void DesignSleeveFlatAnchors(DesignState& s, const DesignTables& tables)
{
    ResetSlotPictures(s);
    SelectAnchorHeights(s, tables);
    StartSleeveFlatSizes(s);
    CheckPinGrid(s, tables);
    const SleeveFlatWalk walk = SizeSleeveFlatAnchors(s, tables);
    if (walk.Complete && s.View.StockRecalcPending == 1)
        ChooseStockedAnchorSizes(s, tables);
    FinishSleeveFlatAnchors(s, tables, walk);
}
