// Fuzz target: the design-table files.

#include "settings/table_files.h"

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
    return 0;
}
