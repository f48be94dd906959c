// Fuzz target: the catalogue file "EBTFile.ini" and the "*.ebt" list files.

#include "catalogue/article_catalogue.h"
#include "catalogue/catalogue_file.h"
#include "model/view_state.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>

namespace {

std::unique_ptr<CatalogueState> ReadInto(const QByteArray& bytes)
{
    auto c = std::make_unique<CatalogueState>();
    c->CatalogueCount = kDefaultCatalogueRows;
    c->ArticlePrefix = QStringLiteral("VR");
    ReadStockText(*c, bytes, 8);
    return c;
}

// The rows' article numbers, each with the name of its last row, as the
// writer keeps them: one line per key, a line break inside written as a
// blank.
std::map<QString, QString> Entries(const CatalogueState& c)
{
    const auto oneLine = [](QString text) {
        return text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    };
    std::map<QString, QString> entries;
    for (int r = 1; r <= c.CatalogueCount && r < kCatalogueRows; ++r) {
        if (!c.CatalogueArticleNo[size_t(r)].isEmpty())
            entries[oneLine(c.CatalogueArticleNo[size_t(r)])] = oneLine(c.CatalogueEbtName[size_t(r)]);
    }
    return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // What the writer makes of a file reads back to the same articles and
    // names (no character lost, no two keys made one) and to the same file.
    const auto first = ReadInto(bytes);
    const QByteArray once = CatalogueFileBytes(*first);
    const auto second = ReadInto(once);
    if (Entries(*second) != Entries(*first))
        std::abort();
    if (CatalogueFileBytes(*second) != once)
        std::abort();
    return 0;
}
