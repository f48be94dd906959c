#pragma once

#include "base/result.h"

#include <QString>

struct CatalogueState;

// The prefixes that start the article numbers of the design, kept in the
// resource file "settings/articles.ini" so that a maker can put in the
// prefixes of its own article catalogue without a new build:
//   [Articles]
//   ArticlePrefix=VR        anchor and pin articles, two characters
//   BarArticlePrefix=VRBST  reinforcement-bar articles, five characters
// The lengths are fixed because other parts read the article numbers by
// position: the group code in characters 3 and 4, the bar diameter in
// characters 6 and 7.
struct ArticlePrefixes {
    QString Article;
    QString Bar;
};

inline constexpr int kArticlePrefixLength = 2;
inline constexpr int kBarArticlePrefixLength = 5;

// "settings/articles.ini" in the resource folder.
QString ArticleSettingsFile();

// Reads the prefixes; a missing or unreadable file, a missing key or a
// prefix of the wrong length is an error naming the file.
Expected<ArticlePrefixes> LoadArticlePrefixes(const QString& path = ArticleSettingsFile());

// ArticlePrefix and BarArticlePrefix of the session.
void ApplyArticlePrefixes(CatalogueState& catalogue, const ArticlePrefixes& prefixes);
