#include "storage/ftp_update_transfer.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const QString kUser = QStringLiteral("vrk");
const QString kPassword = QStringLiteral("Geheim-4711");

QString Python() { return QStringLiteral(VRK_SYSTEM_PYTHON); }

// An FTP server on 127.0.0.1 and a free port, serving a folder to one
// account; stopped when the object goes.
class LocalFtpServer {
public:
    explicit LocalFtpServer(const QString& root)
    {
        static const char* const script = R"(
import sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer
import logging
logging.basicConfig(level=logging.WARNING)
accounts = DummyAuthorizer()
accounts.add_user(sys.argv[2], sys.argv[3], sys.argv[1], perm="elr")
FTPHandler.authorizer = accounts
server = FTPServer(("127.0.0.1", 0), FTPHandler)
print(server.socket.getsockname()[1], flush=True)
server.serve_forever()
)";
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(Python(), {QStringLiteral("-c"), QString::fromLatin1(script), root, kUser, kPassword});
        if (process_.waitForStarted(5000) && process_.waitForReadyRead(10000))
            port_ = process_.readLine().trimmed().toInt();
    }
    ~LocalFtpServer()
    {
        process_.kill();
        process_.waitForFinished(5000);
    }
    int Port() const { return port_; }

    static bool Available()
    {
        QProcess probe;
        probe.start(Python(), {QStringLiteral("-c"), QStringLiteral("import pyftpdlib")});
        return probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
    }

private:
    QProcess process_;
    int port_ = 0;
};

// A socket on 127.0.0.1 that takes connections and never says a word, or,
// with `listening` false, a port where nothing listens.
class SilentPort {
public:
    explicit SilentPort(bool listening)
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof a;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), size);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &size);
        port_ = ntohs(a.sin_port);
        if (listening)
            ::listen(fd_, 4);
    }
    ~SilentPort() { ::close(fd_); }
    int Port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

UpdateSettings Local(int port)
{
    UpdateSettings s;
    s.Host = QStringLiteral("127.0.0.1");
    s.Port = port;
    s.User = kUser;
    s.Password = kPassword;
    s.TimeoutSeconds = 5;
    return s;
}

class FtpUpdate : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!LocalFtpServer::Available())
            GTEST_SKIP() << "python3-pyftpdlib is not installed";
        const QString folder = QDir(root_.path()).filePath(QStringLiteral("NORVICK"));
        QDir().mkpath(folder);
        const QDir d(folder);
        WriteFile(d.filePath(QStringLiteral("setup.ID")), "3.31.07\r\nNORVICK VRK\r\n33107\r\n");
        // Large enough for several progress reports.
        for (int i = 0; i < 300000; ++i)
            installer_.append(char(i * 7 % 251));
        WriteFile(d.filePath(QStringLiteral("setup_VRK_de.exe")), installer_);
        WriteFile(d.filePath(QStringLiteral("setup_VRK_de.exe.sha256")),
                  QCryptographicHash::hash(installer_, QCryptographicHash::Sha256).toHex() + "  setup_VRK_de.exe\n");
        // The English installer was damaged on the way to the server.
        QByteArray damaged = installer_;
        damaged[1000] = char(damaged[1000] ^ 1);
        WriteFile(d.filePath(QStringLiteral("setup_VRK_en.exe")), damaged);
        WriteFile(d.filePath(QStringLiteral("setup_VRK_en.exe.sha256")),
                  QCryptographicHash::hash(installer_, QCryptographicHash::Sha256).toHex() + "  setup_VRK_en.exe\n");
        server_ = std::make_unique<LocalFtpServer>(root_.path());
        ASSERT_GT(server_->Port(), 0) << "the local FTP server did not start";
    }

    QTemporaryDir root_;
    QTemporaryDir local_;
    QByteArray installer_;
    std::unique_ptr<LocalFtpServer> server_;
};

TEST_F(FtpUpdate, FindsTheNewerVersionDownloadsAndVerifiesIt)
{
    const UpdateSettings settings = Local(server_->Port());
    FtpUpdateTransfer transfer(settings);
    const UpdateCheckResult check = CheckForUpdate(transfer, settings, 33106);
    ASSERT_EQ(check.State, UpdateCheckState::NewerAvailable) << check.Detail.toStdString();
    EXPECT_EQ(check.Server.Text, QStringLiteral("3.31.07"));
    EXPECT_EQ(check.Server.Number, 33107);
    EXPECT_EQ(CheckForUpdate(transfer, settings, 33107).State, UpdateCheckState::UpToDate);

    const QString folder = QDir(local_.path()).filePath(QStringLiteral("Update"));
    qint64 lastDone = 0, lastTotal = 0;
    const DownloadResult de = DownloadInstaller(transfer, settings, 1, folder, [&](qint64 done, qint64 total) {
        lastDone = done;
        lastTotal = total;
    });
    ASSERT_EQ(de.State, DownloadState::Verified) << de.Detail.toStdString();
    QFile file(de.InstallerPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), installer_);
    EXPECT_EQ(lastDone, installer_.size());
    EXPECT_EQ(lastTotal, installer_.size());

    // The damaged one is refused and leaves nothing to start.
    const DownloadResult en = DownloadInstaller(transfer, settings, 2, folder, {});
    EXPECT_EQ(en.State, DownloadState::Mismatch);
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath(QStringLiteral("setup_VRK_en.exe"))));
    bool started = false;
    EXPECT_EQ(StartVerifiedInstaller(QDir(folder).filePath(QStringLiteral("setup_VRK_en.exe")), en.Sha256,
                                     [&](const QString&) { return started = true; }),
              InstallerStart::Changed);
    EXPECT_FALSE(started);
}

TEST_F(FtpUpdate, ReportsARefusedLoginOrAMissingFileWithoutThePassword)
{
    UpdateSettings wrong = Local(server_->Port());
    wrong.Password = QStringLiteral("Falsch-0815");
    FtpUpdateTransfer refused(wrong);
    const UpdateCheckResult r = CheckForUpdate(refused, wrong, 33106);
    EXPECT_EQ(r.State, UpdateCheckState::Failed);
    EXPECT_FALSE(r.Detail.isEmpty());
    EXPECT_FALSE(r.Detail.contains(wrong.Password));

    UpdateSettings missing = Local(server_->Port());
    missing.VersionFile = QStringLiteral("nothing.ID");
    FtpUpdateTransfer transfer(missing);
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    const TransferOutcome got = transfer.Fetch(missing.VersionFile, sink, 0, {});
    EXPECT_EQ(got.Failure, TransferFailure::Missing);
    EXPECT_FALSE(got.Detail.contains(kPassword));
}

TEST(FtpUpdateServerAway, EndsTheCheckWithinItsTimeOut)
{
    // A server that takes the connection and never answers, and a port
    // where nobody listens.
    for (const bool listening : {true, false}) {
        SilentPort port(listening);
        UpdateSettings settings = Local(port.Port());
        settings.TimeoutSeconds = 1;
        FtpUpdateTransfer transfer(settings);
        QElapsedTimer clock;
        clock.start();
        const UpdateCheckResult r = CheckForUpdate(transfer, settings, 33106);
        EXPECT_EQ(r.State, listening ? UpdateCheckState::Failed : UpdateCheckState::Unreachable)
            << r.Detail.toStdString();
        // Bounded by the time-out, not by the operating system's (minutes).
        EXPECT_LT(clock.elapsed(), 15000) << listening;
    }
}

}  // namespace
