#include "base/recording_prompts.h"
#include "design/design_run.h"
#include "design/geometry_pass.h"
#include "model/design_state.h"
#include "support/shipped_data.h"
#include "support/state_fields.h"

#include <gtest/gtest.h>

#include <cmath>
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
