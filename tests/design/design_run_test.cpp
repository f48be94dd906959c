#include "base/recording_prompts.h"
#include "design/design_run.h"
#include "design/geometry_pass.h"
#include "model/design_state.h"
#include "model/field_registry.h"
#include "model/field_values.h"
#include "support/shipped_data.h"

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

// Every field that is not a view setting, as text.
std::map<std::string, std::string> Fields(const DesignState& s)
{
    std::map<std::string, std::string> fields;
    FieldRegistry::Instance().ForEachElement(s, true, [&](const FieldElement& e) {
        if (e.Spec->Kind != FieldKind::View)
            fields[e.Name().toStdString()] = FieldValueText(e.Get(s)).toStdString();
    });
    return fields;
}

// The fields whose values differ, as "name: a | b".
std::vector<std::string> Differences(const std::map<std::string, std::string>& a,
                                     const std::map<std::string, std::string>& b)
{
    std::vector<std::string> out;
    for (const auto& [name, value] : a) {
        const auto other = b.find(name);
        const std::string second = other == b.end() ? "(missing)" : other->second;
        if (second != value)
            out.push_back(name + ": " + value + " | " + second);
    }
    return out;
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
