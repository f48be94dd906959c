/*
 * Checks that a slot number picks the right entries from a design state, whose input, results and
 * view parts order their anchors differently. A filled state gives the candidate positions and
 * loads different numbers, so each expected value names the field it came from. The tests then
 * read slots through GetAnchorSlot, write one position through AnchorDesignXY, and try numbers
 * outside the slots.
 */
#include "design/anchor_slot.h"
#include "model/design_state.h"

#include <gtest/gtest.h>

namespace {

// Distinct values in every slot field, so a mix-up shows.
DesignState FilledState(ArrangementCode arrangement)
{
    DesignState s;
    s.Input.AnchorArrangement = arrangement;
    s.Results.SleeveAnchorXY = {10, 11};
    s.Results.FlatAnchor1XY = {20, 21};
    s.Results.FlatAnchorXY = {30, 31};
    s.Results.FlatAnchor2XY = {40, 41};
    s.Results.FlatAnchor3XY = {50, 51};
    s.Input.AddedAnchorXY = {60, 61};
    // The x value reveals the index read: slot 4 must draw at 105 and the added anchor at 104, as
    // in OverlayIndex.
    for (int i = 1; i <= 5; ++i)
        s.View.AnchorSlotXY[i] = {100.0f + i, 200.0f + i};
    s.View.SlotSelected = {0, 1, 0, 1, 0, 1};  // slot 1, slot 3, slot 4
    // Indexed by slot number, not overlay order: slot 4 expects the 1 at index 4, while index 5
    // holds 0.
    s.Input.SlotRotated = {0, 0, 1, 0, 1, 0};
    s.Results.SleeveAnchorShare = 1.5f;
    // Not in slot order: with WyWy, slot 2 reads the first entry, slot 1 the second and slot 3 the
    // third.
    s.Results.FlatAnchorShare = {2.5f, 3.5f, 4.5f};
    s.Results.FlatAnchor3Share = 5.5f;
    s.Results.KrtTorsionShare = 0.75f;
    s.Results.AnchorGroupSize = {0, 2, 1, 1, 2};
    // Entry 0 is the sleeve anchor's verdict, so slot 1 reports a failure with Bq or BqWy but not
    // with WyWy.
    s.Results.AnchorDesignFailed = {1, 0, 0, 1, 0};
    s.Input.AddedAnchorAngle = 90;
    return s;
}

TEST(AnchorSlot, OverlayOrderPutsTheAddedAnchorBeforeSlotFour)
{
    EXPECT_EQ(OverlayIndex(1), 1);
    EXPECT_EQ(OverlayIndex(2), 2);
    EXPECT_EQ(OverlayIndex(3), 3);
    EXPECT_EQ(OverlayIndex(kAddedAnchorSlot), 4);
    EXPECT_EQ(OverlayIndex(4), 5);
    // Numbers outside the slots map to 0.
    EXPECT_EQ(OverlayIndex(0), 0);
    EXPECT_EQ(OverlayIndex(6), 0);
}

TEST(AnchorSlot, SlotOneFollowsTheArrangement)
{
    for (ArrangementCode arrangement : {ArrangementCode::Bq, ArrangementCode::BqWy}) {
        const DesignState s = FilledState(arrangement);
        const AnchorSlot a = GetAnchorSlot(s, 1);
        EXPECT_EQ(a.DesignXY[0], 10.0f);
        EXPECT_EQ(a.Load, 1.5f);       // sleeve anchor
        EXPECT_EQ(a.DesignFailed, 1);  // sleeve anchor verdict
    }
    DesignState s = FilledState(ArrangementCode::WyWy);
    const AnchorSlot a = GetAnchorSlot(s, 1);
    EXPECT_EQ(a.DesignXY[0], 20.0f);
    EXPECT_EQ(a.Load, 3.5f);  // WY1
    EXPECT_EQ(a.DesignFailed, 0);
    EXPECT_EQ(a.GroupSize, 2.0f);
    EXPECT_EQ(a.Selected, 1);
    EXPECT_EQ(a.DrawXY[0], 101.0f);

    // The design position is writable through the slot.
    (*AnchorDesignXY(s, 1))[1] = 99;
    EXPECT_EQ(s.Results.FlatAnchor1XY[1], 99.0f);
    // The sleeve position must stay untouched, since with WyWy slot 1 stands for the flat anchor.
    EXPECT_EQ(s.Results.SleeveAnchorXY[1], 11.0f);
}

TEST(AnchorSlot, OtherSlots)
{
    const DesignState s = FilledState(ArrangementCode::WyWy);
    const AnchorSlot two = GetAnchorSlot(s, 2);
    EXPECT_EQ(two.DesignXY[0], 30.0f);
    EXPECT_EQ(two.Load, 2.5f);
    EXPECT_EQ(two.TorsionLoad, 0.0f);
    EXPECT_EQ(two.Rotated, 1);
    EXPECT_EQ(two.Selected, 0);

    const AnchorSlot three = GetAnchorSlot(s, 3);
    EXPECT_EQ(three.DesignXY[0], 40.0f);
    EXPECT_EQ(three.Load, 4.5f);
    EXPECT_EQ(three.TorsionLoad, 0.75f);  // the torsion anchor
    EXPECT_EQ(three.DesignFailed, 1);
    EXPECT_EQ(three.Selected, 1);

    const AnchorSlot four = GetAnchorSlot(s, 4);
    EXPECT_EQ(four.DesignXY[0], 50.0f);
    EXPECT_EQ(four.Load, 5.5f);
    EXPECT_EQ(four.Rotated, 1);
    EXPECT_EQ(four.GroupSize, 2.0f);
    EXPECT_EQ(four.DrawXY[0], 105.0f);
    EXPECT_EQ(four.Selected, 1);

    const AnchorSlot added = GetAnchorSlot(s, kAddedAnchorSlot);
    EXPECT_EQ(added.DesignXY[0], 60.0f);
    EXPECT_EQ(added.DrawXY[0], 104.0f);
    EXPECT_EQ(added.Rotated, 1);
    EXPECT_EQ(added.Selected, 0);
    EXPECT_EQ(added.Load, 0.0f);

    // An unknown number yields a slot numbered 0, and a null position pointer that callers must
    // test before writing.
    EXPECT_EQ(GetAnchorSlot(s, 0).Slot, 0);
    EXPECT_EQ(GetAnchorSlot(s, 6).Slot, 0);
    EXPECT_EQ(AnchorDesignXY(s, 6), nullptr);
}

}  // namespace
