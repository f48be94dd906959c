#pragma once

#include "model/derived_data.h"
#include "model/position_input.h"

// The edges of both layers in the panel frame, as the opening geometry
// reads them. Heights include the load-bearing bottom offset B.
struct LayerEdges {
    float B = 0;                 // VsOffsetBottomLeft: bottom of the load-bearing layer
    bool VsBottomRises = false;  // VsOffsetBottomLeft > VsOffsetBottomRight
    // Facing layer
    float VsRight = 0;  // TotalLength
    float Tl = 0;       // top-left height above the load-bearing bottom
    float Tr = 0;       // top-right height
    float Tk = 0;       // ridge height
    bool VsRidge = false;
    float VsRidgeX = 0;
    // Load-bearing layer
    float TsLeft = 0;   // VsOffsetLeft
    float TsRight = 0;  // VsOffsetLeft + PanelLength
    float HL = 0;
    float HR = 0;
    float Apex = 0;  // HeightLeft + RidgeHeight
    bool TsRidge = false;
    float TsRidgeX = 0;  // VsOffsetLeft + RidgeX
    // EdgeSlopes 0 to 7 as the last sketch geometry left them
    float S[8] = {};
};

LayerEdges GetLayerEdges(const PanelInput& panel, const SketchGeometry& sketch);

// Height of the facing bottom edge at x.
float FacingBottomAt(const LayerEdges& e, float x);
// Heights of the tops at a point's own x (ridge apex not used: left slope
// up to and including the ridge position, right slope beyond it).
float FacingTopAt(const LayerEdges& e, float x);
float BearingTopAt(const LayerEdges& e, float x);

// Layer membership of one opening. Sets its in-facing and in-load-bearing
// flags; the rectangle also gets both six-point outlines (full rectangle in
// a layer it cuts, collapsed to its corner otherwise). Round openings are
// judged on their two polygons as they stand.
void ClassifyRectOpeningLayers(const LayerEdges& edges, const RectOpening& opening, RectOpeningCut& cut);
void ClassifyRoundOpeningLayers(const LayerEdges& edges, const RoundOpening& opening, RoundOpeningCut& cut);
void ClassifyPolygonOpeningLayers(const LayerEdges& edges, const PolygonOpening& opening, PolygonOpeningCut& cut);
