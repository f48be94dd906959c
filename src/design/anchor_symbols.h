#pragma once

#include <vector>

struct DesignState;
struct DesignTables;
struct PositionInput;

// What each anchor's symbol is made of, in centimetres of the panel. The
// drawing plan holds it for every anchor drawn (drawing/drawn_anchors.h),
// so the result view, the report and the DXF drawing show the same anchor.

// The straight bars of a flat anchor between its two inclined end bars:
// their places along the anchor, from its centre. `bars` counts the end
// bars too; the straight ones run evenly from 1.5 inside one end to 1.5
// inside the other. Three bars have no spacing: the one straight bar
// stands in the centre. Fewer than three have none.
std::vector<float> FlatAnchorStraightBars(float length, int bars);

// A flat anchor (WY) of slot 1..4 or the one added by hand (slot 5).
struct FlatAnchorSymbol {
    float Length = 0;           // along the anchor
    float BarLength = 0;        // of the additional bars, across it
    double Inclination = 0;     // of the end bars, radians
    int Bars = 0;               // end bars included
    int Group = 1;              // anchors side by side (1 or 2)
    float HalfPairSpacing = 0;  // of a group of two, else 0
    int Frames = 0;             // insulation-class steps
};
FlatAnchorSymbol DescribeFlatAnchor(const DesignState& state, int slot);

// A pin anchor (DLX) of slot 1..4.
struct PinAnchorSymbol {
    float HalfProjectedLength = 0;  // half the pins' length seen from above
    int Frames = 0;                 // insulation-class steps
};
PinAnchorSymbol DescribePinAnchor(const DesignState& state, int slot);

// The bars a sandwich anchor's symbol shows across its body: the S bars
// or the R bars of the chosen type.
enum class SandwichBar { S, R };

// The body of the chosen sandwich-anchor type: its width N (the type's in
// the tables, else the copy the design keeps), its length and the length
// of the bars shown.
struct SandwichBody {
    float Width = 0;
    float Length = 0;
    float BarLength = 0;
};
SandwichBody DescribeSandwichBody(const DesignState& state, const DesignTables& tables, SandwichBar bar);

// A sandwich anchor (KRT) of slot 1..4 or the one added by hand (slot 5:
// its own kind, no frames) and the chosen type.
struct SandwichAnchorSymbol {
    bool TypeValid = false;
    int Type = 0;
    bool PairSized = false;  // the slot takes two anchors of the type
    bool PairDrawn = false;  // and both are drawn
    bool Torsion = false;    // slot 3 of a panel not turned: the torsion anchor
    int Kind = 0;            // 1 or 2
    int Frames = 0;          // distance class
    float HalfSpacing = 0;   // of the pair drawn, else 0
    SandwichBody Body;
};
SandwichAnchorSymbol DescribeSandwichAnchor(const DesignState& state, const DesignTables& tables, int slot,
                                            SandwichBar bar);

// The sleeve anchor of slot 1 and its two or four bars.
struct SleeveAnchorSymbol {
    float Diameter = 0;
    float BarLength = 0;
    double Inclination = 0;  // of the bars, radians
    int Bars = 0;
};
SleeveAnchorSymbol DescribeSleeveAnchor(const DesignState& state);

// The number of the anchor added by hand: it follows the anchors of the
// layout (BQ-WY, KRT).
int AddedAnchorNumber(const PositionInput& input);
