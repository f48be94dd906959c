#pragma once

#include "drawing/drawing_plan.h"
#include "drawing/number_places.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

class ReportDocument;
class TextMeasure;
struct ReportObject;
struct ReportPage;
struct DesignState;
struct DesignContext;

// The panel drawing on page 1 of the design report. It is not a picture:
// every stroke is an object of the page (line, ellipse, memo), placed in
// report units inside the area the page builder reserves for it. Panel
// values are centimetres.

// The font size of chain labels and anchor numbers, points.
inline constexpr double kReportChainFontSize = 8;
// The size of a chain label that does not fit its segment at full size.
inline constexpr double kReportSmallerChainFontSize = 6;

// From panel centimetres to the page (report units, y downwards).
struct ReportDrawTransform {
    float DrawScaleX = 1;  // report units per cm; both scales hold the same value
    float DrawScaleY = 1;
    float TsOriginX = 0;  // page position of (0, 0) of the load-bearing layer
    float TsOriginY = 0;
    float VsOriginX = 0;  // page position of (0, 0) of the facing layer
    float VsOriginY = 0;
    float DrawBottomY = 0;    // page y of the lowest drawn point of the panel
    float ImportOriginX = 0;  // imported panel: page position of its extent's minimum
    float ImportOriginY = 0;
    float DimChainOffset = 0;  // below DrawBottomY: the panel dimension chain
    // Length of the facing layer as drawn (cm): TotalLength of a hand-entered
    // panel, the current part's x extent of an imported one.
    float FacingLength = 0;

    QPointF Bearing(float x, float y) const { return {x * DrawScaleX + TsOriginX, TsOriginY - y * DrawScaleY}; }
    QPointF Facing(float x, float y) const { return {x * DrawScaleX + VsOriginX, VsOriginY - y * DrawScaleY}; }
    QPointF Import(float x, float y) const { return {x * DrawScaleX + ImportOriginX, ImportOriginY - y * DrawScaleY}; }
};

// An anchor's number waiting for its place: it is written after every
// layer, clear of what they drew. Report units.
struct ReportAnchorNumber {
    QString Text;
    QColor Colour;
    QRectF Own;                           // the place the anchor's symbol gives its text; empty: none
    QSizeF Size;                          // of its text
    QRectF Symbol;                        // what the anchor's symbol covers (both anchors of a double point)
    NumberSide Side = NumberSide::Below;  // the side it stands on first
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
    // The drawing plan of the page, built from the state when a layer
    // first asks for it and then kept for every later layer.
    const DrawingPlan& Plan() const;
    ReportDrawTransform Transform;
    bool Colour = true;  // false: black and white
    // The metrics texts are placed by; nullptr: the fonts of this machine.
    const TextMeasure* Measure = nullptr;

    // A colour of the state (0xBBGGRR) in colour, black in black and white.
    QColor LayerColour(int bgr) const;

    // The mark colour: green 0x008000 in colour, else black.
    QColor MarkColour() const;

    // The primitives; every object is owned by the page and gets a unique
    // name. A line runs from `a` to `b`.
    ReportObject& Line(QPointF a, QPointF b, const QColor& colour, Qt::PenStyle style = Qt::SolidLine);
    ReportObject& Ellipse(const QRectF& bounds, const QColor& frame, const QColor& fill);
    // A rectangle (an invalid fill: none); `corner` rounds its corners by
    // that radius.
    ReportObject& Rectangle(const QRectF& bounds, const QColor& frame, const QColor& fill, double corner = 0);
    // The grey dot at a dimension's end: MarkerRadius round `centre`,
    // framed in `colour`; its size does not follow the drawing's scale.
    ReportObject& Dot(QPointF centre, const QColor& colour);
    // A text in points, its memo's top left corner at `at`, sized to the
    // text (rotation 90: the memo stands upright and the text reads upwards
    // from its bottom left corner).
    ReportObject& Text(QPointF at, const QString& text, double pointSize, const QColor& colour, int rotation = 0);
    // The width and height of a text as the page measures it.
    QSizeF TextSize(const QString& text, double pointSize) const;

    // Dimension lines with ticks of kDimTickLength and a grey dot at both
    // ends. Horizontal: from (x, y) to (x + length, y). Vertical: from (x, y)
    // to (x, y + length); chains pass a negative length (upwards). Tick side
    // 0: the long arm of each tick points down (horizontal) or right
    // (vertical); else up or left.
    void HorizontalDimension(int tickSide, const QColor& colour, double x, double y, double length);
    void VerticalDimension(int tickSide, const QColor& colour, double x, double y, double length);

    // The text of a chain label: a length in cm shown in the display unit
    // with `digits` decimals (never fewer than none), trimmed.
    QString ChainLabel(float cm, int digits) const;
    // A chain label in 8 point (or `pointSize`): standing on the line at
    // `y`, from `left`; `farSide`: hanging below it.
    ReportObject& HorizontalChainLabel(double left, double y, const QString& text, const QColor& colour,
                                       double pointSize = kReportChainFontSize, bool farSide = false);
    // A chain label in 8 point (or `pointSize`) turned upwards, left of the
    // line at `x` (`farSide`: right of it), from `top` down over the text
    // width plus `extra`, centred in its memo.
    ReportObject& VerticalChainLabel(double x, double top, const QString& text, const QColor& colour, double extra = 8,
                                     double pointSize = kReportChainFontSize, bool farSide = false);

    // The anchors' numbers, queued by the anchor layer, and the page
    // objects they keep clear of: ranges of Page().Objects that a layer
    // marks (chains, symbols, the centre-of-gravity cross), and the rest of
    // the drawing (outlines, openings, pins), which a number leaves only
    // where it can.
    std::vector<ReportAnchorNumber> AnchorNumbers;
    size_t ObjectCount() const;
    void KeepNumbersOff(size_t from, bool hard = true);
    struct ObjectRange {
        size_t From = 0;
        size_t To = 0;
        bool Hard = true;
    };
    const std::vector<ObjectRange>& NumberObstacles() const { return obstacles_; }

private:
    std::vector<ObjectRange> obstacles_;
    ReportDocument& report_;
    ReportPage& page_;
    const DesignState& state_;
    const DesignContext& context_;
    mutable std::optional<DrawingPlan> plan_;
};

// The whole drawing into the area from `top` with `height` (report units)
// across the page: fits the panel, sets the transform, draws the frame's
// reference marks and calls every layer.
void DrawPanelOnReport(ReportDrawing& drawing, double top, double height);

// The layers of the anchors: every anchor symbol of the three systems
// (sleeve and flat anchors, the added anchor, KRT kinds 1 and 2, pin
// anchors), drawn stroke by stroke, with their numbers queued in
// AnchorNumbers, and their dimension chains. Called by DrawPanelOnReport.
void DrawReportAnchors(ReportDrawing& drawing);
void DrawReportAnchorChains(ReportDrawing& drawing);
// The numbers DrawReportAnchors queued, each at the first of its places
// that crosses no marked object and no number written before it. Called by
// DrawPanelOnReport after the last layer.
void DrawReportAnchorNumbers(ReportDrawing& drawing);
