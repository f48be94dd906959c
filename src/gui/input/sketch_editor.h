#pragma once

#include "design/facing_weight.h"
#include "document/undo_steps.h"
#include "gui/common/controller_ports.h"
#include "gui/common/main_window_controls.h"
#include "gui/input/sketch_fields.h"
#include "model/codes.h"
#include "model/view_state.h"

#include <QHash>
#include <QObject>

#include <functional>

class AdditionalLoadsDialog;
class MainWindowShell;
class OpeningCountDialog;
class PolygonOpeningDialog;
class QDialog;
class QEvent;
class QLineEdit;
class QPainter;
class RectOpeningDialog;
class RoundOpeningDialog;
class TransportAnchorPositionDialog;
class TransportAnchorSettingsDialog;
enum class KeyAction;
struct DesignState;

// The input view: the sketch of the panel with its fields and check boxes,
// what typing, keys and the mouse do there, the opening popups and the
// opening dialogs, the input options and display settings, and the
// additional load.
class SketchEditor : public QObject, public InputViewPort {
    Q_OBJECT
public:
    // `loadEdit` is the additional-load field of the input tool bar.
    SketchEditor(MainWindowShell& shell, QLineEdit* loadEdit);
    ~SketchEditor() override;

    // The handlers of the commands this editor offers.
    void BindActions();

    // ---- Fields (sketch_editor.cpp) ----
    QLineEdit* Field(SketchField field) { return fields_.Field(field); }
    // Font colours, then the values.
    void RefreshFields();
    void ShowPositionValues() override;
    void ShowOpenedPosition() override;
    // The fields show the values as stored, in the display format.
    void ShowPanelValues();
    void ShowOpeningValues();
    void SetFieldsEnabled(bool enabled) override;
    void HideFields() override { fields_.HideAll(); }
    void SetFieldSizes();
    // The texts of the last language switch for fields made after it.
    void TakeFieldTexts();
    void ShowAdditionalLoad() override;
    // The state of the ridge, HJ, check-box and anchor-system buttons.
    void SyncInputButtons();
    void ShowAnchorSystemButtons();
    void ShowJointCheckBoxes();
    JointEdges CheckedJoints() const override;
    // The focus in a field, its text selected.
    void FocusField(SketchField field) override;
    // The first field, when it is shown.
    void FocusFirstField();
    // Commits the field that has the focus, as leaving it does.
    void CommitFocusedField() override;
    void CommitTypedField() override;
    // Commits a panel or opening field's text as leaving it does.
    void CommitField(SketchField field);
    // A layer thickness refused and not typed again keeps the focus: true
    // when it took it (the caller's command then waits).
    bool RefusedThicknessTakesFocus() override;

    // ---- The sketch ----
    void Clear() override;
    // The sketch's layout for the current drawing area, the fields placed
    // round it, and a repaint.
    void Redraw() override;
    // Moves and shows the fields as the sketch is laid out.
    void PlaceControls();
    void Paint(QPainter& painter);
    // The sheet stays empty while the design for the settings dialog runs.
    void SetSketchHidden(bool hidden) override;
    // What every change of the document brings in line with the state.
    void SyncWithState() override;
    // The fields hide while a dialog stands over the sketch, and come back.
    void HideDimensionEditsForDialog() override;
    void ShowDimensionEditsAgain() override;

    // ---- Keys, mouse and the opening popups (sketch_editor_keys.cpp) ----
    // True for an event that must go no further (Enter).
    bool HandleEvent(QObject* watched, QEvent* event);
    void HandleKey(KeyAction action);
    // One arrow-key step of the selected opening.
    void StepSelectedOpening(int moveKey);
    void EndOpeningMoveMode() override;
    // The opening popups disarmed (another popup is armed).
    void DisarmOpeningPopup() override { armedOpeningPopup_ = 0; }

    // ---- Options and display settings (sketch_editor_options.cpp) ----
    void ChooseUnit(int unit) override;

    // ---- Openings (sketch_editor_openings.cpp) ----
    // An opening button: kind 1 rectangular, 2 round, 3 polygonal.
    void StartOpeningEntry(int kind);
    OpeningCountDialog* OpeningCountDialogInstance();
    RectOpeningDialog* RectOpeningDialogInstance();
    RoundOpeningDialog* RoundOpeningDialogInstance();
    PolygonOpeningDialog* PolygonOpeningDialogInstance();
    AdditionalLoadsDialog* AdditionalLoadsDialogInstance();

    // ---- Transport anchors (sketch_editor_transport.cpp) ----
    TransportAnchorPositionDialog* TransportAnchorPositionDialogInstance();
    TransportAnchorSettingsDialog* TransportAnchorSettingsDialogInstance();
    // The check marks of the anchors' popup and the mode's menu item.
    void SyncTransportAnchorItems();

private:
    // Fields
    void PrepareField(QLineEdit* edit, SketchField field);
    void ShowFieldColour(QLineEdit* edit, SketchField field);
    QString FieldValueText(SketchField field) const;
    void FieldFocusOut(QLineEdit* edit, QEvent* event);
    void ShowEditRefusal(const QString& text);
    // The opening field `field` took another number than `typedCm`.
    void ShowOpeningMoved(SketchField field, float typedCm);
    void CheckBoxClicked(SketchCheckBox box, bool checked);

    // Keys and mouse
    void MouseReleased(QPointF position, Qt::MouseButton button);
    void ShowOpeningMoveItems(int kind, int flag);
    void ChooseOpeningMove(int kind, int flag);
    void DeleteSelectedOpening();
    void OpeningFunctionsOff(int kind);
    void ToggleOpeningDims(int kind);
    void ChooseOpeningStep(int kind);
    void ToggleVsMaxThickness();
    void ToggleSketchView(int UiState::*flag);
    void BindOpeningPopups();

    // Options
    void BindOptionActions();
    void HandleOptionEvent(QObject* watched, QEvent* event);
    void JointCheckBoxClicked(JointEdgeBox box, bool checked);
    void ToggleHjAnchorButton();
    void ToggleSelectedOpeningHj(int kind);
    void CommitAdditionalLoad();
    void CommitLoadPoint(int axis);
    void ToggleContour(int toggle);
    void ToggleRidgeButton(bool bearing);
    void ChooseAnchorSystem(AnchorSystemCode system);
    void ChooseReportColour(int colour);
    void ChoosePenColour(int PenSettings::*colour, bool redraw);
    void ToggleDimensionEdits();
    void ToggleQuickInfo();
    void ToggleStockMode();
    void LoadDefaultDisplaySettings();
    void ShowAdditionalLoads();

    // Transport anchors
    void BindTransportAnchorActions();
    void ToggleTransportAnchorMode();
    void RunTransportAnchorStep();
    // A click in transport-anchor mode; true when it picked an anchor.
    bool TransportAnchorClicked(QPointF position, Qt::MouseButton button);
    void EndTransportAnchorSelection();
    bool StepTransportAnchor(int moveKey);
    void OpenTransportAnchorSettings();

    // Openings
    void BindOpeningActions();
    QDialog* OpeningDialog(int kind);
    void CorrectSelectedOpening(int kind);
    void OpenOpeningDialog(int kind);
    void CorrectPolygonOpening();

    MainWindowShell& shell_;
    QHash<QString, QString> fieldHints_;  // by objectName, for fields made after the switch
    SketchFields fields_;                 // made after what it reads when it makes a field
    QLineEdit* loadEdit_;
    bool committingField_ = false;
    bool sketchHidden_ = false;
    bool redrawing_ = false;
    int armedOpeningPopup_ = 0;  // 1..3: the kind's popup opens on a right click
    bool armedTransportPopup_ = false;
    bool runningTransportStep_ = false;

    OpeningCountDialog* openingCountDialog_ = nullptr;
    RectOpeningDialog* rectOpeningDialog_ = nullptr;
    RoundOpeningDialog* roundOpeningDialog_ = nullptr;
    PolygonOpeningDialog* polygonOpeningDialog_ = nullptr;
    AdditionalLoadsDialog* additionalLoadsDialog_ = nullptr;
    TransportAnchorPositionDialog* transportPositionDialog_ = nullptr;
    TransportAnchorSettingsDialog* transportSettingsDialog_ = nullptr;
};
