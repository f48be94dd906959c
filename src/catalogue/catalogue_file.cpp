#include "catalogue/catalogue_file.h"

#include "model/view_state.h"

std::vector<CatalogueEntry> ParseCatalogueText(const QByteArray&, int)
{
    return {};
}

Expected<void> ReadStockList(CatalogueState&, const QString&, int)
{
    return {};
}

QByteArray CatalogueFileBytes(const CatalogueState&)
{
    return {};
}

Expected<void> WriteStockList(const CatalogueState&, const QString&)
{
    return {};
}

Expected<CatalogueSource> LoadStockList(ViewState&, bool)
{
    return CatalogueSource::Default;
}

Expected<std::vector<CatalogueEntry>> LoadEbtTable(const QString&, int)
{
    return std::vector<CatalogueEntry>{};
}

Expected<void> SaveEbtTable(const QString&, const std::vector<CatalogueEntry>&, int)
{
    return {};
}
