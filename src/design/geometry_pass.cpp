#include "design/geometry_pass.h"

#include "design/anchor_spacing.h"
#include "design/facing_weight.h"
#include "design/hj_anchors.h"
#include "design/panel_outline.h"
#include "input/hand_entered_model.h"
#include "input/imported_sketch.h"
#include "input/layer_outlines.h"
#include "input/opening_geometry.h"
#include "input/rect_opening_reveals.h"
#include "input/sketch_geometry.h"
#include "input/strengthening_profiles.h"
#include "model/design_state.h"

void RebuildDerivedGeometry(DesignState& state, DroppedOpenings* dropped)
{
    PositionInput& in = state.Input;
    DerivedData& derived = state.Derived;
    ScreenLayout& screen = state.View;
    const bool drawArea = screen.DrawArea[2] > screen.DrawArea[0] && screen.DrawArea[3] > screen.DrawArea[1];
    if (state.View.CadImportState[0] == 1) {
        // An imported element keeps the model the import built; its size
        // becomes the panel's, at the scale of its sketch.
        if (drawArea) {
            const ImportedSketchTransform t = ComputeImportedSketchTransform(derived.Import.Extent, screen);
            ApplyImportedElementDimensions(derived.Import, state.View.CadImportState[1], t, in, derived, derived,
                                           screen);
        }
        return;
    }
    ResetOpeningAnchorMode(in);
    UpdateSketchGeometry(in, derived);
    if (drawArea)
        UpdateSketchLayout(in, derived, screen);
    UpdatePanelOutline(in, derived);
    UpdateOpeningLayers(in, in, derived, derived, screen, dropped);
    // The rectangular reveals follow the round rings in the list.
    AppendRectOpeningRevealQuads(in, in, derived);
    derived.HjAnchors = PlaceHjAnchors(in, derived, derived);
    in.HjAnchorState[1] = int(derived.HjAnchors.size());
    BuildStrengtheningProfiles(in, in, derived, derived);
    BuildFacingOutline(in, in, derived, derived);
    BuildBearingOutline(in, in, derived, derived);
    // After the clipping, so the model holds this pass's opening outlines.
    StoreHandEnteredPanel(in, state.View.CadImportState[1], derived);
    UpdateFacingLayerWeight(state, false);
}
