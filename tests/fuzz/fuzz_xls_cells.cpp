// Fuzz target: .xls workbooks of the embedded-parts import, read through
// FreeXL, which opens files by name only.

#include "catalogue/xls_cell_source.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fuzz.xls"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const auto cells = OpenXlsCells(path);
    if (!cells)
        return 0;
    for (int row = 0; row <= 64; ++row) {
        for (int column = 0; column <= 3; ++column) {
            if (!(*cells)->ReadCell(row, column).isNull() && (row < 1 || column < 1))
                std::abort();
        }
    }
    return 0;
}
