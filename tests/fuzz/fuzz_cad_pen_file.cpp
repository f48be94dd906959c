// Fuzz target: the CAD program's pen file (color.sys).

#include "cad/cad_pen_colours.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    PenSettings pens;
    pens.CadPenRed.fill(-7);
    ParseCadPenColours(bytes, pens);
    // Element 0 is no pen and is never written.
    if (pens.CadPenRed[0] != -7 || pens.CadPenGreen[0] != 0 || pens.CadPenBlue[0] != 0)
        std::abort();
    for (int pen = 0; pen <= 9; ++pen)
        CadPenColour(pens, pen, 0x123456);
    return 0;
}
