#pragma once

#include "model/derived_data.h"
#include "model/design_results.h"
#include "model/position_input.h"

#include <array>

class Prompts;
struct DesignState;
struct MessageCatalogue;

// The pin grid: pins on a rectangular grid over the facing layer, kept off
// the edges and out of the openings, single pins beside openings, outer
// pins marked where they stand too far from an edge.

// The counts, spacings and gaps of a grid over a region of the given height
// and width, with the edge distances the rules settle on (steps shared by
// the hand-entered panel and imported elements).
struct PinGridPlan {
    int Rows = 1;
    int Columns = 1;
    float SpacingY = 0;
    float SpacingX = 0;
    float EdgeV = 0;  // vertical edge distance (bottom)
    float EdgeH = 0;  // horizontal edge distance (left)
    float FreeHeight = 0;
    float FreeLength = 0;
    std::array<float, kMaxPinRows> RowGaps{};        // [1..31]
    std::array<float, kMaxPinColumns> ColumnGaps{};  // [1..31]
    std::array<float, 2> SpacingMax{};               // x, y
    bool Limited = false;                            // a rule wanted more than 32 rows or columns
};

// What the counting reads of the region and of the previous layout.
struct PinRegion {
    float Height = 0;  // of the outline or box
    float Width = 0;
    float OffsetY = 0;  // where the fixed raster starts below the region
    float OffsetX = 0;
    // In entered mode with one row (column) the spacing stays as it was.
    std::array<float, 2> PreviousSpacing{};  // y, x
};

// Whether the settings allow a layout: a largest spacing above 0 and, in
// the fixed raster, a raster step above 0.
bool PinSpacingSettingsValid(const PinInput& pins);

// Steps 1 to 8 of the layout: counts by the automatic or entered rule, the
// aspect rule, and the gaps of the free spacing or of the fixed raster.
// `pins` gives the settings (counts in PinGridSize when entered); the
// settings must be valid. No rule grows the grid past 32 rows or columns.
PinGridPlan PlanPinGrid(const PinInput& pins, float concreteCover, const PinRegion& region);

// Whether two plans are the same to the bit.
bool SamePinGridPlan(const PinGridPlan& a, const PinGridPlan& b);

// The gaps of a fixed raster: `count` positions over `free` cm with steps
// of `step`; base gaps of whole steps, the extra steps given alternately to
// the first and the last gaps. Returns the largest gap (`spacing` when no
// gap got an extra step). `count` - 1 gaps are written from index 1.
float DistributeRasterGaps(int count, float free, float spacing, float step, std::array<float, kMaxPinRows>& gaps);

// What a layout did.
struct PinLayoutOutcome {
    bool Refused = false;  // the spacing settings allow no layout; nothing changed
    bool Limited = false;  // rows or columns were capped at 32
    // A layout writes the edge distances, the counts and the spacing it
    // settled on, and reads them back next time. Settled: planned from
    // those, the grid comes out the same, so a layout repeated with nothing
    // else changed gives this layout again. Not settled where a rule moved
    // them (an entered count raised to the largest spacing or by the aspect
    // rule, a panel too small for two rows at the edge distance).
    bool Settled = true;
};

// The layout of the hand-entered panel over the facing-layer outline the
// design works on (PanelOutline), with single pins beside openings. May
// change PinEdgeDistance as the rules say; writes PinGridSize, the grid,
// the single pins (discarding those added by hand) and
// FacingOverhangExceeded.
PinLayoutOutcome LayOutPanelPins(DesignState& state);

// Marks the outer pins of the hand-entered panel's grid again (state 2
// where an outer pin stands farther than PinEdgeDistanceLimit from an
// edge), as the layout does; raises FacingOverhangExceeded where needed.
void MarkPanelEdgePins(DesignState& state);

// The entry of every pin layout: the current imported element in the
// imported-panel mode, the hand-entered panel otherwise. Shows a warning
// when the grid was capped at 32 rows or columns, an error when the
// spacing settings allow no layout.
PinLayoutOutcome LayOutPins(DesignState& state, const MessageCatalogue& messages, Prompts& prompts);

// A layout due right after the layout `done`, with nothing changed in
// between (the first design run after the calculation command's layout):
// made only where `done` had not settled, since it would give the same
// pins again; its warning or error only where `done` did not show it.
// Returns the outcome of the layout that stands.
PinLayoutOutcome LayOutPinsAgain(DesignState& state, const PinLayoutOutcome& done, const MessageCatalogue& messages,
                                 Prompts& prompts);
