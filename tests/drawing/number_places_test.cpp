#include "drawing/chain_labels.h"
#include "drawing/number_places.h"

#include <gtest/gtest.h>

// The places for a number 10 wide and 6 high round a symbol from (0, 0)
// to (20, 40), 2 away: its own place first, then below, right, left,
// above (the sides next to below first, the opposite one last), then the
// four corners; the next ring a text height further out.
TEST(NumberPlaces, OwnPlaceThenRoundTheSymbolRingByRing)
{
    const QRectF own(100, 100, 10, 6);
    const std::vector<QRectF> places = NumberPlaces(own, QRectF(0, 0, 20, 40), NumberSide::Below, {10, 6}, 2, 2);
    ASSERT_EQ(places.size(), 1u + 2u * 8u);
    EXPECT_EQ(places[0], own);
    EXPECT_EQ(places[1], QRectF(5, 42, 10, 6));    // below
    EXPECT_EQ(places[2], QRectF(22, 17, 10, 6));   // right
    EXPECT_EQ(places[3], QRectF(-12, 17, 10, 6));  // left
    EXPECT_EQ(places[4], QRectF(5, -8, 10, 6));    // above
    EXPECT_EQ(places[5], QRectF(22, 42, 10, 6));   // below right
    EXPECT_EQ(places[8], QRectF(-12, -8, 10, 6));  // above left
    EXPECT_EQ(places[9], QRectF(5, 48, 10, 6));    // below, one ring out

    // Right first: then below and above, left last.
    const std::vector<QRectF> right = NumberPlaces({}, QRectF(0, 0, 20, 40), NumberSide::Right, {10, 6}, 2, 1);
    ASSERT_EQ(right.size(), 8u);
    EXPECT_EQ(right[0], QRectF(22, 17, 10, 6));
    EXPECT_EQ(right[1], QRectF(5, 42, 10, 6));
    EXPECT_EQ(right[2], QRectF(5, -8, 10, 6));
    EXPECT_EQ(right[3], QRectF(-12, 17, 10, 6));
}

TEST(NumberPlaces, FirstFreeOrNone)
{
    const std::vector<QRectF> places = {QRectF(0, 0, 1, 1), QRectF(5, 5, 1, 1), QRectF(9, 9, 1, 1)};
    EXPECT_EQ(FirstFreePlace(places, [](const QRectF& r) { return r.left() < 4; }), places[1]);
    EXPECT_TRUE(FirstFreePlace(places, [](const QRectF&) { return true; }).isEmpty());
}

// A line crosses a box where a piece of it lies inside; running along the
// border or ending on it does not count.
TEST(NumberPlaces, LineCrossesBoxOnlyThroughItsInside)
{
    const QRectF box(10, 10, 10, 10);
    struct Case {
        QLineF line;
        bool crosses;
    };
    const Case cases[] = {
        {{0, 0, 30, 30}, true},    // the diagonal
        {{15, 0, 15, 5}, false},   // stops short
        {{0, 10, 30, 10}, false},  // along the top edge
        {{0, 15, 10, 15}, false},  // ends on the left edge
        {{0, 15, 11, 15}, true},   // reaches in
        {{12, 12, 13, 13}, true},  // wholly inside
        {{0, 25, 25, 0}, true},    // cuts a corner off
        {{0, 30, 30, 0}, true},    // through the middle
        {{0, 20, 20, 0}, false},   // touches the corner only
        {{15, 15, 15, 15}, true},  // a point inside
    };
    for (const Case& c : cases)
        EXPECT_EQ(LineCrossesBox(c.line, box), c.crosses) << c.line.x1() << "," << c.line.y1();
}

// Labels of 30 on segments of 40 fit (30 + 4 < 40); on 32 they are written
// smaller (20 + 4 < 32); on 22 they fit not even smaller, and of two such
// neighbours the second crosses the line; a segment that fits between
// them starts the count again.
TEST(ChainLabels, SmallerThenEverySecondOnTheFarSide)
{
    using F = ChainLabelFit;
    const std::vector<double> lengths(7, 30), smaller(7, 20);
    const std::vector<double> segments = {40, 32, 22, 22, 22, 40, 22};
    EXPECT_EQ(
        FitRunLabels(lengths, smaller, segments, 4),
        (std::vector<F>{F::Centred, F::Smaller, F::Smaller, F::SmallerFarSide, F::Smaller, F::Centred, F::Smaller}));
    EXPECT_TRUE(ChainLabelFits(30, 34.5, 4));
    EXPECT_FALSE(ChainLabelFits(30, 34, 4));
}
