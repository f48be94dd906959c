#pragma once

#include "report/engine/page_model.h"

#include <QFont>
#include <QHash>
#include <QString>

#include <memory>

class QFontMetricsF;
class QPaintDevice;

// How wide a text is and how high its lines are, in report units. The
// layout of memos (wrapping) asks this, never the painter, so a test can
// give fixed metrics and get the same lines on every machine.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual double Width(const ReportFont& font, const QString& text) const = 0;
    virtual double LineHeight(const ReportFont& font) const = 0;
    virtual double Ascent(const ReportFont& font) const = 0;
};

// The metrics of the fonts on this machine (QFontMetricsF at 96 dpi, no
// hinting, as the pages are drawn).
class FontMetricsMeasure : public TextMeasure {
public:
    FontMetricsMeasure();
    ~FontMetricsMeasure() override;
    double Width(const ReportFont& font, const QString& text) const override;
    double LineHeight(const ReportFont& font) const override;
    double Ascent(const ReportFont& font) const override;

private:
    const QFontMetricsF& Metrics(const ReportFont& font) const;
    mutable QHash<QString, std::shared_ptr<QFontMetricsF>> cache_;
};

// The Qt font of a report font for drawing on `device` under a painter that
// maps report units onto it: its size in report units is the point size at
// 96 dpi, whatever the device's resolution.
QFont ReportQFont(const ReportFont& font, const QPaintDevice* device);
