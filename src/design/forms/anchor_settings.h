#pragma once

#include "design/forms/anchor_settings_form.h"
#include "model/codes.h"

#include <QString>

#include <optional>
#include <vector>

class Prompts;
struct DesignContext;
struct DesignState;

// The anchor-design settings dialog (AnchorSettingsDialog) without its widgets: every
// handler works on the design state and on the dialog's controls as data
// (AnchorSettingsForm). The window calls the user entry points only for
// what the user did (a click, a choice in a list, leaving a field, the
// mouse over a guarded box, another tab); filling the controls never runs
// a handler. Where one handler sets a control whose handler must then act,
// it calls that handler itself.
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
    AnchorSettingsController(DesignState& state, const DesignContext& context, Prompts& prompts);

    // The controls the dialog builds, in order: frame, system, sizes, pins.
    static std::vector<FormControlSpec> ControlSpecs();

    AnchorSettingsForm& Form() { return form_; }
    const AnchorSettingsForm& Form() const { return form_; }
    DesignState& State() { return s_; }
    AnchorSettingsRequests TakeRequests();

    // ---- Entry points of the window ----------------------------------------
    // The dialog became active (opened, or a dialog opened from it closed).
    void Activate();
    // A user's click on a radio button, check box or speed button.
    void Click(const QString& control);
    // A user's choice in a list.
    void Select(const QString& list, int index);
    // The user left a field or a list with this text.
    void Exit(const QString& control, const QString& text);
    // The mouse moved over a control (arms a guarded check box) or a group.
    void MouseMove(const QString& control);
    // The user chose another tab (0 BQ-WY, 1 KRT, 2 DLX).
    void ChangePage(int index);
    // The KRT length choice closed with this designation for the type.
    void KrtLengthChosen(int type, const QString& designation);

    // ---- Frame (anchor_settings.cpp) -----------------------------------------
    // Places the size controls of GroupBox8 for the arrangement.
    void ArrangeSizeControls();
    // "Berechnung": what happens before the design run (the arrangement
    // changed: a first run; pin counts disabled), and "Geometrie": the
    // chosen KRT heights reset after a stock recalculation. The window runs
    // the design and switches the views.
    void PrepareCalculation();
    void PrepareGeometry();

    // ---- Load-bearing and anchor system (anchor_settings_system.cpp) ---------
    void ActivateSystem(int firstStep, int lastStep);  // activation steps 1..8 of the group
    bool ClickSystem(const QString& control);
    bool MouseMoveSystem(const QString& control);
    void ChangeSystemPage(int index);
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton10Click();
    void RadioButton11Click();
    void RadioButton19Click();
    void RadioButton20Click();
    void CheckBox2Click();
    void CheckBox6Click();
    static std::vector<FormControlSpec> SystemControlSpecs();

    // ---- Anchor sizes, heights, sandwich anchors (anchor_settings_sizes.cpp) --
    void ActivateSizes(int firstStep, int lastStep);  // activation steps 1..8 of the group
    bool ClickSizes(const QString& control);
    bool SelectSizes(const QString& list, int index);
    bool ExitSizes(const QString& control, const QString& text);
    bool MouseMoveSizes(const QString& control);
    void KrtLengthChosenSizes(int type, const QString& designation);
    static std::vector<FormControlSpec> SizeControlSpecs();

    // ---- Pins, pin grid, formwork (anchor_settings_pins.cpp) -----------------
    void ActivatePins(int firstStep, int lastStep);  // activation steps 1..8 of the group
    bool ClickPins(const QString& control);
    bool SelectPins(const QString& list, int index);
    bool ExitPins(const QString& control, const QString& text);
    bool MouseMovePins(const QString& control);
    static std::vector<FormControlSpec> PinControlSpecs();

private:
    void SleeveArrangementClick(ArrangementCode arrangement, bool overweight, const QString& overweightText);

    DesignState& s_;
    const DesignContext& context_;
    Prompts& prompts_;
    AnchorSettingsForm form_;
    AnchorSettingsRequests requests_;
};
