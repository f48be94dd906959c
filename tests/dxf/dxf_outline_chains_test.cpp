#include "dxf/dxf_outline_chains.h"

#include "base/number_format.h"
#include "drawing/drawing_plan.h"
#include "dxf/chain_entities.h"
#include "model/design_state.h"
#include "model/length_units.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A 600 cm long facing layer without offsets; texts are 6 wide per
// character and 9 high (EightPixelMetrics), so "600.00" is 36 wide.
class OutlineChains : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetDecimalSeparator(QLatin1Char('.'));
        s = std::make_unique<DesignState>();
        ChangeLengthUnit(s->Input, int(LengthUnitCode::Cm));
        s->Derived.TotalLength = 600;
        s->View.DimTickLength = 5;
        Outline(300, 300, 0);
    }
    void TearDown() override { SetDecimalSeparator(QChar()); }

    // Heights at both ends and the slope of the bottom edge; the corner
    // points as the outline computation gives them.
    void Outline(float left, float right, float slope, float ridge = 0, float ridgeX = 0)
    {
        PositionInput& in = s->Input;
        in.HeightLeft = left;
        in.HeightRight = right;
        in.VsRidgeHeight = ridge;
        in.VsRidgeX = ridgeX;
        in.RidgeInVs = ridge != 0 ? 1.0f : 0.0f;
        s->Derived.EdgeSlopes[1] = slope;
        const float bottom = 600 * slope;
        const float apex = ridge != 0 ? left + ridge : (left + right) / 2;
        s->Derived.PanelPointY = {0, left, apex, right, bottom};
    }

    QStringList Entities(DxfChainOffsets offsets = {63, 70})
    {
        DxfWriter writer = DxfWriter::Fragment(0);
        DxfDimensionPen pen(writer, metrics, DimensionStyleOf(*s));
        WriteOutlineChains(pen, *s, PlanOutlineChains(*s, PlanOptionsFor(DrawingOutput::Dxf)), frame, offsets);
        return ChainEntities(writer.Bytes());
    }

    std::unique_ptr<DesignState> s;
    EightPixelMetrics metrics;
    DxfDimensionFrame frame{0, 600, 0};
};

TEST_F(OutlineChains, RectangleHasThreeDimensions)
{
    const QStringList expected = {
        "L 0 -53 0 -68",
        "L 600 -53 600 -68",
        "L -5 -63 605 -63",
        "C 0 -63",
        "C 600 -63",
        "T 282 -60 h9 600",
        "L -75 0 -60 0",
        "L -75 300 -60 300",
        "L -70 -5 -70 305",
        "C -70 0",
        "C -70 300",
        "T -75 132 h9 300 r90",
        // Right: 70 from the frame, ticks 15 toward the panel, the text on its side.
        "L 655 0 675 0",
        "L 655 300 675 300",
        "L 670 -5 670 305",
        "C 670 0",
        "C 670 300",
        "T 665 132 h9 300 r90",
    };
    EXPECT_EQ(Entities(), expected);
    // After the further anchors' chains the outline moves out to 84 and 95.
    const QStringList moved = Entities({84, 95});
    EXPECT_EQ(moved[2], "L -5 -84 605 -84");
    EXPECT_EQ(moved[8], "L -95 -5 -95 305");
    EXPECT_EQ(moved[14], "L 670 -5 670 305");
}

TEST_F(OutlineChains, PiecesOfASlopingTopAndBottom)
{
    // Top falls 3 to the right; the bottom edge rises 9.375 (1/64 of 600).
    Outline(300, 297, 1.0f / 64);
    const QStringList all = Entities();
    ASSERT_EQ(all.size(), 18 + 8);
    EXPECT_EQ(all.mid(12, 6), QStringList({"L 655 9.375 675 9.375", "L 655 297 675 297", "L 670 4.375 670 302",
                                           "C 670 9.375", "C 670 297", "T 665 135.188 h9 287.625 r90"}));
    // 5b: 3 is less than H + 4, so the text stands above the left top level;
    // 5d: likewise 9.375, its text 5 above the middle.
    EXPECT_EQ(all.mid(18),
              QStringList({"L 655 300 675 300", "L 670 305 670 292", "C 670 300", "T 665 305 h9 3 r90", "L 655 0 675 0",
                           "L 670 -5 670 14.375", "C 670 0", "T 665 9.6875 h9 9.375 r90"}));
}

TEST_F(OutlineChains, RidgePieces)
{
    Outline(300, 280, 0, 50, 250);
    const QStringList all = Entities();
    ASSERT_EQ(all.size(), 18 + 4 + 4 + 6);
    EXPECT_EQ(all.mid(18), QStringList({
                               // 6a: left top to the apex, the ridge height.
                               "L -75 350 -60 350",
                               "L -70 295 -70 355",
                               "C -70 350",
                               "T -75 310 h9 50 r90",
                               // 6b: right top to the apex, centred (70 is wide enough).
                               "L 655 350 675 350",
                               "L 670 275 670 355",
                               "C 670 350",
                               "T 665 300 h9 70 r90",
                               // 6c: the ridge position 15 above the apex, ticks 10 toward the panel.
                               "L 0 355 0 370",
                               "L 250 355 250 370",
                               "L -5 365 255 365",
                               "C 0 365",
                               "C 250 365",
                               "T 107 368 h9 250",
                           }));
    // A ridge below the left top corner: the top chain 15 above that corner.
    Outline(300, 250, 0, -20, 10);
    const QStringList low = Entities();
    EXPECT_EQ(low.mid(low.size() - 6), QStringList({"L 0 305 0 320", "L 10 305 10 320", "L -5 315 15 315", "C 0 315",
                                                    "C 10 315", "T 13 318 h9 10"}));
}

TEST_F(OutlineChains, LengthsInMillimetresAndCentimetres)
{
    // Too short for its text: right of the panel, 3 above the chain line.
    s->Derived.TotalLength = 20;
    EXPECT_EQ(Entities()[5], "T 23 -60 h9 20");  // "20.00" 30 wide
    // In mm the coordinates, the unrounded value and the chain's own sizes
    // (offset 630, overshoot 50, text 90 high and 30 above the line) scale;
    // "6000.0" is measured with the view's one decimal, 36 x 10 wide.
    s->Derived.TotalLength = 600;
    ChangeLengthUnit(s->Input, int(LengthUnitCode::Mm));
    const QStringList mm = Entities();
    EXPECT_EQ(mm[2], "L -50 -630 6050 -630");
    EXPECT_EQ(mm[5], "T 2820 -600 h90 6000");
    // The value is written unrounded, whatever the view shows.
    ChangeLengthUnit(s->Input, int(LengthUnitCode::Cm));
    s->Derived.TotalLength = 123.456f;
    EXPECT_EQ(Entities()[5], "T 43.728 -60 h9 123.456");  // "123.46" 36 wide
}

}  // namespace
