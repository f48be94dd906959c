#include "drawing/drawing_plan.h"

#include "design/active_pins.h"
#include "model/design_state.h"
#include "support/shipped_data.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A 600 x 300 cm BQ-WY panel: slot 1 at (450, 200), slot 2 at (150, 200),
// slot 3 at (100, 100), slot 4 at (500, 120), the added anchor at (200, 110).
class Plan : public ::testing::Test {
protected:
    void SetUp() override
    {
        s = std::make_unique<DesignState>();
        s->Input.AnchorSystem = AnchorSystemCode::BqWy;
        s->Input.AnchorArrangement = ArrangementCode::WyWy;
        s->Input.AnchorPairSpacing = 40;
        s->Input.KrtSpacing = 30;
        s->Results.AnchorGroupSize = {1, 1, 1, 1, 1};
        s->Results.FacingLayerCentroid = {300, 150, 0};
        s->Results.FlatAnchor1XY = {450, 200};
        s->Results.SleeveAnchorXY = {460, 210};
        s->Results.FlatAnchorXY = {150, 200};
        s->Results.FlatAnchor2XY = {100, 100};
        s->Results.FlatAnchor3XY = {500, 120};
        s->Input.AddedAnchorXY = {200, 110};
        s->Derived.TotalLength = 600;
    }
    // The view measures the places its redraw keeps, here the drawing places.
    AnchorChainPlan Chains(DrawingOutput output)
    {
        s->View.AnchorSlotXY = DrawnAnchorPlaces(*s);
        return BuildDrawingPlan(*s, ShippedTables(), output).AnchorChains;
    }
    std::unique_ptr<DesignState> s;
};

constexpr DrawingOutput kOutputs[] = {DrawingOutput::View, DrawingOutput::Report, DrawingOutput::Dxf};

TEST_F(Plan, AnchorsStandAtTheirDesignPlacesAndTheStateIsOnlyRead)
{
    s->View.AnchorSlotXY[4] = {7, 8};  // the added anchor is off: its entry stays
    s->View.AnchorSlotXY[1] = {1, 2};
    const AnchorPlaces places = BuildDrawingPlan(*s, ShippedTables(), DrawingOutput::Dxf).Anchors;
    EXPECT_EQ(places[1], (std::array<float, 2>{450, 200}));  // WY1 in the WY-WY arrangement
    EXPECT_EQ(places[2], (std::array<float, 2>{150, 200}));
    EXPECT_EQ(places[3], (std::array<float, 2>{100, 100}));
    EXPECT_EQ(places[4], (std::array<float, 2>{7, 8}));
    EXPECT_EQ(s->View.AnchorSlotXY[1], (std::array<float, 2>{1, 2}));
    s->Input.AnchorArrangement = ArrangementCode::BqWy;
    EXPECT_EQ(BuildDrawingPlan(*s, ShippedTables(), DrawingOutput::Dxf).Anchors[1], (std::array<float, 2>{460, 210}));
}

TEST_F(Plan, PinsUnderAnAnchorAreCoveredWithoutWritingTheState)
{
    s->Input.PinGridSize = {1, 2};
    s->Input.PinSearchRange = {10, 10};
    s->Results.Pins.X[1] = {0, 150, 300};
    s->Results.Pins.Y[1] = {0, 205, 205};
    s->Results.Pins.State[1] = {0, 2, -1};  // a doubled pin under slot 2, a free one marked before
    s->Results.ExtraPinCount = 3;
    const ActivePinStates pins = BuildDrawingPlan(*s, ShippedTables(), DrawingOutput::Dxf).Pins;
    EXPECT_EQ(pins.Grid[1][1], -2);
    EXPECT_EQ(pins.Grid[1][2], 1);
    EXPECT_EQ(pins.Count, 1 + 3);
    EXPECT_EQ(s->Results.Pins.State[1][1], 2);
    EXPECT_EQ(CountActivePins(*s), 4);
    EXPECT_EQ(s->Results.Pins.State[1][1], -2);
    EXPECT_EQ(s->Results.ActivePinCount, 4);
}

TEST_F(Plan, MainChainRunsLeftToRightWithItsPairs)
{
    s->Results.AnchorGroupSize[2] = 2;
    for (const DrawingOutput output : kOutputs) {
        const AnchorChainPlan c = Chains(output);
        ASSERT_EQ(c.Main.Points.size(), 2u);
        EXPECT_EQ(c.Main.Points[0].Slot, 2);
        EXPECT_TRUE(c.Main.Points[0].Pair);
        EXPECT_EQ(c.Main.Points[0].Half, 20.0f);
        EXPECT_EQ(c.Main.Points[1].Slot, 1);
        EXPECT_FALSE(c.Main.Points[1].Pair);
        // 150 - 40 / 2 to the pair's left anchor, its spacing 40, 450 - 150
        // - 20 clear to slot 1, 600 - 450 on to the end.
        EXPECT_EQ(c.Main.Values, (std::vector<float>{130, 40, 280, 150}));
        // Slot 1 lies right of slot 2: measured on the right, slot 2 on the left.
        EXPECT_TRUE(c.MainHeights[0].Right);
        EXPECT_FALSE(c.MainHeights[1].Right);
        EXPECT_TRUE(c.MainHeights[0].Shown && c.MainHeights[1].Shown);
    }
}

// A turned double point lies along x: its two anchors stand one above the
// other (as the pictures draw them), so the chain below the panel measures
// it as one point and its height ends at the lower anchor with the spacing
// above it; the chain still adds up to the panel's length.
TEST_F(Plan, ATurnedPairStandsOneAboveTheOtherOnItsHeight)
{
    s->Results.AnchorGroupSize[2] = 2;
    s->Input.SlotRotated[1] = 1;
    s->Input.SlotRotated[2] = 1;
    for (const DrawingOutput output : kOutputs) {
        const AnchorChainPlan c = Chains(output);
        ASSERT_EQ(c.Main.Points.size(), 2u);
        EXPECT_FALSE(c.Main.Points[0].Pair);
        EXPECT_EQ(c.Main.Values, (std::vector<float>{150, 300, 150}));
        const AnchorHeight& h = c.MainHeights[1];  // slot 2, on the left
        EXPECT_FALSE(h.Right);
        EXPECT_TRUE(h.PairShown);
        EXPECT_EQ(h.Value, 180.0f);  // 200 - 40 / 2
        EXPECT_EQ(h.PairValue, 40.0f);
        EXPECT_FALSE(c.MainHeights[0].PairShown);
    }

    // The sleeve anchor at 433 with the turned flat pair lined up under it
    // (the window fixture moved and turned): 433 and 167, not 433, 40 and
    // 147 (620 cm on a 600 cm panel).
    s->Input.AnchorArrangement = ArrangementCode::BqWy;
    s->Input.SlotRotated[1] = 0;
    s->Results.SleeveAnchorXY = {433, 200};
    s->Results.FlatAnchorXY = {433, 105};
    const AnchorChainPlan c = Chains(DrawingOutput::View);
    ASSERT_EQ(c.Main.Points.size(), 2u);
    EXPECT_FALSE(c.Main.Points[1].Pair);
    EXPECT_EQ(c.Main.Values, (std::vector<float>{433, 0, 167}));
    EXPECT_TRUE(c.MainHeights[1].PairShown);
    EXPECT_TRUE(c.MainHeights[1].Right);
    EXPECT_EQ(c.MainHeights[1].Value, 85.0f);
    EXPECT_EQ(c.MainHeights[1].PairValue, 40.0f);
}

// While an anchor is moved by hand the view's chains follow it; the page
// and the DXF measure the design.
TEST_F(Plan, TheViewMeasuresTheAnchorsWhereAMoveHasThem)
{
    s->View.AnchorSlotXY = DrawnAnchorPlaces(*s);
    s->View.AnchorSlotXY[2] = {180, 210};
    for (const DrawingOutput output : kOutputs) {
        const AnchorChainPlan c = BuildDrawingPlan(*s, ShippedTables(), output).AnchorChains;
        const bool view = output == DrawingOutput::View;
        const float moved = view ? 180 : 150;
        EXPECT_EQ(c.Main.Points[0].At, moved);
        EXPECT_EQ(c.Main.Values, (std::vector<float>{moved, 450 - moved, 150}));
        EXPECT_EQ(c.MainHeights[1].Value, view ? 210 : 200);
    }
}

// Where the outputs measure differently, the plan says so by the options
// each output is given.
TEST_F(Plan, TheReportKeepsItsOwnRulesForSleeveArrangementsAndHiddenSlots)
{
    s->Input.AnchorArrangement = ArrangementCode::BqWy;
    s->Results.AnchorGroupSize[2] = 2;
    s->Input.SlotHidden[1] = 1;
    for (const DrawingOutput output : kOutputs) {
        const bool report = output == DrawingOutput::Report;
        const AnchorChainPlan c = Chains(output);
        // The report pairs only in WY-WY and leaves the hidden slot 1 out.
        ASSERT_EQ(c.Main.Points.size(), report ? 1u : 2u);
        EXPECT_EQ(c.Main.Points[0].Slot, 2);
        EXPECT_EQ(c.Main.Points[0].Pair, !report);
        const std::vector<float> values = report ? std::vector<float>{150, 450} : std::vector<float>{130, 40, 290, 140};
        EXPECT_EQ(c.Main.Values, values);
        EXPECT_EQ(c.MainHeights[0].Shown, !report);
        EXPECT_FALSE(c.Further);
    }
    s->Input.AnchorArrangement = ArrangementCode::WyWy;
    s->Input.SlotHidden = {0, 0, 0, 1, 0};
    for (const DrawingOutput output : kOutputs)
        EXPECT_EQ(Chains(output).Further, output != DrawingOutput::Report);
}

TEST_F(Plan, FurtherChainOfSlots3And4OnATurnedPanel)
{
    // Slot 3 a pair standing right of slot 4, a single anchor.
    s->Input.FourthAnchorActive = 1;
    s->Input.TurnPanel = 1;
    s->Derived.PanelPointY[4] = 10;
    s->Results.FlatAnchor2XY = {500, 100};
    s->Results.FlatAnchor3XY = {100, 120};
    s->Results.AnchorGroupSize[3] = 2;
    // Every output: the spacing of 40 stands with slot 3, the pair, on the
    // right; the chain on the left ends at slot 4 itself.
    for (const DrawingOutput output : kOutputs) {
        const AnchorChainPlan p = Chains(output);
        ASSERT_TRUE(p.Further);
        ASSERT_EQ(p.FurtherChain.Points.size(), 2u);
        EXPECT_EQ(p.FurtherChain.Points[0].At, 100);
        EXPECT_EQ(p.FurtherChain.Points[1].At, 500);
        EXPECT_EQ(p.FurtherChain.Values, (std::vector<float>{100, 400, 100}));
        EXPECT_EQ(p.FurtherLeft.Slot, 4);
        EXPECT_EQ(p.FurtherRight.Slot, 3);
        EXPECT_EQ(p.FurtherLeft.Half, 0) << int(output);
        EXPECT_EQ(p.FurtherRight.Half, 20) << int(output);
        EXPECT_FALSE(p.FurtherLeft.PairShown) << int(output);
        EXPECT_TRUE(p.FurtherRight.PairShown) << int(output);
        // The heights up to slot 4 and to the lower anchor of the pair at
        // 100 - 20, on the right from the lower right corner at 10.
        EXPECT_EQ(p.FurtherLeft.Value, 120) << int(output);
        EXPECT_EQ(p.FurtherRight.Value, 70) << int(output);
        EXPECT_EQ(p.FurtherRight.PairValue, 40) << int(output);
    }
}

// Without the fourth anchor only the report measures a pair of slot 3 (on
// the side it stands), and the added anchor beside it is never a pair.
TEST_F(Plan, FurtherPairOfSlot3WithoutTheFourthAnchor)
{
    s->Input.TurnPanel = 1;
    s->Results.AnchorGroupSize[3] = 2;
    struct Case {
        bool Added;
        float Slot3X;  // the centroid lies at x = 300
        DrawingOutput Output;
        float LeftHalf, RightHalf;
    };
    for (const Case& c : {Case{false, 100, DrawingOutput::Report, 20, 0},
                          Case{false, 400, DrawingOutput::Report, 0, 20}, Case{true, 100, DrawingOutput::Report, 20, 0},
                          Case{false, 100, DrawingOutput::View, 0, 0}, Case{true, 100, DrawingOutput::View, 0, 0},
                          Case{false, 400, DrawingOutput::Dxf, 0, 0}, Case{true, 100, DrawingOutput::Dxf, 0, 0}}) {
        s->Input.AddedAnchorActive = c.Added ? 1 : 0;
        s->Results.FlatAnchor2XY = {c.Slot3X, 100};
        const AnchorChainPlan p = Chains(c.Output);
        const std::string what =
            std::to_string(int(c.Output)) + (c.Added ? " added" : " alone") + std::to_string(int(c.Slot3X));
        EXPECT_EQ(p.FurtherLeft.Half, c.LeftHalf) << what;
        EXPECT_EQ(p.FurtherRight.Half, c.RightHalf) << what;
        EXPECT_EQ(p.FurtherLeft.PairShown, c.LeftHalf > 0) << what;
        EXPECT_EQ(p.FurtherRight.PairShown, c.RightHalf > 0) << what;
    }
}

TEST_F(Plan, OneFurtherStopWhereTheAnchorsShareTheirX)
{
    s->Input.AddedAnchorActive = 1;
    s->Input.AddedAnchorXY = {100, 250};
    for (const DrawingOutput output : kOutputs) {
        const AnchorChainPlan p = Chains(output);
        ASSERT_EQ(p.FurtherChain.Points.size(), 1u);
        EXPECT_EQ(p.FurtherChain.Values, (std::vector<float>{100, 500}));
        EXPECT_EQ(p.FurtherLeft.Slot, 3);  // equal x: slot 3 on the left
        EXPECT_EQ(p.FurtherRight.Slot, 5);
    }
    // Alone beside a sleeve arrangement, the added anchor is measured on
    // the side of the centroid.
    s->Input.AnchorArrangement = ArrangementCode::Bq;
    s->Input.AddedAnchorXY = {301, 250};
    const AnchorChainPlan p = Chains(DrawingOutput::View);
    EXPECT_FALSE(p.FurtherLeft.Shown);
    EXPECT_TRUE(p.FurtherRight.Shown);
    EXPECT_EQ(p.FurtherRight.Slot, 5);
}

// The view and the report measure the first row and column to the far
// edges; the DXF the edge distance and the first spacing only.
TEST_F(Plan, PinGridChainsByOutput)
{
    s->Input.HeightLeft = 300;
    s->Results.Pins.X[1] = {0, 15, 129, 243};
    s->Results.Pins.Y[1][1] = 20;
    s->Results.Pins.Y[2][1] = 80;
    struct Case {
        int Rows;
        DrawingOutput Output;
        std::vector<float> Across, Up;
        bool ToFarEdge;
        // The spacings from 0 over the pins, on to 600 and 300.
        std::vector<float> AcrossValues, UpValues;
    };
    const Case cases[] = {
        {2, DrawingOutput::View, {15, 129, 243}, {20, 80}, true, {15, 114, 114, 357}, {20, 60, 220}},
        {2, DrawingOutput::Report, {15, 129, 243}, {20, 80}, true, {15, 114, 114, 357}, {20, 60, 220}},
        {2, DrawingOutput::Dxf, {15, 129}, {20, 80}, false, {15, 114}, {20, 60}},
        {0, DrawingOutput::View, {}, {}, false, {}, {}},
        {0, DrawingOutput::Dxf, {15, 129}, {}, false, {15, 114}, {}},  // each direction on its own
    };
    for (const Case& c : cases) {
        s->Input.PinGridSize = {c.Rows, 3};
        const PinGridChainPlan p = BuildDrawingPlan(*s, ShippedTables(), c.Output).PinGridChains;
        EXPECT_EQ(p.Across, c.Across) << c.Rows << " " << int(c.Output);
        EXPECT_EQ(p.Up, c.Up) << c.Rows << " " << int(c.Output);
        EXPECT_EQ(p.ToFarEdge, c.ToFarEdge) << c.Rows << " " << int(c.Output);
        EXPECT_EQ(p.AcrossValues, c.AcrossValues) << c.Rows << " " << int(c.Output);
        EXPECT_EQ(p.UpValues, c.UpValues) << c.Rows << " " << int(c.Output);
    }

    // An imported element's column runs to its current part's top; the
    // report, which measures that part, runs the row to the part's end.
    s->Input.PinGridSize = {2, 3};
    s->View.CadImportState = {1, 1, 0, 0, 0};
    s->Derived.Import.Parts.resize(2);
    s->Derived.Import.Parts[1].MaxX = 250;
    s->Derived.Import.Parts[1].MaxY = 280;
    for (const DrawingOutput output : {DrawingOutput::View, DrawingOutput::Report}) {
        const PinGridChainPlan p = BuildDrawingPlan(*s, ShippedTables(), output).PinGridChains;
        EXPECT_EQ(p.AcrossValues.back(), output == DrawingOutput::Report ? 7 : 357);
        EXPECT_EQ(p.UpValues.back(), 200);
    }
}

}  // namespace
