#pragma once

#include "geometry/point.h"
#include "model/transport_anchor_tables.h"
#include "model/transport_anchors.h"

#include <vector>

class QPainter;
struct DesignState;
struct ScreenLayout;

// The transport anchors on the input sketch: each anchor as a section
// drawing hanging down from its point on the top edge, with the box the
// mouse selects it by.

// Pixels per cm of the sketch the anchors are drawn on: x and y.
struct SketchScales {
    float X = 0;
    float Y = 0;
};
SketchScales SketchScaleOf(const ScreenLayout& screen, bool imported);

// The pixel point of a point of the element.
Point2F TransportAnchorPixel(const ScreenLayout& screen, bool imported, float x, float y);

// Sizes of one symbol in pixels, from the catalogue row that draws the
// variant and the chosen length.
struct TransportSymbolSizes {
    float Recess = 0;  // radius of the recess
    float Head = 0;    // widths
    float Shaft = 0;
    float Foot = 0;
    float SetIn = 0;  // heights
    float HeadHeight = 0;
    float Neck = 0;
    float FootTaper = 0;
    float FootPlate = 0;
    float Length = 0;
    float HitHeight() const { return Length + 3; }
    float HitWidth() const { return Head; }
};
TransportSymbolSizes TransportAnchorSymbolSizes(const TransportAnchorTables& tables,
                                                const TransportAnchorSettings& anchors,
                                                const TransportAnchorResults& results, SketchScales scale);

// The outline strokes of a symbol with its top at `top`: pairs of points.
std::vector<std::pair<Point2F, Point2F>> TransportSymbolOutline(const TransportSymbolSizes& sizes, Point2F top);

// 0 none, 1 left, 2 right: the anchor whose box (width W centred on its x,
// height H below its point, edges included) holds the point; the right
// anchor wins where the boxes overlap.
int HitTestTransportAnchors(Point2F click, Point2F left, Point2F right, float width, float height);

// The centroid cross, the dimension lines, both symbols and (hand-entered
// panel) the plan marks in the section view, in the anchor pen colour.
void PaintTransportAnchors(QPainter& painter, const DesignState& state, const TransportAnchorTables& tables);
