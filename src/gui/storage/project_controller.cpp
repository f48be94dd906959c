/*
 * Carries out the commands for projects and positions: creating, opening, copying and deleting,
 * the parts list, undo and the lock against editing. The actions bound in BindActions() lead to a
 * method here, which changes the state through the document, runs a dialog and then brings the
 * views up to date through the ports for sketch, result and calculation. View.InputLocked decides
 * most paths: it is changed in the state first, and ShowLockState() then copies it to the buttons.
 * Opening a project also sets positionFileMissing_, which the next ShowMainCaption() uses up.
 */
#include "gui/storage/project_controller.h"

#include "catalogue/catalogue_file.h"
#include "design/active_pins.h"
#include "design/pin_layout.h"
#include "document/position_document.h"
#include "document/project_commands.h"
#include "document/undo_ring.h"
#include "document/undo_steps.h"
#include "gui/common/controller_ports.h"
#include "gui/common/main_actions.h"
#include "gui/common/main_window_controls.h"
#include "gui/common/main_window_services.h"
#include "gui/common/main_window_shell.h"
#include "gui/storage/parts_list_preview.h"
#include "gui/storage/pieces_dialog.h"
#include "gui/storage/position_browser.h"
#include "gui/storage/position_dialog.h"
#include "gui/storage/position_picker.h"
#include "gui/storage/project_data_dialog.h"
#include "gui/storage/welcome_dialog.h"
#include "model/design_context.h"
#include "report/page_head_texts.h"
#include "storage/forms/position_dialogs.h"
#include "storage/outdated_positions.h"
#include "storage/project_table.h"
#include "storage/session_settings.h"
#include "texts/composed_texts.h"
#include "texts/message_boxes.h"
#include "texts/text_resources.h"
#include "view/tool_glyphs.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QToolButton>

#include <memory>

// Keeps references to the shell, the ports and the load controls, so these must outlive the
// controller. The actions are not connected here but in BindActions().
ProjectController::ProjectController(MainWindowShell& shell, InputViewPort& sketch, ResultViewPort& result,
                                     CalculationPort& calculation, PositionFileControls& loadControls,
                                     std::function<void()> setLanguage)
    : QObject(shell.Window()), shell_(shell), sketch_(sketch), result_(result), calculation_(calculation),
      loadControls_(loadControls), setLanguage_(std::move(setLanguage))
{
    // Each change in the undo ring renews the hints and the enabled state of both buttons, so
    // StepUndo() need not do it.
    connect(&shell_.Undo(), &UndoRing::stepsChanged, this, &ProjectController::ShowUndoHints);
}

ProjectController::~ProjectController() = default;

void ProjectController::BindActions()
{
    MainActions& actions = shell_.Actions();
    actions.Bind(Action::NewPosition, [this] { PositionCommandFromInput(PositionCommand::New); });
    actions.Bind(Action::CopyPosition, [this] { PositionCommandFromInput(PositionCommand::Copy); });
    actions.Bind(Action::OpenPosition, [this] { PositionCommandFromInput(PositionCommand::Open); });
    actions.Bind(Action::NewPositionFromResult, [this] { PositionCommandFromResult(PositionCommand::New); });
    actions.Bind(Action::CopyPositionFromResult, [this] { PositionCommandFromResult(PositionCommand::Copy); });
    actions.Bind(Action::OpenPositionFromResult, [this] { PositionCommandFromResult(PositionCommand::Open); });
    actions.Bind(Action::DeletePosition, [this] { DeletePosition(); });
    actions.Bind(Action::PartsList, [this] { ShowPartsList(); });
    actions.Bind(Action::Quantity, [this] { CorrectPieces(); });
    actions.Bind(Action::Undo, [this] { StepUndo(true); });
    actions.Bind(Action::Redo, [this] { StepUndo(false); });
    actions.Bind(Action::InputLock, [this] { ToggleLockInInput(); });
    actions.Bind(Action::ResultLock, [this] { ToggleLockInResult(); });
    // Gives the buttons their first state, before any step has been recorded or taken back.
    ShowUndoHints();

    actions.Bind(Action::NewProject, [this] { NewProject(); });
    actions.Bind(Action::OpenProject, [this] { OpenProjectByMenu(); });
    actions.Bind(Action::ProjectData, [this] { EditProjectData(); });
    // Runs the Copy command, not New. Which view is open is asked at the click, since one binding
    // serves both views.
    actions.Bind(Action::NewDrawing, [this] {
        if (shell_.InResultView())
            PositionCommandFromResult(PositionCommand::Copy);
        else
            PositionCommandFromInput(PositionCommand::Copy);
    });
    actions.Bind(Action::OpenDrawing, [this] {
        if (shell_.InResultView())
            PositionCommandFromResult(PositionCommand::Open);
        else
            PositionCommandFromInput(PositionCommand::Open);
    });
    // The folder is read from the state at the click, so a start folder changed since the binding
    // is used. This file is looked for in the start folder, the 3D settings in the project folder;
    // only those are read with keepPanel set.
    actions.Bind(Action::LoadLastSession, [this] {
        const QString folder = shell_.Document().State().View.StartDirectory;
        ReadSettingsFile(QDir(folder).filePath(QStringLiteral("LetzteSitzung.ini")), false);
    });
    actions.Bind(Action::Load3dSettings, [this] {
        const QString folder = shell_.Document().State().View.ProjectDirectory;
        ReadSettingsFile(QDir(folder).filePath(QStringLiteral("DreiD_Einstellungen.ini")), true);
    });
}

QString ProjectController::ChooseProjectFileWithDialog(const QString& folder, bool newProject)
{
    QFileDialog dialog(shell_.Window());
    dialog.setObjectName(
        ControlName(newProject ? MainControl::NewProjectFileDialog : MainControl::OpenProjectFileDialog));
    dialog.setNameFilter(QStringLiteral("prj (*.prj)"));
    // A name typed without an ending gets it added: "house" becomes "house.prj".
    dialog.setDefaultSuffix(QStringLiteral("prj"));
    dialog.setDirectory(folder);
    // The same dialog on every desktop (and one that tests can drive).
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (newProject) {
        // Asks before an existing file is replaced.
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // A new project's file need not exist yet, so any name is accepted here, while opening
        // demands an existing file.
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    // The list is tested as well, because constFirst() needs at least one entry. An empty result
    // means that the user cancelled, and the callers stop on it.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// A chooser set in the services takes the place of the dialog. It has to follow the same rule: an
// empty path for a cancelled choice.
QString ProjectController::ChooseProjectFile(const QString& folder, bool newProject)
{
    if (shell_.Services().ChooseProjectFile)
        return shell_.Services().ChooseProjectFile(folder, newProject);
    return ChooseProjectFileWithDialog(folder, newProject);
}

// ---- Dialogs, built on first use ----------------------------------------------------

ProjectDataDialog* ProjectController::ProjectDataDialogInstance()
{
    // The four getters of this section work alike: the dialog is built at its first use, belongs
    // to the main window and is used again afterwards, so what one run sets on it is still there
    // at the next. The prompts are passed as a function, so that the dialog asks the shell for
    // them when it needs them.
    if (!projectDataDialog_) {
        projectDataDialog_ = new ProjectDataDialog(
            shell_.Document(), shell_.Context(), [this]() -> Prompts& { return shell_.UserPrompts(); },
            shell_.Window());
        projectDataDialog_->SetConcreteSettingsOpener([this] { result_.ShowConcreteSettings(); });
        shell_.ApplyTextsTo(projectDataDialog_);
    }
    return projectDataDialog_;
}

PositionDialog* ProjectController::PositionDialogInstance()
{
    if (!positionDialog_) {
        // The callbacks let the dialog act on the sketch, the calculation and the caption without
        // knowing them. They must all be filled in before the structure is moved into the dialog.
        PositionDialogActions actions;
        actions.BackToInput = [this] { calculation_.BackToInput(); };
        actions.AfterNewPosition = [this] { sketch_.ShowPositionValues(); };
        actions.AfterInputViewClose = [this] { sketch_.ShowDimensionEditsAgain(); };
        actions.SetMainCaption = [this](const QString& caption) { shell_.Window()->setWindowTitle(caption); };
        positionDialog_ = new PositionDialog(
            shell_.Document(), shell_.Context(), [this]() -> Prompts& { return shell_.UserPrompts(); },
            std::move(actions), shell_.Window());
        shell_.ApplyTextsTo(positionDialog_);
    }
    return positionDialog_;
}

PositionPicker* ProjectController::PositionPickerInstance()
{
    if (!positionPicker_) {
        PositionPickerActions actions;
        actions.InResultView = [this] { return shell_.InResultView(); };
        actions.LeaveResultView = [this] {
            shell_.ShowInputMenus();
            result_.HideResultPictures();
        };
        actions.Controls = [this]() -> PositionFileControls& { return loadControls_; };
        actions.AfterOpen = [this] {
            sketch_.ShowOpenedPosition();
            ShowStoredResult();
        };
        actions.AfterCancelInInputView = [this] { sketch_.ShowDimensionEditsAgain(); };
        // The flag passed in is ignored: ShowLockState() reads the lock from the document, so the
        // state has to be changed before this is called.
        actions.SetLockButtons = [this](bool) { ShowLockState(); };
        actions.SetMainCaption = [this](const QString& caption) { shell_.Window()->setWindowTitle(caption); };
        positionPicker_ = new PositionPicker(
            shell_.Document(), shell_.Context(), [this]() -> Prompts& { return shell_.UserPrompts(); },
            std::move(actions), shell_.Window());
        shell_.ApplyTextsTo(positionPicker_);
    }
    return positionPicker_;
}

PositionBrowser* ProjectController::PositionBrowserInstance()
{
    if (!positionBrowser_) {
        PositionBrowserActions actions;
        actions.Controls = [this]() -> PositionFileControls& { return loadControls_; };
        actions.AfterOpen = [this] {
            // The result view is left first, because ShowStoredResult() does nothing while it is
            // open.
            if (shell_.InResultView()) {
                shell_.ShowInputMenus();
                result_.HideResultPictures();
            }
            sketch_.ShowOpenedPosition();
            ShowStoredResult();
        };
        actions.SetLockButtons = [this](bool) { ShowLockState(); };
        actions.SetMainCaption = [this](const QString& caption) { shell_.Window()->setWindowTitle(caption); };
        actions.PreviewPartsList = [this](const BrowserSearch& search, bool orderList) {
            const DesignState& state = shell_.Document().State();
            const PageHeadTexts head =
                MakePageHeadTexts(state, shell_.Context().Constants, shell_.Texts().Maker, QDate::currentDate());
            // The lists read the rows: positions whose rows are older than
            // their files are named first.
            const std::optional<QStringList> listed = orderList && search.Mode == BrowserMode::Positions
                                                          ? std::optional<QStringList>(search.Positions)
                                                          : std::nullopt;
            WarnOfPositionsBehindTheirFiles(state, listed, shell_.Context().Messages, shell_.UserPrompts());
            // positionBrowser_ serves as the parent window. It is read when the preview is asked
            // for, and by then the assignment below has been made.
            ShowPartsListPreview(state.View.ProjectFilePath, search, orderList, head, shell_.UserPrompts(),
                                 shell_.Context().Messages, positionBrowser_,
                                 {&shell_.Printing(), state.View.PdfDirectory});
        };
        positionBrowser_ = new PositionBrowser(
            shell_.Document(), shell_.Context(), [this]() -> Prompts& { return shell_.UserPrompts(); },
            std::move(actions), shell_.Window());
        shell_.ApplyTextsTo(positionBrowser_);
    }
    return positionBrowser_;
}

PiecesDialog* ProjectController::PiecesDialogInstance()
{
    if (!piecesDialog_) {
        piecesDialog_ = new PiecesDialog(
            shell_.Document(), shell_.Context(), [this]() -> Prompts& { return shell_.UserPrompts(); },
            shell_.Window());
        shell_.ApplyTextsTo(piecesDialog_);
    }
    return piecesDialog_;
}

void ProjectController::ShowPartsList()
{
    // The browser shows the project as it stands, this position included.
    if (shell_.Document().State().View.InputLocked != 1)
        calculation_.RecalculateAndSave();
    // Read after the recalculation and kept as a copy, so it does not depend on the state any
    // more.
    const QString projectFile = shell_.Document().State().View.ProjectFilePath;
    const Expected<ProjectTable> table = ProjectTable::Open(projectFile);
    // An error from opening the table is passed on as the error of the names, so the one test
    // below covers both failures.
    const Expected<QStringList> names =
        table ? table->PositionNames() : Expected<QStringList>(Unexpected{table.error()});
    if (!names) {
        ShowErrorBox(shell_.UserPrompts(), shell_.Context().Messages, names.error().ToString());
        return;
    }
    // A project without positions gets a message instead of an empty browser.
    if (names->isEmpty()) {
        ShowWarningBox(shell_.UserPrompts(), shell_.Context().Messages,
                       shell_.Context().Messages.NoPositionsYetMessage);
        return;
    }
    PositionBrowserInstance()->Run();
}

// Does nothing for a locked position, whose number of pieces is not to be changed.
void ProjectController::CorrectPieces()
{
    if (shell_.Document().State().View.InputLocked == 1)
        return;
    PiecesDialogInstance()->exec();
    // The caption is built from the input, which the dialog may have changed.
    ShowMainCaption();
}

std::optional<QStringList> ProjectController::ChoosePositions()
{
    return PositionPickerInstance()->RunSelection();
}

// ---- Position commands --------------------------------------------------------------

void ProjectController::PositionCommandFromInput(PositionCommand command)
{
    PositionDocument& document = shell_.Document();
    // Only New lifts the lock by itself; Copy and Open go on with the position as it is.
    if (command == PositionCommand::New && document.State().View.InputLocked == 1)
        UnlockEditing();
    if (document.State().View.CadImportState[0] == 1)
        return;
    // With the position locked there is no typed value to commit, so this part is passed over.
    if (document.State().View.InputLocked == 0) {
        const ViewState& view = document.State().View;
        if (view.RectOpeningSelected != 0 || view.RoundOpeningSelected != 0 || view.PolyOpeningSelected != 0)
            sketch_.EndOpeningMoveMode();
        // Leaving the field being typed commits it.
        sketch_.CommitTypedField();
    }
    // Must follow the commit above, which is where a typed thickness can be refused. The command
    // then ends, and no dialog opens over the field that needs correcting.
    if (sketch_.RefusedThicknessTakesFocus())
        return;
    // The dialogs bring the dimension edits back through their callbacks, for example
    // AfterInputViewClose and AfterCancelInInputView.
    sketch_.HideDimensionEditsForDialog();
    // New and Copy share one dialog and differ in the second number, which is 0 for Copy in both
    // views. For the picker the second number is 1 to open and 0 to delete, as in
    // DeletePosition().
    switch (command) {
    case PositionCommand::New: PositionDialogInstance()->Run(1, 1); break;
    case PositionCommand::Copy: PositionDialogInstance()->Run(1, 0); break;
    case PositionCommand::Open: PositionPickerInstance()->RunOpenOrDelete(1, 1); break;
    }
}

void ProjectController::PositionCommandFromResult(PositionCommand command)
{
    PositionDocument& document = shell_.Document();
    // Unlike in the input view, the lock is lifted here for Copy and Open as well.
    if (document.State().View.InputLocked == 1)
        UnlockEditing();
    if (document.State().View.InputLocked == 1 || document.State().View.CadImportState[0] == 1)
        return;
    switch (command) {
    case PositionCommand::New: PositionDialogInstance()->Run(2, 2); break;
    case PositionCommand::Copy:
        PositionDialogInstance()->Run(2, 0);
        // The panel is drawn again after the dialog, since the result view may still be the one
        // shown.
        result_.RedrawPanelView();
        break;
    case PositionCommand::Open: PositionPickerInstance()->RunOpenOrDelete(0, 1); break;
    }
    // The dialogs can change the lock, so the buttons are set from the state once they have
    // closed.
    ShowLockState();
}

void ProjectController::DeletePosition()
{
    if (shell_.Document().State().View.InputLocked == 1)
        return;
    // The picker deletes the position named in the second name.
    {
        // Copying the name is no edit of the user's, so it must not become an undo step. The pause
        // ends with this block, before the picker runs.
        const auto unrecorded = shell_.Undo().Pause();
        shell_.Document().ApplyInput(StepName(UndoStep::Position),
                                     [](DesignState& s) { s.Input.PositionName[1] = s.Input.PositionName[0]; });
    }
    PositionPickerInstance()->RunOpenOrDelete(0, 0);
}

void ProjectController::ShowStoredResult()
{
    // A calculated position opened for viewing shows the result stored with
    // it: the calculation of a locked position designs nothing and saves
    // nothing. An imported element and a position whose file is missing
    // stay in the input view.
    const DesignState& s = shell_.Document().State();
    // The callers set the lock before they come here: an unlocked position, such as one still to
    // be calculated, leaves at this test and stays in the input view.
    if (s.View.InputLocked != 1 || s.View.CadImportState[0] != 0 || shell_.InResultView() ||
        !QFileInfo(s.View.PositionFilePath).isFile())
        return;
    calculation_.Calculate();
}

// ---- Undo ring ------------------------------------------------------------------------

void ProjectController::StepUndo(bool back)
{
    // Nothing is redrawn when there was no step to take in this direction.
    if (!shell_.Undo().Step(back))
        return;
    // The result view shows the step brought back, drawn anew; a step from
    // before a calculation (no design of its own) is shown in the input view.
    if (shell_.InResultView()) {
        // Pass 2 stands for a state with a design. Unlocking in the input view sets pass 1, so a
        // step back to such a state leaves the result view by the lines below.
        if (shell_.Document().State().Results.DesignPass == 2) {
            result_.RedrawPanelView();
            return;
        }
        shell_.ShowInputMenus();
        result_.HideResultPictures();
        sketch_.ShowPositionValues();
        sketch_.ShowDimensionEditsAgain();
        return;
    }
    // In the input view the whole sketch is drawn anew, because a step can change any part of the
    // input; the values are put in last.
    sketch_.Clear();
    sketch_.Redraw();
    sketch_.ShowPositionValues();
}

void ProjectController::ShowUndoHints()
{
    // "Rückwärts" and "Vorwärts" in both languages, the step in the session's.
    const int language = shell_.Document().State().View.LanguageFlag;
    // With a step called "Lock" the hint reads "Rückwärts: Lock"; without a step it is the bare
    // word.
    const auto hint = [](const QString& base, const QString& step) {
        return step.isEmpty() ? base : base + QStringLiteral(": ") + step;
    };
    MainActions& actions = shell_.Actions();
    actions.Button(Action::Undo)->setToolTip(hint(QStringLiteral("Rückwärts"), shell_.Undo().BackStepName(language)));
    actions.Button(Action::Redo)->setToolTip(hint(QStringLiteral("Vorwärts"), shell_.Undo().ForwardStepName(language)));
    // At the oldest step kept there is nothing further back.
    actions.SetEnabled(Action::Undo, shell_.Undo().CanStep(true));
    actions.SetEnabled(Action::Redo, shell_.Undo().CanStep(false));
}

// ---- Lock -------------------------------------------------------------------------------

void ProjectController::ShowLockState()
{
    // Runs with every change of the state: the two pictures are drawn once.
    if (lockIcons_[0].isNull()) {
        // The places match the choice below: 0 is the picture for unlocked, 1 the one for locked.
        lockIcons_[0] = shell_.Actions().GlyphIcon(ToolGlyph::Unlock);
        lockIcons_[1] = shell_.Actions().GlyphIcon(ToolGlyph::Lock);
    }
    const UiState& ui = shell_.Document().State().View;
    const bool locked = ui.InputLocked == 1;
    const QString hint = LockButtonHint(ui, shell_.Context().Messages);
    // The input and the result view each have a lock button. Both are set from the same state, so
    // they agree when the view changes.
    for (Action lock : {Action::InputLock, Action::ResultLock}) {
        QToolButton* button = shell_.Actions().Button(lock);
        button->setChecked(locked);
        button->setIcon(lockIcons_[locked ? 1 : 0]);
        button->setToolTip(hint);
    }
}

// Lifts the lock but leaves DesignPass alone, unlike ToggleLockInInput(), which makes the next
// calculation a first run.
void ProjectController::UnlockEditing()
{
    shell_.Document().ApplyView([](ViewState& v) { v.InputLocked = 0; });
    const MessageCatalogue& messages = shell_.Context().Messages;
    for (Action lock : {Action::InputLock, Action::ResultLock}) {
        QToolButton* button = shell_.Actions().Button(lock);
        button->setChecked(false);
        button->setToolTip(messages.LockEditingHint);
    }
    sketch_.SetFieldsEnabled(true);
}

void ProjectController::ToggleLockInInput()
{
    PositionDocument& document = shell_.Document();
    if (document.State().View.InputLocked == 1) {
        // The next calculation is a first run; a switch of the mode, no edit.
        {
            const auto unrecorded = shell_.Undo().Pause();
            document.ApplyInput(StepName(UndoStep::Lock), [](DesignState& s) {
                s.View.InputLocked = 0;
                s.View.RecalcStoredPosition = 0;
                s.Results.DesignPass = 1;
                s.View.BearingChoiceState = 1;
            });
        }
        // Comes after the change of the state, from which the buttons are set.
        ShowLockState();
        sketch_.SetFieldsEnabled(true);
        // The fields must be enabled before this, since a disabled widget cannot take the focus.
        sketch_.FocusField(SketchField::HeightLeft);
    } else {
        document.ApplyView([](ViewState& v) { v.InputLocked = 1; });
        ShowLockState();
        sketch_.SetFieldsEnabled(false);
    }
}

void ProjectController::ToggleLockInResult()
{
    // An edit still open is finished before the lock changes, so that it ends in the mode in which
    // it was begun.
    result_.EndEditAndRedraw();
    // Recording stays paused to the end of the method: switching the lock is no step to take back.
    const auto unrecorded = shell_.Undo().Pause();
    // Turns the lock over inside the change itself. Unlocking sets pass 2 here, where the input
    // view sets 1: the design on the screen goes on being used instead of being made from the
    // start.
    shell_.Document().ApplyInput(StepName(UndoStep::Lock), [](DesignState& s) {
        if (s.View.InputLocked == 1) {
            s.View.InputLocked = 0;
            s.Results.DesignPass = 2;  // the next recalculation keeps the shown layout
        } else {
            s.View.InputLocked = 1;
        }
    });
    ShowLockState();
}

// Locks whatever the state was before, unlike the toggles, and then brings buttons and fields into
// line with it.
void ProjectController::LockForViewing()
{
    shell_.Document().ApplyView([](ViewState& v) { v.InputLocked = 1; });
    ShowLockState();
    sketch_.SetFieldsEnabled(false);
}

// ---- Projects ---------------------------------------------------------------------------

void ProjectController::ShowMainCaption()
{
    const DesignState& state = shell_.Document().State();
    const MessageCatalogue& messages = shell_.Context().Messages;
    // The notice of a missing file is given once: OpenProjectAt() sets the flag, the first caption
    // after it shows the notice and clears the flag, and the next call shows the usual caption
    // again.
    if (positionFileMissing_) {
        positionFileMissing_ = false;
        shell_.Window()->setWindowTitle(
            PositionFileMissingCaption(state.Input, messages, state.Input.PositionName[0], state.View.LanguageFlag));
    } else {
        shell_.Window()->setWindowTitle(MainWindowCaption(state.Input, messages));
    }
}

// Shows the project data and then brings the open view up to date. The call returns only after the
// dialog has closed, so the callers can rely on the new data being in the state.
void ProjectController::ShowProjectData(bool positionEditsEnabled)
{
    PositionDocument& document = shell_.Document();
    ProjectDataDialog* dialog = ProjectDataDialogInstance();
    dialog->setWindowTitle(ProjectDialogCaption(document.State().View, shell_.Context().Messages));
    dialog->SetPositionEditsEnabled(positionEditsEnabled);
    dialog->exec();

    // The dialog closes only with OK.
    if (shell_.InResultView()) {
        // Looks at the lock after the dialog, not before it, so the state that holds now decides.
        if (document.State().View.InputLocked == 1) {
            // A stored result is shown as stored: no new pin layout.
            result_.RedrawPanelView();
        } else {
            document.ApplyInput(StepName(UndoStep::ProjectData), [this](DesignState& s) {
                s.Results.Singles.SinglePinCount = 0;  // pins added by hand go
                // The pins are laid out for the new project data and then settled, both within the
                // same change, so that they belong to the one step named after the project data.
                LayOutPins(s, shell_.Context().Messages, shell_.UserPrompts());
                SettlePins(s);
            });
            if (!calculation_.RecalculateAndSave())
                result_.RedrawPanelView();
        }
    } else {
        // Undoes the hiding of the edits that EditProjectData() and NewProject() do before they
        // call this.
        sketch_.ShowDimensionEditsAgain();
    }
    ShowMainCaption();
    document.ApplyView([](ViewState& v) { v.SketchRepaintPending = 1; });
    // The dialog is used again, so the permission given for this run is taken back; otherwise the
    // next opening would still have it.
    dialog->SetPositionEditsEnabled(false);
}

// The outcome is carried out of the change in a variable, since the function passed to Replace()
// returns nothing. The menu asks for the defaults of a new position; the welcome dialog does not,
// because the state then still holds the values of the start.
bool ProjectController::CreateProjectAt(const QString& projectFile, bool newPositionDefaults)
{
    bool created = false;
    shell_.Document().Replace(
        [&](DesignState& s) {
            created = CreateProject(s, projectFile, shell_.Context().Messages, shell_.UserPrompts());
            if (created && newPositionDefaults)
                ApplyNewProjectDefaults(s);
        },
        true);
    return created;
}

// Returns true when the opened position has no design yet and must be calculated. The lock is then
// lifted within the same change, but buttons and fields are left for the caller to set.
bool ProjectController::OpenProjectAt(const QString& projectFile)
{
    ProjectOpening opening;
    shell_.Document().Replace(
        [&](DesignState& s) {
            opening = OpenProject(s, shell_.Context(), loadControls_, projectFile, shell_.UserPrompts());
            if (opening.Uncalculated)
                s.View.InputLocked = 0;
        },
        true);
    // Only noted here; the next ShowMainCaption() tells the user.
    positionFileMissing_ = !opening.PositionFileFound;
    sketch_.ShowPositionValues();
    return opening.Uncalculated;
}

void ProjectController::StartProject(const QString& projectFile)
{
    // Runs for the welcome dialog's new project: the state holds the
    // values of the start.
    shell_.Document().ApplyView([](ViewState& v) { v.InputLocked = 0; });
    ShowLockState();
    // If the project cannot be created, the project data are not asked for.
    if (CreateProjectAt(projectFile, false))
        ShowProjectData(true);
}

void ProjectController::OpenProjectFile(const QString& projectFile)
{
    // Locked first, because an opened project is for viewing; OpenProjectAt() may lift the lock
    // again. That is why the lock buttons are set a second time after it.
    shell_.Document().ApplyView([](ViewState& v) { v.InputLocked = 1; });
    ShowLockState();
    // A position kept without design opens for editing, to be calculated.
    const bool toCalculate = OpenProjectAt(projectFile);
    ShowLockState();
    sketch_.SetFieldsEnabled(toCalculate);
    ShowProjectData(false);
    // Comes after the project data, so that the dialog is answered before the view changes. For a
    // position still to be calculated it does nothing, as the lock is off.
    ShowStoredResult();
}

void ProjectController::ShowWelcomeDialog()
{
    WelcomeActions actions;
    actions.SetLanguage = setLanguage_;
    actions.ChooseNewProject = [this](const QString& folder) { return ChooseProjectFile(folder, true); };
    actions.ChooseExistingProject = [this](const QString& folder) { return ChooseProjectFile(folder, false); };
    // Shared by two callbacks that the dialog keeps: one writes the value, the other reads it
    // later. With plain copies of a bool the second would never see the change.
    auto projectOpened = std::make_shared<bool>(false);
    actions.ProjectChosen = [this, projectOpened](const QString& file, bool newProject) {
        shell_.AwaitProject(false);
        *projectOpened = !newProject;
        if (newProject)
            StartProject(file);
        else
            OpenProjectFile(file);
    };
    // Passes false after a new project and also when no project has been chosen.
    actions.LoadStockList = [this, projectOpened] { LoadStockList(*projectOpened); };
    actions.Terminate = [] { QCoreApplication::exit(0); };
    shell_.AwaitProject(true);
    auto* welcome = new WelcomeDialog(shell_.Document(), std::move(actions), shell_.Window());
    shell_.ApplyTextsTo(welcome);
    welcome->Run();
    // Built anew for each showing, unlike the other dialogs, and deleted by the event loop only
    // when the calls still running in it have returned.
    welcome->deleteLater();
}

void ProjectController::NewProject()
{
    PositionDocument& document = shell_.Document();
    const QString file = ChooseProjectFile(document.State().View.ProjectDirectory, true);
    if (file.isEmpty())
        return;
    // Both values are taken before the project is created, since that replaces the state they come
    // from.
    const bool input = !shell_.InResultView();
    const bool wasLocked = document.State().View.InputLocked == 1;
    if (!CreateProjectAt(file, true))
        return;
    if (input)
        sketch_.HideDimensionEditsForDialog();
    sketch_.ShowPositionValues();
    ShowProjectData(true);
    sketch_.ShowDimensionEditsAgain();
    if (wasLocked && !shell_.InResultView())
        sketch_.SetFieldsEnabled(true);
    // A new project is there to be edited, so the lock goes in any case; then the buttons follow,
    // and the input view is opened last.
    document.ApplyView([](ViewState& v) { v.InputLocked = 0; });
    ShowLockState();
    calculation_.BackToInput();
}

void ProjectController::OpenProjectByMenu()
{
    PositionDocument& document = shell_.Document();
    if (document.State().View.InputLocked == 1 && !shell_.InResultView())
        sketch_.SetFieldsEnabled(true);
    const QString file = ChooseProjectFile(document.State().View.ProjectDirectory, false);
    if (file.isEmpty())
        return;
    // The opened position is first shown in the input view, and ShowStoredResult() below would do
    // nothing from the result view.
    if (shell_.InResultView())
        calculation_.BackToInput();
    sketch_.HideDimensionEditsForDialog();
    const bool toCalculate = OpenProjectAt(file);
    LoadStockList(true);
    sketch_.ShowDimensionEditsAgain();
    // OpenProjectAt() has already lifted the lock here, so only the buttons and fields follow. In
    // the other case the lock must be set before ShowStoredResult(), which passes over an unlocked
    // position.
    if (toCalculate) {
        ShowLockState();
        sketch_.SetFieldsEnabled(true);
    } else {
        LockForViewing();
        ShowStoredResult();
    }
    // Comes last, so that the notice of a missing position file is not overwritten by a caption
    // set on the way.
    ShowMainCaption();
}

void ProjectController::LoadStockList(bool projectOpened)
{
    // The error is carried out of the change and shown afterwards, so that no message box waits
    // for the user while the state is being changed.
    std::optional<ReadError> failed;
    shell_.Document().ApplyView([&](ViewState& v) {
        // The leading :: is needed: without it the name would mean this method, which hides the
        // free function.
        if (auto loaded = ::LoadStockList(v, projectOpened); !loaded)
            failed = loaded.error();
    });
    // An unreadable file changes nothing; the catalogue stays as it was.
    if (failed)
        ShowErrorBox(shell_.UserPrompts(), shell_.Context().Messages, failed->ToString());
}

void ProjectController::EditProjectData()
{
    // Only the input view has dimension edits to hide; ShowProjectData() shows them again when the
    // dialog has closed.
    if (!shell_.InResultView())
        sketch_.HideDimensionEditsForDialog();
    ShowProjectData(false);
}

void ProjectController::ReadSettingsFile(const QString& path, bool keepPanel)
{
    // Starts with an empty reading only because the variable needs a value; the change below
    // replaces it with the real outcome, good or bad.
    Expected<SessionSettingsRead> read = SessionSettingsRead{};
    shell_.Document().Replace([&](DesignState& s) { read = ReadSessionSettings(s, path, keepPanel); }, true);
    if (!read) {
        ShowErrorBox(shell_.UserPrompts(), shell_.Context().Messages, read.error().ToString());
        return;
    }
    // The unit is chosen before the values are shown, so that they appear in it. A file that names
    // no unit leaves the present one.
    if (read->UnitCommand)
        sketch_.ChooseUnit(int(*read->UnitCommand));
    sketch_.Clear();
    sketch_.ShowPositionValues();
    sketch_.Redraw();
}
