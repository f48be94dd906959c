#include "settings/pin_tables.h"

#include "support/shipped_data.h"

#include <gtest/gtest.h>

namespace {

struct PinCell {
    int pinClass;
    int row;
    int step;
    float expected;
};

const ConcreteTableSet& NormalSet()
{
    return ShippedTables().ForKind(ConcreteKind::Normal);
}

const ConcreteTableSet& LightweightSet()
{
    return ShippedTables().ForKind(ConcreteKind::Lightweight);
}

TEST(PinTables, NormalConcreteSpotValues)
{
    const ConcreteTableSet& s = NormalSet();
    ASSERT_EQ(s.Kind, ConcreteKind::Normal);
    EXPECT_EQ(s.PinCapacityTable[0][1], 3.0f);
    EXPECT_EQ(s.PinCapacityTable[0][5], 6.6f);
    EXPECT_EQ(s.PinCapacityTable[1][5], 6.7f);
    EXPECT_EQ(s.PinCapacityTable[2][1], 3.3f);
    EXPECT_EQ(s.PinCapacityTable[2][7], 7.5f);
    EXPECT_EQ(s.PinCapacityTable[0][6], 0.0f);

    const PinCell distances[] = {
        {0, 3, 1, 140},   {0, 3, 5, 130}, {0, 6, 4, 430}, {0, 9, 1, 960}, {0, 9, 5, 860},   {0, 10, 3, 1000},
        {0, 18, 5, 1000}, {1, 3, 5, 140}, {1, 4, 4, 210}, {1, 8, 5, 680}, {1, 9, 1, 870},   {1, 26, 5, 1000},
        {2, 3, 1, 140},   {2, 3, 7, 140}, {2, 6, 4, 410}, {2, 9, 7, 830}, {2, 10, 1, 1000}, {2, 40, 7, 1000},
    };
    for (const PinCell& c : distances)
        EXPECT_EQ(s.PinDistanceTable[c.pinClass][c.row][c.step], c.expected)
            << c.pinClass << "/" << c.row << "/" << c.step;

    // 1 = blocked; blocked steps run from some step up to the last one.
    const PinCell blocked[] = {
        {0, 7, 5, 0},  {0, 8, 5, 1},  {0, 8, 4, 0},  {0, 10, 5, 1}, {0, 11, 4, 1}, {0, 11, 3, 0}, {0, 13, 3, 1},
        {0, 15, 2, 1}, {0, 16, 1, 0}, {0, 17, 1, 1}, {0, 18, 1, 1}, {1, 15, 5, 0}, {1, 16, 5, 1}, {1, 18, 4, 1},
        {1, 20, 3, 1}, {1, 22, 2, 1}, {1, 23, 1, 0}, {1, 24, 1, 1}, {1, 26, 1, 1}, {2, 23, 7, 0}, {2, 24, 7, 1},
        {2, 24, 6, 0}, {2, 26, 6, 1}, {2, 28, 5, 1}, {2, 31, 4, 1}, {2, 34, 3, 1}, {2, 37, 2, 1}, {2, 40, 1, 0},
    };
    for (const PinCell& c : blocked)
        EXPECT_EQ(s.PinStepBlocked[c.pinClass][c.row][c.step], c.expected)
            << c.pinClass << "/" << c.row << "/" << c.step;
}

TEST(PinTables, LightweightConcreteSet)
{
    const auto& normalCapacity = NormalSet().PinCapacityTable;
    const ConcreteTableSet& s = LightweightSet();
    ASSERT_EQ(s.Kind, ConcreteKind::Lightweight);

    // The 5 mm pin at step 5 and the 6 mm steps differ; every other 4 and
    // 5 mm resistance is the same in both sets.
    EXPECT_EQ(s.PinCapacityTable[1][5], 6.6f);
    for (int c = 0; c <= 1; ++c)
        for (int step = 1; step <= 5; ++step) {
            if (c == 1 && step == 5)
                continue;
            EXPECT_EQ(s.PinCapacityTable[c][step], normalCapacity[c][step]) << c << "/" << step;
        }

    // The 6 mm pin has six steps: step 6 is the largest usable one.
    EXPECT_EQ(PinStepCount(2, true), 6);
    EXPECT_EQ(LookUpPinCapacity(s, 2, 6), 6.6f);
    EXPECT_FALSE(LookUpPinCapacity(s, 2, 7).has_value());
    EXPECT_EQ(s.PinCapacityTable[2][7], 0.0f);
    EXPECT_FALSE(IsPinStepUsable(s, 2, 10, 7));

    const PinCell blocked[] = {
        {2, 25, 6, 0}, {2, 26, 6, 1}, {2, 26, 5, 0}, {2, 28, 5, 1},
        {2, 37, 2, 1}, {2, 37, 1, 0}, {0, 8, 5, 1},  {1, 16, 5, 1},
    };
    for (const PinCell& c : blocked)
        EXPECT_EQ(s.PinStepBlocked[c.pinClass][c.row][c.step], c.expected)
            << c.pinClass << "/" << c.row << "/" << c.step;
    EXPECT_EQ(s.PinDistanceTable[2][8][6], 680.0f);
}

TEST(PinTables, StepUseAtThickInsulation)
{
    const ConcreteTableSet& s = NormalSet();
    // 8 cm: a 4 mm pin may not use step 5.
    EXPECT_TRUE(IsPinStepUsable(s, 0, 8, 4));
    EXPECT_FALSE(IsPinStepUsable(s, 0, 8, 5));
    // 17 cm: no step of 4 mm; the next class takes over.
    for (int step = 1; step <= 5; ++step)
        EXPECT_FALSE(IsPinStepUsable(s, 0, 17, step)) << step;
    EXPECT_TRUE(IsPinStepUsable(s, 1, 17, 4));
    EXPECT_FALSE(IsPinStepUsable(s, 1, 17, 5));
}

TEST(PinTables, LookupsAreBounded)
{
    const ConcreteTableSet& s = NormalSet();
    EXPECT_EQ(LookUpPinDistance(s, 0, 18, 5), 1000.0f);
    EXPECT_EQ(LookUpPinCapacity(s, 2, 7), 7.5f);
    struct Index {
        int pinClass;
        int row;
        int step;
    };
    // Rows above a class's last row (an insulation strip at the pins reads
    // up to six rows further), rows below 3, steps a class does not have.
    const Index outside[] = {{0, 19, 1}, {0, 24, 1}, {1, 27, 1}, {2, 41, 1}, {0, 2, 1}, {0, 0, 1},
                             {0, 5, 6},  {1, 5, 0},  {2, 5, 8},  {-1, 5, 1}, {3, 5, 1}};
    for (const Index& i : outside) {
        EXPECT_FALSE(LookUpPinDistance(s, i.pinClass, i.row, i.step)) << i.pinClass << "/" << i.row << "/" << i.step;
        EXPECT_FALSE(IsPinStepUsable(s, i.pinClass, i.row, i.step)) << i.pinClass << "/" << i.row << "/" << i.step;
    }
    // The table itself holds no usable step beyond the rows.
    EXPECT_EQ(s.PinStepBlocked[0][20][1], 1.0f);
    EXPECT_EQ(s.PinDistanceTable[0][20][1], 0.0f);
    EXPECT_FALSE(LookUpPinCapacity(s, 0, 6));
    EXPECT_FALSE(LookUpPinCapacity(s, 3, 1));
    EXPECT_EQ(PinLastRow(0), 18);
    EXPECT_EQ(PinLastRow(1), 26);
    EXPECT_EQ(PinLastRow(2), 40);
}

// The kind chooses a set; nothing is copied, so going back to normal
// concrete finds the normal tables exactly as they were.
TEST(PinTables, SwitchingBackFindsTheNormalTablesExactly)
{
    const DesignTables& t = ShippedTables();
    const auto capacity = t.Normal.PinCapacityTable;
    const auto distance = t.Normal.PinDistanceTable;
    const auto blocked = t.Normal.PinStepBlocked;
    EXPECT_NE(t.ForKind(ConcreteKind::Lightweight).PinCapacityTable, capacity);
    const ConcreteTableSet& back = t.ForKind(ConcreteKind::Normal);
    EXPECT_EQ(&back, &t.Normal);
    EXPECT_EQ(back.PinCapacityTable, capacity);
    EXPECT_EQ(back.PinDistanceTable, distance);
    EXPECT_EQ(back.PinStepBlocked, blocked);
}

// Each class holds its rows up to its last row, whatever insulation a
// position allows the pins; beyond it a row has no distance, every step is
// blocked and the lookups answer nothing, in both sets.
TEST(PinTables, EachClassStopsAtItsLastRow)
{
    for (const ConcreteTableSet* set : {&NormalSet(), &LightweightSet()}) {
        const bool lightweight = set->Lightweight();
        for (int c = 0; c < kPinClassCount; ++c) {
            const int last = PinLastRow(c);
            const int steps = PinStepCount(c, lightweight);
            for (int step = 1; step <= steps; ++step)
                EXPECT_EQ(LookUpPinDistance(*set, c, last, step), 1000.0f) << lightweight << " " << c << "/" << step;
            for (int row = last + 1; row <= 40; ++row)
                for (int step = 1; step <= kPinMaxSteps; ++step) {
                    EXPECT_EQ(set->PinDistanceTable[c][row][step], 0.0f) << lightweight << " " << c << "/" << row;
                    EXPECT_EQ(set->PinStepBlocked[c][row][step], 1.0f) << lightweight << " " << c << "/" << row;
                }
            for (int step = 1; step <= steps; ++step) {
                EXPECT_FALSE(LookUpPinDistance(*set, c, last + 1, step)) << lightweight << " " << c << "/" << step;
                EXPECT_FALSE(IsPinStepUsable(*set, c, last + 1, step)) << lightweight << " " << c << "/" << step;
            }
        }
    }
}

}  // namespace
