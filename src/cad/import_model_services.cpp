/*
 * Fills derived.Import from the hand-entered panel. BuildImportModel empties the model through
 * ResetImportModel, has StoreHandEnteredPanel write part 0, then appends the load-bearing outline,
 * its openings and the strengthenings from the outlines already held in derived. Those outlines
 * have to be up to date before the call, since they are only read here.
 */
#include "cad/import_model_services.h"

#include "input/hand_entered_model.h"
#include "input/opening_records.h"

#include <algorithm>

void ResetImportModel(ImportModel& model)
{
    // Comes first, so that the loop below runs over the one part that remains.
    SetImportPartCount(model, 1);
    for (ImportPart& part : model.Parts) {
        part.Contour.clear();
        part.Strengthenings.clear();
        part.Openings.clear();
        part.Bottom = 0;
        part.MinX = part.MinY = part.MaxX = part.MaxY = part.TopHeight = 0;
        part.AnchorPoints = ImportExtremePoints{};
    }
    ImportBearingLayer& b = model.Bearing;
    b.ContourCount = 0;
    b.Bottom = 0;
    b.Contour.clear();
    b.Strengthenings.clear();
    b.Openings.clear();
    for (ImportIntersection& c : model.Intersections)
        c.Openings.clear();
}

namespace {

using Contour = std::vector<ImportContourPoint>;

void AddBearingOpening(ImportBearingLayer& bearing, Contour points, int source)
{
    // A full list drops the opening without notice: with 51 stored, the next one is ignored.
    if (bearing.Openings.size() >= size_t(kImportMaxPartItems))
        return;
    ImportOpening o;
    o.Source = source;
    o.Points = std::move(points);
    bearing.Openings.push_back(std::move(o));
}

}  // namespace

void BuildImportModel(const PositionInput& input, DerivedData& derived)
{
    ImportModel& m = derived.Import;
    // The code below appends to the lists, so without this a second build would add everything
    // again.
    ResetImportModel(m);

    // Part 0: the facing outline and the facing openings, tagged with
    // their source.
    StoreHandEnteredPanel(input, 0, derived);
    m.Parts[0].Bottom = 0;

    // The load-bearing layer above the facing layer and the insulation.
    ImportBearingLayer& b = m.Bearing;
    b.ContourCount = 1;
    // The height of the layer's underside: 7 of facing and 14 of insulation give 21.
    b.Bottom = input.VsThickness + input.InsulationThickness;
    const OutlinePolygon& ts = derived.LayerOutlines.Ts;
    // The outline arrays are read from index 1; the clamp keeps the count within 0..61.
    for (int i = 1; i <= std::clamp(ts.Count, 0, 61); ++i)
        b.Contour.push_back({ts.X[size_t(i)], ts.Y[size_t(i)], 0, 0});

    for (int i = 1; i <= UsedRectOpenings(input); ++i) {
        if (!CutsBearing(input.RectOpenings[size_t(i)].Layer))
            continue;
        const RectOpeningOutline& o = derived.RectOpeningCuts[size_t(i)].TsOutline;
        Contour c;
        for (int j = 1; j <= 6; ++j)
            c.push_back({o.X[size_t(j)], o.Y[size_t(j)], 0, 0});
        // The tag carries the opening's own number, also where earlier ones were skipped: if 1 and
        // 3 cut this layer, the tags are 101 and 103.
        AddBearingOpening(b, std::move(c), 100 + i);
    }
    for (int i = 1; i <= UsedRoundOpenings(input); ++i) {
        if (!CutsBearing(input.RoundOpenings[size_t(i)].Layer))
            continue;
        const RoundOpeningPolygon& o = derived.RoundOpeningCuts[size_t(i)].TsPolygon;
        Contour c;  // the arc without its closing point
        for (int j = 1; j < kRoundPolygonPoints; ++j)
            c.push_back({o.X[size_t(j)], o.Y[size_t(j)], 0, 0});
        AddBearingOpening(b, std::move(c), 200 + i);
    }
    for (int i = 1; i <= UsedPolygonOpenings(input); ++i) {
        const PolygonOpening& po = input.PolyOpenings[size_t(i)];
        if (!CutsBearing(po.Layer))
            continue;
        Contour c;
        // Vertices are relative to the opening's position: X 100 and a vertex at 20 give 120.
        for (int j = 1; j <= std::clamp(po.VertexCount, 0, kMaxPolygonVertices); ++j)
            c.push_back({po.X + po.VertexX[size_t(j)], po.Y + po.VertexY[size_t(j)], 0, 0});
        AddBearingOpening(b, std::move(c), 300 + i);
    }

    // Strengthenings of part 0: the hand-entered ones, then the quads of
    // the reveal rings with the depth of the frame round the openings.
    std::vector<ImportStrengthening>& st = m.Parts[0].Strengthenings;
    for (int k = 1; k <= std::clamp(derived.StrengtheningCount, 0, kMaxStrengthenings); ++k) {
        const StrengtheningQuad& q = derived.Strengthenings[size_t(k)];
        ImportStrengthening s;
        s.Thickness = q.Depth;
        for (int j = 1; j <= std::clamp(q.PointCount, 0, 21); ++j)
            s.Points.push_back({q.X[size_t(j)], q.Y[size_t(j)], 0, 0});
        st.push_back(std::move(s));
    }
    for (const RingQuad& q : derived.RingQuads) {
        ImportStrengthening s;
        s.Thickness = input.BottomDetailE;
        for (int j = 1; j <= 4; ++j)
            s.Points.push_back({q.X[size_t(j)], q.Y[size_t(j)], 0, 0});
        st.push_back(std::move(s));
    }
    // Cut from the end, so ring quads are dropped first: 10 hand-entered strengthenings and 44
    // quads leave all 10 and the first 41 quads.
    if (st.size() > size_t(kImportMaxPartItems))
        st.resize(size_t(kImportMaxPartItems));

    // The element extent from the key points of both outlines.
    const auto& tk = derived.TsOutlineKeys;
    const auto& sk = derived.SketchOutlineKeys;
    // The two key lists are numbered differently: each index of sk is three below the index of tk
    // it pairs with, as sk[0] with tk[3]; tk[12] has no partner here.
    m.Extent.MinX = std::min(tk[3], sk[0]);
    m.Extent.MaxX = std::max(tk[11], sk[8]);
    m.Extent.MinY = std::min({tk[4], tk[12], sk[1]});
    m.Extent.MaxY = std::max({tk[8], tk[6], tk[10], sk[5], sk[3], sk[7]});
}
