#include "storage/ftp_update_transfer.h"
#include "support/local_ftp_server.h"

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

using local_ftp::kPassword;
using local_ftp::kUser;
using local_ftp::LocalFtpServer;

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
        installer_ = local_ftp::FillUpdateServer(root_.path());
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

// A file larger than its bound, a full disk and a cancelled transfer each
// end as what they are, with a detail that says which.
TEST_F(FtpUpdate, OverSizeFullDiskAndCancelEndAsThemselves)
{
    const UpdateSettings settings = Local(server_->Port());
    const QString folder = QDir(local_.path()).filePath(QStringLiteral("Update"));
    FtpUpdateTransfer transfer(settings);

    // The version file announces fewer bytes than the server sends.
    const DownloadResult large = DownloadInstaller(transfer, settings, 1, folder, {}, installer_.size() - 1);
    EXPECT_EQ(large.State, DownloadState::TooLarge) << large.Detail.toStdString();
    EXPECT_TRUE(large.Detail.contains(QStringLiteral("larger than %1 bytes").arg(installer_.size() - 1)))
        << large.Detail.toStdString();
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath(QStringLiteral("setup_VRK_de.exe"))));
    // The size it announces exactly is taken.
    EXPECT_EQ(DownloadInstaller(transfer, settings, 1, folder, {}, installer_.size()).State, DownloadState::Verified);

    // A version file of more than 64 KiB is no version file.
    QFile big(QDir(root_.path()).filePath(QStringLiteral("NORVICK/setup.ID")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly | QIODevice::Truncate));
    big.write("3.31.07\r\nNORVICK VRK\r\n33107\r\n" + QByteArray(70000, ' '));
    big.close();
    const UpdateCheckResult check = CheckForUpdate(transfer, settings, 33106);
    EXPECT_EQ(check.State, UpdateCheckState::BadVersionFile);
    EXPECT_TRUE(check.Detail.contains(QStringLiteral("larger than"))) << check.Detail.toStdString();

    // A device that takes no bytes stands for a full disk.
    QBuffer full;
    full.open(QIODevice::ReadOnly);
    const TransferOutcome disk = transfer.Fetch(QStringLiteral("setup_VRK_de.exe"), full, 0, {});
    EXPECT_EQ(disk.Failure, TransferFailure::CannotWrite);
    EXPECT_TRUE(disk.Detail.contains(QStringLiteral("cannot be stored"))) << disk.Detail.toStdString();

    std::atomic<bool> cancel{true};
    transfer.SetCancelFlag(&cancel);
    const DownloadResult cancelled = DownloadInstaller(transfer, settings, 1, folder, {});
    EXPECT_EQ(cancelled.State, DownloadState::Cancelled) << cancelled.Detail.toStdString();
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath(QStringLiteral("setup_VRK_de.exe.part"))));
}

// A slow line that sends steadily brings the whole installer, however far
// its time runs past the time-outs; a server that stops sending ends the
// transfer as stalled, named so, within a time-out or two. Time-out 1 s:
// the line of about 80 KB/s takes some 4 s for the 300 KB installer.
TEST(FtpUpdatePace, ASteadySlowLineFinishesAndAStalledOneEndsAsStalled)
{
    if (!LocalFtpServer::Available())
        GTEST_SKIP() << "python3-pyftpdlib is not installed";
    QTemporaryDir root;
    QTemporaryDir local;
    const QByteArray installer = local_ftp::FillUpdateServer(root.path());
    const QString folder = QDir(local.path()).filePath(QStringLiteral("Update"));

    LocalFtpServer slow(root.path(), {local_ftp::ServerPace::Steady, 8192, 0.1});
    ASSERT_GT(slow.Port(), 0);
    UpdateSettings settings = Local(slow.Port());
    settings.TimeoutSeconds = 1;
    FtpUpdateTransfer transfer(settings);
    QElapsedTimer clock;
    clock.start();
    const DownloadResult done = DownloadInstaller(transfer, settings, 1, folder, {});
    ASSERT_EQ(done.State, DownloadState::Verified) << done.Detail.toStdString();
    EXPECT_GT(clock.elapsed(), 3 * 1000) << "the line was not slower than three time-outs";
    QFile file(done.InstallerPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), installer);

    LocalFtpServer stalling(root.path(), {local_ftp::ServerPace::Stalling, 65536, 0});
    ASSERT_GT(stalling.Port(), 0);
    settings = Local(stalling.Port());
    settings.TimeoutSeconds = 1;
    FtpUpdateTransfer stalled(settings);
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    clock.restart();
    const TransferOutcome got = stalled.Fetch(QStringLiteral("setup_VRK_de.exe"), sink, 0, {});
    EXPECT_EQ(got.Failure, TransferFailure::TimedOut) << got.Detail.toStdString();
    EXPECT_TRUE(got.Detail.contains(QStringLiteral("no bytes came for 1 s"))) << got.Detail.toStdString();
    EXPECT_EQ(sink.data().size(), 65536);
    EXPECT_LT(clock.elapsed(), 10 * 1000);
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
