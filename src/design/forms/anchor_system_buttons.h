#pragma once

#include "model/codes.h"

struct PositionInput;

// The three anchor-system buttons of the input tool bar. Each applies its
// choice to the input and says which button is pressed afterwards and
// whether the added anchor was removed (its picture is then hidden and its
// button released). Nothing is redrawn or recalculated: the choice counts
// from the next calculation.
struct AnchorSystemChoice {
    AnchorSystemCode Pressed = AnchorSystemCode::Krt;
    bool AddedAnchorRemoved = false;
};

// BQ-WY: above MaxInsulationBqWy only KRT carries the insulation; above
// WyWyInsulationLimit only flat anchors do.
AnchorSystemChoice ChooseBqWySystem(PositionInput& input);
// KRT: refused in lightweight concrete (BQ-WY stays pressed).
AnchorSystemChoice ChooseKrtSystem(PositionInput& input);
// DLX: refused in lightweight concrete; a panel of four layers gets KRT.
AnchorSystemChoice ChooseDlxSystem(PositionInput& input);
