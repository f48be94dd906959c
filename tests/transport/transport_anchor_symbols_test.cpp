#include "support/shipped_data.h"
#include "transport/transport_anchor_symbols.h"

#include <gtest/gtest.h>

TEST(TransportAnchorSymbols, SizesPerVariant)
{
    const TransportAnchorTables& t = ShippedTables().TransportAnchors;
    struct Case {
        int variant;
        int row;
        int length;
        float height;  // the axis, pixels at 1 px/cm
        float head;
        float foot;
    };
    // 12 at 7.5 t with 680 mm; 22 draws its bar as its foot; 32 keeps its
    // own length but takes the straight ball-head row of the same number
    // for the rest, and its row 10 reads no further than that anchor's nine.
    for (const Case c : {Case{12, 6, 3, 68, 4.7f, 6.0f}, Case{11, 1, 1, 22.7f, 1.8f, 2.5f},
                         Case{22, 2, 2, 52, 2.6f, 1.4f}, Case{32, 2, 1, 25, 2.6f, 3.5f},
                         Case{32, 10, 1, 110, 7.0f, 9.8f}}) {
        TransportAnchorSettings a;
        a.VariantCode = c.variant;
        a.LengthIndex = c.length;
        TransportAnchorResults r;
        r.ClassIndex = c.row;
        const TransportSymbolSizes z = TransportAnchorSymbolSizes(t, a, r, {1, 1});
        EXPECT_NEAR(z.Length, c.height, 1e-4) << c.variant;
        EXPECT_NEAR(z.HitHeight(), c.height + 3, 1e-4) << c.variant;
        EXPECT_NEAR(z.HitWidth(), c.head, 1e-4) << c.variant;
        EXPECT_NEAR(z.Foot, c.foot, 1e-4) << c.variant;
        // The foot plate's bottom lies at the set-in depth plus the length.
        float lowest = 0;
        for (const auto& [from, to] : TransportSymbolOutline(z, {100, 50}))
            lowest = std::max({lowest, from.y, to.y});
        EXPECT_NEAR(lowest, 50 + z.SetIn + z.Length, 1e-3) << c.variant;
    }
    // Twice the scale, twice the box.
    TransportAnchorSettings a;
    a.VariantCode = 12;
    a.LengthIndex = 3;
    TransportAnchorResults r;
    r.ClassIndex = 6;
    EXPECT_NEAR(TransportAnchorSymbolSizes(t, a, r, {2, 0.5f}).HitWidth(), 9.4f, 1e-4);
    EXPECT_NEAR(TransportAnchorSymbolSizes(t, a, r, {2, 0.5f}).Length, 34, 1e-4);
}

TEST(TransportAnchorSymbols, HitTestIncludesTheEdgesAndTheRightAnchorWins)
{
    const Point2F left{100, 100};
    const Point2F right{104, 100};
    struct Case {
        Point2F click;
        int hit;
    };
    for (const Case c : {Case{{95, 100}, 1}, Case{{95, 150}, 1}, Case{{109, 150}, 2}, Case{{102, 120}, 2},
                         Case{{94.9f, 120}, 0}, Case{{100, 150.1f}, 0}, Case{{100, 99.9f}, 0}}) {
        EXPECT_EQ(HitTestTransportAnchors(c.click, left, right, 10, 50), c.hit) << c.click.x << "," << c.click.y;
    }
}
