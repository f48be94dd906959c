/*
 * Brings what is derived from the openings up to date after the panel or an opening has changed.
 * The sketch geometry comes first, because the layer edges are taken from it. Each kind of opening
 * is then assigned to the layers, clipped where that applies, and removed from the input if it
 * lies in neither layer. The outlines come last, since they are broken at the clipped rectangles
 * and rely on the edge counts gathered on the way.
 */
#include "input/opening_geometry.h"

#include "input/layer_outlines.h"
#include "input/opening_layers.h"
#include "input/opening_records.h"
#include "input/rect_opening_clipping.h"
#include "input/round_opening_polygons.h"
#include "input/sketch_geometry.h"
#include "model/design_state.h"

namespace {

// The list is optional and is only appended to, so one list collects the dropped openings of the
// three kinds.
void NoteDropped(const std::vector<int>& numbers, DroppedOpening::Kind kind, DroppedOpenings* dropped)
{
    if (!dropped)
        return;
    for (int n : numbers)
        dropped->push_back({kind, n});
}

void UpdateRectOpenings(const PanelInput& panel, OpeningInput& in, const SketchGeometry& sketch, OpeningGeometry& g,
                        ScreenLayout& screen, DroppedOpenings* dropped)
{
    if (in.RectOpeningCount == 0)
        return;
    ClearUnusedRectOpeningSlots(in, screen);
    for (int i = 1; i <= in.RectOpeningCount; ++i)
        ClassifyAndClipRectOpening(panel, sketch, in.RectOpenings[size_t(i)], g.RectOpeningCuts[size_t(i)],
                                   g.EdgeOpeningCounts);
    std::vector<int> numbers;
    // Removal waits for the end of the loop, which pairs opening i with cut i and runs up to the
    // count in the same input.
    RemoveRectOpeningsInNoLayer(in, g, screen, &numbers);
    NoteDropped(numbers, DroppedOpening::Kind::Rectangular, dropped);
}

void UpdateRoundOpenings(const PanelInput& panel, OpeningInput& in, const SketchGeometry& sketch, OpeningGeometry& g,
                         ScreenLayout& screen, DroppedOpenings* dropped)
{
    if (in.RoundOpeningCount == 0)
        return;
    ClearUnusedRoundOpeningSlots(in, screen);
    const LayerEdges edges = GetLayerEdges(panel, sketch);
    for (int i = 1; i <= in.RoundOpeningCount; ++i) {
        RoundOpening& o = in.RoundOpenings[size_t(i)];
        RoundOpeningCut& cut = g.RoundOpeningCuts[size_t(i)];
        // Judge the opening where it is now: a full circle on its whole
        // circle (its stored angles are the cuts of the last pass), an arc
        // on the angles the user gave.
        if (o.FullCircle == 1) {
            o.StartAngle = 0;
            o.EndAngle = 360;
        }
        TraceRoundOpening(o, cut.VsPolygon);
        // Both layers start from the same whole polygon, because each clips its own copy at its
        // own edges.
        cut.TsPolygon = cut.VsPolygon;
        ClassifyRoundOpeningLayers(edges, o, cut);
        // The layer flags come from the classification just above. An arc is not clipped here and
        // keeps its traced polygon in both layers.
        if (o.FullCircle == 1 && cut.InVs == 1)
            ClipRoundOpeningToFacingLayer(panel, edges, o, cut, g.RingQuads);
        if (o.FullCircle == 1 && cut.InTs == 1)
            ClipRoundOpeningToBearingLayer(edges, o, cut);
    }
    std::vector<int> numbers;
    RemoveRoundOpeningsInNoLayer(in, g, screen, &numbers);
    NoteDropped(numbers, DroppedOpening::Kind::Round, dropped);
}

void UpdatePolygonOpenings(const PanelInput& panel, OpeningInput& in, const SketchGeometry& sketch, OpeningGeometry& g,
                           ScreenLayout& screen, DroppedOpenings* dropped)
{
    if (in.PolyOpeningCount == 0)
        return;
    ClearUnusedPolygonOpeningSlots(in, screen);
    const LayerEdges edges = GetLayerEdges(panel, sketch);
    // Polygonal openings are only assigned to layers; no clipping step follows as it does for full
    // circles.
    for (int i = 1; i <= in.PolyOpeningCount; ++i)
        ClassifyPolygonOpeningLayers(edges, in.PolyOpenings[size_t(i)], g.PolyOpeningCuts[size_t(i)]);
    std::vector<int> numbers;
    RemovePolygonOpeningsInNoLayer(in, g, screen, &numbers);
    NoteDropped(numbers, DroppedOpening::Kind::Polygonal, dropped);
}

}  // namespace

void UpdateOpeningLayers(const PanelInput& panel, OpeningInput& in, const SketchGeometry& sketch, OpeningGeometry& g,
                         ScreenLayout& screen, DroppedOpenings* dropped)
{
    // A count the lists cannot hold (a damaged file) is cut to what they hold.
    in.RectOpeningCount = UsedRectOpenings(in);
    in.RoundOpeningCount = UsedRoundOpenings(in);
    in.PolyOpeningCount = UsedPolygonOpenings(in);
    // Reset here and not in the helpers, which return early at a count of 0. After the last
    // rectangle is deleted, old counts would otherwise make the outlines treat an edge as still
    // cut.
    g.EdgeOpeningCounts.fill(0);
    g.RingQuads.clear();
    UpdateRectOpenings(panel, in, sketch, g, screen, dropped);
    UpdateRoundOpenings(panel, in, sketch, g, screen, dropped);
    UpdatePolygonOpenings(panel, in, sketch, g, screen, dropped);
}

void BuildLayerOutlines(const PanelInput& panel, const OpeningInput& in, const SketchGeometry& sketch,
                        OpeningGeometry& g)
{
    // Both builders read the counts and clipped rectangles, so the layer pass has to run before
    // them. They write separate outlines.
    BuildFacingOutline(panel, in, sketch, g);
    BuildBearingOutline(panel, in, sketch, g);
}

void UpdateOpeningGeometry(DesignState& s)
{
    UpdateSketchGeometry(s.Input, s.Derived);
    // The same input serves as panel and opening list, and the same derived data as sketch and
    // opening geometry. No list is passed for dropped openings, so on this path they disappear
    // from the input without being reported.
    UpdateOpeningLayers(s.Input, s.Input, s.Derived, s.Derived, s.View);
    BuildLayerOutlines(s.Input, s.Input, s.Derived, s.Derived);
}
