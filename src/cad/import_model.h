#pragma once

#include <array>
#include <vector>

// One sandwich element taken over from the CAD program (or built from the
// hand-entered panel): up to six facing parts on one load-bearing layer.
// Lengths in cm in the element plane; arrays of parts, strengthenings and
// openings are 0-based. Every point list is a vector, so a count can never
// run past its list: the counts below always equal the list sizes, and the
// writers keep them within the capacities.

inline constexpr int kImportMaxParts = 6;
inline constexpr int kImportMaxPartItems = 51;       // strengthenings / openings per part
inline constexpr int kImportMaxInnerOpenings = 10;   // openings inside a strengthening
inline constexpr int kImportMaxBearingStrengthenings = 201;
inline constexpr int kImportMaxContourPoints = 40;   // opening contour of the hand-entered panel

struct ImportContourPoint {
    float X = 0;
    float Y = 0;
    float Extra1 = 0;  // third value of a 2D exchange point; nothing reads it
    float Pen = 0;     // CAD pen 1..8 of the edge to the next point; 0 = layer colour
};

struct ImportOutlinePoint {
    float X = 0;
    float Y = 0;
};

struct ImportOverallViewLine {
    float LineStyle = 0;
    float X1 = 0;
    float X2 = 0;
    float Y1 = 0;
    float Y2 = 0;
};

template <typename T>
using PerPart = std::array<T, kImportMaxParts>;
template <typename T>
using PerPartItem = std::array<std::array<T, kImportMaxPartItems>, kImportMaxParts>;
template <typename T>
using PerPartItemOpening =
    std::array<std::array<std::array<T, kImportMaxInnerOpenings>, kImportMaxPartItems>, kImportMaxParts>;

struct ImportPartValueArrays {
    PerPart<float> CentroidX{}, CentroidY{}, CentroidZ{};
    PerPart<float> Bottom{}, Thickness{};
    PerPart<float> Weight{};  // exchange unit: ten times it is kN
    PerPart<float> MinX{}, MinY{}, MaxX{}, MaxY{};
};

struct ImportAnchorPointArrays {
    PerPart<float> LeftX{}, LeftY{}, RightX{}, RightY{};
    PerPart<float> BottomX{}, BottomY{}, TopX{}, TopY{};
};

struct ImportInsertionPoint {
    float X = 1e11f;
    float Y = 1e11f;
};

struct ImportFacingGeometryGroup {
    PerPart<int> Count{};
    PerPartItem<int> PointCount{};
    PerPartItem<float> Thickness{};
    PerPartItem<float> Bottom{};
    PerPartItem<std::vector<ImportContourPoint>> Points{};
    PerPartItem<int> OpeningCount{};
    PerPartItemOpening<int> OpeningPointCount{};
    PerPartItemOpening<float> OpeningThickness{};
    PerPartItemOpening<float> OpeningBottom{};
    PerPartItemOpening<std::vector<ImportOutlinePoint>> OpeningPoints{};
};

struct ImportFacingOpeningGroup {
    PerPart<int> Count{};
    PerPartItem<int> PointCount{};
    PerPartItem<float> Thickness{};
    PerPartItem<float> Bottom{};
    // Part 0 of a model built from the hand-entered panel: 100 + n for
    // rectangular opening n, 200 + n round, 300 + n polygonal.
    std::array<int, kImportMaxPartItems> Source{};
    PerPartItem<std::vector<ImportContourPoint>> Points{};
};

struct ImportBearingValueGroup {
    float Bottom = 0;
    int ContourCount = 0;
    int PointCount = 0;
    float MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
    std::vector<ImportContourPoint> Contours;
};

struct ImportBearingStrengtheningGroup {
    std::array<float, kImportMaxBearingStrengthenings> Bottom{};
    std::array<float, kImportMaxBearingStrengthenings> Thickness{};
    int Count = 0;
    std::array<int, kImportMaxBearingStrengthenings> PointCount{};
    std::array<std::vector<ImportContourPoint>, kImportMaxBearingStrengthenings> Points{};
    std::array<int, kImportMaxBearingStrengthenings> OpeningCount{};
    std::array<std::array<int, kImportMaxInnerOpenings>, kImportMaxBearingStrengthenings> OpeningPointCount{};
    std::array<std::array<float, kImportMaxInnerOpenings>, kImportMaxBearingStrengthenings> OpeningThickness{};
    std::array<std::array<float, kImportMaxInnerOpenings>, kImportMaxBearingStrengthenings> OpeningBottom{};
    std::array<std::array<std::vector<ImportOutlinePoint>, kImportMaxInnerOpenings>, kImportMaxBearingStrengthenings>
        OpeningPoints{};
};

struct ImportBearingOpeningGroup {
    int Count = 0;
    std::array<int, kImportMaxPartItems> PointCount{};
    std::array<float, kImportMaxPartItems> Thickness{};
    std::array<float, kImportMaxPartItems> Bottom{};
    std::array<int, kImportMaxPartItems> Source{};
    std::array<std::vector<ImportContourPoint>, kImportMaxPartItems> Points{};
};

struct ImportIntersectionContourGroup {
    PerPart<float> MinX{}, MinY{}, MaxX{}, MaxY{};
    PerPart<int> PointCount{};
    PerPart<std::vector<ImportOutlinePoint>> Points{};
    int Count = 0;
};

struct ImportIntersectionOpeningGroup {
    PerPartItem<int> PointCount{};
    PerPart<int> Count{};
    PerPartItem<std::vector<ImportOutlinePoint>> Points{};
};

struct ImportOverallViewGroup {
    int LineCount = 0;
    std::vector<ImportOverallViewLine> Lines;
};

struct ImportExtentValues {
    float MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
};

// The import model as the design state holds it. ImportPartCount lives in
// CadFields beside the import mode.
struct ImportModel {
    PerPart<int> ImportPartPointCount{};
    ImportPartValueArrays ImportPartValues;
    ImportAnchorPointArrays ImportAnchorPoints;
    ImportInsertionPoint MainInsertionPoint;
    PerPart<std::vector<ImportContourPoint>> ImportFacingContours{};
    ImportFacingGeometryGroup ImportFacingGeometry;
    ImportFacingOpeningGroup ImportFacingOpenings;
    ImportBearingValueGroup ImportBearingValues;
    ImportBearingStrengtheningGroup ImportBearingStrengthenings;
    ImportBearingOpeningGroup ImportBearingOpenings;
    ImportIntersectionContourGroup ImportIntersectionContours;
    ImportIntersectionOpeningGroup ImportIntersectionOpenings;
    ImportOverallViewGroup ImportOverallView;
    ImportExtentValues ImportExtent;
};

// The leftmost outline point of all parts 0 .. partCount - 1, the lowest
// among equally leftmost ones; (1e11, 1e11) without points.
ImportInsertionPoint ComputeMainInsertionPoint(const ImportModel& model, int partCount);

// The extent of the overall-view lines (starting at 1e8 / 1e-6).
ImportExtentValues ExtentFromOverallView(const ImportModel& model);

// Facing opening contours of part 0 are replaced by these contours; more
// than the capacity are dropped, each contour is cut to kImportMaxContourPoints.
void SetPartOpenings(ImportModel& model, int part, const std::vector<std::vector<ImportContourPoint>>& contours,
                     const std::vector<int>& sources);

// Clears the counts, underside heights, extents and extreme points.
void ClearImportModel(ImportModel& model);
