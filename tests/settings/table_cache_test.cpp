/*
 * Checks that tables read back from the cache file match freshly parsed ones bit for bit, and that
 * a cache which no longer fits the table files is not used. Most tests load twice with the same
 * cache path: the first load has no usable cache, parses and writes one, and the second has to
 * read it; the returned TableCacheUse tells which way was taken. Parsed() supplies the reference
 * without a cache. Caches live in temporary folders and changes go to a copy of the tables, so the
 * shipped files stay as they are.
 */
#include "settings/table_cache.h"

#include "settings/table_loader.h"
#include "support/shipped_data.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <functional>
#include <memory>

namespace {

// A failed load marks the test as failed but still returns an object, so callers can dereference
// the result without a null check.
std::unique_ptr<DesignTables> Parsed(const QString& folder)
{
    auto tables = std::make_unique<DesignTables>();
    const auto loaded = LoadDesignTables(*tables, folder);
    // GoogleTest evaluates the streamed text only when the check fails, so error() is not called
    // on a successful load.
    EXPECT_TRUE(loaded.has_value()) << loaded.error().ToString().toStdString();
    return tables;
}

// Through the cache; the use must be `expected`.
std::unique_ptr<DesignTables> Cached(const QString& folder, const QString& cache, TableCacheUse expected)
{
    auto tables = std::make_unique<DesignTables>();
    const auto loaded = LoadDesignTablesCached(*tables, folder, cache);
    EXPECT_TRUE(loaded.has_value()) << loaded.error().ToString().toStdString();
    // EXPECT_TRUE does not stop the function, and there is a value to read only after a successful
    // load.
    if (loaded) {
        EXPECT_EQ(int(*loaded), int(expected));
    }
    return tables;
}

// Compares the raw bytes, so it is stricter than ==: 0.0 and -0.0 differ. It suits only types that
// hold their data in themselves, since a pointer would be compared by address.
template <typename T>
bool SameBits(const T& a, const T& b)
{
    return std::memcmp(static_cast<const void*>(&a), static_cast<const void*>(&b), sizeof(T)) == 0;
}

// Every table the program uses, both concrete sets on their own and then
// the whole object bit for bit.
void ExpectSameTables(const DesignTables& cached, const DesignTables& parsed)
{
    // Going table by table first lets a failure name the table. The comparison of the whole object
    // at the end covers the members not listed here, any padding included, but tells only that
    // something differs.
    for (ConcreteKind kind : {ConcreteKind::Normal, ConcreteKind::Lightweight}) {
        const ConcreteTableSet& a = cached.ForKind(kind);
        const ConcreteTableSet& b = parsed.ForKind(kind);
        EXPECT_EQ(a.Kind, kind);
        EXPECT_TRUE(a.FlatAnchorTables == b.FlatAnchorTables);
        EXPECT_TRUE(SameBits(a.PinCapacityTable, b.PinCapacityTable));
        EXPECT_TRUE(SameBits(a.PinDistanceTable, b.PinDistanceTable));
        EXPECT_TRUE(SameBits(a.PinStepBlocked, b.PinStepBlocked));
        EXPECT_TRUE(SameBits(a.DlxNRdTable, b.DlxNRdTable));
        EXPECT_TRUE(SameBits(a.DlxEmaxTable, b.DlxEmaxTable));
    }
    EXPECT_TRUE(SameBits(cached, parsed));
}

// A copy of the shipped tables that a test may change.
QString CopyOfShippedTables(const QTemporaryDir& dir)
{
    // The copy lies inside `dir`, which removes its folder when destroyed, so the caller has to
    // keep `dir` alive as long as the path is used.
    const QString folder = dir.filePath(QStringLiteral("tables"));
    QDir().mkpath(folder);
    const QDir shipped(ShippedTableFolder());
    for (const QString& name : shipped.entryList(QDir::Files))
        QFile::copy(shipped.filePath(name), QDir(folder).filePath(name));
    return folder;
}

// Returns void because the ASSERT macros need it. A failed ASSERT leaves only this function; the
// calling test goes on.
void Rewrite(const QString& path, const std::function<void(QByteArray&)>& change)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    // An open QFile cannot be opened again, so it is closed between reading and writing.
    file.close();
    change(bytes);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

TEST(TableCache, ReadsTheParsedTablesBitForBit)
{
    QTemporaryDir home;
    const QString cache = home.filePath(QStringLiteral("tables.cache"));
    const auto parsed = Parsed(ShippedTableFolder());
    ASSERT_EQ(parsed->Lightweight.Kind, ConcreteKind::Lightweight);
    // The order of these two loads matters: the first finds an empty folder and has to write, the
    // second finds that file and has to read it.
    ExpectSameTables(*Cached(ShippedTableFolder(), cache, TableCacheUse::Written), *parsed);
    ExpectSameTables(*Cached(ShippedTableFolder(), cache, TableCacheUse::Read), *parsed);
}

// A table file changed in place to the same size and given its old time
// back: the cache of its old contents is not read.
TEST(TableCache, ChangedTableFileIsParsedAgain)
{
    QTemporaryDir dir;
    const QString folder = CopyOfShippedTables(dir);
    const QString cache = dir.filePath(QStringLiteral("tables.cache"));
    EXPECT_EQ(Cached(folder, cache, TableCacheUse::Written)->ConcreteModulusNormal[5], 37.0f);

    const QString path = QDir(folder).filePath(QStringLiteral("ConcreteModulusNormal.tbl"));
    // Time and size are noted before the change, because rewriting the file sets a new time.
    const QDateTime time = QFileInfo(path).lastModified();
    const qint64 size = QFileInfo(path).size();
    // 38 is as long as 37, so the size stays and only the value of class 5 changes.
    Rewrite(path, [](QByteArray& bytes) { bytes.replace("1: 33 34 35 36 37", "1: 33 34 35 36 38"); });
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // With the old time back, neither size nor modification time gives the change away; the
        // contents have to. The block closes the file before the next load.
        ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
    }
    ASSERT_EQ(QFileInfo(path).size(), size);

    const auto changed = Cached(folder, cache, TableCacheUse::Written);
    EXPECT_EQ(changed->ConcreteModulusNormal[5], 38.0f);
    ExpectSameTables(*changed, *Parsed(folder));
    // Reading 38 from the cache shows that the second load replaced the old cache and did not
    // merely pass it by.
    EXPECT_EQ(Cached(folder, cache, TableCacheUse::Read)->ConcreteModulusNormal[5], 38.0f);
}

TEST(TableCache, DamagedCacheIsIgnoredAndWrittenAnew)
{
    QTemporaryDir home;
    const QString cache = home.filePath(QStringLiteral("tables.cache"));
    const auto parsed = Parsed(ShippedTableFolder());
    Cached(ShippedTableFolder(), cache, TableCacheUse::Written);
    QByteArray whole;
    {
        QFile file(cache);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        whole = file.readAll();
    }
    // The tables are followed by 8 bytes of check at the end of the file. Counting back from the
    // end makes this independent of the length of the key in front.
    const qsizetype payload = whole.size() - qsizetype(sizeof(DesignTables)) - 8;  // first byte of the tables
    // Each case harms another part: the length of the file, the magic at byte 0, the size at 8,
    // the key at 20, a table value, the check. The last one is a whole cache from EncodeTableCache
    // with a key that does not match, so it is the key that has to give it away.
    const struct {
        const char* what;
        std::function<void(QByteArray&)> damage;
    } cases[] = {
        {"empty", [](QByteArray& b) { b.clear(); }},
        {"cut short", [](QByteArray& b) { b.chop(100); }},
        {"one byte more", [](QByteArray& b) { b.append('\0'); }},
        {"magic", [](QByteArray& b) { b[0] = 'X'; }},
        {"size of the tables", [](QByteArray& b) { b[8] = char(b[8] + 1); }},
        {"key", [](QByteArray& b) { b[20] = char(b[20] ^ 1); }},
        {"a table value", [payload](QByteArray& b) { b[payload + 100] = char(b[payload + 100] ^ 0x40); }},
        {"check", [](QByteArray& b) { b[b.size() - 1] = char(b[b.size() - 1] ^ 1); }},
        {"another folder's cache",
         [](QByteArray& b) { b = EncodeTableCache(QByteArrayLiteral("another key"), DesignTables{}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the intact bytes, so damages do not add up.
        QByteArray damaged = whole;
        c.damage(damaged);
        {
            QFile file(cache);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(damaged);
        }
        // Written shows that the damaged cache was refused, and the Read after it that a usable
        // one took its place.
        ExpectSameTables(*Cached(ShippedTableFolder(), cache, TableCacheUse::Written), *parsed);
        ExpectSameTables(*Cached(ShippedTableFolder(), cache, TableCacheUse::Read), *parsed);
    }
}

TEST(TableCache, DamagedTableFileIsTheErrorAndTouchesNothing)
{
    QTemporaryDir dir;
    const QString folder = CopyOfShippedTables(dir);
    const QString cache = dir.filePath(QStringLiteral("tables.cache"));
    Cached(folder, cache, TableCacheUse::Written);
    const QDateTime written = QFileInfo(cache).lastModified();

    // Replaces one digit by a letter, which leaves the second number unreadable.
    Rewrite(QDir(folder).filePath(QStringLiteral("ConcreteModulusNormal.tbl")),
            [](QByteArray& bytes) { bytes.replace("1: 33 34", "1: 33 x4"); });
    DesignTables tables;
    // A marker, as the shipped table has 33 here. If it survives, the failed load has left the
    // caller's tables alone.
    tables.ConcreteModulusNormal[1] = 99.0f;
    const auto loaded = LoadDesignTablesCached(tables, folder, cache);
    ASSERT_FALSE(loaded.has_value());
    EXPECT_EQ(loaded.error().File, QStringLiteral("ConcreteModulusNormal.tbl"));
    EXPECT_EQ(tables.ConcreteModulusNormal[1], 99.0f);
    // An unchanged time shows that the failed load did not write the cache again.
    EXPECT_EQ(QFileInfo(cache).lastModified(), written);
}

TEST(TableCache, UnwritableCacheStillGivesTheTables)
{
    QTemporaryDir home;
    // The folders above the cache do not exist, so no file can be created there. The load then has
    // to report Parsed, neither Written nor Read.
    const QString cache = home.filePath(QStringLiteral("missing/folder/tables.cache"));
    ExpectSameTables(*Cached(ShippedTableFolder(), cache, TableCacheUse::Parsed), *Parsed(ShippedTableFolder()));
    EXPECT_FALSE(QFileInfo::exists(cache));
}

// Beside the tables, a pipe is never opened (a start would wait on it for
// ever) and a folder is passed over; a pipe where the cache belongs is no
// cache. A file too large for a table leaves the cache unused.
TEST(TableCache, WhatIsNoTableFileIsPassedOver)
{
    QTemporaryDir dir;
    const QString folder = CopyOfShippedTables(dir);
    ASSERT_EQ(::mkfifo(QFile::encodeName(QDir(folder).filePath(QStringLiteral("Pipe"))).constData(), 0600), 0);
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("Folder")));
    const QString cache = dir.filePath(QStringLiteral("tables.cache"));
    // Written is still expected with a pipe at this path, and Read after it, so the first load has
    // to put a regular file in its place.
    ASSERT_EQ(::mkfifo(QFile::encodeName(cache).constData(), 0600), 0);
    const auto parsed = Parsed(ShippedTableFolder());
    ExpectSameTables(*Cached(folder, cache, TableCacheUse::Written), *parsed);
    ExpectSameTables(*Cached(folder, cache, TableCacheUse::Read), *parsed);

    QFile big(QDir(folder).filePath(QStringLiteral("Big.bin")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // One byte over the limit, made by resizing so that no contents need writing.
    ASSERT_TRUE(big.resize(kMaxTableFileBytes + 1));
    big.close();
    // Without a key no cache can be matched, so the load below parses, although the cache written
    // above still lies there.
    EXPECT_TRUE(TableCacheKey(folder).isEmpty());
    ExpectSameTables(*Cached(folder, cache, TableCacheUse::Parsed), *parsed);
}

}  // namespace
