/*
 * Asks an update server for a newer version, downloads its installer and starts it, each step
 * returning a state, mostly with a detail text for the message. CheckForUpdate yields the
 * announced size, which a caller can hand to DownloadInstaller as a bound; the path and SHA-256 of
 * a verified download are in turn what StartVerifiedInstaller takes. The server is reached through
 * the UpdateTransfer passed in and the installer is run by a function passed in, so the steps work
 * with any implementation of either. No state is kept here between calls; only the caller's values
 * and the update folder link them.
 */
#include "storage/program_update.h"

#include "base/ini_file.h"
#include "base/message_texts.h"
#include "base/paths.h"
#include "base/whole_file.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <cctype>

namespace {

// A version or checksum file is a few lines; anything much larger is not one.
constexpr qint64 kSmallFileLimit = 64 * 1024;

// A timeout, a refused login and a missing version file all become Failed; only the Detail the
// caller copies tells them apart.
UpdateCheckState CheckStateOf(TransferFailure failure)
{
    return failure == TransferFailure::Unreachable ? UpdateCheckState::Unreachable : UpdateCheckState::Failed;
}

}  // namespace

// Each member still holds its default from UpdateSettings when it is passed as the fallback of its
// own key.
UpdateSettings ReadUpdateSettings(const IniFile& ini)
{
    const QString s = QStringLiteral("Update");
    UpdateSettings u;
    // Trimmed because CheckForUpdate takes an empty host as no server, and a host of blanks must
    // count as empty too.
    u.Host = ini.ReadString(s, QStringLiteral("Host"), u.Host).trimmed();
    u.Port = ini.ReadInteger(s, QStringLiteral("Port"), u.Port);
    u.User = ini.ReadString(s, QStringLiteral("User"), u.User);
    u.Password = ini.ReadString(s, QStringLiteral("Password"), u.Password);
    u.Folder = ini.ReadString(s, QStringLiteral("Folder"), u.Folder);
    u.VersionFile = ini.ReadString(s, QStringLiteral("VersionFile"), u.VersionFile);
    u.InstallerGerman = ini.ReadString(s, QStringLiteral("InstallerGerman"), u.InstallerGerman);
    u.InstallerEnglish = ini.ReadString(s, QStringLiteral("InstallerEnglish"), u.InstallerEnglish);
    u.ChecksumSuffix = ini.ReadString(s, QStringLiteral("ChecksumSuffix"), u.ChecksumSuffix);
    // Out-of-range waits are pulled to the nearest limit: 0 becomes 1 and 500 becomes 120.
    u.TimeoutSeconds = qBound(1, ini.ReadInteger(s, QStringLiteral("TimeoutSeconds"), u.TimeoutSeconds), 120);
    // A port outside the TCP range is replaced, not clamped: 70000 gives 21, not 65535.
    if (u.Port < 1 || u.Port > 65535)
        u.Port = 21;
    return u;
}

QString UpdateSettingsPath()
{
    return Paths::DataFile(QStringLiteral("Update.ini"));
}

Expected<ServerVersion> ParseVersionFile(const QByteArray& bytes)
{
    const QString name = Message(MessageText::UpdateVersionFile);
    // Splitting at the line feed leaves the carriage return of a Windows line end on each piece,
    // which the trimming below takes off. Empty input still splits into one empty piece, so last()
    // is valid and the count becomes 0.
    const QStringList lines = QString::fromLatin1(bytes).split(QLatin1Char('\n'));
    // A last line without its end still counts; the empty piece after a
    // final line end does not.
    const qsizetype count = lines.size() - (lines.last().isEmpty() ? 1 : 0);
    if (count < 3)
        return Fail(name, count, Message(MessageText::UpdateVersionFileShort));
    bool ok = false;
    // A number too large for an int fails here just like text does.
    const int number = lines[2].trimmed().toInt(&ok, 10);
    if (!ok)
        return Fail(name, 3, Message(MessageText::UpdateVersionNoInteger).arg(lines[2].trimmed()));
    // The size is a bound, not a must: a line that gives none leaves the
    // ceiling.
    qint64 installerBytes = count >= 4 ? lines[3].trimmed().toLongLong(&ok, 10) : 0;
    // The count is tested again because without a fourth line `ok` still belongs to the version
    // number. A size above the ceiling is dropped, not clamped; DownloadInstaller turns the 0 into
    // the ceiling anyway.
    if (count < 4 || !ok || installerBytes <= 0 || installerBytes > kInstallerCeilingBytes)
        installerBytes = 0;
    return ServerVersion{lines[0].trimmed(), number, installerBytes};
}

UpdateCheckResult CheckForUpdate(UpdateTransfer& transfer, const UpdateSettings& settings, int installedNumber)
{
    UpdateCheckResult result;
    // The result starts out as NoServer, so returning it untouched is the answer here.
    if (settings.Host.isEmpty())
        return result;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const TransferOutcome got = transfer.Fetch(settings.VersionFile, buffer, kSmallFileLimit, {});
    // Taken out before CheckStateOf, which would call it Failed: the server did answer, but with
    // something too big to be a version file.
    if (got.Failure == TransferFailure::TooLarge) {
        result.State = UpdateCheckState::BadVersionFile;
        result.Detail = got.Detail;
        return result;
    }
    if (!got.Ok()) {
        result.State = CheckStateOf(got.Failure);
        result.Detail = got.Detail;
        return result;
    }
    const auto version = ParseVersionFile(buffer.data());
    if (!version) {
        result.State = UpdateCheckState::BadVersionFile;
        result.Detail = version.error().ToString();
        return result;
    }
    result.Server = *version;
    // Equal numbers are up to date, and so is a server that holds an older version: with 33106
    // installed, 33107 is offered, 33106 and 33105 are not.
    result.State = installedNumber < version->Number ? UpdateCheckState::NewerAvailable : UpdateCheckState::UpToDate;
    return result;
}

QByteArray ParseChecksumFile(const QByteArray& bytes)
{
    // Cuts at the first blank, then at the first tab, so a hash followed by either and a file name
    // leaves the hash alone. value(0) gives an empty word where there is no piece.
    const QByteArray word = bytes.trimmed().split(' ').value(0).split('\t').value(0).trimmed();
    if (word.size() != 64)
        return {};
    // fromHex skips characters that are no hex digits instead of failing, so a stray letter would
    // silently shorten the result; after this check 64 digits give exactly 32 bytes. The cast is
    // needed because isxdigit is undefined for negative char values.
    for (const char c : word) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return {};
    }
    return QByteArray::fromHex(word);
}

DownloadResult DownloadInstaller(UpdateTransfer& transfer, const UpdateSettings& settings, int language,
                                 const QString& updateFolder, const UpdateTransfer::Progress& progress,
                                 qint64 announcedBytes)
{
    DownloadResult result;
    const QString name = settings.InstallerName(language);
    // Only a plain file name: the setting must not steer the file out of
    // the update folder.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name == QLatin1String(".") || name == QLatin1String("..")) {
        result.Detail = Message(MessageText::UpdateInstallerNameNotPlain).arg(name);
        return result;
    }

    QBuffer sum;
    sum.open(QIODevice::WriteOnly);
    // The checksum comes first: without a usable one the installer is not requested and nothing is
    // written to disk.
    const TransferOutcome gotSum = transfer.Fetch(name + settings.ChecksumSuffix, sum, kSmallFileLimit, {});
    if (!gotSum.Ok()) {
        result.State = gotSum.Failure == TransferFailure::Unreachable ? DownloadState::Unreachable
                       : gotSum.Failure == TransferFailure::Missing   ? DownloadState::NoChecksum
                       : gotSum.Failure == TransferFailure::Cancelled ? DownloadState::Cancelled
                                                                      : DownloadState::Failed;
        result.Detail = gotSum.Detail;
        return result;
    }
    result.Sha256 = ParseChecksumFile(sum.data());
    if (result.Sha256.isEmpty()) {
        result.State = DownloadState::NoChecksum;
        result.Detail = Message(MessageText::UpdateChecksumMissing).arg(name + settings.ChecksumSuffix);
        return result;
    }

    if (!QDir().mkpath(updateFolder)) {
        result.State = DownloadState::CannotWrite;
        result.Detail = QDir::toNativeSeparators(updateFolder);
        return result;
    }
    const QString finalPath = QDir(updateFolder).filePath(name);
    // The bytes gather under a different name, so an interrupted download never sits under the
    // installer's own name.
    const QString partPath = finalPath + QStringLiteral(".part");
    QFile part(partPath);
    if (!part.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        result.State = DownloadState::CannotWrite;
        result.Detail = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(partPath), part.errorString());
        return result;
    }
    const qint64 bound = announcedBytes > 0 ? std::min(announcedBytes, kInstallerCeilingBytes) : kInstallerCeilingBytes;
    const TransferOutcome got = transfer.Fetch(name, part, bound, progress);
    // QFile buffers its writes, so a full disk may show only at this flush, after the transfer has
    // already reported success.
    const bool written = part.flush() && part.error() == QFileDevice::NoError;
    part.close();
    if (!got.Ok() || !written) {
        part.remove();
        // A good transfer whose bytes did not reach the disk is treated as CannotWrite. Timeout,
        // refused login, missing and partial files fall to the default.
        switch (got.Ok() ? TransferFailure::CannotWrite : got.Failure) {
        case TransferFailure::Unreachable: result.State = DownloadState::Unreachable; break;
        case TransferFailure::CannotWrite: result.State = DownloadState::CannotWrite; break;
        case TransferFailure::TooLarge: result.State = DownloadState::TooLarge; break;
        case TransferFailure::Cancelled: result.State = DownloadState::Cancelled; break;
        default: result.State = DownloadState::Failed; break;
        }
        result.Detail = got.Ok() ? part.errorString() : got.Detail;
        return result;
    }
    // Hashes the closed file from disk, so the check covers what was stored and not only what was
    // received.
    if (FileSha256(partPath) != result.Sha256) {
        part.remove();
        result.State = DownloadState::Mismatch;
        result.Detail = Message(MessageText::UpdateChecksumDiffers).arg(name);
        return result;
    }
    // QFile::rename does not overwrite, so an installer of the same name from an earlier download
    // has to go first. The result is not checked, as there may be no such file.
    QFile::remove(finalPath);
    if (!QFile::rename(partPath, finalPath)) {
        part.remove();
        result.State = DownloadState::CannotWrite;
        result.Detail = QDir::toNativeSeparators(finalPath);
        return result;
    }
    result.State = DownloadState::Verified;
    result.InstallerPath = finalPath;
    return result;
}

InstallerStart StartVerifiedInstaller(const QString& path, const QByteArray& sha256,
                                      const std::function<bool(const QString&)>& start)
{
    // An empty checksum is refused before the file is hashed.
    if (sha256.isEmpty() || FileSha256(path) != sha256)
        return InstallerStart::Changed;
    // On Unix a newly written file has no execute bit. It is added to the existing permissions
    // only after the hash has matched.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    return start(path) ? InstallerStart::Started : InstallerStart::NotStarted;
}

bool StartDetached(const QString& program)
{
    // An argument list, no shell: nothing of the name is read as a command.
    return QProcess::startDetached(program, {}, QFileInfo(program).absolutePath());
}

int RemoveStaleInstallers(const QString& updateFolder, const QString& keep)
{
    // An empty path would make QDir mean the current directory, and its files would be deleted.
    if (updateFolder.isEmpty())
        return 0;
    const QDir folder(updateFolder);
    // The paths are compared as text, case included, so `keep` must spell the folder as
    // `updateFolder` does.
    const QString kept = keep.isEmpty() ? QString() : QFileInfo(keep).absoluteFilePath();
    int removed = 0;
    // Files only, this folder only: a link is removed as a link, never followed.
    for (const QFileInfo& entry : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!kept.isEmpty() && entry.absoluteFilePath() == kept)
            continue;
        // A file that cannot be removed is not counted and does not stop the loop. Leftover .part
        // files go as well.
        if (QFile::remove(entry.absoluteFilePath()))
            ++removed;
    }
    return removed;
}
