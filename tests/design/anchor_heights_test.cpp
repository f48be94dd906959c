#include "design/anchor_heights.h"

#include "design/geometry_pass.h"
#include "model/design_state.h"
#include "model/field_values.h"
#include "support/shipped_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Shipped rows used below (cm):
//   flat-anchor height by insulation class 3..25:
//     15 15 17.5 17.5 20 20 20 22.5 22.5 26 26 26 26 28 28 30 30 32 32 36 36 36 36
//   sleeve-anchor height, facing class 1, insulation class 3..15:
//     15 15 17.5 17.5 20 20 20 22.5 26 26 26 30 30
//   half sizes by index 1..10: sleeve 21 21 23 23 23 30 31 31 31 31,
//     flat along 17 17 19 21 23 25 27 29 31 33, flat across 23.
// Margins 2 x 1.5 = 3 cm; pair spacing 40 cm.

constexpr ArrangementCode kSleeve = ArrangementCode::Bq;
constexpr ArrangementCode kSleeveFlat = ArrangementCode::BqWy;
constexpr ArrangementCode kFlatFlat = ArrangementCode::WyWy;

// A rectangular panel of both layers alike, length x height, with the
// given layers; single anchors, none turned.
std::unique_ptr<DesignState> Panel(float length, float height, float vs = 8, float insulation = 12, float ts = 20)
{
    auto s = StartedState();
    const std::string fields = "PanelLength=" + std::to_string(length) + "\nHeightLeft=" + std::to_string(height) +
                               "\nHeightRight=" + std::to_string(height) + "\nVsThickness=" + std::to_string(vs) +
                               "\nInsulationThickness=" + std::to_string(insulation) +
                               "\nTsThickness=" + std::to_string(ts) + "\n";
    const auto read = ReadFieldLines(*s, QString::fromStdString(fields), QStringLiteral("test"));
    EXPECT_TRUE(read.has_value()) << read.error().ToString().toStdString();
    RebuildDerivedGeometry(*s);
    s->Input.SlotRotated = {};
    s->Input.FourthAnchorActive = 0;
    s->Input.TurnPanel = 0;
    s->Results.AnchorGroupSize = {0, 1, 1, 1, 1};
    s->View.CadImportState = {};
    return s;
}

// ---- Standard heights ------------------------------------------------------

TEST(AnchorHeights, RoundingAndClassesAtTheirBandEdges)
{
    struct Case {
        float Height;
        float Flat;
        float Sleeve;
        int FlatClass;
        int SleeveClass;
    };
    const Case cases[] = {
        {0.0f, 15, 15, 0, 0},        {14.99f, 15, 15, 0, 0}, {15.0f, 15, 15, 1, 1},  {15.01f, 17.5f, 17.5f, 1, 1},
        {17.5f, 17.5f, 17.5f, 2, 2}, {22.51f, 26, 26, 4, 4}, {25.99f, 26, 26, 4, 4}, {26.0f, 26, 26, 5, 5},
        {26.01f, 28, 30, 5, 5},      {27.99f, 28, 30, 5, 5}, {28.0f, 28, 30, 6, 5},  {29.99f, 30, 30, 6, 5},
        {30.0f, 30, 30, 7, 6},       {32.0f, 32, 30, 8, 6},  {35.99f, 36, 30, 8, 6}, {36.0f, 36, 30, 9, 6},
        {36.01f, 40, 30, 9, 6},      {50.0f, 40, 30, 9, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Height);
        EXPECT_FLOAT_EQ(RoundUpFlatAnchorHeight(c.Height), c.Flat);
        EXPECT_FLOAT_EQ(RoundUpSleeveAnchorHeight(c.Height), c.Sleeve);
        EXPECT_EQ(FlatHeightClass(c.Height), c.FlatClass);
        EXPECT_EQ(SleeveHeightClass(c.Height), c.SleeveClass);
    }

    // Back from the class: the band's lower edge, 0 outside 1..9 / 1..6.
    const std::pair<int, float> flat[] = {{0, 0}, {1, 15}, {4, 22.5f}, {6, 28}, {9, 36}, {10, 0}};
    for (const auto& [cls, height] : flat)
        EXPECT_FLOAT_EQ(FlatHeightOfClass(cls), height) << cls;
    const std::pair<int, float> sleeve[] = {{0, 0}, {1, 15}, {5, 26}, {6, 30}, {7, 0}};
    for (const auto& [cls, height] : sleeve)
        EXPECT_FLOAT_EQ(SleeveHeightOfClass(cls), height) << cls;
}

TEST(AnchorHeights, AdditionsOfOneAndTwoSteps)
{
    struct Case {
        int Step;
        float Height;
        float Flat;
        float Sleeve;
    };
    const Case cases[] = {
        {1, 15, 2.5f, 2.5f}, {2, 20, 6, 6}, {1, 22.5f, 3.5f, 3.5f}, {2, 22.5f, 5.5f, 7.5f}, {2, 26, 4, 4},
        {2, 28, 4, 0},       {1, 30, 2, 0}, {2, 32, 8, 0},          {2, 36, 4, 0},          {1, 40, 0, 0},
        {0, 20, 0, 0},       {3, 20, 0, 0}, {1, 21, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.Step << " at " << c.Height);
        EXPECT_FLOAT_EQ(FlatAnchorHeightStep(c.Step, c.Height), c.Flat);
        EXPECT_FLOAT_EQ(SleeveAnchorHeightStep(c.Step, c.Height), c.Sleeve);
    }
}

// ---- Heights of the design -------------------------------------------------

TEST(AnchorHeights, SelectedFromTheTablesRaisedAndEqualised)
{
    struct Case {
        const char* What;
        ArrangementCode Arrangement;
        int TorsionMode;
        int Turn;
        int Fourth;
        std::array<int, 4> Steps;  // WY, WY1, WY2, WY3
        int InsulationClass;
        float Preset;
        int SameHeight;
        float Flat;
        float Sleeve;
        float FlatEmbedment;
        float SleeveEmbedment;
    };
    // Facing class 1; insulation thickness = insulation class.
    const Case cases[] = {
        // a = 10: flat 22.5, (22.5 - 10) / 2 = 6.25 >= 5.5; sleeve [1][10] 22.5, 6.25.
        {"tables", kFlatFlat, 1, 0, 0, {0, 0, 0, 0}, 10, 5.5f, 0, 22.5f, 22.5f, 6.25f, 6.25f},
        // a = 4: flat 15, (15 - 4) / 2 = 5.5 < 6 -> round up 4 + 12 = 16 -> 17.5;
        // sleeve [1][4] 15, 5.5 < 6 -> 17.5. The embedments stay those of the table.
        {"preset raises", kFlatFlat, 1, 0, 0, {0, 0, 0, 0}, 4, 6.0f, 0, 17.5f, 17.5f, 5.5f, 5.5f},
        // WY2 step 2 counts in arrangement 3: a = 12 -> 26, (26 - 12) / 2 = 7.
        {"WY2 step", kFlatFlat, 1, 0, 0, {0, 0, 2, 0}, 10, 5.5f, 0, 26, 22.5f, 7, 6.25f},
        // ... not with pin torsion anchors (mode 2) on an unturned panel: a = 10.
        {"WY2 pin torsion", kFlatFlat, 2, 0, 0, {0, 0, 2, 0}, 10, 5.5f, 0, 22.5f, 22.5f, 6.25f, 6.25f},
        // ... but on a turned panel: a = 12.
        {"WY2 turned", kFlatFlat, 2, 1, 0, {0, 0, 2, 0}, 10, 5.5f, 0, 26, 22.5f, 7, 6.25f},
        // WY3 step 3 with the fourth anchor on a turned panel: a = 13 -> 26, 6.5.
        {"WY3 step", kFlatFlat, 2, 1, 1, {0, 0, 0, 3}, 10, 5.5f, 0, 26, 22.5f, 6.5f, 6.25f},
        // Arrangement 2 takes only the WY step: a = 11 -> 22.5, (22.5 - 11) / 2 = 5.75.
        {"BQ-WY", kSleeveFlat, 1, 1, 1, {1, 4, 4, 4}, 10, 5.5f, 0, 22.5f, 22.5f, 5.75f, 6.25f},
        // a = 10 + 4 = 14: flat 26, 6 < 6.5 -> round up 14 + 13 = 27 -> 28; the
        // sleeve 22.5, 6.25 < 6.5 is raised from the same 27 -> 30.
        {"raise with step", kSleeveFlat, 1, 0, 0, {4, 0, 0, 0}, 10, 6.5f, 0, 28, 30, 6, 6.25f},
        // Class 11: flat 22.5 (5.75), sleeve [1][11] 26 (7.5); all alike -> 26.
        {"own heights", kSleeveFlat, 1, 0, 0, {0, 0, 0, 0}, 11, 5.5f, 0, 22.5f, 26, 5.75f, 7.5f},
        {"same height", kSleeveFlat, 1, 0, 0, {0, 0, 0, 0}, 11, 5.5f, 1, 26, 26, 5.75f, 7.5f},
        // Class 16: flat 28, (28 - 16) / 2 = 6; no sleeve anchor above 15 cm, and
        // the flat anchor keeps its own height when all are to be alike.
        {"beyond sleeve table", kSleeveFlat, 1, 0, 0, {0, 0, 0, 0}, 16, 5.5f, 1, 28, 0, 6, 0},
        // 24 + 3 = 27 is capped at 25: 36, (36 - 25) / 2 = 5.5.
        {"capped", kFlatFlat, 1, 0, 0, {3, 0, 0, 0}, 24, 5.5f, 0, 36, 0, 5.5f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        auto s = StartedState();
        s->Input.AnchorArrangement = c.Arrangement;
        s->Input.TorsionAnchorMode = c.TorsionMode;
        s->Input.TurnPanel = c.Turn;
        s->Input.FourthAnchorActive = c.Fourth;
        s->Input.InsulationThickness = static_cast<float>(c.InsulationClass);
        s->Input.FlatAnchorEmbedmentPreset = c.Preset;
        s->Input.AllAnchorsSameHeight = c.SameHeight;
        s->Input.MaxInsulationBqWy = 25;
        s->Results.SlotSpacingStep = c.Steps;
        s->Results.DesignClasses = {c.InsulationClass, 1, 1};
        SelectAnchorHeights(*s, ShippedTables());
        const DesignResults& r = s->Results;
        EXPECT_FLOAT_EQ(r.FlatAnchorBaseHeight, c.Flat);
        EXPECT_FLOAT_EQ(r.SleeveAnchorHeight, c.Sleeve);
        EXPECT_FLOAT_EQ(r.FlatAnchorEmbedment, c.FlatEmbedment);
        EXPECT_FLOAT_EQ(r.SleeveAnchorEmbedment, c.SleeveEmbedment);
        for (float h : r.FlatAnchorHeight)
            EXPECT_FLOAT_EQ(h, c.Flat);
    }
}

// ---- Height step -----------------------------------------------------------

TEST(AnchorHeights, HeightStepKeptOrLowered)
{
    struct Case {
        const char* What;
        ArrangementCode Arrangement;
        float Layers[3];  // VS, insulation, TS
        float Wy;
        float Sleeve;
        int Wanted;
        int Step;
        bool Lowered;
        float SleeveAddition;
        float WyAddition;
    };
    const Case cases[] = {
        // 50 - (36 + 4) = 10 >= 3 keeps two steps, but two steps from 36 are
        // refused: step 0, and no addition is left.
        {"36, two steps", kFlatFlat, {10, 20, 20}, 36, 0, 2, 0, true, 0, 0},
        {"40 adds nothing", kFlatFlat, {10, 20, 20}, 40, 0, 1, 0, true, 0, 0},
        {"step 0", kFlatFlat, {10, 20, 20}, 26, 0, 0, 0, true, 0, 0},
        // 50 - (26 + 4) = 20: kept.
        {"26, two steps", kFlatFlat, {10, 20, 20}, 26, 0, 2, 2, false, 0, 4},
        // 30 - (22.5 + 5.5) = 2 < 3: one step, whose addition is 3.5.
        {"thin layers", kFlatFlat, {8, 10, 12}, 22.5f, 0, 2, 1, true, 0, 3.5f},
        // 30 - (26 + 2) = 2 < 3: step 0, reported.
        {"thin, one step", kFlatFlat, {8, 10, 12}, 26, 0, 1, 0, true, 0, 0},
        // Two steps do not fit (30 - 30 = 0) and one step does not either
        // (30 - 28 = 2 < 3): step 0 — a once-lowered step is checked again.
        {"thin, two steps", kFlatFlat, {8, 10, 12}, 26, 0, 2, 0, true, 0, 0},
        // WY 20 + 6 = 26 fits 50; two steps from a 26 sleeve anchor are refused.
        {"sleeve 26", kSleeve, {10, 20, 20}, 20, 26, 2, 0, true, 0, 0},
        // WY 32 - (20 + 6) = 6 fits; sleeve 32 - (22.5 + 7.5) = 2 < 3: step 1,
        // additions 3.5 (sleeve 22.5) and 2.5 (WY 20).
        {"sleeve lowers", kSleeveFlat, {8, 10, 14}, 20, 22.5f, 2, 1, true, 3.5f, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        auto s = StartedState();
        PositionInput& in = s->Input;
        in.AnchorArrangement = c.Arrangement;
        in.VsThickness = c.Layers[0];
        in.InsulationThickness = c.Layers[1];
        in.TsThickness = c.Layers[2];
        in.BqWyHeightMargin = 1.5f;
        in.HeightAddition = {9, 9};
        s->Results.FlatAnchorHeight = {c.Wy, c.Wy, c.Wy, c.Wy};
        s->Results.SleeveAnchorHeight = c.Sleeve;
        const HeightStepOutcome out = ApplyAnchorHeightStep(*s, c.Wanted);
        EXPECT_EQ(out.Step, c.Step);
        EXPECT_EQ(out.Lowered, c.Lowered);
        EXPECT_FLOAT_EQ(in.HeightAdditionStep, static_cast<float>(c.Step));
        EXPECT_FLOAT_EQ(in.HeightAddition[0], c.SleeveAddition);
        EXPECT_FLOAT_EQ(in.HeightAddition[1], c.WyAddition);
    }
}

// ---- Fit check -------------------------------------------------------------

TEST(AnchorHeights, FitCheckOfSingleAnchorsAndPairs)
{
    struct Case {
        const char* What;
        ArrangementCode Arrangement;
        int Sleeve;
        std::array<float, 5> Groups;  // slots 1..4
        std::array<int, 6> Turned;    // slots 1..4
        int Fourth;
        float Height;
        float PairSpacing;
        bool Fits;
    };
    const std::array<float, 5> single{0, 1, 1, 1, 1};
    // Panel 100 long, H = 70 high; all flat anchors of length index 2
    // (h 17, w 23).
    const Case cases[] = {
        // Slots 1, 2: 2h = 34 up, 2w = 46 along; slot 3: 46 up, 34 along;
        // slots 1 + 2: 23 + 23 + 23 = 69 <= 100.
        {"small", kFlatFlat, 1, single, {}, 0, 70, 40, true},
        // A turned pair stands 2w + p = 46 + 40 = 86 > 70 high.
        {"turned pair", kFlatFlat, 1, {0, 1, 2, 1, 1}, {0, 0, 1, 0, 0, 0}, 0, 70, 40, false},
        // Pairs in slots 1 and 2: 23 + 20 + 20 + 23 + 23 = 109 > 100.
        {"two pairs", kFlatFlat, 1, {0, 2, 2, 1, 1}, {}, 0, 70, 40, false},
        // A sleeve anchor in slot 1 adds no pair spacing: 23 + 20 + max(23, 21)
        // + 21 = 87 <= 100; the sleeve anchor 42 <= 70.
        {"sleeve beside pair", kSleeveFlat, 1, {0, 2, 2, 1, 1}, {}, 0, 70, 40, true},
        // Sleeve 6 (s 30, 60 <= 70) beside a turned WY: 23 + 30 + 30 = 83 <= 100.
        {"sleeve 6", kSleeveFlat, 6, single, {0, 0, 1, 0, 0, 0}, 0, 70, 40, true},
        // ... with both turned the 83 must fit the height 70.
        {"sleeve 6 both turned", kSleeveFlat, 6, single, {0, 1, 1, 0, 0, 0}, 0, 70, 40, false},
        // Slots 3 + 4, WY3 a pair: 23 + 20 + 23 + 23 = 89 > 70 up the panel.
        {"slots 3, 4", kFlatFlat, 1, {0, 1, 1, 1, 2}, {}, 1, 70, 40, false},
        // ... both turned: along the panel, 89 <= 100.
        {"slots 3, 4 turned", kFlatFlat, 1, {0, 1, 1, 1, 2}, {0, 0, 0, 1, 1, 0}, 1, 70, 40, true},
        // ... without the fourth anchor slot 4 is not checked.
        {"no fourth anchor", kFlatFlat, 1, {0, 1, 1, 1, 2}, {}, 0, 70, 40, true},
        // Whole centimetres: 23 + 0.4 + 23 + 23 = 69.4 -> 69 against 69.2 -> 69
        // (turned, up the panel; the WY pair 46.8 high) ...
        {"whole cm", kFlatFlat, 1, {0, 1, 2, 1, 1}, {0, 1, 1, 0, 0, 0}, 0, 69.2f, 0.8f, true},
        // ... and against 68.9 -> 68.
        {"whole cm, lower", kFlatFlat, 1, {0, 1, 2, 1, 1}, {0, 1, 1, 0, 0, 0}, 0, 68.9f, 0.8f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        auto s = Panel(100, c.Height);
        s->Input.AnchorArrangement = c.Arrangement;
        s->Input.SlotRotated = c.Turned;
        s->Input.FourthAnchorActive = c.Fourth;
        s->Input.TurnPanel = c.Fourth;
        s->Input.AnchorPairSpacing = c.PairSpacing;
        s->Results.AnchorGroupSize = c.Groups;
        s->Results.SleeveAnchorXY = s->Results.FlatAnchor1XY = {30, 35};
        s->Results.FlatAnchorXY = {70, 35};
        s->Results.FlatAnchor2XY = {50, 50};
        s->Results.FlatAnchor3XY = {50, 20};
        EXPECT_EQ(AnchorSizesFit(*s, ShippedTables(), c.Sleeve, {2, 2, 2, 2}), c.Fits);
    }
}

TEST(AnchorHeights, FitCheckTakesTheHeightOfTheOutlineAtTheAnchor)
{
    // Top falling from 100 at x = 0 to 40 at x = 600: 100 - 0.1 x, so 50 at
    // x = 500 and 90 at x = 100. Sleeve 5 needs 46, sleeve 6 needs 60.
    auto s = Panel(600, 100);
    ASSERT_TRUE(ReadFieldLines(*s, QStringLiteral("HeightRight=40\n"), QStringLiteral("test")).has_value());
    RebuildDerivedGeometry(*s);
    s->Input.AnchorArrangement = kSleeve;
    DesignResults& r = s->Results;
    r.FlatAnchorXY = {300, 30};   // WY 34 high, under 70
    r.FlatAnchor2XY = {300, 30};  // WY2 46 high, under 70
    r.SleeveAnchorXY = r.FlatAnchor1XY = {500, 20};
    const std::array<int, 4> lengths{2, 2, 2, 2};
    EXPECT_TRUE(AnchorSizesFit(*s, ShippedTables(), 5, lengths));
    EXPECT_FALSE(AnchorSizesFit(*s, ShippedTables(), 6, lengths));
    r.SleeveAnchorXY = r.FlatAnchor1XY = {100, 40};
    EXPECT_TRUE(AnchorSizesFit(*s, ShippedTables(), 6, lengths));
}

// ---- Stocked sizes ---------------------------------------------------------

// A stock recalculation on a panel 600 long and `height` high with layers
// 8 + 12 + 20 = 40 (anchors up to 37: sleeve class 6, flat class 9), and
// nothing in stock. Sleeve anchor 5 at 20 cm (class 3), flat anchors of
// length index 2 and sheet class 1 at 20 cm (class 3).
std::unique_ptr<DesignState> StockPanel(ArrangementCode arrangement, float height = 300,
                                        std::array<float, 3> layers = {8, 12, 20})
{
    auto s = Panel(600, height, layers[0], layers[1], layers[2]);
    s->Input.AnchorArrangement = arrangement;
    s->View.StockRecalcPending = 1;
    s->View.BqStock = {};
    s->View.WyStock = {};
    DesignResults& r = s->Results;
    r.SleeveAnchorDiameterIndex = 5;
    r.SleeveAnchorHeight = 20;
    r.FlatAnchorLengthIndex = {2, 2, 2, 2};
    r.FlatAnchorBaseHeight = 20;
    r.FlatAnchorHeight = {20, 20, 20, 20};
    r.DesignClasses = {12, 1, 1};
    r.SleeveAnchorXY = r.FlatAnchor1XY = {150, height / 2};
    r.FlatAnchorXY = {450, height / 2};
    r.FlatAnchor2XY = {300, height / 2};
    r.FlatAnchor3XY = {300, height / 2};
    return s;
}

TEST(AnchorHeights, StockedSleeveAnchor)
{
    struct Case {
        const char* What;
        float Height;
        std::array<float, 3> Layers;  // VS, insulation, TS
        int Cad;
        std::vector<std::pair<int, int>> Stocked;  // diameter, height class
        int Diameter;
        float SleeveHeight;
    };
    const Case cases[] = {
        {"at its own height", 300, {8, 12, 20}, 0, {{5, 3}, {6, 3}}, 5, 20},
        {"larger diameter, higher", 300, {8, 12, 20}, 0, {{6, 4}}, 6, 22.5f},
        // Layers 8 + 10 + 8 = 26 allow 23 (class 4): 26 on diameter 5 is too
        // tall, diameter 6 has 22.5.
        {"up to the layers", 300, {8, 10, 8}, 0, {{5, 5}, {6, 4}}, 6, 22.5f},
        {"nothing stocked", 300, {8, 12, 20}, 0, {}, 5, 20},
        // 50 high: diameter 6 (60) does not fit, so 7 is never reached.
        {"next does not fit", 50, {8, 12, 20}, 0, {{7, 3}}, 5, 20},
        // An imported panel is not checked: 6 has nothing, 7 is taken.
        {"imported panel", 50, {8, 12, 20}, 1, {{7, 3}}, 7, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        auto s = StockPanel(kSleeveFlat, c.Height, c.Layers);
        s->View.CadImportState[0] = c.Cad;
        for (const auto& [d, h] : c.Stocked)
            s->View.BqStock[d][h] = 1;
        ChooseStockedAnchorSizes(*s, ShippedTables());
        EXPECT_EQ(s->Results.SleeveAnchorDiameterIndex, c.Diameter);
        EXPECT_FLOAT_EQ(s->Results.SleeveAnchorHeight, c.SleeveHeight);
    }
}

TEST(AnchorHeights, StockedFlatAnchorFoundFurtherOn)
{
    // Only WY is in use (arrangement 2). Stocked: sheet 2, 26 cm (class 5),
    // length index 5 (length slot 4). Lengths 2..4 in every sheet class have
    // nothing; the next window 4..6 finds length 5 in sheet class 2.
    auto s = StockPanel(kSleeveFlat);
    s->Results.SleeveAnchorHeight = 0;  // no sleeve anchor to move
    s->View.WyStock[2][5][4] = 1;

    s->View.StockRecalcPending = 0;
    ChooseStockedAnchorSizes(*s, ShippedTables());
    EXPECT_EQ(s->Results.FlatAnchorLengthIndex, (std::array<int, 4>{2, 2, 2, 2}));

    s->View.StockRecalcPending = 1;
    ChooseStockedAnchorSizes(*s, ShippedTables());
    const DesignResults& r = s->Results;
    EXPECT_EQ(r.FlatAnchorLengthIndex, (std::array<int, 4>{2, 5, 2, 2}));
    EXPECT_EQ(r.DesignClasses[2], 2);
    EXPECT_FLOAT_EQ(r.FlatAnchorBaseHeight, 26);
    EXPECT_EQ(r.FlatAnchorHeight, (std::array<float, 4>{26, 26, 26, 26}));
}

TEST(AnchorHeights, StockedFlatAnchorSearchStopsWhereTheNextLengthDoesNotFit)
{
    // 45 high: sleeve 1 (42) fits, WY2 turned 2h = 34; WY up the panel needs
    // 2h = 38 at length 3, 42 at 4 and 46 at 5 > 45. Stocked only at 5.
    for (int cad : {0, 1}) {
        SCOPED_TRACE(cad);
        auto s = StockPanel(kSleeveFlat, 45);
        s->Results.SleeveAnchorDiameterIndex = 1;
        s->Results.SleeveAnchorHeight = 0;
        s->Input.SlotRotated[3] = 1;
        s->View.CadImportState[0] = cad;
        s->View.WyStock[1][3][4] = 1;
        ChooseStockedAnchorSizes(*s, ShippedTables());
        EXPECT_EQ(s->Results.FlatAnchorLengthIndex[1], cad != 0 ? 5 : 2);
    }
}

TEST(AnchorHeights, StockedFlatAnchorsOfArrangement3CountAsAlike)
{
    // WY1 and WY2 start at length 3, WY at 2. Stocked in sheet class 1:
    // length 2 at 20 (class 3) and length 3 at 22.5 (class 4).
    auto s = StockPanel(kFlatFlat);
    s->View.WyStock[1][3][1] = 1;
    s->View.WyStock[1][4][2] = 1;
    s->Results.FlatAnchorLengthIndex = {3, 2, 2, 2};

    // WY1 finds 22.5 at length 3, WY and WY2 20 at length 2: WY2 is as tall
    // as WY, so all count as alike and take WY's 20.
    ChooseStockedAnchorSizes(*s, ShippedTables());
    EXPECT_EQ(s->Results.FlatAnchorLengthIndex, (std::array<int, 4>{3, 2, 2, 2}));
    EXPECT_FLOAT_EQ(s->Results.FlatAnchorBaseHeight, 20);
    EXPECT_EQ(s->Results.FlatAnchorHeight, (std::array<float, 4>{20, 20, 20, 20}));
    EXPECT_EQ(s->Results.DesignClasses[2], 1);

    // WY1 and WY2 at length 3, stocked only at length 4 (22.5): both differ
    // from WY, so the lengths and the sheet class go back; the heights found
    // stay (WY, WY1, WY2, WY3 = 20, 22.5, 22.5, 20).
    auto t = StockPanel(kFlatFlat);
    t->View.WyStock[1][3][1] = 1;
    t->View.WyStock[1][4][3] = 1;
    t->Results.FlatAnchorLengthIndex = {3, 2, 3, 2};
    ChooseStockedAnchorSizes(*t, ShippedTables());
    EXPECT_EQ(t->Results.FlatAnchorLengthIndex, (std::array<int, 4>{3, 2, 3, 2}));
    EXPECT_EQ(t->Results.DesignClasses[2], 1);
    EXPECT_FLOAT_EQ(t->Results.FlatAnchorBaseHeight, 20);
    EXPECT_EQ(t->Results.FlatAnchorHeight, (std::array<float, 4>{20, 22.5f, 22.5f, 20}));
}

// ---- Sandwich-anchor stock rows ----------------------------------------------

TEST(AnchorHeights, SandwichAnchorRowsCompleteInStock)
{
    struct Case {
        const char* What;
        int Row;
        int Column;  // the cell set to 0; row 0 = none
        std::array<int, 5> Complete;
    };
    const Case cases[] = {
        {"start-up stock", 0, 0, {0, 1, 1, 1, 1}},
        {"row 4, 520 mm", 4, 19, {0, 1, 1, 1, 0}},
        {"row 1, 160 mm", 1, 1, {0, 0, 1, 1, 1}},
        {"row 3, 160 mm (no standard height)", 3, 1, {0, 1, 1, 1, 1}},
        {"row 1, 280 mm (no standard height)", 1, 7, {0, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        auto s = StartedState();
        CatalogueState& stock = s->View;
        stock.KrtRowComplete = {};
        if (c.Row != 0)
            stock.KrtStock1[c.Row][c.Column] = 0;
        UpdateSandwichAnchorStockRows(stock);
        EXPECT_EQ(stock.KrtRowComplete, c.Complete);
    }
}

}  // namespace
