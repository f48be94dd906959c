/*
 * Compares the shipped resistance and largest-distance tables of both concrete sets with listed
 * values, then tries the lookups built on them. The first two tests mostly index the arrays
 * directly by row, d and f, so a wrong cell shows up apart from the lookups; the last one goes
 * through LookUpDlxNRd and LookUpDlxEmax and marks where they stop answering. All three only read
 * what ShippedTables() returns, so they can run in any order.
 */
#include "settings/dlx_tables.h"

#include "support/shipped_data.h"

#include <gtest/gtest.h>

namespace {

// The same row, d and f are read from both sets. Rows count centimetres, d is 1, 2, 3 for 4, 5 and
// 6 mm, and f is the facing class 1 to 6.
struct DlxCell {
    int row;
    int d;
    int f;
    float normal;
    float lightweight;
};

TEST(DlxTables, ResistanceOfBothSets)
{
    const DesignTables& t = ShippedTables();
    const DlxCell cells[] = {
        // 4 mm at 3 cm: 10.3 in facing class 1, 11.2 above; lightweight capped at 8.
        {3, 1, 1, 10.3f, 8.0f},
        {3, 1, 2, 11.2f, 8.0f},
        {3, 1, 6, 11.2f, 8.0f},
        {5, 1, 1, 8.5f, 8.0f},
        {6, 1, 1, 7.4f, 7.4f},
        {40, 1, 6, 0.4f, 0.4f},
        // 5 mm: a / b up to 6 cm, capped at 10 up to 8 cm.
        {3, 2, 1, 13.1f, 10.0f},
        {6, 2, 2, 13.6f, 10.0f},
        {7, 2, 3, 12.2f, 10.0f},
        {8, 2, 1, 10.8f, 10.0f},
        {9, 2, 1, 9.6f, 9.6f},
        {40, 2, 4, 1.0f, 1.0f},
        // 6 mm: not available in a 7 cm facing layer; a / b in classes 2 / 3..6.
        {3, 3, 1, 0.0f, 0.0f},
        {20, 3, 1, 0.0f, 0.0f},
        {40, 3, 1, 0.0f, 0.0f},
        {3, 3, 2, 18.0f, 14.0f},
        {3, 3, 3, 19.8f, 14.0f},
        {8, 3, 2, 18.0f, 14.0f},
        {8, 3, 3, 18.2f, 14.0f},
        {10, 3, 5, 14.8f, 14.0f},
        {11, 3, 2, 13.6f, 13.6f},
        {31, 3, 2, 3.1f, 3.1f},
        {31, 3, 6, 3.1f, 3.1f},
        {40, 3, 6, 2.0f, 2.0f},
    };
    for (const DlxCell& c : cells) {
        EXPECT_EQ(t.ForKind(ConcreteKind::Normal).DlxNRdTable[c.row][c.d][c.f], c.normal)
            << c.row << "/" << c.d << "/" << c.f;
        // In the listed cells the lightweight value is the normal one cut off at 8, 10 or 14 for d
        // = 1, 2, 3: row 5 goes from 8.5 to 8.0, while 7.4 in row 6 stays.
        EXPECT_EQ(t.ForKind(ConcreteKind::Lightweight).DlxNRdTable[c.row][c.d][c.f], c.lightweight)
            << c.row << "/" << c.d << "/" << c.f;
    }
    // From 6 cm on both sets agree for 4 mm.
    for (int row = 6; row <= 40; ++row)
        for (int f = 1; f <= 6; ++f)
            EXPECT_EQ(t.Normal.DlxNRdTable[row][1][f], t.Lightweight.DlxNRdTable[row][1][f]) << row << "/" << f;
    // Rows 1 and 2 hold nothing.
    EXPECT_EQ(t.Normal.DlxNRdTable[2][1][2], 0.0f);
    EXPECT_EQ(t.Lightweight.DlxNRdTable[2][1][2], 0.0f);
    EXPECT_EQ(t.DlxEmbedment.Facing, 6.0f);
    EXPECT_EQ(t.DlxEmbedment.Bearing, 6.0f);
}

TEST(DlxTables, LargestDistanceOfBothSets)
{
    const DesignTables& t = ShippedTables();
    struct Row {
        int row;
        std::array<float, 3> normal;
        std::array<float, 3> lightweight;
    };
    // The expected arrays start at index 0 and the tables count d from 1, hence the d - 1 below.
    const Row rows[] = {
        {3, {258, 249, 273}, {271, 265, 274}},       {4, {426, 404, 436}, {447, 430, 439}},
        {5, {636, 597, 638}, {667, 636, 643}},       {6, {888, 828, 879}, {931, 881, 885}},
        {7, {1000, 1000, 1000}, {1000, 1000, 1000}}, {40, {1000, 1000, 1000}, {1000, 1000, 1000}},
    };
    for (const Row& r : rows)
        for (int d = 1; d <= 3; ++d) {
            EXPECT_EQ(t.ForKind(ConcreteKind::Normal).DlxEmaxTable[r.row][d], r.normal[d - 1]) << r.row << "/" << d;
            EXPECT_EQ(t.ForKind(ConcreteKind::Lightweight).DlxEmaxTable[r.row][d], r.lightweight[d - 1])
                << r.row << "/" << d;
        }
    // A lightweight position reads the lightweight set through the lookups.
    EXPECT_EQ(LookUpDlxEmax(t.ForKind(ConcreteKind::Lightweight), 3, 1), 271.0f);
    // The normal set holds 10.3 in this cell, so 8.0 can only come from the lightweight one.
    EXPECT_EQ(LookUpDlxNRd(t.ForKind(ConcreteKind::Lightweight), 3, 1, 1), 8.0f);
}

TEST(DlxTables, LookupsAreBounded)
{
    const ConcreteTableSet& s = ShippedTables().Normal;
    EXPECT_EQ(LookUpDlxNRd(s, 31, 3, 4), 3.1f);
    EXPECT_EQ(LookUpDlxNRd(s, 3, 3, 1), 0.0f);  // in range, not available
    EXPECT_EQ(LookUpDlxEmax(s, 40, 3), 1000.0f);
    struct Index {
        int row;
        int d;
        int f;
    };
    // One index at a time leaves its range: rows 3 to 40, d 1 to 3, f 1 to 6. Row 2 exists in the
    // array, as read above, but still gets no answer.
    for (const Index i : {Index{2, 1, 1}, Index{41, 1, 1}, Index{45, 1, 1}, Index{10, 0, 1}, Index{10, 4, 1},
                          Index{10, 1, 0}, Index{10, 1, 7}})
        EXPECT_FALSE(LookUpDlxNRd(s, i.row, i.d, i.f)) << i.row << "/" << i.d << "/" << i.f;
    for (const Index i : {Index{2, 1, 1}, Index{41, 1, 1}, Index{10, 0, 1}, Index{10, 4, 1}})
        EXPECT_FALSE(LookUpDlxEmax(s, i.row, i.d)) << i.row << "/" << i.d;
}

}  // namespace
