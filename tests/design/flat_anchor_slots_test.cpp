#include "design/flat_anchor_slots.h"
#include "model/design_results.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Each array filled in its own order with a number that names the anchor
// (WY 0, WY1 1, WY2 2, WY3 3, sleeve anchor 9), so a slot that reads the
// wrong element shows the wrong anchor.
TEST(FlatAnchorSlots, EachSlotReadsItsOwnAnchorInEveryOrder)
{
    AnchorResults r;
    const std::array<int, 4> lengthOrder{1, 0, 2, 3};     // WY1, WY, WY2, WY3
    const std::array<int, 4> stepOrder{0, 1, 2, 3};       // WY, WY1, WY2, WY3
    const std::array<int, 5> anchorOrder{9, 0, 1, 2, 3};  // sleeve, WY, WY1, WY2, WY3
    r.FlatAnchorShare = {10.0f, 11.0f, 12.0f};            // WY, WY1, WY2
    r.FlatAnchor3Share = 13.0f;
    r.AnchorGroupSize = {0, 2, 1, 0, 2};  // slots 1..4; 0 counts as one anchor

    struct Case {
        int slot;
        int anchor;  // the anchor the slot is
        float perAnchor;
    };
    for (const Case& c : {Case{1, 1, 5.5f}, Case{2, 0, 10.0f}, Case{3, 2, 12.0f}, Case{4, 3, 6.5f}}) {
        SCOPED_TRACE(c.slot);
        const FlatAnchorSlotElements e = FlatAnchorSlotElementsOf(c.slot);
        EXPECT_EQ(lengthOrder.at(e.Length), c.anchor);
        EXPECT_EQ(stepOrder.at(e.Step), c.anchor);
        EXPECT_EQ(anchorOrder.at(e.Anchor), c.anchor);
        EXPECT_EQ(FlatAnchorSlotShare(r, c.slot), 10.0f + float(c.anchor));
        EXPECT_EQ(FlatAnchorSlotLoadPerAnchor(r, c.slot), c.perAnchor);
    }
}

TEST(FlatAnchorSlots, SlotOutsideOneToFourIsTheNearest)
{
    AnchorResults r;
    r.FlatAnchorShare = {10.0f, 11.0f, 12.0f};
    r.FlatAnchor3Share = 13.0f;
    EXPECT_EQ(FlatAnchorSlotElementsOf(0).Length, FlatAnchorSlotElementsOf(1).Length);
    EXPECT_EQ(FlatAnchorSlotElementsOf(7).Anchor, FlatAnchorSlotElementsOf(4).Anchor);
    EXPECT_EQ(FlatAnchorSlotShare(r, 0), 11.0f);
    EXPECT_EQ(FlatAnchorSlotShare(r, 7), 13.0f);
}

}  // namespace
