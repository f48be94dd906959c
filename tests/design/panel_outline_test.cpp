#include "design/panel_outline.h"
#include "input/sketch_geometry.h"
#include "model/design_state.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct PanelCase {
    float length = 600, heightLeft = 300, heightRight = 300;
    float ridgeInTs = 0, ridgeX = 0, ridgeHeight = 0;
    float ridgeInVs = 0, vsRidgeX = 0, vsRidgeHeight = 0;
    float offLeft = 0, offRight = 0, offBottomLeft = 0, offBottomRight = 0;
    float offTopLeft = 0, offTopRight = 0;
};

// Sets the inputs and runs the sketch update the outline relies on.
void Prepare(DesignState& s, const PanelCase& p)
{
    s.Input.PanelLength = p.length;
    s.Input.HeightLeft = p.heightLeft;
    s.Input.HeightRight = p.heightRight;
    s.Input.RidgeInTs = p.ridgeInTs;
    s.Input.RidgeX = p.ridgeX;
    s.Input.RidgeHeight = p.ridgeHeight;
    s.Input.RidgeInVs = p.ridgeInVs;
    s.Input.VsRidgeX = p.vsRidgeX;
    s.Input.VsRidgeHeight = p.vsRidgeHeight;
    s.Input.VsOffsetLeft = p.offLeft;
    s.Input.VsOffsetRight = p.offRight;
    s.Input.VsOffsetBottomLeft = p.offBottomLeft;
    s.Input.VsOffsetBottomRight = p.offBottomRight;
    s.Input.VsOffsetTopLeft = p.offTopLeft;
    s.Input.VsOffsetTopRight = p.offTopRight;
    UpdateSketchGeometry(s.Input, s.Derived);
}

struct OutlineCase {
    std::string name;
    PanelCase in;
    std::array<float, 6> x, y;  // corners 0..5
    std::array<float, 4> slopes;
    int ridgeFound;
    float totalHeight;
};

// Corners worked out by hand: the outline is where both layers overlap,
// in the facing frame.
const OutlineCase kCases[] = {
    {"flat rectangle", {}, {0, 0, 300, 600, 600, 300}, {0, 300, 300, 300, 0, 0}, {0, 0, 0, 0}, 0, 300},
    // Both tops on one line: parallel, so the top corner is the middle.
    {"sloped top",
     {.length = 400, .heightLeft = 200, .heightRight = 300},
     {0, 0, 200, 400, 400, 200},
     {0, 200, 250, 300, 0, 0},
     {0.25f, -0.25f, 0, 0},
     0,
     300},
    // Facing top 120 -> 130 crosses load-bearing top 100 -> 150 at x = 50.
    {"top lines cross",
     {.length = 100, .heightLeft = 100, .heightRight = 150, .offTopLeft = 20, .offTopRight = -20},
     {0, 0, 50, 100, 100, 50},
     {0, 100, 125, 130, 0, 0},
     {0.5f, -0.1f, 0, 0},
     1,
     130},
    // Level facing top at 350 cuts the load-bearing ridge (200, 400) at
    // x = 100 and x = 400: the top corner is their midpoint.
    {"ridge in load-bearing layer",
     {.ridgeInTs = 1, .ridgeX = 200, .ridgeHeight = 100, .offTopLeft = 50, .offTopRight = 50},
     {0, 0, 250, 600, 600, 300},
     {0, 300, 350, 300, 0, 0},
     {0.2f, 50.0f / 350, 0, 0},
     1,
     350},
    // Facing ridge (300, 350) over ends at 250 cuts the load-bearing top
    // 300 at x = 150 and x = 450.
    {"ridge in facing layer",
     {.ridgeInVs = 1, .vsRidgeX = 300, .vsRidgeHeight = 100, .offTopLeft = -50, .offTopRight = -50},
     {0, 0, 300, 600, 600, 300},
     {0, 250, 300, 250, 0, 0},
     {50.0f / 300, 50.0f / 300, 0, 0},
     1,
     350},
    {"ridges at one x, load-bearing lower",
     {.ridgeInTs = 1, .ridgeX = 300, .ridgeHeight = 50, .ridgeInVs = 1, .vsRidgeX = 300, .vsRidgeHeight = 80},
     {0, 0, 300, 600, 600, 300},
     {0, 300, 350, 300, 0, 0},
     {50.0f / 300, 50.0f / 300, 0, 0},
     1,
     380},
    // Facing ridge (200, 390) with ends at 330 against the load-bearing
    // ridge (300, 420): its right edge crosses both load-bearing edges, at
    // x = 120 / 0.55 and x = 480; y is the lower ridge.
    {"ridges crossing",
     {.ridgeInTs = 1,
      .ridgeX = 300,
      .ridgeHeight = 120,
      .ridgeInVs = 1,
      .vsRidgeX = 200,
      .vsRidgeHeight = 60,
      .offTopLeft = 30,
      .offTopRight = 30},
     {0, 0, (120.0f / 0.55f + 480) / 2, 600, 600, 300},
     {0, 300, 390, 300, 0, 0},
     {90 / ((120.0f / 0.55f + 480) / 2), 90 / (600 - (120.0f / 0.55f + 480) / 2), 0, 0},
     1,
     390},
    // Facing layer lies under the load-bearing top everywhere: its ridge.
    {"facing ridge under load-bearing ridge",
     {.ridgeInTs = 1, .ridgeX = 300, .ridgeHeight = 100, .ridgeInVs = 1, .vsRidgeX = 200, .vsRidgeHeight = 40},
     {0, 0, 200, 600, 600, 300},
     {0, 300, 340, 300, 0, 0},
     {0.2f, 0.1f, 0, 0},
     0,
     340},
    // Facing layer larger all round: the outline is the load-bearing layer.
    {"positive offsets",
     {.length = 500,
      .heightLeft = 250,
      .heightRight = 250,
      .offLeft = 10,
      .offRight = 20,
      .offBottomLeft = 5,
      .offBottomRight = 5,
      .offTopLeft = 8,
      .offTopRight = 8},
     {10, 10, 260, 510, 510, 260},
     {5, 255, 255, 255, 5, 5},
     {0, 0, 0, 0},
     0,
     263},
    // Facing layer set back all round: the outline is the facing layer.
    {"negative offsets",
     {.length = 500,
      .heightLeft = 250,
      .heightRight = 250,
      .offLeft = -10,
      .offRight = -20,
      .offBottomLeft = -5,
      .offBottomRight = -5,
      .offTopLeft = -8,
      .offTopRight = -8},
     {0, 0, 235, 470, 470, 240},
     {0, 237, 237, 237, 0, 0},
     {0, 0, 0, 0},
     0,
     237},
    // Facing top below a sloping load-bearing top, facing wider: the top
    // corners follow the facing top (190 + x * 100 / 440) at x = 20 and 420.
    {"facing top lower, facing wider",
     {.length = 400,
      .heightLeft = 200,
      .heightRight = 300,
      .offLeft = 20,
      .offRight = 20,
      .offTopLeft = -10,
      .offTopRight = -10},
     {20, 20, 220, 420, 420, 220},
     {0, 194.5454f, 240, 285.4545f, 0, 0},
     {(240 - 194.5454f) / 200, (240 - 285.4545f) / 200, 0, 0},
     0,
     290},
    // Facing top higher, facing set back: the top corners follow the
    // load-bearing top (200 + (x + 20) / 4), which starts at x = -20.
    {"facing top higher, facing set back",
     {.length = 400,
      .heightLeft = 200,
      .heightRight = 300,
      .offLeft = -20,
      .offRight = -20,
      .offTopLeft = 10,
      .offTopRight = 10},
     {0, 0, 180, 360, 360, 180},
     {0, 205, 250, 295, 0, 0},
     {0.25f, -0.25f, 0, 0},
     0,
     310},
    // Facing bottom falls 12 to the right, below the load-bearing bottom.
    {"sloping bottom below",
     {.offBottomRight = 12},
     {0, 0, 300, 600, 600, 300},
     {0, 300, 300, 300, 0, 0},
     {0, 0, 0, 0},
     0,
     312},
    // Facing bottom 0 -> 12 crosses the load-bearing bottom (3) at x = 150.
    {"rising bottom crosses",
     {.offBottomLeft = 3, .offBottomRight = -9},
     {0, 0, 300, 600, 600, 150},
     {3, 303, 303, 303, 12, 3},
     {0, 0, 0, 0.02f},
     0,
     303},
    // Facing bottom 0 -> -12 crosses the load-bearing bottom (-3) at x = 150.
    {"falling bottom crosses",
     {.offBottomLeft = -3, .offBottomRight = 9},
     {0, 0, 300, 600, 600, 150},
     {0, 297, 297, 297, -3, -3},
     {0, 0, -0.02f, 0},
     0,
     309},
    {"level bottom offset below",
     {.offBottomLeft = -7, .offBottomRight = -7},
     {0, 0, 300, 600, 600, 300},
     {0, 293, 293, 293, 0, 0},
     {0, 0, 0, 0},
     0,
     293},
    {"level bottom offset above",
     {.offBottomLeft = 7, .offBottomRight = 7},
     {0, 0, 300, 600, 600, 300},
     {7, 307, 307, 307, 7, 7},
     {0, 0, 0, 0},
     0,
     307},
};

TEST(PanelOutline, CornersAndSlopesOfPanelTable)
{
    for (const OutlineCase& c : kCases) {
        SCOPED_TRACE(c.name);
        DesignState s;
        Prepare(s, c.in);
        s.Derived.VsRidgePoint = {-1, -1};
        UpdatePanelOutline(s.Input, s.Derived);
        for (int i = 0; i < 6; ++i) {
            EXPECT_NEAR(s.Derived.VsCorners.X[i], c.x[i], 2e-3f) << "x" << i;
            EXPECT_NEAR(s.Derived.VsCorners.Y[i], c.y[i], 2e-4f) << "y" << i;
        }
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(s.Derived.OutlineSlopes[i], c.slopes[i], 1e-5f) << "slope " << i;
        EXPECT_EQ(s.Derived.VsRidgeFound, c.ridgeFound);
        if (c.ridgeFound) {
            EXPECT_FLOAT_EQ(s.Derived.VsRidgePoint[0], s.Derived.VsCorners.X[2]);
            EXPECT_FLOAT_EQ(s.Derived.VsRidgePoint[1], s.Derived.VsCorners.Y[2]);
        } else {
            EXPECT_EQ(s.Derived.VsRidgePoint[0], -1.0f);  // left alone
        }
        EXPECT_NEAR(s.Derived.TotalHeight, c.totalHeight, 1e-4f);
    }
}

TEST(PanelOutline, EnteredPoints)
{
    DesignState s;
    Prepare(s, {.ridgeInVs = 1,
                .vsRidgeX = 250,
                .vsRidgeHeight = 40,
                .offLeft = 10,
                .offRight = 20,
                .offBottomLeft = 5,
                .offBottomRight = 11,
                .offTopLeft = 8,
                .offTopRight = -4});
    UpdatePanelOutline(s.Input, s.Derived);
    // Total length 630; bottom falls by 6 over it.
    const std::array<float, 5> x = {0, 0, 250, 630, 630};
    const std::array<float, 5> y = {0, 313, 353, 301, -6};
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(s.Derived.PanelPointX[i], x[i]) << i;
        EXPECT_NEAR(s.Derived.PanelPointY[i], y[i], 1e-4f) << i;
    }
    EXPECT_NEAR(s.Derived.TotalHeight, 359, 1e-4f);

    // Without a facing ridge the top point is the middle of the top edge.
    s.Input.RidgeInVs = 0;
    UpdateSketchGeometry(s.Input, s.Derived);
    UpdatePanelOutline(s.Input, s.Derived);
    EXPECT_FLOAT_EQ(s.Derived.PanelPointX[2], 315);
    EXPECT_FLOAT_EQ(s.Derived.PanelPointY[2], 307);
}

TEST(PanelOutline, CornerHeightsKeepFourDecimals)
{
    EXPECT_FLOAT_EQ(TruncateToFourDecimals(12.34567f), 12.3456f);
    const float z = TruncateToFourDecimals(-0.00005f);
    EXPECT_EQ(z, 0.0f);
    EXPECT_FALSE(std::signbit(z));
    EXPECT_FLOAT_EQ(TruncateToFourDecimals(-2.71828f), -2.7182f);

    DesignState s;
    Prepare(s, {.length = 100, .heightLeft = 12.34567f, .heightRight = 12.34567f});
    UpdatePanelOutline(s.Input, s.Derived);
    EXPECT_FLOAT_EQ(s.Derived.VsCorners.Y[1], 12.3456f);
    EXPECT_FLOAT_EQ(s.Derived.VsCorners.Y[3], 12.3456f);
    // The entered points are not rounded.
    EXPECT_FLOAT_EQ(s.Derived.PanelPointY[1], 12.34567f);
}

TEST(PanelOutline, DegenerateInputGivesFiniteOutline)
{
    for (PanelCase in : {PanelCase{.length = 0}, PanelCase{.length = 0, .heightLeft = 0, .heightRight = 0},
                         PanelCase{.ridgeInTs = 1, .ridgeX = 0, .ridgeHeight = 50},
                         PanelCase{.ridgeInVs = 1, .vsRidgeX = 600, .vsRidgeHeight = 50}}) {
        DesignState s;
        Prepare(s, in);
        UpdatePanelOutline(s.Input, s.Derived);
        for (int i = 0; i < 6; ++i) {
            EXPECT_TRUE(std::isfinite(s.Derived.VsCorners.X[i]));
            EXPECT_TRUE(std::isfinite(s.Derived.VsCorners.Y[i]));
        }
        for (float v : s.Derived.OutlineSlopes)
            EXPECT_TRUE(std::isfinite(v));
        EXPECT_TRUE(std::isfinite(s.Derived.TotalHeight));
    }
}

}  // namespace
