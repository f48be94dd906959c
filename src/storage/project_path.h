#pragma once

#include <QString>

// A project file path split into its folder and the revision suffix of
// its name: the up to three characters after the last "_" of the base
// name, filled with zeros to three ("Haus_7.prj" gives "700", "Haus.prj"
// gives "000").
struct ProjectPathParts {
    QString Directory;  // the path without its file name; a bare name stays whole
    QString RevisionSuffix;
};

ProjectPathParts SplitProjectPath(const QString& projectFilePath);
