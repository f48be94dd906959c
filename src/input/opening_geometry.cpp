#include "input/opening_geometry.h"

#include "frame/design_state.h"
#include "input/layer_outlines.h"
#include "input/opening_layers.h"
#include "input/opening_records.h"
#include "input/rect_opening_clipping.h"
#include "input/round_opening_polygons.h"
#include "input/sketch_geometry.h"

namespace {

void UpdateRectOpenings(DesignState& s)
{
    if (s.RectOpeningCount == 0)
        return;
    ClearUnusedRectOpeningSlots(s);
    for (int i = 1; i <= s.RectOpeningCount; ++i)
        ClassifyAndClipRectOpening(s, i);
    RemoveRectOpeningsInNoLayer(s);
}

void UpdateRoundOpenings(DesignState& s)
{
    if (s.RoundOpeningCount == 0)
        return;
    ClearUnusedRoundOpeningSlots(s);
    for (int i = 1; i <= s.RoundOpeningCount; ++i) {
        RoundOpening& o = s.RoundOpenings[size_t(i)];
        // Judge the opening where it is now: a full circle on its whole
        // circle (its stored angles are the cuts of the last pass), an arc
        // on the angles the user gave.
        if (o.FullCircle == 1) {
            o.StartAngle = 0;
            o.EndAngle = 360;
        }
        TraceRoundOpening(o, s.Pi, o.VsPolygon);
        o.TsPolygon = o.VsPolygon;
        ClassifyRoundOpeningLayers(s, i);
        if (o.FullCircle == 1 && o.InVs == 1)
            ClipRoundOpeningToFacingLayer(s, i);
        if (o.FullCircle == 1 && o.InTs == 1)
            ClipRoundOpeningToBearingLayer(s, i);
    }
    RemoveRoundOpeningsInNoLayer(s);
}

void UpdatePolygonOpenings(DesignState& s)
{
    if (s.PolyOpeningCount == 0)
        return;
    ClearUnusedPolygonOpeningSlots(s);
    for (int i = 1; i <= s.PolyOpeningCount; ++i)
        ClassifyPolygonOpeningLayers(s, i);
    RemovePolygonOpeningsInNoLayer(s);
}

}  // namespace

void UpdateOpeningLayers(DesignState& s)
{
    // A count the lists cannot hold (a damaged file) is cut to what they hold.
    s.RectOpeningCount = UsedRectOpenings(s);
    s.RoundOpeningCount = UsedRoundOpenings(s);
    s.PolyOpeningCount = UsedPolygonOpenings(s);
    s.EdgeOpeningCounts.fill(0);
    s.RingQuads.clear();
    UpdateRectOpenings(s);
    UpdateRoundOpenings(s);
    UpdatePolygonOpenings(s);
}

void BuildLayerOutlines(DesignState& s)
{
    BuildFacingOutline(s);
    BuildBearingOutline(s);
}

void UpdateOpeningGeometry(DesignState& s)
{
    UpdateSketchGeometry(s);
    UpdateOpeningLayers(s);
    BuildLayerOutlines(s);
}
