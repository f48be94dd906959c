#include "view/anchor_markers.h"

#include "model/design_state.h"

std::vector<AnchorMarker> PlaceAnchorMarkers(const DesignState& s, ViewState& view)
{
    std::vector<AnchorMarker> markers = ShownAnchorMarkers(s);
    for (const AnchorMarker& m : markers)
        view.AnchorSlotXY[size_t(m.Overlay)] = m.XY;
    return markers;
}
