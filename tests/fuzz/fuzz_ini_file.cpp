// Fuzz target: INI files (settings files, position files, exchange files).

#include "base/ini_file.h"
#include "base/text_codec.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    IniFile ini;
    ini.LoadFromText(DecodeCp1252(bytes));
    for (const QString& section : ini.Sections()) {
        for (const QString& key : ini.Keys(section)) {
            ini.ReadString(section, key, QString());
            ini.ReadInteger(section, key, 0);
            ini.ReadFloat(section, key, 0);
        }
    }
    // What the INI writes, it reads back the same.
    const QString once = ini.ToText();
    IniFile again;
    again.LoadFromText(once);
    if (again.ToText() != once)
        std::abort();

    // Writing what was read keeps every key readable.
    for (const QString& section : ini.Sections())
        for (const QString& key : ini.Keys(section))
            if (ini.WriteString(section, key, ini.ReadString(section, key, QString())) &&
                !ini.ValueExists(section, key))
                std::abort();
    return 0;
}
