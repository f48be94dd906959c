#include "view/panel_dimensions.h"

#include "base/colour_value.h"
#include "model/design_state.h"
#include "support/recording_painter.h"
#include "support/shipped_data.h"
#include "support/shown_numbers.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kColour = 0x0000FF;  // red

DrawingPlan ViewPlan(const DesignState& state)
{
    return BuildDrawingPlan(state, ShippedTables(), DrawingOutput::View);
}

class Sheet {
public:
    Sheet() : image_(400, 300, QImage::Format_RGB32)
    {
        image_.fill(Qt::white);
        painter_ = std::make_unique<QPainter>(&image_);
    }
    QPainter& Painter() { return *painter_; }
    // Ends the painting; pixels are read afterwards.
    const QImage& Done()
    {
        painter_.reset();
        return image_;
    }

private:
    QImage image_;
    std::unique_ptr<QPainter> painter_;
};

bool Drawn(const QImage& image, int x, int y)
{
    return image.pixel(x, y) == ColourFromValue(kColour).rgb();
}

bool White(const QImage& image, int x, int y)
{
    return image.pixel(x, y) == QColor(Qt::white).rgb();
}

bool AnyInk(const QImage& image, QRect area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (!White(image, x, y))
                return true;
    return false;
}

DimensionStyle Style()
{
    DimensionStyle style;
    style.Colour = kColour;
    style.Font = PanelFont(16);
    return style;
}

// 1 px per cm; both layers start at (150, 150); the lowest line is y 150.
PanelTransform Transform()
{
    PanelTransform t;
    t.BearingOriginX = t.FacingOriginX = 150;
    t.BearingOriginY = t.FacingOriginY = 150;
    t.DimBaseY = 150;
    t.FacingLeftHeight = 100;
    return t;
}

// A plain panel 150 cm long, both layers flush.
std::unique_ptr<DesignState> Panel(float heightLeft, float heightRight)
{
    auto state = std::make_unique<DesignState>();
    state->Input.LengthUnit = LengthUnitCode::Cm;
    state->Input.PanelLength = 150;
    state->Input.HeightLeft = heightLeft;
    state->Input.HeightRight = heightRight;
    state->Derived.TotalLength = 150;
    state->Derived.PanelPointY = {0, heightLeft, 0, heightRight, 0};
    return state;
}

TEST(DimensionTextFits, NeedsMoreThanWidthPlusSlack)
{
    struct Case {
        int width;
        float length;
        int slack;
        bool fits;
    };
    const Case cases[] = {
        {36, 40, 4, false}, {35, 40, 4, true}, {36, 40.5f, 4, true},
        {38, 40, 2, false}, {37, 40, 2, true}, {50, 40, 4, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DimensionTextFits(c.width, c.length, c.slack), c.fits)
            << c.width << " + " << c.slack << " vs " << c.length;
}

// Ticks 10 px towards the panel and 5 px away from it; the line runs 5 px
// past both ends; the markers are filled white.
TEST(DimensionLine, TicksPointTowardsThePanelSide)
{
    for (int side : {0, 1}) {
        const int towards = side == 1 ? -1 : 1;  // horizontal: up for side 1
        Sheet sheet;
        DrawHorizontalDimensionLine(sheet.Painter(), Style(), side, 150, 100, 50);
        DrawVerticalDimensionLine(sheet.Painter(), Style(), side, 150, 250, 300);
        const QImage& image = sheet.Done();
        SCOPED_TRACE(side);
        // Horizontal from x 50 to 150 at y 100.
        EXPECT_TRUE(Drawn(image, 50, 100 + towards * 9));
        EXPECT_TRUE(Drawn(image, 150, 100 + towards * 9));
        EXPECT_TRUE(Drawn(image, 50, 100 - towards * 4));
        EXPECT_TRUE(White(image, 50, 100 - towards * 8));
        EXPECT_TRUE(Drawn(image, 100, 100));
        EXPECT_TRUE(Drawn(image, 46, 100));
        EXPECT_TRUE(White(image, 43, 100));
        EXPECT_TRUE(Drawn(image, 153, 100));
        EXPECT_TRUE(White(image, 157, 100));
        EXPECT_TRUE(White(image, 50, 100));
        // Vertical from y 150 to 250 at x 300; side 1 points right.
        EXPECT_TRUE(Drawn(image, 300 - towards * 9, 150));
        EXPECT_TRUE(Drawn(image, 300 - towards * 9, 250));
        EXPECT_TRUE(White(image, 300 + towards * 8, 250));
        EXPECT_TRUE(Drawn(image, 300, 200));
        EXPECT_TRUE(Drawn(image, 300, 146));
        EXPECT_TRUE(White(image, 300, 143));
        EXPECT_TRUE(Drawn(image, 300, 254));
        EXPECT_TRUE(White(image, 300, 257));
    }
}

TEST(PanelDimensionChains, LengthBelowAndHeightsBeside)
{
    const auto state = Panel(100, 100);
    const DimensionStyle style = Style();
    Sheet sheet;
    DrawPanelDimensionChains(sheet.Painter(), *state, ViewPlan(*state).OutlineChains, Transform(), style);
    const QImage& image = sheet.Done();

    // Overall length from x 150 to 300 at y 150 + 90, text centred above.
    EXPECT_TRUE(Drawn(image, 160, 240));
    EXPECT_TRUE(Drawn(image, 150, 231));
    EXPECT_TRUE(Drawn(image, 300, 231));
    EXPECT_TRUE(White(image, 150, 228));
    const QSize text = PanelTextSize(QStringLiteral("150.00"), style.Font);
    const int left = 225 - text.width() / 2;
    EXPECT_TRUE(AnyInk(image, QRect(left, 240 - text.height(), text.width(), text.height())));
    EXPECT_FALSE(AnyInk(image, QRect(303, 240 - text.height(), 60, text.height() - 1)));

    // Left height at 150 - 100, from y 50 to 150; right height at 300 + 70.
    EXPECT_TRUE(Drawn(image, 50, 60));
    EXPECT_TRUE(Drawn(image, 58, 50));
    EXPECT_TRUE(White(image, 42, 50));
    EXPECT_TRUE(Drawn(image, 370, 60));
    EXPECT_TRUE(Drawn(image, 362, 150));
    EXPECT_TRUE(White(image, 378, 150));
    // No step: nothing on either chain above the heights.
    EXPECT_TRUE(White(image, 50, 40));
    EXPECT_TRUE(White(image, 370, 40));
}

// A top step goes on the side whose height chain stops lower.
TEST(PanelDimensionChains, TopStepOnTheLowerSide)
{
    struct Case {
        float left, right;
        QPoint stepTick;    // far end of the step: y 30
        QPoint noStepTick;  // where a step on the wrong side would end: y 50
    };
    const Case cases[] = {
        {120, 100, {370 - 8, 30}, {50 + 8, 50}},
        {100, 120, {50 + 8, 30}, {370 - 8, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        const auto state = Panel(c.left, c.right);
        Sheet sheet;
        DrawPanelDimensionChains(sheet.Painter(), *state, ViewPlan(*state).OutlineChains, Transform(), Style());
        const QImage& image = sheet.Done();
        EXPECT_TRUE(Drawn(image, c.stepTick.x(), c.stepTick.y()));
        EXPECT_TRUE(White(image, c.noStepTick.x(), c.noStepTick.y()));
    }
}

// Pins of the first row at x 0, 50, 100 (or 20, 50, 100), of the first
// column at y 10 and 60.
std::unique_ptr<DesignState> PinPanel(float firstX, int rows, int columns)
{
    auto state = Panel(100, 100);
    state->Input.PinGridSize = {rows, columns};
    auto& pins = state->Results.Pins;
    pins.X[1][1] = firstX;
    pins.X[1][2] = 50;
    pins.X[1][3] = 100;
    pins.Y[1][1] = 10;
    pins.Y[2][1] = 60;
    return state;
}

TEST(PinGridDimensions, FirstRowSegmentWithoutTextAtTheEdge)
{
    const DimensionStyle style = Style();
    const QSize text = PanelTextSize(QStringLiteral("20.00"), style.Font);
    // Where the first segment's text goes when it does not fit: left of x 150.
    const QRect leftOfStart(150 - text.width() - 3, 220 - text.height(), text.width() - 2, text.height() - 1);
    for (float firstX : {0.0f, 20.0f}) {
        SCOPED_TRACE(firstX);
        const auto state = PinPanel(firstX, 2, 3);
        Sheet sheet;
        DrawPinGridDimensions(sheet.Painter(), *state, ViewPlan(*state).PinGridChains, Transform(), style);
        const QImage& image = sheet.Done();
        // Row chain at 150 + 70: ticks at the edge and at the second pin.
        EXPECT_TRUE(Drawn(image, 150, 211));
        EXPECT_TRUE(Drawn(image, 200, 211));
        EXPECT_TRUE(Drawn(image, 230, 220));
        EXPECT_EQ(AnyInk(image, leftOfStart), firstX > 0);
        // Column chain at 150 - 70, pins at y 140 and 90, top at 50.
        EXPECT_TRUE(Drawn(image, 80, 115));
        EXPECT_TRUE(Drawn(image, 88, 90));
        EXPECT_TRUE(Drawn(image, 88, 50));
    }
}

TEST(PinGridDimensions, EmptyGridDrawsNoChain)
{
    for (auto [rows, columns] : {std::pair{0, 3}, std::pair{2, 0}}) {
        SCOPED_TRACE(rows);
        const auto state = PinPanel(20, rows, columns);
        Sheet sheet;
        DrawPinGridDimensions(sheet.Painter(), *state, ViewPlan(*state).PinGridChains, Transform(), Style());
        const QImage& image = sheet.Done();
        EXPECT_TRUE(White(image, 230, 220));
        EXPECT_TRUE(White(image, 150, 211));
        EXPECT_TRUE(White(image, 80, 115));
        EXPECT_TRUE(White(image, 88, 90));
    }
}

}  // namespace

namespace {

// Whether a line crosses a box, sampled point by point.
bool Crosses(const QLineF& line, const QRectF& box)
{
    for (int i = 0; i <= 400; ++i) {
        const QPointF p = line.pointAt(i / 400.0);
        if (p.x() > box.left() && p.x() < box.right() && p.y() > box.top() && p.y() < box.bottom())
            return true;
    }
    return false;
}

}  // namespace

// A column of ten pins 107.78 cm apart from 15 cm up, and 107.78 cm more
// to the panel's top. With a spacing of the smaller text and 9 px, too
// short for "107.78" at the chain's size and 8 px to spare, the texts are
// written smaller (they fit so); with a spacing too short for the smaller
// text and its room, every second one crosses to the right of the line.
// No text runs into another or into a tick.
TEST(PinGridDimensions, TightSpacingsAreWrittenSmallerAndClear)
{
    const DimensionStyle style = Style();
    const QString spacingText = AsShown("107.78");
    const int full = PanelTextSize(spacingText, style.Font).width();
    const int small = PanelTextSize(spacingText, SmallerDimensionFont(style.Font)).width();
    ASSERT_GE(full + 8, small + 9);
    for (const int spacing : {small + 9, small + 3}) {
        SCOPED_TRACE(spacing);
        const float height = 15 + 10 * 107.78f;
        auto state = Panel(height, height);
        state->Input.PinGridSize = {10, 2};
        auto& pins = state->Results.Pins;
        for (int i = 1; i <= 10; ++i) {
            pins.X[i][1] = 15;
            pins.X[i][2] = 135;
            pins.Y[i][1] = pins.Y[i][2] = 15 + 107.78f * float(i - 1);
        }
        PanelTransform t = Transform();
        t.ScaleX = t.ScaleY = float(spacing) / 107.78f;
        t.FacingOriginY = t.BearingOriginY = t.DimBaseY = 1200;
        t.FacingLeftHeight = height;
        RecordingPaintDevice device;
        {
            QPainter p(&device);
            DrawPinGridDimensions(p, *state, ViewPlan(*state).PinGridChains, t, style);
        }
        std::vector<QRectF> texts;
        int right = 0;
        for (const DrawnPrimitive& d : device.OfKind(DrawnPrimitive::Text)) {
            if (d.upright)
                continue;  // the row's
            texts.push_back(d.bounds.adjusted(0.5, 0.5, -0.5, -0.5));
            right += d.text == spacingText && d.bounds.left() > 150 - 70 ? 1 : 0;
        }
        ASSERT_EQ(texts.size(), 11u);
        EXPECT_EQ(right, spacing == small + 3 ? 5 : 0);
        for (size_t i = 0; i < texts.size(); ++i)
            for (size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(texts[i].intersects(texts[j])) << i << " " << j;
        for (const DrawnPrimitive& d : device.OfKind(DrawnPrimitive::Line))
            for (const QRectF& text : texts)
                EXPECT_FALSE(Crosses(d.line, text)) << d.line.x1() << "," << d.line.y1();
    }
}
