#include "design/design_lookups.h"
#include "model/design_results.h"
#include "model/design_tables.h"

#include <gtest/gtest.h>

namespace {

TEST(DesignLookups, LargestAnchorLoad)
{
    AnchorResults r;
    r.SleeveAnchorShare = 0;
    r.FlatAnchorShare = {0, 0, 0};
    r.FlatAnchor3Share = 0;
    EXPECT_EQ(GetLargestAnchorLoad(r, ArrangementCode::WyWy), 0.0f);

    // Each position in turn holds the largest load.
    for (int i = 0; i < 5; ++i) {
        std::array<float, 5> loads = {1.5f, 2.0f, 0.5f, 1.0f, 2.5f};
        std::swap(loads[i], loads[4]);
        r.SleeveAnchorShare = loads[0];
        r.FlatAnchorShare = {loads[1], loads[2], loads[3]};
        r.FlatAnchor3Share = loads[4];
        EXPECT_EQ(GetLargestAnchorLoad(r, ArrangementCode::WyWy), 2.5f) << i;
    }

    // Beside a sleeve anchor nothing stands at WY's mirror point: its load
    // (the largest here) does not count.
    r.SleeveAnchorShare = 1.5f;
    r.FlatAnchorShare = {2.0f, 9.0f, 0.5f};
    r.FlatAnchor3Share = 1.0f;
    EXPECT_EQ(GetLargestAnchorLoad(r, ArrangementCode::WyWy), 9.0f);
    EXPECT_EQ(GetLargestAnchorLoad(r, ArrangementCode::Bq), 2.0f);
    EXPECT_EQ(GetLargestAnchorLoad(r, ArrangementCode::BqWy), 2.0f);
}

TEST(DesignLookups, SandwichAnchorDimensions)
{
    KrtTables t;
    t.KrtGeometryTable[2][3] = {30.5f, 12.7f};
    t.KrtGeometryTable[1][10] = {99, 99};  // beyond the 26 cm of type 1

    const auto dims = SelectSandwichAnchorDimensions(t, 2, 3);
    ASSERT_TRUE(dims);
    EXPECT_EQ((*dims)[0], 30.5f);
    EXPECT_EQ((*dims)[1], 12.7f);

    // Unknown types and heights the type does not reach give nothing.
    struct Miss {
        int type, heightIndex;
    };
    for (const Miss m : {Miss{0, 3}, Miss{5, 3}, Miss{-1, 3}, Miss{1, 10}, Miss{2, 0}, Miss{4, 20}})
        EXPECT_FALSE(SelectSandwichAnchorDimensions(t, m.type, m.heightIndex)) << m.type << " " << m.heightIndex;
}

TEST(DesignLookups, MinAndMaxOfFour)
{
    EXPECT_EQ(MinOfFour(3, 1, 1, 2), 1.0f);
    EXPECT_EQ(MaxOfFour(3, 1, 1, 2), 3.0f);
    EXPECT_EQ(MinOfFour(4, 4, 4, 4), 4.0f);
    EXPECT_EQ(MaxOfFour(4, 4, 4, 4), 4.0f);
    // The extreme in every position.
    EXPECT_EQ(MinOfFour(-1, 0, 5, 2), -1.0f);
    EXPECT_EQ(MinOfFour(0, -1, 5, 2), -1.0f);
    EXPECT_EQ(MinOfFour(0, 5, -1, 2), -1.0f);
    EXPECT_EQ(MinOfFour(0, 5, 2, -1), -1.0f);
    EXPECT_EQ(MaxOfFour(7, 0, 5, 2), 7.0f);
    EXPECT_EQ(MaxOfFour(0, 7, 5, 2), 7.0f);
    EXPECT_EQ(MaxOfFour(0, 5, 7, 2), 7.0f);
    EXPECT_EQ(MaxOfFour(0, 5, 2, 7), 7.0f);
}

}  // namespace
