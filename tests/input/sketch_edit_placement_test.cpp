#include "input/sketch_edit_placement.h"

#include "design/geometry_pass.h"
#include "input/opening_records.h"
#include "model/design_state.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Drawing area: left, top, right, bottom, bottom of the front band, right of
// the front column. With the default margins (60, 60, 40, 50, ..., section
// 30/20, detail 40/30/40/50) a 100 x 100 cm panel gets
//   front:   width 320 - 120 = 200 px, height 330 - 90 = 240 px, so
//            sx = 200 / 100 = 2 and sy = 2 (the y scale is limited to sx;
//            with a ridge of 20 cm, 240 / 120 = 2 and 1.2 * 2 * 100 > 200
//            brings sx back to 2);
//            O0 = O2 = 0 + 60 = 60, O1 = O3 = 330 - 40 = 290;
//   section: s2 = (470 - 330 - 50) / 30 = 3, O4 = 470 - 30 = 440,
//            O5 = 440 - 30 * 3 = 350;
//   detail:  s3 = (510 - 320 - 70) / 30 = 4, s4 = 2, O8 = 480 - 120 = 360,
//            O9 = 330 - 40 = 290, O10 = 50, O13 = 470 - 235 = 235,
//            O12 = O13 - 80 with openings, else 235.
// Edit sizes W = 46, Wn = 40, Hh = 17 (halves 23, 20, 8); walls 8 + 8 + 14.
constexpr std::array<int, 6> kArea = {0, 0, 510, 470, 330, 320};

DesignState SmallPanel(float length = 100, float height = 100)
{
    DesignState s;
    s.Input.PanelLength = length;
    s.Input.HeightLeft = height;
    s.Input.HeightRight = height;
    s.Input.RidgeInTs = 0;
    s.Input.RidgeInVs = 0;
    s.Input.VsOffsetLeft = s.Input.VsOffsetRight = 0;
    s.Input.VsOffsetBottomLeft = s.Input.VsOffsetBottomRight = 0;
    s.Input.VsOffsetTopLeft = s.Input.VsOffsetTopRight = 0;
    s.Input.TsThickness = 14;
    s.Input.InsulationThickness = 8;
    s.Input.VsThickness = 8;
    s.View.DrawArea = kArea;
    return s;
}

SketchControlSizes Sizes()
{
    SketchControlSizes z;
    z.JointLabel = QSize(60, 20);
    z.LoadPointXEdit = QSize(46, 17);
    z.LoadPointYEdit = QSize(50, 21);
    z.JointCheckBoxHeight = 13;
    return z;
}

std::vector<PlacedSketchControl> Front(DesignState& s)
{
    RebuildDerivedGeometry(s);
    return PlaceFrontViewEdits(s.Input, s.Derived, s.View, Sizes());
}

SketchControlId EditId(int n)
{
    return {SketchControlKind::Edit, n};
}

SketchControlId BoxId(int n)
{
    return {SketchControlKind::CheckBox, n};
}

const PlacedSketchControl& Find(const std::vector<PlacedSketchControl>& all, SketchControlId id)
{
    for (const PlacedSketchControl& c : all)
        if (c.Control == id)
            return c;
    static const PlacedSketchControl none{};
    ADD_FAILURE() << "control " << id.Number << " not placed";
    return none;
}

// Expected record: control, left, top, width, shown.
struct Place {
    SketchControlId id;
    int left, top, width;
    bool visible;
};

void ExpectPlaces(const std::vector<PlacedSketchControl>& all, const std::vector<Place>& expected)
{
    for (const Place& e : expected) {
        SCOPED_TRACE(std::to_string(int(e.id.Kind)) + ":" + std::to_string(e.id.Number));
        const PlacedSketchControl& c = Find(all, e.id);
        EXPECT_EQ(c.Rect.left(), e.left);
        EXPECT_EQ(c.Rect.top(), e.top);
        EXPECT_EQ(c.Rect.width(), e.width);
        EXPECT_EQ(c.Visible, e.visible);
    }
}

TEST(SketchEditPlacement, FrontViewListsEveryControlInOrder)
{
    DesignState s = SmallPanel();
    const auto all = Front(s);
    // 13 panel edits, 2 load edits, 40 + 30 + 20 opening edits.
    ASSERT_EQ(all.size(), 105u);
    EXPECT_EQ(all[0].Control, EditId(1));
    EXPECT_EQ(all[3].Control, EditId(7));
    EXPECT_EQ(all[13].Control, EditId(69));
    EXPECT_EQ(all[15].Control, EditId(28));
    EXPECT_EQ(all[55].Control, EditId(71));
    EXPECT_EQ(all[104].Control, EditId(120));
    EXPECT_EQ(all[0].Rect.height(), 17);
}

// Ridge of the load-bearing layer, 20 cm high (K[5] = 120):
//   Edit7 top = 290 - 120 * 2 + 15 - 17 - 2 = 46, Edit8 top = 290 - 240 + 18 = 68.
// Too short when 46 > (x - 5) * 2:
//   x = 10:  10 < 46, right of the ridge line: Edit7 60 + 20 + 5 + 3 = 88,
//            Edit8 60 + 20 + 5 = 85;
//   x = 60:  110, at a third: Edit7 60 / 3 * 2 + 60 - 20 = 80, Edit8 40 + 60 - 23 = 77;
//   x = 28:  46 is not more than 46, at a third: 18.67 + 40 = 58, 18.67 + 37 = 55;
//   x = -30: signed test, -70 < 46, beyond the line: 60 - 60 + 8 = 8, 5.
TEST(SketchEditPlacement, RidgeEditsBesideShortRidgeOrAtAThird)
{
    struct Case {
        float ridgeX;
        int left7, left8;
    };
    for (const Case& c : {Case{10, 88, 85}, Case{60, 80, 77}, Case{28, 58, 55}, Case{-30, 8, 5}}) {
        SCOPED_TRACE(c.ridgeX);
        DesignState s = SmallPanel();
        s.Input.RidgeInTs = 1;
        s.Input.RidgeX = c.ridgeX;
        s.Input.RidgeHeight = 20;
        const auto all = Front(s);
        ASSERT_FLOAT_EQ(s.View.SketchScale[0], 2);
        ExpectPlaces(all, {{EditId(7), c.left7, 46, 40, true}, {EditId(8), c.left8, 68, 46, true}});
    }
}

// Both ridges on: top extent 120 (load-bearing ridge 100 + 20 above the
// facing ridge 100 + 10), so Edit9 top = 290 - 240 - 34 - 10 = 6 and
// Edit10 top = 290 - 240 - 17 - 5 = 28; the facing ridge at 50 cm is long
// enough ((50 - 5) * 2 = 90), so they stand at its middle:
// 50 / 2 * 2 + 60 - 20 = 90 and 50 + 60 - 23 = 87.
TEST(SketchEditPlacement, RidgeEditsFollowTheRidgeSwitches)
{
    DesignState s = SmallPanel();
    s.Input.RidgeInTs = 1;
    s.Input.RidgeX = 60;
    s.Input.RidgeHeight = 20;
    s.Input.RidgeInVs = 1;
    s.Input.VsRidgeX = 50;
    s.Input.VsRidgeHeight = 10;
    s.View.DimensionEditVisible[6] = 0;  // Edit7 hidden by its handler
    ExpectPlaces(Front(s), {{EditId(7), 80, 46, 40, false},
                            {EditId(8), 77, 68, 46, true},
                            {EditId(9), 90, 6, 40, true},
                            {EditId(10), 87, 28, 46, true}});

    s.Input.RidgeInTs = 0;
    s.Input.RidgeInVs = 0;
    s.View.DimensionEditVisible.fill(1);
    const auto off = Front(s);
    for (int n = 7; n <= 10; ++n)
        EXPECT_FALSE(Find(off, EditId(n)).Visible) << n;
}

// Edit13 top = 290 - 100 / 2 * 2 - 8 = 182. A side offset v is too short
// for Wn = 40 when 40 > (|v| - 5) * 2:
//   v = 0:   O0 = 60, beside the load-bearing edge: 60 + 0 + 5 = 65;
//   v = -10: the facing layer is set back (O2 = 60 + 20 = 80): 60 + 10 * 2 + 5 = 85.
TEST(SketchEditPlacement, LeftOffsetEditRightOfTheLoadBearingEdge)
{
    for (const auto& [offset, left] : {std::pair{0.0f, 65}, std::pair{-10.0f, 85}}) {
        SCOPED_TRACE(offset);
        DesignState s = SmallPanel();
        s.Input.VsOffsetLeft = offset;
        ExpectPlaces(Front(s), {{EditId(13), left, 182, 40, true}});
        EXPECT_FLOAT_EQ(s.View.SketchOrigins[0], 60);
    }
}

// A panel 50 cm long and 192 cm high: sy = 240 / 192 = 1.25, sx = 1.5
// (75 px <= 200). 40 >= 75 - 40 - 10 makes it narrow, so Edit15 goes below
// Edit13: Edit13 top = 290 - 96 * 1.25 - 8 = 162 (centre line 170), Edit15
// top = 290 - 120 + 15 = 185; its offset 0 is short: 60 + 75 - 40 - 3 = 92.
// The 100 cm panel (200 px) is not narrow: top 290 - 100 - 8 = 182, left
// 60 + 200 - 43 = 217.
TEST(SketchEditPlacement, RightOffsetEditMovesBelowOnNarrowPanel)
{
    DesignState narrow = SmallPanel(50, 192);
    const auto all = Front(narrow);
    ASSERT_FLOAT_EQ(narrow.View.SketchScale[0], 1.5f);
    ASSERT_FLOAT_EQ(narrow.View.SketchScale[1], 1.25f);
    ExpectPlaces(all, {{EditId(13), 65, 162, 40, true}, {EditId(15), 92, 185, 40, true}});
    const int edit13Centre = Find(all, EditId(13)).Rect.top() + 17 / 2;
    EXPECT_EQ(Find(all, EditId(15)).Rect.top(), edit13Centre + 15);

    DesignState wide = SmallPanel();
    ExpectPlaces(Front(wide), {{EditId(15), 217, 182, 40, true}});
}

// Opening edits at (cx, cy) = (x * 2 + 60, 290 - y * 2).
//   Rectangle 2 at (20, 30), 40 x 20: cx = 100, cy = 230: Edit32 (y) at
//   100 - 46 - 5 = 49, 230 + 17 + 10 = 257; Edit33 (x) at 49, 235; Edit34
//   (height) at (20 + 20) * 2 + 60 - 20 = 120, 230 - 17 - 5 = 208; Edit35
//   (length) at 120, 230 - 34 - 10 = 186.
//   Round 1 at (50, 50): cx = 160, cy = 190: Edit71 (y) 160 - 47 = 113,
//   193; Edit72 (x) 113, 170; Edit73 (diameter) 161, 190 - 8 = 182.
//   Polygon 1 at (10, 70): cx = 80, cy = 150: Edit101 (y) 80 - 49 = 31,
//   153; Edit102 (x) 31, 150 - 20 = 130.
TEST(SketchEditPlacement, OpeningEditsBySlotAndMark)
{
    DesignState s = SmallPanel();
    auto& in = s.Input;
    in.RectOpeningCount = 2;
    in.RectOpenings[1] = {.X = 60, .Y = 60, .Length = 20, .Height = 20};
    in.RectOpenings[2] = {.X = 20, .Y = 30, .Length = 40, .Height = 20};
    s.View.RectOpeningMarks[2][3] = 0;  // length edit hidden by its handler
    in.RoundOpeningCount = 1;
    in.RoundOpenings[1] = {.X = 50, .Y = 50, .Diameter = 20, .StartAngle = 0, .EndAngle = 360, .FullCircle = 1};
    in.PolyOpeningCount = 1;
    in.PolyOpenings[1].X = 10;
    in.PolyOpenings[1].Y = 70;
    const std::vector<Point2F> triangle = {{0, 0}, {10, 0}, {0, 10}};
    ASSERT_TRUE(SetPolygonOpeningVertices(in, 1, triangle));

    const auto all = Front(s);
    ASSERT_EQ(in.RectOpeningCount, 2);
    ExpectPlaces(all, {{EditId(32), 49, 257, 46, true},
                       {EditId(33), 49, 235, 46, true},
                       {EditId(34), 120, 208, 40, true},
                       {EditId(35), 120, 186, 40, false},
                       {EditId(36), 9, 317, 40, false},  // slot 3 is empty
                       {EditId(71), 113, 193, 46, true},
                       {EditId(72), 113, 170, 46, true},
                       {EditId(73), 161, 182, 40, true},
                       {EditId(101), 31, 153, 46, true},
                       {EditId(102), 31, 130, 46, true}});
}

// Load point (30, 40) at 30 * 2 + 60 = 120, 290 - 80 = 210: Edit69 (46 x 17)
// at 120 - 46 - 5 = 69, 215; Edit70 (50 x 21) at 120 - 50 - 5 = 65,
// 215 + 17 + 5 = 237.
TEST(SketchEditPlacement, LoadPointEditsLeftBelowThePoint)
{
    DesignState s = SmallPanel();
    s.Input.ExtraLoad = {5, 30, 40};
    s.View.DimensionEditVisible[27] = 0;
    ExpectPlaces(Front(s), {{EditId(69), 69, 215, 46, true}, {EditId(70), 65, 237, 50, false}});

    s.Input.ExtraLoad[0] = 0;
    s.View.DimensionEditVisible.fill(1);
    const auto noLoad = Front(s);
    EXPECT_FALSE(Find(noLoad, EditId(69)).Visible);
    EXPECT_FALSE(Find(noLoad, EditId(70)).Visible);
}

// p = 46 + max(60, 60) = 106. Edit4 top = 4 * 3 + 350 - 8 = 354; Edit5 at
// 152, (4 + 8) * 3 + 350 - 8 = 378; Edit6 top = 440 - 7 * 3 - 8 = 411.
// CheckBox4 (65 wide): 100 * 2 + 60 - 65 + 25 = 220. Corner return width
// 30 is long ((30 - 4) * 3 = 78 > 17): 350 + 15 * 3 - 8 = 387; width 9
// is short (15 <= 17): 9 * 3 + 350 + 5 = 382. Depth 8: Edit18 at
// 8 * 2 + 60 + 5 = 81, Edit20 at (100 - 8) * 2 + 60 - 46 + 3 = 201, both
// 440 + 5 = 445 down; Edit19 at 200 + 60 + 15 = 275.
TEST(SketchEditPlacement, SectionEditsBesideTheLayers)
{
    DesignState s = SmallPanel();
    s.Input.CornerReturnLeft = 1;
    s.Input.CornerReturnLeftWidth = 30;
    s.Input.CornerReturnLeftDepth = 8;
    s.Input.CornerReturnRight = 1;
    s.Input.CornerReturnRightWidth = 9;
    s.Input.CornerReturnRightDepth = 8;
    RebuildDerivedGeometry(s);
    const auto all = PlaceSectionEdits(s.Input, s.Derived, s.View, Sizes());
    ASSERT_EQ(all.size(), 10u);
    ExpectPlaces(all, {{BoxId(3), 10, 333, 65, true},
                       {BoxId(4), 220, 333, 65, true},
                       {{SketchControlKind::Label, 12}, 330, 335, 60, false},
                       {EditId(4), 106, 354, 40, true},
                       {EditId(5), 152, 378, 40, true},
                       {EditId(6), 106, 411, 40, true},
                       {EditId(17), 10, 387, 40, true},
                       {EditId(18), 81, 445, 40, true},
                       {EditId(19), 275, 382, 40, true},
                       {EditId(20), 201, 445, 40, true}});

    s.Input.CornerReturnLeft = 0;
    const auto noLeft = PlaceSectionEdits(s.Input, s.Derived, s.View, Sizes());
    EXPECT_FALSE(Find(noLeft, EditId(17)).Visible);
    EXPECT_FALSE(Find(noLeft, EditId(18)).Visible);
}

// With an opening O12 = 235 - 80 = 155: Edit23 at 8 * 4 + 360 - 41 = 351,
// 158; Edit24 at (8 + 8) * 4 + 360 + 4 = 428, 155 - 20 = 135; CheckBox5 at
// 360, 235 - 20 = 215. Edit21 (projection 12) at 24 + 360 - 20 = 364,
// 50 - 45 = 5; Edit22 at 428, 20 / 2 * 2 + 50 - 8 = 62; Edit25 (8) at
// 16 + 340 = 356, 290 + 6 = 296.
TEST(SketchEditPlacement, DetailEditsAndTheOpeningRules)
{
    struct Case {
        std::string name;
        int rect, round;
        float reveal;
        bool edit23, edit24, checkBox5;
    };
    const Case cases[] = {
        {"no opening", 0, 0, 5, false, false, false},
        {"round only", 0, 1, 5, true, true, false},
        {"rectangle", 1, 0, 5, true, true, true},
        {"rectangle, no reveal", 1, 0, 0, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignState s = SmallPanel();
        s.Input.BottomDetailA = 12;
        s.Input.BottomDetailE = c.reveal;
        s.Input.RectOpeningCount = c.rect;
        s.Input.RectOpenings[1] = {.X = 20, .Y = 30, .Length = 40, .Height = 20};
        s.Input.RoundOpeningCount = c.round;
        s.Input.RoundOpenings[1] = {.X = 50, .Y = 50, .Diameter = 20, .EndAngle = 360, .FullCircle = 1};
        RebuildDerivedGeometry(s);
        const auto all = PlaceDetailEdits(s.Input, s.View, Sizes());
        ASSERT_EQ(all.size(), 12u);
        EXPECT_EQ(Find(all, EditId(23)).Visible, c.edit23);
        EXPECT_EQ(Find(all, EditId(24)).Visible, c.edit24);
        EXPECT_EQ(Find(all, BoxId(5)).Visible, c.checkBox5);
        if (c.name == "rectangle") {
            ExpectPlaces(all, {{BoxId(5), 360, 215, 95, true},
                               {EditId(21), 364, 5, 40, true},
                               {EditId(22), 428, 62, 40, true},
                               {EditId(23), 351, 158, 40, true},
                               {EditId(24), 428, 135, 40, true},
                               {EditId(25), 356, 296, 40, true},
                               {EditId(26), 428, 270, 40, false}});  // strengthening not thicker
        }
    }
}

// Picker cell right of x = 320 and below y = 330 in the area up to
// (510, 470); boxes of 13 px (half 6): CheckBox1 at 320 + 95 - 6 = 409,
// 470 - 70 - 6 = 394; CheckBox2 top 330 + 40 - 16.9 = 353; CheckBox6 left
// 320 + 40 - 19.5 = 340; CheckBox7 top 470 - 40 + 3.9 = 433; CheckBox8
// left 510 - 40 + 3.9 = 473.
TEST(SketchEditPlacement, JointCheckBoxesAroundThePicker)
{
    const auto boxes = PlaceJointCheckBoxes(kArea, 13, true);
    const std::vector<PlacedSketchControl> all(boxes.begin(), boxes.end());
    EXPECT_EQ(all[0].Control, BoxId(1));
    EXPECT_EQ(all[4].Control, BoxId(8));
    ExpectPlaces(all, {{BoxId(1), 409, 394, 13, true},
                       {BoxId(2), 409, 353, 13, true},
                       {BoxId(6), 340, 394, 13, true},
                       {BoxId(7), 409, 433, 13, true},
                       {BoxId(8), 473, 394, 13, true}});

    DesignState s = SmallPanel();
    s.View.DimensionEditVisible[31] = 0;
    RebuildDerivedGeometry(s);
    const auto detail = PlaceDetailEdits(s.Input, s.View, Sizes());
    EXPECT_EQ(Find(detail, BoxId(7)).Rect.topLeft(), QPoint(409, 433));
    EXPECT_FALSE(Find(detail, BoxId(7)).Visible);
}

}  // namespace
