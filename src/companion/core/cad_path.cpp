/*
 * Works out the folders shared with the CAD program from its system file, and reads an import mode
 * from a small text file. Bytes are decoded as code page 1252 and split at white space, so line
 * breaks carry no meaning. LookUpActiveCadPath loads the file and hands its bytes to
 * ActiveCadPathFromSystemFile, which looks up the path in two steps. The result can go through
 * ExchangeFolder, which replaces anything that is not a path with a start directory.
 */
#include "companion/core/cad_path.h"

#include "base/text_codec.h"
#include "companion/core/companion_options.h"

#include <QDir>
#include <QFile>

namespace brelt {

namespace {

// Words separated by white space.
QStringList SplitWords(const QString& text)
{
    QStringList words;
    QString word;
    for (const QChar c : text) {
        if (c.isSpace()) {
            if (!word.isEmpty())
                words << word;
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.isEmpty())
        words << word;
    return words;
}

// The system file is read as words of at most 127 characters separated by
// white space; a longer run is read as several words.
QStringList Words(QByteArrayView bytes)
{
    const QString text = ::DecodeCp1252(bytes.toByteArray());
    QStringList words;
    for (const QString& word : SplitWords(text)) {
        for (qsizetype at = 0; at < word.size(); at += 127)
            words << word.mid(at, 127);
    }
    return words;
}

// Keys count only in their first 17 characters; the values that follow them are taken at full word
// length.
QString Key(const QString& word)
{
    return word.left(17).trimmed();
}

// A colon in second place or a leading slash is enough; a path starting with two backslashes does
// not pass.
bool IsPath(const QString& path)
{
    return (path.size() >= 2 && path[1] == u':') || path.startsWith(u'/');
}

constexpr qint64 kReadLimit = 16 * 1024 * 1024;

}  // namespace

// With "[aktive_pfade] prodat.000 p1 [prodat.000] p1 C:\data", the first section sets entry to p1,
// and the section named after the key then replaces it with C:\data. Without that second section,
// entry stays as first read. Comparisons are case-sensitive.
QString ActiveCadPathFromSystemFile(QByteArrayView telsysBytes, const QString& root)
{
    const QStringList words = Words(telsysBytes);
    QString key;
    QString entry;
    const qsizetype n = words.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QString word = words[i].trimmed();
        if (word == u"[aktive_pfade]") {
            for (++i; i < n; ++i) {
                key = Key(words[i]);
                if (key == u"prodat.000") {
                    if (++i < n)
                        entry = words[i].trimmed();
                    break;
                }
            }
        }
        if (word == u'[' + key + u']') {
            bool found = false;
            for (++i; i < n; ++i) {
                key = Key(words[i]);
                if (key == entry) {
                    if (++i < n)
                        entry = words[i].trimmed();
                    found = true;
                    break;
                }
            }
            if (found)
                break;
        }
    }
    if (!IsPath(entry))
        return QDir(root).filePath(QStringLiteral("zus"));
    return entry;
}

QString LookUpActiveCadPath(const QString& root, const QString& notFound)
{
    QFile file(QDir(root).filePath(QString::fromLatin1(kCadSystemFileName)));
    if (!file.exists())
        return notFound;
    // A file that is there but cannot be read names no path.
    QByteArray bytes;
    // If opening fails, bytes stays empty and the result is the "zus" folder under root, not
    // notFound.
    if (file.open(QIODevice::ReadOnly))
        bytes = file.read(kReadLimit);
    return ActiveCadPathFromSystemFile(bytes, root);
}

QString ExchangeFolder(const QString& activeCadPath, const QString& startDirectory)
{
    return IsPath(activeCadPath) ? activeCadPath : startDirectory;
}

QString CadRootFromProgramPath(const QString& programPath)
{
    qsizetype at = -1;
    for (const char* name : {"telvoro", "Telvoro", "TELVORO"}) {
        for (const char* sep : {"\\", "/"}) {
            at = programPath.indexOf(QLatin1String(name) + QLatin1String(sep));
            if (at >= 0)
                break;
        }
        // The separator must follow the name: "C:\telvoro\bin" matches at 3 and yields 10
        // characters, "C:\telvoro". Without a match the first six characters are returned.
        if (at >= 0)
            break;
    }
    // The first p + 6 characters for a 1-based position p: the path up to
    // and including the folder name.
    return programPath.left((at >= 0 ? at + 1 : 0) + 6);
}

ImportModeRead ParseImportMode(QByteArrayView bytes)
{
    ImportModeRead read;
    const QString text = ::DecodeCp1252(bytes.toByteArray());
    for (const QString& word : SplitWords(text)) {
        bool ok = false;
        const int mode = word.toInt(&ok);
        if (!ok) {
            read.error = QStringLiteral("\"%1\" is not a whole number").arg(word.left(40));
            return read;
        }
        // The last number wins: "1 2" gives 2.
        read.mode = mode;
    }
    return read;
}

ImportModeRead ReadImportModeFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives the default result, without an error text.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    ImportModeRead read = ParseImportMode(file.read(kReadLimit));
    if (!read.ok())
        read.error = path + QStringLiteral(": ") + read.error;
    return read;
}

}  // namespace brelt
