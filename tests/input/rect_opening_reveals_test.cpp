#include "design/geometry_pass.h"
#include "input/opening_test_panel.h"
#include "input/rect_opening_reveals.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr float kTol = 1e-4f;

// A 100 x 60 opening with its lower-left corner at (100, 100), uncut:
// points 2 and 3 coincide (no ridge), point 6 lies on point 1.
RectOpeningOutline Uncut()
{
    RectOpeningOutline o;
    o.X = {0, 100, 100, 100, 200, 200, 100};
    o.Y = {0, 100, 160, 160, 160, 100, 100};
    o.Flags = {0, 5, 5, 5, 5, 5, 5};
    return o;
}

void ExpectLines(const std::vector<RevealSegment>& lines, const std::vector<RevealSegment>& expected, const char* what)
{
    ASSERT_EQ(lines.size(), expected.size()) << what;
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_NEAR(lines[i].From.x, expected[i].From.x, kTol) << what << " line " << i;
        EXPECT_NEAR(lines[i].From.y, expected[i].From.y, kTol) << what << " line " << i;
        EXPECT_NEAR(lines[i].To.x, expected[i].To.x, kTol) << what << " line " << i;
        EXPECT_NEAR(lines[i].To.y, expected[i].To.y, kTol) << what << " line " << i;
    }
}

TEST(RectOpeningReveals, UncutOpeningGetsFourLinesMeetingAtTheCorners)
{
    // Reveal width 5: every line lies 5 outside its side and runs 5 past
    // each corner, so the four lines close into a 110 x 70 frame.
    const RectOpeningReveal r = ComputeRectOpeningReveal(Uncut(), 5, true);
    ExpectLines(r.Lines,
                {{{95, 95}, {95, 165}},    // left
                 {{95, 165}, {205, 165}},  // top
                 {{205, 165}, {205, 95}},  // right
                 {{205, 95}, {95, 95}}},   // bottom
                "bottom reveal on");
    ASSERT_EQ(r.Quads.size(), 4u);
    // The left quad carries the lines' extensions; the top quad spans the side.
    const RingQuad& left = r.Quads[0];
    EXPECT_EQ(left.X, (std::array<float, 5>{0, 100, 95, 95, 100}));
    EXPECT_EQ(left.Y, (std::array<float, 5>{0, 95, 95, 165, 165}));
    const RingQuad& top = r.Quads[1];
    EXPECT_EQ(top.X, (std::array<float, 5>{0, 100, 100, 200, 200}));
    EXPECT_EQ(top.Y, (std::array<float, 5>{0, 160, 165, 165, 160}));
}

TEST(RectOpeningReveals, WithoutBottomRevealTheSidesEndInShortStrokes)
{
    const RectOpeningReveal r = ComputeRectOpeningReveal(Uncut(), 5, false);
    ExpectLines(r.Lines,
                {{{95, 100}, {95, 165}},
                 {{100, 100}, {95, 100}},  // short stroke along the bottom
                 {{95, 165}, {205, 165}},
                 {{205, 165}, {205, 100}},
                 {{200, 100}, {205, 100}}},
                "bottom reveal off");
    EXPECT_EQ(r.Quads.size(), 3u);
}

TEST(RectOpeningReveals, RidgeSplitsTheTopIntoTwoLines)
{
    // Point 3 moved right along the top: segment 2 (points 2 to 3) is the
    // left part of the top, segment 3 the rest.
    RectOpeningOutline o = Uncut();
    o.X[3] = 150;
    const RectOpeningReveal r = ComputeRectOpeningReveal(o, 5, true);
    ASSERT_EQ(r.Lines.size(), 5u);
    ExpectLines({r.Lines[1], r.Lines[2]}, {{{95, 165}, {150, 165}}, {{145, 165}, {205, 165}}}, "split top");
    EXPECT_EQ(r.Quads.size(), 5u);
}

struct PassCase {
    const char* what;
    float x;  // opening's lower-left corner; 100 x 60 cm
    float detailE, detailOn;
    size_t quads;
};

TEST(RectOpeningReveals, GeometryPassAppendsTheQuadsAfterTheRoundRings)
{
    const PassCase cases[] = {
        {"uncut, bottom reveal on", 100, 1, 1, 4},
        {"uncut, bottom reveal off", 100, 1, 0, 3},
        {"panel without reveals", 100, 0, 1, 0},
        // Cut at the left facing edge: points 1, 2, 3 and 6 at x = 0, the
        // left side and segment 6 on the edge; top, right and bottom remain.
        {"cut at the left edge", -20, 1, 1, 3},
    };
    for (const PassCase& c : cases) {
        DesignState s = NewPanel();
        s.Input.BottomDetailE = c.detailE;
        s.Input.BottomDetailF = 5;
        s.Input.BottomDetailOn = c.detailOn;
        AddRect(s, c.x, 100, 100, 60);
        RebuildDerivedGeometry(s);
        EXPECT_EQ(s.Derived.RingQuads.size(), c.quads) << c.what;
        if (c.x < 0) {
            const RectOpeningReveal r =
                ComputeRectOpeningReveal(s.Derived.RectOpeningCuts[1].VsOutline, 5, c.detailOn == 1);
            for (const RevealSegment& line : r.Lines)
                EXPECT_FALSE(line.From.x < 0 && line.To.x < 0) << c.what << ": a left offset line";
            // The top starts at the layer edge, without a corner extension.
            ExpectLines({r.Lines[0]}, {{{0, 165}, {85, 165}}}, c.what);
        }
    }

    // A round opening's 36 ring quads come first, then the rectangle's four.
    DesignState s = NewPanel();
    s.Input.BottomDetailE = 1;
    s.Input.BottomDetailF = 5;
    s.Input.BottomDetailOn = 1;
    AddRect(s, 100, 100, 100, 60);
    AddCircle(s, 400, 150, 80);
    RebuildDerivedGeometry(s);
    ASSERT_EQ(s.Derived.RingQuads.size(), 40u);
    EXPECT_EQ(s.Derived.RingQuads[36].X, (std::array<float, 5>{0, 100, 95, 95, 100}));
}

}  // namespace
