/*
 * Tests how files are saved and read back when things go wrong: full disks, a save killed half
 * way, links, folders, FIFOs and oversized files. Small helpers read and write raw bytes and list
 * a folder without going through the code under test, so the checks do not depend on it. Failures
 * that would end or limit the test program itself run in a child process, which reports back as a
 * string. The tests need a POSIX system, and some need Linux devices such as /dev/full.
 */
#include "base/atomic_write.h"
#include "base/message_texts.h"

#include "base/ini_file.h"
#include "base/whole_file.h"
#include "support/child_process.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/types.h>

namespace {

// A file that cannot be opened reads as empty, so comparing with non-empty bytes also catches a
// missing file.
QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper: the test
// is marked as failed but carries on.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Hidden files are listed so that a leftover temporary with a leading dot is seen. Folders are
// left out, and the name order lets tests compare whole lists.
QStringList Entries(const QTemporaryDir& dir)
{
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// A device that takes `room` bytes and then fails as a full disk does.
class FullDevice : public QIODevice {
public:
    explicit FullDevice(qint64 room) : room_(room) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // A write that crosses the limit is cut short without an error; only the next one fails. With
    // room for 4096 bytes, a write of 70000 returns 4096 and the following one -1.
    qint64 writeData(const char*, qint64 length) override
    {
        if (room_ <= 0) {
            // Both errno and the device's error text are set, so the cause can be read from
            // either.
            errno = ENOSPC;
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        const qint64 n = std::min(length, room_);
        room_ -= n;
        return n;
    }

private:
    qint64 room_;
};

TEST(AtomicWrite, AFullDiskIsNamedAsSuch)
{
    const QByteArray bytes(70000, 'x');
    // The device of a full disk.
    QFile full(QStringLiteral("/dev/full"));
    // /dev/full opens normally and refuses the bytes with ENOSPC, so the error arises while
    // writing, not while opening.
    ASSERT_TRUE(full.open(QIODevice::WriteOnly));
    const Expected<void> onDisk = WriteAllBytes(full, bytes, QStringLiteral("DefaultU.ini"));
    ASSERT_FALSE(onDisk.has_value());
    // The error carries the name passed in, not the path of the device.
    EXPECT_EQ(onDisk.error().File, QStringLiteral("DefaultU.ini"));
    EXPECT_TRUE(onDisk.error().Message.startsWith(QStringLiteral("The disk is full")))
        << onDisk.error().Message.toStdString();

    // A device that took part of the bytes before it filled up.
    FullDevice partly(4096);
    const Expected<void> half = WriteAllBytes(partly, bytes, QStringLiteral("Norv1.bak"));
    ASSERT_FALSE(half.has_value());
    EXPECT_TRUE(half.error().Message.startsWith(QStringLiteral("The disk is full")));

    // The counterpart with enough room shows that the same bytes pass when nothing fails.
    QBuffer room;
    room.open(QIODevice::WriteOnly);
    EXPECT_TRUE(WriteAllBytes(room, bytes, QStringLiteral("x")).has_value());
    EXPECT_EQ(room.data(), bytes);
}

// Every writer of a file that holds work: a write that fails part way (the
// file-size limit of a child process stands for the full disk) leaves the
// old file byte for byte, leaves no temporary file, and says what failed.
TEST(AtomicWrite, AFailedWriteKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LetzteSitzung.ini"));
    const QByteArray old = "[Sitzung]\r\nA=1\r\n";
    WriteBytes(path, old);
    IniFile ini;
    // Each entry takes more than 30 bytes, so the text exceeds 60000 bytes and must run into the
    // child's limit of 8192 part way through.
    for (int i = 0; i < 2000; ++i)
        ini.WriteString(QStringLiteral("Sitzung"), QStringLiteral("Key%1").arg(i), QString(30, QLatin1Char('v')));

    // The limit applies to the child alone, so this process can still save the same ini
    // afterwards. The outcome comes back as text because objects changed in the child are not
    // shared with the parent.
    const ChildOutcome saved = RunInChild(
        [&] {
            const Expected<void> r = ini.Save(path);
            return r ? std::string("saved") : r.error().ToString().toStdString();
        },
        8192);
    EXPECT_NE(saved.Result, "saved");
    EXPECT_NE(saved.Result.find("LetzteSitzung.ini"), std::string::npos) << saved.Result;
    EXPECT_NE(saved.Result.find("could not be written"), std::string::npos) << saved.Result;
    EXPECT_EQ(ReadBytes(path), old);
    // The old file as sole entry proves that the failed save removed its temporary.
    EXPECT_EQ(Entries(dir), QStringList{"LetzteSitzung.ini"});

    // Without the limit the same save goes through.
    ASSERT_TRUE(ini.Save(path).has_value());
    EXPECT_EQ(ReadBytes(path).size(), ini.ToText().size());
}

TEST(AtomicWrite, AKilledSaveLeavesTheOldFileAndItsTemporaryGoesAtTheNextSave)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("W1.p01"));
    WriteBytes(path, "old");
    // The callback runs once the temporary exists but before it replaces the target, as the checks
    // below show: the old content is intact and a second file lies beside it. Killing the process
    // there skips all cleanup, as a crash would.
    const ChildOutcome killed = RunInChild([&] {
        (void)WriteFileAtomically(path, "new", [] {
            KillThisProcess();
            return true;
        });
        return std::string("not killed");
    });
    ASSERT_TRUE(killed.Killed);
    EXPECT_EQ(ReadBytes(path), "old");
    const QStringList left = Entries(dir);
    ASSERT_EQ(left.size(), 2);
    // left[0] is the temporary only because the name order puts it before W1.p01.
    EXPECT_TRUE(IsSaveTemporaryOf(left[0], QStringLiteral("W1.p01"))) << left[0].toStdString();

    // Files of the user's that only look alike stay.
    WriteBytes(dir.filePath(QStringLiteral(".W1.p01.backup.tmp")), "mine");
    WriteBytes(dir.filePath(QStringLiteral("W1.p01.backup")), "mine");
    // This save has to clear what the killed one left: the list below holds the two look-alikes
    // and the target, but no other temporary.
    ASSERT_TRUE(WriteFileAtomically(path, "new").has_value());
    EXPECT_EQ(ReadBytes(path), "new");
    EXPECT_EQ(Entries(dir), (QStringList{".W1.p01.backup.tmp", "W1.p01", "W1.p01.backup"}));
}

TEST(AtomicWrite, ALinkIsReplacedNotWrittenThroughAndPermissionsStay)
{
    QTemporaryDir dir;
    QTemporaryDir outside;
    const QString target = outside.filePath(QStringLiteral("passwd"));
    WriteBytes(target, "root:x:0:0");
    const QString link = dir.filePath(QStringLiteral("W1.p01"));
    ASSERT_TRUE(QFile::link(target, link));
    // Writing through the link would change a file in another folder. The new file must take the
    // place of the link itself, leaving the link's target as it was.
    ASSERT_TRUE(WriteFileAtomically(link, "position").has_value());
    EXPECT_EQ(ReadBytes(target), "root:x:0:0");
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadBytes(link), "position");

    const QString kept = dir.filePath(QStringLiteral("DefaultU.ini"));
    WriteBytes(kept, "a");
    // 0640 differs from the 0644 a new file gets under the common umask of 022, so a save that
    // forgot to carry the mode over would be noticed.
    ASSERT_EQ(::chmod(QFile::encodeName(kept).constData(), 0640), 0);
    ASSERT_TRUE(WriteFileAtomically(kept, "b").has_value());
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(kept).constData(), &info), 0);
    // The mask drops the file type bits that st_mode holds beside the permissions.
    EXPECT_EQ(info.st_mode & 0777, 0640u);

    // A folder where the file should be is an error, not a crash.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("W2.p01")));
    const Expected<void> folder = WriteFileAtomically(dir.filePath(QStringLiteral("W2.p01")), "x");
    ASSERT_FALSE(folder.has_value());
    EXPECT_EQ(folder.error().File, dir.filePath(QStringLiteral("W2.p01")));
}

// The limit is inclusive: 1000 bytes pass with a limit of 1000 and fail with 999. The refusals
// further down depend on the kind of file, not on its size.
TEST(WholeFile, OnlyRegularFilesUpToTheirLimit)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.tbl"));
    WriteBytes(path, QByteArray(1000, 'a'));
    EXPECT_EQ(ReadWholeFile(path, 1000)->size(), 1000);
    const Expected<QByteArray> large = ReadWholeFile(path, 999);
    ASSERT_FALSE(large.has_value());
    EXPECT_EQ(large.error().File, path);
    EXPECT_NE(large.error().Message.indexOf(QStringLiteral("larger than")), -1);

    // A FIFO nobody writes to is refused at once, never waited for.
    const QString fifo = dir.filePath(QStringLiteral("fifo.tbl"));
    // Opening a FIFO for reading normally blocks until a writer appears, so a wrong order of
    // checks would show as a hanging test, not as a failed one.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const Expected<QByteArray> pipe = ReadWholeFile(fifo, 1000);
    ASSERT_FALSE(pipe.has_value());
    EXPECT_NE(pipe.error().Message.indexOf(QStringLiteral("not a regular file")), -1);
    // /dev/zero reports a size of 0 but never ends, so a check of the reported size alone would
    // let it through.
    EXPECT_FALSE(ReadWholeFile(QStringLiteral("/dev/zero"), 1000).has_value());

    const QString link = dir.filePath(QStringLiteral("link.p01"));
    ASSERT_TRUE(QFile::link(path, link));
    // The same link is accepted or refused by the caller's rule alone; its target is a regular
    // file within the limit.
    EXPECT_TRUE(ReadWholeFile(link, 1000, LinkRule::Follow).has_value());
    EXPECT_FALSE(ReadWholeFile(link, 1000, LinkRule::Refuse).has_value());
}

TEST(IniFile, AByteOrderMarkIsNoPartOfTheFirstLine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.ini"));
    // The three leading bytes are the UTF-8 mark. Left in place, they would stand before "[S]" and
    // the section would not be recognised. C3 BC is "ü" in UTF-8, while the second file below
    // writes it as the single byte FC.
    WriteBytes(path, "\xEF\xBB\xBF[S]\r\nName=B\xC3\xBCgel\r\n");
    const Expected<IniFile> ini = IniFile::Read(path);
    ASSERT_TRUE(ini.has_value());
    EXPECT_EQ(ini->Sections(), QStringList{"S"});
    EXPECT_EQ(ini->ReadString(QStringLiteral("S"), QStringLiteral("Name"), QString()), QStringLiteral("Bügel"));
    // Without the mark the bytes are Windows-1252.
    WriteBytes(path, "[S]\r\nName=B\xFCgel\r\n");
    EXPECT_EQ(IniFile::Read(path)->ReadString(QStringLiteral("S"), QStringLiteral("Name"), QString()),
              QStringLiteral("Bügel"));
}

}  // namespace

// The messages follow the session's language: a German session reads them
// in German, whatever the desktop's language.
TEST(AtomicWrite, AFullDiskIsNamedInTheSessionsLanguage)
{
    const int before = MessageLanguage();
    QFile full(QStringLiteral("/dev/full"));
    ASSERT_TRUE(full.open(QIODevice::WriteOnly));
    SetMessageLanguage(1);
    const Expected<void> german = WriteAllBytes(full, QByteArray(70000, 'x'), QStringLiteral("DefaultU.ini"));
    SetMessageLanguage(2);
    const Expected<void> english = WriteAllBytes(full, QByteArray(70000, 'x'), QStringLiteral("DefaultU.ini"));
    SetMessageLanguage(before);
    ASSERT_FALSE(german.has_value());
    ASSERT_FALSE(english.has_value());
    EXPECT_EQ(german.error().Message, QStringLiteral("Der Datenträger ist voll: die Datei konnte nicht geschrieben "
                                                     "werden. Die Datei bleibt, wie sie vorher war."));
    EXPECT_TRUE(english.error().Message.startsWith(QStringLiteral("The disk is full")));
}
