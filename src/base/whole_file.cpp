/*
 * Reads a file into memory under a size limit, or digests it. ReadWholeFile opens first and then
 * checks type and size on the open descriptor, so the checks and the reads concern the same file
 * even if the path is replaced meanwhile. The limit is tested against the reported size and again
 * while reading.
 */
#include "base/whole_file.h"

#include "base/message_texts.h"

#include <QCryptographicHash>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes the file on every way out of ReadWholeFile; a failed open (-1) is left alone.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// From 1 MB on with one decimal: 1572864 gives "1.5 MB". Smaller sizes are given in bytes.
QString SizeText(qint64 bytes)
{
    if (bytes >= 1024 * 1024)
        return QStringLiteral("%1 MB").arg(double(bytes) / (1024.0 * 1024.0), 0, 'f', 1);
    return Message(MessageText::SizeInBytes).arg(bytes);
}

}  // namespace

Expected<QByteArray> ReadWholeFile(const QString& path, qint64 limit, LinkRule links)
{
    // Not blocking: a FIFO opens at once, and is refused below.
    int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;
    if (links == LinkRule::Refuse)
        flags |= O_NOFOLLOW;
    const Descriptor fd(::open(QFile::encodeName(path).constData(), flags));
    if (fd.get() < 0) {
        // Kept at once, since later calls may change errno.
        const int error = errno;
        if (error == ELOOP && links == LinkRule::Refuse)
            return Fail(path, 0, Message(MessageText::FileIsSymbolicLink));
        return Fail(path, 0, Message(MessageText::FileNotReadable).arg(QString::fromLocal8Bit(std::strerror(error))));
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return Fail(path, 0, Message(MessageText::FileNotRegular));
    // Names the limit, not the size of the file.
    const auto tooLarge = [&] { return Fail(path, 0, Message(MessageText::FileTooLarge).arg(SizeText(limit))); };
    if (info.st_size > limit)
        return tooLarge();
    // Blocking again for the reads of the regular file.
    ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);

    QByteArray bytes;
    bytes.resize(qsizetype(info.st_size));
    qint64 total = 0;
    char spare[4096];
    for (;;) {
        // Past the size found (a file still growing) the reads go to a spare
        // buffer until the limit shows.
        char* into = total < bytes.size() ? bytes.data() + total : spare;
        const size_t room = total < bytes.size() ? size_t(bytes.size() - total) : sizeof spare;
        const ssize_t n = ::read(fd.get(), into, room);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return Fail(path, 0,
                        Message(MessageText::FileNotReadable).arg(QString::fromLocal8Bit(std::strerror(errno))));
        }
        if (n == 0)
            break;
        // Here bytes holds exactly `total` bytes. With a reported size of 10 and a limit of 12, 3
        // more bytes make 13 and the read fails; 2 more are appended.
        if (into == spare) {
            if (total + n > limit)
                return tooLarge();
            bytes.append(spare, qsizetype(n));
        }
        total += n;
    }
    // Cuts off the unread rest when the file shrank after its size was taken.
    bytes.resize(qsizetype(total));
    return bytes;
}

QByteArray FileSha256(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // A failed read gives an empty result, which differs from the 32-byte digest of an empty file.
    if (!hash.addData(&file))
        return {};
    return hash.result();
}
