/*
 * Pins down the shipped KRT tables, the helpers that turn a thickness or an index into a standard
 * height, the values derived from a height, and the decoding of designation texts. The table tests
 * read ShippedTables() directly or through the bounded lookups; those on stock flags and start
 * heights also bring a DesignState through its start values and compare what arrives there. The
 * KrtDesignation fixture gives each test its own started state, puts texts into it, decodes them
 * and checks which results changed and which stayed.
 */
#include "settings/krt_tables.h"

#include "base/recording_prompts.h"
#include "settings/concrete_kind.h"
#include "support/shipped_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// A cell is named by a function that reads it, because the values sit in members of different
// shape. All cells are compared on one line of the loop, so `what` is what tells them apart in a
// failure.
struct Cell {
    const char* what;
    std::function<float(const DesignTables&)> read;
    float expected;
};

// Normal concrete of class 1..5.
ConcreteInput ConcreteClass(int index)
{
    // Only the index is set; that the concrete is normal rests on the defaults of ConcreteInput.
    // The index counts as in ConcreteModulusNormal, so 1 is C30/37, 5 is C50/60, and class 3 reads
    // 35.
    ConcreteInput concrete;
    concrete.ConcreteClassIndex = index;
    return concrete;
}

TEST(KrtTables, SpotValues)
{
    // The first index is the type, the second a column. Filled columns run from 3 to 15 for type
    // 1, 4 to 20 for type 2, 6 to 25 for type 3 and 6 to 40 for type 4; "before" and "beyond" read
    // the neighbours of such a range and expect 0. In KrtGeometryTable the second index is a
    // height index instead: "1/26" reads [1][6], since 16 + 2 * 5 = 26.
    const Cell cells[] = {
        {"V1 type 1 first", [](auto& s) { return s.KrtVTable1[1][3]; }, 10.66f},
        {"V1 type 1 last", [](auto& s) { return s.KrtVTable1[1][15]; }, 3.22f},
        {"V1 type 1 beyond", [](auto& s) { return s.KrtVTable1[1][16]; }, 0.0f},
        {"V1 type 1 before", [](auto& s) { return s.KrtVTable1[1][2]; }, 0.0f},
        {"V1 type 2 first", [](auto& s) { return s.KrtVTable1[2][4]; }, 17.89f},
        {"V1 type 2 last", [](auto& s) { return s.KrtVTable1[2][20]; }, 5.25f},
        {"V1 type 3 first", [](auto& s) { return s.KrtVTable1[3][6]; }, 25.51f},
        {"V1 type 3 last", [](auto& s) { return s.KrtVTable1[3][25]; }, 7.78f},
        {"V1 type 4 first", [](auto& s) { return s.KrtVTable1[4][6]; }, 42.64f},
        {"V1 type 4 last", [](auto& s) { return s.KrtVTable1[4][40]; }, 8.43f},
        {"V2 type 1 first", [](auto& s) { return s.KrtVTable2[1][3]; }, 21.32f},
        {"V2 type 3 col 21", [](auto& s) { return s.KrtVTable2[3][21]; }, 19.68f},
        {"V2 type 4 last", [](auto& s) { return s.KrtVTable2[4][40]; }, 16.85f},
        {"F type 1 last", [](auto& s) { return s.KrtFTable[1][15]; }, 822.0f},
        {"F type 2 col 19", [](auto& s) { return s.KrtFTable[2][19]; }, 1000.0f},
        {"F type 3 first", [](auto& s) { return s.KrtFTable[3][6]; }, 106.0f},
        {"F type 4 col 23", [](auto& s) { return s.KrtFTable[4][23]; }, 993.0f},
        {"F type 4 col 24", [](auto& s) { return s.KrtFTable[4][24]; }, 1000.0f},
        {"F type 4 col 40", [](auto& s) { return s.KrtFTable[4][40]; }, 1000.0f},
        {"half length 1/16", [](auto& s) { return s.KrtGeometryTable[1][1].HalfLength; }, 27.8f},
        {"half length 1/26", [](auto& s) { return s.KrtGeometryTable[1][6].HalfLength; }, 37.8f},
        {"half width 1", [](auto& s) { return s.KrtGeometryTable[1][6].HalfWidth; }, 12.5f},
        {"half length 2/32", [](auto& s) { return s.KrtGeometryTable[2][9].HalfLength; }, 43.5f},
        {"half width 2", [](auto& s) { return s.KrtGeometryTable[2][1].HalfWidth; }, 12.7f},
        {"half length 3/18", [](auto& s) { return s.KrtGeometryTable[3][2].HalfLength; }, 30.7f},
        {"half length 3/20", [](auto& s) { return s.KrtGeometryTable[3][3].HalfLength; }, 32.7f},
        {"half length 3/36", [](auto& s) { return s.KrtGeometryTable[3][11].HalfLength; }, 48.7f},
        {"half length 4/18", [](auto& s) { return s.KrtGeometryTable[4][2].HalfLength; }, 30.0f},
        {"half length 4/30", [](auto& s) { return s.KrtGeometryTable[4][8].HalfLength; }, 42.0f},
        {"half length 4/32", [](auto& s) { return s.KrtGeometryTable[4][9].HalfLength; }, 44.2f},
        {"half length 4/52", [](auto& s) { return s.KrtGeometryTable[4][19].HalfLength; }, 64.2f},
        {"half width 4", [](auto& s) { return s.KrtGeometryTable[4][19].HalfWidth; }, 13.4f},
        {"no record 1/28", [](auto& s) { return s.KrtGeometryTable[1][7].HalfLength; }, 0.0f},
        {"M type 1", [](auto& s) { return s.KrtTypeDimensions.M[1]; }, 4.4f},
        {"O type 2", [](auto& s) { return s.KrtTypeDimensions.O[2]; }, 3.9f},
        {"N type 3", [](auto& s) { return s.KrtTypeDimensions.N[3]; }, 7.6f},
        {"P type 4", [](auto& s) { return s.KrtTypeDimensions.P[4]; }, 7.0f},
        {"Ev type 1", [](auto& s) { return s.KrtEmbedmentVs[1]; }, 4.9f},
        {"Ev type 4", [](auto& s) { return s.KrtEmbedmentVs[4]; }, 5.4f},
        {"Et type 3", [](auto& s) { return s.KrtEmbedmentTs[3]; }, 5.5f},
        {"VRdcKRT1 type 1", [](auto& s) { return s.KrtResistance.VRdcKRT1[1]; }, 8.2f},
        {"VRdcKRT1 type 2", [](auto& s) { return s.KrtResistance.VRdcKRT1[2]; }, 12.3f},
        {"NRdcKRT1 type 4", [](auto& s) { return s.KrtResistance.NRdcKRT1[4]; }, 7.5f},
        {"VRdcKRT2 type 3", [](auto& s) { return s.KrtResistance.VRdcKRT2[3]; }, 28.6f},
        {"NRdcKRT2 type 2", [](auto& s) { return s.KrtResistance.NRdcKRT2[2]; }, 13.6f},
        {"E_cm C30/37", [](auto& s) { return s.ConcreteModulusNormal[1]; }, 33.0f},
        {"E_cm C50/60", [](auto& s) { return s.ConcreteModulusNormal[5]; }, 37.0f},
        {"E_cm working", [](auto& s) { return *LookUpConcreteModulus(s, ConcreteClass(3)); }, 35.0f},
        {"suction 1 m2", [](auto& s) { return s.WindPressureCoefficients[1]; }, -1.7f},
        {"suction 10 m2", [](auto& s) { return s.WindPressureCoefficients[2]; }, -1.4f},
        {"pressure 1 m2", [](auto& s) { return s.WindPressureCoefficients[3]; }, 1.0f},
        {"pressure 10 m2", [](auto& s) { return s.WindPressureCoefficients[4]; }, 0.8f},
        {"q_b zone 1", [](auto& s) { return s.BasicVelocityPressure[1]; }, 0.32f},
        {"q_b zone 4", [](auto& s) { return s.BasicVelocityPressure[4]; }, 0.56f},
    };
    for (const Cell& c : cells)
        EXPECT_EQ(c.read(ShippedTables()), c.expected) << c.what;
}

TEST(KrtTables, StockDefaultsFlagTheHeightsOfEachType)
{
    // The flags are checked at their source and again in a started state, where both stock lists
    // have to begin with the same defaults.
    const DesignTables& t = ShippedTables();
    const auto s = StartedState();
    // Height index i stands for 16 + 2 (i - 1) cm.
    struct Row {
        int type;
        int firstStocked;
        int lastStocked;
    };
    // Type 1 is stocked from index 1 to 6, which is 16 to 26 cm; types 3 and 4 begin at index 2,
    // 18 cm. All 19 indexes are visited, so a flag set outside the span fails as well as one
    // missing inside it.
    for (const Row r : {Row{1, 1, 6}, Row{2, 1, 9}, Row{3, 2, 11}, Row{4, 2, 19}}) {
        for (int i = 1; i <= 19; ++i) {
            const int expected = i >= r.firstStocked && i <= r.lastStocked ? 1 : 0;
            EXPECT_EQ(t.KrtStockDefaults[r.type][i], expected) << "type " << r.type << " index " << i;
            EXPECT_EQ(s->View.KrtStock1[r.type][i], expected) << "type " << r.type << " index " << i;
            EXPECT_EQ(s->View.KrtStock2[r.type][i], expected) << "type " << r.type << " index " << i;
        }
    }
}

// Every KRT-2 value is twice the KRT-1 value give or take the rounding of
// the last digit, except type 2 at 16 cm, which holds 14.9 where twice
// 7.04 would be 14.08. The value is kept as given.
TEST(KrtTables, KrtTwoIsTwiceKrtOneExceptOneGivenCell)
{
    const DesignTables& t = ShippedTables();
    // The odd cell is fixed in both tables here, so that the loop can skip it without leaving it
    // unchecked.
    EXPECT_EQ(t.KrtVTable1[2][16], 7.04f);
    EXPECT_EQ(t.KrtVTable2[2][16], 14.9f);
    for (int type = 1; type <= 4; ++type)
        for (int col = 1; col <= 40; ++col) {
            if (type == 2 && col == 16)
                continue;
            // Doubling a rounded value can miss by one in the last digit: type 4 at column 40 has
            // 8.43, twice that is 16.86, and the table holds 16.85. The tolerance lies just above
            // 0.01 so that float error does not fail such a pair.
            EXPECT_NEAR(t.KrtVTable2[type][col], 2 * t.KrtVTable1[type][col], 0.0101)
                << "type " << type << " column " << col;
        }
}

TEST(KrtTables, RoundUpToStandardHeight)
{
    struct Case {
        float in;
        float height;
        int index;
    };
    // A height on the grid stays and anything above it moves up a step: 18.4 gives 20, with index
    // (20 - 16) / 2 + 1 = 3. Input below 16, even a negative one, gets the smallest height.
    for (const Case c : {Case{-3.0f, 16, 1}, Case{16.0f, 16, 1}, Case{16.01f, 18, 2}, Case{18.0f, 18, 2},
                         Case{18.4f, 20, 3}, Case{50.5f, 52, 19}, Case{52.0f, 52, 19}}) {
        const auto r = RoundUpKrtHeight(c.in);
        // The result is dereferenced next, so an empty one has to end the test here.
        ASSERT_TRUE(r.has_value()) << c.in;
        EXPECT_EQ(r->Height, c.height) << c.in;
        EXPECT_EQ(r->Index, c.index) << c.in;
    }
}

TEST(KrtTables, RoundUpAboveLargestHeightGivesNoHeight)
{
    // Above 52 the answer is empty and not cut to the largest height. NaN needs its own case
    // because each ordered comparison with it is false, so a plain test for "greater than 52"
    // would let it pass.
    for (float x : {52.01f, 53.0f, 1000.0f, std::nanf("")})
        EXPECT_FALSE(RoundUpKrtHeight(x).has_value()) << x;
}

TEST(KrtTables, RoundDownToStandardHeight)
{
    struct Case {
        float in;
        float height;
        int index;
    };
    // Rounding down returns a plain height and no optional, so both ends are clamped: 5 is raised
    // to 16, above the input, and 70 is cut to 52. Just below a step the lower one counts: 51.9
    // gives 50.
    for (const Case c : {Case{5.0f, 16, 1}, Case{17.99f, 16, 1}, Case{18.0f, 18, 2}, Case{19.5f, 18, 2},
                         Case{51.9f, 50, 18}, Case{52.0f, 52, 19}, Case{70.0f, 52, 19}}) {
        const KrtStandardHeight r = RoundDownKrtHeight(c.in);
        EXPECT_EQ(r.Height, c.height) << c.in;
        EXPECT_EQ(r.Index, c.index) << c.in;
    }
}

TEST(KrtTables, HeightByIndexIsBounded)
{
    EXPECT_EQ(GetKrtHeightByIndex(1), 16.0f);
    // 16 + 2 * (10 - 1) = 34. Indexes count from 1, so 0 and 20 are the nearest ones without a
    // height.
    EXPECT_EQ(GetKrtHeightByIndex(10), 34.0f);
    EXPECT_EQ(GetKrtHeightByIndex(19), 52.0f);
    EXPECT_FALSE(GetKrtHeightByIndex(0).has_value());
    EXPECT_FALSE(GetKrtHeightByIndex(20).has_value());
}

TEST(KrtTables, DerivedValuesFollowTheHeight)
{
    struct Case {
        float height;
        std::array<float, 4> lengths;
        std::array<float, 4> slg;
    };
    // Each length is twice the height less an amount fixed per type: 5.7, 6.1, 6.6 and 7.3, so
    // type 1 at 16 cm has 32 - 5.7 = 26.3. The slg values go in steps that follow the length. At
    // 22 cm types 1 and 2 part, as 38.3 is over 38 and takes 70 while 37.9 keeps 50; 43 and 44 cm
    // lie on either side of the step from 90 to 110 for types 3 and 4.
    const Case cases[] = {
        {16, {26.3f, 25.9f, 25.4f, 24.7f}, {45, 45, 70, 70}}, {20, {34.3f, 33.9f, 33.4f, 32.7f}, {50, 50, 70, 70}},
        {22, {38.3f, 37.9f, 37.4f, 36.7f}, {70, 50, 70, 70}}, {29, {52.3f, 51.9f, 51.4f, 50.7f}, {70, 70, 90, 90}},
        {43, {80.3f, 79.9f, 79.4f, 78.7f}, {70, 70, 90, 90}}, {44, {82.3f, 81.9f, 81.4f, 80.7f}, {70, 70, 110, 110}},
    };
    for (const Case& c : cases) {
        const KrtTypeValues v = ComputeKrtTypeValues(c.height);
        for (int t = 1; t <= 4; ++t) {
            EXPECT_NEAR(v.KrtTypeLength[t], c.lengths[t - 1], 1e-4) << c.height << " type " << t;
            EXPECT_EQ(v.Slg[t], c.slg[t - 1]) << c.height << " type " << t;
        }
        // Slot 0 is unused and stays 0, so that a type number indexes these arrays directly. The
        // three are the same at each height tested.
        EXPECT_EQ(v.Rds, (std::array<int, 5>{0, 8, 8, 8, 8})) << c.height;
        EXPECT_EQ(v.Sds, (std::array<int, 5>{0, 8, 8, 10, 10})) << c.height;
        EXPECT_EQ(v.Rlg, (std::array<float, 5>{0, 45, 45, 70, 70})) << c.height;
    }
}

TEST(KrtTables, StartHeightsBridgeTheInsulation)
{
    const DesignTables& tables = ShippedTables();
    // The last case splits the types: 41.4 + 4.9 + 5.5 = 51.8 still rounds up to 52 for type 1,
    // but 41.4 + 5.4 + 5.5 = 52.3 for type 4 is past the largest height.
    struct Case {
        float insulation;
        std::array<float, 4> heights;
    };
    // 8 + 4.9 + 5.5 = 18.4 and 8 + 5.4 + 5.5 = 18.9 both round up to 20;
    // 12 + 5.2 + 5.5 = 22.7 gives 24; beyond 52 cm there is no height (0).
    const Case cases[] = {
        {8, {20, 20, 20, 20}},
        {12, {24, 24, 24, 24}},
        {41.4f, {52, 52, 0, 0}},
    };
    for (const Case& c : cases) {
        // The heights are checked twice, from the computation alone and from a state that went
        // through ApplyTableStartValues, so both have to agree. Chosen starts out equal to
        // Computed.
        const KrtHeightValues h = ComputeKrtStartHeights(c.insulation, tables.KrtEmbedmentVs, tables.KrtEmbedmentTs);
        auto s = std::make_unique<DesignState>();
        // Has to be set before the start values are applied, because the heights in the state are
        // worked out from it.
        s->Input.InsulationThickness = c.insulation;
        ApplyTableStartValues(*s, tables);
        for (int t = 1; t <= 4; ++t) {
            EXPECT_EQ(h.Computed[t], c.heights[t - 1]) << c.insulation << " type " << t;
            EXPECT_EQ(h.Chosen[t], c.heights[t - 1]) << c.insulation << " type " << t;
            EXPECT_EQ(s->Results.KrtHeights.Computed[t], c.heights[t - 1]) << c.insulation << " type " << t;
            EXPECT_EQ(s->Results.KrtHeights.Chosen[t], c.heights[t - 1]) << c.insulation << " type " << t;
        }
    }
    // The start values end with the start height of type 4 derived.
    const auto s = StartedState();
    // Index 3 is 20 cm, and type 4 at 20 cm has a length of 2 * 20 - 7.3 = 32.7, which the next
    // line expects.
    EXPECT_EQ(s->Results.KrtHeightIndex, 3);
    EXPECT_NEAR(s->Derived.KrtTypes.KrtTypeLength[4], 32.7f, 1e-4);
    EXPECT_EQ(s->Input.KrtEmbedmentVs, tables.KrtEmbedmentVs);
    EXPECT_EQ(s->Input.KrtEmbedmentTs, tables.KrtEmbedmentTs);
    EXPECT_EQ(s->Results.KrtResistance.VRdcKRT2, tables.KrtResistance.VRdcKRT2);
}

TEST(KrtTables, LookupsAnswerOnlyInsideTheFilledRange)
{
    const DesignTables& s = ShippedTables();
    EXPECT_EQ(LookUpKrtVTable1(s, 1, 15), 3.22f);
    EXPECT_EQ(LookUpKrtVTable2(s, 2, 16), 14.9f);
    EXPECT_EQ(LookUpKrtFTable(s, 4, 40), 1000.0f);
    // The arrow reads the answer without asking whether there is one, so only filled indexes may
    // stand here.
    EXPECT_EQ(LookUpKrtGeometry(s, 1, 6)->HalfLength, 37.8f);
    EXPECT_EQ(LookUpKrtGeometry(s, 4, 19)->HalfLength, 64.2f);
    struct Index {
        int type;
        int column;
    };
    // {1, 16} and {2, 21} lie one column past what their type fills, {1, 2} and {3, 5} one before.
    // Types 0 and 5 do not exist. The three tables share these limits, so one list serves them
    // all.
    for (const Index i : {Index{1, 16}, Index{1, 2}, Index{2, 21}, Index{3, 5}, Index{0, 10}, Index{5, 10}, Index{4, 0},
                          Index{4, 41}, Index{-1, -1}}) {
        EXPECT_FALSE(LookUpKrtVTable1(s, i.type, i.column)) << i.type << "/" << i.column;
        EXPECT_FALSE(LookUpKrtVTable2(s, i.type, i.column)) << i.type << "/" << i.column;
        EXPECT_FALSE(LookUpKrtFTable(s, i.type, i.column)) << i.type << "/" << i.column;
    }
    // The first four are one past the last height index of each type: 6, 9, 11 and 19, the same
    // ends as in the stock flags.
    for (const Index i : {Index{1, 7}, Index{2, 10}, Index{3, 12}, Index{4, 20}, Index{4, 0}, Index{0, 1}})
        EXPECT_FALSE(LookUpKrtGeometry(s, i.type, i.column)) << i.type << "/" << i.column;
    // Follows from the last index of the type: 16 + 2 * (6 - 1) = 26. An unknown type gives 0
    // here, not an empty answer.
    EXPECT_EQ(KrtLargestHeightOfType(1), 26.0f);
    EXPECT_EQ(KrtLargestHeightOfType(4), 52.0f);
    EXPECT_EQ(KrtLargestHeightOfType(5), 0.0f);
}

// The state starts with type 1 in the results but with texts for type 2, so a decode with type 2
// checked has to switch the type before it finds anything to read. GoogleTest builds a new fixture
// object for each test, so neither the state nor the recorded prompts carry over.
class KrtDesignation : public ::testing::Test {
protected:
    void SetUp() override
    {
        s = StartedState();
        krt().KrtType = 1;
        krt().KrtTexts.Bearing[2] = "KRT-2-07-240";
        krt().KrtTexts.Torsion[2] = "KRT-1-07-240";
    }
    // Refers into `s`, which is null until SetUp has run.
    KrtResults& krt() { return s->Results; }
    // Decodes with the type whose radio button is checked.
    bool Parse(int checkedType)
    {
        const KrtDesignationInput input{s->View.InputLocked != 0, s->Input.AddedAnchorKind, checkedType};
        // The decoded values go to the results and to the derived type values, both inside `s`.
        // Messages go to the recorder, where a test can count them.
        return ParseKrtDesignation(input, ShippedTables(), ShippedContext().Messages, prompts, s->Results,
                                   s->Derived.KrtTypes);
    }
    std::unique_ptr<DesignState> s;
    RecordingPrompts prompts;
};

TEST_F(KrtDesignation, DecodesKindWireAndHeight)
{
    s->Input.AddedAnchorKind = 1;
    krt().KrtDistanceClass[1][2] = 2;
    krt().KrtDistanceClass[3][2] = 1;
    krt().KrtDistanceClass[4][1] = 3;  // another type: ignored
    ASSERT_TRUE(Parse(2));
    EXPECT_EQ(prompts.MessageCount(), 0);
    EXPECT_EQ(krt().KrtType, 2);
    // KRT-2-07-240 reads as kind 2, wire 7 mm and height 240 mm, which is stored as 24 cm. The
    // torsion kind below comes from the first number of the torsion text.
    EXPECT_EQ(krt().KrtKind, 2);
    EXPECT_EQ(krt().KrtTorsionKind, 1);
    EXPECT_EQ(krt().KrtWireDiameter, 7.0f);
    EXPECT_EQ(krt().KrtHeight, 24.0f);
    EXPECT_NEAR(krt().KrtLength, 2 * 8 + 25.9f, 1e-4);  // 41.9 > 38: S bar 70
    EXPECT_NEAR(s->Derived.KrtTypes.KrtTypeLength[2], 2 * 8 + 25.9f, 1e-4);
    EXPECT_EQ(krt().KrtSelected.Slg, 70.0f);
    EXPECT_EQ(krt().KrtSelected.Rlg, 45.0f);
    EXPECT_EQ(krt().KrtSelected.N, 7.3f);
    EXPECT_EQ(krt().KrtSelected.O, 3.9f);
    EXPECT_EQ(krt().KrtSelected.P, 5.2f);
    EXPECT_EQ(krt().KrtSelected.Rds, 8);
    EXPECT_EQ(krt().KrtSelected.Sds, 8);
    // A slot is active when its distance class for the decoded type is not 0, whatever the class:
    // [1][2] = 2 and [3][2] = 1 both give 1. The 3 in [4][1] belongs to type 1, so slot 4 stays 0.
    EXPECT_EQ(krt().KrtSlotActive, (std::array<int, 5>{0, 1, 0, 1, 0}));
    // The added kind picks text and slot: with 1 the KRT-1 text, here the torsion one, goes to
    // slot 1, and with 2 the KRT-2 text goes to slot 2.
    EXPECT_EQ(krt().KrtTexts.AddedDesignation[1], "KRT-1-07-240");
    EXPECT_TRUE(krt().KrtTexts.AddedDesignation[2].isEmpty());

    s->Input.AddedAnchorKind = 2;
    ASSERT_TRUE(Parse(2));
    EXPECT_EQ(krt().KrtTexts.AddedDesignation[2], "KRT-2-07-240");
}

TEST_F(KrtDesignation, LockedPositionKeepsTheType)
{
    s->View.InputLocked = 1;
    krt().KrtTexts.Bearing[1] = "KRT-1-05-200";
    ASSERT_TRUE(Parse(2));
    // Type 2 is checked, yet the locked position decodes the text of type 1, already in the
    // results. The text of type 2 would have given 7 mm and 24 cm, so 5 and 20 show which one was
    // read.
    EXPECT_EQ(krt().KrtType, 1);
    EXPECT_EQ(krt().KrtWireDiameter, 5.0f);
    EXPECT_EQ(krt().KrtHeight, 20.0f);
}

TEST_F(KrtDesignation, UndecodableDesignationIsReported)
{
    // A design that found no anchor writes "x"; a cut text cannot be read.
    for (const char* text : {"KRT-x-05-xxx", "KRT-3-05-200", "KRT-1-05", "", "KRT-1-0a-200", "KRT-1-05-2x0"}) {
        prompts.Clear();
        // Cleared for each text, as is the recorder, so that the error and the single message
        // below belong to this text and not to the one before.
        krt().KrtError = 0;
        // Kind 7 and height 33 are markers that no designation here would give. Finding them again
        // shows that a failed decode leaves the earlier results alone.
        krt().KrtKind = 7;
        krt().KrtHeight = 33;
        // The texts fail in different places: letters for kind and height, a kind other than 1 or
        // 2, a missing height, nothing at all, and a letter within the wire or the height.
        krt().KrtTexts.Bearing[2] = text;
        EXPECT_FALSE(Parse(2)) << text;
        EXPECT_EQ(krt().KrtError, 1) << text;
        EXPECT_EQ(krt().KrtKind, 7) << text;
        EXPECT_EQ(krt().KrtHeight, 33.0f) << text;
        // Ends the test on a missing message, since the first entry is read next.
        ASSERT_EQ(prompts.MessageCount(), 1) << text;
        EXPECT_EQ(prompts.Entries()[0].text, "KRT ist Fehlerhaft berechnet worden! Neue KRT-Einstellungen vornehmen");
        EXPECT_EQ(prompts.Entries()[0].caption, ShippedContext().Messages.ErrorCaption);
        EXPECT_EQ(prompts.Entries()[0].icon, PromptIcon::Error);
    }
}

TEST_F(KrtDesignation, MissingTorsionAnchorGivesNoTorsionKind)
{
    // A kind left from an earlier decode has to be overwritten with 0. An empty torsion text is a
    // valid case, unlike an empty bearing text, which the test above expects to fail.
    krt().KrtTorsionKind = 2;
    krt().KrtTexts.Torsion[2].clear();
    ASSERT_TRUE(Parse(2));
    EXPECT_EQ(krt().KrtTorsionKind, 0);
}

}  // namespace
