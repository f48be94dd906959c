#include "cad/cad_program_paths.h"

#include "base/text_codec.h"
#include "cad/cad_words.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Only this many characters of a key or entry word are compared.
constexpr qsizetype kKeyLength = 17;

struct FolderKey {
    const char* key;
    const char* fallback;
};

FolderKey KeyOf(CadFolder folder)
{
    switch (folder) {
    case CadFolder::Data: return {"prodat.000", "zus"};
    case CadFolder::Parts: return {"mebdat.000", "ebt"};
    case CadFolder::Macro: return {"macdat.000", "makro"};
    case CadFolder::Help: return {"hilfen.000", "hilfen"};
    }
    return {"prodat.000", "zus"};
}

QByteArray KeyText(const QByteArray& word)
{
    return TrimCadWord(QByteArrayView(word).first(std::min(word.size(), kKeyLength)));
}

// A drive-letter path as the CAD program writes it, or an absolute path of
// this system.
bool IsUsableFolder(const QByteArray& value)
{
    return (value.size() >= 2 && value[1] == ':') || value.startsWith('/');
}

}  // namespace

QString ReadActiveCadFolder(QByteArrayView systemFile, CadFolder folder)
{
    const QByteArray key = KeyOf(folder).key;
    const std::vector<QByteArray> words = SplitCadWords(systemFile);
    const size_t n = words.size();
    QByteArray value;
    QByteArray keyText;
    for (size_t i = 0; i < n; ++i) {
        const QByteArray w = TrimCadWord(words[i]);
        if (w == "[aktive_pfade]") {
            // The active entry's name follows the key anywhere later in
            // the file: the search is not bounded by the next section.
            for (size_t j = i + 1; j < n; ++j) {
                keyText = KeyText(words[j]);
                if (keyText == key) {
                    if (j + 1 < n)
                        value = TrimCadWord(words[j + 1]);
                    i = j + 1;
                    break;
                }
                i = j;
            }
        }
        if (w == "[" + keyText + "]") {
            // The key's own section: the entry named by the active value.
            for (size_t j = i + 1; j < n; ++j) {
                keyText = KeyText(words[j]);
                if (keyText == value) {
                    if (j + 1 < n)
                        value = TrimCadWord(words[j + 1]);
                    break;
                }
            }
            break;
        }
    }
    // Whatever was found last decides, also an entry name that was never
    // resolved to a folder.
    return IsUsableFolder(value) ? DecodeCp1252(value) : QString();
}

CadFolderLookup FindCadFolder(const QString& root, CadFolder folder, const QString& startDirectory)
{
    QFile file(QDir(root).filePath(kCadSystemFileName));
    if (root.isEmpty() || !file.exists())
        return {false, startDirectory};
    CadFolderLookup out{true, {}};
    if (file.open(QIODevice::ReadOnly))
        out.Path = ReadActiveCadFolder(file.readAll(), folder);
    if (out.Path.isEmpty())
        out.Path = QDir(root).filePath(KeyOf(folder).fallback);
    return out;
}

QString FindCadProgramRoot(const QString& base)
{
    if (base.isEmpty())
        return {};
    for (int nn = 10; nn <= 99; ++nn) {
        const QString root = QDir(base).filePath(QStringLiteral("BRELT/Version.20%1/telvoro").arg(nn));
        if (QFileInfo::exists(QDir(root).filePath(kCadSystemFileName)))
            return root;
    }
    return {};
}

QString CadRootFromExecutable(const QString& executable)
{
    // Either separator: the CAD program's own paths use backslashes.
    for (const char* name : {"telvoro", "Telvoro", "TELVORO"}) {
        for (const char* sep : {"/", "\\"}) {
            const QString folder = QString::fromLatin1(name) + QString::fromLatin1(sep);
            const qsizetype at = executable.indexOf(folder);
            if (at >= 0)
                return executable.left(at + folder.size() - 1);
        }
    }
    return {};
}
