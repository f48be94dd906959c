/*
 * Plans the anchors for the view output and stores their drawing positions by overlay index.
 */
#include "view/anchor_markers.h"

#include "drawing/drawing_plan.h"
#include "model/design_state.h"

std::vector<AnchorMarker> ShownAnchorMarkers(const DesignState& s, const DesignTables& tables)
{
    return PlanDrawnAnchors(s, tables, PlanOptionsFor(DrawingOutput::View));
}

// Entries of AnchorSlotXY whose overlay has no marker in the plan keep their previous position.
std::vector<AnchorMarker> PlaceAnchorMarkers(const DesignState& s, const DesignTables& tables, ViewState& view)
{
    std::vector<AnchorMarker> markers = ShownAnchorMarkers(s, tables);
    for (const AnchorMarker& m : markers)
        view.AnchorSlotXY[size_t(m.Overlay)] = m.XY;
    return markers;
}
