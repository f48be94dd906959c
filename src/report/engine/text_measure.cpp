/*
 * Measures text with this machine's fonts at a fixed 96 dpi, so that one pixel is one report unit.
 * Width, LineHeight and Ascent go through Metrics, which builds the metrics of a font once and
 * keeps them in cache_ under the key from FontKey. ReportQFont makes the font for these metrics as
 * well as for drawing on a device.
 */
#include "report/engine/text_measure.h"

#include "report/engine/report_units.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>

namespace {

// A device of exactly 96 dpi for the metrics (a QImage rounds to whole
// dots per metre).
class Device96 : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return nullptr; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmWidth:
        case PdmHeight: return 1000;
        case PdmWidthMM:
        // 1000 dots at 96 dpi are 264.6 mm, which agrees with the width and height above.
        case PdmHeightMM: return 265;
        case PdmDepth: return 32;
        case PdmNumColors: return 0x7fffffff;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }
};

QFont BaseFont(const ReportFont& font)
{
    QFont f(font.Family);
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(true);
    return f;
}

QString FontKey(const ReportFont& font)
{
    // Must hold each field that changes the metrics: if BaseFont comes to read another one, add it
    // here, or two different fonts share one cache entry.
    return QStringLiteral("%1|%2|%3|%4").arg(font.Family).arg(font.PointSize).arg(font.Bold).arg(font.Italic);
}

}  // namespace

QFont ReportQFont(const ReportFont& font, const QPaintDevice* device)
{
    QFont f = BaseFont(font);
    const int dpi = device != nullptr ? device->logicalDpiY() : 96;
    const double size = font.PointSize > 0 ? font.PointSize : 1.0;
    // Undoes the device's own scaling of points: 12 pt on a 1200-dpi device becomes 0.96 pt, which
    // is 16 device pixels, the same 16 units that 12 pt takes at 96 dpi.
    f.setPointSizeF(size * ReportUnits::kPerInch / (dpi > 0 ? dpi : 96));
    return f;
}

FontMetricsMeasure::FontMetricsMeasure() = default;
FontMetricsMeasure::~FontMetricsMeasure() = default;

const QFontMetricsF& FontMetricsMeasure::Metrics(const ReportFont& font) const
{
    const QString key = FontKey(font);
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        static Device96 device;
        it = cache_.insert(key, std::make_shared<QFontMetricsF>(ReportQFont(font, &device), &device));
    }
    // The metrics live behind a shared pointer, so the reference stays good when a later insert
    // makes the hash move its entries.
    return **it;
}

double FontMetricsMeasure::Width(const ReportFont& font, const QString& text) const
{
    return Metrics(font).horizontalAdvance(text);
}

double FontMetricsMeasure::LineHeight(const ReportFont& font) const
{
    return Metrics(font).lineSpacing();
}

double FontMetricsMeasure::Ascent(const ReportFont& font) const
{
    return Metrics(font).ascent();
}
