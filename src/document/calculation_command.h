#pragma once

#include "design/facing_weight.h"

class Prompts;
struct DesignContext;
struct DesignState;

// The calculation command of the main window and the switch between its
// input view and its result view: the order of the steps, the checks and
// messages between them, which view is shown afterwards and when the
// position is saved. The engineering is the design's; what touches the
// window goes through CalculationFrame.

class CalculationFrame {
public:
    virtual ~CalculationFrame() = default;
    // A field being edited stores its text, as leaving it does (a window
    // may have done so before the command began).
    virtual void CommitPendingEdits() = 0;
    virtual void EndOpeningMoveMode() = 0;
    // Puts the focus back into the thickness field (4, 5 or 6) that refused its value.
    virtual void FocusLayerField(int field) = 0;
    // Hides the fields of the sketch and shows the result view's tool bar and menus.
    virtual void ShowResultView() = 0;
    virtual void RedrawPanelView() = 0;
    // The warning box on checking the anchors near openings and edges.
    virtual void ShowAnchorWarningBox() = 0;
    // Shows the input view again (menus, sketch, fields) with the focus in the first field.
    virtual void ShowInputView() = 0;
    // Ends moving an anchor and puts the pictures where their anchors are.
    virtual void EndEditAndRedraw() = 0;
    // The project rows, the U-values and the position file; false when
    // nothing was saved.
    virtual bool SavePosition() = 0;
    // The run that opens the anchor-design settings: the sketch and its
    // fields are cleared while it designs, then the dialog opens.
    virtual void HideInputForSettings() = 0;
    virtual void ShowAnchorSettings() = 0;
};

enum class CalculationMode {
    Calculate,     // "Berechnung starten": design, show and save
    OpenSettings,  // "Einstellungen der Berechnung": design, then the settings dialog
};

// "Berechnung starten": commits pending input, computes outline and
// weight, switches to the result view, designs, shows the result and
// saves it. Every incomplete or failed design returns to the input view
// after its message.
void CalculateCommand(DesignState& state, const DesignContext& context, Prompts& prompts, CalculationFrame& frame,
                      const JointEdges& joints, CalculationMode mode = CalculationMode::Calculate);

// "Berechnung" of the anchor-design settings: designs with the settings
// shown, draws the result and saves it; a failed run returns to input.
void SettingsCalculateCommand(DesignState& state, const DesignContext& context, Prompts& prompts,
                              CalculationFrame& frame);
// "Geometrie" of the anchor-design settings: back to the input view with
// the design as it stands.
void SettingsGeometryCommand(DesignState& state, CalculationFrame& frame);

// "Geometrieeingaben": back to the input view; the next calculation lays
// pins and anchors out anew.
void BackToInputCommand(DesignState& state, const DesignContext& context, Prompts& prompts, CalculationFrame& frame);

// Recalculates the result view's position after a change there, redraws
// and saves it. Stops without saving when the design sends the user back
// to the input or fails, and saves no layout as it stands that is not
// admissible (LayoutAdmissible); returns whether the position was saved.
bool RecalculateAndSave(DesignState& state, const DesignContext& context, Prompts& prompts, CalculationFrame& frame);

// The recalculation button, and the recalculation against the stocked
// sizes (only in stock mode; a note otherwise).
bool RecalculateCommand(DesignState& state, const DesignContext& context, Prompts& prompts, CalculationFrame& frame);
bool StockRecalculateCommand(DesignState& state, const DesignContext& context, Prompts& prompts,
                             CalculationFrame& frame);

// Saves what a finished design left: the U-values, the position file and
// then the project rows (SavePositionAndRows). A design that did not
// finish (DesignFinished) is not saved over the stored one and writes no
// rows. No project open: nothing is saved.
bool SaveCalculatedPosition(DesignState& state, const DesignContext& context, Prompts& prompts);
