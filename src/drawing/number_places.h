#pragma once

#include <QLineF>
#include <QRectF>
#include <QSizeF>

#include <functional>
#include <vector>

// Where an anchor's number goes. Each output first names its own place
// for the number (the place its drawing gives it) and the extent of the
// anchor's symbol as it draws it (body, bars, frames; both anchors of a
// double point); the places to try then run round that extent, each ring
// a little further out, and the output takes the first place where
// nothing it draws lies. Coordinates are those of the output, y running
// downwards (report units, pixels).

// The side of its symbol a number stands on first.
enum class NumberSide { Below, Right, Above, Left };

// The places to try for a number of `size`, best first: `own`, then
// beside `symbol` on each side (`side` first, then the sides next to it,
// the opposite side last) and at its corners, `gap` clear of it, then the
// same `rings` - 1 times more, each ring a text height further out.
std::vector<QRectF> NumberPlaces(const QRectF& own, const QRectF& symbol, NumberSide side, QSizeF size, double gap,
                                 int rings = 3);

// The first of `places` that `blocked` lets stand; nothing (an empty
// rectangle) when every one is blocked.
QRectF FirstFreePlace(const std::vector<QRectF>& places, const std::function<bool(const QRectF&)>& blocked);

// Whether the straight line from `line.p1()` to `line.p2()` passes through
// the inside of `box` (touching its border does not count).
bool LineCrossesBox(const QLineF& line, const QRectF& box);
