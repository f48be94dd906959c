#pragma once

// The fields of the input sketch, numbered as the sketch placement and the
// commit rules number them: the panel (1 .. 26), the openings of each kind
// (four fields per rectangle from 28, three per round opening from 71, two
// per polygon from 101) and the point of the additional load (69, 70).
enum class SketchField : int {
    HeightLeft = 1,
    HeightRight,
    PanelLength,
    VsThickness,
    InsulationThickness,
    TsThickness,
    RidgeHeight,
    RidgeX,
    VsRidgeHeight,
    VsRidgeX,
    VsOffsetTopLeft,
    VsOffsetTopRight,
    VsOffsetLeft,
    VsOffsetBottomLeft,
    VsOffsetRight,
    VsOffsetBottomRight,
    CornerReturnLeftWidth,
    CornerReturnLeftDepth,
    CornerReturnRightWidth,
    CornerReturnRightDepth,
    BottomDetailA,
    BottomDetailB,
    BottomDetailE,
    BottomDetailF,
    BottomDetailC,
    BottomDetailD,
    FirstRectOpening = 28,  // y, x, height, length of rectangle 1, then rectangle 2 ...
    LoadPointX = 69,
    LoadPointY = 70,
    FirstRoundOpening = 71,     // centre y, centre x, diameter of round opening 1 ...
    FirstPolygonOpening = 101,  // reference y, x of polygon 1 ...
    LastPolygonOpening = 120,
};

inline constexpr int kSketchFieldSlots = static_cast<int>(SketchField::LastPolygonOpening) + 1;

// The number the sketch placement and the commit rules know a field by, and back.
constexpr int FieldNumber(SketchField field)
{
    return static_cast<int>(field);
}
constexpr SketchField FieldOfNumber(int number)
{
    return static_cast<SketchField>(number);
}
