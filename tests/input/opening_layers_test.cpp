/*
 * Checks which layers of a panel an opening is taken to cut, for rectangles, round openings and
 * polygons. A case puts one opening on a panel, classifies it against the current layer edges and
 * reads two flags, InTs for the load-bearing layer and InVs for the facing layer. The edges come
 * from derived geometry, so a test that changes offsets or ridges rebuilds it first. A rectangle
 * or circle that only touches an edge does not count as cutting the layer.
 */
#include "input/opening_layers.h"
#include "input/opening_records.h"
#include "input/opening_test_panel.h"
#include "input/round_opening_polygons.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Layer membership of opening slot i as the panel's edges stand.
const RectOpeningCut& ClassifyRect(DesignState& s, int i)
{
    // The result is written to the opening's own slot in the state, so the returned reference is
    // good only as long as that state lives.
    RectOpeningCut& cut = s.Derived.RectOpeningCuts[size_t(i)];
    ClassifyRectOpeningLayers(GetLayerEdges(s.Input, s.Derived), s.Input.RectOpenings[size_t(i)], cut);
    return cut;
}

struct RectCase {
    const char* name;
    float x, y, length, height;
    OpeningLayer layer;
    int inTs, inVs;
};

// Both layers 600 x 300, flat tops, no offsets.
TEST(RectOpeningMembership, FlatPanel)
{
    // An opening from -50 to 0 or one starting at 600 shares no area with the panel, while 280 to
    // 330 overlaps the top by 20 cm and counts. The layer choice switches off the other layer even
    // where the opening lies inside both.
    const std::vector<RectCase> cases = {
        {"inside", 100, 100, 50, 50, OpeningLayer::Both, 1, 1},
        {"touches left edge from outside", -50, 100, 50, 50, OpeningLayer::Both, 0, 0},
        {"touches right edge from outside", 600, 100, 50, 50, OpeningLayer::Both, 0, 0},
        {"touches bottom from below", 100, -50, 50, 50, OpeningLayer::Both, 0, 0},
        {"sits on the top", 100, 300, 50, 50, OpeningLayer::Both, 0, 0},
        {"crosses the top", 100, 280, 50, 50, OpeningLayer::Both, 1, 1},
        {"facing only", 100, 100, 50, 50, OpeningLayer::FacingOnly, 0, 1},
        {"load-bearing only", 100, 100, 50, 50, OpeningLayer::BearingOnly, 1, 0},
    };
    for (const RectCase& c : cases) {
        DesignState s = NewPanel();
        const RectOpeningCut& cut = ClassifyRect(s, AddRect(s, c.x, c.y, c.length, c.height, c.layer));
        EXPECT_EQ(cut.InTs, c.inTs) << c.name;
        EXPECT_EQ(cut.InVs, c.inVs) << c.name;
    }
}

TEST(RectOpeningMembership, OutlineOfALayerNotCutCollapsesToTheCorner)
{
    DesignState s = NewPanel();
    const RectOpeningCut& cut = ClassifyRect(s, AddRect(s, 100, 120, 50, 40, OpeningLayer::FacingOnly));
    for (size_t j = 1; j <= 6; ++j) {
        EXPECT_EQ(cut.TsOutline.X[j], 100) << j;
        EXPECT_EQ(cut.TsOutline.Y[j], 120) << j;
    }
    // An uncut rectangle has six points: lower left, upper left twice, upper right, lower right
    // and back to the lower left. Index 0 is unused.
    const std::array<float, 7> xs{0, 100, 100, 100, 150, 150, 100};
    const std::array<float, 7> ys{0, 120, 160, 160, 160, 120, 120};
    for (size_t j = 1; j <= 6; ++j) {
        EXPECT_EQ(cut.VsOutline.X[j], xs[j]) << j;
        EXPECT_EQ(cut.VsOutline.Y[j], ys[j]) << j;
    }
}

TEST(RectOpeningMembership, FacingLayerSetBackOnTheLeft)
{
    // The load-bearing layer starts 20 cm right of the facing layer.
    DesignState s = NewPanel();
    s.Input.VsOffsetLeft = 20;
    UpdateSketchGeometry(s.Input, s.Derived);
    // The opening spans x = -30 to 20: it covers the facing layer from 0 to 20 but only meets the
    // load-bearing edge at 20.
    const RectOpeningCut& cut = ClassifyRect(s, AddRect(s, -30, 100, 50, 50));  // right side at x = 20
    EXPECT_EQ(cut.InTs, 0);
    EXPECT_EQ(cut.InVs, 1);
}

TEST(RectOpeningMembership, LoadBearingRidgeAboveTheOpening)
{
    // Load-bearing ridge 30 cm high at x = 300: slopes 0.1 each side, apex
    // at 330. The facing layer keeps its flat top at 300.
    DesignState s = NewPanel();
    s.Input.RidgeInTs = 1;
    s.Input.RidgeX = 300;
    s.Input.RidgeHeight = 30;
    UpdateSketchGeometry(s.Input, s.Derived);
    // All of these start above 300, so the flat facing layer is never cut. The roof at x = 200 is
    // at 300 + 0.1 * 200 = 320: a lower side at 315 is under it, one at 321 is not.
    const std::vector<RectCase> cases = {
        {"ridge inside the span, below the apex", 280, 310, 40, 20, OpeningLayer::Both, 1, 0},
        {"ridge inside the span, at the apex", 280, 330, 40, 20, OpeningLayer::Both, 0, 0},
        // Left of the ridge the higher end (x = 200, roof 320) decides.
        {"left of the ridge, under the roof", 100, 315, 100, 20, OpeningLayer::Both, 1, 0},
        {"left of the ridge, above the roof", 100, 321, 100, 20, OpeningLayer::Both, 0, 0},
        // Left side on the ridge: the right slope, 330 at x = 300.
        {"left side on the ridge", 300, 325, 100, 20, OpeningLayer::Both, 1, 0},
        {"right of the ridge, above the roof", 400, 321, 100, 20, OpeningLayer::Both, 0, 0},
    };
    for (const RectCase& c : cases) {
        // The copy keeps the ridge geometry already derived, and each case still has its opening
        // alone in slot 1.
        DesignState t = s;
        const RectOpeningCut& cut = ClassifyRect(t, AddRect(t, c.x, c.y, c.length, c.height, c.layer));
        EXPECT_EQ(cut.InTs, c.inTs) << c.name;
        EXPECT_EQ(cut.InVs, c.inVs) << c.name;
    }
}

TEST(RoundOpeningMembership, JudgedOnItsPolygons)
{
    struct Case {
        const char* name;
        float cx;
        int inVs;
    };
    // Diameter 100; the facing layer starts at x = 0.
    const std::vector<Case> cases = {
        {"crosses the left edge", -40, 1},
        {"rightmost point on the left edge", -50, 0},
        {"wholly left of the layer", -60, 0},
    };
    for (const Case& c : cases) {
        DesignState s = NewPanel();
        const int i = AddCircle(s, c.cx, 150, 100);
        // Membership is judged on the polygons, so they have to be built before the
        // classification. The rightmost point is cx + 50, which gives 10, 0 and -10 for the three
        // cases.
        ApproximateRoundOpenings(s.Input, s.Derived);
        RoundOpeningCut& cut = s.Derived.RoundOpeningCuts[size_t(i)];
        ClassifyRoundOpeningLayers(GetLayerEdges(s.Input, s.Derived), s.Input.RoundOpenings[size_t(i)], cut);
        EXPECT_EQ(cut.InVs, c.inVs) << c.name;
        // Both layers start at x = 0 here, so one expected value serves for both.
        EXPECT_EQ(cut.InTs, c.inVs) << c.name;
    }
}

TEST(PolygonOpeningMembership, TwoVerticesBeyondOneEdgeRemoveIt)
{
    DesignState s = NewPanel();
    s.Input.VsOffsetTopLeft = 50;  // facing top at 350, load-bearing top at 300
    s.Input.VsOffsetTopRight = 50;
    UpdateSketchGeometry(s.Input, s.Derived);
    struct Case {
        const char* name;
        std::vector<Point2F> vertices;
        int inTs, inVs;
    };
    // Reference point (100, 200).
    const std::vector<Case> cases = {
        {"inside", {{0, 0}, {50, 0}, {50, 50}}, 1, 1},
        {"one vertex left of both layers", {{-150, 0}, {50, 0}, {50, 50}, {0, 50}}, 1, 1},
        {"two vertices left of both layers", {{-150, 0}, {50, 0}, {50, 50}, {-150, 50}}, 0, 0},
        {"two vertices above the load-bearing top only", {{0, 0}, {50, 0}, {50, 120}, {0, 120}}, 0, 1},
    };
    // One vertex beyond an edge is tolerated; two beyond the same edge take the polygon out of
    // that layer, even if the rest lies inside. In the last case two vertices are at y = 200 + 120
    // = 320, above the load-bearing top at 300 but below the facing top at 350.
    for (const Case& c : cases) {
        DesignState t = s;
        t.Input.PolyOpeningCount = 1;
        t.Input.PolyOpenings[1].X = 100;
        t.Input.PolyOpenings[1].Y = 200;
        ASSERT_TRUE(SetPolygonOpeningVertices(t.Input, 1, c.vertices)) << c.name;
        PolygonOpeningCut& cut = t.Derived.PolyOpeningCuts[1];
        ClassifyPolygonOpeningLayers(GetLayerEdges(t.Input, t.Derived), t.Input.PolyOpenings[1], cut);
        EXPECT_EQ(cut.InTs, c.inTs) << c.name;
        EXPECT_EQ(cut.InVs, c.inVs) << c.name;
    }
}

}  // namespace
