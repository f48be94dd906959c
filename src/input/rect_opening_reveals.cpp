/*
 * Builds the reveal strips outside the sides of rectangular openings in the facing layer, both as
 * lines to draw and as quads. The function for one opening only reads the six outline points and
 * the segment flags and returns both lists. The append function runs it over a panel's openings
 * and adds the quads to the shared ring list, so the outlines must be clipped and flagged before
 * it is called.
 */
#include "input/rect_opening_reveals.h"

namespace {

// The corners fill slots 1 to 4 after a zero in slot 0, so they count from 1 like the outline
// points.
RingQuad Quad(Point2F a, Point2F b, Point2F c, Point2F d)
{
    RingQuad q;
    q.X = {0, a.x, b.x, c.x, d.x};
    q.Y = {0, a.y, b.y, c.y, d.y};
    return q;
}

}  // namespace

RectOpeningReveal ComputeRectOpeningReveal(const RectOpeningOutline& o, float u, bool bottomReveal)
{
    const auto P = [&](int j) { return Point2F{o.X[size_t(j)], o.Y[size_t(j)]}; };
    const auto open = [&](int segment) { return o.Flags[size_t(segment)] != kOnLayerEdge; };
    // A segment runs from point j to point j + 1, segment 6 back to point 1.
    const auto drawn = [&](int segment) {
        const Point2F a = P(segment), b = P(segment == 6 ? 1 : segment + 1);
        // Neighbouring points may coincide, and such a zero-length segment gets neither a line nor
        // a quad.
        return open(segment) && !(a == b);
    };

    // The lines of neighbouring sides run on past the corner by the reveal
    // width where the neighbour has a reveal of its own, so the strip closes.
    const float eLeft = open(1) ? u : 0;
    const float eTop = open(3) ? u : 0;
    const float eRight = open(4) ? u : 0;
    const float eBottomLeft = open(6) && bottomReveal ? u : 0;
    const float eBottomRight = open(5) && bottomReveal ? u : 0;
    // Without a bottom reveal the side strips end in a short stroke along
    // the opening's bottom.
    const bool shortStrokes = !bottomReveal && open(6);

    const Point2F p1 = P(1), p2 = P(2), p3 = P(3), p4 = P(4), p5 = P(5), p6 = P(6);
    RectOpeningReveal r;
    const auto line = [&](Point2F a, Point2F b) { r.Lines.push_back({a, b}); };

    if (drawn(1)) {
        // With p1 = (10, 20), p2 = (10, 50), u = 2 and all sides open, a bottom reveal gives a =
        // (8, 18) and b = (8, 52). The side quad thus takes in the corner squares, which is why
        // the top and bottom quads are not lengthened.
        const Point2F a{p1.x - u, p1.y - eBottomLeft}, b{p2.x - u, p2.y + eTop};
        line(a, b);
        if (shortStrokes)
            line(p1, {p1.x - u, p1.y});
        r.Quads.push_back(Quad({p1.x, a.y}, a, b, {p2.x, b.y}));
    }
    if (drawn(2)) {
        line({p2.x - eLeft, p2.y + u}, {p3.x, p3.y + u});
        r.Quads.push_back(Quad(p2, {p2.x, p2.y + u}, {p3.x, p3.y + u}, p3));
    }
    if (drawn(3)) {
        line({p3.x - eLeft, p3.y + u}, {p4.x + eRight, p4.y + u});
        r.Quads.push_back(Quad(p3, {p3.x, p3.y + u}, {p4.x, p4.y + u}, p4));
    }
    if (drawn(4)) {
        const Point2F a{p4.x + u, p4.y + eTop}, b{p5.x + u, p5.y - eBottomRight};
        line(a, b);
        if (shortStrokes)
            line(p5, {p5.x + u, p5.y});
        r.Quads.push_back(Quad({p4.x, a.y}, a, b, {p5.x, b.y}));
    }
    if (bottomReveal && drawn(5)) {
        line({p5.x + eRight, p5.y - u}, {p6.x - eLeft, p6.y - u});
        r.Quads.push_back(Quad(p5, {p5.x, p5.y - u}, {p6.x, p6.y - u}, p6));
    }
    if (bottomReveal && drawn(6)) {
        line({p6.x, p6.y - u}, {p1.x - eLeft, p1.y - u});
        r.Quads.push_back(Quad(p6, {p6.x, p6.y - u}, {p1.x, p1.y - u}, p1));
    }
    return r;
}

void AppendRectOpeningRevealQuads(const PanelInput& panel, const OpeningInput& in, OpeningGeometry& g)
{
    if (panel.BottomDetailE == 0)
        return;
    const bool bottomReveal = panel.BottomDetailOn == 1.0f;
    for (int i = 1; i <= in.RectOpeningCount; ++i) {
        const RectOpeningCut& cut = g.RectOpeningCuts[size_t(i)];
        if (cut.InVs != 1)
            continue;
        const RectOpeningReveal reveal = ComputeRectOpeningReveal(cut.VsOutline, panel.BottomDetailF, bottomReveal);
        // Quads already in the list stay, so a second run without clearing the list adds them
        // twice.
        g.RingQuads.insert(g.RingQuads.end(), reveal.Quads.begin(), reveal.Quads.end());
    }
}
