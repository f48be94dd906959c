// The result view's pictures and their popups: the panel drawing, the
// anchor pictures over it, moving and turning anchors, the pin modes and
// the keys of the result view.

#include "gui/design/result_editor.h"

#include "base/message_texts.h"
#include "base/truncate.h"
#include "design/active_pins.h"
#include "design/anchor_editing.h"
#include "design/anchor_linking.h"
#include "design/hand_edit_checks.h"
#include "design/overlay_pins.h"
#include "design/part_result_tables.h"
#include "design/pin_editing.h"
#include "design/pin_layout.h"
#include "document/position_document.h"
#include "document/undo_ring.h"
#include "document/undo_steps.h"
#include "gui/common/drawing_surface.h"
#include "gui/common/main_actions.h"
#include "gui/common/main_window_services.h"
#include "gui/common/main_window_shell.h"
#include "gui/common/panel_picture.h"
#include "gui/design/u_value_settings_dialog.h"
#include "input/forms/input_options.h"
#include "input/sketch_moves.h"
#include "model/design_context.h"
#include "model/length_units.h"
#include "texts/message_boxes.h"
#include "view/anchor_picture.h"
#include "view/overlay_pin_picture.h"
#include "view/panel_view.h"
#include "view/results_strip.h"
#include "view/window_layout.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

namespace {

// Presses and releases on the panel drawing and the anchor pictures.
class PictureMouseFilter : public QObject {
public:
    // Each picture gets a filter of its own as its child, so Qt deletes the filter together with
    // the picture. The number given here is handed back with every press and release, which lets
    // one pair of callbacks serve all pictures.
    PictureMouseFilter(int picture, std::function<void(int)> pressed,
                       std::function<void(int, Qt::MouseButton, QPoint)> released, QObject* parent)
        : QObject(parent), picture_(picture), pressed_(std::move(pressed)), released_(std::move(released))
    {}

protected:
    // Nothing is consumed here: the base class's answer is returned, so the picture still receives
    // the event and other filters can see the same release.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A press reports the picture without its button, so a left press is recorded just like a
        // right one. The button matters on release.
        if (event->type() == QEvent::MouseButtonPress)
            pressed_(picture_);
        else if (event->type() == QEvent::MouseButtonRelease) {
            // The cast holds because the event type has just been tested as a mouse release.
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QPointF at = mouse->position();
            released_(picture_, mouse->button(), QPoint(TruncateToInt(at.x()), TruncateToInt(at.y())));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    int picture_;
    std::function<void(int)> pressed_;
    std::function<void(int, Qt::MouseButton, QPoint)> released_;
};

// The items of the anchor popup that need a selected picture.
constexpr Action kSelectionItems[] = {Action::AnchorStepWidth, Action::AnchorCoordinates, Action::AnchorLinking,
                                      Action::EdgeDistanceCheck};

// The values travel as plain int through TogglePanelView, which keeps this type local to the
// source file.
enum PanelToggle { kAuxiliaryLines, kNormalForces };

// Row of pinPictures_ that belongs to the added anchor. ShowOverlayPins compares the slot with it
// to leave the frame off that anchor's pins.
constexpr int kAddedAnchorRow = 5;

// Entries count from 1, so entry 0 is skipped. A value of 1 means selected; anything else counts
// as not selected.
bool AnySlotSelected(const UiState& ui)
{
    for (size_t i = 1; i < ui.SlotSelected.size(); ++i) {
        if (ui.SlotSelected[i] == 1)
            return true;
    }
    return false;
}

// The return after the switch covers a number cast to MoveKey that matches none of the four keys;
// such a value steps left.
StepDirection AnchorDirection(MoveKey key)
{
    switch (key) {
    case MoveKey::Left: return StepDirection::Left;
    case MoveKey::Up: return StepDirection::Up;
    case MoveKey::Right: return StepDirection::Right;
    case MoveKey::Down: return StepDirection::Down;
    }
    return StepDirection::Left;
}

// The label belongs to its parent widget and stays hidden until LayOutPanelView has found a place
// for it. The object name allows it to be found by control.
QLabel* MakeLabel(QWidget* parent, MainControl control)
{
    auto* label = new QLabel(parent);
    label->setObjectName(ControlName(control));
    label->hide();
    return label;
}

}  // namespace

// The window becomes the QObject parent, so the editor is destroyed with it at the latest. The
// shell's drawing surface must exist by now, because the pictures are created on it at once.
ResultEditor::ResultEditor(MainWindowShell& shell, InputViewPort& sketch)
    : QObject(shell.Window()), shell_(shell), sketch_(sketch)
{
    BuildPictures();
}

ResultEditor::~ResultEditor() = default;

// Creates every widget of the result view once, all hidden. Later redraws reposition, refill, show
// and hide these same widgets and create no new ones.
void ResultEditor::BuildPictures()
{
    QWidget* surface = shell_.Surface();
    mouseXLabel_ = MakeLabel(surface, MainControl::MouseXLabel);
    mouseYLabel_ = MakeLabel(surface, MainControl::MouseYLabel);
    // The panel view and the anchor pictures over it.
    for (int i = 1; i < kResultPictureSlots; ++i) {
        // The loop number is the picture's identity everywhere: index in pictures_, number
        // reported by the mouse filter and value stored in ClickedImage.
        const auto picture = ResultPicture(i);
        QWidget* image = picture == ResultPicture::PanelView ? static_cast<QWidget*>(new PanelViewPicture(surface))
                                                             : new AnchorPicture(surface);
        image->setObjectName(PictureName(picture));
        image->hide();
        // The image is passed as the filter's parent, while the callbacks lead back into this
        // editor: the press notes the picture, the release decides what to do with it.
        image->installEventFilter(new PictureMouseFilter(
            i, [this](int p) { PicturePressed(p); },
            [this](int p, Qt::MouseButton b, QPoint at) { PictureReleased(p, b, at); }, image));
        pictures_[size_t(i)] = image;
    }
    // The cast relies on the loop above having put a PanelViewPicture at the panel view's index;
    // the other entries are AnchorPicture widgets.
    connect(static_cast<PanelViewPicture*>(PanelPicture()), &PanelViewPicture::mouseMoved, this,
            &ResultEditor::ShowMouseCoordinates);
    // Row 0 and column 0 are not filled, since slots and pins count from 1. Loops that run over
    // the whole table therefore test for null first.
    for (size_t row = 1; row < pinPictures_.size(); ++row) {
        for (size_t k = 1; k < pinPictures_[row].size(); ++k) {
            auto* pin = new OverlayPinPicture(surface);
            // Clicks reach the panel drawing beneath.
            pin->setAttribute(Qt::WA_TransparentForMouseEvents);
            pin->hide();
            pinPictures_[row][k] = pin;
        }
    }
}

// Shows one anchor at the place the current design gives it. With redraw its content is set anew;
// without it the picture is just moved, which is how an arrow-key step shifts an anchor. The pins
// beside the anchor are brought along in both cases.
void ResultEditor::ShowAnchorPicture(const AnchorMarker& m, bool redraw)
{
    const DesignState& state = shell_.Document().State();
    const AnchorPictureCall call = ResultViewPictureCall(state, shell_.Context().Tables, m);
    const AnchorPictureMember member = AnchorPictureMemberFor(m);
    auto* anchor = static_cast<AnchorPicture*>(pictures_[size_t(m.Picture)]);
    if (redraw)
        anchor->SetPicture(call, member);
    // A picture placed without being drawn again keeps the size of what it
    // shows (its number and the room it takes).
    const AnchorPictureCall& shown = redraw || anchor->Call().State == nullptr ? call : anchor->Call();
    // The position comes from the fresh call and the size from the call the picture displays, so a
    // picture that is moved without being redrawn is not resized around content it does not show.
    anchor->setGeometry(PlaceAnchorPicture(call, SizeAnchorPicture(member, shown)));
    anchor->show();
    // The anchor is raised before its pins. ShowOverlayPins raises each pin afterwards, which
    // leaves the pins on top of the anchor.
    anchor->raise();
    ShowOverlayPins(m.Slot);
}

// Reuses the slot's ready-made pin widgets: as many as the design counts are placed and shown, and
// the remainder is hidden.
void ResultEditor::ShowOverlayPins(int slot)
{
    // A slot without a row of pin widgets is ignored, which also keeps the indexing below within
    // bounds.
    if (slot < 1 || size_t(slot) >= pinPictures_.size())
        return;
    // The pins the design places beside the anchor where it stands now.
    const DesignState& state = shell_.Document().State();
    const PanelTransform t = PanelTransform::FromArray(state.View.PanelViewTransform);
    const OverlayPinRows rows = ComputeOverlayPins(state, shell_.Context().Tables);
    // The frame follows the first view toggle, the one HandleKey switches for the auxiliary lines.
    // The added anchor's pins go without it.
    const bool frame = state.View.ViewToggles[0] == 1 && slot != kAddedAnchorRow;
    for (size_t k = 1; k < pinPictures_[size_t(slot)].size(); ++k) {
        OverlayPinPicture* pin = pinPictures_[size_t(slot)][k];
        // Pins count from 1: with a count of 2, widgets 1 and 2 are placed and the ones from 3 on
        // are hidden, so pins left from an earlier position with more of them disappear.
        if (int(k) > rows.Count[size_t(slot)]) {
            pin->hide();
            continue;
        }
        pin->setGeometry(PlaceOverlayPinPicture(state, t, rows.X[size_t(slot)][k], rows.Y[size_t(slot)][k]));
        pin->SetPin(&state, t, frame);
        pin->show();
        pin->raise();
    }
}

// Connects the menu and toolbar actions to this editor and sets their first state. The actions
// keep a pointer to the editor, so it must be alive whenever one of them is triggered.
void ResultEditor::BindActions()
{
    MainActions& actions = shell_.Actions();
    actions.Bind(Action::AllowAnchorMoving, [this] { AllowAnchorMoving(); });
    actions.Bind(Action::FinishAnchorMoving, [this] { FinishAnchorMoving(); });
    // The dialog's OK writes MoveStep, in cm, which the next arrow-key step reads.
    actions.Bind(Action::AnchorStepWidth, [this] { shell_.ShowStepWidthDialog(); });
    actions.Bind(Action::AnchorCoordinates, [this] { ShowAnchorCoordinates(); });
    actions.Bind(Action::TurnAnchors, [this] { TurnAnchorsBy90(); });
    actions.Bind(Action::DeleteSinglePins, [this] { ChoosePinCommand(int(PinCommand::DeleteSingle)); });
    actions.Bind(Action::AddSinglePins, [this] { ChoosePinCommand(int(PinCommand::AddSingle)); });
    actions.Bind(Action::PinFunctionsOff, [this] { ChoosePinCommand(int(PinCommand::Deactivate)); });
    actions.Bind(Action::DeleteAllPins, [this] { ChoosePinCommand(int(PinCommand::DeleteAll)); });
    actions.Bind(Action::LayOutAllPins, [this] { ChoosePinCommand(int(PinCommand::LayOutAll)); });
    actions.Bind(Action::SameSizeAnchors, [this] { ToggleSameSizeAnchors(); });
    actions.Bind(Action::EdgeDistanceCheck, [this] { ToggleEdgeDistanceCheck(); });
    actions.Bind(Action::AnchorLinking, [this] { ToggleAnchorLinking(); });
    actions.Bind(Action::CleanPanelView, [this] { RedrawPanelViewByService(); });
    actions.Bind(Action::ToggleAuxiliaryLines, [this] { TogglePanelView(kAuxiliaryLines); });
    actions.Bind(Action::ToggleNormalForces, [this] { TogglePanelView(kNormalForces); });
    actions.Bind(Action::AddAnchor, [this] { ToggleAddedAnchor(); });
    actions.Bind(Action::UValueSettings, [this] {
        // Nothing to change on a position shown for viewing or an imported element.
        const UiState& ui = shell_.Document().State().View;
        if (ui.InputLocked != 0 || ui.CadImportState[0] != 0)
            return;
        // exec() runs the dialog modally, so the action returns after the dialog has been closed.
        UValueSettingsDialogInstance()->exec();
    });

    // The items that need a selection start disabled, as does "deactivate".
    for (Action item :
         {Action::AnchorStepWidth, Action::AnchorCoordinates, Action::TurnAnchors, Action::PinFunctionsOff})
        actions.SetEnabled(item, false);
    // The item is hidden, yet its check mark is still set below, so it agrees with the design if
    // it is made visible.
    actions.SetVisible(Action::SameSizeAnchors, false);
    const DesignState& state = shell_.Document().State();
    // These marks reflect the design at the time of binding. Afterwards each toggle method sets
    // its own mark from the value it has stored.
    actions.SetChecked(Action::SameSizeAnchors, state.Input.AllAnchorsSameSize == 1);
    actions.SetChecked(Action::EdgeDistanceCheck, state.Input.EdgeDistanceCheck == 1);
    actions.SetChecked(Action::AnchorLinking, state.Input.AnchorLinking == 1);
}

// The service is an optional callback. While none is set, the request does nothing and the picture
// stays as it is.
void ResultEditor::RedrawPanelViewByService()
{
    if (shell_.Services().RedrawPanelView)
        shell_.Services().RedrawPanelView();
}

// ---- Pictures -----------------------------------------------------------------

void ResultEditor::RedrawPanelView(bool designed)
{
    LayOutPanelView(designed, PanelChains::Shown);
}

// Full redraw in a fixed order: measure the notes, prepare the view inside the document, paint the
// panel, then place anchors, pins and labels from the prepared markers. The panel must come first
// because its transform decides where everything over it lies. With editing set, selected anchors
// lose their running number.
void ResultEditor::LayOutPanelView(bool designed, PanelChains chains, bool editing)
{
    PositionDocument& document = shell_.Document();
    // The drawing starts below the strip's notes. A design run's figures
    // are those of the screen: no note says they are out of date.
    {
        // After a design run the height is measured against a note taken from the present state,
        // since designed_ still describes the earlier run. It is renewed further down, once the
        // redraw has stored its setup. Without a run the kept note is the comparison.
        const DesignedLayout now = designed ? NoteDesignedLayout(document.State(), shell_.Context()) : designed_;
        notesBottom_ = ShownResultsStripNotesBottom(document.State(), shell_.Context(), &now);
    }
    // The redraw reads the design as its run and the pin edits settled it;
    // it keeps its own setup in the view's fields and the current part's
    // row of the per-part results (what an export of the element writes
    // for it); no edit of the user, so no undo step.
    std::vector<AnchorMarker> markers;
    {
        // The guard lives until the end of this block and so covers the ApplyInput call below it.
        // Moving that call out of the block would take it out of the guard's reach.
        const auto redraw = shell_.Undo().Redraw();
        const DesignContext& context = shell_.Context();
        const int notesBottom = notesBottom_;
        // KeepPanelViewSetup must read the setup before the markers are moved out of it, because a
        // moved-from vector no longer holds them reliably. The markers are carried out of the edit
        // since the widgets are placed after it.
        document.ApplyInput(StepName(UndoStep::PanelView), [&markers, &context, notesBottom](DesignState& s) {
            PanelViewSetup setup = PreparePanelView(s, context.Tables, notesBottom);
            KeepPanelViewSetup(setup, s.View);
            markers = std::move(setup.Markers);
            CollectCurrentPartResults(s, context);
        });
    }
    const DesignState& state = document.State();
    if (designed)
        designed_ = NoteDesignedLayout(state, shell_.Context());

    // The panel picture lies at the top of the drawing area and is as large as the screen.
    auto* picture = static_cast<PanelViewPicture*>(PanelPicture());
    QWidget* window = shell_.Window();
    // A window that has no screen is treated as if it were on one of 1920 by 1080 pixels.
    const QSize screen = window->screen() ? window->screen()->size() : QSize(1920, 1080);
    // The larger of screen and surface wins for each side: on a screen 1920 wide with a surface
    // 2200 wide, the picture is 2200 wide. It therefore covers a surface that reaches beyond one
    // screen.
    picture->setGeometry(0, state.View.DrawArea[1], std::max(screen.width(), shell_.Surface()->width()),
                         std::max(screen.height(), shell_.Surface()->height()));
    // Remembered so that later repaints, such as the one after an arrow-key step, can keep the
    // chains in the state they are in.
    chains_ = chains;
    picture->SetImage(RenderPanelView(state, shell_.Context(), picture->size(), chains_, &designed_));
    picture->show();
    // The panel goes beneath its siblings so that the anchors and pins stay visible. The toolbar
    // is then raised, since the picture starts at the drawing area's top and may be larger than
    // the surface.
    picture->lower();
    if (auto* bar = window->findChild<QToolBar*>(ControlName(MainControl::ResultToolBar)))
        bar->raise();

    const PanelTransform t = PanelTransform::FromArray(state.View.PanelViewTransform);
    // All anchor pictures and pins are hidden first and shown again by marker. An anchor that has
    // dropped out of the design would otherwise leave its old picture standing.
    for (int i = int(ResultPicture::Slot1Anchor); i < kResultPictureSlots; ++i)
        pictures_[size_t(i)]->hide();
    for (const auto& row : pinPictures_)
        for (OverlayPinPicture* pin : row)
            if (pin != nullptr)
                pin->hide();
    for (AnchorMarker& m : markers) {
        // A number of 0 stands for no running number, as for pictures redrawn singly by
        // PlaceAnchorOverlay. Here it keeps a selected anchor looking the same when a hand edit
        // forces the full layout.
        if (editing && m.Selected)
            m.Number = 0;
        ShowAnchorPicture(m, true);
    }
    // The height of the Y label serves for placing both labels. The size hint is used, so this
    // works before the label has ever been shown.
    const ResultLabelPlaces labels = PlaceResultLabels(t, mouseYLabel_->sizeHint().height());
    mouseXLabel_->move(labels.MouseXLabel);
    mouseYLabel_->move(labels.MouseYLabel);
    for (QLabel* label : {mouseXLabel_, mouseYLabel_}) {
        label->show();
        label->raise();
    }
}

// The light counterpart of LayOutPanelView: it repaints the panel image alone and leaves anchors
// and pins where they are. Hand edits call it for the chains and for the strip's notes.
void ResultEditor::RepaintPanelImage(PanelChains chains)
{
    // Drawing the chains over in white, as a canvas that keeps its pixels
    // must, would leave gaps in what they crossed; the picture is painted
    // anew instead, from what the last redraw prepared.
    auto* picture = static_cast<PanelViewPicture*>(PanelPicture());
    // Leaves before chains_ is changed, so a call made outside the result view does not alter what
    // the next repaint shows.
    if (!shell_.InResultView() || picture->isHidden())
        return;
    // Notes that come or go with a hand edit take their room from the
    // drawing, or give it back: the drawing is laid out anew.
    if (ShownResultsStripNotesBottom(shell_.Document().State(), shell_.Context(), &designed_) != notesBottom_) {
        // The run flag is false because a hand edit is no design run: designed_ keeps the figures
        // of the last run, and the notes go on comparing with them. The layout also stores the new
        // notes height, so the next repaint takes the short way again.
        LayOutPanelView(false, chains, true);
        return;
    }
    chains_ = chains;
    picture->SetImage(
        RenderPanelView(shell_.Document().State(), shell_.Context(), picture->size(), chains_, &designed_));
}

// Uses the same designed_ note as the painting, so the texts handed out agree with those drawn in
// the strip.
ResultsStripTexts ResultEditor::StripTexts() const
{
    return ShownResultsStripTexts(shell_.Document().State(), shell_.Context(), &designed_);
}

// Hides the widgets without destroying them; the next layout shows them again. The surface is
// asked to repaint because the pictures covered it.
void ResultEditor::HideResultPictures()
{
    for (int i = 1; i < kResultPictureSlots; ++i)
        pictures_[size_t(i)]->hide();
    for (const auto& row : pinPictures_)
        for (OverlayPinPicture* pin : row)
            if (pin != nullptr)
                pin->hide();
    mouseXLabel_->hide();
    mouseYLabel_->hide();
    shell_.Surface()->update();
}

void ResultEditor::RedrawAnchorOverlay(int picture)
{
    PlaceAnchorOverlay(picture, true);
}

// Brings a single anchor picture up to date without laying out the whole view. The panel view's
// own number lies below the first anchor picture and is turned away here, as is a call outside the
// result view.
void ResultEditor::PlaceAnchorOverlay(int picture, bool redraw)
{
    if (!shell_.InResultView() || picture < int(ResultPicture::Slot1Anchor) || picture >= kResultPictureSlots)
        return;
    // Only this picture is drawn again (or placed), at its anchor's design
    // position; outside the full redraw it carries no running number.
    PositionDocument& document = shell_.Document();
    for (AnchorMarker m : PlaceAnchorMarkers(document.State(), shell_.Context().Tables, document.View())) {
        if (m.Picture != picture)
            continue;
        // The marker is a copy, so clearing the number affects this drawing and not the design.
        m.Number = 0;
        ShowAnchorPicture(m, redraw);
    }
}

// Turns the mouse position from pixels into design coordinates through the view's transform, then
// into the user's length unit, and cuts off the decimals: 12.9 is shown as 12.
void ResultEditor::ShowMouseCoordinates(QPoint position)
{
    const DesignState& state = shell_.Document().State();
    const PanelTransform t = PanelTransform::FromArray(state.View.PanelViewTransform);
    const float x = ToDisplay(state.Input, t.DesignX(float(position.x())));
    const float y = ToDisplay(state.Input, t.DesignY(float(position.y())));
    mouseXLabel_->setText(QStringLiteral("X: %1").arg(TruncateToInt(x)));
    mouseYLabel_->setText(QStringLiteral("Y: %1").arg(TruncateToInt(y)));
    // The label must grow with its text. Going from "X: 9" to "X: 1250" would otherwise cut off
    // the digits.
    mouseXLabel_->adjustSize();
    mouseYLabel_->adjustSize();
}

// The button is set from the design and not from the click. The hint names what the next click
// would do: remove when an anchor has been added, add when there is none.
void ResultEditor::SyncAddedAnchorButton()
{
    const bool added = shell_.Document().State().Input.AddedAnchorActive == 1;
    const MessageCatalogue& messages = shell_.Context().Messages;
    MainActions& actions = shell_.Actions();
    actions.SetChecked(Action::AddAnchor, added);
    actions.Button(Action::AddAnchor)->setToolTip(added ? messages.RemoveAnchorHint : messages.AddAnchorHint);
}

// ClickedImage of 0 means that no picture has been pressed. The view is opened for writing only if
// there is something to clear.
void ResultEditor::DisarmPopups()
{
    if (shell_.Document().State().View.ClickedImage != 0)
        shell_.Document().View().ClickedImage = 0;
}

// ---- Mouse and keys -------------------------------------------------------------

void ResultEditor::HandleEvent(QObject* watched, QEvent* event)
{
    // The order of the tests matters: the event may be cast to a mouse event only after its type
    // is known, and the object to a widget only after isWidgetType(). Releases in other top-level
    // windows, such as a dialog or an open menu, are ignored.
    if (event->type() != QEvent::MouseButtonRelease || static_cast<QMouseEvent*>(event)->button() != Qt::RightButton ||
        !watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != shell_.Window())
        return;
    PositionDocument& document = shell_.Document();
    // The pressed picture is what arms a popup, so a right release without an earlier press on a
    // picture opens nothing.
    if (document.State().View.ClickedImage == 0)
        return;
    // The popups of the pictures belong to the result view.
    if (!shell_.InResultView()) {
        // A press left over from the result view is dropped here, so it cannot open a popup once
        // the user comes back.
        DisarmPopups();
        return;
    }
    ArmedPopup popup = ArmedPopup::None;
    // The choice between the pin popup, the anchor popup and none is made from the view state
    // inside the edit, and is carried out through the captured variable.
    document.ApplyView([&popup](ViewState& v) { popup = ArmPopupOnRightRelease(v); });
    if (popup == ArmedPopup::None)
        return;
    sketch_.DisarmOpeningPopup();
    if (popup == ArmedPopup::PinMenu)
        ShowPinMenu();  // the items follow the pins as they are now
    shell_.Actions().Popup(popup == ArmedPopup::PinMenu ? Action::PinPopup : Action::AnchorPopup);
}

// Maps a key to the same work as the menu items where both exist. Keys that are not listed fall
// through to the default and do nothing here.
void ResultEditor::HandleKey(KeyAction action)
{
    PositionDocument& document = shell_.Document();
    // Shared by the three view toggles at index 0, 1 and 2. The flag is switched first, because
    // the redraw that follows reads it.
    const auto toggleView = [this, &document](int index) {
        auto& toggles = document.View().ViewToggles;
        toggles[size_t(index)] = Toggled(toggles[size_t(index)]);
        RedrawPanelViewByService();
    };
    switch (action) {
    case KeyAction::ToggleAuxiliaryLines: toggleView(0); break;
    case KeyAction::ToggleNormalForces: toggleView(1); break;
    case KeyAction::ToggleExtraPinLabel: toggleView(2); break;
    case KeyAction::CleanPanelView: RedrawPanelViewByService(); break;
    case KeyAction::ToggleResultTexts:
        document.ApplyView([](ViewState& v) { v.ResultTextFlag = Toggled(v.ResultTextFlag); });
        // The recalculation comes after the flag has been switched, so it works with the new
        // setting. Without the service the flag changes alone.
        if (shell_.Services().RecalculateAndSave)
            shell_.Services().RecalculateAndSave();
        break;
    case KeyAction::ToggleSlotOff: ToggleSlotsOff(); break;
    // Sets the slot number without redrawing anything.
    case KeyAction::ResetActiveSlot: document.ApplyView([](ViewState& v) { v.ActiveSlot = 1; }); break;
    case KeyAction::EndEditAndRedraw: EndEditAndRedraw(); break;
    case KeyAction::StepLeft: StepSelectedAnchors(int(MoveKey::Left)); break;
    case KeyAction::StepUp: StepSelectedAnchors(int(MoveKey::Up)); break;
    case KeyAction::StepRight: StepSelectedAnchors(int(MoveKey::Right)); break;
    case KeyAction::StepDown: StepSelectedAnchors(int(MoveKey::Down)); break;
    default: break;  // the input view's keys
    }
}

// Switches each selected anchor off or on and redraws those that changed. Several selected anchors
// are handled in one edit, hence in one call of ApplyInput.
void ResultEditor::ToggleSlotsOff()
{
    // Overlay pictures 2, 3, 4, 6 switch slots 1 to 4 off and on; the
    // added anchor (picture 5) stays.
    std::vector<int> redraw;
    shell_.Document().ApplyInput(StepName(UndoStep::AnchorsOnOff), [&redraw](DesignState& s) {
        const auto& selected = s.View.SlotSelected;
        // Slot 2 can be switched only in torsion mode 1 or with the WyWy arrangement; otherwise
        // its selection is passed over.
        const bool slot2 = s.Input.TorsionAnchorMode == 1 || s.Input.AnchorArrangement == ArrangementCode::WyWy;
        const struct {
            ResultPicture Picture;
            // Selection and slot differ for the last picture: slot 4 is selected through entry 5,
            // because entry 4 belongs to the added anchor.
            int Selection, Slot;
            bool Allowed;
        } overlays[] = {{ResultPicture::Slot1Anchor, 1, 1, true},
                        {ResultPicture::Slot2Anchor, 2, 2, slot2},
                        {ResultPicture::Slot3Anchor, 3, 3, true},
                        {ResultPicture::Slot4Anchor, 5, 4, true}};
        for (const auto& x : overlays) {
            if (selected[size_t(x.Selection)] == 1 && x.Allowed) {
                s.Input.SlotHidden[size_t(x.Slot)] = Toggled(s.Input.SlotHidden[size_t(x.Slot)]);
                // The picture is only noted here. RedrawAnchorOverlay reads the document, so it
                // has to wait until the edit is complete.
                redraw.push_back(int(x.Picture));
            }
        }
    });
    for (int picture : redraw)
        RedrawAnchorOverlay(picture);
}

// Moves all selected anchors one step in the key's direction, then moves their pictures without
// drawing them again and repaints the panel image below.
void ResultEditor::StepSelectedAnchors(int moveKey)
{
    PositionDocument& document = shell_.Document();
    // A step of 0 or less (say from an old position file) moves nothing.
    if (!(document.State().View.MoveStep > 0) || !shell_.InResultView() || !AnySlotSelected(document.State().View))
        return;
    const StepDirection direction = AnchorDirection(MoveKey(moveKey));
    document.ApplyInput(StepName(UndoStep::MoveAnchors), [this, direction](DesignState& s) {
        StepMoveSelectedAnchors(s, shell_.Context(), shell_.UserPrompts(), direction);
    });
    for (int picture = int(ResultPicture::Slot1Anchor); picture < kResultPictureSlots; ++picture) {
        // Selection entries lie one below the picture numbers: picture 2 reads entry 1, and
        // picture 6, which shows slot 4, reads entry 5.
        if (document.State().View.SlotSelected[size_t(picture - 1)] == 1)
            PlaceAnchorOverlay(picture, false);
    }
    // Passes the present chain state on, so chains wiped when the anchor was selected stay away
    // during the steps.
    RepaintPanelImage(chains_);
}

// Notes the picture under the press for the release that follows. A right release is judged from
// this note in HandleEvent.
void ResultEditor::PicturePressed(int picture)
{
    shell_.Document().ApplyView([picture](ViewState& v) { v.ClickedImage = picture; });
}

// Splits releases by picture: on the panel view they may edit pins, on an anchor picture a left
// release changes the selection.
void ResultEditor::PictureReleased(int picture, Qt::MouseButton button, QPoint position)
{
    if (picture == int(ResultPicture::PanelView)) {
        // Whether the click deletes a pin, adds one or does nothing follows from the view's pin
        // mode, the panel's visibility and the button.
        const PinClick click =
            PinClickAction(shell_.Document().State().View, !PanelPicture()->isHidden(), button == Qt::LeftButton);
        if (click != PinClick::None)
            EditPinsAtMouse(int(click), position);
        return;
    }
    // Other buttons do not touch the selection; the right one is dealt with in HandleEvent, which
    // opens the popup.
    if (button != Qt::LeftButton)
        return;
    AnchorMenuChange change;
    const AnchorInput& anchors = shell_.Document().State().Input;
    shell_.Document().ApplyView(
        [&change, &anchors, picture](ViewState& v) { change = SelectOverlay(v, anchors, picture); });
    // If the click had no effect on the selection, the chains, the menu items and the picture are
    // left as they are.
    if (!change.Acted)
        return;
    // The chains go while an anchor is selected: they would measure where it was.
    RepaintPanelImage(PanelChains::Wiped);
    // Both values were filled in by SelectOverlay. The picture is redrawn last and so appears in
    // its new selection state.
    ApplyAnchorMenuChange(int(change.Selection), int(change.Turn));
    RedrawAnchorOverlay(picture);
}

// ---- The anchor popup -------------------------------------------------------------

void ResultEditor::ApplyAnchorMenuChange(int selection, int turn)
{
    MainActions& actions = shell_.Actions();
    // Keep leaves an item as it stands, so a change to one group of items does not disturb the
    // other. Turning has a value of its own, since it can be allowed or barred separately from the
    // four selection items.
    const auto apply = [&actions](Action item, ItemChange change) {
        if (change != ItemChange::Keep)
            actions.SetEnabled(item, change == ItemChange::Enable);
    };
    for (Action item : kSelectionItems)
        apply(item, ItemChange(selection));
    apply(Action::TurnAnchors, ItemChange(turn));
}

void ResultEditor::AllowAnchorMoving()
{
    AnchorMenuChange change;
    const AnchorInput& anchors = shell_.Document().State().Input;
    // The leading :: selects the free function. Inside the class the bare name would find this
    // method, which takes no arguments.
    shell_.Document().ApplyView([&change, &anchors](ViewState& v) { change = ::AllowAnchorMoving(v, anchors); });
    RepaintPanelImage(PanelChains::Wiped);
    ApplyAnchorMenuChange(int(change.Selection), int(change.Turn));
    // ActiveSlot is used as a picture number here. A value of 1, which ResetActiveSlot sets, lies
    // below the first anchor picture and redraws nothing.
    RedrawAnchorOverlay(shell_.Document().State().View.ActiveSlot);
}

// Ends moving and brings the chains back in their after-move form. They were wiped while the
// anchor was in motion.
void ResultEditor::FinishAnchorMoving()
{
    AnchorMenuChange change;
    shell_.Document().ApplyView([&change](ViewState& v) { change = ::FinishAnchorMoving(v); });
    RepaintPanelImage(PanelChains::RedrawnAfterMove);
    ApplyAnchorMenuChange(int(change.Selection), int(change.Turn));
    RedrawAnchorOverlay(shell_.Document().State().View.ActiveSlot);
}

// All refusals are checked before ApplyInput, on the unchanged design, so a turn that is not
// allowed leaves neither a change nor an undo step behind.
void ResultEditor::TurnAnchorsBy90()
{
    PositionDocument& document = shell_.Document();
    const int active = document.State().View.ActiveSlot;
    if (SlotsToTurn(document.State().Input, active).empty())
        return;  // refused: nothing changes, not even an undo step
    // A turned pair stands one above the other: turned where the pair
    // shares its height, the end of the edit would put both anchors on one
    // point, which no design can carry.
    if (TurnPutsAnchorsInOnePoint(document.State(), active)) {
        ShowErrorBox(shell_.UserPrompts(), shell_.Context().Messages,
                     Message(MessageText::TurnPutsAnchorsInOnePoint, document.State().View.LanguageFlag));
        return;
    }
    // Nor may the jump under its partner take an anchor out of the concrete.
    if (const int outside = AnchorTurnedOutOfFacingLayer(document.State(), shell_.Context(), active)) {
        // The check returns 0 when every anchor stays inside. Any other value is the number that
        // is put into the message text.
        ShowErrorBox(shell_.UserPrompts(), shell_.Context().Messages,
                     Message(MessageText::TurnLeavesFacingLayer, document.State().View.LanguageFlag).arg(outside));
        return;
    }
    // Filled inside the edit and drawn after it. Slots 1, 2 and 3 go to pictures 2, 3 and 4, but
    // slot 4 goes to picture 6, since 5 is the added anchor.
    std::vector<int> turned;
    document.ApplyInput(StepName(UndoStep::TurnAnchors),
                        [&turned, active](DesignState& s) { turned = TurnAnchors(s.Input, active); });
    // Slots 1, 2, 3, 4 are drawn on the pictures of slots 1 .. 4.
    for (int slot : turned)
        RedrawAnchorOverlay(slot == 4 ? int(ResultPicture::Slot4Anchor) : slot + 1);
    // The strip says that its figures are no longer those of the screen.
    RepaintPanelImage(chains_);
}

// Closes the anchor edit in one of three ways: refused with a message, nothing taken over apart
// from a lined-up added anchor, or taken over with all anchors redrawn.
void ResultEditor::EndEditAndRedraw()
{
    PositionDocument& document = shell_.Document();
    // An added anchor that, lined up, would stand in an opening or outside
    // the facing layer is not lined up there: the edit stays open for it to
    // be moved, and the recalculation refuses it as well.
    if (const AddedAnchorPlace added = CheckAddedAnchorPlace(document.State()); added.Fault != AddedAnchorFault::None) {
        // Only the pin mode is reset; the anchors and their selection are untouched. The pin menu
        // is refreshed before the message appears, so it already matches the reset mode.
        document.ApplyView([](ViewState& v) { v.PinEditMode = 0; });
        ShowPinMenu();
        ShowErrorBox(shell_.UserPrompts(), shell_.Context().Messages, AddedAnchorRefusal(document.State(), added));
        return;
    }
    bool taken = false;
    bool addedLinedUp = false;
    const DesignTables& tables = shell_.Context().Tables;
    document.ApplyInput(StepName(UndoStep::MoveAnchors), [&taken, &addedLinedUp, &tables](DesignState& s) {
        // This has to be a copy taken before the edit ends. A reference would follow the change,
        // and the comparison below would find no difference.
        const std::array<float, 2> added = s.Input.AddedAnchorXY;
        taken = EndAnchorEditMode(s, tables);
        // Exact comparison is intended: any shift of the added anchor, however small, counts as
        // lined up and calls for a redraw.
        addedLinedUp = s.Input.AddedAnchorActive == 1 && s.Input.AddedAnchorXY != added;
    });
    ShowPinMenu();
    if (!taken) {
        // The added anchor, moved and let go before, is drawn where it was
        // lined up, and the strip says what was replaced.
        if (addedLinedUp) {
            RedrawAnchorOverlay(int(ResultPicture::AddedAnchor));
            RepaintPanelImage(chains_);
        }
        return;
    }
    // All anchor pictures are redrawn, not just the selected ones. Numbers for which the design
    // has no marker are passed over in PlaceAnchorOverlay.
    for (int picture = int(ResultPicture::Slot1Anchor); picture < kResultPictureSlots; ++picture)
        RedrawAnchorOverlay(picture);
    // With design errors present, the chains and the menu items stay in their editing state.
    if (shell_.Document().State().Results.DesignErrorCount == 0) {
        RepaintPanelImage(PanelChains::RedrawnAfterMove);
        ApplyAnchorMenuChange(int(ItemChange::Disable), int(ItemChange::Disable));
    }
}

void ResultEditor::ToggleSameSizeAnchors()
{
    int on = 0;
    shell_.Document().ApplyInput(StepName(UndoStep::AnchorOptions),
                                 [&on](DesignState& s) { on = ToggleAllAnchorsSameSize(s.Input); });
    // The mark is set from the value the toggle returned, so button and design cannot drift apart.
    // The other option toggles do the same.
    shell_.Actions().SetChecked(Action::SameSizeAnchors, on == 1);
}

void ResultEditor::ToggleEdgeDistanceCheck()
{
    int on = 0;
    shell_.Document().ApplyInput(StepName(UndoStep::AnchorOptions),
                                 [&on](DesignState& s) { on = ::ToggleEdgeDistanceCheck(s.Input); });
    shell_.Actions().SetChecked(Action::EdgeDistanceCheck, on == 1);
    // The warning belongs to switching the check off; switching it on is silent. The setting and
    // the button are already up to date when the box appears.
    if (on == 0) {
        const MessageCatalogue& messages = shell_.Context().Messages;
        ShowNoteCaptionBox(shell_.UserPrompts(), messages, messages.EdgeDistanceWaiverWarning, PromptIcon::Warning);
    }
}

void ResultEditor::ToggleAnchorLinking()
{
    int on = 0;
    shell_.Document().ApplyInput(StepName(UndoStep::AnchorOptions), [this, &on](DesignState& s) {
        // The prompts are passed along because linking may have to speak to the user. The returned
        // value, not the click, decides the button and the recalculation.
        on = ::ToggleAnchorLinking(s, shell_.Context(), shell_.UserPrompts());
    });
    shell_.Actions().SetChecked(Action::AnchorLinking, on == 1);
    // Switching the linking on starts a recalculation, while switching it off leaves the results
    // as they are.
    if (on == 1 && shell_.Services().RecalculateAndSave)
        shell_.Services().RecalculateAndSave();
}

void ResultEditor::TogglePanelView(int toggle)
{
    // Any value other than kAuxiliaryLines is taken as the normal forces.
    const ViewToggle which = toggle == kAuxiliaryLines ? ViewToggle::AuxiliaryLines : ViewToggle::NormalForces;
    shell_.Document().ApplyView([which](ViewState& v) { ToggleView(v, which); });
    RedrawPanelViewByService();
}

// ---- The pin popup ----------------------------------------------------------------

void ResultEditor::ChoosePinCommand(int command)
{
    // The command first sets the mode in the view. The two commands for all pins then also change
    // the design, while the single-pin commands merely prepare the next click on the panel.
    const auto cmd = PinCommand(command);
    PositionDocument& document = shell_.Document();
    document.ApplyView([cmd](ViewState& v) { ApplyPinCommand(v, cmd); });
    if (cmd == PinCommand::DeleteAll) {
        document.ApplyInput(StepName(UndoStep::Pins), [](DesignState& s) {
            // SettlePins must follow every change of the pins, inside the same edit, so that the
            // change and its consequences form one undo step.
            DeleteAllPins(s.Results);
            SettlePins(s);
        });
    } else if (cmd == PinCommand::LayOutAll) {
        const MessageCatalogue& messages = shell_.Context().Messages;
        document.ApplyInput(StepName(UndoStep::Pins), [this, &messages](DesignState& s) {
            LayOutPins(s, messages, shell_.UserPrompts());
            SettlePins(s);
        });
    }
    // The mode commands change no pin, so only the two that do need a redraw. The menu is
    // refreshed for every command.
    if (cmd == PinCommand::DeleteAll || cmd == PinCommand::LayOutAll)
        RedrawPanelViewByService();
    ShowPinMenu();
}

// Deletes or adds pins at the clicked point. Each branch first tries the click without touching
// the design and opens an edit only if something will change.
void ResultEditor::EditPinsAtMouse(int click, QPoint position)
{
    PositionDocument& document = shell_.Document();
    const DesignState& state = document.State();
    const PanelTransform t = PanelTransform::FromArray(state.View.PanelViewTransform);
    // The click is measured from the facing's origin with Y pointing up, while pixels count
    // downwards. With the origin at (100, 500), a click at (250, 380) gives (150, 120). The values
    // are still pixels; the scales go along for the conversion.
    const PanelClick at{float(position.x()) - t.FacingOriginX, t.FacingOriginY - float(position.y()), t.ScaleX,
                        t.ScaleY};
    if (PinClick(click) == PinClick::DeletePin) {
        // A click beside every pin changes nothing and leaves no step.
        if (!PinsAtClick(state.Results, state.Input.PinGridSize, at).Any())
            return;
        document.ApplyInput(StepName(UndoStep::DeletePinsAtMouse), [&at](DesignState& s) {
            DeletePinsAtClick(s.Results, s.Input.PinGridSize, at);
            SettlePins(s);
        });
    } else {
        // The addition is tried on a copy first. A full list or a click that adds nothing is thus
        // recognised before any undo step exists.
        SinglePins trial = state.Results.Singles;
        const PinAddition added = AddSinglePinAtClick(trial, at);
        // A full list is reported, then leaves by the test below, as does every other outcome
        // except Added. Those others give no message.
        if (added == PinAddition::ListFull) {
            const MessageCatalogue& messages = shell_.Context().Messages;
            ShowWarningBox(shell_.UserPrompts(), messages, messages.SinglePinListFullMessage);
        }
        if (added != PinAddition::Added)
            return;
        document.ApplyInput(StepName(UndoStep::AddPinAtMouse), [&at](DesignState& s) {
            // The same click is applied again, this time to the design's own list, and gives the
            // outcome just tried on the copy.
            AddSinglePinAtClick(s.Results.Singles, at);
            SettlePins(s);
        });
    }
    // The edit classified the pins anew and counted the active ones: the
    // strip shows them.
    RedrawPanelViewByService();
    ShowPinMenu();
}

// Derives the whole pin popup from the current design and view, so it has to be called after each
// change to the pins or the pin mode.
void ResultEditor::ShowPinMenu()
{
    const PinMenuState m = PinMenuFor(shell_.Document().State());
    MainActions& actions = shell_.Actions();
    QAction* del = actions.Item(Action::DeleteSinglePins);
    QAction* add = actions.Item(Action::AddSinglePins);
    del->setChecked(m.DeleteChecked);
    add->setChecked(m.AddChecked);
    // Qt marks a menu's default action visually, which shows the active mode. Delete goes before
    // add, and a null pointer removes the mark when neither is active.
    actions.Menu(Action::PinPopup)->setDefaultAction(m.DeleteChecked ? del : m.AddChecked ? add : nullptr);
    actions.SetEnabled(Action::PinFunctionsOff, m.DeactivateEnabled);
    actions.SetEnabled(Action::DeleteSinglePins, m.DeleteSingleEnabled);
    actions.SetEnabled(Action::AddSinglePins, m.AddSingleEnabled);
    actions.SetEnabled(Action::DeleteAllPins, m.DeleteAllEnabled);
    actions.SetEnabled(Action::LayOutAllPins, m.LayOutAllEnabled);
}
