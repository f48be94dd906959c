#include "companion/core/drawing_rows.h"
#include "companion/core/hand_over_files.h"

#include "../support/german_numbers.h"
#include "fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace brelt;

namespace {

const QString kDrawing = QStringLiteral("C:\\Projekte\\Halle_3\\W-12.tlv");

// The hand-over as the window gives it after an import: every shown row's
// edit holds the number the import put there.
PlacementHandOver AfterImport(const DrawingRows& rows)
{
    PlacementHandOver h;
    h.importDone = 1;
    h.drawingFileName = kDrawing;
    h.penChange = 1;
    h.language = 1;
    h.designationCount = rows.designationCount;
    for (int row = 1; row <= kPinRow; ++row) {
        h.served[row] = rows.rows[row].served;
        h.ebtTexts[row] = rows.rows[row].ebtNumber;
    }
    h.fileEbtNumbers = rows.fileEbtNumbers;
    return h;
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

}  // namespace

TEST(HandOverFiles, GoldenPlacementFiles)
{
    // Closed right after start: no drawing, the empty path again as last line.
    EXPECT_EQ(FormatPlacementFile(PlacementHandOver{}), ReadCompanionFixture("ImpDatei1_start_close.vor"));

    // Import mode 1: the chosen path, no rows.
    PlacementHandOver mode1;
    mode1.importDone = 1;
    mode1.drawingFileName = kDrawing;
    mode1.language = 2;
    EXPECT_EQ(FormatPlacementFile(mode1), ReadCompanionFixture("ImpDatei1_mode1.vor"));

    // After the BQ-WY import of seven designations: five rows, designations
    // 6 and 7 keep their numbers from the drawing, then the pin.
    const ExchangeDrawingRead read = ReadExchangeDrawingFile(CompanionFixture("bqwy_7.tlv"));
    const DrawingImport import = ImportDrawingRows(read.drawing, {}, 0, 0, 1, 8);
    ASSERT_TRUE(import.ok());
    EXPECT_EQ(FormatPlacementFile(AfterImport(import.rows)), ReadCompanionFixture("ImpDatei1_bqwy_7.vor"));
}

TEST(HandOverFiles, EditedRowsAndTheLastServingRowWin)
{
    const ExchangeDrawingRead read = ReadExchangeDrawingFile(CompanionFixture("dlx_4_same.tlv"));
    PlacementHandOver h = AfterImport(ImportDrawingRows(read.drawing, {}, 0, 0, 1, 8).rows);
    h.ebtTexts[1] = QStringLiteral("  NEU1 ");
    h.ebtTexts[6] = QStringLiteral("   ");  // an emptied pin edit
    // Row 1 serves designations 1 to 4; a later row serving 2 wins for 2.
    h.served[2] = QStringLiteral("2");
    h.ebtTexts[2] = QStringLiteral("ZWEI");
    const QList<QByteArray> lines = FormatPlacementFile(h).split('\n');
    ASSERT_EQ(lines.size(), 4 + 4 + 1 + 1);
    EXPECT_EQ(lines[4], "NEU1\r");
    EXPECT_EQ(lines[5], "ZWEI\r");
    EXPECT_EQ(lines[6], "NEU1\r");
    EXPECT_EQ(lines[7], "NEU1\r");
    EXPECT_EQ(lines[8], "P0\r");
}

TEST(HandOverFiles, ReinforcementFileScalesLengthsToMillimetres)
{
    CompanionOptions o;
    EXPECT_EQ(FormatReinforcementFile(o), ReadCompanionFixture("ImpDatei2_defaults.vor"));
    o.cornerBarsOn = 1;
    o.cornerBarLength = 65.5f;
    o.concreteCover = 3.7f;  // not in the cover list: written all the same
    o.meshOn = 1;
    EXPECT_EQ(FormatReinforcementFile(o), QByteArray("1\r\n8\r\n-3\r\n655\r\n1\r\n10\r\n37\r\n"));
}

// A bar of 70.05 cm is 700.5 mm, with a point on a German desktop too (the
// C library's printf wrote "700,5" there).
TEST(HandOverFiles, ReinforcementFileWritesAPointWhateverTheDesktop)
{
    const GermanNumbers german;
    if (!german.available())
        GTEST_SKIP() << "the locale de_DE.UTF-8 is not generated (scripts/install-deps)";
    CompanionOptions o;
    o.cornerBarsOn = 1;
    o.cornerBarLength = 70.05f;
    o.concreteCover = 2.25f;
    EXPECT_EQ(FormatReinforcementFile(o), QByteArray("1\r\n8\r\n-3\r\n700.5\r\n0\r\n10\r\n22.5\r\n"));
}

TEST(HandOverFiles, WrittenIntoTheFolderAndReportedWhenNot)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_TRUE(WriteHandOverFiles(dir.path(), PlacementHandOver{}, CompanionOptions{}).isEmpty());
    EXPECT_EQ(FileBytes(QDir(dir.path()).filePath("ImpDatei1.vor")), ReadCompanionFixture("ImpDatei1_start_close.vor"));
    EXPECT_EQ(FileBytes(QDir(dir.path()).filePath("ImpDatei2.vor")), ReadCompanionFixture("ImpDatei2_defaults.vor"));
    // A missing folder is made: the "zus" folder the lookup chose when the
    // system file names no data path need not exist yet.
    const QString zus = QDir(dir.path()).filePath("root/zus");
    EXPECT_TRUE(WriteHandOverFiles(zus, PlacementHandOver{}, CompanionOptions{}).isEmpty());
    EXPECT_EQ(FileBytes(QDir(zus).filePath("ImpDatei1.vor")), ReadCompanionFixture("ImpDatei1_start_close.vor"));
    // A folder that cannot be made (a file stands in its way): both named.
    {
        QFile blocker(QDir(dir.path()).filePath("file"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    const QStringList failed =
        WriteHandOverFiles(QDir(dir.path()).filePath("file/sub"), PlacementHandOver{}, CompanionOptions{});
    EXPECT_EQ(failed.size(), 2);
}
