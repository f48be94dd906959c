#include "base/recording_prompts.h"
#include "design/anchor_spacing.h"
#include "design/geometry_pass.h"
#include "design/layout_recheck.h"
#include "design/pin_coefficients.h"
#include "design/pin_layout.h"
#include "model/design_state.h"
#include "model/field_values.h"
#include "model/message_catalogue.h"
#include "support/shipped_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

TEST(LayoutRecheck, CellsOrderedByPinForce)
{
    // 2 x 3 cells, the larger of |compression| and |tension|:
    //   row 1: 5, 2, 150     row 2: 2, 7, 1
    // 150 kN is never chosen; the two 2 kN cells keep row order.
    DesignState s;
    s.Input.PinGridSize = {2, 3};
    s.Results.PinDesignCompression[1] = {0, 5, -2, 1};
    s.Results.PinDesignTension[1] = {0, 1, 1, 150};
    s.Results.PinDesignCompression[2] = {0, 2, 0, 1};
    s.Results.PinDesignTension[2] = {0, 0, -7, 0.5f};
    std::vector<std::pair<int, int>> order;
    for (const PinForceCell& c : OrderCellsByPinForce(s))
        order.emplace_back(c.Row, c.Column);
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{2, 3}, {1, 2}, {2, 1}, {1, 1}, {2, 2}}));
}

// One row of three cells at x 15, 195 and 310 (y 15, 235, 100) with the
// forces given; the torsion anchor at x 300 is the reference, the centre of
// gravity (300, 125); pin spacing 110 (y) and 90 (x): shifts 44 and 36.
// KRT type 1: limit 109 cm at insulation class 5 (shipped KrtFTable).
std::unique_ptr<DesignState> ThreeCells(std::array<float, 4> forces)
{
    auto s = StartedState();
    s->Input.AnchorSystem = AnchorSystemCode::Krt;
    s->Input.AnchorArrangement = ArrangementCode::WyWy;
    s->Input.PinGridSize = {1, 3};
    DesignResults& r = s->Results;
    r.Pins.X[1] = {0, 15, 195, 310};
    r.Pins.Y[1] = {0, 15, 235, 100};
    r.Pins.PinSpacing = {110, 90};
    for (size_t k = 1; k <= 3; ++k)
        r.PinDesignTension[1][k] = forces[k];
    r.FacingLayerCentroid = {300, 125, 4};
    r.FlatAnchor2XY = {300, 240};
    r.FlatAnchor1XY = {50, 60};
    r.FlatAnchorXY = {550, 60};
    r.KrtType = r.KrtLookupType = 1;
    r.DesignClasses = {5, 2, 1};
    return s;
}

TEST(LayoutRecheck, PairMovesToTheLeastLoadedCellWithinTheLimit)
{
    struct Case {
        const char* what;
        std::array<float, 4> forces;
        bool moves;
        float w1x, wx, y;
    };
    const Case cases[] = {
        // x 15 is 285 from the reference, beyond 109: shifted 36 it is
        // still 249 away. x 195 is 105 away: the pair goes to 195 and its
        // mirror 405, 44 below the cell (235 lies above cy).
        {"first cell too far", {0, 1, 2, 3}, true, 195, 405, 191},
        // x 310 lies right of the reference: shifted 36 back to 274; its
        // mirror 326; 44 above the cell (100 lies below cy).
        {"cell right of the torsion anchor", {0, 3, 2, 1}, true, 274, 326, 144},
        // Only the far cell is below 100 kN: the pair stays.
        {"no cell within the limit", {0, 1, 100, 120}, false, 50, 550, 60},
    };
    for (const Case& c : cases) {
        auto s = ThreeCells(c.forces);
        EXPECT_EQ(PlaceAnchorPairByPinForces(*s, ShippedTables(), false), c.moves) << c.what;
        EXPECT_FLOAT_EQ(s->Results.FlatAnchor1XY[0], c.w1x) << c.what;
        EXPECT_FLOAT_EQ(s->Results.FlatAnchorXY[0], c.wx) << c.what;
        EXPECT_FLOAT_EQ(s->Results.FlatAnchor1XY[1], c.y) << c.what;
        EXPECT_FLOAT_EQ(s->Results.FlatAnchorXY[1], c.y) << c.what;
        EXPECT_EQ(s->Results.FlatAnchor2XY, (std::array<float, 2>{300, 240})) << c.what;
    }
    // With the switch the torsion anchor goes to the centre of gravity.
    auto s = ThreeCells({0, 1, 2, 3});
    PlaceAnchorPairByPinForces(*s, ShippedTables(), true);
    EXPECT_EQ(s->Results.FlatAnchor2XY, (std::array<float, 2>{300, 125}));
}

TEST(LayoutRecheck, ChecksAgainWithoutAWarningAndKeepsThePass)
{
    // A 600 x 300 panel with its pins (columns 114 apart from 15, rows 90
    // apart from 15), KRT type 1 at insulation class 6 (limit 150 cm), the
    // pair far apart and the largest distance class 0. Before the recheck
    // every pin force is 0, so the cells come row by row: x 15 shifted by
    // 0.4 x 114 = 45.6 is still 239.4 from the torsion anchor at x 300; x 129
    // shifted to 174.6 is 125.4 from it: the pair goes there and to 425.4,
    // 36 above the bottom row (y 51). The torsion anchor, 234 above the pair,
    // then needs two classes more: the spacing check on its own warns;
    // inside the recheck it does not.
    auto s = StartedState();
    ASSERT_TRUE(ReadFieldLines(*s,
                               QStringLiteral("PanelLength=600\nHeightLeft=300\nHeightRight=300\nVsThickness=8\n"
                                              "InsulationThickness=8\nAnchorSystem=1\nAnchorArrangement=3\n"
                                              "MaxDistanceClass=0\n"),
                               QStringLiteral("test"))
                    .has_value());
    RebuildDerivedGeometry(*s);
    LayOutPanelPins(*s);
    BuildPinGridCoefficients(s->Input, s->Results.Pins, s->Derived);
    DesignResults& r = s->Results;
    r.FacingLayerWeight[0] = 34;
    r.FacingLayerCentroid = {300, 150, 4};
    r.JointLengthArea[3] = 18;
    r.DesignClasses = {6, 2, 1};
    r.KrtType = r.KrtLookupType = 1;  // as the loads of the first try left it
    r.DesignPass = 1;
    r.FlatAnchor1XY = {15, 105};
    r.FlatAnchorXY = {585, 105};
    r.FlatAnchor2XY = {300, 285};

    MessageCatalogue messages;
    RecordingPrompts prompts;
    RecheckLayout(*s, ShippedTables(), false, messages, prompts);
    EXPECT_EQ(prompts.MessageCount(), 0);
    EXPECT_EQ(r.DesignPass, 1);
    // The loads are those of the new places: a symmetric pair takes G'/2.
    EXPECT_NEAR(r.FlatAnchorShare[0], 34 * 1.35f / 2, 1e-3);
    EXPECT_NEAR(r.FlatAnchorShare[1], 34 * 1.35f / 2, 1e-3);
    EXPECT_FLOAT_EQ(r.FlatAnchor1XY[0] + r.FlatAnchorXY[0], 600);
    EXPECT_NEAR(r.FlatAnchor1XY[0], 174.6f, 1e-4);
    EXPECT_FLOAT_EQ(r.FlatAnchorXY[1], 51);
    EXPECT_EQ(r.DesignErrorCount, 0);

    EXPECT_TRUE(CheckAnchorSpacing(*s, ShippedTables(), true, messages, prompts));
}

}  // namespace
