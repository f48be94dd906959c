#include "gui/main_window/main_window.h"
#include "storage/position_file_reader.h"
#include "storage/session_settings.h"
#include "storage/user_defaults.h"
#include "gui/common/panel_picture.h"

#include "base/colour_value.h"
#include "base/number_format.h"
#include "base/paths.h"
#include "design/geometry_pass.h"
#include "input/geometry_edits.h"
#include "gui/main_window/drawing_surface.h"
#include "gui/main_window/main_menus.h"
#include "gui/main_window/main_toolbars.h"
#include "gui/view/product_window.h"
#include "gui/common/qt_prompts.h"
#include "gui/input/step_width_dialog.h"
#include "gui/view/warning_box_dialog.h"
#include "storage/project_path.h"
#include "view/window_layout.h"
#include "input/imported_sketch.h"
#include "input/input_sketch_painter.h"
#include "input/sketch_edit_placement.h"
#include "settings/table_loader.h"
#include "gui/common/window_language.h"
#include "texts/message_boxes.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// The sketch fields are small: they stand beside the dimension lines.
QFont SketchFieldFont(const QFont& base)
{
    QFont f = base;
    f.setPixelSize(11);
    return f;
}

}  // namespace

MainWindow::MainWindow(ProgramResources resources, MainWindowServices services, QWidget* parent)
    : QMainWindow(parent),
      resources_(std::move(resources)),
      services_(std::move(services)),
      document_(new PositionDocument(this)),
      prompts_(std::make_unique<QtPrompts>(this))
{
    // The position file sets no control of this window directly: the window
    // shows the state as a whole after every load.
    loadControls_ = std::make_unique<PositionFileControls>();
    activePrompts_ = prompts_.get();
    // The result view's own redraw and save, unless the caller brings others.
    if (!services_.RedrawPanelView)
        services_.RedrawPanelView = [this] { RedrawPanelView(); };
    if (!services_.RecalculateAndSave)
        services_.RecalculateAndSave = [this] { return RecalculateAndSave(); };
    // The settings files of the data folder; a file that cannot be read or
    // written is named in a message and changes nothing.
    const QString version = resources_.Context->Constants.VersionText;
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
    if (!services_.WriteSessionSettings) {
        services_.WriteSessionSettings = [this](const DesignState& s, const QString& path) {
            if (const auto written = ::WriteSessionSettings(s, path); !written)
                ShowErrorBox(UserPrompts(), resources_.Context->Messages, written.error().ToString());
        };
    }
    setObjectName(QStringLiteral("Form1"));
    resize(1280, 800);

    DesignState& state = document_->StateForWindow();
    BuildMainMenus(this);
    BuildControls();
    FormCreate();
    ApplyTableStartValues(state, resources_.Context->Tables);
    ApplyArticlePrefixes(state.View, resources_.Articles);
    state.View.WindowSize[2] = width();
    state.View.WindowSize[3] = height();
    // The check marks of the menus follow the state as the user defaults left it.
    ConnectHandlers();
    ConnectMenuHandlers();
    ConnectConcreteDialogHandlers();
    ConnectUValueDialogHandlers();
    ConnectAdditionalLoadsHandlers();
    ConnectAnchorDialogHandlers();
    ConnectPolygonDialogHandlers();
    ConnectOpeningDialogHandlers();
    ConnectEditingHandlers();
    ConnectEditCommitHandlers();
    ConnectOptionHandlers();
    ConnectAnchorHandlers();
    ConnectCalculationHandlers();
    ConnectAnchorSettingsHandlers();
    ConnectPositionHandlers();
    MarkUnavailableItems();

    // The program's small dialogs live as long as the main window.
    stepWidthDialog_ = new StepWidthDialog(*document_, [this]() -> Prompts& { return UserPrompts(); }, this);
    warningBoxDialog_ = new WarningBoxDialog(*document_, resources_.Texts.Maker, this);
    productWindow_ = new ProductWindow(*document_, resources_.Texts.Maker, this);

    RefreshGeometryEdits();
    ShowAdditionalLoad();
    ShowInputMenus();
    SyncInputButtons();
    ShowAnchorSystemButtons();
    RedrawInputSketch();
    connect(document_, &PositionDocument::changed, this, &MainWindow::SyncWithState);
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow()
{
    // The undo ring writes nothing while the window goes.
    document_->SetSnapshotWriter({});
    qApp->removeEventFilter(this);
}

void MainWindow::FormCreate()
{
    DesignState& state = document_->StateForWindow();
    setWindowTitle(QStringLiteral("NORVICK VRK-System"));
    // The program writes its settings into its data folder.
    state.View.StartDirectory = Paths::DataDir();
    state.View.StockTableSpec = QStringLiteral("'") + QDir(state.View.StartDirectory).filePath(QStringLiteral("BQ_WY_NORVICK.DB")) +
                                QStringLiteral("'");
    const QString defaults = Paths::DataFile(QStringLiteral("DefaultU.ini"));
    if (QFileInfo::exists(defaults) && services_.ReadUserDefaults)
        services_.ReadUserDefaults(state, defaults);
    // The design tables were read with the program's resources.
}

void MainWindow::BuildControls()
{
    surface_ = new DrawingSurface(this);
    setCentralWidget(surface_);
    surface_->SetPainter([this](QPainter& p) { PaintSketch(p); });

    const QFont normal = font();
    const MainToolBars bars = BuildMainToolBars(surface_);
    toolBar1_ = bars.Input;
    toolBar2_ = bars.Result;
    for (QToolBar* bar : {toolBar1_, toolBar2_}) {
        bar->move(0, 0);
        bar->setFixedHeight(38);
    }

    const DesignState& state = document_->State();
    const QFont small = SketchFieldFont(normal);
    auto makeEdit = [&](int number) {
        auto* edit = new QLineEdit(surface_);
        edit->setObjectName(QStringLiteral("Edit%1").arg(number));
        edit->setFont(small);
        edit->setAlignment(Qt::AlignCenter);
        // The narrow fields must hold "1200.0" or "120.00": the text may use
        // the whole width inside the frame.
        edit->setTextMargins(-2, 0, -2, 0);
        edit->hide();  // the sketch places and shows the fields
        // The window's application-wide filter sees the field's events.
        edits_.insert(number, edit);
    };
    for (int n = 1; n <= kLastGeometryEdit; ++n) {
        if (IsGeometryEdit(n))
            makeEdit(n);
    }
    makeEdit(69);
    makeEdit(70);
    auto sizeEdits = [this, &state] {
        for (auto it = edits_.cbegin(); it != edits_.cend(); ++it) {
            const bool narrow = IsNarrowGeometryEdit(it.key());
            it.value()->setFixedSize(narrow ? state.View.SketchEditWidthNarrow : state.View.SketchEditWidth,
                                     state.View.SketchEditHeight);
        }
    };
    sizeEdits();

    for (int n = 1; n <= 8; ++n) {
        auto* box = new QCheckBox(surface_);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(n));
        box->setFont(small);
        box->hide();
        checkBoxes_.insert(n, box);
    }
    checkBoxes_[3]->setFixedHeight(15);
    checkBoxes_[4]->setFixedHeight(15);
    checkBoxes_[5]->setFixedSize(95, 15);

    for (const char* name : {"Label9", "Label12"}) {
        auto* label = new QLabel(surface_);
        label->setObjectName(QString::fromLatin1(name));
        label->hide();
    }
    label7_ = new QLabel(surface_);
    label7_->setObjectName(QStringLiteral("Label7"));
    label7_->hide();
    label8_ = new QLabel(surface_);
    label8_->setObjectName(QStringLiteral("Label8"));
    label8_->hide();

    // The panel view and the anchor pictures over it.
    for (int i = 1; i <= 6; ++i) {
        QWidget* image = i == 1 ? static_cast<QWidget*>(new PanelViewPicture(surface_)) : new AnchorPicture(surface_);
        image->setObjectName(QStringLiteral("Image%1").arg(i));
        image->hide();
        images_[i] = image;
    }

    LayOutDrawingArea();
}

void MainWindow::ConnectHandlers()
{
    connect(surface_, &DrawingSurface::resized, this, [this] {
        DesignState& state = document_->StateForWindow();
        if (!TakeWindowResize(state.View, surface_->width(), surface_->height()))
            return;
        if (InResultView()) {
            HideResultLabels();
            LayOutDrawingArea();
            if (services_.RedrawPanelView)
                services_.RedrawPanelView();
        } else {
            ClearInputSketch();
            LayOutDrawingArea();
            RedrawInputSketch();
        }
    });
    for (int button : {5, 6, 38}) {
        if (QToolButton* b = Button(button))
            connect(b, &QToolButton::clicked, this, [this, button] { ChooseAnchorSystem(button); });
    }
    connect(Button(36), &QToolButton::clicked, this,
            [this] { OpenMakerPage(this, resources_.Texts.Maker, document_->State().View.LanguageFlag); });
    for (int button : {18, 8})
        connect(Button(button), &QToolButton::clicked, this, &QWidget::close);
}

void MainWindow::LayOutDrawingArea()
{
    DesignState& state = document_->StateForWindow();
    ::LayOutDrawingArea(state.View, surface_->width(), surface_->height());
    surface_->SetDrawArea(state.View.DrawArea);
    for (QToolBar* bar : {toolBar1_, toolBar2_})
        bar->setFixedWidth(surface_->width());
}

bool MainWindow::InResultView() const
{
    return images_[1] && !images_[1]->isHidden();
}

void MainWindow::SetLanguage()
{
    DesignState& state = document_->StateForWindow();
    ::SetLanguage(this, state, *resources_.Context, resources_.Texts);
    SyncInputButtons();
    ShowAdditionalLoad();
    SyncWithState();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!firstShowDone_) {
        firstShowDone_ = true;
        surface_->setFocus();
        FirstShow();
    }
}

void MainWindow::FirstShow()
{
    DesignState& state = document_->StateForWindow();
    if (state.View.BearingChoiceState != 0)
        return;
    state.View.BearingChoiceState = 1;
    SetLanguage();
    // After the window has been painted once.
    if (services_.ShowWelcome)
        QTimer::singleShot(0, this, [this] { services_.ShowWelcome(); });
}

void MainWindow::SyncWithState()
{
    const DesignState& state = document_->State();
    SetItemVisible(QStringLiteral("Zulassung1"), state.View.LanguageFlag == 1);
    const bool result = InResultView();
    toolBar2_->setVisible(result);
    // Until a project is chosen at start the window offers no commands.
    toolBar1_->setVisible(!result && !awaitingProject_);
    ShowLockState();
    if (!result) {
        if (state.View.InputLocked == 1)
            DisableGeometryEdits();
        else if (state.View.RectOpeningSelected == 0 && state.View.RoundOpeningSelected == 0 &&
                 state.View.PolyOpeningSelected == 0)
            EnableGeometryEdits();
        // The fields show the values as stored, in the display format.
        ShowPanelValues();
        Button(12)->setChecked(state.Input.HjAnchorState[0] == 1);
        ShowJointCheckBoxes();
        if (state.View.SketchRepaintPending == 1)
            RedrawInputSketch();
        else
            PlaceSketchControls();
    }
    surface_->update();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    DesignState& state = document_->StateForWindow();
    if (!state.View.ProjectFilePath.isEmpty())
        state.View.ProjectDirectory = SplitProjectPath(state.View.ProjectFilePath).Directory;
    if (services_.WriteUserDefaults)
        services_.WriteUserDefaults(state, Paths::DataFile(QStringLiteral("DefaultU.ini")));
    if (services_.WriteSessionSettings)
        services_.WriteSessionSettings(state, QDir(state.View.StartDirectory).filePath(QStringLiteral("LetzteSitzung.ini")));
    if (services_.WriteStockList) {
        if (!state.View.ProjectDirectory.isEmpty())
            services_.WriteStockList(state, state.View.ProjectDirectory);
        services_.WriteStockList(state, state.View.StartDirectory);
    }

    const bool askToSave = state.View.InputLocked == 0 && state.View.CadImportState[0] == 0 && InResultView();
    if (!askToSave) {
        event->accept();
        return;
    }
    const MessageCatalogue& messages = resources_.Context->Messages;
    switch (AskNoteQuestion(UserPrompts(), messages, messages.SaveActivePositionQuestion, PromptButtons::YesNoCancel)) {
    case PromptAnswer::Cancel:
        event->ignore();
        return;
    case PromptAnswer::Yes:
        // A save that did not happen keeps the window, so nothing is lost.
        if (!services_.RecalculateAndSave || !services_.RecalculateAndSave()) {
            event->ignore();
            return;
        }
        event->accept();
        return;
    case PromptAnswer::No:
        event->accept();
        return;
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Keys and clicks of the input view (main_window_keys.cpp); only Enter is swallowed.
    if (HandleEditingEvent(watched, event))
        return true;
    HandleOptionEvent(watched, event);
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton &&
        watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this) {
        HandleRightButtonRelease();
    }
    if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
        if (event->type() == QEvent::ToolTip && document_->State().View.QuickInfoOn != 1)
            return true;
        if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
        if (event->type() == QEvent::FocusOut)
            FieldFocusOut(edit, event);
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::HandleRightButtonRelease()
{
    if (document_->State().View.ClickedImage == 0)
        return;
    ArmedPopup popup = ArmedPopup::None;
    document_->ApplyView([&popup](DesignState& s) { popup = ArmPopupOnRightRelease(s.View); });
    const QString name = popup == ArmedPopup::PinMenu     ? QStringLiteral("PopupMenu2")
                         : popup == ArmedPopup::AnchorMenu ? QStringLiteral("PopupMenu1")
                                                           : QString();
    if (name.isEmpty())
        return;
    if (auto* menu = findChild<QMenu*>(name))
        menu->popup(QCursor::pos());
}

// ---- Geometry fields --------------------------------------------------------

void MainWindow::RefreshGeometryEdits()
{
    const DesignState& state = document_->State();
    for (auto it = edits_.cbegin(); it != edits_.cend(); ++it) {
        if (!IsGeometryEdit(it.key()))
            continue;
        int colour = state.View.OpeningColourTs;
        switch (GeometryEditColour(it.key())) {
        case EditColourRole::BearingLayer: colour = state.View.TsColour; break;
        case EditColourRole::FacingLayer: colour = state.View.VsColour; break;
        case EditColourRole::Opening: break;
        }
        QPalette p = it.value()->palette();
        p.setColor(QPalette::Text, ColourFromValue(colour));
        it.value()->setPalette(p);
    }
    ShowPanelValues();
}

void MainWindow::ShowPanelValues()
{
    const DesignState& state = document_->State();
    for (const EditValue& v : PanelEditValues(state.Input))
        edits_[v.Edit]->setText(FormatEditValue(state.Input, v));
    // The point of the additional load is a position: one digit more.
    const int precision = state.Input.DisplayPrecision + 1;
    edits_[69]->setText(FormatEditValue(state.Input, {69, state.Input.ExtraLoad[1], precision}));
    edits_[70]->setText(FormatEditValue(state.Input, {70, state.Input.ExtraLoad[2], precision}));
    ShowOpeningValues();
}

void MainWindow::ShowOpeningValues()
{
    const DesignState& state = document_->State();
    for (const EditValue& v : OpeningEditValues(state.Input))
        edits_[v.Edit]->setText(FormatEditValue(state.Input, v));
}

void MainWindow::SetGeometryEditsEnabled(bool enabled)
{
    for (auto it = edits_.cbegin(); it != edits_.cend(); ++it)
        it.value()->setEnabled(enabled);
    if (auto* load = toolBar1_->findChild<QLineEdit*>(QStringLiteral("Edit68")))
        load->setEnabled(enabled);
    for (QCheckBox* box : std::as_const(checkBoxes_))
        box->setEnabled(enabled);
}

void MainWindow::ShowAdditionalLoad()
{
    const DesignState& state = document_->State();
    if (auto* load = toolBar1_->findChild<QLineEdit*>(QStringLiteral("Edit68")))
        load->setText(QStringLiteral("F=") + FormatFixed(state.Input.ExtraLoad[0], state.Input.DisplayPrecision, 1) +
                      QStringLiteral(" kN"));
}

// ---- View helpers -----------------------------------------------------------

void MainWindow::HideResultLabels()
{
    for (int i = 1; i <= 6; ++i)
        images_[i]->hide();
    label7_->hide();
    label8_->hide();
    surface_->update();
}

void MainWindow::UnlockEditing()
{
    const MessageCatalogue& messages = resources_.Context->Messages;
    document_->ApplyView([](DesignState& s) { s.View.InputLocked = 0; });
    for (int button : {25, 26}) {
        if (QToolButton* b = Button(button)) {
            b->setChecked(false);
            b->setToolTip(messages.LockEditingHint);
        }
    }
    EnableGeometryEdits();
}

void MainWindow::SyncInputButtons()
{
    const DesignState& state = document_->State();
    const MessageCatalogue& messages = resources_.Context->Messages;
    Button(1)->setChecked(state.Input.RidgeInTs == 1.0f);
    Button(2)->setChecked(state.Input.RidgeInVs == 1.0f);
    Button(12)->setChecked(state.Input.HjAnchorState[0] == 1);
    checkBoxes_[3]->setChecked(state.Input.CornerReturnLeft == 1);
    checkBoxes_[4]->setChecked(state.Input.CornerReturnRight == 1);
    checkBoxes_[5]->setChecked(state.Input.BottomDetailOn == 1.0f);
    const bool added = state.Input.AddedAnchorActive == 1;
    Button(19)->setChecked(added);
    Button(19)->setToolTip(added ? messages.RemoveAnchorHint : messages.AddAnchorHint);
}

void MainWindow::EnableInputViewItems(bool enabled)
{
    for (const char* name : {"allePositionendrucken1", "alleMaesichtbar1", "Sprache1", "Masseinheit1", "Stiftfarben1",
                             "Lagerbestand1", "LadenStandartEinstellungen1", "NeuesProjekt1"})
        SetItemEnabled(QString::fromLatin1(name), enabled);
    // Export works on a calculated position.
    SetItemEnabled(QStringLiteral("Export1"), !enabled);
}

void MainWindow::ShowInputMenus()
{
    EnableInputViewItems(true);
    toolBar1_->show();
    toolBar2_->hide();
    for (const char* name : {"alleAnkergleichgross1", "BildsubernTasteC1", "HilfslinienTasteH1", "NormalkrfteTasteN1"})
        SetItemVisible(QString::fromLatin1(name), false);
    if (document_->State().View.CadImportState[0] == 1) {
        for (const char* name : {"VorsatzschichtTasteV1", "TragschichtTasteT1", "SchnittpolygonTasteS1"})
            SetItemVisible(QString::fromLatin1(name), true);
    }
}

void MainWindow::ClearInputSketch()
{
    surface_->update();
}

void MainWindow::RedrawInputSketch()
{
    // The redraw recomputes what the sketch, the hit tests and the design read,
    // for the drawing area as it is now.
    RebuildDerivedGeometry(document_->StateForWindow());
    // The pass switches the HJ anchors off where they cannot apply.
    Button(12)->setChecked(document_->State().Input.HjAnchorState[0] == 1);
    PlaceSketchControls();
    surface_->update();
}

void MainWindow::PlaceSketchControls()
{
    if (InResultView())
        return;
    const DesignState& state = document_->State();
    if (state.View.CadImportState[0] == 1) {
        // The imported element has no fields of its own; only the point of
        // the additional load is typed beside the sketch.
        for (QLineEdit* edit : std::as_const(edits_))
            edit->hide();
        for (QCheckBox* box : std::as_const(checkBoxes_))
            box->hide();
        if (state.Input.ExtraLoad[0] != 0) {
            const ImportedSketchTransform t = ComputeImportedSketchTransform(state.Derived.Import.Extent, state.View);
            const auto [r69, r70] = LoadPointEditRects(ImportedLoadPointPixel(t, state.Input), edits_[69]->size(),
                                                       edits_[70]->size());
            edits_[69]->move(r69.topLeft());
            edits_[70]->move(r70.topLeft());
            edits_[69]->setVisible(state.View.DimensionEditVisible[26] == 1);
            edits_[70]->setVisible(state.View.DimensionEditVisible[27] == 1);
        }
        return;
    }
    SketchControlSizes sizes;
    sizes.CheckBox3 = checkBoxes_[3]->size();
    sizes.CheckBox4 = checkBoxes_[4]->size();
    sizes.CheckBox5 = checkBoxes_[5]->size();
    sizes.Edit69 = edits_[69]->size();
    sizes.Edit70 = edits_[70]->size();
    sizes.JointCheckBoxHeight = checkBoxes_[1]->height();
    const auto apply = [this](const std::vector<PlacedSketchControl>& placed) {
        for (const PlacedSketchControl& p : placed) {
            QWidget* w = nullptr;
            switch (p.Control.Kind) {
            case SketchControlKind::Edit: w = edits_.value(p.Control.Number); break;
            case SketchControlKind::CheckBox: w = checkBoxes_.value(p.Control.Number); break;
            case SketchControlKind::Label:
                w = surface_->findChild<QLabel*>(QStringLiteral("Label%1").arg(p.Control.Number));
                break;
            }
            if (!w)
                continue;
            w->move(p.Rect.topLeft());
            w->setVisible(p.Visible);
        }
    };
    apply(PlaceFrontViewEdits(state.Input, state.Derived, state.View, sizes));
    apply(PlaceSectionEdits(state.Input, state.Derived, state.View, sizes));
    apply(PlaceDetailEdits(state.Input, state.View, sizes));
}

void MainWindow::PaintSketch(QPainter& painter)
{
    if (InResultView() || sketchHidden_)
        return;
    const auto caption = [this](const char* name) {
        const auto* label = surface_->findChild<QLabel*>(QString::fromLatin1(name));
        return label ? label->text() : QString();
    };
    const DesignState& state = document_->State();
    if (state.View.CadImportState[0] == 1) {
        const auto hint = [this](int edit) { return edits_.value(edit) ? edits_.value(edit)->toolTip() : QString(); };
        PaintImportedInputSketch(painter, state,
                                 {caption("Label9"), hint(4), hint(5), hint(6),
                                  state.View.LanguageFlag == 2 ? QStringLiteral("Weight of facing layer")
                                                               : QStringLiteral("Gewichtskraft der VS")});
        return;
    }
    PaintStandardInputSketch(painter, state, {caption("Label9"), caption("Label12")});
}

// ---- Items ------------------------------------------------------------------

QAction* MainWindow::Item(const QString& name) const
{
    if (auto* action = findChild<QAction*>(name))
        return action;
    if (auto* menu = findChild<QMenu*>(name))
        return menu->menuAction();
    return nullptr;
}

QToolButton* MainWindow::Button(int number) const
{
    return surface_->findChild<QToolButton*>(QStringLiteral("SpeedButton%1").arg(number));
}

void MainWindow::SetItemEnabled(const QString& name, bool enabled)
{
    if (QAction* item = Item(name))
        item->setEnabled(enabled && !unavailable_.contains(name));
}

void MainWindow::SetItemVisible(const QString& name, bool visible)
{
    if (QAction* item = Item(name))
        item->setVisible(visible);
}
