#include "settings/table_files.h"

#include "settings/bq_tables.h"
#include "settings/dlx_tables.h"
#include "settings/krt_tables.h"
#include "settings/wy_tables.h"
#include "loaded_state.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(TableFiles, ParsesRowsRangesAndNames)
{
    const QByteArray text =
        "# comment\r\n"
        "\r\n"
        "float Vs,Ts 2..5\r\n"
        "Vs 3: 1.5 -2 0.125\r\n"
        "  Ts 2: 7\r\n";
    QString error;
    const auto t = ParseDesignTable("Sample", text, &error);
    ASSERT_TRUE(t.has_value()) << error.toStdString();
    ASSERT_EQ(t->DimensionCount(), 2);
    EXPECT_EQ(t->Dimension(0), TableDimension::Named({"Vs", "Ts"}));
    EXPECT_EQ(t->Dimension(1), TableDimension::Range(2, 5));
    EXPECT_EQ(t->Float({1, 3}), 1.5f);
    EXPECT_EQ(t->Float({1, 4}), -2.0f);
    EXPECT_EQ(t->Float({1, 5}), 0.125f);
    EXPECT_EQ(t->Float({2, 2}), 7.0f);
    EXPECT_FALSE(t->Given({1, 2}));
    EXPECT_EQ(t->Float({1, 2}), 0.0f);
    EXPECT_EQ(t->Float({1, 6}), 0.0f);  // outside: 0, never a read past the end
    EXPECT_EQ(t->Float({3, 2}), 0.0f);
    EXPECT_EQ(t->NameIndex(0, "Ts"), 2);
    EXPECT_EQ(t->NameIndex(0, "Xs"), 0);
}

TEST(TableFiles, DamagedTextIsRejectedWithItsLine)
{
    struct Case {
        const char* text;
        int line;
    };
    const Case cases[] = {
        {"", 0},
        {"# only a comment\n", 0},
        {"double 1..3\n1: 1 2 3\n", 1},
        {"float\n", 1},
        {"float 3..1\n", 1},
        {"float 1..x\n", 1},
        {"float 1..3\n1 2 3\n", 2},          // no colon
        {"float 1..3\n1: 1 2 3 4\n", 2},     // too many values
        {"float 1..3\n0: 1\n", 2},           // index below the range
        {"float 1..3\n4: 1\n", 2},           // index above the range
        {"float 1..3\n1: 1,5\n", 2},         // decimal comma
        {"float 1..3\n1: 1.5.1\n", 2},
        {"float 1..3\n1: nan\n", 2},
        {"float 1..3\n1: 1e400\n", 2},
        {"float 1..3\n1:\n", 2},             // no values
        {"float 1..3\n1: 1\n# ok\n1: 2\n", 4},  // cell given twice
        {"float 1..2 1..3\n1: 1 2\n", 2},    // index missing
        {"float A,B 1..3\nC 1: 1\n", 2},     // unknown name
        {"int 1..3\n1: 1 2.5\n", 2},         // not whole
    };
    for (const Case& c : cases) {
        QString error;
        EXPECT_FALSE(ParseDesignTable("Broken", c.text, &error).has_value()) << c.text;
        EXPECT_TRUE(error.contains("\"Broken\"")) << error.toStdString();
        if (c.line > 0) {
            EXPECT_TRUE(error.contains(QStringLiteral("line %1").arg(c.line))) << c.text << " -> " << error.toStdString();
        }
    }
}

class TableFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QDir shipped(ShippedTableFolder());
        for (const QString& name : shipped.entryList({"*.tbl"}, QDir::Files))
            ASSERT_TRUE(QFile::copy(shipped.filePath(name), dir.filePath(name)));
    }
    void Write(const QString& name, const QByteArray& text)
    {
        QFile f(dir.filePath(name + ".tbl"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
    QByteArray Read(const QString& name)
    {
        QFile f(dir.filePath(name + ".tbl"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    QTemporaryDir dir;
};

TEST_F(TableFolder, ShippedTablesLoadFromTheResourceFolder)
{
    auto s = std::make_unique<DesignState>();
    const TableLoadResult result = LoadDesignTables(*s);
    ASSERT_TRUE(result.Ok()) << result.Error.toStdString();
    EXPECT_EQ(s->KrtVTable1[1][3], 10.66f);
    // The copied folder loads the same way.
    auto copy = std::make_unique<DesignState>();
    EXPECT_TRUE(LoadDesignTables(*copy, dir.path()).Ok());
    EXPECT_EQ(copy->SleeveAnchorNRdCa, s->SleeveAnchorNRdCa);
}

TEST_F(TableFolder, ReaderChecksTheShapeTheProgramExpects)
{
    using D = TableDimension;
    TableReader wrongRange(dir.path());
    wrongRange.Read("KrtVTable1", TableKind::Float, {D::Range(1, 4), D::Range(1, 41)}, TableFill::Sparse);
    EXPECT_FALSE(wrongRange.Ok());
    EXPECT_TRUE(wrongRange.Error().contains("dimension 2 should be 1..41"));

    TableReader wrongCount(dir.path());
    wrongCount.Read("KrtVTable1", TableKind::Float, {D::Range(1, 4)}, TableFill::Sparse);
    EXPECT_FALSE(wrongCount.Ok());

    TableReader incomplete(dir.path());
    incomplete.Read("KrtVTable1", TableKind::Float, {D::Range(1, 4), D::Range(1, 40)}, TableFill::Complete);
    EXPECT_TRUE(incomplete.Error().contains("rows are missing"));

    TableReader missing(dir.path());
    const DesignTable t = missing.Read("NoSuchTable", TableKind::Float, {D::Range(1, 4)});
    EXPECT_TRUE(missing.Error().contains("NoSuchTable"));
    EXPECT_EQ(t.DimensionCount(), 0);
    // After a failure the first error stays.
    missing.Read("KrtVTable1", TableKind::Float, {D::Range(1, 4)});
    EXPECT_TRUE(missing.Error().contains("NoSuchTable"));
}

// A missing or damaged file gives an error naming it, and the loader leaves
// the design state as it was.
TEST_F(TableFolder, DamagedFileLeavesTheStateUntouched)
{
    struct Case {
        const char* file;
        std::function<QByteArray(QByteArray)> damage;
        std::function<TableLoadResult(DesignState&, const QString&)> load;
        std::function<bool(const DesignState&)> untouched;
    };
    const auto remove = [](QByteArray) { return QByteArray(); };
    const auto krtUntouched = [](const DesignState& s) {
        return s.KrtVTable1[1][3] == 0 && s.ConcreteModulus[1] == 0 && s.PinCapacityTable[0][1] == 0 &&
               s.KrtHeightIndex == 0 && s.KrtStock1[1][1] == 0 && s.BasicVelocityPressure[1] == 0;
    };
    const Case cases[] = {
        {"KrtVTable1", [](QByteArray t) { return t.replace("10.66", "10,66"); }, LoadKrtTables, krtUntouched},
        {"KrtGeometryTable", [](QByteArray t) { return t.replace("HalfLength 4 1:", "# HalfLength 4 1:"); },
         LoadKrtTables, krtUntouched},
        {"PinStepBlockedLightweight", [](QByteArray t) { return t.replace("2 40 1: 0 1 1 1 1 1", "2 40 1: 0 1 1 1 1"); },
         LoadKrtTables, krtUntouched},
        {"PinCapacityTableNormal", remove, LoadKrtTables, krtUntouched},
        {"SleeveAnchorNRdS", [](QByteArray t) { return t.replace("\n12 1:", "\n# 12 1:"); }, LoadBqTables,
         [](const DesignState& s) { return s.SleeveAnchorNRdCa[1][3][1] == 0 && s.BqWyLayoutTables.SleeveAnchorEdgeDistance[1] == 0; }},
        {"SleeveAnchorRebarCount", [](QByteArray t) { return t.replace("2 2 2 4", "2 2 2.5 4"); }, LoadBqTables,
         [](const DesignState& s) { return s.SleeveAnchorRebarLength[1] == 0; }},
        {"BqWyDistanceTable", [](QByteArray t) { return t.replace("0 3:", "0 2:"); }, LoadFlatAnchorTables,
         [](const DesignState& s) {
             return s.FlatAnchorTables.FlatAnchorNRdCa[1][2] == 0 && s.FlatAnchorTablesNormal.FlatAnchorNRdCa[1][2] == 0 &&
                    s.BqWyLayoutTables.FlatAnchorEdgeDistanceAlong[1] == 0;
         }},
        {"FlatAnchorMRdS", remove, LoadFlatAnchorTables,
         [](const DesignState& s) { return s.FlatAnchorTablesLightweight.FlatAnchorVRdCa[1][3] == 0; }},
        {"DlxEmaxLightweight", [](QByteArray t) { return t.replace("float 3..40 1..3", "float 1..40 1..3"); },
         LoadDlxTables, [](const DesignState& s) { return s.DlxNRdNormal[3][1][1] == 0 && s.DlxEmbedment.Facing == 0; }},
        {"DlxNRdNormal", [](QByteArray t) { return t.left(t.size() / 2); }, LoadDlxTables,
         [](const DesignState& s) { return s.DlxNRdTable[3][1][1] == 0; }},
    };
    for (const Case& c : cases) {
        const QByteArray original = Read(c.file);
        if (c.damage(original).isEmpty())
            QFile::remove(dir.filePath(QString(c.file) + ".tbl"));
        else
            Write(c.file, c.damage(original));
        auto s = std::make_unique<DesignState>();
        const TableLoadResult result = c.load(*s, dir.path());
        EXPECT_FALSE(result.Ok()) << c.file;
        EXPECT_TRUE(result.Error.contains(c.file)) << result.Error.toStdString();
        EXPECT_TRUE(c.untouched(*s)) << c.file;
        // The whole start-up load stops with the same error.
        EXPECT_EQ(LoadDesignTables(*s, dir.path()).Error, result.Error) << c.file;
        Write(c.file, original);
    }
}

}  // namespace
