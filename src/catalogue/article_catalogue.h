#pragma once

#include <QString>

#include <vector>

struct CatalogueState;

// The article catalogue: article number -> embedded-part (EBT) name, rows
// 1 .. CatalogueCount of CatalogueArticleNo / CatalogueEbtName.

// One row as files, the list dialog and the imports carry it.
struct CatalogueEntry {
    QString Article;
    QString Name;
    bool operator==(const CatalogueEntry&) const = default;
};

// The number of rows of the built-in catalogue.
inline constexpr int kDefaultCatalogueRows = 569;

// The built-in catalogue, rows in order: sleeve anchors, flat anchors,
// clip-on pins, connector stirrups, connector pins, sandwich anchors; each
// named "N<group>.<place in group>". Article numbers start with `prefix`.
std::vector<CatalogueEntry> DefaultCatalogueEntries(const QString& prefix);

// Fills rows 1 .. 569 with the built-in catalogue (prefix ArticlePrefix)
// and marks every sleeve- and flat-anchor size in stock; the sandwich-anchor
// stock and CatalogueCount stay as they are.
void LoadDefaultCatalogue(CatalogueState& catalogue);

// The EBT name of the last row whose article number equals `article` byte
// for byte; empty when none does.
QString LookupEbtName(const CatalogueState& catalogue, const QString& article);

// Rows 1 .. CatalogueCount as entries (empty rows included).
std::vector<CatalogueEntry> CatalogueEntries(const CatalogueState& catalogue);

// Takes the list dialog's rows over: rows 1 .. CatalogueCount become
// `rows` (rows beyond the list are emptied, extra rows dropped). A list
// without any article number is refused (false, nothing changed), so a
// failed or empty import never empties the catalogue.
bool ReplaceCatalogueRows(CatalogueState& catalogue, const std::vector<CatalogueEntry>& rows);
