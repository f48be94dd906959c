/*
 * Checks how a count from 0 to 2 drives two check boxes and their rows. A click function turns one
 * count into the next, and the look is then derived afresh from that count, so the count is the
 * one value a caller has to keep.
 */
#include "input/forms/additional_loads.h"

#include <gtest/gtest.h>

TEST(AdditionalLoads, LookFollowsTheCount)
{
    struct Case {
        int count;
        bool firstChecked, secondChecked, firstEnabled, secondEnabled, firstRow, secondRow;
    };
    const Case cases[] = {
        // Count 0: no rows, "2. Punkt" disabled.
        {0, false, false, true, false, false, false},
        {1, true, false, true, true, true, false},
        // Count 2: both rows, "1. Punkt" disabled.
        {2, true, true, false, true, true, true},
        // Out-of-range counts read as the nearest valid one.
        {-3, false, false, true, false, false, false},
        {7, true, true, false, true, true, true},
    };
    for (const Case& c : cases) {
        const AdditionalLoadsLook look = AdditionalLoadsLookFor(c.count);
        // Six expectations share one case and their messages name no count, so the trace adds it
        // to each failure.
        SCOPED_TRACE(c.count);
        EXPECT_EQ(look.FirstChecked, c.firstChecked);
        EXPECT_EQ(look.SecondChecked, c.secondChecked);
        EXPECT_EQ(look.FirstEnabled, c.firstEnabled);
        EXPECT_EQ(look.SecondEnabled, c.secondEnabled);
        EXPECT_EQ(look.FirstRowVisible, c.firstRow);
        EXPECT_EQ(look.SecondRowVisible, c.secondRow);
    }
}

TEST(AdditionalLoads, ClicksStepTheCount)
{
    // "1. Punkt": 0 -> 1, 1 -> 0, 2 -> 1; "2. Punkt": 0, 1 -> 2, 2 -> 1.
    const int first[][2] = {{0, 1}, {1, 0}, {2, 1}};
    for (const auto& c : first)
        EXPECT_EQ(CountAfterFirstPointClick(c[0]), c[1]) << c[0];
    // From 0 the second box goes straight to 2, because no count stands for a second load without
    // a first. Clicked at 2 it gives back 1, so the first load stays.
    const int second[][2] = {{0, 2}, {1, 2}, {2, 1}};
    for (const auto& c : second)
        EXPECT_EQ(CountAfterSecondPointClick(c[0]), c[1]) << c[0];

    // "1. Punkt", then "2. Punkt", then "2. Punkt" again: 1, 2 (first box
    // fixed), 1 (first box free again).
    int n = CountAfterFirstPointClick(0);
    n = CountAfterSecondPointClick(n);
    EXPECT_EQ(n, 2);
    EXPECT_FALSE(AdditionalLoadsLookFor(n).FirstEnabled);
    n = CountAfterSecondPointClick(n);
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(AdditionalLoadsLookFor(n).FirstEnabled);
}
