#pragma once

#include "model/design_state.h"

#include <array>
#include <utility>
#include <vector>

// Pins edited with the mouse on the panel view: delete the pins under the
// mouse, add a single pin at the mouse. A click is taken in the pixels of
// the last redraw of the panel view; every pin has a hit box of 5 cm on
// each side.

// Pins added by hand: the single-pin list takes at most 51.
inline constexpr int kMaxSinglePinsByHand = 51;
inline constexpr float kPinHitHalfSize = 5;  // cm

// A click in pixels from the facing layer's origin (x to the right, y
// upwards), with the scales (px per cm) of the drawing it was made on.
struct PanelClick {
    float Dx = 0;
    float Dy = 0;
    float ScaleX = 1;
    float ScaleY = 1;
};

// The pins (state other than 0) whose hit box holds the click, bounds
// included: grid cells by row and column, single pins by number.
struct PinHits {
    std::vector<std::pair<int, int>> Grid;
    std::vector<int> Singles;
    bool Any() const { return !Grid.empty() || !Singles.empty(); }
};
PinHits PinsAtClick(const PinResults& pins, const std::array<int, 2>& gridSize, const PanelClick& click);

// Deletes every pin the click hits (state 0; a single pin stays in the
// list, so SinglePinCount does not change). Returns the hits.
PinHits DeletePinsAtClick(PinResults& pins, const std::array<int, 2>& gridSize, const PanelClick& click);

enum class PinAddition {
    Added,
    ListFull,   // 51 single pins already: nothing added
    NoDrawing,  // no scale to take the click back to cm: nothing added
};
// Appends a single pin (state 1) at the click, unrounded.
PinAddition AddSinglePinAtClick(SinglePins& singles, const PanelClick& click);

// Whether the position has any pin (grid or single) to delete.
bool AnyPin(const PinResults& pins, const std::array<int, 2>& gridSize);

// The pins the layout places that were deleted by hand since: grid
// positions and single pins without a pin where a layout of the panel as
// it stands puts one, compared by place. 0 on an imported element, whose
// pins are not edited by hand, and where the layout now gives another grid.
int PinsDeletedFromLayout(const DesignState& state);
