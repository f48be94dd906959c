#include "design/geometry_pass.h"
#include "design/hj_anchors.h"
#include "input/opening_test_panel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr float kTol = 1e-3f;

// Symbol 10 x 7.3, end distance 20, sides from 30 take anchors, above 70 at
// least two, spacing 50, minimum edge distance 20.
constexpr std::array<float, 9> kDims{10, 12, 7.3f, 1.5f, 20, 30, 70, 20, 50};

// The 600 x 300 cm test panel with 12 cm of insulation and the HJ mode on.
DesignState HjPanel()
{
    DesignState s = NewPanel();
    s.Input.InsulationThickness = 12;
    s.Input.HjAnchorDimensions = kDims;
    s.Input.HjAnchorState = {1, 0};
    return s;
}

TEST(HjAnchors, SpacingAlongAStraightSide)
{
    struct Case {
        float length;
        std::vector<float> offsets;
    };
    // Above 70: n = trunc((L - 50) / 50 + 1), at least 2, the first at
    // 20 + 10/2 = 25, spaced (L - 50) / (n - 1). Up to 70: one in the middle.
    const Case cases[] = {
        {25, {}},
        {29.9f, {}},
        {30, {15}},
        {60, {30}},
        {70, {35}},
        {71, {25, 46}},
        {80, {25, 55}},
        {100, {25, 75}},
        {200, {25, 75, 125, 175}},
        {240, {25, 88.3333f, 151.6667f, 215}},  // n = trunc(4.8) = 4
    };
    for (const Case& c : cases) {
        const std::vector<float> t = HjAnchorOffsets(c.length, kDims);
        ASSERT_EQ(t.size(), c.offsets.size()) << c.length;
        for (size_t k = 0; k < t.size(); ++k)
            EXPECT_NEAR(t[k], c.offsets[k], kTol) << c.length << " anchor " << k;
    }
}

TEST(HjAnchors, RectangularOpeningSidesAndEdgeDistance)
{
    struct Case {
        const char* what;
        float x, y, length, height;
        int count;
    };
    // Sides 60 high take one anchor each, the 100 long top and bottom two
    // each: 6. The panel edges are x = 0, 600, y = 0, 300.
    const Case cases[] = {
        {"in the middle", 100, 100, 100, 60, 6},
        {"left side 15 from the left edge", 15, 100, 100, 60, 5},
        {"right side 19 from the right edge", 481, 100, 100, 60, 5},
        {"bottom 10 above the bottom edge", 100, 10, 100, 60, 4},
        {"top 10 below the top edge", 100, 230, 100, 60, 4},
        {"sides only 25 high", 100, 100, 100, 25, 4},
    };
    for (const Case& c : cases) {
        DesignState s = HjPanel();
        AddRect(s, c.x, c.y, c.length, c.height);
        RebuildDerivedGeometry(s);
        EXPECT_EQ(s.Input.HjAnchorState[1], c.count) << c.what;
        EXPECT_EQ(int(s.Derived.HjAnchors.size()), c.count) << c.what;
    }

    // The opening in the middle: left side (100, 130); top (125, 160) and
    // (175, 160); right side (200, 130); bottom (125, 100) and (175, 100).
    DesignState s = HjPanel();
    AddRect(s, 100, 100, 100, 60);
    RebuildDerivedGeometry(s);
    const std::vector<HjAnchorSymbol>& a = s.Derived.HjAnchors;
    ASSERT_EQ(a.size(), 6u);
    const float expected[6][2] = {{100, 130}, {125, 160}, {175, 160}, {200, 130}, {125, 100}, {175, 100}};
    for (size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(a[k].Kind, HjOpeningKind::Rectangular);
        EXPECT_EQ(a[k].Opening, 1);
        EXPECT_NEAR(a[k].X, expected[k][0], kTol) << k;
        EXPECT_NEAR(a[k].Y, expected[k][1], kTol) << k;
    }
    // The symbols stand outside the opening: the left one reaches 7.3 to
    // the left, the top one 7.3 up, each 10 along its side.
    EXPECT_EQ(a[0].CornerX, (std::array<float, 5>{0, 100, 92.7f, 92.7f, 100}));
    EXPECT_EQ(a[0].CornerY, (std::array<float, 5>{0, 125, 125, 135, 135}));
    EXPECT_EQ(a[1].CornerX, (std::array<float, 5>{0, 120, 120, 130, 130}));
    EXPECT_EQ(a[1].CornerY, (std::array<float, 5>{0, 160, 167.3f, 167.3f, 160}));
}

TEST(HjAnchors, ModeOffOrNotApplicableCountsNone)
{
    struct Case {
        const char* what;
        int mode;
        float insulation;
        int hjFlag;
        int modeAfter;
    };
    const Case cases[] = {
        {"mode off", 0, 12, 1, 0},
        {"5 cm of insulation switches the mode off", 1, 5, 1, 0},
        {"opening without the HJ flag", 1, 12, 0, 1},
    };
    for (const Case& c : cases) {
        DesignState s = HjPanel();
        s.Input.HjAnchorState = {c.mode, 7};
        s.Input.InsulationThickness = c.insulation;
        s.Input.RectOpenings[size_t(AddRect(s, 100, 100, 100, 60))].Hj = c.hjFlag;
        RebuildDerivedGeometry(s);
        EXPECT_EQ(s.Input.HjAnchorState[0], c.modeAfter) << c.what;
        EXPECT_EQ(s.Input.HjAnchorState[1], 0) << c.what;
        EXPECT_TRUE(s.Derived.HjAnchors.empty()) << c.what;
    }
}

// Angle of an anchor point seen from the centre, degrees 0..360.
double AngleOf(const HjAnchorSymbol& a, float cx, float cy)
{
    const double deg = std::atan2(a.Y - cy, a.X - cx) * 180 / 3.14159265358979;
    return deg < 0 ? deg + 360 : deg;
}

TEST(HjAnchors, RoundOpenings)
{
    struct Case {
        float diameter;
        std::vector<double> angles;
    };
    // n = trunc(d Pi / 50), at least 4; angles (360 div n) j + 30.
    const Case cases[] = {
        {100, {30, 90, 150, 210, 270, 330}},  // trunc(6.28) = 6
        {30, {30, 120, 210, 300}},            // trunc(1.88) -> 4
    };
    for (const Case& c : cases) {
        DesignState s = HjPanel();
        AddCircle(s, 300, 150, c.diameter);
        RebuildDerivedGeometry(s);
        const std::vector<HjAnchorSymbol>& a = s.Derived.HjAnchors;
        ASSERT_EQ(a.size(), c.angles.size()) << c.diameter;
        EXPECT_EQ(s.Input.HjAnchorState[1], int(c.angles.size()));
        for (size_t k = 0; k < a.size(); ++k) {
            EXPECT_EQ(a[k].Kind, HjOpeningKind::Round);
            EXPECT_NEAR(AngleOf(a[k], 300, 150), c.angles[k], 1e-3) << c.diameter << " anchor " << k;
            EXPECT_NEAR(std::hypot(a[k].X - 300, a[k].Y - 150), c.diameter / 2, kTol);
            // The outer side of the symbol: 5 either side of the tangent
            // point, 7.3 out, so its corners lie sqrt((r + 7.3)^2 + 25) from the centre.
            const double outer = std::hypot(c.diameter / 2 + 7.3, 5.0);
            EXPECT_NEAR(std::hypot(a[k].CornerX[2] - 300, a[k].CornerY[2] - 150), outer, kTol);
            EXPECT_NEAR(std::hypot(a[k].CornerX[3] - 300, a[k].CornerY[3] - 150), outer, kTol);
        }
    }
}

TEST(HjAnchors, ArcKeepsOnlyAnchorsWithClearance)
{
    struct Case {
        float start, end;
        std::vector<double> angles;
    };
    // Diameter 100: candidates at 30, 90, ..., 330; an anchor at a needs
    // start <= a - 5 and end >= a + 5.
    const Case cases[] = {
        {0, 180, {30, 90, 150}},
        {25, 155, {30, 90, 150}},
        {26, 154, {90}},
        {200, 360, {210, 270, 330}},
    };
    for (const Case& c : cases) {
        DesignState s = HjPanel();
        RoundOpening& o = s.Input.RoundOpenings[size_t(AddCircle(s, 300, 150, 100))];
        o.FullCircle = 0;
        o.StartAngle = c.start;
        o.EndAngle = c.end;
        RebuildDerivedGeometry(s);
        const std::vector<HjAnchorSymbol>& a = s.Derived.HjAnchors;
        ASSERT_EQ(a.size(), c.angles.size()) << c.start << ".." << c.end;
        for (size_t k = 0; k < a.size(); ++k)
            EXPECT_NEAR(AngleOf(a[k], 300, 150), c.angles[k], 1e-3) << c.start << ".." << c.end;
    }
}

TEST(HjAnchors, PolygonalOpenings)
{
    // A 100 x 100 square, counter-clockwise from its reference point: each
    // edge is 100 long and takes two anchors, 25 and 75 along it.
    const auto square = [](DesignState& s, float x, float y) {
        const int i = ++s.Input.PolyOpeningCount;
        PolygonOpening& p = s.Input.PolyOpenings[size_t(i)];
        p.X = x;
        p.Y = y;
        p.VertexCount = 4;
        p.VertexX = {0, 0, 100, 100, 0};
        p.VertexY = {0, 0, 0, 100, 100};
    };
    DesignState s = HjPanel();
    square(s, 250, 100);
    RebuildDerivedGeometry(s);
    const std::vector<HjAnchorSymbol>& a = s.Derived.HjAnchors;
    ASSERT_EQ(a.size(), 8u);
    EXPECT_EQ(a[0].Kind, HjOpeningKind::Polygonal);
    // First edge (0, 0) to (100, 0): anchors at x 275 and 325 on y = 100;
    // the symbol stands outside the opening, 7.3 deep below the edge.
    EXPECT_NEAR(a[0].X, 275, kTol);
    EXPECT_NEAR(a[1].X, 325, kTol);
    EXPECT_NEAR(a[0].Y, 100, kTol);
    EXPECT_NEAR(a[0].CornerX[1], 270, kTol);
    EXPECT_NEAR(a[0].CornerY[2], 92.7f, kTol);
    EXPECT_NEAR(a[0].CornerX[3], 280, kTol);

    // The same square entered clockwise: its first edge runs up the left
    // side, and the symbols still stand outside, left of x = 250.
    DesignState clockwise = HjPanel();
    square(clockwise, 250, 100);
    PolygonOpening& cw = clockwise.Input.PolyOpenings[1];
    cw.VertexX = {0, 0, 0, 100, 100};
    cw.VertexY = {0, 0, 100, 100, 0};
    RebuildDerivedGeometry(clockwise);
    ASSERT_EQ(clockwise.Derived.HjAnchors.size(), 8u);
    EXPECT_NEAR(clockwise.Derived.HjAnchors[0].Y, 125, kTol);
    EXPECT_NEAR(clockwise.Derived.HjAnchors[0].CornerX[2], 242.7f, kTol);

    // 10 from the left panel edge, the left edge (start vertex at the least
    // x, steep) fails the left-edge test and loses its two anchors.
    DesignState near = HjPanel();
    square(near, 10, 100);
    RebuildDerivedGeometry(near);
    EXPECT_EQ(near.Input.HjAnchorState[1], 6);
}

}  // namespace
