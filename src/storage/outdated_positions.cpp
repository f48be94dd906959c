/*
 * Finds positions whose table rows no longer fit their position files by comparing the digest kept
 * with the rows against one taken of the file now. PositionsBehindTheirFiles does the search and
 * passes read errors on; WarnOfPositionsBehindTheirFiles runs it, shows the names in one box and
 * hands them back.
 */
#include "storage/outdated_positions.h"

#include "base/message_texts.h"
#include "base/whole_file.h"
#include "model/design_state.h"
#include "storage/project_file.h"
#include "storage/project_table.h"
#include "texts/message_boxes.h"

#include <QFile>
#include <QFileInfo>

QString PositionFileDigest(const QString& path)
{
    // toHex gives lower-case digits and the comparison below heeds case, so a recorded digest has
    // to be in this form.
    return QString::fromLatin1(FileSha256(path).toHex());
}

Expected<QStringList> PositionsBehindTheirFiles(const DesignState& state, const std::optional<QStringList>& among)
{
    const Expected<ProjectTable> table = ProjectTable::Open(state.View.ProjectFilePath);
    if (!table)
        return Unexpected{table.error()};
    const Expected<std::map<QString, QString>> digests = table->PositionFileDigests();
    if (!digests)
        return Unexpected{digests.error()};
    QStringList behind;
    // Without a recorded digest nothing can be compared, so the names are not even read.
    if (digests->empty())
        return behind;
    const Expected<QStringList> names = table->PositionNames();
    if (!names)
        return Unexpected{names.error()};
    for (const QString& name : *names) {
        // No list means every position; a list that is given but empty lets none through.
        if (among && !among->contains(name))
            continue;
        const auto recorded = digests->find(name);
        if (recorded == digests->end() || !IsValidPositionName(name))
            continue;
        // A missing file is left to the outputs that read the files.
        const QString file = PositionFileFor(state, name);
        // The rows are read after this test, so a position whose file still matches costs no
        // further table access.
        if (!QFileInfo::exists(file) || PositionFileDigest(file) == recorded->second)
            continue;
        // The lists pass a position kept without design by.
        const Expected<std::vector<ProjectRow>> rows = table->PositionRows(name);
        if (!rows)
            return Unexpected{rows.error()};
        if (!MarksUncalculatedPosition(*rows))
            behind << name;
    }
    return behind;
}

QString PositionsBehindText(const QStringList& positions, int language)
{
    return Message(MessageText::PositionRowsBehindFile, language).arg(positions.join(QStringLiteral(", ")));
}

QStringList WarnOfPositionsBehindTheirFiles(const DesignState& state, const std::optional<QStringList>& among,
                                            const MessageCatalogue& messages, Prompts& prompts)
{
    const Expected<QStringList> behind = PositionsBehindTheirFiles(state, among);
    // An error and an empty finding look the same to the caller: no box and an empty list.
    if (!behind || behind->isEmpty())
        return {};
    ShowWarningBox(prompts, messages, PositionsBehindText(*behind, state.View.LanguageFlag));
    return *behind;
}
