#include "design/imported_weight.h"

#include "model/design_state.h"

ImportedWeight2D ComputeImportedWeight2D(const PositionInput& input, ImportModel& model, int currentPart,
                                         bool transportMode, const WeightResults& previous)
{
    (void)input;
    (void)model;
    (void)currentPart;
    (void)transportMode;
    ImportedWeight2D out;
    out.Weight = previous;
    return out;
}

void UpdateImportedWeight2D(DesignState& state, bool firstRun)
{
    (void)state;
    (void)firstRun;
}
