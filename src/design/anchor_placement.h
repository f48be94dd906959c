#pragma once

#include "model/derived_data.h"
#include "model/design_tables.h"
#include "model/position_input.h"

#include <array>
#include <cstddef>

class Prompts;
struct DesignState;
struct MessageCatalogue;

// First placement of the anchors on a new position: every anchor of the
// current arrangement is put on the lines of the pin grid just laid out,
// symmetric about the centre of gravity of the facing layer, anchors that
// fall into an opening are moved out of it, and the anchors are kept within
// the limit distance of each other. The user may move them by hand later.

// Grid columns of the two load-bearing anchors, counted in column gaps from
// the first column (0 = on the first column).
struct AnchorGridColumns {
    int First = 0;
    int Second = 0;
    // The column spacings below the limit that set the pair one column
    // further out; 0 where it stands on the middle columns.
    float SpreadSpacing = 0;
};

// The two middle columns of a grid of `columns` columns (an even count: the
// two beside the middle; an odd count: the two either side of the middle
// column), each moved one column further out on a wide grid: an even count
// of 6 or more when 1.5 column spacings lie below `limit` (the load-bearing
// limit distance), an odd count of 7 or more when 2 spacings do. The
// offsets never leave the grid (a grid of one column gives 0 and 0), and a
// spacing of 0 or less, where all columns coincide, is never spread.
AnchorGridColumns ChooseAnchorGridColumns(int columns, float spacingX, float limit);

// Whether (x, y) lies within `margin` of the bounding box of an opening in
// use: the box of a rectangular opening's facing-layer outline (x from
// point 1 to point 5, y from point 1 to point 2), or of a round opening
// (centre +- half the diameter). Rectangular opening `skipRect` and round
// opening `skipRound` (1-based, 0 = none) are left out. Bounds inclusive.
bool AnchorNearOpening(const PositionInput& input, const OpeningGeometry& openings, int skipRect, int skipRound,
                       float x, float y, float margin);

// Which anchor of the load-bearing pair is moved: the one left of the
// centre of gravity (slot 1) or the one right of it (slot 2). Side
// positions are looked for on the side of the opening towards the centre
// first.
enum class AnchorSide : int {
    LeftOfCentre = 2,
    RightOfCentre = 3,
};

struct OpeningEscape {
    std::array<float, 2> Position{};  // where the anchor goes (cm, facing frame)
    float LastTriedX = 0;             // x of the last side position tried; the x passed in when none was
};

// Moves an anchor at (x, y) out of the openings: for each opening whose box
// enlarged by the current margin holds the anchor, it tries in turn the
// place below the opening, above it, and beside it (the vertical and
// horizontal clearances of the anchor system become the margin); the first
// free place wins and ends the search. An anchor for which no place is free
// stays where it was. Also refreshes KrtSize with the footprint of KRT type
// 4 at the current height index (left as it is when the table has none).
OpeningEscape MoveAnchorsOutOfOpenings(DesignState& state, const DesignTables& tables, AnchorSide side, float x,
                                       float y, float margin);

// What the limit distances decided in one placement on the grid: the
// limits it read ([0] load-bearing, [1] the torsion anchor's) and where a
// limit bounded a spacing.
struct PlacementLimits {
    std::array<float, 2> Read{};
    // A spacing was cut back to the limit (or the sleeve anchor and its flat
    // anchor spread about the centre of gravity within it).
    std::array<bool, 2> Cut{};
    // The load-bearing pair stands one column further out on each side
    // because these column spacings lay below the load-bearing limit; 0 when
    // it does not.
    float SpreadSpacing = 0;
};

// Whether the limit of index `i` that `placed` read bounded a spacing that
// the smaller limit `limit` would bound otherwise: it is larger than
// `limit` and cut a spacing, or let the pair spread where `limit` would not.
bool LimitBoundedSpacing(const PlacementLimits& placed, std::size_t i, float limit);

// Places every anchor slot of the current arrangement on the pin grid.
// `lowestTop` is the lowest of the top corners of the facing layer (cm).
// Writes the positions of slots 1 to 4 and whether slot 2 is turned; may
// change arrangement 1 (one sleeve anchor) into 2 (sleeve anchor and flat
// anchor) and then tells the user so: with a warning when the sleeve anchor
// had to be moved sideways out of an opening, with a note when it ended
// off the centre of gravity otherwise. Returns what the limit distances
// decided.
PlacementLimits PlaceAnchorsOnGrid(DesignState& state, const DesignTables& tables, float lowestTop,
                                   const MessageCatalogue& messages, Prompts& prompts);
