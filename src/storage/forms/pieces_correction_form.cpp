/*
 * Looks up and changes the piece count of a position directly in the project table, and supplies
 * the texts for it. Each call opens the project file anew, so no table is held between the look-up
 * and the correction.
 */
#include "storage/forms/pieces_correction_form.h"

#include "model/design_state.h"
#include "storage/project_table.h"

#include <QFileInfo>

Expected<std::optional<int>> LookUpPositionPieces(const QString& projectFile, const QString& typedName)
{
    // A missing project file counts as "not found", whereas a file that cannot be opened as a
    // table is an error.
    if (!QFileInfo(projectFile).isFile())
        return std::optional<int>();
    const Expected<ProjectTable> table = ProjectTable::Open(projectFile);
    if (!table)
        return Unexpected{table.error()};
    const Expected<std::vector<ProjectRow>> rows = table->PositionRows(typedName.trimmed());
    if (!rows)
        return Unexpected{rows.error()};
    if (rows->empty())
        return std::optional<int>();
    return std::optional<int>(rows->front().Quantity);
}

Expected<int> CorrectPositionPieces(const QString& projectFile, const QString& typedName, int pieces)
{
    Expected<ProjectTable> table = ProjectTable::Open(projectFile);
    if (!table)
        return Unexpected{table.error()};
    return table->SetFirstRunQuantity(typedName.trimmed(), pieces);
}

bool NamesCurrentPosition(const DesignState& state, const QString& typedName)
{
    // Only the typed name is trimmed, and the comparison is case-sensitive.
    return state.Input.PositionName[0] == typedName.trimmed();
}

QString PiecesPromptText(int languageFlag)
{
    // Flag 1 selects German, any other value English.
    return languageFlag == 1 ? QStringLiteral("Neue Positionsstückzahl eingeben!")
                             : QStringLiteral("Input new number of pieces!");
}

QString PiecesPositionNotFoundText(const QString& typedName, int languageFlag)
{
    return QStringLiteral("Position ") + typedName +
           (languageFlag == 1 ? QStringLiteral(" wurde nicht gefunden!") : QStringLiteral(" was not found!"));
}
