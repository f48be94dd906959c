#pragma once

// The CAD program's active data path from its system file "telsys.ini", the
// exchange folder, the CAD root from a chosen program, and the import mode
// from "vrkimp.vor".

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace brelt {

// The active data path, the root's "zus" folder when the file names none,
// or `notFound` when the root holds no system file.
QString LookUpActiveCadPath(const QString& root, const QString& notFound);
// The same on the file's bytes (the file exists).
QString ActiveCadPathFromSystemFile(QByteArrayView telsysBytes, const QString& root);

// The active path when it is a path (drive letter or absolute), else the
// start directory.
QString ExchangeFolder(const QString& activeCadPath, const QString& startDirectory);

// The installation root of a chosen CAD program: the path up to and
// including its "telvoro" folder.
QString CadRootFromProgramPath(const QString& programPath);

struct ImportModeRead {
    std::optional<int> mode;  // nullopt: the file holds no word
    QString error;            // a word that is not a decimal integer
    bool ok() const { return error.isEmpty(); }
};
ImportModeRead ParseImportMode(QByteArrayView bytes);
ImportModeRead ReadImportModeFile(const QString& path);

}  // namespace brelt
