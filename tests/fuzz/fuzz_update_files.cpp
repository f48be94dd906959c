// Fuzz target: the files of the update server (the version file and an
// installer's checksum file).

#include "storage/program_update.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto version = ParseVersionFile(bytes); version && version->Text.contains(QLatin1Char('\n')))
        std::abort();
    // A checksum is a whole SHA-256 or nothing.
    const QByteArray sum = ParseChecksumFile(bytes);
    if (!sum.isEmpty() && sum.size() != 32)
        std::abort();
    return 0;
}
