#include "view/auxiliary_circles.h"
#include "view/pin_marks.h"

#include "drawing/drawing_plan.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "support/shipped_data.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kInk = 0x000000;
const QRgb kWhitePixel = qRgb(255, 255, 255);

// 2 px per cm; x = 0 at 10 px, y = 0 at 340 px.
PanelTransform TestTransform()
{
    PanelTransform t;
    t.ScaleX = 2;
    t.ScaleY = 2;
    t.FacingOriginX = 10;
    t.FacingOriginY = 340;
    return t;
}

QImage WhiteImage()
{
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

bool Inked(const QImage& image, QPoint p)
{
    return image.pixel(p) != kWhitePixel;
}

int InkedPixels(const QImage& image, QRect area)
{
    int count = 0;
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += Inked(image, {x, y}) ? 1 : 0;
    return count;
}

// Diagonals may land a pixel to either side of the exact line.
bool InkedNear(const QImage& image, QPoint p)
{
    return InkedPixels(image, QRect(p - QPoint(1, 1), QSize(3, 3))) > 0;
}

class PinMarksTest : public ::testing::Test {
protected:
    DesignState state;
    PanelTransform transform = TestTransform();
    QImage image = WhiteImage();

    void SetUp() override
    {
        state.Input.AnchorArrangement = ArrangementCode::Bq;
        state.View.PinMarkSize = 5;
        state.View.PinDrawSize = 10;
        state.View.ViewToggles = {0, 0, 0};
    }

    // One grid pin at (50, 50) with the given state and class.
    void OnePin(int pinState, int steps)
    {
        state.Input.PinGridSize = {1, 1};
        state.Results.Pins.X[1][1] = 50;
        state.Results.Pins.Y[1][1] = 50;
        state.Results.Pins.State[1][1] = pinState;
        state.Results.Pins.StiffnessSteps[1][1] = steps;
    }

    void Draw()
    {
        QPainter painter(&image);
        painter.setFont(PanelFont(16));
        DrawPins(painter, state, BuildDrawingPlan(state, ShippedTables(), DrawingOutput::View).PinMarks, transform,
                 kInk);
    }
};

TEST_F(PinMarksTest, ReferencePointFollowsTheArrangement)
{
    state.Results.SleeveAnchorXY = {120, 80};
    state.Results.FlatAnchor1XY = {30, 40};
    state.Results.FlatAnchor2XY = {300, 45};
    const struct {
        ArrangementCode arrangement;
        Point2F expected;
    } cases[] = {
        {ArrangementCode::Bq, {120, 80}},
        {ArrangementCode::BqWy, {120, 80}},
        {ArrangementCode::WyWy, {300, 40}},
    };
    for (const auto& c : cases) {
        state.Input.AnchorArrangement = c.arrangement;
        EXPECT_EQ(PinReferencePoint(state), c.expected) << int(c.arrangement);
    }
}

// Spacing rows: compression 50, 60 .. 110 and tension 55, 58, 75 .. 115,
// strip 6 cm, so PinLabelValues = (50, 110). Walking the columns by hand:
// d <= 50 no class; 59 is beyond the tension e_max of column 1, so 2; 85
// fits column 4; 100 < d <= 115 fits no column and is not beyond the strip,
// so it keeps the zone class of the pin before; beyond 115 the strip's 6.
TEST_F(PinMarksTest, ClassesFollowTheSpacingWalkAndCarryOver)
{
    auto& r = state.Results;
    r.PinMaxSpacing[1] = {50, 60, 70, 80, 90, 100, 110};
    r.PinMaxSpacing[0] = {55, 58, 75, 85, 95, 105, 115};
    r.InsulationStripWidth = 6;
    r.SleeveAnchorXY = {100, 100};
    // Left over from an earlier drawing; the classification starts afresh.
    r.PinMaxDistance = 999;
    r.PinDrawFlags = {0, 9};

    const struct {
        float d;
        int pinState;
        int expected;
    } grid[] = {
        {59, 2, 2},                  // doubled pin
        {85, 1, 4},     {50, 1, 0},  // exactly the governing compression e_max: no walk
        {108, 1, 4},                 // so the 4 carries over it
        {120, -1, 6},                // covered pins are classified too
        {30, 1, 0},                  // no class, the zone stays 6
        {112.7f, 1, 6},              // carries the 6 past the pin without a class
        {200, 0, 0},                 // no pin
    };
    state.Input.PinGridSize = {1, int(std::size(grid))};
    for (int j = 1; j <= int(std::size(grid)); ++j) {
        r.Pins.X[1][j] = 100 + grid[j - 1].d;
        r.Pins.Y[1][j] = 100;
        r.Pins.State[1][j] = grid[j - 1].pinState;
        r.Pins.StiffnessSteps[1][j] = 9;
    }
    // Single pins after the grid: the zone carries over into them; they
    // leave PinMaxDistance alone.
    const struct {
        float d;
        int expected;
    } singles[] = {{103, 6}, {65, 2}, {300, 6}};
    r.Singles.SinglePinCount = int(std::size(singles));
    for (int k = 1; k <= int(std::size(singles)); ++k) {
        r.Singles.X[k] = 100;
        r.Singles.Y[k] = 100 - singles[k - 1].d;
        r.Singles.State[k] = 1;
        r.Singles.StiffnessSteps[k] = 9;
    }

    ClassifyPins(state);

    for (int j = 1; j <= int(std::size(grid)); ++j)
        EXPECT_EQ(r.Pins.StiffnessSteps[1][j], grid[j - 1].expected) << "grid pin at d = " << grid[j - 1].d;
    for (int k = 1; k <= int(std::size(singles)); ++k)
        EXPECT_EQ(r.Singles.StiffnessSteps[k], singles[k - 1].expected) << "single pin at d = " << singles[k - 1].d;
    // The covered pin at 120 and the absent one at 200 do not count.
    EXPECT_EQ(r.PinMaxDistance, 112);
    EXPECT_EQ(r.PinLabelValues, (std::array<float, 2>{50, 110}));
    // A doubled pin was met; 6 is the largest zone a walk passed over.
    EXPECT_EQ(r.PinDrawFlags, (std::array<int, 2>{1, 6}));
}

TEST_F(PinMarksTest, DoubledPinHasTwoMarksAndWiderRectangles)
{
    const struct {
        int pinState;
        float offset;  // of each mark from the pin
    } cases[] = {{1, 0}, {2, 5}, {-2, 5}};
    for (const auto& c : cases) {
        image = WhiteImage();
        OnePin(c.pinState, 1);
        Draw();
        const float o = c.offset;
        // The diagonals cross the pin's row at their middles.
        EXPECT_TRUE(InkedNear(image, transform.Facing(50 - o, 50))) << c.pinState;
        EXPECT_TRUE(InkedNear(image, transform.Facing(50 + o, 50))) << c.pinState;
        if (o > 0) {
            EXPECT_FALSE(InkedNear(image, transform.Facing(50, 50))) << c.pinState;
        }
        // Class 1: half width o + 5 + 1, half height 6.
        EXPECT_TRUE(Inked(image, transform.Facing(50 + o + 6, 50))) << c.pinState;
        EXPECT_TRUE(Inked(image, transform.Facing(50 - o - 6, 50))) << c.pinState;
        EXPECT_TRUE(Inked(image, transform.Facing(50, 56))) << c.pinState;
        EXPECT_FALSE(Inked(image, transform.Facing(50 + o + 8, 50))) << c.pinState;
    }
}

TEST_F(PinMarksTest, LabelsOnlyWithTheirToggles)
{
    auto& r = state.Results;
    r.PinDesignTension[1][1] = -1.5f;
    r.PinDesignCompression[1][1] = 2.25f;
    r.PinForceLabelFactor = 2;
    state.Derived.PinCoefficients[1][1] = -0.75f;
    state.Input.DisplayPrecision = 8;
    state.Input.DisplayDigits = 2;
    // The force label hangs below the mark, the extra label sits above it.
    const QPoint markTop = transform.Facing(50, 55);
    const QPoint markBottom = transform.Facing(50, 45);
    const QRect above(0, 0, image.width(), markTop.y() - 1);
    const QRect below(0, markBottom.y() + 2, image.width(), image.height());
    const struct {
        int forces, extra;
    } cases[] = {{0, 0}, {1, 0}, {0, 1}};
    for (const auto& c : cases) {
        image = WhiteImage();
        OnePin(1, 0);
        state.View.ViewToggles = {0, c.forces, c.extra};
        Draw();
        EXPECT_EQ(InkedPixels(image, below) > 0, c.forces == 1) << c.forces << c.extra;
        EXPECT_EQ(InkedPixels(image, above) > 0, c.extra == 1) << c.forces << c.extra;
    }
}

TEST_F(PinMarksTest, LabelsStayOnTheFacingLayer)
{
    // Facing layer 0 .. 150 x 0 .. 150 cm: pixels 10 .. 310 across,
    // 40 .. 340 down; with a pen of 1 the labels keep to 13 .. 307.
    auto& vs = state.Derived.LayerOutlines.Vs;
    vs.Count = 4;
    vs.X = {0, 0, 0, 150, 150};
    vs.Y = {0, 0, 150, 150, 0};
    state.View.VsPenWidth = 1;
    state.Input.DisplayPrecision = 8;
    state.Input.DisplayDigits = 2;
    state.View.ViewToggles = {0, 1, 1};
    state.Results.PinForceLabelFactor = 1;
    const QRect panel(13, 43, 295, 295);
    struct Case {
        float x, y;
        bool labelLeftOfPin;  // else right of the pin
        bool labelAbovePin;   // the force label; else below it
    };
    const Case cases[] = {
        {15, 50, false, false},  // left column: the labels run right of the pin
        {135, 50, true, false},  // right column: they stand left of it
        {135, 10, true, true},   // a pin 10 cm above the bottom: its force label above it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        image = WhiteImage();
        OnePin(1, 0);
        state.Results.Pins.X[1][1] = c.x;
        state.Results.Pins.Y[1][1] = c.y;
        state.Results.PinDesignTension[1][1] = 12.25f;
        state.Results.PinDesignCompression[1][1] = 10.5f;
        state.Derived.PinCoefficients[1][1] = 123.25f;
        Draw();
        const QPoint pin = transform.Facing(c.x, c.y);
        EXPECT_EQ(InkedPixels(image, image.rect()), InkedPixels(image, panel));
        // Beyond the mark (5 cm = 10 px) and a few pixels of the label's
        // overlap past the pin, only the side the labels stand on is inked.
        const QRect left(0, 0, pin.x() - 15, image.height());
        const QRect right(pin.x() + 15, 0, image.width(), image.height());
        EXPECT_EQ(InkedPixels(image, left) > 0, c.labelLeftOfPin);
        EXPECT_EQ(InkedPixels(image, right) > 0, !c.labelLeftOfPin);
        const QRect belowMark(0, pin.y() + 12, image.width(), image.height());
        EXPECT_EQ(InkedPixels(image, belowMark) > 0, !c.labelAbovePin);
    }
}

TEST_F(PinMarksTest, EraseWipesTheClassRectanglesOnly)
{
    // A covered doubled grid pin with class 2 and a single pin with class 1.
    OnePin(-2, 2);
    state.Results.Singles.SinglePinCount = 1;
    state.Results.Singles.X[1] = 120;
    state.Results.Singles.Y[1] = 50;
    state.Results.Singles.State[1] = 1;
    state.Results.Singles.StiffnessSteps[1] = 1;
    const QPoint rectangleEdges[] = {
        transform.Facing(50 + 5 + 5 + 1, 50), transform.Facing(50 + 5 + 5 + 2, 50), transform.Facing(50, 50 + 5 + 2),
        transform.Facing(120 + 5 + 1, 50),    transform.Facing(120, 50 - 5 - 1),
    };
    const QPoint marks[] = {transform.Facing(45, 50), transform.Facing(55, 50), transform.Facing(120, 50)};
    Draw();
    for (QPoint p : rectangleEdges)
        ASSERT_TRUE(Inked(image, p)) << p.x() << "," << p.y();
    {
        QPainter painter(&image);
        EraseLinkedPinMarks(painter, state, BuildDrawingPlan(state, ShippedTables(), DrawingOutput::View).PinMarks,
                            transform);
    }
    for (QPoint p : rectangleEdges)
        EXPECT_FALSE(Inked(image, p)) << p.x() << "," << p.y();
    for (QPoint p : marks)
        EXPECT_TRUE(InkedNear(image, p)) << p.x() << "," << p.y();
}

class AuxiliaryCirclesTest : public ::testing::Test {
protected:
    std::unique_ptr<DesignContext> context = std::make_unique<DesignContext>();
    DesignState state;

    void SetUp() override
    {
        auto& tables = context->Tables;
        for (size_t k = 0; k < 41; ++k) {
            tables.KrtFTable[2][k] = 100 + float(k);
            tables.Normal.DlxEmaxTable[k][2] = 200 + float(k);
            tables.Lightweight.DlxEmaxTable[k][2] = 300 + float(k);
        }
        for (size_t k = 0; k < 26; ++k)
            tables.BqWyDistanceTable[1][k] = 400 + float(k);
        state.Input.MaxInsulationKrt = 40;
        state.Input.AnchorArrangement = ArrangementCode::Bq;
        state.Results.KrtType = 2;
        state.Results.DesignClasses = {0, 0, 1};
        state.Input.DlxDiameterIndex = 2;
    }
};

TEST_F(AuxiliaryCirclesTest, RadiiStopAtTheSystemsLargestClass)
{
    const auto& t = context->Tables;
    const auto& krt = t.KrtFTable[2];
    const auto& bqwy = t.BqWyDistanceTable[1];
    const auto& normal = t.Normal.DlxEmaxTable;
    const auto& light = t.Lightweight.DlxEmaxTable;
    const struct {
        AnchorSystemCode system;
        ConcreteKind concrete;
        int insulationClass;
        int largestClass;
        int krtType;
        std::array<float, 4> expected;
    } cases[] = {
        {AnchorSystemCode::Krt, ConcreteKind::Normal, 20, 40, 2, {krt[20], krt[21], krt[22], krt[23]}},
        {AnchorSystemCode::Krt, ConcreteKind::Normal, 28, 30, 2, {krt[28], krt[29], krt[30], krt[30]}},
        {AnchorSystemCode::Krt, ConcreteKind::Normal, 38, 40, 2, {krt[38], krt[39], krt[40], krt[40]}},
        {AnchorSystemCode::BqWy, ConcreteKind::Normal, 24, 25, 2, {bqwy[24], bqwy[25], bqwy[25], bqwy[25]}},
        {AnchorSystemCode::BqWy, ConcreteKind::Normal, 12, 14, 2, {bqwy[12], bqwy[13], bqwy[14], bqwy[14]}},
        {AnchorSystemCode::Dlx,
         ConcreteKind::Normal,
         39,
         40,
         2,
         {normal[39][2], normal[40][2], normal[40][2], normal[40][2]}},
        {AnchorSystemCode::Dlx,
         ConcreteKind::Lightweight,
         10,
         40,
         2,
         {light[10][2], light[11][2], light[12][2], light[13][2]}},
        // A largest class beyond the table stops at the table's end.
        {AnchorSystemCode::Krt, ConcreteKind::Normal, 39, 60, 2, {krt[39], krt[40], krt[40], krt[40]}},
        // A KRT type beyond the table has no circles rather than a wild read.
        {AnchorSystemCode::Krt, ConcreteKind::Normal, 20, 40, 9, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        state.Input.AnchorSystem = c.system;
        state.Input.LightweightConcrete = c.concrete;
        state.Input.MaxInsulationKrt = c.largestClass;
        state.Input.MaxInsulationBqWy = c.largestClass;
        state.Input.MaxInsulationDlx = c.largestClass;
        state.Results.DesignClasses[0] = c.insulationClass;
        state.Results.KrtType = c.krtType;
        EXPECT_EQ(AuxiliaryCircleRadii(state, *context), c.expected)
            << int(c.system) << " class " << c.insulationClass << " up to " << c.largestClass;
    }
}

TEST_F(AuxiliaryCirclesTest, RedrawWipesTheOldSetAndMovesTheCentre)
{
    // Radii 20 .. 23 cm round (50, 50), then round (150, 120).
    state.Input.AnchorSystem = AnchorSystemCode::Krt;
    for (size_t k = 0; k < 41; ++k)
        context->Tables.KrtFTable[2][k] = 20 + float(k);
    state.Results.DesignClasses[0] = 0;
    const PanelTransform t = TestTransform();
    const QRect oldArea(t.Facing(50 - 25, 50 + 25), t.Facing(50 + 25, 50 - 25));
    const QRect newArea(t.Facing(150 - 25, 120 + 25), t.Facing(150 + 25, 120 - 25));
    QImage image = WhiteImage();

    state.Results.SleeveAnchorXY = {50, 50};
    {
        QPainter painter(&image);
        state.View.AuxCircleCentre = DrawAuxiliaryCircles(painter, state, *context, t, false);
    }
    EXPECT_EQ(state.View.AuxCircleCentre, (std::array<float, 2>{50, 50}));
    ASSERT_GT(InkedPixels(image, oldArea), 0);

    state.Results.SleeveAnchorXY = {150, 120};
    {
        QPainter painter(&image);
        state.View.AuxCircleCentre = DrawAuxiliaryCircles(painter, state, *context, t, true);
    }
    EXPECT_EQ(state.View.AuxCircleCentre, (std::array<float, 2>{150, 120}));
    EXPECT_EQ(InkedPixels(image, oldArea), 0);
    // All four colours are drawn at the new place: lime, blue, fuchsia, red.
    for (QRgb colour : {qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 0, 255), qRgb(255, 0, 0)}) {
        int count = 0;
        for (int y = newArea.top(); y <= newArea.bottom(); ++y)
            for (int x = newArea.left(); x <= newArea.right(); ++x)
                count += image.pixel(x, y) == colour ? 1 : 0;
        EXPECT_GT(count, 0) << std::hex << colour;
    }
}

}  // namespace
