#include "cad/cad_program_paths.h"

QString ReadActiveCadFolder(QByteArrayView systemFile, CadFolder folder)
{
    (void)systemFile;
    (void)folder;
    return {};
}

CadFolderLookup FindCadFolder(const QString& root, CadFolder folder, const QString& startDirectory)
{
    (void)root;
    (void)folder;
    return {false, startDirectory};
}

QString FindCadProgramRoot(const QString& base)
{
    (void)base;
    return {};
}

QString CadRootFromExecutable(const QString& executable)
{
    (void)executable;
    return {};
}
