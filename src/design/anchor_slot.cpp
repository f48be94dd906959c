#include "design/anchor_slot.h"

#include "frame/design_state.h"

namespace {

bool SleeveArrangement(const DesignState& s)
{
    return s.AnchorArrangement == 1 || s.AnchorArrangement == 2;
}

}  // namespace

int OverlayIndex(int slot)
{
    switch (slot) {
    case 1:
    case 2:
    case 3:
        return slot;
    case kAddedAnchorSlot:
        return 4;
    case 4:
        return 5;
    default:
        return 0;
    }
}

const std::array<float, 2>* AnchorDesignXY(const DesignState& s, int slot)
{
    switch (slot) {
    case 1:
        return SleeveArrangement(s) ? &s.SleeveAnchorXY : &s.FlatAnchor1XY;
    case 2:
        return &s.FlatAnchorXY;
    case 3:
        return &s.FlatAnchor2XY;
    case 4:
        return &s.FlatAnchor3XY;
    case kAddedAnchorSlot:
        return &s.AddedAnchorXY;
    default:
        return nullptr;
    }
}

std::array<float, 2>* AnchorDesignXY(DesignState& s, int slot)
{
    return const_cast<std::array<float, 2>*>(AnchorDesignXY(static_cast<const DesignState&>(s), slot));
}

AnchorSlot GetAnchorSlot(const DesignState& s, int slot)
{
    AnchorSlot a;
    const std::array<float, 2>* xy = AnchorDesignXY(s, slot);
    if (!xy)
        return a;
    a.Slot = slot;
    a.DesignXY = *xy;
    const int overlay = OverlayIndex(slot);
    a.DrawXY = s.AnchorSlotXY[overlay];
    a.Selected = s.SlotSelected[overlay];
    if (slot == kAddedAnchorSlot) {
        a.Rotated = s.AddedAnchorAngle == 90.0f ? 1 : 0;
        return a;
    }
    a.Rotated = s.SlotRotated[slot];
    a.GroupSize = s.AnchorGroupSize[slot];
    switch (slot) {
    case 1:
        a.Load = SleeveArrangement(s) ? s.SleeveAnchorShare : s.FlatAnchorShare[1];
        a.DesignFailed = s.AnchorDesignFailed[SleeveArrangement(s) ? 0 : 2];
        break;
    case 2:
        a.Load = s.FlatAnchorShare[0];
        a.TorsionLoad = s.KrtTorsionShare;
        a.DesignFailed = s.AnchorDesignFailed[1];
        break;
    case 3:
        a.Load = s.FlatAnchorShare[2];
        a.DesignFailed = s.AnchorDesignFailed[3];
        break;
    case 4:
        a.Load = s.FlatAnchor3Share;
        a.DesignFailed = s.AnchorDesignFailed[4];
        break;
    }
    return a;
}
