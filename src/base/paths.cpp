/*
 * Resolves the data and resource folders afresh on each call, an environment variable coming
 * before the built-in choices.
 */
#include "base/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace Paths {

QString DataDir()
{
    QString dir = qEnvironmentVariable("NORVICK_HOME");
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dir.isEmpty())
        dir = QDir::homePath() + "/.norvick";
    // Creates missing parent folders too; an existing folder is left as it is.
    QDir().mkpath(dir);
    return QDir::cleanPath(dir);
}

QString DataFile(const QString& name)
{
    return QDir(DataDir()).filePath(name);
}

QString ResourceDir()
{
    const QString env = qEnvironmentVariable("NORVICK_RESOURCES");
    if (!env.isEmpty())
        return QDir::cleanPath(env);
    // This compiled-in folder wins whenever it exists; the fallback below is returned unchecked.
    const QString source = QStringLiteral(VRK_SOURCE_DATA_DIR);
    if (QFileInfo(source).isDir())
        return source;
    return QStringLiteral(VRK_INSTALL_DATA_DIR);
}

QString ResourceFile(const QString& relativePath)
{
    return QDir(ResourceDir()).filePath(relativePath);
}

}  // namespace Paths
