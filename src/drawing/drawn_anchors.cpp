#include "drawing/drawn_anchors.h"

#include "design/anchor_slot.h"
#include "design/overlay_pins.h"
#include "drawing/plan_options.h"
#include "model/design_state.h"

namespace {

using Kind = AnchorSymbolKind;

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

// The anchors the design places, numbered in order, with the anchor added
// by hand whatever its kind, drawn as the kind it is.
std::vector<AnchorMarker> Layout(const DesignState& s)
{
    const PositionInput& in = s.Input;
    const bool wyWy = in.AnchorArrangement == ArrangementCode::WyWy;
    const bool pinTorsion = in.TorsionAnchorMode == 2;
    std::vector<AnchorMarker> layout;
    const auto add = [&](int slot, Kind symbol) {
        AnchorMarker m;
        m.Slot = slot;
        m.Overlay = OverlayIndex(slot);
        m.Picture = m.Overlay + 1;
        m.Number = int(layout.size()) + 1;
        m.Hidden = slot <= 4 && in.SlotHidden[size_t(slot)] == 1;
        m.Selected = s.View.SlotSelected[size_t(m.Overlay)] == 1;
        m.XY = DesignPosition(s, slot);
        m.Symbol = symbol;
        layout.push_back(m);
    };
    switch (in.AnchorSystem) {
    case AnchorSystemCode::BqWy:
        // Pins may take the torsion: at slot 2 beside a single sleeve
        // anchor, at slot 3 among flat anchors.
        add(1, wyWy ? Kind::Flat : Kind::Sleeve);
        add(2, pinTorsion && in.AnchorArrangement == ArrangementCode::Bq ? Kind::Pins : Kind::Flat);
        if (wyWy) {
            add(3, pinTorsion ? Kind::Pins : Kind::Flat);
            if (in.FourthAnchorActive == 1)
                add(4, Kind::Flat);
        }
        break;
    case AnchorSystemCode::Krt:
        add(1, Kind::Sandwich);
        add(2, Kind::Sandwich);
        // Slot 3 of a panel not turned holds the torsion anchor, or the
        // pins designed in its place.
        if (pinTorsion && in.TurnPanel == 0) {
            add(3, Kind::Pins);
            layout.back().Colour = AnchorColourRole::StandInPins;
        } else {
            add(3, Kind::Sandwich);
        }
        if (in.FourthAnchorActive == 1)
            add(4, Kind::Sandwich);
        break;
    case AnchorSystemCode::Dlx:
        for (int slot = 1; slot <= (in.FourthAnchorActive == 1 ? 4 : 3); ++slot)
            add(slot, Kind::Pins);
        break;
    }
    if (in.AddedAnchorActive == 1)
        add(kAddedAnchorSlot, in.AddedAnchorKind == 1 || in.AddedAnchorKind == 2 ? Kind::Sandwich : Kind::Flat);
    return layout;
}

// Whether the anchor added by hand belongs to the system's anchors: beside
// sleeve and flat anchors one of the flat kind, among sandwich anchors
// one of any kind, none among pin anchors.
bool AddedAnchorOfTheSystem(const PositionInput& in)
{
    switch (in.AnchorSystem) {
    case AnchorSystemCode::BqWy: return in.AddedAnchorKind == 0;
    case AnchorSystemCode::Krt: return true;
    case AnchorSystemCode::Dlx: break;
    }
    return false;
}

bool Drawn(const DesignState& s, const AnchorMarker& m, const DrawingPlanOptions& o)
{
    const PositionInput& in = s.Input;
    if (m.Slot == kAddedAnchorSlot) {
        if (!o.EveryAddedAnchorDrawn && !AddedAnchorOfTheSystem(in))
            return false;
        return o.AddedAnchorAtAnyAngle || in.AddedAnchorAngle == 0 || in.AddedAnchorAngle == 90;
    }
    if (!m.Hidden || in.AnchorSystem != AnchorSystemCode::BqWy)
        return true;
    switch (o.SwitchedOff) {
    case SwitchedOffSlots::Marked: return true;
    case SwitchedOffSlots::Leave: return m.Slot == 2 && m.Symbol == Kind::Pins;
    case SwitchedOffSlots::SleeveAndSlot2Leave: return m.Symbol != Kind::Sleeve && m.Slot != 2;
    }
    return true;
}

// The symbol's sizes and lie as the design gives them. A sleeve is round:
// it does not turn.
void Describe(const DesignState& s, const DesignTables& tables, const DrawingPlanOptions& o, AnchorMarker& m)
{
    switch (m.Symbol) {
    case Kind::Sleeve: m.Sleeve = DescribeSleeveAnchor(s); return;
    case Kind::Flat: m.Flat = DescribeFlatAnchor(s, m.Slot); break;
    case Kind::Pins: m.Pin = DescribePinAnchor(s, m.Slot); break;
    case Kind::Sandwich: m.Sandwich = DescribeSandwichAnchor(s, tables, m.Slot, o.SandwichBars); break;
    }
    if (m.Slot != kAddedAnchorSlot) {
        m.Angle = AnchorAlongX(s, m.Slot) ? 90 : 0;
        return;
    }
    const float angle = s.Input.AddedAnchorAngle;
    const bool odd = angle != 0 && angle != 90;
    m.Angle = odd && m.Symbol == Kind::Sandwich && o.OddAngleSandwichAlongX ? 90 : angle;
}

}  // namespace

std::vector<AnchorMarker> PlanDrawnAnchors(const DesignState& s, const DesignTables& tables,
                                           const DrawingPlanOptions& o)
{
    std::vector<AnchorMarker> drawn;
    for (AnchorMarker m : Layout(s)) {
        if (!Drawn(s, m, o))
            continue;
        if (m.Symbol == Kind::Pins && s.Input.AnchorSystem == AnchorSystemCode::BqWy &&
            !o.FlatSystemTorsionPinsNumbered)
            m.Number = 0;
        Describe(s, tables, o, m);
        drawn.push_back(m);
    }
    return drawn;
}

AnchorPlaces DrawnAnchorPlaces(const DesignState& s)
{
    AnchorPlaces places = s.View.AnchorSlotXY;
    for (const AnchorMarker& m : Layout(s))
        places[size_t(m.Overlay)] = m.XY;
    return places;
}
