#include "settings/table_cache.h"

#include "base/paths.h"
#include "settings/table_loader.h"

#include <QFile>
#include <QSaveFile>

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

// The tables are kept as the bytes of the object the loaders fill.
static_assert(std::is_trivially_copyable_v<DesignTables>);

namespace {

constexpr char kMagic[8] = {'V', 'R', 'K', 'T', 'B', 'L', 'C', '1'};
constexpr qsizetype kHeaderSize = sizeof(kMagic) + 2 * sizeof(std::uint32_t);
constexpr qsizetype kCheckSize = sizeof(std::uint64_t);

// A 64-bit hash of byte strings. Each step maps the running value one to
// one for a given word, so two inputs of one length that differ in a single
// word always hash apart; a length word closes every string, so the parts
// of a key cannot shift into each other.
class Hash {
public:
    void Add(const void* data, std::size_t size)
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        std::size_t i = 0;
        for (; i + 8 <= size; i += 8) {
            std::uint64_t word;
            std::memcpy(&word, bytes + i, 8);
            Step(word);
        }
        std::uint64_t tail = 0;
        if (size > i)
            std::memcpy(&tail, bytes + i, size - i);
        Step(tail);
        Step(size);
    }
    std::uint64_t Value() const { return value_; }

private:
    void Step(std::uint64_t word)
    {
        value_ = (value_ ^ word) * 0x9E3779B97F4A7C15ull;
        value_ ^= value_ >> 29;
    }

    std::uint64_t value_ = 0x6A09E667F3BCC909ull;
};

void AppendNumber(QByteArray& out, std::uint64_t value)
{
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Path, device, inode, size and both times of a file: what changes when a
// binary is built anew.
bool AppendIdentity(QByteArray& out, const char* path)
{
    struct stat info {};
    if (::stat(path, &info) != 0)
        return false;
    out.append(path).append('\0');
    for (std::uint64_t v : {std::uint64_t(info.st_dev), std::uint64_t(info.st_ino), std::uint64_t(info.st_size),
                            std::uint64_t(info.st_mtim.tv_sec), std::uint64_t(info.st_mtim.tv_nsec),
                            std::uint64_t(info.st_ctim.tv_sec), std::uint64_t(info.st_ctim.tv_nsec)})
        AppendNumber(out, v);
    return true;
}

// The program binary and, where the loaders live in a shared library, that
// library: a cache written by another build is never read, whatever that
// build changed in how the files are read.
bool AppendProgramIdentity(QByteArray& out)
{
    if (!AppendIdentity(out, "/proc/self/exe"))
        return false;
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&LoadDesignTables), &info) != 0 && info.dli_fname != nullptr &&
        info.dli_fname[0] == '/')
        return AppendIdentity(out, info.dli_fname);
    return true;
}

// Reads a whole regular file of at most `limit` bytes into `buffer` (grown
// as needed, never cleared: the bytes beyond the size are left as they
// are); the size read, or -1 for what is no regular file, is larger or
// cannot be read.
qsizetype ReadWhole(int fd, QByteArray& buffer, qsizetype limit)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > limit)
        return -1;
    qsizetype used = 0;
    for (;;) {
        // One byte more than the size, so the end shows on the first pass.
        const qsizetype want = std::min(std::max<qsizetype>(qsizetype(info.st_size), used + 4096), limit) + 1;
        if (buffer.size() < want)
            buffer.resize(want);
        const ssize_t got = ::read(fd, buffer.data() + used, std::size_t(want - used));
        if (got < 0)
            return -1;
        if (got == 0)
            return used;
        used += got;
        if (used > limit)
            return -1;  // grew while read
    }
}

// Opens a file for reading without waiting on one that is no regular file
// (a pipe); -1 when it cannot be opened.
int OpenForReading(int dirFd, const char* path)
{
    return ::openat(dirFd, path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
}

// The name and a hash of the contents of every regular file in the
// folder, in the order of the names.
bool AppendFolderContents(QByteArray& out, const QByteArray& folder)
{
    DIR* dir = ::opendir(folder.constData());
    if (dir == nullptr)
        return false;
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] != '.')
            names.emplace_back(entry->d_name);
    }
    const int dirFd = ::dirfd(dir);
    std::sort(names.begin(), names.end());
    QByteArray buffer;
    bool ok = true;
    for (const std::string& name : names) {
        struct stat info {};
        if (::fstatat(dirFd, name.c_str(), &info, 0) == 0 && !S_ISREG(info.st_mode))
            continue;  // a folder or pipe inside is no table and never opened
        // A table file too large to read is damaged: no key, and the
        // parsing says so.
        const int fd = OpenForReading(dirFd, name.c_str());
        const qsizetype size = fd < 0 ? -1 : ReadWhole(fd, buffer, kMaxTableFileBytes);
        if (fd >= 0)
            ::close(fd);
        if (size < 0) {
            ok = false;
            break;
        }
        Hash hash;
        hash.Add(buffer.constData(), std::size_t(size));
        out.append(name.c_str(), qsizetype(name.size() + 1));
        AppendNumber(out, std::uint64_t(size));
        AppendNumber(out, hash.Value());
    }
    ::closedir(dir);
    return ok;
}

// The size of a cache under `key`.
qsizetype CacheSize(const QByteArray& key)
{
    return kHeaderSize + key.size() + qsizetype(sizeof(DesignTables)) + kCheckSize;
}

std::uint64_t Check(const char* data, qsizetype size)
{
    Hash hash;
    hash.Add(data, std::size_t(size));
    return hash.Value();
}

// The file, when it is a regular file of at most `limit` bytes.
QByteArray ReadFile(const QString& path, qsizetype limit)
{
    const int fd = OpenForReading(AT_FDCWD, QFile::encodeName(path).constData());
    if (fd < 0)
        return {};
    QByteArray bytes;
    const qsizetype size = ReadWhole(fd, bytes, limit);
    ::close(fd);
    if (size < 0)
        return {};
    bytes.truncate(size);
    return bytes;
}

}  // namespace

QString TableCacheFile()
{
    return Paths::DataFile(QStringLiteral("tables.cache"));
}

QByteArray TableCacheKey(const QString& folder)
{
    QByteArray key;
    if (!AppendProgramIdentity(key) || !AppendFolderContents(key, QFile::encodeName(folder)))
        return {};
    return key;
}

QByteArray EncodeTableCache(const QByteArray& key, const DesignTables& tables)
{
    QByteArray out;
    out.reserve(CacheSize(key));
    out.append(kMagic, sizeof kMagic);
    const std::uint32_t sizes[2] = {std::uint32_t(sizeof tables), std::uint32_t(key.size())};
    out.append(reinterpret_cast<const char*>(sizes), sizeof sizes);
    out.append(key);
    out.append(reinterpret_cast<const char*>(&tables), sizeof tables);
    AppendNumber(out, Check(out.constData(), out.size()));
    return out;
}

bool DecodeTableCache(const QByteArray& bytes, const QByteArray& key, DesignTables& tables)
{
    const qsizetype size = CacheSize(key);
    if (key.isEmpty() || bytes.size() != size || std::memcmp(bytes.constData(), kMagic, sizeof kMagic) != 0)
        return false;
    std::uint32_t sizes[2];
    std::memcpy(sizes, bytes.constData() + sizeof kMagic, sizeof sizes);
    if (sizes[0] != sizeof tables || sizes[1] != std::uint32_t(key.size()) ||
        std::memcmp(bytes.constData() + kHeaderSize, key.constData(), std::size_t(key.size())) != 0)
        return false;
    std::uint64_t check;
    std::memcpy(&check, bytes.constData() + size - kCheckSize, sizeof check);
    if (check != Check(bytes.constData(), size - kCheckSize))
        return false;
    std::memcpy(static_cast<void*>(&tables), bytes.constData() + kHeaderSize + key.size(), sizeof tables);
    return true;
}

Expected<TableCacheUse> LoadDesignTablesCached(DesignTables& tables, const QString& folder, const QString& cacheFile)
{
    // The key is taken before the files are parsed: a file that changes in
    // between leaves a cache under the old key, which no later start reads.
    const QByteArray key = TableCacheKey(folder);
    if (!key.isEmpty() && DecodeTableCache(ReadFile(cacheFile, CacheSize(key)), key, tables))
        return TableCacheUse::Read;
    if (auto parsed = LoadDesignTables(tables, folder); !parsed)
        return Unexpected{parsed.error()};
    if (key.isEmpty())
        return TableCacheUse::Parsed;
    QSaveFile file(cacheFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(EncodeTableCache(key, tables)) < 0 || !file.commit())
        return TableCacheUse::Parsed;
    return TableCacheUse::Written;
}
