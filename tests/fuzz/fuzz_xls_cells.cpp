// Fuzz target: .xls workbooks of the embedded-parts import. Each input goes
// the whole way the program takes: written to a file, read by the separate
// reading process (FreeXL, which opens files by name only), its cells
// checked and taken back. The same bytes are also given to the check of
// the reading process's output directly, as a reader that went wrong could
// write anything.

#include "catalogue/xls_cell_source.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

void ReadAll(const CellSource& cells)
{
    for (int row = 0; row <= 64; ++row) {
        for (int column = 0; column <= 3; ++column) {
            if (!cells.ReadCell(row, column).isNull() && (row < 1 || column < 1))
                std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    // The fuzzer must reach the real reader, not stop at a missing one.
    static const bool haveReader = !XlsReaderProgram().isEmpty() || (std::abort(), false);
    (void)haveReader;
    const QString path = dir.filePath(QStringLiteral("fuzz.xls"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto cells = OpenXlsCells(path))
        ReadAll(**cells);
    else if (cells.error().Message.isEmpty() || cells.error().File != path)
        std::abort();
    if (const auto cells = ReadXlsCellStream(bytes, path))
        ReadAll(**cells);
    return 0;
}
