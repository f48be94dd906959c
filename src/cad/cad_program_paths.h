#pragma once

#include <QByteArrayView>
#include <QString>

// The folders of the outside CAD program, read from its system file
// "telsys.ini" in the CAD root folder.
enum class CadFolder : int {
    Data = 0,   // key "prodat.000", fallback "zus"
    Parts = 1,  // "mebdat.000", "ebt"
    Macro = 2,  // "macdat.000", "makro"
    Help = 3,   // "hilfen.000", "hilfen"
};

inline constexpr const char* kCadSystemFileName = "telsys.ini";

// The active folder for `folder` in the text of a system file, or an empty
// text when the file names none that is usable (no drive-letter or
// absolute path). The file is read as a sequence of blank-separated words.
QString ReadActiveCadFolder(QByteArrayView systemFile, CadFolder folder);

struct CadFolderLookup {
    bool ProgramFound = false;  // the system file exists under the root
    QString Path;               // the folder, or the fallback under the root
};

// Looks `folder` up in root/telsys.ini. Without that file: not found and
// `startDirectory` as the path.
CadFolderLookup FindCadFolder(const QString& root, CadFolder folder, const QString& startDirectory);

// The first guess of the CAD root: for NN = 10 .. 99, the first
// <base>/BRELT/Version.20NN/telvoro that holds a system file; empty when
// none does. `base` is the application-data folder.
QString FindCadProgramRoot(const QString& base);

// The root folder cut from a chosen CAD executable: the path up to and
// including the folder "telvoro" (or "Telvoro", "TELVORO"); empty when
// the path holds none of them.
QString CadRootFromExecutable(const QString& executable);
