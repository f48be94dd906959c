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

    // Geometry derived by the last sketch redraw of a hand-entered panel
    // (see sketch_geometry.h); not stored in position files.
    // Load-bearing corners as x, y pairs in its own frame: bottom left,
    // top left, ridge or top middle, top right, bottom right.
    std::array<float, 10> SketchOutlineKeys{};
    // [0] top extent of the whole panel above the load-bearing bottom;
    // [3..12] the facing-layer corners (same order) in the load-bearing frame.
    std::array<float, 13> TsOutlineKeys{};
    // atan |EdgeSlopes| of [0], [2] and [1], radians.
    std::array<double, 3> EdgeSlopeAngles{};
    // Pixel origins of the sketch views: [0]/[1] load-bearing frame and
    // [2]/[3] facing frame of the front view, [4]/[5] section band,
    // [6..13] detail column.
    std::array<float, 14> SketchOrigins{};
    // [0..3] imported-panel transform, [4..7] standard-panel offsets.
    std::array<float, 8> SketchTransform{};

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
