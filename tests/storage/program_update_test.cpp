/*
 * Walks a program update from the question to the start of the installer: the version file is
 * compared with the installed number, the checksum file is fetched before the installer, the
 * installer is hashed again before it starts, and leftovers are removed. A transfer held in memory
 * takes the server's place. It logs the names and size bounds it was asked for, so a test can tell
 * a refusal made before a fetch from a failure during one. Downloads go to temporary folders,
 * where the tests look for the final name and for its .part file.
 */
#include "base/ini_file.h"
#include "base/message_texts.h"
#include "storage/program_update.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

// A server in memory: each name gives its bytes or a failure.
class FakeTransfer final : public UpdateTransfer {
public:
    std::map<QString, QByteArray> Files;
    // A name listed here fails even if Files holds its bytes too, so a test can break the transfer
    // of a file the server does have.
    std::map<QString, TransferFailure> Failures;
    // In the order of the calls, failed and missing names included: an empty list proves that no
    // fetch was tried.
    QStringList Asked;
    std::map<QString, qint64> Bounds;  // the largest size each fetch took

    // Logs the request before its outcome is decided, then looks at Failures and after that at
    // Files. maxBytes is recorded but not enforced, so a transfer that grows too large has to be
    // set up as a failure.
    TransferOutcome Fetch(const QString& name, QIODevice& sink, qint64 maxBytes, const Progress& progress) override
    {
        Asked.append(name);
        Bounds[name] = maxBytes;
        if (const auto f = Failures.find(name); f != Failures.end()) {
            // Leaves real bytes in the sink, so that the caller has a partial file to clear away
            // and not just an empty one.
            sink.write("half");  // what came before the failure
            return {f->second, name};
        }
        const auto file = Files.find(name);
        if (file == Files.end())
            return {TransferFailure::Missing, name};
        sink.write(file->second);
        // An empty function must not be called. Otherwise a single report, with done equal to
        // total, stands for the whole transfer.
        if (progress)
            progress(file->second.size(), file->second.size());
        return {};
    }
};

// Leaves all but the host at its default, so setup.ID and setup_VRK_de.exe are the names
// UpdateSettings itself supplies. The address is not contacted here; it only has to be there,
// because an empty host ends the check with NoServer.
UpdateSettings Server()
{
    UpdateSettings s;
    s.Host = QStringLiteral("127.0.0.1");
    return s;
}

// Gives 64 lower-case hex characters, the text form a checksum file carries.
// StartVerifiedInstaller takes the 32 raw bytes instead.
QByteArray Sha256Hex(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// The first line is the text to show and the third the number to compare; the number alone
// decides, so against an installed 33106 a 33107 is newer while 33106 and 33105 are up to date.
// Blanks around the number are dropped, and lines may end in LF or CRLF. A final line break opens
// no further line, so a text and a number alone count as two lines. 99999999999 is refused, being
// too large for a 32-bit int.
TEST(ProgramUpdate, OffersOnlyALargerNumberFromAWellFormedVersionFile)
{
    const struct {
        const char* file;
        int installed;
        UpdateCheckState state;
        const char* shown;
    } cases[] = {
        {"3.31.07\r\nNORVICK VRK\r\n33107\r\n", 33106, UpdateCheckState::NewerAvailable, "3.31.07"},
        {"3.31.07\nx\n 33107 \nmore lines\n", 33106, UpdateCheckState::NewerAvailable, "3.31.07"},
        {"3.31.06\r\n\r\n33106", 33106, UpdateCheckState::UpToDate, "3.31.06"},
        {"3.31.05\r\n\r\n33105\r\n", 33106, UpdateCheckState::UpToDate, "3.31.05"},
        // Fewer than three lines, or a third line that is no integer: no offer.
        {"3.31.07\r\n33107\r\n", 33106, UpdateCheckState::BadVersionFile, ""},
        {"", 33106, UpdateCheckState::BadVersionFile, ""},
        {"3.31.07\r\n\r\n3.31.07\r\n", 33106, UpdateCheckState::BadVersionFile, ""},
        {"3.31.07\r\n\r\n33107x\r\n", 33106, UpdateCheckState::BadVersionFile, ""},
        {"3.31.07\r\n\r\n\r\n", 33106, UpdateCheckState::BadVersionFile, ""},
        {"3.31.07\r\n\r\n99999999999\r\n", 33106, UpdateCheckState::BadVersionFile, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        FakeTransfer server;
        server.Files[QStringLiteral("setup.ID")] = c.file;
        const UpdateCheckResult r = CheckForUpdate(server, Server(), c.installed);
        EXPECT_EQ(r.State, c.state) << r.Detail.toStdString();
        // A bad file gives no version text to compare; the empty string in those rows is a filler.
        if (c.state != UpdateCheckState::BadVersionFile) {
            EXPECT_EQ(r.Server.Text, QString::fromLatin1(c.shown));
        }
    }

    // What is wrong with the version file, in the session's language.
    const struct {
        int language;
        const char* file;
        const char* detail;
    } details[] = {
        {1, "3.31.07\r\n33107\r\n", "Versionsdatei, Zeile 2: hat weniger als drei Zeilen"},
        {1, "3.31.07\r\n\r\n33107x\r\n", "Versionsdatei, Zeile 3: die Versionsnummer \"33107x\" ist keine ganze Zahl"},
        {2, "3.31.07\r\n\r\n33107x\r\n", "version file, line 3: the version number \"33107x\" is not an integer"},
    };
    // The language is set before the parse and kept until ToString, so the check holds whichever
    // of the two forms the text. With lines missing, the message names the last line present (2);
    // with a malformed number, the number's own line (3).
    for (const auto& d : details) {
        SetMessageLanguage(d.language);
        const auto parsed = ParseVersionFile(d.file);
        ASSERT_FALSE(parsed) << d.file;
        EXPECT_EQ(parsed.error().ToString(), QString::fromUtf8(d.detail));
    }
    // ParseVersionFile takes no language of its own, so the setting stays in force after this
    // test. It ends at 2 whatever the last row of the table used.
    SetMessageLanguage(2);
}

TEST(ProgramUpdate, CheckWithoutServerOrConnectionOffersNothing)
{
    FakeTransfer server;
    // Announces a newer number, so the NoServer below can only come from the empty host.
    server.Files[QStringLiteral("setup.ID")] = "3.31.07\r\n\r\n33107\r\n";
    // Without a host in the settings nothing is asked at all.
    EXPECT_EQ(CheckForUpdate(server, UpdateSettings{}, 33106).State, UpdateCheckState::NoServer);
    EXPECT_TRUE(server.Asked.isEmpty());

    const std::pair<TransferFailure, UpdateCheckState> failures[] = {
        {TransferFailure::Unreachable, UpdateCheckState::Unreachable},
        {TransferFailure::TimedOut, UpdateCheckState::Failed},
        {TransferFailure::LoginRefused, UpdateCheckState::Failed},
    };
    for (const auto& [failure, state] : failures) {
        // The version file stays on the server and the failure takes precedence over it. Assigning
        // to the same key replaces the failure of the round before.
        server.Failures[QStringLiteral("setup.ID")] = failure;
        EXPECT_EQ(CheckForUpdate(server, Server(), 33106).State, state);
    }
    // With both maps empty the fetch answers Missing: a server without a version file counts as
    // Failed, not as up to date.
    server.Failures.clear();
    server.Files.clear();
    EXPECT_EQ(CheckForUpdate(server, Server(), 33106).State, UpdateCheckState::Failed);
}

// Blanks around the host are trimmed, while the folder keeps its trailing slash as typed. The
// section names no installer files, so InstallerName gives its defaults, German for 1 and English
// for 2.
TEST(ProgramUpdate, ReadsItsSettingsFromTheUpdateSection)
{
    IniFile ini;
    ini.LoadFromText(QStringLiteral("[Update]\r\nHost= updates.example \r\nPort=2121\r\nUser=vrk\r\n"
                                    "Password=pw\r\nFolder=pub/\r\nTimeoutSeconds=0\r\n"));
    const UpdateSettings s = ReadUpdateSettings(ini);
    EXPECT_EQ(s.Host, QStringLiteral("updates.example"));
    EXPECT_EQ(s.Port, 2121);
    EXPECT_EQ(s.User, QStringLiteral("vrk"));
    EXPECT_EQ(s.Password, QStringLiteral("pw"));
    EXPECT_EQ(s.Folder, QStringLiteral("pub/"));
    EXPECT_EQ(s.TimeoutSeconds, 1);  // a time-out of nothing would wait for ever
    EXPECT_EQ(s.InstallerName(1), QStringLiteral("setup_VRK_de.exe"));
    EXPECT_EQ(s.InstallerName(2), QStringLiteral("setup_VRK_en.exe"));
    // No host by default: no server is asked until one is set.
    EXPECT_TRUE(ReadUpdateSettings(IniFile{}).Host.isEmpty());
}

// The checksum comes first, and the installer is asked for once a usable checksum is there. At the
// end either the whole verified file stands under its final name or nothing does.
TEST(ProgramUpdate, KeepsOnlyAWholeInstallerWhoseChecksumMatches)
{
    const QByteArray installer(70000, 'x');
    const QByteArray good = Sha256Hex(installer) + "  setup_VRK_de.exe\n";
    // Well formed but taken from other bytes, so it leads to Mismatch; a text without a digest in
    // it leads to NoChecksum.
    const QByteArray other = Sha256Hex("something else") + "  setup_VRK_de.exe\n";
    const QString sumName = QStringLiteral("setup_VRK_de.exe.sha256");
    const QString name = QStringLiteral("setup_VRK_de.exe");
    // toUpper changes the file name too, so the replace takes the name out. That row therefore
    // shows two things: the digest matches in either case, and the name after it may be missing.
    const struct {
        const char* what;
        QByteArray sum;  // empty: no checksum file on the server
        TransferFailure installerFailure;
        DownloadState state;
    } cases[] = {
        {"matching checksum", good, TransferFailure::None, DownloadState::Verified},
        {"checksum in upper case", good.toUpper().replace("SETUP_VRK_DE.EXE", ""), TransferFailure::None,
         DownloadState::Verified},
        {"damaged installer", other, TransferFailure::None, DownloadState::Mismatch},
        {"no checksum file", {}, TransferFailure::None, DownloadState::NoChecksum},
        {"checksum file without a checksum", "not a checksum\n", TransferFailure::None, DownloadState::NoChecksum},
        {"partial transfer", good, TransferFailure::Partial, DownloadState::Failed},
        {"connection lost", good, TransferFailure::TimedOut, DownloadState::Failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        // Does not exist yet, so the matching cases also need the download to create it.
        const QString folder = QDir(dir.path()).filePath(QStringLiteral("Update"));
        FakeTransfer server;
        server.Files[name] = installer;
        if (!c.sum.isEmpty())
            server.Files[sumName] = c.sum;
        if (c.installerFailure != TransferFailure::None)
            server.Failures[name] = c.installerFailure;
        // Keeps the last report only. It has to end at 70000, the installer's size, even if the
        // checksum file reports its own progress first.
        qint64 lastDone = 0;
        const DownloadResult r =
            DownloadInstaller(server, Server(), 1, folder, [&](qint64 done, qint64) { lastDone = done; });
        EXPECT_EQ(r.State, c.state) << r.Detail.toStdString();
        const QString path = QDir(folder).filePath(name);
        if (c.state == DownloadState::Verified) {
            EXPECT_EQ(r.InstallerPath, path);
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), installer);
            EXPECT_EQ(lastDone, installer.size());
        } else {
            // A path comes back with Verified alone; in the other states the caller gets an empty
            // one and the final name stays unused.
            EXPECT_TRUE(r.InstallerPath.isEmpty());
            EXPECT_FALSE(QFile::exists(path));
        }
        // No half file is left behind under any name.
        EXPECT_FALSE(QFile::exists(path + QStringLiteral(".part")));
        // Without a checksum the installer is not even fetched.
        EXPECT_EQ(server.Asked.contains(name), c.state != DownloadState::NoChecksum);
    }
}

// The installer is bounded by the size the version file announces (line
// 4), never past the ceiling; a transfer that ends over-size, on a full
// disk or cancelled is said as such and leaves nothing.
TEST(ProgramUpdate, TheInstallerIsBoundedByTheAnnouncedSize)
{
    // The fourth line is optional: if it is absent, no number, negative or too large,
    // InstallerBytes is 0 and the file still parses, so the offer of a new version does not depend
    // on it.
    const struct {
        const char* file;
        qint64 bytes;
    } versions[] = {
        {"3.31.07\r\nx\r\n33107\r\n300000\r\n", 300000}, {"3.31.07\r\nx\r\n33107\r\n", 0},
        {"3.31.07\r\nx\r\n33107\r\nmany\r\n", 0},        {"3.31.07\r\nx\r\n33107\r\n-5\r\n", 0},
        {"3.31.07\r\nx\r\n33107\r\n536870913\r\n", 0},
    };
    for (const auto& v : versions) {
        const auto parsed = ParseVersionFile(v.file);
        ASSERT_TRUE(parsed) << v.file;
        EXPECT_EQ(parsed->InstallerBytes, v.bytes) << v.file;
    }

    const QByteArray installer(1000, 'x');
    const QString name = QStringLiteral("setup_VRK_de.exe");
    // The transfer gets the announced size, cut to the ceiling; 0 means that nothing was announced
    // and gives the full ceiling.
    const struct {
        qint64 announced;
        qint64 bound;
    } bounds[] = {{1000, 1000}, {0, kInstallerCeilingBytes}, {kInstallerCeilingBytes * 2, kInstallerCeilingBytes}};
    for (const auto& b : bounds) {
        QTemporaryDir dir;
        FakeTransfer server;
        server.Files[name] = installer;
        server.Files[name + QStringLiteral(".sha256")] = Sha256Hex(installer);
        const DownloadResult r = DownloadInstaller(server, Server(), 1, dir.path(), {}, b.announced);
        EXPECT_EQ(r.State, DownloadState::Verified);
        EXPECT_EQ(server.Bounds[name], b.bound) << b.announced;
    }

    // These three keep a state of their own, unlike Partial and TimedOut, which end as Failed. The
    // 1000 bytes would fit the announced 1000, so the outcome comes from the failure set here.
    const struct {
        TransferFailure failure;
        DownloadState state;
    } failures[] = {{TransferFailure::TooLarge, DownloadState::TooLarge},
                    {TransferFailure::CannotWrite, DownloadState::CannotWrite},
                    {TransferFailure::Cancelled, DownloadState::Cancelled}};
    for (const auto& f : failures) {
        QTemporaryDir dir;
        FakeTransfer server;
        server.Files[name] = installer;
        server.Files[name + QStringLiteral(".sha256")] = Sha256Hex(installer);
        server.Failures[name] = f.failure;
        const DownloadResult r = DownloadInstaller(server, Server(), 1, dir.path(), {}, 1000);
        EXPECT_EQ(r.State, f.state);
        EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath(name)));
        EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath(name + QStringLiteral(".part"))));
    }
}

// The name comes from the settings and is joined to the update folder, so one with a path part, a
// parent folder or nothing in it is refused. This happens before the first fetch: the empty server
// would otherwise answer Missing for the checksum, which gives NoChecksum and a name in Asked.
TEST(ProgramUpdate, RefusesAnInstallerNameThatLeavesTheUpdateFolder)
{
    QTemporaryDir dir;
    for (const char* name : {"../setup.exe", "sub/setup.exe", "..", ""}) {
        UpdateSettings s = Server();
        s.InstallerGerman = QString::fromLatin1(name);
        FakeTransfer server;
        EXPECT_EQ(DownloadInstaller(server, s, 1, dir.path(), {}).State, DownloadState::Failed) << name;
        EXPECT_TRUE(server.Asked.isEmpty());
    }
}

// The file is hashed again at the start, because it can change on disk after the download. Other
// content, an empty checksum and a missing file all give Changed, without a call of the starter.
TEST(ProgramUpdate, StartsOnlyAnInstallerThatStillMatchesItsChecksum)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("setup_VRK_de.exe"));
    const QByteArray bytes = "#!/bin/sh\nexit 0\n";
    const QByteArray sha = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    // Truncates, so each step works on exactly the given bytes and not on the rest of a longer
    // file.
    auto write = [&](const QByteArray& content) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    };
    QStringList started;
    // Records the path instead of running it, so the script is not executed; its true is what
    // becomes Started.
    const auto starter = [&](const QString& program) {
        started.append(program);
        return true;
    };

    write(bytes);
    EXPECT_EQ(StartVerifiedInstaller(path, sha, starter), InstallerStart::Started);
    EXPECT_EQ(started, QStringList{path});
    // On Unix a newly written file has no execute permission, so the start has to add it.
    EXPECT_TRUE(QFile::permissions(path) & QFileDevice::ExeOwner);

    // Changed after the download, no checksum, or gone: nothing starts.
    started.clear();
    write(bytes + "rm -rf ~\n");
    EXPECT_EQ(StartVerifiedInstaller(path, sha, starter), InstallerStart::Changed);
    write(bytes);
    // The bytes are right again here, so the empty checksum alone causes the refusal.
    EXPECT_EQ(StartVerifiedInstaller(path, {}, starter), InstallerStart::Changed);
    QFile::remove(path);
    EXPECT_EQ(StartVerifiedInstaller(path, sha, starter), InstallerStart::Changed);
    EXPECT_TRUE(started.isEmpty());
}

}  // namespace

// An installer of an earlier download (made executable by its start) and a
// half file go before a new download; the installer just verified stays.
TEST(ProgramUpdate, RemovesEveryInstallerButTheCurrentOne)
{
    QTemporaryDir dir;
    const QDir folder(QDir(dir.path()).filePath(QStringLiteral("Update")));
    ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
    auto make = [&](const char* name) {
        QFile f(folder.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("MZ");
        f.close();
        return f.fileName();
    };
    const QString old = make("setup_VRK_de.exe");
    QFile::setPermissions(old, QFile::permissions(old) | QFileDevice::ExeOwner);
    make("setup_VRK_en.exe.part");
    const QString current = make("setup_VRK_en.exe");
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Update/sub")));

    // The two are setup_VRK_de.exe and setup_VRK_en.exe.part. The second begins with the current
    // installer's name, so the file to keep has to be matched by its full name.
    EXPECT_EQ(RemoveStaleInstallers(folder.path(), current), 2);
    EXPECT_EQ(folder.entryList(QDir::Files), QStringList{QStringLiteral("setup_VRK_en.exe")});
    // An empty path spares nothing, so the one installer left goes too.
    EXPECT_EQ(RemoveStaleInstallers(folder.path(), QString()), 1);
    EXPECT_TRUE(folder.entryList(QDir::Files).isEmpty());
    // Only files of the folder itself.
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("sub"))).isDir());
    // A folder that was never created counts as nothing to remove, not as an error.
    EXPECT_EQ(RemoveStaleInstallers(QDir(dir.path()).filePath(QStringLiteral("none")), QString()), 0);
}
