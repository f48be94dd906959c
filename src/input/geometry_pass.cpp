/*
 * Recomputes a design state's derived geometry in one fixed order, with every step working on the
 * same state object.
 */
#include "input/geometry_pass.h"

#include "cad/hand_entered_model.h"
#include "design/facing_weight.h"
#include "design/panel_outline.h"
#include "frame/design_state.h"
#include "input/layer_outlines.h"
#include "input/opening_geometry.h"
#include "input/sketch_geometry.h"
#include "input/strengthening_profiles.h"

void RebuildDerivedGeometry(DesignState& state)
{
    UpdateSketchGeometry(state);
    // An empty or inverted drawing area skips only the layout step; the steps after it run all the
    // same.
    if (state.DrawArea[2] > state.DrawArea[0] && state.DrawArea[3] > state.DrawArea[1])
        UpdateSketchLayout(state);
    UpdatePanelOutline(state);
    UpdateOpeningLayers(state);
    BuildStrengtheningProfiles(state);
    BuildFacingOutline(state);
    BuildBearingOutline(state);
    // After the clipping, so the model holds this pass's opening outlines.
    StoreHandEnteredPanel(state);
    ComputeFacingLayerWeight(state, false);
}
