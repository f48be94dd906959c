#pragma once

#include "base/result.h"

#include <QString>

#include <vector>

// The add-on of the CAD program: profiles, macros, help files, the
// embedded-part table, the two hand-over templates and the companion
// placement program, copied (replacing what is there) into the CAD
// program's data, parts, macro and help folders.

// The CAD program starts the companion under this name from its data folder.
inline constexpr const char* kCadCompanionName = "vrk.exe";

struct CadAddOnFile {
    QString Source;  // full path
    QString Target;  // full path
};

struct CadAddOnFolders {
    QString Data;
    QString Parts;
    QString Macro;
    QString Help;
};

// The 69 copies in their order. The add-on files come from the sub-folders
// zus, hilfen, ebt and makro of `addOnRoot`; the companion ("vrk.exe" in the
// data folder) comes from `companionProgram`, the companion shipped beside
// this program, never from the working directory.
std::vector<CadAddOnFile> CadAddOnFiles(const QString& addOnRoot, const QString& companionProgram,
                                        const CadAddOnFolders& folders);

// Copies every file, whatever the earlier copies gave. A copy whose target
// folder is unknown (no path search yet) or missing, or whose source is
// missing, is not made; no folder is created. Returns the failures, each
// naming the file.
std::vector<ReadError> InstallCadAddOn(const QString& addOnRoot, const QString& companionProgram,
                                       const CadAddOnFolders& folders);
