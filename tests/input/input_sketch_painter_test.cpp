#include "input/input_sketch_painter.h"

#include "base/colour_value.h"
#include "design/geometry_pass.h"
#include "input/opening_test_panel.h"
#include "input/sketch_geometry.h"
#include "input/sketch_pens.h"
#include "model/design_state.h"
#include "view/window_layout.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

constexpr int kFacing = 0x0000C0;     // dark red
constexpr int kBearing = 0xC00000;    // dark blue
constexpr int kOpeningTs = 0x00A0A0;  // olive
constexpr int kOpeningVs = 0xA000A0;  // purple

// A panel of 600 x 300 cm whose facing layer reaches 20 cm below the
// load-bearing layer, with one opening of each kind in both layers.
DesignState SketchPanel()
{
    DesignState s;
    s.Input.VsOffsetBottomLeft = 20;
    s.Input.VsOffsetBottomRight = 20;
    s.View.VsColour = kFacing;
    s.View.TsColour = kBearing;
    s.View.OpeningColourTs = kOpeningTs;
    s.View.OpeningColourVs = kOpeningVs;
    s.View.VsPenWidth = 2;
    s.View.TsPenWidth = 2;
    s.View.OpeningPenWidth = 2;
    LayOutDrawingArea(s.View, 1280, 760);
    AddRect(s, 100, 100, 100, 120);
    AddCircle(s, 330, 180, 80);
    const int p = ++s.Input.PolyOpeningCount;
    PolygonOpening& poly = s.Input.PolyOpenings[size_t(p)];
    poly.X = 450;
    poly.Y = 80;
    poly.VertexCount = 3;
    poly.VertexX = {0, 0, 100, 50};
    poly.VertexY = {0, 0, 0, 120};
    RebuildDerivedGeometry(s);
    return s;
}

QImage Render(const DesignState& s)
{
    QImage image(1280, 760, QImage::Format_RGB32);
    image.fill(ColourFromValue(kSketchBackground));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    PaintStandardInputSketch(painter, s, {"Innenansicht", "Fuge"});
    return image;
}

// The colour of the pixel of a point of the facing frame, as its 0xBBGGRR
// value when it is within a small antialiasing blend of `expected`.
int At(const QImage& image, const DesignState& s, float x, float y, int expected)
{
    const QColor c = image.pixelColor(SketchPixel(FacingToScreen(s.View, x, y)));
    const QColor e = ColourFromValue(expected);
    const int blend = std::abs(c.red() - e.red()) + std::abs(c.green() - e.green()) + std::abs(c.blue() - e.blue());
    return blend <= 24 ? expected : ColourValue(c);
}

}  // namespace

TEST(InputSketchPainter, DrawsLayersAndOpeningsInTheirColours)
{
    DesignState s = SketchPanel();
    ASSERT_EQ(s.Input.RectOpeningCount, 1);
    ASSERT_EQ(s.Input.RoundOpeningCount, 1);
    ASSERT_EQ(s.Input.PolyOpeningCount, 1);
    const QImage image = Render(s);

    // The facing layer's bottom lies 20 cm below the load-bearing bottom.
    EXPECT_EQ(At(image, s, 300, 0, kFacing), kFacing);
    EXPECT_EQ(At(image, s, 300, 20, kBearing), kBearing);
    // Between the two bottoms and inside the panel: nothing drawn.
    EXPECT_EQ(At(image, s, 300, 10, kSketchBackground), kSketchBackground);
    EXPECT_EQ(At(image, s, 300, 60, kSketchBackground), kSketchBackground);

    // The rectangle in both layers shows its facing outline on top.
    EXPECT_EQ(At(image, s, 150, 220, kOpeningVs), kOpeningVs);
    EXPECT_EQ(At(image, s, 150, 160, kSketchBackground), kSketchBackground);
    // The circle's lowest point, and its middle left empty.
    EXPECT_EQ(At(image, s, 330, 140, kOpeningVs), kOpeningVs);
    EXPECT_EQ(At(image, s, 330, 180, kSketchBackground), kSketchBackground);
    // The polygon in both layers takes the load-bearing opening colour.
    EXPECT_EQ(At(image, s, 500, 80, kOpeningTs), kOpeningTs);

    // A selected opening is drawn green.
    s.View.PolyOpeningSelected = 1;
    EXPECT_EQ(At(Render(s), s, 500, 80, kSketchSelected), kSketchSelected);
}

TEST(InputSketchPainter, AdditionalLoadShowsItsPointAndArrow)
{
    DesignState s = SketchPanel();
    const QColor sheet = ColourFromValue(kSketchBackground);
    // Without a load the point stays empty.
    EXPECT_EQ(At(Render(s), s, 300, 250, kSketchBackground), kSketchBackground);

    s.Input.ExtraLoad = {2.0f, 300, 250};
    RebuildDerivedGeometry(s);
    const QImage image = Render(s);
    // The red point (radius 3 cm) under the tip of the arrow.
    const float sx = s.View.SketchScale[0];
    const QPoint p = SketchPixel(FacingToScreen(s.View, 300, 250));
    ASSERT_GT(3 * sx, 4.0f);
    EXPECT_EQ(image.pixelColor(p + QPoint(1, 1)), ColourFromValue(kSketchRed));
    // F = 2 kN gives the shortest arrow, 20 cm: its shaft runs up to 20 cm above the point.
    const int shaftEnd = p.y() - int(20 * sx);
    EXPECT_EQ(image.pixelColor(p.x(), shaftEnd + 2), Qt::black);
    EXPECT_EQ(image.pixelColor(p.x(), shaftEnd - 4), sheet);
}

TEST(InputSketchPainter, HjThickeningOfTheLoadBearingLayer)
{
    // Insulation thickness -> extra thickness of the load-bearing layer (cm).
    const std::pair<float, float> cases[] = {{8, 0}, {7, 1}, {10, 2}, {6, 0}, {5, 0}};
    for (const auto& [insulation, thickening] : cases)
        EXPECT_FLOAT_EQ(HjThickening(insulation), thickening) << insulation;
}
