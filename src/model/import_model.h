#pragma once

#include "geometry/point.h"

#include <array>
#include <vector>

// One sandwich element taken over from the CAD program (or built from the
// hand-entered panel): up to six facing parts on one load-bearing layer.
// Lengths in cm in the element plane. Every list is a vector of records,
// so a count is always the size of its list; the writers keep the lists
// within the capacities below.

inline constexpr int kImportMaxParts = 6;
inline constexpr int kImportMaxPartItems = 51;      // strengthenings / openings per part
inline constexpr int kImportMaxInnerOpenings = 10;  // openings inside a strengthening
inline constexpr int kImportMaxBearingStrengthenings = 201;
inline constexpr int kImportMaxContourPoints = 40;  // opening contour of the hand-entered panel

// A point of an outline as the exchange files give it.
struct ImportContourPoint {
    float X = 0;
    float Y = 0;
    float Extra1 = 0;  // line style of the edge to the next point: 1 solid, 2 dashed, 3 dash-dot, 4 dash-dot-dot
    float Pen = 0;     // CAD pen 1..8 of the edge to the next point; 0 = layer colour
};

struct ImportOverallViewLine {
    float LineStyle = 0;
    float X1 = 0;
    float X2 = 0;
    float Y1 = 0;
    float Y2 = 0;
};

// An opening inside a strengthening.
struct ImportInnerOpening {
    float Thickness = 0;
    float Bottom = 0;
    std::vector<Point2F> Points;
};

// A strengthening of a facing part or of the load-bearing layer, with the
// openings inside it (at most kImportMaxInnerOpenings).
struct ImportStrengthening {
    float Thickness = 0;
    float Bottom = 0;
    std::vector<ImportContourPoint> Points;
    std::vector<ImportInnerOpening> Openings;
};

// An opening of a facing part or of the load-bearing layer.
struct ImportOpening {
    float Thickness = 0;
    float Bottom = 0;
    // Part 0 of a model built from the hand-entered panel: 100 + n for
    // rectangular opening n, 200 + n round, 300 + n polygonal; else 0.
    int Source = 0;
    std::vector<ImportContourPoint> Points;
};

// The extreme points of a part outline (ImportAnchorPoints).
struct ImportExtremePoints {
    float LeftX = 0, LeftY = 0;
    float RightX = 0, RightY = 0;
    float BottomX = 0, BottomY = 0;
    float TopX = 0, TopY = 0;
};

// One facing part (ImportPartValues, ImportAnchorPoints, ImportFacingContours,
// ImportFacingGeometry, ImportFacingOpenings of the part).
struct ImportPart {
    float CentroidX = 0, CentroidY = 0, CentroidZ = 0;
    float Bottom = 0;  // underside height
    float Thickness = 0;
    float Weight = 0;  // exchange unit: ten times it is kN
    float MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
    // The lowest top of the element, above its least y: where the anchor
    // placement puts its upper anchors from.
    float TopHeight = 0;
    ImportExtremePoints AnchorPoints;
    std::vector<ImportContourPoint> Contour;          // ImportPartPointCount = its size
    std::vector<ImportStrengthening> Strengthenings;  // at most kImportMaxPartItems
    std::vector<ImportOpening> Openings;              // at most kImportMaxPartItems
};

// The load-bearing layer: one outline with its strengthenings and openings.
struct ImportBearingLayer {
    float Bottom = 0;
    int ContourCount = 0;  // outlines the import found (0 after a reset, 1 usable)
    float MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
    std::vector<ImportContourPoint> Contour;          // PointCount = its size
    std::vector<ImportStrengthening> Strengthenings;  // at most kImportMaxBearingStrengthenings
    std::vector<ImportOpening> Openings;              // at most kImportMaxPartItems
};

// A region where both layers overlap, with the openings inside it (at most
// kImportMaxPartItems). With more than one part, contour c lies in part c.
struct ImportIntersection {
    float MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
    std::vector<Point2F> Points;
    std::vector<std::vector<Point2F>> Openings;
};

struct ImportExtentValues {
    float MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
};

inline constexpr Point2F kNoInsertionPoint{1e11f, 1e11f};

struct ImportModel {
    // Parts 0 .. ImportPartCount - 1 (1 to 6).
    std::vector<ImportPart> Parts = std::vector<ImportPart>(1);
    Point2F MainInsertionPoint = kNoInsertionPoint;
    ImportBearingLayer Bearing;                     // ImportBearingValues and its lists
    std::vector<ImportIntersection> Intersections;  // at most kImportMaxParts
    std::vector<ImportOverallViewLine> OverallView;
    ImportExtentValues Extent;
};

// The leftmost outline point of all parts, the lowest among equally
// leftmost ones; kNoInsertionPoint without points.
Point2F ComputeMainInsertionPoint(const ImportModel& model);

// The extent of the overall-view lines; all 0 without lines.
ImportExtentValues ExtentFromOverallView(const ImportModel& model);

// The facing openings of a part become these contours; more than the
// capacity are dropped, each contour is cut to kImportMaxContourPoints.
// Part 0 takes the sources given (0 where none is given). A part that does
// not exist is left alone.
void SetPartOpenings(ImportModel& model, int part, const std::vector<std::vector<ImportContourPoint>>& contours,
                     const std::vector<int>& sources);

// Sets the number of parts (clamped to 1 .. kImportMaxParts); parts beyond
// it are dropped, new ones start empty.
void SetImportPartCount(ImportModel& model, int count);
