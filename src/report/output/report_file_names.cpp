/*
 * Makes a position's name usable as a file name and joins it to the folder.
 */
#include "report/output/report_file_names.h"

#include "storage/file_names.h"

#include <QDir>

QString PositionReportFile(const QString& folder, const QString& positionName, const QString& extension)
{
    QString stem;
    stem.reserve(positionName.size());
    for (const QChar c : positionName)
        stem += IsForbiddenInFileName(c) ? QLatin1Char('_') : c;
    // Starting from true also catches the empty name, so both an empty name and ".." give "_.pdf".
    bool onlyDots = true;
    for (const QChar c : stem)
        onlyDots = onlyDots && c == QLatin1Char('.');
    if (onlyDots)
        stem = QStringLiteral("_");
    return QDir(folder).filePath(stem + QLatin1Char('.') + extension);
}
