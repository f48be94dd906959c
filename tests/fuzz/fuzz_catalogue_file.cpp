// Fuzz target: the catalogue file "EBTFile.ini" and the "*.ebt" list files.

#include "catalogue/article_catalogue.h"
#include "catalogue/catalogue_file.h"
#include "model/view_state.h"

#include <cstdint>
#include <cstdlib>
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // What the writer makes of a file, it reads back to the same file.
    const QByteArray once = CatalogueFileBytes(*ReadInto(bytes));
    if (CatalogueFileBytes(*ReadInto(once)) != once)
        std::abort();
    return 0;
}
