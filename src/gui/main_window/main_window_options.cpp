// The small option handlers of the main window: the joint-edge check
// boxes, the HJ-anchor mode and the HJ flag of an opening, the additional
// load and its point, the contour and label toggles of "Funktionen" and
// the anchor popup's options.

#include "design/anchor_linking.h"
#include "input/geometry_edits.h"
#include "gui/main_window/main_window.h"
#include "texts/input_texts.h"
#include "input/entry/number_input.h"
#include "input/forms/input_options.h"
#include "texts/message_boxes.h"

#include <QAction>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>

namespace {

// Contours belong to the input sketch and panel labels to the panel view. ToggleContour and
// TogglePanelViewLabels translate the values to ViewToggle and redraw the view concerned.
enum Contour { kFacing, kBearing, kIntersection };
enum PanelLabels { kAuxiliaryLines, kNormalForces };

}  // namespace

void MainWindow::ConnectOptionHandlers()
{
    // clicked is sent for the user's clicks but not for setChecked, so ShowJointCheckBoxes can set
    // the boxes without starting JointCheckBoxClicked again.
    for (int box : kJointCheckBoxes) {
        connect(checkBoxes_[box], &QCheckBox::clicked, this,
                [this, box](bool checked) { JointCheckBoxClicked(box, checked); });
    }
    connect(Button(12), &QToolButton::clicked, this, [this] { ToggleHjAnchorButton(); });

    auto on = [this](const char* name, auto handler) {
        if (QAction* action = Item(QString::fromLatin1(name)))
            connect(action, &QAction::triggered, this, handler);
    };
    // The digits in the item names do not follow the opening kinds: 4 is the rectangular popup, 2
    // the round and 3 the polygonal one. ToggleSelectedOpeningHj holds the same pairing and must
    // be changed together with this.
    on("HJAnker4", [this] { ToggleSelectedOpeningHj(int(OpeningKind::Rect)); });
    on("HJAnker2", [this] { ToggleSelectedOpeningHj(int(OpeningKind::Round)); });
    on("HJAnker3", [this] { ToggleSelectedOpeningHj(int(OpeningKind::Polygon)); });
    on("VorsatzschichtTasteV1", [this] { ToggleContour(kFacing); });
    on("TragschichtTasteT1", [this] { ToggleContour(kBearing); });
    on("SchnittpolygonTasteS1", [this] { ToggleContour(kIntersection); });
    // Changes no state; it just asks for a new drawing. The callback is optional and is tested
    // before each call.
    on("BildsubernTasteC1", [this] {
        if (services_.RedrawPanelView)
            services_.RedrawPanelView();
    });
    on("HilfslinienTasteH1", [this] { TogglePanelViewLabels(kAuxiliaryLines); });
    on("NormalkrfteTasteN1", [this] { TogglePanelViewLabels(kNormalForces); });
    on("alleAnkergleichgross1", [this] { ToggleSameSizeAnchors(); });
    on("Randabstandkontrolle1", [this] { ToggleEdgeDistanceCheck(); });
    on("Ankerverknpfung1", [this] { ToggleAnchorLinkingItem(); });

    const DesignState& state = document_->State();
    // Made checkable before the marks below are set, because a mark does not show on an action
    // that is not checkable.
    for (const char* name :
         {"HJAnker4", "HJAnker2", "HJAnker3", "alleAnkergleichgross1", "Randabstandkontrolle1", "Ankerverknpfung1"})
        Item(QString::fromLatin1(name))->setCheckable(true);
    Item(QStringLiteral("alleAnkergleichgross1"))->setChecked(state.Input.AllAnchorsSameSize == 1);
    Item(QStringLiteral("Randabstandkontrolle1"))->setChecked(state.Input.EdgeDistanceCheck == 1);
    Item(QStringLiteral("Ankerverknpfung1"))->setChecked(state.Input.AnchorLinking == 1);
    ShowJointCheckBoxes();
}

// The window sees every event of the application: the load fields commit
// when they lose the focus, and the mouse over a joint box arms it.
void MainWindow::HandleOptionEvent(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusOut: {
        // Another window taking the focus (a message box) is no leaving of the field.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return;
        // Edit68 holds the load, 69 and 70 the two coordinates of its point, passed on as axis 0
        // and 1. Focus leaving any other widget changes nothing here.
        if (watched == toolBar1_->findChild<QLineEdit*>(QStringLiteral("Edit68")))
            CommitAdditionalLoad();
        else if (watched == edits_.value(69))
            CommitLoadPoint(0);
        else if (watched == edits_.value(70))
            CommitLoadPoint(1);
        return;
    }
    case QEvent::Enter:
    case QEvent::MouseMove:
    case QEvent::Leave:
        for (int box : kJointCheckBoxes) {
            if (watched != checkBoxes_.value(box))
                continue;
            // Arming and disarming write straight into the state without an Apply call, as they
            // come with every mouse move over a box. Leaving one box disarms them all, entering or
            // moving arms the one under the mouse.
            DesignState& state = document_->StateForWindow();
            if (event->type() == QEvent::Leave)
                DisarmJointCheckBoxes(state.View);
            else
                ArmJointCheckBox(state.View, box);
            return;
        }
        return;
    default:
        return;
    }
}

void MainWindow::ShowJointCheckBoxes()
{
    // Set from the state: no click, so no cascade.
    const DesignState& state = document_->State();
    for (int box : kJointCheckBoxes)
        checkBoxes_[box]->setChecked(JointCheckBoxChecked(state.Input, box));
}

void MainWindow::JointCheckBoxClicked(int box, bool checked)
{
    // A change of one box can carry over to others, so all boxes are shown again from the state
    // and not just the clicked one.
    document_->ApplyInput([box, checked](DesignState& s) { ChangeJointCheckBox(s.View, s.Input, box, checked); });
    ShowJointCheckBoxes();
}

void MainWindow::ToggleHjAnchorButton()
{
    const PositionInput& input = document_->State().Input;
    if (!HjAnchorModeAllowed(input, document_->State().View)) {
        // The click has already flipped the button, so a refusal has to set it back to the stored
        // mode.
        Button(12)->setChecked(input.HjAnchorState[0] == 1);
        return;
    }
    const UiState& ui = document_->State().View;
    // A selected opening is let go first, so that the mode does not change in the middle of a
    // move.
    if (ui.RectOpeningSelected != 0 || ui.RoundOpeningSelected != 0 || ui.PolyOpeningSelected != 0)
        EndOpeningMoveMode();
    ClearInputSketch();
    // The note belongs to switching the mode on; switching it off skips this block and goes
    // straight to the toggle.
    if (input.HjAnchorState[0] != 1) {
        // The note is read over the bare sketch; the dimensions come back with the anchors.
        document_->ApplyView([](DesignState& s) {
            s.View.ShowDimensionEdits = 0;
            SetAllDimensionVisibility(s.View, s.Input);
        });
        PlaceSketchControls();
        // repaint draws at once, whereas update would only queue the drawing. The bare sketch is
        // thus on the screen before the message box stops the handler.
        repaint();
        const MessageCatalogue& messages = resources_.Context->Messages;
        ShowWarningBox(UserPrompts(), messages, messages.HjAnchorDeadWeightNote);
    }
    document_->ApplyInput([](DesignState& s) { ToggleHjAnchorMode(s.Input, s.View); });
    // ToggleHjAnchorMode is given the view as well as the input, so the check mark and the button
    // are both read back from the state after it has run.
    Item(QStringLiteral("alleMaesichtbar1"))->setChecked(document_->State().View.ShowDimensionEdits == 1);
    Button(12)->setChecked(document_->State().Input.HjAnchorState[0] == 1);
    RedrawInputSketch();
    FocusFirstEdit();
}

void MainWindow::ToggleSelectedOpeningHj(int kind)
{
    const UiState& ui = document_->State().View;
    const auto k = OpeningKind(kind);
    const int selected = k == OpeningKind::Rect    ? ui.RectOpeningSelected
                         : k == OpeningKind::Round ? ui.RoundOpeningSelected
                                                   : ui.PolyOpeningSelected;
    // A negative flag means that no opening was changed, and the handler then ends without a
    // redraw. Otherwise 1 checks the popup item and 0 unchecks it.
    int flag = -1;
    document_->ApplyInput([&flag, k, selected](DesignState& s) { flag = ToggleOpeningHj(s.Input, k, selected); });
    if (flag < 0)
        return;
    const char* item = k == OpeningKind::Rect ? "HJAnker4" : k == OpeningKind::Round ? "HJAnker2" : "HJAnker3";
    Item(QString::fromLatin1(item))->setChecked(flag == 1);
    EndOpeningMoveMode();
    ClearInputSketch();
    RedrawInputSketch();
    FocusFirstEdit();
}

void MainWindow::CommitAdditionalLoad()
{
    // QLineEdit reports itself modified after typing, and setText clears that again. With 12.34
    // stored and 12.3 shown, a commit without typing would overwrite the load with 12.3.
    auto* field = toolBar1_->findChild<QLineEdit*>(QStringLiteral("Edit68"));
    // Passing through without typing keeps the stored load, which the
    // field shows rounded to one decimal.
    if (!field || !field->isEnabled() || !field->isModified())
        return;
    ClearInputSketch();
    // The text is parsed before ApplyInput, because parsing may prompt the user and should not do
    // so in the middle of a state change.
    const ParsedNumber parsed =
        ParseEditInput(field->text(), UserPrompts(), InputTextsFor(document_->State().View.LanguageFlag));
    ExtraLoadCommit commit;
    // The pass after the change computes the weight and centroid with the load.
    document_->ApplyInput([&commit, &parsed](DesignState& s) {
        // The centroid handed over is the one from the last results, as the new pass has not run
        // yet. The leading :: calls the free function.
        commit = ::CommitExtraLoad(s.Input, s.Results.FacingLayerCentroid, parsed);
    });
    ShowAdditionalLoad();
    ShowPanelValues();
    RedrawInputSketch();
    // When the commit asks for the load's point, the focus moves on to its first coordinate,
    // provided that field is on screen.
    if (commit.showPoint && edits_[69]->isVisible()) {
        edits_[69]->setFocus(Qt::OtherFocusReason);
        edits_[69]->selectAll();
    }
}

void MainWindow::CommitLoadPoint(int axis)
{
    QLineEdit* field = edits_.value(axis == 0 ? 69 : 70);
    // As for the load: the shown point is rounded, the stored one is kept.
    if (!field || !field->isEnabled() || !field->isModified())
        return;
    ClearInputSketch();
    const ParsedNumber parsed =
        ParseEditInput(field->text(), UserPrompts(), InputTextsFor(document_->State().View.LanguageFlag));
    document_->ApplyInput([axis, &parsed](DesignState& s) {
        // The limits for the point depend on where the outline comes from: the CAD import when
        // CadImportState[0] is 1, otherwise the dimensions entered by hand.
        const LoadPointBounds bounds =
            s.View.CadImportState[0] == 1 ? ImportedLoadPointBounds(s.Derived.Import, s.View.CadImportState[1])
                                          : HandEnteredLoadPointBounds(s.Input, s.Derived, s.Input.ExtraLoad[1]);
        ::CommitLoadPoint(s.Input, s.Input, axis, parsed, bounds);
    });
    // An invalid text brings the stored value back.
    ShowPanelValues();
    RedrawInputSketch();
}

void MainWindow::ToggleContour(int toggle)
{
    // Values other than kFacing and kBearing end up as the intersection.
    const ViewToggle which = toggle == kFacing    ? ViewToggle::FacingLayer
                             : toggle == kBearing ? ViewToggle::BearingLayer
                                                  : ViewToggle::Intersection;
    document_->ApplyView([which](DesignState& s) { ToggleView(s.View, which); });
    RedrawInputSketch();
}

void MainWindow::TogglePanelViewLabels(int toggle)
{
    // Auxiliary lines and normal forces show in the panel view, so that view is redrawn and the
    // input sketch is left alone.
    const ViewToggle which = toggle == kAuxiliaryLines ? ViewToggle::AuxiliaryLines : ViewToggle::NormalForces;
    document_->ApplyView([which](DesignState& s) { ToggleView(s.View, which); });
    if (services_.RedrawPanelView)
        services_.RedrawPanelView();
}

void MainWindow::ToggleSameSizeAnchors()
{
    int on = 0;
    // The toggle returns the new setting through the reference, and the mark follows it rather
    // than the click.
    document_->ApplyInput([&on](DesignState& s) { on = ToggleAllAnchorsSameSize(s.Input); });
    Item(QStringLiteral("alleAnkergleichgross1"))->setChecked(on == 1);
}

void MainWindow::ToggleEdgeDistanceCheck()
{
    int on = 0;
    // The :: is needed: without it the name would find this member function, which takes no
    // argument, and not the free one.
    document_->ApplyInput([&on](DesignState& s) { on = ::ToggleEdgeDistanceCheck(s.Input); });
    Item(QStringLiteral("Randabstandkontrolle1"))->setChecked(on == 1);
    // The warning follows a switch to off, when the state and the mark are already changed. It
    // informs and does not ask, so nothing is taken back afterwards.
    if (on == 0) {
        const MessageCatalogue& messages = resources_.Context->Messages;
        ShowNoteCaptionBox(UserPrompts(), messages, messages.EdgeDistanceWaiverWarning, PromptIcon::Warning);
    }
}

void MainWindow::ToggleAnchorLinkingItem()
{
    int on = 0;
    // The toggle gets the prompts and may therefore talk to the user. Its return value, not the
    // click, decides whether the item ends up checked.
    document_->ApplyInput([this, &on](DesignState& s) { on = ToggleAnchorLinking(s, *resources_.Context, UserPrompts()); });
    Item(QStringLiteral("Ankerverknpfung1"))->setChecked(on == 1);
    // Linking the anchors calls for a new calculation; switching the linking off leaves the
    // results as they are.
    if (on == 1 && services_.RecalculateAndSave)
        services_.RecalculateAndSave();
}

void MainWindow::FocusFirstEdit()
{
    // The field can be hidden, for example while the dimension fields are switched off; the focus
    // then stays where it is. Selecting the text lets the next typing replace it.
    if (QLineEdit* first = edits_.value(1); first && first->isVisible()) {
        first->setFocus(Qt::OtherFocusReason);
        first->selectAll();
    }
}
