#pragma once

#include "design/facing_weight.h"
#include "input/sketch_field.h"

// What one controller of the main window reaches of another. The controller
// of each view implements its port; the main window wires them, so no room
// of gui/ includes another's headers.

// The input view (the sketch editor in gui/input).
class InputViewPort {
public:
    virtual ~InputViewPort() = default;

    // The fields (font colours, then values), the additional load and the
    // joint check boxes show the position as stored.
    virtual void ShowPositionValues() = 0;
    // A position just opened: the sketch cleared, the values shown, the
    // fields back and open for editing unless the position is locked.
    virtual void ShowOpenedPosition() = 0;
    virtual void ShowAdditionalLoad() = 0;
    virtual JointEdges CheckedJoints() const = 0;
    virtual void SetFieldsEnabled(bool enabled) = 0;
    virtual void HideFields() = 0;
    // The focus in a field, its text selected.
    virtual void FocusField(SketchField field) = 0;
    // Commits the field that has the focus, as leaving it does.
    virtual void CommitFocusedField() = 0;
    // Leaves the field being typed, which commits it, and commits the first
    // field as well.
    virtual void CommitTypedField() = 0;
    // A layer thickness refused and not typed again keeps the focus: true
    // when it took it (the caller's command then waits).
    virtual bool RefusedThicknessTakesFocus() = 0;
    virtual void Clear() = 0;
    // The sketch's layout for the current drawing area, the fields placed
    // round it, and a repaint.
    virtual void Redraw() = 0;
    // The sheet stays empty while the design for the settings dialog runs.
    virtual void SetSketchHidden(bool hidden) = 0;
    // What every change of the document brings in line with the state.
    virtual void SyncWithState() = 0;
    // The fields hide while a dialog stands over the sketch, and come back.
    virtual void HideDimensionEditsForDialog() = 0;
    virtual void ShowDimensionEditsAgain() = 0;
    virtual void EndOpeningMoveMode() = 0;
    // The opening popups disarmed (another popup is armed).
    virtual void DisarmOpeningPopup() = 0;
    virtual void ChooseUnit(int unit) = 0;
};

// The result view (the result editor in gui/design).
class ResultViewPort {
public:
    virtual ~ResultViewPort() = default;

    // Rebuilds the panel drawing and the anchor pictures over it; after a
    // design run (`designed`) the figures shown are noted as the design's.
    virtual void RedrawPanelView(bool designed = false) = 0;
    // Ends moving an anchor and puts the pictures where their anchors are.
    virtual void EndEditAndRedraw() = 0;
    // Hides the pictures and the mouse coordinates.
    virtual void HideResultPictures() = 0;
    // The concrete, reinforcement and wind settings ("Grundeinstellungen").
    virtual void ShowConcreteSettings() = 0;
};

// The calculation commands (gui/design).
class CalculationPort {
public:
    virtual ~CalculationPort() = default;

    virtual void Calculate() = 0;
    virtual void BackToInput() = 0;
    // Recalculates the result view's position after a change there and
    // saves it; false when nothing was saved.
    virtual bool RecalculateAndSave() = 0;
};
