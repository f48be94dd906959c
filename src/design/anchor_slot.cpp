/*
 * Maps a slot number to the fields that hold that anchor's data and answers geometric questions
 * about double points. GetAnchorSlot first resolves the position through AnchorDesignXY, then uses
 * OverlayIndex for the view arrays and the slot number itself for the input and result arrays.
 * Nothing is cached: each call reads the state as it stands, so results must be current
 * beforehand.
 */
#include "design/anchor_slot.h"

#include "model/design_state.h"

namespace {

bool SleeveArrangement(const DesignState& s)
{
    return s.Input.AnchorArrangement == ArrangementCode::Bq || s.Input.AnchorArrangement == ArrangementCode::BqWy;
}

}  // namespace

int OverlayIndex(int slot)
{
    switch (slot) {
    case 1:
    case 2:
    case 3: return slot;
    case kAddedAnchorSlot: return 4;
    case 4: return 5;
    default: return 0;
    }
}

const std::array<float, 2>* AnchorDesignXY(const DesignState& s, int slot)
{
    switch (slot) {
    case 1: return SleeveArrangement(s) ? &s.Results.SleeveAnchorXY : &s.Results.FlatAnchor1XY;
    case 2: return &s.Results.FlatAnchorXY;
    case 3: return &s.Results.FlatAnchor2XY;
    case 4: return &s.Results.FlatAnchor3XY;
    case kAddedAnchorSlot: return &s.Input.AddedAnchorXY;
    default: return nullptr;
    }
}

std::array<float, 2>* AnchorDesignXY(DesignState& s, int slot)
{
    // The cast to const picks the other overload; without it this function would call itself.
    // Removing const again is sound because the caller passed a mutable state.
    return const_cast<std::array<float, 2>*>(AnchorDesignXY(static_cast<const DesignState&>(s), slot));
}

AnchorSlot GetAnchorSlot(const DesignState& s, int slot)
{
    AnchorSlot a;
    const std::array<float, 2>* xy = AnchorDesignXY(s, slot);
    // An unknown slot leaves here with Slot 0, so the overlay index below is always 1 to 5.
    if (!xy)
        return a;
    a.Slot = slot;
    a.DesignXY = *xy;
    const int overlay = OverlayIndex(slot);
    a.DrawXY = s.View.AnchorSlotXY[overlay];
    a.Selected = s.View.SlotSelected[overlay];
    // The added anchor has no design results, so it returns with the defaults: load 0, group size
    // 1, not failed.
    if (slot == kAddedAnchorSlot) {
        a.Rotated = s.Input.AddedAnchorAngle == 90.0f ? 1 : 0;
        return a;
    }
    const AnchorResults& r = s.Results;
    a.Rotated = s.Input.SlotRotated[slot];
    a.GroupSize = r.AnchorGroupSize[slot];
    switch (slot) {
    case 1:
        a.Load = SleeveArrangement(s) ? r.SleeveAnchorShare : r.FlatAnchorShare[1];
        // AnchorDesignFailed has its own order: 0 sleeve anchor, 1 slot 2, 2 slot 1 as a flat
        // anchor, then 3 and 4 by slot.
        a.DesignFailed = r.AnchorDesignFailed[SleeveArrangement(s) ? 0 : 2];
        break;
    case 2:
        a.Load = r.FlatAnchorShare[0];
        a.DesignFailed = r.AnchorDesignFailed[1];
        break;
    case 3:
        a.Load = r.FlatAnchorShare[2];
        a.TorsionLoad = r.KrtTorsionShare;
        a.DesignFailed = r.AnchorDesignFailed[3];
        break;
    case 4:
        a.Load = r.FlatAnchor3Share;
        a.DesignFailed = r.AnchorDesignFailed[4];
        break;
    }
    return a;
}

int KrtSlotPicture(int slot)
{
    return slot == 4 ? 6 : slot + 1;
}

bool KrtDoublePoint(const DesignResults& r, int slot)
{
    const int type = r.KrtType;
    // Keeps an unset or out-of-range type from indexing the table.
    if (type < 1 || type > kKrtTypeCount)
        return false;
    return r.KrtCountInImage[size_t(KrtSlotPicture(slot))][size_t(type)] == 2;
}

bool DoublePoint(const DesignState& s, int slot)
{
    switch (s.Input.AnchorSystem) {
    case AnchorSystemCode::Krt: return KrtDoublePoint(s.Results, slot);
    case AnchorSystemCode::BqWy: return s.Results.AnchorGroupSize[size_t(slot)] == 2.0f;
    case AnchorSystemCode::Dlx: return false;
    }
    return false;
}

float DoublePointSpacing(const PositionInput& in)
{
    return in.AnchorSystem == AnchorSystemCode::Krt ? in.KrtSpacing : in.AnchorPairSpacing;
}

float VerticalPairHalfSpacing(const DesignState& s, int slot)
{
    if (s.Input.TurnPanel != 1 || !DoublePoint(s, slot))
        return 0;
    return DoublePointSpacing(s.Input) / 2;
}

const std::array<float, 2>& FlatAnchorSlotXY(const DesignResults& r, int slot)
{
    switch (slot) {
    case 1: return r.FlatAnchor1XY;
    case 2: return r.FlatAnchorXY;
    case 3: return r.FlatAnchor2XY;
    // Any number other than 1 to 3 ends here, so callers must keep to 1..4.
    default: return r.FlatAnchor3XY;
    }
}

PointAnchorPositions PointAnchors(std::array<float, 2> xy, bool pair, float half, bool alongX)
{
    PointAnchorPositions p;
    // Both entries start at xy, so a single anchor has a valid second entry too. A pair at (100,
    // 50) with half 15 along x gives (85, 50) and (115, 50).
    p.XY = {xy, xy};
    if (pair) {
        p.Count = 2;
        const size_t axis = alongX ? 0 : 1;
        p.XY[0][axis] -= half;
        p.XY[1][axis] += half;
    }
    return p;
}
