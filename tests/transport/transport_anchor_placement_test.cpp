#include "design/geometry_pass.h"
#include "support/shipped_data.h"
#include "transport/transport_anchor_placement.h"
#include "transport/transport_anchor_step.h"

#include <gtest/gtest.h>

namespace {

// A hand-made top edge: slope 0.1 from 300 cm at the left end, and right of
// a ridge at 300 cm slope 0.2 down to 280 cm at the right end.
struct Edge {
    PositionInput in;
    DerivedData d;
    TransportAnchorSettings a;
    Edge()
    {
        in.PanelLength = 600;
        in.RidgeInTs = 1;
        in.RidgeX = 300;
        d.EdgeSlopes[4] = 0.1f;
        d.SketchOutlineKeys[3] = 300;
        d.EdgeSlopes[6] = 0.2f;
        d.SketchOutlineKeys[7] = 280;
        a.PlacePending = 2;
        a.Linked = 0;
    }
};

}  // namespace

TEST(TransportAnchorPlacement, FreshPanelPutsTheAnchorsAtAFifthAndMirrored)
{
    auto s = StartedState();
    s->Input.ConcreteUnitWeight = 25;
    s->View.TransportAnchorMode = 1;
    s->Input.TransportAnchor.PlacePending = 1;
    RebuildDerivedGeometry(*s);
    UpdateTransportAnchors(*s, ShippedContext());
    const TransportAnchorSettings& a = s->Input.TransportAnchor;
    EXPECT_FLOAT_EQ(a.LeftX, 120);
    EXPECT_FLOAT_EQ(a.RightX, 2 * s->Derived.TransportAnchor.Centroid[0] - 120);
    EXPECT_FLOAT_EQ(a.RightX, 480);
    EXPECT_FLOAT_EQ(a.LeftY, 300);
    EXPECT_EQ(a.PlacePending, 2);
    // Manual positions stay; a change of the panel length still places x.
    s->Input.TransportAnchor.Manual = 1;
    s->Input.TransportAnchor.LeftY = 250;
    s->Input.PanelLength = 500;
    s->Input.TransportAnchor.PlacePending = 1;
    RebuildDerivedGeometry(*s);
    UpdateTransportAnchors(*s, ShippedContext());
    EXPECT_FLOAT_EQ(a.LeftX, 100);
    EXPECT_FLOAT_EQ(a.LeftY, 250);
}

TEST(TransportAnchorPlacement, RidgeSidesAndLinking)
{
    Edge e;
    e.a.LeftX = 100;
    e.a.RightX = 300;  // at the ridge: the right-hand slope
    PlaceTransportAnchors(e.a, e.in, e.d, 250);
    EXPECT_FLOAT_EQ(e.a.LeftY, 310);
    EXPECT_FLOAT_EQ(e.a.RightY, 340);
    e.a.RightX = 299.5f;  // left of it: the left-hand slope
    PlaceTransportAnchors(e.a, e.in, e.d, 250);
    EXPECT_FLOAT_EQ(e.a.RightY, 329.95f);
    // Linked, the right anchor mirrors the left about the centre.
    e.a.Linked = 1;
    PlaceTransportAnchors(e.a, e.in, e.d, 250);
    EXPECT_FLOAT_EQ(e.a.RightX, 400);
    LinkTransportAnchors(e.a, 2, 250);
    EXPECT_FLOAT_EQ(e.a.LeftX, 100);
    e.a.RightX = 330;
    LinkTransportAnchors(e.a, 2, 250);
    EXPECT_FLOAT_EQ(e.a.LeftX, 170);
}

TEST(TransportAnchorPlacement, AnOpeningIntoTheTopEdgeLowersAnAnchorStrictlyInside)
{
    struct Case {
        OpeningLayer layer;
        float leftX;
        float expected;
    };
    for (const Case c : {Case{OpeningLayer::Both, 100, 250}, Case{OpeningLayer::BearingOnly, 100, 250},
                         Case{OpeningLayer::FacingOnly, 100, 310}, Case{OpeningLayer::Both, 150, 315},
                         Case{OpeningLayer::Both, 50, 305}}) {
        Edge e;
        e.in.RectOpeningCount = 1;
        e.in.RectOpenings[1].X = 50;
        e.in.RectOpenings[1].Length = 100;
        e.in.RectOpenings[1].Y = 250;
        e.in.RectOpenings[1].Layer = c.layer;
        e.d.RectOpeningCuts[1].VsOutline.Flags[3] = kOnLayerEdge;
        e.a.LeftX = c.leftX;
        e.a.RightX = 200;
        PlaceTransportAnchors(e.a, e.in, e.d, 150);
        EXPECT_FLOAT_EQ(e.a.LeftY, c.expected) << int(c.layer) << " at " << c.leftX;
    }
    // An opening that does not reach the top edge lowers nothing.
    Edge e;
    e.in.RectOpeningCount = 1;
    e.in.RectOpenings[1] = {50, 250, 100, 20};
    e.a.LeftX = 100;
    PlaceTransportAnchors(e.a, e.in, e.d, 150);
    EXPECT_FLOAT_EQ(e.a.LeftY, 310);
}

TEST(TransportAnchorPlacement, ImportedAnchorsStandOnTheHighestCrossing)
{
    ImportModel m;
    m.Bearing.MaxX = 400;
    m.Bearing.MaxY = 200;
    m.Bearing.Contour = {{0, 0}, {400, 0}, {400, 150}, {200, 200}, {0, 150}};
    TransportAnchorSettings a;
    a.PlacePending = 1;
    a.Linked = 1;
    EXPECT_TRUE(PlaceImportedTransportAnchors(a, m, 200));
    EXPECT_FLOAT_EQ(a.LeftX, 80);
    EXPECT_FLOAT_EQ(a.RightX, 320);
    EXPECT_FLOAT_EQ(a.LeftY, 170);
    EXPECT_FLOAT_EQ(a.RightY, 170);
    // An anchor beside the outline keeps a height it can be drawn at, and
    // the placement says so.
    a.Linked = 0;
    a.LeftX = -50;
    EXPECT_FALSE(PlaceImportedTransportAnchors(a, m, 200));
    EXPECT_FLOAT_EQ(a.LeftY, 0);
}
