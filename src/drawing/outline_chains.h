#pragma once

#include "drawing/plan_options.h"

#include <array>
#include <vector>

struct DesignState;

// The dimension chains of the panel's outline as every drawing measures
// them: the overall length below the panel, the heights at both ends
// beside it, the pieces that carry a side chain on to the higher top
// corner, to the ridge or down to the lower bottom corner, and the ridge's
// position above the panel. The plan says which dimensions exist, in which
// order, with which ends and values; each output draws them with its own
// pens, gaps, texts and units.

// What a dimension measures; the outputs place and word its text by it.
enum class OutlineMeasure {
    Length,         // the overall length, from the left end
    LeftHeight,     // from 0 up to the top left corner
    RightHeight,    // from the bottom right corner up to the top right corner
    RiseLeft,       // the left chain on from the top left up to the higher top right corner
    RiseRight,      // the right chain on from the top right up to the higher top left corner
    DropLeft,       // the left chain on from 0 down to the lower bottom right corner
    DropRight,      // the right chain on from the bottom right corner down to 0
    ApexLeft,       // the left chain on from the top left corner up to the ridge
    ApexRight,      // the right chain on from the top right corner up to the ridge
    RidgePosition,  // above the panel, from the left end to the ridge
};

// Where the chain stands: below, left of, right of or above the panel.
enum class OutlineSide { Below, Left, Right, Above };

struct OutlineDimension {
    OutlineMeasure Measure = OutlineMeasure::Length;
    OutlineSide Side = OutlineSide::Below;
    // The two measured points, cm along the chain (x below and above the
    // panel, y beside it): a piece goes on from Near, where its chain
    // already stands, to Far; a dimension of its own runs from Near (left,
    // lower) to Far.
    float Near = 0;
    float Far = 0;
    float Value = 0;     // the length written at it, cm
    bool Piece = false;  // continues its chain: Near is marked already
    bool Down = false;   // runs from Near down to Far (a bottom step)

    // The lower and the upper end as measured (the left and the right one
    // of a horizontal dimension).
    float Low() const { return Down ? Far : Near; }
    float High() const { return Down ? Near : Far; }
};

struct OutlineChainPlan {
    // In the order they are drawn: length, left height, right height, then
    // the pieces of the top (rises or the ridge with its position), then
    // the bottom steps.
    std::vector<OutlineDimension> Dimensions;
    // The level the ridge position is measured at: the higher of the top
    // left corner and the ridge (a ridge below the corner counts as none),
    // cm; each output keeps its own gap above it.
    float TopLevel = 0;
};

// The length and height of an imported element's current part, cm (0 for
// an element without parts).
std::array<float, 2> CurrentImportPartSize(const DesignState& state);

// The outline chains as an output measures them.
OutlineChainPlan PlanOutlineChains(const DesignState& state, const DrawingPlanOptions& options);
