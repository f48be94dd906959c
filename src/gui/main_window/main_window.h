#pragma once

#include "document/position_document.h"
#include "gui/common/main_window_services.h"
#include "gui/common/main_window_shell.h"
#include "gui/common/program_resources.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class AdditionalLoadsDialog;
class AnchorCoordinatesDialog;
class AnchorInsertionDialog;
class AnchorSettingsDialog;
class CalculationController;
class ConcreteSettingsDialog;
class DrawingSurface;
class CadCommands;
class DxfCommands;
class ImportModeController;
class MainActions;
class OpeningCountDialog;
class PolygonOpeningDialog;
class PositionDialog;
class PositionFileControls;
class PositionPicker;
class AboutDialog;
class BackgroundUpdate;
class ProgramUpdateDialog;
class ProductWindow;
class GlViewer;
class CatalogueCommands;
class ProjectController;
class ProjectDataDialog;
class Prompts;
class QLineEdit;
class QToolBar;
class RectOpeningDialog;
class ReportController;
struct UpdateCheckResult;
class ResultEditor;
class RoundOpeningDialog;
class SketchEditor;
class StepWidthDialog;
class UValueSettingsDialog;
class UndoRing;
class WarningBoxDialog;

// The main window: a shell around the document of the current position.
// It owns the document, the context and texts read at start, the menus and
// tool bars of the action table and the drawing surface, switches between
// the input view and the result view, and closes the program. The work is
// the controllers': the sketch editor (input view), the result editor
// (result view), the calculation and the projects.
// Document form TForm1.
class MainWindow : public QMainWindow, private MainWindowShell {
    Q_OBJECT
public:
    explicit MainWindow(ProgramResources resources, MainWindowServices services = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    const DesignState& State() const { return document_->State(); }
    PositionDocument& Document() override { return *document_; }
    const DesignContext& Context() const override { return *resources_.Context; }
    const TextResources& Texts() const override { return resources_.Texts; }
    const QString& ResourceFolder() const { return resources_.ResourceFolder; }
    Prompts& UserPrompts() override { return *activePrompts_; }
    // Tests answer the questions of the window themselves.
    void UsePrompts(Prompts* prompts);
    MainWindowServices& Services() override { return services_; }

    // The program's dialogs, each built on first use.
    StepWidthDialog* StepWidthDialogInstance() const;
    OpeningCountDialog* OpeningCountDialogInstance() const;
    RectOpeningDialog* RectOpeningDialogInstance() const;
    RoundOpeningDialog* RoundOpeningDialogInstance() const;
    WarningBoxDialog* WarningBoxDialogInstance() const;
    PolygonOpeningDialog* PolygonOpeningDialogInstance() const;
    ProductWindow* ProductWindowInstance() const;
    AboutDialog* AboutDialogInstance() const;
    ProgramUpdateDialog* UpdateDialogInstance() const;
    GlViewer* GlViewerInstance() const;
    AnchorInsertionDialog* AnchorInsertionDialogInstance() const;
    AnchorCoordinatesDialog* AnchorCoordinatesDialogInstance() const;
    ConcreteSettingsDialog* ConcreteSettingsDialogInstance() const;
    UValueSettingsDialog* UValueSettingsDialogInstance() const;
    AnchorSettingsDialog* AnchorSettingsDialogInstance() const;
    AdditionalLoadsDialog* AdditionalLoadsDialogInstance() const;
    ProjectDataDialog* ProjectDataDialogInstance() const;
    PositionDialog* PositionDialogInstance() const;
    PositionPicker* PositionPickerInstance() const;
    // Opens the concrete, reinforcement and wind settings ("Grundeinstellungen").
    void ShowConcreteSettings();
    // The welcome dialog of every start: terms, language and the project.
    void ShowWelcomeDialog();

    // Writes the texts of LanguageFlag into the catalogue and every window.
    void SetLanguage();

    // The drawing area for the current client size.
    void LayOutDrawingArea();
    bool InResultView() const override;
    QWidget* PanelPicture() const;

    // The sketch's fields: a field by its number, their colours and values.
    QLineEdit* GeometryEdit(int number) const;
    void RefreshGeometryEdits();
    void ShowPanelValues();
    // Commits a panel or opening field's text as leaving it does.
    void CommitSketchField(int number);

    // The calculation commands.
    void Calculate();
    // The report, print and export commands.
    ReportController& Reports() { return *reports_; }
    ReportPrinting& Printing() override;
    // Rebuilds the panel drawing and the anchor pictures over it.
    void RedrawPanelView();
    // The DXF export and the drawing beside the report.
    DxfCommands& Dxf() { return *dxf_; }
    // The CAD export, the CAD program's folders and the add-on.
    CadCommands& Cad() { return *cad_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // MainWindowShell
    MainActions& Actions() override { return *actions_; }
    QWidget* Window() override { return this; }
    DrawingSurface* Surface() override { return surface_; }
    UndoRing& Undo() override { return *undo_; }
    void ApplyTextsTo(QWidget* form) override;
    void ShowInputMenus() override;
    void ShowResultMenus() override;
    void AwaitProject(bool awaiting) override;
    void ShowStepWidthDialog() override;

    void BuildControls();
    void ReadStartState();
    void BindWindowCommands();
    void ChooseLanguage(int language);
    void OpenDocument(int document);
    void FirstShow();
    // Asks the update server in the background when the user wants it at start.
    void CheckForUpdateAtStart();
    void WindowResized();
    // What every change of the document brings in line with the state.
    void SyncWithState();
    bool HandleKeyPress(QObject* watched, QEvent* event);

    ProgramResources resources_;
    MainWindowServices services_;
    PositionDocument* document_ = nullptr;
    std::unique_ptr<Prompts> prompts_;
    Prompts* activePrompts_ = nullptr;
    std::unique_ptr<PositionFileControls> loadControls_;

    MainActions* actions_ = nullptr;
    UndoRing* undo_ = nullptr;
    DrawingSurface* surface_ = nullptr;
    QToolBar* inputToolBar_ = nullptr;
    QToolBar* resultToolBar_ = nullptr;
    QLineEdit* loadEdit_ = nullptr;  // the additional load in the input tool bar
    bool firstShowDone_ = false;
    bool awaitingProject_ = false;  // the welcome dialog has not brought a project yet
    // The answer of the check at start waits until the window is in use.
    bool InUse() const;
    void ShowStartCheck(const UpdateCheckResult& result, const QString& host);

    SketchEditor* sketch_ = nullptr;
    ResultEditor* result_ = nullptr;
    CalculationController* calculation_ = nullptr;
    ImportModeController* importMode_ = nullptr;
    CatalogueCommands* catalogue_ = nullptr;
    ProjectController* projects_ = nullptr;
    ReportController* reports_ = nullptr;
    DxfCommands* dxf_ = nullptr;
    CadCommands* cad_ = nullptr;

    mutable StepWidthDialog* stepWidthDialog_ = nullptr;
    mutable ProductWindow* productWindow_ = nullptr;
    mutable AboutDialog* aboutDialog_ = nullptr;
    mutable ProgramUpdateDialog* updateDialog_ = nullptr;
    BackgroundUpdate* startUpdateCheck_ = nullptr;
    mutable GlViewer* glViewer_ = nullptr;
};
