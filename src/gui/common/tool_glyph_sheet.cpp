#include "gui/common/tool_glyph_sheet.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QSaveFile>

#include <cstring>
#include <map>

namespace {

// Serves the sheet's pictures: the normal one, and the faded one for a
// disabled button, as the glyph engine of the view shows them.
class SheetIconEngine : public QIconEngine {
public:
    SheetIconEngine(ToolGlyph glyph, QPixmap normal, QPixmap disabled)
        : glyph_(glyph), normal_(std::move(normal)), disabled_(std::move(disabled))
    {}

    QIconEngine* clone() const override { return new SheetIconEngine(glyph_, normal_, disabled_); }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        return QSize(side, side);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const int side = std::max(1, std::min(size.width(), size.height()));
        const bool disabled = mode == QIcon::Disabled;
        if (side == normal_.width())
            return disabled ? disabled_ : normal_;
        // Another size: drawn once, then kept.
        auto& cache = disabled ? otherDisabled_ : other_;
        QPixmap& pixmap = cache[side];
        if (pixmap.isNull()) {
            const QImage drawn = DrawToolGlyph(glyph_, side);
            pixmap = QPixmap::fromImage(disabled ? FadedToolGlyph(drawn) : drawn);
        }
        return pixmap;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {normal_.size()}; }

private:
    ToolGlyph glyph_;
    QPixmap normal_;
    QPixmap disabled_;
    std::map<int, QPixmap> other_;
    std::map<int, QPixmap> otherDisabled_;
};

constexpr char kMagic[] = "VrkToolGlyphs";

// Copies a glyph into the sheet pixel by pixel: the sheet holds straight
// (not premultiplied) colours, as its file keeps them.
void CopyInto(QImage& sheet, const QImage& glyph, int left, int top)
{
    const QImage straight = glyph.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < straight.height(); ++y)
        std::memcpy(sheet.scanLine(top + y) + left * 4, straight.constScanLine(y), size_t(straight.width()) * 4);
}

}  // namespace

ToolGlyphSheet::ToolGlyphSheet(int side, QString dataFolder) : side_(side), folder_(std::move(dataFolder)) {}

QString ToolGlyphSheet::File() const
{
    return QDir(folder_).filePath(QStringLiteral("ToolGlyphs%1.dat").arg(side_));
}

QString ToolGlyphSheet::Key() const
{
    return QStringLiteral("%1/%2/%3/%4")
        .arg(kToolGlyphRevision)
        .arg(kToolGlyphCount)
        .arg(side_)
        .arg(QCoreApplication::applicationVersion());
}

// The file: a magic word, the key, the size, then the pixels as they are
// in memory (reading them back costs a copy, where a compressed picture
// would cost nearly as much as drawing).
void ToolGlyphSheet::Load()
{
    loaded_ = true;
    const QSize size(side_ * kToolGlyphCount, side_ * 2);
    const qsizetype bytes = qsizetype(size.width()) * size.height() * 4;
    QFile in(File());
    if (in.open(QIODevice::ReadOnly)) {
        QDataStream stream(&in);
        stream.setVersion(QDataStream::Qt_6_0);
        QByteArray magic;
        QString key;
        qint32 width = 0;
        qint32 height = 0;
        stream >> magic >> key >> width >> height;
        if (stream.status() == QDataStream::Ok && magic == kMagic && key == Key() && QSize(width, height) == size) {
            sheet_ = QImage(size, QImage::Format_ARGB32);
            read_ = stream.readRawData(reinterpret_cast<char*>(sheet_.bits()), int(bytes)) == bytes;
            if (read_)
                return;
        }
    }
    sheet_ = QImage(size, QImage::Format_ARGB32);
    for (int i = 0; i < kToolGlyphCount; ++i) {
        const QImage glyph = DrawToolGlyph(ToolGlyph(i), side_);
        CopyInto(sheet_, glyph, i * side_, 0);
        CopyInto(sheet_, FadedToolGlyph(glyph), i * side_, side_);
    }
    // Kept for the next start; a folder that cannot take it only costs the
    // next start the drawing again.
    QSaveFile out(File());
    if (!QDir().mkpath(folder_) || !out.open(QIODevice::WriteOnly))
        return;
    QDataStream stream(&out);
    stream.setVersion(QDataStream::Qt_6_0);
    stream << QByteArray(kMagic) << Key() << qint32(size.width()) << qint32(size.height());
    stream.writeRawData(reinterpret_cast<const char*>(sheet_.constBits()), int(bytes));
    if (stream.status() == QDataStream::Ok)
        out.commit();
}

QIcon ToolGlyphSheet::Icon(ToolGlyph glyph)
{
    if (!loaded_)
        Load();
    const int x = static_cast<int>(glyph) * side_;
    return QIcon(new SheetIconEngine(glyph, QPixmap::fromImage(sheet_.copy(x, 0, side_, side_)),
                                     QPixmap::fromImage(sheet_.copy(x, side_, side_, side_))));
}
