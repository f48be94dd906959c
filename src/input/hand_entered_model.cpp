#include "input/hand_entered_model.h"

#include "input/opening_records.h"

#include <algorithm>
#include <vector>

namespace {

using Contour = std::vector<ImportContourPoint>;

// Contours are stored against the order of their points, at most 40.
Contour Reversed(Contour c)
{
    std::reverse(c.begin(), c.end());
    if (c.size() > size_t(kImportMaxContourPoints))
        c.resize(size_t(kImportMaxContourPoints));
    return c;
}

}  // namespace

void StoreHandEnteredPanel(const PositionInput& s, int currentPart, DerivedData& d)
{
    // The facing contour in its own frame: bottom left, top left, the
    // ridge when there is one, top right, bottom right.
    const float topLeft = s.VsOffsetBottomLeft + s.HeightLeft + s.VsOffsetTopLeft;
    Contour outline;
    outline.push_back({0, 0, 0, 0});
    outline.push_back({0, topLeft, 0, 0});
    if (s.RidgeInVs != 0)
        outline.push_back({s.VsRidgeX, topLeft + s.VsRidgeHeight, 0, 0});
    outline.push_back({d.TotalLength, s.VsOffsetBottomLeft + s.HeightRight + s.VsOffsetTopRight, 0, 0});
    outline.push_back({d.TotalLength, s.VsOffsetBottomLeft - s.VsOffsetBottomRight, 0, 0});

    ImportModel& model = d.Import;
    if (model.Parts.empty())
        SetImportPartCount(model, 1);
    const int part = std::clamp(currentPart, 0, kImportMaxParts - 1);
    if (part < int(model.Parts.size())) {
        model.Parts[size_t(part)].MinX = 0;
        model.Parts[size_t(part)].MinY = 0;
    }
    model.Parts[0].Thickness = s.VsThickness;
    model.Parts[0].Contour = std::move(outline);

    // Facing-layer openings, taken after the clipping of this pass.
    std::vector<Contour> contours;
    std::vector<int> sources;
    for (int i = 1; i <= UsedRectOpenings(s); ++i) {
        const RectOpening& r = s.RectOpenings[size_t(i)];
        if (!CutsFacing(r.Layer))
            continue;
        const RectOpeningOutline& vs = d.RectOpeningCuts[size_t(i)].VsOutline;
        Contour c;
        for (int j = 1; j <= 6; ++j) {
            const ImportContourPoint p{vs.X[size_t(j)], vs.Y[size_t(j)], 0, 0};
            if (!c.empty() && c.back().X == p.X && c.back().Y == p.Y)
                continue;
            if (j == 6 && !c.empty() && c.front().X == p.X && c.front().Y == p.Y)
                continue;
            c.push_back(p);
        }
        contours.push_back(Reversed(std::move(c)));
        sources.push_back(100 + i);
    }
    for (int i = 1; i <= UsedRoundOpenings(s); ++i) {
        if (!CutsFacing(s.RoundOpenings[size_t(i)].Layer))
            continue;
        const RoundOpeningPolygon& vs = d.RoundOpeningCuts[size_t(i)].VsPolygon;
        Contour c;
        for (int j = 1; j <= kRoundPolygonPoints; ++j)
            c.push_back({vs.X[size_t(j)], vs.Y[size_t(j)], 0, 0});
        contours.push_back(Reversed(std::move(c)));
        sources.push_back(200 + i);
    }
    for (int i = 1; i <= UsedPolygonOpenings(s); ++i) {
        const PolygonOpening& po = s.PolyOpenings[size_t(i)];
        if (!CutsFacing(po.Layer))
            continue;
        Contour c;
        for (int j = 1; j <= std::clamp(po.VertexCount, 0, kMaxPolygonVertices); ++j)
            c.push_back({po.X + po.VertexX[size_t(j)], po.Y + po.VertexY[size_t(j)], 0, 0});
        contours.push_back(Reversed(std::move(c)));
        sources.push_back(300 + i);
    }
    // A deleted last opening must leave no contour behind (it would still
    // shrink the wind area).
    SetPartOpenings(model, 0, contours, sources);

    // Extents: the load-bearing layer's x range in this frame, and the
    // element's extent in the load-bearing frame.
    const float left = std::max(s.VsOffsetLeft, 0.0f);
    model.Bearing.MinX = left;
    model.Bearing.MaxX = s.PanelLength + left;
    const auto& ts = d.SketchOutlineKeys;  // load-bearing corners (x, y pairs)
    const auto& vs = d.TsOutlineKeys;      // facing corners from [3]
    model.Extent.MinX = 0;
    model.Extent.MaxX = model.Bearing.MaxX + std::max(s.VsOffsetRight, 0.0f);
    model.Extent.MinY = std::min({vs[4], vs[12], ts[1], ts[9]});
    model.Extent.MaxY = std::max({vs[6], vs[8], vs[10], vs[4], ts[3], ts[5], ts[7]});
}
