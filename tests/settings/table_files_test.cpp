/*
 * Tests the way from table text to filled design tables: ParseDesignTable on text in memory,
 * ReadDesignTable on one file against an expected kind and shape, and the loaders that fill a
 * DesignTables from a folder. The file tests work on a temporary copy of the shipped tables, so
 * they can damage files freely. Loops that damage one file after another write the original back
 * at the end of each round, because a loader reads several files and would otherwise stop at the
 * earlier damage.
 */
#include "settings/table_files.h"

#include "settings/bq_tables.h"
#include "settings/dlx_tables.h"
#include "settings/krt_tables.h"
#include "settings/wy_tables.h"
#include "support/shipped_data.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <type_traits>

namespace {

// Every member of the tables is a 4-byte number, so the bytes are the cells.
static_assert(std::is_trivially_copyable_v<DesignTables>);

// Compares raw bytes, so 0.0f and -0.0f count as different. It relies on DesignTables having no
// padding, whose bytes are undefined; the assert above does not check that, so a new member must
// keep to 4-byte numbers.
bool SameCells(const DesignTables& a, const DesignTables& b)
{
    return std::memcmp(&a, &b, sizeof(DesignTables)) == 0;
}

TEST(TableFiles, ParsesRowsRangesAndNames)
{
    // The header has one dimension of names and one range 2..5. The row "Vs 3:" starts at index 3,
    // so its three values fill 3, 4 and 5, up to the end of the range. CRLF ends, an empty line
    // and an indented row must not disturb this.
    const QByteArray text = "# comment\r\n"
                            "\r\n"
                            "float Vs,Ts 2..5\r\n"
                            "Vs 3: 1.5 -2 0.125\r\n"
                            "  Ts 2: 7\r\n";
    const auto t = ParseDesignTable("Sample", text);
    ASSERT_TRUE(t.has_value()) << t.error().ToString().toStdString();
    ASSERT_EQ(t->DimensionCount(), 2);
    EXPECT_EQ(t->Dimension(0), TableDimension::Named({"Vs", "Ts"}));
    EXPECT_EQ(t->Dimension(1), TableDimension::Range(2, 5));
    EXPECT_EQ(t->Float({1, 3}), 1.5f);
    EXPECT_EQ(t->Float({1, 4}), -2.0f);
    EXPECT_EQ(t->Float({1, 5}), 0.125f);
    EXPECT_EQ(t->Float({2, 2}), 7.0f);
    // No row gives Vs 2. Float returns 0 for it just as for a cell given as 0, so Given is what
    // tells the two apart.
    EXPECT_FALSE(t->Given({1, 2}));
    EXPECT_EQ(t->Float({1, 2}), 0.0f);
    EXPECT_EQ(t->Float({1, 6}), 0.0f);  // outside: 0, never a read past the end
    EXPECT_EQ(t->Float({3, 2}), 0.0f);
    // Names count from 1 in header order, which leaves 0 free to mean an unknown name.
    EXPECT_EQ(t->NameIndex(0, "Ts"), 2);
    EXPECT_EQ(t->NameIndex(0, "Xs"), 0);
}

TEST(TableFiles, DamagedTextIsRejectedWithItsLine)
{
    struct Case {
        const char* text;
        int line;
        const char* message = "";
    };
    // Lines count from 1 and include comments: in the case of the cell given twice, the header is
    // 1, the first row 2, the comment 3 and the second row 4. Eight ranges of 256 give 2 to the
    // power 64 cells, which is 0 in 64 bits, so a size check after multiplying would let them
    // pass.
    const Case cases[] = {
        {"", 0},
        {"# only a comment\n", 0},
        {"double 1..3\n1: 1 2 3\n", 1},
        {"float\n", 1},
        {"float 3..1\n", 1},
        {"float 1..x\n", 1},
        // The cell count would wrap round if multiplied out.
        {"float 1..256 1..256 1..256 1..256 1..256 1..256 1..256 1..256\n1 1 1 1 1 1 1 1: 5\n", 1, "table too large"},
        {"float 1..3\n1 2 3\n", 2},       // no colon
        {"float 1..3\n1: 1 2 3 4\n", 2},  // too many values
        {"float 1..3\n0: 1\n", 2},        // index below the range
        {"float 1..3\n4: 1\n", 2},        // index above the range
        {"float 1..3\n1: 1,5\n", 2},      // decimal comma
        {"float 1..3\n1: 1.5.1\n", 2},
        {"float 1..3\n1: nan\n", 2},
        {"float 1..3\n1: 1e400\n", 2},
        {"float 1..1\n1: 1234567890123456789012345678901234567890\n", 2},  // beyond a float
        {"float 1..3\n1:\n", 2},                                           // no values
        {"float 1..3\n1: 1\n# ok\n1: 2\n", 4},                             // cell given twice
        {"float 1..2 1..3\n1: 1 2\n", 2},                                  // index missing
        {"float A,B 1..3\nC 1: 1\n", 2},                                   // unknown name
        {"int 1..3\n1: 1 2.5\n", 2},                                       // not whole
    };
    for (const Case& c : cases) {
        const auto t = ParseDesignTable("Broken", c.text);
        ASSERT_FALSE(t.has_value()) << c.text;
        const ReadError& e = t.error();
        // The parser adds ".tbl" to the table name it was given, so the error names a file even
        // though the text came from memory.
        EXPECT_EQ(e.File, "Broken.tbl") << c.text;
        EXPECT_TRUE(e.ToString().contains("Broken.tbl")) << e.ToString().toStdString();
        EXPECT_EQ(e.Line, c.line) << c.text << " -> " << e.ToString().toStdString();
        if (c.line > 0) {
            EXPECT_TRUE(e.ToString().contains(QStringLiteral("line %1").arg(c.line)))
                << c.text << " -> " << e.ToString().toStdString();
        }
        EXPECT_TRUE(e.Message.contains(c.message)) << c.text << " -> " << e.ToString().toStdString();
    }
}

// Gives each test its own copy of the shipped tables: gtest builds a new fixture object per test,
// and QTemporaryDir deletes its folder when destroyed. Cases inside one test still share the
// folder and must undo their changes.
class TableFolder : public ::testing::Test {
protected:
    // A failed assertion here makes gtest skip the test body, so no test runs on a half-copied
    // folder.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QDir shipped(ShippedTableFolder());
        for (const QString& name : shipped.entryList({"*.tbl"}, QDir::Files))
            ASSERT_TRUE(QFile::copy(shipped.filePath(name), dir.filePath(name)));
    }
    // Creates the file if it is missing, which is how a removed table comes back, and truncates it
    // otherwise, so a shorter text leaves no old tail. The file closes on return, so the bytes are
    // written before a loader opens it.
    void Write(const QString& name, const QByteArray& text)
    {
        QFile f(dir.filePath(name + ".tbl"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
    // Uses EXPECT because a fatal ASSERT needs a function that returns void. The file is opened
    // without text mode, so line ends survive and the result can be written back byte for byte.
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
    auto t = std::make_unique<DesignTables>();
    // No folder is passed here, so this load covers the default folder, while the second one below
    // names the copy.
    const auto loaded = LoadDesignTables(*t);
    ASSERT_TRUE(loaded.has_value()) << loaded.error().ToString().toStdString();
    EXPECT_EQ(t->KrtVTable1[1][3], 10.66f);
    // The copied folder loads the same way.
    auto copy = std::make_unique<DesignTables>();
    EXPECT_TRUE(LoadDesignTables(*copy, dir.path()).has_value());
    EXPECT_EQ(copy->SleeveAnchorNRdCa, t->SleeveAnchorNRdCa);
    EXPECT_TRUE(SameCells(*copy, *t));
}

TEST_F(TableFolder, ReaderChecksTheShapeTheProgramExpects)
{
    using D = TableDimension;
    // A float file may stand for an int table only with whole numbers an
    // int holds.
    Write("WholeNumbers", "float 1..1\n1: 3000000000\n");
    struct Case {
        const char* name;
        TableKind kind;
        std::vector<D> dims;
        TableFill fill;
        const char* message;
    };
    // The first three cases read the same table, which covers 1..4 by 1..40 with gaps: 41 columns
    // fail on the second dimension, a single dimension fails on the count, and the right shape
    // fails once Complete is asked for. 3000000000 is whole but above 2147483647, the largest
    // 32-bit int.
    const Case cases[] = {
        {"KrtVTable1",
         TableKind::Float,
         {D::Range(1, 4), D::Range(1, 41)},
         TableFill::Sparse,
         "dimension 2 should be 1..41"},
        {"KrtVTable1", TableKind::Float, {D::Range(1, 4)}, TableFill::Sparse, "dimensions"},
        {"KrtVTable1", TableKind::Float, {D::Range(1, 4), D::Range(1, 40)}, TableFill::Complete, "rows are missing"},
        {"NoSuchTable", TableKind::Float, {D::Range(1, 4)}, TableFill::Complete, "NoSuchTable"},
        // A float file read as an int table: refused at the value's line.
        {"WholeNumbers",
         TableKind::Int,
         {D::Range(1, 1)},
         TableFill::Complete,
         "line 2: \"3000000000\" is not a whole number"},
    };
    for (const Case& c : cases) {
        const auto t = ReadDesignTable(dir.path(), c.name, c.kind, c.dims, c.fill);
        ASSERT_FALSE(t.has_value()) << c.name << " " << c.message;
        EXPECT_EQ(t.error().File, QString(c.name) + ".tbl");
        EXPECT_TRUE(t.error().ToString().contains(c.message)) << t.error().ToString().toStdString();
    }
    // The shape the loader asks for reads.
    EXPECT_TRUE(ReadDesignTable(dir.path(), "KrtVTable1", TableKind::Float, {D::Range(1, 4), D::Range(1, 40)},
                                TableFill::Sparse)
                    .has_value());
}

// A missing or damaged file gives an error naming it, and the loader leaves
// the tables it was given as they were.
TEST_F(TableFolder, DamagedFileLeavesTheTablesUntouched)
{
    using Loader = std::function<Expected<void>(DesignTables&, const QString&)>;
    // The damage function gets the text by value and returns the changed copy. An empty result is
    // a signal to remove the file, so that case tests a missing file and not an empty one.
    struct Case {
        const char* file;
        std::function<QByteArray(QByteArray)> damage;
        Loader load;
    };
    const auto remove = [](QByteArray) { return QByteArray(); };
    const Loader krt = LoadKrtTables;
    const Loader bq = LoadBqTables;
    const Loader wy = LoadFlatAnchorTables;
    const Loader dlx = LoadDlxTables;
    // Each replacement must match text in the shipped file. If a table is edited and the text is
    // no longer found, the file stays intact, the load succeeds and the case fails at the first
    // ASSERT.
    const Case cases[] = {
        {"KrtVTable1", [](QByteArray t) { return t.replace("10.66", "10,66"); }, krt},
        {"KrtGeometryTable", [](QByteArray t) { return t.replace("HalfLength 4 1:", "# HalfLength 4 1:"); }, krt},
        {"PinStepBlockedLightweight",
         [](QByteArray t) { return t.replace("2 40 1: 0 1 1 1 1 1", "2 40 1: 0 1 1 1 1"); }, krt},
        {"PinCapacityTableNormal", remove, krt},
        {"SleeveAnchorNRdS", [](QByteArray t) { return t.replace("\n12 1:", "\n# 12 1:"); }, bq},
        {"SleeveAnchorRebarCount", [](QByteArray t) { return t.replace("2 2 2 4", "2 2 2.5 4"); }, bq},
        {"BqWyDistanceTable", [](QByteArray t) { return t.replace("0 3:", "0 2:"); }, wy},
        {"FlatAnchorMRdS", remove, wy},
        {"DlxEmaxLightweight", [](QByteArray t) { return t.replace("float 3..40 1..3", "float 1..40 1..3"); }, dlx},
        {"DlxNRdNormal", [](QByteArray t) { return t.left(t.size() / 2); }, dlx},
    };
    // The reference for tables that no loader has filled. make_unique value-initialises the
    // struct, so both sides of the comparison start from the same defined cells.
    const auto empty = std::make_unique<DesignTables>();
    for (const Case& c : cases) {
        const QByteArray original = Read(c.file);
        if (c.damage(original).isEmpty())
            QFile::remove(dir.filePath(QString(c.file) + ".tbl"));
        else
            Write(c.file, c.damage(original));
        const QString fileName = QString(c.file) + ".tbl";

        // A loader that wrote its first tables before reading the damaged one would leave cells
        // here that differ from the empty reference.
        auto fresh = std::make_unique<DesignTables>();
        const auto result = c.load(*fresh, dir.path());
        ASSERT_FALSE(result.has_value()) << c.file;
        EXPECT_EQ(result.error().File, fileName) << result.error().ToString().toStdString();
        EXPECT_TRUE(result.error().ToString().contains(fileName)) << result.error().ToString().toStdString();
        EXPECT_TRUE(SameCells(*fresh, *empty)) << c.file;
        // Tables loaded before keep every cell.
        auto loaded = std::make_unique<DesignTables>(ShippedTables());
        // Starting from filled tables catches a loader that clears its target before reading,
        // which the fresh struct cannot show.
        EXPECT_FALSE(c.load(*loaded, dir.path()).has_value()) << c.file;
        EXPECT_TRUE(SameCells(*loaded, ShippedTables())) << c.file;

        // The whole start-up load stops with the same error.
        const auto all = LoadDesignTables(*loaded, dir.path());
        // The error text can be the same as the single loader's because just one file is damaged
        // in each round, so the other loaders find nothing to report.
        ASSERT_FALSE(all.has_value()) << c.file;
        EXPECT_EQ(all.error().ToString(), result.error().ToString()) << c.file;
        EXPECT_TRUE(SameCells(*loaded, ShippedTables())) << c.file;
        Write(c.file, original);
    }
}

// Values no table of the design can hold are refused at their line, as
// the design would otherwise run on them: a negative modulus, a zero
// resistance, a negative capacity, a flag that is not 0 or 1.
TEST_F(TableFolder, ValuesOutsideTheRangeOfTheirTableAreRefused)
{
    using Loader = std::function<Expected<void>(DesignTables&, const QString&)>;
    struct Case {
        const char* file;
        const char* from;
        const char* to;
        int line;
        Loader load;
    };
    const Case cases[] = {
        {"ConcreteModulusNormal", "1: 33 34", "1: -33 34", 7, LoadKrtTables},
        {"KrtResistance", "NRdcKRT1 1: 7.5 7.5", "NRdcKRT1 1: 7.5 0", 8, LoadKrtTables},
        {"PinCapacityTableNormal", "1 1: 3.9 4.5", "1 1: 3.9 -4.5", 9, LoadKrtTables},
        {"KrtStockDefaults", "1 1: 1", "1 1: 2", 0, LoadKrtTables},
        {"DlxNRdNormal", "3 1 1: 10.3", "3 1 1: -10.3", 0, LoadDlxTables},
        {"SleeveAnchorVRdS", "", "", 0, LoadBqTables},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QByteArray original = Read(c.file);
        QByteArray damaged = original;
        if (*c.from == '\0') {
            // The first value of the first row made negative.
            const qsizetype colon = damaged.indexOf(':', damaged.indexOf("\n1"));
            // Skips the colon and one blank, so a row like "1 1: 3.5" becomes "1 1: -3.5". The
            // search starts at the first line beginning with 1, which passes over colons in
            // comments at the top of the file.
            damaged.insert(colon + 2, '-');
        } else {
            // Without a match the file would be written back unchanged and the case would test
            // nothing.
            ASSERT_NE(damaged.indexOf(c.from), -1);
            damaged.replace(c.from, c.to);
        }
        Write(c.file, damaged);
        auto tables = std::make_unique<DesignTables>();
        const auto result = c.load(*tables, dir.path());
        ASSERT_FALSE(result.has_value());
        EXPECT_EQ(result.error().File, QString(c.file) + ".tbl");
        if (c.line > 0)
            EXPECT_EQ(result.error().Line, c.line) << result.error().ToString().toStdString();
        else
            EXPECT_GT(result.error().Line, 0) << result.error().ToString().toStdString();
        // Separates a range error from a syntax or shape error, which could name the same file and
        // line.
        EXPECT_TRUE(result.error().Message.contains(QStringLiteral("outside the values")))
            << result.error().ToString().toStdString();
        Write(c.file, original);
    }
    // Pressure coefficients have either sign.
    auto tables = std::make_unique<DesignTables>();
    // Succeeds only if the loop has restored the four files it damaged for this loader.
    EXPECT_TRUE(LoadKrtTables(*tables, dir.path()).has_value());
}

// A file over the size limit is an error, never read in part (a cut inside
// a row would change a value); a FIFO or a device in its place is refused
// at once instead of stopping the start.
TEST_F(TableFolder, LargeFilesAndFilesThatAreNoFilesAreRefused)
{
    using D = TableDimension;
    // The loop stops at four bytes below the limit or later, and the row adds eight, so the file
    // is over the limit by at least four. In the tightest case a read cut at the limit would end
    // in "1: 1" and yield 1 instead of 12.5.
    QByteArray large = "float 1..1\n";
    while (large.size() < kMaxTableFileBytes - 4)
        large += "# a long comment of the kind that could fill a file and hide a row behind it\n";
    large += "1: 12.5\n";
    Write("Large", large);
    const auto cut = ReadDesignTable(dir.path(), "Large", TableKind::Float, {D::Range(1, 1)});
    ASSERT_FALSE(cut.has_value());
    EXPECT_EQ(cut.error().File, QStringLiteral("Large.tbl"));
    EXPECT_TRUE(cut.error().Message.contains(QStringLiteral("larger than"))) << cut.error().ToString().toStdString();

    // The name must be free first, as mkfifo fails on a path that exists.
    QFile::remove(dir.filePath("KrtVTable1.tbl"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("KrtVTable1.tbl")).constData(), 0600), 0);
    auto tables = std::make_unique<DesignTables>();
    // A plain blocking open of a FIFO for reading waits until a writer opens it. There is none
    // here, so a loader that opened it that way would hang the test.
    const auto fifo = LoadKrtTables(*tables, dir.path());
    ASSERT_FALSE(fifo.has_value());
    EXPECT_EQ(fifo.error().File, QStringLiteral("KrtVTable1.tbl"));
    EXPECT_TRUE(fifo.error().Message.contains(QStringLiteral("not a regular file")))
        << fifo.error().ToString().toStdString();
}

}  // namespace
