#pragma once

#include "design/hand_edit_checks.h"
#include "gui/common/controller_ports.h"
#include "gui/common/main_window_controls.h"
#include "view/results_strip.h"

#include <QObject>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class AnchorCoordinatesDialog;
class AnchorInsertionDialog;
class AnchorSettingsDialog;
class OverlayPinPicture;
class ConcreteSettingsDialog;
class MainWindowShell;
class QLabel;
class QWidget;
class UValueSettingsDialog;
enum class KeyAction;
enum class PanelChains;
struct AnchorMarker;
struct DesignState;

// The result view: the panel picture with the anchor pictures over it and
// the mouse coordinates, moving and turning the anchors (anchor popup),
// the click modes of the pins (pin popup), the anchor added by hand and
// its typed coordinates, the anchor-design settings, and the concrete and
// U-value settings.
class ResultEditor : public QObject, public ResultViewPort {
    Q_OBJECT
public:
    ResultEditor(MainWindowShell& shell, InputViewPort& sketch);
    ~ResultEditor() override;

    void BindActions();

    // The panel picture: shown, it makes the view the result view.
    QWidget* PanelPicture() const { return Picture(ResultPicture::PanelView); }
    QWidget* Picture(ResultPicture picture) const { return pictures_[size_t(picture)]; }
    // Rebuilds the panel drawing and the anchor pictures over it. After a
    // design run (`designed`) the figures shown are noted as those of the
    // anchors and pins on the screen.
    void RedrawPanelView(bool designed = false) override;
    // The strip's texts as drawn.
    ResultsStripTexts StripTexts() const;
    // Hides the pictures and the mouse coordinates.
    void HideResultPictures() override;
    // Draws one anchor picture again at its anchor's position (2 .. 6).
    void RedrawAnchorOverlay(int picture);
    // Ends moving an anchor and puts the pictures where their anchors are.
    void EndEditAndRedraw() override;
    // The add-anchor button follows the state.
    void SyncAddedAnchorButton();
    // The popups of the pictures disarmed (another popup is armed).
    void DisarmPopups();

    // The window sees every event of the application: a right-button
    // release opens the popup of the picture pressed before.
    void HandleEvent(QObject* watched, QEvent* event);
    void HandleKey(KeyAction action);

    // The anchor-design settings; "Berechnung" runs `calculation` in the
    // dialog's transaction. Returns how the dialog closed.
    int ShowAnchorSettingsDialog(const std::function<void(DesignState&)>& calculation);
    // Opens the concrete, reinforcement and wind settings ("Grundeinstellungen").
    void ShowConcreteSettings() override;
    // The U-value dialog's choice of the project's positions.
    void SetPositionSelector(std::function<std::optional<QStringList>()> select);

    // Built on first use, with the texts of the last language switch.
    AnchorInsertionDialog* AnchorInsertionDialogInstance();
    AnchorCoordinatesDialog* AnchorCoordinatesDialogInstance();
    ConcreteSettingsDialog* ConcreteSettingsDialogInstance();
    UValueSettingsDialog* UValueSettingsDialogInstance();
    AnchorSettingsDialog* AnchorSettingsDialogInstance();

private:
    void BuildPictures();
    // Draws (or, for an arrow-key move, only places) the picture of one
    // anchor and the pins beside it.
    void ShowAnchorPicture(const AnchorMarker& marker, bool redraw);
    void ShowOverlayPins(int slot);
    void PlaceAnchorOverlay(int picture, bool redraw);
    void PicturePressed(int picture);
    void PictureReleased(int picture, Qt::MouseButton button, QPoint position);
    // Deletes the pins under, or adds a single pin at, a click on the panel
    // drawing (canvas pixels).
    void EditPinsAtMouse(int click, QPoint position);
    // Paints the panel picture again from the state, with the chains as
    // moving anchors wants them; no preparation of the drawing.
    void RepaintPanelImage(PanelChains chains);
    void ApplyAnchorMenuChange(int selection, int turn);
    void AllowAnchorMoving();
    void FinishAnchorMoving();
    void TurnAnchorsBy90();
    void ChoosePinCommand(int command);
    void ShowPinMenu();
    void StepSelectedAnchors(int moveKey);
    void ToggleSlotsOff();
    void TogglePanelView(int toggle);
    void ToggleSameSizeAnchors();
    void ToggleEdgeDistanceCheck();
    void ToggleAnchorLinking();
    void ToggleAddedAnchor();
    void ShowAnchorCoordinates();
    void ShowMouseCoordinates(QPoint position);
    void RedrawPanelViewByService();
    // The drawing laid out anew for the notes the strip shows, with the
    // chains as `chains`; in the middle of an edit (`editing`) the selected
    // pictures keep the look the selection gave them, without a number.
    void LayOutPanelView(bool designed, PanelChains chains, bool editing = false);

    MainWindowShell& shell_;
    InputViewPort& sketch_;
    std::array<QWidget*, kResultPictureSlots> pictures_{};
    // The pins of lightweight concrete beside the anchors: rows 1..4 the
    // slots, 5 the added anchor; four each (element 0 unused).
    std::array<std::array<OverlayPinPicture*, 5>, 6> pinPictures_{};
    QLabel* mouseXLabel_ = nullptr;
    QLabel* mouseYLabel_ = nullptr;
    std::function<std::optional<QStringList>()> positionSelector_;
    PanelChains chains_{};  // as the panel picture shows them
    int notesBottom_ = 0;   // the strip's notes the layout keeps clear of
    DesignedLayout designed_;

    AnchorInsertionDialog* anchorInsertionDialog_ = nullptr;
    AnchorCoordinatesDialog* anchorCoordinatesDialog_ = nullptr;
    ConcreteSettingsDialog* concreteSettingsDialog_ = nullptr;
    UValueSettingsDialog* uValueSettingsDialog_ = nullptr;
    AnchorSettingsDialog* anchorSettingsDialog_ = nullptr;
};
