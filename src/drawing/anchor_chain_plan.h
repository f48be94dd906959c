#pragma once

#include <array>
#include <vector>

// The anchor dimension chains as every drawing measures them: which points
// stand on which chain, where they stand and the value written at each
// segment, all in cm. Each output lays them out in its own units, pens and
// fonts and places their texts.

// An anchor point on a chain along x: its slot (1..4, 5 the added anchor),
// its drawing place At, and whether it is a double point whose two anchors
// stand Half either side of At.
struct ChainStop {
    int Slot = 0;
    float At = 0;
    float Half = 0;
    bool Pair = false;
};

// A chain below the panel from 0 over its points (left to right) to End,
// the facing layer's length. Values holds its segments' values in order:
// from 0 to the first anchor, across a double point's spacing, the clear
// distance from one point's anchor to the next point's, and on from the
// last anchor to End. Two points at one x leave a segment of value 0.
struct AnchorChain {
    std::vector<ChainStop> Points;
    float End = 0;
    std::vector<float> Values;
};

// The height of an anchor beside the panel: from Base (0 on the left, on
// the right the level of the facing layer's lower right corner) up to the
// anchor at the level Y; the value Value. Where PairShown, a
// vertical pair stands Half below and above Y, the height ends at its
// lower anchor and the pair's spacing PairValue stands above it.
struct AnchorHeight {
    bool Shown = false;
    int Slot = 0;
    float Y = 0;
    bool Right = false;
    float Base = 0;
    float Half = 0;
    float Value = 0;
    bool PairShown = false;
    float PairValue = 0;
};

struct AnchorChainPlan {
    // Slots 1 and 2, the left one first (at equal x slot 1); a slot that
    // leaves the chain is not among its points. Their heights: slot 1,
    // then slot 2.
    AnchorChain Main;
    std::array<AnchorHeight, 2> MainHeights;

    // The further anchors (slot 3, slot 4, the added anchor): one point
    // where they stand at one x or alone, else two; their heights on the
    // left and on the right.
    bool Further = false;
    AnchorChain FurtherChain;
    AnchorHeight FurtherLeft;
    AnchorHeight FurtherRight;
};
