#pragma once

#include "design/forms/anchor_settings_form.h"
#include "model/codes.h"

#include <QString>

#include <cstddef>
#include <optional>

class Prompts;
struct DesignContext;
struct DesignState;

// The anchor-design settings dialog (AnchorSettingsDialog) without its
// widgets: every handler works on the design state and on the dialog's
// controls as data (AnchorSettingsForm). The window reports only what the
// user did (a click, a choice in a list, leaving a field, the mouse over a
// guarded box, another tab), keyed by the control; filling the controls
// never runs a handler. Where one handler sets a control whose handler
// must then act, it calls that handler itself.
//
// The handlers are split by control group: the frame and the two commands
// (anchor_settings.cpp), the load-bearing and anchor system
// (anchor_settings_system.cpp), anchor sizes, heights and the sandwich-
// anchor choice (anchor_settings_sizes.cpp), pins, pin grid and formwork
// (anchor_settings_pins.cpp).

// What the window must do after a handler: dialogs of its own.
struct AnchorSettingsRequests {
    std::optional<int> KrtLengthType;  // open the KRT length choice for type 1..4
    bool ConcreteSettings = false;     // open the concrete and wind settings
};

class AnchorSettingsController {
public:
    // `form` carries the controls over from an earlier opening of the dialog.
    AnchorSettingsController(DesignState& state, const DesignContext& context, Prompts& prompts,
                             AnchorSettingsForm form = {});

    AnchorSettingsForm& Form() { return form_; }
    const AnchorSettingsForm& Form() const { return form_; }
    DesignState& State() { return s_; }
    AnchorSettingsRequests TakeRequests();

    // ---- What the window reports ---------------------------------------------
    // The dialog became active (opened, or a dialog opened from it closed).
    void Activate();
    // A user's click on a radio button, check box or button.
    void Click(AnchorSettingsControl control);
    // A user's choice in a list.
    void Select(AnchorSettingsControl list, int index);
    // The user left a field or a list with this text.
    void Leave(AnchorSettingsControl control, const QString& text);
    // The mouse entered a control: a guarded box is armed, its group
    // around it disarms it again.
    void MouseEnter(AnchorSettingsControl control);
    // The user chose another tab, whether or not the KRT tab is shown.
    void ChooseSystemTab(AnchorSystemTab tab);
    // The KRT length choice closed with this designation for the type.
    void KrtLengthChosen(int type, const QString& designation);

    // ---- Frame (anchor_settings.cpp) -----------------------------------------
    // Shows the size controls of the size group for the arrangement.
    void ArrangeSizeControls();
    // "Berechnung": what happens before the design run (the arrangement
    // changed: a first run; pin counts disabled), and "Geometrie": the
    // chosen KRT heights reset after a stock recalculation. The window runs
    // the design and switches the views.
    void PrepareCalculation();
    void PrepareGeometry();

    // ---- Load-bearing and anchor system (anchor_settings_system.cpp) ---------
    // The user's acts; a radio button already chosen changes nothing, a
    // box ticks or unticks before its handler runs.
    void ChooseArrangement(ArrangementCode arrangement);
    void ChooseAutomaticArrangement();
    void ChooseManualArrangement();
    void ChooseTurnedPanel(bool turned);
    void ToggleTorsionAnchor();
    void ToggleFixedVsThickness();
    void ActivateSystem(int firstStep, int lastStep);  // activation steps 1..8 of the group

    // ---- Anchor sizes, heights, sandwich anchors (anchor_settings_sizes.cpp) --
    void ToggleSameHeight();
    void StepHeightAddition();
    void ChooseKrtEmbedmentByDepth(bool byDepth);
    void ChooseKrtCandidate(int type);
    void AskKrtLength(int type);
    void ChoosePinAnchorDiameter(int mm);
    void ToggleComputedPinAnchorLength();
    void SelectSleeveDiameter(int index);
    void SelectFlatThickness(int index);
    void SelectWyEmbedment(int index);
    // `element` of FlatAnchorLengthPreset: 0 WY .. 3 WY3.
    void SelectFlatLength(int element, int index);
    void TakePinAnchorLength(const QString& text);
    void ActivateSizes(int firstStep, int lastStep);  // activation steps 1..8 of the group

    // ---- Pins, pin grid, formwork (anchor_settings_pins.cpp) -----------------
    void SelectPinType(int index);
    void SelectPinDiameter(int index);
    void ToggleComputedPinLength();
    void TakePinLength(const QString& text);
    // Axis 0 horizontal (x), 1 vertical (y).
    void TakeSearchRange(std::size_t axis, const QString& text);
    void TakeEdgeDistance(std::size_t axis, const QString& text);
    void TakeGridCount(std::size_t axis, const QString& text);
    void ToggleGridAspect();
    void ChooseAutomaticGrid(bool automatic);
    void ChooseFixedGridSpacing(bool fixed);
    void TakeGridSpacing(const QString& text);
    // 1 smooth, 2 structured.
    void ChooseFormwork(int surface);
    void ActivatePins(int firstStep, int lastStep);  // activation steps 1..8 of the group

private:
    // Each group's share of what the window reports; false: not its control.
    bool ClickSystem(AnchorSettingsControl control);
    bool ClickSizes(AnchorSettingsControl control);
    bool ClickPins(AnchorSettingsControl control);
    bool SelectSizes(AnchorSettingsControl list, int index);
    bool SelectPins(AnchorSettingsControl list, int index);
    bool LeaveSizes(AnchorSettingsControl control, const QString& text);
    bool LeavePins(AnchorSettingsControl control, const QString& text);

    // What follows a choice the form already shows.
    void ArrangementChosen(ArrangementCode arrangement);
    void SleeveArrangementChosen(ArrangementCode arrangement, bool overweight, const QString& overweightText);
    void WyWyChosen();
    void AutomaticArrangementChosen();
    void ManualArrangementChosen();
    void NotTurnedChosen();
    void TurnedChosen();
    void TorsionAnchorBoxChanged();
    void FixedVsThicknessBoxChanged();
    // Selects WY-WY and runs its handler when it was not selected.
    void SelectWyWy();

    DesignState& s_;
    const DesignContext& context_;
    Prompts& prompts_;
    AnchorSettingsForm form_;
    AnchorSettingsRequests requests_;
};
