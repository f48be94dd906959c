#include "report/engine/report_picture.h"

#include <QPainter>
#include <QRectF>

#include <utility>

namespace {

// Scale factors from `from` to `to`; none for an empty size, so a picture
// without extent draws nothing rather than dividing by zero.
bool FitScale(const QSizeF& from, const QRectF& to, double& sx, double& sy)
{
    if (!(from.width() > 0) || !(from.height() > 0) || !(to.width() > 0) || !(to.height() > 0))
        return false;
    sx = to.width() / from.width();
    sy = to.height() / from.height();
    return true;
}

}  // namespace

RasterPicture::RasterPicture(QImage image, QString description)
    : image_(std::move(image)), description_(std::move(description))
{}

QSizeF RasterPicture::NaturalSize() const
{
    // The image's own resolution decides its size; one pixel a unit when it
    // has none.
    const double dpi = image_.dotsPerMeterX() > 0 ? image_.dotsPerMeterX() * 0.0254 : 96.0;
    return QSizeF(image_.width(), image_.height()) * (96.0 / dpi);
}

void RasterPicture::Paint(QPainter& painter, const QRectF& target) const
{
    double sx = 0;
    double sy = 0;
    if (image_.isNull() || !FitScale(NaturalSize(), target, sx, sy))
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(target, image_);
    painter.restore();
}

QString RasterPicture::Describe() const
{
    const QSizeF size = NaturalSize();
    return QStringLiteral("raster %1x%2 %3").arg(qRound(size.width())).arg(qRound(size.height())).arg(description_);
}

VectorPicture::VectorPicture(QSizeF size, Painter paint, QString description)
    : size_(size), paint_(std::move(paint)), description_(std::move(description))
{}

void VectorPicture::Paint(QPainter& painter, const QRectF& target) const
{
    double sx = 0;
    double sy = 0;
    if (!paint_ || !FitScale(size_, target, sx, sy))
        return;
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(sx, sy);
    paint_(painter);
    painter.restore();
}

QString VectorPicture::Describe() const
{
    return QStringLiteral("vector %1x%2 %3").arg(size_.width()).arg(size_.height()).arg(description_);
}
