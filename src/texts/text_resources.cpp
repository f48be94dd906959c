/*
 * Loads the window texts and then the maker's data from one folder, and returns both or the first
 * error, never a half-filled result.
 */
#include "texts/text_resources.h"

#include "base/paths.h"

#include <QDir>

QString TextResourceFolder()
{
    return Paths::ResourceFile(QStringLiteral("texts"));
}

Expected<TextResources> LoadTextResources(const QString& folder)
{
    auto windowTexts = WindowTextTable::Load(QDir(folder).filePath(QStringLiteral("window_texts.tsv")));
    if (!windowTexts)
        return Unexpected{windowTexts.error()};
    auto maker = MakerContact::Load(QDir(folder).filePath(QStringLiteral("maker_contact.tsv")));
    if (!maker)
        return Unexpected{maker.error()};
    // Both tables are moved out, as the local results are not used again.
    return TextResources{std::move(*windowTexts), std::move(*maker)};
}
