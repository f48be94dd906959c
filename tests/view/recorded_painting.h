/*
 * A QPainter opened on the device fetches the engine through paintEngine(), reports changes of
 * pen, brush and transform to updateState(), and then calls the draw functions. Each draw function
 * that records anything goes through Add(), which stamps the state held at that moment onto a new
 * entry, so the list stands in painting order. Nothing clears the list: a second painter on the
 * same device appends to it.
 */
#pragma once

// A paint device that keeps what is painted on it as a list of primitives
// (kind, points and bounds in device pixels, pen, brush, text), so a test
// can compare a drawing with numbers worked out by hand.

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QTextItem>
#include <QTransform>

#include <cmath>
#include <memory>
#include <vector>

struct RecordedPrimitive {
    enum class Type { Line, Polyline, Polygon, Ellipse, Path, Rect, Text };
    Type Kind = Type::Line;
    QPolygonF Points;  // lines and polylines, device pixels
    QRectF Bounds;     // device pixels; a text's top left corner in Origin
    QPen Pen;
    QBrush Brush;
    QString Text;
    QPointF Origin;    // text: the top left corner of its cell
    double Angle = 0;  // text: degrees counter-clockwise
};

class RecordingPaintEngine : public QPaintEngine {
public:
    // With all features claimed, the painter emulates nothing and passes logical coordinates, so
    // the mapping to device pixels has to happen in this class.
    RecordingPaintEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    std::vector<RecordedPrimitive> Primitives;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // Only the parts flagged dirty are taken over; the others keep the value of an earlier call.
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
        for (int i = 0; i < count; ++i)
            Add(RecordedPrimitive::Type::Line, QPolygonF({lines[i].p1(), lines[i].p2()}));
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        QPolygonF polygon;
        for (int i = 0; i < count; ++i)
            polygon << points[i];
        Add(mode == PolylineMode ? RecordedPrimitive::Type::Polyline : RecordedPrimitive::Type::Polygon, polygon);
    }

    void drawRects(const QRectF* rects, int count) override
    {
        // The polygon of a rectangle is closed: 10 x 5 at the origin gives five points, the last
        // equal to the first.
        for (int i = 0; i < count; ++i)
            Add(RecordedPrimitive::Type::Rect, QPolygonF(rects[i]));
    }

    void drawEllipse(const QRectF& rect) override
    {
        RecordedPrimitive& p = Add(RecordedPrimitive::Type::Ellipse, {});
        // Add() got no points and left the bounds empty, so they are set here. Under a rotation
        // this is the box round the turned rectangle, which can be larger than the ellipse.
        p.Bounds = transform_.mapRect(rect);
    }

    void drawPath(const QPainterPath& path) override
    {
        RecordedPrimitive& p = Add(RecordedPrimitive::Type::Path, {});
        p.Bounds = transform_.map(path).boundingRect();
    }

    void drawTextItem(const QPointF& baseline, const QTextItem& item) override
    {
        RecordedPrimitive& p = Add(RecordedPrimitive::Type::Text, {});
        p.Text = item.text();
        // Texts are placed by their cell's top, the whole-pixel ascent above
        // the baseline.
        const double ascent = QFontMetrics(item.font()).ascent();
        // The ascent comes off before the mapping, so that on turned text the shift follows the
        // text's own upward direction.
        p.Origin = transform_.map(QPointF(baseline.x(), baseline.y() - ascent));
        // Device y runs down, hence the minus: a painter turned by -90 degrees gives +90 here.
        p.Angle = -std::atan2(transform_.m12(), transform_.m11()) * 180.0 / M_PI;
        // Also turns a negative zero into a plain 0.
        if (std::fabs(p.Angle) < 1e-9)
            p.Angle = 0;
    }

    // Pixmaps leave no entry in the list.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

private:
    // The reference points into the vector and holds only until the next entry is added; callers
    // fill in the rest at once.
    RecordedPrimitive& Add(RecordedPrimitive::Type kind, const QPolygonF& points)
    {
        RecordedPrimitive p;
        p.Kind = kind;
        p.Points = transform_.map(points);
        p.Bounds = p.Points.boundingRect();
        p.Pen = pen_;
        p.Brush = brush_;
        Primitives.push_back(p);
        return Primitives.back();
    }

    QPen pen_;
    QBrush brush_;
    QTransform transform_;
};

class RecordingPaintDevice : public QPaintDevice {
public:
    explicit RecordingPaintDevice(QSize size = {1000, 1000}) : size_(size) {}
    ~RecordingPaintDevice() override = default;

    QPaintEngine* paintEngine() const override { return engine_.get(); }
    const std::vector<RecordedPrimitive>& Primitives() const { return engine_->Primitives; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        // Millimetres at 96 dpi, cut to whole numbers: 1000 px give 264.
        case PdmWidthMM: return size_.width() * 254 / 960;
        case PdmHeightMM: return size_.height() * 254 / 960;
        case PdmNumColors: return 0x7fffffff;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize size_;
    std::unique_ptr<RecordingPaintEngine> engine_ = std::make_unique<RecordingPaintEngine>();
};
