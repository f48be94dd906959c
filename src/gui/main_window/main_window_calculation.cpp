// The calculation commands of the main window, the switch between its
// input view and its result view, and the redraw of the result view.

#include "base/truncate.h"
#include "input/geometry_edits.h"
#include "gui/main_window/main_window.h"
#include "gui/view/warning_box_dialog.h"
#include "input/forms/input_options.h"
#include "model/length_units.h"
#include "document/calculation_command.h"
#include "gui/common/panel_picture.h"
#include "view/panel_view.h"
#include "view/results_strip.h"

#include "gui/design/anchor_settings_dialog.h"
#include "gui/main_window/drawing_surface.h"

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

// Lets the calculation commands drive the window without knowing it: they call the steps of
// CalculationFrame, and each step is passed on to the window. RunCalculationCommand creates one on
// the stack for a single command, so a command must not keep the reference it is given.
class MainWindow::CalculationSteps : public CalculationFrame {
public:
    explicit CalculationSteps(MainWindow& window) : w_(window) {}

    void CommitPendingEdits() override { w_.CommitFocusedField(); }
    void EndOpeningMoveMode() override { w_.EndOpeningMoveMode(); }
    // An unknown field number gives a null pointer and is ignored. Selecting the text lets the
    // next typed digit replace the old value.
    void FocusLayerField(int field) override
    {
        if (QLineEdit* edit = w_.edits_.value(field)) {
            edit->setFocus();
            edit->selectAll();
        }
    }
    void ShowResultView() override { w_.ShowResultView(); }
    void RedrawPanelView() override { w_.RedrawPanelView(); }
    void ShowAnchorWarningBox() override { w_.ShowAnchorWarning(); }
    void ShowInputView() override { w_.ShowInputViewAfterDesign(); }
    void EndEditAndRedraw() override { w_.EndEditAndRedraw(); }
    void HideInputForSettings() override { w_.HideInputForSettings(); }
    // The dialog gets the design as a callback that uses this same object as its frame, so the
    // steps of that design act on the window while the dialog's Run is still going on.
    void ShowAnchorSettings() override
    {
        // "Berechnung" designs inside the dialog's transaction.
        const int result = w_.ShowAnchorSettingsDialog(
            [this](DesignState& s) { SettingsCalculateCommand(s, w_.Context(), w_.UserPrompts(), *this); });
        // Any other result, closing the dialog included, takes the way back to the geometry. After
        // a calculation nothing more is done here, since the callback is what designs.
        if (result != AnchorSettingsDialog::Calculation)
            SettingsGeometryCommand(w_.document_->StateForWindow(), *this);
    }
    bool SavePosition() override
    {
        return SaveCalculatedPosition(w_.document_->StateForWindow(), w_.Context(), w_.UserPrompts());
    }

private:
    MainWindow& w_;
};

void MainWindow::ConnectCalculationHandlers()
{
    const auto on = [this](int button, auto handler) {
        if (QToolButton* b = Button(button))
            connect(b, &QToolButton::clicked, this, handler);
    };
    on(3, [this] { Calculate(); });
    on(7, [this] { BackToInput(); });
    on(13, [this] { Recalculate(); });
    on(44, [this] { RecalculateWithStock(); });
    // The cast is unchecked: picture 1 has to be created as a PanelViewPicture, while 2 to 6 are
    // used as AnchorPicture.
    auto* picture = static_cast<PanelViewPicture*>(images_[1]);
    connect(picture, &PanelViewPicture::mouseMoved, this, &MainWindow::ShowMouseCoordinates);
}

// A click on a tool button normally leaves the focus in the edit field, so no focus-out event
// commits what was typed. The commands call this step to bring the value into the state before
// they calculate.
void MainWindow::CommitFocusedField()
{
    for (auto it = edits_.cbegin(); it != edits_.cend(); ++it) {
        // At most one field has the focus, so the search stops after it. Leaving at once also
        // matters because the commit may move the focus.
        if (it.value()->hasFocus() && IsGeometryEdit(it.key())) {
            CommitSketchField(it.key());
            return;
        }
    }
}

// The common path of the calculation commands. The command works directly on the window's state;
// the empty edit afterwards announces the change. This happens whether the command returns true or
// false, and its result is handed to the caller last.
bool MainWindow::RunCalculationCommand(const CalculationCommandFunction& command)
{
    CalculationSteps steps(*this);
    const bool result = command(document_->StateForWindow(), Context(), UserPrompts(), steps);
    // The commands changed the position: views and undo follow. A design
    // may have used another anchor system than the one pressed.
    document_->ApplyInput([](DesignState&) {});
    ShowAnchorSystemButtons();
    return result;
}

// Reads the boxes as they stand now. Boxes 3 to 5 are no joints: a click on them is written to the
// input straight away.
JointEdges MainWindow::CheckedJoints() const
{
    JointEdges joints;
    joints.top = checkBoxes_[2]->isChecked();
    joints.left = checkBoxes_[6]->isChecked();
    joints.bottom = checkBoxes_[7]->isChecked();
    joints.right = checkBoxes_[8]->isChecked();
    return joints;
}

void MainWindow::Calculate()
{
    // Read before the command starts and captured by reference, which holds because the command
    // runs to its end inside RunCalculationCommand.
    const JointEdges joints = CheckedJoints();
    RunCalculationCommand([&joints](DesignState& s, const DesignContext& c, Prompts& p, CalculationFrame& f) {
        CalculateCommand(s, c, p, f, joints);
        return true;
    });
}

void MainWindow::BackToInput()
{
    RunCalculationCommand([](DesignState& s, const DesignContext& c, Prompts& p, CalculationFrame& f) {
        BackToInputCommand(s, c, p, f);
        return true;
    });
}

bool MainWindow::RecalculateAndSave()
{
    // Here :: picks the free command function; the plain name would mean this method itself.
    return RunCalculationCommand(::RecalculateAndSave);
}

void MainWindow::Recalculate()
{
    RunCalculationCommand(RecalculateCommand);
}

void MainWindow::RecalculateWithStock()
{
    RunCalculationCommand(StockRecalculateCommand);
}

// Switches the controls, menus and tool bars over but draws no panel image; that is the separate
// RedrawPanelView step.
void MainWindow::ShowResultView()
{
    DesignState& state = document_->StateForWindow();
    SetAllDimensionVisibility(state.View, state.Input);
    for (QLineEdit* edit : std::as_const(edits_))
        edit->hide();
    for (QCheckBox* box : std::as_const(checkBoxes_))
        box->hide();
    EnableInputViewItems(false);
    toolBar1_->hide();
    toolBar2_->show();
    SetItemVisible(QStringLiteral("alleAnkergleichgross1"),
                   state.Input.AnchorSystem == AnchorSystemCode::BqWy &&
                       state.Input.AnchorArrangement == ArrangementCode::WyWy);
    for (const char* name : {"BildsubernTasteC1", "HilfslinienTasteH1", "NormalkrfteTasteN1"})
        SetItemVisible(QString::fromLatin1(name), true);
    for (const char* name : {"VorsatzschichtTasteV1", "TragschichtTasteT1", "SchnittpolygonTasteS1"})
        SetItemVisible(QString::fromLatin1(name), false);
    // This queues a repaint of the surface; it does not paint at once.
    surface_->update();
}

// Unlike ShowResultView it leaves menus and tool bars alone. The flag set here stays on until
// ShowInputViewAfterDesign clears it.
void MainWindow::HideInputForSettings()
{
    for (QLineEdit* edit : std::as_const(edits_))
        edit->hide();
    for (QCheckBox* box : std::as_const(checkBoxes_))
        box->hide();
    // The sheet stays empty behind the dialog.
    sketchHidden_ = true;
    surface_->update();
}

void MainWindow::ShowInputViewAfterDesign()
{
    DesignState& state = document_->StateForWindow();
    // Cleared first, so that the redraw further down already finds the sketch shown again.
    sketchHidden_ = false;
    ShowInputMenus();
    HideResultLabels();
    SetAllDimensionVisibility(state.View, state.Input);
    RedrawInputSketch();
    // With an imported panel the focus is not put into the first field.
    if (state.View.CadImportState[0] == 0) {
        if (QLineEdit* first = edits_.value(1)) {
            first->setFocus();
            first->selectAll();
        }
    }
}

void MainWindow::ShowAnchorWarning()
{
    // The kind has to be set before exec, which blocks until the box is closed.
    warningBoxDialog_->SetKind(WarningKind::CheckAnchors);
    warningBoxDialog_->exec();
}

void MainWindow::RedrawPanelView()
{
    DesignState& state = document_->StateForWindow();
    // Prepares the view before anything is placed. The transform is read from the state further
    // down, so pictures and labels use the same mapping as the drawing.
    const std::vector<AnchorMarker> markers = PreparePanelView(state);

    // Image1 lies at the top of the drawing area and is as large as the screen.
    auto* picture = static_cast<PanelViewPicture*>(images_[1]);
    // Without a screen 1920 x 1080 is assumed. The larger of screen and surface counts for each
    // direction: a surface 2560 wide on a 1920 wide screen gives a picture 2560 wide.
    const QSize screen = this->screen() ? this->screen()->size() : QSize(1920, 1080);
    picture->setGeometry(0, state.View.DrawArea[1], std::max(screen.width(), surface_->width()),
                         std::max(screen.height(), surface_->height()));
    // Rendered at the picture's current size, so the geometry must be set beforehand.
    picture->SetImage(RenderPanelView(state, Context(), picture->size()));
    picture->show();
    // The stacking order is built from below: the drawing at the bottom, then the tool bar, the
    // anchor pictures and last the two labels.
    picture->lower();
    toolBar2_->raise();

    const PanelTransform t = PanelTransform::FromArray(state.View.PanelViewTransform);
    // All are hidden first, so an anchor that has no marker any more disappears.
    for (int image = 2; image <= 6; ++image)
        images_[image]->hide();
    for (const AnchorMarker& m : markers) {
        auto* anchor = static_cast<AnchorPicture*>(images_[m.Picture]);
        anchor->SetMarker(m, state.View.AnchorColour, state.View.OverlayPenWidth);
        anchor->setGeometry(AnchorMarkerRect(state, t, m));
        anchor->show();
        anchor->raise();
    }
    const ResultLabelPlaces labels = PlaceResultLabels(t, label8_->sizeHint().height());
    label7_->move(labels.Label7);
    label8_->move(labels.Label8);
    label7_->show();
    label8_->show();
    label7_->raise();
    label8_->raise();
}

// The position is in pixels of the panel picture. It is turned into design coordinates, then into
// the display unit, and fractions are cut off, not rounded: 12.9 is shown as 12.
void MainWindow::ShowMouseCoordinates(QPoint position)
{
    const DesignState& state = document_->State();
    const PanelTransform t = PanelTransform::FromArray(state.View.PanelViewTransform);
    const float x = ToDisplay(state.Input, t.DesignX(float(position.x())));
    const float y = ToDisplay(state.Input, t.DesignY(float(position.y())));
    label7_->setText(QStringLiteral("X: %1").arg(TruncateToInt(x)));
    label8_->setText(QStringLiteral("Y: %1").arg(TruncateToInt(y)));
    // The text changes length with the value, for example from "X: 9" to "X: 1250", and would be
    // cut off at the old label size.
    label7_->adjustSize();
    label8_->adjustSize();
}
