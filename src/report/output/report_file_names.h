#pragma once

#include <QString>

// The file a position's report is written to in `folder`: the position
// name with `extension` ("pdf", "jpg"). The name comes from the project
// table, which is outside input: path separators, the characters no file
// name may hold and control characters become "_", and a name that is
// empty or nothing but dots becomes "_" as well, so the file always lies
// directly in `folder` and never in a folder above or below it.
QString PositionReportFile(const QString& folder, const QString& positionName, const QString& extension);
