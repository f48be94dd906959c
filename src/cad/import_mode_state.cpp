/*
 * Keeps the hand-entered panel values across an import and holds the import mode as flags in the
 * user interface state. SaveImportInput and RestoreImportInput are a pair: they copy the same ten
 * fields in opposite directions. EnterImportModeFlags and LeaveImportModeFlags write the flags
 * from which CurrentImportMode works out the mode.
 */
#include "cad/import_mode_state.h"

ImportSavedInput SaveImportInput(const PositionInput& input)
{
    // A field added here has to be written back in RestoreImportInput too, or the imported value
    // stays in the panel.
    ImportSavedInput saved;
    saved.VsThickness = input.VsThickness;
    saved.InsulationThickness = input.InsulationThickness;
    saved.TsThickness = input.TsThickness;
    saved.PanelLength = input.PanelLength;
    saved.BottomDetailA = input.BottomDetailA;
    saved.BottomDetailC = input.BottomDetailC;
    saved.PositionName = input.PositionName[0];
    saved.ConcreteGrade = input.ConcreteGrade;
    saved.ConcreteClassIndex = input.ConcreteClassIndex;
    saved.ConcreteCover = input.ConcreteCover;
    return saved;
}

void RestoreImportInput(const ImportSavedInput& saved, PositionInput& input)
{
    input.VsThickness = saved.VsThickness;
    input.InsulationThickness = saved.InsulationThickness;
    input.TsThickness = saved.TsThickness;
    input.PanelLength = saved.PanelLength;
    input.BottomDetailA = saved.BottomDetailA;
    input.BottomDetailC = saved.BottomDetailC;
    input.PositionName[0] = saved.PositionName;
    input.ConcreteGrade = saved.ConcreteGrade;
    input.ConcreteClassIndex = saved.ConcreteClassIndex;
    input.ConcreteCover = saved.ConcreteCover;
}

// CadImportState: [0] imported panel shown, [1] current part, [2] round
// trip done, [4] 2D import active.
ImportMode CurrentImportMode(const UiState& ui)
{
    // Checked first: with no imported panel shown, a 2D or 3D flag does not count.
    if (ui.CadImportState[0] == 0)
        return ImportMode::Off;
    if (ui.CadImportState[4] == 1)
        return ImportMode::TwoD;
    if (ui.Cad3DImportActive == 1)
        return ImportMode::ThreeD;
    return ImportMode::Off;
}

void EnterImportModeFlags(UiState& ui, ImportMode mode)
{
    if (mode == ImportMode::Off) {
        LeaveImportModeFlags(ui);
        return;
    }
    ui.CadImportState[0] = 1;
    ui.CadImportState[1] = 0;
    // Both flags are written on every start, so going from 2D to 3D clears the 2D flag, which
    // CurrentImportMode would otherwise find first.
    ui.CadImportState[4] = mode == ImportMode::TwoD ? 1 : 0;
    ui.Cad3DImportActive = mode == ImportMode::ThreeD ? 1 : 0;
    if (mode == ImportMode::ThreeD)
        ui.CadImportState[2] = 0;
}

void LeaveImportModeFlags(UiState& ui)
{
    ui.CadImportState[0] = 0;
    ui.CadImportState[4] = 0;
    ui.Cad3DImportActive = 0;
}
