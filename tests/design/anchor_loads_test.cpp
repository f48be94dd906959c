#include "design/anchor_distance_limit.h"
#include "design/anchor_loads.h"
#include "model/design_state.h"
#include "support/shipped_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

using Point = std::array<float, 2>;

// G = 10 kN, so G' = 13.5 kN; the panel 600 x 300 with its centre of
// gravity at (300, 150); the lowest top h_t = 300.
struct Layout {
    const char* what;
    ArrangementCode arrangement;
    int rotated = 0;  // slot 2 turned
    Point s{}, w{}, w1{}, w2{}, w3{};
    int turnPanel = 0, fourth = 0;
};

struct Loads {
    float qS, qW, qW1, qW2, qW3, t;
};

std::unique_ptr<DesignState> Prepare(const Layout& l)
{
    auto s = std::make_unique<DesignState>();
    s->Input.LoadFactor = 1.35f;
    s->Input.AnchorArrangement = l.arrangement;
    s->Input.SlotRotated[2] = l.rotated;
    s->Input.TurnPanel = l.turnPanel;
    s->Input.FourthAnchorActive = l.fourth;
    s->Results.FacingLayerWeight[0] = 10;
    s->Results.FacingLayerCentroid = {300, 150, 4};
    s->Results.DesignPass = 2;
    s->Derived.TotalLength = 600;
    s->Derived.TotalHeight = 300;
    s->Derived.VsCorners.Y = {0, 300, 300, 300, 0, 0};
    s->Results.SleeveAnchorXY = l.s;
    s->Results.FlatAnchorXY = l.w;
    s->Results.FlatAnchor1XY = l.w1;
    s->Results.FlatAnchor2XY = l.w2;
    s->Results.FlatAnchor3XY = l.w3;
    return s;
}

TEST(AnchorLoads, TheSixLoadCases)
{
    using A = ArrangementCode;
    const float g = 13.5f;
    struct Case {
        Layout layout;
        Loads loads;
    };
    const Case cases[] = {
        // WY-WY pair at equal arms: G'/2 each; the torsion anchor 0.1 G'.
        {{"5: equal arms", A::WyWy, 0, {}, {500, 100}, {100, 100}, {300, 250}},
         {0, g / 2, g / 2, 0.1f * g, 0, 0.1f * g}},
        // Arms 200 (WY1) and 100 (WY) over 300: WY1 G' 100/300, WY G' 200/300.
        {{"5: unequal arms", A::WyWy, 0, {}, {400, 100}, {100, 100}, {300, 250}}, {0, 9, 4.5f, 0.1f * g, 0, 0.1f * g}},
        // A vertical pair 200 apart, the torsion anchor 200 right of cx:
        // v = G' 200 / 200; the torsion anchor sqrt(v^2 + G'^2).
        {{"6: turned pair", A::WyWy, 1, {}, {300, 50}, {300, 250}, {500, 150}}, {0, g, g, std::sqrt(2.0f) * g, 0, g}},
        // The torsion anchor at cx: v = 0.05 G' h_t / 200 = 1.0125.
        {{"6: torsion anchor at cx", A::WyWy, 1, {}, {300, 50}, {300, 250}, {300, 280}},
         {0, 1.0125f, 1.0125f, g, 0, 1.0125f}},
        // Turned but at one height: no arm about x, the unturned loads hold.
        {{"6: turned pair at one height", A::WyWy, 1, {}, {500, 100}, {100, 100}, {300, 250}},
         {0, g / 2, g / 2, 0.1f * g, 0, 0.1f * g}},
        // One sleeve anchor at cx, WY 23 from the left end:
        // qW = 0.05 G' 600 / |270 - 23| = 405 / 247. WY's mirror point keeps
        // the common load G' |cx - W.x| / |S.x - W.x| = G' 277 / 277.
        {{"1: sleeve anchor", A::Bq, 0, {300, 150}, {23, 150}, {577, 150}, {}},
         {g, 405.0f / 247, g, 0.1f * g, 0, 0.1f * g}},
        // Rotated WY above the sleeve anchor at cx: d = H - 280 = 20,
        // qW = 0.05 G' 300 / |135 - 20| = 202.5 / 115. The pair stands on one
        // vertical, so the mirror point's load takes the y arms:
        // G' |cy - W.y| / |S.y - W.y| = G' 130 / 130.
        {{"2: rotated, at cx", A::Bq, 1, {300, 150}, {300, 280}, {}, {}}, {g, 202.5f / 115, g, 0.1f * g, 0, 0.1f * g}},
        // The sleeve anchor 20 left of cx, WY 130 above it:
        // w = G' 20 / 130; qS = sqrt(w^2 + G'^2); the mirror point G' 130 / 130.
        {{"2: rotated, off cx", A::Bq, 1, {280, 150}, {280, 280}, {}, {}},
         {std::hypot(270.0f / 130, g), 270.0f / 130, g, 0.1f * g, 0, 0.1f * g}},
        // Sleeve anchor and WY 250 apart: qS = G' 150 / 250, qW = G' 100 / 250;
        // the mirror point G' |cx - W.x| / 250 = G' 150 / 250.
        {{"3: sleeve and flat anchor", A::BqWy, 0, {200, 150}, {450, 150}, {}, {}},
         {8.1f, 5.4f, 8.1f, 0.1f * g, 0, 0.1f * g}},
        // The sleeve anchor at cx: d = 600 - 450, qW = 0.1 G' 600 / |540 - 300|;
        // the mirror point G' 150 / 150.
        {{"3: sleeve anchor at cx", A::BqWy, 0, {300, 150}, {450, 150}, {}, {}}, {g, 3.375f, g, 0.1f * g, 0, 0.1f * g}},
        // Rotated WY 100 above a sleeve anchor 50 left of cx: w = G' 50 / 100;
        // the mirror point G' |150 - 250| / |150 - 250|.
        {{"4: rotated", A::BqWy, 1, {250, 150}, {250, 250}, {}, {}},
         {std::hypot(6.75f, g), 6.75f, g, 0.1f * g, 0, 0.1f * g}},
        // At cx: qW = 0.05 G' h_t / 150; the mirror point G' 100 / 150.
        {{"4: rotated at cx", A::BqWy, 1, {300, 100}, {300, 250}, {}, {}}, {g, 1.35f, 9, 0.1f * g, 0, 0.1f * g}},
    };
    for (const Case& c : cases) {
        auto s = Prepare(c.layout);
        ComputeAnchorShares(*s, LowestTopHeight(*s));
        const DesignResults& r = s->Results;
        EXPECT_NEAR(r.SleeveAnchorShare, c.loads.qS, 1e-4) << c.layout.what;
        EXPECT_NEAR(r.FlatAnchorShare[0], c.loads.qW, 1e-4) << c.layout.what;
        EXPECT_NEAR(r.FlatAnchorShare[1], c.loads.qW1, 1e-4) << c.layout.what;
        EXPECT_NEAR(r.FlatAnchorShare[2], c.loads.qW2, 1e-4) << c.layout.what;
        EXPECT_NEAR(r.FlatAnchor3Share, c.loads.qW3, 1e-4) << c.layout.what;
        EXPECT_NEAR(r.KrtTorsionShare, c.loads.t, 1e-4) << c.layout.what;
    }
}

TEST(AnchorLoads, TurnedPanel)
{
    // Slots 3 and 4 at one height 200 move 5 cm each: W2 down to 195 (it is
    // not the higher one), W3 up to 205. Arms about cy = 150: 45 and 55 over
    // 10: qW2 = G' 55 / 10, qW3 = G' 45 / 10.
    Layout both{"turned, slot 4", ArrangementCode::WyWy, 0, {}, {500, 100}, {100, 100}, {300, 200}, {300, 200}, 1, 1};
    auto s = Prepare(both);
    ComputeAnchorShares(*s, 300);
    EXPECT_FLOAT_EQ(s->Results.FlatAnchor2XY[1], 195);
    EXPECT_FLOAT_EQ(s->Results.FlatAnchor3XY[1], 205);
    EXPECT_NEAR(s->Results.FlatAnchorShare[2], 74.25f, 1e-3);
    EXPECT_NEAR(s->Results.FlatAnchor3Share, 60.75f, 1e-3);

    // Without slot 4, slot 3 100 above cy: w = G' 100 / 400 for the pair,
    // slot 3 sqrt(w^2 + G'^2).
    Layout three{"turned", ArrangementCode::WyWy, 0, {}, {500, 100}, {100, 100}, {300, 250}, {}, 1, 0};
    s = Prepare(three);
    ComputeAnchorShares(*s, 300);
    EXPECT_NEAR(s->Results.FlatAnchorShare[0], 6.75f, 1e-4);
    EXPECT_NEAR(s->Results.FlatAnchorShare[2], std::hypot(3.375f, 13.5f), 1e-4);
}

TEST(AnchorLoads, DegenerateLayoutsGiveFiniteLoads)
{
    // A pair at one point: each anchor the whole weight.
    auto s = Prepare({"one point", ArrangementCode::WyWy, 0, {}, {300, 100}, {300, 100}, {300, 250}});
    ComputeAnchorShares(*s, 300);
    EXPECT_FLOAT_EQ(s->Results.FlatAnchorShare[0], 13.5f);
    EXPECT_FLOAT_EQ(s->Results.FlatAnchorShare[1], 13.5f);

    // WY at 0.45 L from the end: no arm left; the arm counts 1 cm, so the
    // load is 0.05 G' 600 / 1, far beyond any anchor.
    s = Prepare({"d = 0.45 L", ArrangementCode::Bq, 0, {300, 150}, {270, 150}, {}, {}});
    ComputeAnchorShares(*s, 300);
    EXPECT_FLOAT_EQ(s->Results.FlatAnchorShare[0], 405);
}

TEST(AnchorLoads, SleeveAndFlatAnchorSwapOnTheFirstRunWithOpenings)
{
    // The sleeve anchor 200 left of cx, WY 50 right of it: WY would carry
    // G' 200 / 250 = 10.8 and the sleeve anchor 2.7. With an opening on a
    // first run the two change places; without an opening they keep them.
    for (int openings : {0, 1}) {
        auto s = Prepare({"swap", ArrangementCode::BqWy, 0, {100, 150}, {350, 150}, {}, {}});
        s->Input.RectOpeningCount = openings;
        s->Results.DesignPass = 1;
        ComputeAnchorShares(*s, 300);
        const bool swapped = openings == 1;
        EXPECT_FLOAT_EQ(s->Results.SleeveAnchorShare, swapped ? 10.8f : 2.7f) << openings;
        EXPECT_FLOAT_EQ(s->Results.FlatAnchorShare[0], swapped ? 2.7f : 10.8f) << openings;
        EXPECT_FLOAT_EQ(s->Results.SleeveAnchorXY[0], swapped ? 350 : 100) << openings;
        EXPECT_FLOAT_EQ(s->Results.FlatAnchorXY[0], swapped ? 100 : 350) << openings;
    }
}

TEST(AnchorDistanceLimit, SizeClass)
{
    // Kind-2 resistances per type: 3, 4, 5, 6 kN.
    const std::array<float, 5> r{0, 3, 4, 5, 6};
    struct Case {
        int c;
        float load;
        int type;
    };
    const Case cases[] = {
        {10, 6, 1},   // 2 x 3 carries 6
        {10, 7, 2},   // type 1 does not, 2 x 4 does
        {16, 5, 2},   // class 16 is beyond type 1
        {22, 20, 4},  // none carries it: type 4 as the last resort
        {18, 20, 3},  // below type 4: the last type whose range holds 18
        {2, 1, 0},    // below every range
        {41, 1, 0},   // above the largest insulation (40)
    };
    for (const Case& c : cases)
        EXPECT_EQ(SelectAnchorSizeClass(c.c, c.load, r, 40), c.type) << c.c << " " << c.load;
}

TEST(AnchorDistanceLimit, ByAnchorSystem)
{
    struct Case {
        const char* what;
        AnchorSystemCode system;
        int torsionMode;
        float insulation;
        std::array<float, 2> limit;
    };
    // Shipped tables: BQ-WY sheet 2 at 12: 551, at 5: 162; KRT type 2 at 12:
    // 428; DLX diameter index 1 at 5: 636.
    const Case cases[] = {
        {"BQ-WY", AnchorSystemCode::BqWy, 1, 12.5f, {551, 551}},
        {"BQ-WY, pin anchors for torsion", AnchorSystemCode::BqWy, 2, 5, {162, 636}},
        {"KRT type 2", AnchorSystemCode::Krt, 1, 12.5f, {428, 428}},
        {"DLX", AnchorSystemCode::Dlx, 1, 5, {636, 636}},
        {"BQ-WY beyond 25 cm reads 25", AnchorSystemCode::BqWy, 1, 30, {1000, 1000}},
    };
    for (const Case& c : cases) {
        auto s = StartedState();
        s->Input.AnchorSystem = c.system;
        s->Input.TorsionAnchorMode = c.torsionMode;
        s->Input.InsulationThickness = c.insulation;
        s->Input.DlxDiameterIndex = 1;
        s->Results.FlatAnchorThickness = 2;
        s->Results.KrtType = 2;
        s->Results.DesignPass = 2;
        const std::array<float, 2> limit = LookUpAnchorDistanceLimit(*s, ShippedTables());
        EXPECT_EQ(limit, c.limit) << c.what;
        EXPECT_EQ(s->Results.AnchorDistanceLimit, c.limit) << c.what;
    }
}

}  // namespace
