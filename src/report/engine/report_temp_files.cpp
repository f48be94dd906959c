#include "report/engine/report_temp_files.h"

#include "base/paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

ReportTempFiles::~ReportTempFiles()
{
    RemoveAll();
}

QString ReportTempFiles::Folder()
{
    return QDir(Paths::DataDir()).filePath(QStringLiteral("report-temp"));
}

QString ReportTempFiles::Create(const QString& suffix)
{
    const QString folder = Folder();
    if (!QDir().mkpath(folder))
        return QString();
    // The name is made and the file created in one step, so it is never
    // one that exists already.
    QTemporaryFile file(QDir(folder).filePath(QStringLiteral("report-XXXXXX") + suffix));
    file.setAutoRemove(false);
    if (!file.open())
        return QString();
    const QString path = file.fileName();
    file.close();
    files_ << path;
    return path;
}

void ReportTempFiles::RemoveAll()
{
    for (const QString& path : files_)
        QFile::remove(path);
    files_.clear();
}
