/*
 * Turns clicks on the panel view into deleted or added pins and counts the deletions against a
 * fresh layout. A deletion only sets the state to no pin and keeps the coordinates. The count
 * depends on that, since it finds a deleted pin by comparing its old place with the place the
 * layout gives.
 */
#include "design/pin_editing.h"

#include "design/pin_layout.h"

#include <algorithm>
#include <cmath>

namespace {

// Two pins closer than this (cm) stand on one place.
constexpr float kSamePinPlace = 0.01f;

bool Hit(float x, float y, const PanelClick& c)
{
    // The box is scaled to pixels instead of the click to cm, so no division is needed. A pin at x
    // = 100 cm drawn at 2 px per cm is hit from 190 to 210 px.
    const float h = kPinHitHalfSize;
    return (x - h) * c.ScaleX <= c.Dx && c.Dx <= (x + h) * c.ScaleX && (y - h) * c.ScaleY <= c.Dy &&
           c.Dy <= (y + h) * c.ScaleY;
}

int GridRows(const std::array<int, 2>& size)
{
    return std::clamp(size[0], 0, kMaxPinRows);
}

int GridColumns(const std::array<int, 2>& size)
{
    return std::clamp(size[1], 0, kMaxPinColumns);
}

int SingleCount(const SinglePins& singles)
{
    return std::clamp(singles.SinglePinCount, 0, kMaxSinglePins);
}

}  // namespace

PinHits PinsAtClick(const PinResults& pins, const std::array<int, 2>& gridSize, const PanelClick& click)
{
    // Covered pins, whose state is negative, are found too. Where hit boxes overlap, one click
    // returns several pins.
    PinHits hits;
    const PinGrid& g = pins.Pins;
    for (int i = 1; i <= GridRows(gridSize); ++i)
        for (int j = 1; j <= GridColumns(gridSize); ++j)
            if (g.State[size_t(i)][size_t(j)] != kNoPin &&
                Hit(g.X[size_t(i)][size_t(j)], g.Y[size_t(i)][size_t(j)], click))
                hits.Grid.emplace_back(i, j);
    const SinglePins& s = pins.Singles;
    for (int k = 1; k <= SingleCount(s); ++k)
        if (s.State[size_t(k)] != 0 && Hit(s.X[size_t(k)], s.Y[size_t(k)], click))
            hits.Singles.push_back(k);
    return hits;
}

PinHits DeletePinsAtClick(PinResults& pins, const std::array<int, 2>& gridSize, const PanelClick& click)
{
    const PinHits hits = PinsAtClick(pins, gridSize, click);
    // Only the state changes. X and Y must stay for PinsDeletedFromLayout to recognise the place.
    for (const auto& [i, j] : hits.Grid)
        pins.Pins.State[size_t(i)][size_t(j)] = kNoPin;
    for (int k : hits.Singles)
        pins.Singles.State[size_t(k)] = 0;
    return hits;
}

PinAddition AddSinglePinAtClick(SinglePins& singles, const PanelClick& click)
{
    if (singles.SinglePinCount >= kMaxSinglePinsByHand)
        return PinAddition::ListFull;
    const float x = click.Dx / click.ScaleX;
    const float y = click.Dy / click.ScaleY;
    // A scale of 0 makes the divisions above infinite or not a number, and this test turns them
    // away before anything is written to the list.
    if (!(click.ScaleX > 0) || !(click.ScaleY > 0) || !std::isfinite(x) || !std::isfinite(y))
        return PinAddition::NoDrawing;
    // The lists count from 1, so the new pin goes to the slot after the last one. A negative count
    // is taken as an empty list.
    const int k = std::max(singles.SinglePinCount, 0) + 1;
    singles.SinglePinCount = k;
    singles.X[size_t(k)] = x;
    singles.Y[size_t(k)] = y;
    singles.State[size_t(k)] = 1;
    // The slot may still hold the class of an earlier pin, so it is reset along with the state.
    singles.StiffnessSteps[size_t(k)] = 0;
    return PinAddition::Added;
}

bool AnyPin(const PinResults& pins, const std::array<int, 2>& gridSize)
{
    const PinGrid& g = pins.Pins;
    for (int i = 1; i <= GridRows(gridSize); ++i)
        for (int j = 1; j <= GridColumns(gridSize); ++j)
            if (g.State[size_t(i)][size_t(j)] != kNoPin)
                return true;
    const SinglePins& s = pins.Singles;
    for (int k = 1; k <= SingleCount(s); ++k)
        if (s.State[size_t(k)] != 0)
            return true;
    return false;
}

int PinsDeletedFromLayout(const DesignState& state)
{
    if (state.View.CadImportState[0] != 0)
        return 0;
    // The layout writes into the state it is given, so it runs on a copy and the caller's pins
    // stay as edited.
    DesignState laid = state;
    if (LayOutPanelPins(laid).Refused)
        return 0;
    const auto samePlace = [](float x1, float y1, float x2, float y2) {
        return std::fabs(x1 - x2) < kSamePinPlace && std::fabs(y1 - y2) < kSamePinPlace;
    };
    int deleted = 0;
    const PinGrid& now = state.Results.Pins;
    const PinGrid& layout = laid.Results.Pins;
    if (laid.Input.PinGridSize == state.Input.PinGridSize) {
        const int rows = GridRows(state.Input.PinGridSize);
        const int columns = GridColumns(state.Input.PinGridSize);
        for (size_t i = 1; i <= size_t(rows); ++i) {
            for (size_t j = 1; j <= size_t(columns); ++j) {
                // An empty position counts only if the layout puts a pin there at the same
                // coordinates. If the grid has moved since, the position is not taken for a
                // deletion.
                if (now.State[i][j] == kNoPin && layout.State[i][j] != kNoPin &&
                    samePlace(now.X[i][j], now.Y[i][j], layout.X[i][j], layout.Y[i][j]))
                    ++deleted;
            }
        }
    }
    // A single pin deleted stays in the list with no pin.
    const SinglePins& singles = state.Results.Singles;
    const SinglePins& laidSingles = laid.Results.Singles;
    for (int k = 1; k <= SingleCount(singles); ++k) {
        if (singles.State[size_t(k)] != kNoPin)
            continue;
        for (int l = 1; l <= SingleCount(laidSingles); ++l) {
            if (laidSingles.State[size_t(l)] != kNoPin &&
                samePlace(singles.X[size_t(k)], singles.Y[size_t(k)], laidSingles.X[size_t(l)],
                          laidSingles.Y[size_t(l)])) {
                // Leaving at the first match counts a deleted pin once, even if two laid pins
                // share its place. A pin added by hand and then deleted counts only if the layout
                // has a pin at that spot.
                ++deleted;
                break;
            }
        }
    }
    return deleted;
}
