#include "view/panel_view.h"

#include "base/colour_value.h"
#include "base/recording_prompts.h"
#include "base/truncate.h"
#include "design/design_run.h"
#include "design/geometry_pass.h"
#include "support/recording_painter.h"
#include "support/redrawn_panel_view.h"
#include "support/shipped_data.h"
#include "view/results_strip.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// The default panel (600 x 300 cm, the facing layer 10 cm longer on the
// left) with a window 100 x 120 cm at (100,
// 100) through both layers and one only in the facing layer, designed in
// the sleeve and flat anchor system, in a 1280 x 800 window.
std::unique_ptr<DesignState> DesignedPanel()
{
    auto s = StartedState();
    s->Input.AnchorSystem = AnchorSystemCode::BqWy;
    s->View.DrawArea = {3, 40, 1272, 753, 0, 0};
    s->View.DrawAreaInsets = {40, 0, 0, 0};
    s->Input.VsOffsetLeft = 10;
    s->Input.RectOpeningCount = 2;
    s->Input.RectOpenings[1] = {100, 100, 100, 120};
    s->Input.RectOpenings[2] = {350, 100, 80, 80};
    s->Input.RectOpenings[2].Layer = OpeningLayer::FacingOnly;
    RecordingPrompts prompts;
    EXPECT_TRUE(CalculatePosition(*s, ShippedContext(), prompts).Run.Complete);
    s->View.ResultColourTs = s->View.TsColour;
    s->View.ResultColourVs = s->View.VsColour;
    return s;
}

// Whether a pixel is drawn in (about) the colour: antialiased edges blend.
bool Near(QRgb pixel, int bgr)
{
    const QColor want = ColourFromValue(bgr);
    const QColor got(pixel);
    return std::abs(got.red() - want.red()) < 90 && std::abs(got.green() - want.green()) < 90 &&
           std::abs(got.blue() - want.blue()) < 90 && got != QColor(Qt::white);
}

// Looks one pixel round the point, as the pen's half-pixel placement
// decides which of two rows a two-pixel line covers.
bool DrawnNear(const QImage& image, QPoint p, int bgr)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (Near(image.pixel(p + QPoint(dx, dy)), bgr))
                return true;
    return false;
}

TEST(PanelView, DrawsLayersOpeningsAndAxesWhereTheTransformPutsThem)
{
    auto s = DesignedPanel();
    RedrawPanelView(*s);
    const PanelTransform t = PanelTransform::FromArray(s->View.PanelViewTransform);
    // 610 x 300 cm in 1269 - 210 = 1059 by 713 - 190 = 523 px: the width
    // limits (1059 / 610 < 523 / 300) and both axes share its scale.
    EXPECT_FLOAT_EQ(t.ScaleX, 1059.0f / 610);
    EXPECT_FLOAT_EQ(t.ScaleY, t.ScaleX);
    const QImage image = RenderPanelView(*s, ShippedContext(), QSize(1280, 800));

    const int vs = s->View.VsColour;
    const int ts = s->View.TsColour;
    // The facing layer projects 10 cm on the left: its left edge halfway
    // up left of the load-bearing layer's; the load-bearing top edge.
    EXPECT_TRUE(DrawnNear(image, t.Facing(0, 150), vs));
    EXPECT_TRUE(DrawnNear(image, t.Bearing(0, 150), ts));
    EXPECT_EQ(QColor(image.pixel(t.Facing(5, 150))), QColor(Qt::white));
    EXPECT_TRUE(DrawnNear(image, t.Bearing(200, 300), ts));
    // The window through both layers: its load-bearing outline (left side);
    // the one in the facing layer only is dashed in the facing colour.
    EXPECT_TRUE(DrawnNear(image, t.Facing(100, 160), ts));
    int dashed = 0;
    for (int y = t.Facing(350, 180).y(); y <= t.Facing(350, 100).y(); ++y)
        dashed += Near(image.pixel(t.Facing(350, 0).x(), y), vs) ? 1 : 0;
    const int height = t.Facing(350, 100).y() - t.Facing(350, 180).y();
    EXPECT_GT(dashed, height / 4);
    EXPECT_LT(dashed, height);
    // The head of the x axis arrow in green; the inside of the opening
    // stays white.
    EXPECT_TRUE(
        DrawnNear(image, QPoint(TruncateToInt(t.FacingOriginX) + 47, TruncateToInt(t.FacingOriginY) + 3), 0x008000));
    EXPECT_EQ(QColor(image.pixel(t.Facing(150, 160))), QColor(Qt::white));
    // The result strip's top line runs across the picture at y = 10.
    EXPECT_TRUE(Near(image.pixel(640, 10), 0));
}

// The pin labels with result texts on: the first pin's long label beside
// the axis arrows, the labels of the pins 15 cm from the edges at the
// outline. Each stays inside the facing outline (its pen and a pixel
// clear) and covers no arrow, axis letter, info line or other label.
TEST(PanelView, PinLabelsStayInsideTheOutlineAndOffTheAxes)
{
    auto s = DesignedPanel();
    s->View.ResultTextFlag = 1;
    RedrawPanelView(*s);
    const PanelTransform t = PanelTransform::FromArray(s->View.PanelViewTransform);
    RecordingPaintDevice device;
    {
        QPainter p(&device);
        DrawFacingOutlineAndAxes(p, *s, t);
        DrawInfoTexts(p, *s, t);
    }
    const int x0 = TruncateToInt(t.FacingOriginX);
    const int y0 = TruncateToInt(t.FacingOriginY);
    // The facing layer runs from x = 0 to 610 cm.
    const double left = t.Facing(0, 0).x() + s->View.VsPenWidth + 2;
    const double right = t.Facing(610, 0).x() - s->View.VsPenWidth - 2;
    std::vector<QRectF> marks = {QRectF(QPointF(x0, y0 - 5), QPointF(x0 + 60, y0 + 5)),
                                 QRectF(QPointF(x0 - 5, y0 - 60), QPointF(x0 + 5, y0))};
    std::vector<DrawnPrimitive> labels;
    for (const DrawnPrimitive& d : device.OfKind(DrawnPrimitive::Text)) {
        const bool info = d.text.contains(QLatin1Char('=')) && !d.text.startsWith(QStringLiteral("wsed"));
        if (d.text == QStringLiteral("X") || d.text == QStringLiteral("Y") || info)
            marks.push_back(d.bounds);
        else if (d.colour == QColor(Qt::blue))
            labels.push_back(d);
    }
    ASSERT_EQ(marks.size(), 7u);  // two arrows, two letters, three info lines
    ASSERT_GT(labels.size(), 4u);
    int first = 0;
    for (const DrawnPrimitive& l : labels) {
        SCOPED_TRACE(l.text.toStdString());
        first += l.text.startsWith(QStringLiteral("wsed/wded=")) ? 1 : 0;
        // Text bounds carry the font's fractional metrics: half a pixel.
        EXPECT_GE(l.bounds.left(), left - 0.5);
        EXPECT_LE(l.bounds.right(), right + 0.5);
        for (const QRectF& m : marks)
            EXPECT_FALSE(l.bounds.adjusted(0.5, 0.5, -0.5, -0.5).intersects(m));
        for (const DrawnPrimitive& other : labels)
            if (&other != &l) {
                EXPECT_FALSE(l.bounds.adjusted(0.5, 0.5, -0.5, -0.5).intersects(other.bounds));
            }
    }
    EXPECT_EQ(first, 1);
}

TEST(PanelView, PreparingKeepsItsSetupAndReadsThePinsAsDesigned)
{
    // The design settled the pins; the redraw keeps its setup in the view
    // and changes no pin figure, not even one that does not match.
    auto s = DesignedPanel();
    EXPECT_GT(s->Results.ActivePinCount, 0);
    EXPECT_EQ(s->Results.PinLabelValues[0], s->Results.PinMaxSpacing[1][0]);
    s->Results.ActivePinCount = -1;
    s->Results.ExtraPinCount = 3;
    RedrawPanelView(*s);
    EXPECT_EQ(s->Results.ActivePinCount, -1);
    EXPECT_EQ(s->Results.ExtraPinCount, 3);
    EXPECT_EQ(s->View.OverlayPenWidth, 3);
    // The anchors' drawing positions follow their design positions.
    EXPECT_EQ(s->View.AnchorSlotXY[1], s->Results.SleeveAnchorXY);
    EXPECT_EQ(s->View.AnchorSlotXY[2], s->Results.FlatAnchorXY);
}

TEST(PanelView, ThicknessLabelAboveTwelveCentimetres)
{
    // 12 cm draws no label; 14 with the design held at 12 shows 12.0.
    auto s = DesignedPanel();
    RedrawPanelView(*s);
    const PanelTransform t = PanelTransform::FromArray(s->View.PanelViewTransform);
    const QPoint c = t.Facing(s->Results.FacingLayerCentroid[0], s->Results.FacingLayerCentroid[1]);
    const QRect label(c + QPoint(3, -35), QSize(80, 20));
    const auto inked = [&label](const QImage& image) {
        int n = 0;
        for (int y = label.top(); y <= label.bottom(); ++y)
            for (int x = label.left(); x <= label.right(); ++x)
                n += QColor(image.pixel(x, y)) == QColor(Qt::white) ? 0 : 1;
        return n;
    };
    s->Input.VsThickness = 12;
    const int without = inked(RenderPanelView(*s, ShippedContext(), QSize(1280, 800)));
    s->Input.VsThickness = 14;
    s->Input.DesignVsFixed = 1;
    const int with = inked(RenderPanelView(*s, ShippedContext(), QSize(1280, 800)));
    EXPECT_GT(with, without + 50);
}

TEST(PanelView, AuxiliaryCirclesStayOutOfTheResultStrip)
{
    // Key H: the admissible distances of this design reach far beyond the
    // panel (the largest several metres round the reference anchor).
    auto s = DesignedPanel();
    s->View.ViewToggles[0] = 1;
    RedrawPanelView(*s);
    const QImage image = RenderPanelView(*s, ShippedContext(), QSize(1280, 800));
    const ResultsStripMeasures strip = MeasureResultsStrip(ShippedContext().Messages.UtilisationLabel);
    const auto circlePixels = [&image](int top, int bottom) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < image.width(); ++x)
                for (int colour : {0x00FF00, 0xFF0000, 0xFF00FF, 0x0000FF})
                    n += Near(image.pixel(x, y), colour) && QColor(image.pixel(x, y)).saturation() > 200 ? 1 : 0;
        return n;
    };
    // The circles are drawn in the picture below the strip, none within it.
    ASSERT_GT(circlePixels(strip.Top + strip.Height + 2, image.height()), 100);
    EXPECT_EQ(circlePixels(0, strip.Top + strip.Height + 1), 0);
}

// The chains as moving anchors leaves them: the anchor chains in the
// anchor colour after a redraw, none of the chains while an anchor is
// selected, and after the move the anchor chains in black, the pin-grid
// chain in the facing layer's colour.
TEST(PanelView, ChainsShownWipedAndRedrawnAfterAMove)
{
    auto s = DesignedPanel();
    s->View.AnchorColour = 0x0000FF;  // red, told apart from the black pins
    RedrawPanelView(*s);
    const PanelTransform t = PanelTransform::FromArray(s->View.PanelViewTransform);
    // The outer anchor chain between the left edge and the sleeve anchor;
    // the overall length 48 px below it; the pin row chain at 70 px.
    const int x = t.Facing(s->View.AnchorSlotXY[1][0] / 2, 0).x();
    const QPoint anchorChain(x, TruncateToInt(t.DimBaseY + 42));
    const QPoint lengthChain(x, TruncateToInt(t.DimBaseY + 90));
    const QPoint pinChain(t.Facing(s->Results.Pins.X[1][1] / 2, 0).x(), TruncateToInt(t.DimBaseY + 70));
    const int vs = s->View.VsColour;
    struct Case {
        PanelChains chains;
        int anchor, length, pins;  // -1: white
    };
    for (const Case& c : {Case{PanelChains::Shown, 0x0000FF, vs, 0x000000}, Case{PanelChains::Wiped, -1, -1, -1},
                          Case{PanelChains::RedrawnAfterMove, 0x000000, vs, vs}}) {
        SCOPED_TRACE(int(c.chains));
        const QImage image = RenderPanelView(*s, ShippedContext(), QSize(1280, 800), c.chains);
        const auto expect = [&image](QPoint p, int colour) {
            if (colour < 0)
                EXPECT_EQ(QColor(image.pixel(p)), QColor(Qt::white)) << p.x() << "," << p.y();
            else
                EXPECT_EQ(QColor(image.pixel(p)), ColourFromValue(colour)) << p.x() << "," << p.y();
        };
        expect(anchorChain, c.anchor);
        expect(lengthChain, c.length);
        expect(pinChain, c.pins);
    }
}

}  // namespace
