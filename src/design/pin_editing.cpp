#include "design/pin_editing.h"

#include <algorithm>
#include <cmath>

namespace {

bool Hit(float x, float y, const PanelClick& c)
{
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
    if (!(click.ScaleX > 0) || !(click.ScaleY > 0) || !std::isfinite(x) || !std::isfinite(y))
        return PinAddition::NoDrawing;
    const int k = std::max(singles.SinglePinCount, 0) + 1;
    singles.SinglePinCount = k;
    singles.X[size_t(k)] = x;
    singles.Y[size_t(k)] = y;
    singles.State[size_t(k)] = 1;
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
