#pragma once

#include <QString>

struct CatalogueState;

// The stock of anchor sizes travels as a stock mark ("j", "J", "y", "Y")
// in front of an article number. Sizes are read by character position:
// sleeve anchors (character 3 "B") height 7-9, diameter 10-12; flat
// anchors ("W") sheet 5-6, height 7-9, length 10-12; sandwich anchors
// ("K") wire diameter 7-9, height 10-12.

// Reads one entry as a file or an import gives it (mark, article number,
// optionally "=" and a name) and sets the stock flag of the anchor size it
// names: 1 with a one-character stock mark, 0 without. Anything that is no
// anchor article, or names a size code the tables do not hold, changes
// nothing.
void ParseStockLine(CatalogueState& catalogue, const QString& word);

// Whether the size that the anchor article (without mark) names is in
// stock; false for other articles and unknown size codes.
bool IsAnchorInStock(const CatalogueState& catalogue, const QString& article);
