/*
 * Draws the tool glyphs into images and checks their pixels: enough ink and an empty border for
 * every glyph, known points and colours for a few, and a difference between any two. The glyphs
 * are reached by counting from 0 to kToolGlyphCount, so the enumerators have to be consecutive and
 * the count has to grow with them. Sizes 24 and 48 are used throughout because the icon carries
 * both. A disabled test writes picture sheets for judging the glyphs by eye.
 */
#include "view/tool_glyphs.h"

#include <QFont>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

ToolGlyph GlyphAt(int i)
{
    return static_cast<ToolGlyph>(i);
}

}  // namespace

TEST(ToolGlyphs, EveryGlyphDrawsSomethingInsideItsImage)
{
    for (const int size : {24, 48}) {
        for (int i = 0; i < kToolGlyphCount; ++i) {
            const QImage image = DrawToolGlyph(GlyphAt(i), size);
            const char* name = ToolGlyphName(GlyphAt(i));
            // Has to stop the test on failure, because the loops below read pixels up to this
            // size.
            ASSERT_EQ(image.size(), QSize(size, size)) << name;
            int inked = 0;
            int border = 0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    const int alpha = qAlpha(image.pixel(x, y));
                    // Adds 1 for each pixel that is more than half opaque, so faint smoothed edges
                    // do not count as ink.
                    inked += alpha > 128;
                    // A margin keeps neighbouring buttons apart and shows nothing was clipped.
                    const bool edge = x == 0 || y == 0 || x == size - 1 || y == size - 1;
                    // An alpha of up to 8 passes, which allows a trace of smoothing at the edge.
                    if (edge && alpha > 8)
                        ++border;
                }
            // At least a twelfth of the area must be exceeded: 48 pixels at size 24 and 192 at
            // size 48.
            EXPECT_GT(inked, size * size / 12) << name << " at " << size;
            EXPECT_EQ(border, 0) << name << " at " << size;
        }
    }
    // Size 0 must give a null image.
    EXPECT_TRUE(DrawToolGlyph(ToolGlyph::Lock, 0).isNull());
}

TEST(ToolGlyphs, KnownPointsOfSimpleGlyphs)
{
    enum Expect { Transparent, Opaque };
    // Points on the 24-unit grid the glyphs are drawn on.
    const struct {
        ToolGlyph glyph;
        double x, y;
        Expect expect;
    } cases[] = {
        {ToolGlyph::RoundOpening, 12, 12, Transparent},  // the hole
        {ToolGlyph::RoundOpening, 4, 12, Opaque},        // wall left of it
        {ToolGlyph::RoundOpening, 12, 20, Opaque},       // wall below it
        {ToolGlyph::RectOpening, 12, 12, Transparent},
        {ToolGlyph::RectOpening, 19, 4, Opaque},
        {ToolGlyph::RidgeInBearingLayer, 12, 15, Opaque},      // filled layer
        {ToolGlyph::RidgeInBearingLayer, 4, 4, Transparent},   // beside the gable
        {ToolGlyph::RidgeInFacingLayer, 12, 15, Transparent},  // outline only
        {ToolGlyph::Lock, 12, 15, Opaque},                     // keyhole
        {ToolGlyph::Lock, 12, 8, Transparent},                 // inside the shackle
    };
    for (const int size : {24, 48}) {
        for (const auto& c : cases) {
            const QImage image = DrawToolGlyph(c.glyph, size);
            // Scales the grid point to the image: (19, 4) is read at (38, 8) for size 48. Alpha
            // must be exactly 0 or 255, so a new point has to lie clear of smoothed edges.
            const int alpha = qAlpha(image.pixel(int(c.x * size / 24), int(c.y * size / 24)));
            if (c.expect == Opaque)
                EXPECT_EQ(alpha, 255) << ToolGlyphName(c.glyph) << " " << c.x << "," << c.y << " at " << size;
            else
                EXPECT_EQ(alpha, 0) << ToolGlyphName(c.glyph) << " " << c.x << "," << c.y << " at " << size;
        }
    }
    // The padlock's body carries the amber accent, its keyhole the slate line colour.
    const QImage lock = DrawToolGlyph(ToolGlyph::Lock, 48);
    // On the 24-unit grid these pixels are (7, 20) and the keyhole point (12, 15) from the table.
    // QColor made from a pixel value ignores its alpha, so this compares the colour alone.
    EXPECT_EQ(QColor(lock.pixel(14, 40)), QColor(0xf9, 0xa8, 0x25));
    EXPECT_EQ(QColor(lock.pixel(24, 30)), QColor(0x37, 0x47, 0x4f));
}

TEST(ToolGlyphs, AllGlyphsDiffer)
{
    std::vector<QImage> images;
    for (int i = 0; i < kToolGlyphCount; ++i)
        images.push_back(DrawToolGlyph(GlyphAt(i), 24));
    // Starting j after i compares each pair once and never a glyph with itself.
    for (int i = 0; i < kToolGlyphCount; ++i)
        for (int j = i + 1; j < kToolGlyphCount; ++j)
            EXPECT_NE(images[i], images[j]) << ToolGlyphName(GlyphAt(i)) << " vs " << ToolGlyphName(GlyphAt(j));
}

TEST(ToolGlyphs, IconCarriesBothSizes)
{
    const QIcon icon = ToolGlyphIcon(ToolGlyph::Settings);
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(24, 24)));
    EXPECT_TRUE(sizes.contains(QSize(48, 48)));
    // The pixmap's own format depends on the platform, and images of different formats do not
    // compare equal, hence the conversion. Asking for a size the icon carries avoids scaling.
    EXPECT_EQ(icon.pixmap(QSize(48, 48)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              DrawToolGlyph(ToolGlyph::Settings, 48));
}

// Writes all glyphs beside their names for looking at them:
//   test_frame_input --gtest_also_run_disabled_tests --gtest_filter='*ContactSheet*'
// The sheet goes to $VRK_GLYPH_SHEET or /tmp/glyphs.png.
TEST(ToolGlyphs, DISABLED_WriteContactSheet)
{
    const int columns = 3, cellW = 330, cellH = 64;
    // Rounds up, so that a last row that is not full still gets its space.
    const int rows = (kToolGlyphCount + columns - 1) / columns;
    QImage sheet(columns * cellW, rows * cellH, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0xef, 0xf0, 0xf1));
    QPainter p(&sheet);
    QFont font(QStringLiteral("sans-serif"));
    font.setPixelSize(13);
    p.setFont(font);
    for (int i = 0; i < kToolGlyphCount; ++i) {
        const int x = (i % columns) * cellW, y = (i / columns) * cellH;
        p.drawImage(x + 8, y + 8, DrawToolGlyph(GlyphAt(i), 48));
        const QImage small = DrawToolGlyph(GlyphAt(i), 24);
        // 12 px lower than the large glyph, which centres the 24 px image beside the 48 px one.
        p.drawImage(x + 64, y + 20, small);
        p.drawImage(x + 96, y + 8, small.scaled(48, 48));  // enlarged, pixels kept
        p.setPen(Qt::black);
        // The three pictures take up the first 152 px of a cell, which leaves 178 px for the name.
        p.drawText(QRect(x + 152, y, cellW - 152, cellH), Qt::AlignVCenter,
                   QString::fromLatin1(ToolGlyphName(GlyphAt(i))));
    }
    // Painting is ended before the image is written out.
    p.end();
    const QByteArray env = qgetenv("VRK_GLYPH_SHEET");
    // An unset variable and an empty one both lead to the default path.
    const QString path = env.isEmpty() ? QStringLiteral("/tmp/glyphs.png") : QString::fromLocal8Bit(env);
    EXPECT_TRUE(sheet.save(path));

    // The 24 px glyphs enlarged four times, to judge them pixel by pixel.
    const int perRow = 11, cell = 104;
    // The division must come before the multiplication by cell, as it rounds the number of rows up
    // to a whole one.
    QImage zoom(perRow * cell, (kToolGlyphCount + perRow - 1) / perRow * cell, QImage::Format_ARGB32_Premultiplied);
    zoom.fill(QColor(0xef, 0xf0, 0xf1));
    QPainter z(&zoom);
    for (int i = 0; i < kToolGlyphCount; ++i)
        z.drawImage((i % perRow) * cell + 4, (i / perRow) * cell + 4, DrawToolGlyph(GlyphAt(i), 24).scaled(96, 96));
    z.end();
    // Works on a copy because replace changes the string in place: /tmp/glyphs.png gives
    // /tmp/glyphs-24px.png.
    EXPECT_TRUE(zoom.save(QString(path).replace(QStringLiteral(".png"), QStringLiteral("-24px.png"))));
}
