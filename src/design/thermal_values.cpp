/*
 * Turns the layers of a wall and the article numbers of its inserts into the terms of the U-value.
 * StartThermalEvaluation empties the tables; then, position by position, AddArticleChi is called
 * for the articles and ComputePositionU closes the position with a table row. AverageUValues comes
 * last, as it needs every row. The calls share ThermalResults: InsertThermalTable gathers the
 * inserts, and its PositionChi carries chi from AddArticleChi to ComputePositionU. Lengths arrive
 * in cm or mm and are converted to metres inside the formulas.
 */
#include "design/thermal_values.h"

#include "model/position_input.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

namespace {

constexpr double kCmToM = 0.01;
constexpr double kMmToM = 0.001;
constexpr double kCm2PerM2 = 10000.0;
// mm2 to cm2
constexpr double kMm2ToCm2 = 0.01;

// Rows of PointTransmittanceCoefficients.
constexpr int kSleeveRow = 1;
constexpr int kFlatRow = 2;
constexpr int kKrtRow = 3;
constexpr int kPinRow = 4;

// chi of the inserts counts 1 % more in dU; the fastener correction dU_f
// takes 0.8 of its term.
constexpr double kChiAllowance = 1.01;
constexpr double kFastenerFactor = 0.8;

// The whole number in characters first..first + count - 1 (1-based) of
// `text`; empty when the text ends before or a character is no digit.
std::optional<int> DigitsAt(const QString& text, int first, int count)
{
    // Checked before any character is read: DigitsAt(article, 10, 3) needs a text of at least 12
    // characters.
    if (first < 1 || text.size() < first - 1 + count)
        return std::nullopt;
    int value = 0;
    for (int k = 0; k < count; ++k) {
        const QChar c = text[first - 1 + k];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

double InsulationDepth(const ThermalBuildUp& b)
{
    return b.InsulationThickness * kCmToM;
}

// R of the insulation alone and R_T of the whole wall with its surfaces
// (m2K/W).
double InsulationResistance(const ThermalBuildUp& b)
{
    return InsulationDepth(b) / b.LambdaInsulation;
}

double TotalResistance(const ThermalBuildUp& b)
{
    // Example: Rsi 0.13, 14 cm bearing layer at 2.3, insulation 4.0, 7 cm facing at 2.3 and Rse
    // 0.04 give 0.13 + 0.061 + 4.0 + 0.030 + 0.04 = 4.26 m2K/W. The three conductivities are
    // divisors and must not be 0.
    return b.Rsi + b.TsThickness * kCmToM / b.LambdaBearing + InsulationResistance(b) +
           b.VsThickness * kCmToM / b.LambdaFacing + b.Rse;
}

// Area (cm2) of `wires` round wires of diameter d (mm).
double WireArea(double d, int wires)
{
    // Example: two wires of 6.5 mm give pi * 3.25^2 * 2 = 66.4 mm2, which is 0.664 cm2.
    return std::numbers::pi * (d / 2) * (d / 2) * wires * kMm2ToCm2;
}

// n x N pieces added to a count that stays within int.
int AddPieces(int count, int countPerPanel, int panels)
{
    // The product of two ints plus a third fits in long long, so the sum is exact before it is
    // clamped back to the range of int.
    const long long sum = static_cast<long long>(count) + static_cast<long long>(countPerPanel) * panels;
    return int(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

ThermalBuildUp CurrentThermalBuildUp(const PositionInput& input, const WeightResults& weight)
{
    const ThermalInput& t = input;
    ThermalBuildUp b;
    b.FacingArea = weight.JointLengthArea[2];
    b.JointLength = {weight.JointLengthArea[0], weight.JointLengthArea[1]};
    b.VsThickness = input.VsThickness;
    b.InsulationThickness = input.InsulationThickness;
    b.TsThickness = input.TsThickness;
    b.LambdaFacing = t.LayerConductivity[0];
    b.LambdaInsulation = t.LayerConductivity[3];
    b.LambdaBearing = t.LayerConductivity[4];
    b.LambdaAnchor = t.JointConductivity[0];
    // The indices are offset by one because JointConductivity[0] is the anchor's conductivity; the
    // joint values start at [1].
    b.LambdaJoint = {t.JointInsulation[0] + t.JointConductivity[1], t.JointInsulation[1] + t.JointConductivity[2]};
    b.JointWidth = {t.JointInsulation[2], t.JointInsulation[3]};
    b.Rsi = t.SurfaceResistance[0];
    b.Rse = t.SurfaceResistance[1];
    return b;
}

std::optional<InsertCrossSection> InsertCrossSectionOf(const QString& article)
{
    // mid counts from 0 and DigitsAt from 1, so this is characters 3 and 4. A shorter text matches
    // no group and ends in the empty result.
    const QString group = article.mid(2, 2);
    if (group == QLatin1String("BQ") || group == QLatin1String("WY")) {
        // Sheet thickness in 0.1 mm, then height and diameter or length (mm).
        const std::optional<int> sheet = DigitsAt(article, 5, 2);
        const std::optional<int> size = DigitsAt(article, 10, 3);
        if (!sheet || !size)
            return std::nullopt;
        const double t = *sheet * 0.1;
        if (group == QLatin1String("BQ")) {
            const double r = *size / 2.0;
            // Ring around the inner radius r with the sheet outside it. Example: sheet 15 and size
            // 051 give t = 1.5 and r = 25.5 mm, so pi * (27^2 - 25.5^2) = 247 mm2 or 2.47 cm2.
            const double area = std::numbers::pi * ((r + t) * (r + t) - r * r) * kMm2ToCm2;
            return InsertCrossSection{InsertKind::SleeveAnchor, float(area), kSleeveRow};
        }
        return InsertCrossSection{InsertKind::FlatAnchor, float(t * *size * kMm2ToCm2), kFlatRow};
    }
    if (group == QLatin1String("KR")) {
        // "KRT", the kind digit, the wire code; wire code 07 is 6.5 mm.
        const std::optional<int> kind = DigitsAt(article, 6, 1);
        const std::optional<int> code = DigitsAt(article, 7, 2);
        if (!kind || !code || (*kind != 1 && *kind != 2))
            return std::nullopt;
        const double d = *code == 7 ? 6.5 : double(*code);
        if (*kind == 1)
            return InsertCrossSection{InsertKind::Krt1, float(WireArea(d, 2)), kKrtRow};
        return InsertCrossSection{InsertKind::Krt2, float(WireArea(d, 4)), kKrtRow};
    }
    InsertKind pin{};
    if (group == QLatin1String("ZT"))
        pin = InsertKind::ConnectorStirrup;
    else if (group == QLatin1String("ZR"))
        pin = InsertKind::ConnectorPin;
    else if (group == QLatin1String("EQ"))
        pin = InsertKind::ClipOnPin;
    else
        return std::nullopt;
    // Diameter in 0.1 mm; a pin crosses the insulation with two legs.
    const std::optional<int> diameter = DigitsAt(article, 5, 2);
    if (!diameter)
        return std::nullopt;
    // Example: the digits 40 mean 4.0 mm, and two legs give pi * 2^2 * 2 = 25.1 mm2 or 0.251 cm2.
    return InsertCrossSection{pin, float(WireArea(*diameter * 0.1, 2)), kPinRow};
}

double PointTransmittance(const std::array<double, 7>& c, const ThermalBuildUp& b, InsertKind kind, double area,
                          int count)
{
    const double d = InsulationDepth(b);
    // This part does not depend on the cross-section; c[4] here and c[0] below are divisors and
    // must not be 0.
    const double base = std::pow(double(b.LambdaInsulation), c[5]) / c[4];
    const double through = std::pow(InsulationResistance(b) / TotalResistance(b), c[3]) * std::pow(area, c[2]) /
                           (c[0] * std::pow(d, c[1]));
    // With base 0.002, through 0.001 and four pieces, a sleeve or flat anchor gives 0.012 and the
    // other kinds, KRT included, 0.006. For those kinds base enters once per call, so splitting
    // one count over two calls raises the sum.
    if (kind == InsertKind::SleeveAnchor || kind == InsertKind::FlatAnchor)
        return (base + through) * count;
    return base + through * count;
}

double LinearTransmittance(const ThermalBuildUp& b, double widthMm, double lambdaJoint)
{
    const double w = widthMm * kMmToM;
    const double li = b.LambdaInsulation;
    const double d = InsulationDepth(b);
    // The constants belong to metres and W/mK, so w and d must be converted first. A width of 0
    // removes the first product and leaves only the subtracted one: with d = 0.14 and li = 0.035
    // psi is then negative.
    return 0.123611809730474 * std::pow(w, 0.455250284631713) * std::pow(lambdaJoint, 0.306496894953937) *
               std::pow(li, 0.212895742692622) / std::pow(d, 0.594342781865723) -
           (1 - 1.84780767164944 * std::pow(d, 0.703303867428772)) * 0.0361212412089419 *
               (1 + 1.16528060185719 * std::pow(w, 0.515684753910122)) *
               (1 - 0.0145529713605923 / std::pow(li, 0.972915717810786)) *
               (1 + 0.284868825388849 * std::pow(lambdaJoint, 1.40733878087756));
}

void StartThermalEvaluation(ThermalResults& results)
{
    // The later calls only add to these tables, so without the reset the rows and pieces of the
    // previous evaluation would enter the new sums.
    results.UTable.clear();
    results.InsertThermalTable = {};
    results.UBuildUp = {};
    results.UJointDesign = {};
}

bool AddArticleChi(ThermalResults& results, const ThermalInput& input, const ThermalBuildUp& b, const QString& article,
                   int countPerPanel, int panels)
{
    const std::optional<InsertCrossSection> insert = InsertCrossSectionOf(article);
    if (!insert)
        return false;
    InsertThermalRow& row = results.InsertThermalTable[size_t(insert->Kind)];
    row.Count = AddPieces(row.Count, countPerPanel, panels);
    row.Area += float(countPerPanel) * insert->Area * float(panels);
    // Chi is taken for the pieces of one panel, without `panels`, because ComputePositionU divides
    // it by the facing area of one panel.
    const float chi = float(PointTransmittance(input.PointTransmittanceCoefficients[size_t(insert->CoefficientRow)], b,
                                               insert->Kind, insert->Area, countPerPanel));
    row.PositionChi += chi;
    row.TotalChi += chi;
    return true;
}

void ComputePositionU(ThermalResults& results, const ThermalBuildUp& b, const QString& positionName, int panels)
{
    const double area = b.FacingArea;
    const bool hasArea = area > 0;
    const double rt = TotalResistance(b);
    const double u0 = 1 / rt;

    // dU_f: the cross-sections of every insert counted so far.
    float areaSum = 0;
    float chiSum = 0;
    for (InsertThermalRow& row : results.InsertThermalTable) {
        areaSum += row.Area;
        chiSum += row.PositionChi;
        // Cleared once read, so the next position starts at 0. Calling ComputePositionU again
        // without new AddArticleChi calls finds no chi; TotalChi keeps the sum.
        row.PositionChi = 0;
    }
    const double ratio = InsulationResistance(b) / rt;
    const double fasteners =
        hasArea ? ratio * ratio * b.LambdaAnchor * (areaSum / kCm2PerM2 / area) / InsulationDepth(b) * kFastenerFactor
                : 0.0;
    const double inserts = hasArea ? chiSum * kChiAllowance / area : 0.0;

    for (size_t j = 0; j < 2; ++j) {
        results.JointPsi[j] = float(LinearTransmittance(b, b.JointWidth[j], b.LambdaJoint[j]));
        // Half of each joint length counts for the panel. Example: psi 0.02, a 6 m joint and 18 m2
        // add 0.02 * 3 / 18 = 0.0033 W/m2K.
        results.HalfJointLength[j] = b.JointLength[j] / 2;
    }
    const double joints = hasArea ? (double(results.JointPsi[0]) * results.HalfJointLength[0] +
                                     double(results.JointPsi[1]) * results.HalfJointLength[1]) /
                                        area
                                  : 0.0;

    std::array<float, 6>& u = results.UValueSummary;
    u[0] = float(u0);
    u[1] = float(inserts);
    u[2] = float(joints);
    // Set before u[4], which reads it. u[3] is left to AverageUValues.
    u[5] = float(fasteners);
    u[4] = u[0] + u[5];

    results.UBuildUp = b;

    UValueTableRow row;
    row.PositionName = positionName;
    row.Columns[0] = float(panels);
    row.Columns[1] = u[0];
    row.Columns[2] = u[1];
    row.Columns[3] = u[2];
    // Differs from u[4]: the row's total takes inserts and joints but not the fastener term, while
    // u[4] takes the fastener term alone on top of u0. Columns 6 and 7 and Share stay open until
    // AverageUValues.
    row.Columns[4] = u[0] + u[1] + u[2];
    row.Columns[5] = b.FacingArea;
    results.UTable.push_back(row);
}

void AverageUValues(ThermalResults& results)
{
    float areaSum = 0;
    float lossSum = 0;
    for (UValueTableRow& row : results.UTable) {
        // Example: 10 panels of 8 m2 at U 0.30 give 80 m2 and 24 W/K, 5 panels of 4 m2 at 0.50
        // give 20 and 10. The mean is 34 / 100 = 0.34 and the shares are 70.6 and 29.4 %.
        row.Columns[6] = row.Columns[0] * row.Columns[5];
        row.Columns[7] = row.Columns[6] * row.Columns[4];
        areaSum += row.Columns[6];
        lossSum += row.Columns[7];
    }
    results.AveragedUValue = {areaSum, lossSum};
    results.UValueSummary[3] = areaSum > 0 ? lossSum / areaSum : 0.0f;

    std::vector<float> shares;
    shares.reserve(results.UTable.size());
    // A second pass, since a share needs the finished lossSum.
    for (UValueTableRow& row : results.UTable) {
        row.Share = lossSum != 0 ? row.Columns[7] * 100 / lossSum : 0.0f;
        shares.push_back(row.Share);
    }
    // Only the copy is sorted; UTable keeps the order in which the positions were added.
    std::sort(shares.begin(), shares.end(), std::greater<>());
    results.UTableLargestShares = {};
    for (size_t k = 0; k < results.UTableLargestShares.size() && k < shares.size(); ++k)
        results.UTableLargestShares[k] = shares[k];
}
