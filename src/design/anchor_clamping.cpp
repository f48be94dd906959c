#include "design/anchor_clamping.h"

#include "design/anchor_slot.h"
#include "design/design_lookups.h"
#include "design/outline_edges.h"

#include <algorithm>
#include <cmath>

namespace {

// Sizes of the sleeve and flat anchors run 1..10; an index outside (a
// position not sized yet) reads the nearest row.
int SizeIndex(int index)
{
    return std::clamp(index, 1, 10);
}

bool SleeveArrangement(const DesignState& s)
{
    return s.Input.AnchorArrangement != ArrangementCode::WyWy;
}

bool Rotated(const DesignState& s, int slot)
{
    return s.Input.SlotRotated[slot] != 0;
}

bool Selected(const DesignState& s, int slot)
{
    return s.View.SlotSelected[OverlayIndex(slot)] != 0;
}

// An anchor group of two flat anchors needs half the pair spacing more room.
float HalfPairSpacing(const DesignState& s, int slot)
{
    return s.Results.AnchorGroupSize[slot] == 2.0f ? s.Input.AnchorPairSpacing / 2 : 0.0f;
}

// FlatAnchorLengthIndex is kept in the order WY1, WY, WY2, WY3 = slots 1..4.
int FlatAnchorSize(const DesignState& s, int slot)
{
    return SizeIndex(s.Results.FlatAnchorLengthIndex[slot - 1]);
}

float FlatAnchorAlong(const DesignState& s, const DesignTables& t, int slot)
{
    return t.BqWyLayoutTables.FlatAnchorEdgeDistanceAlong[FlatAnchorSize(s, slot)];
}

float FlatAnchorAcross(const DesignState& s, const DesignTables& t, int slot)
{
    return t.BqWyLayoutTables.FlatAnchorEdgeDistanceAcross[FlatAnchorSize(s, slot)];
}

float SleeveAnchorDistance(const DesignState& s, const DesignTables& t)
{
    return t.BqWyLayoutTables.SleeveAnchorEdgeDistance[SizeIndex(s.Results.SleeveAnchorDiameterIndex)];
}

// The sandwich-anchor kind of a slot: the torsion anchor in slot 3 has its
// own kind unless the panel is turned, where slot 3 carries load.
int KrtKindOf(const DesignState& s, int slot)
{
    if (slot == 3 && s.Input.TurnPanel == 0)
        return s.Results.KrtTorsionKind;
    return s.Results.KrtKind;
}

// R along the long side, N across it.
struct AlongAcross {
    float Along = 0;
    float Across = 0;
};

// The slots 1 and 2 lie with their long side vertical, the slots 3 and 4
// horizontal; a rotated slot is turned by 90 degrees.
std::array<float, 2> Oriented(int slot, bool rotated, AlongAcross d)
{
    const bool alongInX = (slot <= 2) == rotated;
    return alongInX ? std::array<float, 2>{d.Along, d.Across} : std::array<float, 2>{d.Across, d.Along};
}

std::array<float, 2> PinAnchorDistances(const DesignState& s, int slot)
{
    const auto& dlx = s.Input.DlxLayoutDistances;
    // Slot 4 keeps the spacing [1] on both axes when rotated and the edge
    // distance [0] on both otherwise.
    if (slot == 4)
        return Rotated(s, 4) ? std::array<float, 2>{dlx[1], dlx[1]} : std::array<float, 2>{dlx[0], dlx[0]};
    return Oriented(slot, Rotated(s, slot), {dlx[1], dlx[0]});
}

std::array<float, 2> SandwichAnchorDistances(const DesignState& s, int slot)
{
    const int kind = KrtKindOf(s, slot);
    const auto& krt = s.Input.KrtLayoutDistances;
    const float base = kind == 2 ? krt[1] : krt[0];
    const bool rotated = Rotated(s, slot);
    // The half spacing of a double point widens N, except across slot 3 as a
    // torsion anchor (only a turned panel's kind 2 gets it) and across a
    // rotated slot 4 (only kind 2 gets it).
    bool widened = KrtDoublePoint(s.Results, slot);
    if (slot == 3 && !rotated)
        widened = widened && kind == 2 && s.Input.TurnPanel != 0;
    if (slot == 4 && rotated)
        widened = widened && kind == 2;
    const float across = base + (widened ? s.Input.KrtSpacing / 2 : 0.0f);
    return Oriented(slot, rotated, {s.Results.KrtSize[0], across});
}

std::array<float, 2> SleeveFlatAnchorDistances(const DesignState& s, const DesignTables& t, int slot)
{
    // Slot 2 as the anchor against rotation may be a pin anchor.
    if (slot == 2 && s.Input.TorsionAnchorMode == 2)
        return PinAnchorDistances(s, slot);
    if (slot == 1 && SleeveArrangement(s)) {
        const float d = SleeveAnchorDistance(s, t);
        return {d, d};
    }
    return Oriented(slot, Rotated(s, slot),
                    {FlatAnchorAlong(s, t, slot), FlatAnchorAcross(s, t, slot) + HalfPairSpacing(s, slot)});
}

// Whether the panel holds the anchor of the system at all; no distance can
// be kept otherwise, and nothing is moved.
bool PanelHoldsAnchors(const DesignState& s, const DesignTables& t)
{
    const PanelCorners& c = s.Derived.VsCorners;
    const float width = c.X[4] - c.X[0];
    const float height = std::min({c.Y[1], c.Y[2], c.Y[3]}) - c.Y[0];
    switch (s.Input.AnchorSystem) {
    case AnchorSystemCode::Krt: return !(s.Input.KrtLayoutDistances[1] > width || s.Results.KrtSize[0] > height);
    case AnchorSystemCode::Dlx:
        return !(s.Input.DlxLayoutDistances[0] > width || s.Input.DlxLayoutDistances[1] > height);
    case AnchorSystemCode::BqWy: {
        // The load-bearing anchor of slot 1 keeps its edge distance from
        // both sides, so the panel must be twice that wide and high.
        const std::array<float, 2> d = AnchorEdgeDistances(s, t, 1);
        return !(2 * d[0] > width || 2 * d[1] > height);
    }
    }
    return false;
}

// Moves x to x0 + d when it lies closer to the left edge, then to x4 - d
// when it lies closer to the right edge, both distances taken before either
// move. With `keepWhenBoth` an anchor that lies too close to both edges
// stays where it is; otherwise it ends at x4 - d.
float ClampedX(float x, float d, const PanelCorners& c, bool keepWhenBoth)
{
    const float left = x - c.X[0];
    const float right = c.X[4] - x;
    if (keepWhenBoth && left < d && right < d)
        return x;
    float clamped = x;
    if (left < d)
        clamped = c.X[0] + d;
    if (right < d)
        clamped = c.X[4] - d;
    return clamped;
}

// The same for y between the bottom and the top edge at the anchor's x; an
// anchor too close to both ends at top - d. Both edges are taken along the
// outline itself, the top split at its top corner whichever layer makes that
// corner: an anchor right of a facing-layer ridge is held under the falling
// right-hand edge, not under the left-hand slope carried on.
void ClampY(std::array<float, 2>& p, float d, const PanelOutline& o)
{
    const float bottom = OutlineBottomAt(o, p[0]);
    const float top = OutlineTopAt(o, p[0]);
    const bool low = p[1] - bottom < d;
    const bool high = top - p[1] < d;
    if (low)
        p[1] = bottom + d;
    if (high)
        p[1] = top - d;
}

// Slot 1 is the sleeve anchor S or the flat anchor W1 by arrangement; both
// positions are kept alike, so a change of arrangement finds the anchor
// where it was. The distances are those of the anchor in use.
void ClampSlot1(DesignState& s, const DesignTables& t)
{
    const PanelOutline& o = s.Derived;
    const std::array<float, 2> d = AnchorEdgeDistances(s, t, 1);
    std::array<float, 2>& sleeve = s.Results.SleeveAnchorXY;
    std::array<float, 2>& flat = s.Results.FlatAnchor1XY;
    const std::array<float, 2>& inUse = *AnchorDesignXY(s, 1);

    const float x = ClampedX(inUse[0], d[0], o.VsCorners, true);
    if (x != inUse[0]) {
        sleeve[0] = x;
        flat[0] = x;
    }

    // Each of the two goes to the edge line at its own x.
    const bool low = inUse[1] - OutlineBottomAt(o, inUse[0]) < d[1];
    const bool high = OutlineTopAt(o, inUse[0]) - inUse[1] < d[1];
    for (std::array<float, 2>* p : {&sleeve, &flat}) {
        if (low)
            (*p)[1] = OutlineBottomAt(o, (*p)[0]) + d[1];
        if (high)
            (*p)[1] = OutlineTopAt(o, (*p)[0]) - d[1];
    }
}

void ClampSlot(DesignState& s, const DesignTables& t, int slot)
{
    const std::array<float, 2> d = AnchorEdgeDistances(s, t, slot);
    std::array<float, 2>& p = *AnchorDesignXY(s, slot);
    p[0] = ClampedX(p[0], d[0], s.Derived.VsCorners, false);
    ClampY(p, d[1], s.Derived);
}

// Puts `moving` `spacing` away from `other` along `axis`, on the side where
// it lies; on a tie below when `belowOnTie`.
void PlaceBeside(std::array<float, 2>& moving, const std::array<float, 2>& other, int axis, float spacing,
                 bool belowOnTie)
{
    const bool below = moving[axis] < other[axis] || (belowOnTie && moving[axis] == other[axis]);
    moving[axis] = below ? other[axis] - spacing : other[axis] + spacing;
}

// Puts the pair symmetric about `centre` along `axis`, `spacing` apart, each
// on its side; on a tie `first` below.
void PlaceSymmetric(std::array<float, 2>& first, std::array<float, 2>& second, int axis, float centre, float spacing)
{
    const float half = spacing / 2;
    const bool firstBelow = first[axis] <= second[axis];
    first[axis] = firstBelow ? centre - half : centre + half;
    second[axis] = firstBelow ? centre + half : centre - half;
}

// Slots 1 and 2: measured along y when both are rotated, else along x, and
// only when they lie at least as far apart along that axis as across it.
void SeparateSlots12(DesignState& s, const DesignTables& t)
{
    const float spacing = LeastSpacingOfSlots12(s, t);
    const int axis = Rotated(s, 1) && Rotated(s, 2) ? 1 : 0;
    const float centre = s.Results.FacingLayerCentroid[axis];
    std::array<float, 2>& first = *AnchorDesignXY(s, 1);
    std::array<float, 2>& second = *AnchorDesignXY(s, 2);
    const float along = std::fabs(first[axis] - second[axis]);
    const float across = std::fabs(first[1 - axis] - second[1 - axis]);
    if (!(along >= across && along < spacing))
        return;
    const bool linked = s.Input.AnchorLinking == 1 && s.Input.AnchorArrangement == ArrangementCode::WyWy;
    if (Selected(s, 1)) {
        if (linked)
            PlaceSymmetric(first, second, axis, centre, spacing);
        else
            PlaceBeside(first, second, axis, spacing, true);
    }
    if (Selected(s, 2)) {
        if (linked)
            PlaceSymmetric(first, second, axis, centre, spacing);
        else
            PlaceBeside(second, first, axis, spacing, false);
    }
}

// Slots 3 and 4: measured along x when both are rotated, else along y.
void SeparateSlots34(DesignState& s, const DesignTables& t)
{
    const float spacing = LeastSpacingOfSlots34(s, t);
    const int axis = Rotated(s, 3) && Rotated(s, 4) ? 0 : 1;
    const float centre = s.Results.FacingLayerCentroid[axis];
    std::array<float, 2>& third = *AnchorDesignXY(s, 3);
    std::array<float, 2>& fourth = *AnchorDesignXY(s, 4);
    if (!(std::fabs(third[axis] - fourth[axis]) < spacing))
        return;
    const bool linked = s.Input.AnchorLinking == 1;
    if (Selected(s, 3)) {
        if (linked)
            PlaceSymmetric(third, fourth, axis, centre, spacing);
        else
            PlaceBeside(third, fourth, axis, spacing, true);
    }
    if (Selected(s, 4)) {
        if (linked)
            PlaceSymmetric(third, fourth, axis, centre, spacing);
        else
            PlaceBeside(fourth, third, axis, spacing, false);
    }
}

}  // namespace

std::array<float, 2> AnchorEdgeDistances(const DesignState& s, const DesignTables& t, int slot)
{
    switch (s.Input.AnchorSystem) {
    case AnchorSystemCode::Krt: return SandwichAnchorDistances(s, slot);
    case AnchorSystemCode::BqWy: return SleeveFlatAnchorDistances(s, t, slot);
    case AnchorSystemCode::Dlx: return PinAnchorDistances(s, slot);
    }
    return {0, 0};
}

float LeastSpacingOfSlots12(const DesignState& s, const DesignTables& t)
{
    switch (s.Input.AnchorSystem) {
    case AnchorSystemCode::Krt: {
        const auto& krt = s.Input.KrtLayoutDistances;
        float spacing = s.Results.KrtKind == 2 ? krt[3] : krt[2];
        for (int slot : {1, 2})
            if (KrtDoublePoint(s.Results, slot))
                spacing += s.Input.KrtSpacing / 2;
        return spacing;
    }
    case AnchorSystemCode::BqWy:
        // The same whether the anchors are rotated or not.
        if (SleeveArrangement(s))
            return std::max(SleeveAnchorDistance(s, t), FlatAnchorAcross(s, t, 2)) + HalfPairSpacing(s, 2);
        return std::max(FlatAnchorAcross(s, t, 1), FlatAnchorAcross(s, t, 2)) + HalfPairSpacing(s, 1) +
               HalfPairSpacing(s, 2);
    case AnchorSystemCode::Dlx: return s.Input.DlxLayoutDistances[2];
    }
    return 0;
}

float LeastSpacingOfSlots34(const DesignState& s, const DesignTables& t)
{
    if (s.Input.AnchorSystem != AnchorSystemCode::BqWy)
        return LeastSpacingOfSlots12(s, t);
    return std::max(FlatAnchorAcross(s, t, 3), FlatAnchorAcross(s, t, 4)) + HalfPairSpacing(s, 3) +
           HalfPairSpacing(s, 4);
}

void ClampAnchorsToOutline(DesignState& s, const DesignTables& t, int kind)
{
    if (const auto size = SelectSandwichAnchorDimensions(t, kind, s.Results.KrtHeightIndex))
        s.Results.KrtSize = *size;
    s.Input.DlxLayoutDistances[0] = 20;
    s.Input.DlxLayoutDistances[3] = s.Input.InsulationThickness + 40;

    if (s.Input.EdgeDistanceCheck == 0 || !PanelHoldsAnchors(s, t))
        return;

    const bool fourthInUse = s.Input.FourthAnchorActive == 1;
    ClampSlot1(s, t);
    ClampSlot(s, t, 2);
    ClampSlot(s, t, 3);
    if (fourthInUse)
        ClampSlot(s, t, 4);

    SeparateSlots12(s, t);
    if (fourthInUse)
        SeparateSlots34(s, t);
}
