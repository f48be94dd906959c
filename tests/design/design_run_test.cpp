#include "base/recording_prompts.h"
#include "base/truncate.h"
#include "design/anchor_heights.h"
#include "design/article_numbers.h"
#include "design/bearing_system.h"
#include "design/design_run.h"
#include "design/geometry_pass.h"
#include "design/pin_layout.h"
#include "design/pin_length.h"
#include "model/design_state.h"
#include "support/shipped_data.h"
#include "support/state_fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

TEST(DesignRun, ARunAfterPinErrorsOnlySetsTheAnglesAndTheWeight)
{
    auto s = StartedState();
    s->Results.DesignErrorCount = 1;
    s->Results.DesignPass = 1;
    s->Input.InsulationThickness = 12;
    RebuildDerivedGeometry(*s);
    RecordingPrompts prompts;
    const DesignRunOutcome out = RunDesignCalculation(*s, ShippedContext(), prompts);
    EXPECT_EQ(s->Results.DesignErrorCount, 2);
    EXPECT_EQ(out.BackToInput, 1);
    EXPECT_FALSE(out.Complete);
    EXPECT_FLOAT_EQ(s->Input.DlxLayoutDistances[1], 0.5f * 12 + 20);
    EXPECT_DOUBLE_EQ(s->Results.AnchorInclination[0], std::atan(1.0));
    EXPECT_DOUBLE_EQ(s->Results.AnchorInclination[5], std::atan(1.0) * 2 / 3);
    // 600 x 300 x 8 cm at 25 kN/m3.
    EXPECT_FLOAT_EQ(s->Results.FacingLayerWeight[0], 36);
    // No pins were laid out, no anchor designed.
    EXPECT_EQ(s->Input.PinGridSize[0], 0);
    EXPECT_EQ(s->Results.DesignPass, 1);
    EXPECT_EQ(prompts.MessageCount(), 0);
}

TEST(DesignRun, LargestAnchorPinDistance)
{
    // Arrangement 3: the reference is (x of WY2, y of WY1) = (300, 100).
    // Pins at (0, 100): 300; (300, 500): 400; (600, 500) inactive: 500 is
    // not counted; (303.5, 100): 3.5.
    DesignState s;
    s.Input.AnchorArrangement = ArrangementCode::WyWy;
    s.Results.FlatAnchor2XY = {300, 900};
    s.Results.FlatAnchor1XY = {900, 100};
    s.Input.PinGridSize = {2, 2};
    PinGrid& g = s.Results.Pins;
    g.X[1] = {0, 0, 300};
    g.Y[1] = {0, 100, 500};
    g.State[1] = {0, 1, 2};
    g.X[2] = {0, 600, 303.5f};
    g.Y[2] = {0, 500, 100};
    g.State[2] = {0, -1, 1};
    LargestAnchorPinDistance(s);
    EXPECT_EQ(s.Results.PinMaxDistance, 400);
    // Arrangement 1: from the sleeve anchor at (0, 0), (300, 500) is
    // 583.1 cm away: 583.
    s.Input.AnchorArrangement = ArrangementCode::Bq;
    LargestAnchorPinDistance(s);
    EXPECT_EQ(s.Results.PinMaxDistance, 583);
}

TEST(DesignRun, ALockedPositionKeepsItsPinsAndSizes)
{
    auto s = StartedState();
    RecordingPrompts prompts;
    s->Input.AnchorSystem = AnchorSystemCode::BqWy;
    ASSERT_TRUE(CalculatePosition(*s, ShippedContext(), prompts).Run.Complete);
    const auto grid = s->Input.PinGridSize;
    s->Results.Singles.SinglePinCount = 1;
    s->Results.SleeveAnchorDiameter = 12.7f;
    s->Results.DesignPass = 1;
    s->View.InputLocked = 1;
    RunDesignCalculation(*s, ShippedContext(), prompts);
    EXPECT_EQ(s->Input.PinGridSize, grid);
    EXPECT_EQ(s->Results.Singles.SinglePinCount, 1);
    EXPECT_NE(s->Results.SleeveAnchorDiameter, 28);
}

TEST(DesignRun, TheDisplayUnitDoesNotChangeTheDesign)
{
    // The panel with a window, in each system, entered with centimetres and
    // with millimetres as the display unit.
    for (AnchorSystemCode system : {AnchorSystemCode::Krt, AnchorSystemCode::BqWy, AnchorSystemCode::Dlx}) {
        std::map<std::string, std::string> results[2];
        for (int i = 0; i < 2; ++i) {
            auto s = StartedState();
            s->Input.AnchorSystem = system;
            s->Input.LengthUnit = i == 0 ? LengthUnitCode::Cm : LengthUnitCode::Mm;
            s->Input.RectOpeningCount = 1;
            s->Input.RectOpenings[1].X = 100;
            s->Input.RectOpenings[1].Y = 100;
            s->Input.RectOpenings[1].Length = 100;
            s->Input.RectOpenings[1].Height = 120;
            RecordingPrompts prompts;
            CalculatePosition(*s, ShippedContext(), prompts);
            results[i] = Fields(*s);
            results[i].erase("LengthUnit");
        }
        EXPECT_EQ(Differences(results[0], results[1]), std::vector<std::string>{}) << int(system);
        EXPECT_EQ(results[0]["DesignPass"], "2") << int(system);
    }
}

// A started position with these field lines.
std::unique_ptr<DesignState> StartedPosition(const char* lines)
{
    auto s = StartedState();
    const auto read = ReadFieldLines(*s, QString::fromLatin1(lines), QStringLiteral("test"));
    EXPECT_TRUE(read.has_value()) << read.error().ToString().toStdString();
    return s;
}

TEST(DesignRun, TheCalculationWarnsOnceOfACappedPinGrid)
{
    // 32 x 32 entered on 1500 x 400 cm with 30 cm at most between pins: the
    // columns would stand 47.4 apart, and the grid is capped. The command
    // lays the pins out, and the run keeps that layout.
    auto s = StartedPosition("AnchorSystem=2\nPanelLength=1500\nHeightLeft=400\nHeightRight=400\n"
                             "InsulationThickness=12\nPinGridMode=2\nPinGridSize[0]=32\nPinGridSize[1]=32\n"
                             "PinMaxSpacingLimit=30\nPinGridAspectCheck=0\n");
    RecordingPrompts prompts;
    CalculatePosition(*s, ShippedContext(), prompts);
    int capped = 0;
    for (const RecordingPrompts::Entry& e : prompts.Entries())
        capped += e.text == ShippedContext().Messages.PinGridLimitMessage ? 1 : 0;
    EXPECT_EQ(capped, 1);
    EXPECT_EQ(s->Results.PinGridLimited, 1);
    EXPECT_EQ(s->Input.PinGridSize, (std::array<int, 2>{32, 32}));
}

TEST(DesignRun, TheRunLaysOutAgainWhereTheCommandsLayoutMovedItsEdgeDistance)
{
    // 40 cm wide: the command's layout puts the columns 10 from the edge and
    // 10 apart (x 10, 20), as the free width 40 - 2 x 15 is below the
    // smallest spacing; the first run lays out again from edge distance 10:
    // x 10 and 30.
    auto s = StartedPosition("AnchorSystem=2\nPanelLength=40\nHeightLeft=200\nHeightRight=200\n");
    RecordingPrompts prompts;
    CalculatePosition(*s, ShippedContext(), prompts);
    ASSERT_EQ(s->Input.PinGridSize[1], 2);
    EXPECT_FLOAT_EQ(s->Results.Pins.X[1][1], 10);
    EXPECT_FLOAT_EQ(s->Results.Pins.X[1][2], 30);
}

// The calculation of a position that is not locked as its steps read one
// by one: the first run's start from nothing chosen before, a pin layout, a first run that lays the pins out again and
// names the articles of a complete design, the height step, the pin length, and the articles named again unless the
// design goes back to the input.
void CalculateStepByStep(DesignState& s, const DesignContext& context, Prompts& prompts)
{
    DesignResults& r = s.Results;
    s.View.StockRecalcPending = 0;
    s.Input.DesignVsFixed = 0;
    r.DesignErrorCount = 0;
    RebuildDerivedGeometry(s);
    UpdateFacingLayerWeight(s, true);
    if (r.DesignPass == 1 && r.BearingSearchResult == 0)
        StartFirstDesignRun(s);
    ComputeThicknessClasses(s);
    if (r.BearingSearchResult != 0)
        return;
    s.View.RecalcStoredPosition = 0;
    r.Singles.SinglePinCount = 0;
    LayOutPins(s, context.Messages, prompts);
    const DesignRunOutcome run = RunDesignCalculation(s, context, prompts);
    ApplyAnchorHeightStep(s, TruncateToInt(s.Input.HeightAdditionStep));
    ComputePinLength(s);
    if (run.BackToInput != 0 || (r.KrtError == 1 && s.Input.AnchorSystem == AnchorSystemCode::Krt))
        return;
    s.View.RecalcStoredPosition = 1;
    if (run.Complete)
        BuildArticleNumbers(s, true);
}

TEST(DesignRun, TheCalculationGivesWhatItsStepsOneByOneGive)
{
    // The calculation lays the pins out once where that layout settled and
    // names the articles once; every result stays as the steps give it.
    const char* positions[] = {
        "AnchorSystem=1\n",
        "AnchorSystem=2\nHeightAdditionStep=2\n",
        "AnchorSystem=3\nPanelLength=250\nHeightLeft=180\nHeightRight=180\n",
        // A complete design that a later pin check sends back to the input:
        // it keeps the articles the run named.
        "HeightLeft=175.9\nHeightRight=175.9\nVsThickness=14\n",
        // Too narrow for the edge distances: laid out twice.
        "AnchorSystem=2\nPanelLength=40\nHeightLeft=200\nHeightRight=200\n",
        "AnchorSystem=2\nPanelLength=1500\nHeightLeft=400\nHeightRight=400\nInsulationThickness=12\n"
        "PinGridMode=2\nPinGridSize[0]=32\nPinGridSize[1]=32\nRectOpeningCount=1\nRectOpenings[1].X=100\n"
        "RectOpenings[1].Y=100\nRectOpenings[1].Length=100\nRectOpenings[1].Height=120\n",
    };
    for (const char* lines : positions) {
        auto calculated = StartedPosition(lines);
        auto stepped = StartedPosition(lines);
        RecordingPrompts prompts;
        CalculatePosition(*calculated, ShippedContext(), prompts);
        CalculateStepByStep(*stepped, ShippedContext(), prompts);
        EXPECT_EQ(Differences(Fields(*calculated), Fields(*stepped)), std::vector<std::string>{}) << lines;
        EXPECT_FALSE(calculated->Results.ArticleNumbers[0].isEmpty()) << lines;
    }
}

TEST(DesignRun, CompletenessBySystem)
{
    struct Case {
        AnchorSystemCode system;
        ArrangementCode arrangement;
        int krtError, dlxFailed;
        std::array<int, 5> failed;
        bool succeeded;
    };
    using S = AnchorSystemCode;
    using A = ArrangementCode;
    const Case cases[] = {
        {S::Krt, A::WyWy, 0, 1, {1, 1, 1, 1, 1}, true},
        {S::Krt, A::WyWy, 1, 0, {}, false},
        {S::BqWy, A::Bq, 0, 0, {0, 1, 1, 1, 1}, true},  // only the sleeve anchor counts
        {S::BqWy, A::BqWy, 0, 0, {1, 0, 0, 0, 0}, false},
        {S::BqWy, A::WyWy, 0, 0, {1, 0, 0, 0, 0}, true},
        {S::BqWy, A::WyWy, 0, 0, {0, 0, 0, 0, 1}, false},
        {S::Dlx, A::WyWy, 1, 0, {1, 1, 1, 1, 1}, true},
        {S::Dlx, A::WyWy, 0, 1, {}, false},
    };
    for (const Case& c : cases) {
        DesignState s;
        s.Input.AnchorSystem = c.system;
        s.Input.AnchorArrangement = c.arrangement;
        s.Results.KrtError = c.krtError;
        s.Results.DlxDesignFailed = c.dlxFailed;
        s.Results.AnchorDesignFailed = c.failed;
        EXPECT_EQ(DesignComplete(s), c.succeeded) << int(c.system) << " " << int(c.arrangement);
    }
}

}  // namespace
