// Fuzz target: the table cache in the data folder.
//
// Raw bytes hardly ever pass the cache's size, key and check-sum tests, so
// most inputs are read as a recipe instead: a key, then edits of a whole
// cache of the shipped tables written under that key.
//
//   byte 0          key length (mod 64); then that many key bytes
//   then, per edit  offset (3 bytes LE, mod the cache size + 1),
//                   kind (byte: 0 flip the byte, 1 cut the cache there,
//                   2 insert a byte there, 3 read it under another key),
//                   value (byte)
//
// A cache without edits reads back as the tables written; a cache with an
// edit that changed its bytes is refused and leaves the tables untouched.
// The input itself is also read as a cache, as before.

#include "settings/table_cache.h"
#include "settings/table_loader.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

const DesignTables& Shipped()
{
    static const std::unique_ptr<DesignTables> tables = [] {
        auto t = std::make_unique<DesignTables>();
        if (!LoadDesignTables(*t))
            std::abort();
        return t;
    }();
    return *tables;
}

bool SameTables(const DesignTables& a, const DesignTables& b)
{
    return std::memcmp(static_cast<const void*>(&a), static_cast<const void*>(&b), sizeof(DesignTables)) == 0;
}

void Recipe(const uint8_t* data, size_t size)
{
    if (size == 0)
        return;
    const size_t keyLength = data[0] % 64;
    if (size < 1 + keyLength)
        return;
    const QByteArray key(reinterpret_cast<const char*>(data + 1), qsizetype(keyLength));
    const QByteArray written = EncodeTableCache(key, Shipped());
    QByteArray cache = written;
    QByteArray readKey = key;
    for (size_t at = 1 + keyLength; at + 5 <= size; at += 5) {
        const qsizetype offset = qsizetype(data[at] | (data[at + 1] << 8) | (data[at + 2] << 16)) % (cache.size() + 1);
        const char value = char(data[at + 4]);
        switch (data[at + 3] % 4) {
        case 0:
            if (offset < cache.size())
                cache[offset] = char(cache[offset] ^ (value ? value : 1));
            break;
        case 1: cache.truncate(offset); break;
        case 2: cache.insert(offset, value); break;
        default: readKey.append(value); break;
        }
    }
    // A pattern the shipped tables do not have: a refused cache leaves it.
    auto tables = std::make_unique<DesignTables>();
    auto pattern = std::make_unique<DesignTables>();
    std::memset(static_cast<void*>(pattern.get()), 0xA5, sizeof(DesignTables));
    std::memcpy(static_cast<void*>(tables.get()), pattern.get(), sizeof(DesignTables));
    const bool read = DecodeTableCache(cache, readKey, *tables);
    const bool unchanged = cache == written && readKey == key;
    if (read != (unchanged && !key.isEmpty()))
        std::abort();
    if (read && !SameTables(*tables, Shipped()))
        std::abort();
    if (!read && !SameTables(*tables, *pattern))
        std::abort();
}

}  // namespace

// The shipped tables are parsed once before the first input: under the
// sanitizers that takes longer than the fuzzer gives one input.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Shipped();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QByteArray key = QByteArrayLiteral("fuzz");
    auto tables = std::make_unique<DesignTables>();
    // What is read whole writes back to the same bytes.
    if (DecodeTableCache(bytes, key, *tables) && EncodeTableCache(key, *tables) != bytes)
        std::abort();
    // The input as the tables of a cache: read back bit for bit.
    if (size >= sizeof(DesignTables)) {
        auto written = std::make_unique<DesignTables>();
        std::memcpy(static_cast<void*>(written.get()), data, sizeof(DesignTables));
        const QByteArray cache = EncodeTableCache(key, *written);
        if (!DecodeTableCache(cache, key, *tables) || !SameTables(*tables, *written))
            std::abort();
        if (DecodeTableCache(cache, QByteArrayLiteral("fuzZ"), *tables))
            std::abort();
    }
    Recipe(data, size);
    return 0;
}
