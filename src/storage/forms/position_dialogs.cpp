#include "storage/forms/position_dialogs.h"

#include "base/prompts.h"
#include "input/entry/number_input.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "model/field_registry.h"
#include "model/message_catalogue.h"
#include "storage/file_names.h"
#include "storage/position_file.h"
#include "storage/position_save.h"
#include "storage/project_file.h"
#include "texts/message_boxes.h"

#include <QFileInfo>

#include <algorithm>
#include <optional>

int TakePositionPieces(const QString& text, int pieces, Prompts& prompts, const InputTexts& texts)
{
    const ParsedInteger n = FilterIntegerInput(text, prompts, texts);
    if (n.valid)
        pieces = n.value;
    const FieldSpec& quantity = RegisteredField(u"PositionQuantity");
    return std::clamp(pieces, int(quantity.Min.value_or(1)), int(quantity.Max.value_or(999)));
}

bool AcceptPositionName(const QString& name, Prompts& prompts, const InputTexts& texts,
                        const MessageCatalogue& messages)
{
    if (CheckFileName(name, prompts, texts))
        return false;
    if (!IsValidPositionName(name)) {
        ShowErrorBox(prompts, messages, messages.PositionNameInvalidMessage);
        return false;
    }
    return true;
}

Expected<int> ExistingPositionRows(const QString& projectFile, const QString& enteredName)
{
    if (!QFileInfo(projectFile).isFile())
        return 0;
    const Expected<ProjectTable> table = ProjectTable::Open(projectFile);
    if (!table)
        return Unexpected{table.error()};
    return table->CountPositionRows(enteredName.trimmed());
}

void TakePositionEntry(DesignState& state, const QString& name, int pieces)
{
    state.Input.PositionName[0] = name;
    state.Input.PositionName[1] = name;
    state.Input.PositionQuantity = pieces;
}

bool SavePositionCopy(DesignState& state, const DesignContext& context, Prompts& prompts)
{
    // Only a path set for the new name may be written: otherwise the save
    // would go over the old position's file. A design that did not finish
    // is saved under no name: the copy's file and rows would hold none.
    const PositionRowsPlan plan = PreparePositionRows(state, context.Messages, prompts);
    if (plan.Result != PositionRowsResult::RowsReplaced)
        return false;
    state.View.SaveToPositionFile = 1;
    return SavePositionAndRows(state, context, plan, prompts);
}

void StartNewPosition(DesignState& state)
{
    state.View.BearingChoiceState = 1;
    state.Results.DesignPass = 1;
    state.Input.FourthAnchorActive = 0;
    state.Input.TurnPanel = 0;
    ResetDesignDefaults(state);
}

Expected<PositionList> ListProjectPositions(const ProjectTable& table, const QString& currentName)
{
    Expected<QStringList> names = table.PositionNames();
    if (!names)
        return Unexpected{names.error()};
    PositionList list;
    list.Names = std::move(*names);
    // The order of an SQLite index on the text: its UTF-8 bytes compared.
    std::sort(list.Names.begin(), list.Names.end(),
              [](const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); });
    // The table keeps names trimmed; a current name typed with blanks is
    // still found.
    const QString current = currentName.trimmed();
    for (int i = 0; i < list.Names.size(); ++i) {
        if (list.Names.at(i).trimmed() == current) {
            list.Current = i;
            break;
        }
    }
    return list;
}

Expected<std::optional<ChosenPosition>> ChoosePosition(const DesignState& state, const ProjectTable& table,
                                                       const QString& entry)
{
    const QString name = entry.trimmed().isEmpty() ? entry : entry.trimmed();
    const Expected<std::vector<ProjectRow>> rows = table.PositionRows(name);
    if (!rows)
        return Unexpected{rows.error()};
    if (rows->empty())
        return std::optional<ChosenPosition>();
    ChosenPosition chosen;
    chosen.Name = name;
    chosen.Quantity = rows->front().Quantity;
    chosen.Calculated = !MarksUncalculatedPosition(*rows);
    if (IsValidPositionName(name)) {
        chosen.FilePath = PositionFileFor(state, name);
        chosen.FileExists = QFileInfo(chosen.FilePath).isFile();
    }
    return std::optional<ChosenPosition>(chosen);
}

void StartStoredPosition(DesignState& state, bool keepView)
{
    std::optional<ViewState> view;
    if (keepView)
        view = state.View;
    ResetDesignDefaults(state);
    if (view)
        state.View = std::move(*view);
    // Flags a new position keeps from the last run, which only a run or
    // going back to the input clear; a position file holds KrtError only.
    DesignResults& r = state.Results;
    r.AnchorDesignFailed = {};
    r.BearingSearchResult = 0;
    r.KrtError = 0;
}

void TakeStoredPinDiameter(DesignState& state)
{
    // Classes 0, 1 and 2 are the pins of 4, 5 and 6 mm.
    const int diameterClass = state.Results.PinDiameterClass;
    if (diameterClass >= 0 && diameterClass <= 2)
        state.Input.PinDiameter = float(4 + diameterClass);
}

void TakeChosenPosition(DesignState& state, const ChosenPosition& chosen)
{
    state.Input.PositionName[0] = chosen.Name;
    state.Input.PositionQuantity = chosen.Quantity;
    state.View.PositionFilePath = chosen.FilePath;
}

Expected<PositionFileLoad> OpenChosenPosition(DesignState& state, const DesignContext& context,
                                              PositionFileControls& controls, const ChosenPosition& chosen)
{
    DesignState loaded = state;
    StartStoredPosition(loaded, true);
    TakeChosenPosition(loaded, chosen);
    // There is no stored design to view: the position is to be calculated.
    loaded.View.InputLocked = chosen.Calculated ? 1 : 0;
    loaded.View.SaveToPositionFile = 1;
    loaded.View.ShowDimensionEdits = 1;
    Expected<PositionFileLoad> load = LoadPositionFile(loaded, context, controls);
    // The header is the project's: a file saved before it changed does not
    // take it back.
    loaded.Input.ProjectHeader = state.Input.ProjectHeader;
    TakeStoredPinDiameter(loaded);
    if (!chosen.Calculated) {
        loaded.View.RecalcStoredPosition = 0;
        loaded.Results.DesignPass = 1;
    }
    if (load)
        state = std::move(loaded);
    return load;
}

QString PositionFileMissingText(const QString& name, int languageFlag)
{
    return (languageFlag == 1 ? QStringLiteral("Die Position %1 wurde nicht gefunden! Datei fehlt.")
                              : QStringLiteral("Position %1 was not found! File missing."))
        .arg(name);
}

QString PositionFileMissingCaption(const ProjectInput& project, const MessageCatalogue& messages,
                                   const QString& chosenName, int languageFlag)
{
    return messages.MainCaptionProjectPart + project.ProjectHeader[1] + QStringLiteral(",  Position - ") + chosenName +
           (languageFlag == 1 ? QStringLiteral(" nicht gefunden! Datei fehlt.")
                              : QStringLiteral(" Not found! File missing."));
}
