// Fuzz target: the table cache in the data folder.

#include "settings/table_cache.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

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
        if (!DecodeTableCache(cache, key, *tables) ||
            std::memcmp(static_cast<const void*>(tables.get()), written.get(), sizeof(DesignTables)) != 0)
            std::abort();
        if (DecodeTableCache(cache, QByteArrayLiteral("fuzZ"), *tables))
            std::abort();
    }
    return 0;
}
