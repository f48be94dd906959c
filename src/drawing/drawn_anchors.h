#pragma once

#include "design/anchor_symbols.h"
#include "drawing/plan_options.h"

#include <array>
#include <vector>

struct DesignState;
struct DesignTables;

// The anchors of the panel as every drawing shows them: which slots are
// drawn, with which number, symbol, symbol size and lie, at which drawing
// position.

// The symbol an anchor is drawn with.
enum class AnchorSymbolKind {
    Sleeve,    // the sleeve anchor (slot 1 beside flat anchors)
    Flat,      // a flat anchor or its group of two
    Pins,      // pin anchors, also standing in for a torsion anchor
    Sandwich,  // a sandwich anchor or its double point
};

// The colour an output gives an anchor: its anchor colour, or the colour
// of the pins that stand in for the torsion anchor among sandwich anchors.
enum class AnchorColourRole { Anchor, StandInPins };

struct AnchorMarker {
    int Picture = 0;            // 2..6: Image2 slot 1, Image3 slot 2, Image4 slot 3, Image5 added anchor, Image6 slot 4
    int Overlay = 0;            // 1..5: entry of AnchorSlotXY and SlotSelected
    int Slot = 0;               // 1..4, 5 the anchor added by hand
    int Number = 0;             // running number in the layout; 0: none written
    bool Hidden = false;        // switched off by the user
    bool Selected = false;      // drawn in the selection colour
    std::array<float, 2> XY{};  // drawing position, cm
    AnchorSymbolKind Symbol = AnchorSymbolKind::Flat;
    AnchorColourRole Colour = AnchorColourRole::Anchor;
    // The symbol's sizes as the design describes the anchor; only the
    // description of `Symbol` is filled.
    SleeveAnchorSymbol Sleeve;
    FlatAnchorSymbol Flat;
    PinAnchorSymbol Pin;
    SandwichAnchorSymbol Sandwich;
    // The angle the symbol lies at, degrees: 0 its long axis along y, 90
    // along x; no symbol has a shape at any other angle.
    float Angle = 0;
};

// The anchors a drawing shows, in the order of the layout (slot 1, slot 2,
// slot 3, slot 4, the added anchor), each with its number in the layout,
// its symbol as the design places and sizes it and its design position. `options`
// name what the drawings show differently (drawing/drawing_plan.h).
std::vector<AnchorMarker> PlanDrawnAnchors(const DesignState& state, const DesignTables& tables,
                                           const DrawingPlanOptions& options);

// The drawing position of every overlay entry (1..5; 0 unused): the design
// position of an anchor of the layout, the state's AnchorSlotXY for any
// other.
using AnchorPlaces = std::array<std::array<float, 2>, 6>;
AnchorPlaces DrawnAnchorPlaces(const DesignState& state);
