#include "base/recording_prompts.h"
#include "design/geometry_pass.h"
#include "design/pin_layout.h"
#include "model/design_state.h"
#include "model/field_values.h"
#include "model/message_catalogue.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Polygon = std::vector<Point2F>;

Polygon Shifted(const Polygon& p, Point2F by)
{
    Polygon out;
    for (const Point2F& q : p)
        out.push_back({q.x + by.x, q.y + by.y});
    return out;
}

// An element whose facing contour and pin outline are both `outline`,
// placed at `at` in the drawing.
void AddElement(ImportModel& m, const Polygon& outline, Point2F at, const std::vector<Polygon>& openings = {})
{
    const Polygon p = Shifted(outline, at);
    ImportPart part;
    ImportIntersection region;
    part.MinX = region.MinX = p[0].x;
    part.MinY = region.MinY = p[0].y;
    part.MaxX = region.MaxX = p[0].x;
    part.MaxY = region.MaxY = p[0].y;
    for (const Point2F& q : p) {
        part.Contour.push_back({q.x, q.y});
        part.MinX = region.MinX = std::min(part.MinX, q.x);
        part.MinY = region.MinY = std::min(part.MinY, q.y);
        part.MaxX = region.MaxX = std::max(part.MaxX, q.x);
        part.MaxY = region.MaxY = std::max(part.MaxY, q.y);
    }
    region.Points = p;
    for (const Polygon& o : openings)
        region.Openings.push_back(Shifted(o, at));
    m.Parts.push_back(part);
    m.Intersections.push_back(region);
}

// The layout of element `current` of an import holding `elements`.
std::unique_ptr<DesignState> Imported(const std::vector<Polygon>& elements, int current,
                                      const std::vector<Polygon>& openings = {}, PinLayoutOutcome* outcome = nullptr)
{
    auto s = std::make_unique<DesignState>();
    ImportModel& m = s->Derived.Import;
    m.Parts.clear();
    m.Intersections.clear();
    for (size_t e = 0; e < elements.size(); ++e)
        AddElement(m, elements[e], {1000.0f * float(e) + 37, 500},
                   int(e) == current ? openings : std::vector<Polygon>{});
    s->View.CadImportState[0] = 1;
    s->View.CadImportState[1] = current;
    MessageCatalogue messages;
    RecordingPrompts prompts;
    const PinLayoutOutcome o = LayOutPins(*s, messages, prompts);
    EXPECT_FALSE(o.Refused);
    EXPECT_EQ(prompts.MessageCount(), 0);
    if (outcome != nullptr)
        *outcome = o;
    return s;
}

const Polygon kRectangle{{0, 0}, {300, 0}, {300, 250}, {0, 250}};

TEST(ImportedPinLayout, RectangleMatchesTheHandEnteredPanel)
{
    auto hand = std::make_unique<DesignState>();
    ASSERT_TRUE(ReadFieldLines(*hand, QStringLiteral("PanelLength=300\nHeightLeft=250\nHeightRight=250\n"),
                               QStringLiteral("test"))
                    .has_value());
    RebuildDerivedGeometry(*hand);
    MessageCatalogue messages;
    RecordingPrompts prompts;
    LayOutPins(*hand, messages, prompts);

    // The second of two elements, the first a different shape: only the
    // current one is laid out.
    const auto s = Imported({{{0, 0}, {500, 0}, {500, 100}, {0, 100}}, kRectangle}, 1);
    EXPECT_EQ(s->Input.PinGridSize, hand->Input.PinGridSize);
    EXPECT_EQ(s->Input.PinGridSize, (std::array<int, 2>{3, 4}));
    EXPECT_EQ(s->Results.Pins.PinSpacing, hand->Results.Pins.PinSpacing);
    EXPECT_EQ(s->Results.Pins.PinSpacingMax, hand->Results.Pins.PinSpacingMax);
    EXPECT_EQ(s->Results.Pins.X, hand->Results.Pins.X);
    EXPECT_EQ(s->Results.Pins.Y, hand->Results.Pins.Y);
    EXPECT_EQ(s->Results.Pins.State, hand->Results.Pins.State);
    EXPECT_EQ(s->Results.FacingOverhangExceeded, 0);
    EXPECT_EQ(s->Results.Singles.SinglePinCount, 0);
}

float Y(const DesignState& s, int row, int column)
{
    return s.Results.Pins.Y[size_t(row)][size_t(column)];
}
float X(const DesignState& s, int row, int column)
{
    return s.Results.Pins.X[size_t(row)][size_t(column)];
}
int State(const DesignState& s, int row, int column)
{
    return s.Results.Pins.State[size_t(row)][size_t(column)];
}

TEST(ImportedPinLayout, PinsFitTheOutline)
{
    // Top falling from 250 to 200: the top row at 235 lies above it from
    // x 105 on and moves to 10 below it (250 - x / 6 - 10).
    const auto sloped = Imported({{{0, 0}, {300, 0}, {300, 200}, {0, 250}}}, 0);
    const float top[] = {235, 222.5f, 207.5f, 192.5f};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_NEAR(Y(*sloped, 3, k), top[k - 1], 1e-3) << k;
        EXPECT_EQ(State(*sloped, 3, k), 1) << k;
    }

    // A step of 9 in the bottom edge under the pin at (105, 15): 6 from the
    // edge, it moves up to 10 from it.
    const auto notched = Imported({{{0, 0}, {90, 0}, {90, 9}, {120, 9}, {120, 0}, {300, 0}, {300, 250}, {0, 250}}}, 0);
    EXPECT_NEAR(Y(*notched, 1, 2), 19, 1e-3);
    EXPECT_EQ(State(*notched, 1, 2), 1);
    EXPECT_NEAR(Y(*notched, 1, 3), 15, 1e-3);

    // A slot from the left edge leaves a strip 19 high under it: the pin at
    // (15, 15) lies 4 under the slot, moves down to 10 from it and is then
    // 9 from the bottom edge: no room for a pin.
    const auto slot = Imported({{{0, 0}, {300, 0}, {300, 250}, {0, 250}, {0, 40}, {50, 40}, {50, 19}, {0, 19}}}, 0);
    EXPECT_EQ(State(*slot, 1, 1), 0);
    // Its neighbour is now the outer pin, 105 from the left edge: it gets a
    // second pin, and the overhang is too large.
    EXPECT_EQ(State(*slot, 1, 2), 2);
    EXPECT_EQ(slot->Results.FacingOverhangExceeded, 1);
}

TEST(ImportedPinLayout, PinLeavesAnOpeningTowardsTheNearestFarNeighbour)
{
    // The pin at (105, 125) lies in the opening 90..130 x 110..140. Its
    // sides toward the neighbours: left 15 away, below 15, above 15,
    // right 25; all neighbours lie more than 30 from them. Left wins the
    // tie: the pin moves to 10 left of the opening.
    const auto s = Imported({kRectangle}, 0, {{{90, 110}, {130, 110}, {130, 140}, {90, 140}}});
    EXPECT_NEAR(X(*s, 2, 2), 80, 1e-3);
    EXPECT_NEAR(Y(*s, 2, 2), 125, 1e-3);
    EXPECT_EQ(State(*s, 2, 2), 1);

    // An opening across the whole element over the middle row: the way to
    // the left and right neighbours stays inside it; the lower side is
    // nearer (25 against 35) and its neighbour 85 away, so the pins move
    // to 10 below the opening.
    const auto band = Imported({kRectangle}, 0, {{{-10, 100}, {310, 100}, {310, 160}, {-10, 160}}});
    for (int k = 1; k <= 4; ++k) {
        EXPECT_NEAR(Y(*band, 2, k), 90, 1e-3) << k;
        EXPECT_EQ(State(*band, 2, k), 1) << k;
    }
}

// A pin exactly on an opening's edge or corner counts as lying in the
// opening and is never left there. The pin at (105, 125) on the left edge
// of 105..145 x 110..140: the ways from its left, lower and upper
// neighbours touch the opening only at an end of an edge or of the way
// (no crossing), the way from the right neighbour (195, 125) crosses the
// right side at 145: the pin moves to 10 right of it. At the lower left
// corner of 105..145 x 125..160 no way crosses a side: the pin is removed.
TEST(ImportedPinLayout, APinOnAnOpeningEdgeIsNotLeftThere)
{
    const auto edge = Imported({kRectangle}, 0, {{{105, 110}, {145, 110}, {145, 140}, {105, 140}}});
    EXPECT_EQ(State(*edge, 2, 2), 1);
    EXPECT_NEAR(X(*edge, 2, 2), 155, 1e-3);
    EXPECT_NEAR(Y(*edge, 2, 2), 125, 1e-3);
    const auto corner = Imported({kRectangle}, 0, {{{105, 125}, {145, 125}, {145, 160}, {105, 160}}});
    EXPECT_EQ(State(*corner, 2, 2), 0);
}

TEST(ImportedPinLayout, ALayoutTellsWhetherItSettled)
{
    // The rectangle with an opening repeats its layout; a strip 40 wide is
    // laid out with the edge distance lowered to 10 and 10 apart (x 10, 20
    // from the element's left), and again from there 20 apart (x 10, 30).
    struct Case {
        Polygon outline;
        std::vector<Polygon> openings;
        bool settled;
        float secondColumn;
    };
    const Case cases[] = {
        {kRectangle, {{{90, 110}, {130, 110}, {130, 140}, {90, 140}}}, true, 105},
        {{{0, 0}, {40, 0}, {40, 200}, {0, 200}}, {}, false, 20},
    };
    for (const Case& c : cases) {
        PinLayoutOutcome first;
        const auto s = Imported({c.outline}, 0, c.openings, &first);
        EXPECT_EQ(first.Settled, c.settled);
        EXPECT_NEAR(X(*s, 1, 2), c.secondColumn, 1e-3);
        MessageCatalogue messages;
        RecordingPrompts prompts;
        const auto again = std::make_unique<DesignState>(*s);
        const PinLayoutOutcome second = LayOutPins(*again, messages, prompts);
        EXPECT_TRUE(second.Settled);
        if (c.settled) {
            EXPECT_EQ(again->Results.Pins.X, s->Results.Pins.X);
            EXPECT_EQ(again->Results.Pins.Y, s->Results.Pins.Y);
            EXPECT_EQ(again->Results.Pins.State, s->Results.Pins.State);
        } else {
            EXPECT_NEAR(X(*again, 1, 2), 30, 1e-3);
        }
    }
}

}  // namespace
