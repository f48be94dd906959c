#pragma once

#include "design/active_pins.h"
#include "model/design_state.h"
#include "view/panel_view.h"

#include <vector>

// A redraw of the result view as the result editor makes it: the pins
// settled in the design, the drawing's setup kept in the view's fields.
// Returns the anchor pictures to show.
inline std::vector<AnchorMarker> RedrawPanelView(DesignState& state)
{
    SettleShownPins(state);
    PanelViewSetup setup = PreparePanelView(state);
    KeepPanelViewSetup(setup, state.View);
    return setup.Markers;
}
