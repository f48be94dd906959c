#pragma once

#include "geometry/point.h"

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPen>
#include <QPoint>

class QPainter;

// Pens, fonts and small marks shared by the sketches of the input view.
// Colours are 0xBBGGRR values as the state keeps them.

// The sheet of the input sketch (blue 0xEB, green 0xE3, red 0xE3).
inline constexpr int kSketchBackground = 0xEBE3E3;
inline constexpr int kSketchSelected = 0x008000;  // selected objects
inline constexpr int kSketchLime = 0x00FF00;
inline constexpr int kSketchRed = 0x0000FF;
inline constexpr int kSketchBlack = 0x000000;
inline constexpr int kSketchGrey = 0x808080;

QPen SketchPen(int colour, int width, Qt::PenStyle style = Qt::SolidLine);

// A font by the height of its whole line cell in pixels (the way the
// sketch sizes its titles and dimension texts).
QFont SketchFont(int cellHeight, bool bold);

// Pixel positions truncate toward zero.
QPoint SketchPixel(float x, float y);
QPoint SketchPixel(Point2F p);

// The small circle that marks a measured point of a dimension, radius r,
// drawn with the current pen and filled with the sheet colour.
void DrawDimensionMark(QPainter& painter, QPoint centre, int radius);

// A pen-position canvas over a QPainter: MoveTo/LineTo build one path per
// pen, so corners of polylines join cleanly; the path is stroked when the
// pen changes, before circles and texts, and at Flush or destruction.
class SketchCanvas {
public:
    explicit SketchCanvas(QPainter& painter);
    ~SketchCanvas();
    SketchCanvas(const SketchCanvas&) = delete;
    SketchCanvas& operator=(const SketchCanvas&) = delete;

    void SetPen(int colour, int width, Qt::PenStyle style = Qt::SolidLine);
    void MoveTo(QPoint p);
    void LineTo(QPoint p);
    void Line(QPoint a, QPoint b);
    // A circle of radius r round c, filled with `fill` (0xBBGGRR) or left
    // empty when fill is negative.
    void Circle(QPointF c, double r, int fill);
    // Text with its top left corner at p.
    void Text(QPoint topLeft, const QString& text, const QFont& font, int colour = kSketchBlack);
    void Flush();
    QPainter& Painter();

private:
    QPainter& painter_;
    QPen pen_;
    QPainterPath path_;
    QPointF position_;
    QPointF subpathStart_;
    bool subpathOpen_ = false;
    QPointF Offset(QPoint p) const;
};
