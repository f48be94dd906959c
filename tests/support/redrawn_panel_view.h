#pragma once

#include "model/design_state.h"
#include "support/shipped_data.h"
#include "view/panel_view.h"

#include <vector>

// A redraw of the result view as the result editor makes it: the
// drawing's setup kept in the view's fields; the design is read as its
// run settled it, with `tables`. Returns the anchor pictures to show.
inline std::vector<AnchorMarker> RedrawPanelView(DesignState& state, const DesignTables& tables = ShippedTables())
{
    PanelViewSetup setup = PreparePanelView(state, tables);
    KeepPanelViewSetup(setup, state.View);
    return setup.Markers;
}
