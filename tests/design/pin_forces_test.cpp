#include "design/geometry_pass.h"
#include "design/pin_forces.h"
#include "design/pin_layout.h"
#include "model/design_state.h"
#include "model/field_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

ImportPart Rectangle(float width, float height, float thickness)
{
    ImportPart p;
    p.Thickness = thickness;
    p.Contour = {{0, 0}, {0, height}, {width, height}, {width, 0}};
    return p;
}

ImportOpening Hole(float x0, float y0, float x1, float y1, float depth)
{
    ImportOpening o;
    o.Thickness = depth;
    o.Points = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};  // the other way round
    return o;
}

TEST(PinForces, ElementCentroids)
{
    // 300 x 250 x 8 less a 100 x 100 opening at (100..200, 100..200):
    // area 75000 - 10000; y = (600000 x 125 - 80000 x 150) / 520000.
    // Through half the depth: V = 600000 - 40000, y = (75e6 - 6e6) / 560000.
    ImportModel m;
    m.Parts = {Rectangle(300, 250, 8), Rectangle(300, 250, 8)};
    m.Parts[0].Openings = {Hole(100, 100, 200, 200, 8)};
    m.Parts[1].Openings = {Hole(100, 100, 200, 200, 4)};
    Table2<float, kImportMaxParts, 3> out;
    ComputeElementCentroids(m, out);
    EXPECT_FLOAT_EQ(out[0][0], 150);
    EXPECT_NEAR(out[0][1], 121.15385f, 1e-3);
    EXPECT_FLOAT_EQ(out[0][2], 65000);
    EXPECT_NEAR(out[1][1], 123.21429f, 1e-3);
    EXPECT_FLOAT_EQ(out[1][2], 65000);
    EXPECT_EQ(out[2][2], 0);
}

TEST(PinForces, CountPinsAtAnchor)
{
    PinGrid g;
    PinInput pins;
    pins.PinGridSize = {1, 3};
    pins.PinSearchRange = {20, 20};
    g.X[1] = {0, 15, 105, 195};
    g.Y[1] = {0, 15, 15, 15};
    g.State[1] = {0, 2, 0, 2};
    EXPECT_EQ(CountPinsAtAnchor(g, pins, 20, 30), 2);    // box of a doubled pin: double stiffness
    EXPECT_EQ(CountPinsAtAnchor(g, pins, 105, 35), 1);   // a position without a pin: the anchor itself
    EXPECT_EQ(CountPinsAtAnchor(g, pins, 175, 15), 2);   // box edge counts as inside
    EXPECT_EQ(CountPinsAtAnchor(g, pins, 150, 100), 1);  // no box
}

// The 300 x 250 panel with its 3 x 4 grid of pins and the two anchors of
// slots 1 and 2 at pin positions, wind of 1 kN/m2 both ways.
std::unique_ptr<DesignState> PanelWithPins()
{
    auto s = std::make_unique<DesignState>();
    EXPECT_TRUE(ReadFieldLines(*s,
                               QStringLiteral("PanelLength=300\nHeightLeft=250\nHeightRight=250\nVsThickness=8\n"
                                              "AnchorArrangement=3\nPinDiameter=4\nInsulationThickness=10\n"),
                               QStringLiteral("test"))
                    .has_value());
    RebuildDerivedGeometry(*s);
    LayOutPanelPins(*s);
    ComputeElementCentroids(s->Derived.Import, s->Results.ElementCentroidArea);
    s->Results.WindPressureValues = {1, -1};
    return s;
}

TEST(PinForces, LoadAtTheStiffnessCentreIsSharedEvenly)
{
    // Anchors at (105, 125), (195, 125) and (150, 125): the group of 12 pins
    // and 3 anchors is symmetric about (150, 125), the centroid of the
    // panel. Every connector takes 7.5 m2 x 1 kN/m2 / 15 by unit weight.
    auto s = PanelWithPins();
    s->Results.FlatAnchor1XY = {105, 125};
    s->Results.FlatAnchorXY = {195, 125};
    s->Results.FlatAnchor2XY = {150, 125};
    DistributePinForces(*s);
    const float share = 7.5f / 15;
    for (int j = 1; j <= 3; ++j)
        for (int k = 1; k <= 4; ++k) {
            EXPECT_NEAR(s->Results.PinForcePressure[size_t(j)][size_t(k)], share, 1e-5) << j << "," << k;
            EXPECT_NEAR(s->Results.PinForceSuction[size_t(j)][size_t(k)], -share, 1e-5) << j << "," << k;
        }
    EXPECT_EQ(s->Results.AnchorPointNumber[1], 1);
    EXPECT_EQ(s->Results.AnchorPointNumber[2], 2);
    EXPECT_NEAR(s->Results.AnchorPointForce[0][1], share, 1e-5);
    EXPECT_NEAR(s->Results.AnchorPointForce[1][2], -share, 1e-5);
}

TEST(PinForces, AnchorsAloneOnOneLine)
{
    // No pins; anchors at x 50 and 200 on the middle line, the load at
    // x 150: by statics 1/3 and 2/3 of 7.5 kN. The anchors' own bending
    // stiffness (pi d^4 / 32 each, as much as the axial unit pi d^2 / 2 for
    // d = 4) moves the shares by 2 / 11252 of the moment part. All on one
    // line: no stiffness across it, so that moment share is left out
    // rather than divided by 0.
    auto s = PanelWithPins();
    s->Results.Pins.State = {};
    s->Input.AnchorArrangement = ArrangementCode::Bq;
    s->Results.SleeveAnchorXY = {50, 125};
    s->Results.FlatAnchorXY = {200, 125};
    DistributePinForces(*s);
    const float f = 7.5f;
    const float moment = f * 1875 / 11252;  // F x 25 x 75 / (2 x 75^2 + 2)
    EXPECT_NEAR(s->Results.AnchorPointForce[0][2], f / 2 + moment, 1e-4);
    EXPECT_NEAR(s->Results.AnchorPointForce[0][1], f / 2 - moment, 1e-4);
    EXPECT_NEAR(s->Results.AnchorPointForce[0][2], 2 * f / 3, 2e-3);
    EXPECT_TRUE(std::isfinite(s->Results.AnchorPointForce[1][1]));
}

TEST(PinForces, FourAnchorsNoPins)
{
    // Four anchors symmetric about the centroid share the load alone.
    auto s = PanelWithPins();
    s->Results.Pins.State = {};
    s->Input.FourthAnchorActive = 1;
    s->Results.FlatAnchor1XY = {50, 50};
    s->Results.FlatAnchorXY = {250, 50};
    s->Results.FlatAnchor2XY = {50, 200};
    s->Results.FlatAnchor3XY = {250, 200};
    DistributePinForces(*s);
    for (size_t n = 1; n <= 4; ++n)
        EXPECT_NEAR(s->Results.AnchorPointForce[0][n], 7.5f / 4, 1e-5) << n;
}

}  // namespace
