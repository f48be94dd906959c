#include "design/anchor_clamping.h"

#include "design/geometry_pass.h"
#include "model/design_state.h"
#include "model/field_values.h"
#include "support/shipped_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

// Edge distances of the shipped rows (cm), by size index 1..10:
//   sleeve anchor  21 21 23 23 23 30 31 31 31 31
//   flat, along    17 17 19 21 23 25 27 29 31 33
//   flat, across   23 (every size)
// Sandwich-anchor type 1 at height index 1 has the half length 27.8.

void SetOutline(DesignState& s, std::array<float, 6> x, std::array<float, 6> y, std::array<float, 4> slopes)
{
    s.Derived.VsCorners.X = x;
    s.Derived.VsCorners.Y = y;
    s.Derived.OutlineSlopes = slopes;
}

// A rectangle from (10, 5) to (10 + length, 5 + height), its centre of
// gravity in the middle; the anchors well inside it, none selected, no
// linking, single anchors, no double points.
std::unique_ptr<DesignState> Rectangle(AnchorSystemCode system, ArrangementCode arrangement, float length = 400,
                                       float height = 300)
{
    auto s = StartedState();
    const float x4 = 10 + length, y1 = 5 + height, xm = 10 + length / 2;
    SetOutline(*s, {10, 10, xm, x4, x4, xm}, {5, y1, y1, y1, 5, 5}, {0, 0, 0, 0});
    s->Results.FacingLayerCentroid = {xm, 5 + height / 2, 0};
    s->Input.AnchorSystem = system;
    s->Input.AnchorArrangement = arrangement;
    s->Input.EdgeDistanceCheck = 1;
    s->Input.AnchorLinking = 0;
    s->Input.TurnPanel = 0;
    s->Input.FourthAnchorActive = 0;
    s->Input.TorsionAnchorMode = 1;
    s->Input.SlotRotated = {};
    s->Input.InsulationThickness = 12;
    s->Input.DlxLayoutDistances = {20, 26, 40, 0};
    s->View.SlotSelected = {};
    s->Results.KrtHeightIndex = 1;
    s->Results.KrtType = 3;
    s->Results.KrtKind = 1;
    s->Results.KrtTorsionKind = 1;
    s->Results.KrtCountInImage = {};
    s->Results.AnchorGroupSize = {0, 1, 1, 1, 1};
    s->Results.SleeveAnchorDiameterIndex = 1;
    s->Results.FlatAnchorLengthIndex = {1, 1, 1, 1};
    s->Results.SleeveAnchorXY = {xm - 50, 5 + height / 2};
    s->Results.FlatAnchor1XY = {xm - 50, 5 + height / 2};
    s->Results.FlatAnchorXY = {xm + 50, 5 + height / 2};
    s->Results.FlatAnchor2XY = {xm, 5 + height / 2 + 50};
    s->Results.FlatAnchor3XY = {xm, 5 + height / 2 - 50};
    return s;
}

using Position = std::array<float, 2>;

constexpr AnchorSystemCode kKrt = AnchorSystemCode::Krt;
constexpr AnchorSystemCode kBqWy = AnchorSystemCode::BqWy;
constexpr AnchorSystemCode kDlx = AnchorSystemCode::Dlx;
constexpr ArrangementCode kSleeve = ArrangementCode::Bq;
constexpr ArrangementCode kSleeveFlat = ArrangementCode::BqWy;
constexpr ArrangementCode kFlatFlat = ArrangementCode::WyWy;

void ExpectAt(const Position& p, Position expected, const char* what)
{
    EXPECT_FLOAT_EQ(p[0], expected[0]) << what;
    EXPECT_FLOAT_EQ(p[1], expected[1]) << what;
}

TEST(AnchorClamping, EdgeDistancesBySystemSlotAndRotation)
{
    struct Case {
        const char* what;
        AnchorSystemCode system;
        ArrangementCode arrangement;
        int slot, rotated;
        int kind, torsionKind, turned;  // KrtKind, KrtTorsionKind, TurnPanel
        int count;                      // sandwich anchors at the slot's point
        float group;                    // anchors in the slot's group
        int size;                       // flat-anchor length index, or sleeve diameter index of slot 1
        int torsionMode;
        float dx, dy;
    };
    // KrtSize [0] 27.8, KrtSpacing 30, KrtLayoutDistances 11, 15; pin
    // anchors [0] 20, [1] 26. Sizes not under test: sleeve d = 3 (23), flat
    // j = 9 (31 along, 23 across).
    // clang-format off
    const Case cases[] = {
        // what                                          sys    arr          sl r  kd tk tn ct gr sz  tm dx     dy
        {"sandwich slot 1, kind 1",                      kKrt,  kFlatFlat,   1, 0, 1, 1, 0, 1, 1, 9,  1, 11,    27.8f},
        {"slot 2, kind 2, double point: 15 + 30/2",      kKrt,  kFlatFlat,   2, 0, 2, 1, 0, 2, 1, 9,  1, 30,    27.8f},
        {"slot 2 rotated, kind 2",                       kKrt,  kFlatFlat,   2, 1, 2, 1, 0, 1, 1, 9,  1, 27.8f, 15},
        {"slot 3 torsion kind 2, double: no half in y",  kKrt,  kFlatFlat,   3, 0, 1, 2, 0, 2, 1, 9,  1, 27.8f, 15},
        {"slot 3 turned, kind 2, double: 15 + 15",       kKrt,  kFlatFlat,   3, 0, 2, 1, 1, 2, 1, 9,  1, 27.8f, 30},
        {"slot 3 turned, kind 1, double: no half",       kKrt,  kFlatFlat,   3, 0, 1, 1, 1, 2, 1, 9,  1, 27.8f, 11},
        {"slot 3 rotated, torsion kind 1: 11 + 15",      kKrt,  kFlatFlat,   3, 1, 2, 1, 0, 2, 1, 9,  1, 26,    27.8f},
        {"slot 4 rotated, kind 1, double: no half in x", kKrt,  kFlatFlat,   4, 1, 1, 1, 1, 2, 1, 9,  1, 11,    27.8f},
        {"slot 4 rotated, kind 2, double: 15 + 15",      kKrt,  kFlatFlat,   4, 1, 2, 1, 1, 2, 1, 9,  1, 30,    27.8f},
        {"slot 4, kind 1, double: 11 + 15 in y",         kKrt,  kFlatFlat,   4, 0, 1, 1, 1, 2, 1, 9,  1, 27.8f, 26},
        {"sleeve anchor d = 6",                          kBqWy, kSleeve,     1, 0, 1, 1, 0, 1, 1, 6,  1, 30,    30},
        {"sleeve anchor d = 6 rotated",                  kBqWy, kSleeveFlat, 1, 1, 1, 1, 0, 1, 1, 6,  1, 30,    30},
        {"WY1 j = 4, group of 2: 23 + 40/2, 21",         kBqWy, kFlatFlat,   1, 0, 1, 1, 0, 1, 2, 4,  1, 43,    21},
        {"WY beside a sleeve anchor, rotated, j = 10",   kBqWy, kSleeveFlat, 2, 1, 1, 1, 0, 1, 1, 10, 1, 33,    23},
        {"WY2 j = 7: along in x",                        kBqWy, kFlatFlat,   3, 0, 1, 1, 0, 1, 1, 7,  1, 27,    23},
        {"WY3 rotated, j = 2, group of 2: 23 + 20",      kBqWy, kFlatFlat,   4, 1, 1, 1, 0, 1, 2, 2,  1, 43,    17},
        {"WY as pin anchor against rotation",            kBqWy, kSleeve,     2, 0, 1, 1, 0, 1, 1, 9,  2, 20,    26},
        {"length index 12 reads j = 10",                 kBqWy, kFlatFlat,   2, 0, 1, 1, 0, 1, 1, 12, 1, 23,    33},
        {"length index 0 reads j = 1",                   kBqWy, kFlatFlat,   1, 0, 1, 1, 0, 1, 1, 0,  1, 23,    17},
        {"sleeve index 11 reads d = 10",                 kBqWy, kSleeve,     1, 0, 1, 1, 0, 1, 1, 11, 1, 31,    31},
        {"pin anchor slot 1",                            kDlx,  kFlatFlat,   1, 0, 1, 1, 0, 1, 1, 9,  1, 20,    26},
        {"pin anchor slot 2 rotated",                    kDlx,  kFlatFlat,   2, 1, 1, 1, 0, 1, 1, 9,  1, 26,    20},
        {"pin anchor slot 3",                            kDlx,  kFlatFlat,   3, 0, 1, 1, 0, 1, 1, 9,  1, 26,    20},
        {"pin anchor slot 4",                            kDlx,  kFlatFlat,   4, 0, 1, 1, 0, 1, 1, 9,  1, 20,    20},
        {"pin anchor slot 4 rotated",                    kDlx,  kFlatFlat,   4, 1, 1, 1, 0, 1, 1, 9,  1, 26,    26},
    };
    // clang-format on
    const int pictures[] = {0, 2, 3, 4, 6};
    for (const Case& c : cases) {
        auto s = Rectangle(c.system, c.arrangement);
        s->Results.KrtSize = {27.8f, 12.5f};
        s->Results.KrtKind = c.kind;
        s->Results.KrtTorsionKind = c.torsionKind;
        s->Input.TurnPanel = c.turned;
        s->Input.TorsionAnchorMode = c.torsionMode;
        s->Input.SlotRotated[c.slot] = c.rotated;
        s->Results.KrtCountInImage[pictures[c.slot]][3] = c.count;
        s->Results.AnchorGroupSize[c.slot] = c.group;
        s->Results.SleeveAnchorDiameterIndex = 3;
        s->Results.FlatAnchorLengthIndex = {9, 9, 9, 9};
        if (c.slot == 1 && c.arrangement != kFlatFlat)
            s->Results.SleeveAnchorDiameterIndex = c.size;
        else
            s->Results.FlatAnchorLengthIndex[c.slot - 1] = c.size;
        const std::array<float, 2> d = AnchorEdgeDistances(*s, ShippedTables(), c.slot);
        EXPECT_FLOAT_EQ(d[0], c.dx) << c.what;
        EXPECT_FLOAT_EQ(d[1], c.dy) << c.what;
    }
}

TEST(AnchorClamping, LeastSpacingOfThePairs)
{
    struct Case {
        const char* what;
        AnchorSystemCode system;
        ArrangementCode arrangement;
        int kind;
        std::array<int, 5> count;    // sandwich anchors per point, slots 1..4
        std::array<float, 5> group;  // anchors per group, slots 1..4
        int sleeve;                  // sleeve diameter index
        bool rotated;                // slots 1 and 2 both rotated
        float slots12, slots34;
    };
    // Sandwich anchors: 22 for kind 1, 30 for kind 2, + 30/2 per double
    // point in slot 1 or 2. Flat anchors: 23 across, + 40/2 per group of 2;
    // beside a sleeve anchor the larger of its row and WY's, + 40/2 for a WY
    // group only. Pin anchors: 40.
    // clang-format off
    const Case cases[] = {
        // what                             sys    arr          kd count            group            d  rot    1+2 3+4
        {"sandwich kind 1",                 kKrt,  kFlatFlat,   1, {0, 1, 1, 1, 1}, {0, 1, 1, 1, 1}, 1, false, 22, 22},
        {"kind 2, double in slots 1 to 3",  kKrt,  kFlatFlat,   2, {0, 2, 2, 2, 1}, {0, 1, 1, 1, 1}, 1, false, 60, 60},
        {"kind 1, double in slots 3, 4",    kKrt,  kFlatFlat,   1, {0, 1, 1, 2, 2}, {0, 1, 1, 1, 1}, 1, false, 22, 22},
        {"WY groups of 2 in slots 1, 2, 4", kBqWy, kFlatFlat,   1, {},              {0, 2, 2, 1, 2}, 1, false, 63, 43},
        {"the same, slots 1, 2 rotated",    kBqWy, kFlatFlat,   1, {},              {0, 2, 2, 1, 2}, 1, true,  63, 43},
        {"sleeve d = 6 (30) and one WY",    kBqWy, kSleeve,     1, {},              {0, 2, 1, 2, 2}, 6, false, 30, 63},
        {"sleeve d = 1 (21), a WY group",   kBqWy, kSleeveFlat, 1, {},              {0, 1, 2, 1, 1}, 1, false, 43, 23},
        {"sleeve d = 6, rotated, WY group", kBqWy, kSleeveFlat, 1, {},              {0, 1, 2, 1, 1}, 6, true,  50, 23},
        {"pin anchors",                     kDlx,  kFlatFlat,   1, {},              {0, 1, 1, 1, 1}, 1, false, 40, 40},
    };
    // clang-format on
    for (const Case& c : cases) {
        auto s = Rectangle(c.system, c.arrangement);
        s->Results.KrtKind = c.kind;
        s->Results.KrtCountInImage[2][3] = c.count[1];
        s->Results.KrtCountInImage[3][3] = c.count[2];
        s->Results.KrtCountInImage[4][3] = c.count[3];
        s->Results.KrtCountInImage[6][3] = c.count[4];
        s->Results.AnchorGroupSize = c.group;
        s->Results.SleeveAnchorDiameterIndex = c.sleeve;
        s->Input.SlotRotated = {0, c.rotated ? 1 : 0, c.rotated ? 1 : 0, 0, 0, 0};
        EXPECT_FLOAT_EQ(LeastSpacingOfSlots12(*s, ShippedTables()), c.slots12) << c.what;
        EXPECT_FLOAT_EQ(LeastSpacingOfSlots34(*s, ShippedTables()), c.slots34) << c.what;
    }
}

// Every anchor 1 cm inside the bottom-left corner, where any clamp would
// move it.
void PutAllInCorner(DesignState& s)
{
    for (Position* p : {&s.Results.SleeveAnchorXY, &s.Results.FlatAnchor1XY, &s.Results.FlatAnchorXY,
                        &s.Results.FlatAnchor2XY, &s.Results.FlatAnchor3XY})
        *p = {11, 6};
}

TEST(AnchorClamping, NothingMovesWithTheCheckOffOrOnAPanelTooSmall)
{
    struct Case {
        const char* what;
        AnchorSystemCode system;
        float length, height;
        int check;
    };
    // Sandwich anchors need 15 cm across and KrtSize [0] = 27.8 of type 1
    // up; pin anchors 20 across and [1] = 26 up; the flat anchor WY1 (j = 1)
    // twice its 23 across and 17 along.
    const Case cases[] = {
        {"check off", kKrt, 400, 300, 0},
        {"sandwich anchors, 14 cm wide", kKrt, 14, 300, 1},
        {"sandwich anchors, 27 cm high", kKrt, 400, 27, 1},
        {"pin anchors, 19 cm wide", kDlx, 19, 300, 1},
        {"pin anchors, 25 cm high", kDlx, 400, 25, 1},
        {"flat anchors, 45 cm wide", kBqWy, 45, 300, 1},
        {"flat anchors, 33 cm high", kBqWy, 400, 33, 1},
    };
    for (const Case& c : cases) {
        auto s = Rectangle(c.system, kFlatFlat, c.length, c.height);
        s->Input.EdgeDistanceCheck = c.check;
        s->Input.FourthAnchorActive = 1;
        s->Input.DlxLayoutDistances = {0, 26, 40, 0};
        s->View.SlotSelected = {0, 1, 1, 1, 0, 1};
        PutAllInCorner(*s);
        ClampAnchorsToOutline(*s, ShippedTables(), 1);
        for (const Position* p : {&s->Results.SleeveAnchorXY, &s->Results.FlatAnchor1XY, &s->Results.FlatAnchorXY,
                                  &s->Results.FlatAnchor2XY, &s->Results.FlatAnchor3XY})
            ExpectAt(*p, {11, 6}, c.what);
        // The sizes are set on every call: type 1 at height index 1, the pin
        // edge distance 20 and insulation 12 + 40.
        EXPECT_FLOAT_EQ(s->Results.KrtSize[0], 27.8f) << c.what;
        EXPECT_FLOAT_EQ(s->Results.KrtSize[1], 12.5f) << c.what;
        EXPECT_FLOAT_EQ(s->Input.DlxLayoutDistances[0], 20) << c.what;
        EXPECT_FLOAT_EQ(s->Input.DlxLayoutDistances[3], 52) << c.what;
    }

    // Flat anchors on a panel just large enough, 46 x 34: WY (j = 1) comes to
    // x0 + 23 = 33, y0 + 17 = 22.
    auto s = Rectangle(kBqWy, kFlatFlat, 46, 34);
    PutAllInCorner(*s);
    ClampAnchorsToOutline(*s, ShippedTables(), 1);
    ExpectAt(s->Results.FlatAnchorXY, {33, 22}, "46 x 34");

    // An unknown sandwich-anchor type keeps the size there is.
    s->Results.KrtSize = {1, 2};
    ClampAnchorsToOutline(*s, ShippedTables(), 0);
    EXPECT_EQ(s->Results.KrtSize[0], 1.0f);
    EXPECT_EQ(s->Results.KrtSize[1], 2.0f);
}

TEST(AnchorClamping, AnchorsKeepTheirDistanceFromTheSides)
{
    struct Case {
        const char* what;
        float length;
        int slot;
        float x, expected;
    };
    // Sandwich anchors of kind 2, single: N = 15 across, so d_x = 15 for the
    // unrotated slots 1 and 2, and d_x = R = 27.8 for slot 3. x0 = 10.
    const Case cases[] = {
        {"slot 2 dragged 5 cm from the left edge: 10 + 15", 400, 2, 15, 25},
        {"slot 2 3 cm from the right edge: 410 - 15", 400, 2, 407, 395},
        {"slot 1 5 cm from the left edge: 10 + 15", 400, 1, 15, 25},
        {"slot 1 too close to both sides of a 25 cm panel stays", 25, 1, 22, 22},
        {"slot 2 too close to both sides ends at 35 - 15", 25, 2, 22, 20},
        {"slot 2 only near the left side of a 25 cm panel: 10 + 15, the right side measured before", 25, 2, 12, 25},
        {"slot 3 5 cm from the left edge: 10 + 27.8", 400, 3, 15, 37.8f},
    };
    for (const Case& c : cases) {
        auto s = Rectangle(kKrt, kFlatFlat, c.length);
        s->Results.KrtKind = 2;
        s->Results.KrtTorsionKind = 2;
        Position& p =
            c.slot == 1 ? s->Results.FlatAnchor1XY : (c.slot == 2 ? s->Results.FlatAnchorXY : s->Results.FlatAnchor2XY);
        p[0] = c.x;
        const float y = p[1];
        ClampAnchorsToOutline(*s, ShippedTables(), 1);
        ExpectAt(p, {c.expected, y}, c.what);
    }
}

// A top rising from (10, 205) over (210, 255) to (410, 305), a bottom
// rising from (10, 5) over (210, 25) to (410, 45).
void SlopedOutline(DesignState& s)
{
    SetOutline(s, {10, 10, 210, 410, 410, 210}, {5, 205, 255, 305, 45, 25}, {0.25f, -0.25f, 0.1f, 0.1f});
}

TEST(AnchorClamping, AnchorsKeepTheirDistanceFromSlopedTopAndBottom)
{
    struct Case {
        const char* what;
        Position start;
        float expected;
    };
    // WY (j = 3) lies upright: d_y = 19 along, d_x = 23 across.
    const Case cases[] = {
        {"under the top: 205 + 100 x 0.25 - 19", {110, 225}, 211},
        {"under the top right of the top corner: 255 + 100 x 0.25 - 19", {310, 270}, 261},
        {"over the bottom: 25 + 100 x 0.1 + 19", {310, 30}, 54},
        {"far enough from both", {110, 100}, 100},
    };
    for (const Case& c : cases) {
        auto s = Rectangle(kBqWy, kFlatFlat);
        SlopedOutline(*s);
        s->Results.FlatAnchorLengthIndex[1] = 3;
        s->Results.FlatAnchorXY = c.start;
        ClampAnchorsToOutline(*s, ShippedTables(), 1);
        ExpectAt(s->Results.FlatAnchorXY, {c.start[0], c.expected}, c.what);
    }

    // A band 60 cm high; the rotated WY group needs 23 + 20 up and down. At
    // 35, too close to both: moved up to 5 + 43, then down to 65 - 43.
    // Only near the bottom at 15 (50 from the top): up to 48, the top
    // distance being measured before the move.
    for (const auto& [y, expected] : {std::pair{35.0f, 22.0f}, std::pair{15.0f, 48.0f}}) {
        auto s = Rectangle(kBqWy, kFlatFlat, 400, 60);
        s->Input.SlotRotated[2] = 1;
        s->Results.AnchorGroupSize[2] = 2;
        s->Results.FlatAnchorXY = {210, y};
        ClampAnchorsToOutline(*s, ShippedTables(), 1);
        ExpectAt(s->Results.FlatAnchorXY, {210, expected}, "band 60 cm high");
    }
}

TEST(AnchorClamping, SlotOneMovesSleeveAndFlatAnchorAlike)
{
    struct Case {
        const char* what;
        ArrangementCode arrangement;
        Position sleeve, flat;
        Position sleeveEnd, flatEnd;
    };
    // Sleeve anchor d = 1: 21 every way; WY1 j = 1: 23 across x, 17 along y.
    // Near the left edge: both to 10 + 21. Near the bottom: each to the
    // bottom at its own x (15 at 110, 35 at 310) + 21, or + 17 where WY1 is
    // the anchor in use.
    // clang-format off
    const Case cases[] = {
        // what                                   arrangement  sleeve      flat        sleeve end  flat end
        {"sleeve anchor near the left edge",      kSleeveFlat, {13, 150},  {300, 150}, {31, 150},  {31, 150}},
        {"sleeve anchor near the bottom",         kSleeveFlat, {110, 10},  {310, 100}, {110, 36},  {310, 56}},
        {"in WY-WY the flat anchor decides",      kFlatFlat,   {310, 100}, {110, 10},  {310, 52},  {110, 32}},
    };
    // clang-format on
    for (const Case& c : cases) {
        auto s = Rectangle(kBqWy, c.arrangement);
        SlopedOutline(*s);
        s->Results.SleeveAnchorXY = c.sleeve;
        s->Results.FlatAnchor1XY = c.flat;
        ClampAnchorsToOutline(*s, ShippedTables(), 1);
        ExpectAt(s->Results.SleeveAnchorXY, c.sleeveEnd, c.what);
        ExpectAt(s->Results.FlatAnchor1XY, c.flatEnd, c.what);
    }
}

TEST(AnchorClamping, SlotsOneAndTwoKeepTheirSpacing)
{
    struct Case {
        const char* what;
        ArrangementCode arrangement;
        int linking;
        int selected;  // slot being moved
        bool rotated;  // both slots
        Position first, second;
        Position firstEnd, secondEnd;
    };
    // A group of 2 in slot 1, one WY in slot 2: WY-WY spacing 23 + 40/2 = 43,
    // with the sleeve anchor max(21, 23) = 23. Centre of gravity (210, 155):
    // linked anchors go to 210 -/+ 21.5 (or 155 -/+ 21.5 along y), a single
    // one to 250 - 43, 242 + 43 or 250 - 23 (ln linking, sl slot moved).
    // clang-format off
    const Case cases[] = {
        // what                    arrangement  ln sl rot    first       second      first end      second end
        {"linked, slot 1 to 8 cm", kFlatFlat,   1, 1, false, {242, 150}, {250, 150}, {188.5f, 150}, {231.5f, 150}},
        {"linked, slot 1 past 2",  kFlatFlat,   1, 1, false, {255, 150}, {250, 150}, {231.5f, 150}, {188.5f, 150}},
        {"linked, slot 2 moved",   kFlatFlat,   1, 2, false, {242, 150}, {250, 150}, {188.5f, 150}, {231.5f, 150}},
        {"slot 1 moved",           kFlatFlat,   0, 1, false, {242, 150}, {250, 150}, {207, 150},    {250, 150}},
        {"slot 2 moved",           kFlatFlat,   0, 2, false, {242, 150}, {250, 150}, {242, 150},    {285, 150}},
        {"slot 2 onto slot 1",     kFlatFlat,   0, 2, false, {242, 150}, {242, 150}, {242, 150},    {285, 150}},
        {"linked, not WY-WY",      kSleeveFlat, 1, 1, false, {242, 150}, {250, 150}, {227, 150},    {250, 150}},
        {"none selected",          kFlatFlat,   1, 0, false, {242, 150}, {250, 150}, {242, 150},    {250, 150}},
        {"farther apart across",   kFlatFlat,   1, 1, false, {242, 150}, {250, 170}, {242, 150},    {250, 170}},
        {"both rotated: along y",  kFlatFlat,   1, 1, true,  {200, 150}, {205, 160}, {200, 133.5f}, {205, 176.5f}},
    };
    // clang-format on
    for (const Case& c : cases) {
        auto s = Rectangle(kBqWy, c.arrangement);
        s->Input.AnchorLinking = c.linking;
        s->Results.AnchorGroupSize[1] = 2;
        if (c.selected != 0)
            s->View.SlotSelected[c.selected] = 1;
        s->Input.SlotRotated[1] = c.rotated ? 1 : 0;
        s->Input.SlotRotated[2] = c.rotated ? 1 : 0;
        Position& first = c.arrangement == kFlatFlat ? s->Results.FlatAnchor1XY : s->Results.SleeveAnchorXY;
        first = c.first;
        s->Results.FlatAnchorXY = c.second;
        ClampAnchorsToOutline(*s, ShippedTables(), 1);
        ExpectAt(first, c.firstEnd, c.what);
        ExpectAt(s->Results.FlatAnchorXY, c.secondEnd, c.what);
    }
}

TEST(AnchorClamping, SlotsThreeAndFourKeepTheirSpacing)
{
    struct Case {
        const char* what;
        int inUse;  // FourthAnchorActive
        int linking;
        int selected;  // slot being moved
        bool rotated;  // both slots
        Position third, fourth;
        Position thirdEnd, fourthEnd;
    };
    // Single WY2 and WY3: spacing 23. Centre of gravity (210, 155): slot 3
    // to 150 + 23, slot 4 to 160 - 23, linked to 155 -/+ 11.5; both rotated
    // along x, slot 3 to 200 + 23.
    // clang-format off
    const Case cases[] = {
        // what                     in use link sel rot    third       fourth      third end      fourth end
        {"slot 3 moved to 10 cm",   1,     0,   3,  false, {200, 160}, {200, 150}, {200, 173},    {200, 150}},
        {"linked",                  1,     1,   3,  false, {200, 160}, {200, 150}, {200, 166.5f}, {200, 143.5f}},
        {"slot 4 moved",            1,     0,   4,  false, {200, 160}, {200, 150}, {200, 160},    {200, 137}},
        {"both rotated: along x",   1,     0,   3,  true,  {205, 150}, {200, 150}, {223, 150},    {200, 150}},
        {"far enough apart",        1,     0,   3,  false, {200, 180}, {200, 150}, {200, 180},    {200, 150}},
        {"slot 4 not in use",       0,     0,   3,  false, {200, 160}, {200, 150}, {200, 160},    {200, 150}},
    };
    // clang-format on
    for (const Case& c : cases) {
        auto s = Rectangle(kBqWy, kFlatFlat);
        s->Input.FourthAnchorActive = c.inUse;
        s->Input.AnchorLinking = c.linking;
        s->View.SlotSelected[c.selected == 4 ? 5 : c.selected] = 1;
        s->Input.SlotRotated[3] = c.rotated ? 1 : 0;
        s->Input.SlotRotated[4] = c.rotated ? 1 : 0;
        s->Results.FlatAnchor2XY = c.third;
        s->Results.FlatAnchor3XY = c.fourth;
        ClampAnchorsToOutline(*s, ShippedTables(), 1);
        ExpectAt(s->Results.FlatAnchor2XY, c.thirdEnd, c.what);
        ExpectAt(s->Results.FlatAnchor3XY, c.fourthEnd, c.what);
    }
}

TEST(AnchorClamping, TopRightOfAFacingLayerRidgeIsTheRealEdge)
{
    // Load-bearing layer 600 x 300 without a ridge; the facing layer has a
    // ridge at (300, 350) over ends at 250, so the outline's top runs from
    // (0, 250) up to (300, 300) and down to (600, 250).
    auto s = StartedState();
    const auto read = ReadFieldLines(*s,
                                     QStringLiteral("PanelLength=600\nHeightLeft=300\nHeightRight=300\nRidgeInVs=1\n"
                                                    "VsRidgeX=300\nVsRidgeHeight=100\nVsOffsetTopLeft=-50\n"
                                                    "VsOffsetTopRight=-50\n"),
                                     QStringLiteral("test"));
    ASSERT_TRUE(read.has_value()) << read.error().ToString().toStdString();
    RebuildDerivedGeometry(*s);
    ASSERT_EQ(s->Input.RidgeInTs, 0.0f);
    ASSERT_FLOAT_EQ(s->Derived.VsCorners.X[2], 300);
    ASSERT_FLOAT_EQ(s->Derived.VsCorners.Y[2], 300);
    ASSERT_FLOAT_EQ(s->Derived.VsCorners.Y[3], 250);

    s->Input.AnchorSystem = kBqWy;
    s->Input.AnchorArrangement = kFlatFlat;
    s->Input.EdgeDistanceCheck = 1;
    s->Input.SlotRotated = {};
    s->View.SlotSelected = {};
    s->Results.FlatAnchorLengthIndex = {1, 1, 1, 1};
    s->Results.AnchorGroupSize = {0, 1, 1, 1, 1};
    s->Results.FlatAnchor1XY = {120, 150};
    s->Results.FlatAnchor2XY = {300, 200};
    // WY (j = 1, 17 along) at x = 480: the edge lies at 300 - 180/6 = 270,
    // so the anchor comes down to 253; the left slope carried on would give
    // 250 + 480/6 = 330 and leave it at 260.
    s->Results.FlatAnchorXY = {480, 260};
    ClampAnchorsToOutline(*s, ShippedTables(), 1);
    EXPECT_NEAR(s->Results.FlatAnchorXY[0], 480, 1e-4);
    EXPECT_NEAR(s->Results.FlatAnchorXY[1], 253, 1e-4);
}

}  // namespace
