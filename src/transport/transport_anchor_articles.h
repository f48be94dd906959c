#pragma once

#include "model/transport_anchor_tables.h"
#include "model/transport_anchors.h"
#include "model/view_state.h"

#include <optional>

// The type name of the chosen anchor ("NV-KA 7,5t. L=680mm"), or nothing
// when no row of the variant has the load class in use or the row has no
// length at the chosen index (the name then stays as it was). Variants 21
// and 31 have no name of their own.
std::optional<QString> TransportAnchorTypeName(const TransportAnchorTables& tables,
                                               const TransportAnchorProductTexts& texts, int variantCode,
                                               float loadClass, int lengthIndex);

// The article number: prefix, load part, length part, kind suffix and
// material suffix.
QString TransportAnchorArticleNo(const TransportAnchorTables& tables, const TransportAnchorProductTexts& texts,
                                 const TransportAnchorSettings& anchors, const TransportAnchorResults& results);

// The embedded-part number of an article among the rows the user added to
// the article catalogue (after the built-in ones); the last match wins,
// empty when none matches.
QString TransportAnchorEbtNo(const CatalogueState& catalogue, const QString& articleNo);

// Rebuilds the article and embedded-part numbers of the results.
void BuildTransportAnchorArticle(const TransportAnchorTables& tables, const TransportAnchorProductTexts& texts,
                                 const CatalogueState& catalogue, const TransportAnchorSettings& anchors,
                                 TransportAnchorResults& results);
