#pragma once

#include "model/design_tables.h"

#include <array>

struct CatalogueState;
struct DesignState;

// Standard heights of the sleeve anchor (six) and the flat anchor (nine),
// the height additions of one or two steps, and the restriction of the
// sleeve and flat anchor sizes to those in stock.

// The heights (cm) of the design: the flat-anchor base height from the
// insulation (raised by the largest spacing step of the anchors in use), the
// sleeve-anchor height from the facing and insulation classes, each raised
// to the next standard height when the embedment preset needs more; with
// AllAnchorsSameHeight both take the larger; the four flat anchors take the
// base height.
void SelectAnchorHeights(DesignState& state, const DesignTables& tables);

// The smallest standard height at or above `height`: flat anchors 15, 17.5,
// 20, 22.5, 26, 28, 30, 32, 36, else 40; sleeve anchors 15, 17.5, 20, 22.5,
// 26, else 30.
float RoundUpFlatAnchorHeight(float height);
float RoundUpSleeveAnchorHeight(float height);

// Height classes: sleeve 1..6, flat 1..9 (0 below 15 cm), and back.
int SleeveHeightClass(float height);
float SleeveHeightOfClass(int heightClass);
int FlatHeightClass(float height);
float FlatHeightOfClass(int heightClass);

// The height addition (cm) of step 1 or 2 at a standard height; 0 for any
// other height or step.
float FlatAnchorHeightStep(int step, float height);
float SleeveAnchorHeightStep(int step, float height);

// The admissible height step (0..2) for the wanted one, with the additions
// it gives written to HeightAddition and the step to HeightAdditionStep.
struct HeightStepOutcome {
    int Step = 0;
    bool Lowered = false;  // the wanted step could not be kept
};
HeightStepOutcome ApplyAnchorHeightStep(DesignState& state, int wantedStep);

// Whether sleeve and flat anchors of these sizes (sleeve diameter index;
// flat-anchor length indices in the order WY1, WY, WY2, WY3) fit on the
// panel at their slot positions.
bool AnchorSizesFit(const DesignState& state, const DesignTables& tables, int sleeveIndex,
                    const std::array<int, 4>& lengthIndices);

// With a pending stock recalculation: moves the sizes the design found to
// the nearest stocked ones (BqStock, WyStock), or keeps them.
void ChooseStockedAnchorSizes(DesignState& state, const DesignTables& tables);

// KrtRowComplete from KrtStock1: 1 for a KRT row whose standard heights are
// all stocked.
void UpdateSandwichAnchorStockRows(CatalogueState& catalogue);
