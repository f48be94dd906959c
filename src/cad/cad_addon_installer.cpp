/*
 * Builds the list of add-on copies and carries it out. CadAddOnFiles only joins paths and does not
 * look at the disk; InstallCadAddOn walks its list, checks each target folder and leaves the
 * copying to CopyFileReplacing. A folder not yet known travels through the list as an empty
 * Target.
 */
#include "cad/cad_addon_installer.h"

#include "cad/cad_export.h"

#include <QDir>
#include <QFileInfo>

std::vector<CadAddOnFile> CadAddOnFiles(const QString& addOnRoot, const QString& companionProgram,
                                        const CadAddOnFolders& folders)
{
    std::vector<CadAddOnFile> files;
    const QDir root(addOnRoot);
    // An empty folder must give an empty target: joined to the name, it would lead to the working
    // directory.
    auto add = [&](const char* sub, const QString& name, const QString& folder) {
        files.push_back({root.filePath(QString::fromLatin1(sub) + QLatin1Char('/') + name),
                         folder.isEmpty() ? QString() : QDir(folder).filePath(name)});
    };
    for (const char* name : {"kzn.pro", "rzn.pro", "rznw.pro", "vrk.pro", "vrkn.pro", "vrki.pro", "nvrk.vor"})
        add("zus", QString::fromLatin1(name), folders.Data);
    // The target name is fixed, whatever the file name of companionProgram is.
    files.push_back({companionProgram, folders.Data.isEmpty()
                                           ? QString()
                                           : QDir(folders.Data).filePath(QString::fromLatin1(kCadCompanionName))});
    for (const char* name : {"ImpDatei1.vor", "ImpDatei2.vor"})
        add("zus", QString::fromLatin1(name), folders.Data);
    for (const char* name : {"kzn-3.fen", "nvrk-3.fen"})
        add("hilfen", QString::fromLatin1(name), folders.Help);
    add("ebt", QStringLiteral("nvrk.ebt"), folders.Parts);
    // Each stem is paired with each ending: 7 times 5 gives 35 files here, and 3 times 7 gives 21
    // for the macros below.
    for (const char* stem : {"wyzus", "qptzus", "krt1zus", "krt2zus", "nadeleq", "nadelzt", "nadelzr"}) {
        for (const char* ending : {".mac", ".mat", ".maz", ".mwb", ".mzt"})
            add("ebt", QString::fromLatin1(stem) + QString::fromLatin1(ending), folders.Parts);
    }
    for (const char* stem : {"krtmak7", "krtmak8", "krtmak9"}) {
        for (const char* ending : {".mab", ".mac", ".mat", ".maz", ".mwb", ".mzt", ".pro"})
            add("makro", QString::fromLatin1(stem) + QString::fromLatin1(ending), folders.Macro);
    }
    return files;
}

// An empty result means that all the copies were made.
std::vector<ReadError> InstallCadAddOn(const QString& addOnRoot, const QString& companionProgram,
                                       const CadAddOnFolders& folders)
{
    std::vector<ReadError> failures;
    for (const CadAddOnFile& f : CadAddOnFiles(addOnRoot, companionProgram, folders)) {
        // Reported under the source, as there is no target to name; a missing folder is reported
        // under the target.
        if (f.Target.isEmpty()) {
            failures.push_back({f.Source, 0, QStringLiteral("the CAD folder for it is not known yet")});
            continue;
        }
        if (!QFileInfo(f.Target).absoluteDir().exists()) {
            failures.push_back({f.Target, 0, QStringLiteral("the folder does not exist")});
            continue;
        }
        if (Expected<void> c = CopyFileReplacing(f.Source, f.Target); !c)
            failures.push_back(c.error());
    }
    return failures;
}
