#pragma once

#include <QString>

#include <array>

// Fields of the design state that belong to the article catalogue and the
// stock of anchor sizes.
struct CatalogueFields {
    std::array<QString, 575> CatalogueArticleNo;  // rows 1 .. CatalogueCount
    std::array<QString, 575> CatalogueEbtName;
    QString ArticlePrefix;  // starts the anchor and pin article numbers
    int StockMode = 0;
    int StockRecalcPending = 0;
    int StockRecalcActive = 0;
};
