/*
 * Lists candidate boxes for a number around its symbol, picks the first that a caller's test lets
 * pass, and tells whether a line runs through a box. The order of the candidates is the order of
 * preference, so the search stops at the first hit without comparing the rest. The functions share
 * no state.
 */
#include "drawing/number_places.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The sides in the order they are tried from each first side: the sides
// next to it, then the opposite one.
std::array<NumberSide, 4> SideOrder(NumberSide first)
{
    switch (first) {
    case NumberSide::Below: return {NumberSide::Below, NumberSide::Right, NumberSide::Left, NumberSide::Above};
    case NumberSide::Right: return {NumberSide::Right, NumberSide::Below, NumberSide::Above, NumberSide::Left};
    case NumberSide::Above: return {NumberSide::Above, NumberSide::Right, NumberSide::Left, NumberSide::Below};
    case NumberSide::Left: return {NumberSide::Left, NumberSide::Below, NumberSide::Above, NumberSide::Right};
    }
    return {NumberSide::Below, NumberSide::Right, NumberSide::Left, NumberSide::Above};
}

// A box of `size` beside `around` on `side`, `gap` away, centred on it.
QRectF Beside(const QRectF& around, NumberSide side, QSizeF size, double gap)
{
    const QPointF c = around.center();
    switch (side) {
    case NumberSide::Below: return {c.x() - size.width() / 2, around.bottom() + gap, size.width(), size.height()};
    case NumberSide::Above:
        return {c.x() - size.width() / 2, around.top() - gap - size.height(), size.width(), size.height()};
    case NumberSide::Right: return {around.right() + gap, c.y() - size.height() / 2, size.width(), size.height()};
    case NumberSide::Left:
        return {around.left() - gap - size.width(), c.y() - size.height() / 2, size.width(), size.height()};
    }
    return {};
}

}  // namespace

std::vector<QRectF> NumberPlaces(const QRectF& own, const QRectF& symbol, NumberSide side, QSizeF size, double gap,
                                 int rings)
{
    std::vector<QRectF> places;
    if (!own.isEmpty())
        places.push_back(own);
    // Width and height must not be negative here, or the left and right edges and the top and
    // bottom ones would swap and the gap would point inwards.
    const QRectF around = symbol.normalized();
    const double w = size.width();
    const double h = size.height();
    for (int ring = 0; ring < rings; ++ring) {
        // Each ring lies one number height further out: with gap 2 and height 10 the rings stand
        // 2, 12 and 22 away. All eight places of a ring come before the next ring's.
        const double g = gap + ring * h;
        for (const NumberSide s : SideOrder(side))
            places.push_back(Beside(around, s, size, g));
        // The corners, diagonally off the symbol.
        const double left = around.left() - g - w;
        const double right = around.right() + g;
        const double top = around.top() - g - h;
        const double bottom = around.bottom() + g;
        for (const QPointF corner :
             {QPointF(right, bottom), QPointF(left, bottom), QPointF(right, top), QPointF(left, top)})
            places.emplace_back(corner, size);
    }
    return places;
}

QRectF FirstFreePlace(const std::vector<QRectF>& places, const std::function<bool(const QRectF&)>& blocked)
{
    const auto free = std::find_if(places.begin(), places.end(), [&](const QRectF& r) { return !blocked(r); });
    // A null rectangle tells the caller that every place is blocked or the list is empty.
    return free == places.end() ? QRectF() : *free;
}

bool LineCrossesBox(const QLineF& line, const QRectF& box)
{
    // Clip the line to the box (Liang-Barsky); it crosses when a piece of
    // positive length lies strictly inside.
    const QRectF b = box.normalized();
    if (b.isEmpty())
        return false;
    const double x0 = line.x1(), y0 = line.y1();
    const double dx = line.dx(), dy = line.dy();
    double t0 = 0, t1 = 1;
    // Narrows t0..t1, the part of the line still inside, by one edge; false once nothing is left.
    // For x from 0 to 10 and a box from 4 to 6, the left edge raises t0 to 0.4 and the right edge
    // lowers t1 to 0.6.
    const auto clip = [&](double p, double q) {
        // Parallel to this edge: there is no crossing to compute, and a line lying exactly on the
        // edge (q = 0) counts as outside.
        if (p == 0)
            return q > 0;
        const double r = q / p;
        if (p < 0) {
            if (r >= t1)
                return false;
            t0 = std::max(t0, r);
        } else {
            if (r <= t0)
                return false;
            t1 = std::min(t1, r);
        }
        return true;
    };
    if (!clip(-dx, x0 - b.left()) || !clip(dx, b.right() - x0) || !clip(-dy, y0 - b.top()) ||
        !clip(dy, b.bottom() - y0))
        return false;
    return t1 > t0;
}
