#include "base/recording_prompts.h"
#include "design/geometry_pass.h"
#include "design/pin_layout.h"
#include "model/design_state.h"
#include "model/field_values.h"
#include "model/message_catalogue.h"
#include "texts/language_switch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// A position from name=value lines (defaults for the rest) with its
// geometry rebuilt, ready for a pin layout.
std::unique_ptr<DesignState> Panel(const char* lines)
{
    auto s = std::make_unique<DesignState>();
    const auto read = ReadFieldLines(*s, QString::fromLatin1(lines), QStringLiteral("test"));
    EXPECT_TRUE(read.has_value()) << read.error().ToString().toStdString();
    RebuildDerivedGeometry(*s);
    return s;
}

struct Layout {
    PinLayoutOutcome outcome;
    RecordingPrompts prompts;
};

std::unique_ptr<Layout> LayOut(DesignState& s)
{
    MessageCatalogue messages;
    SwitchCatalogueLanguage(messages, 2);
    auto l = std::make_unique<Layout>();
    l->outcome = LayOutPins(s, messages, l->prompts);
    return l;
}

int Rows(const DesignState& s)
{
    return s.Input.PinGridSize[0];
}
int Columns(const DesignState& s)
{
    return s.Input.PinGridSize[1];
}
const PinGrid& Grid(const DesignState& s)
{
    return s.Results.Pins;
}

std::vector<float> RowOf(const PinTable<float>& t, int row, int columns)
{
    std::vector<float> out;
    for (int k = 1; k <= columns; ++k)
        out.push_back(t[size_t(row)][size_t(k)]);
    return out;
}
std::vector<int> RowOf(const PinTable<int>& t, int row, int columns)
{
    std::vector<int> out;
    for (int k = 1; k <= columns; ++k)
        out.push_back(t[size_t(row)][size_t(k)]);
    return out;
}

constexpr const char* k300x250 = "PanelLength=300\nHeightLeft=250\nHeightRight=250\nVsThickness=8\n";

TEST(PinLayout, RectangularPanelWithDefaults)
{
    // 270 cm free length over 120 cm at most: 3 gaps of 90; 220 cm free
    // height: 2 gaps of 110; 90 / 110 = 0.82 keeps the grid.
    auto s = Panel(k300x250);
    const auto l = LayOut(*s);
    EXPECT_FALSE(l->outcome.Limited);
    EXPECT_EQ(l->prompts.MessageCount(), 0);
    ASSERT_EQ(Rows(*s), 3);
    ASSERT_EQ(Columns(*s), 4);
    EXPECT_EQ(RowOf(Grid(*s).X, 1, 4), (std::vector<float>{15, 105, 195, 285}));
    EXPECT_EQ(RowOf(Grid(*s).Y, 3, 4), (std::vector<float>{235, 235, 235, 235}));
    EXPECT_FLOAT_EQ(Grid(*s).PinSpacing[0], 110);
    EXPECT_FLOAT_EQ(Grid(*s).PinSpacing[1], 90);
    EXPECT_FLOAT_EQ(Grid(*s).PinSpacingMax[0], 90);
    EXPECT_FLOAT_EQ(Grid(*s).PinSpacingMax[1], 110);
    for (int j = 1; j <= 3; ++j)
        EXPECT_EQ(RowOf(Grid(*s).State, j, 4), (std::vector<int>{1, 1, 1, 1})) << "row " << j;
    EXPECT_EQ(s->Results.FacingOverhangExceeded, 0);
}

TEST(PinLayout, AspectRuleAddsColumnsToALowPanel)
{
    // 600 x 100: 2 rows 70 apart; 570 / 5 = 114 is 1.63 times 70, so a
    // sixth gap: 95, ratio 1.36.
    auto s = Panel("PanelLength=600\nHeightLeft=100\nHeightRight=100\n");
    LayOut(*s);
    EXPECT_EQ(Rows(*s), 2);
    EXPECT_EQ(Columns(*s), 7);
    EXPECT_FLOAT_EQ(Grid(*s).PinSpacing[1], 95);
}

TEST(PinLayout, FixedRaster)
{
    // Raster from the cover 3.5: rows at 3.5 + 2.5 + n x 15, the first at
    // least 10 above the bottom is 21; columns at 3.5 + 7.5 = 11. Far edges
    // 10. Free length 313.5 - 11 - 10 = 292.5 over 3 gaps is 6.5 steps:
    // base 90 and one extra step at the front, largest gap 105. Free height
    // 250 - 21 - 10 = 219 over 2 gaps is 7.3 steps: 105 each, no extra step,
    // so the largest y spacing stays the computed 109.5.
    auto s = Panel("PanelLength=313.5\nHeightLeft=250\nHeightRight=250\nPinGridSpacingMode=2\n");
    LayOut(*s);
    ASSERT_EQ(Columns(*s), 4);
    ASSERT_EQ(Rows(*s), 3);
    EXPECT_FLOAT_EQ(s->Input.PinEdgeDistance[0], 21);
    EXPECT_FLOAT_EQ(s->Input.PinEdgeDistance[1], 11);
    EXPECT_EQ(RowOf(Grid(*s).X, 1, 4), (std::vector<float>{11, 116, 206, 296}));
    EXPECT_EQ(RowOf(Grid(*s).Y, 1, 3)[0], 21);
    EXPECT_FLOAT_EQ(Grid(*s).PinRowGaps[1], 105);
    EXPECT_FLOAT_EQ(Grid(*s).PinRowGaps[2], 105);
    EXPECT_FLOAT_EQ(Grid(*s).PinSpacingMax[0], 105);
    EXPECT_FLOAT_EQ(Grid(*s).PinSpacingMax[1], 109.5f);
}

TEST(PinLayout, DistributeRasterGaps)
{
    struct Case {
        int count;
        float free, spacing;
        std::vector<float> gaps;  // 1..count-1
        float largest;
    };
    const Case cases[] = {
        {4, 292.5f, 97.5f, {105, 90, 90}, 105},
        // 8.5 steps per gap: two of five gaps get an extra step, the first
        // and the last.
        {6, 637.5f, 127.5f, {135, 120, 120, 120, 135}, 135},
        // Less than two steps per gap: only the first gap is set.
        {4, 60, 20, {15, 0, 0}, 20},
        {4, 30, 10, {10, 0, 0}, 10},
        {1, 0, 0, {}, 0},
    };
    for (const Case& c : cases) {
        std::array<float, kMaxPinRows> gaps{};
        gaps.fill(-1);
        const float largest = DistributeRasterGaps(c.count, c.free, c.spacing, 15, gaps);
        EXPECT_FLOAT_EQ(largest, c.largest) << c.count << " over " << c.free;
        EXPECT_EQ(std::vector<float>(gaps.begin() + 1, gaps.begin() + c.count), c.gaps)
            << c.count << " over " << c.free;
        EXPECT_EQ(gaps[size_t(std::max(c.count, 1))], 0) << "no gap beyond the last";
    }
}

TEST(PinLayout, GridIsCappedAt32AndTheUserIsTold)
{
    struct Case {
        const char* what;
        const char* extra;
        int rows, columns;
    };
    const Case cases[] = {
        {"automatic counts", "PinMaxSpacingLimit=1\n", 32, 32},
        {"entered counts raised to fit the largest spacing",
         "PinGridMode=2\nPinGridSize[0]=2\nPinGridSize[1]=40\n"
         "PinMaxSpacingLimit=5\nPinGridAspectCheck=0\n",
         32, 32},
        // 3000 x 40: 2 rows 10 apart, 26 columns; the aspect rule would add
        // columns until about 300.
        {"aspect rule", "PanelLength=3000\nHeightLeft=40\nHeightRight=40\n", 2, 32},
    };
    for (const Case& c : cases) {
        auto s = Panel((std::string(k300x250) + c.extra).c_str());
        const auto l = LayOut(*s);
        EXPECT_TRUE(l->outcome.Limited) << c.what;
        EXPECT_EQ(s->Results.PinGridLimited, 1) << c.what;
        EXPECT_EQ(Rows(*s), c.rows) << c.what;
        EXPECT_EQ(Columns(*s), c.columns) << c.what;
        ASSERT_EQ(l->prompts.MessageCount(), 1) << c.what;
        EXPECT_EQ(l->prompts.Entries()[0].icon, PromptIcon::Warning);
        EXPECT_TRUE(l->prompts.LastText().contains(QStringLiteral("32"))) << c.what;
    }
}

TEST(PinLayout, SpacingSettingsOfZeroAreRefused)
{
    const char* settings[] = {"PinMaxSpacingLimit=0\n", "PinMaxSpacingLimit=-90\n",
                              "PinGridSpacingMode=2\nPinGridSpacing=0\n"};
    for (const char* bad : settings) {
        auto s = Panel(k300x250);
        LayOut(*s);
        const PinGrid before = Grid(*s);
        const auto read = ReadFieldLines(*s, QString::fromLatin1(bad), QStringLiteral("test"));
        ASSERT_TRUE(read.has_value());
        const auto l = LayOut(*s);
        EXPECT_TRUE(l->outcome.Refused) << bad;
        EXPECT_EQ(Rows(*s), 3) << bad;
        EXPECT_EQ(Columns(*s), 4) << bad;
        EXPECT_EQ(Grid(*s).X, before.X) << bad;
        EXPECT_EQ(Grid(*s).State, before.State) << bad;
        ASSERT_EQ(l->prompts.MessageCount(), 1) << bad;
        EXPECT_EQ(l->prompts.Entries()[0].icon, PromptIcon::Error);
    }
}

TEST(PinLayout, DegenerateHeights)
{
    struct Case {
        const char* what;
        const char* panel;
        int rows;
        float v;  // vertical edge distance
    };
    const Case cases[] = {
        // Free height 10 is below the smallest spacing: two rows, edge 10.
        {"automatic, low panel", "PanelLength=300\nHeightLeft=40\nHeightRight=40\n", 2, 10},
        // Free height 5 is not above half of 10: one row on the middle line.
        {"automatic, very low panel", "PanelLength=300\nHeightLeft=35\nHeightRight=35\n", 1, 17.5f},
        // Entered rows where the edge distances leave no room: one row on
        // the middle line rather than gaps of zero or less.
        {"entered rows, no room",
         "PanelLength=300\nHeightLeft=20\nHeightRight=20\nPinGridMode=2\n"
         "PinGridSize[0]=3\nPinGridSize[1]=4\n",
         1, 10},
    };
    for (const Case& c : cases) {
        auto s = Panel(c.panel);
        const auto l = LayOut(*s);
        EXPECT_FALSE(l->outcome.Refused) << c.what;
        EXPECT_EQ(Rows(*s), c.rows) << c.what;
        EXPECT_FLOAT_EQ(s->Input.PinEdgeDistance[0], c.v) << c.what;
        EXPECT_FLOAT_EQ(Grid(*s).Y[1][1], c.v) << c.what;
    }
}

TEST(PinLayout, OpeningNearTheLeftEdgeGetsPinsAtHalfDistance)
{
    // Columns at 15, 129, ...; rows at 15, 105, 195, 285. The opening from
    // x 12 to 112 takes the pins at (15, 105) and (15, 195). Its left side
    // lies 12 from the edge, so the pins left of it stand at half the
    // distance, x = 7; below and above it they stand 10 from its sides.
    auto s = Panel("PanelLength=600\nHeightLeft=300\nHeightRight=300\nRectOpeningCount=1\n"
                   "RectOpenings[1].X=12\nRectOpenings[1].Y=100\nRectOpenings[1].Length=100\n"
                   "RectOpenings[1].Height=100\n");
    // Pins placed by hand go with every layout.
    s->Results.Singles.SinglePinCount = 1;
    s->Results.Singles.X[1] = 400;
    s->Results.Singles.Y[1] = 150;
    LayOut(*s);
    EXPECT_EQ(Grid(*s).State[2][1], 0);
    EXPECT_EQ(Grid(*s).State[3][1], 0);
    EXPECT_EQ(Grid(*s).State[2][2], 1);
    const SinglePins& p = s->Results.Singles;
    std::vector<std::pair<float, float>> singles;
    for (int n = 1; n <= p.SinglePinCount; ++n) {
        singles.emplace_back(p.X[size_t(n)], p.Y[size_t(n)]);
        EXPECT_EQ(p.State[size_t(n)], 1);
    }
    EXPECT_EQ(singles, (std::vector<std::pair<float, float>>{{7, 105}, {15, 90}, {7, 195}, {15, 210}}));
}

TEST(PinLayout, RoundOpeningGetsPinsOnItsFourSides)
{
    // The pin at (105, 125) is the centre of a round opening of radius 30;
    // its neighbours lie 90 and 110 away, so single pins stand 10 outside
    // the circle on all four sides.
    auto s = Panel((std::string(k300x250) + "RoundOpeningCount=1\nRoundOpenings[1].X=105\nRoundOpenings[1].Y=125\n"
                                            "RoundOpenings[1].Diameter=60\nRoundOpenings[1].EndAngle=360\n")
                       .c_str());
    LayOut(*s);
    EXPECT_EQ(Grid(*s).State[2][2], 0);
    const SinglePins& p = s->Results.Singles;
    std::vector<std::pair<float, float>> singles;
    for (int n = 1; n <= p.SinglePinCount; ++n)
        singles.emplace_back(p.X[size_t(n)], p.Y[size_t(n)]);
    EXPECT_EQ(singles, (std::vector<std::pair<float, float>>{{65, 125}, {145, 125}, {105, 85}, {105, 165}}));
}

TEST(PinLayout, TopPinsFollowBothRoofSlopes)
{
    // A load-bearing ridge 100 above 300 at mid-length under a level facing
    // top at 400. Rows 15 .. 385 at 92.5; the top row lies above the roof
    // and moves to 15 below it: x 129 -> 300 + 129 / 3 - 15 = 328,
    // x 243 -> 366, and mirrored right of the ridge. Column 1's row 4 at
    // 292.5 lies outside the shrunk outline and moves to 305 - 15 = 290.
    // The facing layer may stand out by the same offset on both sides.
    for (const char* offset : {"0", "20"}) {
        auto s = Panel((std::string("PanelLength=600\nHeightLeft=300\nHeightRight=300\nRidgeInTs=1\nRidgeX=300\n"
                                    "RidgeHeight=100\nVsOffsetTopLeft=100\nVsOffsetTopRight=100\nVsOffsetLeft=") +
                        offset + "\nVsOffsetRight=" + offset + "\n")
                           .c_str());
        LayOut(*s);
        ASSERT_EQ(Rows(*s), 5);
        ASSERT_EQ(Columns(*s), 6);
        EXPECT_EQ(RowOf(Grid(*s).State, 5, 6), (std::vector<int>{0, 2, 2, 2, 2, 0})) << offset;
        const std::vector<float> top = RowOf(Grid(*s).Y, 5, 6);
        EXPECT_EQ(std::vector<float>(top.begin() + 1, top.end() - 1), (std::vector<float>{328, 366, 366, 328}))
            << offset;
        EXPECT_FLOAT_EQ(Grid(*s).Y[4][1], 290) << offset;
        EXPECT_FLOAT_EQ(Grid(*s).Y[4][6], 290) << offset;
    }
}

// The layout to the bit: what a layout writes.
bool SameLayout(const DesignState& a, const DesignState& b)
{
    return a.Input.PinGridSize == b.Input.PinGridSize &&
           std::memcmp(&a.Input.PinEdgeDistance, &b.Input.PinEdgeDistance, sizeof(a.Input.PinEdgeDistance)) == 0 &&
           std::memcmp(&a.Results.Pins, &b.Results.Pins, sizeof(PinGrid)) == 0 &&
           std::memcmp(&a.Results.Singles, &b.Results.Singles, sizeof(SinglePins)) == 0 &&
           a.Results.FacingOverhangExceeded == b.Results.FacingOverhangExceeded &&
           a.Results.PinGridLimited == b.Results.PinGridLimited;
}

// Panels of every size down to narrower than two edge distances, with
// sloped tops, offset facing layers and openings of each kind, in the
// automatic and the entered grid, with free and fixed spacing.
std::string RandomPanel(std::mt19937& rng)
{
    std::uniform_real_distribution<float> u(0, 1);
    const auto between = [&](float lo, float hi) { return std::round((lo + (hi - lo) * u(rng)) * 10) / 10; };
    std::string t;
    const auto add = [&t](const std::string& name, float v) { t += name + "=" + std::to_string(v) + "\n"; };
    const bool small = u(rng) < 0.15f;
    const float length = small ? between(30, 120) : between(100, 1500);
    const float left = small ? between(30, 120) : between(60, 400);
    add("PanelLength", length);
    add("HeightLeft", left);
    add("HeightRight", u(rng) < 0.6f ? left : between(30, 400));
    if (u(rng) < 0.2f) {
        add("VsOffsetLeft", between(-10, 20));
        add("VsOffsetTopRight", between(-10, 20));
    }
    if (u(rng) < 0.35f) {
        add("PinGridMode", 2);
        add("PinGridSize[0]", std::floor(between(1, 34)));
        add("PinGridSize[1]", std::floor(between(1, 34)));
    }
    if (u(rng) < 0.3f)
        add("PinGridAspectCheck", 0);
    if (u(rng) < 0.25f) {
        add("PinGridSpacingMode", 2);
        add("PinGridSpacing", std::floor(between(5, 25)));
    }
    if (u(rng) < 0.3f) {
        add("PinEdgeDistance[0]", between(10, 30));
        add("PinEdgeDistance[1]", between(10, 30));
    }
    const int rects = u(rng) < 0.5f ? int(between(0, 10)) : 0;
    const int rounds = u(rng) < 0.4f ? int(between(0, 10)) : 0;
    const int polys = u(rng) < 0.3f ? int(between(0, 10)) : 0;
    add("RectOpeningCount", float(rects));
    add("RoundOpeningCount", float(rounds));
    add("PolyOpeningCount", float(polys));
    for (int i = 1; i <= rects; ++i) {
        const std::string o = "RectOpenings[" + std::to_string(i) + "].";
        add(o + "X", between(-10, length));
        add(o + "Y", between(-10, left));
        add(o + "Length", between(10, 120));
        add(o + "Height", between(10, 120));
    }
    for (int i = 1; i <= rounds; ++i) {
        const std::string n = std::to_string(i);
        add("RoundOpenings[" + n + "].X", between(0, length));
        add("RoundOpenings[" + n + "].Y", between(0, left));
        add("RoundOpenings[" + n + "].Diameter", between(8, 80));
        add("RoundOpenings[" + n + "].EndAngle", 360);
        add("RoundOpeningMovable[" + n + "]", 1);
    }
    for (int i = 1; i <= polys; ++i) {
        const std::string n = std::to_string(i);
        add("PolyOpenings[" + n + "].X", between(0, length));
        add("PolyOpenings[" + n + "].Y", between(0, left));
        add("PolyOpeningVertexCount[" + n + "]", 4);
        for (int k = 1; k <= 4; ++k) {
            add("PolyOpeningVertices[" + n + "][" + std::to_string(k) + "].X", between(0, 60));
            add("PolyOpeningVertices[" + n + "][" + std::to_string(k) + "].Y", between(0, 60));
        }
    }
    return t;
}

TEST(PinLayout, ASettledLayoutRepeatsItself)
{
    std::mt19937 rng(38);
    int settled = 0, moved = 0;
    for (int i = 0; i < 300; ++i) {
        const std::string lines = RandomPanel(rng);
        auto s = Panel(lines.c_str());
        const auto first = LayOut(*s);
        auto again = std::make_unique<DesignState>(*s);
        LayOut(*again);
        if (first->outcome.Settled) {
            EXPECT_TRUE(SameLayout(*s, *again)) << lines;
        }
        ++(first->outcome.Settled ? settled : moved);
    }
    EXPECT_GT(settled, 200);
    EXPECT_GT(moved, 5);
}

TEST(PinLayout, ANarrowPanelIsLaidOutAgainFromTheEdgeDistanceItSettledOn)
{
    // 40 cm wide: 40 - 15 - 15 = 10 cm between the edge distances is less
    // than the smallest spacing 15, so two columns 10 apart at the lower
    // bound 10 from the edge: x 10 and 20. From that edge distance the next
    // layout has 40 - 10 - 10 = 20 between them: x 10 and 30, and stays.
    auto s = Panel("PanelLength=40\nHeightLeft=200\nHeightRight=200\n");
    const auto first = LayOut(*s);
    EXPECT_FALSE(first->outcome.Settled);
    ASSERT_EQ(Columns(*s), 2);
    EXPECT_EQ(RowOf(Grid(*s).X, 1, 2), (std::vector<float>{10, 20}));
    EXPECT_FLOAT_EQ(s->Input.PinEdgeDistance[1], 10);

    MessageCatalogue messages;
    RecordingPrompts prompts;
    const PinLayoutOutcome second = LayOutPinsAgain(*s, first->outcome, messages, prompts);
    EXPECT_TRUE(second.Settled);
    EXPECT_EQ(RowOf(Grid(*s).X, 1, 2), (std::vector<float>{10, 30}));
    const auto third = std::make_unique<DesignState>(*s);
    EXPECT_EQ(LayOutPinsAgain(*s, second, messages, prompts).Settled, true);
    EXPECT_TRUE(SameLayout(*s, *third));
}

TEST(PinLayout, ALayoutAgainWarnsOnlyOfWhatTheFirstDidNot)
{
    // 32 x 32 entered on 1500 x 400 cm: columns 1470 / 31 = 47.4 apart,
    // over the largest spacing of 30; capped at the 32 entered.
    auto s = Panel("PanelLength=1500\nHeightLeft=400\nHeightRight=400\nPinGridMode=2\nPinGridSize[0]=32\n"
                   "PinGridSize[1]=32\nPinMaxSpacingLimit=30\nPinGridAspectCheck=0\n");
    const auto first = LayOut(*s);
    EXPECT_TRUE(first->outcome.Limited);
    EXPECT_TRUE(first->outcome.Settled);
    EXPECT_EQ(first->prompts.MessageCount(), 1);
    const auto before = std::make_unique<DesignState>(*s);
    MessageCatalogue messages;
    RecordingPrompts prompts;
    s->Results.Pins.X[1][1] = -1;  // not laid out again: the mark stays
    const PinLayoutOutcome again = LayOutPinsAgain(*s, first->outcome, messages, prompts);
    EXPECT_TRUE(again.Limited);
    EXPECT_EQ(prompts.MessageCount(), 0);
    EXPECT_EQ(s->Results.Pins.X[1][1], -1);
    s->Results.Pins.X[1][1] = before->Results.Pins.X[1][1];
    EXPECT_TRUE(SameLayout(*s, *before));

    // Not settled and capped both times: the warning was shown already.
    PinLayoutOutcome moved = first->outcome;
    moved.Settled = false;
    LayOutPinsAgain(*s, moved, messages, prompts);
    EXPECT_EQ(prompts.MessageCount(), 0);
    EXPECT_TRUE(SameLayout(*s, *before));
    // Capped only the second time: it is shown.
    moved.Limited = false;
    LayOutPinsAgain(*s, moved, messages, prompts);
    EXPECT_EQ(prompts.MessageCount(), 1);
}

TEST(PinLayout, TopEdgeDistanceUnderAFacingRidge)
{
    // Facing ridge 30 above a level load-bearing top at 300: the top row at
    // 285 lies under the facing top 300 + 30 x / 300 (ends) ... 330 (ridge).
    // Pins more than 30 below it get a second pin; first and last column
    // also by the side test when the facing layer stands out 20.
    struct Case {
        const char* panel;
        std::vector<int> top;
    };
    const Case cases[] = {
        // x 15, 129, 243, 357, 471, 585: d 16.5, 27.9, 39.3, 39.3, 27.9, 16.5
        {"VsRidgeX=300\n", {1, 1, 2, 2, 1, 1}},
        // x 35, 149, 263, 377, 491, 605 under a ridge at 320 of 640: d 18.3,
        // 29.0, 39.7, 39.7, 29.0, 18.3; first and last 20 + 15 from the edge
        {"VsRidgeX=320\nVsOffsetLeft=20\nVsOffsetRight=20\n", {2, 1, 2, 2, 1, 2}},
    };
    for (const Case& c : cases) {
        auto s = Panel((std::string("PanelLength=600\nHeightLeft=300\nHeightRight=300\nRidgeInVs=1\n"
                                    "VsRidgeHeight=30\n") +
                        c.panel)
                           .c_str());
        LayOut(*s);
        ASSERT_EQ(Columns(*s), 6) << c.panel;
        EXPECT_EQ(RowOf(Grid(*s).State, Rows(*s), 6), c.top) << c.panel;
    }
}

}  // namespace
