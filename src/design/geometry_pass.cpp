#include "design/geometry_pass.h"

#include "design/facing_weight.h"
#include "design/panel_outline.h"
#include "input/hand_entered_model.h"
#include "input/layer_outlines.h"
#include "input/opening_geometry.h"
#include "input/sketch_geometry.h"
#include "input/strengthening_profiles.h"
#include "model/design_state.h"

void RebuildDerivedGeometry(DesignState& state)
{
    PositionInput& in = state.Input;
    DerivedData& derived = state.Derived;
    ScreenLayout& screen = state.View;
    UpdateSketchGeometry(in, derived);
    if (screen.DrawArea[2] > screen.DrawArea[0] && screen.DrawArea[3] > screen.DrawArea[1])
        UpdateSketchLayout(in, derived, screen);
    UpdatePanelOutline(in, derived);
    UpdateOpeningLayers(in, in, derived, derived);
    BuildStrengtheningProfiles(in, in, derived, derived);
    BuildFacingOutline(in, in, derived, derived);
    BuildBearingOutline(in, in, derived, derived);
    // After the clipping, so the model holds this pass's opening outlines.
    StoreHandEnteredPanel(in, state.View.CadImportState[1], derived);
    UpdateFacingLayerWeight(state, false);
}
