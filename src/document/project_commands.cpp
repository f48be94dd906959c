#include "document/project_commands.h"

#include "base/atomic_write.h"
#include "base/ini_file.h"
#include "base/message_texts.h"
#include "base/paths.h"
#include "base/text_codec.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "settings/concrete_kind.h"
#include "storage/forms/position_dialogs.h"
#include "storage/outdated_positions.h"
#include "storage/position_file.h"
#include "storage/position_file_reader.h"
#include "storage/project_path.h"
#include "texts/message_boxes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

int StepUndoIndex(int index, bool back)
{
    if (back)
        return index - 1 < 1 ? kUndoSlots : index - 1;
    return index + 1 > kUndoSlots ? 1 : index + 1;
}

QString UndoSnapshotFile(int index)
{
    return Paths::DataFile(QStringLiteral("Norv%1.bak").arg(index));
}

Expected<void> TakeUndoSnapshot(DesignState& state, const DesignContext& context)
{
    return TakeUndoSnapshot(state, state.View, context);
}

Expected<void> TakeUndoSnapshot(const DesignState& state, ViewState& view, const DesignContext& context)
{
    // The save tidies a few values of what it writes; the snapshot must not
    // change the position it records, so it writes a copy.
    DesignState copy = state;
    IniFile ini;
    if (auto written = WritePositionSections(copy, context, ini); !written)
        return written;
    const QByteArray bytes = EncodeCp1252(ini.ToText());
    // A change that left the position as it was (a view switch passing
    // through the document) takes no step of the ring.
    if (view.UndoRingIndex >= 1 && view.UndoRingIndex <= kUndoSlots) {
        QFile current(UndoSnapshotFile(view.UndoRingIndex));
        if (current.open(QIODevice::ReadOnly) && current.readAll() == bytes)
            return {};
    }
    const int slot = StepUndoIndex(view.UndoRingIndex, false);
    const QString path = UndoSnapshotFile(slot);
    if (auto written = WriteFileAtomically(path, bytes); !written)
        return written;
    view.UndoRingIndex = slot;
    view.UndoSnapshotPath = path;
    return {};
}

Expected<UndoStepResult> StepUndoRing(DesignState& state, const DesignContext& context, PositionFileControls& controls,
                                      bool back)
{
    if (state.View.InputLocked == 1 || state.View.CadImportState[0] == 1)
        return UndoStepResult::Refused;
    state.View.UndoRingIndex = StepUndoIndex(state.View.UndoRingIndex, back);
    state.View.UndoSnapshotPath = UndoSnapshotFile(state.View.UndoRingIndex);
    if (!QFileInfo(state.View.UndoSnapshotPath).isFile())
        return UndoStepResult::NoSnapshot;
    const Expected<PositionFileLoad> load = LoadPositionSnapshot(state, context, controls, state.View.UndoSnapshotPath);
    if (!load)
        return Unexpected{load.error()};
    // The next save goes to the snapshot until a command names the
    // position file again.
    state.View.SaveToPositionFile = 0;
    return load->Read ? UndoStepResult::Loaded : UndoStepResult::NoSnapshot;
}

void TakeProjectPath(DesignState& state, const QString& projectFile)
{
    const ProjectPathParts parts = SplitProjectPath(projectFile);
    state.View.ProjectFilePath = projectFile;
    state.View.ProjectDirectory = parts.Directory;
    state.View.RevisionSuffix = parts.RevisionSuffix;
    state.View.PdfDirectory = QDir(parts.Directory).filePath(QStringLiteral("PDF"));
}

bool CreateProject(DesignState& state, const QString& projectFile, const MessageCatalogue& messages, Prompts& prompts)
{
    const DesignState before = state;
    TakeProjectPath(state, projectFile);
    if (!CreateProjectTable(state, messages, prompts)) {
        state.View = before.View;
        return false;
    }
    if (!QDir(state.View.ProjectDirectory).mkpath(QStringLiteral("PDF"))) {
        const QString text = Message(MessageText::ProjectFolderNotMade, state.View.LanguageFlag);
        ShowErrorBox(prompts, messages, text.arg(QDir::toNativeSeparators(state.View.PdfDirectory)));
        return true;  // the project itself is usable; only reports need the folder
    }
    return true;
}

void ApplyNewProjectDefaults(DesignState& state)
{
    ResetDesignDefaults(state);
    // The header of the project before; office and editor stay.
    for (size_t i = 0; i <= 2; ++i)
        state.Input.ProjectHeader[i].clear();
    ApplyConcreteKind(state.Input);
    state.Input.PinSearchRange = {20.0f, 20.0f};
    state.Input.PinEdgeDistance = {15.0f, 15.0f};
    state.Input.PinGridSpacingMode = 1;
}

ProjectOpening OpenProject(DesignState& state, const DesignContext& context, PositionFileControls& controls,
                           const QString& projectFile, Prompts& prompts)
{
    const MessageCatalogue& messages = context.Messages;
    TakeProjectPath(state, projectFile);
    ProjectOpening opening;
    opening.Result = OpenProjectTable(state, messages, prompts);
    if (opening.Result != ProjectOpenResult::Failed && !QFileInfo(projectFile).isWritable()) {
        opening.ReadOnly = true;
        const QString text = Message(MessageText::ProjectOpenedForViewing, state.View.LanguageFlag);
        ShowWarningBox(prompts, messages, text.arg(QDir::toNativeSeparators(projectFile)));
    }
    if (opening.Result == ProjectOpenResult::Opened)
        WarnOfPositionsBehindTheirFiles(state, std::nullopt, messages, prompts);
    if (opening.Result != ProjectOpenResult::Opened || !QFileInfo(state.View.PositionFilePath).isFile())
        return opening;
    if (const Expected<ProjectTable> table = ProjectTable::Open(state.View.ProjectFilePath)) {
        const Expected<std::vector<ProjectRow>> rows = table->PositionRows(state.Input.PositionName[0]);
        opening.Uncalculated = !opening.ReadOnly && rows && MarksUncalculatedPosition(*rows);
    }
    // Read over what a stored position starts from, not over what the
    // position before left (the name, pieces and header the table gave are
    // kept by it); a file that cannot be read leaves the state as it was.
    DesignState loaded = state;
    StartStoredPosition(loaded, true);
    loaded.View.SaveToPositionFile = 1;
    const Expected<PositionFileLoad> load = LoadPositionFile(loaded, context, controls);
    if (!load) {
        state.View.SaveToPositionFile = 1;
        ShowErrorBox(prompts, messages, load.error().ToString());
        return opening;
    }
    TakeStoredPinDiameter(loaded);
    state = std::move(loaded);
    opening.PositionFileFound = load->Read;
    return opening;
}
