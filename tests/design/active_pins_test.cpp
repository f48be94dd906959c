#include "design/active_pins.h"

#include "model/design_state.h"

#include <gtest/gtest.h>

namespace {

TEST(ActivePins, AnchorsCoverThePinsAroundThem)
{
    // Search box 20 x 10 around each pin. Grid row 1: a pin at (100, 50)
    // with WY exactly on the edge of its box (120, 60); a doubled pin at
    // (200, 50); a pin at (300, 50) with WY2 inside its box, but WY2 is not
    // in use in arrangement 1. Single pins: one at the sleeve anchor, one
    // deleted (state 0). Three extra pins of the anchor pictures.
    DesignState s;
    s.Input.AnchorArrangement = ArrangementCode::Bq;
    s.Input.PinSearchRange = {20, 10};
    s.Input.PinGridSize = {1, 3};
    PinGrid& g = s.Results.Pins;
    g.X[1] = {0, 100, 200, 300};
    g.Y[1] = {0, 50, 50, 50};
    g.State[1] = {0, 1, -2, 1};
    // Outside the rows and columns in use: never counted.
    g.X[2][1] = 10;
    g.State[2][1] = 1;
    s.Results.FlatAnchorXY = {120, 60};
    s.Results.FlatAnchor2XY = {305, 45};
    s.Results.SleeveAnchorXY = {400, 400};
    SinglePins& singles = s.Results.Singles;
    singles.SinglePinCount = 2;
    singles.X = {0, 400, 500};
    singles.Y = {0, 390, 500};
    singles.State = {0, 1, 0};
    s.Results.ExtraPinCount = 3;

    EXPECT_EQ(CountActivePins(s), 2 + 1 + 3);
    EXPECT_EQ(s.Results.ActivePinCount, 6);
    EXPECT_EQ(g.State[1][1], -1);
    EXPECT_EQ(g.State[1][2], 2);
    EXPECT_EQ(g.State[1][3], 1);
    EXPECT_EQ(g.State[2][1], 1);
    EXPECT_EQ(singles.State[1], -1);
    EXPECT_EQ(singles.State[2], 0);

    // In arrangement 3, WY1 takes slot 1 and WY2 counts; the sleeve anchor
    // no longer covers the single pin, and WY off the edge frees pin 1.
    s.Input.AnchorArrangement = ArrangementCode::WyWy;
    s.Results.FlatAnchor1XY = {900, 900};
    s.Results.FlatAnchorXY = {120.5f, 60};
    EXPECT_EQ(CountActivePins(s), 1 + 2 + 1 + 3);
    EXPECT_EQ(g.State[1][1], 1);
    EXPECT_EQ(g.State[1][3], -1);
    EXPECT_EQ(singles.State[1], 1);

    // The fourth anchor and the anchor added by hand cover only when active.
    s.Results.FlatAnchor3XY = {100, 50};
    s.Input.AddedAnchorXY = {200, 50};
    EXPECT_EQ(CountActivePins(s), 7);
    s.Input.FourthAnchorActive = 1;
    s.Input.AddedAnchorActive = 1;
    EXPECT_EQ(CountActivePins(s), 1 + 3);
    EXPECT_EQ(g.State[1][2], -2);
}

}  // namespace
