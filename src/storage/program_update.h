#pragma once

#include "base/result.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>

class IniFile;
class QIODevice;

// Where the program looks for a newer version of itself: an FTP server that
// holds a version file and, per language, an installer with its SHA-256
// beside it. Every value comes from "Update.ini" in the data folder
// (section "Update"); without a host there is no update server and nothing
// is asked.
struct UpdateSettings {
    QString Host;
    int Port = 21;
    QString User = QStringLiteral("anonymous");
    QString Password;  // never written to a message or a log
    QString Folder = QStringLiteral("NORVICK/");
    QString VersionFile = QStringLiteral("setup.ID");
    QString InstallerGerman = QStringLiteral("setup_VRK_de.exe");
    QString InstallerEnglish = QStringLiteral("setup_VRK_en.exe");
    // The checksum file of an installer is its name with this ending.
    QString ChecksumSuffix = QStringLiteral(".sha256");
    // Bound of each wait on the server: the connection, every answer and a
    // stalled transfer.
    int TimeoutSeconds = 10;

    // The installer of the language (1 German, else English).
    QString InstallerName(int language) const { return language == 1 ? InstallerGerman : InstallerEnglish; }
};

UpdateSettings ReadUpdateSettings(const IniFile& ini);
// "Update.ini" in the data folder.
QString UpdateSettingsPath();

// How a transfer ended.
enum class TransferFailure {
    None,
    Unreachable,  // no connection to the server (no network, host unknown, refused)
    TimedOut,     // the server stopped answering
    LoginRefused,
    Missing,      // no such file on the server
    Partial,      // fewer bytes came than the server announced
    TooLarge,     // more than the caller takes
    CannotWrite,  // the bytes could not be stored here (a full disk)
    Cancelled,    // the user ended it
    Other,
};

struct TransferOutcome {
    TransferFailure Failure = TransferFailure::None;
    QString Detail;  // what went wrong, for the message; never holds the password
    bool Ok() const { return Failure == TransferFailure::None; }
};

// Fetches files of the update server. The FTP client (ftp_update_transfer)
// implements it; tests bring their own.
class UpdateTransfer {
public:
    virtual ~UpdateTransfer() = default;
    // Bytes so far and in all (0 while not known).
    using Progress = std::function<void(qint64 done, qint64 total)>;
    // Writes the file `name` of the update folder into `sink`; more than
    // `maxBytes` bytes (0: no limit) end the transfer as TooLarge.
    virtual TransferOutcome Fetch(const QString& name, QIODevice& sink, qint64 maxBytes, const Progress& progress) = 0;

    // A flag another thread may set to end the running transfer as
    // Cancelled; null for none.
    void SetCancelFlag(const std::atomic<bool>* flag) { cancel_ = flag; }

protected:
    bool Cancelled() const { return cancel_ && cancel_->load(); }

private:
    const std::atomic<bool>* cancel_ = nullptr;
};

// A transfer slower than this many bytes a second over three of the
// settings' time-outs is ended: a server that trickles would otherwise
// keep a download going for days.
inline constexpr long kLowSpeedFloorBytes = 1024;
// No installer is larger than this, whatever the server announces.
inline constexpr qint64 kInstallerCeilingBytes = 512LL * 1024 * 1024;

// The newest version on the server: line 1 of the version file for
// display, line 3 its number on the scale of the program's own (33106 for
// 3.31.06), and line 4, where the server has it, the size of the installer
// in bytes (0 when it announces none, or none the program takes).
struct ServerVersion {
    QString Text;
    int Number = 0;
    qint64 InstallerBytes = 0;
};

// A version file of fewer than three lines, or whose third line is no
// decimal integer, offers nothing.
Expected<ServerVersion> ParseVersionFile(const QByteArray& bytes);

enum class UpdateCheckState { NoServer, Unreachable, Failed, BadVersionFile, UpToDate, NewerAvailable };

struct UpdateCheckResult {
    UpdateCheckState State = UpdateCheckState::NoServer;
    ServerVersion Server;
    QString Detail;
};

// Asks the server for its version file and compares its number with the
// running program's `installedNumber`: only a larger number is an offer.
UpdateCheckResult CheckForUpdate(UpdateTransfer& transfer, const UpdateSettings& settings, int installedNumber);

enum class DownloadState { Verified, Unreachable, Failed, NoChecksum, Mismatch, CannotWrite, TooLarge, Cancelled };

struct DownloadResult {
    DownloadState State = DownloadState::Failed;
    QString InstallerPath;  // set only when Verified
    QByteArray Sha256;      // the published checksum, raw bytes
    QString Detail;
};

// The SHA-256 of a checksum file: its first word, 64 hex digits (the form
// sha256sum writes); empty when there is none.
QByteArray ParseChecksumFile(const QByteArray& bytes);

// Fetches the published checksum of the installer of `language`, then the
// installer into `updateFolder` (made when missing), at most the
// `announcedBytes` of the version file (kInstallerCeilingBytes when it
// announces none, and never more). The installer takes its own name only
// when the transfer was complete and its SHA-256 equals the published one;
// otherwise nothing of it is left there.
DownloadResult DownloadInstaller(UpdateTransfer& transfer, const UpdateSettings& settings, int language,
                                 const QString& updateFolder, const UpdateTransfer::Progress& progress,
                                 qint64 announcedBytes = 0);

enum class InstallerStart { Started, Changed, NotStarted };

// Starts the installer at `path` when its SHA-256 still is `sha256`: the
// file is hashed again right before the start, so a file changed since
// the download never runs. `start` runs the program (StartDetached below).
InstallerStart StartVerifiedInstaller(const QString& path, const QByteArray& sha256,
                                      const std::function<bool(const QString&)>& start);

// Starts `program` on its own, without a shell and without arguments.
bool StartDetached(const QString& program);

// Removes every file of the update folder but `keep` (the installer just
// verified; empty keeps none): an installer of an earlier download is no
// longer the one to run, and must not stay behind, executable, after a
// later download failed. Returns how many files went.
int RemoveStaleInstallers(const QString& updateFolder, const QString& keep);
