#pragma once

#include <QString>

// The three places of the program's files.
namespace Paths {

// Where the program writes everything outside a project ("DefaultU.ini",
// "LetzteSitzung.ini", "EBTFile.ini", undo snapshots, temporary files):
// $NORVICK_HOME when set, else the application-data location. Created on
// first use.
QString DataDir();

// A file in the data folder.
QString DataFile(const QString& name);

// What the program ships and only reads (documents, pictures, tables):
// $NORVICK_RESOURCES when set, else data/ of the source tree when it is
// there (run from the build), else the installed share folder.
QString ResourceDir();

// A file in the resource folder.
QString ResourceFile(const QString& relativePath);

}  // namespace Paths
