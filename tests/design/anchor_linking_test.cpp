#include "design/anchor_linking.h"

#include "base/recording_prompts.h"
#include "design/anchor_editing.h"
#include "design/geometry_pass.h"
#include "model/design_context.h"
#include "support/shipped_data.h"

#include <gtest/gtest.h>

namespace {

// The default 600 x 300 cm panel with a flat-anchor pair, its centroid put
// at (320, 150) so that a mirror about it is told from one about the middle.
std::unique_ptr<DesignState> Panel()
{
    auto s = StartedState();
    RebuildDerivedGeometry(*s);
    s->Input.AnchorSystem = AnchorSystemCode::Krt;
    s->Input.AnchorArrangement = ArrangementCode::WyWy;
    s->Input.AnchorLinking = 0;
    s->Input.FourthAnchorActive = 1;
    s->Input.MaxDistanceClass = 4;
    s->Results.FacingLayerCentroid = {320, 150, 0};
    s->Results.FlatAnchor1XY = {200, 150};
    s->Results.FlatAnchorXY = {420, 150};
    s->Results.FlatAnchor2XY = {320, 200};
    s->Results.FlatAnchor3XY = {320, 110};
    s->View.SlotSelected = {};
    return s;
}

TEST(AnchorLinking, SwitchingOnMirrorsThePartnersOfTheSelectedSlots)
{
    RecordingPrompts prompts;
    auto s = Panel();
    s->View.SlotSelected[size_t(SelectionIndexOfImage(2))] = 1;  // slot 1
    s->View.SlotSelected[size_t(SelectionIndexOfImage(4))] = 1;  // slot 3
    EXPECT_EQ(ToggleAnchorLinking(*s, ShippedContext(), prompts), 1);
    EXPECT_EQ(prompts.MessageCount(), 0);
    // Slot 2 at 2 * 320 - 200, slot 4 at 2 * 150 - 200.
    EXPECT_FLOAT_EQ(s->Results.FlatAnchorXY[0], 440.0f);
    EXPECT_FLOAT_EQ(s->Results.FlatAnchor3XY[1], 100.0f);
    EXPECT_FLOAT_EQ(s->Results.FlatAnchor1XY[0], 200.0f);
    // The drawings follow the design positions.
    EXPECT_EQ(s->View.AnchorSlotXY[size_t(SelectionIndexOfImage(3))], s->Results.FlatAnchorXY);
    EXPECT_EQ(s->View.AnchorSlotXY[size_t(SelectionIndexOfImage(6))], s->Results.FlatAnchor3XY);

    // Switching off moves nothing.
    const DesignResults before = s->Results;
    EXPECT_EQ(ToggleAnchorLinking(*s, ShippedContext(), prompts), 0);
    EXPECT_EQ(s->Results.FlatAnchorXY, before.FlatAnchorXY);
}

TEST(AnchorLinking, AMirrorBeyondTheSpacingLimitIsTakenBackAfterTheWarning)
{
    RecordingPrompts prompts;
    // KRT type 1 at insulation class 10 reaches 100 cm, 130, 160 and 200
    // one class up each; only class 0 is allowed.
    DesignContext context = ShippedContext();
    const float limits[] = {100, 130, 160, 200};
    for (int i = 0; i < 4; ++i)
        context.Tables.KrtFTable[1][size_t(10 + i)] = limits[i];
    auto s = Panel();
    s->Results.KrtType = 1;
    s->Results.DesignClasses = {10, 1, 2};
    s->Input.MaxDistanceClass = 0;
    // Slot 1 at 180: slot 2 would go to 460, 140 cm from slot 3 (class step 2).
    s->Results.FlatAnchor1XY = {180, 150};
    s->View.SlotSelected[size_t(SelectionIndexOfImage(2))] = 1;
    EXPECT_EQ(ToggleAnchorLinking(*s, context, prompts), 1);
    ASSERT_EQ(prompts.MessageCount(), 1);
    EXPECT_EQ(prompts.LastText(), context.Messages.AnchorTooFarMessage);
    EXPECT_FLOAT_EQ(s->Results.FlatAnchorXY[0], 420.0f);
}

}  // namespace
