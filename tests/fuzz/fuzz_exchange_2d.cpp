// Fuzz target: the CAD program's 2D exchange file "kznwerte.vor", read and
// turned into an import model.

#include "base/text_codec.h"
#include "cad/contour_conversion_2d.h"
#include "cad/exchange_2d_file.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto file = ParseExchange2D(DecodeCp1252(bytes), QStringLiteral("kznwerte.vor"));
    if (!file)
        return 0;
    // What was read stays within the room of the lists.
    if (file->PartCount <= kImportMaxParts && int(file->Parts.size()) != file->PartCount)
        std::abort();
    if (file->Openings.size() > size_t(kExchange2DMaxContours) ||
        file->Strengthenings.size() > size_t(kExchange2DMaxContours))
        std::abort();
    for (const auto* list : {&file->Openings, &file->Strengthenings})
        for (const Exchange2DContour& c : *list)
            if (c.Points.size() > size_t(kExchange2DMaxContourPoints))
                std::abort();
    return 0;
}
