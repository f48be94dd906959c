/*
 * Turns printed pages into images, in memory or as files. WriteReportImages calls RenderReportPage
 * for one page after another, encodes the image into a buffer and passes the bytes to
 * WriteFileAtomically, stopping at the first failure. Drawing itself is left to PaintReportPage at
 * the scale of the wanted resolution.
 */
#include "report/engine/report_images.h"

#include "base/atomic_write.h"
#include "base/message_texts.h"
#include "report/engine/page_model.h"
#include "report/engine/page_painter.h"
#include "report/engine/report_units.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>

#include <algorithm>
#include <cmath>

QImage RenderReportPage(const ReportDocument& report, int index, double dpi, const TextMeasure& measure)
{
    const auto printed = report.PrintedPages();
    if (index < 0 || index >= int(printed.size()))
        return QImage();
    // The finite test comes first because clamp would let a NaN through; a dpi of 0.2 becomes 1.
    const double resolution = std::clamp(dpi > 0 && std::isfinite(dpi) ? dpi : ReportUnits::kPerInch, 1.0, 1200.0);
    const ReportPage& page = *printed[std::size_t(index)];
    const double scale = ReportScaleForDpi(resolution);
    const QSizeF size = page.Size() * scale;
    // At least one pixel each way, as a QImage of zero width or height is null.
    QImage image(std::max(1, int(std::lround(size.width()))), std::max(1, int(std::lround(size.height()))),
                 QImage::Format_RGB32);
    // An inch is 0.0254 m, so 96 dpi is stored as 3780 dots per metre.
    const int dotsPerMeter = int(std::lround(resolution / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    PaintReportPage(painter, page, index + 1, int(printed.size()), measure);
    painter.end();
    return image;
}

Expected<QStringList> WriteReportImages(const ReportDocument& report, const QString& folder, const QString& stem,
                                        const QString& format, double dpi, const TextMeasure& measure)
{
    const int count = int(report.PrintedPages().size());
    if (count == 0)
        return Fail(folder, 0, Message(MessageText::ReportHasNoPage));
    const QByteArray kind = format.toLower() == QStringLiteral("jpg") ? QByteArray("JPEG") : QByteArray("PNG");
    QStringList written;
    for (int i = 0; i < count; ++i) {
        const QString path = QDir(folder).filePath(QStringLiteral("%1-%2.%3").arg(stem).arg(i + 1).arg(format));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!RenderReportPage(report, i, dpi, measure).save(&buffer, kind.constData(), kind == "JPEG" ? 95 : -1))
            return Fail(path, 0, Message(MessageText::PageNotEncoded));
        // Files of earlier pages stay in the folder when a later one fails.
        if (auto ok = WriteFileAtomically(path, bytes); !ok)
            return Unexpected{ok.error()};
        written << path;
    }
    return written;
}
