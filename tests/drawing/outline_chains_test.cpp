#include "drawing/drawing_plan.h"

#include "model/design_state.h"
#include "support/shipped_data.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using M = OutlineMeasure;
using S = OutlineSide;

constexpr DrawingOutput kOutputs[] = {DrawingOutput::View, DrawingOutput::Report, DrawingOutput::Dxf};

// A facing layer 640 cm long; heights at both ends, the bottom right
// corner's level (its edge slope times 640) and a ridge, with the outline
// points as the outline computation gives them.
class OutlinePlan : public ::testing::Test {
protected:
    void SetUp() override
    {
        s = std::make_unique<DesignState>();
        s->Derived.TotalLength = 640;
        Outline(300, 300, 0);
    }

    void Outline(float left, float right, float bottomRight, float ridge = 0, float ridgeX = 0)
    {
        PositionInput& in = s->Input;
        in.HeightLeft = left;
        in.HeightRight = right;
        in.VsRidgeHeight = ridge;
        in.VsRidgeX = ridgeX;
        in.RidgeInVs = ridge != 0 ? 1.0f : 0.0f;
        s->Derived.EdgeSlopes[1] = bottomRight / 640;
        const float apex = ridge != 0 ? left + ridge : (left + right) / 2;
        s->Derived.PanelPointY = {0, left, apex, right, bottomRight};
    }

    std::vector<M> Measures(DrawingOutput output) const
    {
        std::vector<M> measures;
        for (const OutlineDimension& d : PlanOutlineChains(*s, PlanOptionsFor(output)).Dimensions)
            measures.push_back(d.Measure);
        return measures;
    }

    std::unique_ptr<DesignState> s;
};

// The outline dimensions, written out: measure, side, near, far, value,
// piece, down.
void ExpectDimensions(const OutlineChainPlan& plan, const std::vector<OutlineDimension>& expected)
{
    ASSERT_EQ(plan.Dimensions.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const OutlineDimension& d = plan.Dimensions[i];
        const OutlineDimension& e = expected[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(d.Measure, e.Measure);
        EXPECT_EQ(d.Side, e.Side);
        EXPECT_EQ(d.Near, e.Near);
        EXPECT_EQ(d.Far, e.Far);
        EXPECT_EQ(d.Value, e.Value);
        EXPECT_EQ(d.Piece, e.Piece);
        EXPECT_EQ(d.Down, e.Down);
    }
}

// A panel with a window whose top falls from 310 to 260 and whose facing
// layer starts 10 above the bearing layer at the left only: the bottom
// right corner stands at 10 (slope 10 / 640). By hand: length 640; left
// height 10 + 300 = 310; right height from 10 to 10 + 250 = 260, so 250;
// the right chain goes on up to the left top corner, 310 - 260 = 50; and
// from the bottom right corner down to 0, 10. The window adds no stop.
TEST_F(OutlinePlan, StopsOfASlopedPanelWithAWindowByHand)
{
    Outline(300, 250, 10);
    s->Input.VsOffsetBottomLeft = 10;
    s->Derived.PanelPointY = {0, 310, 285, 260, 10};
    s->Input.RectOpeningCount = 1;
    s->Input.RectOpenings[1].X = 100;
    s->Input.RectOpenings[1].Y = 100;
    s->Input.RectOpenings[1].Length = 120;
    s->Input.RectOpenings[1].Height = 120;
    for (const DrawingOutput output : kOutputs) {
        SCOPED_TRACE(int(output));
        ExpectDimensions(PlanOutlineChains(*s, PlanOptionsFor(output)),
                         {
                             {M::Length, S::Below, 0, 640, 640, false, false},
                             {M::LeftHeight, S::Left, 0, 310, 310, false, false},
                             {M::RightHeight, S::Right, 10, 260, 250, false, false},
                             {M::RiseRight, S::Right, 260, 310, 50, true, false},
                             {M::DropRight, S::Right, 10, 0, 10, true, true},
                         });
    }
}

// A ridge 60 over a top left corner of 300 at x 250, the top right corner
// at 260 and the bottom right corner 10 below 0: the left chain goes on
// 60 to the apex at 360, the right one 100; the ridge position stands at
// 360. The view and the page carry the left chain down to -10 as well; the
// DXF measures a ridge panel's bottom by its heights alone.
TEST_F(OutlinePlan, RidgePanelWithASlopingBottom)
{
    Outline(300, 260, -10, 60, 250);
    for (const DrawingOutput output : kOutputs) {
        SCOPED_TRACE(int(output));
        std::vector<OutlineDimension> expected = {
            {M::Length, S::Below, 0, 640, 640, false, false},
            {M::LeftHeight, S::Left, 0, 300, 300, false, false},
            {M::RightHeight, S::Right, -10, 260, 270, false, false},
            {M::ApexLeft, S::Left, 300, 360, 60, true, false},
            {M::ApexRight, S::Right, 260, 360, 100, true, false},
            {M::RidgePosition, S::Above, 0, 250, 250, false, false},
        };
        if (output != DrawingOutput::Dxf)
            expected.push_back({M::DropLeft, S::Left, 0, -10, 10, true, true});
        const OutlineChainPlan plan = PlanOutlineChains(*s, PlanOptionsFor(output));
        ExpectDimensions(plan, expected);
        EXPECT_EQ(plan.TopLevel, 360);
        const OutlineDimension& drop = plan.Dimensions.back();
        if (drop.Down) {
            EXPECT_EQ(drop.Low(), -10);
            EXPECT_EQ(drop.High(), 0);
        }
    }
    // A ridge 20 below the left corner: no piece on the left, 280 - 260 on
    // the right, and the ridge position measured at the corner's level.
    Outline(300, 260, 0, -20, 40);
    const OutlineChainPlan low = PlanOutlineChains(*s, PlanOptionsFor(DrawingOutput::Report));
    EXPECT_EQ(Measures(DrawingOutput::Report),
              (std::vector<M>{M::Length, M::LeftHeight, M::RightHeight, M::ApexRight, M::RidgePosition}));
    EXPECT_EQ(low.Dimensions[3].Value, 20);
    EXPECT_EQ(low.TopLevel, 300);
}

TEST_F(OutlinePlan, WhichPiecesEachOutlineGets)
{
    struct Case {
        const char* name;
        float left, right, bottomRight, ridge;
        std::vector<M> pieces;
    };
    const Case cases[] = {
        {"rectangle", 300, 300, 0, 0, {}},
        {"top rises to the right", 300, 350, 0, 0, {M::RiseLeft}},
        {"top falls, bottom lower at the right", 300, 250, -32, 0, {M::RiseRight, M::DropLeft}},
        {"bottom lower at the left", 300, 300, 32, 0, {M::DropRight}},
        {"ridge over both corners", 300, 280, 0, 100, {M::ApexLeft, M::ApexRight, M::RidgePosition}},
    };
    for (const Case& c : cases) {
        Outline(c.left, c.right, c.bottomRight, c.ridge, 250);
        std::vector<M> expected = {M::Length, M::LeftHeight, M::RightHeight};
        expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
        for (const DrawingOutput output : kOutputs)
            EXPECT_EQ(Measures(output), expected) << c.name << " " << int(output);
    }
    // Only exactly 1.0 marks a ridge.
    Outline(300, 280, 0, 100, 250);
    s->Input.RidgeInVs = 0.5f;
    EXPECT_EQ(Measures(DrawingOutput::Dxf), (std::vector<M>{M::Length, M::LeftHeight, M::RightHeight, M::RiseRight}));
}

// An imported element: the view draws its contours without chains, the
// page measures the current part's extent, the DXF (not offered for an
// imported element) the panel as entered.
TEST_F(OutlinePlan, ImportedElementMeasuredByItsCurrentPart)
{
    Outline(300, 250, 0);
    s->View.CadImportState = {1, 1};
    s->Derived.Import.Parts.resize(2);
    ImportPart& part = s->Derived.Import.Parts[1];
    part.MinX = 100;
    part.MaxX = 400;
    part.MinY = 50;
    part.MaxY = 250;
    EXPECT_TRUE(PlanOutlineChains(*s, PlanOptionsFor(DrawingOutput::View)).Dimensions.empty());
    ExpectDimensions(PlanOutlineChains(*s, PlanOptionsFor(DrawingOutput::Report)),
                     {
                         {M::Length, S::Below, 0, 300, 300, false, false},
                         {M::LeftHeight, S::Left, 0, 200, 200, false, false},
                         {M::RightHeight, S::Right, 0, 200, 200, false, false},
                     });
    EXPECT_EQ(Measures(DrawingOutput::Dxf), (std::vector<M>{M::Length, M::LeftHeight, M::RightHeight, M::RiseRight}));
    // The drawing plan carries the same chains.
    EXPECT_EQ(BuildDrawingPlan(*s, ShippedTables(), DrawingOutput::Report).OutlineChains.Dimensions.size(), 3u);
}

}  // namespace
