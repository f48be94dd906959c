/*
 * Saves bytes so that the file's name leads either to the old content or to the complete new one.
 * WriteFileAtomically creates a randomly named temporary in the target's own folder, fills it
 * through WriteAllBytes, syncs it and renames it over the target; sharing the folder keeps both on
 * one file system, which rename needs. A failure once the temporary exists first removes it and
 * then becomes an error text in the current message language. Making and recognising the temporary
 * names must stay in step, because the next save finds leftovers by their names.
 */
#include "base/atomic_write.h"

#include "base/message_texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A used-up quota (EDQUOT) counts as a full disk too.
bool IsDiskFull(int error)
{
    return error == ENOSPC || error == EDQUOT;
}

// Turns an errno value into the error for `path`. With 0 there is no system text, so `detail`
// gives the cause, and if that is empty too, a general phrase does.
Unexpected WriteFailure(const QString& path, int error, const QString& detail = QString())
{
    if (IsDiskFull(error))
        return Fail(path, 0, Message(MessageText::DiskFull));
    if (error == EACCES || error == EPERM || error == EROFS)
        return Fail(path, 0, Message(MessageText::FileReadOnly));
    // The system's own words: in English for an English session (strerror
    // would follow a German desktop), else as the desktop gives them.
    const char* system = error == 0 ? nullptr : MessageLanguage() == 2 ? strerrordesc_np(error) : std::strerror(error);
    QString cause = system ? QString::fromLocal8Bit(system) : detail;
    if (cause.isEmpty())
        cause = Message(MessageText::WriteFailedNoCause);
    return Fail(path, 0, Message(MessageText::WriteFailed).arg(cause));
}

const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// Both values go into one call of arg, so a "%2" inside the target's name is not taken for the
// second mark. The six characters are drawn from 62; sizeof also counts the closing zero, hence
// the - 1.
QString TemporaryName(const QString& targetName)
{
    QString random;
    for (int i = 0; i < 6; ++i)
        random += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))]);
    return QStringLiteral(".%1.%2.vrk-save").arg(targetName, random);
}

// Temporaries of earlier saves of the same file that a crash left.
void RemoveStrayTemporaries(const QDir& folder, const QString& targetName)
{
    // The names begin with a dot, so the list would leave them out without QDir::Hidden.
    const QStringList candidates =
        folder.entryList({QStringLiteral("*.vrk-save")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : candidates) {
        if (IsSaveTemporaryOf(name, targetName) && !QFileInfo(folder.filePath(name)).isSymLink())
            QFile::remove(folder.filePath(name));
    }
}

// Syncing the folder makes the rename itself outlast a power cut. A failure is not reported, since
// the new file is already in place by then.
void SyncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

bool IsSaveTemporaryOf(const QString& fileName, const QString& targetName)
{
    // For "a.ini" the prefix ".a.ini." has 7 characters, so the whole name must have 7 + 6 + 9 =
    // 22, as in ".a.ini.Ab3xYz.vrk-save"; 9 is the length of ".vrk-save". The size test also keeps
    // the loop below inside the name.
    const QString prefix = QStringLiteral(".%1.").arg(targetName);
    if (!fileName.startsWith(prefix) || !fileName.endsWith(QLatin1String(".vrk-save")) ||
        fileName.size() != prefix.size() + 6 + 9)
        return false;
    for (qsizetype i = prefix.size(); i < prefix.size() + 6; ++i) {
        const QChar c = fileName.at(i);
        if (!(c.isDigit() || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')))
            return false;
    }
    return true;
}

Expected<void> WriteAllBytes(QIODevice& device, const QByteArray& bytes, const QString& path)
{
    qint64 done = 0;
    // A device may take fewer bytes than offered; the rest is offered again from `done`. A result
    // of 0 counts as a failure, or the loop might never end.
    while (done < bytes.size()) {
        // Cleared first, so that a number left by some earlier call is not reported as the cause.
        errno = 0;
        const qint64 n = device.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return WriteFailure(path, errno, device.errorString());
        done += n;
    }
    // File devices buffer, so an error in the last bytes may show only at the flush. Where errno
    // tells nothing, ResourceError is taken for a full disk.
    if (auto* file = qobject_cast<QFileDevice*>(&device)) {
        errno = 0;
        if (!file->flush())
            return WriteFailure(path, errno != 0 ? errno : (file->error() == QFileDevice::ResourceError ? ENOSPC : 0),
                                file->errorString());
    }
    return {};
}

Expected<void> WriteFileAtomically(const QString& path, const QByteArray& bytes, const BeforeReplaceHook& beforeReplace)
{
    const QFileInfo target(path);
    const QDir folder = target.absoluteDir();
    const QString targetName = target.fileName();
    if (targetName.isEmpty())
        return Fail(path, 0, Message(MessageText::NoFileNamed));
    if (target.isDir())
        return Fail(path, 0, Message(MessageText::FileIsFolder));
    RemoveStrayTemporaries(folder, targetName);

    // The permissions of the file replaced, or those of a new file.
    mode_t mode = 0666;
    struct stat old {};
    const QByteArray nativePath = QFile::encodeName(target.absoluteFilePath());
    // lstat looks at a link itself, so a link at `path` is no regular file here: the save treats
    // the file as new and does not take over the mode of the link's target.
    const bool replacing = ::lstat(nativePath.constData(), &old) == 0 && S_ISREG(old.st_mode);
    if (replacing)
        mode = old.st_mode & 07777;

    QString temporary;
    int fd = -1;
    // O_EXCL makes open fail when the name is taken, so an existing file is never written into.
    // Only EEXIST draws another name, at most 100 times; any other error ends the save.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = folder.filePath(TemporaryName(targetName));
        fd = ::open(QFile::encodeName(temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return WriteFailure(path, errno);
    }
    if (fd < 0)
        return WriteFailure(path, EEXIST);
    const QByteArray nativeTemporary = QFile::encodeName(temporary);
    // Closes the descriptor if it is still open, removes the temporary and hands `error` back, so
    // that it can stand inside a call of WriteFailure. The errno passed in is copied before close
    // and unlink can change it.
    const auto abandon = [&](int error) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
        ::unlink(nativeTemporary.constData());
        return error;
    };

    {
        // DontCloseHandle leaves the descriptor open when `file` is destroyed at the end of this
        // block; fsync and fchmod still need it.
        QFile file;
        if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
            return WriteFailure(path, abandon(EIO));
        if (Expected<void> written = WriteAllBytes(file, bytes, path); !written) {
            abandon(0);
            return written;
        }
    }
    // The content must be on the disk before the rename, or a power cut could leave the target's
    // name on an incomplete file.
    if (::fsync(fd) != 0)
        return WriteFailure(path, abandon(errno));
    // The umask has cut the 0666 given to open, so the old file's bits are set exactly here. A
    // failure of this step does not stop the save.
    if (replacing)
        ::fchmod(fd, mode);
    if (beforeReplace && !beforeReplace()) {
        abandon(0);
        return Fail(path, 0, Message(MessageText::SaveInterrupted));
    }
    const int closed = ::close(fd);
    // The descriptor is given up even when close fails, so abandon must not close it again: the
    // number could by then belong to another file.
    fd = -1;
    if (closed != 0)
        return WriteFailure(path, abandon(errno));
    if (::rename(nativeTemporary.constData(), nativePath.constData()) != 0)
        return WriteFailure(path, abandon(errno));
    SyncFolder(folder.absolutePath());
    return {};
}
