#pragma once

#include "document/position_document.h"
#include "design/facing_weight.h"
#include "gui/common/program_resources.h"

#include <QHash>
#include <QIcon>
#include <QMainWindow>

#include <functional>
#include <memory>

class Prompts;
class CalculationFrame;
class QAction;
class QCheckBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPainter;
class QToolBar;
class QToolButton;
class DrawingSurface;
class StepWidthDialog;
class OpeningCountDialog;
class RectOpeningDialog;
class RoundOpeningDialog;
class WarningBoxDialog;
class PolygonOpeningDialog;
class ProductWindow;
class AnchorInsertionDialog;
class AnchorCoordinatesDialog;
class ConcreteSettingsDialog;
class UValueSettingsDialog;
class AnchorSettingsDialog;
class AdditionalLoadsDialog;
class ProjectDataDialog;
class PositionDialog;
class PositionPicker;
class PositionFileControls;

// Operations that other parts of the program provide to the main window:
// the settings files written at close and read at start, and the save of
// the design shown in the result view. Unset ones do nothing (and an unset
// save counts as not saved).
struct MainWindowServices {
    std::function<void(DesignState&, const QString& path)> ReadUserDefaults;
    std::function<void(const DesignState&, const QString& path)> WriteUserDefaults;
    std::function<void(const DesignState&, const QString& path)> WriteSessionSettings;
    std::function<void(const DesignState&, const QString& folder)> WriteStockList;
    // Recalculates and saves the current position; false when nothing was saved.
    std::function<bool()> RecalculateAndSave;
    // The welcome dialog of the first start; empty shows none.
    std::function<void()> ShowWelcome;
    std::function<void()> RedrawPanelView;
    // The project file chosen in the save (new project) or open dialog;
    // empty when cancelled. Unset: the file dialogs of the window.
    std::function<QString(const QString& folder, bool newProject)> ChooseProjectFile;
};

// The main window. Owns the document of the current position, the design
// context and texts read at start, the controls and their handlers, and
// the program's small dialogs.
// Document form TForm1.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(ProgramResources resources, MainWindowServices services = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    const DesignState& State() const { return document_->State(); }
    PositionDocument& Document() { return *document_; }
    const DesignContext& Context() const { return *resources_.Context; }
    const TextResources& Texts() const { return resources_.Texts; }
    const QString& ResourceFolder() const { return resources_.ResourceFolder; }
    Prompts& UserPrompts() { return *activePrompts_; }
    // Tests answer the questions of the window themselves.
    void UsePrompts(Prompts* prompts) { activePrompts_ = prompts ? prompts : prompts_.get(); }
    MainWindowServices& Services() { return services_; }

    StepWidthDialog* StepWidthDialogInstance() const { return stepWidthDialog_; }
    OpeningCountDialog* OpeningCountDialogInstance() const { return openingCountDialog_; }
    RectOpeningDialog* RectOpeningDialogInstance() const { return rectOpeningDialog_; }
    RoundOpeningDialog* RoundOpeningDialogInstance() const { return roundOpeningDialog_; }
    WarningBoxDialog* WarningBoxDialogInstance() const { return warningBoxDialog_; }
    PolygonOpeningDialog* PolygonOpeningDialogInstance() const { return polygonOpeningDialog_; }
    ProductWindow* ProductWindowInstance() const { return productWindow_; }
    AnchorInsertionDialog* AnchorInsertionDialogInstance() const { return anchorInsertionDialog_; }
    AnchorCoordinatesDialog* AnchorCoordinatesDialogInstance() const { return anchorCoordinatesDialog_; }
    ConcreteSettingsDialog* ConcreteSettingsDialogInstance() const { return concreteSettingsDialog_; }
    // Opens the concrete, reinforcement and wind settings ("Grundeinstellungen").
    void ShowConcreteSettings();
    UValueSettingsDialog* UValueSettingsDialogInstance() const { return uValueSettingsDialog_; }
    // Built on first use.
    AnchorSettingsDialog* AnchorSettingsDialogInstance();
    AdditionalLoadsDialog* AdditionalLoadsDialogInstance() const { return additionalLoadsDialog_; }
    // Projects and positions (main_window_positions.cpp); built on first use.
    ProjectDataDialog* ProjectDataDialogInstance();
    PositionDialog* PositionDialogInstance();
    PositionPicker* PositionPickerInstance();
    // The welcome dialog of every start: terms, language and the project.
    void ShowWelcomeDialog();

    // Writes the texts of LanguageFlag into the catalogue and every window.
    void SetLanguage();

    // The drawing area for the current client size.
    void LayOutDrawingArea();
    // The result view shows the panel picture Image1; the input view the
    // sketch with its fields.
    bool InResultView() const;
    QWidget* PanelPicture() const { return images_[1]; }

    // The geometry fields and the state: font colours, then the values.
    void RefreshGeometryEdits();
    void ShowPanelValues();
    void ShowOpeningValues();
    void EnableGeometryEdits() { SetGeometryEditsEnabled(true); }
    void DisableGeometryEdits() { SetGeometryEditsEnabled(false); }
    QLineEdit* GeometryEdit(int number) const { return edits_.value(number); }

    // Helpers of the two views.
    void HideResultLabels();
    void UnlockEditing();
    void SyncInputButtons();
    void ShowInputMenus();
    void ClearInputSketch();
    // The sketch's pixel layout for the current drawing area, the fields
    // placed round it, and a repaint.
    void RedrawInputSketch();
    // Moves and shows the fields of the sketch as the last geometry pass
    // laid the sketch out.
    void PlaceSketchControls();

    // What every paint of the main window brings in line with the state.
    void SyncWithState();

    // The calculation commands and the result view
    // (main_window_calculation.cpp).
    void Calculate();             // "Berechnung starten"
    void BackToInput();           // "Geometrieeingaben"
    bool RecalculateAndSave();    // after a change in the result view
    void Recalculate();           // the recalculation button
    void RecalculateWithStock();  // the same against the stocked sizes
    // Rebuilds the panel drawing and the anchor pictures over it.
    void RedrawPanelView();

    // An opening button: kind 1 rectangular, 2 round, 3 polygonal. The
    // kind's dialog is the window's child Form13, Form17 or Form18.
    void StartOpeningEntry(int kind);
    // Commits a panel or opening field's text as leaving it does.
    void CommitSketchField(int number);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void BuildControls();
    void ConnectHandlers();
    void ConnectMenuHandlers();
    void MarkUnavailableItems();
    void SetItemEnabled(const QString& name, bool enabled);
    void SetItemVisible(const QString& name, bool visible);
    QAction* Item(const QString& name) const;
    QToolButton* Button(int number) const;
    void SetGeometryEditsEnabled(bool enabled);
    void ShowAdditionalLoad();
    void ShowAnchorSystemButtons();
    void FirstShow();

    // Menu and tool-bar handlers.
    void ChooseLanguage(int language);
    void ChooseReportColour(int colour);
    void ChoosePenColour(int PenSettings::* colour, bool redraw);
    void ToggleDimensionEdits();
    void ToggleQuickInfo();
    void ToggleStockMode();
    void ChooseUnit(int unit);
    void ChooseAnchorSystem(int button);
    void OpenDocument(int document);
    void HandleRightButtonRelease();
    void PaintSketch(QPainter& painter);

    // Input options: joint boxes, HJ anchors, additional load, view toggles
    // and anchor options (main_window_options.cpp).
    void ConnectOptionHandlers();
    void HandleOptionEvent(QObject* watched, QEvent* event);
    void ShowJointCheckBoxes();
    void JointCheckBoxClicked(int box, bool checked);
    void ToggleHjAnchorButton();
    void ToggleSelectedOpeningHj(int kind);
    void CommitAdditionalLoad();
    void CommitLoadPoint(int axis);
    void ToggleContour(int toggle);
    void TogglePanelViewLabels(int toggle);
    void ToggleSameSizeAnchors();
    void ToggleEdgeDistanceCheck();
    void ToggleAnchorLinkingItem();
    void FocusFirstEdit();

    // Anchor moving, pin popup and ridge buttons (main_window_anchors.cpp).
    void ConnectAnchorHandlers();
    void ImagePressed(int image);
    void ImageReleased(int image, Qt::MouseButton button);
    void ApplyAnchorMenuChange(int selection, int turn);
    void AllowAnchorMoving();
    void FinishAnchorMoving();
    void ShowStepWidthForAnchors();
    void TurnAnchorsBy90();
    void ChoosePinCommand(int command);
    void ShowPinMenu();
    void ToggleRidgeButton(int button);
    void RedrawAnchorOverlay(int image);

    // The anchor added by hand and the typed anchor coordinates
    // (main_window_anchor_dialogs.cpp).
    void ConnectAnchorDialogHandlers();
    void ConnectConcreteDialogHandlers();
    // The U-value settings dialog and the tool button that opens it.
    void ConnectUValueDialogHandlers();
    // The additional-loads dialog, opened by Ctrl+Shift+Z in the load field.
    void ConnectAdditionalLoadsHandlers();
    void ShowAdditionalLoads();
    void ToggleAddedAnchor();
    void ShowAnchorCoordinates();

    // Mouse and keyboard editing of the input view, the ends of the edit
    // modes and the arrow-key moves (main_window_keys.cpp).
    void ConnectEditingHandlers();
    bool HandleEditingEvent(QObject* watched, QEvent* event);
    void FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void SketchMouseUp(QPointF position, Qt::MouseButton button);
    void StepMove(int direction);
    void EndOpeningMoveMode();
    void EndEditAndRedraw();
    void ShowOpeningMoveItems(int kind, int flag);
    void ChooseOpeningMove(int kind, int flag);
    void DeleteSelectedOpening();
    void OpeningFunctionsOff(int kind);
    void ToggleOpeningDims(int kind);
    void ChooseOpeningStep(int kind);
    void ToggleVsMaxThickness();
    int armedOpeningPopup_ = 0;  // 1..3: PopupMenu3..5 opens on a right click

    // The opening buttons of the input view, the number dialog and the
    // opening dialogs (main_window_opening_dialogs.cpp).
    void ConnectOpeningDialogHandlers();
    void CorrectSelectedOpening(int kind);
    QDialog* OpeningDialog(int kind) const;
    void OpenOpeningDialog(int kind);
    void HideSketchFieldsForDialog();

    // The polygonal-opening dialog from its tool button and the polygon
    // popup (main_window_polygon_dialog.cpp).
    void ConnectPolygonDialogHandlers();
    void AddPolygonOpening();
    void CorrectPolygonOpening();

    // Projects, positions, undo ring and lock (main_window_positions.cpp).
    enum class PositionCommand { New, Copy, Open };
    void ConnectPositionHandlers();
    QString ChooseProjectFile(const QString& folder, bool newProject);
    QString ChooseProjectFileWithDialog(const QString& folder, bool newProject);
    void ApplyTextsTo(QWidget* form);
    void HideDimensionEditsForDialog();
    void ShowDimensionEditsAgain();
    void PositionCommandFromInput(PositionCommand command);
    void PositionCommandFromResult(PositionCommand command);
    void DeletePosition();
    void ShowLoadedPosition();
    void StepUndo(bool back);
    // Writes the undo snapshot of the changes made since the last one.
    void TakeSnapshotNow();
    bool snapshotPending_ = false;
    void ShowLockState();
    void ToggleLockInInput();
    void ToggleLockInResult();
    void LockForViewing();
    void ShowMainCaption();
    void ShowProjectData(bool positionEditsEnabled);
    bool CreateProjectAt(const QString& projectFile, bool newPositionDefaults);
    void OpenProjectAt(const QString& projectFile);
    void StartProject(const QString& projectFile);
    void OpenProjectFile(const QString& projectFile);
    void NewProject();
    void OpenProjectByMenu();
    void EditProjectData();
    void ReadSettingsFile(const QString& path, bool keepPanel);
    std::unique_ptr<PositionFileControls> loadControls_;
    bool positionFileMissing_ = false;  // the caption names the missing position file once
    bool awaitingProject_ = false;      // the welcome dialog has not brought a project yet
    QIcon lockIcons_[2];                // unlocked, locked

    // The window's side of the calculation commands.
    class CalculationSteps;
    friend class CalculationSteps;
    using CalculationCommandFunction =
        std::function<bool(DesignState&, const DesignContext&, Prompts&, CalculationFrame&)>;
    bool RunCalculationCommand(const CalculationCommandFunction& command);
    void ConnectCalculationHandlers();
    void ShowResultView();
    void HideInputForSettings();
    bool sketchHidden_ = false;  // the design for the settings dialog runs on an empty sheet
    // The menu items the input view offers and the result view does not.
    void EnableInputViewItems(bool enabled);
    void ShowInputViewAfterDesign();
    void CommitFocusedField();
    JointEdges CheckedJoints() const;
    // The anchor-design settings (main_window_anchor_settings.cpp).
    void ConnectAnchorSettingsHandlers();
    void CalculateForSettings();
    void OpenSettingsFromResult();
    int ShowAnchorSettingsDialog(const std::function<void(DesignState&)>& calculation);
    void ShowAnchorWarning();
    void ShowMouseCoordinates(QPoint position);
    void PlaceAnchorPictures();

    // Geometry and opening fields committed on leaving them, the sketch's
    // check boxes (main_window_edits.cpp).
    void ConnectEditCommitHandlers();
    void FieldFocusOut(QLineEdit* edit, QEvent* event);
    void ShowEditRefusal(const QString& text);
    QLineEdit* parkingEdit_ = nullptr;    // Edit27: takes the focus after an opening's last field
    bool committingField_ = false;

    ProgramResources resources_;
    MainWindowServices services_;
    PositionDocument* document_ = nullptr;
    std::unique_ptr<Prompts> prompts_;
    Prompts* activePrompts_ = nullptr;

    DrawingSurface* surface_ = nullptr;
    QToolBar* toolBar1_ = nullptr;
    QToolBar* toolBar2_ = nullptr;
    QHash<int, QLineEdit*> edits_;  // Edit1 .. Edit120 by number
    QHash<int, QCheckBox*> checkBoxes_;
    QWidget* images_[7] = {};  // Image1 .. Image6
    QLabel* label7_ = nullptr;
    QLabel* label8_ = nullptr;
    QStringList unavailable_;  // items whose commands the program does not offer here
    bool firstShowDone_ = false;

    StepWidthDialog* stepWidthDialog_ = nullptr;
    OpeningCountDialog* openingCountDialog_ = nullptr;
    RectOpeningDialog* rectOpeningDialog_ = nullptr;
    RoundOpeningDialog* roundOpeningDialog_ = nullptr;
    WarningBoxDialog* warningBoxDialog_ = nullptr;
    PolygonOpeningDialog* polygonOpeningDialog_ = nullptr;
    ProductWindow* productWindow_ = nullptr;
    AnchorInsertionDialog* anchorInsertionDialog_ = nullptr;
    AnchorCoordinatesDialog* anchorCoordinatesDialog_ = nullptr;
    ConcreteSettingsDialog* concreteSettingsDialog_ = nullptr;
    UValueSettingsDialog* uValueSettingsDialog_ = nullptr;
    AnchorSettingsDialog* anchorSettingsDialog_ = nullptr;
    AdditionalLoadsDialog* additionalLoadsDialog_ = nullptr;
    ProjectDataDialog* projectDataDialog_ = nullptr;
    PositionDialog* positionDialog_ = nullptr;
    PositionPicker* positionPicker_ = nullptr;
};
