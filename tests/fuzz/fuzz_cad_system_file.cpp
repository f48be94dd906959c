// Fuzz target: the CAD program's system file (telsys.ini).

#include "cad/cad_program_paths.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (CadFolder folder : {CadFolder::Data, CadFolder::Parts, CadFolder::Macro, CadFolder::Help}) {
        const QString path = ReadActiveCadFolder(bytes, folder);
        // A folder is given only as a drive-letter or absolute path, never
        // with a blank in it.
        if (!path.isEmpty() && !(path.size() >= 2 && path[1] == u':') && !path.startsWith(u'/'))
            std::abort();
        if (path.contains(u' ') || path.contains(u'\n'))
            std::abort();
    }
    return 0;
}
