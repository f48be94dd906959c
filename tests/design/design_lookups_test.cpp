#include "design/design_lookups.h"
#include "frame/design_state.h"

#include <gtest/gtest.h>

namespace {

TEST(DesignLookups, LargestAnchorLoad)
{
    DesignState s;
    s.SleeveAnchorShare = 0;
    s.FlatAnchorShare = {0, 0, 0};
    s.FlatAnchor3Share = 0;
    EXPECT_EQ(GetLargestAnchorLoad(s), 0.0f);

    // Each position in turn holds the largest load.
    for (int i = 0; i < 5; ++i) {
        std::array<float, 5> loads = {1.5f, 2.0f, 0.5f, 1.0f, 2.5f};
        std::swap(loads[i], loads[4]);
        s.SleeveAnchorShare = loads[0];
        s.FlatAnchorShare = {loads[1], loads[2], loads[3]};
        s.FlatAnchor3Share = loads[4];
        EXPECT_EQ(GetLargestAnchorLoad(s), 2.5f) << i;
    }
}

TEST(DesignLookups, SandwichAnchorDimensions)
{
    DesignState s;
    s.KrtGeometryTable[2][3] = {30.5f, 12.7f};
    s.KrtGeometryTable[1][10] = {99, 99};  // beyond the 26 cm of type 1
    s.KrtHeightIndex = 3;
    s.KrtSize = {1, 2};

    EXPECT_TRUE(SelectSandwichAnchorDimensions(s, 2));
    EXPECT_EQ(s.KrtSize[0], 30.5f);
    EXPECT_EQ(s.KrtSize[1], 12.7f);

    // Unknown types and heights the type does not reach change nothing.
    for (int type : {0, 5, -1}) {
        EXPECT_FALSE(SelectSandwichAnchorDimensions(s, type)) << type;
        EXPECT_EQ(s.KrtSize[0], 30.5f);
    }
    s.KrtHeightIndex = 10;
    EXPECT_FALSE(SelectSandwichAnchorDimensions(s, 1));
    s.KrtHeightIndex = 0;
    EXPECT_FALSE(SelectSandwichAnchorDimensions(s, 2));
    s.KrtHeightIndex = 20;
    EXPECT_FALSE(SelectSandwichAnchorDimensions(s, 4));
    EXPECT_EQ(s.KrtSize[0], 30.5f);
    EXPECT_EQ(s.KrtSize[1], 12.7f);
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
