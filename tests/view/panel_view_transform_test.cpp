#include "view/panel_view_transform.h"

#include "model/design_state.h"

#include <gtest/gtest.h>

namespace {

// Drawing area 3..1003 x 40..740 with the margins 120, 90, 100, 90: room
// for 790 x 510 px; x = 0 of the panel at 123 px, its bottom at
// 740 - 40 - 100 = 600 px.
DesignState Panel(float length, float height)
{
    DesignState s;
    s.View.DrawArea = {3, 40, 1003, 740, 0, 0};
    s.View.DrawAreaInsets = {40, 0, 0, 0};
    s.View.ViewMargins = {120, 90, 100, 90};
    s.Input.PanelLength = length;
    s.Input.HeightLeft = height;
    s.Input.HeightRight = height;
    s.Derived.TotalLength = length;
    s.Derived.SketchOutlineKeys = {0, 0, 0, height, length / 2, height, length, height, length, 0};
    return s;
}

TEST(PanelViewTransform, ScalesFollowTheLimitingSide)
{
    struct Case {
        const char* name;
        float length, height;
        float scaleX, scaleY;
    };
    const Case cases[] = {
        // Wide and low: the width limits, y takes the x scale.
        {"wide", 600, 100, 790.0f / 600, 790.0f / 600},
        // Tall: the height limits, x is stretched by 1.2.
        {"tall", 200, 400, 1.2f * 510 / 400, 510.0f / 400},
        // Stretched x would overrun the width: x fills the width exactly.
        {"tall but wide", 600, 400, 790.0f / 600, 510.0f / 400},
    };
    for (const Case& c : cases) {
        const DesignState s = Panel(c.length, c.height);
        const PanelTransform t = ComputePanelViewTransform(s.Input, s.Derived, s.View).Transform;
        EXPECT_FLOAT_EQ(t.ScaleX, c.scaleX) << c.name;
        EXPECT_FLOAT_EQ(t.ScaleY, c.scaleY) << c.name;
        EXPECT_FLOAT_EQ(t.FacingOriginX, 123) << c.name;
        EXPECT_FLOAT_EQ(t.FacingOriginY, 600) << c.name;
        EXPECT_FLOAT_EQ(t.DimBaseY, 600) << c.name;
        EXPECT_FLOAT_EQ(t.FacingLeftHeight, c.height) << c.name;
    }
}

TEST(PanelViewTransform, FacingOffsetsMoveTheOrigins)
{
    // A facing layer projecting 10 cm on the left widens the panel to 610
    // cm and moves the load-bearing origin right; a recessed one moves the
    // facing origin right instead. 20 cm below shifts the load-bearing
    // layer up.
    DesignState s = Panel(600, 100);
    s.Input.VsOffsetLeft = 10;
    s.Input.VsOffsetBottomLeft = 20;
    s.Input.VsOffsetBottomRight = 20;
    PanelTransform t = ComputePanelViewTransform(s.Input, s.Derived, s.View).Transform;
    const float sx = 790.0f / 610;
    EXPECT_FLOAT_EQ(t.ScaleX, sx);
    EXPECT_FLOAT_EQ(t.BearingOriginX, 123 + 10 * sx);
    EXPECT_FLOAT_EQ(t.FacingOriginX, 123);
    EXPECT_FLOAT_EQ(t.BearingOriginY, 600 - 20 * t.ScaleY);
    EXPECT_FLOAT_EQ(t.FacingOriginY, 600);
    EXPECT_FLOAT_EQ(t.FacingLeftHeight, 120);

    s.Input.VsOffsetLeft = -10;
    t = ComputePanelViewTransform(s.Input, s.Derived, s.View).Transform;
    EXPECT_FLOAT_EQ(t.ScaleX, 790.0f / 600);
    EXPECT_FLOAT_EQ(t.BearingOriginX, 123);
    EXPECT_FLOAT_EQ(t.FacingOriginX, 123 + 10 * t.ScaleX);
}

TEST(PanelViewTransform, ASlopingBottomEdgeLowersTheDimensionBase)
{
    // The facing layer's bottom falls 30 cm to the right: its lower right
    // corner is the lowest point of the drawing.
    DesignState s = Panel(600, 100);
    s.Derived.EdgeSlopes[1] = -30.0f / 600;
    const PanelTransform t = ComputePanelViewTransform(s.Input, s.Derived, s.View).Transform;
    EXPECT_FLOAT_EQ(t.DimBaseY, t.FacingOriginY + 30 * t.ScaleY);
}

TEST(PanelViewTransform, AnEmptyPanelDoesNotDivideByZero)
{
    for (auto [length, height] : {std::pair{0.0f, 100.0f}, {600.0f, 0.0f}, {0.0f, 0.0f}}) {
        const DesignState s = Panel(length, height);
        const PanelTransform t = ComputePanelViewTransform(s.Input, s.Derived, s.View).Transform;
        EXPECT_TRUE(std::isfinite(t.ScaleX) && t.ScaleX > 0) << length << " x " << height;
        EXPECT_TRUE(std::isfinite(t.ScaleY) && t.ScaleY > 0) << length << " x " << height;
    }
}

TEST(PanelViewTransform, MapsDesignPointsByTruncation)
{
    PanelTransform t;
    t.ScaleX = 1.5f;
    t.ScaleY = 1.5f;
    t.FacingOriginX = 100;
    t.FacingOriginY = 500;
    // 100 + 10.5 x 1.5 = 115.75 -> 115; 500 - 10.5 x 1.5 = 484.25 -> 484.
    EXPECT_EQ(t.Facing(10.5f, 10.5f), QPoint(115, 484));
    EXPECT_FLOAT_EQ(t.DesignX(115.75f), 10.5f);
    EXPECT_FLOAT_EQ(t.DesignY(484.25f), 10.5f);
}

}  // namespace
