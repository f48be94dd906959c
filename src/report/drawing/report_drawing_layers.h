#pragma once

#include "report/drawing/report_drawing.h"

#include <optional>

struct RectOpeningOutline;

// The layers of the panel drawing that DrawPanelOnReport runs, one file
// each; declared here so that each can be built and checked on its own.

// The transform that fits the panel into the area from `top` with `height`
// across a page `pageWidth` wide (report units); nothing when the panel
// has no extent in x or y, which then draws an empty frame.
std::optional<ReportDrawTransform> FitReportDrawing(const DesignState& state, double pageWidth, double top,
                                                    double height);

// The hand-entered panel: strengthenings, both outlines, the openings with
// their rims and HJ anchors, and the common layers at their places.
void DrawReportParametricPanel(ReportDrawing& drawing);
// The rim of a rectangular opening of the load-bearing layer, drawn round
// its facing-layer outline: pushed out by BottomDetailF to the left, top,
// right, and below when BottomDetailOn is 1.
void DrawReportRectOpeningRim(ReportDrawing& drawing, const RectOpeningOutline& outline);
// The contours of an imported element, then the common layers.
void DrawReportImportedPanel(ReportDrawing& drawing);

// The common layers: the panel and pin-grid chains (drawn under the
// load-bearing outline of a hand-entered panel), then anchors, pins and
// the anchors' chains.
void DrawReportPanelChainLayers(ReportDrawing& drawing);
void DrawReportAnchorAndPinLayers(ReportDrawing& drawing);

void AddReportPanelDimensionChains(ReportDrawing& drawing);
void AddReportPinGridDimensionChain(ReportDrawing& drawing);
void DrawReportPins(ReportDrawing& drawing);

// The anchor symbols, each centred on `centre` (page), its body in `body`;
// each returns the area it covers.
// The sleeve anchor: its circle and its two or four bars.
QRectF DrawReportSleeveAnchor(ReportDrawing& drawing, const SleeveAnchorSymbol& sleeve, QPointF centre,
                              const QColor& body);
// The flat anchors of a slot (1..4, 5 the added anchor) as the plan sizes
// and lays them, a pair side by side across them: plates, end bars,
// straight bars; the insulation-class frames round each anchor
// (`ownFrames`) or once round the last one (`groupFrames`).
QRectF DrawReportFlatAnchor(ReportDrawing& drawing, const AnchorMarker& anchor, QPointF centre, const QColor& body,
                            bool groupFrames, bool ownFrames);
// The pin anchor of a slot (1..4) as the plan sizes and lays it: two pins
// `widthCm` wide in `pins`, and its insulation-class frames.
QRectF DrawReportPinAnchor(ReportDrawing& drawing, const AnchorMarker& anchor, QPointF centre, const QColor& pins,
                           double widthCm);
// One sandwich anchor of its kind (1 or 2) and body, along page x when
// `alongX`, with its square insulation-class frames.
QRectF DrawReportSandwichAnchor(ReportDrawing& drawing, const SandwichAnchorSymbol& anchor, QPointF centre, bool alongX,
                                const QColor& body);
