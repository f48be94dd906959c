/*
 * Turns the painted result view into text, one line for each drawing step, so that views can be
 * compared as strings. DumpResultView prepares a copy of the state and lets a QPainter paint it on
 * a RecordingDevice. The engine of that device draws nothing: it remembers the current pen, brush
 * and transform and writes each shape in device coordinates together with them.
 */
#include "view_dump.h"

#include "model/design_context.h"
#include "model/design_state.h"
#include "view/panel_view.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextItem>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Used both for the metrics of the device and for the size passed to the paint call, so the two
// cannot differ.
constexpr QSize kPicture(1275, 760);

QString Num(double v)
{
    // Two decimals, "." whatever the locale; -0 reads as 0.
    const double r = std::round(v * 100) / 100;
    // The comparison also catches negative zero: -0.004 rounds to -0 and would otherwise print as
    // -0.00.
    return QString::number(r == 0 ? 0.0 : r, 'f', 2);
}

QString Pt(const QPointF& p)
{
    return Num(p.x()) + QLatin1Char(',') + Num(p.y());
}

class RecordingEngine : public QPaintEngine {
public:
    // With all features claimed, QPainter leaves transforms to the engine and does not apply them
    // itself. The coordinates therefore arrive unmapped, and each draw method has to map them.
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    QString Text;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& st) override
    {
        // Only the parts flagged as dirty are taken over; the others keep their last value, which
        // still applies to the shapes that follow.
        if (st.state() & DirtyPen)
            pen_ = st.pen();
        if (st.state() & DirtyBrush)
            brush_ = st.brush();
        if (st.state() & DirtyTransform)
            transform_ = st.transform();
    }

    void drawLines(const QLineF* lines, int n) override
    {
        for (int i = 0; i < n; ++i)
            Add(QStringLiteral("line %1 %2").arg(Pt(Map(lines[i].p1())), Pt(Map(lines[i].p2()))));
    }
    void drawLines(const QLine* lines, int n) override
    {
        for (int i = 0; i < n; ++i)
            Add(QStringLiteral("line %1 %2").arg(Pt(Map(lines[i].p1())), Pt(Map(lines[i].p2()))));
    }
    void drawEllipse(const QRectF& r) override { Add(QStringLiteral("ellipse %1").arg(Rect(r))); }
    void drawEllipse(const QRect& r) override { drawEllipse(QRectF(r)); }
    void drawRects(const QRectF* rects, int n) override
    {
        for (int i = 0; i < n; ++i)
            Add(QStringLiteral("rect %1").arg(Rect(rects[i])));
    }
    void drawRects(const QRect* rects, int n) override
    {
        for (int i = 0; i < n; ++i) {
            const QRectF r(rects[i]);
            drawRects(&r, 1);
        }
    }
    // The mode is not written, so an open polyline also reads as a polygon.
    void drawPolygon(const QPointF* points, int n, PolygonDrawMode) override
    {
        QString t = QStringLiteral("polygon");
        for (int i = 0; i < n; ++i)
            t += QLatin1Char(' ') + Pt(Map(points[i]));
        Add(t);
    }
    void drawPolygon(const QPoint* points, int n, PolygonDrawMode mode) override
    {
        std::vector<QPointF> f(points, points + n);
        drawPolygon(f.data(), n, mode);
    }
    void drawPoints(const QPointF* points, int n) override
    {
        for (int i = 0; i < n; ++i)
            Add(QStringLiteral("point %1").arg(Pt(Map(points[i]))));
    }
    void drawPoints(const QPoint* points, int n) override
    {
        for (int i = 0; i < n; ++i)
            Add(QStringLiteral("point %1").arg(Pt(Map(QPointF(points[i])))));
    }
    void drawPath(const QPainterPath& path) override
    {
        // A path is reduced to its bounding box and its number of elements.
        Add(QStringLiteral("path %1 elements %2").arg(Rect(path.boundingRect())).arg(path.elementCount()));
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        // The angle comes from the mapped x axis: m11 = 0 and m12 = 1 give 90 degrees.
        const double angle = std::atan2(transform_.m12(), transform_.m11()) * 180 / M_PI;
        // A font set in points has a pixel size of -1, so its point size is written instead.
        Add(QStringLiteral("text %1 turn %2 size %3 \"%4\"")
                .arg(Pt(Map(p)), Num(angle),
                     Num(item.font().pixelSize() > 0 ? item.font().pixelSize() : item.font().pointSizeF()),
                     item.text()));
    }
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override
    {
        Add(QStringLiteral("pixmap %1").arg(Rect(r)));
    }
    void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override
    {
        Add(QStringLiteral("image %1").arg(Rect(r)));
    }

private:
    QPointF Map(const QPointF& p) const { return transform_.map(p); }
    QString Rect(const QRectF& r) const
    {
        // For a turned rectangle this is the upright box around it, not its own corners.
        const QRectF m = transform_.mapRect(r);
        return Pt(m.topLeft()) + QLatin1Char(' ') + Pt(m.bottomRight());
    }
    void Add(const QString& what)
    {
        // Colour, width and style number, so a solid black pen of width 1 reads #000000/1.00/1.
        // The width is written as set, without the scale of the transform.
        const QString pen = pen_.style() == Qt::NoPen ? QStringLiteral("none")
                                                      : pen_.color().name() + QLatin1Char('/') + Num(pen_.widthF()) +
                                                            QLatin1Char('/') + QString::number(int(pen_.style()));
        const QString brush = brush_.style() == Qt::NoBrush ? QStringLiteral("none") : brush_.color().name();
        Text += what + QStringLiteral(" pen ") + pen + QStringLiteral(" brush ") + brush + QLatin1Char('\n');
    }

    QPen pen_;
    QBrush brush_;
    QTransform transform_;
};

class RecordingDevice : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &engine_; }
    QString Text() const { return engine_.Text; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return kPicture.width();
        case PdmHeight: return kPicture.height();
        // Millimetres at 96 dpi, 25.4 / 96 in whole numbers: 1275 * 254 / 960 gives 337.
        case PdmWidthMM: return kPicture.width() * 254 / 960;
        case PdmHeightMM: return kPicture.height() * 254 / 960;
        case PdmNumColors: return 0x7fffffff;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    // Mutable because paintEngine() is const but has to return a pointer through which the painter
    // changes the engine.
    mutable RecordingEngine engine_;
};

}  // namespace

QString DumpResultView(const DesignState& state, const DesignContext& context)
{
    // Preparing the view writes to the state, so it works on a copy and the caller's state stays
    // unchanged.
    auto copy = std::make_unique<DesignState>(state);
    copy->View.DrawArea = {3, 40, 1272, 753, 0, 0};
    // As the result editor redraws: the setup kept.
    KeepPanelViewSetup(PreparePanelView(*copy, context.Tables), copy->View);
    RecordingDevice device;
    {
        // The inner block ends the painter before the text is read and before the device goes.
        QPainter p(&device);
        PaintPanelView(p, *copy, context, kPicture);
    }
    return device.Text();
}
