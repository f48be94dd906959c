#include "design/anchor_heights.h"

#include "design/outline_edges.h"
#include "model/design_state.h"
#include "settings/bq_tables.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Standard heights (cm) by height class 1..6 (sleeve) and 1..9 (flat).
constexpr std::array<float, 6> kSleeveHeights{15.0f, 17.5f, 20.0f, 22.5f, 26.0f, 30.0f};
constexpr std::array<float, 9> kFlatHeights{15.0f, 17.5f, 20.0f, 22.5f, 26.0f, 28.0f, 30.0f, 32.0f, 36.0f};
// Flat heights above 36 round up to 40, which has no height class.
constexpr float kFlatTopHeight = 40.0f;

constexpr int kMaxSizeIndex = 10;  // sleeve diameter and flat-anchor length indices run 1..10
constexpr int kMaxSheetClass = 3;

// Additions (cm) of step 1 and step 2 at a standard height.
struct StepAdditions {
    float Height;
    float Step1;
    float Step2;
};
constexpr std::array<StepAdditions, 10> kFlatSteps{{{15.0f, 2.5f, 5.0f},
                                                    {17.5f, 2.5f, 5.0f},
                                                    {20.0f, 2.5f, 6.0f},
                                                    {22.5f, 3.5f, 5.5f},
                                                    {26.0f, 2.0f, 4.0f},
                                                    {28.0f, 2.0f, 4.0f},
                                                    {30.0f, 2.0f, 4.0f},
                                                    {32.0f, 4.0f, 8.0f},
                                                    {36.0f, 4.0f, 4.0f},
                                                    {40.0f, 0.0f, 0.0f}}};
constexpr std::array<StepAdditions, 6> kSleeveSteps{{{15.0f, 2.5f, 5.0f},
                                                     {17.5f, 2.5f, 5.0f},
                                                     {20.0f, 2.5f, 6.0f},
                                                     {22.5f, 3.5f, 7.5f},
                                                     {26.0f, 4.0f, 4.0f},
                                                     {30.0f, 0.0f, 0.0f}}};

// Each height step of the addition lands on the next standard height, and
// two steps from the top standard heights land where one step does: 36 + 4
// for the flat anchor and 26 + 4 for the sleeve anchor.
constexpr float kFlatTopStepHeight = 36.0f;
constexpr float kSleeveTopStepHeight = 26.0f;
constexpr float kTopStepAddition = 4.0f;

template <std::size_t N>
float StepAddition(const std::array<StepAdditions, N>& steps, int step, float height)
{
    for (const StepAdditions& row : steps) {
        if (row.Height != height)
            continue;
        if (step == 1)
            return row.Step1;
        if (step == 2)
            return row.Step2;
        return 0.0f;
    }
    return 0.0f;
}

// The class 1..N of the band [height of class k, height of class k + 1)
// that holds `height`, N at or above the top height, 0 below the first.
template <std::size_t N>
int HeightClass(const std::array<float, N>& heights, float height)
{
    for (int k = static_cast<int>(N); k >= 1; --k) {
        if (height >= heights[k - 1])
            return k;
    }
    return 0;
}

template <std::size_t N>
float HeightOfClass(const std::array<float, N>& heights, int heightClass)
{
    if (heightClass < 1 || heightClass > static_cast<int>(N))
        return 0.0f;
    return heights[heightClass - 1];
}

float LayerThickness(const PositionInput& in)
{
    return in.VsThickness + in.InsulationThickness + in.TsThickness;
}

bool WithSleeveAnchor(const PositionInput& in)
{
    return in.AnchorArrangement == ArrangementCode::Bq || in.AnchorArrangement == ArrangementCode::BqWy;
}

bool InCadImport(const DesignState& s)
{
    return s.View.CadImportState[0] != 0;
}

// Sizes outside 1..10 (a slot not sized yet) read the nearest row of the
// layout tables.
int SizeIndex(int index)
{
    return std::clamp(index, 1, kMaxSizeIndex);
}

// Stock cells outside the used ranges count as not stocked: diameter 1..10,
// sleeve height class 1..6; sheet class 1..3, flat height class 1..9, and
// length index 2..10 (80..400 mm), kept in the length slot index - 1.
bool SleeveStocked(const CatalogueState& c, int d, int heightClass)
{
    if (d < 1 || d > kMaxSizeIndex || heightClass < 1 || heightClass > static_cast<int>(kSleeveHeights.size()))
        return false;
    return c.BqStock[d][heightClass] == 1;
}

bool FlatStocked(const CatalogueState& c, int sheetClass, int heightClass, int lengthIndex)
{
    if (sheetClass < 1 || sheetClass > kMaxSheetClass || heightClass < 1 ||
        heightClass > static_cast<int>(kFlatHeights.size()) || lengthIndex < 2 || lengthIndex > kMaxSizeIndex)
        return false;
    return c.WyStock[sheetClass][heightClass][lengthIndex - 1] == 1;
}

// The first flat height class from `from` to `to` stocked for this sheet
// class and length; 0 when none is.
int FirstStockedFlatClass(const CatalogueState& c, int sheetClass, int lengthIndex, int from, int to)
{
    for (int h = std::max(from, 1); h <= to; ++h) {
        if (FlatStocked(c, sheetClass, h, lengthIndex))
            return h;
    }
    return 0;
}

// The flat anchors in the order of the stock search, with their places in
// FlatAnchorLengthIndex (WY1, WY, WY2, WY3) and FlatAnchorHeight (WY, WY1,
// WY2, WY3).
struct FlatAnchorRef {
    int LengthSlot;
    int HeightSlot;
};
constexpr std::array<FlatAnchorRef, 4> kStockOrder{{{0, 1}, {1, 0}, {2, 2}, {3, 3}}};
constexpr int kWy = 1;   // WY in kStockOrder
constexpr int kWy1 = 0;  // WY1
constexpr int kWy2 = 2;  // WY2
constexpr int kWy3 = 3;  // WY3

bool FlatAnchorDue(const PositionInput& in, int anchor)
{
    switch (anchor) {
    case kWy1:
    case kWy2: return in.AnchorArrangement == ArrangementCode::WyWy;
    case kWy3: return in.FourthAnchorActive == 1;
    default: return true;
    }
}

// What the stock search found for one flat anchor.
struct FlatStockChoice {
    bool Found = false;
    int SheetClass = 0;
    float Height = 0.0f;
};

// Searches the stock for the flat anchor `anchor`: windows of three lengths
// from its length index upward, in each the sheet classes from `sheetClass`
// to 3 and the lengths of the window, the first stocked height class from
// h1 to h2. A length without a stocked height is followed only when the
// next length still fits on the panel (not checked for an imported panel).
// A found length is written to `lengths`.
FlatStockChoice SearchFlatStock(const DesignState& state, const DesignTables& tables, int anchor, int sheetClass,
                                int h1, int h2, std::array<int, 4>& lengths)
{
    const CatalogueState& stock = state.View;
    const int slot = kStockOrder[anchor].LengthSlot;
    const bool checkFit = !InCadImport(state);
    int first = SizeIndex(lengths[slot]);
    while (true) {
        const int last = std::min(first + 2, kMaxSizeIndex);
        for (int t = std::max(sheetClass, 1); t <= kMaxSheetClass; ++t) {
            for (int l = first; l <= last; ++l) {
                if (const int h = FirstStockedFlatClass(stock, t, l, h1, h2); h != 0) {
                    lengths[slot] = l;
                    return {true, t, HeightOfClass(kFlatHeights, h)};
                }
                if (l < kMaxSizeIndex && checkFit) {
                    std::array<int, 4> longer = lengths;
                    longer[slot] = l + 1;
                    if (!AnchorSizesFit(state, tables, state.Results.SleeveAnchorDiameterIndex, longer))
                        return {};
                }
            }
        }
        if (last == kMaxSizeIndex)
            return {};
        first = last;
    }
}

// The sleeve anchor moved to a stocked size: from its diameter index
// upward, the first diameter stocked at its height class, or else at the
// first higher class up to the one `topHeight` allows (the height then
// becomes that class's). A larger diameter is tried only when it still
// fits on the panel (not checked for an imported panel).
void ChooseStockedSleeveAnchor(DesignState& state, const DesignTables& tables, float topHeight)
{
    DesignResults& r = state.Results;
    const CatalogueState& stock = state.View;
    // Height 0: the sleeve anchor has no height at this insulation, and no
    // stocked size either.
    const int c1 = SleeveHeightClass(r.SleeveAnchorHeight);
    if (c1 == 0)
        return;
    const int c2 = SleeveHeightClass(topHeight);
    for (int d = std::max(r.SleeveAnchorDiameterIndex, 1); d <= kMaxSizeIndex; ++d) {
        if (SleeveStocked(stock, d, c1)) {
            r.SleeveAnchorDiameterIndex = d;
            return;
        }
        for (int c = c1 + 1; c <= c2; ++c) {
            if (SleeveStocked(stock, d, c)) {
                r.SleeveAnchorDiameterIndex = d;
                r.SleeveAnchorHeight = SleeveHeightOfClass(c);
                return;
            }
        }
        if (d < kMaxSizeIndex && !InCadImport(state) && !AnchorSizesFit(state, tables, d + 1, r.FlatAnchorLengthIndex))
            return;
    }
}

}  // namespace

void SelectAnchorHeights(DesignState& state, const DesignTables& tables)
{
    const PositionInput& in = state.Input;
    DesignResults& r = state.Results;

    // The largest insulation-class step of the flat anchors in use (WY,
    // WY1, WY2, WY3 in SlotSpacingStep).
    const std::array<int, 4>& steps = r.SlotSpacingStep;
    int step = std::max(0, steps[0]);
    if (in.AnchorArrangement == ArrangementCode::WyWy) {
        step = std::max(step, steps[1]);
        if (in.TorsionAnchorMode != 2)
            step = std::max(step, steps[2]);
        if (in.TurnPanel == 1) {
            step = std::max(step, steps[2]);
            if (in.FourthAnchorActive == 1)
                step = std::max(step, steps[3]);
        }
    }

    const int insulationClass = r.DesignClasses[0];
    const int facingClass = r.DesignClasses[1];
    const int lastIndex = static_cast<int>(tables.FlatAnchorHeightTable.size()) - 1;
    const int a = std::clamp(std::min(insulationClass + step, in.MaxInsulationBqWy), 0, lastIndex);
    // An embedment below the preset raises either anchor to the standard
    // height of insulation index plus twice the preset; the embedments kept
    // are those of the table heights.
    const float raised = static_cast<float>(a) + 2.0f * in.FlatAnchorEmbedmentPreset;

    r.FlatAnchorBaseHeight = tables.FlatAnchorHeightTable[a];
    r.FlatAnchorEmbedment = (r.FlatAnchorBaseHeight - static_cast<float>(a)) * 0.5f;
    if (in.FlatAnchorEmbedmentPreset > r.FlatAnchorEmbedment)
        r.FlatAnchorBaseHeight = RoundUpFlatAnchorHeight(raised);

    // The sleeve-anchor table covers insulation classes 3..15; no sleeve
    // anchor is made for thicker insulation, and an uncovered cell leaves
    // the height (and embedment) at 0 rather than borrowing a neighbour's.
    const std::optional<float> sleeve = LookUpSleeveAnchorHeight(tables, facingClass, insulationClass);
    const bool sleevePossible = sleeve.has_value() && *sleeve > 0.0f;
    if (sleevePossible) {
        r.SleeveAnchorHeight = *sleeve;
        r.SleeveAnchorEmbedment = (r.SleeveAnchorHeight - in.InsulationThickness) * 0.5f;
        if (in.FlatAnchorEmbedmentPreset > r.SleeveAnchorEmbedment)
            r.SleeveAnchorHeight = RoundUpSleeveAnchorHeight(raised);
    } else {
        r.SleeveAnchorHeight = 0.0f;
        r.SleeveAnchorEmbedment = 0.0f;
    }

    if (in.AllAnchorsSameHeight == 1 && sleevePossible) {
        const float common = std::max(r.FlatAnchorBaseHeight, r.SleeveAnchorHeight);
        r.FlatAnchorBaseHeight = common;
        r.SleeveAnchorHeight = common;
    }
    r.FlatAnchorHeight.fill(r.FlatAnchorBaseHeight);
}

float RoundUpFlatAnchorHeight(float height)
{
    for (float standard : kFlatHeights) {
        if (height <= standard)
            return standard;
    }
    return kFlatTopHeight;
}

float RoundUpSleeveAnchorHeight(float height)
{
    for (float standard : kSleeveHeights) {
        if (height <= standard)
            return standard;
    }
    return kSleeveHeights.back();
}

int SleeveHeightClass(float height)
{
    return HeightClass(kSleeveHeights, height);
}

float SleeveHeightOfClass(int heightClass)
{
    return HeightOfClass(kSleeveHeights, heightClass);
}

int FlatHeightClass(float height)
{
    return HeightClass(kFlatHeights, height);
}

float FlatHeightOfClass(int heightClass)
{
    return HeightOfClass(kFlatHeights, heightClass);
}

float FlatAnchorHeightStep(int step, float height)
{
    return StepAddition(kFlatSteps, step, height);
}

float SleeveAnchorHeightStep(int step, float height)
{
    return StepAddition(kSleeveSteps, step, height);
}

HeightStepOutcome ApplyAnchorHeightStep(DesignState& state, int wantedStep)
{
    PositionInput& in = state.Input;
    const DesignResults& r = state.Results;
    const float layers = LayerThickness(in);
    const float margins = 2.0f * in.BqWyHeightMargin;

    int s = wantedStep;
    // The tests for one anchor: the largest step up to the one asked for
    // that leaves the margins in the layers (each step checked, so a step
    // lowered once is not kept when it does not fit either); two steps from
    // the top height are refused; a step that adds nothing is no step.
    const auto test = [&](float height, float (*additionOf)(int, float), float topHeight) {
        while (s > 0 && layers - (height + additionOf(s, height)) < margins)
            --s;
        if (s > 1 && height == topHeight && additionOf(s, height) == kTopStepAddition)
            s = 0;
        if (additionOf(s, height) == 0.0f)
            s = 0;
    };

    const float wyHeight = r.FlatAnchorHeight[0];
    test(wyHeight, FlatAnchorHeightStep, kFlatTopStepHeight);
    if (WithSleeveAnchor(in))
        test(r.SleeveAnchorHeight, SleeveAnchorHeightStep, kSleeveTopStepHeight);
    // Lowered: fewer steps than asked for, or no addition at all (also when
    // none was asked for).
    const bool lowered = s < wantedStep || FlatAnchorHeightStep(s, wyHeight) == 0.0f;

    // The additions are those of the step kept, not of a refused one.
    in.HeightAddition[0] = SleeveAnchorHeightStep(s, r.SleeveAnchorHeight);
    in.HeightAddition[1] = FlatAnchorHeightStep(s, wyHeight);
    in.HeightAdditionStep = static_cast<float>(s);
    return {s, lowered};
}

bool AnchorSizesFit(const DesignState& state, const DesignTables& tables, int sleeveIndex,
                    const std::array<int, 4>& lengthIndices)
{
    const PositionInput& in = state.Input;
    const DesignResults& r = state.Results;
    const DerivedData& outline = state.Derived;
    const BqWyLayoutRows& layout = tables.BqWyLayoutTables;
    const bool flatInSlot1 = in.AnchorArrangement == ArrangementCode::WyWy;

    // Room along the panel: where both layers overlap.
    const float freeLength =
        std::min(outline.TotalLength, outline.TotalLength - in.VsOffsetRight) - std::max(0.0f, in.VsOffsetLeft);
    // Room up the panel at x, between the bottom and top edges of the
    // outline the anchors are placed in.
    const auto freeHeight = [&](float x) { return OutlineTopAt(outline, x) - OutlineBottomAt(outline, x); };
    // Sizes and room are compared in whole centimetres.
    const auto fits = [](float need, float room) { return std::trunc(need) <= std::trunc(room); };

    const float sleeve = layout.SleeveAnchorEdgeDistance[SizeIndex(sleeveIndex)];
    // Half values of the flat anchor of slot 1..4 (lengthIndices in slot order).
    const auto along = [&](int slot) { return layout.FlatAnchorEdgeDistanceAlong[SizeIndex(lengthIndices[slot - 1])]; };
    const auto across = [&](int slot) {
        return layout.FlatAnchorEdgeDistanceAcross[SizeIndex(lengthIndices[slot - 1])];
    };
    const auto halfPair = [&](int slot) {
        return r.AnchorGroupSize[slot] == 2.0f ? in.AnchorPairSpacing / 2.0f : 0.0f;
    };
    const auto turned = [&](int slot) { return in.SlotRotated[slot] != 0; };

    const float x1 = flatInSlot1 ? r.FlatAnchor1XY[0] : r.SleeveAnchorXY[0];
    const std::array<float, 5> slotX{0.0f, x1, r.FlatAnchorXY[0], r.FlatAnchor2XY[0], r.FlatAnchor3XY[0]};
    const int lastSlot = in.FourthAnchorActive == 1 ? 4 : 3;

    for (int slot = 1; slot <= lastSlot; ++slot) {
        float vertical = 0.0f;
        float horizontal = 0.0f;
        if (slot == 1 && !flatInSlot1) {
            vertical = horizontal = 2.0f * sleeve;
        } else if (slot <= 2) {
            // Slots 1 and 2 lie along the panel unturned; a pair of them
            // stands side by side across the anchor.
            const float pair = 2.0f * halfPair(slot);
            vertical = turned(slot) ? 2.0f * across(slot) + pair : 2.0f * along(slot);
            horizontal = turned(slot) ? 2.0f * along(slot) : 2.0f * across(slot) + pair;
        } else {
            // Slots 3 and 4 stand up the panel unturned.
            vertical = turned(slot) ? 2.0f * along(slot) : 2.0f * across(slot);
            horizontal = turned(slot) ? 2.0f * across(slot) : 2.0f * along(slot);
        }
        if (!fits(vertical, freeHeight(slotX[slot])) || !fits(horizontal, freeLength))
            return false;
    }

    // Slots 1 and 2 side by side: along the panel, or up it at slot 1 when
    // both are turned.
    const float slot1 = flatInSlot1 ? across(1) : sleeve;
    const float slots12 =
        across(2) + halfPair(2) + (flatInSlot1 ? halfPair(1) : 0.0f) + std::max(across(2), slot1) + slot1;
    const float room12 = turned(1) && turned(2) ? freeHeight(slotX[1]) : freeLength;
    if (!fits(slots12, room12))
        return false;

    // Slots 3 and 4 one above the other, or along the panel when both are
    // turned.
    if (in.FourthAnchorActive == 1) {
        const float slots34 = across(3) + halfPair(3) + halfPair(4) + std::max(across(3), across(4)) + across(4);
        const float room34 = !turned(3) || !turned(4) ? freeHeight(slotX[4]) : freeLength;
        if (!fits(slots34, room34))
            return false;
    }
    return true;
}

void ChooseStockedAnchorSizes(DesignState& state, const DesignTables& tables)
{
    if (state.View.StockRecalcPending != 1)
        return;
    const PositionInput& in = state.Input;
    DesignResults& r = state.Results;
    // The tallest anchor the layers take with the margins.
    const float topHeight = LayerThickness(in) - 2.0f * in.BqWyHeightMargin;

    ChooseStockedSleeveAnchor(state, tables, topHeight);

    const std::array<int, 4> lengthsAtEntry = r.FlatAnchorLengthIndex;
    const int sheetAtEntry = r.DesignClasses[2];
    const int h1 = FlatHeightClass(r.FlatAnchorBaseHeight);
    const int h2 = FlatHeightClass(topHeight);

    // An anchor that is not in use counts as found, with its height and the
    // sheet class as they are.
    std::array<FlatStockChoice, 4> choice{};
    std::array<int, 4> lengths = r.FlatAnchorLengthIndex;
    bool allFound = true;
    for (int anchor = 0; anchor < 4; ++anchor) {
        FlatStockChoice& c = choice[anchor];
        if (!FlatAnchorDue(in, anchor)) {
            c = {true, sheetAtEntry, r.FlatAnchorHeight[kStockOrder[anchor].HeightSlot]};
            continue;
        }
        // A height class of 0 (no base height) has no stocked size.
        if (h1 != 0)
            c = SearchFlatStock(state, tables, anchor, sheetAtEntry, h1, h2, lengths);
        if (c.Found) {
            r.FlatAnchorLengthIndex = lengths;
            r.FlatAnchorHeight[kStockOrder[anchor].HeightSlot] = c.Height;
        }
        allFound = allFound && c.Found;
    }

    bool sameHeight = false;
    bool sameSheet = false;
    if (allFound) {
        // The anchors count as alike with WY unless two others both differ
        // from it: WY1 and WY2 in the flat-anchor arrangement, WY2 and WY3
        // with the fourth anchor.
        const bool arrangement3 = in.AnchorArrangement == ArrangementCode::WyWy;
        const bool fourth = in.FourthAnchorActive == 1;
        const auto alike = [&](auto value) {
            const auto wy = value(choice[kWy]);
            if (arrangement3 && value(choice[kWy1]) != wy && value(choice[kWy2]) != wy)
                return false;
            if (fourth && value(choice[kWy2]) != wy && value(choice[kWy3]) != wy)
                return false;
            return true;
        };
        sameHeight = alike([](const FlatStockChoice& c) { return c.Height; });
        sameSheet = alike([](const FlatStockChoice& c) { return c.SheetClass; });
        if (sameHeight) {
            r.FlatAnchorBaseHeight = choice[kWy].Height;
            r.FlatAnchorHeight.fill(choice[kWy].Height);
        }
        if (sameSheet)
            r.DesignClasses[2] = choice[kWy].SheetClass;
    }
    if (!(allFound && sameHeight && sameSheet)) {
        r.FlatAnchorLengthIndex = lengthsAtEntry;
        r.DesignClasses[2] = sheetAtEntry;
    }
}

void UpdateSandwichAnchorStockRows(CatalogueState& catalogue)
{
    // The standard-height columns of the KRT rows 1..4 (inclusive).
    constexpr std::array<std::array<int, 2>, 5> kStandardColumns{{{0, -1}, {1, 6}, {1, 9}, {2, 11}, {2, 19}}};
    for (int row = 1; row <= kKrtTypeCount; ++row) {
        const auto [first, last] = kStandardColumns[row];
        bool complete = true;
        for (int c = first; c <= last && complete; ++c)
            complete = catalogue.KrtStock1[row][c] != 0;
        catalogue.KrtRowComplete[row] = complete ? 1 : 0;
    }
}
