#include "cad/hand_entered_model.h"

#include "frame/design_state.h"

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

void StoreHandEnteredPanel(DesignState& s)
{
    // The facing contour in its own frame: bottom left, top left, the
    // ridge when there is one, top right, bottom right.
    const float topLeft = s.VsOffsetBottomLeft + s.HeightLeft + s.VsOffsetTopLeft;
    Contour outline;
    outline.push_back({0, 0, 0, 0});
    outline.push_back({0, topLeft, 0, 0});
    if (s.RidgeInVs != 0)
        outline.push_back({s.VsRidgeX, topLeft + s.VsRidgeHeight, 0, 0});
    outline.push_back({s.TotalLength, s.VsOffsetBottomLeft + s.HeightRight + s.VsOffsetTopRight, 0, 0});
    outline.push_back({s.TotalLength, s.VsOffsetBottomLeft - s.VsOffsetBottomRight, 0, 0});

    const int part = std::clamp(s.CadImportState[1], 0, kImportMaxParts - 1);
    s.ImportPartValues.MinX[size_t(part)] = 0;
    s.ImportPartValues.MinY[size_t(part)] = 0;
    s.ImportPartValues.Thickness[0] = s.VsThickness;
    s.ImportPartPointCount[0] = int(outline.size());
    s.ImportFacingContours[0] = std::move(outline);

    // Facing-layer openings, taken after the clipping of this pass.
    std::vector<Contour> contours;
    std::vector<int> sources;
    for (int i = 1; i <= std::clamp(s.RectOpeningCount, 0, kMaxOpeningsPerKind); ++i) {
        const RectOpening& r = s.RectOpenings[size_t(i)];
        if (r.Layer != kLayerBoth && r.Layer != kLayerFacingOnly)
            continue;
        Contour c;
        for (int j = 1; j <= 6; ++j) {
            const ImportContourPoint p{r.VsOutline.X[size_t(j)], r.VsOutline.Y[size_t(j)], 0, 0};
            if (!c.empty() && c.back().X == p.X && c.back().Y == p.Y)
                continue;
            if (j == 6 && !c.empty() && c.front().X == p.X && c.front().Y == p.Y)
                continue;
            c.push_back(p);
        }
        contours.push_back(Reversed(std::move(c)));
        sources.push_back(100 + i);
    }
    for (int i = 1; i <= std::clamp(s.RoundOpeningCount, 0, kMaxOpeningsPerKind); ++i) {
        const RoundOpening& r = s.RoundOpenings[size_t(i)];
        if (r.Layer != kLayerBoth && r.Layer != kLayerFacingOnly)
            continue;
        Contour c;
        for (int j = 1; j <= kRoundPolygonPoints; ++j)
            c.push_back({r.VsPolygon.X[size_t(j)], r.VsPolygon.Y[size_t(j)], 0, 0});
        contours.push_back(Reversed(std::move(c)));
        sources.push_back(200 + i);
    }
    for (int i = 1; i <= std::clamp(s.PolyOpeningCount, 0, kMaxOpeningsPerKind); ++i) {
        const PolygonOpening& po = s.PolyOpenings[size_t(i)];
        if (po.Layer != kLayerBoth && po.Layer != kLayerFacingOnly)
            continue;
        Contour c;
        for (int j = 1; j <= std::clamp(po.VertexCount, 0, kMaxPolygonVertices); ++j)
            c.push_back({po.X + po.VertexX[size_t(j)], po.Y + po.VertexY[size_t(j)], 0, 0});
        contours.push_back(Reversed(std::move(c)));
        sources.push_back(300 + i);
    }
    // A deleted last opening must leave no contour behind (it would still
    // shrink the wind area).
    SetPartOpenings(s, 0, contours, sources);

    // Extents: the load-bearing layer's x range in this frame, and the
    // element's extent in the load-bearing frame.
    const float left = std::max(s.VsOffsetLeft, 0.0f);
    s.ImportBearingValues.MinX = left;
    s.ImportBearingValues.MaxX = s.PanelLength + left;
    const auto& ts = s.SketchOutlineKeys;  // load-bearing corners (x, y pairs)
    const auto& vs = s.TsOutlineKeys;      // facing corners from [3]
    s.ImportExtent.MinX = 0;
    s.ImportExtent.MaxX = s.ImportBearingValues.MaxX + std::max(s.VsOffsetRight, 0.0f);
    s.ImportExtent.MinY = std::min({vs[4], vs[12], ts[1], ts[9]});
    s.ImportExtent.MaxY = std::max({vs[6], vs[8], vs[10], vs[4], ts[3], ts[5], ts[7]});
}
