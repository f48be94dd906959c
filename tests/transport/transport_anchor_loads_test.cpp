#include "transport/transport_anchor_loads.h"

#include "design/geometry_pass.h"
#include "support/shipped_data.h"
#include "transport/transport_anchor_step.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The dialog's defaults with a 20 kN element, 6 m2 of formwork and the
// anchors 200 cm either side of the centre at x = 300.
TransportAnchorSettings Defaults()
{
    TransportAnchorSettings a;
    a.LeftX = 100;
    a.RightX = 500;
    a.LeftY = a.RightY = 300;
    a.PullPlant = 1;
    a.PullSite = 1;
    a.RiggingPlant = 2;
    a.RiggingSite = 2;
    a.Adhesion = 1;
    a.LiftFactorPlant = 1.3f;
    a.LiftFactorSite = 1.3f;
    a.RopeAnglePlant = 0;
    a.RopeAngleSite = 0;
    a.Production = 1;
    return a;
}

}  // namespace

TEST(TransportAnchorLoads, PlantAndSiteCases)
{
    TransportAnchorSettings a = Defaults();
    TransportAnchorResults r;
    ComputeTransportAnchorLoads(a, r, 20, 300, 6);
    // (20 + 6) x 0.5 and 0.5 x 20 x 1.3.
    for (int i : {0, 1, 2, 3, 6, 7})
        EXPECT_FLOAT_EQ(r.Loads[size_t(i)], 13.0f) << i;
    for (int i : {4, 5, 8, 9})
        EXPECT_FLOAT_EQ(r.Loads[size_t(i)], 0.0f) << i;
    EXPECT_FLOAT_EQ(r.DesignLoad, 1.3f);

    // Oblique pull from a rope at 30 degrees: both strands at 30 degrees.
    a.PullPlant = 2;
    a.RiggingPlant = 1;
    a.RopeAnglePlant = 30;
    ComputeTransportAnchorLoads(a, r, 20, 300, 6);
    EXPECT_NEAR(a.HookHeightPlant, 200 / std::tan(30 * M_PI / 180), 1e-3);
    EXPECT_NEAR(r.StrandAngle[1], 30.0, 1e-4);
    EXPECT_NEAR(r.Loads[0], 13.0 / std::cos(30 * M_PI / 180), 1e-4);
    EXPECT_NEAR(r.Loads[3], 13.0 / std::cos(30 * M_PI / 180), 1e-4);
    EXPECT_NEAR(r.StrandLength[0], 400.0, 1e-3);

    // Horizontal production loads the plant transversely even under axial
    // pull: (0.5 x 20 + 6) x 0.5 x 1.3; site transverse takes half the
    // weight and no adhesion: 0.5 x 20 x 0.5 x 1.3.
    a = Defaults();
    a.Production = 2;
    a.PullSite = 3;
    ComputeTransportAnchorLoads(a, r, 20, 300, 6);
    EXPECT_FLOAT_EQ(r.Loads[4], 10.4f);
    EXPECT_FLOAT_EQ(r.Loads[9], 6.5f);
}

TEST(TransportAnchorLoads, SharesFollowTheLeverArms)
{
    TransportAnchorSettings a = Defaults();
    TransportAnchorResults r;
    a.RightX = 400;  // centre 200 from the left, 100 from the right anchor
    ComputeTransportAnchorLoads(a, r, 30, 300, 0);
    EXPECT_FLOAT_EQ(r.Loads[0], 10.0f);
    EXPECT_FLOAT_EQ(r.Loads[1], 20.0f);
    // The largest of all ten, the right plant load included.
    EXPECT_FLOAT_EQ(r.DesignLoad, 2.6f);
    // Anchors closer than 0.1 cm, or crossed, share alike.
    for (float right : {100.05f, 50.0f}) {
        a.RightX = right;
        ComputeTransportAnchorLoads(a, r, 30, 300, 0);
        EXPECT_FLOAT_EQ(r.Loads[0], 15.0f) << right;
        EXPECT_FLOAT_EQ(r.Loads[1], 15.0f) << right;
    }
}

TEST(TransportAnchorLoads, AFlatStrandNeverDividesByZero)
{
    // A strand angle of 0 on a rope gives a hook height of 0: the right
    // strand lies flat (a right angle), which the loads take as none.
    TransportAnchorSettings a = Defaults();
    TransportAnchorResults r;
    a.PullPlant = 2;
    a.RiggingPlant = 1;
    a.RopeAnglePlant = 0;
    ComputeTransportAnchorLoads(a, r, 20, 300, 6);
    EXPECT_FLOAT_EQ(a.HookHeightPlant, 0);
    EXPECT_FLOAT_EQ(r.StrandLength[1], 200);
    EXPECT_DOUBLE_EQ(r.StrandAngle[1], 90.0);
    EXPECT_FLOAT_EQ(r.Loads[1], 13.0f);
    for (float load : r.Loads)
        EXPECT_TRUE(std::isfinite(load));
    EXPECT_DOUBLE_EQ(AngleForHookHeight(400, 0), 0.0);
    EXPECT_FLOAT_EQ(HookHeightForAngle(400, 0), 0.0f);
}

TEST(TransportAnchorLoads, AFlatStrandToARightAnchorLeftOfTheCentreDividesByNothing)
{
    // Anchors placed by hand at x 100 and 200 of a 600 cm panel (centre of
    // gravity at 300), a site rope at 0 degrees with transverse pull: the
    // right strand lies flat pointing left, -90 degrees, and counts as
    // none. Shares: sL = (200 - 300) / 100 = -1, sR = 2.
    TransportAnchorSettings a = Defaults();
    TransportAnchorResults r;
    a.RightX = 200;
    a.RiggingSite = 1;
    a.PullSite = 3;
    a.RopeAngleSite = 0;
    ComputeTransportAnchorLoads(a, r, 20, 300, 6);
    EXPECT_DOUBLE_EQ(r.StrandAngle[3], -90.0);
    EXPECT_FLOAT_EQ(r.Loads[7], 2 * 20 * 1.3f);         // 52 kN
    EXPECT_FLOAT_EQ(r.Loads[9], 2 * 20 * 0.5f * 1.3f);  // 26 kN
    for (float load : r.Loads)
        EXPECT_TRUE(std::isfinite(load) && std::fabs(load) < 1000) << load;
    EXPECT_FLOAT_EQ(r.DesignLoad, 5.2f);
}

TEST(TransportAnchorLoads, SiteStrandsOfASymmetricPanelAreEqualFromTheFirstRun)
{
    // The default 600 cm panel: anchors at 120 and 480 about x = 300, both
    // on the flat top edge; on site a rope at 30 degrees, so the hook
    // stands 180 / tan 30 = 311.77 cm high and each strand is
    // 180 / sin 30 = 360 cm long.
    auto s = StartedState();
    s->Input.ConcreteUnitWeight = 25;
    s->View.TransportAnchorMode = 1;
    s->Input.TransportAnchor.PlacePending = 1;
    ASSERT_EQ(s->Input.TransportAnchor.RiggingSite, int(TransportRigging::RopeOrChain));
    ASSERT_FLOAT_EQ(s->Input.TransportAnchor.RopeAngleSite, 30);
    RebuildDerivedGeometry(*s);
    UpdateTransportAnchors(*s, ShippedContext());
    const TransportAnchorResults& r = s->Derived.TransportAnchor;
    EXPECT_NEAR(s->Input.TransportAnchor.HookHeightSite, 311.769f, 1e-2);
    EXPECT_NEAR(r.StrandLength[2], 360.0f, 1e-3);
    EXPECT_NEAR(r.StrandLength[3], 360.0f, 1e-3);
    EXPECT_NEAR(r.StrandAngle[2], 30.0, 1e-4);
    EXPECT_NEAR(r.StrandAngle[3], 30.0, 1e-4);
}
