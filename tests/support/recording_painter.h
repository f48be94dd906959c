#pragma once

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QTextItem>
#include <QTransform>

#include <vector>

// A paint device that keeps what is drawn on it, so a test can count the
// primitives of a drawing and check their bounds, pens and texts without
// reading pixels. Bounds are in device pixels (after the painter's
// transform); a text's bounds are its advance and its font's height.

struct DrawnPrimitive {
    enum Kind { Line, Polyline, Polygon, Rect, Ellipse, Path, Text, Image };
    Kind kind = Line;
    QRectF bounds;
    QColor colour;  // of the pen (the brush for fills)
    int width = 0;  // pen width
    Qt::PenStyle style = Qt::SolidLine;
    QColor brush;  // of the brush, invalid without one
    QString text;
    QLineF line;          // the line of a Line
    QPolygonF points;     // the points of a Line, Polyline or Polygon
    QPointF origin;       // a text's top left corner where the canvas's text output puts it
    bool upright = true;  // a text not turned
};

class RecordingPaintEngine : public QPaintEngine {
public:
    RecordingPaintEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    std::vector<DrawnPrimitive> Drawn;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & DirtyPen)
            pen_ = state.pen();
        if (state.state() & DirtyBrush)
            brush_ = state.brush();
        if (state.state() & DirtyTransform)
            transform_ = state.transform();
    }

    void drawLines(const QLineF* lines, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QLineF l = transform_.map(lines[i]);
            DrawnPrimitive p = Make(DrawnPrimitive::Line, QRectF(l.p1(), l.p2()).normalized());
            p.line = l;
            p.points = QPolygonF({l.p1(), l.p2()});
            Drawn.push_back(p);
        }
    }
    void drawLines(const QLine* lines, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QLineF l(lines[i]);
            drawLines(&l, 1);
        }
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        QPolygonF polygon;
        for (int i = 0; i < count; ++i)
            polygon << transform_.map(points[i]);
        DrawnPrimitive p =
            Make(mode == PolylineMode ? DrawnPrimitive::Polyline : DrawnPrimitive::Polygon, polygon.boundingRect());
        p.points = polygon;
        Drawn.push_back(p);
    }
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override
    {
        QPolygonF polygon;
        for (int i = 0; i < count; ++i)
            polygon << QPointF(points[i]);
        drawPolygon(polygon.constData(), count, mode);
    }
    void drawRects(const QRectF* rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            Drawn.push_back(Make(DrawnPrimitive::Rect, transform_.mapRect(rects[i])));
    }
    void drawRects(const QRect* rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QRectF r(rects[i]);
            drawRects(&r, 1);
        }
    }
    void drawEllipse(const QRectF& rect) override
    {
        Drawn.push_back(Make(DrawnPrimitive::Ellipse, transform_.mapRect(rect)));
    }
    void drawEllipse(const QRect& rect) override { drawEllipse(QRectF(rect)); }
    void drawPath(const QPainterPath& path) override
    {
        Drawn.push_back(Make(DrawnPrimitive::Path, transform_.map(path).boundingRect()));
    }
    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        const QFontMetricsF metrics(item.font());
        const QRectF local(at.x(), at.y() - metrics.ascent(), metrics.horizontalAdvance(item.text()), metrics.height());
        DrawnPrimitive p = Make(DrawnPrimitive::Text, transform_.mapRect(local));
        p.text = item.text();
        p.upright = transform_.m12() == 0;
        // The canvas's text output puts the baseline a whole-pixel ascent
        // below the cell's top.
        p.origin = transform_.map(QPointF(at.x(), at.y() - QFontMetrics(item.font()).ascent()));
        Drawn.push_back(p);
    }
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override
    {
        Drawn.push_back(Make(DrawnPrimitive::Image, transform_.mapRect(r)));
    }
    void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override
    {
        Drawn.push_back(Make(DrawnPrimitive::Image, transform_.mapRect(r)));
    }

private:
    DrawnPrimitive Make(DrawnPrimitive::Kind kind, QRectF bounds) const
    {
        DrawnPrimitive p;
        p.kind = kind;
        p.bounds = bounds;
        p.colour = pen_.color();
        p.width = pen_.width();
        p.style = pen_.style();
        if (brush_.style() != Qt::NoBrush)
            p.brush = brush_.color();
        return p;
    }

    QPen pen_;
    QBrush brush_;
    QTransform transform_;
};

class RecordingPaintDevice : public QPaintDevice {
public:
    explicit RecordingPaintDevice(QSize size = QSize(2000, 2000)) : size_(size) {}
    ~RecordingPaintDevice() override = default;

    QPaintEngine* paintEngine() const override { return &engine_; }
    std::vector<DrawnPrimitive>& Drawn() { return engine_.Drawn; }

    // The primitives of one kind, optionally of one pen colour.
    std::vector<DrawnPrimitive> OfKind(DrawnPrimitive::Kind kind) const
    {
        std::vector<DrawnPrimitive> out;
        for (const DrawnPrimitive& p : engine_.Drawn)
            if (p.kind == kind)
                out.push_back(p);
        return out;
    }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        case PdmWidthMM: return size_.width() * 254 / 960;
        case PdmHeightMM: return size_.height() * 254 / 960;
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
    QSize size_;
    mutable RecordingPaintEngine engine_;
};
