/*
 * Turns the results a design left in DesignState into small records of lengths, bars, steps and
 * spacings, from which the symbol of an anchor can be drawn. The Describe functions only read the
 * state, so they can be called in any order once the results are there. Slots are clamped before
 * they index a result array, and step counts before they are passed on, so a broken value cannot
 * ask for endless frames.
 */
#include "design/anchor_symbols.h"

#include "design/anchor_slot.h"
#include "design/flat_anchor_slots.h"
#include "design/pin_anchor_design.h"
#include "model/design_state.h"
#include "model/design_tables.h"

#include <algorithm>

namespace {

// The reinforcement lists run: 0 sleeve anchor, 1 WY, 2 WY1, 3 WY2, 4 WY3,
// 5 the added WY; slots 1..4 take the row the flat-anchor slot table names.
size_t ReinforcementRowOf(int slot)
{
    return slot == kAddedAnchorSlot ? size_t(kAddedAnchorSlot) : FlatAnchorSlotElementsOf(slot).Anchor;
}
// More frames than the insulation classes have steps are a broken value.
constexpr int kMostFlatSteps = 12;
constexpr int kMostPinSteps = 5;
constexpr int kLargestDistanceClass = 5;

}  // namespace

std::vector<float> FlatAnchorStraightBars(float length, int bars)
{
    std::vector<float> at;
    if (bars == 3) {
        at.push_back(0);
    } else if (bars > 3) {
        // Three bars are handled above because they would divide by zero here. Length 33 with 5
        // bars gives q = 30 / 2 = 15 and the places -15, 0 and 15.
        const float q = (length - 3) / float(bars - 3);
        for (int i = 1; i <= bars - 2; ++i)
            at.push_back(-(length / 2 - 1.5f) + float(i - 1) * q);
    }
    return at;
}

FlatAnchorSymbol DescribeFlatAnchor(const DesignState& s, int slot)
{
    const DesignResults& r = s.Results;
    const PositionInput& in = s.Input;
    FlatAnchorSymbol f;
    if (slot == 5) {
        f.Length = in.AddedAnchorLength;
    } else {
        slot = std::clamp(slot, 1, 4);
        const float lengths[] = {0, r.FlatAnchor1Length, r.FlatAnchorLength, r.FlatAnchor2Length, r.FlatAnchor3Length};
        f.Length = lengths[slot];
        // Only an exact 2 makes a pair; any other stored group size is drawn as one anchor.
        f.Group = r.AnchorGroupSize[size_t(slot)] == 2.0f ? 2 : 1;
        f.HalfPairSpacing = f.Group == 2 ? in.AnchorPairSpacing / 2 : 0.0f;
        f.Frames = std::clamp(r.SlotSpacingStep[FlatAnchorSlotElementsOf(slot).Step], 0, kMostFlatSteps);
    }
    const size_t anchor = ReinforcementRowOf(slot);
    f.BarLength = r.RebarLength[anchor];
    f.Inclination = r.AnchorInclination[anchor];
    f.Bars = r.RebarDiameterAndCount[anchor][1];
    return f;
}

// The factor 0.05 turns millimetres into centimetres and halves them: a DlxLength of 300 gives 15
// before the projection factor.
PinAnchorSymbol DescribePinAnchor(const DesignState& s, int slot)
{
    slot = std::clamp(slot, 1, 4);
    PinAnchorSymbol p;
    // DlxLength is in mm.
    p.HalfProjectedLength = kDlxProjectionFactor * 0.05f * s.Results.DlxLength;
    p.Frames = std::clamp(s.Results.DlxSlotSpacingStep[FlatAnchorSlotElementsOf(slot).Step], 0, kMostPinSteps);
    return p;
}

SandwichBody DescribeSandwichBody(const DesignState& s, const DesignTables& tables, SandwichBar bar)
{
    const DesignResults& r = s.Results;
    const int type = r.KrtType;
    // An unknown type must not index the type tables; width and bar length then come from the copy
    // in KrtSelected.
    const bool valid = type >= 1 && type <= kKrtTypeCount;
    const auto t = size_t(type);
    const bool sBar = bar == SandwichBar::S;
    SandwichBody b;
    b.Width = valid ? tables.KrtTypeDimensions.N[t] : r.KrtSelected.N;
    b.Length = r.KrtLength;
    if (valid)
        b.BarLength = sBar ? s.Derived.KrtTypes.Slg[t] : s.Derived.KrtTypes.Rlg[t];
    else
        b.BarLength = sBar ? r.KrtSelected.Slg : r.KrtSelected.Rlg;
    return b;
}

SandwichAnchorSymbol DescribeSandwichAnchor(const DesignState& s, const DesignTables& tables, int slot, SandwichBar bar)
{
    const PositionInput& in = s.Input;
    const DesignResults& r = s.Results;
    SandwichAnchorSymbol k;
    k.Type = r.KrtType;
    k.TypeValid = k.Type >= 1 && k.Type <= kKrtTypeCount;
    k.Body = DescribeSandwichBody(s, tables, bar);
    if (slot == kAddedAnchorSlot) {
        // The added anchor returns here, so its pair, torsion and frame fields keep their
        // defaults.
        k.Kind = in.AddedAnchorKind == 2 ? 2 : 1;
        return k;
    }
    slot = std::clamp(slot, 1, 4);
    const size_t t = k.TypeValid ? size_t(k.Type) : 0;
    const auto i = size_t(slot);
    k.PairSized = KrtDoublePoint(r, slot);
    k.Torsion = slot == 3 && in.TurnPanel == 0;
    // A torsion anchor may be sized as a pair but is drawn single, which also leaves HalfSpacing
    // at 0.
    k.PairDrawn = k.PairSized && !k.Torsion;
    k.Kind = k.Torsion ? r.KrtTorsionKind : r.KrtKind;
    if (k.TypeValid && r.KrtSlotActive[i] == 1)
        k.Frames = std::clamp(r.KrtDistanceClass[i][t], 0, kLargestDistanceClass);
    k.HalfSpacing = k.PairDrawn ? in.KrtSpacing / 2 : 0;
    return k;
}

SleeveAnchorSymbol DescribeSleeveAnchor(const DesignState& s)
{
    const DesignResults& r = s.Results;
    return {r.SleeveAnchorDiameter, r.RebarLength[0], r.AnchorInclination[0], r.RebarDiameterAndCount[0][1]};
}

int AddedAnchorNumber(const PositionInput& in)
{
    // The added anchor is number 3 unless the arrangement is WyWy, where it is 4, or 5 with the
    // fourth anchor active.
    if (in.AnchorArrangement != ArrangementCode::WyWy)
        return 3;
    return in.FourthAnchorActive == 1 ? 5 : 4;
}
