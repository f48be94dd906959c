#include "view/sandwich_anchor_pictures.h"

#include "view/anchor_member_check.h"

#include "model/design_state.h"
#include "model/design_tables.h"
#include "model/length_units.h"

#include <gtest/gtest.h>

namespace {

constexpr int kMaroon = 0x000080;
constexpr int kSelected = 0x008000;

enum class Style { Plain, Selected, SwitchedOff };

// 3 px per cm across, 2 px per cm down, so a mixed-up axis shows. A type-2
// anchor 30 cm long and 8 cm wide in the tables (r = 4 cm x the larger scale = 12 px),
// strip 8 cm, pair spacing 30 cm, footprint 25 x 20 cm (half sizes), zone
// distances 11 and 15 cm.
class SandwichAnchorPictures : public ::testing::Test {
protected:
    DesignState state;
    DesignTables tables;
    AnchorPictureCall call;

    void SetUp() override
    {
        ChangeLengthUnit(state.Input, int(LengthUnitCode::Cm));
        state.Input.AnchorStripWidth = 8;
        state.Input.KrtSpacing = 30;
        state.Input.KrtLayoutDistances = {11, 15, 22, 30};
        state.Input.SlotRotated = {};
        state.Input.TurnPanel = 1;
        state.Input.FourthAnchorActive = 1;
        DesignResults& r = state.Results;
        r.KrtType = 2;
        r.KrtLength = 30;
        r.KrtSelected.N = 8;
        r.KrtSize = {25, 20};
        r.KrtKind = 1;
        r.KrtTorsionKind = 2;
        r.KrtCountInImage = {};
        r.KrtSlotActive = {};
        r.KrtDistanceClass = {};

        tables.KrtTypeDimensions.N[2] = 8;
        call.State = &state;
        call.Tables = &tables;
        call.Transform.ScaleX = 3;
        call.Transform.ScaleY = 2;
        call.Marker.Number = 2;
        r.AnchorPointForce = {};
        r.AnchorPointForce[0][2] = 2.25f;  // pressure
        r.AnchorPointForce[1][2] = -1.1f;  // suction
        call.PenColour = kMaroon;
        call.Font = PanelFont(16);
    }

    // A pair at slot 1..4 (pictures 2, 3, 4, 6).
    void Pair(int slot) { state.Results.KrtCountInImage[slot == 4 ? 6 : size_t(slot + 1)][2] = 2; }
    void DistanceClass(int slot, int cls)
    {
        state.Results.KrtSlotActive[size_t(slot)] = 1;
        state.Results.KrtDistanceClass[size_t(slot)][2] = cls;
    }
};

ExpectedPrimitive Path(double x1, double y1, double x2, double y2)
{
    return {Shape::Path, x1, y1, x2, y2};
}
ExpectedPrimitive Line(double x1, double y1, double x2, double y2)
{
    return {Shape::Line, x1, y1, x2, y2};
}
ExpectedPrimitive Circle(double x1, double y1, double x2, double y2)
{
    return {Shape::Ellipse, x1, y1, x2, y2};
}
ExpectedPrimitive Square(double x1, double y1, double x2, double y2)
{
    return {Shape::Polyline, x1, y1, x2, y2};
}

TEST_F(SandwichAnchorPictures, PictureSizeFollowsSlotTurnPairAndZone)
{
    struct Case {
        const char* name;
        int slot;
        bool rotated;
        bool pair;
        int kind;
        int turnPanel;
        bool auxiliary;
        float w, h;
        int margin;
        float label1, label2;
    };
    // Off: across 2 x strip (x 3 or x 2), pair + 30 cm; along 30 cm.
    // On: the zone, 2 z across (z = 11, 15 for KRT-2, 15 + 15 for a pair)
    // by 2 x 25 along, + 2 px.
    const Case cases[] = {
        {"slot 2 along y", 2, false, false, 1, 1, false, 48, 60, 2, 22, 50},
        {"slot 1 turned, along x", 1, true, false, 1, 1, false, 90, 32, 2, 50, 22},
        {"slot 4 along x", 4, false, false, 1, 1, false, 90, 32, 4, 50, 22},
        {"slot 3 along x, strip + 2 cm", 3, false, false, 1, 1, false, 90, 40, 4, 50, 22},
        {"slot 3 turned, pair sized even untwisted panel", 3, true, true, 1, 0, false, 150, 60, 4, 60, 50},
        {"pair along y", 2, false, true, 1, 1, false, 138, 60, 2, 60, 50},
        {"zone KRT-1 along y", 2, false, false, 1, 1, true, 68, 102, 2, 22, 50},
        {"zone KRT-2 along y", 2, false, false, 2, 1, true, 92, 102, 2, 30, 50},
        {"zone of a pair", 2, false, true, 1, 1, true, 182, 102, 2, 60, 50},
        {"zone along x", 4, false, false, 1, 1, true, 152, 46, 4, 50, 22},
        // Slot 3 of a panel not turned takes the torsion kind (2): z = 15.
        {"zone of the torsion anchor", 3, false, false, 1, 0, true, 152, 62, 4, 50, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        state.Input.SlotRotated[size_t(c.slot)] = c.rotated ? 1 : 0;
        state.Input.TurnPanel = c.turnPanel;
        state.Results.KrtKind = c.kind;
        if (c.pair)
            Pair(c.slot);
        call.AuxiliaryLines = c.auxiliary;
        const AnchorPictureSize size = PlanMarker(call, c.slot).Size(call);
        EXPECT_FLOAT_EQ(size.W, c.w);
        EXPECT_FLOAT_EQ(size.H, c.h);
        EXPECT_EQ(size.Margin, c.margin);
        EXPECT_FLOAT_EQ(size.FrameLabel1, c.label1);
        EXPECT_FLOAT_EQ(size.FrameLabel2, c.label2);
    }
}

TEST_F(SandwichAnchorPictures, SymbolByKindPairClassAndTurn)
{
    struct Case {
        const char* name;
        int slot;
        bool rotated;
        int turnPanel;
        int kind;
        bool pair;
        int distanceClass;  // -1: the slot has none
        bool resultText;
        std::vector<ExpectedPrimitive> want;
    };
    // Along y (48 x 60 px): centre (24, 30), ends e = 15 x 2 - 12 = 18 px
    // from it. Along x (90 x 32 px): centre (45, 16), e = 15 x 3 - 12 = 33.
    // The number at the centre - (3, 6). Squares: q = 8 cm x 3 = 24 px in
    // both directions, 2 px further in each.
    const Case cases[] = {
        {"KRT-1 along y: white circle, ends, one side line",
         2,
         false,
         1,
         1,
         false,
         -1,
         false,
         {Circle(12, 18, 36, 42), TextAt(21, 24, "2"), Path(12, 48, 36, 60), Path(12, 0, 36, 12),
          Line(12, 11, 12, 48)}},
        {"KRT-2 along y: half circles out to both sides, both side lines",
         2,
         false,
         1,
         2,
         false,
         -1,
         false,
         {Path(0, 18, 12, 42), Path(36, 18, 48, 42), TextAt(21, 24, "2"), Path(12, 48, 36, 60), Path(12, 0, 36, 12),
          Line(12, 11, 12, 48), Line(36, 11, 36, 48)}},
        {"class 3 without the slot's flag: no squares",
         2,
         false,
         1,
         1,
         false,
         0,
         false,
         {Circle(12, 18, 36, 42), TextAt(21, 24, "2"), Path(12, 48, 36, 60), Path(12, 0, 36, 12),
          Line(12, 11, 12, 48)}},
        {"class 3: three squares",
         2,
         false,
         1,
         1,
         false,
         3,
         false,
         {Circle(12, 18, 36, 42), TextAt(21, 24, "2"), Path(12, 48, 36, 60), Path(12, 0, 36, 12), Line(12, 11, 12, 48),
          Square(2, 8, 46, 52), Square(4, 10, 44, 50), Square(6, 12, 42, 48)}},
        {"slot 1 turned: along x, open on the upper side",
         1,
         true,
         1,
         1,
         false,
         2,
         false,
         {Circle(33, 4, 57, 28), TextAt(42, 10, "2"), Path(78, 4, 90, 28), Path(0, 4, 12, 28), Line(11, 28, 78, 28),
          Square(23, -6, 67, 38), Square(25, -4, 65, 36)}},
        {"slot 4 turned: along y, as slot 2",
         4,
         true,
         1,
         1,
         false,
         -1,
         false,
         {Circle(12, 18, 36, 42), TextAt(21, 24, "2"), Path(12, 48, 36, 60), Path(12, 0, 36, 12),
          Line(12, 11, 12, 48)}},
        // Pair along y: 138 px wide, centres 45 px either side of x = 69.
        {"KRT-2 pair along y with class 1: two of everything, one number",
         2,
         false,
         1,
         2,
         true,
         1,
         false,
         {Path(0, 18, 12, 42), Path(36, 18, 48, 42), TextAt(66, 24, "2"), Path(12, 48, 36, 60), Path(12, 0, 36, 12),
          Line(12, 11, 12, 48), Line(36, 11, 36, 48), Path(90, 18, 102, 42), Path(126, 18, 138, 42),
          Path(102, 48, 126, 60), Path(102, 0, 126, 12), Line(102, 11, 102, 48), Line(126, 11, 126, 48),
          Square(2, 8, 46, 52), Square(92, 8, 136, 52)}},
        // Slot 3 along x, sized for a pair: 90 x 100 px, centre (45, 50).
        {"slot 3, panel turned: pair 30 px above and below, number and pair texts",
         3,
         false,
         1,
         1,
         true,
         -1,
         true,
         {Circle(33, 8, 57, 32), TextAt(42, 44, "2"), Path(78, 8, 90, 32), Path(0, 8, 12, 32), Line(11, 32, 78, 32),
          Circle(33, 68, 57, 92), Path(78, 68, 90, 92), Path(0, 68, 12, 92), Line(11, 92, 78, 92)}},
        {"slot 3, panel not turned: one torsion anchor (KRT-2) in the middle, no texts",
         3,
         false,
         0,
         1,
         true,
         1,
         true,
         {Path(33, 62, 57, 74), Path(33, 26, 57, 38), Path(78, 38, 90, 62), Path(0, 38, 12, 62), Line(11, 62, 78, 62),
          Line(11, 38, 78, 38), Square(23, 28, 67, 72)}},
    };
    for (const Case& c : cases) {
        // Selected: all in green. Switched off (in another system before):
        // these pictures draw as ever.
        for (const Style style : {Style::Plain, Style::Selected, Style::SwitchedOff}) {
            SCOPED_TRACE(testing::Message() << c.name << " " << int(style));
            SetUp();
            const int colour = style == Style::Selected ? kSelected : kMaroon;
            call.Marker.Selected = style == Style::Selected;
            call.Marker.Hidden = style == Style::SwitchedOff;
            state.Input.SlotRotated[size_t(c.slot)] = c.rotated ? 1 : 0;
            state.Input.TurnPanel = c.turnPanel;
            state.Results.KrtKind = c.kind;
            if (c.pair)
                Pair(c.slot);
            if (c.distanceClass > 0)
                DistanceClass(c.slot, c.distanceClass);
            if (c.distanceClass == 0)
                state.Results.KrtDistanceClass[size_t(c.slot)][2] = 3;
            call.ResultText = c.resultText;
            call.PenColour = colour;
            const std::vector<DrawnPrimitive> got = PaintSymbol(PlanMarker(call, c.slot), call);
            ExpectPrimitives(got, c.want, 0.5);
            ExpectSymbolPens(got, colour);
        }
    }
}

TEST_F(SandwichAnchorPictures, DistanceClassesStopAtFive)
{
    // A class beyond the five the design gives (a damaged file) draws the
    // five squares of class 5: 2 .. 10 px inside q = 24 px.
    DistanceClass(2, 9);
    const std::vector<DrawnPrimitive> got = PaintSymbol(PlanMarker(call, 2), call);
    std::vector<DrawnPrimitive> squares;
    for (const DrawnPrimitive& p : got)
        if (p.kind == Shape::Polyline)
            squares.push_back(p);
    ExpectPrimitives(squares,
                     {Square(2, 8, 46, 52), Square(4, 10, 44, 50), Square(6, 12, 42, 48), Square(8, 14, 40, 46),
                      Square(10, 16, 38, 44)},
                     0.5);
}

TEST_F(SandwichAnchorPictures, WidthOfTheTypeFromTheTables)
{
    // Type 2 is 10 cm wide in the tables (the design's copy says 8): r =
    // 5 x 3 = 15 px round the centre (24, 30); the ends e = 30 - 15 = 15 px
    // from it.
    tables.KrtTypeDimensions.N[2] = 10;
    const std::vector<DrawnPrimitive> got = PaintSymbol(PlanMarker(call, 2), call);
    ExpectPrimitives(
        got, {Circle(9, 15, 39, 45), TextAt(21, 24, "2"), Path(9, 45, 39, 60), Path(9, 0, 39, 15), Line(9, 14, 9, 45)},
        0.5);
}

TEST_F(SandwichAnchorPictures, AnchorWithoutSizeHasNoPicture)
{
    // No length (no design yet), no width or no type: no size, so that the
    // frame shows its stand-in, and never a degenerate outline.
    for (const int missing : {0, 1, 2}) {
        SCOPED_TRACE(missing);
        SetUp();
        if (missing == 0)
            state.Results.KrtLength = 0;
        else if (missing == 1)
            tables.KrtTypeDimensions.N[2] = 0;
        else
            state.Results.KrtType = 0;
        for (const bool auxiliary : {false, true}) {
            call.AuxiliaryLines = auxiliary;
            const AnchorPictureMember member = PlanMarker(call, 2);
            const AnchorPictureSize size = member.Size(call);
            EXPECT_EQ(size.W, 0);
            EXPECT_EQ(size.H, 0);
            EXPECT_TRUE(PaintSymbol(member, call).empty());
        }
    }
}

TEST_F(SandwichAnchorPictures, ZoneCrossLinesAndFootprintLabel)
{
    // The frame draws the zone's border and its two sizes (the size table
    // above); the member adds the footprint's reach along the anchor.
    call.AuxiliaryLines = true;
    struct Case {
        const char* name;
        int slot;
        LengthUnitCode unit;
        float reach;   // half the footprint along the anchor, cm
        int fontSize;  // of the picture
        std::vector<ExpectedPrimitive> want;
    };
    // Along y: 68 x 102 -> 70 x 104 px; cross lines at 52 -/+ 20 cm x 2,
    // the label upwards at (68 - 14, 92 - 2). Along x: 152 x 46 -> 156 x
    // 50 px (margin 4); cross lines at 78 -/+ 20 cm x 3, the label at
    // (138 - 15, 3).
    const QFont large = PanelFont(24);
    const Case cases[] = {
        {"along y",
         2,
         LengthUnitCode::Cm,
         20,
         16,
         {Line(0, 12, 69, 12), Line(0, 92, 69, 92), TextAt(54, 90, "40", true)}},
        {"along x", 4, LengthUnitCode::Cm, 20, 16, {Line(18, 0, 18, 49), Line(138, 0, 138, 49), TextAt(123, 3, "40")}},
        {"along y in mm",
         2,
         LengthUnitCode::Mm,
         20,
         16,
         {Line(0, 12, 69, 12), Line(0, 92, 69, 92), TextAt(54, 90, "400", true)}},
        // Reach 24 cm: the line at 78 + 72 = 150, the label at 135 would
        // end past the border at 156: it moves in by its measured width.
        {"along x, label moved in",
         4,
         LengthUnitCode::Mm,
         24,
         16,
         {Line(6, 0, 6, 49), Line(150, 0, 150, 49),
          TextAt(156 - PanelTextSize("480", PanelFont(16)).width(), 3, "480")}},
        // A larger font: the upward label keeps its line inside the picture.
        {"along y, large font",
         2,
         LengthUnitCode::Cm,
         20,
         24,
         {Line(0, 12, 69, 12), Line(0, 92, 69, 92), TextAt(70 - PanelTextSize("40", large).height(), 90, "40", true)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChangeLengthUnit(state.Input, int(c.unit));
        state.Results.KrtSize[1] = c.reach;
        call.Font = PanelFont(c.fontSize);
        const std::vector<DrawnPrimitive> got = PaintAuxiliaryMarks(PlanMarker(call, c.slot), call);
        ExpectPrimitives(got, c.want, 0);
        for (const DrawnPrimitive& p : got) {
            if (p.kind == Shape::Text) {
                EXPECT_EQ(p.colour, QColor(Qt::black));
            } else {
                EXPECT_EQ(p.colour, ColourFromValue(kMaroon));
                EXPECT_EQ(p.style, Qt::DotLine);
                EXPECT_EQ(p.width, 1);
            }
        }
    }
}

TEST_F(SandwichAnchorPictures, TheFrameAddsTheZoneMarksOnlyWhileTheAuxiliaryLinesShow)
{
    struct Case {
        const char* name;
        bool auxiliary;
        bool sized;
        int dottedLines;  // the zone's cross lines
        bool footprintLabel;
    };
    const Case cases[] = {
        {"auxiliary lines on", true, true, 2, true},
        {"auxiliary lines off", false, true, 0, false},
        {"no anchor size: the stand-in alone", true, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        call.AuxiliaryLines = c.auxiliary;
        state.Results.KrtLength = c.sized ? 30.0f : 0.0f;
        RecordingPaintDevice device;
        QPainter painter(&device);
        PaintAnchorPicture(painter, call, PlanMarker(call, 2));
        painter.end();
        int dotted = 0;
        bool label = false;
        for (const DrawnPrimitive& p : device.Drawn()) {
            dotted += p.kind == Shape::Line && p.style == Qt::DotLine ? 1 : 0;
            label = label || (p.kind == Shape::Text && p.text == QStringLiteral("40"));
        }
        EXPECT_EQ(dotted, c.dottedLines);
        EXPECT_EQ(label, c.footprintLabel);
    }
}

}  // namespace
