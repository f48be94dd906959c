// Fuzz target: the design-table files: the text as the parser reads it,
// and the file as the reader checks its shape and the range of its values.

#include "settings/table_files.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto table = ParseDesignTable(QStringLiteral("Fuzz"), bytes);
    if (!table)
        return 0;
    // Every cell, and the cells just outside each dimension, can be read.
    const int rank = table->DimensionCount();
    if (rank == 0)
        return 0;
    const TableDimension& first = table->Dimension(0);
    const TableDimension& last = table->Dimension(rank - 1);
    for (int i = first.First - 1; i <= first.Last + 1; ++i) {
        for (int j = last.First - 1; j <= last.Last + 1; ++j) {
            if (rank == 1) {
                table->Float({i});
                table->Int({i});
                table->Given({i});
            } else if (rank == 2) {
                table->Float({i, j});
                table->Int({i, j});
                table->Given({i, j});
            } else {
                table->Float({i, j, j});
            }
        }
    }
    table->NameIndex(0, QStringLiteral("Vs"));

    // The same text as a file of a folder, read with the shape it has and
    // the values of a table of resistances.
    static QTemporaryDir dir;
    {
        QFile file(dir.filePath(QStringLiteral("Fuzz.tbl")));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(bytes);
    }
    std::vector<TableDimension> dims;
    for (int d = 0; d < rank; ++d)
        dims.push_back(table->Dimension(d));
    (void)ReadDesignTable(dir.path(), QStringLiteral("Fuzz"), TableKind::Float, dims, TableFill::Sparse,
                          TableValues::Positive());
    return 0;
}
