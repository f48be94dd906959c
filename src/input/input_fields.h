#pragma once

#include <array>

// Fields of the design state that belong to the panel geometry input.
// Lengths in cm; the panel frame has its origin at the lower-left corner
// of the facing layer, x to the right, y upwards.
struct InputFields {
    // Layers
    float TsThickness = 0;
    float InsulationThickness = 0;
    float VsThickness = 0;
    float VsMaxThickness = 0;
    float DesignVsThickness = 0;
    int DesignVsFixed = 0;
    int ShowDimensionEdits = 0;
    int RejectedLayerField = 0;

    // Load-bearing layer outline
    float HeightLeft = 0;
    float HeightRight = 0;
    float PanelLength = 0;
    float RidgeHeight = 0;
    float RidgeX = 0;
    float RidgeInTs = 0;  // 1.0 = the load-bearing layer has a ridge

    // Facing layer against the load-bearing layer
    float VsOffsetLeft = 0;
    float VsOffsetRight = 0;
    float VsOffsetBottomLeft = 0;
    float VsOffsetBottomRight = 0;
    float VsOffsetTopLeft = 0;
    float VsOffsetTopRight = 0;
    float VsRidgeHeight = 0;
    float VsRidgeX = 0;
    float RidgeInVs = 0;  // 1.0 = the facing layer has a ridge

    // Corner returns and bottom detail
    int CornerReturnLeft = 0;
    int CornerReturnRight = 0;
    float CornerReturnLeftWidth = 0;
    float CornerReturnRightWidth = 0;
    float CornerReturnLeftDepth = 0;
    float CornerReturnRightDepth = 0;
    float TotalLength = 0;
    float BottomDetailOn = 0;
    float BottomDetailA = 0;
    float BottomDetailB = 0;
    float BottomDetailC = 0;
    float BottomDetailD = 0;
    float BottomDetailE = 0;
    float BottomDetailF = 0;

    std::array<float, 8> EdgeSlopes{};  // numbered 0 to 7
    float MoveStep = 0;

    // Additional load: [0] F in kN, [1] x, [2] y in the panel frame
    std::array<float, 3> ExtraLoad{};
    int ExtraLoadPointCount = 0;

    // Sizes the edit placement of the input sketch assumes (pixels)
    int SketchEditWidth = 0;
    int SketchEditWidthNarrow = 0;
    int SketchEditHeight = 0;

    // Opening lists (the records live with the opening geometry)
    int RectOpeningCount = 0;
    int RoundOpeningCount = 0;
    int PolyOpeningCount = 0;
    int OpeningTableKind = 0;
    std::array<int, 10> EdgeOpeningCounts{};
    int RectDimsOn = 0;
    int RoundDimsOn = 0;
    int PolyDimsOn = 0;

    int StrengtheningCount = 0;
};
