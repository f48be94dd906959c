// Fuzz target: the CAD program's 3D exchange XML, read and turned into an
// imported element.

#include "cad/exchange_xml_file.h"
#include "cad/import_3d.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto file = ParseExchangeXml(bytes, QStringLiteral("vrk.xml"));
    if (!file)
        return 0;
    const ImportModel& m = file->Model;
    // What was read stays within the room of the model.
    if (file->PartCount <= kImportMaxParts && int(m.Parts.size()) != file->PartCount)
        std::abort();
    if (m.Intersections.size() > size_t(kImportMaxParts) ||
        m.Bearing.Strengthenings.size() > size_t(kImportMaxBearingStrengthenings) ||
        m.Bearing.Openings.size() > size_t(kImportMaxPartItems))
        std::abort();
    for (const ImportPart& p : m.Parts) {
        if (p.Contour.empty() || p.Strengthenings.size() > size_t(kImportMaxPartItems) ||
            p.Openings.size() > size_t(kImportMaxPartItems))
            std::abort();
        for (const ImportStrengthening& s : p.Strengthenings)
            if (s.Openings.size() > size_t(kImportMaxInnerOpenings))
                std::abort();
    }
    // The clean-up of the outlines runs on whatever was read.
    const auto element = BuildImported3DElement(*file, false, QStringLiteral("vrk.xml"));
    if (element && element->PartCount <= kImportMaxParts && element->Model.Parts.size() != m.Parts.size())
        std::abort();
    return 0;
}
