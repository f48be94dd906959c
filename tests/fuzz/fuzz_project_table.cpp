// Fuzz target: project files, which travel between machines.

#include "storage/project_table.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fuzz.prj"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    auto table = ProjectTable::Open(path);
    if (!table)
        return 0;
    (void)table->Rows();
    (void)table->PositionNames();
    (void)table->DistinctArticles();
    (void)table->CountPositionRows(QStringLiteral("W 1"));
    (void)table->ReplacePosition(QStringLiteral("W 1"), {ProjectRow{}});
    return 0;
}
