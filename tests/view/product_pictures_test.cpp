#include "view/product_pictures.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>

#include <cstdlib>

namespace {

bool Near(QRgb pixel, const QColor& expected, int tolerance = 6)
{
    return std::abs(qRed(pixel) - expected.red()) <= tolerance &&
           std::abs(qGreen(pixel) - expected.green()) <= tolerance &&
           std::abs(qBlue(pixel) - expected.blue()) <= tolerance;
}

int CountNear(const QImage& image, const QRect& area, const QColor& colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += Near(image.pixel(x, y), colour, 40) ? 1 : 0;
    return count;
}

}  // namespace

TEST(ProductPictures, PortfolioSizeTitleAndInsulation)
{
    const QImage german = DrawProductPortfolio(1);
    ASSERT_EQ(german.size(), QSize(kPortfolioWidth, kPortfolioHeight));

    const PortfolioLayout layout = MakePortfolioLayout();
    // The rule is solid accent blue, the title above it is drawn in blue.
    EXPECT_TRUE(Near(german.pixel(layout.rule.center()), kAccentBlue));
    EXPECT_GT(CountNear(german, layout.title, kAccentBlue), 500);
    // Background outside the tiles stays white.
    EXPECT_EQ(german.pixel(2, kPortfolioHeight - 2), qRgb(255, 255, 255));

    // Each product tile shows the insulation colour between the hatch lines,
    // and a hatch line one half spacing beside it.
    for (int i = 0; i < kProductCount; ++i) {
        const SectionBands bands = MakeSectionBands(TileDrawingRect(layout.tiles[i]));
        const QPoint sample = InsulationSamplePoint(bands);
        ASSERT_TRUE(bands.insulation.contains(sample)) << i;
        EXPECT_TRUE(Near(german.pixel(sample), kInsulationColor)) << "tile " << i;
        const QPoint onHatch = sample + QPoint(kHatchSpacing / 2, 0);
        EXPECT_FALSE(Near(german.pixel(onHatch), kInsulationColor)) << "tile " << i;
        // The facing layer above is concrete, not insulation.
        EXPECT_FALSE(Near(german.pixel(sample.x(), bands.facing.top() + 2), kInsulationColor)) << i;
    }
}

TEST(ProductPictures, LanguagesDifferOnlyInText)
{
    const QImage german = DrawProductPortfolio(1);
    const QImage english = DrawProductPortfolio(2);
    EXPECT_NE(german, english);
    EXPECT_EQ(english, DrawProductPortfolio(0));
    // The illustrations are the same in both languages.
    const QRect drawing = TileDrawingRect(MakePortfolioLayout().tiles[0]);
    EXPECT_EQ(german.copy(drawing), english.copy(drawing));
}

TEST(ProductPictures, LogoHasSizeAndContent)
{
    const QImage logo = DrawMakerLogo(1);
    ASSERT_EQ(logo.size(), QSize(kLogoWidth, kLogoHeight));
    int inked = 0;
    int blueInk = 0;
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x) {
            const QRgb px = logo.pixel(x, y);
            if (qAlpha(px) > 200) {
                ++inked;
                blueInk += Near(px, kLogoBlue, 10) ? 1 : 0;
            }
        }
    EXPECT_GT(inked, 300);
    EXPECT_GT(blueInk, 200);
    // The wordmark stays inside the picture: the outer columns are empty.
    for (int y = 0; y < logo.height(); ++y)
        EXPECT_EQ(qAlpha(logo.pixel(kLogoWidth - 1, y)), 0) << y;

    if (qEnvironmentVariableIsSet("VRK_SAVE_PICTURES")) {
        const QString dir = qEnvironmentVariable("VRK_SAVE_PICTURES");
        DrawProductPortfolio(1).save(dir + QStringLiteral("/portfolio_de.png"));
        DrawProductPortfolio(2).save(dir + QStringLiteral("/portfolio_en.png"));
        QImage framed(logo.size(), QImage::Format_RGB32);
        framed.fill(Qt::white);
        QPainter(&framed).drawImage(0, 0, logo);
        framed.scaled(logo.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation)
            .save(dir + QStringLiteral("/logo_x3.png"));
    }
}
