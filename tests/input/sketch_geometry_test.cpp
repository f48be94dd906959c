/*
 * Checks the geometry behind the panel sketch in two stages, with expected values worked out by
 * hand. The first stage turns the panel inputs into outline corner points, edge slopes and slope
 * angles for the load-bearing and facing layers. The second fits those outlines into a pixel area,
 * giving scales, origins and the mapping from panel to screen coordinates. The stages share one
 * DesignState and must run in order: inputs first, then UpdateSketchGeometry to fill Derived, then
 * the layout, which reads both. The later tests cover zero dimensions and the conversion to whole
 * pixels.
 */
#include "input/sketch_geometry.h"
#include "model/design_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The panel inputs a case sets; everything else keeps the state's defaults.
struct PanelShape {
    // The defaults describe a flat 600 x 300 panel without ridges or offsets, so a case written as
    // {} is that panel and the others name just what differs.
    float length = 600, heightLeft = 300, heightRight = 300;
    float ridgeInTs = 0, ridgeX = 0, ridgeHeight = 0;
    float ridgeInVs = 0, vsRidgeX = 0, vsRidgeHeight = 0;
    // A positive offset makes the facing layer project beyond the load-bearing one on that side, a
    // negative one sets it back. Coordinates start at the load-bearing layer's lower-left corner,
    // so offLeft = 10 puts the facing edge at x = -10 and offBottomLeft = 5 puts its corner at y =
    // -5.
    float offLeft = 0, offRight = 0, offBottomLeft = 0, offBottomRight = 0;
    float offTopLeft = 0, offTopRight = 0;
};

// Writes every shape field, zeros included, so a second call on the same state fully replaces the
// earlier shape. Wall thicknesses, openings, view settings and Derived stay as they were; the
// caller must run UpdateSketchGeometry afterwards.
void Apply(DesignState& s, const PanelShape& p)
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
}

struct KeyCase {
    std::string name;
    PanelShape in;
    // Five x, y pairs running from the bottom left up, across the top and down to the bottom
    // right. The third pair is the ridge or, without one, the middle of the top: a 400 long panel
    // with heights 200 and 300 gives (200, 250).
    std::array<float, 10> bearingKeys;  // SketchOutlineKeys
    // Length plus both side offsets with their signs: 500 + 10 + 20 = 530, or 500 - 10 - 20 = 470.
    float totalLength;
    std::array<float, 10> facingKeys;  // TsOutlineKeys[3..12]
    // Highest point of either layer. With top offsets of -8 the facing layer ends at 242, yet the
    // extent stays 250 because the load-bearing layer reaches higher.
    float topExtent;                   // TsOutlineKeys[0]
    // Entries 0 and 2 are the facing top left and right of the ridge, 4 and 6 the same for the
    // load-bearing layer. The left ones count a rise to the right as positive, the right ones a
    // fall, so a ridge gives two positive values: 80 / 400 = 0.2 and 80 / 200 = 0.4. Without a
    // ridge both sides take the whole top and differ only in sign. Entry 1 is the facing bottom,
    // entry 3 its negative.
    std::array<float, 8> slopes;
};

// Values worked out by hand from the panel dimensions.
const KeyCase kKeyCases[] = {
    {"flat",
     {},
     {0, 0, 0, 300, 300, 300, 600, 300, 600, 0},
     600,
     {0, 0, 0, 300, 300, 300, 600, 300, 600, 0},
     300,
     {0, 0, 0, 0, 0, 0, 0, 0}},
    {"sloped top",
     {.length = 400, .heightLeft = 200, .heightRight = 300},
     {0, 0, 0, 200, 200, 250, 400, 300, 400, 0},
     400,
     {0, 0, 0, 200, 200, 250, 400, 300, 400, 0},
     300,
     {0.25f, 0, -0.25f, 0, 0.25f, 0, -0.25f, 0}},
    {"ridge in load-bearing layer",
     {.ridgeInTs = 1, .ridgeX = 200, .ridgeHeight = 100},
     {0, 0, 0, 300, 200, 400, 600, 300, 600, 0},
     600,
     {0, 0, 0, 300, 300, 300, 600, 300, 600, 0},
     400,
     {0, 0, 0, 0, 0.5f, 0, 0.25f, 0}},
    {"ridge in facing layer",
     {.ridgeInVs = 1, .vsRidgeX = 400, .vsRidgeHeight = 80},
     {0, 0, 0, 300, 300, 300, 600, 300, 600, 0},
     600,
     {0, 0, 0, 300, 400, 380, 600, 300, 600, 0},
     380,
     {0.2f, 0, 0.4f, 0, 0, 0, 0, 0}},
    // Facing layer larger on every side, top offsets differing.
    {"positive offsets",
     {.length = 500,
      .heightLeft = 250,
      .heightRight = 250,
      .offLeft = 10,
      .offRight = 20,
      .offBottomLeft = 5,
      .offBottomRight = 15,
      .offTopLeft = 8,
      .offTopRight = -4},
     {0, 0, 0, 250, 250, 250, 500, 250, 500, 0},
     530,
     {-10, -5, -10, 258, 255, 252, 520, 246, 520, -15},
     258,
     {-12.0f / 530, -10.0f / 530, 12.0f / 530, 10.0f / 530, 0, 0, 0, 0}},
    // Facing layer set back on every side.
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
     {0, 0, 0, 250, 250, 250, 500, 250, 500, 0},
     470,
     {10, 5, 10, 242, 245, 242, 480, 242, 480, 5},
     250,
     {0, 0, 0, 0, 0, 0, 0, 0}},
    {"sloping bottom",
     {.offBottomRight = 12},
     {0, 0, 0, 300, 300, 300, 600, 300, 600, 0},
     600,
     {0, 0, 0, 300, 300, 300, 600, 300, 600, -12},
     300,
     {0, -0.02f, 0, 0.02f, 0, 0, 0, 0}},
    // A facing ridge above a positive top offset sets the top extent.
    {"facing ridge above offset",
     {.ridgeInVs = 1, .vsRidgeX = 300, .vsRidgeHeight = 50, .offTopLeft = 10, .offTopRight = 10},
     {0, 0, 0, 300, 300, 300, 600, 300, 600, 0},
     600,
     {0, 0, 0, 310, 300, 360, 600, 310, 600, 0},
     360,
     {50.0f / 300, 0, 50.0f / 300, 0, 0, 0, 0, 0}},
};

TEST(SketchGeometry, KeyPointsAndSlopesOfPanelTable)
{
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(c.name);
        DesignState s;
        Apply(s, c.in);
        UpdateSketchGeometry(s.Input, s.Derived);
        for (int i = 0; i < 10; ++i) {
            EXPECT_FLOAT_EQ(s.Derived.SketchOutlineKeys[i], c.bearingKeys[i]) << "K[" << i << "]";
            // The facing points start at index 3 of their array, whose entry 0 holds the top
            // extent, so they are compared three places further on.
            EXPECT_FLOAT_EQ(s.Derived.TsOutlineKeys[i + 3], c.facingKeys[i]) << "Ts[" << i + 3 << "]";
        }
        EXPECT_FLOAT_EQ(s.Derived.TotalLength, c.totalLength);
        EXPECT_FLOAT_EQ(s.Derived.TsOutlineKeys[0], c.topExtent);
        // An absolute tolerance is used because many expected slopes are 0, where a comparison in
        // units of the last place would reject even tiny rounding errors.
        for (int i = 0; i < 8; ++i)
            EXPECT_NEAR(s.Derived.EdgeSlopes[i], c.slopes[i], 1e-6f) << "slope " << i;
        // The angles are unsigned and in radians, and their order differs from that of the slopes:
        // angle 1 belongs to slope 2 and angle 2 to slope 1. The slope is widened to double before
        // the arctangent so that the result can match to double precision.
        EXPECT_DOUBLE_EQ(s.Derived.EdgeSlopeAngles[0], std::atan(std::fabs(double(s.Derived.EdgeSlopes[0]))));
        EXPECT_DOUBLE_EQ(s.Derived.EdgeSlopeAngles[1], std::atan(std::fabs(double(s.Derived.EdgeSlopes[2]))));
        EXPECT_DOUBLE_EQ(s.Derived.EdgeSlopeAngles[2], std::atan(std::fabs(double(s.Derived.EdgeSlopes[1]))));

        // The named heights are the y values of the second, third and fourth facing points.
        // Without a facing ridge, Ridge is therefore the height at the middle of the top.
        const FacingKeyHeights h = GetFacingKeyHeights(s.Derived);
        EXPECT_FLOAT_EQ(h.Left, c.facingKeys[3]);
        EXPECT_FLOAT_EQ(h.Ridge, c.facingKeys[5]);
        EXPECT_FLOAT_EQ(h.Right, c.facingKeys[7]);
    }
}

TEST(SketchGeometry, ZeroDivisorsKeepThePreviousSlope)
{
    // No case here computes a slope of 7, so a 7 found afterwards must be a value that was left
    // alone.
    const std::array<float, 8> previous = {7, 7, 7, 7, 7, 7, 7, 7};
    struct Case {
        std::string name;
        PanelShape in;
        // Entry 3 is false even for zero length, where entry 1 is kept: it is still derived as the
        // negative and becomes -7.
        std::array<bool, 8> kept;  // slopes whose divisor is 0
    };
    const Case cases[] = {
        {"zero length", {.length = 0}, {true, true, true, false, true, false, true, false}},
        {"load-bearing ridge at the left end",
         {.ridgeInTs = 1, .ridgeX = 0, .ridgeHeight = 40},
         {false, false, false, false, true, false, false, false}},
        {"load-bearing ridge at the right end",
         {.ridgeInTs = 1, .ridgeX = 600, .ridgeHeight = 40},
         {false, false, false, false, false, false, true, false}},
        {"facing ridge at the left end",
         {.ridgeInVs = 1, .vsRidgeX = 0, .vsRidgeHeight = 40},
         {true, false, false, false, false, false, false, false}},
        {"facing ridge at the right end",
         {.ridgeInVs = 1, .vsRidgeX = 600, .vsRidgeHeight = 40},
         {false, false, true, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignState s;
        Apply(s, c.in);
        // The seed must be in place before the update, since the update itself decides which
        // entries to overwrite.
        s.Derived.EdgeSlopes = previous;
        UpdateSketchGeometry(s.Input, s.Derived);
        for (int i = 0; i < 8; ++i) {
            // A floating-point division by zero would not stop the program but yield infinity or
            // NaN, which would then spread into later results.
            EXPECT_TRUE(std::isfinite(s.Derived.EdgeSlopes[i])) << i;
            if (c.kept[i])
                EXPECT_EQ(s.Derived.EdgeSlopes[i], 7.0f) << i;
            else
                EXPECT_NE(s.Derived.EdgeSlopes[i], 7.0f) << i;
        }
        // The bottom mirror follows the kept bottom slope.
        EXPECT_EQ(s.Derived.EdgeSlopes[3], -s.Derived.EdgeSlopes[1]);
    }
}

// A drawing area with round numbers: front view 680 x 470 pixels inside
// the default margins, section band 90 high, detail column 130 wide.
const std::array<int, 6> kArea = {0, 0, 1000, 700, 560, 800};

TEST(SketchLayout, FrontViewScales)
{
    struct Case {
        std::string name;
        PanelShape in;
        // The smaller of the two fits decides. For the square panel 470 / 400 = 1.175 is below 680
        // / 400, so y takes 1.175 and x is stretched to 1.41, which needs 564 of the 680 pixels.
        // At 600 x 420 the stretched x scale would need about 806 pixels, so x falls back to 680 /
        // 600.
        float sx, sy;
    };
    const Case cases[] = {
        // Width limits (680/600 < 470/300): y takes the x scale.
        {"wide panel", {}, 680.0f / 600, 680.0f / 600},
        // Height limits: x is 1.2 times y.
        {"square panel", {.length = 400, .heightLeft = 400, .heightRight = 400}, 1.2f * 470.0f / 400, 470.0f / 400},
        // Height limits, but 1.2 times y would overrun the width.
        {"x stretch capped", {.length = 600, .heightLeft = 420, .heightRight = 420}, 680.0f / 600, 470.0f / 420},
        // Extents add the positive offsets below and the top extent.
        {"offsets widen the extents",
         {.length = 400,
          .heightLeft = 400,
          .heightRight = 400,
          .offLeft = 20,
          .offRight = -30,
          .offBottomLeft = 10,
          .offBottomRight = 30,
          .offTopLeft = 40,
          .offTopRight = 40},
         1.2f * 470.0f / 470,
         470.0f / 470},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignState s;
        Apply(s, c.in);
        UpdateSketchGeometry(s.Input, s.Derived);
        const SketchLayout l = ComputeSketchLayout(s.Input, s.Derived, s.View, kArea);
        EXPECT_FLOAT_EQ(l.SketchScale[0], c.sx);
        EXPECT_FLOAT_EQ(l.SketchScale[1], c.sy);
        // Scale 4 follows the final y scale, also where the width has limited it.
        EXPECT_FLOAT_EQ(l.SketchScale[4], c.sy);
    }
}

TEST(SketchLayout, OriginsOfFlatPanel)
{
    DesignState s;
    Apply(s, {.length = 400, .heightLeft = 400, .heightRight = 400});
    UpdateSketchGeometry(s.Input, s.Derived);
    // UpdateSketchLayout takes no area argument, so the drawing area has to be stored in the view
    // before the call.
    s.View.DrawArea = kArea;
    // The counts are cleared because origin 12 depends on whether there are openings.
    s.Input.RectOpeningCount = s.Input.RoundOpeningCount = s.Input.PolyOpeningCount = 0;
    UpdateSketchLayout(s.Input, s.Derived, s.View);
    const auto& o = s.View.SketchOrigins;
    EXPECT_FLOAT_EQ(o[0], 60);   // left margin
    EXPECT_FLOAT_EQ(o[1], 520);  // front band bottom minus bottom margin
    EXPECT_FLOAT_EQ(o[2], 60);
    EXPECT_FLOAT_EQ(o[3], 520);
    // Section: 90 pixels for 30 cm of wall (14 + 8 + 8).
    EXPECT_FLOAT_EQ(s.View.SketchScale[2], 3.0f);
    // The section is placed from the bottom up: 700 - 30 = 670, then 30 cm at scale 3 leads to 670
    // - 90 = 580.
    EXPECT_FLOAT_EQ(o[4], 670);
    EXPECT_FLOAT_EQ(o[5], 580);
    // Detail column: 130 pixels across the wall.
    EXPECT_FLOAT_EQ(s.View.SketchScale[3], 130.0f / 30);
    // Same scheme from the right: 1000 - 30 = 970, less 130 pixels of wall gives 840.
    EXPECT_FLOAT_EQ(o[6], 970);
    EXPECT_FLOAT_EQ(o[8], 840);
    EXPECT_FLOAT_EQ(o[7], 520);
    EXPECT_FLOAT_EQ(o[9], 520);
    // Agrees with the bottom origin: 400 cm at 1.175 are 470 pixels, and 520 - 470 = 50. Both
    // layers share this top because there are no offsets.
    EXPECT_FLOAT_EQ(o[10], 50);
    EXPECT_FLOAT_EQ(o[11], 50);
    // Half of the 700 pixel area height. One opening of any tested kind moves origin 12 up by 80
    // while origin 13 stays.
    EXPECT_FLOAT_EQ(o[12], 350);
    EXPECT_FLOAT_EQ(o[13], 350);
    EXPECT_FLOAT_EQ(s.View.SketchTransform[4], 60);
    EXPECT_FLOAT_EQ(s.View.SketchTransform[5], 60);
    EXPECT_FLOAT_EQ(s.View.SketchTransform[6], 40);
    EXPECT_FLOAT_EQ(s.View.SketchTransform[7], 40);

    s.Input.RoundOpeningCount = 1;
    UpdateSketchLayout(s.Input, s.Derived, s.View);
    EXPECT_FLOAT_EQ(s.View.SketchOrigins[12], 270);
    EXPECT_FLOAT_EQ(s.View.SketchOrigins[13], 350);
}

TEST(SketchLayout, FacingOffsetsMoveTheOrigins)
{
    // Whichever layer reaches further out touches the margin, and the other moves inward by the
    // scaled offset. Flipping the sign swaps these roles, so both are tested.
    for (float sign : {1.0f, -1.0f}) {
        SCOPED_TRACE(sign);
        DesignState s;
        Apply(s, {.length = 400,
                  .heightLeft = 400,
                  .heightRight = 400,
                  .offLeft = 20 * sign,
                  .offBottomLeft = 10 * sign,
                  .offTopLeft = 15 * sign});
        UpdateSketchGeometry(s.Input, s.Derived);
        s.View.DrawArea = kArea;
        UpdateSketchLayout(s.Input, s.Derived, s.View);
        const float sx = s.View.SketchScale[0], sy = s.View.SketchScale[1];
        const auto& o = s.View.SketchOrigins;
        if (sign > 0) {
            EXPECT_FLOAT_EQ(o[0], 60 + 20 * sx);
            EXPECT_FLOAT_EQ(o[2], 60);
            EXPECT_FLOAT_EQ(o[1], 520 - 10 * sy);
            EXPECT_FLOAT_EQ(o[7], 520 - 10 * sy);
            EXPECT_FLOAT_EQ(o[9], 520);
            EXPECT_FLOAT_EQ(o[11], 50 + 15 * sy);
            EXPECT_FLOAT_EQ(o[10], 50);
            // The transform entries take the offset in its own unit, without the scale: 60 + 20 =
            // 80 and 40 - 10 = 30.
            EXPECT_FLOAT_EQ(s.View.SketchTransform[4], 80);
            EXPECT_FLOAT_EQ(s.View.SketchTransform[7], 30);
        } else {
            // Facing layer set back: the load-bearing edge sits at the margin.
            EXPECT_FLOAT_EQ(o[0], 60);
            EXPECT_FLOAT_EQ(o[2], 60 + 20 * sx);
            EXPECT_FLOAT_EQ(o[1], 520);
            EXPECT_FLOAT_EQ(o[7], 520);
            EXPECT_FLOAT_EQ(o[9], 520 - 10 * sy);
            EXPECT_FLOAT_EQ(o[11], 50);
            EXPECT_FLOAT_EQ(o[10], 50 + 15 * sy);
            EXPECT_FLOAT_EQ(s.View.SketchTransform[5], 80);
            EXPECT_FLOAT_EQ(s.View.SketchTransform[7], 50);
        }
        // Holds for both signs because screen y grows downward: a facing layer that projects below
        // has the larger y origin.
        EXPECT_FLOAT_EQ(o[3], o[1] + s.Input.VsOffsetBottomLeft * sy);

        // The load-bearing frame sits at (VsOffsetLeft, VsOffsetBottomLeft)
        // of the facing frame: both mappings must agree.
        for (auto [x, y] : {std::pair{0.0f, 0.0f}, std::pair{123.0f, 45.0f}}) {
            // The corner (0, 0) shows only the load-bearing origin; the second point also brings
            // in that mapping's scales.
            const Point2F b = BearingToScreen(s.View, x, y);
            const Point2F f = FacingToScreen(s.View, x + s.Input.VsOffsetLeft, y + s.Input.VsOffsetBottomLeft);
            EXPECT_NEAR(b.x, f.x, 1e-3f);
            EXPECT_NEAR(b.y, f.y, 1e-3f);
        }
    }
}

TEST(SketchLayout, ZeroExtentsKeepFiniteScales)
{
    DesignState s;
    Apply(s, {.length = 0, .heightLeft = 0, .heightRight = 0});
    s.Input.TsThickness = s.Input.InsulationThickness = s.Input.VsThickness = 0;
    // Different seeds for scales 2 and 3 show that each keeps its own previous value when the wall
    // thickness it divides by is 0.
    s.View.SketchScale = {2, 2, 3, 4, 2};
    UpdateSketchGeometry(s.Input, s.Derived);
    const SketchLayout l = ComputeSketchLayout(s.Input, s.Derived, s.View, kArea);
    for (float v : l.SketchScale)
        EXPECT_TRUE(std::isfinite(v));
    for (float v : l.SketchOrigins)
        EXPECT_TRUE(std::isfinite(v));
    EXPECT_FLOAT_EQ(l.SketchScale[2], 3);
    EXPECT_FLOAT_EQ(l.SketchScale[3], 4);

    // Only the length zero: the y scale still comes from the height.
    Apply(s, {.length = 0, .heightLeft = 470, .heightRight = 470});
    // The layout reads the derived outline, so the new height has no effect until this has run
    // again.
    UpdateSketchGeometry(s.Input, s.Derived);
    const SketchLayout l2 = ComputeSketchLayout(s.Input, s.Derived, s.View, kArea);
    EXPECT_FLOAT_EQ(l2.SketchScale[1], 1.0f);
    // With no length there is no width limit to apply, leaving the plain stretch of 1.2 times the
    // y scale 470 / 470 = 1.
    EXPECT_FLOAT_EQ(l2.SketchScale[0], 1.2f);
}

TEST(SketchLayout, PixelsTruncateTowardZero)
{
    // The two values tell truncation from its alternatives: rounding would give 13 and -4, and
    // rounding down would give -4 for the second.
    const Point2I p = ToPixel({12.9f, -3.7f});
    EXPECT_EQ(p.x, 12);
    EXPECT_EQ(p.y, -3);
}

}  // namespace
