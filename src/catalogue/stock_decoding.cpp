#include "catalogue/stock_decoding.h"

#include "model/view_state.h"

void ParseStockLine(CatalogueState&, const QString&) {}

bool IsAnchorInStock(const CatalogueState&, const QString&)
{
    return false;
}
