#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

class ReportDocument;
struct ReportObject;
struct ReportPage;
struct DesignState;
struct DesignContext;

// The panel drawing on page 1 of the design report. It is not a picture:
// every stroke is an object of the page (line, ellipse, memo), placed in
// report units inside the area the page builder reserves for it. Panel
// values are centimetres.

// From panel centimetres to the page (report units, y downwards).
struct ReportDrawTransform {
    float DrawScaleX = 1;  // report units per cm; both scales hold the same value
    float DrawScaleY = 1;
    float TsOriginX = 0;  // page position of (0, 0) of the load-bearing layer
    float TsOriginY = 0;
    float VsOriginX = 0;  // page position of (0, 0) of the facing layer
    float VsOriginY = 0;
    float DrawBottomY = 0;  // page y of the lowest drawn point of the panel
    float ImportOriginX = 0;  // imported panel: page position of its extent's minimum
    float ImportOriginY = 0;
    float DimChainOffset = 0;  // below DrawBottomY: the panel dimension chain

    QPointF Bearing(float x, float y) const { return {x * DrawScaleX + TsOriginX, TsOriginY - y * DrawScaleY}; }
    QPointF Facing(float x, float y) const { return {x * DrawScaleX + VsOriginX, VsOriginY - y * DrawScaleY}; }
    QPointF Import(float x, float y) const { return {x * DrawScaleX + ImportOriginX, ImportOriginY - y * DrawScaleY}; }
};

// What every layer of the drawing works with: the page it draws on, the
// position, the transform of the frame and the drawing primitives.
class ReportDrawing {
public:
    ReportDrawing(ReportDocument& report, ReportPage& page, const DesignState& state, const DesignContext& context);

    ReportDocument& Report() { return report_; }
    ReportPage& Page() { return page_; }
    const DesignState& State() const { return state_; }
    const DesignContext& Context() const { return context_; }
    ReportDrawTransform Transform;
    bool Colour = true;  // false: black and white

    // The mark colour: green 0x008000 in colour, else black.
    QColor MarkColour() const;

    // The primitives; every object is owned by the page and gets a unique
    // name. A line runs from `a` to `b`.
    ReportObject& Line(QPointF a, QPointF b, const QColor& colour, Qt::PenStyle style = Qt::SolidLine);
    ReportObject& Ellipse(const QRectF& bounds, const QColor& frame, const QColor& fill);
    // A text with its top left corner at `at` (rotation 90: reading upwards
    // from `at`), in points.
    ReportObject& Text(QPointF at, const QString& text, double pointSize, const QColor& colour, int rotation = 0);
    // The width and height of a text as the page measures it.
    QSizeF TextSize(const QString& text, double pointSize) const;

private:
    ReportDocument& report_;
    ReportPage& page_;
    const DesignState& state_;
    const DesignContext& context_;
};

// The whole drawing into the area from `top` with `height` (report units)
// across the page: fits the panel, sets the transform, draws the frame's
// reference marks and calls every layer.
void DrawPanelOnReport(ReportDrawing& drawing, double top, double height);

// The layers of the anchors: every anchor symbol of the three systems
// (sleeve and flat anchors, the added anchor, KRT kinds 1 and 2, pin
// anchors) and their dimension chains. Called by DrawPanelOnReport.
void DrawReportAnchors(ReportDrawing& drawing);
void DrawReportAnchorChains(ReportDrawing& drawing);
