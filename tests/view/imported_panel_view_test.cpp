#include "view/imported_panel_view.h"

#include "base/colour_value.h"
#include "base/recording_prompts.h"
#include "cad/import_mode_state.h"
#include "design/design_run.h"
#include "design/geometry_pass.h"
#include "design/imported_weight.h"
#include "support/imported_2d_elements.h"
#include "support/redrawn_panel_view.h"
#include "support/shipped_data.h"
#include "view/panel_view.h"
#include "view/results_strip.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

constexpr int kRed = 0x0000FF;  // 0xBBGGRR
constexpr int kBlue = 0xFF0000;
constexpr int kGreen = 0x00A000;
constexpr int kFacing = 0x808000;
constexpr int kBearing = 0x000080;

// CAD pens 1 red, 2 blue, 3 and 8 green; the layers teal and maroon.
void SetPens(DesignState& s)
{
    const auto pen = [&s](size_t n, int red, int green, int blue) {
        s.View.CadPenRed[n] = red;
        s.View.CadPenGreen[n] = green;
        s.View.CadPenBlue[n] = blue;
    };
    pen(1, 255, 0, 0);
    pen(2, 0, 0, 255);
    pen(3, 0, 160, 0);
    pen(8, 0, 160, 0);
    s.View.VsColour = kFacing;
    s.View.TsColour = kBearing;
    s.View.VsPenWidth = 2;
    s.View.TsPenWidth = 2;
}

bool Near(QRgb pixel, int bgr)
{
    const QColor want = ColourFromValue(bgr);
    const QColor got(pixel);
    return std::abs(got.red() - want.red()) < 70 && std::abs(got.green() - want.green()) < 70 &&
           std::abs(got.blue() - want.blue()) < 70 && got != QColor(Qt::white);
}

// One pixel round the point: a two-pixel pen covers one of two rows.
bool DrawnNear(const QImage& image, QPoint p, int bgr)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (Near(image.pixel(p + QPoint(dx, dy)), bgr))
                return true;
    return false;
}

bool WhiteAround(const QImage& image, QPoint p)
{
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (QColor(image.pixel(p + QPoint(dx, dy))) != QColor(Qt::white))
                return false;
    return true;
}

// The two elements of the kept 2D exchange file, the first designed.
std::unique_ptr<DesignState> ImportedAndDesigned()
{
    auto s = TwoImported2DElements();
    s->View.CadImportState[1] = 0;
    RebuildDerivedGeometry(*s);
    UpdateImportedWeight2D(*s, true);
    RecordingPrompts prompts;
    EXPECT_TRUE(CalculatePosition(*s, ShippedContext(), prompts).Run.Complete);
    SetPens(*s);
    return s;
}

}  // namespace

TEST(ImportedPanelView, TwoDElementInItsPensBelowTheResultStrip)
{
    auto s = ImportedAndDesigned();
    const std::vector<AnchorMarker> markers = RedrawPanelView(*s);
    const PanelTransform t = PanelTransform::FromArray(s->View.PanelViewTransform);
    const QImage image = RenderPanelView(*s, ShippedContext(), QSize(1280, 800));

    // Every part in its CAD pen: the first part's right edge and the
    // second part's left edge, 5 cm apart; the load-bearing layer's lower
    // edge between them; the window's left side; its inside (off the centroid
    // cross) stays white.
    EXPECT_TRUE(DrawnNear(image, t.Bearing(300, 150), kRed));
    EXPECT_TRUE(DrawnNear(image, t.Bearing(305, 150), kRed));
    EXPECT_TRUE(DrawnNear(image, t.Bearing(302.5f, 0), kBlue));
    EXPECT_TRUE(DrawnNear(image, t.Bearing(100, 140), kGreen));
    EXPECT_TRUE(WhiteAround(image, t.Bearing(120, 100)));

    // The element, its anchors and its pins lie below the result strip.
    const ResultsStripMeasures strip = MeasureResultsStrip(ShippedContext().Messages.UtilisationLabel);
    const int stripBottom = strip.Top + strip.Height;
    EXPECT_GT(t.Bearing(0, 300).y(), stripBottom + 20);
    ASSERT_FALSE(markers.empty());
    for (const AnchorMarker& m : markers)
        EXPECT_GT(t.Facing(m.XY[0], m.XY[1]).y(), stripBottom + 20) << "anchor " << m.Number;
    ASSERT_GE(s->Input.PinGridSize[0], 1);
    EXPECT_GT(t.Facing(s->Results.Pins.X[1][1], s->Results.Pins.Y[s->Input.PinGridSize[0]][1]).y(), stripBottom);
}

namespace {

ImportContourPoint P(float x, float y, float style, float pen)
{
    return {x, y, style, pen};
}

}  // namespace

TEST(ImportedPanelView, SegmentPenAndStyleComeFromTheFirstPoint)
{
    // A 2D part drawn at 1 px/cm from (100, 500): its lower edge in pen 8,
    // its right edge in pen 9, its top in pen 0, and the closing left edge
    // from its last point in pen 12: the three beyond 1..8 in the facing
    // colour. The load-bearing contour in pen 0: its own colour.
    DesignState s;
    SetPens(s);
    EnterImportModeFlags(s.View, ImportMode::TwoD);
    ImportModel& m = s.Derived.Import;
    m.Parts[0].Contour = {P(0, 0, 1, 8), P(300, 0, 1, 9), P(300, 300, 1, 0), P(0, 300, 1, 12)};
    m.Bearing.Contour = {P(0, -50, 1, 0), P(300, -50, 1, 0), P(300, -40, 1, 0), P(0, -40, 1, 0)};
    PanelTransform t;
    t.BearingOriginX = 100;
    t.BearingOriginY = 500;
    QImage image(800, 700, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        DrawImportedContours(p, s, t);
    }
    EXPECT_TRUE(DrawnNear(image, t.Bearing(150, 0), kGreen));
    EXPECT_TRUE(DrawnNear(image, t.Bearing(300, 150), kFacing));
    EXPECT_TRUE(DrawnNear(image, t.Bearing(150, 300), kFacing));
    EXPECT_TRUE(DrawnNear(image, t.Bearing(0, 150), kFacing));
    EXPECT_TRUE(DrawnNear(image, t.Bearing(150, -50), kBearing));

    // Style 2 dashes the closing edge: part of it stays white.
    m.Parts[0].Contour.back().Extra1 = 2;
    image.fill(Qt::white);
    {
        QPainter p(&image);
        DrawImportedContours(p, s, t);
    }
    int inked = 0;
    for (int y = 250; y >= 10; --y)
        inked += DrawnNear(image, t.Bearing(0, float(y)), kFacing) ? 1 : 0;
    EXPECT_GT(inked, 40);
    EXPECT_LT(inked, 220);
}

TEST(ImportedPanelView, ThreeDElementShowsTheOverallViewAndTheCurrentPartOnly)
{
    // Two parts side by side; the overall view one line along the top.
    // Only part 1 (the current one) is outlined, in the facing colour.
    DesignState s;
    SetPens(s);
    EnterImportModeFlags(s.View, ImportMode::ThreeD);
    s.View.Cad3DImportActive = 1;
    s.View.CadImportState[1] = 1;
    ImportModel& m = s.Derived.Import;
    SetImportPartCount(m, 2);
    m.Parts[0].Contour = {P(0, 0, 1, 1), P(200, 0, 1, 1), P(200, 200, 1, 1), P(0, 200, 1, 1)};
    m.Parts[1].Contour = {P(300, 0, 1, 1), P(500, 0, 1, 1), P(500, 200, 1, 1), P(300, 200, 1, 1)};
    m.Bearing.Contour = {P(0, -20, 1, 2), P(500, -20, 1, 2), P(500, 210, 1, 2), P(0, 210, 1, 2)};
    m.OverallView = {{1, 0, 500, 250, 250}};
    PanelTransform t;
    t.BearingOriginX = 100;
    t.BearingOriginY = 500;
    QImage image(800, 700, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        DrawImportedContours(p, s, t);
    }
    EXPECT_TRUE(DrawnNear(image, t.Bearing(400, 0), kFacing));
    EXPECT_TRUE(DrawnNear(image, t.Bearing(300, 100), kFacing));
    EXPECT_TRUE(DrawnNear(image, t.Bearing(250, 250), 0x000000));
    EXPECT_TRUE(WhiteAround(image, t.Bearing(100, 0)));
    EXPECT_TRUE(WhiteAround(image, t.Bearing(250, -20)));
}
