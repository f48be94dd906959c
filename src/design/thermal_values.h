#pragma once

#include "model/design_results.h"

#include <QString>

#include <array>
#include <optional>

struct PositionInput;
struct ThermalInput;

// The thermal transmittance (U-value) of sandwich panels by the addition
// method: the U-value of the undisturbed wall, plus the point
// transmittances chi of the anchors and pins that cross the insulation, plus
// the linear transmittances psi of the panel joints. An evaluation covers
// one position or several; each gives one row of the U table, and the table
// gives the area-weighted mean. The inserts come from the article numbers
// of the project table (storage/project_u_values.h walks it).

// How the U-value of a panel is found. Only the addition method is
// computed; the integral method is offered but computes nothing.
enum class UValueMethod : int { Addition = 1, Integral = 2 };

// The insert kinds, in the order of InsertThermalTable.
enum class InsertKind : int {
    SleeveAnchor = 0,
    FlatAnchor = 1,
    Krt1 = 2,
    Krt2 = 3,
    ConnectorStirrup = 4,
    ConnectorPin = 5,
    ClipOnPin = 6,
};

// The build-up of the current position, as its project-table rows repeat
// it: the resulting joint conductivity is the joint insulation's plus the
// equivalent one of the joint's air layer.
ThermalBuildUp CurrentThermalBuildUp(const PositionInput& input, const WeightResults& weight);

// What one article of the project table puts through the insulation.
struct InsertCrossSection {
    InsertKind Kind = InsertKind::SleeveAnchor;
    float Area = 0;          // cm2, one piece
    int CoefficientRow = 0;  // row 1..4 of PointTransmittanceCoefficients
};

// The insert of an article number (two prefix characters, the group code,
// then the sizes at fixed places): BQ sleeve anchor (sheet, diameter), WY
// flat anchor (sheet x length), KRT sandwich anchor (two or four wires),
// ZT, ZR, EQ pins (two legs). Empty for other groups (bars, opening-side
// anchors) and for a number too short or with no digits where sizes
// belong.
std::optional<InsertCrossSection> InsertCrossSectionOf(const QString& article);

// chi (W/K) of `count` pieces of cross-section `area` (cm2) with the
// coefficients c0..c5 of the insert's row. Anchors count the whole term per
// piece, pins only the part that depends on the cross-section.
double PointTransmittance(const std::array<double, 7>& c, const ThermalBuildUp& b, InsertKind kind, double area,
                          int count);

// psi (W/mK) of a joint of width `widthMm` and resulting conductivity
// `lambdaJoint` through the insulation of the build-up.
double LinearTransmittance(const ThermalBuildUp& b, double widthMm, double lambdaJoint);

// A new evaluation: the U table and the insert table emptied.
void StartThermalEvaluation(ThermalResults& results);

// Adds `countPerPanel` pieces of `article` on each of `panels` panels to the
// insert table: pieces and areas of the evaluation, and chi of the position
// being evaluated. False when the article is no insert.
bool AddArticleChi(ThermalResults& results, const ThermalInput& input, const ThermalBuildUp& b, const QString& article,
                   int countPerPanel, int panels);

// The U-values of one position of `panels` panels: UValueSummary 0, 1, 2,
// 4 and 5, JointPsi and HalfJointLength, its build-up kept as UBuildUp, and
// its row appended to the U table. The chi added since the last position enter its dU and are
// cleared. A facing area of 0 leaves the terms divided by it at 0.
void ComputePositionU(ThermalResults& results, const ThermalBuildUp& b, const QString& positionName, int panels);

// The area-weighted mean U over the U table (UValueSummary 3), the sums of
// AveragedUValue, each row's share of the heat loss and the three largest
// shares. An empty table or one without area gives a mean and shares of 0.
void AverageUValues(ThermalResults& results);
