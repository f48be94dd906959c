/*
 * Loads tables, texts and article prefixes from one resource folder into a single bundle. The
 * first error is returned at once, so a caller gets either the full bundle or none.
 */
#include "gui/common/program_resources.h"

#include "base/paths.h"
#include "settings/table_cache.h"
#include "texts/transport_anchor_texts.h"

#include <QDir>

Expected<ProgramResources> LoadProgramResources(const QString& resourceFolder)
{
    const QDir folder(resourceFolder.isEmpty() ? Paths::ResourceDir() : resourceFolder);
    ProgramResources resources;
    // Held on the heap, so the context keeps its address when the bundle is moved to the caller.
    resources.Context = std::make_unique<DesignContext>();
    if (auto tables = LoadDesignTablesCached(resources.Context->Tables, folder.filePath(QStringLiteral("tables")));
        !tables)
        return Unexpected{tables.error()};
    auto texts = LoadTextResources(folder.filePath(QStringLiteral("texts")));
    if (!texts)
        return Unexpected{texts.error()};
    resources.Texts = std::move(*texts);
    // Reads resources.Texts, so it has to come after the move above has filled it.
    resources.Context->TransportAnchorTexts = TransportAnchorTextsOf(resources.Texts.Maker);
    auto articles = LoadArticlePrefixes(folder.filePath(QStringLiteral("settings/articles.ini")));
    if (!articles)
        return Unexpected{articles.error()};
    resources.Articles = std::move(*articles);
    resources.ResourceFolder = folder.absolutePath();
    return resources;
}
