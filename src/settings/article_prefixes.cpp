/*
 * Reads the two article-number prefixes from an ini file and copies them into the session's
 * catalogue state. LoadArticlePrefixes returns either both prefixes or the first error, so
 * ApplyArticlePrefixes, a separate step for the caller, gets a complete pair.
 */
#include "settings/article_prefixes.h"

#include "base/ini_file.h"
#include "base/paths.h"
#include "model/view_state.h"

#include <QFileInfo>

namespace {

const QString kSection = QStringLiteral("Articles");

// Tests for the key first, so that an absent key and an empty value give different messages.
Expected<QString> ReadPrefix(const IniFile& ini, const QString& path, const QString& key, int length)
{
    if (!ini.ValueExists(kSection, key))
        return Fail(path, 0, QStringLiteral("[%1] has no %2").arg(kSection, key));
    const QString prefix = ini.ReadString(kSection, key, QString());
    // The length must match exactly: "VRB" for the two-character prefix is refused, because it
    // would shift the positions at which article numbers are read.
    if (prefix.size() != length)
        return Fail(path, 0,
                    QStringLiteral("%1 must have %2 characters, \"%3\" has %4")
                        .arg(key)
                        .arg(length)
                        .arg(prefix)
                        .arg(prefix.size()));
    return prefix;
}

}  // namespace

QString ArticleSettingsFile()
{
    return Paths::ResourceFile(QStringLiteral("settings/articles.ini"));
}

Expected<ArticlePrefixes> LoadArticlePrefixes(const QString& path)
{
    // IniFile reads a missing file as an empty one; here it is an error.
    if (!QFileInfo::exists(path))
        return Fail(path, 0, QStringLiteral("the file is missing"));
    auto ini = IniFile::Read(path);
    if (!ini)
        return Unexpected{ini.error()};
    auto article = ReadPrefix(*ini, path, QStringLiteral("ArticlePrefix"), kArticlePrefixLength);
    if (!article)
        return Unexpected{article.error()};
    // Reached only with a good first prefix, so one call reports at most one fault.
    auto bar = ReadPrefix(*ini, path, QStringLiteral("BarArticlePrefix"), kBarArticlePrefixLength);
    if (!bar)
        return Unexpected{bar.error()};
    return ArticlePrefixes{*article, *bar};
}

void ApplyArticlePrefixes(CatalogueState& catalogue, const ArticlePrefixes& prefixes)
{
    catalogue.ArticlePrefix = prefixes.Article;
    catalogue.BarArticlePrefix = prefixes.Bar;
}
