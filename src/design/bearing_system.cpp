/*
 * Decides which anchor system and arrangement carry a panel, and whether a sandwich anchor has
 * room and at which heights. A first choice is made from the panel's size; a search then sizes
 * trial anchors and moves on to stronger arrangements until one carries the loads. The search
 * reaches the sizing through the sizers it is given, and DesignSizers forwards those calls to the
 * design routines. Everything is exchanged through the shared DesignState, so a trial overwrites
 * what the one before it left there.
 */
#include "design/bearing_system.h"

#include "base/truncate.h"
#include "design/anchor_distance_limit.h"
#include "design/anchor_loads.h"
#include "design/design_lookups.h"
#include "design/design_start_values.h"
#include "design/layout_recheck.h"
#include "design/pin_anchor_design.h"
#include "design/sleeve_flat_design.h"
#include "input/opening_layers.h"
#include "model/design_state.h"
#include "model/message_catalogue.h"
#include "settings/krt_tables.h"
#include "texts/message_boxes.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr float kLoadLimit = 200;  // kN, sleeve and flat anchor arrangements

bool FirstRun(const DesignState& s)
{
    return s.Results.DesignPass == 1;
}

}  // namespace

void ComputeThicknessClasses(DesignState& s)
{
    const PositionInput& in = s.Input;
    DesignResults& r = s.Results;
    // The added 0.01 keeps a thickness stored just under a whole number from losing a class:
    // 7.9999 gives 8, not 7.
    r.DesignClasses[0] = TruncateToInt(in.InsulationThickness + 0.01f);
    // The floor of 7 makes class 1 the lowest. For BQ-WY, 8 cm gives 8.01 - 6, class 2, and 10 cm
    // or more gives class 4; the other systems are capped at 12, which is class 6.
    float v = std::max(in.VsThickness + 0.01f, 7.0f);
    if (in.AnchorSystem == AnchorSystemCode::BqWy) {
        r.DesignClasses[1] = in.VsThickness >= 10 ? 4 : TruncateToInt(v - 6);
    } else {
        v = std::min(v, 12.0f);
        r.DesignClasses[1] = TruncateToInt(v - 6);
    }
    r.DesignClasses[2] = TruncateToInt(r.FlatAnchorThickness + 0.01f);
    r.SleeveAnchorLoadLimit = kLoadLimit;
    r.FlatAnchorLoadLimit = kLoadLimit;
    if (in.AllowBearingChange == 1 && s.View.InputLocked == 0)
        ChooseBearingSystem(s);
}

void ChooseBearingSystem(DesignState& s)
{
    PositionInput& in = s.Input;
    const float l = s.Derived.TotalLength;
    const float h = s.Derived.TotalHeight;
    const bool lightweight = in.LightweightConcrete == ConcreteKind::Lightweight;
    using A = ArrangementCode;
    if (in.AnchorSystem == AnchorSystemCode::BqWy) {
        // The rules run from weak to strong and a later one overrides an earlier one, so their
        // order matters. A panel of 90 by 20 starts as Bq, becomes WyWy because 90 > 4 * 20, and
        // returns to Bq because it is no longer than 100; lightweight concrete would still turn it
        // into WyWy.
        A a = in.AnchorArrangement;
        if (l <= 500 && h <= 400)
            a = A::Bq;
        if (l <= 500 && h > 400)
            a = A::WyWy;
        if (l > 500 && l < 650 && h <= 400)
            a = A::BqWy;
        if (l > 500 && l < 650 && h > 400)
            a = A::WyWy;
        if (l >= 650)
            a = A::WyWy;
        // L / H > 4 without dividing: a panel of no height is long.
        if (l > 4 * h)
            a = A::WyWy;
        if (l <= 100)
            a = A::Bq;
        if (lightweight)
            a = A::WyWy;
        in.AnchorArrangement = a;
    }
    // Tested after the size rules, so that thick insulation overrules the arrangement they chose.
    if (in.AnchorSystem == AnchorSystemCode::BqWy && in.InsulationThickness > float(in.WyWyInsulationLimit))
        in.AnchorArrangement = A::WyWy;
    if (in.AnchorSystem == AnchorSystemCode::Krt || in.AnchorSystem == AnchorSystemCode::Dlx)
        in.AnchorArrangement = A::WyWy;
    if (lightweight && in.AnchorSystem != AnchorSystemCode::Dlx) {
        in.AnchorSystem = AnchorSystemCode::BqWy;
        in.AnchorArrangement = A::WyWy;
    }
}

// ---- The search ---------------------------------------------------------------

namespace {

// One run of the search. in_ and r_ refer to parts of s_, so whatever a sizer writes into the
// state is seen here at once. BearingSearchResult is 0 while a solution stands and -1 while the
// last trial has failed.
class BearingSearch {
public:
    BearingSearch(DesignState& s, const DesignTables& tables, BearingSizers& sizers, const MessageCatalogue& messages,
                  Prompts& prompts)
        : s_(s), in_(s.Input), r_(s.Results), tables_(tables), sizers_(sizers), messages_(messages), prompts_(prompts)
    {}

    void Run();

private:
    bool SleeveSizing()
    {
        const bool ok = sizers_.SizeSleeve(s_);
        r_.AnchorDesignFailed[0] = ok ? 0 : 1;
        return ok;
    }
    // WY1 is slot 1 (failure flag 2), WY slot 2 (failure flag 1).
    bool GroupSizing(int slot, int n)
    {
        r_.AnchorGroupSize[size_t(slot)] = float(n);
        const bool ok = sizers_.SizeFlatGroup(s_, slot, n);
        r_.AnchorDesignFailed[slot == 1 ? 2 : 1] = ok ? 0 : 1;
        return ok;
    }
    bool PairSizing(int n)
    {
        // Both slots are sized before the results are combined; joining the calls with && would
        // skip the second after a failure and leave its failure flag from an earlier trial.
        const bool first = GroupSizing(1, n);
        const bool second = GroupSizing(2, n);
        return first && second;
    }
    // Once; when that fails, with the layout rechecked, once more.
    bool Attempt(bool moveTorsionAnchor, const std::function<bool()>& sizing)
    {
        // The sizing may run twice, so it must read loads and positions from the state on each
        // call instead of capturing their values; otherwise the recheck in between would have no
        // effect on it.
        if (sizing())
            return true;
        sizers_.RecheckLayout(s_, moveTorsionAnchor);
        return sizing();
    }
    bool InsulationAllowsBqWy() const { return in_.InsulationThickness <= float(in_.MaxInsulationBqWy); }
    bool InsulationAllowsSleeve() const { return in_.InsulationThickness <= float(in_.WyWyInsulationLimit); }

    void FromOneSleeveAnchor();
    void FromSleeveAndFlatAnchor();
    void FlatAnchorGroups();

    DesignState& s_;
    PositionInput& in_;
    DesignResults& r_;
    const DesignTables& tables_;
    BearingSizers& sizers_;
    const MessageCatalogue& messages_;
    Prompts& prompts_;
    int type_ = 0;  // the sandwich-anchor type the search works with
};

// Moves from one sleeve anchor to sleeve plus flat anchor, then to pairs of flat anchors. The
// loads are computed anew after each change of arrangement, because the sizers read the shares
// stored in the results. The -1 set before a trial stands unless that trial succeeds.
void BearingSearch::FromOneSleeveAnchor()
{
    if (SleeveSizing())
        return;
    r_.BearingSearchResult = -1;
    in_.AnchorArrangement = ArrangementCode::BqWy;
    sizers_.ComputeAnchorLoads(s_);
    if (Attempt(true, [&] { return SleeveSizing() && GroupSizing(2, 1); })) {
        r_.BearingSearchResult = 0;
        return;
    }
    r_.BearingSearchResult = -1;
    in_.AnchorArrangement = ArrangementCode::WyWy;
    sizers_.ComputeAnchorLoads(s_);
    if (Attempt(true, [&] { return PairSizing(2); })) {
        r_.BearingSearchResult = 0;
        return;
    }
    r_.BearingSearchResult = -1;
    FlatAnchorGroups();
}

void BearingSearch::FromSleeveAndFlatAnchor()
{
    if (Attempt(true, [&] { return SleeveSizing() && GroupSizing(2, 1); })) {
        r_.BearingSearchResult = 0;
        return;
    }
    r_.BearingSearchResult = -1;
    // The WY-WY pair is tried with the loads of this arrangement.
    if (Attempt(true, [&] { return PairSizing(2); })) {
        in_.AnchorArrangement = ArrangementCode::WyWy;
        r_.BearingSearchResult = 0;
        return;
    }
    r_.BearingSearchResult = -1;
}

// The blocks are separate ifs on purpose: when the KRT block switches the system to BqWy for lack
// of room, control falls through to the last block, which sizes the flat anchors. When the flat
// anchors were already sized as replacement for too weak a KRT anchor, the method returns before
// the room test.
void BearingSearch::FlatAnchorGroups()
{
    if (in_.AnchorSystem == AnchorSystemCode::Dlx) {
        in_.DlxDiameter = kStartDlxDiameter;
        sizers_.DesignPinAnchors(s_);
    }
    if (in_.AnchorSystem == AnchorSystemCode::Krt) {
        const auto carried = [&] {
            // A type outside 1..4 has no resistance and so carries no positive load. Otherwise the
            // largest load may reach twice the single value: a resistance of 30 covers 60.
            const float resistance = type_ >= 1 && type_ <= 4 ? r_.KrtBearingShear.Kind2Single[size_t(type_)] : 0.0f;
            return GetLargestAnchorLoad(r_, in_.AnchorArrangement) <= 2 * resistance;
        };
        if (!Attempt(false, carried) && InsulationAllowsBqWy()) {
            r_.BearingSearchResult = -1;
            bool sized = PairSizing(1);
            if (!sized) {
                r_.BearingSearchResult = -1;
                sized = Attempt(false, [&] { return PairSizing(2); });
            }
            if (sized) {
                r_.BearingSearchResult = 0;
                in_.AnchorSystem = AnchorSystemCode::BqWy;
                return;
            }
            r_.BearingSearchResult = -1;
        }
        const bool fits = SandwichAnchorFits(s_, tables_, type_);
        if (!fits && InsulationAllowsBqWy()) {
            in_.AnchorSystem = AnchorSystemCode::BqWy;
            in_.AnchorArrangement = ArrangementCode::WyWy;
            ShowWarningBox(prompts_, messages_, messages_.SystemChangedForSpaceMessage);
        }
        // Only an anchor without room and without flat anchors to replace it sends the user back
        // to the input.
        r_.BackToInput = !fits && !InsulationAllowsBqWy() ? 1 : 0;
    }
    if (in_.AnchorSystem == AnchorSystemCode::BqWy && InsulationAllowsBqWy()) {
        if (PairSizing(1)) {
            r_.BearingSearchResult = 0;
            return;
        }
        r_.BearingSearchResult = -1;
        r_.BearingSearchResult = Attempt(false, [&] { return PairSizing(2); }) ? 0 : -1;
    }
}

void BearingSearch::Run()
{
    r_.BearingSearchResult = 0;
    // Whether the anchors have no room is decided anew by each search.
    r_.BackToInput = 0;
    // Only the first pass selects the type and searches. Later passes take the type already stored
    // and just reset the result, BackToInput and the group sizes.
    type_ = r_.KrtType;
    if (FirstRun(s_))
        type_ = SelectAnchorSizeClass(s_);
    for (size_t slot = 1; slot <= 4; ++slot)
        r_.AnchorGroupSize[slot] = 1;

    if (FirstRun(s_)) {
        if (in_.AnchorArrangement == ArrangementCode::Bq && InsulationAllowsSleeve())
            FromOneSleeveAnchor();
        else if (in_.AnchorArrangement == ArrangementCode::BqWy && InsulationAllowsSleeve())
            FromSleeveAndFlatAnchor();
        else if (in_.AnchorArrangement == ArrangementCode::WyWy)
            FlatAnchorGroups();
    }
    // One warning for the whole search, after the last trial, instead of one for each failed
    // arrangement.
    if (r_.BearingSearchResult == -1)
        ShowWarningBox(prompts_, messages_, messages_.VsTooHeavyJointMessage);
}

}  // namespace

bool DesignSizers::SizeSleeve(DesignState& state)
{
    DesignResults& r = state.Results;
    r.AnchorDesignFailed[0] = 0;
    // Only the largest sleeve is tried.
    SetSleeveDiameterByIndex(r, kSleeveSizeCount);
    r.SleeveAnchorDiameterIndex = kSleeveSizeCount;
    return SizeSleeveAnchor(state, tables_, r.SleeveAnchorShare);
}

bool DesignSizers::SizeFlatGroup(DesignState& state, int slot, int groupSize)
{
    DesignResults& r = state.Results;
    // Any other slot is refused before the state is touched.
    if (slot != 1 && slot != 2)
        return false;
    const bool wy = slot == 2;
    const size_t failed = wy ? 1 : 2;
    r.AnchorDesignFailed[failed] = 0;
    // The longest anchor with the thickest sheet: whether the group can
    // carry its load at all.
    r.BqWyDesignState = {kFlatLengthCount, 0};
    (wy ? r.FlatAnchorLength : r.FlatAnchor1Length) = 4.0f * float(kFlatLengthCount);
    // A group of at least one avoids dividing by zero below. The load is shared evenly: 60 on a
    // group of 2 sizes each anchor for 30.
    const int n = std::max(groupSize, 1);
    r.AnchorGroupSize[size_t(slot)] = float(n);
    const float load = wy ? r.FlatAnchorShare[0] : r.FlatAnchorShare[1];
    const int step = r.SlotSpacingStep[wy ? 0 : 1];
    SizeFlatAnchor(state, tables_, slot, step, kSheetClassCount, load / float(n));
    r.AnchorDesignFailed[failed] = r.BqWyDesignState[1];
    return r.BqWyDesignState[1] == 0;
}

void DesignSizers::DesignPinAnchors(DesignState& state)
{
    ::DesignPinAnchors(state, tables_, messages_, prompts_);
}

void DesignSizers::RecheckLayout(DesignState& state, bool moveTorsionAnchor)
{
    ::RecheckLayout(state, tables_, moveTorsionAnchor, messages_, prompts_);
}

void DesignSizers::ComputeAnchorLoads(DesignState& state)
{
    // An empty result keeps the placement of the last successful call.
    if (auto placed = ::ComputeAnchorLoads(state, tables_, messages_, prompts_))
        lastPlacement_ = placed;
}

void IterateBearingSystems(DesignState& state, const DesignTables& tables, BearingSizers& sizers,
                           const MessageCatalogue& messages, Prompts& prompts)
{
    BearingSearch(state, tables, sizers, messages, prompts).Run();
}

// ---- Fit of a sandwich anchor, height range, stocked height ------------------

bool SandwichAnchorFits(DesignState& s, const DesignTables& tables, int type)
{
    DesignResults& r = s.Results;
    if (type >= 1 && type <= kKrtTypeCount) {
        // Without a standard height that is tall enough, the earlier KrtHeightIndex stays and the
        // size below is looked up with it.
        if (const auto standard = RoundUpKrtHeight(r.KrtHeights.Computed[size_t(type)])) {
            r.KrtHeightIndex = standard->Index;
            s.Derived.KrtTypes = ComputeKrtTypeValues(standard->Height);
        }
        if (const auto size = SelectSandwichAnchorDimensions(tables, type, r.KrtHeightIndex))
            r.KrtSize = *size;
    }
    const float a = r.KrtSize[0];  // half length
    const float b = r.KrtSize[1];  // half width
    r.MinDimensionRequired = 2 * a;

    // Each layer's own edges at the anchor's x in the facing frame.
    const LayerEdges edges = GetLayerEdges(s.Input, s.Derived);
    const float bearingBottom = s.Input.VsOffsetBottomLeft;
    // Moves the anchor's centre y up the facing layer and asks for a strip of 2a in the bearing
    // layer. With a = 20, b = 8, both bottoms at 0 and step 1, y starts at 8, where the strip
    // would begin at -4; at y = 12 it spans 0 to 40 and fits if the bearing top is at least 40.
    const auto fitsAt = [&](float x, float step) {
        const float bottom = FacingBottomAt(edges, x);
        const float top = FacingTopAt(edges, x);
        // Must come before the division: a slightly negative rest would truncate to 0 tries and
        // still test one place.
        if (top - bottom < 2 * b)
            return false;
        const float bearingTop = BearingTopAt(edges, x);
        const int tries = TruncateToInt((top - bottom - 2 * b) / step);
        for (int k = 0; k <= tries; ++k) {
            const float y = bottom + b + float(k) * step;
            const float lower = y - (a - b);
            if (lower >= bearingBottom && lower + 2 * a <= bearingTop)
                return true;
        }
        return false;
    };
    return fitsAt(r.FlatAnchor1XY[0], 0.5f) && fitsAt(r.FlatAnchorXY[0], 1.0f);
}

// Returns how many steps of 2 cm the height can grow above the least standard height, and stores
// that least height, its index and type values. With type 1, column 10, ev and et 5, spares of 2
// and 6, and 20 and 28 as standard heights, the most is 28, capped at 26, so the result is (26 -
// 20) / 2 = 3.
int FindKrtHeightRange(DesignState& s, int type)
{
    const PositionInput& in = s.Input;
    DesignResults& r = s.Results;
    if (type < 1 || type > kKrtTypeCount)
        return 0;
    const float column = float(r.KrtCapacityIndex.Anchor[size_t(type)]);
    const float ev = in.KrtEmbedmentVs[size_t(type)];
    const float et = in.KrtEmbedmentTs[size_t(type)];
    constexpr float kLargest[5] = {26, 26, 32, 36, 52};
    float largest = kLargest[type];
    const float facingSpare = std::max(in.VsThickness - ev - in.KrtHeightMargins[0], 0.0f);
    // The amount by which the column exceeds the insulation class takes up bearing layer, so it is
    // deducted from the spare there.
    const float bearingSpare =
        std::max(in.TsThickness - (column - float(r.DesignClasses[0])) - et - in.KrtHeightMargins[1], 0.0f);
    const KrtStandardHeight most = RoundDownKrtHeight(column + ev + et + facingSpare + bearingSpare);
    if (most.Height <= largest)
        largest = most.Height;
    const auto least = RoundUpKrtHeight(column + ev + et);
    // If no standard height reaches the least one needed, the type values follow the largest
    // usable height, while KrtMinHeight and KrtHeightIndex stay as they were.
    if (!least) {
        s.Derived.KrtTypes = ComputeKrtTypeValues(most.Height);
        return 0;
    }
    r.KrtMinHeight = least->Height;
    r.KrtHeightIndex = least->Index;
    s.Derived.KrtTypes = ComputeKrtTypeValues(least->Height);
    return std::max(TruncateToInt((largest - least->Height) * 0.5f), 0);
}

int FindStockedKrtHeight(DesignState& s, int start, int type)
{
    // Called for its count, but for a valid type it also rewrites the height results in the state.
    const int count = FindKrtHeightRange(s, type);
    if (type < 1 || type > kKrtTypeCount)
        return 0;
    // The upper bound counts from the start as given, not as raised to 1: start 0 with count 3
    // tries 1 to 3, start 4 tries 4 to 7. The first stocked index wins, and 0 means none.
    for (int i = std::max(start, 1); i <= start + count && i <= kKrtHeightCount; ++i)
        if (s.View.KrtStock1[size_t(type)][size_t(i)] == 1)
            return i;
    return 0;
}
