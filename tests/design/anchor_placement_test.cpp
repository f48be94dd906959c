#include "design/anchor_placement.h"

#include "base/recording_prompts.h"
#include "design/geometry_pass.h"
#include "design/pin_layout.h"
#include "model/design_state.h"
#include "model/field_values.h"
#include "model/message_catalogue.h"
#include "support/shipped_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Distances of the shipped BQ-WY rows used below (cm): sleeve anchor d = 1
// keeps 21 from an opening; every anchor of arrangements 1 and 2 moved out
// of an opening keeps 31 (sleeve row at d = 10) on every side; the flat
// anchor sits 23 (across, j = 2) from the panel end; flat anchor j = 2 has
// an edge distance of 17 along it.

// A position from name=value lines with its geometry and pin grid built;
// the centre of gravity and the limit distances (load-bearing, torsion)
// are set directly.
std::unique_ptr<DesignState> Panel(const std::string& lines, float cx, float cy, float limit)
{
    auto s = StartedState();
    const auto read = ReadFieldLines(*s, QString::fromStdString(lines), QStringLiteral("test"));
    EXPECT_TRUE(read.has_value()) << read.error().ToString().toStdString();
    RebuildDerivedGeometry(*s);
    LayOutPanelPins(*s);
    s->Results.FacingLayerCentroid = {cx, cy, 0};
    s->Results.AnchorDistanceLimit = {limit, limit};
    s->Results.SleeveAnchorDiameterIndex = 1;
    s->Results.FlatAnchorLengthIndex = {2, 2, 2, 2};
    return s;
}

void Place(DesignState& s, float lowestTop, RecordingPrompts& prompts)
{
    PlaceAnchorsOnGrid(s, ShippedTables(), lowestTop, ShippedContext().Messages, prompts);
}

void ExpectAt(const std::array<float, 2>& p, float x, float y, const char* what)
{
    EXPECT_FLOAT_EQ(p[0], x) << what;
    EXPECT_FLOAT_EQ(p[1], y) << what;
}

// 600 x 300 without offsets: a 4 x 6 grid (570 / 120 -> 5 gaps of 114,
// 270 / 120 -> 3 gaps of 90), first column at x = 15, first row at y = 15.
const std::string k600x300 = "PanelLength=600\nHeightLeft=300\nHeightRight=300\n";

TEST(ChooseAnchorGridColumns, MiddleColumnsSpreadOnWideGrids)
{
    struct Case {
        int columns;
        float spacing;
        float limit;
        int first;
        int second;
    };
    const Case cases[] = {
        // 8: 4 and 5, spread to 3 and 6 as 1.5 x 100 = 150 < 151; less 1
        {8, 100, 151, 2, 5},
        {8, 100, 150, 3, 4},  // 150 is not below 150
        // 7: 3 and 5, spread to 2 and 6 as 2 x 100 = 200 < 201; less 1
        {7, 100, 201, 1, 5},
        {7, 100, 200, 2, 4},
        {6, 100, 151, 1, 4},   // 3 and 4 spread to 2 and 5
        {4, 100, 1000, 1, 2},  // too few columns to spread: 2 and 3
        {5, 100, 1000, 1, 3},  // 2 and 4
        {3, 100, 1000, 0, 2},  // 1 and 3
        {2, 100, 1000, 0, 1},  // 1 and 2
        {1, 0, 1000, 0, 0},    // 0 and 2 less 1 would leave the grid: both on the one column
        {8, 0, 1000, 3, 4},    // no spacing, nothing to spread
    };
    for (const Case& c : cases) {
        const AnchorGridColumns got = ChooseAnchorGridColumns(c.columns, c.spacing, c.limit);
        EXPECT_EQ(got.First, c.first) << c.columns << " columns, limit " << c.limit;
        EXPECT_EQ(got.Second, c.second) << c.columns << " columns, limit " << c.limit;
    }
}

TEST(AnchorNearOpening, EnlargedBoxesAndSkippedOpenings)
{
    // Rectangle x 250..350, y 100..200; circle (500, 150), radius 20.
    auto s = Panel(k600x300 + "RectOpeningCount=1\nRectOpenings[1].X=250\nRectOpenings[1].Y=100\n"
                              "RectOpenings[1].Length=100\nRectOpenings[1].Height=100\nRoundOpeningCount=1\n"
                              "RoundOpenings[1].X=500\nRoundOpenings[1].Y=150\nRoundOpenings[1].Diameter=40\n",
                   300, 150, 250);
    const auto near = [&](int skipRect, int skipRound, float x, float y, float margin) {
        return AnchorNearOpening(s->Input, s->Derived, skipRect, skipRound, x, y, margin);
    };
    EXPECT_TRUE(near(0, 0, 230, 150, 20));  // on the enlarged left side 250 - 20
    EXPECT_FALSE(near(0, 0, 229.5f, 150, 20));
    EXPECT_FALSE(near(1, 0, 230, 150, 20));  // the rectangle left out
    EXPECT_TRUE(near(0, 0, 500, 180, 10));   // top 150 + 20 + 10
    EXPECT_FALSE(near(0, 1, 500, 180, 10));  // the circle left out
    EXPECT_FALSE(near(0, 0, 300, 50, 49));   // below 100 - 49
}

struct EscapeCase {
    const char* name;
    std::string panel;  // geometry and system lines
    int krtHeightIndex;
    AnchorSide side;
    float x;
    float y;
    float margin;
    float expectX;
    float expectY;
    float expectLastX;
};

TEST(MoveAnchorsOutOfOpenings, BelowAboveBesideAndRoundOpenings)
{
    const std::string bqWy = "AnchorSystem=2\nAnchorArrangement=2\n";
    const auto rect = [](int x, int y, int l, int h) {
        return "RectOpeningCount=1\nRectOpenings[1].X=" + std::to_string(x) +
               "\nRectOpenings[1].Y=" + std::to_string(y) + "\nRectOpenings[1].Length=" + std::to_string(l) +
               "\nRectOpenings[1].Height=" + std::to_string(h) + "\n";
    };
    // Circle centred at (300, 150), radius 50.
    const std::string circle = "RoundOpeningCount=1\nRoundOpenings[1].X=300\nRoundOpenings[1].Y=150\n"
                               "RoundOpenings[1].Diameter=100\n";
    const EscapeCase cases[] = {
        // Opening y 100..200; E = 31: 2E = 62 <= 100 - 0, below at 100 - 31.
        {"below", k600x300 + bqWy + rect(250, 100, 100, 100), 0, AnchorSide::LeftOfCentre, 300, 105, 21, 300, 69, 300},
        // KRT: E = half length of type 4 at height index 3 = 32: 100 - 32.
        {"below, KRT footprint", k600x300 + rect(250, 100, 100, 100), 3, AnchorSide::LeftOfCentre, 300, 105, 15, 300,
         68, 300},
        // Opening y 40..140: no 62 below; 300 - 140 = 160 above: 140 + 31.
        {"above", k600x300 + bqWy + rect(250, 40, 100, 100), 0, AnchorSide::LeftOfCentre, 300, 105, 21, 300, 171, 300},
        // Opening y 40..270 leaves 40 below and 30 above. Left of the
        // centre: right side 350 + 31 is not left of cx = 300, so the left
        // side 250 - 31 = 219.
        {"beside, left anchor", k600x300 + bqWy + rect(250, 40, 100, 230), 0, AnchorSide::LeftOfCentre, 300, 105, 21,
         219, 105, 219},
        // Right of the centre: left side 219 is not right of cx, so 381.
        {"beside, right anchor", k600x300 + bqWy + rect(250, 40, 100, 230), 0, AnchorSide::RightOfCentre, 300, 105, 21,
         381, 105, 381},
        // Top sloping from 300 at x = 60 to 250 at x = 360 (load-bearing
        // layer 60 in from the facing layer's left end): at x = 300 it is
        // 300 - 240 / 6 = 260, 65 above the opening top 195: above at 226.
        // (Measured from x = 0 the top would be 250, too low.)
        {"above, top measured along the outline",
         "PanelLength=600\nHeightLeft=300\nHeightRight=200\nVsOffsetLeft=60\n" + bqWy + rect(250, 40, 100, 155), 0,
         AnchorSide::LeftOfCentre, 300, 105, 21, 300, 226, 300},
        // Outline bottom at y = 20 (bottom offset): 75 - 20 = 55 < 62 leaves
        // no room below (measured from y = 0 it would); above 320 - 175:
        // 175 + 31.
        {"above, bottom measured along the outline",
         k600x300 + "VsOffsetBottomLeft=20\n" + bqWy + rect(250, 75, 100, 100), 0, AnchorSide::LeftOfCentre, 300, 105,
         21, 300, 206, 300},
        // x = 361 is 61 from the centre: half chord at 61 - 31 = 30 is
        // sqrt(2500 - 900) = 40, bottom 110, below at 110 - 31.
        {"round, below", k600x300 + bqWy + circle, 0, AnchorSide::LeftOfCentre, 361, 140, 21, 361, 79, 361},
        // x = 385 lies in the box enlarged by 60; 85 - 31 = 54 is beyond
        // the radius, so no place above or below. Sides at y = 150:
        // radius 50, right 381 is not left of cx, left 250 - 31 = 219.
        {"round, chord beyond the radius", k600x300 + bqWy + circle, 0, AnchorSide::LeftOfCentre, 385, 150, 60, 219,
         150, 219},
    };
    for (const EscapeCase& c : cases) {
        auto s = Panel(c.panel, 300, 150, 250);
        s->Results.KrtHeightIndex = c.krtHeightIndex;
        const OpeningEscape got = MoveAnchorsOutOfOpenings(*s, ShippedTables(), c.side, c.x, c.y, c.margin);
        EXPECT_FLOAT_EQ(got.Position[0], c.expectX) << c.name;
        EXPECT_FLOAT_EQ(got.Position[1], c.expectY) << c.name;
        EXPECT_FLOAT_EQ(got.LastTriedX, c.expectLastX) << c.name;
    }
}

TEST(MoveAnchorsOutOfOpenings, KrtFootprintKeptWhenTheTableHasNone)
{
    // Height index 0 has no record: KrtSize stays (1, 2), so E = 1 and the
    // anchor goes 1 below the opening bottom 100.
    auto s = Panel(k600x300 + "RectOpeningCount=1\nRectOpenings[1].X=250\nRectOpenings[1].Y=100\n"
                              "RectOpenings[1].Length=100\nRectOpenings[1].Height=100\n",
                   300, 150, 250);
    s->Results.KrtHeightIndex = 0;
    s->Results.KrtSize = {1, 2};
    const OpeningEscape got = MoveAnchorsOutOfOpenings(*s, ShippedTables(), AnchorSide::LeftOfCentre, 300, 105, 15);
    EXPECT_FLOAT_EQ(got.Position[1], 99);
    EXPECT_FLOAT_EQ(s->Results.KrtSize[0], 1);
    EXPECT_FLOAT_EQ(s->Results.KrtSize[1], 2);
}

TEST(PlaceAnchorsOnGrid, FlatAnchorGroupsOn600x300)
{
    // Row height 0 + 15 + 1 x 90 = 105. Columns 1 and 4 (6 columns, 1.5 x
    // 114 = 171 below 250): W1 at 15 + 114 = 129, W mirrored to 471. Slot
    // 3 at h_t - 15 = 285, slot 4 at 15 (KRT edge distance 15).
    // Limit 150: no spread, columns 2 and 3: 243 and 357; slot 3 pulled to
    // 105 + 150 = 255.
    // BQ-WY with length index 12 (taken as 10): edge distance 33, slots 3
    // and 4 at 300 - 33 and 33.
    struct Case {
        const char* name;
        std::string system;
        float limit;
        int lengthIndex;
        float w1x, wx, w2y, w3y;
    };
    const Case cases[] = {
        {"KRT, limit 250", "", 250, 2, 129, 471, 285, 15},
        {"KRT, limit 150", "", 150, 2, 243, 357, 255, 15},
        {"BQ-WY, index out of range", "AnchorSystem=2\n", 250, 12, 129, 471, 267, 33},
    };
    for (const Case& c : cases) {
        auto s = Panel(k600x300 + c.system, 300, 150, c.limit);
        s->Results.FlatAnchorLengthIndex[0] = c.lengthIndex;
        RecordingPrompts prompts;
        Place(*s, 300, prompts);
        ExpectAt(s->Results.FlatAnchor1XY, c.w1x, 105, c.name);
        ExpectAt(s->Results.FlatAnchorXY, c.wx, 105, c.name);
        ExpectAt(s->Results.FlatAnchor2XY, 300, c.w2y, c.name);
        ExpectAt(s->Results.FlatAnchor3XY, 300, c.w3y, c.name);
        EXPECT_EQ(s->Input.SlotRotated[2], 0) << c.name;
        EXPECT_EQ(s->Input.AnchorArrangement, ArrangementCode::WyWy) << c.name;
        EXPECT_EQ(prompts.MessageCount(), 0) << c.name;
    }
}

TEST(PlaceAnchorsOnGrid, FlatAnchorGroupsOnAFixedRasterFollowTheGaps)
{
    // Raster from x = 11 with gaps 120 120 105 105 120 (579 / 5 = 115.8 is
    // 7.72 steps of 15: base 105, 3 extra steps to gaps 1, 5, 2). Columns
    // 1 and 4 (1.5 x 115.8 below 250): 11 + 120 = 131 and 11 + 450 = 461.
    auto s = Panel(k600x300 + "PinGridSpacingMode=2\n", 300, 150, 250);
    RecordingPrompts prompts;
    Place(*s, 300, prompts);
    EXPECT_FLOAT_EQ(s->Results.FlatAnchor1XY[0], 131);
    EXPECT_FLOAT_EQ(s->Results.FlatAnchorXY[0], 461);
}

TEST(PlaceAnchorsOnGrid, SleeveAnchorPairKeptWithinTheLimit)
{
    // Columns 1 and 4: S at 129, W at 471, 342 apart. Within a limit of
    // 400 they stay; beyond a limit of 250 they go to 300 -+ 0.475 x 250.
    // W1 mirrors S about cx = 300.
    struct Case {
        float limit;
        float sx, wx;
    };
    for (const Case& c : {Case{400, 129, 471}, Case{250, 181.25f, 418.75f}}) {
        auto s = Panel(k600x300 + "AnchorSystem=2\nAnchorArrangement=2\n", 300, 150, c.limit);
        RecordingPrompts prompts;
        Place(*s, 300, prompts);
        ExpectAt(s->Results.SleeveAnchorXY, c.sx, 105, "sleeve anchor");
        ExpectAt(s->Results.FlatAnchorXY, c.wx, 105, "flat anchor");
        EXPECT_FLOAT_EQ(s->Results.FlatAnchor1XY[0], 600 - c.sx);
        EXPECT_EQ(s->Input.AnchorArrangement, ArrangementCode::BqWy);
    }
}

TEST(PlaceAnchorsOnGrid, SaysWhereALimitBoundedASpacing)
{
    // The 600 x 300 panel of the cases above, 6 columns 114 apart, rows at
    // 105. WY-WY: slot 3 at 300 - 17 = 283 (flat anchor j = 2), 178 above
    // the pair; spread as 1.5 x 114 = 171 lies below a limit of 250, not
    // below 150, where slot 3 is cut to 105 + 150 instead. BQ-WY: S and W 342 apart, cut at a
    // limit of 250. Pins as torsion anchor: slot 3 at 300 - 20 = 280 (the
    // pin anchor's edge distance), 175 above, cut by their own limit of 150
    // while the load-bearing 250 cuts nothing.
    struct Case {
        const char* name;
        std::string lines;
        std::array<float, 2> limit;
        std::array<bool, 2> cut;
        float spread;
        // Whether the limit read bounded a spacing that a smaller one, [0]
        // load-bearing and [1] torsion, bounds otherwise.
        std::array<float, 2> smaller;
        std::array<bool, 2> bounded;
    };
    const Case cases[] = {
        {"WY-WY, spread within 250", "", {250, 250}, {false, false}, 171, {172, 200}, {false, false}},
        {"WY-WY, spread beyond 171", "", {250, 250}, {false, false}, 171, {171, 171}, {true, false}},
        {"WY-WY, slot 3 cut at 150", "", {150, 150}, {true, false}, 0, {149, 149}, {true, false}},
        {"WY-WY, the same limit", "", {150, 150}, {true, false}, 0, {150, 150}, {false, false}},
        {"BQ-WY, the pair cut", "AnchorArrangement=2\n", {250, 250}, {true, false}, 171, {249, 249}, {true, false}},
        {"pins as torsion anchor", "TorsionAnchorMode=2\n", {250, 150}, {false, true}, 171, {200, 140}, {false, true}},
    };
    for (const Case& c : cases) {
        auto s = Panel(k600x300 + "AnchorSystem=2\nAnchorArrangement=3\n" + c.lines, 300, 150, 0);
        s->Results.AnchorDistanceLimit = c.limit;
        RecordingPrompts prompts;
        const PlacementLimits got = PlaceAnchorsOnGrid(*s, ShippedTables(), 300, ShippedContext().Messages, prompts);
        EXPECT_EQ(got.Read, c.limit) << c.name;
        EXPECT_EQ(got.Cut, c.cut) << c.name;
        EXPECT_FLOAT_EQ(got.SpreadSpacing, c.spread) << c.name;
        for (std::size_t i = 0; i < 2; ++i)
            EXPECT_EQ(LimitBoundedSpacing(got, i, c.smaller[i]), c.bounded[i]) << c.name << " [" << i << "]";
    }
}

TEST(PlaceAnchorsOnGrid, TallPanelTurnsTheFlatAnchorAtTheCentre)
{
    // 100 x 300 (1.9 x 100 < 300), grid 4 x 2: S at cx = 50, row 4 / 2 - 1 =
    // 1: 15 + 90 = 105. The flat anchor turned at cx, 23 below h_t = 300.
    // Trapezoid 100 long, 400 high at the left and 100 at the right: cx =
    // 100 (400 + 200) / 1500 = 40, cy = (400^2 + 400 x 100 + 100^2) / 1500
    // = 140; the top place 100 - 23 = 77 lies below cy, so the flat anchor
    // goes 23 above the bottom.
    struct Case {
        const char* name;
        std::string panel;
        float cx, cy, lowestTop;
        float wy;
    };
    const Case cases[] = {
        {"near the top", "PanelLength=100\nHeightLeft=300\nHeightRight=300\n", 50, 150, 300, 277},
        {"near the bottom", "PanelLength=100\nHeightLeft=400\nHeightRight=100\n", 40, 140, 100, 23},
    };
    for (const Case& c : cases) {
        auto s = Panel(c.panel + "AnchorSystem=2\nAnchorArrangement=1\n", c.cx, c.cy, 250);
        RecordingPrompts prompts;
        Place(*s, c.lowestTop, prompts);
        EXPECT_FLOAT_EQ(s->Results.SleeveAnchorXY[0], c.cx) << c.name;
        ExpectAt(s->Results.FlatAnchorXY, c.cx, c.wy, c.name);
        EXPECT_EQ(s->Input.SlotRotated[2], 1) << c.name;
        EXPECT_EQ(s->Input.AnchorArrangement, ArrangementCode::Bq) << c.name;
        EXPECT_EQ(prompts.MessageCount(), 0) << c.name;
    }
}

TEST(PlaceAnchorsOnGrid, SleeveAnchorMovedSidewaysOutOfAnOpeningNeedsAFlatAnchor)
{
    // Sleeve anchor at (300, 105), flat anchor at 23 from the left end, W1
    // mirrored to 577. An opening y 40..270 leaves no room below (40) or
    // above (30): the side 250 - 31 = 219 is tried, and whether it is free
    // (alone) or not (a second opening x 150..200, y 60..110 lies within
    // 31 of it), arrangement 1 becomes 2 with one warning. An opening y
    // 100..200 lets the anchor go below it (100 - 31) without a side move:
    // arrangement 1 stays.
    const std::string tall = "RectOpenings[1].X=250\nRectOpenings[1].Y=40\nRectOpenings[1].Length=100\n"
                             "RectOpenings[1].Height=230\n";
    struct Case {
        const char* name;
        std::string openings;
        float sx, sy;
        ArrangementCode arrangement;
        int warnings;
    };
    const Case cases[] = {
        {"side free", "RectOpeningCount=1\n" + tall, 219, 105, ArrangementCode::BqWy, 1},
        {"side blocked",
         "RectOpeningCount=2\n" + tall +
             "RectOpenings[2].X=150\nRectOpenings[2].Y=60\nRectOpenings[2].Length=50\nRectOpenings[2].Height=50\n",
         300, 105, ArrangementCode::BqWy, 1},
        {"moved below",
         "RectOpeningCount=1\nRectOpenings[1].X=250\nRectOpenings[1].Y=100\nRectOpenings[1].Length=100\n"
         "RectOpenings[1].Height=100\n",
         300, 69, ArrangementCode::Bq, 0},
    };
    for (const Case& c : cases) {
        auto s = Panel(k600x300 + "AnchorSystem=2\nAnchorArrangement=1\n" + c.openings, 300, 150, 400);
        RecordingPrompts prompts;
        Place(*s, 300, prompts);
        ExpectAt(s->Results.SleeveAnchorXY, c.sx, c.sy, c.name);
        ExpectAt(s->Results.FlatAnchorXY, 23, c.sy, c.name);
        EXPECT_FLOAT_EQ(s->Results.FlatAnchor1XY[0], 577) << c.name;
        EXPECT_EQ(s->Input.AnchorArrangement, c.arrangement) << c.name;
        ASSERT_EQ(prompts.MessageCount(), c.warnings) << c.name;
        if (c.warnings == 1) {
            const auto& entry = prompts.Entries().first();
            EXPECT_EQ(entry.text, ShippedContext().Messages.SystemChangeBqToBqWyMessage);
            EXPECT_EQ(entry.caption, ShippedContext().Messages.WarningCaption);
        }
    }
}

TEST(PlaceAnchorsOnGrid, FourthAnchorOnAGridOfTwoRows)
{
    // 600 x 100: 2 rows. A full-height facing layer hangs at cy = 50;
    // slots 3 and 4 go 25 above and below: 75 and 25. With the load-bearing
    // layer 10 above the facing bottom the outline starts at y = 10 (above
    // the entered bottom point), so the common height is 10 + 15 + 70 / 2 =
    // 60 (the centre set to 57 tells the two apart): 85 and 35.
    struct Case {
        std::string extra;
        float cy;
        float common;
    };
    for (const Case& c : {Case{"", 50, 50}, Case{"VsOffsetBottomLeft=10\n", 57, 60}}) {
        auto s =
            Panel("PanelLength=600\nHeightLeft=100\nHeightRight=100\nFourthAnchorActive=1\n" + c.extra, 300, c.cy, 250);
        ASSERT_EQ(s->Input.PinGridSize[0], 2);
        RecordingPrompts prompts;
        Place(*s, 100, prompts);
        EXPECT_FLOAT_EQ(s->Results.FlatAnchor1XY[1], c.common);
        EXPECT_FLOAT_EQ(s->Results.FlatAnchorXY[1], c.common);
        EXPECT_FLOAT_EQ(s->Results.FlatAnchor2XY[1], c.common + 25);
        EXPECT_FLOAT_EQ(s->Results.FlatAnchor3XY[1], c.common - 25);
    }
}

TEST(PlaceAnchorsOnGrid, TurnedKrtPanelMirrorsSlotsThreeAndFour)
{
    // Limit 150: slot 3 at 105 + 150 = 255 (105 from cy = 150), slot 4 at
    // 15 (135 from cy). Slot 3 is nearer and stays; slot 4 goes to 300 -
    // 255 = 45. Without slot 4 in use, slot 4 waits at cy.
    struct Case {
        int fourth;
        float w3y;
    };
    for (const Case& c : {Case{1, 45}, Case{0, 150}}) {
        auto s = Panel(k600x300 + "TurnPanel=1\nFourthAnchorActive=" + std::to_string(c.fourth) + "\n", 300, 150, 150);
        RecordingPrompts prompts;
        Place(*s, 300, prompts);
        EXPECT_FLOAT_EQ(s->Results.FlatAnchor2XY[1], 255);
        EXPECT_FLOAT_EQ(s->Results.FlatAnchor3XY[1], c.w3y);
    }
}

}  // namespace
