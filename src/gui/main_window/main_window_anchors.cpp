// The handlers of the main window that move and turn the anchors of the
// result view (anchor popup), switch the click mode of the panel drawing
// (pin popup) and switch the ridges of the input view on and off.

#include "design/anchor_editing.h"
#include "design/pin_layout.h"
#include "gui/main_window/main_window.h"
#include "gui/input/step_width_dialog.h"
#include "view/anchor_markers.h"
#include "gui/common/panel_picture.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

#include <functional>

namespace {

// Presses and releases on the panel drawing and the anchor pictures.
class ImageMouseFilter : public QObject {
public:
    // Takes the two callbacks by value and moves them in. The parent owns the filter, so with the
    // picture as parent it is deleted together with the picture it watches.
    ImageMouseFilter(int image, std::function<void(int)> pressed, std::function<void(int, Qt::MouseButton)> released,
                     QObject* parent)
        : QObject(parent), image_(image), pressed_(std::move(pressed)), released_(std::move(released))
    {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A press reports just the picture number, whichever button was used. The release also
        // passes its button, so the choice between left and right is made there.
        if (event->type() == QEvent::MouseButtonPress)
            pressed_(image_);
        else if (event->type() == QEvent::MouseButtonRelease)
            released_(image_, static_cast<QMouseEvent*>(event)->button());
        // The base implementation returns false, so the picture still receives the event after the
        // callback has run.
        return QObject::eventFilter(watched, event);
    }

private:
    int image_;
    std::function<void(int)> pressed_;
    std::function<void(int, Qt::MouseButton)> released_;
};

// The items of the anchor popup that need a selected overlay.
const char* const kSelectionItems[] = {"SchrittderVerschiebung1", "LagederAnker1", "Ankerverknpfung1",
                                       "Randabstandkontrolle1"};
// Kept out of kSelectionItems because ApplyAnchorMenuChange gives this item a change value of its
// own.
constexpr const char* kTurnItem = "Ankerum90drehen1";

}  // namespace

void MainWindow::ConnectAnchorHandlers()
{
    // Index 1 is the panel drawing and 2 to 6 are the anchor pictures. All six must exist before
    // this runs, since the filters are installed without a check.
    for (int image = 1; image <= 6; ++image) {
        images_[image]->installEventFilter(new ImageMouseFilter(
            image, [this](int i) { ImagePressed(i); }, [this](int i, Qt::MouseButton b) { ImageReleased(i, b); },
            images_[image]));
    }

    // An action that is not found is skipped, so its command is simply not connected.
    auto on = [this](const char* name, auto handler) {
        if (QAction* action = Item(QString::fromLatin1(name)))
            connect(action, &QAction::triggered, this, handler);
    };
    on("Verschiebenerlauben1", [this] { AllowAnchorMoving(); });
    on("Verschiebenabschlieen1", [this] { FinishAnchorMoving(); });
    on("SchrittderVerschiebung1", [this] { ShowStepWidthForAnchors(); });
    on("Ankerum90drehen1", [this] { TurnAnchorsBy90(); });
    on("einzelneNadelnlschen1", [this] { ChoosePinCommand(int(PinCommand::DeleteSingle)); });
    on("ein1", [this] { ChoosePinCommand(int(PinCommand::AddSingle)); });
    on("Funktionendeaktivieren1", [this] { ChoosePinCommand(int(PinCommand::Deactivate)); });
    on("alleNadelnlschen1", [this] { ChoosePinCommand(int(PinCommand::DeleteAll)); });
    on("alleNadelnzeichnen1", [this] { ChoosePinCommand(int(PinCommand::LayOutAll)); });
    // Button 1 stands for the bearing layer and button 2 for the facing layer; ToggleRidgeButton
    // decides by this number.
    for (int button : {1, 2}) {
        if (QToolButton* b = Button(button))
            connect(b, &QToolButton::clicked, this, [this, button] { ToggleRidgeButton(button); });
    }

    // The items that need a selection start disabled, as does "deactivate".
    for (const char* name : {"SchrittderVerschiebung1", "LagederAnker1", kTurnItem, "Funktionendeaktivieren1"}) {
        if (QAction* a = Item(QString::fromLatin1(name)))
            a->setEnabled(false);
    }
    // Both must be checkable, or the ticks that ShowPinMenu sets from the edit mode would not
    // show.
    for (const char* name : {"einzelneNadelnlschen1", "ein1"}) {
        if (QAction* a = Item(QString::fromLatin1(name)))
            a->setCheckable(true);
    }
    // Hidden until ShowResultView decides from the anchor system and the arrangement whether it
    // applies.
    SetItemVisible(QStringLiteral("alleAnkergleichgross1"), false);
}

void MainWindow::ImagePressed(int image)
{
    document_->ApplyView([image](DesignState& s) { s.View.ClickedImage = image; });
}

void MainWindow::ImageReleased(int image, Qt::MouseButton button)
{
    if (image == 1) {
        const PinClick click =
            PinClickAction(document_->State().View, !images_[1]->isHidden(), button == Qt::LeftButton);
        // Deleting and adding a single pin at the mouse need the panel
        // drawing's pixel mapping; until the panel view draws, the click
        // only shows that the mode is armed.
        (void)click;
        return;
    }
    // Other buttons leave the selection as it is, so a right click does not change which anchor is
    // selected.
    if (button != Qt::LeftButton)
        return;
    AnchorMenuChange change;
    // The result comes out through the captured reference, which relies on ApplyView running the
    // function before it returns.
    document_->ApplyView([&change, image](DesignState& s) { change = SelectOverlay(s.View, s.Input, image); });
    // When the click had no effect, the menu items and the picture stay untouched.
    if (!change.Acted)
        return;
    ApplyAnchorMenuChange(int(change.Selection), int(change.Turn));
    RedrawAnchorOverlay(image);
}

// Both arguments are ItemChange values passed as int. The first governs the four items of
// kSelectionItems, the second the turn item. Keep leaves an item as it stands, Enable switches it
// on and any other value switches it off.
void MainWindow::ApplyAnchorMenuChange(int selection, int turn)
{
    const auto apply = [this](const QString& name, ItemChange change) {
        if (change != ItemChange::Keep)
            SetItemEnabled(name, change == ItemChange::Enable);
    };
    for (const char* name : kSelectionItems)
        apply(QString::fromLatin1(name), ItemChange(selection));
    apply(QString::fromLatin1(kTurnItem), ItemChange(turn));
}

void MainWindow::AllowAnchorMoving()
{
    AnchorMenuChange change;
    // The leading :: is needed: inside this method the plain name would find the member function,
    // which takes no arguments.
    document_->ApplyView([&change](DesignState& s) { change = ::AllowAnchorMoving(s.View, s.Input); });
    ApplyAnchorMenuChange(int(change.Selection), int(change.Turn));
    RedrawAnchorOverlay(document_->State().View.ActiveSlot);
}

void MainWindow::FinishAnchorMoving()
{
    AnchorMenuChange change;
    // As above, :: reaches the free function that changes the view state, not this method.
    document_->ApplyView([&change](DesignState& s) { change = ::FinishAnchorMoving(s.View); });
    ApplyAnchorMenuChange(int(change.Selection), int(change.Turn));
    RedrawAnchorOverlay(document_->State().View.ActiveSlot);
}

void MainWindow::ShowStepWidthForAnchors()
{
    // The dialog's OK writes MoveStep, in cm, which the next arrow-key
    // step reads.
    stepWidthDialog_->exec();
}

// Asks first which slots would turn and then turns them in one input edit. The slots that
// TurnAnchors returns, not those of the first query, decide which pictures are drawn again.
void MainWindow::TurnAnchorsBy90()
{
    const int active = document_->State().View.ActiveSlot;
    if (SlotsToTurn(document_->State().Input, active).empty())
        return;  // refused: nothing changes, not even an undo step
    std::vector<int> turned;
    document_->ApplyInput([&turned, active](DesignState& s) { turned = TurnAnchors(s.Input, active); });
    // Slots 1, 2, 3, 4 are drawn on Image2, Image3, Image4, Image6.
    for (int slot : turned)
        RedrawAnchorOverlay(slot == 4 ? 6 : slot + 1);
}

// The command is a PinCommand passed as int. The edit mode and the menu are brought up to date
// first; deleting or laying out all pins then follows as a separate input edit, and just these two
// commands redraw the panel, since the others change no pins here.
void MainWindow::ChoosePinCommand(int command)
{
    const auto cmd = PinCommand(command);
    document_->ApplyView([cmd](DesignState& s) { ApplyPinCommand(s.View, cmd); });
    // Must follow ApplyPinCommand, because the ticks are worked out from the PinEditMode now
    // stored.
    ShowPinMenu();
    if (cmd == PinCommand::DeleteAll) {
        // Goes through ApplyInput although it changes results, so the deletion is treated as a
        // change of the position and not of the view.
        document_->ApplyInput([](DesignState& s) { DeleteAllPins(s.Results); });
    } else if (cmd == PinCommand::LayOutAll) {
        const MessageCatalogue& messages = resources_.Context->Messages;
        document_->ApplyInput([this, &messages](DesignState& s) { LayOutPins(s, messages, UserPrompts()); });
    }
    // The callback may be unset, in which case the redraw is skipped.
    if (services_.RedrawPanelView && (cmd == PinCommand::DeleteAll || cmd == PinCommand::LayOutAll))
        services_.RedrawPanelView();
}

void MainWindow::ShowPinMenu()
{
    // The menu is derived from the stored mode, not from the last command, so it can be called
    // from anywhere the mode changes, as EndEditAndRedraw does.
    const PinMenuState m = PinMenuFor(document_->State().View.PinEditMode);
    QAction* del = Item(QStringLiteral("einzelneNadelnlschen1"));
    QAction* add = Item(QStringLiteral("ein1"));
    // Both actions have to exist, since they are ticked directly.
    del->setChecked(m.DeleteChecked);
    add->setChecked(m.AddChecked);
    // The default action marks the armed mode in the popup. Delete is tested before add, and
    // nullptr removes the mark when neither is ticked.
    if (auto* menu = findChild<QMenu*>(QStringLiteral("PopupMenu2")))
        menu->setDefaultAction(m.DeleteChecked ? del : m.AddChecked ? add : nullptr);
    SetItemEnabled(QStringLiteral("Funktionendeaktivieren1"), m.DeactivateEnabled);
}

// The button's check state is set from the input on both paths, so it cannot drift away from the
// ridge flags. When a ridge has been switched on, the focus moves to field 7 for the bearing layer
// or field 9 for the facing layer.
void MainWindow::ToggleRidgeButton(int button)
{
    const bool bearing = button == 1;
    // Reads the document on each call, so the same lambda gives the value before and after the
    // toggle.
    const auto isOn = [this, bearing] {
        const PanelInput& in = document_->State().Input;
        return (bearing ? in.RidgeInTs : in.RidgeInVs) == 1.0f;
    };
    // A click has already flipped the checkable button by itself, so it is put back to the stored
    // value when toggling is frozen.
    if (RidgeButtonsFrozen(document_->State().View)) {
        Button(button)->setChecked(isOn());
        return;
    }
    // The sketch is cleared while the state still holds the old geometry and redrawn after the
    // edit.
    ClearInputSketch();
    document_->ApplyInput([bearing](DesignState& s) {
        // Done inside the same edit as the toggle, so both changes form one step.
        ReleaseOpeningSelection(s.View);
        ToggleRidge(s.Input, s.Derived.TotalLength, bearing ? RidgeLayer::Bearing : RidgeLayer::Facing);
    });
    Button(button)->setChecked(isOn());
    RedrawInputSketch();
    // A ridge switched on is typed next: its height.
    if (isOn())
        edits_.value(bearing ? 7 : 9)->setFocus();
}

// Takes a picture number, not a slot number. Numbers outside 2 to 6, and calls in the input view,
// do nothing. A picture that has no marker in the current state is left as it is, neither moved
// nor hidden.
void MainWindow::RedrawAnchorOverlay(int image)
{
    if (!InResultView() || image < 2 || image > 6)
        return;
    // Only this picture is drawn again, at its anchor's design position;
    // outside the full redraw it carries no running number.
    DesignState& state = document_->StateForWindow();
    // Uses the stored transform without preparing the view again, so the picture keeps matching
    // the panel image already on screen.
    const PanelTransform t = PanelTransform::FromArray(state.View.PanelViewTransform);
    // The marker is a copy, so clearing its number below changes nothing else.
    for (AnchorMarker m : PlaceAnchorMarkers(state)) {
        if (m.Picture != image)
            continue;
        m.Number = 0;
        auto* picture = static_cast<AnchorPicture*>(images_[image]);
        picture->SetMarker(m, state.View.AnchorColour, state.View.OverlayPenWidth);
        picture->setGeometry(AnchorMarkerRect(state, t, m));
        picture->show();
        picture->raise();
    }
}
