#include "gui/common/tool_glyph_sheet.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The largest difference of one channel as the screen takes it (colours
// weighted by their alpha).
int LargestDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (x.size() != y.size())
        return 256;
    int largest = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = reinterpret_cast<const QRgb*>(x.constScanLine(row))[col];
            const QRgb q = reinterpret_cast<const QRgb*>(y.constScanLine(row))[col];
            for (int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q), qAlpha(p) - qAlpha(q)})
                largest = std::max(largest, std::abs(d));
        }
    }
    return largest;
}

QImage Shown(ToolGlyphSheet& sheet, ToolGlyph glyph, int side, QIcon::Mode mode = QIcon::Normal)
{
    return sheet.Icon(glyph).pixmap(QSize(side, side), mode).toImage();
}

}  // namespace

TEST(ToolGlyphSheet, DrawnOnceThenReadAsDrawn)
{
    QTemporaryDir folder;
    ToolGlyphSheet first(24, folder.path());
    const QImage calculate = Shown(first, ToolGlyph::Calculate, 24);
    EXPECT_FALSE(first.ReadFromFile());
    ASSERT_TRUE(QFileInfo::exists(first.File()));
    // The glyph as drawn, and faded when its button is disabled; the file
    // keeps straight colours, so an edge pixel may move by one step.
    const QImage drawn = DrawToolGlyph(ToolGlyph::Calculate, 24);
    EXPECT_LE(LargestDifference(calculate, drawn), 1);
    EXPECT_LE(LargestDifference(Shown(first, ToolGlyph::Calculate, 24, QIcon::Disabled), FadedToolGlyph(drawn)), 1);
    EXPECT_GT(LargestDifference(calculate, DrawToolGlyph(ToolGlyph::Exit, 24)), 100);

    // The next start reads the picture and shows the very same pixels.
    ToolGlyphSheet next(24, folder.path());
    for (ToolGlyph glyph : {ToolGlyph::Calculate, ToolGlyph::Import2D, ToolGlyph::Redo}) {
        EXPECT_EQ(Shown(next, glyph, 24), Shown(first, glyph, 24)) << ToolGlyphName(glyph);
        EXPECT_EQ(Shown(next, glyph, 24, QIcon::Disabled), Shown(first, glyph, 24, QIcon::Disabled));
    }
    EXPECT_TRUE(next.ReadFromFile());
    // Another size is drawn at that size.
    EXPECT_LE(LargestDifference(Shown(next, ToolGlyph::Calculate, 48), DrawToolGlyph(ToolGlyph::Calculate, 48)), 1);
}

TEST(ToolGlyphSheet, APictureOfAnotherKindIsDrawnAgain)
{
    QTemporaryDir folder;
    ToolGlyphSheet sheet(24, folder.path());
    // A picture of the right size left by another revision of the glyphs.
    {
        QFile file(sheet.File());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QDataStream stream(&file);
        stream << QByteArray("VrkToolGlyphs") << QStringLiteral("0/0/24/") << qint32(24 * kToolGlyphCount)
               << qint32(48);
        const QByteArray red(24 * kToolGlyphCount * 48 * 4, char(0x7f));
        stream.writeRawData(red.constData(), int(red.size()));
    }
    const QImage shown = Shown(sheet, ToolGlyph::Lock, 24);
    EXPECT_FALSE(sheet.ReadFromFile());
    EXPECT_LE(LargestDifference(shown, DrawToolGlyph(ToolGlyph::Lock, 24)), 1);
    // ... and kept in its place.
    ToolGlyphSheet next(24, folder.path());
    EXPECT_EQ(Shown(next, ToolGlyph::Lock, 24), shown);
    EXPECT_TRUE(next.ReadFromFile());
}
