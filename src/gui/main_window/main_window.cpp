/*
 * Builds the main window around one PositionDocument and joins the controllers that work on it.
 * Commands are bound to the controllers or to small methods here; they change the document, and
 * its changed signal leads to SyncWithState, which sets bars and buttons from the state. Input and
 * result view share the drawing surface, and the panel picture's visibility tells which one is
 * current. An application-wide event filter feeds the two editors. Closing writes the settings
 * first and then asks about unsaved work where needed.
 */
#include "gui/main_window/main_window.h"
#include "transport/transport_anchor_step.h"

#include "base/ini_file.h"
#include "base/paths.h"
#include "catalogue/catalogue_file.h"
#include "document/undo_ring.h"
#include "document/undo_steps.h"
#include "gui/cad/cad_commands.h"
#include "gui/cad/dxf_commands.h"
#include "gui/cad/import_mode_controller.h"
#include "gui/catalogue/catalogue_commands.h"
#include "gui/common/dialog_frame.h"
#include "gui/common/drawing_surface.h"
#include "gui/common/main_actions.h"
#include "gui/common/qt_prompts.h"
#include "gui/common/window_language.h"
#include "gui/common/window_text_applier.h"
#include "gui/design/calculation_controller.h"
#include "gui/design/result_editor.h"
#include "gui/design/warning_box_dialog.h"
#include "gui/input/sketch_editor.h"
#include "gui/input/step_width_dialog.h"
#include "gui/main_window/main_menus.h"
#include "gui/main_window/main_toolbars.h"
#include "gui/report/report_controller.h"
#include "gui/storage/about_dialog.h"
#include "gui/storage/program_update_dialog.h"
#include "gui/storage/project_controller.h"
#include "gui/view/product_window.h"
#include "gui/view3d/gl_viewer.h"
#include "input/dropped_openings.h"
#include "input/sketch_moves.h"
#include "settings/table_loader.h"
#include "storage/background_update.h"
#include "storage/help_documents.h"
#include "storage/position_file_reader.h"
#include "storage/project_path.h"
#include "storage/saved_position.h"
#include "storage/session_settings.h"
#include "storage/user_defaults.h"
#include "texts/maker_contact.h"
#include "texts/message_boxes.h"
#include "view/window_layout.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

// The order of the steps matters. Default services come first, because ReadStartState calls one of
// them; the actions exist before the menus and bars made from them; BuildControls creates the
// editors before the controllers take references to them. The changed signal and the event filter
// are connected last, since SyncWithState and eventFilter use these objects.
MainWindow::MainWindow(ProgramResources resources, MainWindowServices services, QWidget* parent)
    : QMainWindow(parent), resources_(std::move(resources)), services_(std::move(services)),
      document_(new PositionDocument(this)), prompts_(std::make_unique<QtPrompts>(this)),
      // The position file sets no control of this window directly: the
      // window shows the state as a whole after every load.
      loadControls_(std::make_unique<PositionFileControls>())
{
    // Set before anything can report an error: reading the user defaults below may already show a
    // message.
    activePrompts_ = prompts_.get();
    // The result view's own redraw and save, unless the caller brings others.
    if (!services_.RedrawPanelView)
        services_.RedrawPanelView = [this] { result_->RedrawPanelView(); };
    // Like the redraw above, this looks up its controller when called, not now; calculation_ is
    // created further down.
    if (!services_.RecalculateAndSave)
        services_.RecalculateAndSave = [this] { return calculation_->RecalculateAndSave(); };
    // The close keeps the position as entered; the window goes, so the
    // change takes no undo step.
    if (!services_.SaveEnteredPosition) {
        services_.SaveEnteredPosition = [this] {
            // Declared before the transaction and therefore destroyed after it, so recording stays
            // paused until the transaction has ended.
            const auto unrecorded = undo_->Pause();
            auto tx = document_->Begin(StepName(UndoStep::Position));
            if (!::SaveEnteredPosition(tx.State(), *resources_.Context, UserPrompts()))
                return false;
            // Reached only after a successful save; the early return above leaves the transaction
            // uncommitted.
            tx.Commit();
            return true;
        };
    }
    // The settings files of the data folder; a file that cannot be read or
    // written is named in a message and changes nothing.
    const QString version = resources_.Context->Constants.VersionText;
    // As with the other services, a function given by the caller is kept and only an empty one
    // gets this default.
    if (!services_.ReadUserDefaults) {
        services_.ReadUserDefaults = [this, version](DesignState& s, const QString& path) {
            if (const auto read = ::ReadUserDefaults(s, path, version); !read)
                ShowErrorBox(UserPrompts(), resources_.Context->Messages, read.error().ToString());
        };
    }
    if (!services_.WriteUserDefaults) {
        services_.WriteUserDefaults = [this, version](const DesignState& s, const QString& path) {
            if (const auto written = ::WriteUserDefaults(s, path, version); !written)
                ShowErrorBox(UserPrompts(), resources_.Context->Messages, written.error().ToString());
        };
    }
    // Takes no version text, unlike the user defaults above.
    if (!services_.WriteSessionSettings) {
        services_.WriteSessionSettings = [this](const DesignState& s, const QString& path) {
            if (const auto written = ::WriteSessionSettings(s, path); !written)
                ShowErrorBox(UserPrompts(), resources_.Context->Messages, written.error().ToString());
        };
    }
    if (!services_.WriteStockList) {
        services_.WriteStockList = [this](const DesignState& s, const QString& folder) {
            if (const auto written = ::WriteStockList(s.View, folder); !written)
                ShowErrorBox(UserPrompts(), resources_.Context->Messages, written.error().ToString());
        };
    }
    setObjectName(ControlName(MainControl::Window));
    setWindowTitle(QStringLiteral("NORVICK VRK-System"));
    resize(1280, 800);

    // Has to stand before the menus and bars, which take their items and buttons from it.
    actions_ = new MainActions(this);
    BuildMainMenus(this, *actions_);
    BuildControls();
    ReadStartState();

    // Created after ReadStartState, so loading the start values cannot become an undo step.
    undo_ = new UndoRing(
        *document_, Context(), *loadControls_, [this]() -> Prompts& { return UserPrompts(); }, this);
    // A change that left openings outside the panel says which ones went.
    document_->SetDroppedOpeningsHandler([this](const DroppedOpenings& dropped) {
        // The language is read when the message appears, so a later switch of language is
        // respected.
        ShowWarningBox(UserPrompts(), resources_.Context->Messages,
                       DroppedOpeningsText(dropped, resources_.Context->Messages, State().View.LanguageFlag));
    });
    // Takes both editors by reference, which BuildControls has created by now.
    calculation_ = new CalculationController(*this, *sketch_, *result_);
    importMode_ = new ImportModeController(*this, *sketch_, [this] {
        WarningBoxDialog* box = calculation_->WarningBoxDialogInstance();
        box->SetKind(WarningKind::NothingToImport);
        box->exec();
    });
    // Gets SetLanguage as a callback, so it can renew the texts of the window without knowing this
    // class's method.
    projects_ =
        new ProjectController(*this, *sketch_, *result_, *calculation_, *loadControls_, [this] { SetLanguage(); });
    // Handed over afterwards because the project controller is built later than the result editor
    // and itself needs that editor.
    result_->SetPositionSelector([this] { return projects_->ChoosePositions(); });
    // The check marks of the menus follow the state as the user defaults left it.
    sketch_->BindActions();
    result_->BindActions();
    calculation_->BindActions();
    importMode_->BindActions();
    projects_->BindActions();
    reports_ = new ReportController(*this, *calculation_);
    reports_->BindActions();
    catalogue_ = new CatalogueCommands(*this, this);
    catalogue_->BindActions();
    dxf_ = new DxfCommands(*this, this);
    dxf_->BindActions();
    reports_->SetBesideReportWriter([this] { dxf_->WriteBesideReport(); });
    // The add-on of the CAD program is shipped with the program's resources.
    cad_ = new CadCommands(*this, QDir(ResourceFolder()).filePath(QStringLiteral("telvoro")), this);
    cad_->BindActions();
    BindWindowCommands();
    // Must stay behind all the Bind calls above, or commands bound later would be taken for
    // unbound.
    actions_->GreyUnboundCommands();

    // The signal is not connected yet, so the controls are brought in line with the start state by
    // hand here.
    sketch_->RefreshFields();
    sketch_->ShowAdditionalLoad();
    ShowInputMenus();
    sketch_->SyncInputButtons();
    result_->SyncAddedAnchorButton();
    sketch_->ShowAnchorSystemButtons();
    sketch_->Redraw();
    // Connected only now: SyncWithState uses projects_, which did not exist while the start state
    // was read.
    connect(document_, &PositionDocument::changed, this, &MainWindow::SyncWithState);
    // On the application, so the filter also sees events of child widgets and dialogs.
    // HandleKeyPress sorts out keys that belong to other windows.
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow()
{
    // The undo ring writes nothing while the window goes.
    document_->SetSnapshotWriter({});
    // The handler captures this window and must not outlive it.
    document_->SetDroppedOpeningsHandler({});
    // The children are deleted after this body by the base class; their last events must not come
    // back to a window that is already half gone.
    qApp->removeEventFilter(this);
}

void MainWindow::BuildControls()
{
    // Creates the drawing surface with both bars and both editors. Needs actions_, and leaves
    // result_ set, which InResultView relies on.
    surface_ = new DrawingSurface(this);
    setCentralWidget(surface_);
    // sketch_ is still null here. That is fine because the painter looks it up when the surface
    // paints, not when it is set.
    surface_->SetPainter([this](QPainter& p) { sketch_->Paint(p); });

    // The bars are children of the surface, not docked in the window. Both lie at its top left
    // corner, and one is hidden while the other shows.
    const MainToolBars bars = BuildMainToolBars(surface_, *actions_);
    inputToolBar_ = bars.Input;
    resultToolBar_ = bars.Result;
    loadEdit_ = bars.LoadEdit;
    for (QToolBar* bar : {inputToolBar_, resultToolBar_}) {
        bar->move(0, 0);
        bar->setFixedHeight(38);
    }
    sketch_ = new SketchEditor(*this, bars.LoadEdit);
    result_ = new ResultEditor(*this, *sketch_);
    // Needs both bars, as it sets their width.
    LayOutDrawingArea();
    connect(surface_, &DrawingSurface::resized, this, &MainWindow::WindowResized);
}

// The state the window starts with: the user defaults of the last run and
// the start values of the tables.
void MainWindow::ReadStartState()
{
    // The same file closeEvent writes, so the settings of one run are the start values of the
    // next.
    const QString defaults = Paths::DataFile(QStringLiteral("DefaultU.ini"));
    document_->Replace(
        [&](DesignState& state) {
            // The program writes its settings into its data folder.
            state.View.StartDirectory = Paths::DataDir();
            // The file path is wrapped in single quotes: a data folder D:/Data gives
            // 'D:/Data/BQ_WY_NORVICK.DB'.
            state.View.StockTableSpec = QStringLiteral("'") +
                                        QDir(state.View.StartDirectory).filePath(QStringLiteral("BQ_WY_NORVICK.DB")) +
                                        QStringLiteral("'");
            // No file, as on a first run, is not an error; the state then simply keeps its
            // built-in values.
            if (QFileInfo::exists(defaults) && services_.ReadUserDefaults)
                services_.ReadUserDefaults(state, defaults);
            // The table, anchor and article steps run on top of the defaults just read, so they
            // must stay behind the reading.
            ApplyTableStartValues(state, resources_.Context->Tables);
            ApplyTransportAnchorStartValues(state, *resources_.Context);
            ApplyArticlePrefixes(state.View, resources_.Articles);
            // The size of the window as it is now replaces whatever stands in entries 2 (width)
            // and 3 (height).
            state.View.WindowSize[2] = width();
            state.View.WindowSize[3] = height();
        },
        false);
}

void MainWindow::BindWindowCommands()
{
    // The lambdas below capture this reference; it leads to resources_, not to a local, and so
    // stays valid as long as the window.
    const MakerContact& maker = resources_.Texts.Maker;
    // 1 is German and 2 English, the values LanguageFlag holds throughout.
    actions_->Bind(Action::German, [this] { ChooseLanguage(1); });
    actions_->Bind(Action::English, [this] { ChooseLanguage(2); });
    actions_->Bind(Action::Products, [this] { ProductWindowInstance()->exec(); });
    actions_->Bind({Action::View3dFromInput, Action::View3dFromResult},
                   [this] { GlViewerInstance()->Run(InResultView()); });
    actions_->Bind(Action::ProgramDescription, [this] { AboutDialogInstance()->Run(1); });
    actions_->Bind(Action::DesignBasis, [this] { AboutDialogInstance()->Run(2); });
    actions_->Bind(Action::Contact, [this, &maker] { OpenMakerMail(this, maker, State().View.LanguageFlag); });
    actions_->Bind({Action::Homepage, Action::HomepageButton},
                   [this, &maker] { OpenMakerPage(this, maker, State().View.LanguageFlag); });
    const struct {
        Action item;
        HelpDocument document;
    } documents[] = {
        {Action::Help, HelpDocument::ProgramHelp},
        {Action::ApprovalKrt, HelpDocument::ApprovalKrt},
        {Action::ApprovalBqWy, HelpDocument::ApprovalBqWy},
        {Action::InstallationKrt, HelpDocument::InstallationKrt},
        {Action::InstallationBqWy, HelpDocument::InstallationBqWy},
        {Action::InstallationHj, HelpDocument::InstallationHj},
        {Action::CadAddOns, HelpDocument::CadAddOns},
    };
    // The document is copied into each lambda because the table is a local and is gone when this
    // method returns.
    for (const auto& d : documents)
        actions_->Bind(d.item, [this, document = d.document] { OpenDocument(int(document)); });
    // All exits run through close() and so through closeEvent, where settings are written and
    // unsaved work is asked about.
    actions_->Bind({Action::Exit, Action::InputExit, Action::ResultExit}, [this] { close(); });
    actions_->Bind(Action::CheckForUpdate, [this] { UpdateDialogInstance()->exec(); });
}

void MainWindow::UsePrompts(Prompts* prompts)
{
    // Null goes back to the window's own message boxes. Other prompts are not owned here and must
    // live as long as they are in use.
    activePrompts_ = prompts ? prompts : prompts_.get();
}

// ---- Dialogs ------------------------------------------------------------------------

StepWidthDialog* MainWindow::StepWidthDialogInstance() const
{
    // Built on first use and kept from then on. The getters for the product window, the viewer,
    // the about dialog and the update dialog work the same way; Qt deletes the dialogs with the
    // window, their parent.
    if (!stepWidthDialog_) {
        // The getter is const, but the new dialog needs the window as a changeable parent and for
        // its texts.
        auto* self = const_cast<MainWindow*>(this);
        stepWidthDialog_ = new StepWidthDialog(
            *document_, [self]() -> Prompts& { return self->UserPrompts(); }, self);
        self->ApplyTextsTo(stepWidthDialog_);
    }
    return stepWidthDialog_;
}

ProductWindow* MainWindow::ProductWindowInstance() const
{
    if (!productWindow_) {
        auto* self = const_cast<MainWindow*>(this);
        productWindow_ = new ProductWindow(*document_, resources_.Texts.Maker, self);
        self->ApplyTextsTo(productWindow_);
    }
    return productWindow_;
}

GlViewer* MainWindow::GlViewerInstance() const
{
    if (!glViewer_) {
        auto* self = const_cast<MainWindow*>(this);
        // Also gets the text function itself, so it can have the texts of further forms set.
        glViewer_ = new GlViewer(
            *document_, *resources_.Context, [self](QWidget* form) { self->ApplyTextsTo(form); }, self);
        self->ApplyTextsTo(glViewer_);
    }
    return glViewer_;
}

AboutDialog* MainWindow::AboutDialogInstance() const
{
    if (!aboutDialog_) {
        auto* self = const_cast<MainWindow*>(this);
        aboutDialog_ = new AboutDialog(
            resources_.Texts.Maker, ResourceFolder(), [self] { return self->State().View.LanguageFlag; }, self);
        self->ApplyTextsTo(aboutDialog_);
    }
    return aboutDialog_;
}

ProgramUpdateDialog* MainWindow::UpdateDialogInstance() const
{
    if (!updateDialog_) {
        auto* self = const_cast<MainWindow*>(this);
        ProgramUpdateDialog::Hooks hooks;
        // Stored as 1 or 0 in the view state, where CheckForUpdateAtStart and the dialog's own
        // query compare it with 1.
        hooks.CheckAtStartChanged = [self](bool on) {
            self->document_->ApplyView([on](ViewState& v) { v.UpdateCheckAtStart = on ? 1 : 0; });
        };
        // The installer replaces the program, which ends through its usual
        // close: a result not yet saved is asked for and the settings are
        // written, so nothing is lost on the way.
        hooks.EndProgram = [self] { self->close(); };
        // Language and check box state are passed as functions, so a dialog built once still sees
        // later changes. ApplyTextsTo is not called for this dialog.
        updateDialog_ = new ProgramUpdateDialog(
            resources_.Context->Constants.VersionText, resources_.Context->Constants.VersionNumber,
            [self] { return self->State().View.LanguageFlag; },
            [self] { return self->State().View.UpdateCheckAtStart == 1; }, std::move(hooks), self);
    }
    return updateDialog_;
}

ReportPrinting& MainWindow::Printing()
{
    return reports_->Printing();
}

// Starts the update check in the background. It gives up silently if the option is off, a check
// was started before, the settings file cannot be loaded or it names no host.
void MainWindow::CheckForUpdateAtStart()
{
    if (State().View.UpdateCheckAtStart != 1 || startUpdateCheck_)
        return;
    IniFile ini;
    if (!ini.Load(UpdateSettingsPath()))
        return;
    const UpdateSettings settings = ReadUpdateSettings(ini);
    if (settings.Host.isEmpty())
        return;
    startUpdateCheck_ = new BackgroundUpdate(this);
    // Connected before the start so that no result can be missed. The host is copied because
    // settings is a local that ends with this method.
    connect(startUpdateCheck_, &BackgroundUpdate::CheckFinished, this,
            [this, host = settings.Host](const UpdateCheckResult& result) { ShowStartCheck(result, host); });
    startUpdateCheck_->StartCheck(settings, resources_.Context->Constants.VersionNumber);
}

bool MainWindow::InUse() const
{
    // Not while the welcome dialog (or any other modal window) stands over
    // the window: its terms come first.
    return isVisible() && !awaitingProject_ && QApplication::activeModalWidget() == nullptr;
}

// Shows the outcome of the start check once the user can attend to it: the update dialog for a
// newer version, otherwise a message if there is one to give.
void MainWindow::ShowStartCheck(const UpdateCheckResult& result, const QString& host)
{
    if (!InUse()) {
        // Tries again every 250 ms until the window is free, carrying copies of result and host.
        // With the window as context object, the timer does not fire after its end.
        QTimer::singleShot(250, this, [this, result, host] { ShowStartCheck(result, host); });
        return;
    }
    if (result.State == UpdateCheckState::NewerAvailable) {
        UpdateDialogInstance()->exec();
        return;
    }
    // An empty text means there is nothing worth telling, so the start stays quiet.
    const QString message = StartCheckMessage(result, State().View.LanguageFlag, host);
    if (!message.isEmpty())
        UserPrompts().Message(message, UpdateCaption(), PromptIcon::Error);
}

// This getter and those down to PositionPickerInstance build nothing themselves; they ask the
// controller in charge, which must already exist.
OpeningCountDialog* MainWindow::OpeningCountDialogInstance() const
{
    return sketch_->OpeningCountDialogInstance();
}
RectOpeningDialog* MainWindow::RectOpeningDialogInstance() const
{
    return sketch_->RectOpeningDialogInstance();
}
RoundOpeningDialog* MainWindow::RoundOpeningDialogInstance() const
{
    return sketch_->RoundOpeningDialogInstance();
}
PolygonOpeningDialog* MainWindow::PolygonOpeningDialogInstance() const
{
    return sketch_->PolygonOpeningDialogInstance();
}
AdditionalLoadsDialog* MainWindow::AdditionalLoadsDialogInstance() const
{
    return sketch_->AdditionalLoadsDialogInstance();
}
WarningBoxDialog* MainWindow::WarningBoxDialogInstance() const
{
    return calculation_->WarningBoxDialogInstance();
}
AnchorInsertionDialog* MainWindow::AnchorInsertionDialogInstance() const
{
    return result_->AnchorInsertionDialogInstance();
}
AnchorCoordinatesDialog* MainWindow::AnchorCoordinatesDialogInstance() const
{
    return result_->AnchorCoordinatesDialogInstance();
}
ConcreteSettingsDialog* MainWindow::ConcreteSettingsDialogInstance() const
{
    return result_->ConcreteSettingsDialogInstance();
}
UValueSettingsDialog* MainWindow::UValueSettingsDialogInstance() const
{
    return result_->UValueSettingsDialogInstance();
}
AnchorSettingsDialog* MainWindow::AnchorSettingsDialogInstance() const
{
    return result_->AnchorSettingsDialogInstance();
}
ProjectDataDialog* MainWindow::ProjectDataDialogInstance() const
{
    return projects_->ProjectDataDialogInstance();
}
PositionDialog* MainWindow::PositionDialogInstance() const
{
    return projects_->PositionDialogInstance();
}
PositionPicker* MainWindow::PositionPickerInstance() const
{
    return projects_->PositionPickerInstance();
}

void MainWindow::ShowConcreteSettings()
{
    result_->ShowConcreteSettings();
}

void MainWindow::ShowWelcomeDialog()
{
    projects_->ShowWelcomeDialog();
}

void MainWindow::ShowStepWidthDialog()
{
    StepWidthDialogInstance()->exec();
}

void MainWindow::ApplyTextsTo(QWidget* form)
{
    // A dialog built after the last language switch takes its texts now.
    ApplyWindowTexts(form, State(), Context(), Texts());
}

// ---- What the tests and the program reach ----------------------------------------

QWidget* MainWindow::PanelPicture() const
{
    return result_->PanelPicture();
}

QLineEdit* MainWindow::GeometryEdit(int number) const
{
    // Numbers that belong to no sketch field give null, so callers have to check the result.
    return IsSketchField(number) ? sketch_->Field(FieldOfNumber(number)) : nullptr;
}

void MainWindow::RefreshGeometryEdits()
{
    sketch_->RefreshFields();
}

void MainWindow::ShowPanelValues()
{
    sketch_->ShowPanelValues();
}

void MainWindow::CommitSketchField(int number)
{
    sketch_->CommitField(FieldOfNumber(number));
}

void MainWindow::Calculate()
{
    calculation_->Calculate();
}

void MainWindow::RedrawPanelView()
{
    result_->RedrawPanelView();
}

// ---- Drawing area, views and language ------------------------------------------------

void MainWindow::LayOutDrawingArea()
{
    ::LayOutDrawingArea(document_->View(), surface_->width(), surface_->height());
    // The free function of the same name has just stored the rectangle in the view state; from
    // there it goes to the surface. The bars stand in no layout, so their width has to follow by
    // hand.
    surface_->SetDrawArea(State().View.DrawArea);
    for (QToolBar* bar : {inputToolBar_, resultToolBar_})
        bar->setFixedWidth(surface_->width());
}

void MainWindow::WindowResized()
{
    // Takes the new size into the view state and tells whether it calls for a new layout; if not,
    // the picture stays as it is.
    if (!TakeWindowResize(document_->View(), surface_->width(), surface_->height()))
        return;
    // Asked before the pictures are hidden, as InResultView itself goes by the visibility of the
    // panel picture.
    if (InResultView()) {
        result_->HideResultPictures();
        LayOutDrawingArea();
        if (services_.RedrawPanelView)
            services_.RedrawPanelView();
    } else {
        // The old drawing is cleared before the area changes and redrawn when the new area is
        // known.
        sketch_->Clear();
        LayOutDrawingArea();
        sketch_->Redraw();
    }
}

bool MainWindow::InResultView() const
{
    // isHidden() tells whether the picture was hidden explicitly. isVisible() would also be false
    // while the whole window is not shown and would wrongly report the input view. The null test
    // covers calls made before BuildControls has set result_.
    return result_ && !result_->PanelPicture()->isHidden();
}

// Sets menus and bars for the input view; ShowResultMenus is its counterpart. The single items
// come after ShowView so that their setting has the last word.
void MainWindow::ShowInputMenus()
{
    actions_->ShowView(false);
    inputToolBar_->show();
    resultToolBar_->hide();
    for (Action item :
         {Action::SameSizeAnchors, Action::CleanPanelView, Action::ToggleAuxiliaryLines, Action::ToggleNormalForces})
        actions_->SetVisible(item, false);
    // The contour switches belong to an imported element. Without one they are left as they are
    // here; ImportModeController::ShowMode hides them.
    if (State().View.CadImportState[0] == 1) {
        for (Action item :
             {Action::ToggleFacingContour, Action::ToggleBearingContour, Action::ToggleIntersectionContour})
            actions_->SetVisible(item, true);
    }
    // The popups of the result view stay closed in this one.
    result_->DisarmPopups();
}

void MainWindow::ShowResultMenus()
{
    const DesignState& state = State();
    actions_->ShowView(true);
    inputToolBar_->hide();
    resultToolBar_->show();
    // Offered only for the BqWy system in the WyWy arrangement; for other combinations the item
    // disappears.
    actions_->SetVisible(Action::SameSizeAnchors, state.Input.AnchorSystem == AnchorSystemCode::BqWy &&
                                                      state.Input.AnchorArrangement == ArrangementCode::WyWy);
    for (Action item : {Action::CleanPanelView, Action::ToggleAuxiliaryLines, Action::ToggleNormalForces})
        actions_->SetVisible(item, true);
    for (Action item : {Action::ToggleFacingContour, Action::ToggleBearingContour, Action::ToggleIntersectionContour})
        actions_->SetVisible(item, false);
    // The opening popups stay closed in this view.
    sketch_->DisarmOpeningPopup();
}

// Holds back the commands of the input view until a project is chosen. The flag is kept because
// SyncWithState would otherwise show the bar again at the next change, and InUse and closeEvent
// read it too.
void MainWindow::AwaitProject(bool awaiting)
{
    awaitingProject_ = awaiting;
    inputToolBar_->setVisible(!awaiting && !InResultView());
}

// Renews all texts for the language in the state. The global function sets the general ones; the
// calls after it restore those that depend on the position and would otherwise be out of date.
void MainWindow::SetLanguage()
{
    ::SetLanguage(this, State(), *resources_.Context, resources_.Texts);
    sketch_->TakeFieldTexts();
    sketch_->SyncInputButtons();
    result_->SyncAddedAnchorButton();
    sketch_->ShowAdditionalLoad();
    projects_->ShowUndoHints();
    SyncWithState();
}

void MainWindow::ChooseLanguage(int language)
{
    // Stored first, since SetLanguage takes the language from the state and not as a parameter.
    document_->ApplyView([language](ViewState& v) { v.LanguageFlag = language; });
    SetLanguage();
    sketch_->Clear();
    sketch_->Redraw();
}

void MainWindow::OpenDocument(int document)
{
    const MakerContact& maker = resources_.Texts.Maker;
    // The approval numbers come from the maker texts and help to find the approval documents.
    const ApprovalNumbers approvals{maker.Value(QStringLiteral("ApprovalNumberKrt")),
                                    maker.Value(QStringLiteral("ApprovalNumberBqWy"))};
    const int language = State().View.LanguageFlag;
    const QString path = HelpDocumentPath(HelpDocument(document), language,
                                          QDir(ResourceFolder()).filePath(QStringLiteral("PDF-Files")), approvals);
    OpenWithDesktop(this, QUrl::fromLocalFile(path), language);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // A window gets show events again after being hidden. The flag is set before FirstShow runs,
    // so the start steps cannot be entered twice.
    if (!firstShowDone_) {
        firstShowDone_ = true;
        surface_->setFocus();
        FirstShow();
    }
}

void MainWindow::FirstShow()
{
    // A value other than 0 means the start has been dealt with; then neither the welcome dialog
    // nor the update check is scheduled.
    if (State().View.BearingChoiceState != 0)
        return;
    document_->View().BearingChoiceState = 1;
    SetLanguage();
    // After the window has been painted once.
    if (services_.ShowWelcome)
        QTimer::singleShot(0, this, [this] { services_.ShowWelcome(); });
    // The answer comes when it comes; the start does not wait for it.
    QTimer::singleShot(0, this, [this] { CheckForUpdateAtStart(); });
}

// Brings the controls in line with the document. It runs after changes announced by the document
// and at the end of SetLanguage, and works from the state alone, so it may be called at any time
// once the constructor has finished.
void MainWindow::SyncWithState()
{
    const DesignState& state = State();
    // The approvals menu is shown in German only.
    actions_->SetVisible(Action::ApprovalMenu, state.View.LanguageFlag == 1);
    const bool result = InResultView();
    resultToolBar_->setVisible(result);
    // Until a project is chosen at start the window offers no commands.
    inputToolBar_->setVisible(!result && !awaitingProject_);
    projects_->ShowLockState();
    // The buttons that show the position's switches follow every change, in
    // both views: no controller sets them after its own change.
    result_->SyncAddedAnchorButton();
    sketch_->SyncInputButtons();
    sketch_->ShowAnchorSystemButtons();
    if (!result)
        sketch_->SyncWithState();
    // Only schedules a repaint, so several changes in a row are drawn together.
    surface_->update();
}

// ---- Close and events ------------------------------------------------------------------

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Locked input or an imported element cannot be saved from here, so for these the window
    // closes without a question.
    const bool editable = State().View.InputLocked == 0 && State().View.CadImportState[0] == 0;
    const bool result = InResultView();
    // The field being typed in counts as left, in the settings written now
    // and in the position.
    if (editable && !result && !awaitingProject_)
        sketch_->CommitFocusedField();
    // view and state refer to the same document. The project folder is derived before the files
    // are written, so that they carry the current one.
    ViewState& view = document_->View();
    if (!view.ProjectFilePath.isEmpty())
        view.ProjectDirectory = SplitProjectPath(view.ProjectFilePath).Directory;
    const DesignState& state = State();
    // The settings are written before the question below, so they are kept even if the user then
    // cancels the close.
    if (services_.WriteUserDefaults)
        services_.WriteUserDefaults(state, Paths::DataFile(QStringLiteral("DefaultU.ini")));
    if (services_.WriteSessionSettings)
        services_.WriteSessionSettings(state, QDir(view.StartDirectory).filePath(QStringLiteral("LetzteSitzung.ini")));
    if (services_.WriteStockList) {
        // The stock list goes into the project folder, if there is one, and in addition into the
        // data folder.
        if (!view.ProjectDirectory.isEmpty())
            services_.WriteStockList(state, view.ProjectDirectory);
        services_.WriteStockList(state, view.StartDirectory);
    }

    // The result view always asks; the input view when what was entered
    // differs from what the position file holds (or there is none yet).
    const bool askToSave =
        editable &&
        (result || (!awaitingProject_ && !view.ProjectFilePath.isEmpty() && DiffersFromSavedPosition(state)));
    if (!askToSave) {
        event->accept();
        return;
    }
    const MessageCatalogue& messages = resources_.Context->Messages;
    // A warning: the wrong answer loses the position's changes.
    switch (AskNoteQuestion(UserPrompts(), messages, messages.SaveActivePositionQuestion, PromptButtons::YesNoCancel,
                            PromptIcon::Warning)) {
    case PromptAnswer::Cancel: event->ignore(); return;
    case PromptAnswer::Yes: {
        // A save that did not happen keeps the window, so nothing is lost.
        // The input view keeps the position as entered, to be calculated.
        const auto& save = result ? services_.RecalculateAndSave : services_.SaveEnteredPosition;
        // A missing save function counts like a failed save and keeps the window open.
        if (!save || !save()) {
            event->ignore();
            return;
        }
        event->accept();
        return;
    }
    case PromptAnswer::No: event->accept(); return;
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true ends the event for its receiver. Keys go through HandleKeyPress, everything
    // else to the editors.
    if (event->type() == QEvent::KeyPress) {
        if (HandleKeyPress(watched, event))
            return true;
    } else {
        // The sketch editor comes first and may use the event up; the result editor sees only what
        // is left, and its answer does not stop the event.
        if (sketch_->HandleEvent(watched, event))
            return true;
        result_->HandleEvent(watched, event);
    }
    return QMainWindow::eventFilter(watched, event);
}

// A key is handled once, at the control that has the focus, and left to
// that control as well; only Enter goes no further.
bool MainWindow::HandleKeyPress(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    // Keys typed in a dialog belong to another window and pass untouched.
    if (!widget || widget->window() != this)
        return false;
    // A key the focused field does not take travels on to its parents; act
    // on it once, where it arrives first.
    QWidget* focus = QApplication::focusWidget();
    // With the focus in a field, the key counts at that field and is skipped when it reaches the
    // parents. Without a focus in this window, it counts when it arrives at the window itself.
    const bool first = focus && focus->window() == this ? widget == focus : widget == this;
    if (!first)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Return is the main key, Enter the one on the number pad.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // Enter steps on to the next field of the input view.
        if (!InResultView() && State().View.InputLocked == 0) {
            // The focus chain is a ring, so the walk ends at the starting widget at the latest.
            // Hidden, disabled and non-Tab widgets are passed over; if nothing fits, the focus
            // stays where it is.
            for (QWidget* next = widget->nextInFocusChain(); next && next != widget; next = next->nextInFocusChain()) {
                if (next->window() == this && (next->focusPolicy() & Qt::TabFocus) && next->isVisible() &&
                    next->isEnabled()) {
                    next->setFocus(Qt::TabFocusReason);
                    break;
                }
            }
        }
        // Enter is used up here even in the result view or with locked input, where it moves
        // nothing.
        return true;
    }
    // One key can stand for several actions. What it means depends on the state, the current view
    // and whether the load field has the focus.
    const std::vector<KeyAction> actions =
        KeyActions(key->key(), key->modifiers(), KeyContextOf(State(), InResultView(), loadEdit_->hasFocus()));
    for (const KeyAction action : actions) {
        // Both editors are offered every action, in this order.
        sketch_->HandleKey(action);
        result_->HandleKey(action);
    }
    return false;
}
