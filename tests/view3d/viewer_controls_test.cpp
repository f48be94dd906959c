#include "view3d/forms/viewer_controls.h"
#include "view3d/picture_page.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

TEST(ViewerControls, FitTakesTheTighterDirection)
{
    // Default margins (left 120, right 90, top 100, bottom 90), 600 x 300 cm
    // panel in the 792 x 566 client area: 792 / 810 against 566 / 490.
    const std::array<int, 4> margins{120, 90, 100, 90};
    EXPECT_FLOAT_EQ(FitSceneScale(792, 566, margins, 600, 300), 792.0f / 810.0f);
    // A tall panel: the height decides, 566 / (100 + 800 + 90).
    EXPECT_FLOAT_EQ(FitSceneScale(792, 566, margins, 300, 800), 566.0f / 990.0f);
}

TEST(ViewerControls, ZoomStaysInsideItsRange)
{
    const struct {
        float from;
        bool in;
        float to;
    } cases[] = {
        {1.0f, true, 1.1f},    {1.0f, false, 0.9f},   {4.95f, true, 4.95f},  // 5.05 is taken back
        {4.85f, true, 4.95f},  {0.28f, false, 0.28f},                        // 0.18 is taken back
        {0.31f, false, 0.21f},
    };
    for (const auto& c : cases) {
        const float to = c.in ? ZoomInStep(c.from) : ZoomOutStep(c.from);
        EXPECT_NEAR(to, c.to, 1e-5f) << c.from << (c.in ? " in" : " out");
    }
}

TEST(ViewerControls, OpacityCycles)
{
    float opacity = 1.0f;
    std::vector<float> seen;
    for (int i = 0; i < 5; ++i)
        seen.push_back(opacity = NextOpacity(opacity));
    EXPECT_EQ(seen, (std::vector<float>{0.75f, 0.5f, 0.25f, 1.0f, 0.75f}));
}

// The printed picture fills the frame at the top of the page by its own
// proportions, with the project and the position written under it.
TEST(PicturePage, PictureInTheFrameAndTheNamesUnderIt)
{
    const int dpi = 50;
    QImage page(int(210 / 25.4 * dpi), int(297 / 25.4 * dpi), QImage::Format_RGB32);
    page.fill(Qt::white);
    QImage picture(400, 200, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QPainter painter(&page);
    const QRectF drawn = PaintPicturePage(painter, dpi, picture, QStringLiteral("Halle 7 - W3"));
    painter.end();
    const double perMm = dpi / 25.4;
    // 190 mm wide at 2:1: 95 mm high, from the 10 mm corner.
    EXPECT_NEAR(drawn.left(), 10 * perMm, 0.01);
    EXPECT_NEAR(drawn.width(), 190 * perMm, 0.01);
    EXPECT_NEAR(drawn.height(), 95 * perMm, 0.01);
    int ink = 0;
    for (int y = int(drawn.bottom() + 2); y < int(drawn.bottom() + 12 * perMm); ++y)
        for (int x = int(drawn.left()); x < int(drawn.left() + 60 * perMm); ++x)
            ink += page.pixelColor(x, y).lightness() < 128 ? 1 : 0;
    EXPECT_GT(ink, 20);
}
