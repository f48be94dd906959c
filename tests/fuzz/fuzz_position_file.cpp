// Fuzz target: position files, which travel with their projects. Whatever
// the reader accepts must be writable again.

#include "base/ini_file.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "settings/table_loader.h"
#include "storage/position_file.h"
#include "storage/position_file_reader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

// Each input is written to a file on disk, loaded into a fresh state and, if the load succeeds,
// turned back into INI sections in memory. The design context and the folder are built at the
// first input and kept for later ones.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::unique_ptr<DesignContext> context = [] {
        auto c = std::make_unique<DesignContext>();
        if (!LoadDesignTables(c->Tables, QStringLiteral(VRK_SOURCE_DATA_DIR "/tables")))
            std::abort();
        return c;
    }();
    static QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("W1.p01"));
    {
        // The inner scope closes the file, which flushes its buffered bytes before the reader
        // runs.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    auto state = std::make_unique<DesignState>();
    ApplyTableStartValues(*state, context->Tables);
    // LoadPositionFile takes no path argument, so the state has to carry folder and file before
    // the call.
    state->View.ProjectDirectory = dir.path();
    state->View.PositionFilePath = path;
    state->View.SaveToPositionFile = 1;
    PositionFileControls controls;
    if (!LoadPositionFile(*state, *context, controls))
        return 0;
    IniFile ini;
    (void)WritePositionSections(*state, *context, ini);
    return 0;
}
