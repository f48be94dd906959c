// Projects, positions, the undo ring and the lock of the main window: the
// welcome dialog, the project data, new, copied, opened and deleted
// positions, and the settings files read by menu.

#include "gui/main_window/main_window.h"

#include "design/pin_layout.h"
#include "input/geometry_edits.h"
#include "view/tool_glyphs.h"
#include "gui/storage/position_dialog.h"
#include "gui/storage/position_picker.h"
#include "gui/storage/project_data_dialog.h"
#include "gui/storage/welcome_dialog.h"
#include "storage/forms/position_dialogs.h"
#include "storage/position_file_reader.h"
#include "document/project_commands.h"
#include "storage/session_settings.h"
#include "texts/composed_texts.h"
#include "gui/common/window_text_applier.h"
#include "texts/message_boxes.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QToolBar>
#include <QTimer>
#include <QToolButton>

// Lets the user pick the .prj file, either a new name or an existing project. An empty string
// means the dialog was cancelled, and NewProject and OpenProjectByMenu end there before anything
// has been replaced.
QString MainWindow::ChooseProjectFileWithDialog(const QString& folder, bool newProject)
{
    QFileDialog dialog(this);
    dialog.setObjectName(newProject ? QStringLiteral("SaveDialog1") : QStringLiteral("OpenDialog1"));
    dialog.setNameFilter(QStringLiteral("prj (*.prj)"));
    // Qt appends the suffix when the typed name has none, so "Hall" comes back as "Hall.prj".
    dialog.setDefaultSuffix(QStringLiteral("prj"));
    dialog.setDirectory(folder);
    // The same dialog on every desktop (and one that tests can drive).
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (newProject) {
        // Asks before an existing file is replaced.
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // A new project may be given a name that does not exist yet, whereas opening accepts only
        // a file that is already there.
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// A chooser set in services_ takes the place of the dialog. It has to keep the same contract and
// return an empty string for a cancel, since the callers test nothing else.
QString MainWindow::ChooseProjectFile(const QString& folder, bool newProject)
{
    if (services_.ChooseProjectFile)
        return services_.ChooseProjectFile(folder, newProject);
    return ChooseProjectFileWithDialog(folder, newProject);
}

void MainWindow::ConnectPositionHandlers()
{
    // Every change of the position is kept in the undo ring. The snapshot
    // is written once the change is on the screen (a large panel takes a
    // few frames to write), and several changes before that make one step.
    document_->SetSnapshotWriter([this](const DesignState&, const QString&) {
        // The arguments are ignored because the snapshot is taken later from the state of that
        // moment. With three changes in one handler, the first sets the flag and starts the timer,
        // the other two return here, and the ring gets a single step holding all three.
        if (snapshotPending_)
            return;
        snapshotPending_ = true;
        // A zero timer fires when control is back in the event loop. With this as its context
        // object it does not fire once the window is gone.
        QTimer::singleShot(0, this, [this] { TakeSnapshotNow(); });
    });

    // A button number the window does not have is passed over, and so is a missing menu item in
    // the second helper below.
    auto click = [this](int button, auto handler) {
        if (QToolButton* b = Button(button))
            connect(b, &QToolButton::clicked, this, handler);
    };
    click(9, [this] { PositionCommandFromInput(PositionCommand::New); });
    click(23, [this] { PositionCommandFromInput(PositionCommand::Copy); });
    click(10, [this] { PositionCommandFromInput(PositionCommand::Open); });
    click(24, [this] { PositionCommandFromResult(PositionCommand::New); });
    click(11, [this] { PositionCommandFromResult(PositionCommand::Copy); });
    click(16, [this] { PositionCommandFromResult(PositionCommand::Open); });
    click(17, [this] { DeletePosition(); });
    click(21, [this] { StepUndo(true); });
    click(22, [this] { StepUndo(false); });
    click(25, [this] { ToggleLockInInput(); });
    click(26, [this] { ToggleLockInResult(); });
    // The two undo buttons keep their hints in both languages.
    Button(21)->setToolTip(QStringLiteral("Rückwärts"));
    Button(22)->setToolTip(QStringLiteral("Vorwärts"));

    auto on = [this](const char* name, auto handler) {
        if (QAction* action = Item(QString::fromLatin1(name)))
            connect(action, &QAction::triggered, this, handler);
    };
    on("NeuesProjekt1", [this] { NewProject(); });
    on("Projektffnen1", [this] { OpenProjectByMenu(); });
    on("Projektbezeichnung1", [this] { EditProjectData(); });
    // One menu item serves both views, so the view is asked when the item is triggered and not
    // when it is connected. The two paths differ in how they treat the lock and in the codes they
    // give the dialog.
    on("Zeichnungneu1", [this] {
        if (InResultView())
            PositionCommandFromResult(PositionCommand::Copy);
        else
            PositionCommandFromInput(PositionCommand::Copy);
    });
    on("ZeichnungOffnen1", [this] {
        if (InResultView())
            PositionCommandFromResult(PositionCommand::Open);
        else
            PositionCommandFromInput(PositionCommand::Open);
    });
    on("LadenStandartEinstellungen1", [this] {
        document_->ApplyView([](DesignState& s) { ResetDisplayDefaults(s); });
        ClearInputSketch();
        RefreshGeometryEdits();
        RedrawInputSketch();
    });
    // This file is read from the start directory with keepPanel false, the 3D settings below from
    // the project directory with keepPanel true. ReadSettingsFile hands the flag on to
    // ReadSessionSettings.
    on("letzterSitzungladen1", [this] {
        ReadSettingsFile(QDir(State().View.StartDirectory).filePath(QStringLiteral("LetzteSitzung.ini")), false);
    });
    on("DreiDEinstellungenladen1", [this] {
        ReadSettingsFile(QDir(State().View.ProjectDirectory).filePath(QStringLiteral("DreiD_Einstellungen.ini")), true);
    });
}

// Built on first use and kept for later calls. Whatever ShowProjectData sets on it, such as the
// enabled position edits, therefore stays until it is set again.
ProjectDataDialog* MainWindow::ProjectDataDialogInstance()
{
    if (!projectDataDialog_) {
        projectDataDialog_ = new ProjectDataDialog(*document_, *resources_.Context, [this]() -> Prompts& { return UserPrompts(); }, this);
        projectDataDialog_->SetConcreteSettingsOpener([this] { ShowConcreteSettings(); });
        ApplyTextsTo(projectDataDialog_);
    }
    return projectDataDialog_;
}

PositionDialog* MainWindow::PositionDialogInstance()
{
    if (!positionDialog_) {
        PositionDialogActions actions;
        actions.BackToInput = [this] { BackToInput(); };
        // Nearly the steps of ShowLoadedPosition, but the geometry edits are refreshed last and
        // the joint check boxes are left alone. A control added to one of the two lists may be
        // needed in the other as well.
        actions.AfterNewPosition = [this] {
            SyncInputButtons();
            ShowAnchorSystemButtons();
            ShowAdditionalLoad();
            RefreshGeometryEdits();
        };
        actions.AfterInputViewClose = [this] { ShowDimensionEditsAgain(); };
        actions.SetMainCaption = [this](const QString& caption) { setWindowTitle(caption); };
        positionDialog_ = new PositionDialog(*document_, *resources_.Context, [this]() -> Prompts& { return UserPrompts(); },
                            std::move(actions), this);
        ApplyTextsTo(positionDialog_);
    }
    return positionDialog_;
}

// Built on first use and shared by opening, deleting and the position selection of the U-value
// dialog. The callbacks let the picker work on the window without knowing it.
PositionPicker* MainWindow::PositionPickerInstance()
{
    if (!positionPicker_) {
        PositionPickerActions actions;
        actions.InResultView = [this] { return InResultView(); };
        actions.LeaveResultView = [this] {
            ShowInputMenus();
            HideResultLabels();
        };
        // The same controls are passed to StepUndoRing and OpenProject, so every load from this
        // window reports to one set of them.
        actions.Controls = [this]() -> PositionFileControls& { return *loadControls_; };
        actions.AfterOpen = [this] {
            ClearInputSketch();
            ShowLoadedPosition();
            ShowDimensionEditsAgain();
            DisableGeometryEdits();
        };
        actions.AfterCancelInInputView = [this] { ShowDimensionEditsAgain(); };
        // The passed flag is ignored: ShowLockState reads InputLocked from the document, so the
        // state has to be changed before this callback runs.
        actions.SetLockButtons = [this](bool) { ShowLockState(); };
        actions.SetMainCaption = [this](const QString& caption) { setWindowTitle(caption); };
        positionPicker_ = new PositionPicker(*document_, *resources_.Context, [this]() -> Prompts& { return UserPrompts(); },
                              std::move(actions), this);
        ApplyTextsTo(positionPicker_);
    }
    return positionPicker_;
}

void MainWindow::ApplyTextsTo(QWidget* form)
{
    // A dialog built after the last language switch takes its texts now.
    ApplyWindowTexts(form, State(), Context(), Texts());
}

// ---- Position commands --------------------------------------------------------

void MainWindow::HideDimensionEditsForDialog()
{
    // The flag and the visibilities derived from it change within one ApplyView.
    // ShowDimensionEditsAgain is the counterpart, and a path that hides the edits must reach it on
    // its way back, directly or through a dialog callback.
    document_->ApplyView([](DesignState& s) {
        s.View.ShowDimensionEdits = 0;
        SetAllDimensionVisibility(s.View, s.Input);
    });
    PlaceSketchControls();
    ClearInputSketch();
}

void MainWindow::ShowDimensionEditsAgain()
{
    document_->ApplyView([](DesignState& s) {
        s.View.ShowDimensionEdits = 1;
        SetAllDimensionVisibility(s.View, s.Input);
    });
    RedrawInputSketch();
}

// Brings the input view to rest before a position dialog opens: a pending move ends, the typed
// field is committed and a rejected layer value stops the command. Only New lifts the lock first;
// Copy and Open also run on a locked position.
void MainWindow::PositionCommandFromInput(PositionCommand command)
{
    if (command == PositionCommand::New && State().View.InputLocked == 1)
        UnlockEditing();
    if (State().View.CadImportState[0] == 1)
        return;
    if (State().View.InputLocked == 0) {
        const ViewState& view = State().View;
        if (view.RectOpeningSelected != 0 || view.RoundOpeningSelected != 0 || view.PolyOpeningSelected != 0)
            EndOpeningMoveMode();
        // Leaving the field being typed commits it.
        edits_[1]->setFocus(Qt::OtherFocusReason);
        CommitFocusedField();
    }
    // Read after the commit above, so that a rejection raised by that commit still counts.
    const int rejected = State().View.RejectedLayerField;
    // The number of the rejected field is also its index in edits_. With 5 the focus goes back to
    // edits_[5], the mark is cleared and no dialog opens; the next attempt passes unless the field
    // is rejected again.
    if (rejected >= 4 && rejected <= 6) {
        edits_[rejected]->setFocus(Qt::OtherFocusReason);
        document_->ApplyView([](DesignState& s) { s.View.RejectedLayerField = 0; });
        return;
    }
    HideDimensionEditsForDialog();
    // For the position dialog the first code names the view, 1 for input and 2 for result, and a
    // second code of 0 means a copy. For the picker a second code of 1 opens and 0 deletes, as the
    // call in DeletePosition shows.
    switch (command) {
    case PositionCommand::New: PositionDialogInstance()->Run(1, 1); break;
    case PositionCommand::Copy: PositionDialogInstance()->Run(1, 0); break;
    case PositionCommand::Open: PositionPickerInstance()->RunOpenOrDelete(1, 1); break;
    }
}

// Needs an unlocked position for all three commands, unlike the input view, where only New asks
// for it.
void MainWindow::PositionCommandFromResult(PositionCommand command)
{
    if (State().View.InputLocked == 1)
        UnlockEditing();
    // The lock is tested again because UnlockEditing may leave it in place, and then the command
    // ends without a dialog.
    if (State().View.InputLocked == 1 || State().View.CadImportState[0] == 1)
        return;
    switch (command) {
    case PositionCommand::New: PositionDialogInstance()->Run(2, 2); break;
    case PositionCommand::Copy:
        PositionDialogInstance()->Run(2, 0);
        RedrawPanelView();
        break;
    case PositionCommand::Open: PositionPickerInstance()->RunOpenOrDelete(0, 1); break;
    }
    // Runs after each of the commands, as the dialogs may have changed the lock while they were
    // open.
    ShowLockState();
}

// Does nothing on a locked position. The current name is copied to the second name slot before the
// picker opens in its delete mode.
void MainWindow::DeletePosition()
{
    if (State().View.InputLocked == 1)
        return;
    document_->ApplyView([](DesignState& s) { s.Input.PositionName[1] = s.Input.PositionName[0]; });
    PositionPickerInstance()->RunOpenOrDelete(0, 0);
}

// Brings the controls around the sketch in line with a state that was replaced as a whole, by an
// undo step, an opened position, a project or a settings file. It makes no call to clear or redraw
// the sketch; callers that need this do it themselves.
void MainWindow::ShowLoadedPosition()
{
    RefreshGeometryEdits();
    SyncInputButtons();
    ShowAnchorSystemButtons();
    ShowAdditionalLoad();
    ShowJointCheckBoxes();
}

// ---- Undo ring ----------------------------------------------------------------

void MainWindow::TakeSnapshotNow()
{
    // StepUndo calls this directly while the timer may still be running. The timer then finds the
    // flag cleared and returns here, so one change does not become two steps.
    if (!snapshotPending_)
        return;
    // Cleared before the CAD import test: a change made during an import is dropped from the ring,
    // and the next change can start a timer again.
    snapshotPending_ = false;
    DesignState& state = document_->StateForWindow();
    if (state.View.CadImportState[0] == 1)
        return;
    if (const auto taken = TakeUndoSnapshot(state, *resources_.Context); !taken)
        ShowErrorBox(UserPrompts(), resources_.Context->Messages, taken.error().ToString());
}

// Moves one step through the undo ring, backwards for true and forwards for false. The screen is
// touched only when a step was really loaded.
void MainWindow::StepUndo(bool back)
{
    // The last change first takes its own step.
    TakeSnapshotNow();
    // The result is carried out of the lambda by reference. It starts as Refused, which leaves the
    // screen as it is.
    Expected<UndoStepResult> step = UndoStepResult::Refused;
    document_->Replace(
        [&](DesignState& s) { step = StepUndoRing(s, *resources_.Context, *loadControls_, back); }, false);
    if (!step) {
        ShowErrorBox(UserPrompts(), resources_.Context->Messages, step.error().ToString());
        return;
    }
    if (*step != UndoStepResult::Loaded)
        return;
    ClearInputSketch();
    RedrawInputSketch();
    ShowLoadedPosition();
}

// ---- Lock ---------------------------------------------------------------------

void MainWindow::ShowLockState()
{
    // Runs with every change of the state: the two pictures are drawn once.
    if (lockIcons_[0].isNull()) {
        lockIcons_[0] = ToolGlyphIcon(ToolGlyph::Unlock);
        lockIcons_[1] = ToolGlyphIcon(ToolGlyph::Lock);
    }
    // Both lock buttons, 25 of the input view and 26 of the result view, are set from the state,
    // so they agree after a change of view. setChecked does not emit clicked, the signal the
    // toggles are connected to, so this cannot toggle the lock again.
    const bool locked = State().View.InputLocked == 1;
    const QString hint = LockButtonHint(State().View, resources_.Context->Messages);
    for (int button : {25, 26}) {
        if (QToolButton* b = Button(button)) {
            b->setChecked(locked);
            b->setIcon(lockIcons_[locked ? 1 : 0]);
            b->setToolTip(hint);
        }
    }
}

void MainWindow::ToggleLockInInput()
{
    if (State().View.InputLocked == 1) {
        // Unlocking here sets DesignPass to 1, whereas unlocking in the result view sets 2. The
        // state changes before ShowLockState, which reads it to choose picture and hint.
        document_->ApplyView([](DesignState& s) {
            s.View.InputLocked = 0;
            s.View.RecalcStoredPosition = 0;
            s.Results.DesignPass = 1;
            s.View.BearingChoiceState = 1;
        });
        ShowLockState();
        EnableGeometryEdits();
        edits_[1]->setFocus(Qt::OtherFocusReason);
        edits_[1]->selectAll();
    } else {
        document_->ApplyView([](DesignState& s) { s.View.InputLocked = 1; });
        ShowLockState();
        DisableGeometryEdits();
    }
}

void MainWindow::ToggleLockInResult()
{
    // An edit still open in the result view is ended before the lock changes under it.
    EndEditAndRedraw();
    document_->ApplyView([](DesignState& s) {
        if (s.View.InputLocked == 1) {
            s.View.InputLocked = 0;
            s.Results.DesignPass = 2;  // the next recalculation keeps the shown layout
        } else {
            s.View.InputLocked = 1;
        }
    });
    ShowLockState();
}

// Sets the lock where the toggles would flip it, so calling it on a position that is already
// locked does no harm.
void MainWindow::LockForViewing()
{
    document_->ApplyView([](DesignState& s) { s.View.InputLocked = 1; });
    ShowLockState();
    DisableGeometryEdits();
}

// ---- Projects -----------------------------------------------------------------

void MainWindow::ShowMainCaption()
{
    const DesignState& state = State();
    // The mark set by OpenProjectAt holds for one caption. The first call after opening names the
    // missing file, the next one shows the ordinary caption again, so an extra call in between
    // would use up the notice.
    if (positionFileMissing_) {
        positionFileMissing_ = false;
        setWindowTitle(PositionFileMissingCaption(state.Input, resources_.Context->Messages,
                                                  state.Input.PositionName[0], state.View.LanguageFlag));
    } else {
        setWindowTitle(MainWindowCaption(state.Input, resources_.Context->Messages));
    }
}

// Runs the modal project dialog and then brings the current view up to date with what was entered.
// Code after a call to this runs only once the dialog is closed.
void MainWindow::ShowProjectData(bool positionEditsEnabled)
{
    ProjectDataDialog* dialog = ProjectDataDialogInstance();
    dialog->setWindowTitle(ProjectDialogCaption(State().View, resources_.Context->Messages));
    dialog->SetPositionEditsEnabled(positionEditsEnabled);
    dialog->exec();

    // The dialog closes only with OK.
    if (InResultView()) {
        if (State().View.InputLocked == 1) {
            // A stored result is shown as stored: no new pin layout.
            RedrawPanelView();
        } else {
            document_->ApplyInput([this](DesignState& s) {
                // The count is reset before the layout, so that LayOutPins starts without the
                // single pins.
                s.Results.Singles.SinglePinCount = 0;  // pins added by hand go
                LayOutPins(s, resources_.Context->Messages, UserPrompts());
            });
            // The panel is redrawn from here only when the recalculation returns false.
            if (!RecalculateAndSave())
                RedrawPanelView();
        }
    } else {
        ShowDimensionEditsAgain();
    }
    ShowMainCaption();
    document_->ApplyView([](DesignState& s) { s.View.SketchRepaintPending = 1; });
    SyncInputButtons();
    ShowAnchorSystemButtons();
    // The dialog is kept between calls, so the edits enabled for a new project are switched off
    // again for the next one.
    dialog->SetPositionEditsEnabled(false);
}

// Creation and defaults share one Replace and so arrive as one change. If creation fails, the
// defaults are not applied and the caller gets false.
bool MainWindow::CreateProjectAt(const QString& projectFile, bool newPositionDefaults)
{
    bool created = false;
    document_->Replace(
        [&](DesignState& s) {
            created = CreateProject(s, projectFile, resources_.Context->Messages, UserPrompts());
            if (created && newPositionDefaults)
                ApplyNewProjectDefaults(s);
        },
        true);
    return created;
}

void MainWindow::OpenProjectAt(const QString& projectFile)
{
    ProjectOpening opening;
    document_->Replace(
        [&](DesignState& s) {
            opening = OpenProject(s, *resources_.Context, *loadControls_, projectFile, UserPrompts());
        },
        true);
    // Kept for the next ShowMainCaption, since the project dialog may come between opening and
    // caption.
    positionFileMissing_ = !opening.PositionFileFound;
    ShowLoadedPosition();
}

void MainWindow::StartProject(const QString& projectFile)
{
    // Runs for the welcome dialog's new project: the state holds the
    // values of the start.
    document_->ApplyView([](DesignState& s) { s.View.InputLocked = 0; });
    ShowLockState();
    if (CreateProjectAt(projectFile, false))
        ShowProjectData(true);
}

// The welcome dialog's way to an existing project: it is locked before loading, and the geometry
// edits are disabled after the load has refreshed them. The project data follow with the position
// edits off.
void MainWindow::OpenProjectFile(const QString& projectFile)
{
    document_->ApplyView([](DesignState& s) { s.View.InputLocked = 1; });
    ShowLockState();
    OpenProjectAt(projectFile);
    DisableGeometryEdits();
    ShowProjectData(false);
}

// Holds the window in its waiting state until a project is chosen. The flag is set and the toolbar
// hidden before Run, because the callbacks that undo both are called from the dialog.
void MainWindow::ShowWelcomeDialog()
{
    WelcomeActions actions;
    actions.SetLanguage = [this] { SetLanguage(); };
    actions.ChooseNewProject = [this](const QString& folder) { return ChooseProjectFile(folder, true); };
    actions.ChooseExistingProject = [this](const QString& folder) { return ChooseProjectFile(folder, false); };
    actions.ProjectChosen = [this](const QString& file, bool newProject) {
        awaitingProject_ = false;
        toolBar1_->setVisible(!InResultView());
        if (newProject)
            StartProject(file);
        else
            OpenProjectFile(file);
    };
    actions.Terminate = [] { QCoreApplication::exit(0); };
    awaitingProject_ = true;
    toolBar1_->hide();
    auto* welcome = new WelcomeDialog(*document_, std::move(actions), this);
    ApplyTextsTo(welcome);
    welcome->Run();
    // deleteLater leaves the deletion to the event loop, so events still queued for the dialog do
    // not meet a deleted object.
    welcome->deleteLater();
}

void MainWindow::NewProject()
{
    const QString file = ChooseProjectFile(State().View.ProjectDirectory, true);
    if (file.isEmpty())
        return;
    // View and lock are noted before CreateProjectAt replaces the state; afterwards the old lock
    // could no longer be told.
    const bool input = !InResultView();
    const bool wasLocked = State().View.InputLocked == 1;
    if (!CreateProjectAt(file, true))
        return;
    if (input)
        HideDimensionEditsForDialog();
    ShowLoadedPosition();
    ShowProjectData(true);
    ShowDimensionEditsAgain();
    if (wasLocked && !InResultView())
        EnableGeometryEdits();
    document_->ApplyView([](DesignState& s) { s.View.InputLocked = 0; });
    ShowLockState();
    BackToInput();
}

void MainWindow::OpenProjectByMenu()
{
    if (State().View.InputLocked == 1 && !InResultView())
        EnableGeometryEdits();
    const QString file = ChooseProjectFile(State().View.ProjectDirectory, false);
    if (file.isEmpty())
        return;
    if (InResultView())
        BackToInput();
    HideDimensionEditsForDialog();
    OpenProjectAt(file);
    ShowDimensionEditsAgain();
    // The lock comes after the edits are shown again, so that they end up disabled. The caption is
    // last and takes up the mark for a missing position file.
    LockForViewing();
    ShowMainCaption();
}

// Showing the edits again is left to ShowProjectData, which does so in the input view after the
// dialog closes.
void MainWindow::EditProjectData()
{
    if (!InResultView())
        HideDimensionEditsForDialog();
    ShowProjectData(false);
}

// Loads a settings file into the state and refreshes the input view from it. If reading fails, the
// error is shown and the refresh is left out.
void MainWindow::ReadSettingsFile(const QString& path, bool keepPanel)
{
    Expected<SessionSettingsRead> read = SessionSettingsRead{};
    document_->Replace([&](DesignState& s) { read = ReadSessionSettings(s, path, keepPanel); }, true);
    if (!read) {
        ShowErrorBox(UserPrompts(), resources_.Context->Messages, read.error().ToString());
        return;
    }
    // A unit stored in the file is chosen before the fields are refreshed, so that they are filled
    // under that unit.
    if (read->UnitCommand)
        ChooseUnit(int(*read->UnitCommand));
    ClearInputSketch();
    ShowLoadedPosition();
    RedrawInputSketch();
}
