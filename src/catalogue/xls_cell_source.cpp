/*
 * Gets the cells of an ".xls" workbook by running a separate reader program and decoding the byte
 * stream it prints. OpenXlsCells finds the program, RunReader collects its output within a time
 * and size bound, and ReadXlsCellStream checks that stream and fills an XlsCellSource. The stream
 * is decoded only after the process has ended normally with exit code 0. Each failure comes back
 * as an error carrying the workbook's path, and a stream that breaks off yields no partial cells.
 */
#include "catalogue/xls_cell_source.h"

#include "base/message_texts.h"
#include "base/number_format.h"
#include "catalogue/xls_cell_stream.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program; it passes the parent's environment on to the
// reader.
extern char** environ;

namespace {

class XlsCellSource final : public CellSource {
public:
    QString ReadCell(int row, int column) const override
    {
        if (row < 1 || column < 1 || row > int(kXlsMaxRow) || column > int(kXlsMaxColumn))
            return QString();
        return cells_.value(Key(row, column));
    }

    void Set(int row, int column, QString text) { cells_.insert(Key(row, column), std::move(text)); }

private:
    // Row and column share one number, with the column in the low 16 bits: row 2, column 3 gives
    // 131075.
    static qint64 Key(int row, int column) { return (qint64(row) << 16) | column; }
    QHash<qint64, QString> cells_;
};

// Reads little-endian numbers from the stream, never past its end.
class StreamCursor {
public:
    // Keeps a reference, so the byte array must outlive the cursor.
    explicit StreamCursor(const QByteArray& bytes) : bytes_(bytes) {}

    bool Take(int n, quint64& value)
    {
        // Comparing with what is left avoids overflow in at_ + n. A failed read leaves the
        // position and the output value untouched.
        if (n < 0 || bytes_.size() - at_ < n)
            return false;
        value = 0;
        // The lowest byte comes first: bytes 0x2C, 0x01 give 300. The cast to quint8 stops a
        // negative char from setting the higher bits. A quint64 holds at most 8 bytes, so n must
        // not exceed 8.
        for (int i = 0; i < n; ++i)
            value |= quint64(quint8(bytes_[at_ + i])) << (8 * i);
        at_ += n;
        return true;
    }
    bool TakeBytes(qsizetype n, QByteArray& out)
    {
        if (n < 0 || bytes_.size() - at_ < n)
            return false;
        out = bytes_.mid(at_, n);
        at_ += n;
        return true;
    }
    bool AtEnd() const { return at_ == bytes_.size(); }

private:
    const QByteArray& bytes_;
    qsizetype at_ = 0;
};

// Output may be cut short when Failure is set, so test Failure first.
struct ReaderRun {
    QString Failure;  // empty when the process ended normally with exit code 0
    QByteArray Output;
};

// Runs the reader on `path` with its output on a pipe, bounded in time and
// size. The process is killed when it passes either bound.
ReaderRun RunReader(const QString& program, const QString& path, int milliseconds)
{
    ReaderRun run;
    int pipeFds[2];
    // Close-on-exec keeps both pipe ends out of the started program; the copy made on its standard
    // output does not inherit that flag.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        run.Failure = Message(MessageText::WorkbookReaderNotStarted).arg(QString::fromLocal8Bit(std::strerror(errno)));
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const QByteArray programName = QFile::encodeName(program);
    const QByteArray fileName = QFile::encodeName(path);
    char* argv[] = {const_cast<char*>(programName.constData()), const_cast<char*>(fileName.constData()), nullptr};
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, programName.constData(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write end, or read would never report the end of the output.
    close(pipeFds[1]);
    // posix_spawn returns the error number itself, so errno is not consulted here.
    if (spawned != 0) {
        close(pipeFds[0]);
        run.Failure =
            Message(MessageText::WorkbookReaderNotStarted).arg(QString::fromLocal8Bit(std::strerror(spawned)));
        return run;
    }

    // One deadline covers both reading the output and waiting for the process to end.
    QDeadlineTimer deadline(milliseconds);
    bool timedOut = false;
    bool tooLarge = false;
    char chunk[65536];
    for (;;) {
        pollfd fd{pipeFds[0], POLLIN, 0};
        // The lower bound of 0 matters because poll takes a negative timeout as "wait forever".
        const int ready = poll(&fd, 1, int(std::max<qint64>(0, deadline.remainingTime())));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0) {
            timedOut = ready == 0;
            break;
        }
        const ssize_t n = read(pipeFds[0], chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        // Tested before appending, so Output never grows past the limit.
        if (size_t(run.Output.size()) + size_t(n) > kXlsMaxStreamBytes) {
            tooLarge = true;
            break;
        }
        run.Output.append(chunk, qsizetype(n));
    }
    close(pipeFds[0]);

    // The output is complete; the process gets what is left of its time to end.
    bool killed = false;
    if (timedOut || tooLarge) {
        kill(pid, SIGKILL);
        killed = true;
    }
    int status = 0;
    // Waiting without blocking lets the deadline still apply to a process that has closed its
    // output but keeps running. The loop also collects the exit status after a kill, so no zombie
    // process remains.
    for (;;) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
            break;
        if (done < 0) {
            if (errno == EINTR)
                continue;
            // On Linux this value does not count as a normal exit, so the run is reported as
            // failed.
            status = -1;
            break;
        }
        if (!killed && deadline.hasExpired()) {
            timedOut = true;
            kill(pid, SIGKILL);
            killed = true;
        }
        usleep(2000);
    }
    // The bounds are tested before the exit status, since a process killed for passing one also
    // ends abnormally and would get the less exact message.
    if (timedOut)
        run.Failure = Message(MessageText::WorkbookReadTimedOut).arg(FormatGeneral(milliseconds / 1000.0));
    else if (tooLarge)
        run.Failure = Message(MessageText::WorkbookTooManyCells);
    else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        run.Failure = Message(MessageText::WorkbookReaderStopped);
    return run;
}

}  // namespace

QString XlsReaderProgram()
{
    const QString name = QStringLiteral("vrk-xls-reader");
    QStringList candidates;
    // The application's folder is known only once a QCoreApplication exists. It comes before the
    // build path, so a reader beside the program wins.
    if (QCoreApplication::instance())
        candidates << QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
#ifdef VRK_XLS_READER_BUILD_PATH
    candidates << QStringLiteral(VRK_XLS_READER_BUILD_PATH);
#endif
    for (const QString& c : candidates) {
        const QFileInfo info(c);
        if (info.isFile() && info.isExecutable())
            return info.absoluteFilePath();
    }
    return QString();
}

// The stream is the magic bytes, one status byte, then cell records of row (4 bytes), column (2),
// kind (1) and a value. A row of 0 ends the records, and nothing may follow it.
Expected<std::unique_ptr<CellSource>> ReadXlsCellStream(const QByteArray& bytes, const QString& path)
{
    const auto damaged = [&] { return Fail(path, 0, Message(MessageText::WorkbookReaderDamagedData)); };
    if (size_t(bytes.size()) > kXlsMaxStreamBytes ||
        !bytes.startsWith(QByteArray::fromRawData(kXlsStreamMagic, sizeof kXlsStreamMagic)))
        return damaged();
    StreamCursor in(bytes);
    quint64 value = 0;
    QByteArray skipped;
    in.TakeBytes(8, skipped);
    if (!in.Take(1, value))
        return damaged();
    // With any status but Ok the cells are not read; an unknown status counts as damaged data.
    switch (XlsStreamStatus(value)) {
    case XlsStreamStatus::Ok: break;
    case XlsStreamStatus::NotAWorkbook: return Fail(path, 0, Message(MessageText::WorkbookNotExcel));
    case XlsStreamStatus::NoWorksheet: return Fail(path, 0, Message(MessageText::WorkbookNoWorksheet));
    case XlsStreamStatus::TooLarge: return Fail(path, 0, Message(MessageText::WorkbookTooManyCells));
    default: return damaged();
    }
    auto cells = std::make_unique<XlsCellSource>();
    for (size_t count = 0;; ++count) {
        quint64 row = 0, column = 0, kind = 0;
        if (!in.Take(4, row))
            return damaged();
        if (row == 0)
            break;
        // The order counts: the column is read only after the row has passed, and the kind only
        // after the column is in range.
        if (count >= kXlsMaxCells || row > kXlsMaxRow || !in.Take(2, column) || column < 1 || column > kXlsMaxColumn ||
            !in.Take(1, kind))
            return damaged();
        QString text;
        switch (XlsCellKind(kind)) {
        case XlsCellKind::Integer:
            if (!in.Take(8, value))
                return damaged();
            // Reinterpreted as signed, so eight bytes of 0xFF give "-1".
            text = QString::number(qint64(value));
            break;
        case XlsCellKind::Number: {
            if (!in.Take(8, value))
                return damaged();
            double number = 0;
            // Copies the bit pattern into the double; a plain conversion would turn the bits into
            // a large whole number.
            std::memcpy(&number, &value, sizeof number);
            text = NumberCellText(number);
            break;
        }
        case XlsCellKind::Text: {
            QByteArray utf8;
            // The length is checked against its limit before any text is taken, and TakeBytes then
            // refuses a length beyond the end of the stream.
            if (!in.Take(4, value) || value > kXlsMaxTextBytes || !in.TakeBytes(qsizetype(value), utf8))
                return damaged();
            text = QString::fromUtf8(utf8);
            break;
        }
        default: return damaged();
        }
        // If a cell occurs twice, the later record replaces the earlier one.
        cells->Set(int(row), int(column), std::move(text));
    }
    if (!in.AtEnd())
        return damaged();
    return std::unique_ptr<CellSource>(std::move(cells));
}

Expected<std::unique_ptr<CellSource>> ReadXlsCellsThrough(const QString& program, const QString& path, int milliseconds)
{
    // Checked before starting the reader, so a missing file or a folder gets its own message
    // rather than a general reader failure.
    if (!QFileInfo(path).isFile())
        return Fail(path, 0, Message(MessageText::WorkbookFileMissing));
    const ReaderRun run = RunReader(program, path, milliseconds);
    if (!run.Failure.isEmpty())
        return Fail(path, 0, run.Failure);
    return ReadXlsCellStream(run.Output, path);
}

Expected<std::unique_ptr<CellSource>> OpenXlsCells(const QString& path)
{
    const QString program = XlsReaderProgram();
    if (program.isEmpty())
        return Fail(path, 0, Message(MessageText::WorkbookReaderMissing).arg(QStringLiteral("vrk-xls-reader")));
    return ReadXlsCellsThrough(program, path, kXlsReaderMilliseconds);
}
