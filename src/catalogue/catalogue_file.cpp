#include "catalogue/catalogue_file.h"

#include "base/atomic_write.h"
#include "base/ini_file.h"
#include "base/text_codec.h"
#include "base/whole_file.h"
#include "catalogue/stock_decoding.h"
#include "model/view_state.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace {

const QString kSection = QStringLiteral("Einbauteile");
// Some 600 lines of a few dozen characters; anything far larger is no
// catalogue file.
constexpr qint64 kSizeLimit = 4 * 1024 * 1024;

// 8 characters unless the settings allow more; never none.
int NameLength(int nameLength)
{
    return nameLength > 0 ? nameLength : 8;
}

// A name goes on one line.
QString OneLine(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

QString FilePath(const QString& folder)
{
    return QDir(folder).filePath(QLatin1String(kCatalogueFileName));
}

// The file's lines after the section header and blank lines are gone.
// Windows-1252 as the format has it; a catalogue with a character that code
// page lacks (read from a UTF-8 file, typed or imported) is written as UTF-8
// with a byte-order mark, which the reader takes as such: in Windows-1252
// every such character would become "?" and two keys could become one.
QByteArray FileBytes(const std::vector<CatalogueEntry>& entries)
{
    QString text = QLatin1Char('[') + kSection + QStringLiteral("]\r\n");
    for (const CatalogueEntry& e : entries)
        text += OneLine(e.Article) + QLatin1Char('=') + OneLine(e.Name) + QStringLiteral("\r\n");
    if (IsCp1252Encodable(text))
        return EncodeCp1252(text);
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

bool HasArticle(const CatalogueState& catalogue)
{
    const int rows = std::clamp(catalogue.CatalogueCount, 0, kCatalogueRows - 1);
    for (int r = 1; r <= rows; ++r) {
        if (!catalogue.CatalogueArticleNo[size_t(r)].isEmpty())
            return true;
    }
    return false;
}

// Removes a stock mark of one to three characters in front of the prefix.
QString WithoutMark(const QString& key, const QString& prefix)
{
    if (prefix.isEmpty())
        return key;
    const qsizetype at = key.indexOf(prefix);
    return at >= 1 && at <= 3 ? key.mid(at) : key;
}

}  // namespace

std::vector<CatalogueEntry> ParseCatalogueText(const QByteArray& bytes, int nameLength)
{
    const int length = NameLength(nameLength);
    std::vector<CatalogueEntry> entries;
    const QString text = IniFile::DecodeBytes(bytes);
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        line = line.trimmed();
        // The writer writes one section; its header, other headers and
        // comments are no entries.
        if (line.isEmpty() || line.startsWith(QLatin1Char('[')) || line.startsWith(QLatin1Char(';')))
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            entries.push_back({QString(), line.left(length).trimmed().toString()});
        else
            entries.push_back({line.left(eq).toString(), line.mid(eq + 1).left(length).trimmed().toString()});
    }
    return entries;
}

Expected<void> ReadStockList(CatalogueState& catalogue, const QString& path, int nameLength)
{
    auto bytes = ReadWholeFile(path, kSizeLimit);
    if (!bytes)
        return Unexpected{bytes.error()};
    ReadStockText(catalogue, *bytes, nameLength);
    return {};
}

void ReadStockText(CatalogueState& catalogue, const QByteArray& bytes, int nameLength)
{
    const std::vector<CatalogueEntry> entries = ParseCatalogueText(bytes, nameLength);
    const size_t rows = size_t(std::clamp(catalogue.CatalogueCount, 0, kCatalogueRows - 1));
    for (size_t i = 0; i < entries.size() && i < rows; ++i) {
        const CatalogueEntry& e = entries[i];
        catalogue.CatalogueArticleNo[i + 1] = WithoutMark(e.Article, catalogue.ArticlePrefix);
        catalogue.CatalogueEbtName[i + 1] = e.Name;
        ParseStockLine(catalogue, e.Article);
    }
}

QByteArray CatalogueFileBytes(const CatalogueState& catalogue)
{
    std::vector<CatalogueEntry> entries;
    const int rows = std::clamp(catalogue.CatalogueCount, 0, kCatalogueRows - 1);
    for (int r = 1; r <= rows; ++r) {
        const QString& article = catalogue.CatalogueArticleNo[size_t(r)];
        if (article.isEmpty())
            continue;
        // Keys are compared as they are written: a line break inside a key
        // (a CR the reader keeps within a line) is written as a space, and
        // two keys that differ only there are one key when read back.
        QString key = OneLine(article);
        // Pins and other prefixed articles carry no mark.
        if (!catalogue.ArticlePrefix.isEmpty() && article.startsWith(catalogue.ArticlePrefix) &&
            IsAnchorInStock(catalogue, article))
            key = QLatin1Char('j') + key;
        // A key written twice is one line with the name written last, in
        // the place of its last row: a row in between whose word names the
        // same stock cell (an article without the prefix) must not come
        // after it, or the mark read back would differ from the one written.
        auto same =
            std::find_if(entries.begin(), entries.end(), [&key](const CatalogueEntry& e) { return e.Article == key; });
        if (same != entries.end())
            entries.erase(same);
        entries.push_back({key, catalogue.CatalogueEbtName[size_t(r)]});
    }
    return FileBytes(entries);
}

Expected<void> WriteStockList(const CatalogueState& catalogue, const QString& folder)
{
    // A catalogue that never got its rows must not wipe a kept file.
    if (!HasArticle(catalogue))
        return {};
    return WriteFileAtomically(FilePath(folder), CatalogueFileBytes(catalogue));
}

Expected<CatalogueSource> LoadStockList(ViewState& view, bool projectOpened)
{
    // A file without a single entry counts as missing, so that the next
    // place is tried.
    const auto usable = [&](const QString& folder) -> Expected<bool> {
        if (folder.isEmpty() || !QFileInfo::exists(FilePath(folder)))
            return false;
        auto bytes = ReadWholeFile(FilePath(folder), kSizeLimit);
        if (!bytes)
            return Unexpected{bytes.error()};
        return !ParseCatalogueText(*bytes, view.EbtNameLength).empty();
    };
    const std::array<std::pair<QString, CatalogueSource>, 2> places{{
        {projectOpened ? view.ProjectDirectory : QString(), CatalogueSource::ProjectFile},
        {view.StartDirectory, CatalogueSource::StartFile},
    }};
    for (const auto& [folder, source] : places) {
        auto ok = usable(folder);
        if (!ok)
            return Unexpected{ok.error()};
        if (!*ok)
            continue;
        if (auto read = ReadStockList(view, FilePath(folder), view.EbtNameLength); !read)
            return Unexpected{read.error()};
        return source;
    }
    LoadDefaultCatalogue(view);
    return CatalogueSource::Default;
}

Expected<std::vector<CatalogueEntry>> LoadEbtTable(const QString& path, int nameLength)
{
    auto bytes = ReadWholeFile(path, kSizeLimit);
    if (!bytes)
        return Unexpected{bytes.error()};
    return ParseCatalogueText(*bytes, nameLength);
}

Expected<void> SaveEbtTable(const QString& path, const std::vector<CatalogueEntry>& rows, int nameLength)
{
    std::vector<CatalogueEntry> entries;
    for (const CatalogueEntry& row : rows) {
        if (row.Article.isEmpty() || row.Name.isEmpty())
            continue;
        entries.push_back({row.Article, row.Name.trimmed().left(NameLength(nameLength))});
    }
    return WriteFileAtomically(path, FileBytes(entries));
}
