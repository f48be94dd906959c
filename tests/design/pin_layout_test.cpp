#include "base/recording_prompts.h"
#include "design/geometry_pass.h"
#include "design/pin_layout.h"
#include "model/design_state.h"
#include "model/field_values.h"
#include "model/message_catalogue.h"
#include "texts/language_switch.h"

#include <gtest/gtest.h>

#include <memory>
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
