#pragma once

// Helpers of the project-file tests: SQL run on a file directly, as another
// program (or a hostile file's maker) would, and a file made read-only for
// the length of a test.

#include <QFile>
#include <QString>

#include <sqlite3.h>

#include <optional>
#include <string>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

// Runs the statements on the file; the error text, or empty.
inline std::string RunSql(const QString& path, const std::string& sql)
{
    sqlite3* db = nullptr;
    std::string error;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        error = db ? sqlite3_errmsg(db) : "cannot open";
    } else {
        char* message = nullptr;
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK)
            error = message ? message : "failed";
        sqlite3_free(message);
    }
    sqlite3_close(db);
    return error;
}

// The first column of the first row of a query, as text.
inline std::optional<std::string> QuerySql(const QString& path, const std::string& sql)
{
    sqlite3* db = nullptr;
    std::optional<std::string> value;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(st, 0);
            value = text ? reinterpret_cast<const char*>(text) : "";
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return value;
}

// A file nobody may write while this lives: without write permission, and
// for the superuser (whom permissions do not stop) immutable. Active()
// is false where neither can be done.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const QString& path) : path_(QFile::encodeName(path))
    {
        struct stat info {};
        if (::stat(path_.constData(), &info) != 0)
            return;
        mode_ = info.st_mode & 07777;
        ::chmod(path_.constData(), 0444);
        if (::geteuid() == 0)
            immutable_ = SetImmutable(true);
        active_ = ::access(path_.constData(), W_OK) != 0;
    }
    ~ReadOnlyFile()
    {
        if (immutable_)
            SetImmutable(false);
        if (mode_)
            ::chmod(path_.constData(), *mode_);
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    bool Active() const { return active_; }

private:
    bool SetImmutable(bool on)
    {
        const int fd = ::open(path_.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    QByteArray path_;
    std::optional<mode_t> mode_;
    bool immutable_ = false;
    bool active_ = false;
};
