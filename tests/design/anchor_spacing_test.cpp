#include "design/anchor_spacing.h"

#include "base/recording_prompts.h"
#include "model/design_state.h"
#include "model/design_tables.h"
#include "model/message_catalogue.h"
#include "settings/krt_tables.h"
#include "support/shipped_data.h"
#include "texts/language_switch.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// ---- Step search -----------------------------------------------------------

// Limits (cm) by class 0..11: classes 0..2 and 10 have no value, 11 has no
// limit; anything outside 0..11 lies beyond the table.
DistanceLimitLookup HandTable()
{
    static const std::array<float, 12> limits = {0, 0, 0, 100, 150, 200, 260, 330, 400, 420, 0, 1000};
    return [](int cls) -> std::optional<float> {
        if (cls < 0 || cls >= static_cast<int>(limits.size()))
            return std::nullopt;
        return limits[cls];
    };
}

TEST(AnchorSpacing, StepSearchOnHandTable)
{
    struct Case {
        float distance;
        int cls, largest;
        int step;
    };
    const Case cases[] = {
        {150, 4, 11, 0},    // equal to the limit of the own class
        {190, 4, 11, 1},    // 150 < 190 <= 200 (class 5)
        {250, 4, 11, 2},    // 200 < 250 <= 260 (class 6)
        {390, 4, 11, 4},    // 330 < 390 <= 400 (class 8)
        {390, 3, 11, 5},    // classes 4..7 reach 330 at most
        {450, 8, 11, 3},    // 9: 420 short, 10 no value, 11 no limit
        {450, 8, 10, 5},    // the same with 11 above the largest class
        {420, 8, 9, 1},     // class 9 is the largest and covers
        {5000, 11, 11, 0},  // no limit covers any distance
        {5000, 7, 11, 4},   // reaches the no-limit class 11
        {0, 2, 11, 1},      // own class without a value: moves up to class 3
        {500, 2, 11, 5},    // ... and classes 3..6 reach 260 at most
        {0, 10, 11, 1},     // own class is a hole in the table: class 11 has no limit
        {50, 12, 40, 5},    // own class beyond the table
        {50, -1, 40, 4},    // own class before the table: classes 0..2 have no value, 3 covers
        {50, 9, 8, 5},      // own class above the largest class
    };
    const DistanceLimitLookup table = HandTable();
    for (const Case& c : cases)
        EXPECT_EQ(InsulationStepFor(c.distance, table, c.cls, c.largest), c.step)
            << c.distance << " at " << c.cls << " up to " << c.largest;
}

TEST(AnchorSpacing, StepSearchNeverReadsPastTheSystemTables)
{
    auto tables = std::make_unique<DesignTables>();

    // BQ-WY, sheet class 2, class 24 (600 cm) and 25 (650 cm): 700 cm would
    // need a class above 25. Class 25 does not cover it and 26..28 do not
    // exist, so no class is admissible (a step capped at 25 - 24 = 1 would
    // claim that class 25 covers 700 cm).
    tables->BqWyDistanceTable[2][24] = 600;
    tables->BqWyDistanceTable[2][25] = 650;
    EXPECT_EQ(InsulationStepFor(700, BqWyDistanceLimits(*tables, 2), 24, 25), 5);
    EXPECT_EQ(InsulationStepFor(650, BqWyDistanceLimits(*tables, 2), 24, 25), 1);
    EXPECT_EQ(InsulationStepFor(600, BqWyDistanceLimits(*tables, 2), 24, 25), 0);

    // KRT type 4 at class 38: 900, 950, 990 cm up to column 40; 995 cm
    // would need column 41.
    tables->KrtFTable[4][38] = 900;
    tables->KrtFTable[4][39] = 950;
    tables->KrtFTable[4][40] = 990;
    EXPECT_EQ(InsulationStepFor(995, KrtDistanceLimits(*tables, 4), 38, 40), 5);
    EXPECT_EQ(InsulationStepFor(990, KrtDistanceLimits(*tables, 4), 38, 40), 2);

    // DLX by diameter index 2 of the lightweight set; the normal set is
    // not read.
    tables->Lightweight.DlxEmaxTable[10][2] = 300;
    tables->Lightweight.DlxEmaxTable[11][2] = 350;
    tables->Normal.DlxEmaxTable[10][2] = 1000;
    EXPECT_EQ(InsulationStepFor(320, DlxDistanceLimits(tables->Lightweight, 2), 10, 40), 1);
    EXPECT_EQ(InsulationStepFor(320, DlxDistanceLimits(tables->Lightweight, 2), 10, 10), 5);
}

TEST(AnchorSpacing, StepSearchOnShippedBqWyTable)
{
    // BqWyDistanceTable.tbl, t 1 from c 7: 375, 369, 413; t 0 ends at c 20
    // with 900.
    const DesignTables& t = ShippedTables();
    EXPECT_EQ(InsulationStepFor(375, BqWyDistanceLimits(t, 1), 7, 25), 0);
    EXPECT_EQ(InsulationStepFor(400, BqWyDistanceLimits(t, 1), 7, 25), 2);  // 369 < 400 <= 413
    EXPECT_EQ(InsulationStepFor(950, BqWyDistanceLimits(t, 0), 19, 25), 5);
    EXPECT_EQ(InsulationStepFor(100, BqWyDistanceLimits(t, 0), 21, 25), 5);
}

// ---- Spacing check ---------------------------------------------------------

// Limits around insulation class 10 (cm):
//   KRT type 1: 100, 130, 160, 200 at 10..13; type 2: 150, no limit at 10,
//   11; type 3: no value at 10; type 4: no limit at 10.
//   BQ-WY sheet class 2: 140, 150, 160, 175, 260 at 10..14.
//   DLX diameter 1, normal concrete: 125, 150, 200 at 10..12; lightweight:
//   no limit at 10.
std::unique_ptr<DesignTables> SpacingTables()
{
    auto t = std::make_unique<DesignTables>();
    const float krt1[] = {100, 130, 160, 200};
    for (int i = 0; i < 4; ++i)
        t->KrtFTable[1][10 + i] = krt1[i];
    t->KrtFTable[2][10] = 150;
    t->KrtFTable[2][11] = 1000;
    t->KrtFTable[3][11] = 100;
    t->KrtFTable[4][10] = 1000;
    const float bq[] = {140, 150, 160, 175, 260};
    for (int i = 0; i < 5; ++i)
        t->BqWyDistanceTable[2][10 + i] = bq[i];
    const float dlx[] = {125, 150, 200};
    for (int i = 0; i < 3; ++i)
        t->Normal.DlxEmaxTable[10 + i][1] = dlx[i];
    t->Lightweight.DlxEmaxTable[10][1] = 1000;
    return t;
}

// Arrangement 3 with class 10, sheet class 2 and KRT type 1; nothing turned.
// WY (300, 100), WY1 (20, 110), WY2 (175, 270), WY3 (180, 20). Earlier
// results hold 9 so that a cell the check leaves alone shows.
std::unique_ptr<DesignState> WyWyState()
{
    auto s = std::make_unique<DesignState>();
    PositionInput& in = s->Input;
    in.AnchorSystem = AnchorSystemCode::Krt;
    in.AnchorArrangement = ArrangementCode::WyWy;
    in.TurnPanel = 0;
    in.FourthAnchorActive = 1;
    in.SlotRotated = {};
    in.MaxInsulationKrt = 40;
    in.MaxInsulationBqWy = 25;
    in.MaxInsulationDlx = 40;
    in.MaxDistanceClass = 4;
    in.DlxDiameterIndex = 1;
    in.LightweightConcrete = ConcreteKind::Normal;

    DesignResults& r = s->Results;
    r.DesignClasses = {10, 1, 2};
    r.KrtType = 1;
    r.FlatAnchorXY = {300, 100};
    r.FlatAnchor1XY = {20, 110};
    r.FlatAnchor2XY = {175, 270};
    r.FlatAnchor3XY = {180, 20};
    r.SleeveAnchorXY = {0, 0};
    r.SlotSpacingStep.fill(9);
    r.DlxSlotSpacingStep.fill(9);
    for (auto& row : r.KrtDistanceClass)
        row.fill(9);
    r.AnchorMaxDistanceBearing = 999;
    r.AnchorMaxDistanceTorsion = 999;
    return s;
}

struct SpacingRun {
    bool shown = false;
    RecordingPrompts prompts;
};

std::unique_ptr<SpacingRun> Check(DesignState& s, const DesignTables& t, bool warn)
{
    MessageCatalogue messages;
    SwitchCatalogueLanguage(messages, 2);
    auto run = std::make_unique<SpacingRun>();
    run->shown = CheckAnchorSpacing(s, t, warn, messages, run->prompts);
    return run;
}

TEST(AnchorSpacing, WyWyDistancesAndSteps)
{
    const auto t = SpacingTables();
    auto s = WyWyState();
    const auto run = Check(*s, *t, false);
    const DesignResults& r = s->Results;

    // D1 = |300 - 175| = 125, D2 = |20 - 175| = 155 (along x);
    // D3 = max(|270 - 110|, |270 - 100|) = 170, D4 = max(|20 - 110|,
    // |20 - 100|) = 90 (along y). Load-bearing: max(D1, D2, D4) = 155;
    // torsion D3 = 170.
    EXPECT_FLOAT_EQ(r.AnchorMaxDistanceBearing, 155);
    EXPECT_FLOAT_EQ(r.AnchorMaxDistanceTorsion, 170);

    // KRT [row][type]. Type 1: 125 -> 130 (1), 155 -> 160 (2), 170 -> 200
    // (3), 90 -> 0. Type 2: 125 <= 150, 155 -> no limit (1), 170 -> 1, 90.
    // Type 3 has no value at 10 and 100 at 11: 90 moves up one class, the
    // others find no class (5). Type 4 no limit: 0.
    // Kept by slot: D1 belongs to WY (slot 2), D2 to WY1 (slot 1).
    const int krt[5][5] = {{}, {0, 2, 1, 5, 0}, {0, 1, 0, 5, 0}, {0, 3, 1, 5, 0}, {0, 0, 0, 1, 0}};
    for (int row = 0; row <= 4; ++row)
        for (int type = 0; type <= 4; ++type)
            EXPECT_EQ(r.KrtDistanceClass[row][type], krt[row][type]) << row << " " << type;
    EXPECT_EQ(r.KrtMaxDistanceClass, 3);

    // BQ-WY: 125 <= 140; 155 -> 160 (2); 170 -> 175 (3); 90 <= 140.
    EXPECT_EQ(r.SlotSpacingStep, (std::array<int, 4>{0, 2, 3, 0}));
    EXPECT_EQ(r.BqWyMaxSpacingStep, 3);
    // DLX: 125 equal to the limit; 155 -> 200 (2); 170 -> 200 (2); 90.
    EXPECT_EQ(r.DlxSlotSpacingStep, (std::array<int, 5>{0, 2, 2, 0, 2}));

    // Type 1 at class 10 with rows 1, 2, 3, 0: anchor 13, load-bearing
    // 10 + max(1, 2, 0) = 12, torsion 13.
    EXPECT_EQ(r.KrtCapacityIndex.Anchor[1], 13);
    EXPECT_EQ(r.KrtCapacityIndex.Bearing[1], 12);
    EXPECT_EQ(r.KrtCapacityIndex.Torsion[1], 13);

    EXPECT_FALSE(run->shown);
    EXPECT_EQ(run->prompts.MessageCount(), 0);
}

TEST(AnchorSpacing, DistanceClassesAreKeptBySlot)
{
    // Type 2 of the layout above: WY 125 -> 0, WY1 155 -> 1, WY2 170 -> 1,
    // WY3 90 -> 0. Decoding a designation marks the slots with a class as
    // active: WY1 is slot 1 and WY slot 2.
    const auto t = SpacingTables();
    auto s = WyWyState();
    Check(*s, *t, false);
    KrtResults& krt = s->Results;
    krt.KrtType = 2;
    krt.KrtTexts.Bearing[2] = QStringLiteral("KRT-1-07-200");
    MessageCatalogue messages;
    RecordingPrompts prompts;
    KrtTypeValues types;
    ASSERT_TRUE(ParseKrtDesignation({}, ShippedTables(), messages, prompts, krt, types));
    EXPECT_EQ(krt.KrtSlotActive, (std::array<int, 5>{0, 1, 0, 1, 0}));
}

TEST(AnchorSpacing, WyWyTurnedAnchorsAndPanel)
{
    const auto t = SpacingTables();
    struct Case {
        int turnPanel, fourth;
        bool turned;
        float bearing, torsion;
        std::array<int, 4> bqWy;
    };
    // Nothing turned: D1 125, D2 155, D3 170, D4 90 (see above).
    // WY, WY2, WY3 turned: D1 = |100 - 270| = 170, D2 = |110 - 270| = 160
    // (along y); D3 = max(|175 - 20|, |175 - 300|) = 155, D4 = max(|180 - 20|,
    // |180 - 300|) = 160 (along x). BQ-WY steps: 170 -> 175 (3), 160 -> 2,
    // 155 -> 2.
    const Case cases[] = {
        {0, 1, false, 155, 170, {0, 2, 3, 0}},
        {1, 1, false, 170, 0, {0, 2, 3, 0}},  // D3 raises the load-bearing maximum
        {0, 1, true, 170, 155, {3, 2, 2, 2}},
        {1, 1, true, 170, 0, {3, 2, 2, 2}},
        {0, 0, true, 170, 155, {3, 2, 2, 0}},  // no fourth anchor: its step stays 0
        {0, 0, false, 155, 170, {0, 2, 3, 0}},
    };
    for (const Case& c : cases) {
        auto s = WyWyState();
        s->Input.TurnPanel = c.turnPanel;
        s->Input.FourthAnchorActive = c.fourth;
        if (c.turned)
            s->Input.SlotRotated = {0, 0, 1, 1, 1, 0};
        Check(*s, *t, false);
        const DesignResults& r = s->Results;
        const std::string at = "turn panel " + std::to_string(c.turnPanel) + " fourth " + std::to_string(c.fourth) +
                               (c.turned ? " turned" : "");
        EXPECT_FLOAT_EQ(r.AnchorMaxDistanceBearing, c.bearing) << at;
        EXPECT_FLOAT_EQ(r.AnchorMaxDistanceTorsion, c.torsion) << at;
        EXPECT_EQ(r.SlotSpacingStep, c.bqWy) << at;
        if (c.fourth == 0) {
            EXPECT_EQ(r.DlxSlotSpacingStep[3], 0) << at;
            for (int type = 1; type <= 4; ++type)
                EXPECT_EQ(r.KrtDistanceClass[4][type], 0) << at;
        }
    }
}

TEST(AnchorSpacing, WyWyDlxInLightweightConcrete)
{
    // The lightweight set has no limit at class 10.
    const auto t = SpacingTables();
    auto s = WyWyState();
    s->Input.LightweightConcrete = ConcreteKind::Lightweight;
    Check(*s, *t, false);
    EXPECT_EQ(s->Results.DlxSlotSpacingStep, (std::array<int, 5>{0, 0, 0, 0, 0}));
}

TEST(AnchorSpacing, WarningOnlyForTheActiveSystem)
{
    const auto t = SpacingTables();
    struct Case {
        AnchorSystemCode system;
        int krtType, maxClass;
        bool warn, shown;
    };
    // Largest steps of the nothing-turned layout: KRT type 1: 3, type 3: 5,
    // type 4: 0; BQ-WY 3; DLX 2.
    const Case cases[] = {
        {AnchorSystemCode::Krt, 1, 2, true, true},   {AnchorSystemCode::Krt, 1, 3, true, false},
        {AnchorSystemCode::Krt, 1, 2, false, false}, {AnchorSystemCode::Krt, 3, 4, true, true},
        {AnchorSystemCode::Krt, 4, 0, true, false},  {AnchorSystemCode::BqWy, 4, 2, true, true},
        {AnchorSystemCode::BqWy, 1, 3, true, false}, {AnchorSystemCode::Dlx, 1, 1, true, true},
        {AnchorSystemCode::Dlx, 3, 2, true, false},  {AnchorSystemCode::Dlx, 1, 1, false, false},
    };
    MessageCatalogue messages;
    SwitchCatalogueLanguage(messages, 2);
    for (const Case& c : cases) {
        auto s = WyWyState();
        s->Input.AnchorSystem = c.system;
        s->Input.MaxDistanceClass = c.maxClass;
        s->Results.KrtType = c.krtType;
        const auto run = Check(*s, *t, c.warn);
        const std::string at = "system " + std::to_string(static_cast<int>(c.system)) + " type " +
                               std::to_string(c.krtType) + " max " + std::to_string(c.maxClass);
        EXPECT_EQ(run->shown, c.shown) << at;
        ASSERT_EQ(run->prompts.MessageCount(), c.shown ? 1 : 0) << at;
        if (c.shown) {
            const auto& e = run->prompts.Entries().last();
            EXPECT_EQ(e.text, messages.AnchorTooFarMessage);
            EXPECT_EQ(e.caption, messages.WarningCaption);
            EXPECT_EQ(e.icon, PromptIcon::Warning);
        }
    }
}

TEST(AnchorSpacing, KrtBeyondTheBqWyTable)
{
    // KRT at class 30: the BQ-WY table ends at 25, so every BQ-WY step is
    // 5 without reading past the table; only the active system warns.
    auto t = std::make_unique<DesignTables>();
    t->KrtFTable[4][30] = 1000;
    t->Normal.DlxEmaxTable[30][1] = 1000;
    t->BqWyDistanceTable[2][25] = 1000;
    auto s = WyWyState();
    s->Results.DesignClasses = {30, 1, 2};
    s->Results.KrtType = 4;
    auto run = Check(*s, *t, true);
    EXPECT_EQ(s->Results.SlotSpacingStep, (std::array<int, 4>{5, 5, 5, 5}));
    EXPECT_EQ(s->Results.BqWyMaxSpacingStep, 5);
    EXPECT_EQ(s->Results.KrtMaxDistanceClass, 0);
    EXPECT_EQ(s->Results.DlxSlotSpacingStep[4], 0);
    EXPECT_FALSE(run->shown);

    s->Input.AnchorSystem = AnchorSystemCode::BqWy;
    run = Check(*s, *t, true);
    EXPECT_TRUE(run->shown);
}

TEST(AnchorSpacing, SleeveAnchorArrangements)
{
    const auto t = SpacingTables();
    struct Case {
        ArrangementCode arrangement;
        std::array<float, 2> sleeve;
        int wyTurned;
        float distance;
        int step;
    };
    // WY at (400, 120). BQ-WY at class 10: 140, 150, 160, 175, 260.
    const Case cases[] = {
        {ArrangementCode::Bq, {150, 200}, 0, 250, 4},    // |150 - 400|; 175 < 250 <= 260
        {ArrangementCode::BqWy, {150, 200}, 0, 250, 4},  //
        {ArrangementCode::BqWy, {150, 200}, 1, 80, 0},   // |200 - 120| along y
        {ArrangementCode::Bq, {400, 200}, 0, 0, 0},      // no distance: maxima stay 0
    };
    for (const Case& c : cases) {
        auto s = WyWyState();
        s->Input.AnchorSystem = AnchorSystemCode::BqWy;
        s->Input.AnchorArrangement = c.arrangement;
        s->Input.SlotRotated[2] = c.wyTurned;
        s->Results.SleeveAnchorXY = c.sleeve;
        s->Results.FlatAnchorXY = {400, 120};
        Check(*s, *t, false);
        const DesignResults& r = s->Results;
        const std::string at = "arrangement " + std::to_string(static_cast<int>(c.arrangement)) + " sleeve x " +
                               std::to_string(c.sleeve[0]) + " turned " + std::to_string(c.wyTurned);
        EXPECT_FLOAT_EQ(r.AnchorMaxDistanceBearing, c.distance) << at;
        EXPECT_FLOAT_EQ(r.AnchorMaxDistanceTorsion, c.distance) << at;
        EXPECT_EQ(r.SlotSpacingStep, (std::array<int, 4>{c.step, 0, 0, 0})) << at;
        EXPECT_EQ(r.BqWyMaxSpacingStep, c.step) << at;
        // The KRT and DLX steps are only measured in arrangement 3.
        EXPECT_EQ(r.DlxSlotSpacingStep, (std::array<int, 5>{0, 0, 0, 0, 0})) << at;
        EXPECT_EQ(r.KrtMaxDistanceClass, 0) << at;
        for (int row = 1; row <= 4; ++row)
            EXPECT_EQ(r.KrtDistanceClass[row][1], 0) << at;
    }
}

// ---- KRT insulation indices ------------------------------------------------

TEST(AnchorSpacing, KrtInsulationIndices)
{
    // [row 1..4][type 1..4]; types by column: 1: (1, 2, 3, 0), 2: (0, 1, 0,
    // 4), 3: (5, 0, 0, 0), 4: (0, 0, 2, 1).
    Table2<int, 5, 5> dc{};
    dc[1] = {0, 1, 0, 5, 0};
    dc[2] = {0, 2, 1, 0, 0};
    dc[3] = {0, 3, 0, 0, 2};
    dc[4] = {0, 0, 4, 0, 1};

    // Not turned, class 10: anchor 10 + max of all rows; load-bearing
    // 10 + max(rows 1, 2, 4); torsion 10 + row 3.
    KrtInsulationIndices indices;
    indices.Torsion.fill(7);
    ComputeKrtInsulationIndices(dc, 10, 0, indices);
    EXPECT_EQ(indices.Anchor, (std::array<int, 5>{0, 13, 14, 15, 12}));
    EXPECT_EQ(indices.Bearing, (std::array<int, 5>{0, 12, 14, 15, 11}));
    EXPECT_EQ(indices.Torsion, (std::array<int, 5>{7, 13, 10, 10, 12}));

    // Turned: the load-bearing index takes row 3 too; torsion is left alone.
    indices = {};
    indices.Torsion.fill(7);
    ComputeKrtInsulationIndices(dc, 10, 1, indices);
    EXPECT_EQ(indices.Anchor, (std::array<int, 5>{0, 13, 14, 15, 12}));
    EXPECT_EQ(indices.Bearing, (std::array<int, 5>{0, 13, 14, 15, 12}));
    EXPECT_EQ(indices.Torsion, (std::array<int, 5>{7, 7, 7, 7, 7}));
}

// ---- Opening-side anchors --------------------------------------------------

TEST(AnchorSpacing, OpeningAnchorModeNeedsInsulationAndAnOpening)
{
    struct Case {
        float insulation;
        int rect, round, poly;
        bool switchedOff;
    };
    const Case cases[] = {
        {5, 1, 0, 0, true}, {6, 0, 0, 0, true}, {6, 1, 0, 0, false}, {6, 0, 1, 0, false}, {12, 0, 0, 2, false},
    };
    for (const Case& c : cases) {
        auto s = std::make_unique<DesignState>();
        PositionInput& in = s->Input;
        in.InsulationThickness = c.insulation;
        in.RectOpeningCount = c.rect;
        in.RoundOpeningCount = c.round;
        in.PolyOpeningCount = c.poly;
        in.HjAnchorState = {1, 1};
        EXPECT_EQ(ResetOpeningAnchorMode(in), c.switchedOff) << c.insulation << " " << c.rect << c.round << c.poly;
        EXPECT_EQ(in.HjAnchorState[0], c.switchedOff ? 0 : 1);
        EXPECT_EQ(in.HjAnchorState[1], 1);
    }
}

TEST(AnchorSpacing, OpeningAnchorEdgeDistance)
{
    // Facing outline: corners 0 (5, 10), 1 (5, 200), 2 (205, 300), 3 (405, 200),
    // 4 (405, 10), 5 (205, 60). Top edges 0.5 up to corner 2 and 0.5 down
    // from it; bottom edges 0.25 up to corner 5 and 0.25 down from it.
    // Minimum edge distance m = 20. Edges are measured along the outline's
    // own sides, from its corners.
    auto s = std::make_unique<DesignState>();
    s->Input.HjAnchorDimensions[7] = 20;
    PanelOutline& o = s->Derived;
    o.VsCorners.X = {5, 5, 205, 405, 405, 205};
    o.VsCorners.Y = {10, 200, 300, 200, 10, 60};
    o.OutlineSlopes = {0.5f, 0.5f, 0.25f, -0.25f};

    struct Case {
        int kind;
        float a, b;
        bool keeps;
        float height;
    };
    const Case cases[] = {
        {1, 50, 25, true, 0},       // 25 - 5 = 20
        {1, 50, 24, false, 0},      // 24 - 5 = 19
        {2, 230, 105, true, 250},   // T = 200 + 0.5 (105 - 5) = 250; 250 - 230 = 20
        {2, 231, 105, false, 250},  // 19
        {2, 231, 305, false, 250},  // right of the top corner: T = 300 - 0.5 (305 - 205) = 250
        {2, 0, 905, false, 0},      // T = 300 - 0.5 x 700 = -50: height not below 0
        {3, 50, 385, true, 0},      // 405 - 385 = 20
        {3, 50, 386, false, 0},     // 19
        {4, 40, 45, true, 0},       // bottom 10 + 0.25 (45 - 5) = 20; 40 - 20 = 20
        {4, 39.5f, 45, false, 0},   // 19.5
        {4, 55, 305, true, 0},      // right half: 60 - 0.25 (305 - 205) = 35; 20
        {4, 54, 305, false, 0},     // 19
        {5, 260, 105, true, 10},    // 260 - 250
        {5, 240, 105, true, 0},     // -10, not below 0
        {5, 260, 305, true, 10},    // 260 - 250 right of the top corner
        {6, 0, 0, true, 0},         // no such test
    };
    for (const Case& c : cases) {
        const OpeningAnchorEdgeCheck check = CheckOpeningAnchorEdgeDistance(c.kind, c.a, c.b, s->Input, o);
        EXPECT_EQ(check.keepsDistance, c.keeps) << c.kind << " a " << c.a << " b " << c.b;
        EXPECT_FLOAT_EQ(check.height, c.height) << c.kind << " a " << c.a << " b " << c.b;
    }
}

TEST(AnchorSpacing, FinalSizesMustAdmitTheSpacing)
{
    // A sleeve anchor at x 471 and a flat anchor at 129, 342 cm apart, at
    // 8 cm of insulation. The sizing ended with 3.0 mm sheets (class 3),
    // whose shipped row admits 274 cm at class 8, 341 at 9 and 416 at 10:
    // the spacing needs a step of 2. Sized without a step (as the table
    // row of no sheet, 650 cm at class 8, allowed) the sizes do not admit
    // it; sized with the step they do. What the sizing read stays.
    auto s = std::make_unique<DesignState>();
    PositionInput& in = s->Input;
    in.AnchorSystem = AnchorSystemCode::BqWy;
    in.AnchorArrangement = ArrangementCode::BqWy;
    in.SlotRotated = {};
    in.MaxInsulationBqWy = 25;
    DesignResults& r = s->Results;
    r.DesignClasses = {8, 2, 3};
    r.SleeveAnchorXY = {471, 105};
    r.FlatAnchorXY = {129, 105};
    r.AnchorMaxDistanceBearing = 999;
    for (int step : {0, 1, 2, 3}) {
        r.SlotSpacingStep = {step, 0, 0, 0};
        EXPECT_EQ(SizesCoverSpacing(*s, ShippedTables()), step >= 2) << step;
        EXPECT_EQ(r.SlotSpacingStep, (std::array<int, 4>{step, 0, 0, 0}));
        EXPECT_FLOAT_EQ(r.AnchorMaxDistanceBearing, 999);
    }
    // 260 cm apart, the own class covers it.
    r.FlatAnchorXY = {211, 105};
    r.SlotSpacingStep = {};
    EXPECT_TRUE(SizesCoverSpacing(*s, ShippedTables()));
}

}  // namespace
