#include "design/thermal_values.h"

#include "model/design_state.h"
#include "model/field_registry.h"
#include "support/shipped_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// The wall of a new position: facing 8 cm (2.3 W/mK), insulation 8 cm
// (0.035), load-bearing layer 14 cm (2.3), R_si 0.13, R_se 0.04, anchor
// system 17 W/mK, joints 20 mm insulated with 0.035; here a panel of 10 m2
// with 10 m of horizontal and 6 m of vertical joints.
//   R1 = 0.08 / 0.035 = 2.285714
//   R_T = 0.13 + 0.14 / 2.3 + 2.285714 + 0.08 / 2.3 + 0.04 = 2.551366
//   U0 = 1 / R_T = 0.391947
std::unique_ptr<DesignState> NewPosition()
{
    auto s = StartedState();
    s->Results.JointLengthArea = {10, 6, 10, 10};
    return s;
}

constexpr float kU0 = 0.391947f;

// chi and psi of the wall above, from the default coefficients:
//   base  = 0.035^c5 / 12,  through = (R1 / R_T)^c3 x A^c2 / (c0 x 0.08^c1)
constexpr double kChiFlat4 = 0.1095274;       // WY 1.5 x 160: (base + through) x 4
constexpr double kChiPins20 = 0.0650892;      // ZR 4 mm: base + through x 20
constexpr double kChiKrt2x2 = 0.0243178;      // KRT-2 wire 07: base + through x 2
constexpr double kPsiInsulated = -0.0014490;  // 20 mm, lambda_j 0.035
constexpr double kPsiAirLayer = 0.0178996;    // 20 mm, lambda_j 0.035 + 0.5

TEST(InsertCrossSection, ArticleNumbersGiveKindAndArea)
{
    struct Case {
        const char* article;
        InsertKind kind;
        float area;  // cm2
        int row;
    };
    const Case cases[] = {
        {"XXWY15260160", InsertKind::FlatAnchor, 2.4f, 2},         // 1.5 mm x 160 mm
        {"XXBQ15200076", InsertKind::SleeveAnchor, 3.6521f, 1},    // pi (39.5^2 - 38^2) mm2
        {"XXKRT1050200", InsertKind::Krt1, 0.39270f, 3},           // 2 wires of 5 mm
        {"XXKRT2070260", InsertKind::Krt2, 1.32732f, 3},           // 4 wires of 6.5 mm
        {"XXZT60250", InsertKind::ConnectorStirrup, 0.56549f, 4},  // 2 legs of 6 mm
        {"XXZR40230", InsertKind::ConnectorPin, 0.25133f, 4},      // 2 legs of 4 mm
        {"XXEQ50230", InsertKind::ClipOnPin, 0.39270f, 4},         // 2 legs of 5 mm
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.article);
        const auto insert = InsertCrossSectionOf(QString::fromLatin1(c.article));
        ASSERT_TRUE(insert.has_value());
        EXPECT_EQ(insert->Kind, c.kind);
        EXPECT_NEAR(insert->Area, c.area, 1e-4);
        EXPECT_EQ(insert->CoefficientRow, c.row);
    }
}

TEST(InsertCrossSection, OtherArticlesAddNothing)
{
    auto s = NewPosition();
    const ThermalBuildUp b = CurrentThermalBuildUp(s->Input, s->Results);
    // Opening-side anchors, bars, numbers cut short or with letters where
    // sizes belong, a KRT kind that does not exist.
    for (const char* article : {"XXHJA60/XXHJA80", "XX060700", "XXWY15", "XXWY1x260160", "XXKRT3070260", "XXZR", ""}) {
        SCOPED_TRACE(article);
        EXPECT_FALSE(InsertCrossSectionOf(QString::fromLatin1(article)).has_value());
        EXPECT_FALSE(AddArticleChi(s->Results, s->Input, b, QString::fromLatin1(article), 4, 1));
    }
    for (const InsertThermalRow& row : s->Results.InsertThermalTable)
        EXPECT_EQ(row.Count, 0);
}

TEST(ThermalValues, ChiAndPsiFollowTheDefaultCoefficients)
{
    auto s = NewPosition();
    const ThermalBuildUp b = CurrentThermalBuildUp(s->Input, s->Results);
    const auto& c = s->Input.PointTransmittanceCoefficients;
    struct Case {
        int row;
        InsertKind kind;
        double area;
        int count;
        double chi;
    };
    const Case cases[] = {
        {2, InsertKind::FlatAnchor, 2.4, 4, kChiFlat4},
        {4, InsertKind::ConnectorPin, 0.251327, 20, kChiPins20},
        {3, InsertKind::Krt2, 1.327323, 2, kChiKrt2x2},
        {1, InsertKind::SleeveAnchor, 3.652101, 1, 0.0418614},
    };
    for (const Case& k : cases)
        EXPECT_NEAR(PointTransmittance(c[size_t(k.row)], b, k.kind, k.area, k.count), k.chi, 1e-6) << k.row;

    EXPECT_NEAR(LinearTransmittance(b, 20, 0.035), kPsiInsulated, 1e-6);
    EXPECT_NEAR(LinearTransmittance(b, 20, 0.535), kPsiAirLayer, 1e-6);
}

TEST(ThermalValues, PositionUAddsInsertsAndJoints)
{
    auto s = NewPosition();
    s->Input.JointConductivity[2] = 0.5f;  // the vertical joint is an air layer
    const ThermalBuildUp b = CurrentThermalBuildUp(s->Input, s->Results);
    ThermalResults& r = s->Results;
    StartThermalEvaluation(r);
    ASSERT_TRUE(AddArticleChi(r, s->Input, b, QStringLiteral("XXWY15260160"), 4, 1));
    ASSERT_TRUE(AddArticleChi(r, s->Input, b, QStringLiteral("XXZR40230"), 20, 1));
    ComputePositionU(r, b, QStringLiteral("W1"), 1);

    // dU_chi = (0.1095274 + 0.0650892) x 1.01 / 10 = 0.0176363
    // dU_psi = (-0.0014490 x 10 / 2 + 0.0178996 x 6 / 2) / 10 = 0.0046454
    // dU_f = (R1 / R_T)^2 x 17 x ((4 x 2.4 + 20 x 0.251327) / 10000 / 10) / 0.08 x 0.8 = 0.0199567
    const float dChi = 0.0176363f;
    const float dPsi = 0.0046454f;
    const float dF = 0.0199567f;
    const auto& u = r.UValueSummary;
    EXPECT_NEAR(u[0], kU0, 1e-6);
    EXPECT_NEAR(u[1], dChi, 1e-6);
    EXPECT_NEAR(u[2], dPsi, 1e-6);
    EXPECT_NEAR(u[4], kU0 + dF, 1e-6);
    EXPECT_NEAR(u[5], dF, 1e-6);
    EXPECT_NEAR(r.JointPsi[0], kPsiInsulated, 1e-6);
    EXPECT_NEAR(r.JointPsi[1], kPsiAirLayer, 1e-6);
    EXPECT_EQ(r.HalfJointLength, (std::array<float, 2>{5, 3}));

    ASSERT_EQ(r.UTable.size(), 1u);
    const UValueTableRow& row = r.UTable[0];
    EXPECT_EQ(row.PositionName, QStringLiteral("W1"));
    const float expected[] = {1, kU0, dChi, dPsi, kU0 + dChi + dPsi, 10};
    for (size_t k = 0; k < 6; ++k)
        EXPECT_NEAR(row.Columns[k], expected[k], 1e-6) << k;

    // The position's chi went into its dU; the evaluation keeps the sums.
    const InsertThermalRow& flat = r.InsertThermalTable[size_t(InsertKind::FlatAnchor)];
    EXPECT_EQ(flat.PositionChi, 0);
    EXPECT_NEAR(flat.TotalChi, kChiFlat4, 1e-6);
    EXPECT_EQ(r.InsertThermalTable[size_t(InsertKind::ConnectorPin)].Count, 20);
}

TEST(ThermalValues, FacingAreaOfZeroGivesZeroInsteadOfDividing)
{
    auto s = NewPosition();
    s->Results.JointLengthArea = {10, 6, 0, 0};
    const ThermalBuildUp b = CurrentThermalBuildUp(s->Input, s->Results);
    ThermalResults& r = s->Results;
    StartThermalEvaluation(r);
    AddArticleChi(r, s->Input, b, QStringLiteral("XXWY15260160"), 4, 1);
    ComputePositionU(r, b, QStringLiteral("W1"), 1);
    AverageUValues(r);

    const auto& u = r.UValueSummary;
    EXPECT_NEAR(u[0], kU0, 1e-6);
    EXPECT_EQ(u[1], 0);
    EXPECT_EQ(u[2], 0);
    EXPECT_EQ(u[5], 0);
    // No area to weigh by: the mean and the shares are 0.
    EXPECT_EQ(u[3], 0);
    EXPECT_EQ(r.AveragedUValue, (std::array<float, 2>{0, 0}));
    EXPECT_EQ(r.UTable[0].Share, 0);
}

TEST(ThermalValues, MeanIsWeightedByAreaAndPieces)
{
    ThermalResults r;
    r.UValueSummary[3] = 9;
    AverageUValues(r);
    EXPECT_EQ(r.UValueSummary[3], 0);  // an empty table
    EXPECT_EQ(r.UTableLargestShares, (std::array<float, 3>{0, 0, 0}));

    // pieces, U, area:  2 x 10 m2 at 0.4, 1 x 20 m2 at 0.3, 4 x 5 m2 at 0.5
    //   column 6: 20, 20, 20 (S1 = 60); column 7: 8, 6, 10 (S2 = 24)
    //   mean 24 / 60 = 0.4; shares 33.33, 25, 41.67 %
    const float rows[3][3] = {{2, 0.4f, 10}, {1, 0.3f, 20}, {4, 0.5f, 5}};
    for (const auto& in : rows) {
        UValueTableRow row;
        row.Columns[0] = in[0];
        row.Columns[4] = in[1];
        row.Columns[5] = in[2];
        r.UTable.push_back(row);
    }
    AverageUValues(r);
    EXPECT_NEAR(r.UValueSummary[3], 0.4f, 1e-6);
    EXPECT_NEAR(r.AveragedUValue[0], 60, 1e-4);
    EXPECT_NEAR(r.AveragedUValue[1], 24, 1e-4);
    EXPECT_NEAR(r.UTable[1].Share, 25, 1e-4);
    EXPECT_NEAR(r.UTableLargestShares[0], 41.6667f, 1e-3);
    EXPECT_NEAR(r.UTableLargestShares[1], 33.3333f, 1e-3);
    EXPECT_NEAR(r.UTableLargestShares[2], 25, 1e-3);

    // With fewer than three rows the places left over hold 0.
    r.UTable.resize(1);
    AverageUValues(r);
    EXPECT_EQ(r.UTableLargestShares, (std::array<float, 3>{100, 0, 0}));
}

TEST(ThermalValues, TableGrowsPastThreeHundredPositions)
{
    auto s = NewPosition();
    const ThermalBuildUp b = CurrentThermalBuildUp(s->Input, s->Results);
    ThermalResults& r = s->Results;
    StartThermalEvaluation(r);
    const int positions = 301;
    for (int p = 1; p <= positions; ++p) {
        AddArticleChi(r, s->Input, b, QStringLiteral("XXWY15260160"), 4, 2);
        ComputePositionU(r, b, QStringLiteral("P%1").arg(p), 2);
    }
    AverageUValues(r);

    ASSERT_EQ(r.UTable.size(), size_t(positions));
    // Pieces count every panel; chi counts one panel of each position.
    const InsertThermalRow& flat = r.InsertThermalTable[size_t(InsertKind::FlatAnchor)];
    EXPECT_EQ(flat.Count, positions * 4 * 2);
    EXPECT_NEAR(flat.TotalChi, positions * kChiFlat4, 1e-3);
    EXPECT_NEAR(r.UTable.back().Share, 100.0 / positions, 1e-4);

    const auto last = FieldRegistry::Instance().Find(QStringLiteral("UTablePositionName[301]"), *s);
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(std::get<QString>(last->Get(*s)), QStringLiteral("P301"));
    EXPECT_FALSE(FieldRegistry::Instance().Find(QStringLiteral("UTableRow[302][4]"), *s).has_value());
}

}  // namespace
