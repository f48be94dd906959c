#include "storage/project_u_values.h"

#include "model/design_state.h"
#include "storage/wall_rows.h"
#include "support/shipped_data.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Every position has the wall of a new position (facing 8 cm at 2.3 W/mK,
// insulation 8 cm at 0.035, load-bearing 14 cm at 2.3, R_si 0.13, R_se
// 0.04, anchor system 17, joints 20 mm insulated with 0.035):
//   U0 = 1 / 2.551366 = 0.391947; psi of each joint = -0.0014490
constexpr float kU0 = 0.391947f;

ProjectRow Row(const char* position, int quantity, const char* article, int count, double area, double horizontal,
               double vertical)
{
    return WallRow(position, quantity, article, count, area, horizontal, vertical);
}

// A: 2 panels of 10 m2, 10 m and 6 m of joints, four flat anchors
//    WY 1.5 x 160 (chi 0.1095274), 20 connector pins of 4 mm (chi
//    0.0650892) and opening-side anchors (no insert);
// B: 3 panels of 5 m2, 4 m and 2 m of joints, two KRT-2 of wire 07
//    (chi 0.0243178);
// C: not picked.
struct Project {
    QTemporaryDir dir;
    ProjectTable table = *ProjectTable::Create(dir.filePath(QStringLiteral("U.prj")));
    std::unique_ptr<DesignState> state = StartedState();

    Project()
    {
        EXPECT_TRUE(table.ReplacePosition(QStringLiteral("A"), {Row("A", 2, "XXWY15260160", 4, 10, 10, 6),
                                                                Row("A", 2, "XXZR40230", 20, 10, 10, 6),
                                                                Row("A", 2, "XXHJA80", 2, 10, 10, 6)}));
        EXPECT_TRUE(table.ReplacePosition(QStringLiteral("C"), {Row("C", 1, "XXWY15260160", 4, 7, 3, 3)}));
        EXPECT_TRUE(table.ReplacePosition(QStringLiteral("B"), {Row("B", 3, "XXKRT2070260", 2, 5, 4, 2)}));
    }

    const InsertThermalRow& Inserts(InsertKind kind) const { return state->Results.InsertThermalTable[size_t(kind)]; }
};

// A: dU_chi = (0.1095274 + 0.0650892) x 1.01 / 10 = 0.0176363
//    dU_psi = -0.0014490 x (5 + 3) / 10 = -0.0011592;  U = 0.4084239
// B: dU_chi = 0.0243178 x 1.01 / 5 = 0.0049122
//    dU_psi = -0.0014490 x (2 + 1) / 5 = -0.0008694;  U = 0.3959896
// Column 6: A 2 x 10 = 20, B 3 x 5 = 15 m2; column 7: 8.168478, 5.939844 W/K
// Mean 14.108322 / 35 = 0.4030949; shares 57.898 %, 42.102 %.
TEST(ProjectUValues, PickedPositionsAreAveragedByAreaAndPieces)
{
    Project p;
    ASSERT_TRUE(ComputeThermalValues(*p.state, p.table, QStringList{"A", "B"}, UValueMethod::Addition));
    const ThermalResults& r = p.state->Results;

    ASSERT_EQ(r.UTable.size(), 2u);
    struct Want {
        const char* name;
        float panels, dChi, dPsi, u, area, share;
    };
    const Want rows[] = {{"A", 2, 0.0176363f, -0.0011592f, 0.4084239f, 10, 57.898f},
                         {"B", 3, 0.0049122f, -0.0008694f, 0.3959896f, 5, 42.102f}};
    for (size_t i = 0; i < 2; ++i) {
        const UValueTableRow& row = r.UTable[i];
        const Want& e = rows[i];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(row.PositionName, QString::fromLatin1(e.name));
        EXPECT_EQ(row.Columns[0], e.panels);
        EXPECT_NEAR(row.Columns[1], kU0, 1e-6);
        EXPECT_NEAR(row.Columns[2], e.dChi, 1e-6);
        EXPECT_NEAR(row.Columns[3], e.dPsi, 1e-6);
        EXPECT_NEAR(row.Columns[4], e.u, 1e-6);
        EXPECT_EQ(row.Columns[5], e.area);
        EXPECT_NEAR(row.Share, e.share, 1e-3);
    }
    EXPECT_NEAR(r.AveragedUValue[0], 35, 1e-5);
    EXPECT_NEAR(r.UValueSummary[3], 0.4030949f, 1e-6);

    // Pieces and areas count every panel of A and B, not C:
    //   flat 4 x 2, pins 20 x 2, KRT-2 2 x 3; areas 19.2, 10.053, 7.964 cm2
    EXPECT_EQ(p.Inserts(InsertKind::FlatAnchor).Count, 8);
    EXPECT_EQ(p.Inserts(InsertKind::ConnectorPin).Count, 40);
    EXPECT_EQ(p.Inserts(InsertKind::Krt2).Count, 6);
    EXPECT_NEAR(p.Inserts(InsertKind::FlatAnchor).Area, 19.2f, 1e-4);
    EXPECT_NEAR(p.Inserts(InsertKind::ConnectorPin).Area, 10.0531f, 1e-3);
    EXPECT_NEAR(p.Inserts(InsertKind::Krt2).Area, 7.9639f, 1e-3);
    EXPECT_NEAR(p.Inserts(InsertKind::FlatAnchor).TotalChi, 0.1095274f, 1e-6);
}

TEST(ProjectUValues, WithoutTheAdditionMethodNoRowIsAveraged)
{
    Project p;
    ASSERT_TRUE(ComputeThermalValues(*p.state, p.table, QStringList{"A", "B"}, UValueMethod::Addition));
    // The rows of the evaluation before must not come back into the mean.
    ASSERT_TRUE(ComputeThermalValues(*p.state, p.table, QStringList{"A", "B"}, UValueMethod::Integral));
    const ThermalResults& r = p.state->Results;
    EXPECT_TRUE(r.UTable.empty());
    EXPECT_EQ(r.UValueSummary[3], 0);
    EXPECT_EQ(r.AveragedUValue, (std::array<float, 2>{0, 0}));
    EXPECT_EQ(p.Inserts(InsertKind::FlatAnchor).Count, 8);
    EXPECT_EQ(p.Inserts(InsertKind::FlatAnchor).PositionChi, 0);
}

TEST(ProjectUValues, EachPickedNameWithRowsGivesOneRow)
{
    Project p;
    // D was kept without design: its one row has no article.
    ProjectRow kept = Row("D", 1, "", 0, 7, 3, 3);
    kept.Designation = QStringLiteral("not calculated");
    ASSERT_TRUE(p.table.ReplacePosition(QStringLiteral("D"), {kept}));
    struct Case {
        QStringList picked;
        QStringList rows;
    };
    const Case cases[] = {
        {{}, {}},                  // OK with nothing selected
        {{"X", "B", "B"}, {"B"}},  // unknown and repeated names
        {{"B", "A"}, {"B", "A"}},  // the picker's order
        {{"a", " A"}, {}},         // names compare exactly
        {{"D", "B"}, {"B"}},       // no design, no inserts yet: no U-value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picked.join(QLatin1Char(',')).toStdString());
        ASSERT_TRUE(ComputeThermalValues(*p.state, p.table, c.picked, UValueMethod::Addition));
        QStringList names;
        for (const UValueTableRow& row : p.state->Results.UTable)
            names << row.PositionName;
        EXPECT_EQ(names, c.rows);
    }
}

TEST(ProjectUValues, CurrentPositionCountsOnePanel)
{
    Project p;
    p.state->Input.PositionName[0] = QStringLiteral("  A  ");
    ASSERT_TRUE(ComputeThermalValues(*p.state, p.table, std::nullopt, UValueMethod::Addition));
    const ThermalResults& r = p.state->Results;
    ASSERT_EQ(r.UTable.size(), 1u);
    EXPECT_EQ(r.UTable[0].PositionName, QStringLiteral("A"));
    EXPECT_EQ(r.UTable[0].Columns[0], 1);
    EXPECT_EQ(p.Inserts(InsertKind::FlatAnchor).Count, 4);
    EXPECT_NEAR(r.UValueSummary[3], 0.4084239f, 1e-6);  // U of A
    // dU_f = (R1 / R_T)^2 x 17 x ((4 x 2.4 + 20 x 0.251327) / 10000 / 10) / 0.08 x 0.8 = 0.0199567
    EXPECT_NEAR(r.UValueSummary[4], kU0 + 0.0199567f, 1e-6);
}

TEST(ProjectUValues, CurrentPositionWithoutRowsUsesItsOwnBuildUp)
{
    Project p;
    p.state->Input.PositionName[0] = QStringLiteral("W9");
    p.state->Results.JointLengthArea = {10, 6, 10, 10};
    ASSERT_TRUE(ComputeThermalValues(*p.state, p.table, std::nullopt, UValueMethod::Addition));
    const ThermalResults& r = p.state->Results;
    ASSERT_EQ(r.UTable.size(), 1u);
    // No inserts: U = U0 + dU_psi = 0.391947 - 0.0011592
    EXPECT_NEAR(r.UValueSummary[3], 0.3907878f, 1e-6);
    EXPECT_EQ(r.UValueSummary[1], 0);
}

TEST(ProjectUValues, ReadErrorLeavesTheResults)
{
    Project p;
    ASSERT_TRUE(ComputeThermalValues(*p.state, p.table, QStringList{"A"}, UValueMethod::Addition));
    ASSERT_TRUE(QFile::remove(p.table.Path()));
    EXPECT_FALSE(ComputeThermalValues(*p.state, p.table, QStringList{"B"}, UValueMethod::Addition));
    ASSERT_EQ(p.state->Results.UTable.size(), 1u);
    EXPECT_EQ(p.state->Results.UTable[0].PositionName, QStringLiteral("A"));
}

}  // namespace
