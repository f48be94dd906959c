/*
 * Tests the report's panel drawing by running it on hand-built design states and reading back the
 * lines, ellipses and memos it puts on page 0. A test fills a DesignState, wraps it in a Fixture,
 * sets the transform (by hand, or through DrawPanelOnReport), calls one drawing function and then
 * compares the page's objects. State and transform have to be complete before that call, because
 * objects are only appended. Many checks go by index, so the order in which the layers draw is
 * itself under test. Expected numbers are in page units with y growing downwards, or in panel cm
 * where PanelLine turns them back.
 */
#include "model/design_context.h"
#include "model/design_state.h"
#include "report/drawing/report_drawing.h"
#include "report/drawing/report_drawing_layers.h"
#include "report/engine/page_model.h"
#include "report/engine/text_measure.h"
#include "support/fixed_text_measure.h"
#include "support/shown_numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// A rectangular hand-entered panel, `length` by `height` cm, both layers
// alike.
DesignState RectanglePanel(float length, float height)
{
    // Fills input and derived values by hand, since no calculation runs here; a test that changes
    // one side has to adjust the other itself. The outline keys are x, y pairs running bottom
    // left, top left, top middle, top right, bottom right. PanelPointY leaves entry 0 unused and
    // holds the heights of the last four of these points.
    DesignState s;
    s.Input.PanelLength = length;
    s.Input.HeightLeft = height;
    s.Input.HeightRight = height;
    s.Derived.TotalLength = length;
    s.Derived.SketchOutlineKeys = {0, 0, 0, height, length / 2, height, length, height, length, 0};
    s.Derived.PanelPointY = {0, height, height, height, 0};
    // No pin grid by default, so a test that counts objects gets pins only if it asks for them.
    s.Input.PinGridSize = {0, 0};
    s.Input.DisplayPrecision = 5;
    // Two decimals for full dimensions; partial chains show one fewer, so 600 reads "600.00" and a
    // partial 50 reads "50.0".
    s.Input.DisplayDigits = 2;
    return s;
}

// One state, document and drawing for a single test. The drawing refers to the state, context,
// report and page held here, so the members it is built from must be declared before it, and
// report before page, which is a reference into it. The state is a copy: changes go through
// `state`, not through the object that was passed in.
struct Fixture {
    explicit Fixture(const DesignState& s) : state(s), page(report.Page(0)), drawing(report, page, state, context)
    {
        // The drawing keeps a pointer, so a test that puts in another measure must keep that
        // object alive for as long as it draws.
        drawing.Measure = &measure;
    }
    // Panel cm straight onto the page: scale 1, both origins at (0, 0).
    void UnitTransform()
    {
        // Replaces the whole transform, so a test that wants another scale or origin sets it after
        // this call. FacingLength is taken from the state at this moment; a later change of
        // TotalLength does not reach it.
        drawing.Transform = ReportDrawTransform{};
        drawing.Transform.FacingLength = state.Derived.TotalLength;
    }
    // The pointers lead to the page's own objects in drawing order. Take the list after the
    // drawing call, as it does not follow objects added later; the pointers themselves outlive the
    // returned vector.
    std::vector<const ReportObject*> Of(ReportObjectKind kind) const
    {
        std::vector<const ReportObject*> out;
        for (const ReportObject& o : page.Objects)
            if (o.Kind == kind)
                out.push_back(&o);
        return out;
    }
    QStringList Texts() const
    {
        QStringList out;
        for (const ReportObject* o : Of(ReportObjectKind::Memo))
            out << o->Text;
        return out;
    }

    DesignState state;
    DesignContext context;
    ReportDocument report;
    ReportPage& page;
    FixedTextMeasure measure;
    ReportDrawing drawing;
};

// A line's bounds hold its start point and a signed extent, so width or height is negative for a
// line running left or up: from (50, 406.6) to (50, 293.4) the height is -113.2. The rectangle
// must not be normalised, or the direction would be lost. The tests compare the result with ==,
// which Qt evaluates with a small relative tolerance, so the last bits of 500 - 13.4 do not
// matter.
QLineF LineOf(const ReportObject& o)
{
    return {o.Bounds.topLeft(), o.Bounds.topLeft() + QPointF(o.Bounds.width(), o.Bounds.height())};
}

// Panel cm of a line drawn with the unit transform (page y = -y).
QLineF PanelLine(const ReportObject& o)
{
    const QLineF l = LineOf(o);
    return {l.x1(), -l.y1(), l.x2(), -l.y2()};
}

// For values that pass through float: near 600 neighbouring floats lie about 6e-5 apart, well
// below this.
constexpr double kTol = 1e-3;

// The smaller of the two allowed scales wins. For 600 x 300 the width allows 504 / 600 = 0.84 and
// the height 280 / 300 = 0.93, so 0.84 is used; for 200 x 600 it is 2.52 against 0.467, and the
// height decides.
TEST(ReportDrawingFit, ScaleAndOriginsFollowTheLimitingSideAndTheOffsets)
{
    // Area from 300, 395 high, default margins: 699 units of free width,
    // so x allows (699 - 195) / Ex and y (395 - 115) / Ey; left edge 105,
    // bottom edge 300 + 395 - 85 = 610.
    struct Case {
        float length, height, offsetLeft;
        double scale, tsX, vsX;
    };
    // A left offset of 10 lengthens the fitted extent to 610 and moves the load-bearing origin
    // right by 10 cm at the new scale, about 8.26 units. An offset of -10 keeps 600 as the divisor
    // and moves the facing origin by 8.4 units instead.
    const Case cases[] = {
        {600, 300, 0, 504.0 / 600, 105, 105},                       // width limits
        {200, 600, 0, 280.0 / 600, 105, 105},                       // height limits
        {600, 300, 10, 504.0 / 610, 105 + 10 * 504.0 / 610, 105},   // facing layer juts out left
        {600, 300, -10, 504.0 / 600, 105, 105 + 10 * 504.0 / 600},  // load-bearing layer juts out
    };
    for (const Case& c : cases) {
        DesignState s = RectanglePanel(c.length, c.height);
        s.Input.VsOffsetLeft = c.offsetLeft;
        const auto t = FitReportDrawing(s, ReportPage{}.Size().width(), 300, 395);
        ASSERT_TRUE(t.has_value());
        EXPECT_NEAR(t->DrawScaleX, c.scale, 1e-5) << c.length << " " << c.offsetLeft;
        // Compared exactly: both axes share one scale, otherwise the panel would be distorted.
        EXPECT_EQ(t->DrawScaleY, t->DrawScaleX);
        EXPECT_NEAR(t->TsOriginX, c.tsX, kTol) << c.offsetLeft;
        EXPECT_NEAR(t->VsOriginX, c.vsX, kTol) << c.offsetLeft;
        EXPECT_NEAR(t->TsOriginY, 610, kTol);
        EXPECT_NEAR(t->VsOriginY, 610, kTol);
        EXPECT_NEAR(t->DrawBottomY, 610, kTol);
    }
}

// The right corner lies 5 cm below the left one, whose height is the origin. At scale 0.84 the
// origins therefore rise by 4.2 units to 605.8, while the lowest point stays on the bottom edge at
// 610.
TEST(ReportDrawingFit, ALowerRightCornerLiftsBothOriginsAndIsTheBottom)
{
    DesignState s = RectanglePanel(600, 300);
    s.Input.VsOffsetBottomRight = 5;
    // Has to match the offset above: a fall of 5 cm over the 600 cm length.
    s.Derived.EdgeSlopes[1] = -5.0f / 600;
    const auto t = FitReportDrawing(s, ReportPage{}.Size().width(), 300, 395);
    ASSERT_TRUE(t.has_value());
    const double k = t->DrawScaleX;
    EXPECT_NEAR(k, 504.0 / 600, 1e-5);
    EXPECT_NEAR(t->TsOriginY, 610 - 5 * k, kTol);
    EXPECT_NEAR(t->VsOriginY, t->TsOriginY, kTol);
    EXPECT_NEAR(t->DrawBottomY, 610, kTol);
}

TEST(ReportDrawingFit, APanelWithoutExtentLeavesTheAreaEmpty)
{
    for (const auto& [length, height] : {std::pair{0.0f, 300.0f}, {600.0f, 0.0f}}) {
        Fixture f(RectanglePanel(length, height));
        // Gives the pin layer something to draw, so an empty page shows that the drawing stopped
        // before its layers and not that there was nothing to show.
        f.state.Input.PinGridSize = {1, 1};
        DrawPanelOnReport(f.drawing, 300, 395);
        EXPECT_TRUE(f.page.Objects.empty()) << length << "x" << height;
        // The transform still has its default scale, so a failed fit leaves it as it was.
        EXPECT_EQ(f.drawing.Transform.DrawScaleX, 1);
    }
}

// The whole import is fitted by its extent, and the origins follow from each layer's own minimum.
// The extent runs from (-50, -20) to (550, 280), which makes 600 x 300 and again a scale of 0.84.
TEST(ReportDrawingFit, AnImportedElementIsPlacedByItsExtentAndTheCurrentPart)
{
    DesignState s;
    s.View.CadImportState[0] = 1;
    s.View.CadImportState[1] = 7;  // beyond the parts: the last one
    ImportModel& m = s.Derived.Import;
    m.Extent = {-50, -20, 550, 280};
    m.Bearing.MinX = -50;
    m.Bearing.MinY = -20;
    m.Parts.resize(2);
    // The current part: its length is 350 - 100 = 250. Its minimum lies 150 right of and 20 above
    // that of the extent, which puts the facing origin at 105 + 126 = 231 and 610 - 16.8 = 593.2.
    m.Parts[1].MinX = 100;
    m.Parts[1].MinY = 0;
    m.Parts[1].MaxX = 350;
    const auto t = FitReportDrawing(s, ReportPage{}.Size().width(), 300, 395);
    ASSERT_TRUE(t.has_value());
    const double k = t->DrawScaleX;
    EXPECT_NEAR(k, 504.0 / 600, 1e-5);  // 600 x 300: the width limits
    EXPECT_NEAR(t->FacingLength, 250, kTol);
    EXPECT_NEAR(t->ImportOriginX, 105, kTol);
    EXPECT_NEAR(t->ImportOriginY, 610, kTol);
    EXPECT_NEAR(t->TsOriginX, 105, kTol);
    EXPECT_NEAR(t->VsOriginX, 105 + 150 * k, kTol);
    EXPECT_NEAR(t->VsOriginY, 610 - 20 * k, kTol);
    EXPECT_NEAR(t->DrawBottomY, 610, kTol);
}

// Runs the complete drawing in colour and in black and white. The Colour switch changes the cross,
// the axes and their letters, but not the reference point.
TEST(ReportDrawingFrame, MarksAreGreenOrBlackAndTheReferencePointStaysLime)
{
    for (const bool colour : {true, false}) {
        Fixture f(RectanglePanel(600, 300));
        f.drawing.Colour = colour;
        f.state.Results.FacingLayerCentroid = {300, 150, 0};
        DrawPanelOnReport(f.drawing, 300, 395);
        const ReportDrawTransform& t = f.drawing.Transform;
        const QColor mark = colour ? QColor(0, 0x80, 0) : QColor(Qt::black);

        const auto ellipses = f.Of(ReportObjectKind::Ellipse);
        ASSERT_FALSE(ellipses.empty());
        const ReportObject& reference = *ellipses.front();  // drawn first
        EXPECT_EQ(reference.Fill, QColor(0, 0xFF, 0));
        EXPECT_EQ(reference.Pen.Colour, QColor(Qt::black));
        // The radius is 4 cm of panel, not a fixed page size, so it shrinks with the scale: 3.36
        // units at 0.84.
        const double r = 4 * t.DrawScaleX;
        EXPECT_NEAR(reference.Bounds.left(), t.VsOriginX - r, kTol);
        EXPECT_NEAR(reference.Bounds.width(), 2 * r, kTol);

        // Fourteen objects: cross, X arrow, "X", Y arrow, "Y"; only the
        // anchors' numbers come after them.
        const auto& objects = f.page.Objects;
        // The centroid (300, 150) on the page: at scale 0.84 this is (357, 484).
        const QPointF c(105 + 300 * t.DrawScaleX, 610 - 150 * t.DrawScaleX);
        // Finds the group by the horizontal stroke of the cross, because the number of objects
        // drawn before it depends on the other layers.
        const auto cross = std::find_if(objects.begin(), objects.end(), [&](const ReportObject& o) {
            return o.Kind == ReportObjectKind::Line && LineOf(o) == QLineF(c.x() - 10, c.y(), c.x() + 10, c.y());
        });
        ASSERT_NE(cross, objects.end());
        const size_t first = size_t(cross - objects.begin());
        ASSERT_GE(objects.size(), first + 14);
        // The group is made up of two cross strokes, five objects for the X arrow, "X", five for
        // the Y arrow and "Y". No line may follow it, or something would be drawn over the marks.
        for (size_t i = first + 14; i < objects.size(); ++i)
            EXPECT_EQ(objects[i].Kind, ReportObjectKind::Memo) << i;
        EXPECT_EQ(LineOf(objects[first]), QLineF(c.x() - 10, c.y(), c.x() + 10, c.y()));
        EXPECT_EQ(LineOf(objects[first + 1]), QLineF(c.x(), c.y() - 10, c.x(), c.y() + 10));
        EXPECT_EQ(LineOf(objects[first + 2]), QLineF(105, 610, 155, 610));
        const ReportObject& x = objects[first + 7];
        EXPECT_EQ(x.Text, "X");
        EXPECT_EQ(x.Bounds.topLeft(), QPointF(145, 614));
        EXPECT_EQ(LineOf(objects[first + 8]), QLineF(105, 610, 105, 560));
        const ReportObject& y = objects[first + 13];
        EXPECT_EQ(y.Text, "Y");
        // One character is 5 wide in the fixed measure, so the memo starts at 93 and ends at 98.
        EXPECT_EQ(y.Bounds.topLeft(), QPointF(105 - 7 - 5, 560));  // ends 7 left of the axis
        for (size_t i = first; i < first + 14; ++i) {
            // A memo carries its colour in the font, the other objects in the pen.
            const QColor seen =
                objects[i].Kind == ReportObjectKind::Memo ? objects[i].Font.Colour : objects[i].Pen.Colour;
            EXPECT_EQ(seen, mark) << i;
        }
    }
}

// Each dimension adds two ticks, then its line, and two dots 4 across centred on the ends. The
// first argument chooses the side on which the 20-unit ticks reach further: with side 1 a
// horizontal dimension at 500 has ticks from 486.6 to 506.6.
TEST(ReportDrawingPrimitives, DimensionLinesHaveTicksALineBeyondThemAndGreyDots)
{
    Fixture f(DesignState{});
    f.drawing.HorizontalDimension(1, Qt::red, 200, 500, 100);
    // The length is signed. On the page -100 runs upwards from 400 to 300, and the overshoot
    // follows that direction, so the line starts at 406.6 and ends at 293.4.
    f.drawing.VerticalDimension(0, Qt::red, 50, 400, -100);
    const auto lines = f.Of(ReportObjectKind::Line);
    const auto dots = f.Of(ReportObjectKind::Ellipse);
    ASSERT_EQ(lines.size(), 6u);
    ASSERT_EQ(dots.size(), 4u);
    EXPECT_EQ(LineOf(*lines[0]), QLineF(200, 486.6, 200, 506.6));
    EXPECT_EQ(LineOf(*lines[1]), QLineF(300, 486.6, 300, 506.6));
    EXPECT_EQ(LineOf(*lines[2]), QLineF(193.4, 500, 306.6, 500));
    EXPECT_EQ(dots[0]->Bounds, QRectF(198, 498, 4, 4));
    EXPECT_EQ(dots[1]->Bounds, QRectF(298, 498, 4, 4));
    EXPECT_EQ(dots[0]->Fill, QColor(0xA0, 0xA0, 0xA4));
    // Tick side 0 of a vertical line: 6.6 to the left, 13.4 to the right;
    // the line runs 6.6 past both ticks.
    EXPECT_EQ(LineOf(*lines[3]), QLineF(43.4, 400, 63.4, 400));
    EXPECT_EQ(LineOf(*lines[4]), QLineF(43.4, 300, 63.4, 300));
    EXPECT_EQ(LineOf(*lines[5]), QLineF(50, 406.6, 50, 293.4));
    EXPECT_EQ(dots[3]->Bounds, QRectF(48, 298, 4, 4));
}

TEST(ReportDrawingPrimitives, ChainLabelsShowTheDisplayUnitAndNeverNegativeDecimals)
{
    DesignState s;
    s.Input.DisplayPrecision = 5;
    Fixture f(s);
    // The second argument is added to DisplayDigits, which is 0 here: 0 + 1 gives one decimal,
    // while 0 - 1 on the next line is held at none.
    EXPECT_EQ(f.drawing.ChainLabel(50, 1), AsShown("50.0"));
    EXPECT_EQ(f.drawing.ChainLabel(50, -1), "50");  // DisplayDigits 0, a partial chain
    f.state.Input.LengthUnit = LengthUnitCode::Mm;
    // Panel values are in cm, so 50 becomes 500 in mm.
    EXPECT_EQ(f.drawing.ChainLabel(50, 0), "500");
}

// ---- hand-entered panel -------------------------------------------------

RectOpeningOutline Box(float x1, float y1, float x2, float y2)
{
    // Six points, counted from 1 with entry 0 unused: bottom left, top left, top middle, top
    // right, bottom right, bottom middle. The middle points split the top and the bottom, so a
    // full opening is drawn as six lines and not four; Box(100, 100, 200, 200) has them at x =
    // 150.
    RectOpeningOutline o;
    const float xm = (x1 + x2) / 2;
    o.X = {0, x1, x1, xm, x2, x2, xm};
    o.Y = {0, y1, y2, y2, y2, y1, y1};
    return o;
}

TEST(ReportDrawingPanel, OpeningLayerFlagsChooseColourAndStyle)
{
    // An opening of the facing layer only is dotted in its colour; one of
    // both layers solid twice, the load-bearing pass on top; one of the
    // load-bearing layer only solid in that colour. Black and white keeps
    // the styles.
    struct Case {
        int inVs, inTs;
        int dottedVs, solidVs, solidTs;
    };
    const Case cases[] = {{1, 0, 6, 0, 0}, {1, 1, 0, 6, 6}, {0, 1, 0, 0, 6}};
    for (const bool colour : {true, false}) {
        for (const Case& c : cases) {
            Fixture f(RectanglePanel(600, 300));
            f.drawing.Colour = colour;
            f.UnitTransform();
            // A grey that neither opening uses, so the chains drawn by the same call do not get
            // into the counts by colour.
            f.state.View.VsColour = f.state.View.TsColour = 0x808080;  // the chains
            f.state.View.OpeningColourVs = 0x00FF00;
            // Stored colours have blue in the high byte and red in the low one: 0xFF0000 here
            // comes out as QColor(0, 0, 0xFF).
            f.state.View.OpeningColourTs = 0xFF0000;
            f.state.Input.RectOpeningCount = 1;
            RectOpeningCut& cut = f.state.Derived.RectOpeningCuts[1];
            cut.InVs = c.inVs;
            cut.InTs = c.inTs;
            cut.VsOutline = cut.TsOutline = Box(100, 100, 200, 200);
            DrawReportParametricPanel(f.drawing);
            // The start values let the order check hold when one of the passes draws nothing: -1
            // lies before each line index, and 1000 lies after the lines one such panel produces.
            int dottedVs = 0, solidVs = 0, solidTs = 0, dotted = 0, lastVs = -1, firstTs = 1000;
            const auto lines = f.Of(ReportObjectKind::Line);
            for (int i = 0; i < int(lines.size()); ++i) {
                const ReportPen& pen = lines[size_t(i)]->Pen;
                // Counted whatever the colour, because in black and white the style alone tells
                // the facing-only opening from the others.
                dotted += pen.Style == Qt::DotLine;
                if (!colour) {
                    EXPECT_EQ(pen.Colour, QColor(Qt::black));
                } else if (pen.Colour == QColor(0, 0xFF, 0)) {
                    (pen.Style == Qt::DotLine ? dottedVs : solidVs) += 1;
                    lastVs = i;
                } else if (pen.Colour == QColor(0, 0, 0xFF)) {
                    EXPECT_EQ(pen.Style, Qt::SolidLine);
                    ++solidTs;
                    firstTs = std::min(firstTs, i);
                }
            }
            EXPECT_EQ(dotted, c.dottedVs) << c.inVs << c.inTs << colour;
            if (colour) {
                EXPECT_EQ(dottedVs, c.dottedVs) << c.inVs << c.inTs;
                EXPECT_EQ(solidVs, c.solidVs) << c.inVs << c.inTs;
                EXPECT_EQ(solidTs, c.solidTs) << c.inVs << c.inTs;
                // The last facing line comes before the first load-bearing one, so where both
                // passes cover the same edge the load-bearing colour stays visible.
                EXPECT_LT(lastVs, firstTs);
            }
        }
    }
}

// A flag or mark belongs to the edge that starts at its point: Flags[1] is the side from point 1
// to 2, EdgeMark[2] the one from 2 to 3. The strengthening keeps three of its four edges and is
// drawn first; the opening then keeps five of its six.
TEST(ReportDrawingPanel, OpeningEdgesOnTheLayerEdgeAndStrengtheningEdgesMarkedAreLeftOut)
{
    Fixture f(RectanglePanel(600, 300));
    f.UnitTransform();
    f.state.View.OpeningColourVs = 0x00FF00;
    f.state.Input.RectOpeningCount = 1;
    RectOpeningCut& cut = f.state.Derived.RectOpeningCuts[1];
    // A facing-only opening is dotted, which lets the test separate it from the solid outline and
    // the chains.
    cut.InTs = 0;
    cut.VsOutline = Box(0, 100, 100, 200);
    cut.VsOutline.Flags[1] = kOnLayerEdge;  // the left side lies on the panel edge
    f.state.Derived.StrengtheningCount = 1;
    StrengtheningQuad& q = f.state.Derived.Strengthenings[1];
    q.X = {0, 300, 300, 320, 320};
    q.Y = {0, 0, 300, 300, 0};
    q.EdgeMark[2] = -1.0f;
    DrawReportParametricPanel(f.drawing);
    std::vector<QLineF> dotted;
    for (const ReportObject* o : f.Of(ReportObjectKind::Line))
        if (o->Pen.Style == Qt::DotLine)
            dotted.push_back(PanelLine(*o));
    ASSERT_EQ(dotted.size(), 3u + 5u);
    EXPECT_EQ(dotted[0], QLineF(300, 0, 300, 300));
    EXPECT_EQ(dotted[1], QLineF(320, 300, 320, 0));  // 2 to 3 is missing
    EXPECT_EQ(dotted[3], QLineF(0, 200, 50, 200));   // the opening starts at its top
}

// The rim runs BottomDetailF, 5 cm, outside the opening. Without the bottom it starts and ends at
// the opening's lower corners at y = 100; with it the sides reach down to 95 and two pieces close
// the ring. The top, like the bottom, comes in two pieces that overlap between x = 145 and 150.
TEST(ReportDrawingPanel, RimRunsRoundTheOpeningWithOrWithoutItsBottom)
{
    const RectOpeningOutline box = Box(100, 100, 200, 200);
    const std::vector<QLineF> withoutBottom = {{100, 100, 95, 100},  {95, 100, 95, 205},   {100, 205, 150, 205},
                                               {145, 205, 205, 205}, {200, 100, 205, 100}, {205, 205, 205, 100}};
    const std::vector<QLineF> withBottom = {{95, 95, 95, 205},   {100, 205, 150, 205}, {145, 205, 205, 205},
                                            {205, 205, 205, 95}, {205, 95, 145, 95},   {150, 95, 95, 95}};
    for (const float on : {0.0f, 1.0f}) {
        Fixture f(DesignState{});
        f.UnitTransform();
        f.state.Input.BottomDetailF = 5;
        f.state.Input.BottomDetailOn = on;
        DrawReportRectOpeningRim(f.drawing, box);
        std::vector<QLineF> seen;
        for (const ReportObject* o : f.Of(ReportObjectKind::Line)) {
            EXPECT_EQ(o->Pen.Style, Qt::DotLine);
            seen.push_back(PanelLine(*o));
        }
        // Comparing the whole vectors checks count, order and direction of the strokes as well as
        // their places.
        EXPECT_EQ(seen, on == 1.0f ? withBottom : withoutBottom) << on;
    }
}

TEST(ReportDrawingPanel, NoRimWithoutBottomDetailAndHjSymbolsOnlyWhileTheModeIsOn)
{
    for (const int mode : {0, 1}) {
        Fixture f(RectanglePanel(600, 300));
        f.UnitTransform();
        f.state.Input.BottomDetailE = 0;
        // A rim width is set on purpose, so that only the zero in BottomDetailE keeps the rim
        // away.
        f.state.Input.BottomDetailF = 5;
        f.state.Input.HjAnchorState[0] = mode;
        f.state.Input.RectOpeningCount = 1;
        f.state.Derived.RectOpeningCuts[1].VsOutline = Box(100, 100, 200, 200);
        f.state.Derived.RectOpeningCuts[1].TsOutline = Box(100, 100, 200, 200);
        // The symbol names its opening by the same 1-based index as the cuts. Its corners 1 to 4
        // run from the opening's left side at x = 100 out to 92.7 and back.
        HjAnchorSymbol s;
        s.Opening = 1;
        s.X = 100;
        s.Y = 150;
        s.CornerX = {0, 100, 92.7f, 92.7f, 100};
        s.CornerY = {0, 145, 145, 155, 155};
        f.state.Derived.HjAnchors = {s};
        DrawReportParametricPanel(f.drawing);
        std::vector<QLineF> dotted;
        for (const ReportObject* o : f.Of(ReportObjectKind::Line))
            if (o->Pen.Style == Qt::DotLine)
                dotted.push_back(PanelLine(*o));
        if (mode == 0) {
            EXPECT_TRUE(dotted.empty());
        } else {
            // A bracket open towards the opening.
            ASSERT_EQ(dotted.size(), 3u);
            // The expected values must be float literals like the input: the double 92.7 differs
            // from 92.7f by about 3e-6, too much for Qt's comparison. The edge from corner 4 back
            // to 1 is not drawn, as it lies on the opening's side.
            EXPECT_EQ(dotted[0], QLineF(100, 145, 92.7f, 145));
            EXPECT_EQ(dotted[1], QLineF(92.7f, 145, 92.7f, 155));
            EXPECT_EQ(dotted[2], QLineF(100, 155, 92.7f, 155));
        }
    }
}

TEST(ReportDrawingPanel, AnchorChainsAreLeftOutOnlyWhenBothFirstSlotsAreHidden)
{
    // The chains' objects: what the full anchor and pin layers draw beyond
    // the anchors and pins alone.
    for (const auto& [slot1, slot2] : {std::pair{1, 1}, {1, 0}, {0, 1}}) {
        // Two equal panels, one drawn with the chains and one without. The chains share object
        // kinds with the anchors and pins, so the difference in number is what shows them.
        Fixture all(RectanglePanel(600, 300));
        Fixture without(RectanglePanel(600, 300));
        for (Fixture* f : {&all, &without}) {
            f->state.Input.SlotHidden[1] = slot1;
            f->state.Input.SlotHidden[2] = slot2;
            f->UnitTransform();
        }
        DrawReportAnchorAndPinLayers(all.drawing);
        DrawReportAnchors(without.drawing);
        DrawReportPins(without.drawing);
        // Stops the test before the unsigned subtraction below could wrap round to a huge count,
        // which would pass as "greater than 0".
        ASSERT_GE(all.page.Objects.size(), without.page.Objects.size());
        const size_t chainObjects = all.page.Objects.size() - without.page.Objects.size();
        if (slot1 == 1 && slot2 == 1)
            EXPECT_EQ(chainObjects, 0u);
        else
            EXPECT_GT(chainObjects, 0u) << slot1 << slot2;
    }
}

// ---- dimension chains ---------------------------------------------------

TEST(ReportDrawingChains, TheOutlineChoosesTheChains)
{
    // The full dimensions come first, length, left side and right side, followed by the partial
    // ones the outline calls for. A level rectangle has none; a fall from 300 to 250 adds 50.0; a
    // ridge adds its rise over each side and its distance of 200 from the left.
    struct Case {
        const char* name;
        float heightRight, ridge, bottomLeft;
        QStringList labels;
    };
    // 600 long, left 300 high; partial chains one decimal fewer.
    const Case cases[] = {
        {"rectangle", 300, 0, 0, {"600.00", "300.00", "300.00"}},
        {"slope down", 250, 0, 0, {"600.00", "300.00", "250.00", "50.0"}},
        {"ridge", 300, 30, 0, {"600.00", "300.00", "300.00", "30.0", "30.0", "200.0"}},
        {"bottom up right", 300, 0, 5, {"600.00", "305.00", "300.00", "5.0"}},
    };
    for (const Case& c : cases) {
        DesignState s = RectanglePanel(600, 300);
        s.Input.HeightRight = c.heightRight;
        s.Input.VsOffsetBottomLeft = c.bottomLeft;
        // In the last case the left side runs from 0 to 305 and the right one from 5 to 305. This
        // gives 305.00 and 300.00, with 5.0 for the rise of the bottom edge.
        const float hl = c.bottomLeft + 300, hr = c.bottomLeft + c.heightRight;
        s.Derived.EdgeSlopes[1] = c.bottomLeft / 600;
        if (c.ridge > 0) {
            s.Input.RidgeInVs = 1.0f;
            s.Input.VsRidgeHeight = c.ridge;
            s.Input.VsRidgeX = 200;
        }
        s.Derived.PanelPointY = {0, hl, c.ridge > 0 ? hl + c.ridge : (hl + hr) / 2, hr, c.bottomLeft};
        Fixture f(s);
        f.UnitTransform();
        AddReportPanelDimensionChains(f.drawing);
        EXPECT_EQ(f.Texts(), AsShown(c.labels)) << c.name;
    }
}

TEST(ReportDrawingChains, LabelsThatDoNotFitGoBesideTheirSegment)
{
    // Scale 0.1: the 600 cm chain is 60 units long; "600.00" is 30 wide and
    // fits, at scale 0.05 (30 units) it does not.
    for (const double scale : {0.1, 0.05}) {
        Fixture f(RectanglePanel(600, 300));
        f.UnitTransform();
        // Set after UnitTransform, which would otherwise put the scale back to 1.
        f.drawing.Transform.DrawScaleX = f.drawing.Transform.DrawScaleY = float(scale);
        f.drawing.Transform.DimChainOffset = 60;
        AddReportPanelDimensionChains(f.drawing);
        const ReportObject* label = f.Of(ReportObjectKind::Memo).front();
        ASSERT_EQ(label->Text, AsShown("600.00"));
        const double length = 600 * scale;
        // A fitting label is centred, 30 - 15 = 15; the other starts 3 units past the end of its
        // chain, at 33. The == is exact because the loop variable holds the literal itself; only
        // the transform's copy is rounded to float.
        EXPECT_NEAR(label->Bounds.left(), scale == 0.1 ? length / 2 - 15 : length + 3, kTol);
        EXPECT_NEAR(label->Bounds.top(), 60 - 12, kTol);  // standing on the chain
    }
}

TEST(ReportDrawingChains, PinGridLabelsOnlyForPositiveSpacings)
{
    Fixture f(RectanglePanel(600, 300));
    f.UnitTransform();
    // Rows first, then columns, and the pin arrays are indexed the same way from 1.
    f.state.Input.PinGridSize = {2, 2};
    auto& g = f.state.Results.Pins;
    g.X[1][1] = 0;  // on the edge: its segment has no label
    g.X[1][2] = 600;
    g.Y[1][1] = 50;
    g.Y[2][1] = 250;
    AddReportPinGridDimensionChain(f.drawing);
    // Row: first (0, none), closing (0, none); column: first, closing;
    // row spacing 600; column spacing 200.
    EXPECT_EQ(f.Texts(), AsShown(QStringList({"50.0", "50.0", "600.0", "200.0"})));
    // Six segments of two ticks and a line each. A segment of length zero loses its label but is
    // still drawn.
    EXPECT_EQ(f.Of(ReportObjectKind::Line).size(), 6u * 3u);
    for (const ReportObject* o : f.Of(ReportObjectKind::Line))
        EXPECT_EQ(o->Pen.Colour, QColor(Qt::black));

    Fixture empty(RectanglePanel(600, 300));
    // Without rows there is no chain, even though columns are set.
    empty.state.Input.PinGridSize = {0, 3};
    AddReportPinGridDimensionChain(empty.drawing);
    EXPECT_TRUE(empty.page.Objects.empty());
}

// Text metrics that follow the font size: 5 units a character and lines
// 12 apart at 8 points, three quarters of that at 6.
class SizedTextMeasure : public TextMeasure {
public:
    double Width(const ReportFont& font, const QString& text) const override
    {
        return 0.625 * font.PointSize * double(text.size());
    }
    double LineHeight(const ReportFont& font) const override { return 1.5 * font.PointSize; }
    // 9 units at 8 points, of a line height of 12. TextBoxOf uses this as the height of the
    // digits, so the empty space below the base line does not count as a collision.
    double Ascent(const ReportFont& font) const override { return 1.125 * font.PointSize; }
};

// The box the digits of a memo's text take: from the line's top down to
// its base line (a turned memo: from its left edge), along the text's
// width (centred along a turned memo's height).
QRectF TextBoxOf(const ReportObject& memo, const TextMeasure& measure)
{
    // A memo turned by 90 degrees swaps the two sizes: the ascent becomes the width of the box and
    // the text's width its height. For each other rotation the text is taken as level.
    const double w = measure.Width(memo.Font, memo.Text);
    const double a = measure.Ascent(memo.Font);
    if (memo.Rotation == 90)
        return {memo.Bounds.left() + kMemoGapY, memo.Bounds.center().y() - w / 2, a, w};
    return {memo.Bounds.left() + kMemoGapX, memo.Bounds.top() + kMemoGapY, w, a};
}

// Whether a line crosses a box, sampled point by point.
bool Crosses(const QLineF& line, const QRectF& box)
{
    // Takes 401 points, so a line of 388 units is tested about once per unit; a shorter cut across
    // a corner can slip between two of them. Points exactly on the border count as outside, which
    // lets a label touch a line.
    for (int i = 0; i <= 400; ++i) {
        const QPointF p = line.pointAt(i / 400.0);
        if (p.x() > box.left() && p.x() < box.right() && p.y() > box.top() && p.y() < box.bottom())
            return true;
    }
    return false;
}

// A column of ten pins 107.8 cm apart up a panel 1000 cm high: at 0.25
// units per cm a spacing is 26.95 units, too short for "107.8" at 8 points
// and 4 units to spare on each side (25 + 8) but not at 6 (18.75 + 8); at
// 0.18 (19.4 units) too short even at 6, and every second label crosses to
// the right of the chain's line.
// No label runs into another, into a tick or into the panel's own chain
// and its "1000.00".
TEST(ReportDrawingChains, TightPinSpacingsAreWrittenSmallerAndClear)
{
    SizedTextMeasure measure;
    for (const double scale : {0.25, 0.18}) {
        SCOPED_TRACE(scale);
        Fixture f(RectanglePanel(1500, 1000));
        // Replaces the fixture's measure before anything is drawn. The object lives outside the
        // loop and so outlasts both fixtures.
        f.drawing.Measure = &measure;
        f.UnitTransform();
        f.drawing.Transform.DrawScaleX = f.drawing.Transform.DrawScaleY = float(scale);
        f.drawing.Transform.VsOriginX = f.drawing.Transform.TsOriginX = 200;
        f.drawing.Transform.VsOriginY = f.drawing.Transform.TsOriginY = 400;
        f.drawing.Transform.DrawBottomY = 400;
        f.state.Input.PinGridSize = {10, 2};
        auto& g = f.state.Results.Pins;
        for (int i = 1; i <= 10; ++i) {
            g.X[i][1] = 15;
            g.X[i][2] = 1485;
            // The ten pins stand from 15 to 985.2, leaving 14.8 above the last one. The end
            // segments therefore carry other labels than the nine spacings of 107.8.
            g.Y[i][1] = g.Y[i][2] = 15 + 107.8f * float(i - 1);
        }
        DrawReportPanelChainLayers(f.drawing);

        std::vector<QRectF> texts;
        int smaller = 0, right = 0;
        for (const ReportObject* m : f.Of(ReportObjectKind::Memo)) {
            texts.push_back(TextBoxOf(*m, measure));
            if (m->Text == AsShown("107.8")) {
                smaller += m->Font.PointSize == 6 ? 1 : 0;
                // A memo that starts right of x = 133 has crossed over the chain's line. At scale
                // 0.18 these are four of the nine labels, every second one.
                right += m->Bounds.left() > 200 - 67 ? 1 : 0;
            }
        }
        EXPECT_EQ(smaller, 9);
        EXPECT_EQ(right, scale < 0.2 ? 4 : 0);
        for (size_t i = 0; i < texts.size(); ++i)
            for (size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(texts[i].intersects(texts[j])) << i << " " << j;
        for (const ReportObject* l : f.Of(ReportObjectKind::Line))
            for (const QRectF& t : texts)
                EXPECT_FALSE(Crosses(LineOf(*l), t))
                    << LineOf(*l).x1() << "," << LineOf(*l).y1() << " " << LineOf(*l).x2() << "," << LineOf(*l).y2()
                    << " text " << t.left() << "," << t.top() << " " << t.width() << "x" << t.height();
    }
}

// ---- pins ---------------------------------------------------------------

TEST(ReportDrawingPins, PairsFramesAndCountLabels)
{
    // A state of 2 draws two strokes side by side, a state of 1 a single one. Each stiffness step
    // adds a square of four lines after the strokes, with half sides of 6, 7 and 8 cm. The
    // negative state draws neither stroke nor frames, although its steps are set.
    Fixture f(RectanglePanel(600, 300));
    f.UnitTransform();
    f.state.Input.PinGridSize = {1, 6};
    auto& g = f.state.Results.Pins;
    g.X[1][1] = 100;  // a pair, no frame
    g.Y[1][1] = 100;
    g.State[1][1] = 2;
    g.X[1][2] = 200;  // three frames
    g.Y[1][2] = 100;
    g.State[1][2] = 1;
    g.StiffnessSteps[1][2] = 3;
    g.State[1][3] = -11;  // covered by an anchor
    g.StiffnessSteps[1][3] = 2;
    DrawReportPins(f.drawing);
    const auto lines = f.Of(ReportObjectKind::Line);
    ASSERT_EQ(lines.size(), 2u + 1u + 12u);
    EXPECT_EQ(PanelLine(*lines[0]), QLineF(90, 95, 100, 105));
    EXPECT_EQ(PanelLine(*lines[1]), QLineF(100, 95, 110, 105));
    EXPECT_EQ(PanelLine(*lines[2]), QLineF(195, 95, 205, 105));
    EXPECT_EQ(PanelLine(*lines[3]), QLineF(194, 106, 206, 106));   // innermost top edge
    EXPECT_EQ(PanelLine(*lines[11]), QLineF(192, 108, 208, 108));  // outermost top edge
    EXPECT_TRUE(f.Of(ReportObjectKind::Memo).empty());

    // Zones past the first class: one frame and the count, right of the
    // frame in the left half of the columns, left of it from the middle on.
    Fixture counted(f.state);
    counted.UnitTransform();
    counted.state.Results.PinDrawFlags[1] = 2;
    auto& h = counted.state.Results.Pins;
    h.State[1][4] = 1;
    h.X[1][4] = 400;
    h.StiffnessSteps[1][4] = 3;
    DrawReportPins(counted.drawing);
    const auto memos = counted.Of(ReportObjectKind::Memo);
    ASSERT_EQ(memos.size(), 2u);
    EXPECT_EQ(memos[0]->Text, "3");
    EXPECT_NEAR(memos[0]->Bounds.left(), 206 + 1, kTol);  // column 2 of 6
    EXPECT_NEAR(memos[1]->Bounds.left(), 394 - 8, kTol);  // column 4 of 6
    // The pair's two strokes, then one stroke and one frame for each of the two counted pins: the
    // three frames have become one.
    EXPECT_EQ(counted.Of(ReportObjectKind::Line).size(), 2u + 1u + 4u + 1u + 4u);
}

// The page marks the pins as the anchors stand, like the DXF: after an
// anchor was moved by hand, the pin it left is marked and the pin it now
// stands on is not, whatever the last design run stored.
TEST(ReportDrawingPins, PinsAreCoveredWhereTheAnchorsStand)
{
    Fixture f(RectanglePanel(600, 300));
    f.UnitTransform();
    f.state.Input.PinGridSize = {1, 2};
    // How near an anchor has to be to cover a pin. The sleeve anchor stands exactly on the second
    // pin; the flat anchor at (500, 200) is far from both.
    f.state.Input.PinSearchRange = {10, 10};
    auto& g = f.state.Results.Pins;
    g.X[1] = {0, 100, 300};
    g.Y[1] = {0, 100, 100};
    g.State[1] = {0, -1, 1};  // as stored before slot 1 moved from 100 to 300
    f.state.Input.AnchorArrangement = ArrangementCode::Bq;
    f.state.Results.SleeveAnchorXY = {300, 100};
    f.state.Results.FlatAnchorXY = {500, 200};
    DrawReportPins(f.drawing);
    const auto lines = f.Of(ReportObjectKind::Line);
    ASSERT_EQ(lines.size(), 1u);
    // Only the pin at 100 is drawn, although its stored state is the negative one. The cover is
    // worked out again from the anchor positions when drawing.
    EXPECT_EQ(PanelLine(*lines[0]), QLineF(95, 95, 105, 105));
}

TEST(ReportDrawingPins, SingleAndExtraPins)
{
    Fixture f(RectanglePanel(600, 300));
    f.UnitTransform();
    auto& singles = f.state.Results.Singles;
    singles.SinglePinCount = 2;
    singles.X[1] = 50;
    singles.Y[1] = 50;
    singles.State[1] = 1;
    singles.StiffnessSteps[1] = 1;
    singles.State[2] = 0;  // deleted
    f.state.Results.ExtraPinCount = 1;
    f.state.Results.ExtraPinX[1] = 300;
    f.state.Results.ExtraPinY[1] = 20;
    DrawReportPins(f.drawing);
    const auto lines = f.Of(ReportObjectKind::Line);
    // Four frame lines and a stroke for the first single pin, nothing for the deleted one, and one
    // thicker stroke for the extra pin. Grid pins draw in the opposite order, stroke before frame.
    ASSERT_EQ(lines.size(), 4u + 1u + 1u);
    EXPECT_EQ(PanelLine(*lines[4]), QLineF(45, 45, 55, 55));  // the frame first, then the mark
    EXPECT_EQ(PanelLine(*lines[5]), QLineF(295, 15, 305, 25));
    EXPECT_EQ(lines[5]->Pen.Width, 2);
}

// ---- imported panel -----------------------------------------------------

std::vector<ImportContourPoint> Triangle(float x, float style, float pen)
{
    // Three points make three segments, as the contour is closed from the last point back to the
    // first. Pen and style belong to the segment that starts at the point.
    return {{x, 0, style, pen}, {x + 100, 0, style, pen}, {x, 100, style, pen}};
}

// Each contour gives three lines: 0 to 2 for the first part, 3 to 5 for the current one, 6 to 8
// for the bearing layer. Further lines may follow, so only the lower bound is checked.
TEST(ReportDrawingImport, PartsPensAndStyles)
{
    DesignState s;
    s.View.CadImportState = {1, 1, 0, 0, 1};
    s.View.VsColour = 0x0000FF;
    s.View.TsColour = 0xFF0000;
    s.View.CadPenRed[3] = 0x12;
    s.View.CadPenGreen[3] = 0x34;
    s.View.CadPenBlue[3] = 0x56;
    ImportModel& m = s.Derived.Import;
    m.Parts.resize(2);
    m.Parts[0].Contour = Triangle(0, 1, 3);
    m.Parts[1].Contour = Triangle(200, 4, 3);
    m.Parts[1].Contour[1].Pen = 9;
    m.Parts[1].Contour[2].Extra1 = 0;
    m.Bearing.Contour = Triangle(400, 2, 0);
    for (const bool colour : {true, false}) {
        Fixture f(s);
        // The expected colours below are the same for both values: an imported panel keeps its
        // colours even when the marks are black.
        f.drawing.Colour = colour;
        f.UnitTransform();
        DrawReportImportedPanel(f.drawing);
        const auto lines = f.Of(ReportObjectKind::Line);
        ASSERT_GE(lines.size(), 9u);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(lines[size_t(i)]->Pen.Colour, QColor(0xC0, 0xC0, 0xC0));  // not the current part
        EXPECT_EQ(lines[3]->Pen.Colour, QColor(0x12, 0x34, 0x56));
        EXPECT_EQ(lines[3]->Pen.Style, Qt::DashDotDotLine);
        EXPECT_EQ(lines[4]->Pen.Colour, QColor(Qt::red));           // pen 9: the layer colour
        EXPECT_EQ(lines[5]->Pen.Style, Qt::SolidLine);              // style 0
        EXPECT_EQ(PanelLine(*lines[5]), QLineF(200, 100, 200, 0));  // the closing segment
        EXPECT_EQ(lines[6]->Pen.Colour, QColor(Qt::blue));
        EXPECT_EQ(lines[6]->Pen.Style, Qt::DashLine);
    }
}

// In the overall view the first value of a line is its style, and here 0 is drawn dash-dot-dot,
// whereas in a contour it means solid. The part's outline follows, solid and in the layer colour,
// whatever its own style 4 and pen 5 say.
TEST(ReportDrawingImport, TheOverallViewOfA3dImportDrawsUnknownStylesDashDotDot)
{
    DesignState s;
    s.View.CadImportState = {1, 0, 0, 0, 0};
    s.View.Cad3DImportActive = 1;
    s.View.VsColour = 0x0000FF;
    s.Derived.Import.OverallView = {{0, 0, 100, 0, 0}, {3, 0, 0, 0, 100}};
    s.Derived.Import.Parts[0].Contour = Triangle(0, 4, 5);
    Fixture f(s);
    f.UnitTransform();
    DrawReportImportedPanel(f.drawing);
    const auto lines = f.Of(ReportObjectKind::Line);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0]->Pen.Style, Qt::DashDotDotLine);
    EXPECT_EQ(lines[1]->Pen.Style, Qt::DashDotLine);
    for (size_t i = 2; i < 5; ++i) {
        EXPECT_EQ(lines[i]->Pen.Style, Qt::SolidLine);
        EXPECT_EQ(lines[i]->Pen.Colour, QColor(Qt::red));
    }
}

}  // namespace
