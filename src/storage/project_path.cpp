/*
 * Derives the folder and the revision suffix from a project path by string search alone, without
 * touching the file system.
 */
#include "storage/project_path.h"

#include <algorithm>

ProjectPathParts SplitProjectPath(const QString& projectFilePath)
{
    ProjectPathParts parts;
    // Paths typed on the other platform keep working.
    const int slash =
        std::max(projectFilePath.lastIndexOf(QLatin1Char('/')), projectFilePath.lastIndexOf(QLatin1Char('\\')));
    parts.Directory = slash >= 0 ? projectFilePath.left(slash) : projectFilePath;

    // Without a separator slash is -1, so this starts at 0 and takes the whole path.
    const QString fileName = projectFilePath.mid(slash + 1);
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString base = dot >= 0 ? fileName.left(dot) : fileName;
    const int underscore = base.lastIndexOf(QLatin1Char('_'));
    if (underscore < 0) {
        parts.RevisionSuffix = QStringLiteral("000");
        return parts;
    }
    // Cut to three characters before trimming, so blanks count: "Haus_ 7b.prj" gives " 7b", then
    // "7b", and ends as "7b0".
    const QString rest = base.mid(underscore + 1, 3).trimmed();
    if (rest.size() == 1)
        parts.RevisionSuffix = rest + QStringLiteral("00");
    else if (rest.size() == 2)
        parts.RevisionSuffix = rest + QStringLiteral("0");
    else
        parts.RevisionSuffix = rest;
    return parts;
}
