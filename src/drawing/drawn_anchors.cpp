#include "drawing/drawn_anchors.h"

#include "model/design_state.h"

namespace {

std::array<float, 2> DesignPosition(const DesignState& s, int slot)
{
    const DesignResults& r = s.Results;
    switch (slot) {
    case 1:
        // The pin-anchor system and the WY-WY arrangement carry slot 1 on WY1.
        if (s.Input.AnchorSystem == AnchorSystemCode::Dlx || s.Input.AnchorArrangement == ArrangementCode::WyWy)
            return r.FlatAnchor1XY;
        return r.SleeveAnchorXY;
    case 2: return r.FlatAnchorXY;
    case 3: return r.FlatAnchor2XY;
    case 4: return r.FlatAnchor3XY;
    default: return s.Input.AddedAnchorXY;
    }
}

}  // namespace

std::vector<AnchorMarker> ShownAnchorMarkers(const DesignState& s)
{
    struct Entry {
        int slot, picture, overlay;
    };
    std::vector<Entry> shown = {{1, 2, 1}, {2, 3, 2}};
    if (s.Input.AnchorArrangement == ArrangementCode::WyWy) {
        shown.push_back({3, 4, 3});
        if (s.Input.FourthAnchorActive == 1)
            shown.push_back({4, 6, 5});
    }
    if (s.Input.AddedAnchorActive == 1)
        shown.push_back({5, 5, 4});

    std::vector<AnchorMarker> markers;
    int number = 0;
    for (const Entry& e : shown) {
        AnchorMarker m;
        m.Slot = e.slot;
        m.Picture = e.picture;
        m.Overlay = e.overlay;
        m.Number = ++number;
        m.Hidden = e.slot <= 4 && s.Input.SlotHidden[size_t(e.slot)] == 1;
        m.Selected = s.View.SlotSelected[size_t(e.overlay)] == 1;
        m.XY = DesignPosition(s, e.slot);
        markers.push_back(m);
    }
    return markers;
}

AnchorPlaces DrawnAnchorPlaces(const DesignState& s)
{
    AnchorPlaces places = s.View.AnchorSlotXY;
    for (const AnchorMarker& m : ShownAnchorMarkers(s))
        places[size_t(m.Overlay)] = m.XY;
    return places;
}
