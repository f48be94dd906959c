/*
 * Builds small panel designs in memory, sends them through the DXF writers and compares the
 * entities read back with coordinates, colours and texts worked out by hand. Panel() gives a
 * finished design without pins, and each drawing test changes just the fields it is about. Single
 * writers are run on a fragment, which Entities() wraps so that it can be parsed, while whole
 * drawings and exported files are checked down to their closing records. The order of entities is
 * part of what is tested, so a change in drawing order shows up as failures even where the picture
 * would look the same.
 */
#include "design/active_pins.h"
#include "drawing/drawing_plan.h"
#include "dxf/dxf_dimensions.h"
#include "dxf/dxf_export.h"
#include "dxf/dxf_panel_outline.h"
#include "dxf/dxf_pin_grid_dimensions.h"
#include "dxf/dxf_pins.h"
#include "dxf/dxf_writer.h"
#include "dxf_records.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "support/shipped_data.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Fills points 1 to 5 and leaves index 0 alone, as the outline arrays count from 1. The walk
// starts at the origin and goes up, right, down and back, so 300 x 200 gives (0,0), (0,200),
// (300,200), (300,0), (0,0). Point 5 repeats point 1, which makes four segments out of five
// points. Tests that index a line of an outline rely on this order.
void Rectangle(OutlinePolygon& p, float length, float height)
{
    const float x[] = {0, 0, length, length, 0};
    const float y[] = {0, height, height, 0, 0};
    p.Count = 5;
    for (int i = 0; i < 5; ++i) {
        p.X[i + 1] = x[i];
        p.Y[i + 1] = y[i];
        p.PenFlag[i + 1] = 0;
    }
}

// A 300 x 200 panel whose layers are alike, with a complete KRT design
// and no pins.
DesignState Panel()
{
    // Coordinates expected in the tests depend on these values, so changing one here means working
    // out those numbers again.
    DesignState s;
    s.Input.PanelLength = 300;
    s.Derived.TotalLength = 300;
    s.Derived.EdgeSlopes = {};
    s.Input.VsOffsetLeft = 0;
    s.Input.VsOffsetBottomLeft = 0;
    s.Input.RectOpeningCount = s.Input.RoundOpeningCount = s.Input.PolyOpeningCount = 0;
    s.Derived.StrengtheningCount = 0;
    Rectangle(s.Derived.LayerOutlines.Vs, 300, 200);
    Rectangle(s.Derived.LayerOutlines.Ts, 300, 200);
    s.Input.AnchorSystem = AnchorSystemCode::Krt;
    s.Results.KrtError = 0;
    s.Input.PinGridSize = {0, 0};
    s.Results.Singles.SinglePinCount = 0;
    s.Results.ExtraPinCount = 0;
    s.Input.DisplayPrecision = 5;
    s.Input.DisplayDigits = 2;
    // With this tick length the dimension test expects ticks from 5 outside the chain line to 10
    // toward the panel.
    s.View.DimTickLength = 5;
    s.View.PinDrawSize = 10;
    s.View.LanguageFlag = 1;
    return s;
}

std::vector<DxfItem> Entities(const DxfWriter& w)
{
    // The added header ends in a group code 0, to which the first entity name of the fragment
    // attaches. The fragment in turn has to end in a code 0, which ENDSEC takes up. An empty
    // fragment therefore still gives a well-formed section with no entities.
    return DxfEntities("0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\n" + w.Bytes() + "ENDSEC\r\n");
}

// Equality is exact and depends on direction: a line from A to B differs from one from B to A. The
// tests thereby fix the way each outline is walked as well as its place.
struct Segment {
    int Colour;
    double X1, Y1, X2, Y2;
    bool operator==(const Segment&) const = default;
};

// Keeps the order of the items and drops whatever is not a LINE, so indexes into the result count
// lines alone. Group 62 is the colour, 10 and 20 are the start point, 11 and 21 the end point.
std::vector<Segment> Lines(const std::vector<DxfItem>& items)
{
    std::vector<Segment> out;
    for (const DxfItem& e : items)
        if (e.Name == "LINE")
            out.push_back({e.Value(62).toInt(), e.Number(10), e.Number(20), e.Number(11), e.Number(21)});
    return out;
}

// Lets GoogleTest print a readable segment when a comparison fails. It has to stay in the
// namespace of Segment, as it is found there by argument-dependent lookup.
std::ostream& operator<<(std::ostream& o, const Segment& s)
{
    return o << s.Colour << ": (" << s.X1 << ", " << s.Y1 << ") - (" << s.X2 << ", " << s.Y2 << ")";
}

}  // namespace

// The drawing draws a design as the report page does: finished when the
// active system found its anchors and the run left no design error and no
// way back to the input.
TEST(DxfDrawing, DesignStatusFollowsTheActiveAnchorSystem)
{
    const struct {
        AnchorSystemCode System;
        ArrangementCode Arrangement;
        // FailedIndex picks the one entry of AnchorDesignFailed to set; -1 leaves them all clear.
        int KrtError, FailedIndex, DlxFailed;
        bool Complete;
        // The defaults let the rows about anchors end at Complete. The last two rows have no
        // anchor failure at all, so the error count or the way back to the input alone makes them
        // unfinished.
        int DesignErrors = 0;
        int BackToInput = 0;
    } cases[] = {
        {AnchorSystemCode::Krt, ArrangementCode::Bq, 0, 0, 1, true},  // KRT asks KrtError alone
        {AnchorSystemCode::Krt, ArrangementCode::Bq, 1, -1, 0, false},
        {AnchorSystemCode::BqWy, ArrangementCode::BqWy, 1, 1, 1, true},  // flags 1..4 not looked at
        {AnchorSystemCode::BqWy, ArrangementCode::BqWy, 0, 0, 0, false},
        {AnchorSystemCode::BqWy, ArrangementCode::WyWy, 0, 4, 0, false},
        {AnchorSystemCode::BqWy, ArrangementCode::WyWy, 0, 0, 0, true},  // the sleeve anchor is not used
        {AnchorSystemCode::Dlx, ArrangementCode::Bq, 1, 0, 0, true},
        {AnchorSystemCode::Dlx, ArrangementCode::Bq, 0, -1, 1, false},
        {AnchorSystemCode(7), ArrangementCode::Bq, 0, -1, 0, false},
        {AnchorSystemCode::Krt, ArrangementCode::Bq, 0, -1, 0, false, 1, 0},  // a design error
        {AnchorSystemCode::Krt, ArrangementCode::Bq, 0, -1, 0, false, 0, 1},  // back to the input
    };
    for (const auto& c : cases) {
        // A fresh state for each row keeps flags set by one case out of the next.
        DesignState s = Panel();
        s.Input.AnchorSystem = c.System;
        s.Input.AnchorArrangement = c.Arrangement;
        s.Results.KrtError = c.KrtError;
        s.Results.AnchorDesignFailed = {};
        if (c.FailedIndex >= 0)
            s.Results.AnchorDesignFailed[c.FailedIndex] = 1;
        s.Results.DlxDesignFailed = c.DlxFailed;
        s.Results.DesignErrorCount = c.DesignErrors;
        s.Results.BackToInput = c.BackToInput;
        EXPECT_EQ(BuildDrawingPlan(s, ShippedTables(), DrawingOutput::Dxf).DesignFinished, c.Complete)
            << int(c.System) << " " << int(c.Arrangement) << " " << c.DesignErrors << " " << c.BackToInput;
    }
}

TEST(DxfDrawing, FailedDesignHasOutlinesAndTheErrorTextOnly)
{
    // A failed anchor design in German, one that left a design error (the
    // anchors found, as the report page has it unfinished) in English.
    for (const int language : {1, 2}) {
        DesignState s = Panel();
        if (language == 1)
            s.Results.KrtError = 1;
        else
            s.Results.DesignErrorCount = 1;
        s.View.LanguageFlag = language;
        // A grid with a set pin is there on purpose: a finished drawing would show pin markers and
        // dimensions for it. The count of nine entities below proves that a failed design leaves
        // them out.
        s.Input.PinGridSize = {2, 2};
        s.Results.Pins.State[1][1] = 1;
        const FixedDxfMetrics metrics;
        const DesignContext context;
        const QByteArray bytes = BuildDxfDrawing(s, context, metrics);
        const auto items = DxfEntities(bytes);
        ASSERT_EQ(items.size(), 9u);  // 4 + 4 outline lines, the text
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(items[i].Name, "LINE");
        const DxfItem& text = items[8];
        EXPECT_EQ(text.Name, "TEXT");
        // Entities are numbered from 1, so the text after eight outline lines has number 9.
        EXPECT_EQ(text.Value(5), "9");
        EXPECT_EQ(text.Value(62), "7");
        EXPECT_EQ(text.Value(10), "0");
        EXPECT_EQ(text.Value(20), "-30");
        EXPECT_EQ(text.Value(50), "0");
        EXPECT_EQ(text.Value(7), "MS Serif");
        // 0.6 of a dimension text's height (20 px x 0.75 = 15).
        EXPECT_EQ(text.Value(40), "9");
        EXPECT_EQ(text.Value(1), language == 1 ? QByteArray("Ankerberechnung ist fehlerhaft! Tragsystem bzw. "
                                                            "Ankerkoordinaten neu bestimmen.")
                                               : QByteArray("Anchor calculation is incorrect! Redefine the support "
                                                            "system and/or anchor coordinates."));
        EXPECT_TRUE(bytes.endsWith("0\r\nENDSEC\r\n0\r\nEOF\r\n"));
    }
}

TEST(DxfDrawing, OutlinesOpeningsAndStrengtheningsInOrder)
{
    DesignState s = Panel();
    // Facing layer stands back 10 on the left and 5 at the bottom.
    s.Input.VsOffsetLeft = -10;
    s.Input.VsOffsetBottomLeft = -5;
    s.Derived.LayerOutlines.Vs.PenFlag[3] = -1;  // no segment from point 2 to 3
    s.Derived.LayerOutlines.Vs.PenFlag[1] = -1;  // no effect
    Rectangle(s.Derived.LayerOutlines.Ts, 20, 10);

    s.Input.RectOpeningCount = 1;
    RectOpeningCut& rect = s.Derived.RectOpeningCuts[1];
    const float rx[] = {0, 50, 50, 50, 90, 90, 50}, ry[] = {0, 40, 80, 80, 80, 40, 40};
    for (int i = 1; i <= 6; ++i) {
        // Points 2 and 3 both lie at (50,80), so the six points describe a plain rectangle from
        // (50,40) to (90,80) with four visible sides.
        rect.VsOutline.X[i] = rect.TsOutline.X[i] = rx[i];
        rect.VsOutline.Y[i] = rect.TsOutline.Y[i] = ry[i];
        rect.VsOutline.Flags[i] = -1;  // all on the facing edge
        rect.TsOutline.Flags[i] = 0;
    }
    // A flag here belongs to the segment that leaves its point, so the side 1 -> 2 is still
    // expected. PenFlag of an outline works the other way and belongs to the segment that arrives.
    rect.TsOutline.Flags[2] = -1;

    // A round opening of 37 corners whose 38th point closes it on the first:
    // that closing segment has length 0 and is left out.
    s.Input.RoundOpeningCount = 2;
    for (int i = 1; i <= 38; ++i) {
        // The remainder brings i = 38 back to angle 0, the very value used for i = 1, so both
        // points are equal to the last bit. Using the angle 2 * pi instead could leave a rounding
        // difference and with it a tiny extra line.
        const double a = 2 * M_PI * ((i - 1) % 37) / 37;
        for (RoundOpeningPolygon* p :
             {&s.Derived.RoundOpeningCuts[1].VsPolygon, &s.Derived.RoundOpeningCuts[1].TsPolygon}) {
            p->X[i] = float(200 + 20 * std::cos(a));
            p->Y[i] = float(150 + 20 * std::sin(a));
        }
    }
    // The first opening is cut into both layers and is therefore expected twice, with 37 lines
    // each time; the second is in neither and adds none.
    s.Derived.RoundOpeningCuts[1].InVs = 1;
    s.Derived.RoundOpeningCuts[1].InTs = 1;
    s.Derived.RoundOpeningCuts[2].InVs = 0;
    s.Derived.RoundOpeningCuts[2].InTs = 0;

    s.Input.PolyOpeningCount = 2;
    PolygonOpening& poly = s.Input.PolyOpenings[1];
    poly.X = 200;
    poly.Y = 100;
    poly.VertexCount = 3;
    // Vertices are relative to X and Y, giving the corners (200,100), (220,100) and (200,115). The
    // first corner is not repeated at the end, so the third line, back to (200,100), has to come
    // from the writer.
    poly.VertexX = {0, 0, 20, 0};
    poly.VertexY = {0, 0, 0, 15};
    s.Derived.PolyOpeningCuts[1].InVs = 1;
    s.Input.PolyOpenings[2] = poly;
    s.Derived.PolyOpeningCuts[2].InVs = 0;  // only in the load-bearing layer: not drawn

    s.Derived.StrengtheningCount = 2;
    StrengtheningQuad& q = s.Derived.Strengthenings[1];
    q.X = {0, 0, 0, 12, 12};
    q.Y = {0, 0, 200, 200, 0};
    // The mark at index i governs the edge leaving corner i. Marks 0, 1 and 0.5 leave their edges
    // drawn, while -1 at corner 3 suppresses 3 -> 4. The second quad has -1 throughout and yields
    // nothing.
    q.EdgeMark = {0, 0, 1, -1, 0.5f};
    s.Derived.Strengthenings[2].EdgeMark = {0, -1, -1, -1, -1};

    DxfWriter w = DxfWriter::Fragment(0);
    WriteDxfPanelOutline(w, s);
    const auto lines = Lines(Entities(w));
    // The terms follow the drawing order: facing layer 37 + 3 + 3 = 43, load-bearing layer 4 + 4 +
    // 37 = 45, strengthening 3. The load-bearing layer thus starts at index 43 and the
    // strengthening at 88. The facing rectangular opening adds nothing, as all its segments are
    // flagged.
    ASSERT_EQ(lines.size(), 37u + 3 + 3 + 4 + 4 + 37 + 3u);
    // Facing: the round opening, then the triangle, then the outline.
    EXPECT_EQ(lines[0].Colour, 6);
    EXPECT_EQ(lines[0].X1, 220);
    EXPECT_EQ(lines[36].X2, 220);  // back to the first point
    EXPECT_EQ(lines[37], (Segment{6, 200, 100, 220, 100}));
    EXPECT_EQ(lines[39], (Segment{6, 200, 115, 200, 100}));
    EXPECT_EQ(lines[40], (Segment{6, 0, 0, 0, 200}));
    EXPECT_EQ(lines[41], (Segment{6, 300, 200, 300, 0}));
    // Load-bearing outline shifted by the offsets.
    EXPECT_EQ(lines[43], (Segment{1, -10, -5, -10, 5}));
    EXPECT_EQ(lines[46], (Segment{1, 10, -5, -10, -5}));
    // Load-bearing rectangular opening without the flagged segment 2 -> 3
    // and without the closing 6 -> 1, which ends where it starts.
    EXPECT_EQ(lines[47], (Segment{1, 50, 40, 50, 80}));
    // The opening keeps the coordinates set above; the layer offsets move the load-bearing outline
    // alone.
    EXPECT_EQ(lines[48], (Segment{1, 50, 80, 90, 80}));
    EXPECT_EQ(lines[50], (Segment{1, 90, 40, 50, 40}));
    EXPECT_EQ(lines[51].Colour, 1);  // the round opening again
    // Strengthening: corners 1 -> 2, 2 -> 3, then 4 -> 1; none of the second.
    EXPECT_EQ(lines[88], (Segment{2, 0, 0, 0, 200}));
    EXPECT_EQ(lines[89], (Segment{2, 0, 200, 12, 200}));
    EXPECT_EQ(lines[90], (Segment{2, 12, 0, 0, 0}));
}

TEST(DxfDrawing, PinMarkersAndMarkedAreas)
{
    DesignState s = Panel();
    s.Input.PinGridSize = {1, 3};
    auto& g = s.Results.Pins;
    g.X[1] = {0, 20, 60, 100};
    g.Y[1] = {0, 30, 30, 30};
    // State 1 is expected as one marker, 2 as a pair, and -1 as nothing, even though that pin has
    // stiffness steps.
    g.State[1] = {0, 1, 2, -1};
    g.StiffnessSteps[1] = {0, 0, 2, 3};  // the covered pin gets nothing
    s.Results.Singles.SinglePinCount = 2;
    s.Results.Singles.X = {0, 150, 170};
    s.Results.Singles.Y = {0, 50, 50};
    // The second single pin has state 0, so its four stiffness steps must not produce squares.
    s.Results.Singles.State = {0, 1, 0};
    s.Results.Singles.StiffnessSteps = {0, 1, 4};
    s.Results.ExtraPinCount = 1;
    s.Results.ExtraPinX[1] = 250;
    s.Results.ExtraPinY[1] = 10;

    // The states as the drawing plan leaves them: here as set above.
    const auto states = [&s] {
        ActivePinStates marked;
        marked.Grid = s.Results.Pins.State;
        marked.Singles = s.Results.Singles.State;
        return marked;
    };
    DxfWriter w = DxfWriter::Fragment(0);
    EXPECT_TRUE(WriteDxfPins(w, s, PlanPinMarks(s, states(), PlanOptionsFor(DrawingOutput::Dxf))));
    // Each pin's markers come before its squares. For grid pin 2 at (60,30) the first square runs
    // from 60 - 5.75 = 54.25 to 60 + 10 + 5.75 = 75.75 in x and from 24.25 to 35.75 in y. The
    // second step adds 1 on each side, giving 53.25 to 76.75. The single pin has one step and no
    // pair, so its square is 11.5 wide.
    const std::vector<Segment> expected = {
        {7, 17.5, 27.5, 20, 30},           {7, 20, 30, 22.5, 32.5},  // grid pin 1
        {7, 57.5, 27.5, 60, 30},           {7, 60, 30, 62.5, 32.5},  // grid pin 2 and its pair at +10
        {7, 67.5, 27.5, 70, 30},           {7, 70, 30, 72.5, 32.5},
        {6, 54.25, 24.25, 54.25, 35.75},   {6, 54.25, 35.75, 75.75, 35.75},  // half size 5.75, widened by 10
        {6, 75.75, 35.75, 75.75, 24.25},   {6, 75.75, 24.25, 54.25, 24.25},
        {6, 53.25, 23.25, 53.25, 36.75},   {6, 53.25, 36.75, 76.75, 36.75},  // 6.75
        {6, 76.75, 36.75, 76.75, 23.25},   {6, 76.75, 23.25, 53.25, 23.25},
        {7, 147.5, 47.5, 150, 50},         {7, 150, 50, 152.5, 52.5},  // single pin, one square
        {6, 144.25, 44.25, 144.25, 55.75}, {6, 144.25, 55.75, 155.75, 55.75},
        {6, 155.75, 55.75, 155.75, 44.25}, {6, 155.75, 44.25, 144.25, 44.25},
        {7, 247.5, 7.5, 250, 10},          {7, 250, 10, 252.5, 12.5},  // additional pin
    };
    EXPECT_EQ(Lines(Entities(w)), expected);

    // Squares round single pins alone do not call for the marked-area note.
    g.StiffnessSteps[1][2] = 0;
    // The covered grid pin still has three steps and single pin 1 still has one, yet neither may
    // turn the result true.
    DxfWriter again = DxfWriter::Fragment(0);
    EXPECT_FALSE(WriteDxfPins(again, s, PlanPinMarks(s, states(), PlanOptionsFor(DrawingOutput::Dxf))));
}

TEST(DxfDrawing, PinGridDimensionsFitTestAndChainOffsets)
{
    const FixedDxfMetrics metrics;  // W = 7.5 per character
    struct Case {
        const char* Name;
        float X1, X2;
        int Digits;
        float OffsetLeft, OffsetBottom;
        // Expected: chain lines, the two horizontal texts (value, x).
        double Yc, Xc;
        const char* Text1;
        double TextX1;
        const char* Text2;
        double TextX2;
    };
    // The width is measured on the text with its decimals, although a trailing ".0" is not
    // printed: "30" counts as 30 wide, not 15. If width + 4 reaches the span, the text moves
    // outside with a gap of 3, as in -30 - 3 = -33. Otherwise it is centred on the span. The chain
    // lines lie at y = -21 and x = -20 without offsets; offsets of -8 at the bottom and -15 on the
    // left give -29 and -35.
    const Case cases[] = {
        // "0.0" is 22.5 wide: 26.5 >= 0, so it stands left of x = 0.
        {"first column at the edge", 0, 50, 2, 0, 0, -21, -20, "0", -25.5, "50", 25 - 15},
        // "30.0": 30 + 4 >= 30 -> outside; "26.5" + 4 = 34 >= 26.5 -> beside the second column at x2 + 3.
        {"narrow", 30, 56.5, 2, 0, 0, -21, -20, "30", -33, "26.5", 59.5},
        // "35.0": 34 < 35 -> centred at 17.5 - 15.
        {"just fits", 35, 100, 2, 0, 0, -21, -20, "35", 2.5, "65", 67.5 - 15},
        // Millimetres: no decimals, 12.6 -> "13" (15 wide, 19 >= 13: outside).
        {"millimetres", 12.6f, 112.6f, 1, 0, 0, -21, -20, "13", -18, "100", 62.6 - 11.25},
        // Offsets move the chains out.
        {"offsets", 40, 90, 2, -15, -8, -29, -35, "40", 20 - 15, "50", 65 - 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        DesignState s = Panel();
        s.Input.DisplayDigits = c.Digits;
        s.Input.VsOffsetLeft = c.OffsetLeft;
        s.Input.VsOffsetBottomLeft = c.OffsetBottom;
        s.Input.PinGridSize = {2, 2};
        // Only the first row gets x values, while y is set in the first column of both rows. The
        // column chain is thus expected from row 1, and the row chain spans 0 to 25 and 25 to 75.
        s.Results.Pins.X[1] = {0, c.X1, c.X2};
        s.Results.Pins.Y[1] = {0, 25, 25};
        s.Results.Pins.Y[2] = {0, 75, 75};
        DxfWriter w = DxfWriter::Fragment(0);
        DxfDimensionPen pen(w, metrics, DimensionStyleOf(s));
        WriteDxfPinGridDimensions(pen, s, BuildDrawingPlan(s, ShippedTables(), DrawingOutput::Dxf).PinGridChains,
                                  ComputeDimensionFrame(s));
        const auto items = Entities(w);
        ASSERT_EQ(items.size(), 20u);
        // First letters of LINE, CIRCLE and TEXT. Each chain takes ten entities, the horizontal
        // one first: six for the distance from the edge to the first pin, then four for the
        // spacing to the second. Hence indexes 0 to 9 are horizontal and 10 to 19 vertical.
        const char* kinds = "LLLCCTLLCTLLLCCTLLCT";
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(items[i].Name[0], kinds[i]) << i;
        EXPECT_EQ(items[0].Number(20), c.Yc + 10);  // tick 10 toward the panel
        EXPECT_EQ(items[0].Number(21), c.Yc - 5);
        EXPECT_EQ(items[2].Number(10), -5);  // the chain starts 5 before x = 0
        // A tolerance is needed because values such as 112.6f have no exact float form.
        EXPECT_NEAR(items[7].Number(11), c.X2 + 5, 1e-4);
        EXPECT_EQ(items[3].Value(40), "2");
        EXPECT_EQ(items[5].Value(1), c.Text1);
        EXPECT_DOUBLE_EQ(items[5].Number(10), c.TextX1);
        EXPECT_EQ(items[5].Number(20), c.Yc + 3);
        EXPECT_FALSE(items[5].Has(50));
        EXPECT_EQ(items[9].Value(1), c.Text2);
        EXPECT_NEAR(items[9].Number(10), c.TextX2, 1e-4);
        EXPECT_EQ(items[9].Value(40), "15");
        // Vertical: ticks from xc - 5 to xc + 10, texts turned and centred.
        EXPECT_EQ(items[10].Number(10), c.Xc - 5);
        EXPECT_EQ(items[10].Number(11), c.Xc + 10);
        EXPECT_EQ(items[12].Number(21), 25);
        EXPECT_EQ(items[15].Value(50), "90");
        EXPECT_EQ(items[15].Number(10), c.Xc - 5);
        EXPECT_EQ(items[19].Value(1), "50");
        EXPECT_EQ(items[19].Number(20), 50 - (c.Digits == 2 ? 15 : 7.5));  // never moved outside
    }
}

TEST(DxfDrawing, GridOfOneColumnAndOneRowHasNoSpacingDimensions)
{
    const FixedDxfMetrics metrics;
    // A chain has six entities for one row or column and ten for two, so 1 x 1 gives 6 + 6 = 12. A
    // count of zero drops that chain altogether: 0 x 2 leaves only the ten of the column chain.
    for (const auto& [rows, columns, count] : {std::tuple{1, 1, 12}, {0, 2, 10}, {2, 0, 10}, {0, 0, 0}}) {
        DesignState s = Panel();
        s.Input.PinGridSize = {rows, columns};
        DxfWriter w = DxfWriter::Fragment(0);
        DxfDimensionPen pen(w, metrics, DimensionStyleOf(s));
        WriteDxfPinGridDimensions(pen, s, BuildDrawingPlan(s, ShippedTables(), DrawingOutput::Dxf).PinGridChains,
                                  ComputeDimensionFrame(s));
        EXPECT_EQ(int(Entities(w).size()), count) << rows << " x " << columns;
    }
}

TEST(DxfDrawing, CompleteDrawingNumbersEveryEntityWithoutGaps)
{
    DesignState s = Panel();
    s.Input.PinGridSize = {2, 2};
    s.Results.Pins.X[1] = {0, 20, 60};
    s.Results.Pins.X[2] = {0, 20, 60};
    s.Results.Pins.Y[1] = {0, 30, 30};
    s.Results.Pins.Y[2] = {0, 90, 90};
    s.Results.Pins.State[1] = {0, 1, 2};
    s.Results.Pins.State[2] = {0, 1, 1};
    const FixedDxfMetrics metrics;
    const DesignContext context;
    const auto items = DxfEntities(BuildDxfDrawing(s, context, metrics));
    // Guards the loop below, which would pass on an empty or cut-off drawing. The outlines and
    // dimension chains make 28 entities, so exceeding 30 also takes the pins.
    ASSERT_GT(items.size(), 30u);
    // toInt() reads decimal, so the tenth entity must carry "10" and not a hexadecimal "A". The
    // loop stops at the first mismatch, since one gap would shift every number after it.
    for (std::size_t i = 0; i < items.size(); ++i)
        ASSERT_EQ(items[i].Value(5).toInt(), int(i + 1)) << items[i].Name.constData();
}

TEST(DxfExport, WritesTheFileOrReportsWhyAndLeavesNoHalfFile)
{
    // The folder and its contents are removed when dir goes out of scope, also after a failed
    // assertion.
    QTemporaryDir dir;
    DesignState s = Panel();
    const DesignContext context;
    const QString path = dir.filePath(QStringLiteral("panel.dxf"));
    ASSERT_TRUE(ExportDxf(s, context, path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().endsWith("ENDSEC\r\n0\r\nEOF\r\n"));

    // The parent folders do not exist, so the file cannot be created and the export has to return
    // an error.
    const QString missing = dir.filePath(QStringLiteral("no/such/folder/panel.dxf"));
    const Expected<void> failed = ExportDxf(s, context, missing);
    EXPECT_FALSE(failed);
    EXPECT_FALSE(QFile::exists(missing));
    // Lists the files of the folder itself, so a temporary or partial file left beside the first
    // export would show up as an extra entry.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("panel.dxf")});
}

// Slash, backslash, colon and asterisk in the report name each become an underscore, while dots
// and spaces stay. "../../etc/x" turns into ".._.._etc_x": without separators the dots are just
// part of one file name and no longer lead out of the folder.
TEST(DxfExport, ReportPathStaysInItsFolder)
{
    const QString folder = QStringLiteral("/p/PDF");
    EXPECT_EQ(DxfPathForReport(folder, QStringLiteral("Pos 1")), QStringLiteral("/p/PDF/Pos 1.dxf"));
    EXPECT_EQ(DxfPathForReport(folder, QStringLiteral("../../etc/x")), QStringLiteral("/p/PDF/.._.._etc_x.dxf"));
    EXPECT_EQ(DxfPathForReport(folder, QStringLiteral("..\\a")), QStringLiteral("/p/PDF/.._a.dxf"));
    EXPECT_EQ(DxfPathForReport(folder, QStringLiteral("A:B*C")), QStringLiteral("/p/PDF/A_B_C.dxf"));
    // An empty name gives an empty path instead of a file called ".dxf", so callers have to check
    // for it.
    EXPECT_EQ(DxfPathForReport(folder, QString()), QString());
}
