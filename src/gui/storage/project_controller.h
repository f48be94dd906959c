#pragma once

#include <QIcon>
#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

class CalculationPort;
class MainWindowShell;
class PositionDialog;
class PositionFileControls;
class PiecesDialog;
class PositionBrowser;
class PositionPicker;
class ProjectDataDialog;
class ResultViewPort;
class InputViewPort;

// Projects, positions, the undo ring's buttons and the lock of the main
// window: the welcome dialog, the project data, new, copied, opened and
// deleted positions, and the settings files read by menu.
class ProjectController : public QObject {
    Q_OBJECT
public:
    ProjectController(MainWindowShell& shell, InputViewPort& sketch, ResultViewPort& result,
                      CalculationPort& calculation, PositionFileControls& loadControls,
                      std::function<void()> setLanguage);
    ~ProjectController() override;

    void BindActions();

    // The welcome dialog of every start: terms, language and the project.
    void ShowWelcomeDialog();
    // The lock buttons follow the state.
    void ShowLockState();
    // The undo buttons name the steps they take back and bring again.
    void ShowUndoHints();
    // The stored result of a calculated position opened for viewing.
    void ShowStoredResult();
    // The positions of the project to evaluate; nothing when cancelled.
    std::optional<QStringList> ChoosePositions();

    // Built on first use.
    ProjectDataDialog* ProjectDataDialogInstance();
    PositionDialog* PositionDialogInstance();
    PositionPicker* PositionPickerInstance();
    PositionBrowser* PositionBrowserInstance();
    PiecesDialog* PiecesDialogInstance();

private:
    enum class PositionCommand { New, Copy, Open };
    QString ChooseProjectFile(const QString& folder, bool newProject);
    QString ChooseProjectFileWithDialog(const QString& folder, bool newProject);
    void PositionCommandFromInput(PositionCommand command);
    void PositionCommandFromResult(PositionCommand command);
    void DeletePosition();
    void ShowPartsList();
    void CorrectPieces();
    void StepUndo(bool back);
    void UnlockEditing();
    void ToggleLockInInput();
    void ToggleLockInResult();
    void LockForViewing();
    void ShowMainCaption();
    void ShowProjectData(bool positionEditsEnabled);
    bool CreateProjectAt(const QString& projectFile, bool newPositionDefaults);
    // Opens the project at its last position; true when that position was
    // kept without design and is shown for editing.
    bool OpenProjectAt(const QString& projectFile);
    void StartProject(const QString& projectFile);
    void OpenProjectFile(const QString& projectFile);
    void NewProject();
    void OpenProjectByMenu();
    // Fills the article catalogue and the stock from the project's or the
    // data folder's catalogue file, or the built-in catalogue.
    void LoadStockList(bool projectOpened);
    void EditProjectData();
    void ReadSettingsFile(const QString& path, bool keepPanel);

    MainWindowShell& shell_;
    InputViewPort& sketch_;
    ResultViewPort& result_;
    CalculationPort& calculation_;
    PositionFileControls& loadControls_;
    std::function<void()> setLanguage_;
    bool positionFileMissing_ = false;  // the caption names the missing position file once
    QIcon lockIcons_[2];                // unlocked, locked

    ProjectDataDialog* projectDataDialog_ = nullptr;
    PositionDialog* positionDialog_ = nullptr;
    PositionPicker* positionPicker_ = nullptr;
    PositionBrowser* positionBrowser_ = nullptr;
    PiecesDialog* piecesDialog_ = nullptr;
};
