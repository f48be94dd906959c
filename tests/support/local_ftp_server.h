#pragma once

// An FTP server on 127.0.0.1 for the tests of the program update
// (Debian's python3-pyftpdlib): started on a free port by the test, serving
// a folder to one account, stopped when the object goes. VRK_SYSTEM_PYTHON
// names Debian's python.

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

namespace local_ftp {

inline const QString kUser = QStringLiteral("vrk");
inline const QString kPassword = QStringLiteral("Geheim-4711");

inline QString Python()
{
    return QStringLiteral(VRK_SYSTEM_PYTHON);
}

// How the server sends the installers ("*.exe"): at once, or `Bytes` at a
// time with a pause of `PauseSeconds` before each (a slow line), or the
// first `Bytes` and then nothing more (a stalled transfer).
struct ServerPace {
    enum Kind { AtOnce, Steady, Stalling } How = AtOnce;
    int Bytes = 0;
    double PauseSeconds = 0;

    QString Argument() const
    {
        switch (How) {
        case Steady: return QStringLiteral("steady:%1:%2").arg(Bytes).arg(PauseSeconds);
        case Stalling: return QStringLiteral("stall:%1").arg(Bytes);
        case AtOnce: break;
        }
        return QStringLiteral("once");
    }
};

// An FTP server on 127.0.0.1 and a free port, serving a folder to one
// account; stopped when the object goes.
class LocalFtpServer {
public:
    explicit LocalFtpServer(const QString& root, const ServerPace& pace = {})
    {
        // The server runs on one thread: a pause of the installer's reader
        // is a pause of the whole server, as a slow or stalled line is.
        static const char* const script = R"(
import sys, time
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer
import logging
logging.basicConfig(level=logging.WARNING)
pace = sys.argv[4].split(":")
class Paced:
    def __init__(self, f):
        self.f = f
        self.sent = 0
    def read(self, n):
        if pace[0] == "steady":
            time.sleep(float(pace[2]))
            return self.f.read(min(n, int(pace[1])))
        if pace[0] == "stall":
            if self.sent >= int(pace[1]):
                time.sleep(3600)
            data = self.f.read(min(n, int(pace[1]) - self.sent))
            self.sent += len(data)
            return data
        return self.f.read(n)
    def __getattr__(self, name):
        return getattr(self.f, name)
class PacedFS(AbstractedFS):
    def open(self, filename, mode):
        f = super().open(filename, mode)
        return Paced(f) if filename.endswith(".exe") else f
accounts = DummyAuthorizer()
accounts.add_user(sys.argv[2], sys.argv[3], sys.argv[1], perm="elr")
FTPHandler.authorizer = accounts
FTPHandler.abstracted_fs = PacedFS
FTPHandler.use_sendfile = False
server = FTPServer(("127.0.0.1", 0), FTPHandler)
print(server.socket.getsockname()[1], flush=True)
server.serve_forever()
)";
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(Python(),
                       {QStringLiteral("-c"), QString::fromLatin1(script), root, kUser, kPassword, pace.Argument()});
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

// The server's side of an update: "NORVICK/setup.ID" offers 3.31.07
// (33107); the German installer has its right SHA-256 beside it, the
// English one was damaged on the way (its checksum is the German's).
// Returns the installer's bytes.
inline QByteArray FillUpdateServer(const QString& root)
{
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    };
    QByteArray installer;
    const QString folder = QDir(root).filePath(QStringLiteral("NORVICK"));
    QDir().mkpath(folder);
    const QDir d(folder);
    write(d.filePath(QStringLiteral("setup.ID")), "3.31.07\r\nNORVICK VRK\r\n33107\r\n");
    // Large enough for several progress reports.
    for (int i = 0; i < 300000; ++i)
        installer.append(char(i * 7 % 251));
    write(d.filePath(QStringLiteral("setup_VRK_de.exe")), installer);
    write(d.filePath(QStringLiteral("setup_VRK_de.exe.sha256")),
          QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex() + "  setup_VRK_de.exe\n");
    QByteArray damaged = installer;
    damaged[1000] = char(damaged[1000] ^ 1);
    write(d.filePath(QStringLiteral("setup_VRK_en.exe")), damaged);
    write(d.filePath(QStringLiteral("setup_VRK_en.exe.sha256")),
          QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex() + "  setup_VRK_en.exe\n");
    return installer;
}

}  // namespace local_ftp
