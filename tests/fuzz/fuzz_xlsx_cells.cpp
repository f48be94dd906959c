// Fuzz target: .xlsx workbooks of the embedded-parts import.

#include "catalogue/xlsx_cell_source.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const auto cells = ReadXlsxCells(&buffer, QStringLiteral("fuzz.xlsx"));
    if (!cells)
        return 0;
    // The import reads the first two columns down to the first gap.
    for (int row = 0; row <= 64; ++row) {
        for (int column = 0; column <= 3; ++column) {
            if (!(*cells)->ReadCell(row, column).isNull() && (row < 1 || column < 1))
                std::abort();
        }
    }
    return 0;
}
