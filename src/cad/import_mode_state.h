#pragma once

#include "model/position_input.h"
#include "model/view_state.h"

#include <QString>

// The hand-entered values saved at every start of an import mode and
// written back when the mode ends or a start is refused.
struct ImportSavedInput {
    float VsThickness = 0;
    float InsulationThickness = 0;
    float TsThickness = 0;
    float PanelLength = 0;
    float BottomDetailA = 0;
    float BottomDetailC = 0;
    QString PositionName;
    QString ConcreteGrade;
    int ConcreteClassIndex = 0;
    float ConcreteCover = 0;  // the 2D file sets it
};

ImportSavedInput SaveImportInput(const PositionInput& input);
void RestoreImportInput(const ImportSavedInput& saved, PositionInput& input);

enum class ImportMode : int { Off = 0, TwoD = 2, ThreeD = 3 };

// The mode the flags of the user interface describe.
ImportMode CurrentImportMode(const UiState& ui);

// Sets the flags of a mode that has started successfully: imported panel
// shown, that mode's flag on, current part 0 (3D also clears the round
// trip).
void EnterImportModeFlags(UiState& ui, ImportMode mode);

// Clears the imported-panel flag and both import flags; the current part
// and the round-trip flag stay.
void LeaveImportModeFlags(UiState& ui);
