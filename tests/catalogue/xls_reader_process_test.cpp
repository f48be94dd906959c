// The .xls workbooks are read in a process of their own: whatever that
// process does (dies, hangs, floods its output, answers nonsense) ends in an
// error naming the workbook, never in the program. The reading process is
// stood in for by small scripts; the real one reads LibreOffice's workbooks
// in spreadsheet_reader_test.cpp.

#include "catalogue/xls_cell_source.h"
#include "catalogue/xls_cell_stream.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// Builds the bytes a reading process would send: the status, then whatever cells the callback
// writes, then Finish(). The QByteArray gets an explicit length because the stream can hold zero
// bytes, and it copies them, so the result outlives the writer.
QByteArray Stream(XlsStreamStatus status, const std::function<void(XlsStreamWriter&)>& cells = {})
{
    XlsStreamWriter writer(status);
    if (cells)
        cells(writer);
    const std::string& s = writer.Finish();
    return QByteArray(s.data(), qsizetype(s.size()));
}

// Lays out v in n bytes, lowest byte first, so that streams with wrong fields can be put together
// by hand: Little(257, 2) gives 01 01 and Little(65537, 4) gives 01 00 01 00.
QByteArray Little(quint64 v, int n)
{
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
    return b;
}

// Writes body as an executable shell script and returns its path. The file is closed before use,
// since Linux refuses to run a file that is still open for writing, and buffered text might not be
// written yet.
QString Script(const QTemporaryDir& dir, const QString& name, const QByteArray& body)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n" + body + "\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

TEST(XlsCellStream, CellsOfEveryKindReadBack)
{
    const auto cells = ReadXlsCellStream(Stream(XlsStreamStatus::Ok,
                                                [](XlsStreamWriter& w) {
                                                    w.Text(1, 1, "jVRBQ15150051");
                                                    // The literal is split because a hex escape takes in
                                                    // every hex digit that follows: \x9F with the e
                                                    // directly behind it would be read as the single
                                                    // escape \x9Fe.
                                                    w.Text(1, 2,
                                                           "Gr\xC3\xBC\xC3\x9F"
                                                           "e");
                                                    w.Integer(2, 1, -80);
                                                    w.Number(2, 2, 2.5);
                                                    // The last row and column an .xls sheet can have.
                                                    // The value comes back as plain digits, without an
                                                    // exponent.
                                                    w.Number(65536, 256, 1e3);
                                                }),
                                         QStringLiteral("a.xls"));
    ASSERT_TRUE(cells) << cells.error().ToString().toStdString();
    EXPECT_EQ((*cells)->ReadCell(1, 1), QStringLiteral("jVRBQ15150051"));
    EXPECT_EQ((*cells)->ReadCell(1, 2), QStringLiteral("Grüße"));
    EXPECT_EQ((*cells)->ReadCell(2, 1), QStringLiteral("-80"));
    EXPECT_EQ((*cells)->ReadCell(2, 2), QStringLiteral("2.5"));
    EXPECT_EQ((*cells)->ReadCell(65536, 256), QStringLiteral("1000"));
    EXPECT_EQ((*cells)->ReadCell(3, 1), QString());
}

TEST(XlsCellStream, DamagedOrOutOfBoundsStreamsAreRefused)
{
    // A stream starts with 8 magic bytes and a status byte. Each cell is a 4-byte row, a 2-byte
    // column, a 1-byte kind and its value: 8 bytes for an integer, a 4-byte length and the bytes
    // for text. A row of 0 in place of the next cell is the end mark.
    const QByteArray head = QByteArray(kXlsStreamMagic, 8) + '\0';
    const QByteArray cell = Little(1, 4) + Little(1, 2) + char(XlsCellKind::Integer) + Little(5, 8);
    // The streams with a bad magic, status, row, column or kind still carry the end mark, so that
    // the one wrong field is what gets them refused. The last three are well formed, and their
    // status picks the message.
    const struct {
        const char* what;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"empty", QByteArray(), "damaged"},
        {"no end mark", head + cell, "damaged"},
        {"bytes after the end", head + Little(0, 4) + "x", "damaged"},
        {"wrong magic", "VRKXLS2\n" + QByteArray(1, '\0') + Little(0, 4), "damaged"},
        {"unknown status", QByteArray(kXlsStreamMagic, 8) + char(9) + Little(0, 4), "damaged"},
        {"row past the sheet", head + Little(65537, 4) + Little(1, 2) + char(1) + Little(5, 8) + Little(0, 4),
         "damaged"},
        {"column 0", head + Little(1, 4) + Little(0, 2) + char(1) + Little(5, 8) + Little(0, 4), "damaged"},
        {"column past the sheet", head + Little(1, 4) + Little(257, 2) + char(1) + Little(5, 8) + Little(0, 4),
         "damaged"},
        {"unknown kind", head + Little(1, 4) + Little(1, 2) + char(7) + Little(5, 8) + Little(0, 4), "damaged"},
        {"text longer than a cell", head + Little(1, 4) + Little(1, 2) + char(3) + Little(kXlsMaxTextBytes + 1, 4),
         "damaged"},
        {"text past the end", head + Little(1, 4) + Little(1, 2) + char(3) + Little(10, 4) + "abc", "damaged"},
        {"not a workbook", Stream(XlsStreamStatus::NotAWorkbook), "not a readable Excel workbook"},
        {"no sheet", Stream(XlsStreamStatus::NoWorksheet), "no worksheet"},
        {"too large", Stream(XlsStreamStatus::TooLarge), "more cells"},
    };
    for (const auto& c : cases) {
        const auto cells = ReadXlsCellStream(c.bytes, QStringLiteral("a.xls"));
        ASSERT_FALSE(cells) << c.what;
        EXPECT_EQ(cells.error().File, QStringLiteral("a.xls")) << c.what;
        EXPECT_TRUE(cells.error().Message.contains(QLatin1String(c.message)))
            << c.what << ": " << cells.error().Message.toStdString();
    }
}

TEST(XlsReaderProcess, AFailingReaderEndsInAMessageNotInTheProgram)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString workbook = dir.filePath(QStringLiteral("parts.xls"));
    {
        // The inner scope closes the file, which flushes it, before a script runs. Its content
        // does not matter, as none of the scripts opens the workbook.
        QFile f(workbook);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("any bytes");
    }
    const QString good = dir.filePath(QStringLiteral("good.bin"));
    {
        QFile f(good);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Stream(XlsStreamStatus::Ok, [](XlsStreamWriter& w) { w.Text(1, 1, "VRBQ"); }));
    }
    // Exit 1 after a complete good stream must still fail, so the exit status counts and not just
    // the output. With exec, sleep and cat replace the shell, so stopping the started process
    // stops them too. The endless zeros must end by a limit on size: the text expected for them is
    // not that of a timeout, which would come after 60 seconds.
    const struct {
        const char* what;
        QByteArray script;
        const char* message;  // nullptr: read
        int milliseconds;
    } cases[] = {
        {"answers", "cat '" + good.toUtf8() + "'", nullptr, 20000},
        {"dies on a signal", "kill -SEGV $$", "its reader stopped on it", 20000},
        {"exits with a fault", "cat '" + good.toUtf8() + "'; exit 1", "its reader stopped on it", 20000},
        {"hangs", "exec sleep 30", "could not be read within", 1000},
        {"keeps writing", "exec cat /dev/zero", "more cells", 60000},
        {"writes nonsense", "echo nonsense", "damaged", 20000},
    };
    for (const auto& c : cases) {
        const QString program = Script(dir, QStringLiteral("reader"), c.script);
        const auto cells = ReadXlsCellsThrough(program, workbook, c.milliseconds);
        if (!c.message) {
            ASSERT_TRUE(cells) << c.what << ": " << cells.error().ToString().toStdString();
            EXPECT_EQ((*cells)->ReadCell(1, 1), QStringLiteral("VRBQ"));
            continue;
        }
        ASSERT_FALSE(cells) << c.what;
        EXPECT_EQ(cells.error().File, workbook) << c.what;
        EXPECT_TRUE(cells.error().Message.contains(QLatin1String(c.message)))
            << c.what << ": " << cells.error().Message.toStdString();
        QFile::remove(program);
    }
    // A program that cannot be started gives an error result as well.
    EXPECT_FALSE(ReadXlsCellsThrough(dir.filePath(QStringLiteral("missing-reader")), workbook, 1000));
}

TEST(XlsReaderProcess, TheReaderOfTheBuildIsFound)
{
    EXPECT_FALSE(XlsReaderProgram().isEmpty());
}

}  // namespace
