#pragma once

#include <QString>

struct DesignState;

// Article numbers and designations of the parts a design chose: pins, pin
// anchors, sleeve anchor, flat anchors, sandwich anchors, their additional
// bars and the opening-side (HJ) anchor, with the embedded-part name of
// each article from the article catalogue.
//
// Anchor and pin articles start with ArticlePrefix (two characters) and a
// group code (ZR, EQ, ZT, BQ, WY, KRT, HJ); bar articles start with
// BarArticlePrefix, followed by the bar diameter (two digits) and length.
// Sizes in mm are written as whole numbers without blanks.

// Writes ArticleNumbers, FlatAnchorDesignation, the articles of KrtTexts,
// KrtReinforcementArticleTs, HjAnchorArticle, the pin-anchor article of
// DlxTexts (only for the DLX system or pin anchors as torsion anchors;
// otherwise it keeps its text), and the embedded-part names (PartNumbers,
// DlxTexts[1], the names of KrtTexts), which stay empty for an article the
// catalogue does not hold. `computedPinLength`: the pin article takes
// PinLength, else PinLengthPreset.
void BuildArticleNumbers(DesignState& state, bool computedPinLength);

// The article of a sandwich anchor from its designation "KRT-k-dd-hhh"
// (anything after the twelfth character is ignored): prefix + "KRT" + k +
// dd + "0" + hhh. Empty for an empty designation.
QString SandwichAnchorArticle(const QString& articlePrefix, const QString& designation);
