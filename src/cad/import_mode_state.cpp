#include "cad/import_mode_state.h"

ImportSavedInput SaveImportInput(const PositionInput& input)
{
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
}

ImportMode CurrentImportMode(const UiState& ui)
{
    (void)ui;
    return ImportMode::Off;
}

void EnterImportModeFlags(UiState& ui, ImportMode mode)
{
    (void)ui;
    (void)mode;
}

void LeaveImportModeFlags(UiState& ui)
{
    (void)ui;
}
