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

// The notes beneath the result strip: the drawing starts 20 px below
// their last row. The tall panel reaches up to row 90 without them (area
// top 40 + margin 90 - inset 40); notes down to row 100 take 30 px from its
// height; notes that end above row 70, and a wide panel that stays low,
// change nothing.
TEST(PanelViewTransform, TheDrawingStaysClearOfTheStripsNotes)
{
    const DesignState tall = Panel(200, 400);
    const float top = 600 - 400 * ComputePanelViewTransform(tall.Input, tall.Derived, tall.View).Transform.ScaleY;
    EXPECT_FLOAT_EQ(top, 90);
    const PanelTransform t = ComputePanelViewTransform(tall.Input, tall.Derived, tall.View, 100).Transform;
    EXPECT_FLOAT_EQ(t.ScaleY, 480.0f / 400);
    EXPECT_FLOAT_EQ(600 - 400 * t.ScaleY, 120);
    EXPECT_FLOAT_EQ(t.FacingOriginY, 600);
    EXPECT_FLOAT_EQ(ComputePanelViewTransform(tall.Input, tall.Derived, tall.View, 70).Transform.ScaleY, 510.0f / 400);
    const DesignState wide = Panel(600, 100);
    EXPECT_FLOAT_EQ(ComputePanelViewTransform(wide.Input, wide.Derived, wide.View, 100).Transform.ScaleY, 790.0f / 600);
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

namespace {

// An imported element of `width` x `height` cm (its extent starts at 0, as
// both imports leave it) in the drawing area of Panel(): room for 790 px
// across and 700 - 100 - 2 x 90 = 420 px up, the upper margin counted
// twice. Part 1 sits at (50, 100) .. (150, 300).
DesignState ImportedElement(float width, float height)
{
    DesignState s = Panel(100, 100);
    ImportModel& m = s.Derived.Import;
    m.Extent = {0, 0, width, height};
    SetImportPartCount(m, 2);
    m.Parts[1].MinX = 50;
    m.Parts[1].MinY = 100;
    m.Parts[1].MaxX = 150;
    m.Parts[1].MaxY = 300;
    return s;
}

}  // namespace

TEST(PanelViewTransform, ImportedElementLeavesTwiceTheUpperMargin)
{
    struct Case {
        const char* name;
        float width, height;
        float scaleX, scaleY;
    };
    const Case cases[] = {
        // 200 x 400: 420 / 400 = 1.05 limits; x stretched to 1.26.
        {"tall", 200, 400, 1.26f, 1.05f},
        // 600 x 100: 790 / 600 limits and y takes it.
        {"wide", 600, 100, 790.0f / 600, 790.0f / 600},
        // 600 x 400: y 1.05, x 1.26 would need 756 px, fits in 790.
        {"large", 600, 400, 1.26f, 1.05f},
        // 700 x 400: 1.26 x 700 = 882 px overruns; x fills the width.
        {"too wide to stretch", 700, 400, 790.0f / 700, 1.05f},
    };
    for (const Case& c : cases) {
        const DesignState s = ImportedElement(c.width, c.height);
        const PanelTransform t = ComputeImportedPanelViewTransform(s.Derived.Import, 1, 10, s.View).Transform;
        EXPECT_FLOAT_EQ(t.ScaleX, c.scaleX) << c.name;
        EXPECT_FLOAT_EQ(t.ScaleY, c.scaleY) << c.name;
        // The element's corner at 123 px, 600 px; the current part's at
        // its minimum corner; the chains below the element.
        EXPECT_FLOAT_EQ(t.BearingOriginX, 123) << c.name;
        EXPECT_FLOAT_EQ(t.BearingOriginY, 600) << c.name;
        EXPECT_FLOAT_EQ(t.FacingOriginX, 123 + 50 * c.scaleX) << c.name;
        EXPECT_FLOAT_EQ(t.FacingOriginY, 600 - 100 * c.scaleY) << c.name;
        EXPECT_FLOAT_EQ(t.DimBaseY, 600) << c.name;
        EXPECT_FLOAT_EQ(t.FacingLeftHeight, 200) << c.name;
    }
    // A tall element's top lies at 180 px: the area's top (40) plus twice
    // the upper margin (180) less the top inset (40).
    const DesignState tall = ImportedElement(200, 400);
    const PanelTransform t = ComputeImportedPanelViewTransform(tall.Derived.Import, 0, 10, tall.View).Transform;
    EXPECT_EQ(t.Bearing(0, 400).y(), 180);
    // Part 0 starts at the element's corner.
    EXPECT_FLOAT_EQ(t.FacingOriginX, 123);
    EXPECT_FLOAT_EQ(t.FacingOriginY, 600);
    // The pin-anchor symbol: trunc(10 x 1.26).
    EXPECT_EQ(ComputeImportedPanelViewTransform(tall.Derived.Import, 0, 10, tall.View).DlxSymbolPixels, 12);
}
